// Opening recordings: memory dumps, recording files of every model, the automatic
// tab, the password prompt before drawing, the command line, drops, the New actions
// and Load Template.
#include "boxvolume.h"
#include "quietwindow.h"
#include "brelvanatest.h"
#include "../devices/filebytes.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "recordedtrip.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMimeData>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <qcustomplot.h>

namespace {
// Folder of the fixtures' own volumes: the logger poll never looks there.
QString sources() { return testkit::root() + "/sources"; }

// Builds the path only and creates nothing, so it also serves for naming a file that must not
// exist, as "missing.vtd" does in two tests.
QString home(const QString& name) { return testkit::home() + "/" + name; }

// Twelve temperatures and twelve humidities. The record counts in the tests rest on these lengths:
// 24 records for v7LcdMuH, 12 for the single-sensor file opened whole. Adding a value here means
// changing those numbers too.
LoggerVolume::Params params(const QString& model, const QString& serial)
{
    LoggerVolume::Params p;
    p.label = model;
    p.model = model;
    p.serial = serial;
    p.temperatures = {20.5, 21.0, 21.5, 22.0, 22.5, 23.0, 23.5, 24.0, 24.5, 25.0, 25.5, 26.0};
    p.humidities = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
    return p;
}

// A recording file saved by the model's driver from a logger volume.
QString savedRecording(int type, const QString& name, const QString& password = QString())
{
    // The result is the full path, or an empty string if laying out, loading or saving failed, so
    // a caller can check the fixture before blaming the window.
    const QString target = home(name);
    if (type == 33) {
        BoxVolume::Params p;
        p.serial = "UG000777";
        p.internal = {4.0, 4.5, 5.0};
        p.external = {-18.0, -18.5, -19.0};
        CkPod d;
        const QString data = BoxVolume::layOut(sources(), p);
        // The && order matters: the file is written only after the driver has loaded the volume,
        // so a failed load yields an empty path.
        return d.LoadFromLogger(data) && d.SaveLoggerFile(target) ? target : QString();
    }
    // Any type other than 16, 17 and 33 falls through to v7LcdMuH, so callers pass 18 for it. The
    // password argument has an effect for type 17 alone.
    const QString model = type == 16 ? "v7MuH" : type == 17 ? "Solvan" : "v7LcdMuH";
    // The serial is derived from the type: 17 gives D1700001 and 18 gives D1800001, which later
    // tests compare literally. Two files of one type therefore share a serial and differ only by
    // name.
    const QString data = LoggerVolume::layOut(sources(), params(model, "D" + QString::number(type) + "00001"));
    if (data.isEmpty())
        return QString();
    bool ok = false;
    if (type == 16) {
        Cv7Mu d;
        ok = d.LoadFromLogger(data) && d.SaveLoggerFile(target);
    } else if (type == 17) {
        // The password goes into the driver's image between loading and saving: earlier the load
        // would come after it, later it would miss the file. It is stored in the form
        // EncodePassword returns.
        Cv7Lcd d;
        ok = d.LoadFromLogger(data);
        if (!password.isEmpty())
            WriteImageText(d.image.strPassword, CMainApp::EncodePassword(password));
        ok = ok && d.SaveLoggerFile(target);
    } else {
        Cv7LcdMu d;
        ok = d.LoadFromLogger(data) && d.SaveLoggerFile(target);
    }
    return ok ? target : QString();
}

// Intel HEX of an image: 16-byte data records under extended linear addresses.
QByteArray intelHex(const QByteArray& image, int corruptRecord = -1)
{
    // Each record is a colon, then length, 16-bit address, type, data and checksum as hex digits,
    // then CR LF. The lambda builds the raw bytes first so that the checksum can be summed over
    // exactly what is written.
    QByteArray out;
    auto record = [&out](int type, int address, const QByteArray& data, bool corrupt) {
        QByteArray bytes;
        bytes.append(char(data.size()));
        bytes.append(char((address >> 8) & 0xFF));
        bytes.append(char(address & 0xFF));
        bytes.append(char(type));
        bytes.append(data);
        // The sum is kept in eight bits and wraps on purpose; the cast of each char to quint8
        // keeps bytes above 0x7F from being added as negative numbers.
        quint8 sum = 0;
        for (char c : bytes)
            sum = quint8(sum + quint8(c));
        // The checksum is the two's complement of the sum, so that all bytes of a record add up to
        // 0 modulo 256. The end record sums to 1 and gets FF, making :00000001FF. XOR with a
        // non-zero value always changes the byte, so a corrupt record can't come out valid by
        // chance.
        bytes.append(char(quint8(-sum) ^ (corrupt ? 0x5A : 0)));
        out += ":" + bytes.toHex().toUpper() + "\r\n";
    };
    // Starting at -1 forces an address record before the first data, even though the upper half is
    // 0 there.
    int upper = -1;
    // The counter n runs over data records only, so corruptRecord doesn't count the address
    // records between them. The default -1 matches none.
    for (int at = 0, n = 0; at < image.size(); at += 16, ++n) {
        // A data record holds just the low 16 address bits, so the upper half is announced
        // whenever it changes. At 65536 it becomes 1, padded to "0001", and the record reads
        // :020000040001F9.
        if ((at >> 16) != upper) {
            upper = at >> 16;
            record(4, 0, QByteArray::fromHex(QByteArray::number(upper, 16).rightJustified(4, '0')), false);
        }
        record(0, at & 0xFFFF, image.mid(at, 16), n == corruptRecord);
    }
    record(1, 0, QByteArray(), false);
    return out;
}

// Gives exactly size bytes: longer input is cut, shorter input is filled up with 0xFF. Cutting
// first keeps the fill length from going negative.
QByteArray padded(QByteArray bytes, int size)
{
    bytes = bytes.left(size);
    bytes.append(QByteArray(size - bytes.size(), char(0xFF)));
    return bytes;
}

// The data memory of a dump (63,488 bytes) whose conversion gives that logger's data file.
QByteArray dataMemory(int type)
{
    // The whole dump is 129024 bytes and dumpHex puts 65536 bytes in front of this part, which
    // leaves 63488.
    const int size = 129024 - 65536;
    if (type == 0x10) {
        LoggerVolume::Params p = params("v7MuH", "M0000010");
        const v7MuImage im = LoggerVolume::multiUseImage(p);
        const QByteArray file = padded(LoggerVolume::multiUseDataFile(im, LoggerVolume::multiUseWords(p, im), 64), 24576);
        // The file is split after 1024 bytes with a gap between the parts: 1024 + 38912 + 23552 =
        // 63488. The conversion has to leave the gap out again, which is why the recording is
        // expected to be 24576 bytes long.
        return padded(file.left(1024) + QByteArray(38912, char(0xFF)) + file.mid(1024), size);
    }
    if (type == 0x11) {
        LoggerVolume::Params p = params("Solvan", "S0000011");
        const v7LcdImage im = LoggerVolume::singleSensorImage(p);
        const QByteArray file =
            padded(LoggerVolume::singleSensorDataFile(im, LoggerVolume::singleSensorWords(p), 64), 38912);
        // Same idea with other sizes: 512 + 24576 + 38400 = 63488, from a 38912-byte file. The
        // split point and the gap differ from the multi-use layout, so the two can't share one
        // conversion rule.
        return padded(file.left(512) + QByteArray(24576, char(0xFF)) + file.mid(512), size);
    }
    LoggerVolume::Params p = params("v7LcdMuH", "L0000012");
    const v7LcdMuImage im = LoggerVolume::image(p);
    // Here the file fills the data memory without a gap, so the dump part and the recording have
    // the same size.
    return padded(LoggerVolume::dataFile(im, LoggerVolume::words(p), 64), size);
}

// The filler in front puts the data memory at address 0x10000, which is data record 4096 of 8064.
// An index for corruptRecord below 4096 damages the filler instead of the data.
QByteArray dumpHex(int type, int corruptRecord = -1)
{
    return intelHex(QByteArray(65536, char(0x3F)) + dataMemory(type), corruptRecord);
}

// Lists every plain file in name order, so comparing with a full list also catches stray files
// that a conversion leaves behind.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
}  // namespace

