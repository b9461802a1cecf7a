#include "csettings.h"

#include "clock.h"
#include "settingstruct.h"

#include <QTimeZone>
#include <cstdlib>

CSettings::CSettings(QWidget* parent, settingStruct* settings, loggerStruct* logger)
    : QDialog(parent), m_settings(settings), m_logger(logger)
{
}

CSettings::~CSettings() = default;

void CSettings::SetGraphTheme(int theme)
{
    settingStruct& s = *m_settings;
    s.currentGraphTheme = theme;
    switch (theme) {
    case 1:
        s.backgroundColor = QColor(255, 255, 255);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(230, 230, 230);
        break;
    case 2:
        s.backgroundColor = QColor(230, 230, 230);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(204, 204, 204);
        break;
    case 3:
        s.backgroundColor = QColor(0, 0, 0);
        s.curveColor = QColor(255, 255, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(200, 200, 200);
        s.gridColor = QColor(76, 76, 76);
        break;
    default:
        break;
    }
    s.alarmHHColor = QColor(255, 0, 0);
    s.alarmHColor = QColor(255, 102, 102);
    s.alarmLColor = QColor(102, 102, 255);
    s.alarmLLColor = QColor(0, 0, 255);
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.curveWidth = 3;
    s.curveWidth2 = 3;
    s.gridWidth = 1;
    s.textSize = 12;
}

void CSettings::SetLogPdfDefault()
{
    settingStruct& s = *m_settings;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    s.logPdfAlarmColorHH = QColor(255, 0, 0);
    s.logPdfAlarmColorH = QColor(255, 102, 102);
    s.logPdfAlarmColorL = QColor(102, 102, 255);
    s.logPdfAlarmColorLL = QColor(0, 0, 255);
    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
}

int CSettings::TimeZoneCode(const QTimeZone& zone, const QDateTime& moment)
{
    const int offset = zone.offsetFromUtc(moment);
    int h = offset / 3600;
    const bool daylight = zone.hasDaylightTime() && zone.isDaylightTime(moment);
    if (daylight)
        h -= 1;
    const int rest = offset - h * 3600;
    int q = (rest / 900) & 3;
    if (rest - 3600 >= 0 && rest - 3600 < 900)
        q = 0;
    int code = (std::abs(h) << 4) | q;
    if (daylight)
        code |= 8;
    if (h < 0)
        code |= 4;
    return code;
}

void CSettings::SetAllDefault()
{
    settingStruct& s = *m_settings;
    s.modeCelsius = true;
    s.automtion = AutoSetTab;
    s.autoSetTab = 1;
    s.alarmStyle = 1;
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;
    s.currentGraphTheme = 1;
    SetGraphTheme(1);
    SetLogPdfDefault();
    // The dialog's refresh recomputes the time-zone code from the stored zone.
    const QTimeZone zone(s.timeZone.toLatin1());
    if (zone.isValid())
        s.GMT = TimeZoneCode(zone, Clock::now());
    s.pdfstatus = uint16_t((s.pdfstatus | PdfAddData) & ~PdfOpenAfterSave);
    s.dataStatus |= DataSpec | DataAlarms | DataStatistics | DataData | DataColorBackground;
    s.mktActivationEvergy = 83.1447;
    s.subFolder = 0;
    s.calNbPoint = 0;
    s.flagRawData = false;
    s.flagExtBrute = false;
    s.flagForceLcdOn = false;
    s.flagSoundEnable = false;
    s.flagCalAsFound = false;
    for (int i = 0; i < 32; ++i) {
        s.calRef[i] = 0.0;
        s.calLogg[i] = 0.0;
    }
    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();
    s.language = 3;
    s.csvSepIndex = 1;
    s.csvDecIndex = 0;
}
