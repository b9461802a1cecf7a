/*
 * Keeps the program's settings as one plain record, settingStruct, whose members start at zero,
 * false, empty or invalid until something fills them. Many on/off options are packed as bits into
 * integer fields, and the enums name those bits. Profiles and template buttons are small records
 * in lists of their own, because SettingsMerge treats each list as one value when two windows
 * save. DisplayChoices lifts the graph's seven choices out of one record with of() and lays them
 * over another with applyTo(), leaving the rest of the target as it was.
 */
#pragma once
#include <QColor>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>

// Point set of one sensor of a high-temperature logger.
struct calTabCoefStruct {
    // The arrays below are fixed at 32 entries, so a valid index runs from 0 to 31 whatever this
    // count says. Code that fills or walks them has to keep the count within 0 to 32.
    int calNbPoint = 0;
    double calRef[32] = {};
    double calLogg[32] = {};
    double calCoeff[32] = {};
    double calAdj[32] = {};
    double calNewErr[32] = {};
    double calNewVal[32] = {};
};

// Group "calTable" of a calibration file.
struct calTableStruct {
    int calNbPoint = 0;
    double calRef[32] = {};
    double calLogg[32] = {};
};

// A button has no id: SettingsMerge knows it by its place in the list. Moving a button to another
// place therefore counts as a change of both places.
struct templateButtonStruct {
    int enabled = 0;
    QString caption;
    QString pictureFile;
    QString templateFile;
};

struct profileStruct {
    QString name;
    // SettingsMerge finds a profile by this, not by its name or place, so a renamed profile is
    // still the same one. Giving it a new id makes it a different profile to the merge.
    QString id;
    // Transparency does not survive a save: SettingsMerge::loadedColor forces the alpha to 255. A
    // stored 0x00FF0000 comes back as 0xFFFF0000, opaque red.
    QColor color;
    QString templateFile;
};

// Bits of settingStruct::automtion.
enum AutomationBits : uint16_t {
    // Each name is one bit, so options are joined with | and tested with &: AutoSaveVtd |
    // AutoSavePdf is 0x02 + 0x10 = 0x12. The values are persisted inside the field, so renumbering
    // a bit would change the meaning of settings already stored.
    AutoSetTab = 0x0001,
    AutoSaveVtd = 0x0002,
    AutoSaveTxt = 0x0004,
    AutoSaveCsv = 0x0008,
    AutoSavePdf = 0x0010,
    AutoSaveJpg = 0x0020,
    AutoOpenPdf = 0x0040,
    AutoDateInName = 0x0080,
    // The top bit of 16. It fits because the field is unsigned; held in a signed 16-bit integer it
    // would turn the value negative.
    AutoReload = 0x8000,
};

// Bits of settingStruct::prodStatus: the production options.
enum ProdStatusBits : uint32_t {
    ProdEnable = 0x1,
    ProdStopLogger = 0x2,
    ProdSaveVtd = 0x4,
    ProdSaveTxt = 0x8,
    ProdSaveCsv = 0x10,
    ProdSavePdf = 0x20,
    ProdSaveLoggerPdf = 0x40,
    ProdSaveJpg = 0x80,
    ProdConfigure = 0x100,
    ProdUpgradeFirmware = 0x200,
    ProdSerialNumber = 0x400,
    ProdReadSensor = 0x800,
    ProdTurnOff = 0x1000,
    ProdCheckVersion = 0x2000,
    ProdBarcode = 0x4000,
    ProdCleanCalibration = 0x8000,
    // From here on the bits lie above the low 16, so prodStatus must stay 32 bits wide wherever it
    // is copied. Passed through a uint16_t, 0x10001 would come out as 0x0001 and lose this option.
    ProdStatementOfAccuracy = 0x10000,
    ProdDoubleCheck = 0x20000,
    ProdGetCalibration = 0x40000,
    ProdCreateStatement = 0x80000,
    ProdCheckTime = 0x100000,
    ProdCheckHistory = 0x200000,
    ProdIncDescription = 0x400000,
    ProdCheckNbRecMin = 0x800000,
    ProdCheckNbReset = 0x1000000,
    ProdCheckBattMin = 0x2000000,
    ProdCalPos = 0x4000000,
};

// Bits of settingStruct::subFolder.
enum SubFolderBits : uint8_t {
    SubFolderDate = 0x01,
    SubFolderModel = 0x02,
    SubFolderSerial = 0x04,
    SubFolderDescription = 0x08,
    SubFolderNameAfterBar = 0x10,
};

