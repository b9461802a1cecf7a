/*
 * Runs the yearly production log in both directions: rows are written by SaveLog and compared as
 * bytes or fields, and hand-made or written logs are searched for a serial number. Each test
 * starts with a new application, an emptied folder, the semicolon as separator and a pinned clock,
 * which decides both the date column and the year in the file name. The recordings point at device
 * objects held by the test class, so changing such an object after the recording was made changes
 * what is logged. Write failures are produced by a full file system, a file size limit or a
 * missing folder.
 */
#include "brelvanatest.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "imagebuilder.h"
#include "imagetext.h"
#include "loggerstruct.h"
#include "refusedwrites.h"
#include "../devices/filebytes.h"

#include <QDir>
#include <cstring>
#include <memory>

// The yearly production log written by a run and read back as the production history.
class TestProductionLog : public QObject
{
    Q_OBJECT
    std::unique_ptr<CMainApp> app;
    QString folder;
    // The recordings built below only point at these devices, so they are members that outlive the
    // helper calls. Two recordings of one model share the same image.
    Cv7LcdMu lcdMu;
    Cv7Mu multiUse;
    CkPod box;

    static const QDateTime& november() { static const QDateTime t(QDate(2025, 11, 3), QTime(14, 15, 0)); return t; }

    loggerStruct lcdMuRecording()
    {
        // The image is reset first, so that texts set by an earlier test, such as a changed
        // description, do not carry over.
        lcdMu.image = v7LcdMuImage{};
        lcdMu.image.header = 0xAA;
        lcdMu.image.loggerType = 0x12;
        lcdMu.image.hardware = 5;
        lcdMu.image.firmware = 3;
        lcdMu.image.firmwareLetter = 'a';
        // The battery value is in hundredths: 305 is logged as 3.05.
        lcdMu.image.vBatt = 305;
        WriteImageText(lcdMu.image.strName, "v7LcdMuH");
        WriteImageText(lcdMu.image.strSerial, "LMFB0042");
        WriteImageText(lcdMu.image.strDeviceDescription, "Cold room 3");
        loggerStruct rec;
        rec.loggerType = 18;
        rec.m_v7LcdMu = &lcdMu;
        rec.strName = "v7LcdMuH";
        return rec;
    }
    loggerStruct multiUseRecording()
    {
        ImageBuilder image(Cv7Mu::ImageSize);
        // The bytes at 2, 3 and 328 give the version 6.01C, and the value 298 at 330 is logged as
        // 2.98.
        image.u8(0, 0xAA).u8(1, 0x10).u8(2, 6).u8(3, 1).u8(328, 'C').u16(330, 298);
        image.text(244, 17, "v7MuH").text(261, 17, "1MFB0007").text(278, 33, "Shelf 2");
        std::memcpy(&multiUse.image, image.bytes().constData(), sizeof multiUse.image);
        loggerStruct rec;
        rec.loggerType = 16;
        rec.m_v7Mu = &multiUse;
        rec.strName = "v7MuH";
        return rec;
    }
    loggerStruct boxRecording()
    {
        ImageBuilder image(CkPod::ImageSize);
        // Only a header, the type byte and one text are filled in, and the recording's name stays
        // empty.
        image.u8(0, 0xAA).u8(1, 0x21).text(461, 17, "UG000123");
        std::memcpy(&box.image, image.bytes().constData(), sizeof box.image);
        loggerStruct rec;
        rec.loggerType = 33;
        rec.m_kPod = &box;
        return rec;
    }
    QStringList lines(int year)
    {
        // Empty parts are skipped because the file ends with a line end, so the count is the
        // header plus the rows.
        return QString::fromLatin1(readFile(app->production->LogFilePath(year))).split("\r\n", Qt::SkipEmptyParts);
    }
    void writeHistory(const QString& name, const QByteArray& text)
    {
        // The name may contain a sub-folder, which has to exist before the file can be written.
        QDir().mkpath(QFileInfo(folder + "/" + name).absolutePath());
        QVERIFY(writeFile(folder + "/" + name, text));
    }

private slots:
    void init()
    {
        // A new application for each test, so that settings changed by one test do not reach the
        // next.
        app.reset(new CMainApp(nullptr));
        folder = testkit::root() + "/prod";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        settingStruct& s = app->setting;
        s.prodPath = folder;
        // Index 1 is the semicolon; index 0 is the Tab and 2 the comma, as tabAndCommaSeparators
        // shows.
        s.csvSepIndex = 1;
        s.prodStatus = 0;
        s.prodDeviceName = "v7LcdMu";
        Clock::pin(november());
    }
    void cleanup()
    {
        app.reset();
        Clock::unpin();
    }

