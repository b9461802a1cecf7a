// The window on screens smaller than its tallest pages, and fields that must show
// their longest value whole.
#include "windowfit.h"

#include "ui_mainwindow.h"
#include "screenfit.h"
#include "scrollpage.h"
#include "stattableroom.h"
#include "widencaptions.h"

#include <QDateTimeEdit>
#include <QDockWidget>
#include <QGridLayout>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>

namespace {

// Calls back once, after the events of the moment, when a page's contents change
// their size needs (a logger model that shows other fields). Fitting lays the pages
// out again, which asks for a layout without changing any need: only a changed need
// fits again, or the fitting would never stop.
class RefitOnLayoutChange : public QObject
{
public:
    RefitOnLayoutChange(QObject* parent, std::function<void()> refit) : QObject(parent), m_refit(std::move(refit)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::LayoutRequest || !watched->isWidgetType())
            return false;
        const QSize need = static_cast<QWidget*>(watched)->minimumSizeHint();
        QSize& known = m_needs[watched];
        if (need == known)
            return false;
        known = need;
        if (!m_pending) {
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
    QHash<QObject*, QSize> m_needs;
    bool m_pending = false;
};

// A part of a scrolled page beside the page's forms while they leave it room, under
// them (the page scrolling down) where a narrow screen would leave it a sliver or push
// it behind a sideways scroll: the calibration and production graphs, the audit trail.
class BesideOrUnder : public QObject
{
public:
    struct Place {
        int row, column, rowSpan, columnSpan;
    };
    // Under the forms the part is given heightUnder, the page scrolling for it.
    BesideOrUnder(QScrollArea* area, QWidget* part, int leastWidth, int heightUnder, Place beside, Place under)
        : QObject(area), m_area(area), m_part(part), m_leastWidth(leastWidth), m_heightUnder(heightUnder),
          m_beside(beside), m_under(under)
    {
        area->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    void place()
    {
        // The grid that holds the part, and what of the page lies outside that grid.
        auto* grid = m_part->parentWidget() ? qobject_cast<QGridLayout*>(m_part->parentWidget()->layout()) : nullptr;
        if (!grid || grid->indexOf(m_part) < 0)
            return;
        int forms = 0;
        for (int i = 0; i < grid->count(); ++i)
            if (grid->itemAt(i)->widget() != m_part)
                forms = qMax(forms, grid->itemAt(i)->minimumSize().width());
        const int outside = m_area->widget()->minimumSizeHint().width() - grid->minimumSize().width();
        const QMargins margins = grid->contentsMargins();
        const int room = m_area->viewport()->width() - outside - forms - grid->horizontalSpacing() - margins.left()
                         - margins.right();
        // Some slack, so that a scroll bar coming or going does not move it back and forth.
        const int least = qMax(m_leastWidth, m_part->minimumSizeHint().width());
        const bool under = m_isUnder ? room < least + 40 : room < least;
        if (under == m_isUnder)
            return;
        m_isUnder = under;
        const Place& p = under ? m_under : m_beside;
        grid->removeWidget(m_part);
        grid->addWidget(m_part, p.row, p.column, p.rowSpan, p.columnSpan);
        m_part->setMinimumHeight(under ? m_heightUnder : 0);
    }
    QScrollArea* m_area;
    QWidget* m_part;
    int m_leastWidth;
    int m_heightUnder;
    Place m_beside, m_under;
    bool m_isUnder = false;
};

// The width at which a date or time editor shows each of the texts whole.
int EditorWidthForTexts(const QDateTimeEdit* edit, const QStringList& texts)
{
    int text = 0;
    for (const QString& t : texts)
        text = qMax(text, edit->fontMetrics().horizontalAdvance(t));
    // Its line edit keeps 2 pixels on each side of the text, and one for the cursor.
    const int need = text + 5;
    const QSize probe(qMax(edit->sizeHint().width(), 100), edit->sizeHint().height());
    QRect field;
    if (edit->calendarPopup()) {
        QStyleOptionComboBox option;
        option.initFrom(edit);
        option.rect = QRect(QPoint(0, 0), probe);
        option.editable = true;
        option.frame = edit->hasFrame();
        option.subControls = QStyle::SC_All;
        field = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, edit);
    } else {
        QStyleOptionSpinBox option;
        option.initFrom(edit);
        option.rect = QRect(QPoint(0, 0), probe);
        option.frame = edit->hasFrame();
        option.buttonSymbols = edit->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        if (edit->buttonSymbols() != QAbstractSpinBox::NoButtons)
            option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        field = edit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, edit);
    }
    return probe.width() - field.width() + need;
}

// Every date, time and duration editor of a page as wide as its longest text: its
// lowest and highest values in its format and its special text. The form's widths
// cut some (a duration of 100 days, a stop time) and are wider than others need.
void FitDateTimeEditors(QWidget* page)
{
    for (QDateTimeEdit* edit : page->findChildren<QDateTimeEdit*>()) {
        const QString format = edit->displayFormat();
        QStringList texts{edit->specialValueText(), edit->text(),
                          edit->locale().toString(edit->minimumDateTime(), format),
                          edit->locale().toString(edit->maximumDateTime(), format)};
        const int width = EditorWidthForTexts(edit, texts);
        edit->setMinimumWidth(qMax(edit->minimumWidth(), width));
        if (edit->maximumWidth() < width)
            edit->setMaximumWidth(width);
    }
}

void MoveInGrid(QGridLayout* grid, QWidget* w, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    grid->removeWidget(w);
    grid->addWidget(w, row, column, rowSpan, columnSpan);
}

// The configuration page arranged to fit a 1366 pixel wide screen: the calibration
// date update under the dates, the option grid without its ninth column, the
// Configure and Start buttons together in the middle, sliders that may shrink.
void NarrowConfigurationPage(Ui::MainWindow* ui)
{
    QGridLayout* general = ui->gridLayout;
    general->removeWidget(ui->m_pushButtonCalDateUpdate);
    general->removeWidget(ui->m_comboBoxCalDateUpdate);
    auto* dates = new QHBoxLayout;
    dates->setSpacing(6);
    dates->addWidget(ui->m_pushButtonCalDateUpdate);
    dates->addWidget(ui->m_comboBoxCalDateUpdate);
    // Right under the dates, free to reach left: under the two columns alone it would
    // widen the date column past what the dates need.
    general->addLayout(dates, 6, 2, 1, 5, Qt::AlignRight);
    dates->setObjectName(QStringLiteral("horizontalLayoutConfCalDateUpdate"));

    QGridLayout* options = ui->m_gridLayoutConfigurationLedLcd;
    // No model shows both the LCD option and the alarm reset: they share a row.
    ui->horizontalLayout_2->removeWidget(ui->m_checkBoxConfLcdAlwaysOn);
    options->addWidget(ui->m_checkBoxConfLcdAlwaysOn, 9, 7);
    MoveInGrid(options, ui->m_checkBoxConfManualResetAlarms, 9, 6, 1, 2);
    MoveInGrid(options, ui->m_checkBoxConfStatementOfAccuracy, 8, 7);
    MoveInGrid(options, ui->m_checkBoxConfManualRestartEnable, 8, 2, 1, 4);
    // Centred in its cell instead of between two spacers, which cost their spacing.
    for (QSpacerItem** spacer : {&ui->horizontalSpacerConfOptionsLeft, &ui->horizontalSpacerConfOptionsRight}) {
        ui->gridLayout_31->removeItem(*spacer);
        delete *spacer;
        *spacer = nullptr;
    }
    ui->gridLayout_31->setAlignment(options, Qt::AlignHCenter);
    options->removeWidget(ui->m_labelBatt);
    QHBoxLayout* buttons = ui->horizontalLayout_17;
    buttons->insertStretch(0);
    buttons->addWidget(ui->m_labelBatt);
    buttons->addStretch();

    for (QSlider* slider : ui->m_tabWidgetAlarm->findChildren<QSlider*>())
        slider->setMinimumWidth(qMin(slider->minimumWidth(), 120));
    FitDateTimeEditors(ui->m_configure);
}

// The recovery buttons one above the other: side by side, translated, they widen
// the dock and narrow every page.
int StackRecoverButtons(Ui::MainWindow* ui)
{
    MoveInGrid(ui->gridLayout_46, ui->m_pushButtonRecoverMode, 2, 0);
    // The dock never lets its least width shrink by itself: it is set again from
    // what its contents need now.
    for (QWidget* w = ui->m_groupBoxRecoverMode; w && w != ui->m_dockWidgetFile; w = w->parentWidget())
        w->updateGeometry();
    QDockWidget* dock = ui->m_dockWidgetFile;
    dock->setMinimumWidth(0);
    // Measured without the status box, which has its own least width while shown.
    const bool statusShown = !ui->m_groupBoxStatus->isHidden();
    ui->m_groupBoxStatus->hide();
    for (QWidget* w = ui->m_groupBoxStatus->parentWidget(); w && w != dock; w = w->parentWidget())
        if (w->layout())
            w->layout()->invalidate();
    dock->layout()->invalidate();
    // The recover group is hidden while no logger is open; the dock keeps its room
    // all the same, so the tree and the dock's title are not squeezed to a sliver.
    int recover = ui->m_groupBoxRecoverMode->minimumSizeHint().width();
    for (QWidget* w = ui->m_groupBoxRecoverMode->parentWidget(); w && w != dock; w = w->parentWidget()) {
        if (const QLayout* layout = w->layout())
            recover += layout->contentsMargins().left() + layout->contentsMargins().right();
    }
    const int least = qMax(dock->layout()->minimumSize().width(), recover);
    dock->setMinimumWidth(least);
    if (statusShown)
        ui->m_groupBoxStatus->show();
    return least;
}

// Width of a field that must show its longest value whole (maxLength characters).
int FieldWidthForLongestValue(const QLineEdit* edit)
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

// Where the configuration page's right-hand parts go under its left-hand ones: the
// firmware, trip and calibration fields under the identity fields, the stop options
// under the start options (their boxes on the right of their texts, as the start
// options have them), the rows below moved down to make room.
struct Under
{
    const char* name;
    int row, column, rowSpan, columnSpan;
    Qt::Alignment alignment;
    bool mirrored;
};
const Under kGeneralUnder[] = {
    {"label_5", 7, 0, 1, 1, {}, false},
    {"m_lineEditConfFirmwareVersion", 7, 1, 1, 1, {}, false},
    {"m_labelConfCurrentTrip", 8, 0, 1, 1, {}, false},
    {"m_lineEditConfCurrentTrip", 8, 1, 1, 1, {}, false},
    {"m_labelConfMaxTrip", 9, 0, 1, 1, {}, false},
    {"m_lineEditConfMaxTrip", 9, 1, 1, 1, {}, false},
    {"horizontalLayout_15", 10, 0, 1, 1, {}, false},
    {"horizontalLayout_13", 10, 1, 1, 1, {}, false},
    {"horizontalLayout_16", 11, 0, 1, 1, {}, false},
    {"horizontalLayout_14", 11, 1, 1, 1, {}, false},
    {"horizontalLayoutConfCalDateUpdate", 12, 1, 1, 2, Qt::AlignLeft, false},
};
const Under kOptionsUnder[] = {
    {"horizontalLayout_9", 0, 0, 1, 9, {}, false},
    {"m_checkBoxConfStopTime", 5, 0, 1, 1, {}, true},
    {"m_dateTimeEditConfStopTime", 5, 2, 1, 3, {}, false},
    {"m_checkBoxConfStopDelay", 6, 0, 1, 1, {}, true},
    {"m_dateTimeEditConfStopDelay", 6, 2, 1, 3, {}, false},
    {"m_pushButtonConfMax", 6, 5, 1, 1, {}, false},
    {"m_checkBoxConfLoopMode", 7, 0, 1, 1, {}, true},
    {"m_pushButtonConfMaxUnder", 7, 2, 1, 3, {}, false},
    {"m_checkBoxConfStopButtonEnable", 8, 0, 1, 1, {}, true},
    {"m_checkBoxConfTurnOff", 8, 2, 1, 3, {}, false},
    {"m_checkBoxConfManualRestartEnable", 11, 0, 1, 1, {}, true},
    {"horizontalLayout_2", 11, 2, 1, 4, {}, false},
    {"m_checkBoxConfStatementOfAccuracy", 12, 0, 1, 1, {}, true},
    {"m_checkBoxConfLcdAlwaysOn", 12, 2, 1, 4, {}, false},
    {"m_checkBoxConfManualResetAlarms", 12, 2, 1, 4, {}, false},
    {"m_checkBoxConfTPXEnable", 13, 0, 1, 1, {}, true},
    {"m_labelTPX", 13, 2, 1, 4, {}, false},
    {"line_2", 14, 0, 1, 9, {}, false},
    {"horizontalLayout_17", 15, 0, 1, 8, {}, false},
    {"m_progressBarMem", 16, 0, 1, 9, {}, false},
    {"m_labelProgressBar", 17, 0, 1, 9, {}, false},
};

void PlaceInGrid(QGridLayout* grid, QWidget* widget, QLayout* layout, const int* cell, Qt::Alignment alignment)
{
    if (widget) {
        grid->removeWidget(widget);
        grid->addWidget(widget, cell[0], cell[1], cell[2], cell[3], alignment);
    } else {
        grid->removeItem(layout);
        grid->addLayout(layout, cell[0], cell[1], cell[2], cell[3], alignment);
    }
}

}  // namespace

