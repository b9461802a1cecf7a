/*
 * Checks how CFile saves a settingStruct to the native settings store and to an optional shared
 * .settings.ini, and how it loads the record back. fullRecord supplies a record with marked
 * values, and compareRecords writes two records to ini files and compares them key by key. init
 * empties the native store before each test function and data row; shared folders are not emptied
 * there, so a case needs a folder name of its own or has to clear it. Where a case plays two
 * windows, each has its own CFile, kept from its load to its saves.
 */
#include "appinfo.h"
#include "brelvanatest.h"
#include "storefixture.h"
#include "cfile.h"
#include "refusedwrites.h"
#include "scratchfile.h"
#include "storefile.h"
#include "settingstruct.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <cerrno>
#include <sys/mount.h>

namespace {

// Every persisted field set to a value that differs from its empty value.
settingStruct fullRecord()
{
    // Fields not set below keep their fresh value. appVersion is one of them because SaveSetting
    // fills it in, and calCertFtpPass another because it has no key in the store.
    settingStruct s = freshRecord();
    int n = 1;
    // The counter makes the texts differ, so two fields swapped between save and load are noticed.
    // HomePath becomes home-1; the fifteen colours then raise n to 17, so prodPath becomes t-17.
    auto text = [&n](const char* name) { return QString("%1-%2").arg(name).arg(n++); };
    // n is raised before it is used, so backgroundColor takes n = 3 and becomes (21, 39, 87). The
    // factors are odd, so a channel repeats only after 256 steps and the fifteen colours differ
    // from each other.
    auto colour = [&n]() { ++n; return QColor(n * 7 % 256, n * 13 % 256, n * 29 % 256); };
    s.HomePath = text("home");
    s.modeCelsius = true;
    s.timeZone = "Asia/Tokyo";
    s.GMT = 0x90;
    s.autoSetTab = 2;
    s.language = 7;
    s.mktActivationEvergy = 91.5;
    // This value and mktActivationEvergy above must be ones the load accepts. A stored delay of 20
    // would come back as 12, and an mktActivationEvergy of 0 as 83.1447, and the round trip would
    // fail.
    s.startButtonDelay = 7;
    s.flagAutoUpgradeDisable = true;
    s.flagItalianTimeZone = true;
    s.apparenceConfFrame = 2;
    s.subFolder = 0x19;
    // The top bit is set here, as it is in prodStatus and loggerStatus, so that a sign extension
    // or a cut to a narrower type on the way through the store shows.
    s.automtion = 0x80FE;
    s.curveWidth = 4;
    s.curveWidth2 = 5;
    s.gridWidth = 6;
    s.textSize = 14;
    for (QColor* c : {&s.backgroundColor, &s.curveColor, &s.curveColor2, &s.textColor, &s.gridColor, &s.alarmHHColor,
                      &s.alarmHColor, &s.alarmLColor, &s.alarmLLColor, &s.curveLogPdfColor, &s.curveLog2PdfColor,
                      &s.logPdfAlarmColorHH, &s.logPdfAlarmColorH, &s.logPdfAlarmColorL, &s.logPdfAlarmColorLL})
        *c = colour();
    s.alarmWidthHH = 7;
    s.alarmWidthH = 8;
    s.alarmWidthL = 9;
    s.alarmWidthLL = 10;
    s.alarmStyle = 2;
    s.zoomFitToScreen = s.showTitle = s.showStatistics = s.showLegends = true;
    s.showStatisticsTable = s.showLegendSerial = s.showLegendDescription = true;
    s.currentGraphTheme = 3;
    s.curveLogPdfWidth = 11;
    s.curveLog2PdfWidth = 12;
    s.logPdfAlarmWidthHH = 13;
    s.logPdfAlarmWidthH = 14;
    s.logPdfAlarmWidthL = 15;
    s.logPdfAlarmWidthLL = 16;
    s.pdfstatus = 0xFFFF;
    s.csvSepIndex = 3;
    s.csvDecIndex = 1;
    for (QString* t : {&s.prodPath, &s.prodDeviceName, &s.prodTemplate, &s.prodFirmwarePath, &s.prodVersion,
                       &s.prodNbRecMin, &s.prodBattMin, &s.prodNbReset, &s.prodTempMin, &s.prodTempMax, &s.prodHumMin,
                       &s.prodHumMax, &s.prodDescriptionNumber, &s.calRepLoggerPath, &s.calRepPdfPath, &s.calRepRefFile,
                       &s.calRepRefFileHum, &s.CalHomePath, &s.calMergePathTemp, &s.calMergePathHum,
                       &s.calMergePathFinal, &s.calCertServerAddress, &s.calCertFtpUser, &s.templateButtonPass,
                       &s.latestProdSerial1S, &s.latestProdSerial1M, &s.latestProdSerialLS, &s.latestProdSerialLM,
                       &s.latestProdSerial2L})
        *t = text("t");
    s.prodStatus = 0xFFFFFFFFu;
    // The load must return this value unchanged. One such as 0x000F would come back as 0x008F, as
    // missingKeys_data shows, and could not be used for a round trip.
    s.dataStatus = 0x8041;
    // These fractions and the ones below are exact in binary, so writing them as text and reading
    // them back gives the same double.
    s.calRepStability = 0.25;
    s.calRepAccuracy = 0.5;
    s.calRepStabilityHum = 1.25;
    s.calRepAccuracyHum = 2.5;
    s.calHumTmin = -12.75;
    s.calHumTmax = 40.125;
    s.calRepNbPoints = 17;
    s.calRepNbPointsHum = 18;
    s.calRepAutoSync = true;
    s.flagSoundEnable = true;
    s.flagCalAsFound = true;
    for (int i = 0; i < 30; ++i) {
        templateButtonStruct& b = s.templateButtons[i];
        // Odd buttons are enabled and even ones are not, and the texts carry the index, so an
        // entry stored under its neighbour's index is noticed.
        b.enabled = i % 2;
        b.caption = QString("Button %1").arg(i);
        b.pictureFile = QString("/pictures/%1.png").arg(i);
        b.templateFile = QString("/templates/%1.vtd").arg(i);
    }
    s.filePathUA = text("shared");
    // The shared copy is off here, and filePathUA is a mere text, not a folder that was made. A
    // case that wants the shared copy has to set both fields.
    s.modeRemoteFilePathUA = 0;
    s.plotLegendPosition = QRectF(0.125, 0.25, 1.5, 0.375);
    s.UserAdminLogoutTime = 9;
    s.loggerStatus = 0x80000003u;
    s.profiles = {{"P one", "id1", QColor(1, 2, 3), "/a.vtd"}, {"P two", "id2", QColor(250, 128, 0), "/b.vtd"}};
    return s;
}

// QCOMPARE and QVERIFY2 return from this helper only. A mismatch marks the running test as failed,
// but the caller goes on with its next line.
void compareRecords(const settingStruct& a, const settingStruct& b)
{
    // Saving both into their own files and comparing every key covers every field.
    QSettings x(testkit::root() + "/a.ini", QSettings::IniFormat), y(testkit::root() + "/b.ini", QSettings::IniFormat);
    // The two files keep their names from call to call, so the keys of an earlier comparison must
    // go first. Otherwise a profile from an earlier, longer list could stay behind and blur the
    // result.
    x.clear();
    y.clear();
    CFile file;
    // SaveSettingToGroup takes a pointer to a record it may change, so it gets copies and the
    // caller's records stay as they are.
    settingStruct ca = a, cb = b;
    file.SaveSettingToGroup(x, &ca);
    file.SaveSettingToGroup(y, &cb);
    // The key lists must be equal before the values are compared, because the loop below walks the
    // keys of x and would miss one that only y has.
    QCOMPARE(x.allKeys(), y.allKeys());
    for (const QString& k : x.allKeys())
        QVERIFY2(x.value(k) == y.value(k), qPrintable(k));
}

}  // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. sync writes the emptied
    // store out at once, so that whoever opens the file next finds nothing in it.
    void init()
    {
        QScopedPointer<QSettings> s(nativeStore());
        s->clear();
        s->sync();
    }

    void roundTripOfEveryPersistedKey()
    {
        settingStruct saved = fullRecord();
        CFile file;
        file.SaveSetting(&saved);
        // The save also sets the version in the caller's record, which fullRecord had left alone.
        QCOMPARE(saved.appVersion, QString("1.26.01"));

        settingStruct loaded = freshRecord();
        file.LoadSetting(&loaded);
        compareRecords(saved, loaded);
        // These fields are checked again one by one because compareRecords sends both records
        // through the save code. A field which that code drops or cuts short would be missing or
        // cut in both files alike and look equal.
        QCOMPARE(loaded.HomePath, saved.HomePath);
        QCOMPARE(loaded.subFolder, uint8_t(0x19));
        QCOMPARE(loaded.automtion, uint16_t(0x80FE));
        QCOMPARE(loaded.prodStatus, 0xFFFFFFFFu);
        QCOMPARE(loaded.loggerStatus, 0x80000003u);
        QCOMPARE(loaded.calHumTmin, -12.75);
        QCOMPARE(loaded.plotLegendPosition, QRectF(0.125, 0.25, 1.5, 0.375));
        // plotLegendPositionCurrent has no key of its own; the load sets it from the stored
        // plotLegendPosition.
        QCOMPARE(loaded.plotLegendPositionCurrent, loaded.plotLegendPosition);
        QCOMPARE(loaded.templateButtons.at(29).caption, QString("Button 29"));
        QCOMPARE(loaded.profiles.size(), 2);
        QCOMPARE(loaded.profiles.at(1).color, QColor(250, 128, 0));
    }

    // Adding, renaming or dropping a key in the save makes this test fail until the list here is
    // changed as well. The indexed keys follow from fullRecord: 30 buttons and two profiles with
    // four keys each, which is 128 names on top of the fixed ones.
    void storeHoldsExactlyTheDocumentedKeys()
    {
        settingStruct s = fullRecord();
        // fullRecord puts this word in no field, so finding it in the file further down points to
        // the password.
        s.calCertFtpPass = "secret";
        CFile file;
        file.SaveSetting(&s);
        QScopedPointer<QSettings> store(nativeStore());
        store->beginGroup("Settings");
        QStringList keys = store->allKeys();
        const QStringList fixed = {
            "appVersion", "HomePath", "modeCelsius", "timeZone", "GMT", "autoSetTab", "language",
            "mktActivationEvergy", "startButtonDelay", "flagAutoUpgradeDisable", "flagItalianTimeZone",
            "apparenceConfFrame", "subFolder", "automtion", "curveWidth", "curveWidth2", "gridWidth", "textSize",
            "backgroundColor", "curveColor", "curveColor2", "textColor", "gridColor", "alarmHHColor", "alarmHColor",
            "alarmLColor", "alarmLLColor", "alarmWidthHH", "alarmWidthH", "alarmWidthL", "alarmWidthLL", "alarmStyle",
            "zoomFitToScreen", "showTitle", "showStatistics", "showLegends", "showStatisticsTable", "showLegendSerial",
            "showLegendDescription", "currentGraphTheme", "curveLogPdfColor", "curveLog2PdfColor", "curveLogPdfWidth",
            "curveLog2PdfWidth", "logPdfAlarmColorHH", "logPdfAlarmColorH", "logPdfAlarmColorL", "logPdfAlarmColorLL",
            "logPdfAlarmWidthHH", "logPdfAlarmWidthH", "logPdfAlarmWidthL", "logPdfAlarmWidthLL", "pdfstatus",
            "csvSepIndex", "csvDecIndex", "prodPath", "prodDeviceName", "prodTemplate", "prodFirmwarePath",
            "prodVersion", "prodNbRecMin", "prodBattMin", "prodNbReset", "prodTempMin", "prodTempMax", "prodHumMin",
            "prodHumMax", "prodDescriptionNumber", "prodStatus", "dataStatus", "calRepLoggerPath", "calRepPdfPath",
            "calRepRefFile", "calRepRefFileHum", "calRepStability", "calRepAccuracy", "calRepStabilityHum",
            "calRepAccuracyHum", "calHumTmin", "calHumTmax", "calRepNbPoints", "calRepNbPointsHum", "calRepAutoSync",
            "flagSoundEnable", "flagCalAsFound", "CalHomePath", "calMergePathTemp", "calMergePathHum",
            "calMergePathFinal", "calCertServerAddress", "calCertFtpUser", "templateButtonPass", "filePathUA",
            "modeRemoteFilePathUA", "plotLegendPosition", "UserAdminLogoutTime", "latestProdSerial1S",
            "latestProdSerial1M", "latestProdSerialLS", "latestProdSerialLM", "latestProdSerial2L", "loggerStatus",
            "profilesCount"};
        QStringList expected = fixed;
        for (int i = 0; i < 30; ++i)
            expected << QString("templateButtonEnable%1").arg(i) << QString("templateButtonText%1").arg(i)
                     << QString("templateButtonPict%1").arg(i) << QString("templateButtonFile%1").arg(i);
        for (int i = 0; i < 2; ++i)
            expected << QString("profileName%1").arg(i) << QString("profileID%1").arg(i)
                     << QString("profileColor%1").arg(i) << QString("profileTemplateFile%1").arg(i);
        // Sorting both lists removes the influence of the order in which allKeys returns them, so
        // what remains is a missing, extra or doubled key.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        // The certificate upload password never reaches a store.
        QFile raw(store->fileName());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.readAll().contains("secret"));
    }

    // A store may still hold a password under calCertFtpPass. The load must not bring it into the
    // record, and after the next save the key must be gone.
    void retiredPasswordKeyIsRemoved()
    {
        {
            // The block ends the QSettings object before CFile opens the store, and its destructor
            // writes out what was set. The same pattern is used in the cases below wherever a
            // store is edited by hand.
            QScopedPointer<QSettings> store(nativeStore());
            store->setValue("Settings/appVersion", "1.26.01");
            store->setValue("Settings/calCertFtpPass", "old-secret");
        }
        settingStruct s = freshRecord();
        CFile file;
        file.LoadSetting(&s);
        QVERIFY(s.calCertFtpPass.isEmpty());
        file.SaveSetting(&s);
        QScopedPointer<QSettings> store(nativeStore());
        QVERIFY(!store->contains("Settings/calCertFtpPass"));
    }

    // A row gives the key to change, the value to store for it, the field to look at and the value
    // expected after the load. An invalid QVariant means that the key is removed. The field name
    // equals the key except for mkt, which is short for its key.
    void missingKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("startButtonDelay missing") << "startButtonDelay" << QVariant() << "startButtonDelay" << QVariant(12);
        // A stored 20 is refused and gives the same 12 as a missing key, while 5 is kept. The rows
        // do not pin down where the limit lies.
        QTest::newRow("startButtonDelay 20") << "startButtonDelay" << QVariant(20) << "startButtonDelay" << QVariant(12);
        QTest::newRow("startButtonDelay 5") << "startButtonDelay" << QVariant(5) << "startButtonDelay" << QVariant(5);
        QTest::newRow("mkt missing") << "mktActivationEvergy" << QVariant() << "mkt" << QVariant(83.1447);
        // Zero and negative numbers are treated like a missing key, so both rows expect 83.1447
        // and not the stored number.
        QTest::newRow("mkt 0") << "mktActivationEvergy" << QVariant(0.0) << "mkt" << QVariant(83.1447);
        QTest::newRow("mkt -1") << "mktActivationEvergy" << QVariant(-1.0) << "mkt" << QVariant(83.1447);
        QTest::newRow("mkt 70") << "mktActivationEvergy" << QVariant(70.5) << "mkt" << QVariant(70.5);
        // 0x000F comes back with 0x0080 added, while 0x002F, which also has bit 0x0020 set, is
        // left alone. With the key missing the result is 0x0080 by itself.
        QTest::newRow("dataStatus 0x000F") << "dataStatus" << QVariant(0x000F) << "dataStatus" << QVariant(0x008F);
        QTest::newRow("dataStatus 0x002F") << "dataStatus" << QVariant(0x002F) << "dataStatus" << QVariant(0x002F);
        QTest::newRow("dataStatus missing") << "dataStatus" << QVariant() << "dataStatus" << QVariant(0x0080);
        // The two fields are one and two bytes wide, and larger stored numbers lose their upper
        // bits. 0x18001 drops bit 16 and gives 0x8001, not the largest possible 0xFFFF; 0x1FF
        // gives 0xFF.
        QTest::newRow("subFolder keeps low byte") << "subFolder" << QVariant(0x1FF) << "subFolder" << QVariant(0xFF);
        QTest::newRow("automtion keeps low word") << "automtion" << QVariant(0x18001) << "automtion" << QVariant(0x8001);
        // The alpha part of a stored colour is not taken over: 0x80123456 is loaded as the opaque
        // 0xFF123456. A missing colour gives opaque black.
        QTest::newRow("colour alpha 0x80") << "curveColor" << QVariant(0x80123456u) << "curveColor"
                                           << QVariant(0xFF123456u);
        QTest::newRow("colour missing") << "curveColor" << QVariant() << "curveColor" << QVariant(0xFF000000u);
        QTest::newRow("HomePath missing") << "HomePath" << QVariant() << "HomePath" << QVariant(QString());
        QTest::newRow("flagAutoUpgradeDisable missing") << "flagAutoUpgradeDisable" << QVariant()
                                                        << "flagAutoUpgradeDisable" << QVariant(false);
        // This field and the next three keep what the record held before the load. Their expected
        // values are the ones missingKeys puts into the record, so the two places must be changed
        // together.
        QTest::newRow("filePathUA missing kept") << "filePathUA" << QVariant() << "filePathUA" << QVariant("before");
        QTest::newRow("modeRemote missing kept") << "modeRemoteFilePathUA" << QVariant() << "modeRemoteFilePathUA"
                                                 << QVariant(1);
        QTest::newRow("logout time missing kept") << "UserAdminLogoutTime" << QVariant() << "UserAdminLogoutTime"
                                                  << QVariant(42);
        QTest::newRow("legend missing kept") << "plotLegendPosition" << QVariant() << "plotLegendPosition"
                                             << QVariant(QRectF(1, 2, 3, 4));
        QTest::newRow("profile colour missing") << "profileColor0" << QVariant() << "profileColor0"
                                                << QVariant(0xFF000000u);
    }
    void missingKeys()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        {
            settingStruct s = fullRecord();
            // With the mode at 0 no shared copy is written, whose complete set of values could
            // hide the change made to the native store.
            s.modeRemoteFilePathUA = 0;
            CFile().SaveSetting(&s);
            QScopedPointer<QSettings> store(nativeStore());
            store->beginGroup("Settings");
            // The store was complete a moment ago, so it now differs from a full one in this
            // single key.
            if (stored.isValid())
                store->setValue(key, stored);
            else
                store->remove(key);
        }
        settingStruct s = freshRecord();
        // These starting values differ from what fullRecord saved, for example 42 against 9 for
        // the logout time and mode 1 against 0. That tells a value that was kept from one that was
        // loaded.
        s.filePathUA = "before";
        s.UserAdminLogoutTime = 42;
        s.modeRemoteFilePathUA = 1;
        s.plotLegendPosition = s.plotLegendPositionCurrent = QRectF(1, 2, 3, 4);
        CFile().LoadSetting(&s);
        QCOMPARE(s.appVersion, QString("1.26.01"));
        // Each field is compared in its own type. A new field name in the table needs a branch
        // here, or the last else makes its row fail.
        if (field == "startButtonDelay")
            QCOMPARE(s.startButtonDelay, expected.toInt());
        else if (field == "mkt")
            QCOMPARE(s.mktActivationEvergy, expected.toDouble());
        else if (field == "dataStatus")
            QCOMPARE(int(s.dataStatus), expected.toInt());
        else if (field == "subFolder")
            QCOMPARE(int(s.subFolder), expected.toInt());
        else if (field == "automtion")
            QCOMPARE(int(s.automtion), expected.toInt());
        else if (field == "curveColor")
            QCOMPARE(s.curveColor.rgba(), expected.toUInt());
        else if (field == "HomePath")
            QCOMPARE(s.HomePath, expected.toString());
        else if (field == "flagAutoUpgradeDisable")
            QCOMPARE(s.flagAutoUpgradeDisable, expected.toBool());
        else if (field == "filePathUA")
            QCOMPARE(s.filePathUA, expected.toString());
        else if (field == "modeRemoteFilePathUA")
            QCOMPARE(s.modeRemoteFilePathUA, expected.toInt());
        else if (field == "UserAdminLogoutTime")
            QCOMPARE(s.UserAdminLogoutTime, expected.toInt());
        else if (field == "plotLegendPosition") {
            QCOMPARE(s.plotLegendPosition, expected.toRectF());
            QCOMPARE(s.plotLegendPositionCurrent, expected.toRectF());
        } else if (field == "profileColor0")
            QCOMPARE(s.profiles.at(0).color.rgba(), expected.toUInt());
        else
            QFAIL("unknown field");
    }

    void storeWithOnlyAVersionGivesTheMissingKeyValues()
    {
        {
            QScopedPointer<QSettings> store(nativeStore());
            store->setValue("Settings/appVersion", "1.26.01");
        }
        // Every field starts away from its missing-key value, so that a field
        // that wrongly keeps its value shows.
        settingStruct s = fullRecord();
        s.modeRemoteFilePathUA = 1;
        // fullRecord leaves this field and the next ones at their fresh values. They have no key
        // in the store, so they get marked values here to show that a load does not touch them.
        s.prodSerial = "1M2400009";
        s.calUpdateCounter = 4;
        s.calNbPoint = 6;
        s.flagRawData = true;
        s.calCertFtpPass = "kept for the run";
        // Taken before the load, because the expected record further down borrows from it the
        // fields that must be kept.
        const settingStruct before = s;
        CFile().LoadSetting(&s);

        // The expected record is built in three layers: fresh values, then the fields set here to
        // their missing-key value, and last the four fields that keep what they held before the
        // load.
        settingStruct expected = freshRecord();
        expected.appVersion = "1.26.01";
        for (QColor* c : {&expected.backgroundColor, &expected.curveColor, &expected.curveColor2, &expected.textColor,
                          &expected.gridColor, &expected.alarmHHColor, &expected.alarmHColor, &expected.alarmLColor,
                          &expected.alarmLLColor, &expected.curveLogPdfColor, &expected.curveLog2PdfColor,
                          &expected.logPdfAlarmColorHH, &expected.logPdfAlarmColorH, &expected.logPdfAlarmColorL,
                          &expected.logPdfAlarmColorLL})
            *c = QColor(0, 0, 0);
        expected.mktActivationEvergy = 83.1447;
        expected.startButtonDelay = 12;
        expected.dataStatus = 0x0080;
        // Both legends may not be hidden at once. With neither key in the store the load turns
        // this one on, which is the rule legendsNeverBothHidden checks too.
        expected.showLegendSerial = true;
        expected.filePathUA = before.filePathUA;
        expected.modeRemoteFilePathUA = before.modeRemoteFilePathUA;
        expected.plotLegendPosition = before.plotLegendPosition;
        expected.UserAdminLogoutTime = before.UserAdminLogoutTime;
        compareRecords(expected, s);
        QCOMPARE(s.curveColor.rgba(), 0xFF000000u);
        QVERIFY(s.profiles.isEmpty());
        // The load sets the current position from the stored one, so without that key it has to
        // stay as it was as well.
        QCOMPARE(s.plotLegendPositionCurrent, before.plotLegendPositionCurrent);
        // Fields without a key keep what they held.
        QCOMPARE(s.prodSerial, before.prodSerial);
        QCOMPARE(s.calUpdateCounter, 4);
        QCOMPARE(s.calNbPoint, 6);
        QVERIFY(s.flagRawData);
        QCOMPARE(s.calCertFtpPass, before.calCertFtpPass);
    }

    void sharedCopyOnlyWhenTheModeSaysSo_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("local") << 0;
        QTest::newRow("shared") << 1;
    }
    void sharedCopyOnlyWhenTheModeSaysSo()
    {
        QFETCH(int, mode);
        // The mode is part of the folder name because init does not clear shared folders. A copy
        // written by the shared row could otherwise make the local row fail.
        const QString shared = testkit::root() + QString("/shared-mode%1").arg(mode);
        QDir().mkpath(shared);
        settingStruct s = fullRecord();
        s.modeRemoteFilePathUA = mode;
        s.filePathUA = shared;
        CFile().SaveSetting(&s);
        QCOMPARE(QFile::exists(shared + "/.settings.ini"), mode != 0);
        // The native store is written in either mode; the shared copy comes in addition to it, not
        // in its place.
        QScopedPointer<QSettings> store(nativeStore());
        QCOMPARE(store->value("Settings/HomePath").toString(), s.HomePath);
    }

    // Both flags go in as false. After a save and a load exactly one of them is on, and it has to
    // be showLegendSerial.
    void legendsNeverBothHidden()
    {
        settingStruct s = fullRecord();
        s.showLegendSerial = s.showLegendDescription = false;
        CFile().SaveSetting(&s);
        settingStruct loaded = freshRecord();
        CFile().LoadSetting(&loaded);
        QVERIFY(loaded.showLegendSerial);
        QVERIFY(!loaded.showLegendDescription);
    }

    // init has left the store empty. The load answers that with an empty appVersion and leaves the
    // rest of the persisted fields as the caller had them.
    void emptyStoreChangesOnlyTheVersion()
    {
        settingStruct before = fullRecord();
        // A marked value, so that the check after the load proves the version was really cleared.
        before.appVersion = "x";
        settingStruct s = before;
        CFile().LoadSetting(&s);
        QVERIFY(s.appVersion.isEmpty());
        // The cleared version is the one difference allowed, so it is put back before the records
        // are compared.
        s.appVersion = before.appVersion;
        compareRecords(before, s);
        QCOMPARE(s.plotLegendPosition, before.plotLegendPosition);
    }

    void damagedStoreChangesNothing()
    {
        QString path;
        {
            // QSettings is asked for the file name only, and the object is gone before the file is
            // written by hand, so it cannot write over that content later.
            QScopedPointer<QSettings> store(nativeStore());
            path = store->fileName();
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length is passed because the data starts with a zero byte, and as a plain C string
        // it would end before its first character. 28 counts the bytes up to the last line break
        // and leaves out the closing zero.
        f.write(QByteArray("\x00\x01\xff[Settings\nappVersion\n=\xfe\xfe\n", 28));
        f.close();
        settingStruct before = fullRecord();
        settingStruct s = before;
        CFile().LoadSetting(&s);
        QVERIFY(s.appVersion.isEmpty());
        s.appVersion = before.appVersion;
        compareRecords(before, s);
    }

    void damagedValueSetsTheFileAside_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("native store") << false;
        QTest::newRow("shared copy") << true;
    }
    // A value Qt cannot parse without running out of memory stopped every start.
    void damagedValueSetsTheFileAside()
    {
        QFETCH(bool, shared);
        const QString folder = testkit::root() + "/shared-damaged";
        QDir().mkpath(folder);
        settingStruct before = fullRecord();
        // Mode and folder are set in both rows, so both files exist each time and the rows differ
        // only in which of them is damaged.
        before.modeRemoteFilePathUA = 1;
        before.filePathUA = folder;
        CFile().SaveSetting(&before);
        const QString path = shared ? folder + "/.settings.ini" : nativeStorePath();
        const QByteArray damaged = damagedStoreText("modeRemoteFilePathUA=1\nfilePathUA=" + folder.toUtf8() + "\n");
        QVERIFY(writeStoreFile(path, damaged));

        CFile file;
        // This record starts with mode 0 and another filePathUA than the saved one. In the shared
        // row both must therefore have come from the native store for the comparison to hold.
        settingStruct s = fullRecord();
        s.appVersion = "x";
        file.LoadSetting(&s);
        if (shared) {
            // The native store's values stand.
            QCOMPARE(s.appVersion, QString("1.26.01"));
            compareRecords(before, s);
        } else {
            // The record keeps what it had, as for any store that cannot be read.
            QVERIFY(s.appVersion.isEmpty());
            s.appVersion = "x";
            // The undamaged shared copy is not used in this row either: with the native store
            // unreadable, the load does not follow the shared folder.
            compareRecords(fullRecord(), s);
        }
        // TakeDamagedFiles hands the list over and empties it, so a damaged file is reported once.
        // The second call below has to return nothing.
        const QList<CFile::DamagedFile> found = file.TakeDamagedFiles();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).path, path);
        QCOMPARE(found.at(0).keptAs, path + ".damaged");
        QVERIFY(file.TakeDamagedFiles().isEmpty());
        QCOMPARE(readStoreFile(path + ".damaged"), damaged);
        // The file was moved and not copied: its old place is free, and its bytes are unchanged
        // under the new name.
        QVERIFY(!QFileInfo::exists(path));

        // The next save writes a fresh file and leaves the damaged one alone; a
        // second damaged file does not replace the first.
        file.SaveSetting(&before);
        // The added text makes the second damaged file differ from the first, so that the check on
        // the first one's content would reveal an overwrite.
        QVERIFY(writeStoreFile(path, damaged + "#2\n"));
        settingStruct again = freshRecord();
        file.LoadSetting(&again);
        // The plain name is already taken, so a number is added: first .damaged, then .damaged1.
        QCOMPARE(file.TakeDamagedFiles().at(0).keptAs, path + ".damaged1");
        QCOMPARE(readStoreFile(path + ".damaged"), damaged);
        // The last round shows that a save after two damaged files gives a store that loads whole
        // and has nothing to report.
        file.SaveSetting(&before);
        settingStruct third = freshRecord();
        file.LoadSetting(&third);
        QVERIFY(file.TakeDamagedFiles().isEmpty());
        compareRecords(before, third);
    }

    void legacyMigration_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("rewritten");
        // In a store of version 1.04.79 the languages 0 to 9 are renumbered through this table: 0
        // becomes 3, 6 becomes 7 and 9 becomes 0. Numbers outside it, such as 10, 11 and -1, stay
        // as they are, but the store is still rewritten.
        const int table[10] = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};
        for (int i = 0; i < 10; ++i)
            QTest::addRow("1.04.79 language %d", i) << "1.04.79" << i << table[i] << true;
        QTest::newRow("1.04.79 language 10") << "1.04.79" << 10 << 10 << true;
        QTest::newRow("1.04.79 language 11") << "1.04.79" << 11 << 11 << true;
        QTest::newRow("1.04.79 language -1") << "1.04.79" << -1 << -1 << true;
        // The migration asks for exactly the text 1.04.79. One more blank or digit, or another
        // last character, leaves both the language and the stored version untouched.
        QTest::newRow("trailing blank") << "1.04.79 " << 0 << 0 << false;
        QTest::newRow("extra digit") << "1.04.790" << 0 << 0 << false;
        QTest::newRow("other letter") << "1.04.7a" << 0 << 0 << false;
        QTest::newRow("current version") << "1.26.01" << 0 << 0 << false;
    }
    void legacyMigration()
    {
        QFETCH(QString, version);
        QFETCH(int, stored);
        QFETCH(int, expected);
        QFETCH(bool, rewritten);
        {
            QScopedPointer<QSettings> store(nativeStore());
            store->setValue("Settings/appVersion", version);
            store->setValue("Settings/language", stored);
        }
        settingStruct s = freshRecord();
        CFile().LoadSetting(&s);
        QCOMPARE(s.language, expected);
        QScopedPointer<QSettings> store(nativeStore());
        // Storing the new version is what prevents a second renumbering. Without it a language of
        // 0 would become 3 at the first load and 6 at the next.
        QCOMPARE(store->value("Settings/appVersion").toString(), rewritten ? QString("1.26.01") : version);
        if (rewritten) {
            QCOMPARE(store->value("Settings/language").toInt(), expected);
            // A second load finds the current version and remaps nothing.
            settingStruct again = freshRecord();
            CFile().LoadSetting(&again);
            QCOMPARE(again.language, expected);
        }
    }

    void sharedCopyOverridesNative()
    {
        const QString shared = testkit::root() + "/shared";
        QDir().mkpath(shared);
        settingStruct s = fullRecord();
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = shared;
        s.flagCalAsFound = true;
        s.calRepAutoSync = true;
        CFile().SaveSetting(&s);
        QVERIFY(QFile::exists(shared + "/.settings.ini"));
        {
            // Another computer saved to the shared copy: its values win.
            QSettings copy(shared + "/.settings.ini", QSettings::IniFormat);
            copy.setValue("Settings/HomePath", "/from/shared");
            copy.setValue("Settings/language", 10);
            // A key missing from the shared copy is not filled in from the native store:
            // flagCalAsFound ends as false although the native store holds true. filePathUA,
            // removed as well, keeps the folder that the native store named.
            copy.remove("Settings/flagCalAsFound");
            copy.remove("Settings/filePathUA");
        }
        settingStruct loaded = freshRecord();
        CFile().LoadSetting(&loaded);
        QCOMPARE(loaded.HomePath, QString("/from/shared"));
        QCOMPARE(loaded.language, 10);
        QCOMPARE(loaded.flagCalAsFound, false);
        // This flag is still in the shared copy, which shows that the other one fell to false
        // because its key was removed and not because the copy was ignored.
        QCOMPARE(loaded.calRepAutoSync, true);
        QCOMPARE(loaded.filePathUA, shared);
        QCOMPARE(loaded.modeRemoteFilePathUA, 1);
    }

    void sharedCopyAbsentOrEmptyChangesNothing()
    {
        const QString shared = testkit::root() + "/shared-empty";
        QDir().mkpath(shared);
        settingStruct s = fullRecord();
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = shared;
        CFile().SaveSetting(&s);
        // The mode stays on and the folder exists, but the file is gone, so the native values have
        // to stand alone.
        QFile::remove(shared + "/.settings.ini");
        settingStruct a = freshRecord();
        CFile().LoadSetting(&a);
        compareRecords(s, a);
        // A copy without a version changes nothing either.
        QSettings copy(shared + "/.settings.ini", QSettings::IniFormat);
        copy.setValue("Settings/HomePath", "/ignored");
        // The object lives on during the load below, so the key must be written to the file
        // explicitly.
        copy.sync();
        settingStruct b = freshRecord();
        CFile().LoadSetting(&b);
        compareRecords(s, b);
    }

    // The native store is old and points to a shared copy that is current. The migration ends with
    // a save, so the copy must be read before it; in the other order the save could put the native
    // values over the HomePath that only the copy holds.
    void legacySharedCopyIsReadBeforeTheMigrationSave()
    {
        const QString shared = testkit::root() + "/shared-legacy";
        QDir().mkpath(shared);
        {
            QScopedPointer<QSettings> store(nativeStore());
            store->setValue("Settings/appVersion", "1.04.79");
            store->setValue("Settings/language", 0);
            store->setValue("Settings/modeRemoteFilePathUA", 1);
            store->setValue("Settings/filePathUA", shared);
            QSettings copy(shared + "/.settings.ini", QSettings::IniFormat);
            copy.setValue("Settings/appVersion", "1.26.01");
            copy.setValue("Settings/language", 2);
            copy.setValue("Settings/HomePath", "/shared/home");
            copy.setValue("Settings/modeRemoteFilePathUA", 1);
        }
        settingStruct s = freshRecord();
        CFile().LoadSetting(&s);
        QCOMPARE(s.HomePath, QString("/shared/home"));
        // The 2 comes straight from the shared copy. A 3 would mean that the native 0 was
        // renumbered and kept, and a 5 that the table was applied to the value of the copy.
        QCOMPARE(s.language, 2);
        QSettings copy(shared + "/.settings.ini", QSettings::IniFormat);
        QCOMPARE(copy.value("Settings/HomePath").toString(), QString("/shared/home"));
        QScopedPointer<QSettings> store(nativeStore());
        QCOMPARE(store->value("Settings/appVersion").toString(), QString("1.26.01"));
    }

    void unwritableSharedFolderKeepsNativeStore()
    {
        settingStruct s = fullRecord();
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = testkit::root() + "/no/such/folder";
        CFile().SaveSetting(&s);
        // Saving does not create a missing shared folder, and the native store still takes the
        // complete record, as the load below shows.
        QVERIFY(!QFileInfo::exists(s.filePathUA));
        settingStruct loaded = freshRecord();
        CFile().LoadSetting(&loaded);
        compareRecords(s, loaded);

        // A read-only shared folder (not testable as root, where every folder is writable).
        const QString ro = testkit::root() + "/readonly";
        QDir().mkpath(ro);
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        s.filePathUA = ro;
        CFile().SaveSetting(&s);
        settingStruct again = freshRecord();
        CFile().LoadSetting(&again);
        QCOMPARE(again.HomePath, s.HomePath);
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // A shared copy that cannot be written or read (a folder in its place),
        // whoever runs the test: the save is refused and said, and the native store
        // keeps what it held, so that no later start takes a change said not stored.
        const QString blocked = testkit::root() + "/blocked";
        QDir().mkpath(blocked + "/.settings.ini");
        // These are the values the native store holds from the previous save. They are kept apart
        // because s gets new ones before the save that is refused.
        const QString homeBefore = s.HomePath;
        const QString folderBefore = s.filePathUA;
        s.filePathUA = blocked;
        s.HomePath = "/after/block";
        CFile file;
        // A missing folder did not stop the native save above, but a copy whose place is blocked
        // refuses the save as a whole. The caller learns it from the return value and
        // NotSavedText.
        QVERIFY(!file.SaveSetting(&s));
        QVERIFY2(file.NotSavedText().startsWith("The file could not be saved: " + blocked + "/.settings.ini"),
                 qPrintable(file.NotSavedText()));
        QVERIFY(QFileInfo(blocked + "/.settings.ini").isDir());
        settingStruct third = freshRecord();
        CFile().LoadSetting(&third);
        QCOMPARE(third.HomePath, homeBefore);
        QCOMPARE(third.filePathUA, folderBefore);
    }

    // A healthy store reads whatever the system's temporary folder is: its text is parsed
    // in memory, so a temporary folder that is read-only, out of inodes or full changes
    // nothing, and no "Remote path" is lost; calibration texts likewise.
    void healthyStoreReadsWhateverTheTemporaryFolder_data()
    {
        QTest::addColumn<QString>("tmp");
        QTest::newRow("TMPDIR read-only") << "read-only";
        QTest::newRow("TMPDIR out of inodes") << "no inodes";
        QTest::newRow("TMPDIR full") << "full";
    }
    void healthyStoreReadsWhateverTheTemporaryFolder()
    {
        QFETCH(QString, tmp);
        const QString shared = testkit::root() + "/shared-tmp";
        QDir().mkpath(shared);
        settingStruct s = fullRecord();
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = shared;
        // The store is saved before TMPDIR is changed, so the load alone meets the unusable
        // folder.
        QVERIFY(CFile().SaveSetting(&s));
        const QString folder = testkit::root() + "/tmp-" + QString(QTest::currentDataTag()).replace(' ', '-');
        QVERIFY(QDir().mkpath(folder));
        testkit::ReadOnlyFolders readOnly;
        testkit::NoInodesLeft noInodes;
        testkit::FullDisk full;
        QString why;
        const bool made = tmp == "read-only" ? readOnly.protect(folder, &why)
                          : tmp == "no inodes" ? noInodes.mount(folder, &why)
                                               : full.mount(folder, &why);
        // Where the folder cannot be brought into the wanted state on this machine, the row is
        // skipped with the helper's reason and does not count as failed.
        if (!made)
            QSKIP(qPrintable(why));
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder));
        // The guard runs on each way out of the function, also after a failed check, so that the
        // tests that follow do not run with the unusable folder.
        auto tmpBack = qScopeGuard([&] { qputenv("TMPDIR", oldTmp); });
        // Proves that Qt took the new TMPDIR. Without this check the case could pass while still
        // using the usual temporary folder.
        QCOMPARE(QDir::tempPath(), folder);
        settingStruct loaded = freshRecord();
        CFile file;
        file.LoadSetting(&loaded);
        QStringList said;
        // The load should report nothing. Path and reason are collected so that a failure says
        // which file was refused and why.
        for (const CFile::DamagedFile& d : file.TakeDamagedFiles())
            said << d.path + ": " + d.refusal;
        QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
        QCOMPARE(loaded.filePathUA, shared);
        QCOMPARE(loaded.modeRemoteFilePathUA, 1);
        QCOMPARE(loaded.HomePath, s.HomePath);
        QString calDate, error;
        // The value is copied out inside the callback, the one place here where the parsed
        // settings are at hand; error then explains a parse that failed.
        QVERIFY2(ScratchFile::parseIni("[Settings]\ncalDate=01/02/2026\n",
                                       [&](QSettings& ini) { calDate = ini.value("Settings/calDate").toString(); }, &error),
                 qPrintable(error));
        QCOMPARE(calDate, QString("01/02/2026"));
    }

    // A store whose text cannot be parsed (no /proc, hidden in the test's own mount
    // namespace) is said, so that a "Remote path" it names is not silently left for a
    // local user folder: in words that name the program's own copy that failed, never
    // as a damaged store, and nothing is set aside.
    void storeThatCannotBeParsedIsSaid()
    {
        const QString shared = testkit::root() + "/shared-unparsed";
        QDir().mkpath(shared);
        settingStruct s = fullRecord();
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = shared;
        QVERIFY(CFile().SaveSetting(&s));
        // privateMounts returns an empty text on success and a reason otherwise. Without a mount
        // namespace of its own the test would hide /proc from the rest of the system, so it stops
        // here in that case.
        if (!testkit::privateMounts().isEmpty())
            QSKIP(qPrintable(testkit::privateMounts()));
        // The empty file system covers /proc, so a path below it no longer exists. Opening one
        // fails with ENOENT, the error that the expected refusal text is built from.
        QVERIFY(::mount("tmpfs", "/proc", "tmpfs", 0, "size=16k") == 0);
        settingStruct loaded = freshRecord();
        CFile file;
        file.LoadSetting(&loaded);
        const QList<CFile::DamagedFile> damaged = file.TakeDamagedFiles();
        // /proc is brought back before the results are checked, because a failed check leaves the
        // function at once and would keep it hidden from later tests. MNT_DETACH removes the mount
        // even if something still uses it.
        QVERIFY(::umount2("/proc", MNT_DETACH) == 0);
        QStringList said;
        for (const CFile::DamagedFile& d : damaged)
            said << d.path;
        QVERIFY2(said.contains(nativeStorePath()), qPrintable(said.join(", ")));
        // A refusal leaves keptAs empty and gives its reason in refusal, whereas a damaged file
        // that was moved has its new path in keptAs.
        for (const CFile::DamagedFile& d : damaged) {
            QCOMPARE(d.refusal, StoreFile::notParsed(d.path, ENOENT));
            QVERIFY(d.keptAs.isEmpty());
        }
        // Nothing was set aside or changed: with /proc back the store reads as saved.
        settingStruct again = freshRecord();
        CFile().LoadSetting(&again);
        QCOMPARE(again.filePathUA, shared);
        QCOMPARE(again.modeRemoteFilePathUA, 1);
    }

    void unreadableNativeStoreChangesNothing()
    {
        QString path;
        {
            QScopedPointer<QSettings> store(nativeStore());
            path = store->fileName();
        }
        QFile::remove(path);
        // A folder now stands where the store's file should be, so opening it as a file fails
        // whoever runs the test.
        QVERIFY(QDir().mkpath(path));
        settingStruct before = fullRecord();
        settingStruct s = before;
        CFile().LoadSetting(&s);
        QVERIFY(s.appVersion.isEmpty());
        s.appVersion = before.appVersion;
        compareRecords(before, s);
        // Saving fails quietly and loses nothing of the record.
        CFile().SaveSetting(&s);
        compareRecords(before, s);
        // The folder must go again, or init could not write the store's file for the next test.
        QDir(path).removeRecursively();
    }

    void damagedProfileCountIsBounded_data()
    {
        QTest::addColumn<int>("count");
        // A count a few past the profiles held: the store's other keys once let it
        // through as blank profiles.
        QTest::newRow("a few more") << 5;
        QTest::newRow("huge") << 2147483647;
    }

    void damagedProfileCountIsBounded()
    {
        QFETCH(int, count);
        // The store gets keys for two profiles, while its count will claim 5 or 2147483647. The
        // load has to stop at the entries really held and must not add blank ones.
        settingStruct s = fullRecord();
        QCOMPARE(s.profiles.size(), 2);
        CFile().SaveSetting(&s);
        {
            QScopedPointer<QSettings> store(nativeStore());
            store->setValue("Settings/profilesCount", count);
        }
        // A load or save that ran to the damaged count would never end: the suite's
        // time-out says so, not a clock here.
        settingStruct loaded = freshRecord();
        CFile().LoadSetting(&loaded);
        QCOMPARE(loaded.profiles.size(), 2);
        // An unrelated change saved over the damaged count adds no profile either.
        {
            // This window has read the wrong count but changes only HomePath. With a count of 5,
            // its save must not write profiles 2 to 4, which never existed.
            settingStruct other = freshRecord();
            CFile file;
            file.LoadSetting(&other);
            other.HomePath = "/elsewhere";
            QVERIFY(file.SaveSetting(&other));
            settingStruct again = freshRecord();
            CFile().LoadSetting(&again);
            QCOMPARE(again.profiles.size(), 2);
        }
        QCOMPARE(loaded.profiles.at(0).name, QString("P one"));
        QCOMPARE(loaded.profiles.at(1).templateFile, QString("/b.vtd"));
        // Saving over the damaged count rewrites it.
        loaded.profiles = s.profiles;
        CFile().SaveSetting(&loaded);
        QScopedPointer<QSettings> store(nativeStore());
        QCOMPARE(store->value("Settings/profilesCount").toInt(), 2);
    }

    void deletedProfilesStayDeleted()
    {
        settingStruct s = fullRecord();
        CFile().SaveSetting(&s);
        s.profiles.removeLast();
        // Profiles are stored under indexed keys, so a shorter list must also delete the keys past
        // its end. Otherwise the removed entry would stay behind in the store.
        CFile().SaveSetting(&s);
        settingStruct a = freshRecord();
        CFile().LoadSetting(&a);
        QCOMPARE(a.profiles.size(), 1);
        s.profiles.clear();
        CFile().SaveSetting(&s);
        settingStruct b = freshRecord();
        CFile().LoadSetting(&b);
        QVERIFY(b.profiles.isEmpty());
        QScopedPointer<QSettings> store(nativeStore());
        // The key itself is checked, since a count of 0 would hide entries that were left behind.
        QVERIFY(!store->contains("Settings/profileName0"));
    }

    // Two windows on one store (the native one, or the shared copy of a shared user
    // folder): each reads it, then each saves its own change; neither puts back what
    // the other changed.
    void twoWindowsKeepEachOthersChanges_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("native store") << false;
        QTest::newRow("shared copy") << true;
    }
    void twoWindowsKeepEachOthersChanges()
    {
        QFETCH(bool, shared);
        const QString folder = testkit::root() + "/shared-two";
        QDir().mkpath(folder);
        {
            settingStruct s = fullRecord();
            s.modeRemoteFilePathUA = shared ? 1 : 0;
            s.filePathUA = shared ? folder : QString();
            s.HomePath = "/old/home";
            s.timeZone = "Europe/Paris";
            CFile().SaveSetting(&s);
        }
        // One CFile for each window, kept from the load to the last save. A save has to know what
        // its own window had read in order to tell that window's changes from values that are
        // merely old.
        CFile fileA, fileB;
        settingStruct a = freshRecord(), b = freshRecord();
        fileA.LoadSetting(&a);
        fileB.LoadSetting(&b);
        QCOMPARE(a.HomePath, QString("/old/home"));
        a.HomePath = "/new/home";
        fileA.SaveSetting(&a);
        // This window read /old/home before the other one changed it. Its save must write the new
        // time zone without putting the old path back.
        b.timeZone = "Asia/Tokyo";
        fileB.SaveSetting(&b);
        // Each again, over the other's change.
        a.language = 4;
        // The first window had read Europe/Paris, and its second save must not undo the Asia/Tokyo
        // stored in between.
        fileA.SaveSetting(&a);

        settingStruct later = freshRecord();
        CFile().LoadSetting(&later);
        QCOMPARE(later.HomePath, QString("/new/home"));
        QCOMPARE(later.timeZone, QString("Asia/Tokyo"));
        QCOMPARE(later.language, 4);
        if (shared) {
            QSettings copy(folder + "/.settings.ini", QSettings::IniFormat);
            QCOMPARE(copy.value("Settings/HomePath").toString(), QString("/new/home"));
            QCOMPARE(copy.value("Settings/timeZone").toString(), QString("Asia/Tokyo"));
        }
        // In the shared row too, the native store must end up with the changes of both windows,
        // not only the shared copy.
        QScopedPointer<QSettings> store(nativeStore());
        QCOMPARE(store->value("Settings/HomePath").toString(), QString("/new/home"));
        QCOMPARE(store->value("Settings/timeZone").toString(), QString("Asia/Tokyo"));
    }

    // Two windows change a list stored as indexed keys (the profiles, found by their id;
    // the template buttons, by their place) after both read it, each step saved at once
    // by the window named. The stored list holds every change once, or the step that
    // met a change of the same entry elsewhere is refused, said, and that window reads
    // the list again. Steps: "<window> add|remove|rename <id>" for profiles,
    // "<window> button <n>" for a button's new caption.
    void twoWindowsChangeOneList_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QStringList>("steps");
        // Steps are counted from 0, so "1" means the second step, and an empty text means that
        // none is refused.
        QTest::addColumn<QString>("refused");  // the steps refused, as their numbers
        QTest::addColumn<QStringList>("stored");
        for (const bool shared : {false, true}) {
            const char* where = shared ? " (shared copy)" : "";
            QTest::addRow("remove in one, add in the other%s", where)
                << shared << QStringList{"A remove P0", "B add P3"} << "" << QStringList{"P1", "P2", "P3"};
            // The windows have gone apart when the second round starts: A did not add P3, and B
            // did not remove P0. The stored list must still hold both earlier changes, followed by
            // the two new entries in the order they were saved.
            QTest::addRow("then add in both%s", where)
                << shared << QStringList{"A remove P0", "B add P3", "A add FromA", "B add FromB"} << ""
                << QStringList{"P1", "P2", "P3", "FromA", "FromB"};
            QTest::addRow("add in both%s", where)
                << shared << QStringList{"A add FromA", "B add FromB"} << ""
                << QStringList{"P0", "P1", "P2", "FromA", "FromB"};
            // B removes an entry that A has changed since B read it, so the removal is refused and
            // the renamed profile stays.
            QTest::addRow("rename in one, remove in the other%s", where)
                << shared << QStringList{"A rename P1", "B remove P1"} << "1"
                << QStringList{"P0", "P1 renamed", "P2"};
            // In this order the entry is already gone when A renames it, and the refused rename
            // must not bring it back.
            QTest::addRow("remove in one, rename in the other%s", where)
                << shared << QStringList{"B remove P1", "A rename P1"} << "1" << QStringList{"P0", "P2"};
            // The same id added a second time is a clash and not a second entry, so P3 is stored
            // once.
            QTest::addRow("the same profile added in both%s", where)
                << shared << QStringList{"A add P3", "B add P3"} << "1" << QStringList{"P0", "P1", "P2", "P3"};
            // After the refusal B holds the list as stored, with the renamed P1 in it, so the same
            // removal is accepted when it is tried again.
            QTest::addRow("refused, then made on the list read again%s", where)
                << shared << QStringList{"A rename P1", "B remove P1", "B remove P1"} << "1"
                << QStringList{"P0", "P2"};
            // Splitting "A add " at the blanks gives an empty third part, which becomes the id. An
            // entry without an id cannot be matched between two lists, so even the unrelated
            // addition in B is refused.
            QTest::addRow("a profile without an id, changed elsewhere%s", where)
                << shared << QStringList{"A add ", "B add P3"} << "1" << QStringList{"P0", "P1", "P2", ""};
            // Buttons are matched by their index. 3 and 7 do not meet, while in the row below both
            // windows change button 3 and the second save is refused.
            QTest::addRow("other buttons in each%s", where)
                << shared << QStringList{"A button 3", "B button 7"} << "" << QStringList{"P0", "P1", "P2"};
            QTest::addRow("the same button in both%s", where)
                << shared << QStringList{"A button 3", "B button 3"} << "1" << QStringList{"P0", "P1", "P2"};
        }
    }
    void twoWindowsChangeOneList()
    {
        QFETCH(bool, shared);
        QFETCH(QStringList, steps);
        QFETCH(QString, refused);
        QFETCH(QStringList, stored);
        const QString folder = testkit::root() + "/shared-list";
        // The rows use one folder name between them, so the copy left by the previous row has to
        // go first.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        {
            settingStruct s = fullRecord();
            s.modeRemoteFilePathUA = shared ? 1 : 0;
            s.filePathUA = shared ? folder : QString();
            s.profiles.clear();
            // Name and id start out equal. A rename step changes the name alone, so later steps
            // still find the entry by its id.
            for (int i = 0; i < 3; ++i)
                s.profiles.append({QString("P%1").arg(i), QString("P%1").arg(i), QColor(i, 2, 3), "/t.vtd"});
            CFile().SaveSetting(&s);
        }
        CFile fileA, fileB;
        settingStruct a = freshRecord(), b = freshRecord();
        fileA.LoadSetting(&a);
        fileB.LoadSetting(&b);
        QCOMPARE(a.profiles.size(), 3);
        for (int n = 0; n < steps.size(); ++n) {
            const QStringList step = steps.at(n).split(' ');
            CFile& file = step.at(0) == "A" ? fileA : fileB;
            settingStruct& s = step.at(0) == "A" ? a : b;
            // Kept for TakeBack, which needs the record as it was before a step that is refused.
            const settingStruct before = s;
            // The third word is a profile id or, in a button step, the index into templateButtons.
            const QString id = step.at(2);
            // Stays -1 when no profile has this id. Add and button steps do not use it; a remove
            // or rename step must name a profile that its window holds at that moment.
            int at = -1;
            for (int i = 0; i < s.profiles.size(); ++i)
                if (s.profiles.at(i).id == id)
                    at = i;
            if (step.at(1) == "add")
                s.profiles.append({id, id, Qt::white, QString()});
            else if (step.at(1) == "remove")
                s.profiles.removeAt(at);
            else if (step.at(1) == "rename")
                s.profiles[at].name = id + " renamed";
            else
                s.templateButtons[id.toInt()].caption = step.at(0) + " caption";
            // Splitting an empty text gives one empty entry, which equals no step number, so a row
            // without refusals expects each save to succeed.
            const bool isRefused = refused.split(',').contains(QString::number(n));
            QVERIFY2(file.SaveSetting(&s) == !isRefused, qPrintable(steps.at(n)));
            if (!isRefused)
                continue;
            QCOMPARE(file.NotSavedText(), step.at(1) == "button"
                                              ? QString("The template buttons were changed elsewhere; they are read again.")
                                              : QString("The profiles were changed elsewhere; they are read again."));
            // TakeBack drops the refused change and brings the list up to date; afterwards the
            // record must equal what a fresh load gives, which the comparison below checks.
            file.TakeBack(&s, before);
            // The window shows the list as stored now.
            settingStruct now = freshRecord();
            CFile().LoadSetting(&now);
            compareRecords(s, now);
        }
        settingStruct later = freshRecord();
        CFile().LoadSetting(&later);
        QStringList names;
        for (const profileStruct& p : later.profiles)
            names << p.name;
        QCOMPARE(names, stored);
        // 3 and 7 are the buttons the rows change. The first step on a button decides its caption,
        // because a second one on the same button is refused: "A button 3" followed by "B button
        // 3" leaves "A caption". An untouched button keeps its text from fullRecord.
        for (const int button : {3, 7}) {
            QString expected;
            for (const QString& step : steps)
                if (step.endsWith(QString("button %1").arg(button)) && expected.isEmpty())
                    expected = QString(step.at(0)) + " caption";
            QCOMPARE(later.templateButtons.at(button).caption, expected.isEmpty() ? QString("Button %1").arg(button) : expected);
        }
        if (shared) {
            // The native store holds the same list.
            QScopedPointer<QSettings> native(nativeStore());
            // The count is enough here, since the names were already checked through a load, which
            // in this row takes the shared copy's values over the native ones.
            QCOMPARE(native->value("Settings/profilesCount").toInt(), stored.size());
        }
    }

    // A key the window did not change is not written back: one another window (or an
    // older version) removed stays removed; one the store never held is filled in.
    void keysNotChangedAreNotWrittenBack()
    {
        settingStruct s = fullRecord();
        CFile().SaveSetting(&s);
        {
            QScopedPointer<QSettings> store(nativeStore());
            // Removed before the window loads, so this window never saw the key. Its save fills
            // the key in with the empty text the record got for it, not with the text saved at the
            // start.
            store->remove("Settings/calRepLoggerPath");
        }
        CFile window;
        settingStruct mine = freshRecord();
        window.LoadSetting(&mine);
        {
            QScopedPointer<QSettings> store(nativeStore());
            // Removed after the window has read it. The window does not change the time zone, so
            // its save must leave the key out and not bring the old value back.
            store->remove("Settings/timeZone");
        }
        mine.HomePath = "/changed/home";
        QVERIFY(window.SaveSetting(&mine));
        QScopedPointer<QSettings> store(nativeStore());
        QCOMPARE(store->value("Settings/HomePath").toString(), QString("/changed/home"));
        QVERIFY(!store->contains("Settings/timeZone"));
        QVERIFY(store->contains("Settings/calRepLoggerPath"));
        QCOMPARE(store->value("Settings/calRepLoggerPath").toString(), QString());
    }

    // The index in a key name is written without leading zeros and runs from 0 to 29. These names
    // are the stored format: building them differently would leave the buttons of existing stores
    // unread.
    void templateButtonKeysAreDecimalFromZero()
    {
        settingStruct s = fullRecord();
        CFile().SaveSetting(&s);
        QScopedPointer<QSettings> store(nativeStore());
        QCOMPARE(store->value("Settings/templateButtonText0").toString(), QString("Button 0"));
        QCOMPARE(store->value("Settings/templateButtonText29").toString(), QString("Button 29"));
        QVERIFY(!store->contains("Settings/templateButtonText00"));
        QVERIFY(!store->contains("Settings/templateButtonText30"));
        // A colour is stored as one 32-bit number with the alpha part in its top byte, so shifting
        // by 24 bits leaves the alpha, which must be 0xFF for opaque.
        QCOMPARE(store->value("Settings/curveColor").toUInt() >> 24, 0xFFu);
    }
};
BRELVANA_TEST(TestSettingsStore)
#include "tst_settingsstore.moc"
