// The door of each kind of written file, chosen where both are known: above FolderFile
// and OutputFile, which are written files themselves.
#include "folderfile.h"
#include "outputfile.h"
#include "writtenfile.h"

// Picked is tested by name and everything else gets the folder door, so a kind added later lands
// there unless it gets its own branch. The caller owns the door returned.
std::unique_ptr<WrittenFile> WrittenFile::of(Kind kind, const QString& path, QFileDevice::Permissions mode,
                                             const NameHolds& holds)
{
    if (kind == Picked)
        return std::make_unique<OutputFile>(path, mode, holds);
    return std::make_unique<FolderFile>(path, mode, holds);
}

namespace {
// The steps stop at the first that fails, so commit() is not reached with part of the bytes.
// *written is set after a successful commit alone: a failed save leaves the caller's identity as
// it was.
bool saveWhole(WrittenFile& file, const QByteArray& bytes, QString* error, FileIdentity* written)
{
    if (!file.open(error) || !file.write(bytes) || !file.commit(error))
        return false;
    if (written)
        *written = file.written();
    return true;
}
}  // namespace

// same is read before the save and overwritten after it, so a caller can pass one identity through
// successive saves. A null or unknown one asks nothing of the name.
bool WrittenFile::save(Kind kind, const QString& path, const QByteArray& bytes, QString* error,
                       QFileDevice::Permissions mode, FileIdentity* same)
{
    const std::unique_ptr<WrittenFile> file =
        of(kind, path, mode, same ? NameHolds::theFile(*same) : NameHolds());
    return saveWhole(*file, bytes, error, same);
}

bool WrittenFile::save(Kind kind, const QString& path, const QByteArray& bytes, const NameHolds& holds,
                       FileIdentity* written, QString* error)
{
    const std::unique_ptr<WrittenFile> file = of(kind, path, {}, holds);
    return saveWhole(*file, bytes, error, written);
}