void WindowFit::StackConfiguration(bool stacked)
{
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    for (const Move& m : m_configurationMoves) {
        PlaceInGrid(m.grid, m.widget, m.layout, stacked ? m.under : m.beside,
                    Qt::Alignment(stacked ? m.underAlignment : m.besideAlignment));
        if (m.mirrored)
            m.widget->setLayoutDirection(stacked ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // The layouts above keep the sizes they measured until told.
    for (QWidget* group : {m_ui->m_groupBoxConfGeneral, m_ui->m_groupBoxConfAlarm}) {
        for (QWidget* above = group; above && above != m_ui->m_configure; above = above->parentWidget()) {
            above->updateGeometry();
            if (above->layout())
                above->layout()->invalidate();
        }
    }
}

void WindowFit::SetUpWindowFit()
{
    // The configuration tab squeezed the name and serial columns on narrow screens.
    for (QLineEdit* edit : {m_ui->m_lineEditConfDeviceName, m_ui->m_lineEditConfDeviceSerial})
        edit->setMinimumWidth(FieldWidthForLongestValue(edit));
    NarrowConfigurationPage(m_ui);
    // Each part's two places: the form's, and under the left-hand parts.
    auto record = [this](QGridLayout* grid, const Under& under) {
        QWidget* widget = m_ui->m_configure->findChild<QWidget*>(QLatin1String(under.name));
        QLayout* layout = widget ? nullptr : m_ui->m_configure->findChild<QLayout*>(QLatin1String(under.name));
        const int index = widget ? grid->indexOf(widget) : grid->indexOf(layout);
        if (index < 0)
            return;
        Move m{grid, widget, layout, {}, {under.row, under.column, under.rowSpan, under.columnSpan}, 0,
               int(under.alignment), under.mirrored && widget && widget->layoutDirection() == Qt::LeftToRight};
        grid->getItemPosition(index, &m.beside[0], &m.beside[1], &m.beside[2], &m.beside[3]);
        m.besideAlignment = int(grid->itemAt(index)->alignment());
        m_configurationMoves.append(m);
    };
    for (const Under& under : kGeneralUnder)
        record(m_ui->gridLayout, under);
    for (const Under& under : kOptionsUnder)
        record(m_ui->m_gridLayoutConfigurationLedLcd, under);
    m_dockLeastWidth = StackRecoverButtons(m_ui);
    WidenCaptionsToTheirText(m_window);
    // The pages taller than a 1280 x 800 screen leaves room for.
    auto* refit = new RefitOnLayoutChange(m_window, [this] {
        Fit(m_fittedScreen.isValid() ? m_fittedScreen : ScreenFit::roomFor(m_window).size());
    });
    // The panel takes what the page shown leaves: each page is fitted as it is shown.
    QObject::connect(m_ui->m_tabWidget, &QTabWidget::currentChanged, m_window, [this] {
        if (m_fittedScreen.isValid())
            Fit(m_fittedScreen);
    });
    // The calibration page (its points, report and chamber forms beside the graph) too:
    // a 1024 x 600 screen has not the height of its forms.
    for (QWidget* page : {m_ui->m_configure, m_ui->m_tabProduction, m_ui->m_tabUserAdmin, m_ui->m_tabCalibration}) {
        if (QScrollArea* area = ScrollPageContents(page)) {
            m_pageScrollAreas.append(area);
            area->widget()->installEventFilter(refit);
            if (page == m_ui->m_tabCalibration)
                new BesideOrUnder(area, m_ui->m_widgetGraphCal, 400, 300, {0, 1, 1, 1}, {1, 0, 1, 1});
            if (page == m_ui->m_tabProduction)
                new BesideOrUnder(area, m_ui->m_widgetGraphProd, 400, 300, {0, 1, 4, 1}, {5, 0, 1, 1});
            if (page == m_ui->m_tabUserAdmin)
                new BesideOrUnder(area, m_ui->groupBox_7, 0, 600, {0, 1, 2, 1}, {2, 0, 1, 1});
        }
    }
    // The panel's least width follows its status texts: a longer state is taken from
    // the pages' room, never from the window's room on the screen.
    m_ui->m_dockWidgetFile->widget()->installEventFilter(refit);
    // The statistics table beside the graph, shown or filled, takes what the window can give.
    m_ui->m_groupBoxMultiStat->installEventFilter(refit);
    Fit(ScreenFit::roomFor(m_window).size());
}

void WindowFit::ResizeWithinScreen()
{
    m_window->resize(QSize(1000, 800).boundedTo(ScreenFit::roomFor(m_window).size()).expandedTo(m_window->minimumSize()));
}

void WindowFit::FitTreePanel()
{
    const QTreeWidget* tree = m_ui->m_treeWidgetLogger;
    int need = 0;
    for (int c = 0; c < tree->columnCount(); ++c)
        if (!tree->isColumnHidden(c))
            need += tree->columnWidth(c);
    // The tree's frame, its scroll bar once the rows outgrow it, and the margins
    // between the panel and its tree.
    need += 2 * tree->frameWidth();
    int rows = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows += 1 + (tree->topLevelItem(i)->isExpanded() ? tree->topLevelItem(i)->childCount() : 0);
    const int rowHeight = tree->topLevelItemCount() ? tree->visualItemRect(tree->topLevelItem(0)).height() : 0;
    if (rows * rowHeight > tree->viewport()->height())
        need += tree->verticalScrollBar()->sizeHint().width();
    for (const QLayout* layout : {m_ui->m_dockWidgetFile->layout(), m_ui->m_dockWidgetFile->widget()->layout()}) {
        if (layout)
            need += layout->contentsMargins().left() + layout->contentsMargins().right();
    }
    if (need == m_treePanelNeed)
        return;
    m_treePanelNeed = need;
    if (m_fittedScreen.isValid() && !m_treePanelFitPending) {
        m_treePanelFitPending = true;
        QTimer::singleShot(0, m_window, [this] {
            m_treePanelFitPending = false;
            Fit(m_fittedScreen);
        });
    }
}

void WindowFit::Refit()
{
    if (m_fittedScreen.isValid())
        Fit(m_fittedScreen);
}

void WindowFit::EarlyResize()
{
    if (earlyResizeCount <= 0 || !m_window->isVisible())
        return;
    --earlyResizeCount;
    // Shown, the pages have their real sizes: measure them again for this screen.
    Fit(ScreenFit::roomFor(m_window).size());
    ResizeWithinScreen();
}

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

void WindowFit::Fit(const QSize& available)
{
    // The configuration page's parts side by side where the screen has the width for
    // them, else one under the other (below): tried side by side again where the room
    // or the page (another model's fields) changed since that choice.
    QScrollArea* configuration = m_ui->m_configure->findChild<QScrollArea*>(m_ui->m_configure->objectName() + QLatin1String("Scroll"));
    if (m_stacked && (available != m_stackedFor ||
                                (configuration && configuration->widget()->minimumSizeHint() != m_stackedNeed)))
        StackConfiguration(false);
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
        return m_window->minimumSizeHint();
    };
    for (QScrollArea* area : m_pageScrollAreas)
        area->setMinimumSize(0, 0);
    // Each page as large as its contents, less what would push the window past the
    // screen; the pages share one tab widget, so each is measured on its own.
    m_fittedScreen = available;
    // The pages first: the panel takes only what they leave.
    QDockWidget* dock = m_ui->m_dockWidgetFile;
    if (m_dockLeastWidth > 0)
        dock->setMinimumWidth(m_dockLeastWidth);
    for (QScrollArea* area : m_pageScrollAreas) {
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
    QTableWidget* stat = m_ui->m_tableWidgetMultiStat;
    auto statRoom = [stat](int room) {
        StatTableRoom::give(stat, room);
        for (QWidget* w = stat; w; w = w->parentWidget()) {
            w->updateGeometry();
            if (w->layout())
                w->layout()->invalidate();
        }
    };
    const int statColumns = StatTableRoom::columnsWidth(stat);
    if (statColumns > 0)
        statRoom(0);
    // The panel as wide as its tree and its title need. The pages that scroll (the
    // configuration, production and users pages) give it room and scroll sideways
    // rather than cut the tree; the others leave it what they can.
    if (m_dockLeastWidth > 0) {
        // Its title whole too, which the dock's own least width leaves out.
        const int title = dock->fontMetrics().horizontalAdvance(dock->windowTitle())
                          + 2 * (dock->style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, dock)
                                 + dock->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock));
        const int wanted = qMax(m_treePanelNeed, title);
        QList<QPair<QScrollArea*, QSize>> others;
        for (QScrollArea* area : m_pageScrollAreas) {
            others.append({area, area->minimumSize()});
            area->setMinimumWidth(0);
        }
        const int dockLeast = qMax(dock->minimumWidth(), dock->minimumSizeHint().width());
        const int spare = qMax(0, available.width() - least().width());
        dock->setMinimumWidth(qMax(m_dockLeastWidth, qMin(wanted, dockLeast + spare)));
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
    FitToolBarIcons(m_ui->m_mainToolBar, available.height() - (m_window->menuBar() ? m_window->menuBar()->sizeHint().height() : 0) -
                                           (m_window->statusBar() ? m_window->statusBar()->sizeHint().height() : 0));
    // The window's own least size follows its layout only when that is activated: a
    // panel just narrowed would otherwise keep the window wider than the screen.
    least();
    if (m_window->layout())
        m_window->layout()->activate();
    m_window->resize(m_window->size().expandedTo(least()).boundedTo(available));
    // A minimum raised while measuring resized the page at once: each layout above a
    // page sets its geometry again, from the window down.
    for (QScrollArea* area : m_pageScrollAreas) {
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
    if (configuration && !m_stacked) {
        const QSize natural = configuration->widget()->minimumSizeHint();
        const int bar = configuration->minimumHeight() < natural.height()
                            ? configuration->verticalScrollBar()->sizeHint().width() : 0;
        const int fitted = configuration->minimumWidth();
        configuration->setMinimumWidth(natural.width() + bar);
        const bool besideFits = least().width() <= available.width();
        configuration->setMinimumWidth(fitted);
        if (!besideFits) {
            StackConfiguration(true);
            m_stackedFor = available;
            m_stackedNeed = configuration->widget()->minimumSizeHint();
            Fit(available);
        }
    }
}
