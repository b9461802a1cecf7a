// The settings store as a start reads it: the language, then the whole record from
// the native store, and the same bytes as the shared copy of a shared folder; then
// the save that follows.
#include "appinfo.h"
#include "cfile.h"
#include "settingsinputs.h"
#include "fuzzkit.h"
#include "settingstruct.h"
#include "startup.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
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
    const QString& native = fuzzkit::settingsPlaces().native;
    const QString& shared = fuzzkit::settingsPlaces().shared;
    const QByteArray bytes = fuzzkit::bytes(data, size);

    const QByteArray kept = fuzzkit::confinedStore(bytes, shared);

    fuzzkit::writeFile(native, kept);
    LoadLanguageSetting();
    loadAndSave();

    fuzzkit::writeFile(native, "[Settings]\nappVersion=1.26.01\nmodeRemoteFilePathUA=1\nfilePathUA=" + QFile::encodeName(shared) + "\n");
    fuzzkit::writeFile(shared + "/.settings.ini", kept);
    loadAndSave();

    for (const QString& folder : {QFileInfo(native).path(), shared})
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder + "/" + name);
    return 0;
}
