// Logger-PDF graph ranges in the preferences, with recordings downloaded from
// volumes laid out by the logger-volume library.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "loggertype.h"
#include "dialogchild.h"
#include "ckpod.h"
#include "csettings.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggervolume.h"
#include "settingstruct.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QSpinBox>
#include <functional>
#include <memory>

namespace {
// The two dates lie years apart, so a range still holding kOther cannot be mistaken for one
// recomputed from samples that begin at kStart.
const QDateTime kStart(QDate(2024, 3, 15), QTime(14, 45, 30));
const QDateTime kOther(QDate(2020, 1, 1), QTime(8, 0));

// Keeps a driver and the log that points into it together. The log holds a plain pointer, so the
// driver must live as long; being declared first, it is destroyed last.
struct Recording
{
    std::unique_ptr<Cv7LcdMu> driver = std::make_unique<Cv7LcdMu>();
    loggerStruct log;
};

// Five samples a minute apart; humidity models record status bit 26.
std::unique_ptr<Recording> download(bool humidity, quint8 firmware = 3)
{
    // Starts from no volumes at all, so the search below cannot meet one left by an earlier test
    // or row.
    testkit::clearVolumes();
    LoggerVolume::Params p;
    p.model = humidity ? "v7LcdMuH" : "v7LcdMu";
    p.firmware = firmware;
    p.start = kStart;
    p.temperatures = {20.5, 21.0, 24.5, 22.0, 21.5};
    if (humidity)
        p.humidities = {40.0, 41.0, 55.0, 43.0, 42.0};
    // Failures come back as null because QVERIFY contains a bare return and cannot be used in a
    // function with a result. Callers check the pointer with QVERIFY before using it.
    if (LoggerVolume::layOut(testkit::volumes(), p).isEmpty())
        return nullptr;
    auto r = std::make_unique<Recording>();
    // The order matters: the search comes first, and the load then takes the path from the
    // driver's loggerFilePath.
    if (!r->driver->SearchForLogger() || !r->driver->LoadFromLogger(r->driver->loggerFilePath))
        return nullptr;
    // The log borrows the driver here; ownership stays with the Recording.
    r->log.m_v7LcdMu = r->driver.get();
    r->driver->CopyV7Lcd2Log(&r->log);
    r->driver->FillData(&r->log, false);
    return r;
}
}  // namespace

