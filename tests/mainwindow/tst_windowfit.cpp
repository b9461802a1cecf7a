#include "clcdmenu.h"
#include "confwindow.h"
#include "csettings.h"
#include "eventwaits.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <QTranslator>
#include <QTreeWidget>
#include <QProgressBar>
#include <QStatusBar>
#include "statusbarmessage.h"

namespace {
// Whether a line edit's whole text fits the room its style gives the text.
bool textFits(QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins m = edit->textMargins();
    // Two pixels on each side of the text are the line edit's own.
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= room.width() - m.left() - m.right() - 4;
}

// The captions shown on the current pages narrower than their text.
QStringList cutCaptions(QWidget* window)
{
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        int need = 0;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            need = label->minimumSizeHint().width();
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            // The text and icon against the room the button's frame leaves them.
            QStyleOptionButton option;
            option.initFrom(button);
            if (button->autoDefault() || button->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            int used = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
            if (!button->icon().isNull())
                used += button->iconSize().width() + 4;
            if (used > room)
                cut << QString("%1 \"%2\" needs %3 of %4 px").arg(w->objectName(), button->text()).arg(used).arg(room);
            continue;
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w))
                continue;
            need = box->sizeHint().width();
            text = box->text();
        }
        if (w->width() < need)
            cut << QString("%1 \"%2\" %3 of %4 px").arg(w->objectName(), text).arg(w->width()).arg(need);
    }
    return cut;
}

// Widgets shown on top of one another: pairs of siblings whose rectangles meet.
QStringList overlapping(QWidget* root)
{
    QStringList found;
    QList<QWidget*> parents{root};
    parents += root->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        QList<QWidget*> shown;
        for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->isWindow() && !w->objectName().startsWith("qt_"))
                shown << w;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    found << QString("%1 over %2").arg(shown[i]->objectName(), shown[j]->objectName());
    }
    return found;
}
}  // namespace

