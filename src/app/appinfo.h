#pragma once
#include <QString>

// Names and version shared by the settings store, message box titles and the
// start-up code.
namespace appinfo {
inline const QString kName = QStringLiteral("Brelvana Manager");
inline const QString kVersion = QStringLiteral(APP_VERSION_TEXT);
inline const QString kOrganisation = QStringLiteral("Brelvana");
inline const QString kStoreApplication = QStringLiteral("Brelvana Manager Admin");
inline const QString kSettingsGroup = QStringLiteral("Settings");
// Version whose records number the languages differently.
inline const QString kLegacyVersion = QStringLiteral("1.04.79");
// "%1 %2" title of message boxes.
inline QString title() { return QStringLiteral("%1 %2").arg(kName, kVersion); }
}  // namespace appinfo
