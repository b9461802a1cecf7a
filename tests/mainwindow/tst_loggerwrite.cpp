// A logger write (Configure under its progress bar) holds the open recordings: what
// the user or the poll asks meanwhile in the events the bar lets through (close one,
// close all, open or create a recording, read a logger just plugged in) neither frees
// nor replaces the recording being written. Closing is done once the write has ended;
// opening and creating are refused with a word in the status bar.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "cmainapp.h"
#include "loggervolume.h"
#include "loggerwritescope.h"
#include "mainwindow.h"
#include "quietwindow.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

class TestLoggerWriteHolds : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        // The dispatcher runs as in the program; the test runs the poll.
        openDispatchingWindow();
        app->setting.timeZone = "UTC";
    }
    void cleanup() { closeWindow(); }

    void askedDuringConfigure_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::newRow("close the recording") << "close";
        QTest::newRow("close all") << "close all";
        QTest::newRow("open a file") << "open";
        QTest::newRow("new recording") << "new";
        QTest::newRow("another logger plugged in") << "plugged";
    }
    void askedDuringConfigure()
    {
        QFETCH(QString, asked);
        const QString data = layOutSampleLogger("C0000051");
        QVERIFY(!data.isEmpty());
        app->Timer1Sec();
        QTRY_COMPARE_WITH_TIMEOUT(ui->m_treeWidgetLogger->topLevelItemCount(), 1, 20000);
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        ui->m_lineEditConfDeviceDescription->setText("Held line");
        const QByteArray before = readFile(data);

        // Asked from the events the progress bar lets through, as a click would be.
        bool ran = false, heldInside = false;
        int openInside = -1;
        QString said;
        connect(window->ProgressBar(), &QProgressBar::valueChanged, window, [&](int value) {
            if (value != 25 || ran)
                return;
            QTimer::singleShot(0, window, [&] {
                ran = true;
                heldInside = LoggerWriteScope::Running();
                if (asked == "close") {
                    QVERIFY(ui->m_actionCloseCurrentFile->isEnabled());
                    ui->m_actionCloseCurrentFile->trigger();
                } else if (asked == "close all") {
                    QVERIFY(ui->m_actionCloseAllFiles->isEnabled());
                    ui->m_actionCloseAllFiles->trigger();
                } else if (asked == "open") {
                    window->LoadFile({testkit::root() + "/other.vtd"});
                } else if (asked == "new") {
                    QVERIFY(ui->m_actionNew_v7Lcd->isEnabled());
                    ui->m_actionNew_v7Lcd->trigger();
                } else if (asked == "plugged") {
                    QVERIFY(!BoxVolume::layOut(testkit::volumes(), sampleBox("UG000052")).isEmpty());
                    app->Timer1Sec();
                }
                openInside = app->loggerList.size();
                said = window->statusBar()->currentMessage();
            });
        });
        QVERIFY(window->ConfigureLogger(true));
        QVERIFY(ran);
        QVERIFY(heldInside);
        QVERIFY(!LoggerWriteScope::Running());
        // The recording written stayed open all through, and its header is the new one, whole.
        QCOMPARE(openInside, 1);
        const QByteArray after = readFile(data);
        QCOMPARE(after.size(), before.size());
        QVERIFY(after.indexOf("Held line") > 0);

        if (asked == "close" || asked == "close all") {
            QVERIFY2(said.contains("closed once it has ended"), qPrintable(said));
            // Closed at the top of the loop, by the dispatcher alone.
            QTRY_VERIFY_WITH_TIMEOUT(app->loggerList.isEmpty(), 20000);
            QCOMPARE(app->currentLogger, -1);
            QTRY_COMPARE_WITH_TIMEOUT(ui->m_treeWidgetLogger->topLevelItemCount(), 0, 20000);
        } else if (asked == "plugged") {
            // Read by the next poll once the write is over.
            QCOMPARE(app->loggerList.size(), 1);
            app->Timer1Sec();
            QCOMPARE(app->loggerList.size(), 2);
        } else {
            QVERIFY2(said.contains("open or create the recording again once it has ended"), qPrintable(said));
            // Refused, not put off: neither what is queued nor the dispatcher opens it.
            QCoreApplication::processEvents();
            window->Timer();
            QCOMPARE(app->loggerList.size(), 1);
        }
    }
};

BRELVANA_TEST(TestLoggerWriteHolds)
#include "tst_loggerwrite.moc"
