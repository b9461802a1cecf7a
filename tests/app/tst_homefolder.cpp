/*
 * Checks where the application puts its output: which sub-folder GetHomePath() adds to the home
 * folder and which file name AutoSavePath() builds. The rule itself, ComposeHomePath(), is tested
 * first, with a fixed day and a plain "H" as home. The later tests run a whole CMainApp, give it a
 * folder through useHome() and a recording through setRecording(), and look at the disk. The paths
 * depend on the bits in setting.subFolder, on the current recording and on the clock, so the tests
 * set these before asking for a path. The last test reads serial and trip number from raw logger
 * images and needs no folder.
 */
#include "brelvanatest.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"

#include <QDate>
#include <QDir>
#include <QtEndian>

namespace {
const QDate kDay(2026, 12, 10);

// An application object whose current recording has the given identity.
void setRecording(CMainApp& app, const QString& model, const QString& serial, const QString& description)
{
    loggerStruct rec;
    rec.strName = model;
    rec.strSerial = serial;
    rec.strDescription = description;
    // Emptied first, so that index 0 is the recording just added even when the list already held
    // some.
    app.loggerList.clear();
    app.loggerList.append(rec);
    app.currentLogger = 0;
}

// A fresh home folder under the test root, set in the application's settings.
QString useHome(CMainApp& app, const QString& name)
{
    const QString home = testkit::root() + "/" + name;
    // GetHomePath() makes only the last level, so the home folder itself has to exist beforehand.
    QDir().mkpath(home);
    app.setting.HomePath = home;
    return home;
}

// cleanPath() resolves ".." in the text alone, so "/r/home/../x" becomes "/r/x" and fails. Without
// the slash after home, "/r/homework" would count as inside "/r/home".
bool inside(const QString& path, const QString& home)
{
    const QString clean = QDir::cleanPath(path);
    return clean == home || clean.startsWith(home + "/");
}
}  // namespace

class TestHomeFolder : public QObject
{
    Q_OBJECT
private slots:
    void composeHomePath_data()
    {
        // The bits choose one sub-folder level: 0x01 the day, 0x02 the model, 0x04 the serial,
        // 0x08 the description. Where two of them are set together the lower one wins: 0x06 gives
        // the model, 0x09 the day.
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0x00 << true << "D" << "H";
        QTest::newRow("date") << 0x01 << true << "D" << "H/20261210";
        QTest::newRow("model") << 0x02 << true << "D" << "H/v7LcdMu";
        QTest::newRow("model before serial") << 0x06 << true << "D" << "H/v7LcdMu";
        QTest::newRow("serial") << 0x04 << true << "D" << "H/S123";
        QTest::newRow("description") << 0x08 << true << "A|B" << "H/A|B";
        QTest::newRow("date and description") << 0x09 << true << "A|B" << "H/20261210";
        // 0x10 only refines 0x08. Alone it adds nothing; as 0x18 the text before the first bar is
        // the folder, so "A|B|C" gives "A" and a description without a bar gives no folder.
        QTest::newRow("bit 4 alone") << 0x10 << true << "A|B" << "H";
        QTest::newRow("0x18 no bar") << 0x18 << true << "AB" << "H";
        QTest::newRow("0x18 A|B|C") << 0x18 << true << "A|B|C" << "H/A";
        QTest::newRow("0x18 A|") << 0x18 << true << "A|" << "H/A";
        // An empty part before the bar still adds its slash, which is where the double slash in
        // autoSavePath() comes from.
        QTest::newRow("0x18 |B") << 0x18 << true << "|B" << "H/";
        QTest::newRow("no recording, model") << 0x02 << false << "" << "H";
        QTest::newRow("no recording, description") << 0x08 << false << "" << "H";
        QTest::newRow("no recording, date") << 0x01 << false << "" << "H/20261210";
        QTest::newRow("unused bits") << 0xE0 << true << "D" << "H";
        // Each slash becomes an underscore, which keeps the name to a single level.
        QTest::newRow("traversal in description") << 0x08 << true << "../../x" << "H/.._.._x";
        QTest::newRow("slash in description") << 0x08 << true << "a/b" << "H/a_b";
        // A bare ".." has no slash to replace, so its dots are replaced; otherwise the result
        // would be the parent of the home folder.
        QTest::newRow("parent before bar") << 0x18 << true << "..|x" << "H/__";
    }
    void composeHomePath()
    {
        QFETCH(int, bits);
        QFETCH(bool, recording);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        settingStruct s;
        s.HomePath = "H";
        s.subFolder = uint8_t(bits);
        RecordingIdentity id{"v7LcdMu", "S123", description};
        // A null identity means that there is no recording. The day is an argument, so the rows do
        // not depend on when the test runs.
        QCOMPARE(CMainApp::ComposeHomePath(s, recording ? &id : nullptr, kDay), expected);
    }

