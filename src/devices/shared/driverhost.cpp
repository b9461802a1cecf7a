/*
 * Answers from the host when the parent is one, else from the driver's own settings, reading them
 * anew at each call.
 */
#include "driverhost.h"

#include <QObject>

HostedDriver::HostedDriver(QObject* parent, int language) : host(dynamic_cast<DriverHost*>(parent))
{
    settings.language = language;
}

bool HostedDriver::displayCelsius() const
{
    return host ? host->driverSettings().modeCelsius : settings.modeCelsius;
}

double HostedDriver::activationEnergy() const
{
    const double e = host ? host->driverSettings().mktActivationEvergy : settings.mktActivationEvergy;
    // Zero, negative and NaN values all fail this test and give the default.
    return e > 0.0 ? e : 83.1447;
}

QString HostedDriver::timeZoneId() const
{
    return host ? host->driverSettings().timeZone : settings.timeZone;
}

int HostedDriver::languageIndex() const
{
    return host ? host->driverSettings().language : settings.language;
}

QString HostedDriver::loggedUserShortName() const
{
    return host ? host->LoggedUserShortName() : QString();
}
