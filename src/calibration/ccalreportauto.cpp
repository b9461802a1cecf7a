// Report engine: the automatic certificate sequence, one step per second, driving the
// main window through the report tab's own operations.
#include "ccalreport.h"

#include "cmainapp.h"
#include "mainwindow.h"

#include <QDebug>
#include <cmath>

namespace {
const int kMessageSeconds = 30;
}

// Checks areas in list order and stops at the first failure, where it sets the error flag and
// state 999 over whatever state the caller had set. It never clears the flag itself, so the caller
// has to. Areas past the end of the flags are not looked at, and a list without enabled areas
// passes.
bool CCalReport::AutoCheckAreas(const QList<calAreaStruct>& areas, const QList<bool>& enable, double accuracy)
{
    for (int i = 0; i < areas.size() && i < enable.size(); ++i) {
        if (!enable.at(i))
            continue;
        const calAreaStruct& a = areas.at(i);
        // Takes the reading after adjustment: a set point of 25.00 with an adjusted mean of 24.90
        // gives 0.10.
        const double deviation = a.refMean - a.loggerAdj;
        qDebug("SetPoint:%5.2f Deviation:%4.2f/%4.2f", a.refMean, deviation, accuracy);
        // An enabled set point where the logger had no window was never adjusted.
        if (!HasLoggerWindow(a) || !WithinAccuracy(deviation, accuracy)) {
            autoSequenceError = true;
            autoState = 999;
            return false;
        }
    }
    return true;
}

// Runs one step per tick. State 1 starts the sequence, 100 to 190 repeat for each recording, 999
// closes it and 0 is idle.
void CCalReport::Timer()
{
    // mainApp is null when the parent given to the constructor is not a CMainApp.
    if (autoState == 0 || !mainApp || !mainApp->mainWindow)
        return;
    MainWindow* window = mainApp->mainWindow;
    // Each step acts for the user logged in now: a right taken away elsewhere ends the
    // sequence with its one refusal.
    if (!window->CanConfigure(QStringLiteral("Calibration automatic sequence"))) {
        // Goes straight to idle instead of through 999, so the report mode is not set again here.
        autoState = 0;
        window->ShowMessage(QStringLiteral("CalReport Auto: ERROR..."), kMessageSeconds);
        return;
    }
    settingStruct* s = &mainApp->setting;
    auto serial = [this](int index) {
        return (index >= 0 && index < mainApp->loggerList.size()) ? mainApp->loggerList.at(index).strSerial : QString();
    };
    const QString current = serial(mainApp->currentLogger);
    auto say = [window](const QString& text) { window->ShowMessage(text, kMessageSeconds); };

    switch (autoState) {
    case 1:
        autoLoggerCount = mainApp->loggerList.size();
        autoLoggerIndex = 0;
        autoSequenceError = false;
        if (autoLoggerCount == 0) {
            // Nothing to certify.
            autoState = 0;
            say(QStringLiteral("CalReport Auto: done..."));
            return;
        }
        say(tr("Initialize CalCert Auto process..."));
        autoState = 100;
        break;
    case 100:
        say(tr("Select Logger:%1").arg(current));
        autoState = 101;
        break;
    case 101:
        if (autoLoggerIndex >= mainApp->loggerList.size()) {
            // Recordings were closed while the sequence ran.
            autoSequenceError = true;
            autoState = 999;
            break;
        }
        window->SetCurrentLogger(autoLoggerIndex);
        // Looks the serial up again, because current was read before SetCurrentLogger.
        say(tr("Set As Found:%1").arg(serial(mainApp->currentLogger)));
        // Cleared before the request, so that a bit found in state 102 cannot be left over from an
        // earlier one.
        mainApp->serverFlags &= ~quint32(ServerFlagCalFileAnswered);
        window->CalReportAsFound(true);
        autoState = 102;
        break;
    case 102:
        // Stays in this state, tick after tick, until the bit is set.
        if (mainApp->serverFlags & ServerFlagCalFileAnswered)
            autoState = 103;
        break;
    case 103:
        say(tr("Set As Left:%1").arg(current));
        mainApp->serverFlags &= ~quint32(ServerFlagCalFileAnswered);
        window->CalReportAsLeft(true);
        autoState = 104;
        break;
    case 104:
        say(tr("Set Adjust:%1").arg(current));
        window->ClickOnPushButtonCalRepAdj(true);
        autoState = 105;
        break;
    case 105:
        // Both values are set before the checks, since a failed check replaces them with 999 and
        // true. Humidity is checked only after temperature has passed.
        autoState = 110;
        autoSequenceError = false;
        if (AutoCheckAreas(calArea, calAreaEnable, s->calRepAccuracy) && !calAreaHum.isEmpty())
            AutoCheckAreas(calAreaHum, calAreaHumEnable, s->calRepAccuracyHum);
        say(tr("Check results:%1").arg(current));
        break;
    case 110:
        say(tr("Create CalCert Report:%1").arg(current));
        autoState = 111;
        break;
    case 111:
        // A certificate or calibration file that was not written ends the sequence.
        if (window->CreateCalReportPdf()) {
            autoState = 190;
        } else {
            autoSequenceError = true;
            autoState = 999;
        }
        break;
    case 190:
        s->sensorId.clear();
        ++autoLoggerIndex;
        // The count was taken in state 1: with three recordings, indexes 0 to 2 are handled and
        // index 3 leads to 999.
        autoState = autoLoggerIndex < autoLoggerCount ? 100 : 999;
        break;
    // Reached after success and after errors alike. The mode set again is that of the recording
    // current at this point, with first calibration taking precedence over as found.
    case 999: {
        const int index = mainApp->currentLogger;
        if (index >= 0 && index < mainApp->loggerList.size()) {
            const loggerStruct& rec = mainApp->loggerList.at(index);
            if (rec.m_calRepFirstCal)
                window->CalReportFirstCal(true);
            else if (rec.m_calRepAsFound)
                window->CalReportAsFound(true);
            else
                window->CalReportAsLeft(true);
        }
        say(autoSequenceError ? QStringLiteral("CalReport Auto: ERROR...") : QStringLiteral("CalReport Auto: done..."));
        autoState = 0;
        window->RefreshCurrentPlot();
        break;
    }
    default:
        break;
    }
}
