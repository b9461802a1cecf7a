// The settings store as a start reads it: the language, then the whole record from
// the native store, and the same bytes as the shared copy of a shared folder; then
// the save that follows.
#include "appinfo.h"
#include "cfile.h"
#include "fuzzkit.h"
#include "settingstruct.h"
#include "startup.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void loadAndSave()
{
    CFile file;
    settingStruct s = freshRecord();
    file.LoadSetting(&s);
    file.TakeDamagedFiles();
    file.SaveSetting(&s);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString native = [] {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation, appinfo::kStoreApplication);
        return s.fileName();
    }();
    static const QString shared = fuzzkit::folder() + "/shared";
    QDir().mkpath(QFileInfo(native).path());
    QDir().mkpath(shared);
    const QByteArray bytes = fuzzkit::bytes(data, size);

    write(native, bytes);
    LoadLanguageSetting();
    loadAndSave();

    write(native, "[Settings]\nappVersion=1.26.01\nmodeRemoteFilePathUA=1\nfilePathUA=" + QFile::encodeName(shared) + "\n");
    write(shared + "/.settings.ini", bytes);
    loadAndSave();

    for (const QString& folder : {QFileInfo(native).path(), shared})
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder + "/" + name);
    return 0;
}