    void getHomePathCreatesOnlyTheLastLevel()
    {
        CMainApp app;
        const QString home = useHome(app, "homefolder");
        app.setting.subFolder = SubFolderSerial;
        setRecording(app, "v7Mu", "1M2400001", "");
        QCOMPARE(app.GetHomePath(), home + "/1M2400001");
        QVERIFY(QFileInfo(home + "/1M2400001").isDir());

        // A missing parent is not created; the path is returned anyway.
        app.setting.HomePath = testkit::root() + "/missing/parent";
        QCOMPARE(app.GetHomePath(), testkit::root() + "/missing/parent/1M2400001");
        // Looking at the upper folder shows that neither of the two missing levels was made.
        QVERIFY(!QFileInfo::exists(testkit::root() + "/missing"));
    }

    // A home folder set to one of the program's store folders (the user folder, the
    // settings folder) gets no sub-folder: the save there is refused by its door, and
    // nothing is left inside the store folder.
    void noSubFolderIsMadeInAStoreFolder_data()
    {
        QTest::addColumn<QString>("store");
        QTest::newRow("the user folder") << "user";
        QTest::newRow("the settings folder") << "settings";
    }
    void noSubFolderIsMadeInAStoreFolder()
    {
        QFETCH(QString, store);
        CMainApp app;
        app.setting.HomePath = store == "user" ? app.userAdmin->userFolder
                                               : QFileInfo(CFile::NativeSettingsPath()).absolutePath();
        // The store folder must exist. Without it the sub-folder would be absent merely for lack
        // of a parent, and the test would prove nothing.
        QVERIFY(QDir().mkpath(app.setting.HomePath));
        app.setting.subFolder = SubFolderSerial;
        setRecording(app, "v7Mu", "1M2400001", "");
        const QString folder = app.GetHomePath();
        // The composed path comes back although it was not made, so a returned path is no proof
        // that the folder exists.
        QCOMPARE(folder, app.setting.HomePath + "/1M2400001");
        QVERIFY(!QFileInfo::exists(folder));
    }

