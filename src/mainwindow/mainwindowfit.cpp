// The window on screens smaller than its tallest pages, and fields that must show
// their longest value whole.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "scrollpage.h"
#include "widencaptions.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <functional>

namespace {

// Calls back once, after the events of the moment, when a page's contents change
// their size needs (a logger model that shows other fields).
class RefitOnLayoutChange : public QObject
{
public:
    RefitOnLayoutChange(QObject* parent, std::function<void()> refit) : QObject(parent), m_refit(std::move(refit)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                m_refit();
            });
        }
        return false;
    }

private:
    std::function<void()> m_refit;
    bool m_pending = false;
};

}  // namespace

int MainWindow::FieldWidthForLongestValue(const QLineEdit* edit)
{
    // The widest letter repeated: any value of that length fits.
    const int text = edit->fontMetrics().horizontalAdvance(QString(edit->maxLength(), QLatin1Char('W')));
    const QMargins margins = edit->textMargins();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    // A line edit keeps 2 pixels on each side of its text besides the frame.
    const QSize contents(text + margins.left() + margins.right() + 4, edit->sizeHint().height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width();
}

void MainWindow::SetUpWindowFit()
{
    // The configuration tab squeezed the name and serial columns on narrow screens.
    for (QLineEdit* edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfDeviceSerial})
        edit->setMinimumWidth(FieldWidthForLongestValue(edit));
    WidenCaptionsToTheirText(this);
    // The pages taller than a 1280 x 800 screen leaves room for.
    auto* refit = new RefitOnLayoutChange(this, [this] {
        if (const QScreen* shown = screen())
            FitToScreen(shown->availableGeometry().size());
    });
    for (QWidget* page : {ui->m_configure, ui->m_tabProduction, ui->m_tabUserAdmin}) {
        if (QScrollArea* area = ScrollPageContents(page)) {
            m_pageScrollAreas.append(area);
            area->widget()->installEventFilter(refit);
        }
    }
    if (const QScreen* shown = QGuiApplication::primaryScreen())
        FitToScreen(shown->availableGeometry().size());
}

void MainWindow::FitToScreen(const QSize& available)
{
    // The layouts above a page keep their size hints until told: a page that is not
    // shown (or a window not yet shown) tells them nothing.
    auto least = [this] {
        for (QScrollArea* area : m_pageScrollAreas) {
            for (QWidget* w = area; w; w = w->parentWidget()) {
                w->updateGeometry();
                if (w->layout())
                    w->layout()->invalidate();
            }
        }
        return minimumSizeHint();
    };
    for (QScrollArea* area : m_pageScrollAreas)
        area->setMinimumSize(0, 0);
    // Each page as large as its contents, less what would push the window past the
    // screen; the pages share one tab widget, so each is measured on its own.
    for (QScrollArea* area : m_pageScrollAreas) {
        const QSize natural = area->widget()->minimumSizeHint();
        area->setMinimumSize(natural);
        const QSize over = (least() - available).expandedTo(QSize(0, 0));
        area->setMinimumSize((natural - over).expandedTo(QSize(0, 0)));
    }
    resize(size().expandedTo(least()).boundedTo(available));
}