// Bits of settingStruct::dataStatus.
enum DataStatusBits : uint16_t {
    // These enums are unscoped and reuse the same low values: DataSpec, PdfAddData and AutoSetTab
    // are all 1. The compiler accepts a test of the wrong field, so match each name with the field
    // its enum is for.
    DataSpec = 0x0001,
    DataAlarms = 0x0002,
    DataStatistics = 0x0004,
    DataData = 0x0008,
    DataAlignFirstRecord = 0x0010,
    DataColorBlack = 0x0020,
    DataColorText = 0x0040,
    DataColorBackground = 0x0080,
};

// Bits of settingStruct::pdfstatus.
enum PdfStatusBits : uint16_t {
    PdfAddData = 0x0001,
    PdfOpenAfterSave = 0x0002,
};

// Bits of settingStruct::loggerStatus.
enum LoggerStatusBits : uint32_t {
    LoggerBeepButton = 0x0001,
    LoggerBeepAlarm = 0x0002,
};

// The program settings: one instance, CMainApp::setting. Persisted fields are
// stored key by key under their own names (CFile::SaveSetting).
struct settingStruct {
    // Copying the record copies the fixed arrays in full, while the strings and lists are shared
    // by Qt until one copy changes. Either way a copy can be edited without touching its source.
    QString appVersion;
    QString HomePath;
    bool modeCelsius = false;
    QString timeZone;
    int GMT = 0;
    // Separate from the AutoSetTab bit of automtion, although the names differ only in case.
    // Writing one leaves the other as it was.
    int autoSetTab = 0;
    int language = 0;
    double mktActivationEvergy = 0.0;
    int startButtonDelay = 0;
    bool flagAutoUpgradeDisable = false;
    bool flagItalianTimeZone = false;
    int apparenceConfFrame = 0;
    uint8_t subFolder = 0;
    uint16_t automtion = 0;
    int curveWidth = 0;
    int curveWidth2 = 0;
    int gridWidth = 0;
    int textSize = 0;
    // A default QColor is invalid, not merely black; isValid() tells the two apart. The difference
    // is lost in the store, since storedColor() of an invalid colour gives opaque black.
    QColor backgroundColor;
    QColor curveColor;
    QColor curveColor2;
    QColor textColor;
    QColor gridColor;
    QColor alarmHHColor;
    QColor alarmHColor;
    QColor alarmLColor;
    QColor alarmLLColor;
    int alarmWidthHH = 0;
    int alarmWidthH = 0;
    int alarmWidthL = 0;
    int alarmWidthLL = 0;
    int alarmStyle = 0;
    bool zoomFitToScreen = false;
    bool showTitle = false;
    bool showStatistics = false;
    bool showLegends = false;
    bool showStatisticsTable = false;
    bool showLegendSerial = false;
    bool showLegendDescription = false;
    int currentGraphTheme = 0;
    QColor curveLogPdfColor;
    QColor curveLog2PdfColor;
    int curveLogPdfWidth = 0;
    int curveLog2PdfWidth = 0;
    QColor logPdfAlarmColorHH;
    QColor logPdfAlarmColorH;
    QColor logPdfAlarmColorL;
    QColor logPdfAlarmColorLL;
    int logPdfAlarmWidthHH = 0;
    int logPdfAlarmWidthH = 0;
    int logPdfAlarmWidthL = 0;
    int logPdfAlarmWidthLL = 0;
    uint16_t pdfstatus = 0;
    int csvSepIndex = 0;
    int csvDecIndex = 0;
    QString prodPath;
    QString prodSerial;
    QString prodDeviceName;
    QString prodTemplate;
    QString prodFirmwarePath;
    QString prodVersion;
    // Held as text, like the prod strings down to prodHumMax, so an empty field stays distinct
    // from "0". A comparison by size needs a conversion to a number first.
    QString prodNbRecMin;
    QString prodBattMin;
    QString prodNbReset;
    QString prodTempMin;
    QString prodTempMax;
    QString prodHumMin;
    QString prodHumMax;
    QString prodDescriptionNumber;
    uint32_t prodStatus = 0;
    uint16_t dataStatus = 0;
    QString calRepLoggerPath;
    QString calRepPdfPath;
    QString calRepRefFile;
    QString calRepRefFileHum;
    double calRepStability = 0.0;
    double calRepAccuracy = 0.0;
    double calRepStabilityHum = 0.0;
    double calRepAccuracyHum = 0.0;
    double calHumTmin = 0.0;
    double calHumTmax = 0.0;
    int calRepNbPoints = 0;
    int calRepNbPointsHum = 0;
    QString mainLogoFileName;
    int calRepPdfMainLogoX = 0;
    int calRepPdfMainLogoY = 0;
    double calRepPdfMainLogoScale = 0.0;
    QString signatureFileName;
    int calRepPdfSignatureX = 0;
    int calRepPdfSignatureY = 0;
    double calRepPdfSignatureScale = 0.0;
    QStringList calRepPdfLines;
    bool calRepAutoSync = false;
    int calUpdateCounter = 0;
    bool flagRawData = false;
    bool flagExtBrute = false;
    bool flagForceLcdOn = false;
    bool flagSoundEnable = false;
    bool flagCalAsFound = false;
    QString CalHomePath;
    QString calFileName;
    QString sensorId;
    // Both dates start null, for which isValid() is false, so a record without a calibration date
    // can be told from one with a real date.
    QDate calDate;
    QDate calDue;
    int calNbPoint = 0;
    double calRef[32] = {};
    double calLogg[32] = {};
    double calCoeff[32] = {};
    double calAdj[32] = {};
    double calNewErr[32] = {};
    double calNewVal[32] = {};
    // These three sets have counts and arrays of their own, apart from the cal fields above.
    // Changing one set does not update another.
    calTableStruct calTable;
    calTabCoefStruct calTabCoefIntHT;
    calTabCoefStruct calTabCoefAmbientHT;
    int calNbPointHum = 0;
    double calRefHum[32] = {};
    double calLoggHum[32] = {};
    double calCoeffHumC0 = 0.0;
    double calCoeffHumC1 = 0.0;
    double calAdjHum[32] = {};
    double calNewErrHum[32] = {};
    double calNewValHum[32] = {};
    // Set by the calibration file loaders when a file lists fewer points than its
    // count says: its coefficients are kept, never fitted again from points the
    // file does not hold. Editing the points clears them. Not a file key.
    bool calPointsMissing = false;
    bool calPointsMissingHum = false;
    QString calMergePathTemp;
    QString calMergePathHum;
    QString calMergePathFinal;
    // Chamber mapping table file; kept for this run only, never in the settings store.
    QString chamberTablePath;
    QString calCertServerAddress;
    QString calCertFtpUser;
    // Kept for this run only: a password is never written to a settings store.
    QString calCertFtpPass;
    // SettingsMerge::readButtons keeps the length of the list it is given, so the list must have
    // its entries before the store is read. An empty list would stay empty.
    QList<templateButtonStruct> templateButtons;
    QString templateButtonPass;
    QString filePathUA;
    int modeRemoteFilePathUA = 0;
    // Of the three legend fields only this one belongs to DisplayChoices; applyTo() leaves
    // plotLegendPositionCurrent and plotLegendPositionApplied alone.
    QRectF plotLegendPosition;
    QRectF plotLegendPositionCurrent;
    bool plotLegendPositionApplied = false;
    int UserAdminLogoutTime = 0;
    QString latestProdSerial1S;
    QString latestProdSerial1M;
    QString latestProdSerialLS;
    QString latestProdSerialLM;
    QString latestProdSerial2L;
    uint32_t loggerStatus = 0;
    QList<profileStruct> profiles;
};