    void namesFromRecordingsStayInsideTheHomeFolder_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("description");
        QTest::newRow("description ../../x") << 0x08 << "m" << "s" << "../../x";
        QTest::newRow("description a/b") << 0x08 << "m" << "s" << "a/b";
        QTest::newRow("description ..") << 0x08 << "m" << "s" << "..";
        // With 0x18 the part after the bar becomes the file name, so this row tries AutoSavePath()
        // more than the folder.
        QTest::newRow("bar name ../../y") << 0x18 << "m" << "s" << "dir|../../y";
        QTest::newRow("bar folder ..") << 0x18 << "m" << "s" << "..|name";
        QTest::newRow("model ../..") << 0x02 << "../.." << "s" << "";
        QTest::newRow("serial /etc") << 0x04 << "m" << "/etc" << "";
        // No sub-folder bit is set: the serial can reach the path only through the file name.
        QTest::newRow("serial name ../../../z") << 0x00 << "m" << "../../../z" << "";
    }
    void namesFromRecordingsStayInsideTheHomeFolder()
    {
        QFETCH(int, bits);
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, description);
        CMainApp app;
        const QString home = useHome(app, "safehome");
        app.setting.subFolder = uint8_t(bits);
        setRecording(app, model, serial, description);
        const QString folder = app.GetHomePath();
        QVERIFY2(inside(folder, home), qPrintable(folder));
        const QString path = app.AutoSavePath(serial, 1, ".pdf");
        QVERIFY2(inside(path, home), qPrintable(path));
        // Being inside the home folder is not enough. A name that kept a slash would land one
        // level deeper, so the file must lie directly in the composed folder or in the home
        // folder.
        QVERIFY2(QFileInfo(path).absolutePath() == QDir::cleanPath(folder) || QFileInfo(path).absolutePath() == home,
                 qPrintable(path));
    }

    void autoSavePath_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("trip");
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<QString>("expected");  // relative to the home folder; * stands for the stamp
        // The trip number is padded to four digits but not cut: 12 gives 0012, 12345 stays whole.
        QTest::newRow("serial and trip") << 0x00 << "" << 12 << false << "/S9_0012.pdf";
        QTest::newRow("trip 0") << 0x00 << "" << 0 << false << "/S9_0000.pdf";
        QTest::newRow("trip 12345") << 0x00 << "" << 12345 << false << "/S9_12345.pdf";
        QTest::newRow("trip 65535") << 0x00 << "" << 65535 << false << "/S9_65535.pdf";
        QTest::newRow("stamp") << 0x00 << "" << 12 << true << "/S9_0012*.pdf";
        // The name after the bar replaces serial, trip and stamp together: the stamp is switched
        // on here, yet the file is plain B.pdf.
        QTest::newRow("0x18 A|B") << 0x18 << "A|B" << 12 << true << "/A/B.pdf";
        QTest::newRow("0x18 A|B|C") << 0x18 << "A|B|C" << 12 << false << "/A/B.pdf";
        QTest::newRow("0x18 A|") << 0x18 << "A|" << 12 << false << "/A/.pdf";
        QTest::newRow("0x18 |B") << 0x18 << "|B" << 12 << false << "//B.pdf";
        QTest::newRow("0x18 no bar") << 0x18 << "AB" << 12 << false << "/S9_0012.pdf";
        QTest::newRow("0x10 alone") << 0x10 << "A|B" << 12 << false << "/S9_0012.pdf";
        // # stands for the day's folder. The day takes the folder from the description, but 0x10
        // decides the file name: without it serial and trip stay, with it (0x19) the name is B.
        QTest::newRow("0x09 serial names") << 0x09 << "A|B" << 12 << false << "/#/S9_0012.pdf";
        QTest::newRow("0x19 name after bar") << 0x19 << "A|B" << 12 << false << "/#/B.pdf";
    }
    void autoSavePath()
    {
        QFETCH(int, bits);
        QFETCH(QString, description);
        QFETCH(int, trip);
        QFETCH(bool, stamp);
        QFETCH(QString, expected);
        CMainApp app;
        const QString home = useHome(app, "savehome");
        app.setting.subFolder = uint8_t(bits);
        app.setting.automtion = stamp ? AutoDateInName : 0;
        setRecording(app, "v7LcdMu", "S9", description);
        const QString path = app.AutoSavePath("S9", quint16(trip), ".pdf");
        // escape() puts a backslash before the two placeholders too, so they are replaced in their
        // escaped form. Digits are matched by pattern because this test does not pin the clock.
        QString pattern = QRegularExpression::escape(home + expected);
        pattern.replace("\\*", "_\\d{8}_\\d{6}");
        pattern.replace("\\#", "\\d{8}");
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(path).hasMatch(), qPrintable(path));
    }

    void autoSaveNamesFollowTheClock()
    {
        CMainApp app;
        const QString home = useHome(app, "clockhome");
        app.setting.subFolder = SubFolderDate;
        app.setting.automtion = AutoDateInName;
        setRecording(app, "v7LcdMu", "S", "A|B");
        // Folder and stamp both follow the clock at each call, not once for the application
        // object, so two files made two seconds apart can land in different folders.
        Clock::pin(QDateTime(QDate(2026, 12, 10), QTime(23, 59, 59)));
        QCOMPARE(app.AutoSavePath("S", 12, ".pdf"), home + "/20261210/S_0012_20261210_235959.pdf");
        QVERIFY(QFileInfo(home + "/20261210").isDir());
        // The next file of the same save, after midnight, lands in the next day's folder.
        Clock::pin(QDateTime(QDate(2026, 12, 11), QTime(0, 0, 1)));
        QCOMPARE(app.AutoSavePath("S", 12, ".csv"), home + "/20261211/S_0012_20261211_000001.csv");
        app.setting.subFolder = SubFolderDescription | SubFolderNameAfterBar;
        QCOMPARE(app.AutoSavePath("S", 12, ".pdf"), home + "/A/B.pdf");
        // The pin is static and outlives the application object, so it has to be released by hand.
        Clock::unpin();
    }

    void serialAndTripFromImages_data()
    {
        // The serial has its own offset in each type's image, while the trip number sits at byte 4
        // in all four.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("serialOffset");
        QTest::addColumn<int>("size");
        QTest::newRow("v7Mu") << 16 << 261 << 784;
        QTest::newRow("v7Lcd") << 17 << 181 << 512;
        QTest::newRow("v7LcdMu") << 18 << 181 << 928;
        QTest::newRow("kPod") << 33 << 461 << 796;
    }
    void serialAndTripFromImages()
    {
        QFETCH(int, type);
        QFETCH(int, serialOffset);
        QFETCH(int, size);
        // The zero fill supplies the NUL that ends the nine-character serial.
        QByteArray image(size, '\0');
        // Stored low byte first: byte 4 is 0x34 and byte 5 is 0x12.
        qToLittleEndian<quint16>(0x1234, reinterpret_cast<uchar*>(image.data()) + 4);
        image.replace(serialOffset, 9, "1M2400077");
        QString serial;
        quint16 trip = 0;
        QVERIFY(CMainApp::ImageSerialAndTrip(type, image, &serial, &trip));
        QCOMPARE(serial, QString("1M2400077"));
        QCOMPARE(trip, quint16(0x1234));
        // A field without a NUL ends at its 17th byte.
        image.replace(serialOffset, 20, "ABCDEFGHIJKLMNOPQRST");
        QVERIFY(CMainApp::ImageSerialAndTrip(type, image, &serial, &trip));
        // Twenty letters, A to T, went in; Q is the seventeenth and the last one read.
        QCOMPARE(serial, QString("ABCDEFGHIJKLMNOPQ"));
        // Too short an image or an unknown type gives nothing.
        QVERIFY(!CMainApp::ImageSerialAndTrip(type, image.left(serialOffset + 10), &serial, &trip));
        // For v7Lcd the shortened image above ends at byte 191, within the 17 bytes that start at
        // 181. Type 32 is refused although 33 is known.
        QVERIFY(!CMainApp::ImageSerialAndTrip(32, image, &serial, &trip));
    }
};
BRELVANA_TEST(TestHomeFolder)
#include "tst_homefolder.moc"
