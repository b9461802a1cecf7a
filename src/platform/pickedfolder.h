#pragma once
#include "descriptor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/types.h>

// A folder the user picked to read files from (a user-folder backup to restore). The
// user named the folder, so a link to it is followed; it is then opened once, and each
// of its files is looked at and read there, by its descriptor, never through a link:
// only a regular file is taken, and only up to the bound its caller gives, so that a
// link, a FIFO or a sparse file put in the folder can neither lead elsewhere nor take
// the program's memory.
class PickedFolder
{
public:
    explicit PickedFolder(const QString& path) : m_path(path) {}
    PickedFolder(const PickedFolder&) = delete;
    PickedFolder& operator=(const PickedFolder&) = delete;

    // False with *error set when the folder cannot be opened.
    bool open(QString* error);
    // The names of its entries, whatever they are, sorted.
    QStringList names() const;

    enum Kind { Missing, Plain, Link, NotPlain };
    // What the entry is now; *size its length when plain.
    Kind kindOf(const QString& name, qint64* size = nullptr) const;
    // The refusal of an entry of that kind (a link, a folder, a device, a pipe); empty
    // for a plain file or none.
    QString refusal(const QString& name, Kind kind) const;

    // The entry's bytes, at most bound of them: false with *error naming the file when it
    // is missing, no plain file, larger than bound or unreadable. At most count bytes
    // when count >= 0 (the head of a larger file is no refusal then).
    bool read(const QString& name, qint64 bound, QByteArray* bytes, QString* error, qint64 count = -1) const;

    QString pathOf(const QString& name) const;

private:
    QString m_path;
    Descriptor::Held m_fd;
};