    void headerOncePerYearAndExactRow()
    {
        loggerStruct rec = lcdMuRecording();
        // Half a minute before the pinned time, so the logger's own time and the time of the log
        // entry cannot be mixed up in the expected row.
        rec.loggerDateTime = QDateTime(QDate(2025, 11, 3), QTime(14, 14, 30));
        QVERIFY(app->production->SaveLog(&rec, "Done...OK"));
        QVERIFY(app->production->SaveLog(&rec, "Done...OK"));
        const QString path = folder + "/Brelvana Manager Admin_2025.csv";
        QCOMPARE(app->production->LogFilePath(2025), path);
        const QByteArray bytes = readFile(path);
        const QByteArray header = "Date;Name;Serial;Description;Firmware;Template;Turn OFF;Clean Cal.;"
                                  "Statement of Accuracy;Double Check;Logger Time;Results;vBatt;ManagerVersion;Success\r\n";
        const QByteArray row = "14:15:00 03/11/2025;v7LcdMuH;LMFB0042;Cold room 3;5.03a;Configuration not set;-;-;-;-;"
                               "14:14:30 03/11/2025;Done...OK;3.05;1.26.01 Admin;YES\r\n";
        // The whole file is compared, so a second header, a missing line end or a stray byte fails
        // here.
        QCOMPARE(bytes, header + row + row);

        // A new year begins its own file with the header.
        Clock::pin(QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
        QVERIFY(app->production->SaveLog(&rec, "Done..."));
        // The header and one row: the 2026 file starts afresh and takes nothing over from 2025.
        QCOMPARE(lines(2026).size(), 2);
        QVERIFY(readFile(app->production->LogFilePath(2026)).startsWith(header));
    }

    void rowFields_data()
    {
        QTest::addColumn<int>("model");  // 0 multi-sensor LCD, 1 multi-use, 2 box
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("expected");  // the 15 fields after the date

        const QString version = "1.26.01 Admin";
        // The two status bits put "Yes" under Turn OFF and Double Check; the columns between them
        // keep their dash.
        QTest::newRow("multi-use under v7Mu")
            << 1 << "v7Mu" << quint32(0x1000 | 0x20000) << "Done..."
            << QStringList{"v7MuH", "1MFB0007", "Shelf 2", "6.01C", "Configuration not set", "Yes", "-", "-", "Yes",
                           "", "Done...", "2.98", version, "YES"};
        // For this model the name, serial, description, firmware and battery fields stay empty,
        // but the row is still written and counts as a success.
        QTest::newRow("box logger: identity left empty")
            << 2 << "uKeg" << quint32(0) << "Done..."
            << QStringList{"", "", "", "", "Configuration not set", "-", "-", "-", "-", "", "Done...", "", version,
                           "YES"};
        // The recording is a multi-sensor LCD logger while the production name is v7Lcd, so its
        // identity and battery are left out although the image holds them. The two bits set here
        // mark Clean Cal. and Statement of Accuracy.
        QTest::newRow("model test fails for another name")
            << 0 << "v7Lcd" << quint32(0x8000 | 0x10000) << "Done..."
            << QStringList{"", "", "", "", "Configuration not set", "-", "Yes", "Yes", "-", "", "Done...", "", version,
                           "YES"};
        // A result that starts with ERROR puts "ERROR" in the last column. The identity is filled
        // in, so the name Lm3LcdMu is accepted for this recording.
        QTest::newRow("failed run")
            << 0 << "Lm3LcdMu" << quint32(0) << "ERROR...Batt"
            << QStringList{"v7LcdMuH", "LMFB0042", "Cold room 3", "5.03a", "Configuration not set", "-", "-", "-",
                           "-", "", "ERROR...Batt", "3.05", version, "ERROR"};
        // A comma, a carriage return, a line feed and a semicolon each become one blank, so "Done,
        // with\r\nnotes;" turns into "Done  with  notes " with two double blanks and one at the
        // end.
        QTest::newRow("commas and line ends never split a row")
            << 0 << "v7LcdMu" << quint32(0x100) << "Done, with\r\nnotes;"
            << QStringList{"v7LcdMuH", "LMFB0042", "Cold room 3", "5.03a", "/t;x.vtd", "-", "-", "-", "-", "",
                           "Done  with  notes ", "3.05", version, "YES"};
    }
    void rowFields()
    {
        QFETCH(int, model);
        QFETCH(QString, deviceName);
        QFETCH(quint32, status);
        QFETCH(QString, result);
        QFETCH(QStringList, expected);
        loggerStruct rec = model == 0 ? lcdMuRecording() : model == 1 ? multiUseRecording() : boxRecording();
        settingStruct& s = app->setting;
        s.prodDeviceName = deviceName;
        s.prodStatus = status;
        // Set for each data row, but it reaches the log only with status bit 0x100; otherwise the
        // field reads "Configuration not set".
        s.prodTemplate = "/t;x.vtd";
        QVERIFY(app->production->SaveLog(&rec, result));
        const QStringList all = lines(2025);
        QCOMPARE(all.size(), 2);
        QStringList fields = all.at(1).split(";");
        QCOMPARE(fields.size(), 15);
        // Fifteen columns with the date; taking it off leaves the fourteen that the data rows
        // list.
        QCOMPARE(fields.takeFirst(), QString("14:15:00 03/11/2025"));
        // The template field is changed only where the separator stood.
        if (status & 0x100)
            expected[4] = "/t x.vtd";
        QCOMPARE(fields, expected);
        // SaveLog is the only call since the name was set, so it is what replaces the old prefix
        // in the setting itself.
        QVERIFY(!s.prodDeviceName.contains("Lm3"));
    }

    void descriptionWithSeparatorAndLineEnd()
    {
        loggerStruct rec = lcdMuRecording();
        // Changed after the recording was made, because the helper resets the image; the recording
        // points at that image and so sees the new text.
        WriteImageText(lcdMu.image.strDeviceDescription, "Room;4\r\nB");
        QVERIFY(app->production->SaveLog(&rec, "Done..."));
        const QStringList all = lines(2025);
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(1).split(";").size(), 15);
        // The semicolon and the two line-end characters each become a blank. Index 3 is the
        // description, as the date is at 0.
        QCOMPARE(all.at(1).split(";").at(3), QString("Room 4  B"));
    }

