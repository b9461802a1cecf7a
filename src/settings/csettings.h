#pragma once
#include <QDateTime>
#include <QDialog>

struct settingStruct;
struct loggerStruct;
class QTimeZone;

// Preferences dialog: edits the settings record in place.
class CSettings : public QDialog
{
    Q_OBJECT
public:
    CSettings(QWidget* parent, settingStruct* settings, loggerStruct* logger = nullptr);
    ~CSettings() override;

    // Graph colour theme: 1 White, 2 Grey, 3 Dark; every theme resets the alarm
    // colours and the graph widths.
    void SetGraphTheme(int theme);
    // Factory defaults of the settings record.
    void SetAllDefault();
    // The PDF tab's "Default": logger-PDF colours and widths.
    void SetLogPdfDefault();
    // Logger time-zone code of a zone at a moment (hours << 4, quarter hours,
    // bit 3 daylight time, bit 2 west of UTC).
    static int TimeZoneCode(const QTimeZone& zone, const QDateTime& moment);

protected:
    settingStruct* m_settings;
    loggerStruct* m_logger;
};
