#pragma once
// What a driver takes from the program that holds it, so that its format code (the
// image, the decoding, the recording file, the logger PDF) reads neither the
// application object nor its window: a small value of the settings it reads, and a
// narrow interface for the rest. The application object is the host of the drivers it
// makes (their parent); a driver without one (tools, tests) reads its own settings and
// asks nobody.
#include "loggercodes.h"

#include <QChar>
#include <QString>

class QObject;

// Kinds of vendor-server request (first argument of CMainApp::DownloadFromServer).
// 1 and any value outside 0 to 14 load a page without a request bit: the update text.
enum ServerRequestType {
    ServerRequestInit = 0,
    ServerRequestUpdateText = 1,
    ServerRequestCalCertQuery = 2,
    ServerRequestCalCertDescription = 3,
    ServerRequestCalCertDates = 4,
    ServerRequestTextV7Mu = 5,
    ServerRequestFileDownloadV7Mu = 6,
    ServerRequestCalCoef = 7,
    ServerRequestCalFile = 8,
    ServerRequestTextV7LcdMu = 10,
    ServerRequestFileDownloadV7LcdMu = 11,
    ServerRequestTextV7Lcd = 12,
    ServerRequestFileDownloadV7Lcd = 13,
    ServerRequestFileDownloadV7HT = 14,
};

// The settings a driver reads: the unit shown, the MKT activation energy, the time zone
// of the logger's clock and the interface language; and what a configuration writes into
// the image for the logger's own reports and buttons.
struct DriverSettings
{
    bool modeCelsius = true;
    double mktActivationEvergy = 83.1447;
    QString timeZone;
    int language = 1;
    QChar csvSeparator = QLatin1Char('\t');
    QChar decimalMark = QLatin1Char('.');
    int startButtonDelay = 0;
    bool flagRawData = false;
    bool flagForceLcdOn = false;
    quint32 loggerStatus = 0;
};

class DriverHost : public LoggerCodes
{
public:
    // The settings as they stand now (the person may change them at any time).
    virtual DriverSettings driverSettings() const = 0;
    // The short name of the user logged in, who configures the logger; empty for none.
    virtual QString LoggedUserShortName() const = 0;
    // The PDF font's codes of the phrase a label begins with, as hexadecimal text;
    // ">NoStr<" where none matches.
    virtual QString GetChineseStringCodes(const QString& text) const = 0;
    // A vendor-server request a download raises (ServerRequestType).
    virtual void SendServerRequest(int kind, const QString& key) = 0;

protected:
    ~DriverHost() = default;
};

// What every driver holds of its host: the host, taken from its parent, and the settings
// it reads without one.
class HostedDriver
{
public:
    DriverHost* host = nullptr;
    DriverSettings settings;

protected:
    // language: the interface language a driver alone reads.
    HostedDriver(QObject* parent, int language);
    DriverSettings settingsNow() const { return host ? host->driverSettings() : settings; }
    bool displayCelsius() const;
    // The activation energy of the MKT; 83.1447 kJ/mol where none is set.
    double activationEnergy() const;
    QString timeZoneId() const;
    int languageIndex() const;
    QString loggedUserShortName() const;
};
