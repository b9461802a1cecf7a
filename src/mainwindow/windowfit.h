#pragma once
#include <QList>
#include <QSize>

class QGridLayout;
class QLayout;
class QMainWindow;
class QScrollArea;
class QWidget;
namespace Ui {
class MainWindow;
}

// The main window on screens smaller than its tallest pages: the pages that scroll,
// the room the window was last fitted to and the recordings panel's widths.
class WindowFit
{
public:
    // The window and its form: ui is the window's own.
    WindowFit(QMainWindow* window, Ui::MainWindow* ui) : m_window(window), m_ui(ui) {}
    void SetUpWindowFit();
    // Sizes the window for the room its screen leaves it (the available area less the
    // window's frame): pages taller or wider than it scroll instead of pushing the
    // window past the screen.
    void Fit(const QSize& available);
    // The window's usual size (1000 x 800), bounded by the room its screen leaves it,
    // so its frame and status bar stay in sight.
    void ResizeWithinScreen();
    // The recordings panel as wide as the tree's names, serials and alarm pictures
    // need, out of the room the pages leave on the fitted screen.
    void FitTreePanel();
    // Fitted again to the room it was last fitted to, once it was fitted.
    void Refit();
    // The first two visible ticks: the window manager may have sized the window before
    // it was shown.
    void EarlyResize();
    // The configuration page's right-hand columns (firmware and calibration fields, the
    // stop options) under its left-hand ones, or beside them as the form has them.
    void StackConfiguration(bool stacked);
    bool ConfigurationStacked() const { return m_stacked; }

private:
    QList<QScrollArea*> m_pageScrollAreas;
    // The room the window was last fitted to; a page whose needs change is fitted to
    // it again.
    QSize m_fittedScreen;
    // The panel's own least width (its title and recover buttons), and the width the
    // tree last asked for.
    int m_dockLeastWidth = 0;
    int m_treePanelNeed = 0;
    bool m_treePanelFitPending = false;
    int earlyResizeCount = 2;
    // A part of the configuration page and its two places in its grid.
    struct Move
    {
        QGridLayout* grid;
        QWidget* widget;  // or
        QLayout* layout;
        int beside[4], under[4];  // row, column, row span, column span
        int besideAlignment, underAlignment;
        bool mirrored;  // under, its box stands on the right of its text, as the start options'
    };
    QList<Move> m_configurationMoves;
    bool m_stacked = false;
    // What the choice was made for: the room fitted to and the page's need then.
    QSize m_stackedFor, m_stackedNeed;
    QMainWindow* m_window;
    Ui::MainWindow* m_ui;
};
