/*
 * Gives read access to the entries of one folder through a single descriptor. open() walks the
 * path once and keeps the folder's descriptor, and the later lookups go through it by bare name,
 * so open() has to succeed first. kindOf() only looks at an entry, while readPart() and read()
 * both go through openPlain(), which judges the file again on the descriptor the bytes are then
 * read from. Failures come back as a ready message in *error, where the caller passes one.
 */
#include "pickedfolder.h"

#include "doorsteps.h"
#include "pathwalk.h"
#include "inputfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString reasonOf(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A link is not followed out of the folder the user picked.
QString isLink(const QString& path)
{
    return QCoreApplication::translate("PickedFolder", "%1 is a link, not a file of the folder: it was not read.")
        .arg(QDir::toNativeSeparators(path));
}

// A name of this folder itself, never a path that leads out of it.
bool plainName(const QByteArray& name) { return !name.isEmpty() && name != "." && name != ".." && !name.contains('/'); }
}  // namespace

QString PickedFolder::refusal(const QString& name, Kind kind) const
{
    return kind == Link ? isLink(pathOf(name)) : kind == NotPlain ? InputFile::notAFile(pathOf(name)) : QString();
}

QString PickedFolder::pathOf(const QString& name) const { return m_path + QLatin1Char('/') + name; }

bool PickedFolder::open(QString* error)
{
    // A link on the way is followed only under the owner rule, and a refusal says which
    // condition it failed.
    PathWalk::Walked walked;
    m_fd = PathWalk::folder(QFile::encodeName(m_path), &walked);
    if (m_fd.isOpen())
        return true;
    // walked.refused differs from Followed only where the owner rule turned a link down; other
    // failures, such as a missing step, are told by their errno in walked.code.
    if (error)
        *error = walked.refused != PathWalk::Rule::Followed
            ? InputFile::foreignLink(m_path, walked.link, walked.refused, walked.unsafeAt)
            : InputFile::unreadable(m_path, reasonOf(walked.code));
    return false;
}

QStringList PickedFolder::names() const
{
    QStringList out;
    for (const QByteArray& name : DoorSteps::names(m_fd.get()))
        if (plainName(name))
            out << QFile::decodeName(name);
    out.sort();
    return out;
}

// A look without opening: the entry may change afterwards, so openPlain() does not rely on it.
// Missing also stands for a folder not open, a name that is not plain and any failure of fstatat.
// *size is written for Plain alone.
PickedFolder::Kind PickedFolder::kindOf(const QString& name, qint64* size) const
{
    struct stat st {};
    const QByteArray entry = QFile::encodeName(name);
    if (!m_fd.isOpen() || !plainName(entry) || ::fstatat(m_fd.get(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Missing;
    if (S_ISLNK(st.st_mode))
        return Link;
    if (!S_ISREG(st.st_mode))
        return NotPlain;
    if (size)
        *size = qint64(st.st_size);
    return Plain;
}

// Fills *st from the opened descriptor, so the size a caller sees belongs to the file it reads. On
// refusal the result is not open and *error is set.
Descriptor::Held PickedFolder::openPlain(const QString& name, struct stat* st, QString* error) const
{
    const QString path = pathOf(name);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return Descriptor::Held();
    };
    const QByteArray entry = QFile::encodeName(name);
    if (!m_fd.isOpen() || !plainName(entry))
        return fail(InputFile::unreadable(path, reasonOf(ENOENT)));
    // Non-blocking and not followed: a FIFO cannot hold the open, a link is refused.
    Descriptor::Held fd(::openat(m_fd.get(), entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen()) {
        const int code = errno;
        // O_NOFOLLOW makes a link fail with ELOOP; ENXIO is what opening a socket gives.
        return fail(code == ELOOP ? isLink(path)
                    : code == ENXIO ? InputFile::notAFile(path)
                                    : InputFile::unreadable(path, reasonOf(code)));
    }
    // A folder or a FIFO can be opened with these flags, so the type is judged here, before any
    // byte is read.
    if (::fstat(fd.get(), st) != 0 || !S_ISREG(st->st_mode))
        return fail(InputFile::notAFile(path));
    return fd;
}

bool PickedFolder::readPart(const QString& name, qint64 offset, qint64 count, QByteArray* bytes, QString* error) const
{
    struct stat st {};
    const Descriptor::Held fd = openPlain(name, &st, error);
    if (!fd.isOpen())
        return false;
    // A negative count asks for nothing and succeeds with no bytes.
    QByteArray data(int(qMax<qint64>(0, count)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < data.size()) {
        const ssize_t n = ::pread(fd.get(), data.data() + got, size_t(data.size() - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = InputFile::unreadable(pathOf(name), reasonOf(errno));
            return false;
        }
        // The end of the file is no failure: 100 bytes asked at offset 950 of a 1000-byte file
        // give 50, and true.
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(int(got));
    *bytes = data;
    return true;
}

bool PickedFolder::read(const QString& name, qint64 bound, QByteArray* bytes, QString* error, qint64 count) const
{
    const QString path = pathOf(name);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    struct stat st {};
    const Descriptor::Held fd = openPlain(name, &st, error);
    if (!fd.isOpen())
        return false;
    // Spares reading a file already known to be too large; with a count given, only its head is
    // wanted and its size does not matter.
    if (count < 0 && st.st_size > bound)
        return fail(InputFile::tooLarge(path));
    // Read to its end, whatever it held when looked at: a file that grew past its bound
    // meanwhile is refused all the same.
    const qint64 most = count < 0 ? bound : qMin(count, bound);
    QByteArray data;
    data.reserve(int(qMin(qint64(st.st_size), most) + 1));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(fd.get(), buffer, sizeof buffer, off_t(data.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(InputFile::unreadable(path, reasonOf(errno)));
        if (n == 0)
            break;
        // One byte past most is kept as the sign that there is more: with a bound of 10 and 25
        // bytes read, 11 are appended and the loop ends. Without a count that is refused below;
        // with a count of 10 it is cut back to 10.
        data.append(buffer, int(qMin(qint64(n), most + 1 - data.size())));
        if (data.size() > most)
            break;
    }
    if (data.size() > most) {
        if (count < 0)
            return fail(InputFile::tooLarge(path));
        data.truncate(int(most));
    }
    *bytes = data;
    return true;
}
