#pragma once
// Where the settings targets put their stores. A store from a fuzz input names the
// shared folder, where a load removes drafts and a save writes ".settings.ini": a
// folder outside the run's own is put back inside it, so that an input never reaches
// the machine's files (a run as root least of all).
#include "appinfo.h"
#include "cfile.h"
#include "fuzzkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace fuzzkit {

// The settings store a start reads, and the shared folder the fuzzed stores may name;
// both folders made.
struct SettingsPlaces {
    QString native;
    QString shared;
};
inline const SettingsPlaces& settingsPlaces()
{
    static const SettingsPlaces places = [] {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation, appinfo::kStoreApplication);
        return SettingsPlaces{s.fileName(), folder() + "/shared"};
    }();
    QDir().mkpath(QFileInfo(places.native).path());
    QDir().mkpath(places.shared);
    return places;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray confinedStore(const QByteArray& bytes, const QString& shared)
{
    const QString probe = writeInput("probe.ini", bytes);
    const QString key = appinfo::kSettingsGroup + "/filePathUA";
    const QString root = QFileInfo(folder()).canonicalFilePath() + "/";
    QByteArray result = bytes;
    bool rewritten = false;
    {
        QSettings s(probe, QSettings::IniFormat);
        if (!CFile::StoreReadable(s)) {
            // A store the parser gives up on may still yield some keys to the program:
            // one that could name the folder (a key spelled with escapes too) is not run.
            if (bytes.contains('%') || bytes.toLower().contains("filepath"))
                result.clear();
        } else if (s.contains(key)) {
            const QFileInfo named(s.value(key).toString());
            const QString where = named.exists() ? named.canonicalFilePath() : named.absoluteFilePath();
            if (!QDir::cleanPath(where + "/").startsWith(root)) {
                s.setValue(key, shared);
                s.sync();
                rewritten = true;
            }
        }
    }
    if (rewritten) {
        QFile f(probe);
        result = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QFile::remove(probe);
    return result;
}

}  // namespace fuzzkit
