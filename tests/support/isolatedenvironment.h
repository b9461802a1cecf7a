#pragma once
// Points everything a run could touch of the user (HOME, XDG folders, settings
// store, logger volumes) into one temporary folder, offscreen and in UTC. Shared by
// the test kit and the fuzz targets; called before the application object exists,
// the settings paths after it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <ctime>

namespace testkit {

inline void isolateEnvironment(const QString& folder)
{
    const QByteArray root = QFile::encodeName(folder);
    for (const char* sub : {"/home", "/config", "/data", "/cache", "/Volumes", "/runtime"})
        QDir().mkpath(QString::fromLocal8Bit(root + sub));
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root + "/home");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    qputenv("BRELVANA_VOLUMES", root + "/Volumes");
    qputenv("BRELVANA_NO_WEBENGINE", "1");
    qunsetenv("BRELVANA_SERVER");
    // Offscreen, but for a test's child that looks at windows under a window manager.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("BRELVANA_TEST_PLATFORM") ? qgetenv("BRELVANA_TEST_PLATFORM")
                                                                                   : QByteArray("offscreen"));
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C.UTF-8");
    tzset();
}

inline void isolateSettingsPaths(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder + "/config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + "/config");
}

}  // namespace testkit