// The window on screens of the sizes people use, the configuration fields that must
// show their values whole, and calibration dates that were never set.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("configureScrolls");
        QTest::newRow("1280 x 800") << QSize(1280, 800) << true;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false;
    }
    void windowFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, configureScrolls);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->FitToScreen(screen);
        w.window->resize(1000, 800);
        const QSize least = w.window->minimumSizeHint();
        QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                 qPrintable(QString("least %1 x %2").arg(least.width()).arg(least.height())));
        QVERIFY(w.window->width() <= screen.width() && w.window->height() <= screen.height());
        // Where the screen allows, the configuration tab shows everything without scrolling.
        auto* area = w.ui->m_configure->findChild<QScrollArea*>();
        QVERIFY(area);
        const QSize contents = area->widget()->minimumSizeHint();
        const bool scrolls = area->minimumWidth() < contents.width() || area->minimumHeight() < contents.height();
        QVERIFY2(scrolls == configureScrolls, qPrintable(QString("page %1 x %2, contents %3 x %4, least %5 x %6")
                                                           .arg(area->minimumWidth()).arg(area->minimumHeight())
                                                           .arg(contents.width()).arg(contents.height())
                                                           .arg(least.width()).arg(least.height())));
        // The page is still the tab's own widget.
        QVERIFY(w.ui->m_tabWidget->indexOf(w.ui->m_configure) >= 0);
        QVERIFY(w.ui->m_configure->isAncestorOf(w.ui->m_lineEditConfDeviceName));
    }

    // The window filling screens of the sizes people use, for each model, in English
    // and German: no page is cut at the bottom, and none scrolls sideways but the pages
    // that scroll (configuration, production, users), which give the recordings panel
    // the width its tree needs and scroll for it by less than the panel's width. The
    // configuration's right-hand column (firmware version, trips, calibration dates)
    // shows whole, the Configure and Start buttons lie within the page's width, and
    // tabbing through the configuration's fields keeps the page at its left where it
    // does not scroll sideways.
    void noPageScrollsSideways_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        for (const char* model : {"v7LcdMuH", "v7MuH", "v7Lcd", "kPod"}) {
            // The interface's language index of German.
            for (const int language : {int(LanguageEnglish), 2}) {
                for (const QSize screen : {QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)}) {
                    QTest::newRow(qPrintable(QString("%1 %2 %3 x %4")
                                                 .arg(model, language == LanguageEnglish ? "en" : "de")
                                                 .arg(screen.width())
                                                 .arg(screen.height())))
                        << QString(model) << language << screen;
                }
            }
        }
    }
    void noPageScrollsSideways()
    {
        QFETCH(QString, model);
        QFETCH(int, language);
        QFETCH(QSize, screen);
        QObject translations;
        InstallTranslations(language, &translations);
        ConfWindow w;
        QVERIFY(w.open(model));
        // Shown as for a logger that can be started: the button row at its widest.
        w.ui->m_pushButtonStartStopLogger->show();
        w.window->show();
        // The page shown in a window fitted to the screen and filling it.
        auto showPage = [&](QWidget* page) {
            w.ui->m_tabWidget->setCurrentWidget(page);
            w.window->FitToScreen(screen);
            w.window->resize(screen);
            // The window refits once the page's layout has run, then lays out again:
            // as many turns of the event loop as that takes.
            return testkit::settleWidgets() && w.window->size() == screen;
        };
        QStringList sideways;
        QTreeWidget* tree = w.ui->m_treeWidgetLogger;
        for (int i = 0; i < w.ui->m_tabWidget->count(); ++i) {
            QWidget* page = w.ui->m_tabWidget->widget(i);
            QVERIFY(showPage(page));
            auto* area = page->findChild<QScrollArea*>(page->objectName() + "Scroll");
            const int over = area ? area->horizontalScrollBar()->maximum() : page->minimumSizeHint().width() - page->width();
            const bool forTheTree = area && over < w.ui->m_dockWidgetFile->width() && tree->horizontalScrollBar()->maximum() == 0;
            if (over > 0 && !forTheTree)
                sideways << QString("%1 by %2 px").arg(page->objectName()).arg(over);
            if (tree->horizontalScrollBar()->maximum() > 0)
                sideways << QString("the tree beside %1 by %2 px").arg(page->objectName()).arg(tree->horizontalScrollBar()->maximum());
            // A page taller than the window is cut, its lowest controls out of reach.
            QWidget* shown = area ? static_cast<QWidget*>(area) : page;
            const int below = shown->mapTo(w.ui->centralWidget, QPoint(0, shown->height())).y() - w.ui->centralWidget->height();
            if (below > 0)
                sideways << QString("%1 cut at the bottom by %2 px").arg(page->objectName()).arg(below);
        }
        QVERIFY2(sideways.isEmpty(), qPrintable(sideways.join("; ")));

        QVERIFY(showPage(w.ui->m_configure));
        auto* area = w.ui->m_configure->findChild<QScrollArea*>();
        QVERIFY(area);
        QScrollBar* across = area->horizontalScrollBar();
        QCOMPARE(across->value(), 0);
        QWidget* view = area->viewport();
        // In sight at the page's left, or once it is scrolled to its right.
        auto inSight = [&](QWidget* x) {
            bool seen = false;
            for (const int at : {0, across->maximum()}) {
                across->setValue(at);
                const QRect r(x->mapTo(view, QPoint(0, 0)), x->size());
                seen = seen || (r.left() >= 0 && r.right() < view->width());
            }
            across->setValue(0);
            return seen;
        };
        QStringList hidden;
        for (QLineEdit* edit : {w.ui->m_lineEditConfFirmwareVersion, w.ui->m_lineEditConfCurrentTrip, w.ui->m_lineEditConfMaxTrip}) {
            if (edit->isVisible() && (!inSight(edit) || !textFits(edit)))
                hidden << edit->objectName() + " \"" + edit->text() + "\"";
        }
        for (QDateEdit* date : {w.ui->m_dateEditConfCalDate, w.ui->m_dateEditConfCalDue}) {
            if (!date->isVisible() || !inSight(date) || !textFits(date->findChild<QLineEdit*>()))
                hidden << date->objectName() + " \"" + date->text() + "\"";
        }
        for (QPushButton* button : {w.ui->m_pushButtonConfigureLogger, w.ui->m_pushButtonStartStopLogger}) {
            if (!button->isVisible() || !inSight(button) || !area->widget()->isAncestorOf(button))
                hidden << button->objectName();
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join("; ") + QString(" in a view %1 px wide").arg(view->width())));
        // Rearranged to fit, no control lies over another.
        QStringList overlapping;
        for (QGroupBox* group : {w.ui->m_groupBoxConfGeneral, w.ui->m_groupBoxConfAlarm}) {
            QList<QWidget*> shown;
            for (QWidget* c : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (c->isVisible())
                    shown << c;
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j)
                    if (shown[i]->geometry().intersects(shown[j]->geometry()))
                        overlapping << shown[i]->objectName() + " over " + shown[j]->objectName();
        }
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join("; ")));

        // Tab from the first field to the last: the page scrolls down, never sideways.
        if (across->maximum() > 0)
            return;
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get(), 30000));
        w.ui->m_lineEditConfDeviceName->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.ui->m_lineEditConfDeviceName);
        QStringList moved;
        for (int key = 0; key < 400 && w.ui->m_configure->isAncestorOf(QApplication::focusWidget()); ++key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (across->value() != 0)
                moved << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(moved.isEmpty(), qPrintable("sideways at " + moved.join(", ")));
    }

    // The calibration and production graphs and the audit trail keep a width to be read
    // on every screen: beside the forms where they leave them room, under them (the page
    // scrolling down) where they do not, never behind a sideways scroll.
    void partsBesideOrUnderTheForms_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("beside");
        const int en = LanguageEnglish, jp = LanguageJapanese;
        QTest::newRow("calibration 1024 x 600") << "m_tabCalibration" << "m_widgetGraphCal" << en << QSize(1024, 600) << false;
        QTest::newRow("calibration 1024 x 768") << "m_tabCalibration" << "m_widgetGraphCal" << en << QSize(1024, 768) << false;
        QTest::newRow("calibration 1920 x 1080") << "m_tabCalibration" << "m_widgetGraphCal" << en << QSize(1920, 1080) << true;
        QTest::newRow("production 1024 x 768") << "m_tabProduction" << "m_widgetGraphProd" << en << QSize(1024, 768) << false;
        QTest::newRow("production 1920 x 1080") << "m_tabProduction" << "m_widgetGraphProd" << en << QSize(1920, 1080) << true;
        QTest::newRow("audit trail jp 1024 x 768") << "m_tabUserAdmin" << "groupBox_7" << jp << QSize(1024, 768) << false;
        QTest::newRow("audit trail jp 1920 x 1080") << "m_tabUserAdmin" << "groupBox_7" << jp << QSize(1920, 1080) << true;
    }
    void partsBesideOrUnderTheForms()
    {
        QFETCH(QString, page);
        QFETCH(QString, part);
        QFETCH(int, language);
        QFETCH(QSize, screen);
        QFETCH(bool, beside);
        QObject translations;
        InstallTranslations(language, &translations);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->show();
        auto* shown = w.window->findChild<QWidget*>(page);
        auto* area = w.window->findChild<QScrollArea*>(page + "Scroll");
        QWidget* placed = w.window->findChild<QWidget*>(part);
        QVERIFY(shown && area && placed);
        w.ui->m_tabWidget->setCurrentWidget(shown);
        w.window->FitToScreen(screen);
        w.window->resize(screen);
        QVERIFY(testkit::settleWidgets());
        const QString where = QString("%1 x %2 at %3 in a view %4 wide")
                                  .arg(placed->width()).arg(placed->height())
                                  .arg(placed->mapTo(area->widget(), QPoint(0, 0)).x()).arg(area->viewport()->width());
        QVERIFY2(placed->width() >= 300 && placed->height() >= 300, qPrintable(where));
        QVERIFY2(area->horizontalScrollBar()->maximum() < w.ui->m_dockWidgetFile->width(), qPrintable(where));
        const QPoint at = placed->mapTo(area->widget(), QPoint(0, 0));
        QVERIFY2(at.x() + placed->width() <= area->widget()->width(), qPrintable(where));
        // Under the forms it starts at the page's left; beside them, to their right.
        QVERIFY2((at.x() > area->widget()->width() / 4) == beside, qPrintable(where));
    }

    // A fitted window stays as it is: fitting lays the pages out again, and that must
    // not ask for yet another fit.
    void fittingSettles()
    {
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->show();
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_configure);
        w.window->FitToScreen(QSize(1280, 800));
        w.window->resize(1280, 800);
        // Fitting that asked for yet another fit would never come to rest.
        QVERIFY(testkit::settleWidgets());
        auto* area = w.ui->m_configure->findChild<QScrollArea*>();
        QVERIFY(area);
        struct CountResizes : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                count += e->type() == QEvent::Resize;
                return false;
            }
        } resizes;
        area->installEventFilter(&resizes);
        // Nor later, on a timer of its own.
        QTest::qWait(200);
        QVERIFY(testkit::settleWidgets());
        area->removeEventFilter(&resizes);
        QCOMPARE(resizes.count, 0);
        QCOMPARE(area->height(), area->parentWidget()->height());
    }

    // The first seconds after the window is shown size it to its usual 1000 x 800, but
    // never past the available area of its screen (the offscreen screen is smaller than
    // that), unless the window cannot be smaller: the status bar stays in sight.
    void firstTicksKeepTheWindowOnTheScreen()
    {
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->show();
        QVERIFY(testkit::settleWidgets());
        const QScreen* screen = w.window->screen();
        QVERIFY(screen);
        const QSize available = screen->availableGeometry().size();
        QVERIFY(available.height() < 800);
        for (int tick = 0; tick < 3; ++tick) {
            w.window->Timer1s();
            // Its least size (and its frame), fitted to this screen, may still be more than the screen.
            const QSize frame = w.window->frameGeometry().size() - w.window->geometry().size();
            const QSize bound = available.expandedTo(w.window->minimumSize() + frame);
            const QSize shown = w.window->frameGeometry().size();
            QVERIFY2(shown.width() <= bound.width() && shown.height() <= bound.height(),
                     qPrintable(QString("window %1 x %2 on %3 x %4, least %5 x %6").arg(shown.width()).arg(shown.height())
                                    .arg(available.width()).arg(available.height())
                                    .arg(w.window->minimumWidth()).arg(w.window->minimumHeight())));
        }
    }

    // The statistics table beside the graph, chosen on a small screen: the window stays
    // within the screen (the choice is stored, so the next start shows it too), the
    // recordings panel keeps its room, and a table narrower than its columns scrolls
    // sideways, its rows whole above the bar.
    void statisticsTableFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("whole");
        QTest::newRow("1024 x 600") << QSize(1024, 600) << false;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << false;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
    }
    void statisticsTableFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, whole);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_graph);
        w.window->show();
        w.window->FitToScreen(screen);
        w.window->resize(screen);
        QVERIFY(testkit::settleWidgets());
        // Chosen from the graph's menu (stored, and kept for the next start).
        w.app->setting.showStatisticsTable = false;
        w.window->on_showStatisticsTable();
        QVERIFY(w.app->setting.showStatisticsTable);
        w.window->FitToScreen(screen);
        w.window->resize(screen);
        QVERIFY(testkit::settleWidgets());
        const QSize least = w.window->minimumSizeHint();
        QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                 qPrintable(QString("least %1 x %2").arg(least.width()).arg(least.height())));
        QVERIFY(w.window->width() <= screen.width() && w.window->height() <= screen.height());
        QTableWidget* table = w.ui->m_tableWidgetMultiStat;
        QVERIFY(table->isVisible());
        QCOMPARE(table->rowCount(), 1);
        const int columns = table->horizontalHeader()->length() + table->verticalHeader()->width() + 2 * table->frameWidth();
        QVERIFY2(whole ? table->width() == columns : table->width() < columns,
                 qPrintable(QString("%1 of %2 px").arg(table->width()).arg(columns)));
        QCOMPARE(table->horizontalScrollBar()->isVisible(), table->width() < columns);
        // The row above the scroll bar, whole.
        QVERIFY(!table->verticalScrollBar()->isVisible());
        const QRect row = table->visualItemRect(table->item(0, 0));
        QVERIFY2(row.bottom() < table->viewport()->height(),
                 qPrintable(QString("row to %1 of %2 px").arg(row.bottom()).arg(table->viewport()->height())));
        // Sideways, every column comes into view.
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        const QRect last = table->visualRect(table->model()->index(0, table->columnCount() - 1));
        QVERIFY(last.right() <= table->viewport()->width());
    }

    // With no logger open the recover group is hidden: the dock keeps the room it has
    // with a logger, its title whole, instead of shrinking to a sliver.
    void dockKeepsItsRoomWithoutLogger()
    {
        testkit::clearVolumes();
        MainWindow window;
        quietWindow(&window);
        window.Timer();
        QVERIFY(window.App()->loggerList.isEmpty());
        QVERIFY(!window.Form()->m_groupBoxRecoverMode->isVisible());
        window.show();
        window.FitToScreen(QSize(1280, 800));
        window.resize(1280, 800);
        QVERIFY(testkit::settleWidgets());
        const QDockWidget* dock = window.Form()->m_dockWidgetFile;
        QVERIFY2(dock->width() >= window.Form()->m_groupBoxRecoverMode->minimumSizeHint().width(),
                 qPrintable(QString("dock %1 px").arg(dock->width())));
        QVERIFY2(dock->width() > dock->fontMetrics().horizontalAdvance(dock->windowTitle()),
                 qPrintable(QString("dock %1 px for \"%2\"").arg(dock->width()).arg(dock->windowTitle())));
    }

    // At the narrowest the window goes, the name and serial still show whole.
    void fieldsShowTheirValuesWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("name of the model") << "m_lineEditConfDeviceName" << "v7LcdMuH";
        QTest::newRow("name, 16 wide letters") << "m_lineEditConfDeviceName" << QString(16, 'W');
        QTest::newRow("serial") << "m_lineEditConfDeviceSerial" << "D0000001";
        QTest::newRow("serial, 16 characters") << "m_lineEditConfDeviceSerial" << "MWMWMWMWMWMWMWMW";
    }
    void fieldsShowTheirValuesWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->FitToScreen(QSize(1280, 800));
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_configure);
        w.window->show();
        w.window->resize(w.window->minimumSizeHint());
        auto* edit = w.window->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        w.fill([&] { edit->setText(text); });
        QCOMPARE(edit->text(), text);
        QTRY_VERIFY(w.window->width() == w.window->minimumSizeHint().width());
        QVERIFY2(textFits(edit), qPrintable(QString("%1 px for %2").arg(edit->width()).arg(text)));
    }

    // Every caption of every page and calibration sub-page, of the preferences and of
    // the LCD / PDF dialog, shows its text whole, in English and in each translation,
    // on a 1920 x 1080 screen.
    void captionsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* suffix : {"", "cn", "de", "dk", "es", "fr", "it", "jp", "nl", "pl", "pt", "vn"})
            QTest::newRow(*suffix ? suffix : "en") << QString(suffix);
    }
    void captionsShowWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.window->FitToScreen(QSize(1920, 1080));
        w.window->show();
        QStringList cut;
        QTabWidget* pages = w.ui->m_tabWidget;
        QTabWidget* calibration = w.ui->m_tabWidgetCalibration;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const bool hasSubPages = pages->widget(page)->isAncestorOf(calibration);
            for (int sub = 0; sub < (hasSubPages ? calibration->count() : 1); ++sub) {
                if (hasSubPages)
                    calibration->setCurrentIndex(sub);
                // The page shown, the window refits: read the captions once it has settled.
                QVERIFY(testkit::settleWidgets());
                cut << cutCaptions(w.window.get());
            }
        }
        // The preferences dialog, each of its pages.
        CSettings preferences(w.window.get(), &w.app->setting, &w.app->loggerList[0]);
        preferences.show();
        // The offscreen screen is small; a person's shows the dialog at its own size.
        preferences.resize(preferences.sizeHint());
        for (QTabWidget* tabs : preferences.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QVERIFY(testkit::settleWidgets());
                cut << cutCaptions(&preferences);
            }
        }
        // The LCD / PDF dialog of the multi-sensor LCD logger: no caption cut, nothing
        // drawn over another.
        CLcdMenu lcdMenu(w.window.get(), &w.rec());
        lcdMenu.show();
        QCoreApplication::processEvents();
        cut << cutCaptions(&lcdMenu) << overlapping(&lcdMenu);
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // On the screens of the sizes people use, in every language, with a logger plugged
    // in and a recording file of it opened beside it: every name, serial, channel and
    // alarm picture of the tree shows whole in the panel's own width, and the status
    // box and the status bar's progress texts show whole, with the panel as it starts
    // and with the status box shown.
    void panelAndStatusReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screen");
        for (const char* suffix : {"", "cn", "de", "dk", "es", "fr", "it", "jp", "nl", "pl", "pt", "vn"})
            for (const QSize screen : {QSize(1280, 800), QSize(1366, 768)})
                QTest::newRow(qPrintable(QString("%1 %2 x %3").arg(*suffix ? suffix : "en").arg(screen.width()).arg(screen.height())))
                    << QString(suffix) << screen;
    }
    void panelAndStatusReadWhole()
    {
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH", [](LoggerVolume::Params& p) { p.serial = "H7654321"; }));
        const QString file = testkit::home() + "/H7654321.vtd";
        QFile::remove(file);
        QVERIFY(QFile::copy(w.rec().strPath, file));
        w.window->LoadFile({file});
        w.window->Timer();
        QCOMPARE(w.app->loggerList.size(), 2);
        w.window->show();
        QTreeWidget* tree = w.ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);

        auto cutCells = [&] {
            const QRect room = tree->viewport()->rect();
            QStringList cut;
            QList<QTreeWidgetItem*> items;
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                items << tree->topLevelItem(i);
                for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                    items << tree->topLevelItem(i)->child(j);
            }
            for (QTreeWidgetItem* item : items) {
                for (int c = 0; c < tree->columnCount(); ++c) {
                    const QModelIndex index = item->parent()
                        ? tree->model()->index(item->parent()->indexOfChild(item), c,
                                               tree->model()->index(tree->indexOfTopLevelItem(item->parent()), 0))
                        : tree->model()->index(tree->indexOfTopLevelItem(item), c);
                    // What the cell's delegate asks for: text, icon, check box, picture.
                    QStyleOptionViewItem option;
                    option.initFrom(tree);
                    option.font = tree->font();
                    option.fontMetrics = tree->fontMetrics();
                    option.decorationSize = tree->iconSize().isValid() ? tree->iconSize()
                        : QSize(tree->style()->pixelMetric(QStyle::PM_SmallIconSize), tree->style()->pixelMetric(QStyle::PM_SmallIconSize));
                    option.features = QStyleOptionViewItem::HasDisplay;
                    int need = item->text(c).isEmpty() ? 0 : tree->itemDelegate()->sizeHint(option, index).width();
                    // An alarm picture alone: the picture and the style's margin each side.
                    if (item->text(c).isEmpty() && index.data(Qt::DecorationRole).canConvert<QPixmap>())
                        need = index.data(Qt::DecorationRole).value<QPixmap>().width()
                               + 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
                    if (need == 0)
                        continue;
                    const QRect cell = tree->visualRect(index);
                    if (cell.width() < need || cell.left() < room.left() || cell.right() > room.right())
                        cut << QString("\"%1\" (column %2) needs %3 px, has %4 at %5 of %6")
                                   .arg(item->text(c)).arg(c).arg(need).arg(cell.width()).arg(cell.left()).arg(room.width());
                }
            }
            return cut;
        };
        auto progressCut = [&] {
            // The bar draws its text centred and clipped to its frame.
            QProgressBar* bar = w.window->ProgressBar();
            const int need = bar->fontMetrics().horizontalAdvance(bar->text()) + 4;
            return bar->isVisible() && need > bar->width()
                ? QStringList{QString("status bar \"%1\" needs %2 px, has %3").arg(bar->text()).arg(need).arg(bar->width())}
                : QStringList();
        };

        // The pages that fit the screen in this language; where one is wider than the
        // screen already, the panel must not take it more room.
        const bool pagesFit = QStringList{"", "cn", "de", "jp"}.contains(language);
        QStringList cut;
        w.window->FitToScreen(screen);
        w.window->resize(screen);
        // The panel's layouts as its tool bar button steps through them, on the
        // configuration page: the panel, the panel with the status box, no panel.
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_configure);
        w.app->setting.apparenceConfFrame = 1;
        w.window->UpdateDeviceList();
        QVERIFY(testkit::settleWidgets());
        w.ui->m_actionDeviceList->toggle();
        QCOMPARE(w.app->setting.apparenceConfFrame, 2);
        QVERIFY(testkit::settleWidgets());
        for (const int layout : {0, 1}) {
            w.ui->m_actionDeviceList->toggle();
            QCOMPARE(w.app->setting.apparenceConfFrame, layout);
            QVERIFY(testkit::settleWidgets());
            if (w.window->width() > screen.width())
                cut << QString("layout %1: the window is %2 px wide").arg(layout).arg(w.window->width());
            // The status box of the file's recording and of the logger.
            for (int row = 0; row < 2 && layout == 1; ++row) {
                tree->setCurrentItem(tree->topLevelItem(row));
                QVERIFY(testkit::settleWidgets());
                QCOMPARE(w.app->currentLogger, row);
                cut << cutCaptions(w.ui->m_groupBoxStatus);
                // The state may wrap, centred, but shows every line.
                QLabel* state = w.ui->m_labelStatusInfo;
                if (state->heightForWidth(state->width()) > state->height()
                    || state->fontMetrics().horizontalAdvance(state->text().split(' ').first()) > state->width())
                    cut << QString("row %1: state \"%2\" in %3 x %4 px").arg(row).arg(state->text()).arg(state->width()).arg(state->height());
                // A window that needs more than the screen is squeezed by the window
                // manager, and the status box's centred texts lose both ends.
                if (w.window->minimumSizeHint().width() > screen.width())
                    cut << QString("row %1: the window needs %2 px").arg(row).arg(w.window->minimumSizeHint().width());
            }
            for (int i = 0; i < w.ui->m_tabWidget->count(); ++i) {
                w.ui->m_tabWidget->setCurrentIndex(i);
                QVERIFY(testkit::settleWidgets());
                QWidget* page = w.ui->m_tabWidget->widget(i);
                const QString where = QString("layout %1, %2: ").arg(layout).arg(page->objectName());
                if (w.window->width() > screen.width())
                    cut << where + QString("the window is %1 px wide").arg(w.window->width());
                // At 1280 the Dutch and Polish tabs are longer than the room the tree
                // leaves them: there the tab bar shows its arrows.
                if (screen.width() >= 1366) {
                    QTabBar* tabs = w.ui->m_tabWidget->tabBar();
                    const QRect last = tabs->tabRect(tabs->count() - 1);
                    if (last.right() > tabs->width() || tabs->tabRect(0).left() < 0)
                        cut << where + QString("the tabs need %1 px, have %2").arg(tabs->sizeHint().width()).arg(tabs->width());
                }
                auto* area = page->findChild<QScrollArea*>(page->objectName() + "Scroll");
                const int over = area ? area->horizontalScrollBar()->maximum() : page->minimumSizeHint().width() - page->width();
                // The pages that scroll (configuration, production, users) scroll
                // sideways rather than cut the tree; the others fit beside it. With
                // the status box shown too, a page as wide as the screen scrolls for it.
                if (over > 0 && pagesFit && layout == 0 && !area)
                    cut << where + QString("the page scrolls sideways by %1 px").arg(over);
                // Beside every page the tree has the width it needs.
                for (const QString& c : cutCells())
                    cut << where + c;
                if (tree->horizontalScrollBar()->maximum() > 0)
                    cut << where + QString("the tree scrolls sideways by %1 px").arg(tree->horizontalScrollBar()->maximum());
            }
        }

        // The status bar as a configuration shows it, and as its end leaves it, under
        // a message that leaves the progress bar room for the first text only: the
        // longer one is shown whole or not at all, never cut at both ends.
        QStatusBar* bar = w.window->statusBar();
        const QFontMetrics metrics = w.window->ProgressBar()->fontMetrics();
        const QString configuring = QCoreApplication::translate("MainWindow", "Configure Logger: ") + "H7654321";
        const QString ready = QCoreApplication::translate("MainWindow", "Ready, please disconnect logger: ") + "v7LcdMuH";
        const int firstLeast = metrics.horizontalAdvance(configuring) + 16;
        const int secondLeast = metrics.horizontalAdvance(ready) + 16;
        QVERIFY(secondLeast > firstLeast + 8);
        // The room the bar leaves beside a message: its margins (6 and 12 px) and the
        // gaps around the message (4 x 2 px) and between its items.
        auto roomBeside = [&](const QString& message) {
            return bar->width() - 18 - bar->fontMetrics().horizontalAdvance(message) - 8 - bar->layout()->spacing();
        };
        QString message = configuring + " /";
        while (roomBeside(message + "recordings/") > (firstLeast + secondLeast) / 2)
            message += "recordings/";
        w.window->statusBar()->showMessage(message, 5000);
        w.window->SetProgressText(configuring);
        w.window->ShowStatusBar(40, 4);
        QVERIFY(testkit::settleWidgets());
        QVERIFY(w.window->ProgressBar()->isVisible());
        cut << progressCut();
        const QString shown = w.window->StatusMessage()->ShownMessage();
        if (shown != message)
            cut << QString("status message \"%1\" shown as \"%2\"").arg(message, shown);
        // The end comes while the message still shows.
        w.window->ManageStatusProgressBar(true);
        QVERIFY(testkit::settleWidgets());
        QCOMPARE(w.window->ProgressBar()->text(), ready);
        cut << progressCut();
        w.window->statusBar()->clearMessage();
        QVERIFY(testkit::settleWidgets());
        QVERIFY(w.window->ProgressBar()->isVisible());
        cut << progressCut();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // A logger whose calibration dates were never set shows "not set", never the
    // editors' lowest date.
    void unsetCalibrationDates_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH";
        QTest::newRow("multi-use") << "v7MuH";
        QTest::newRow("LCD") << "v7Lcd";
    }
    void unsetCalibrationDates()
    {
        QFETCH(QString, model);
        ConfWindow w;
        QVERIFY(w.open(model));
        for (QDateEdit* edit : {w.ui->m_dateEditConfCalDate, w.ui->m_dateEditConfCalDue}) {
            QCOMPARE(edit->text(), QString("not set"));
            QVERIFY(!edit->text().contains("1752"));
        }
    }
};

BRELVANA_TEST(TestWindowFit)
#include "tst_windowfit.moc"
