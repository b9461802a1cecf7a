#include "recoverycopy.h"

#include "auditspool.h"
#include "spoolfolder.h"
#include "storefile.h"
#include "storefolder.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QIODevice>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr quint32 kMagic = 0x52435031;  // "RCP1"
const char kPrefix[] = "recovery-";
const char kEnding[] = ".copy";
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Read back with the bound of the stores of this folder: a recording and its additions
// take well under it.
constexpr StoreFile::Kind kKind = StoreFile::LoginFailures;

// This process's copies: a start looks only at those of processes that ended, and never
// takes one of a process that had this one's number before.
QString ownStem()
{
    static const QString stem = QString::fromLatin1(kPrefix) + QString::number(::getpid()) + QLatin1Char('-') +
                                QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('-');
    return stem;
}

}  // namespace

QString RecoveryCopy::folder() { return SpoolFolder::parentPath(); }

QByteArray RecoveryCopy::encode(const Content& c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kMagic << c.userFolder << c.user << c.who << c.when << qint32(c.loggerType) << c.serial << c.trip
        << c.picked << c.path << c.comment << c.annotations << c.additions.comment
        << quint32(c.additions.annotations.size());
    for (const NamedRecordingFile::Additions::Annotation& a : c.additions.annotations)
        out << a.text << a.x << a.y;
    out << c.recording << c.said;
    return bytes;
}

bool RecoveryCopy::decode(const QByteArray& bytes, Content* c)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    qint32 type = 0;
    in >> magic;
    if (in.status() != QDataStream::Ok || magic != kMagic)
        return false;
    quint32 count = 0;
    in >> c->userFolder >> c->user >> c->who >> c->when >> type >> c->serial >> c->trip >> c->picked >> c->path
        >> c->comment >> c->annotations >> c->additions.comment >> count;
    // A recording file keeps 31 at most.
    if (in.status() != QDataStream::Ok || count > 1024)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        NamedRecordingFile::Additions::Annotation a;
        in >> a.text >> a.x >> a.y;
        c->additions.annotations.append(a);
    }
    in >> c->recording >> c->said;
    c->loggerType = type;
    return in.status() == QDataStream::Ok && in.atEnd();
}

RecoveryCopy::RecoveryCopy() = default;

RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::plannedPath()
{
    if (m_path.isEmpty()) {
        static std::atomic<quint32> sequence{0};
        m_path = folder() + QLatin1Char('/') + ownStem() + QString::number(++sequence) + QString::fromLatin1(kEnding);
    }
    return m_path;
}

bool RecoveryCopy::keep(const Content& content)
{
    if (!m_folder) {
        // One walk to the folder: each keep and the drop work in it, made where missing.
        auto opened = std::make_unique<StoreFolder>();
        bool open = opened->open(plannedPath());
        if (!open && errno == ENOENT && AuditSpool::make()) {
            opened = std::make_unique<StoreFolder>();
            open = opened->open(m_path);
        }
        if (!open) {
            StoreFolder::noteFolderCode(m_path, errno, opened->walked, opened->markGone);
            return false;
        }
        m_folder = std::move(opened);
    }
    // The new file is flocked before it takes the name, the one before let go only then:
    // a start never takes a copy whose process lives.
    Descriptor::Held next;
    if (!StoreFile::replaceIn(*m_folder, encode(content), kOwnerOnly, kKind, &next))
        return false;
    m_held = std::move(next);
    m_onDisk = true;
    return true;
}

void RecoveryCopy::drop()
{
    // Removed while still flocked: a start that opened it before finds it held, or gone.
    if (m_onDisk && m_folder)
        StoreFile::removeIn(*m_folder);
    m_onDisk = false;
    m_held.reset();
    m_folder.reset();
    m_path.clear();
}

RecoveryCopy::Left::Left() = default;
RecoveryCopy::Left::~Left() = default;

bool RecoveryCopy::Left::remove() { return m_folder && StoreFile::removeIn(*m_folder); }

std::vector<std::unique_ptr<RecoveryCopy::Left>> RecoveryCopy::left(const QString& userFolder)
{
    std::vector<std::unique_ptr<Left>> found;
    QStringList names = StoreFile::names(folder(), QString::fromLatin1(kPrefix));
    const QString own = ownStem();
    for (const QString& name : qAsConst(names)) {
        if (!name.endsWith(QLatin1String(kEnding)) || name.startsWith(own))
            continue;
        auto copy = std::make_unique<Left>();
        copy->path = folder() + QLatin1Char('/') + name;
        copy->m_folder = std::make_unique<StoreFolder>();
        if (!copy->m_folder->open(copy->path))
            continue;
        // Taken only where no running process holds it, and only while the file flocked
        // is the one at the name.
        copy->m_file = std::make_unique<StoreFile>(copy->path, kKind);
        QByteArray bytes;
        if (!copy->m_file->openIn(*copy->m_folder, StoreFile::Read, nullptr)
            || ::flock(copy->m_file->descriptor(), LOCK_EX | LOCK_NB) != 0
            || !copy->m_folder->names(copy->m_folder->name, copy->m_file->descriptor())
            || !copy->m_file->readAt(0, -1, &bytes) || !decode(bytes, &copy->content))
            continue;
        if (QDir::cleanPath(copy->content.userFolder) != QDir::cleanPath(userFolder))
            continue;
        found.push_back(std::move(copy));
    }
    std::stable_sort(found.begin(), found.end(), [](const std::unique_ptr<Left>& a, const std::unique_ptr<Left>& b) {
        return a->content.when < b->content.when;
    });
    return found;
}
