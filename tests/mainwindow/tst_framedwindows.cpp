#include "cabout.h"
#include "cfile.h"
#include "cfirmware.h"
#include "citaliantimezone.h"
#include "clcdmenu.h"
#include "cmessage.h"
#include "confwindow.h"
#include "cpass.h"
#include "cpassask.h"
#include "csettings.h"
#include "ctemplatebutton.h"
#include "cuseradminnewpass.h"
#include "cuseradminpass.h"
#include "eventwaits.h"
#include "cplot.h"
#include "framedscreen.h"
#include "logindriver.h"
#include "startup.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

QString rectText(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Whether a widget lies in what a scroll area scrolls: the area itself is looked at.
bool scrolled(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    }
    return false;
}

// The frame the window manager says it drew around the window (_NET_FRAME_EXTENTS,
// asked of the X server each time); null until it has said. Qt measures its own
// margins and keeps them: measured while the window manager is still framing the
// window (as happens under load), they stay wrong, and so does QWidget::frameGeometry.
QMargins drawnFrame(const QWidget* window)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window->winId()), "_NET_FRAME_EXTENTS"});
    if (!xprop.waitForFinished(60000))
        return QMargins();
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QByteArray said = xprop.readAllStandardOutput();
    const QList<QByteArray> sides = said.mid(said.indexOf('=') + 1).split(',');
    if (!said.contains('=') || sides.size() != 4)
        return QMargins();
    return QMargins(sides[0].trimmed().toInt(), sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                    sides[3].trimmed().toInt());
}

// What of a window lies outside the screen's available area: its frame (title bar
// and borders, as the window manager drew them), its status bar, its buttons, its
// scrolled areas.
QStringList outside(QWidget* window)
{
    const QRect area = window->screen()->availableGeometry();
    const QString name = window->metaObject()->className();
    QStringList out;
    const QMargins drawn = drawnFrame(window);
    const QRect frame = window->geometry().marginsAdded(drawn);
    if (!area.contains(frame))
        out << QString("%1's frame %2 (contents %3, frame drawn %4, %5, %6, %7)")
                   .arg(name, rectText(frame), rectText(window->geometry()))
                   .arg(drawn.left())
                   .arg(drawn.top())
                   .arg(drawn.right())
                   .arg(drawn.bottom());
    QList<QWidget*> parts;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        parts << main->statusBar();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!scrolled(b))
            parts << b;
    for (QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>())
        if (!scrolled(a))
            parts << a;
    for (QWidget* w : parts) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (!area.contains(globalRect(w)))
            out << QString("%1's %2 \"%3\" at %4").arg(name, w->metaObject()->className(), w->objectName(),
                                                       rectText(globalRect(w)));
    }
    if (!out.isEmpty())
        out << QString("available area %1").arg(rectText(area));
    return out;
}

// Shown, placed by the window manager with its frame told, and within the screen.
bool shownWithin(QWidget* window, QString* why)
{
    if (!QTest::qWaitForWindowExposed(window, 60000)) {
        *why = QString("%1 is never shown").arg(window->metaObject()->className());
        return false;
    }
    if (!QTest::qWaitFor([&] { return !drawnFrame(window).isNull(); }, 60000)) {
        *why = QString("no window manager framed %1").arg(window->metaObject()->className());
        return false;
    }
    // A window the window manager placed past an edge is moved in once its frame is
    // known: looked at until it is in, or long after.
    (void)QTest::qWaitFor([&] { return outside(window).isEmpty(); }, 30000);
    *why = outside(window).join("; ");
    return why->isEmpty();
}

