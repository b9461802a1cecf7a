#pragma once
#include "savefailure.h"
#include "writtenfile.h"

// The file the user picked to write (Save As, an export to a name typed in a dialog):
// written whole through CheckedSaveFile, a draft renamed into place. A link the user
// picked is followed, as the user meant its target. Refused before anything is
// written when it is or lies in a folder the program keeps its users, audit trail or
// settings in (ProtectedFolders), or when its name is held by a folder, a pipe or a
// device.
class OutputFile : public WrittenFile
{
public:
    explicit OutputFile(const QString& path, QFileDevice::Permissions mode = {});

    using WrittenFile::write;
    bool open(QString* error) override;
    bool write(const char* data, qint64 size) override;
    bool commit(QString* error) override;

private:
    CheckedSaveFile m_file;
    QFileDevice::Permissions m_mode;
};
