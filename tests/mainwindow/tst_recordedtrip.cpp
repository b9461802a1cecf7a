#include "brelvanatest.h"
#include "quietwindow.h"
#include "cfile.h"
#include "clock.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerclock.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "pdfreadback.h"
#include "recordingdrivers.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtEndian>
#include <cstring>
#include <qcustomplot.h>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QDateTime kNextStart(QDate(2025, 6, 5), QTime(8, 0, 0));
const int kSamples = 48;
const quint32 kInterval = 1800;

// Header fields at the same offsets in every model.
const int kStatus = 8, kIntervalField = 12, kStartClock = 24, kAlarmWord = 118;
const int kThresholdHigh = 72 + 14 + 2, kDelayHigh = 72 + 22 + 2;
const quint32 kStartAtTime = 1u << 3, kFahrenheit = 1u << 8;

quint16 u16At(const QByteArray& b, int offset) { return qFromLittleEndian<quint16>(b.constData() + offset); }
quint32 u32At(const QByteArray& b, int offset) { return qFromLittleEndian<quint32>(b.constData() + offset); }
QDateTime clockAt(const QByteArray& b, int offset)
{
    v7LcdMuRtccTimeDate r;
    std::memcpy(&r, b.constData() + offset, sizeof r);
    return LoggerClock::toDateTime(r);
}

enum Edit { SamplingRate, StartTime, AlarmLevel, TemperatureUnit };
}  // namespace

