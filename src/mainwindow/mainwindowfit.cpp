// The window sized for the room its screen leaves it: the pages that scroll, the
// recordings panel and the statistics table share it.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "ctable.h"

#include <QDockWidget>
#include <QLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>

namespace {
// The tool bar's buttons all in sight down to the last (Exit): icons smaller than the
// form's 48 pixels where the window is not tall enough for them, never below 24.
void FitToolBarIcons(QToolBar* bar, int room)
{
    for (int icon = 48; icon >= 24; icon -= 4) {
        bar->setIconSize(QSize(icon, icon));
        if (bar->sizeHint().height() <= room)
            return;
    }
}
}  // namespace

void MainWindow::FitToScreen(const QSize& available)
{
    // The configuration page's parts side by side where the screen has the width for
    // them, else one under the other (below): tried side by side again where the room
    // or the page (another model's fields) changed since that choice.
    QScrollArea* configuration = ui->m_configure->findChild<QScrollArea*>(ui->m_configure->objectName() + QLatin1String("Scroll"));
    if (windowFit.m_stacked && (available != windowFit.m_stackedFor ||
                                (configuration && configuration->widget()->minimumSizeHint() != windowFit.m_stackedNeed)))
        windowFit.StackConfiguration(false);
    // The layouts above a page keep their size hints until told: a page that is not
    // shown (or a window not yet shown) tells them nothing.
    auto least = [this] {
        for (QScrollArea* area : windowFit.m_pageScrollAreas) {
            for (QWidget* w = area; w; w = w->parentWidget()) {
                w->updateGeometry();
                if (w->layout())
                    w->layout()->invalidate();
            }
        }
        return minimumSizeHint();
    };
    for (QScrollArea* area : windowFit.m_pageScrollAreas)
        area->setMinimumSize(0, 0);
    // Each page as large as its contents, less what would push the window past the
    // screen; the pages share one tab widget, so each is measured on its own.
    windowFit.m_fittedScreen = available;
    // The pages first: the panel takes only what they leave.
    QDockWidget* dock = ui->m_dockWidgetFile;
    if (windowFit.m_dockLeastWidth > 0)
        dock->setMinimumWidth(windowFit.m_dockLeastWidth);
    for (QScrollArea* area : windowFit.m_pageScrollAreas) {
        const QSize natural = area->widget()->minimumSizeHint();
        area->setMinimumSize(natural);
        QSize over = (least() - available).expandedTo(QSize(0, 0));
        if (over.height() > 0) {
            // A page that scrolls down shows its scroll bar beside the contents.
            area->setMinimumSize(natural + QSize(area->verticalScrollBar()->sizeHint().width(), 0));
            over = (least() - available).expandedTo(QSize(0, 0));
            area->setMinimumSize((area->minimumSize() - over).expandedTo(QSize(0, 0)));
        } else {
            area->setMinimumSize((natural - over).expandedTo(QSize(0, 0)));
        }
    }
    // The statistics table beside the graph scrolls sideways: like the pages that
    // scroll, it leaves the panel its room first, and takes what is left, up to all its
    // columns.
    QTableWidget* stat = ui->m_tableWidgetMultiStat;
    auto statRoom = [stat](int room) {
        CTable::SetStatTableRoom(stat, room);
        for (QWidget* w = stat; w; w = w->parentWidget()) {
            w->updateGeometry();
            if (w->layout())
                w->layout()->invalidate();
        }
    };
    const int statColumns = CTable::StatTableColumnsWidth(stat);
    if (statColumns > 0)
        statRoom(0);
    // The panel as wide as its tree and its title need. The pages that scroll (the
    // configuration, production and users pages) give it room and scroll sideways
    // rather than cut the tree; the others leave it what they can.
    if (windowFit.m_dockLeastWidth > 0) {
        // Its title whole too, which the dock's own least width leaves out.
        const int title = dock->fontMetrics().horizontalAdvance(dock->windowTitle())
                          + 2 * (dock->style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, dock)
                                 + dock->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock));
        const int wanted = qMax(windowFit.m_treePanelNeed, title);
        QList<QPair<QScrollArea*, QSize>> others;
        for (QScrollArea* area : windowFit.m_pageScrollAreas) {
            others.append({area, area->minimumSize()});
            area->setMinimumWidth(0);
        }
        const int dockLeast = qMax(dock->minimumWidth(), dock->minimumSizeHint().width());
        const int spare = qMax(0, available.width() - least().width());
        dock->setMinimumWidth(qMax(windowFit.m_dockLeastWidth, qMin(wanted, dockLeast + spare)));
        for (const auto& other : others) {
            other.first->setMinimumSize(other.second);
            const int over = least().width() - available.width();
            if (over > 0)
                other.first->setMinimumWidth(qMax(0, other.second.width() - over));
        }
    }
    if (statColumns > 0) {
        statRoom(statColumns);
        statRoom(statColumns - qMax(0, least().width() - available.width()));
    }
    FitToolBarIcons(ui->m_mainToolBar, available.height() - (menuBar() ? menuBar()->sizeHint().height() : 0) -
                                           (statusBar() ? statusBar()->sizeHint().height() : 0));
    // The window's own least size follows its layout only when that is activated: a
    // panel just narrowed would otherwise keep the window wider than the screen.
    least();
    if (layout())
        layout()->activate();
    resize(size().expandedTo(least()).boundedTo(available));
    // A minimum raised while measuring resized the page at once: each layout above a
    // page sets its geometry again, from the window down.
    for (QScrollArea* area : windowFit.m_pageScrollAreas) {
        QList<QWidget*> above;
        for (QWidget* w = area->parentWidget(); w; w = w->parentWidget())
            above.prepend(w);
        for (QWidget* w : above)
            if (w->layout())
                w->layout()->activate();
    }
    // Side by side, the configuration page takes its whole width beside the panel as the
    // fit left it; where it would not, its parts go one under the other and the window
    // is fitted again.
    if (configuration && !windowFit.m_stacked) {
        const QSize natural = configuration->widget()->minimumSizeHint();
        const int bar = configuration->minimumHeight() < natural.height()
                            ? configuration->verticalScrollBar()->sizeHint().width() : 0;
        const int fitted = configuration->minimumWidth();
        configuration->setMinimumWidth(natural.width() + bar);
        const bool besideFits = least().width() <= available.width();
        configuration->setMinimumWidth(fitted);
        if (!besideFits) {
            windowFit.StackConfiguration(true);
            windowFit.m_stackedFor = available;
            windowFit.m_stackedNeed = configuration->widget()->minimumSizeHint();
            FitToScreen(available);
        }
    }
}
