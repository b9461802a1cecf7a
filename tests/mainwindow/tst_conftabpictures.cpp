// The configuration tab's pictures (the battery and the start/stop arrow, both style
// sheets) after each selection show the selected recording's own: whether the
// recording before it was of the same model with the same or another picture, of a
// model that shows none, or the same recording selected again.
// The alarm levels' editors (boxes, thresholds, sliders, delays), which the form
// holds back while a driver fills it, likewise.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "boxvolume.h"
#include "clock.h"
#include "cmainapp.h"
#include "ckpod.h"
#include "configtab.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QTreeWidget>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
// The arrow of the tab before any recording was shown: none, as nothing is checked.
const QString kFormArrow;

QString battery(int level) { return QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(level); }
QString arrow(const QString& start, const QString& stop)
{
    return QStringLiteral("image: url(:/Pictures/confArrow_%1_%2.png)").arg(start, stop);
}

// A multi-sensor LCD recording in a folder of its own; its data file's path.
QString layOutLogger(const QString& serial)
{
    LoggerVolume::Params p;  // the family's volume label by default
    p.model = "v7LcdMuH";
    p.serial = serial;
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    for (double t : p.temperatures)
        p.humidities << t + 20;
    const QString root = testkit::root() + "/opened/" + serial;
    QDir().mkpath(root);
    return LoggerVolume::layOut(root, p);
}
}  // namespace

class TestConfTabPictures : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    // An alarm level's box, threshold and slider as shown.
    struct Shown
    {
        bool checked;
        double threshold;
        int slider;
    };
    QList<Shown> formAlarms;  // humidity levels, then external ones

    // Recordings 0 to 2 are multi-sensor LCD files, 3 a box logger's.
    bool openRecordings()
    {
        testkit::clearVolumes();
        QDir(testkit::root() + "/opened").removeRecursively();
        BoxVolume::Params box;
        box.internal = {20.0, 20.5, 21.0};
        box.external = {21.0, 21.5, 22.0};
        const QString boxData = BoxVolume::layOut(testkit::root() + "/opened/box", box);
        QStringList files;
        for (const char* serial : {"A0000001", "A0000002", "A0000003"})
            files << layOutLogger(serial);
        files << boxData;
        if (files.contains(QString()))
            return false;
        openQuietWindow();
        // The alarm editors as the form has them before any recording is shown.
        formAlarms.clear();
        for (const ConfigTab::AlarmEditors& e : {ConfigTab::humEditors(ui), ConfigTab::extEditors(ui)})
            for (int k = 0; k < 4; ++k)
                formAlarms << Shown{e.check[k]->isChecked(), e.spin[k]->value(), e.slider[k]->value()};
        for (const QString& file : files)
            window->LoadFile({file});
        window->Timer();
        return app->loggerList.size() == 4;
    }
    void select(int index)
    {
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(index));
    }

