#include "inputfile.h"

#include "pathwalk.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;

struct Bound
{
    InputFile::Kind kind;
    qint64 bytes;
};
// Each kind's bound, with room to spare over the largest such file in use.
const Bound kBounds[] = {
    {InputFile::Recording, InputFile::kRecordingBound},
    // A 129,024-byte memory in Intel HEX, even in one-byte records.
    {InputFile::MemoryDump, 8 * MiB},
    // The largest firmware image (348,160 bytes) in Intel HEX.
    {InputFile::FirmwarePackage, 16 * MiB},
    // A reading a second for months; read block by block, never whole.
    {InputFile::ReferenceFile, 256 * MiB},
    // At most 32 points per set, a few sets.
    {InputFile::CalibrationFile, 1 * MiB},
    {InputFile::CertificateTemplate, 1 * MiB},
    {InputFile::Picture, 16 * MiB},
    {InputFile::LoggerPdf, InputFile::kLoggerPdfBound},
    {InputFile::ChamberTable, 16 * MiB},
    {InputFile::ProfilesFile, 4 * MiB},
    // The users file and a day of the audit trail.
    {InputFile::RestoreFile, 64 * MiB},
    // Read line by line, never whole.
    {InputFile::ProductionLog, 256 * MiB},
    {InputFile::TextFile, 1 * MiB},
};

QString systemReason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

thread_local const InputFile::Expected* expectedFiles = nullptr;
// The last refusal of a link on the way on this thread: its words name more than the path.
thread_local QString linkRefused;
}  // namespace

InputFile::Expected::Expected(const FileIdentity& file) : m_file(file), m_outer(expectedFiles)
{
    m_file.path = StorePaths::cleaned(file.path);
    expectedFiles = this;
}

InputFile::Expected::~Expected() { expectedFiles = m_outer; }

qint64 InputFile::bound(Kind kind)
{
    for (const Bound& b : kBounds)
        if (b.kind == kind)
            return b.bytes;
    return 0;
}

InputFile::InputFile(const QString& path, Kind kind) : m_path(path), m_bound(bound(kind)) {}

// The caller's bound is the one meant: it knows the file (a model's own memory, a
// report this program wrote), the kind only names what is read.
InputFile::InputFile(const QString& path, Kind, qint64 bound) : m_path(path), m_bound(bound) {}

InputFile::~InputFile() = default;

QString InputFile::notAFile(const QString& path)
{
    return QCoreApplication::translate("InputFile", "%1 is no plain file (a folder, a device or a pipe): it was not read.")
        .arg(QDir::toNativeSeparators(path));
}

QString InputFile::linkSwappedIn(const QString& path)
{
    return QCoreApplication::translate("InputFile",
                                       "%1 became a link while it was opened (another program or account put it "
                                       "there): it was not read. Open it again.")
        .arg(QDir::toNativeSeparators(path));
}

QString InputFile::tooLarge(const QString& path)
{
    return QCoreApplication::translate("InputFile", "%1 is larger than a file of its kind can be: it was not read.")
        .arg(QDir::toNativeSeparators(path));
}