// Qt Test calls init and cleanup around each data row, so every row starts with its own window.
// The tests call Timer themselves rather than wait for a tick, which lets them check the state
// between loading a file and showing it.
class TestMainWindowOpen : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QString dumps() const { return testkit::root() + "/dumps"; }

private slots:
    void init()
    {
        // Leftover dumps would break the exact folder listings and could take a recording name,
        // turning dump.vtd into dump_1.vtd. The folders are emptied and made again before the
        // window opens.
        QDir(dumps()).removeRecursively();
        QDir().mkpath(dumps());
        QDir(sources()).removeRecursively();
        QDir().mkpath(sources());
        openQuietWindow();
    }
    // Qt Test runs this after a failed check as well, so a row that stops early doesn't leave its
    // window to the next one.
    void cleanup() { closeWindow(); }

    // A dump becomes a recording file beside it and opens; the dump and any file that
    // was there before are left as they were.
    void memoryDumps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("recording");
        QTest::addColumn<int>("size");
        QTest::newRow("multi-use") << 0x10 << "dump.hex" << "" << "dump.vtd" << 24576;
        QTest::newRow("single-sensor LCD") << 0x11 << "dump.hex" << "" << "dump.vtd" << 38912;
        QTest::newRow("multi-sensor LCD") << 0x12 << "dump.hex" << "" << "dump.vtd" << 63488;
        QTest::newRow("capital extension") << 0x11 << "DUMP.HEX" << "" << "DUMP.vtd" << 38912;
        // With dump.vtd already there the conversion must pick a free name by adding _1. In the
        // row after it the taken name is dump.vkx, and the recording still gets the plain name.
        QTest::newRow("recording name taken") << 0x12 << "dump.hex" << "dump.vtd" << "dump_1.vtd" << 63488;
        QTest::newRow("image name taken") << 0x12 << "dump.hex" << "dump.vkx" << "dump.vtd" << 63488;
    }
    // An empty existing column means no file was there beforehand. The folder is compared as a
    // whole, so the row also proves that no intermediate file remains next to the dump.
    void memoryDumps()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, existing);
        QFETCH(QString, recording);
        QFETCH(int, size);
        const QByteArray hex = dumpHex(type);
        QVERIFY(writeFile(dumps() + "/" + name, hex));
        const QByteArray before = "kept as it was";
        if (!existing.isEmpty())
            QVERIFY(writeFile(dumps() + "/" + existing, before));

        window->LoadFile({dumps() + "/" + name});

        QStringList expected = {name, recording};
        if (!existing.isEmpty())
            expected << existing;
        // filesIn returns names in sorted order, so the expected list has to be sorted before the
        // two are compared.
        expected.sort();
        QCOMPARE(filesIn(dumps()), expected);
        QCOMPARE(readFile(dumps() + "/" + name), hex);
        if (!existing.isEmpty())
            QCOMPARE(readFile(dumps() + "/" + existing), before);
        QCOMPARE(int(QFileInfo(dumps() + "/" + recording).size()), size);
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->currentLogger, 0);
        // The hexadecimal types here are the same numbers as the decimal ones used elsewhere: 0x10
        // is 16, 0x11 is 17 and 0x12 is 18.
        QCOMPARE(int(app->loggerList.at(0).loggerType), type);
        QCOMPARE(app->loggerList.at(0).strPath, dumps() + "/" + recording);
        QVERIFY(app->loggerList.at(0).nbRec > 0);
    }

    // A record with a wrong checksum opens nothing and leaves nothing behind; the
    // next name still opens.
    void badDumpIsSkipped()
    {
        // Data record 5000 starts at 5000 * 16 = 80000, or 0x13880. That is past the 65536 filler
        // bytes, so the damage lies in the data memory, with thousands of good records read before
        // it.
        QVERIFY(writeFile(dumps() + "/bad.hex", dumpHex(0x12, 5000)));
        const QString good = savedRecording(17, "good.vtd");
        QVERIFY(!good.isEmpty());
        window->LoadFile({dumps() + "/bad.hex", good});
        // The good recording lives in the home folder, so this folder may hold nothing but the
        // dump itself.
        QCOMPARE(filesIn(dumps()), QStringList({"bad.hex"}));
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->loggerList.at(0).strPath, good);
    }

    // Each model's recording file opens with the marks of an opened file.
    void recordingFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("multi-use") << 16;
        QTest::newRow("single-sensor LCD") << 17;
        QTest::newRow("multi-sensor LCD") << 18;
        QTest::newRow("box") << 33;
    }
    void recordingFiles()
    {
        QFETCH(int, type);
        const QString path = savedRecording(type, "rec.vtd");
        QVERIFY(!path.isEmpty());
        window->LoadFile({path});
        QCOMPARE(app->loggerList.size(), 1);
        // A reference into the list, so it is read only before Timer runs and could alter the
        // entries.
        const loggerStruct& rec = app->loggerList.at(0);
        QCOMPARE(app->currentLogger, 0);
        QCOMPARE(int(rec.loggerType), type);
        QCOMPARE(rec.strPath, path);
        QVERIFY(!rec.flagConnected);
        QVERIFY(!rec.flagRecoverMode);
        QVERIFY(!rec.m_calRepAdjust);
        QVERIFY(rec.m_calRepFirstCal);
        QVERIFY(!rec.m_calRepAsFound);
        QVERIFY(rec.nbRec > 0);
        QVERIFY(window->RefreshRequest());
        QVERIFY(!window->AskPasswordRequest());
        // Loading only raises the refresh request; the tree is checked after this tick.
        window->Timer();
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
        // Drawn once its tab is shown.
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QVERIFY(ui->m_widgetGraph->graphCount() > 0);
    }

    // Files that are no recording of a known model are skipped, named in the status bar.
    void unknownFilesAddNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QByteArray v7(512, '\0');
        // Two bytes replace two bytes, so the array stays 512 long and the mark sits at offset 164
        // of an otherwise zero file.
        v7.replace(164, 2, "v7");
        QTest::newRow("old v7 file (15)") << v7 << "old.vtd";
        QTest::newRow("unreadable (0)") << QByteArray() << "missing.vtd";
        QTest::newRow("other kind") << QByteArray("text") << "notes.txt";
    }
    void unknownFilesAddNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        // Empty bytes stand for a file that doesn't exist: nothing is written and the path leads
        // nowhere.
        if (!bytes.isEmpty())
            QVERIFY(writeFile(home(name), bytes));
        window->LoadFile({home(name)});
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->currentLogger, -1);
        QVERIFY(!window->RefreshRequest());
        // Only the .vtd rows are checked for the message; the text file is just required to add no
        // entry.
        if (name.endsWith(".vtd"))
            QVERIFY(ui->statusBar->currentMessage().contains(home(name)));
    }

    // Three files: the last one is current, the tree lists all three.
    void threeFilesLeaveTheLastCurrent()
    {
        const QStringList names = {savedRecording(16, "a.vtd"), savedRecording(18, "b.vtd"), savedRecording(33, "c.vtd")};
        window->LoadFile(names);
        QCOMPARE(app->loggerList.size(), 3);
        QCOMPARE(app->currentLogger, 2);
        window->Timer();
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 3);
        // This serial is set in the box branch of savedRecording, so it shows that the panel
        // displays the third file and not the first.
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("UG000777"));
    }

    // A logger's own data file, its extension in capitals, opens like a PC file.
    void loggersOwnDataFile()
    {
        const QString data = LoggerVolume::layOut(sources(), params("v7LcdMuH", "V0000018"));
        QVERIFY(data.endsWith(".VTD"));
        window->LoadFile({data});
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->loggerList.at(0).strSerial, QString("V0000018"));
        // The twelve temperatures and twelve humidities of params are counted together, giving 24.
        QCOMPARE(int(app->loggerList.at(0).nbRec), 24);
    }

    // With Reassessment on, a file storing a window opens whole.
    void reassessmentOpensWindowWhole_data()
    {
        QTest::addColumn<bool>("reassessment");
        QTest::addColumn<int>("records");
        QTest::newRow("window applied") << false << 6;
        QTest::newRow("reassessment on") << true << 12;
    }
    void reassessmentOpensWindowWhole()
    {
        QFETCH(bool, reassessment);
        QFETCH(int, records);
        const QString path = savedRecording(17, "w.vtd");
        QByteArray bytes = readFile(path);
        // Writes the low n bytes of v, least significant first: put(282, 7, 2) stores 07 00. The
        // array must already reach at + n.
        auto put = [&bytes](int at, quint32 v, int n) {
            for (int i = 0; i < n; ++i)
                bytes[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        // The three writes cover offsets 276 to 283 without a hole. They store a window from 2 to
        // 7, both ends included, so 7 - 2 + 1 = 6 records remain of the 12.
        put(276, 1, 4);
        put(280, 2, 2);
        put(282, 7, 2);
        QVERIFY(writeFile(path, bytes));
        // The action has to be set before LoadFile, since the record count is checked right after
        // loading with no further tick.
        ui->m_actionReassessment->setChecked(reassessment);
        window->LoadFile({path});
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(int(app->loggerList.at(0).nbRec), records);
    }

    // The automatic tab follows autoSetTab unless the calibration report, a template
    // button or the stress test is on.
    void automaticTab_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<bool>("dataTab");
        QTest::newRow("nothing else on") << "" << true;
        QTest::newRow("calibration report") << "calreport" << false;
        QTest::newRow("template button") << "template" << false;
        QTest::newRow("stress test") << "stress" << false;
    }
    void automaticTab()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, dataTab);
        // Both settings are needed for the jump: automation on, and 2 as the tab, which the first
        // row expects to be the table.
        app->setting.automtion = 1;
        app->setting.autoSetTab = 2;
        if (blocker == "calreport")
            ui->m_checkBoxCalReportEnable->setChecked(true);
        if (blocker == "template")
            app->templateIndex = 3;
        if (blocker == "stress")
            ui->m_checkBoxProdStressTestEnable->setChecked(true);
        // Starting on another tab makes the jump visible; if the table were already current, the
        // blocked rows would fail for the wrong reason.
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        window->LoadFile({savedRecording(18, "t.vtd")});
        QCOMPARE(ui->m_tabWidget->currentWidget() == ui->m_table, dataTab);
    }

    // A protected single-sensor LCD recording is drawn only after its password.
    void passwordAskedBeforeDrawing()
    {
        // The table's tab is in front before the file opens, so an empty table can't be put down
        // to its tab being hidden.
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        const QString path = savedRecording(17, "p.vtd", "secret");
        window->LoadFile({path});
        QVERIFY(window->AskPasswordRequest());
        QCOMPARE(ui->m_widgetGraph->graphCount(), 0);
        QCOMPARE(ui->m_tableWidgetTable->rowCount(), 0);

        // The answer must be registered before Timer, because the prompt is modal and the call
        // doesn't return until it is closed.
        ModalDriver modal;
        modal.add("CPassAsk", [](QDialog* d) {
            d->findChild<QLineEdit*>()->setText("secret");
            // The click is queued, so it is handled by the dialog's event loop after this function
            // has returned.
            QMetaObject::invokeMethod(d->findChild<QPushButton*>("m_pushButtonOk"), "click", Qt::QueuedConnection);
        });
        window->Timer();
        QVERIFY(!window->AskPasswordRequest());
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(ui->m_tableWidgetTable->rowCount() > 0);
        // The graph behind the Data tab is drawn once shown.
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QVERIFY(ui->m_widgetGraph->graphCount() > 0);
    }

    // Several recordings opened at once: every protected one is asked for, once and in
    // the order opened, and joins the open ones only with its right password; nothing
    // of it is shown before; a refused one alone is dropped.
    void openListAsksForEveryProtectedRecording_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("open");
        // The open column gives the final order. The plain file opens at once and p1 joins after
        // its password, so the order is plain, p1 although p1 was named first.
        QTest::newRow("protected, plain: right") << QStringList{"p1", "plain"} << QStringList{"secret"}
                                                 << QStringList{"plain", "p1"};
        QTest::newRow("protected, plain: wrong") << QStringList{"p1", "plain"} << QStringList{"wrong"}
                                                 << QStringList{"plain"};
        QTest::newRow("plain, protected: right") << QStringList{"plain", "p1"} << QStringList{"secret"}
                                                 << QStringList{"plain", "p1"};
        QTest::newRow("plain, protected: wrong") << QStringList{"plain", "p1"} << QStringList{"wrong"}
                                                 << QStringList{"plain"};
        QTest::newRow("protected, protected: right, right") << QStringList{"p1", "p2"}
                                                            << QStringList{"secret", "secret"} << QStringList{"p1", "p2"};
        QTest::newRow("protected, protected: wrong, right") << QStringList{"p1", "p2"} << QStringList{"wrong", "secret"}
                                                            << QStringList{"p2"};
        QTest::newRow("protected, protected: wrong, wrong") << QStringList{"p1", "p2"} << QStringList{"wrong", "wrong"}
                                                            << QStringList{};
    }
    void openListAsksForEveryProtectedRecording()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, open);
        QStringList paths;
        for (const QString& f : files)
            paths << savedRecording(17, f + ".vtd", f == "plain" ? QString() : "secret");
        // savedRecording returns an empty string on failure, so one search covers all the files.
        QVERIFY(!paths.contains(QString()));
        window->LoadFile(paths);
        // The plain ones are open at once; the protected ones are held for their password.
        QCOMPARE(app->loggerList.size(), int(files.count("plain")));

        const int graphs = ui->m_widgetGraph->graphCount();
        ModalDriver modal;
        QStringList subjects;
        // Adds up over all prompts what was visible too early: entries of the recording being
        // asked for, and graphs beyond the number present before the tick. It must still be 0 at
        // the end.
        int shownDuringPrompts = 0;
        // The recording asked for is not open while its prompt is (one answered before may be).
        auto openNamed = [&](const QString& fileName) {
            int n = 0;
            for (const loggerStruct& rec : app->loggerList)
                n += QFileInfo(rec.strPath).fileName() == fileName;
            return n;
        };
        // One handler is queued per expected prompt. The answer is captured by value because the
        // loop variable is gone when the dialog runs; the other captures outlive the Timer call.
        for (const QString& answer : answers)
            modal.add("CPassAsk", [&, answer](QDialog* d) {
                const QString subject = d->findChild<QLabel*>("m_labelSubject")->text();
                subjects << subject;
                shownDuringPrompts += openNamed(subject) + ui->m_widgetGraph->graphCount() - graphs;
                d->findChild<QLineEdit*>()->setText(answer);
                QPushButton* ok = d->findChild<QPushButton*>("m_pushButtonOk");
                // A click on a disabled button does nothing and would leave the dialog open
                // forever, so a refused password ends in reject.
                if (ok->isEnabled())
                    ok->click();
                else
                    d->reject();
            });
        window->Timer();
        QStringList askedFor;
        for (const QString& f : files)
            if (f != "plain")
                askedFor << f + ".vtd";
        // Two answers expect exactly two CPassAsk entries from a single tick, so a missing,
        // repeated or different dialog fails here.
        QCOMPARE(modal.seen, QStringList(QVector<QString>(answers.size(), "CPassAsk").toList()));
        QCOMPARE(subjects, askedFor);
        QCOMPARE(shownDuringPrompts, 0);
        QStringList left;
        for (const loggerStruct& rec : app->loggerList)
            left << QFileInfo(rec.strPath).completeBaseName();
        QCOMPARE(left, open);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), open.size());
        QVERIFY(!window->AskPasswordRequest());
        // Asked once: the next ticks ask nothing more.
        window->Timer();
        window->Timer();
        QCOMPARE(modal.seen.size(), answers.size());
    }

    // The command line: the file is in the tree, the configure tab and the status after one tick.
    void commandLineFile()
    {
        const QString path = savedRecording(18, "arg.vtd");
        window->show();
        // SetArg only hands over the path; no LoadFile call follows, so the entry checked below
        // comes from the tick.
        window->SetArg(path);
        QCOMPARE(window->ArgPath(), path);
        window->Timer();
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("D1800001"));
        QVERIFY(ui->m_labelStatusInfo->text().endsWith(" (file)"));
    }

    // The same second-series file opened twice stays one entry.
    void secondSeriesOpenedTwice()
    {
        // A minimal file: 784 bytes, all zero but the first two.
        QByteArray bytes(784, '\0');
        bytes[0] = char(0xAA);
        bytes[1] = char(32);
        const QString path = home("q8.vtd");
        QVERIFY(writeFile(path, bytes));
        window->LoadFile({path, savedRecording(18, "x.vtd"), path});
        QCOMPARE(app->loggerList.size(), 2);
        // The repeated path leads back to the entry it already has, so index 0 becomes current and
        // not the last entry in the list.
        QCOMPARE(app->currentLogger, 0);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 2);
    }

    // New recordings: the box logger's stop duration is not asked for; Save stays off.
    void newRecordings_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("maxDuration");
        QTest::newRow("uKeg") << "m_actionNew_kPod" << 33 << false;
        QTest::newRow("v7Mu") << "m_actionNew_v7Mu" << 16 << true;
        QTest::newRow("Solvan") << "m_actionNew_v7Lcd" << 17 << true;
        QTest::newRow("v7LcdMuH") << "m_actionNew_v7LcdMuH" << 18 << true;
    }
    void newRecordings()
    {
        QFETCH(QString, action);
        QFETCH(int, type);
        QFETCH(bool, maxDuration);
        window->findChild<QAction*>(action)->trigger();
        QCOMPARE(app->loggerList.size(), 1);
        const loggerStruct& rec = app->loggerList.at(0);
        QCOMPARE(int(rec.loggerType), type);
        // A new recording has no file behind it yet, hence the empty path.
        QVERIFY(rec.strPath.isEmpty());
        QVERIFY(!rec.flagConnected && !rec.m_calRepFirstCal);
        QVERIFY(window->RefreshRequest());
        QVERIFY(!window->AskPasswordRequest());
        QCOMPARE(window->MaxDurationRequest(), maxDuration);
        window->Timer();
        QVERIFY(!ui->m_actionSave->isEnabled());
        // This action must add nothing, so the count stays at the one recording made above.
        ui->m_actionNew_q8->trigger();
        QCOMPARE(app->loggerList.size(), 1);
    }

    // Load Template: another device type or an unreadable file warns and changes
    // nothing; a matching one takes the configuration and keeps the serial.
    void loadTemplate_data()
    {
        QTest::addColumn<int>("templateType");
        QTest::addColumn<QString>("warning");
        // The warning names the current type and then the template's, both in two hexadecimal
        // digits: 17 and 18 become 11 - 12. A file that can't be read counts as type 00.
        QTest::newRow("multi-sensor template") << 18 << "11 - 12";
        QTest::newRow("unreadable file") << 0 << "11 - 00";
        QTest::newRow("matching") << 17 << "";
    }
    void loadTemplate()
    {
        QFETCH(int, templateType);
        QFETCH(QString, warning);
        window->LoadFile({savedRecording(17, "current.vtd")});
        // Type 0 keeps this path, for which no file is written.
        QString templ = home("missing.vtd");
        if (templateType != 0)
            templ = savedRecording(templateType, "template.vtd");
        if (templateType == 17) {
            // Another logger's configuration: its description and interval.
            Cv7Lcd d;
            QVERIFY(d.LoadLoggerFile(templ));
            // Both files come from savedRecording with serial D1700001, so without this change the
            // test couldn't tell a kept serial from a copied one.
            WriteImageText(d.image.strSerial, "T9999999");
            WriteImageText(d.image.strDeviceDescription, "From template");
            // The recording opened has an interval of 60, so 300 shows which of the two a value
            // came from.
            d.image.interval = 300;
            QVERIFY(d.SaveLoggerFile(templ));
        }
        // Has to exist before the call, so that it can record the text of the warning box.
        MessageBoxDriver boxes;
        QCOMPARE(window->LoadTemplateFile(templ), warning.isEmpty());
        const loggerStruct& rec = app->loggerList.at(0);
        if (!warning.isEmpty()) {
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts.at(0).endsWith("doesn't match the curent device: " + warning));
            QCOMPARE(rec.strDescription, QString("Demo logger"));
            return;
        }
        QVERIFY(boxes.texts.isEmpty());
        // The template is the next trip's configuration: the driver's image takes it, the
        // recording opened stays as recorded.
        const v7LcdImage& next = rec.m_v7Lcd->image;
        QCOMPARE(ReadImageText(next.strDeviceDescription), QByteArray("From template"));
        QCOMPARE(quint32(next.interval), 300u);
        QCOMPARE(ReadImageText(next.strSerial), QByteArray("D1700001"));
        QCOMPARE(rec.strSerial, QString("D1700001"));
        QCOMPARE(rec.strDescription, QString("Demo logger"));
        QCOMPARE(int(rec.interval), 60);
        // The driver's image now says 300, but the header of the recorded trip must still give 60;
        // otherwise the old data would be read with the new interval.
        QCOMPARE(quint32(RecordedTrip::headerAs(rec, next).interval), 60u);
        QCOMPARE(rec.strPath, home("current.vtd"));
        QVERIFY(!rec.flagConnected);
        QVERIFY(window->RefreshRequest());
    }

    // Drops: the humidity reference field takes the name; elsewhere the file opens,
    // unless Open is disabled.
    void drops_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("openEnabled");
        QTest::addColumn<int>("opened");
        QTest::newRow("humidity reference field") << "hum" << true << 0;
        QTest::newRow("elsewhere") << "tree" << true << 1;
        QTest::newRow("open disabled") << "tree" << false << 0;
    }
    void drops()
    {
        QFETCH(QString, target);
        QFETCH(bool, openEnabled);
        QFETCH(int, opened);
        const QString path = savedRecording(18, "drop.vtd");
        window->resize(1200, 900);
        window->show();
        // The casts give both branches the common type QWidget*, which the conditional operator
        // needs for two unrelated widget classes.
        QWidget* field = target == "hum" ? static_cast<QWidget*>(ui->m_lineEditCalReportRefFileHum)
                                         : static_cast<QWidget*>(ui->m_treeWidgetLogger);
        // The field may sit in nested tabs, and a widget on a hidden page isn't visible. Each tab
        // widget is switched to the page that contains the field.
        if (target == "hum") {
            // Every tab on the way to the field is shown.
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(field))
                        tabs->setCurrentIndex(i);
        }
        QVERIFY(field->isVisible());
        ui->m_actionOpen->setEnabled(openEnabled);
        // A marker text: it must be replaced by the path in the field's own row and be untouched
        // in the others.
        ui->m_lineEditCalReportRefFileHum->setText("before");
        // The events are sent to the window, not to the field, so the point is converted to window
        // coordinates and the window has to work out what lies under it.
        const QPoint at = field->mapTo(window, field->rect().center());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        // The drag is accepted even in the row where Open is disabled; there it is the drop that
        // must have no effect.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        QCOMPARE(app->loggerList.size(), opened);
        if (target == "hum") {
            QCOMPARE(ui->m_lineEditCalReportRefFileHum->text(), path);
            // The path must reach the stored setting as well as the visible field.
            QCOMPARE(app->setting.calRepRefFileHum, path);
        } else {
            QCOMPARE(ui->m_lineEditCalReportRefFileHum->text(), QString("before"));
        }
    }
};

BRELVANA_TEST(TestMainWindowOpen)
#include "tst_mainwindowopen.moc"