private slots:
    void init() { Clock::pin(kNow); }
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    // Selections in turn (recording, its battery in 10 mV, its start and stop boxes as
    // status bits, or -1 to keep them), each followed by the pictures it shows: the
    // battery's sheet (empty: hidden) and the arrow's.
    void picturesFollowTheSelection_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("batteries");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QStringList>("batterySheets");
        QTest::addColumn<QStringList>("arrowSheets");
        using S = QStringList;
        const int delays = v7LcdMuStatus::StartDelay | v7LcdMuStatus::StopDelay;
        const int times = v7LcdMuStatus::StartAtTime | v7LcdMuStatus::StopAtTime;
        const int bothStops = v7LcdMuStatus::StartDelay | v7LcdMuStatus::StopAtTime | v7LcdMuStatus::StopDelay;
        const int onTemp = v7LcdMuStatus::StartOnTemp | v7LcdMuStatus::StopDelay;
        QTest::newRow("same model, same pictures")
            << QList<int>{0, 1, 0} << QList<int>{300, 300, 300} << QList<int>{delays, delays, -1}
            << S{battery(4), battery(4), battery(4)} << S{arrow("M", "M"), arrow("M", "M"), arrow("M", "M")};
        QTest::newRow("same model, other pictures")
            << QList<int>{0, 1, 0, 1} << QList<int>{300, 240, -1, -1} << QList<int>{delays, times, -1, -1}
            << S{battery(4), battery(1), battery(4), battery(1)}
            << S{arrow("M", "M"), arrow("H", "H"), arrow("M", "M"), arrow("H", "H")};
        // Both stop boxes leave the arrow as the tab had it before any recording, not
        // the one of the recording shown before; no start at a time or after a delay
        // leaves none, unless the start on temperature has one stop.
        QTest::newRow("arrow kept by the form, none, on temperature")
            << QList<int>{0, 1, 2, 1, 0} << QList<int>{300, 260, 230, -1, -1} << QList<int>{delays, bothStops, onTemp, -1, -1}
            << S{battery(4), battery(2), battery(1), battery(2), battery(4)}
            << S{arrow("M", "M"), kFormArrow, arrow("T", "M"), kFormArrow, arrow("M", "M")};
        QTest::newRow("no start box") << QList<int>{0, 1, 0} << QList<int>{300, 300, -1}
                                      << QList<int>{delays, int(v7LcdMuStatus::StopDelay), -1}
                                      << S{battery(4), battery(4), battery(4)} << S{arrow("M", "M"), "", arrow("M", "M")};
        QTest::newRow("battery changed, same recording again")
            << QList<int>{0, 0, 0} << QList<int>{300, 250, 300} << QList<int>{delays, -1, -1}
            << S{battery(4), battery(2), battery(4)} << S{arrow("M", "M"), arrow("M", "M"), arrow("M", "M")};
        QTest::newRow("a model without a battery picture between")
            << QList<int>{0, 3, 1, 3, 0} << QList<int>{300, -1, 230, -1, -1} << QList<int>{delays, -1, times, -1, -1}
            << S{battery(4), "", battery(1), "", battery(4)} << S{arrow("M", "M"), "", arrow("H", "H"), "", arrow("M", "M")};
    }
    void picturesFollowTheSelection()
    {
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, batteries);
        QFETCH(QList<int>, statuses);
        QFETCH(QStringList, batterySheets);
        QFETCH(QStringList, arrowSheets);
        QVERIFY(openRecordings());
        const quint32 startStop = v7LcdMuStatus::StartDelay | v7LcdMuStatus::StopDelay | v7LcdMuStatus::StartAtTime |
                                  v7LcdMuStatus::StopAtTime | v7LcdMuStatus::StartOnTemp;
        for (int step = 0; step < order.size(); ++step) {
            const int index = order.at(step);
            Cv7LcdMu* driver = app->loggerList[index].m_v7LcdMu;
            if (driver && batteries.at(step) >= 0)
                driver->image.vBatt = quint16(batteries.at(step));
            if (driver && statuses.at(step) >= 0)
                driver->image.status = (quint32(driver->image.status) & ~startStop) | quint32(statuses.at(step));
            // The same recording again is filled again by the full refresh.
            if (app->currentLogger == index)
                window->UpdateControls();
            else
                select(index);
            QCOMPARE(app->currentLogger, index);
            const QString where = QStringLiteral("step %1, recording %2").arg(step).arg(index);
            QVERIFY2(ui->m_labelBatt->styleSheet() == batterySheets.at(step),
                     qPrintable(where + ": " + ui->m_labelBatt->styleSheet()));
            QVERIFY2(ui->m_labelBatt->isHidden() == batterySheets.at(step).isEmpty(), qPrintable(where));
            QVERIFY2(ui->m_labelConfStartStopArrow->styleSheet() == arrowSheets.at(step),
                     qPrintable(where + ": " + ui->m_labelConfStartStopArrow->styleSheet()));
        }
    }

    // A start box the user clicks after a selection sets the arrow at once, and the
    // next selection shows that recording's own again.
    void arrowFollowsTheBoxesAfterASelection()
    {
        QVERIFY(openRecordings());
        const quint32 delays = v7LcdMuStatus::StartDelay | v7LcdMuStatus::StopDelay;
        for (int i = 0; i < 2; ++i) {
            Cv7LcdMu* driver = app->loggerList[i].m_v7LcdMu;
            driver->image.status = (quint32(driver->image.status) & ~0x41Eu) | delays;
        }
        select(0);
        QCOMPARE(ui->m_labelConfStartStopArrow->styleSheet(), arrow("M", "M"));
        ui->m_checkBoxConfStartTime->click();
        QCOMPARE(ui->m_labelConfStartStopArrow->styleSheet(), arrow("HM", "M"));
        select(1);
        QCOMPARE(ui->m_labelConfStartStopArrow->styleSheet(), arrow("M", "M"));
        QCOMPARE(ui->m_labelBatt->styleSheet(), battery(4));
    }

    // The alarm delay editors after each selection (recording, its humidity and
    // external delays in samples): the selected recording's own where its model shows
    // them, the form's own (none) where it does not, whatever the recording before set.
    void alarmDelaysFollowTheSelection_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("samples");
        QTest::newRow("same delays on the same model") << QList<int>{0, 1, 0} << QList<int>{3, 3, 3};
        QTest::newRow("other delays on the same model") << QList<int>{0, 1, 0} << QList<int>{3, 7, 3};
        // The box shows no humidity, the multi-sensor logger no external probe.
        QTest::newRow("a model without them between") << QList<int>{0, 3, 1, 3, 0} << QList<int>{3, 5, 3, 5, 4};
    }
    void alarmDelaysFollowTheSelection()
    {
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, samples);
        QVERIFY(openRecordings());
        const QDateTime none = ConfigTab::timeOfDay(0);
        for (int step = 0; step < order.size(); ++step) {
            const int index = order.at(step);
            loggerStruct& rec = app->loggerList[index];
            const quint16 n = quint16(samples.at(step));
            qint64 interval = 0;
            if (Cv7LcdMu* mu = rec.m_v7LcdMu) {
                interval = quint32(mu->image.interval);
                for (int k = 0; k < 4; ++k) {
                    mu->image.intHum.delayConsecutive[k] = quint16(n + k);
                    mu->image.intHum.delayCumulative[k] = quint16(2 * n + k);
                }
            } else {
                QVERIFY(rec.m_kPod);
                interval = quint32(rec.m_kPod->image.interval);
                for (int k = 0; k < 4; ++k) {
                    rec.m_kPod->image.extTemp.delayConsecutive[k] = quint16(n + k);
                    rec.m_kPod->image.extTemp.delayCumulative[k] = quint16(2 * n + k);
                }
            }
            QVERIFY(interval > 0);
            select(index);
            QCOMPARE(app->currentLogger, index);
            const ConfigTab::AlarmEditors hum = ConfigTab::humEditors(ui), ext = ConfigTab::extEditors(ui);
            for (int k = 0; k < 4; ++k) {
                const QDateTime delay = ConfigTab::timeOfDay((n + k) * interval);
                const QDateTime total = ConfigTab::timeOfDay((2 * n + k) * interval);
                const bool box = rec.m_kPod != nullptr;
                const QString where = QStringLiteral("step %1, recording %2, level %3").arg(step).arg(index).arg(k);
                QVERIFY2(hum.delay[k]->dateTime() == (box ? none : delay), qPrintable(where));
                QVERIFY2(hum.total[k]->dateTime() == (box ? none : total), qPrintable(where));
                QVERIFY2(ext.delay[k]->dateTime() == (box ? delay : none), qPrintable(where));
                QVERIFY2(ext.total[k]->dateTime() == (box ? total : none), qPrintable(where));
                // The text follows the value, the range stays the form's.
                QCOMPARE(hum.delay[k]->text(), hum.delay[k]->dateTime().toString(hum.delay[k]->displayFormat()));
                QCOMPARE(ext.total[k]->text(), ext.total[k]->dateTime().toString(ext.total[k]->displayFormat()));
                QCOMPARE(ext.delay[k]->minimumDateTime(), hum.delay[k]->minimumDateTime());
                QCOMPARE(ext.delay[k]->maximumDateTime(), hum.delay[k]->maximumDateTime());
            }
        }
    }

    // The alarm levels' boxes, thresholds and sliders after each selection (recording,
    // its humidity levels on and their thresholds in %RH, or for the box its internal
    // levels on): the recording's own where its model shows them, the form's where it
    // does not, whatever the recording before set; each level's editors enabled by
    // its box.
    void alarmEditorsFollowTheSelection_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("thresholds");
        QTest::newRow("same values on the same model") << QList<int>{0, 1, 0} << QList<int>{0x5, 0x5, 0x5}
                                                       << QList<int>{70, 70, 70};
        QTest::newRow("other values on the same model") << QList<int>{0, 1, 0} << QList<int>{0x5, 0xA, 0x5}
                                                        << QList<int>{70, 55, 70};
        // The box shows no humidity levels and neither model external ones.
        QTest::newRow("a model without them between") << QList<int>{0, 3, 1, 3, 0} << QList<int>{0xF, 0x3, 0x6, 0xC, 0x9}
                                                      << QList<int>{80, 0, 65, 0, 75};
    }
    void alarmEditorsFollowTheSelection()
    {
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, thresholds);
        QVERIFY(openRecordings());
        for (int step = 0; step < order.size(); ++step) {
            const int index = order.at(step);
            loggerStruct& rec = app->loggerList[index];
            const bool box = rec.m_kPod != nullptr;
            // Thresholds a step apart, highest first.
            const auto threshold = [&](int k) { return thresholds.at(step) - 10 * k; };
            if (box) {
                rec.m_kPod->image.intTemp.alarm = quint16(levels.at(step));
            } else {
                QVERIFY(rec.m_v7LcdMu);
                rec.m_v7LcdMu->image.intHum.alarm = quint16(levels.at(step));
                for (int k = 0; k < 4; ++k)
                    rec.m_v7LcdMu->image.intHum.threshold[k] = qint16(threshold(k) * 100);
            }
            select(index);
            QCOMPARE(app->currentLogger, index);
            const ConfigTab::AlarmEditors temp = ConfigTab::tempEditors(ui), hum = ConfigTab::humEditors(ui),
                                          ext = ConfigTab::extEditors(ui);
            for (int k = 0; k < 4; ++k) {
                const QString where = QStringLiteral("step %1, recording %2, level %3").arg(step).arg(index).arg(k);
                const bool on = levels.at(step) & (1 << k);
                const Shown ownHum{on, double(threshold(k)), threshold(k)};
                const Shown shownHum = box ? formAlarms.at(k) : ownHum;
                const Shown& shownExt = formAlarms.at(4 + k);
                QVERIFY2(hum.check[k]->isChecked() == shownHum.checked, qPrintable(where));
                QVERIFY2(hum.spin[k]->value() == shownHum.threshold, qPrintable(where + ": " + hum.spin[k]->text()));
                QVERIFY2(hum.slider[k]->value() == shownHum.slider, qPrintable(where));
                QVERIFY2(ext.check[k]->isChecked() == shownExt.checked, qPrintable(where));
                QVERIFY2(ext.spin[k]->value() == shownExt.threshold, qPrintable(where + ": " + ext.spin[k]->text()));
                QVERIFY2(ext.slider[k]->value() == shownExt.slider, qPrintable(where));
                if (box)
                    QVERIFY2(temp.check[k]->isChecked() == on, qPrintable(where));
                // The text follows the value.
                QCOMPARE(hum.spin[k]->text(), hum.spin[k]->textFromValue(hum.spin[k]->value()));
                // A level's editors are enabled by its own box, whatever the one before had.
                for (const ConfigTab::AlarmEditors* e : {&temp, &hum, &ext}) {
                    const bool checked = e->check[k]->isChecked();
                    for (QWidget* w : {static_cast<QWidget*>(e->spin[k]), static_cast<QWidget*>(e->slider[k]),
                                       static_cast<QWidget*>(e->delay[k]), static_cast<QWidget*>(e->total[k])})
                        QVERIFY2(!w->testAttribute(Qt::WA_ForceDisabled) == checked, qPrintable(where + " " + w->objectName()));
                }
            }
        }
    }
};

BRELVANA_TEST(TestConfTabPictures)
#include "tst_conftabpictures.moc"