    void tabAndCommaSeparators()
    {
        loggerStruct rec = lcdMuRecording();
        app->setting.csvSepIndex = 0;
        QVERIFY(app->production->SaveLog(&rec, "Done, ok"));
        QCOMPARE(lines(2025).at(1).split("\t").size(), 15);
        // The file is removed so that the next row starts a new one, whose header is then written
        // with the comma as well.
        QFile::remove(app->production->LogFilePath(2025));
        app->setting.csvSepIndex = 2;
        QVERIFY(app->production->SaveLog(&rec, "Done, ok"));
        QCOMPARE(lines(2025).at(0).split(",").size(), 15);
        // With the comma as separator, the one in "Done, ok" would make a sixteenth field if it
        // were kept.
        QCOMPARE(lines(2025).at(1).split(",").size(), 15);
    }

    // A row the disk cannot take whole is not left in part: the file keeps its
    // earlier rows only, and once there is room the next row starts on its own line.
    void rowOnAFullDiskLeavesNoPartOfIt_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("full file system") << "full";
        QTest::newRow("file size limit") << "limit";
    }
    void rowOnAFullDiskLeavesNoPartOfIt()
    {
        QFETCH(QString, cause);
        loggerStruct rec = lcdMuRecording();
        QVERIFY(app->production->SaveLog(&rec, "Done...OK"));
        const QString path = app->production->LogFilePath(2025);
        // Rows up to where the next one would not fit into the file's last page of
        // memory: a full small file system takes a part of it, as a disk would.
        const qint64 row = readFile(path).size() - readFile(path).indexOf("\r\n") - 2;
        // The row length above is the file size less the header and its two line-end bytes. Rows
        // are added as long as a whole one fits in the current 4096-byte page: with 4000 bytes
        // written 96 are left, so a row of 130 would end the loop.
        while (4096 - readFile(path).size() % 4096 >= row)
            QVERIFY(app->production->SaveLog(&rec, "Done...OK"));
        const QByteArray before = readFile(path);
        const int rowsBefore = lines(2025).size();
        testkit::FullDisk full;
        // Held by pointer so that the limit can be set for one cause only and lifted in the middle
        // of the test.
        std::unique_ptr<testkit::DiskFull> limit;
        QString refused;
        if (cause == "full") {
            // Mounting may not be possible on the machine running the test, so the case is skipped
            // with the reason given and not failed.
            if (!full.mount(folder, &refused, true))
                QSKIP(qPrintable("no small file system to fill: " + refused));
        } else {
            // Room for a part of the row only.
            limit.reset(new testkit::DiskFull(rlim_t(before.size() + 40)));
            // Forty bytes cut the row two characters into the description: the date, name and
            // serial with their separators take 20 + 9 + 9 = 38.
            QVERIFY(limit->isSet());
        }
        QVERIFY(!app->production->SaveLog(&rec, "Done...second"));
        // The refused row must leave the file byte for byte as it was, without the part that would
        // have fitted.
        QCOMPARE(readFile(path), before);
        // Room again.
        if (cause == "full")
            QVERIFY(QFile::remove(folder + "/filler"));
        // This lifts the size limit; in the other case the pointer is null and nothing happens.
        limit.reset();
        QVERIFY(app->production->SaveLog(&rec, "Done...third"));
        const QStringList rows = lines(2025);
        // One row more than before: the third attempt is there and the second left nothing behind.
        QCOMPARE(rows.size(), rowsBefore + 1);
        QVERIFY(rows.last().startsWith("14:15:00 03/11/2025;v7LcdMuH;"));
        QVERIFY(rows.last().contains(";Done...third;"));
        QVERIFY(!readFile(path).contains("second"));
    }

    void missingFolderIsReported()
    {
        loggerStruct rec = lcdMuRecording();
        app->setting.prodPath = folder + "/missing";
        // A missing folder makes SaveLog return false, and it must not create the folder on its
        // own.
        QVERIFY(!app->production->SaveLog(&rec, "Done..."));
        QVERIFY(!QFileInfo::exists(folder + "/missing"));
    }

    void history_data()
    {
        QTest::addColumn<QByteArray>("log2024");  // in a sub-folder, ";" separated
        QTest::addColumn<QByteArray>("log2025");  // Tab separated
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("last");

        const QByteArray ok24 = "10:00:00 05/03/2024;v7;LMEB0007;;5.03a;Done...;YES\r\n";
        const QByteArray error25 = "09:00:00 02/01/2025\tv7\tLMEB0007\tERROR...Batt\tERROR\r\n";
        const QByteArray ok25 = "11:00:00 02/01/2025\tv7\tLMEB0007\tDone...\tYES\r\n";
        // The expected line has commas although the log is Tab separated: the fields are joined
        // anew, whatever separator the file used.
        QTest::newRow("newest failed")
            << ok24 << error25 << false << "09:00:00 02/01/2025,v7,LMEB0007,ERROR...Batt,ERROR\r\n";
        // Only the newest entry decides the check: the failure at 09:00 is outweighed by the pass
        // at 11:00 on the same day.
        QTest::newRow("older failure, newest passed")
            << ok24 << QByteArray(error25 + ok25) << true << "11:00:00 02/01/2025,v7,LMEB0007,Done...,YES\r\n";
        const QByteArray his = "12:00:00 02/01/2025\tv7\tLMEB0007\tERROR...His:\tERROR\r\n";
        // The result "ERROR...His:" at 12:00 is the newest line and is returned as such, but the
        // check passes over it and judges by the pass at 11:00.
        QTest::newRow("history results skipped by the check only")
            << ok24 << QByteArray(ok25 + his) << true << "12:00:00 02/01/2025,v7,LMEB0007,ERROR...His:,ERROR\r\n";
        // With the history result passed over nothing is left to judge, and the check then holds.
        QTest::newRow("only history results")
            << QByteArray() << his << true << "12:00:00 02/01/2025,v7,LMEB0007,ERROR...His:,ERROR\r\n";
        // The time written as 13/30/00 must still be understood: 6 January is later than the pass
        // on 2 January, so the error is the newest entry and the check fails.
        QTest::newRow("comma log and old time format")
            << QByteArray("13/30/00 06/01/2025,v7,LMEB0007,ERROR...,ERROR\r\n") << ok25 << false
            << "13/30/00 06/01/2025,v7,LMEB0007,ERROR...,ERROR\r\n";
        // An equal time does not replace the entry already held, so a later time is needed to take
        // its place.
        QTest::newRow("same time: first found stays")
            << QByteArray("11:00:00 02/01/2025;v7;LMEB0007;first;YES\r\n") << ok25 << true
            << "11:00:00 02/01/2025,v7,LMEB0007,first,YES\r\n";
        // A line without a readable date, one dated 00:00:00 01/01/2000 and one for another serial
        // do not count. That leaves no history: the check holds and the last line is empty.
        QTest::newRow("other loggers and undated lines")
            << QByteArray("xx;LMEB0007;ERROR\r\n00:00:00 01/01/2000;LMEB0007;ERROR\r\n")
            << QByteArray("10:00:00 02/01/2025\tLMEB0008\tERROR\r\n") << true << "";
    }
    void history()
    {
        QFETCH(QByteArray, log2024);
        QFETCH(QByteArray, log2025);
        QFETCH(bool, check);
        QFETCH(QString, last);
        // The sub-folder exists only when this text is given, so the 2024 rows also show that logs
        // below the main folder are found.
        if (!log2024.isEmpty())
            writeHistory("2024/Brelvana Manager Admin_2024.csv", log2024);
        writeHistory("Brelvana Manager Admin_2025.csv", log2025);
        QCOMPARE(app->production->CheckHistoryFile("LMEB0007"), check);
        QCOMPARE(app->production->GetLastHistoryLine("LMEB0007"), last);
    }

    void emptySerialSearchesNothing()
    {
        // The row has an empty serial field, which a plain comparison with an empty serial would
        // match.
        writeHistory("a.csv", "10:00:00 02/01/2025;;ERROR\r\n");
        // An empty serial fails the check, unlike a serial that merely has no entries, for which
        // it holds.
        QVERIFY(!app->production->CheckHistoryFile(QString()));
        QVERIFY(app->production->GetLastHistoryLine(QString()).isEmpty());
    }

    void writtenLogIsReadBack()
    {
        loggerStruct rec = lcdMuRecording();
        QVERIFY(app->production->SaveLog(&rec, "ERROR...Clock"));
        QVERIFY(!app->production->CheckHistoryFile("LMFB0042"));
        // The clock moves on a minute because entries with the same time keep the first one found,
        // which would leave the error as the newest.
        Clock::pin(november().addSecs(60));
        QVERIFY(app->production->SaveLog(&rec, "Done..."));
        QVERIFY(app->production->CheckHistoryFile("LMFB0042"));
        QVERIFY(app->production->GetLastHistoryLine("LMFB0042").startsWith("14:16:00 03/11/2025,v7LcdMuH,LMFB0042,"));
    }
};

BRELVANA_TEST(TestProductionLog)
#include "tst_productionlog.moc"