// Runs the current row of a test function in a child on a screen of its own under a
// window manager; null when it passed, else its failures (its whole report on stderr:
// a message of Qt Test is cut short).
QString runFramed(const QSize& screen, const char* function)
{
    testkit::FramedScreen framed(screen);
    QString why;
    if (!framed.start(&why))
        return why;
    QString output;
    if (framed.runChild("TestFramedWindows", QString("%1:%2").arg(function, QTest::currentDataTag()), &output))
        return QString();
    std::fprintf(stderr, "%s\n", qPrintable(output));
    QStringList failures;
    for (const QString& line : output.split('\n'))
        if (line.startsWith("FAIL!") || line.contains("Loc: "))
            failures << line;
    return failures.isEmpty() ? QStringLiteral("the child failed") : failures.join('\n');
}

}  // namespace

// The main window and every dialog under a real window manager (openbox on an X
// server of the test's own), on the small screens people use: each window's frame,
// its buttons and the main window's status bar lie within the screen's available
// area, in languages of long and of wide words.
class TestFramedWindows : public QObject
{
    Q_OBJECT
private slots:
    void windowsFitWithTheirFrames_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        // Indexes: 2 German, 4 French, 0 Chinese, 9 Japanese.
        QTest::newRow("1366 x 768 en") << QSize(1366, 768) << int(LanguageEnglish);
        QTest::newRow("1366 x 768 de") << QSize(1366, 768) << 2;
        QTest::newRow("1366 x 768 jp") << QSize(1366, 768) << int(LanguageJapanese);
        QTest::newRow("1280 x 800 en") << QSize(1280, 800) << int(LanguageEnglish);
        QTest::newRow("1280 x 800 fr") << QSize(1280, 800) << 4;
        QTest::newRow("1280 x 800 cn") << QSize(1280, 800) << int(LanguageChinese);
        QTest::newRow("1024 x 600 en") << QSize(1024, 600) << int(LanguageEnglish);
        QTest::newRow("1024 x 600 de") << QSize(1024, 600) << 2;
        QTest::newRow("1024 x 600 jp") << QSize(1024, 600) << int(LanguageJapanese);
        QTest::newRow("1024 x 768 de") << QSize(1024, 768) << 2;
        QTest::newRow("1024 x 768 jp") << QSize(1024, 768) << int(LanguageJapanese);
    }
    void windowsFitWithTheirFrames()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        if (!testkit::FramedScreen::isChild()) {
            const QString failures = runFramed(screen, "windowsFitWithTheirFrames");
            if (!failures.isNull())
                QFAIL(qPrintable(failures));
            return;
        }
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->size(), screen);
        QObject translations;
        InstallTranslations(language, &translations);

        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        w.app->setting.language = language;
        MainWindow* window = w.window.get();
        // The window's own early fitting runs as at a start.
        QSignalSpy ticks(window->SecondTimer(), &QTimer::timeout);
        window->SecondTimer()->start();
        window->show();
        QString why;
        QVERIFY2(shownWithin(window, &why), qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 60000);
        // The early fitting resized it at those ticks: looked at once the window manager
        // has placed it again.
        QTRY_VERIFY2_WITH_TIMEOUT(outside(window).isEmpty(), qPrintable(outside(window).join("; ")), 30000);
        // Maximised, it takes the available area less its frame.
        window->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized() && window->windowHandle()->windowState() == Qt::WindowMaximized,
                                 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(outside(window).isEmpty(), qPrintable(outside(window).join("; ")), 30000);
        window->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), 60000);

        // Every dialog of the program, as the program builds it.
        loggerStruct* rec = &w.rec();
        templateButtonStruct button;
        button.caption = "Cold chain";
        const QString longMessage = QString("Restore done.\n/home/user/backup\nRestored: ") +
                                    QStringList(QVector<QString>(1200, QString("20260101.txt")).toList()).join(", ");
        const QList<QPair<QString, std::function<QDialog*()>>> dialogs{
            {"preferences", [&] { return new CSettings(window, &w.app->setting, rec); }},
            {"preferences without a recording", [&] { return new CSettings(window, &w.app->setting, nullptr); }},
            {"about", [&] { return new CAbout(window); }},
            {"timed message", [&] { return new CMessage(window, "Logger configured, please disconnect it.", 60); }},
            {"time-zone reminder", [&] { return new CItalianTimeZone(window, true); }},
            {"template button", [&] { return new CTemplateButton(window, 0, &button, &w.app->setting); }},
            {"LCD menu", [&] { return new CLcdMenu(window, rec); }},
            {"firmware", [&] { return new CFirmware(window, rec, QString()); }},
            {"logger password", [&] { return new CPass(window, QString(), false); }},
            {"password prompt", [&] { return new CPassAsk(window, QString("secret"), false); }},
            {"login", [&] { return new CUserAdminPass(nullptr); }},
            {"new password", [&] { return new CUserAdminNewPass(nullptr, "admin", QString(), QString()); }},
            {"long message", [&] {
                 auto* box = new QMessageBox(QMessageBox::Information, "Brelvana Manager", longMessage, QMessageBox::Ok, window);
                 box->setTextFormat(Qt::PlainText);
                 return static_cast<QDialog*>(box);
             }},
            {"question", [&] {
                 return static_cast<QDialog*>(new QMessageBox(QMessageBox::Question, "Brelvana Manager",
                                                              "Overwrite the logger's configuration?",
                                                              QMessageBox::Yes | QMessageBox::No, window));
             }},
            {"file dialog", [&] { return static_cast<QDialog*>(new QFileDialog(window, "Brelvana Manager File Open")); }},
            {"colour dialog", [&] { return static_cast<QDialog*>(new QColorDialog(Qt::red, window)); }},
        };
        // The login boxes are looked at, not answered.
        testkit::LoginDriver::instance()->setEnabled(false);
        QStringList failed;
        for (const auto& dialog : dialogs) {
            QDialog* d = dialog.second();
            d->show();
            if (!shownWithin(d, &why))
                failed << dialog.first + ": " + why;
            d->close();
            delete d;
        }
        testkit::LoginDriver::instance()->setEnabled(true);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join("\n")));
    }

    // What a person reads on the small screens, under the window manager: every button
    // of the tool bar (Exit the last) without its "»"; the graph's statistics texts
    // apart, inside the axes, their arrows uncrossed, beside the statistics table; that
    // table's header in the table's font whether it was shown at the start or chosen
    // later; the configuration page without a sideways scroll where the screen is 1280
    // wide or more.
    void smallScreensShowWhatTheyRead_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("model");
        QTest::newRow("1024 x 600 multi-sensor LCD") << QSize(1024, 600) << "v7LcdMuH";
        QTest::newRow("1024 x 600 single-sensor LCD") << QSize(1024, 600) << "v7Lcd";
        QTest::newRow("1280 x 800 multi-sensor LCD") << QSize(1280, 800) << "v7LcdMuH";
        QTest::newRow("1280 x 800 multi-use") << QSize(1280, 800) << "v7MuH";
        QTest::newRow("1280 x 800 single-sensor LCD") << QSize(1280, 800) << "v7Lcd";
        QTest::newRow("1280 x 800 box") << QSize(1280, 800) << "kPod";
    }
    void smallScreensShowWhatTheyRead()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, model);
        if (!testkit::FramedScreen::isChild()) {
            const QString failures = runFramed(screen, "smallScreensShowWhatTheyRead");
            if (!failures.isNull())
                QFAIL(qPrintable(failures));
            return;
        }
        QCOMPARE(QGuiApplication::primaryScreen()->size(), screen);
        QFont headerFont[2];
        for (const bool storedOn : {false, true}) {
            ConfWindow w;
            QVERIFY(w.open(model));
            MainWindow* window = w.window.get();
            w.app->setting.showStatistics = true;
            w.app->setting.showStatisticsTable = storedOn;
            w.ui->m_tabWidget->setCurrentWidget(w.ui->m_graph);
            // The window's own early fitting runs as at a start.
            QSignalSpy ticks(window->SecondTimer(), &QTimer::timeout);
            window->SecondTimer()->start();
            window->show();
            QString why;
            QVERIFY2(shownWithin(window, &why), qPrintable(why));
            QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 60000);
            // Chosen from the graph's menu, or shown from the start.
            if (!storedOn)
                window->on_showStatisticsTable();
            QVERIFY(w.app->setting.showStatisticsTable);
            QVERIFY(testkit::settleWidgets());
            QTRY_VERIFY(w.ui->m_tableWidgetMultiStat->isVisible());
            headerFont[storedOn] = w.ui->m_tableWidgetMultiStat->horizontalHeader()->font();

            // Every tool button in sight, none behind the extension.
            QToolBar* bar = w.ui->m_mainToolBar;
            QStringList hidden;
            for (QAction* action : bar->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                QWidget* button = bar->widgetForAction(action);
                if (!button || !button->isVisible() || !bar->rect().contains(button->geometry()))
                    hidden << action->objectName();
            }
            QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ") + QString(" in a tool bar %1 px high, icons %2 px")
                                                                          .arg(bar->height()).arg(bar->iconSize().height())));
            QVERIFY(w.ui->m_actionUserAdminLogout->isVisible());

            // The statistics texts: apart, inside the axes; the arrows in the texts' order.
            QCustomPlot* plot = w.ui->m_widgetGraph;
            CPlot* graph = window->Plot();
            QVERIFY(graph);
            QTRY_VERIFY(graph->statItems[CPlot::StatAvgText] != nullptr);
            plot->replot();
            const QRect axes = plot->axisRect()->rect();
            QList<QPair<QRectF, double>> texts;  // box, where its arrow points
            for (auto slot : {qMakePair(CPlot::StatMaxText, CPlot::StatMaxArrow), qMakePair(CPlot::StatMinText, CPlot::StatMinArrow),
                              qMakePair(CPlot::StatAvgText, CPlot::StatAvgArrow)}) {
                auto* text = static_cast<QCPItemText*>(graph->statItems[slot.first]);
                auto* arrow = static_cast<QCPItemCurve*>(graph->statItems[slot.second]);
                QVERIFY(text && arrow);
                const QRectF box(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
                QVERIFY2(QRectF(axes).contains(box), qPrintable(text->text() + " " + rectText(box.toRect()) + " outside " + rectText(axes)));
                texts.append({box, arrow->end->pixelPosition().x()});
            }
            for (int i = 0; i < texts.size(); ++i)
                for (int j = i + 1; j < texts.size(); ++j) {
                    QVERIFY2(!texts[i].first.intersects(texts[j].first),
                             qPrintable(rectText(texts[i].first.toRect()) + " over " + rectText(texts[j].first.toRect())));
                    // Side by side in one row, the left one's arrow ends left of the other's.
                    const bool sameRow = qAbs(texts[i].first.top() - texts[j].first.top()) < 1;
                    if (sameRow && texts[i].first.left() < texts[j].first.left())
                        QVERIFY(texts[i].second <= texts[j].second);
                    if (sameRow && texts[j].first.left() < texts[i].first.left())
                        QVERIFY(texts[j].second <= texts[i].second);
                }

            // The configuration page scrolls sideways only on a screen narrower than 1280.
            w.ui->m_tabWidget->setCurrentWidget(w.ui->m_configure);
            QVERIFY(testkit::settleWidgets());
            auto* area = w.ui->m_configure->findChild<QScrollArea*>();
            QVERIFY(area);
            if (screen.width() >= 1280)
                QVERIFY2(area->horizontalScrollBar()->maximum() == 0,
                         qPrintable(QString("sideways by %1 px in a view %2 px wide")
                                        .arg(area->horizontalScrollBar()->maximum()).arg(area->viewport()->width())));
            // Stored for the next start, as the program keeps it.
            QVERIFY(w.app->file->SaveSetting(&w.app->setting));
        }
        QCOMPARE(headerFont[0], headerFont[1]);
        QCOMPARE(headerFont[1].family(), QString("Courier New"));
        QVERIFY(headerFont[1].bold());
    }
};

BRELVANA_TEST(TestFramedWindows)
#include "tst_framedwindows.moc"
