// A settings save that finds its store changed since it was read (another window
// saved meanwhile): the store as read, the store as changed elsewhere, and which of
// this window's fields change, all from the input. The merge must never lose this
// window's change of a plain setting when it says it saved.
#include "appinfo.h"
#include "cfile.h"
#include "settingsinputs.h"
#include "fuzzkit.h"
#include "settingstruct.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& native = fuzzkit::settingsPlaces().native;
    const QString& shared = fuzzkit::settingsPlaces().shared;
    const QByteArray input = fuzzkit::bytes(data, size);
    if (input.size() < 3)
        return 0;
    const uchar changes = uchar(input.at(0));
    const int split = qMin(input.size() - 3, (uchar(input.at(1)) << 8) | uchar(input.at(2)));
    const QByteArray asRead = fuzzkit::confinedStore(input.mid(3, split), shared);
    const QByteArray elsewhere = fuzzkit::confinedStore(input.mid(3 + split), shared);

    fuzzkit::writeFile(native, asRead);
    CFile file;
    settingStruct s = freshRecord();
    file.LoadSetting(&s);
    file.TakeDamagedFiles();

    // Another window's save lands between this window's read and its save.
    fuzzkit::writeFile(native, elsewhere);
    if (changes & 0x10)
        fuzzkit::writeFile(shared + "/.settings.ini", elsewhere);

    if (changes & 0x01)
        s.HomePath = QStringLiteral("/fuzz/home");
    if (changes & 0x02)
        s.profiles.append(profileStruct{QStringLiteral("fuzz"), QStringLiteral("F1"), QColor(Qt::red), QString()});
    if ((changes & 0x04) && !s.profiles.isEmpty())
        s.profiles.removeFirst();
    if ((changes & 0x08) && !s.templateButtons.isEmpty())
        s.templateButtons.first().caption = QStringLiteral("fuzz");
    if (changes & 0x20) {
        s.modeRemoteFilePathUA = 1;
        s.filePathUA = shared;
    }
    // Only a field this window changed is its own: one it left as read may take
    // another window's value, or its removal, in the merge.
    if (file.SaveSetting(&s) && (changes & 0x01)) {
        settingStruct read = freshRecord();
        CFile().LoadSetting(&read);
        if (read.HomePath != QStringLiteral("/fuzz/home"))
            std::abort();
    }

    for (const QString& folder : {QFileInfo(native).path(), shared})
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder + "/" + name);
    return 0;
}
