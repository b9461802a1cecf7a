/*
 * Checks what the preferences dialog writes into a settingStruct when a graph theme is chosen or
 * everything is put back to factory values, and how a time zone becomes a one-byte code. The reset
 * tests first fill the struct with values that differ from the expected ones, then build CSettings
 * over its address, call the reset and read the same struct, so the struct must outlive the
 * dialog. The zone code is tested directly through static functions and again through the full
 * reset, where the pinned clock decides whether daylight-saving time applies.
 */
#include "brelvanatest.h"
#include "clock.h"
#include "csettings.h"
#include "settingstruct.h"

#include <QTimeZone>

class TestFactoryDefaults : public QObject
{
    Q_OBJECT
private slots:
    void graphThemes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("grid");
        // An odd colour that no theme uses: finding it again after the call proves that the field
        // was not written.
        const QColor kept(1, 2, 3);
        QTest::newRow("White") << 1 << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(230, 230, 230);
        QTest::newRow("Grey") << 2 << QColor(230, 230, 230) << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(204, 204, 204);
        QTest::newRow("Dark") << 3 << QColor(0, 0, 0) << QColor(255, 255, 0) << QColor(200, 200, 200)
                              << QColor(76, 76, 76);
        // Numbers outside 1 to 3 leave these four colours alone, but graphThemes() still expects
        // the number itself to be stored and the alarm settings to be reset.
        QTest::newRow("none keeps colours") << 0 << kept << kept << kept << kept;
        QTest::newRow("7 keeps colours") << 7 << kept << kept << kept << kept;
    }
    void graphThemes()
    {
        QFETCH(int, theme);
        QFETCH(QColor, background);
        QFETCH(QColor, curve);
        QFETCH(QColor, text);
        QFETCH(QColor, grid);
        settingStruct s;
        s.backgroundColor = s.curveColor = s.textColor = s.gridColor = s.curveColor2 = QColor(1, 2, 3);
        s.alarmHHColor = QColor(9, 9, 9);
        s.alarmWidthHH = 9;
        s.curveLogPdfColor = QColor(5, 5, 5);
        CSettings dialog(nullptr, &s);
        dialog.SetGraphTheme(theme);
        // The number is stored as given, so 0 and 7 end up in currentGraphTheme too, although no
        // palette belongs to them.
        QCOMPARE(s.currentGraphTheme, theme);
        QCOMPARE(s.backgroundColor, background);
        QCOMPARE(s.curveColor, curve);
        QCOMPARE(s.textColor, text);
        QCOMPARE(s.gridColor, grid);
        // For other numbers the second curve's colour is left unchecked.
        if (theme >= 1 && theme <= 3)
            QCOMPARE(s.curveColor2, QColor(0, 180, 0));
        // From here on the expectations do not depend on the theme. The 9, 9, 9 colour and the
        // width 9 set above must be gone even for themes 0 and 7.
        QCOMPARE(s.alarmHHColor, QColor(255, 0, 0));
        QCOMPARE(s.alarmHColor, QColor(255, 102, 102));
        QCOMPARE(s.alarmLColor, QColor(102, 102, 255));
        QCOMPARE(s.alarmLLColor, QColor(0, 0, 255));
        QCOMPARE((QList<int>{s.alarmWidthHH, s.alarmWidthH, s.alarmWidthL, s.alarmWidthLL}), (QList<int>{3, 2, 2, 3}));
        QCOMPARE((QList<int>{s.curveWidth, s.curveWidth2, s.gridWidth, s.textSize}), (QList<int>{3, 3, 1, 12}));
        // The PDF colours belong to another button.
        QCOMPARE(s.curveLogPdfColor, QColor(5, 5, 5));
    }

    // Three groups of fields are checked: those that get a fixed default, the zone code, which is
    // worked out from the kept time zone, and those that must survive the reset.
    void setAllDefault()
    {
        settingStruct s;
        s.HomePath = "/kept/home";
        s.CalHomePath = "/kept/cal";
        s.profiles.append(profileStruct{"p", "1", QColor(1, 1, 1), "/p.vtd"});
        s.showTitle = true;
        s.startButtonDelay = 4;
        // Bit 0 is clear here and other bits are set, so the expected 1 shows that the whole word
        // is replaced and not just one bit switched on.
        s.automtion = 0x80FE;
        s.pdfstatus = 0x0002;
        s.dataStatus = 0x0030;
        s.subFolder = 0x19;
        s.language = 9;
        s.flagSoundEnable = s.flagRawData = s.flagExtBrute = s.flagForceLcdOn = s.flagCalAsFound = true;
        s.calNbPoint = 5;
        // Index 31 lies past the 5 put in calNbPoint, so a reset that cleared just the first
        // calNbPoint entries would leave 1.5 here and fail.
        s.calRef[31] = 1.5;
        s.calLogg[0] = 2.5;
        s.calRepLoggerPath = s.calRepPdfPath = s.calMergePathTemp = s.calMergePathHum = s.calMergePathFinal = "x";
        s.mktActivationEvergy = 1.0;
        s.timeZone = "UTC";
        // Does not match UTC on purpose. The reset keeps the zone and must derive the code from it
        // again, which gives 0x00.
        s.GMT = 0x7F;
        CSettings dialog(nullptr, &s);
        dialog.SetAllDefault();
        QVERIFY(s.modeCelsius);
        QCOMPARE(s.automtion, uint16_t(1));
        QCOMPARE(s.autoSetTab, 1);
        QCOMPARE(s.alarmStyle, 1);
        QVERIFY(!s.zoomFitToScreen && !s.showStatistics && s.showLegends);
        QCOMPARE(s.currentGraphTheme, 1);
        QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.curveLog2PdfColor, QColor(0, 180, 0));
        QCOMPARE(s.logPdfAlarmColorH, QColor(255, 102, 102));
        QCOMPARE((QList<int>{s.curveLogPdfWidth, s.curveLog2PdfWidth, s.logPdfAlarmWidthHH, s.logPdfAlarmWidthH,
                             s.logPdfAlarmWidthL, s.logPdfAlarmWidthLL}),
                 (QList<int>{2, 2, 1, 1, 1, 1}));
        QCOMPARE(s.pdfstatus, uint16_t(0x0001));
        QCOMPARE(s.dataStatus, uint16_t(0x00BF));
        QCOMPARE(s.mktActivationEvergy, 83.1447);
        QCOMPARE(s.subFolder, uint8_t(0));
        QCOMPARE(s.calNbPoint, 0);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing against 0.0, so
        // the value has to be exactly zero.
        QCOMPARE(s.calRef[31], 0.0);
        QCOMPARE(s.calLogg[0], 0.0);
        QVERIFY(!s.flagSoundEnable && !s.flagRawData && !s.flagExtBrute && !s.flagForceLcdOn && !s.flagCalAsFound);
        QVERIFY(s.calRepLoggerPath.isEmpty() && s.calRepPdfPath.isEmpty() && s.calMergePathTemp.isEmpty() &&
                s.calMergePathHum.isEmpty() && s.calMergePathFinal.isEmpty());
        QCOMPARE(s.language, 3);
        QCOMPARE(s.csvSepIndex, 1);
        QCOMPARE(s.csvDecIndex, 0);
        QCOMPARE(s.GMT, 0x00);
        // Kept.
        QCOMPARE(s.HomePath, QString("/kept/home"));
        QCOMPARE(s.CalHomePath, QString("/kept/cal"));
        QCOMPARE(s.profiles.size(), 1);
        QVERIFY(s.showTitle);
        QCOMPARE(s.startButtonDelay, 4);
        QCOMPARE(s.timeZone, QString("UTC"));
    }

    void setAllDefaultTakesTheZoneCodeOfNow()
    {
        // The code of the stored zone follows daylight-saving time at the moment of the call.
        settingStruct s;
        s.timeZone = "Europe/Paris";
        CSettings dialog(nullptr, &s);
        // Noon UTC in July is 14:00 in Paris, in summer time. The code is then 0x10 for the
        // standard hour plus 0x08 for daylight saving, so 0x18.
        Clock::pin(QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC));
        dialog.SetAllDefault();
        QCOMPARE(s.GMT, 0x18);
        // The same dialog is used again with the clock moved to January. GMT must fall from 0x18
        // to 0x10, so the code is worked out at every call and not once when the dialog opens.
        Clock::pin(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
        dialog.SetAllDefault();
        QCOMPARE(s.GMT, 0x10);
        Clock::unpin();
        QCOMPARE(s.timeZone, QString("Europe/Paris"));
    }

    // The rows show the layout of the code: whole hours of the standard offset in the upper four
    // bits, 0x08 for daylight saving, 0x04 for an offset west of UTC, and quarter hours in the
    // lowest two bits. Kathmandu at +5:45 gives 0x50 + 3 = 0x53, and New York in summer gives 0x50
    // + 0x08 + 0x04 = 0x5C.
    void timeZoneCode_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<int>("code");
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("UTC") << QByteArray("UTC") << winter << 0x00;
        QTest::newRow("Paris winter") << QByteArray("Europe/Paris") << winter << 0x10;
        QTest::newRow("Paris summer") << QByteArray("Europe/Paris") << summer << 0x18;
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << winter << 0x52;
        QTest::newRow("New York winter") << QByteArray("America/New_York") << winter << 0x54;
        QTest::newRow("New York summer") << QByteArray("America/New_York") << summer << 0x5C;
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu") << winter << 0x53;
        // Standard +10:30 with a summer shift of half an hour: the code keeps +10:30.
        QTest::newRow("Lord Howe summer") << QByteArray("Australia/Lord_Howe") << winter << 0xAA;
        // The moment called summer is July, which is winter on the southern half of the globe. The
        // daylight bit is therefore clear: 0xA0 for ten hours plus 2 for the half hour.
        QTest::newRow("Lord Howe winter") << QByteArray("Australia/Lord_Howe") << summer << 0xA2;
        // Standard time is -3:30, so 0x30 + 0x08 + 0x04 + 0x02 = 0x3E. The hour of summer time
        // changes the flag and not the hours.
        QTest::newRow("St John's summer") << QByteArray("America/St_Johns") << summer << 0x3E;
    }
    void timeZoneCode()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, moment);
        QFETCH(int, code);
        const QTimeZone tz(zone);
        // QTimeZone is invalid for an id the system's zone data does not know, so such a row stops
        // here instead of comparing a meaningless code.
        QVERIFY(tz.isValid());
        QCOMPARE(CSettings::TimeZoneCode(tz, moment), code);
        if (zone == "Australia/Lord_Howe")
            QCOMPARE(CSettings::TimeZoneCodeText(code), QString(code & 8 ? "+10:30 Daylight" : "+10:30"));
    }
};
BRELVANA_TEST(TestFactoryDefaults)
#include "tst_factorydefaults.moc"