QString InputFile::unreadable(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("InputFile", "%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString InputFile::foreignLink(const QString& path, const QString& link, PathWalk::Rule failed, const QString& through)
{
    if (failed == PathWalk::Rule::UnsafeWay)
        return QCoreApplication::translate("InputFile",
                                           "%1 was not read: the way to it passes %2, a link of another account "
                                           "reached through %3, which someone other than you or root could have put "
                                           "there; the link was not followed.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(link), QDir::toNativeSeparators(through));
    if (failed == PathWalk::Rule::ThirdAccount)
        return QCoreApplication::translate("InputFile",
                                           "%1 was not read: the way to it passes %2, a link of another account in a "
                                           "folder that belongs neither to you nor to that account, which was not "
                                           "followed.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(link));
    if (failed == PathWalk::Rule::SecondName)
        return QCoreApplication::translate("InputFile",
                                           "%1 was not read: the way to it passes %2, a link with a second name in a "
                                           "folder that others can write, which anyone who can write there could have "
                                           "given it; the link was not followed.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(link));
    return QCoreApplication::translate("InputFile",
                                       "%1 was not read: the way to it passes %2, a link of another account in a "
                                       "folder that others can write, which was not followed.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(link));
}

QString InputFile::refusal(const QString& path, const QString& error)
{
    return !error.isEmpty()
            && (error == notAFile(path) || error == linkSwappedIn(path) || error == tooLarge(path)
                || error == linkRefused)
        ? error
        : QString();
}

QString InputFile::refusalOf(const QString& path, Kind kind)
{
    QString why;
    return InputFile(path, kind).open(&why) ? QString() : refusal(path, why);
}

bool InputFile::expected(const QString& path, const struct stat& st, int fd)
{
    if (!expectedFiles)
        return true;
    const QString clean = StorePaths::cleaned(path);
    for (const Expected* e = expectedFiles; e; e = e->m_outer)
        if (e->m_file.path == clean)
            return !e->m_file.known() || e->m_file.sameAs(st, fd);
    return true;
}

bool InputFile::open(QString* error)
{
    QString why;
    m_fd.reset();
    // The folder walked once and the name's links followed, each under the owner rule;
    // the name then judged on a descriptor that opens nothing (O_PATH), opened for
    // reading only as a plain file, from that folder and never following a link, and
    // read only while the file opened is the one judged. Non-blocking and without a
    // terminal, so that nothing swapped in at the name can hold the open or take the
    // program's input.
    const PathWalk::Split split = PathWalk::split(m_path);
    QByteArray name = QFile::encodeName(split.name);
    PathWalk::Walked walked;
    Descriptor::Held dir;
    Descriptor::Held look;
    Descriptor::Held fd;
    struct stat judged {}, opened {};
    if (m_path.isEmpty()) {
        why = unreadable(m_path, systemReason(ENOENT));
    } else if (!(dir = PathWalk::folder(QFile::encodeName(split.folder), &walked)).isOpen()
               || !PathWalk::follow(&dir, &name, &walked)) {
        if (walked.refused != PathWalk::Rule::Followed)
            why = linkRefused = foreignLink(m_path, walked.link, walked.refused, walked.unsafeAt);
        else
            why = walked.code == EISDIR ? notAFile(m_path) : unreadable(m_path, systemReason(walked.code));
    } else if (!(look = Descriptor::Held(::openat(dir.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)))
                    .isOpen()
               || ::fstat(look.get(), &judged) != 0) {
        why = unreadable(m_path, systemReason(errno));
    } else if (!S_ISREG(judged.st_mode)) {
        // A link, a pipe, a socket or a device at the name is no file to read, and is not
        // opened: a pipe opened for reading, even for a moment, is a reader its writer sees.
        // A link here was put after its links were followed.
        why = S_ISLNK(judged.st_mode) ? linkSwappedIn(m_path) : notAFile(m_path);
    } else if (judged.st_size > m_bound) {
        why = tooLarge(m_path);
    } else if (!(fd = Descriptor::Held(::openat(dir.get(), name.constData(),
                                                O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC)))
                    .isOpen()) {
        // Swapped for a link or a socket since the look.
        const int err = errno;
        why = err == ELOOP ? linkSwappedIn(m_path) : err == ENXIO ? notAFile(m_path) : unreadable(m_path, systemReason(err));
    } else if (::fstat(fd.get(), &opened) != 0) {
        why = unreadable(m_path, systemReason(errno));
    } else if (!S_ISREG(opened.st_mode) || opened.st_dev != judged.st_dev || opened.st_ino != judged.st_ino
               || !expected(m_path, opened, fd.get())) {
        // Only what was judged is read.
        why = notAFile(m_path);
    } else if (opened.st_size > m_bound) {
        why = tooLarge(m_path);
    } else {
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
        m_size = opened.st_size;
        m_taken = 0;
        m_identity = FileIdentity{m_path, quint64(opened.st_dev), quint64(opened.st_ino), QByteArray()};
        m_fd = std::move(fd);
    }
    if (!why.isEmpty() && error)
        *error = why;
    return why.isEmpty();
}

FileIdentity InputFile::identity() const
{
    FileIdentity id = m_identity;
    id.handle = FileIdentity::handleOf(m_fd.get());
    return id;
}

qint64 InputFile::readInto(char* to, qint64 want, QString* error)
{
    if (!m_fd.isOpen()) {
        if (error)
            *error = unreadable(m_path, systemReason(EBADF));
        return -1;
    }
    qint64 got = 0;
    while (got < want) {
        const ssize_t n = ::read(m_fd.get(), to + got, size_t(want - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = unreadable(m_path, systemReason(errno));
            return -1;
        }
        if (n == 0)
            break;
        got += n;
    }
    m_taken += got;
    if (m_taken > m_bound) {
        if (error)
            *error = tooLarge(m_path);
        return -1;
    }
    return got;
}

bool InputFile::readBlock(qint64 max, QByteArray* block, QString* error)
{
    // One byte past the bound is asked for, so that a file grown past it is seen.
    const qint64 want = std::max<qint64>(0, std::min(max, m_bound + 1 - m_taken));
    QByteArray out(int(want), Qt::Uninitialized);
    const qint64 got = readInto(out.data(), want, error);
    if (got < 0)
        return false;
    out.truncate(int(got));
    *block = out;
    return true;
}

bool InputFile::readAll(QByteArray* data, QString* error)
{
    // The size found at the open, and one byte more to see a file that grew meanwhile;
    // then block by block up to the bound.
    QByteArray all(int(std::max<qint64>(0, std::min(m_size, m_bound) - m_taken) + 1), Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        const qint64 got = readInto(all.data() + have, all.size() - have, error);
        if (got < 0)
            return false;
        have += got;
        if (have < all.size())
            break;
        all.resize(int(std::min<qint64>(all.size() + std::max<qint64>(all.size(), 1 * MiB), m_bound - (m_taken - have) + 1)));
    }
    all.truncate(int(have));
    *data = all;
    return true;
}

bool InputFile::read(const QString& path, Kind kind, QByteArray* data, QString* error)
{
    return read(path, kind, bound(kind), data, error);
}

bool InputFile::read(const QString& path, Kind kind, qint64 bound, QByteArray* data, QString* error,
                     FileIdentity* identity)
{
    InputFile file(path, kind, bound);
    if (!file.open(error) || !file.readAll(data, error))
        return false;
    if (identity)
        *identity = file.identity();
    return true;
}

bool InputFile::readHead(const QString& path, Kind kind, int count, QByteArray* data, QString* error)
{
    InputFile file(path, kind);
    QByteArray head;
    if (!file.open(error) || !file.readBlock(count, &head, error))
        return false;
    *data = head;
    return true;
}