// A recording read from a logger stays as the logger wrote it while the configuration
// tab is edited for the logger's next trip: Data tab, graph, exports, full report and a
// recording file saved by hand come from the recorded header, and Configure still
// writes the edits to the logger.
class TestRecordedTrip : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString home;

    // 48 samples every 30 minutes that cross the alarm levels 32, 30, 20 and 18 degrees.
    QString layOut(const QString& model)
    {
        QVector<double> temps;
        for (int i = 0; i < kSamples; ++i)
            temps.append(16.0 + 0.4 * i);
        if (model == "uKeg") {
            BoxVolume::Params p;
            p.serial = "UG000777";
            p.interval = kInterval;
            p.internal = temps;
            for (double t : temps)
                p.external.append(t - 25.0);
            return BoxVolume::layOut(testkit::volumes(), p);
        }
        LoggerVolume::Params p;
        p.serial = "C0000042";
        p.model = model;
        p.label = model.startsWith("v7LcdMu") ? "v7LcdMu" : model.startsWith("v7Mu") ? "v7Mu" : "v7Lcd";
        if (model == "Solvan")
            p.hardware = 4;
        if (model.startsWith("v7Mu"))
            p.hardware = 1;
        p.interval = kInterval;
        p.temperatures = temps;
        if (model.endsWith('H')) {
            for (int i = 0; i < kSamples; ++i)
                p.humidities.append(40.0 + i % 7);
        }
        p.levels[0] = 0x0F;
        return LoggerVolume::layOut(testkit::volumes(), p);
    }
    bool download()
    {
        app->Timer1Sec();
        if (app->loggerList.size() != 1 || app->currentLogger != 0)
            return false;
        app->selectedLoggers = {0};
        window->UpdateControls();
        return true;
    }
    loggerStruct& rec() { return app->loggerList[0]; }
    QByteArray image()
    {
        QByteArray bytes;
        RecordingDrivers::with(rec(), [&](auto& d) {
            bytes = QByteArray(reinterpret_cast<const char*>(RecordingDrivers::imageBytes(d)), RecordingDrivers::imageSize(d));
        });
        return bytes;
    }

    // What the recording shows and writes of its trip.
    struct Outputs
    {
        QStringList cells;
        QList<double> graphKeys;
        QByteArray txt, csv, vtd;
        QString report;
    };
    Outputs outputs()
    {
        Outputs o;
        window->ForceRefreshTable();
        const QTableWidget* table = ui->m_tableWidgetTable;
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c)
                o.cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        }
        window->RefreshPlot(&app->selectedLoggers, true);
        if (ui->m_widgetGraph->graphCount() > 0) {
            for (const QCPGraphData& point : *ui->m_widgetGraph->graph(0)->data())
                o.graphKeys << point.key;
        }
        // The same names every time: a report or export that names its file reads alike.
        for (const char* extension : {".txt", ".csv", ".pdf", ".vtd"}) {
            const QString path = home + "/trip" + extension;
            QFile::remove(path);
            if (!window->SaveAs(path))
                return Outputs();
        }
        o.txt = readFile(home + "/trip.txt");
        o.csv = readFile(home + "/trip.csv");
        o.vtd = readFile(home + "/trip.vtd");
        o.report = pdfreadback::text(home + "/trip.pdf");
        return o;
    }

    // The same recording as its file saved before the edit opens now, alone on screen;
    // the recording downloaded before is current again afterwards.
    Outputs freshlyOpened(const QByteArray& vtd)
    {
        const QString path = home + "/reference.vtd";
        if (!writeFile(path, vtd))
            return Outputs();
        const int index = app->loggerList.size();
        window->LoadFile({path});
        if (app->loggerList.size() != index + 1)
            return Outputs();
        app->currentLogger = index;
        app->selectedLoggers = {index};
        window->UpdateControls();
        const Outputs o = outputs();
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        window->UpdateControls();
        return o;
    }
    static void compare(const Outputs& actual, const Outputs& expected)
    {
        QCOMPARE(actual.cells, expected.cells);
        QCOMPARE(actual.graphKeys, expected.graphKeys);
        QCOMPARE(actual.txt, expected.txt);
        QCOMPARE(actual.csv, expected.csv);
        QCOMPARE(actual.report, expected.report);
        QCOMPARE(actual.vtd, expected.vtd);
    }

    // The edit as a user makes it on the configuration tab; nothing is sent.
    void edit(Edit e)
    {
        switch (e) {
        case SamplingRate:
            ui->m_dateTimeEditConfInterval->setFocus();
            ui->m_dateTimeEditConfInterval->setDateTime(LoggerClock::secondsToDuration(86400));
            QMetaObject::invokeMethod(ui->m_dateTimeEditConfInterval, "editingFinished");
            break;
        case StartTime:
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStartTime->click();
            ui->m_dateTimeEditConfStartTime->setDateTime(kNextStart);
            break;
        case AlarmLevel:
            ui->m_spinBoxConfAlarm_IT_H->setValue(25.0);
            QMetaObject::invokeMethod(ui->m_spinBoxConfAlarm_IT_H, "editingFinished");
            ui->m_timeEditConfAlarmDelayIntTempH->setTime(QTime(1, 0));
            ui->m_checkBoxConfAlarm_IT_H->setChecked(false);
            ui->m_checkBoxConfAlarm_IT_H->click();
            break;
        case TemperatureUnit: {
            // Degrees F in the preferences; the tab shows and takes its values in them.
            ModalDriver dialogs;
            dialogs.add([](QDialog* d) {
                d->findChild<QComboBox*>("m_comboBoxTemperatureUnit")->setCurrentIndex(1);
                d->reject();
            });
            ui->m_actionPreferences->trigger();
            QVERIFY(!app->setting.modeCelsius);
            break;
        }
        }
        window->UpdateLogger();
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        openQuietWindow();
        // The unit row stores degrees F: every row starts from degrees C.
        app->setting.modeCelsius = true;
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
        app->setting.subFolder = 0;
        app->setting.pdfstatus = 0;
        home = testkit::home() + "/saved";
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        app->setting.HomePath = home;
        app->userAdmin->loggedUser = 0;
    }
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    void editsLeaveTheRecordingAsRecorded_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("edit");
        const struct {
            const char* name;
            const char* model;
        } models[] = {{"multi-use", "v7MuH"}, {"single-sensor LCD", "Solvan"}, {"multi-sensor LCD", "v7LcdMuH"},
                      {"box", "uKeg"}};
        const struct {
            const char* name;
            Edit edit;
        } edits[] = {{"sampling rate", SamplingRate}, {"start option and time", StartTime},
                     {"alarm level and delay", AlarmLevel}, {"temperature unit", TemperatureUnit}};
        for (const auto& m : models) {
            for (const auto& e : edits)
                QTest::newRow(qPrintable(QString("%1, %2").arg(m.name, e.name))) << QString(m.model) << int(e.edit);
        }
    }
    void editsLeaveTheRecordingAsRecorded()
    {
        QFETCH(QString, model);
        QFETCH(int, edit);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        const Outputs before = outputs();
        QVERIFY(!before.vtd.isEmpty());
        QVERIFY(!before.cells.isEmpty());
        QCOMPARE(before.graphKeys.size(), kSamples);

        this->edit(Edit(edit));
        if (QTest::currentTestFailed())
            return;
        // The edit did reach the image that Configure writes.
        const QByteArray edited = image();
        QVERIFY(edited != before.vtd.left(edited.size()));

        const Outputs after = outputs();
        // What the recording shows and writes is what its file saved before the edit
        // shows and writes when opened now: in the settings' unit, from the trip as
        // recorded. Only the unit changes anything at all.
        const Outputs reference = freshlyOpened(before.vtd);
        QVERIFY(!reference.vtd.isEmpty());
        compare(after, reference);
        if (edit != TemperatureUnit)
            compare(after, before);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(after.vtd, before.vtd);

        // Configure writes the edits to the logger.
        MessageBoxDriver boxes;
        QVERIFY(window->ConfigureLogger(true));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        const QByteArray header = readFile(data).left(edited.size());
        QCOMPARE(header, image());
        switch (edit) {
        case SamplingRate:
            QCOMPARE(u32At(header, kIntervalField), 86400u);
            break;
        case StartTime:
            QVERIFY(u32At(header, kStatus) & kStartAtTime);
            QCOMPARE(clockAt(header, kStartClock), kNextStart);
            break;
        case AlarmLevel:
            QVERIFY(u16At(header, kAlarmWord) & 0x2);
            QCOMPARE(qint16(u16At(header, kThresholdHigh)), qint16(2500));
            QCOMPARE(u16At(header, kDelayHigh), quint16(3600 / kInterval));
            break;
        case TemperatureUnit:
            QVERIFY(u32At(header, kStatus) & kFahrenheit);
            break;
        }
        // The recording read before stays as it was, configured logger or not.
        compare(outputs(), reference);
    }


    // "Save and Update Data" evaluates the recording again over its window: the file it
    // writes and the recording read back hold the trip as recorded with the window,
    // while the tab's sampling rate and alarm level stay the next trip's.
    void reassessmentTakesTheWindowNotTheTab_data()
    {
        QTest::addColumn<QString>("model");
        // Where each model keeps the window: the bit 0 word, start and stop.
        QTest::addColumn<int>("flagWord");
        QTest::addColumn<int>("startWord");
        QTest::addColumn<int>("stopWord");
        QTest::newRow("multi-use") << "v7MuH" << 756 << 760 << 762;
        QTest::newRow("single-sensor LCD") << "Solvan" << 276 << 280 << 282;
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH" << 248 << 282 << 284;
        QTest::newRow("box") << "uKeg" << 528 << 562 << 564;
    }
    void reassessmentTakesTheWindowNotTheTab()
    {
        QFETCH(QString, model);
        QFETCH(int, flagWord);
        QFETCH(int, startWord);
        QFETCH(int, stopWord);
        QVERIFY(!layOut(model).isEmpty());
        QVERIFY(download());
        const QByteArray recorded = rec().recordedHeader;
        const QDateTime start = rec().startDateTime;
        edit(SamplingRate);
        edit(AlarmLevel);
        ui->m_actionReassessment->trigger();
        QVERIFY(ui->m_actionReassessment->isChecked());
        ui->m_checkBoxReassessmentStart->click();
        ui->m_dateTimeEditReassessmentStart->setDateTime(start.addSecs(10 * qint64(kInterval)));

        MessageBoxDriver boxes;
        ui->m_pushButtonReassessmentUpdateData->click();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        const QString saved = rec().strPath;
        QVERIFY2(saved.startsWith(home) && saved.endsWith(".vtd"), qPrintable(saved));
        const QByteArray header = readFile(saved).left(recorded.size());
        for (int field : {kIntervalField, kThresholdHigh, kDelayHigh, kStartClock})
            QCOMPARE(u16At(header, field), u16At(recorded, field));
        QCOMPARE(u32At(header, kIntervalField), kInterval);
        QCOMPARE(u16At(header, kAlarmWord) & 0x0F, u16At(recorded, kAlarmWord) & 0x0F);
        QVERIFY(u32At(header, flagWord) & 1u);
        QCOMPARE(u16At(header, startWord), quint16(10));
        QCOMPARE(u16At(header, stopWord), quint16(kSamples - 1));

        // Read back over samples 10 to 47, half an hour apart.
        QCOMPARE(rec().nbRec * 1u, quint32(kSamples - 10) * rec().nbWordPerRec);
        const QList<double> times = rec().xData.value(0);
        QVERIFY(times.size() >= kSamples - 10);
        QCOMPARE(times.first(), double(start.addSecs(10 * qint64(kInterval)).toSecsSinceEpoch()));
        QCOMPARE(times.at(1) - times.at(0), double(kInterval));
        // The tab's edits are still the next trip's.
        QCOMPARE(u32At(image(), kIntervalField), 86400u);
        QCOMPARE(qint16(u16At(image(), kThresholdHigh)), qint16(2500));
    }

    // The tree's status box and alarm pictures read the record's alarm words: they show
    // the alarms the trip was last evaluated with, as the Data tab and the reports do.
    // The test volumes enable every level and mark none triggered although the samples
    // cross them all, so only an evaluation finds the alarms.
    void statusShowsTheAlarmsEvaluated_data()
    {
        QTest::addColumn<QString>("model");
        // The reassessment window in samples; -1: as downloaded.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("alarm");
        const struct {
            const char* name;
            const char* model;
            bool evaluatedOnRead;
        } models[] = {{"multi-use", "v7MuH", false},
                      {"single-sensor LCD", "Solvan", false},
                      {"multi-sensor LCD", "v7LcdMuH", true},
                      {"box", "uKeg", false}};
        for (const auto& m : models) {
            QTest::newRow(qPrintable(QString("%1, downloaded").arg(m.name)))
                << QString(m.model) << -1 << -1 << m.evaluatedOnRead;
            QTest::newRow(qPrintable(QString("%1, reassessed over alarms").arg(m.name)))
                << QString(m.model) << 1 << kSamples - 1 << true;
            QTest::newRow(qPrintable(QString("%1, reassessed over none").arg(m.name)))
                << QString(m.model) << 10 << 20 << false;
        }
    }
    void statusShowsTheAlarmsEvaluated()
    {
        QFETCH(QString, model);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, alarm);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        if (model == "uKeg") {
            // The box volume has no levels of its own: all four, as on the others.
            QByteArray bytes = readFile(data);
            QVERIFY(bytes.size() > kAlarmWord + 1);
            const quint16 word = quint16(u16At(bytes, kAlarmWord) | 0x000F);
            bytes[kAlarmWord] = char(word & 0xFF);
            bytes[kAlarmWord + 1] = char(word >> 8);
            QVERIFY(writeFile(data, bytes));
        }
        QVERIFY(download());
        QCOMPARE(u16At(rec().recordedHeader, kAlarmWord) & 0x0F, 0x0F);
        if (first >= 0) {
            const QDateTime start = rec().startDateTime;
            ui->m_actionReassessment->trigger();
            QVERIFY(ui->m_actionReassessment->isChecked());
            ui->m_checkBoxReassessmentStart->click();
            ui->m_dateTimeEditReassessmentStart->setDateTime(start.addSecs(first * qint64(kInterval)));
            ui->m_checkBoxReassessmentStop->click();
            ui->m_dateTimeEditReassessmentStop->setDateTime(start.addSecs(last * qint64(kInterval)));
            MessageBoxDriver boxes;
            ui->m_pushButtonReassessmentUpdateData->click();
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
            QVERIFY(!ui->m_actionReassessment->isChecked());
            QCOMPARE(rec().nbRec * 1u, quint32(last - first + 1) * rec().nbWordPerRec);
        }
        // What the Data tab and the reports read: the header as last evaluated.
        const int evaluated = (u16At(rec().recordedHeader, kAlarmWord) >> 8) & 0x0F;
        QCOMPARE(evaluated != 0, alarm);
        QCOMPARE((rec().channel[0].alarm >> 8) & 0x0F, evaluated);
        QCOMPARE(ui->m_labelStatusAlarm->text(), CMainApp::AlarmStatusWord(alarm));
    }

    // One rule for the state a status word tells (Ready, In start delay, Recording,
    // Stopped: the last one set wins) on the Data tab, in the status box and in the
    // full report of every model.
    void statusWordReadsAlikeEverywhere_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("bits");    // of bits 0, 5, 6 and 7
        QTest::addColumn<QString>("state");   // Data tab and report
        QTest::addColumn<QString>("box");     // status box
        const struct {
            const char* name;
            quint32 bits;
            const char* state;
            const char* box;
        } words[] = {{"ready", 0x20, "Ready", "Ready"},
                     {"ready in start delay", 0xA0, "In start delay", "in Delay"},
                     {"ready and recording", 0x21, "Recording", "Recording"},
                     {"recording and stopped", 0x41, "Stopped", "Stopped"},
                     {"ready and stopped", 0x60, "Stopped", "Stopped, Ready to Restart"},
                     {"none of the four", 0x00, "", ""}};
        const struct {
            const char* name;
            const char* model;
        } models[] = {{"multi-use", "v7MuH"}, {"single-sensor LCD", "Solvan"}, {"multi-sensor LCD", "v7LcdMuH"},
                      {"box", "uKeg"}};
        for (const auto& m : models) {
            for (const auto& w : words)
                QTest::newRow(qPrintable(QString("%1, %2").arg(m.name, w.name)))
                    << QString(m.model) << w.bits << QString(w.state) << QString(w.box);
        }
    }
    void statusWordReadsAlikeEverywhere()
    {
        QFETCH(QString, model);
        QFETCH(quint32, bits);
        QFETCH(QString, state);
        QFETCH(QString, box);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        QByteArray bytes = readFile(data);
        const quint32 word = (u32At(bytes, kStatus) & ~0xE1u) | bits;
        qToLittleEndian<quint32>(word, reinterpret_cast<uchar*>(bytes.data()) + kStatus);
        QVERIFY(writeFile(data, bytes));
        QVERIFY(download());
        QCOMPARE(u32At(rec().recordedHeader, kStatus) & 0xE1u, bits);

        app->setting.dataStatus = DataSpec | DataAlarms | DataStatistics | DataData;
        window->ForceRefreshTable();
        const QTableWidget* table = ui->m_tableWidgetTable;
        QStringList shown;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* label = table->item(r, 0);
            if (!label || label->text() != "Status:")
                continue;
            for (int c = 1; c < table->columnCount(); ++c) {
                if (table->item(r, c) && !table->item(r, c)->text().isEmpty())
                    shown << table->item(r, c)->text();
            }
        }
        QCOMPARE(shown.join('|'), state);
        QCOMPARE(ui->m_labelStatusInfo->text(), box);

        QVERIFY(window->SaveAs(home + "/state.pdf"));
        const QString report = pdfreadback::text(home + "/state.pdf");
        const int at = report.indexOf("Status:");
        QVERIFY2(at >= 0, qPrintable(report));
        const QString after = report.mid(at + 7, report.indexOf('\n', at) - at - 7).trimmed();
        QVERIFY2(state.isEmpty() ? !QRegularExpression("^(Ready|In start delay|Recording|Stopped)").match(after).hasMatch()
                                 : after.startsWith(state),
                 qPrintable(after));
    }

    // Files named after a recording take the name and serial it was recorded with, not
    // an edit of the configuration tab that was never sent: the multi-logger report,
    // its dataset and the dataset line of the report.
    void filesTakeTheRecordedName()
    {
        QVERIFY(!layOut("v7LcdMuH").isEmpty());
        QVERIFY(download());
        QVERIFY(window->SaveAs(home + "/a.vtd"));
        QVERIFY(QFile::copy(home + "/a.vtd", home + "/b.vtd"));
        window->LoadFile({home + "/a.vtd", home + "/b.vtd"});
        QCOMPARE(app->loggerList.size(), 3);
        const QString recorded = rec().strName;
        app->currentLogger = 2;
        app->selectedLoggers = {1, 2};
        window->UpdateControls();
        for (QLineEdit* field : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfDeviceSerial}) {
            field->setFocus();
            field->setText(field == ui->m_lineEditConfDeviceName ? "EDITNAME" : "EDITSERIAL");
            QMetaObject::invokeMethod(field, "editingFinished");
        }
        QCOMPARE(app->loggerList[2].strName, QString("EDITNAME"));

        const QString folder = home + "/multi";
        QVERIFY(QDir().mkpath(folder));
        app->setting.HomePath = folder;
        QVERIFY(window->SavePdf(QString()));
        const QString stem = QString(recorded + "_20250603_102030").remove(' ');
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({stem + ".csv", stem + ".pdf"}));
        const QString report = pdfreadback::text(folder + "/" + stem + ".pdf");
        QVERIFY2(report.contains(stem + ".csv"), qPrintable(report));
        QVERIFY(!report.contains("EDIT"));
        QVERIFY(!readFile(folder + "/" + stem + ".csv").contains("EDIT"));
    }

    // The multi-logger report and its dataset, the graph's statistics table and the
    // automatic saving after a download give the trips as recorded, whatever the
    // configuration tab holds for the next trips of the recordings.
    void multiLoggerReportAndAutomaticSaving()
    {
        QVERIFY(!layOut("v7LcdMuH").isEmpty());
        QVERIFY(download());
        QVERIFY(window->SaveAs(home + "/a.vtd"));
        QVERIFY(QFile::copy(home + "/a.vtd", home + "/b.vtd"));
        window->LoadFile({home + "/a.vtd", home + "/b.vtd"});
        QCOMPARE(app->loggerList.size(), 3);
        app->setting.pdfstatus = PdfAddData;
        app->setting.automtion = AutoSaveVtd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf;
        const QString automatic = home + "/automatic";
        QVERIFY(QDir().mkpath(automatic));

        // File name to contents (a report's text) of everything written.
        auto written = [&]() {
            QMap<QString, QByteArray> files;
            app->currentLogger = 1;
            app->selectedLoggers = {1, 2};
            window->UpdateControls();
            window->RefreshPlot(&app->selectedLoggers, true);
            QStringList statistics;
            const QTableWidget* table = ui->m_tableWidgetMultiStat;
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c)
                    statistics << (table->item(r, c) ? table->item(r, c)->text() : QString());
            }
            files.insert("statistics", statistics.join('\n').toUtf8());
            QFile::remove(home + "/multi.pdf");
            QFile::remove(home + "/multi.csv");
            if (!window->SavePdf(home + "/multi.pdf"))
                return QMap<QString, QByteArray>();
            files.insert("multi.pdf", pdfreadback::text(home + "/multi.pdf").toUtf8());
            files.insert("multi.csv", readFile(home + "/multi.csv"));

            QDir(automatic).removeRecursively();
            QDir().mkpath(automatic);
            app->setting.HomePath = automatic;
            app->currentLogger = 0;
            app->selectedLoggers = {0};
            window->UpdateControls();
            app->SaveFileAutomation();
            app->setting.HomePath = home;
            for (const QString& name : QDir(automatic).entryList(QDir::Files)) {
                const QString path = automatic + "/" + name;
                files.insert(name, name.endsWith(".pdf") ? pdfreadback::text(path).toUtf8() : readFile(path));
            }
            return files;
        };
        const QMap<QString, QByteArray> before = written();
        QCOMPARE(before.keys(), QStringList({"C0000042_0000.csv", "C0000042_0000.pdf", "C0000042_0000.txt",
                                             "C0000042_0000.vtd", "multi.csv", "multi.pdf", "statistics"}));
        QVERIFY(before.value("multi.pdf").contains("C0000042"));
        QCOMPARE(before.value("C0000042_0000.vtd"), readFile(home + "/a.vtd"));

        for (int i : {0, 1, 2}) {
            app->currentLogger = i;
            app->selectedLoggers = {i};
            window->UpdateControls();
            edit(SamplingRate);
            edit(AlarmLevel);
            edit(StartTime);
        }
        const QMap<QString, QByteArray> after = written();
        QCOMPARE(after.keys(), before.keys());
        for (const QString& name : before.keys())
            QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
        // The edits are still the next trips'.
        QCOMPARE(u32At(image(), kIntervalField), 86400u);
    }
};

BRELVANA_TEST(TestRecordedTrip)
#include "tst_recordedtrip.moc"