// The settings a person changes by looking at the graph (its switches, the recordings
// panel, the legend's place), not through the preferences.
struct DisplayChoices {
    // The order of these members matters to of(), which fills them by position.
    bool zoomFitToScreen = false;
    bool showTitle = false;
    bool showStatistics = false;
    bool showLegends = false;
    bool showStatisticsTable = false;
    int apparenceConfFrame = 0;
    QRectF plotLegendPosition;

    static DisplayChoices of(const settingStruct& s)
    {
        // Values go in by position, so they must follow the order of the members above. Two
        // swapped bools, such as showTitle and showLegends, would compile without a word and
        // exchange their settings.
        return {s.zoomFitToScreen, s.showTitle,           s.showStatistics,    s.showLegends,
                s.showStatisticsTable, s.apparenceConfFrame, s.plotLegendPosition};
    }
    // The target must not be null. A choice added to this struct has to be added here and in of(),
    // or it is dropped on the way from one record to the other.
    void applyTo(settingStruct* s) const
    {
        s->zoomFitToScreen = zoomFitToScreen;
        s->showTitle = showTitle;
        s->showStatistics = showStatistics;
        s->showLegends = showLegends;
        s->showStatisticsTable = showStatisticsTable;
        s->apparenceConfFrame = apparenceConfFrame;
        s->plotLegendPosition = plotLegendPosition;
    }
};
