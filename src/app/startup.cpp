/*
 * Does the work needed around the program's start: finding the plugin folders, choosing the
 * language from the settings store and installing the translators for it.
 * AddApplicationLibraryPaths works without an application object. LoadLanguageSetting returns a
 * language index in today's numbering, which InstallTranslations takes.
 */
#include "startup.h"

#include "appinfo.h"
#include "cfile.h"
#include "storefile.h"
#include "wholefile.h"
#include "writtenfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

extern char** environ;

namespace {
// Position is the legacy index, value is today's: 0 becomes 3 and 9 becomes 0. Apply it once per
// record, since a second pass moves the index again, 0 to 3 to 6.
const int kLegacyMap[10] = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};
}  // namespace

int InstallTranslations(int index, QObject* owner)
{
    int installed = 0;
    const QString qt = QtTranslationName(index);
    if (!qt.isEmpty()) {
        auto* translator = new QTranslator(owner);
        if (translator->load(qt, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            installed += QCoreApplication::installTranslator(translator) ? 1 : 0;
        else
            delete translator;
    }
    // Installed last, so the program's own texts win where both translate one.
    const QString resource = LanguageResource(index);
    if (!resource.isEmpty()) {
        auto* translator = new QTranslator(owner);
        if (translator->load(resource))
            installed += QCoreApplication::installTranslator(translator) ? 1 : 0;
        else
            delete translator;
    }
    return installed;
}

int RemapLegacyLanguage(int storedIndex)
{
    // An index outside the table is returned unchanged, so the caller still has to cope with an
    // unknown language.
    if (storedIndex < 0 || storedIndex > 9)
        return storedIndex;
    return kLegacyMap[storedIndex];
}

int LoadLanguageSetting()
{
    // Neither key can be read from a damaged, missing or refused store: no version, so
    // English. The application object tells the user and keeps the file aside.
    int result = LanguageEnglish;
    StoreFile::readSettings(CFile::NativeSettingsPath(), QSettings::IniFormat, [&](QSettings& store) {
        if (!CFile::StoreReadable(store))
            return;
        store.beginGroup(appinfo::kSettingsGroup);
        bool ok = false;
        int language = store.value(QStringLiteral("language")).toInt(&ok);
        // A missing or non-numeric entry counts as index 0 before any remapping, so under the
        // legacy version it ends as 3.
        if (!ok)
            language = 0;
        const QString version = store.value(QStringLiteral("appVersion")).toString();
        result = language;
        // The version decides how the number is read: the legacy one is remapped, and any other
        // non-empty one is taken as it stands. Without a version the number is ignored and English
        // is used.
        if (version == appinfo::kLegacyVersion)
            result = RemapLegacyLanguage(language);
        else if (version.isEmpty())
            result = LanguageEnglish;
        store.endGroup();
    });
    return result;
}

bool dumpEnv(const char* path)
{
    // The environment may hold secrets: for the owner alone.
    QByteArray text;
    // The array ends with a null pointer; the first test also covers a process whose environment
    // is null.
    for (char** entry = environ; entry && *entry; ++entry)
        text.append(*entry).append('\n');
    return WrittenFile::save(WrittenFile::Picked, QFile::decodeName(path), text, nullptr,
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void AddApplicationLibraryPaths()
{
    // QCoreApplication::applicationDirPath() needs the application object.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // Follows the link to the real program file, and is empty if that cannot be resolved; the
    // search paths then stay as they were.
    const QString exe = self.canonicalFilePath();
    if (exe.isEmpty())
        return;
    const QDir dir = QFileInfo(exe).absoluteDir();
    QCoreApplication::addLibraryPath(dir.absolutePath());
    // addLibraryPath puts a path at the front, so this folder is searched before the program's
    // own.
    QCoreApplication::addLibraryPath(dir.absoluteFilePath(QStringLiteral("platforms")));
}