// The tests share one course: lay out a volume, load it through the driver, copy it into a
// loggerStruct and open CSettings on that log. Opening already refreshes the range arrays in the
// driver, so many checks follow the constructor directly. Edits travel the other way, from the
// controls through ApplyPdfRange() into the driver. Index 0 of the arrays belongs to tab 1 and
// index 1 to tab 2.
class TestPdfRanges : public QObject
{
    Q_OBJECT

private slots:
    // manual1 sets the flag of the first channel alone, so the second row also shows that the two
    // channels are decided separately: the first is kept while the second is refreshed.
    void openingRefreshesAutomaticRanges_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("manual1");
        QTest::addColumn<bool>("channel2Handled");
        QTest::newRow("manual clear") << true << false << true;
        QTest::newRow("manual set, kept") << true << true << true;
        QTest::newRow("status bit 26 clear") << false << false << false;
    }
    void openingRefreshesAutomaticRanges()
    {
        QFETCH(bool, humidity);
        QFETCH(bool, manual1);
        QFETCH(bool, channel2Handled);
        auto r = download(humidity);
        QVERIFY(r);
        Cv7LcdMu& d = *r->driver;
        // A range a user set earlier, in both channels.
        for (int c = 0; c < 2; ++c) {
            d.pdfRangeStart[c] = kOther;
            d.pdfRangeEnd[c] = kOther.addDays(1);
            d.pdfRangeMax[c] = 33;
            d.pdfRangeMin[c] = 11;
        }
        // Set after the download and before the dialog is built, because the constructor reads the
        // flag to decide whether to keep or recompute the range.
        d.pdfRangeManual[0] = manual1;
        settingStruct s;
        CSettings dialog(nullptr, &s, &r->log);

        // Five samples a minute apart span four intervals, so the last one is at 14:49:30.
        const QDateTime lastSample = kStart.addSecs(4 * 60);
        if (manual1) {
            QCOMPARE(d.pdfRangeStart[0], kOther);
            QCOMPARE(d.pdfRangeMax[0], 33.0);
        } else {
            QCOMPARE(d.pdfRangeStart[0], kStart);
            QCOMPARE(d.pdfRangeEnd[0], lastSample);
            // The graph's y range holds every sample in whole degrees.
            QVERIFY(d.pdfRangeMax[0] >= 25 && d.pdfRangeMin[0] <= 20);
            // A whole number survives the cast to int unchanged, while a value such as 24.5 would
            // become 24 and fail.
            QCOMPARE(d.pdfRangeMax[0], double(int(d.pdfRangeMax[0])));
        }
        if (channel2Handled) {
            QCOMPARE(d.pdfRangeStart[1], kStart);
            QCOMPARE(d.pdfRangeEnd[1], lastSample);
            // The humidity samples run from 40 to 55, so the recomputed range has to enclose both
            // ends.
            QVERIFY(d.pdfRangeMax[1] >= 55 && d.pdfRangeMin[1] <= 40);
        } else {
            // Without humidity the second channel is passed over, and the stale 33 and the date of
            // 2020 stay, although no manual flag protects them.
            QCOMPARE(d.pdfRangeStart[1], kOther);
            QCOMPARE(d.pdfRangeMax[1], 33.0);
        }

        // Limits from the sensor ranges; the second tab only for a second channel.
        auto* maxY1 = child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1");
        auto* minY1 = child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY1");
        auto* maxY2 = child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY2");
        auto* minY2 = child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY2");
        QCOMPARE(maxY1->maximum(), r->log.rangeHigh);
        QCOMPARE(minY1->minimum(), r->log.rangeLow);
        // 99 and 1 are the limits the spin boxes have from the form. They remain when there is no
        // second channel to take sensor limits from.
        QCOMPARE(maxY2->maximum(), channel2Handled ? r->log.rangeHighHum : 99);
        QCOMPARE(minY2->minimum(), channel2Handled ? r->log.rangeLowHum : 1);

        // The controls show the driver's range, enabled.
        QVERIFY(maxY1->isEnabled());
        QCOMPARE(maxY1->value(), int(d.pdfRangeMax[0]));
        QCOMPARE(child<QDateTimeEdit>(dialog, "m_dateTimeEditPdfRangeStartX1")->dateTime(), d.pdfRangeStart[0]);
        QCOMPARE(child<QCheckBox>(dialog, "m_checkBoxManualRange1")->isChecked(), manual1);
        // The flag of channel 2 was never set, so its box stays clear even in the row where
        // channel 1 is manual.
        QVERIFY(!child<QCheckBox>(dialog, "m_checkBoxManualRange2")->isChecked());
    }

    // A multi-use humidity recording: both channels recomputed from its records.
    void multiUseRecordingHasTwoChannels()
    {
        testkit::clearVolumes();
        LoggerVolume::Params p;
        p.label = "v7Mu";
        p.model = "v7MuH";
        p.hardware = 1;
        p.firmware = 1;
        p.start = kStart;
        p.temperatures = {20.5, 21.0, 24.5, 22.0, 21.5};
        p.humidities = {40.0, 41.0, 55.0, 43.0, 42.0};
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        // The driver is declared before the log and the dialog, so it is destroyed after both and
        // the pointer stored in the log stays valid.
        Cv7Mu d;
        QVERIFY(d.SearchForLogger());
        QVERIFY(d.LoadFromLogger(d.loggerFilePath));
        loggerStruct log;
        log.m_v7Mu = &d;
        d.CopyV7Mu2Log(&log);
        d.FillData(&log, false);
        // Stale values that the dialog must replace; no manual flag is set, so both channels count
        // as automatic.
        for (int c = 0; c < 2; ++c) {
            d.pdfRangeStart[c] = kOther;
            d.pdfRangeMax[c] = 33;
        }
        settingStruct s;
        CSettings dialog(nullptr, &s, &log);
        const QDateTime lastSample = kStart.addSecs(4 * 60);
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(d.pdfRangeStart[c], kStart);
            QCOMPARE(d.pdfRangeEnd[c], lastSample);
        }
        // Each channel's range is the driver's own scale of that channel.
        for (int c = 0; c < 2; ++c) {
            // Copied before CalculateGraphPdf() runs, so the comparison uses what the dialog wrote
            // whatever the calculation does to the driver. The call leaves its result in graphYMax
            // and graphYMin, which hold one channel at a time; hence one call per channel.
            const double max = d.pdfRangeMax[c], min = d.pdfRangeMin[c];
            d.CalculateGraphPdf(c);
            QCOMPARE(max, double(d.graphYMax));
            QCOMPARE(min, double(d.graphYMin));
        }
        QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY2")->maximum(), log.rangeHighHum);
    }

    // One-channel recordings: only the first tab is limited and refreshed; the second
    // tab keeps the form's limits and its fields stay as they were.
    void singleChannelModelsLimitOnlyTabOne_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("box") << "uKeg";
    }
    // Runs the same checks on two unrelated driver classes. The branch for the model loads its
    // driver and points the shared pointers and the scale function at it; everything after that
    // works through these alone.
    void singleChannelModelsLimitOnlyTabOne()
    {
        QFETCH(QString, model);
        testkit::clearVolumes();
        const QVector<double> samples{20.5, 21.0, 24.5, 22.0, 21.5};
        // Both drivers exist in every row, but just one is loaded and attached to the log. They
        // are declared ahead of the log and the dialogs, which refer to them.
        Cv7Lcd lcd;
        CkPod box;
        loggerStruct log;
        // These point into the arrays of the chosen driver, so reading through them after a dialog
        // call shows the driver's current values, not copies.
        bool* manual = nullptr;
        QDateTime* start = nullptr;
        QDateTime* end = nullptr;
        double* max = nullptr;
        double* min = nullptr;
        // The driver's own logger-PDF scale (maximum, minimum) with its range as it stands.
        std::function<QPair<int, int>()> scale;
        if (model == "uKeg") {
            BoxVolume::Params p;
            p.start = kStart;
            p.internal = samples;
            // The external series lies well above the internal one, at 30 to 34 against 20.5 to
            // 24.5. Even so, the dialog treats the box as a one-channel recording and leaves index
            // 1 alone.
            p.external = {30.0, 31.0, 32.0, 33.0, 34.0};
            QVERIFY(!BoxVolume::layOut(testkit::volumes(), p).isEmpty());
            QVERIFY(box.SearchForLogger());
            QVERIFY(box.LoadFromLogger(box.loggerFilePath));
            log.m_kPod = &box;
            box.CopyKPod2Log(&log);
            box.FillData(&log, false);
            manual = box.pdfRangeManual;
            start = box.pdfRangeStart;
            end = box.pdfRangeEnd;
            max = box.pdfRangeMax;
            min = box.pdfRangeMin;
            // Recalculates at each call with the flags and ranges of that moment, so the same
            // function gives the automatic scale first and the typed one later. It captures the
            // driver by reference.
            scale = [&box] {
                box.CalculateGraphPdf();
                return qMakePair(box.graphYMax, box.graphYMin);
            };
        } else {
            LoggerVolume::Params p;
            p.label = model;
            p.model = model;
            p.start = kStart;
            p.temperatures = samples;
            QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
            QVERIFY(lcd.SearchForLogger());
            QVERIFY(lcd.LoadFromLogger(lcd.loggerFilePath));
            log.m_v7Lcd = &lcd;
            lcd.CopyV7Lcd2Log(&log);
            lcd.FillData(&log, false);
            manual = lcd.pdfRangeManual;
            start = lcd.pdfRangeStart;
            end = lcd.pdfRangeEnd;
            max = lcd.pdfRangeMax;
            min = lcd.pdfRangeMin;
            scale = [&lcd] {
                lcd.CalculateGraphPdf();
                return qMakePair(lcd.graphYMax, lcd.graphYMin);
            };
        }
        for (int c = 0; c < 2; ++c) {
            start[c] = kOther;
            end[c] = kOther.addDays(1);
            max[c] = 33;
            min[c] = 11;
        }
        // Taken before the dialog exists, while the range still holds 33 and 11. It gives the
        // automatic scale that the dialog has to write into max[0] and min[0].
        const QPair<int, int> automatic = scale();
        settingStruct s;
        {
            // Lives just to the end of this block, so the scale checks after it depend on what was
            // written into the driver and not on an open dialog.
            CSettings dialog(nullptr, &s, &log);
            QCOMPARE(start[0], kStart);
            QCOMPARE(end[0], kStart.addSecs(4 * 60));
            QCOMPARE(max[0], double(automatic.first));
            QCOMPARE(min[0], double(automatic.second));
            QCOMPARE(start[1], kOther);
            QCOMPARE(max[1], 33.0);
            QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1")->maximum(), log.rangeHigh);
            QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY1")->minimum(), log.rangeLow);
            QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY2")->maximum(), 99);
            QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY2")->minimum(), 1);
            QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1")->value(), int(max[0]));

            // A range typed on tab 1 becomes the scale of the logger PDF's graph, once the
            // opener writes it into the recording.
            child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1")->setValue(60);
            child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY1")->setValue(-10);
            // setValue() has reached the dialog but not the driver: the flag changes no earlier
            // than ApplyPdfRange().
            QVERIFY(!manual[0]);
            QVERIFY(dialog.PdfRangeEdited());
            dialog.ApplyPdfRange(&log);
            QVERIFY(manual[0]);
            QVERIFY(!manual[1]);
            QCOMPARE(max[0], 60.0);
        }
        // Compared with >= and <= because the graph may widen its scale beyond the typed limits,
        // but it must not cut them off.
        QVERIFY(scale().first >= 60);
        QVERIFY(scale().second <= -10);
        // Opened again with the manual flag set, the range is kept.
        CSettings again(nullptr, &s, &log);
        QCOMPARE(max[0], 60.0);
        QCOMPARE(min[0], -10.0);
    }

    void valuesShownCutTowardZero()
    {
        auto r = download(true);
        QVERIFY(r);
        Cv7LcdMu& d = *r->driver;
        // Both flags are set so that opening keeps the fractional values; an automatic range would
        // be recomputed as whole degrees.
        d.pdfRangeManual[0] = d.pdfRangeManual[1] = true;
        d.pdfRangeMax[0] = 35.9;
        d.pdfRangeMin[0] = -5.7;
        settingStruct s;
        CSettings dialog(nullptr, &s, &r->log);
        // Whole-number spin boxes need a cut: 35.9 becomes 35 and -5.7 becomes -5. Rounding would
        // give 36 and -6, and rounding down would give -6 for the second.
        QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1")->value(), 35);
        QCOMPARE(child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY1")->value(), -5);
        // Showing them writes nothing back.
        QCOMPARE(d.pdfRangeMax[0], 35.9);
    }

    // Edits stay in the dialog until its opener writes them into the recording, which
    // the poll may have closed meanwhile.
    void editsGoIntoTheDriverWhenApplied()
    {
        auto r = download(true);
        QVERIFY(r);
        Cv7LcdMu& d = *r->driver;
        settingStruct s;
        CSettings dialog(nullptr, &s, &r->log);
        // Filling the controls while opening must not count as an edit, or closing the dialog
        // untouched would turn automatic ranges into manual ones.
        QVERIFY(!dialog.PdfRangeEdited());
        QVERIFY(!d.pdfRangeManual[1]);
        child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY2")->setValue(70);
        QVERIFY(!d.pdfRangeManual[1]);
        QVERIFY(dialog.PdfRangeEdited());
        dialog.ApplyPdfRange(&r->log);
        QVERIFY(d.pdfRangeManual[1]);
        QCOMPARE(d.pdfRangeMax[1], 70.0);
        // The edit itself ticked the box of its tab, and that tick is what arrives in the driver
        // as the manual flag. Tab 1 was not touched and stays automatic.
        QVERIFY(child<QCheckBox>(dialog, "m_checkBoxManualRange2")->isChecked());
        QVERIFY(!d.pdfRangeManual[0]);

        // Two minutes after the start, at 14:47:30, which is the time of the third sample.
        const QDateTime from = kStart.addSecs(120);
        child<QDateTimeEdit>(dialog, "m_dateTimeEditPdfRangeStartX1")->setDateTime(from);
        child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY1")->setValue(-10);
        dialog.ApplyPdfRange(&r->log);
        QVERIFY(d.pdfRangeManual[0]);
        QCOMPARE(d.pdfRangeStart[0], from);
        QCOMPARE(d.pdfRangeMin[0], -10.0);

        // The edits above ticked this box, so one click clears it.
        child<QCheckBox>(dialog, "m_checkBoxManualRange1")->click();
        dialog.ApplyPdfRange(&r->log);
        QVERIFY(!d.pdfRangeManual[0]);
        // The range itself stays for the next time the box is ticked.
        QCOMPARE(d.pdfRangeStart[0], from);

        // A recording of another model gets nothing.
        loggerStruct other;
        // The dialog still holds the 70 typed for channel 2, so a write into the wrong model would
        // show up in this driver's maximum.
        other.loggerType = LoggerTypeV7Mu;
        Cv7Mu mu;
        other.m_v7Mu = &mu;
        const double before = mu.pdfRangeMax[1];
        dialog.ApplyPdfRange(&other);
        QCOMPARE(mu.pdfRangeMax[1], before);
    }

    // The argument is the part after the point, compared as a whole number: 6.10 is passed as 10
    // and so counts as newer than 6.03, although 6.1 would be the same decimal number.
    void beepAlarmNeedsFirmware603_data()
    {
        // The column is int because QTest needs the streamed literal to have exactly the column's
        // type; the test narrows it to quint8 for the volume.
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("6.02") << 2 << false;
        QTest::newRow("6.03") << 3 << true;
        QTest::newRow("6.10") << 10 << true;
    }
    void beepAlarmNeedsFirmware603()
    {
        QFETCH(int, firmware);
        QFETCH(bool, enabled);
        auto r = download(false, quint8(firmware));
        QVERIFY(r);
        settingStruct s;
        CSettings dialog(nullptr, &s, &r->log);
        QCOMPARE(child<QCheckBox>(dialog, "m_checkBoxSettingsBeepAlarm")->isEnabled(), enabled);
    }

    void recordingWithoutRangeWritesNothing()
    {
        // A second-series recording has no driver range: the controls keep the form's limits.
        loggerStruct log;
        // No driver pointer is set in this log, so the dialog has a model and sensor limits but no
        // range arrays to read or write.
        log.loggerType = 32;
        log.rangeLow = -40;
        log.rangeHigh = 80;
        settingStruct s;
        CSettings dialog(nullptr, &s, &log);
        auto* maxY1 = child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1");
        // The 80 from rangeHigh is not applied: without a driver range the form's 99 stands.
        QCOMPARE(maxY1->maximum(), 99);
        QVERIFY(maxY1->isEnabled());
        // An edit must still work on the controls alone, ticking the box as usual with no driver
        // behind it.
        maxY1->setValue(50);
        QVERIFY(child<QCheckBox>(dialog, "m_checkBoxManualRange1")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "m_checkBoxSettingsBeepAlarm")->isEnabled());
    }
};
BRELVANA_TEST(TestPdfRanges)
#include "tst_pdfranges.moc"
