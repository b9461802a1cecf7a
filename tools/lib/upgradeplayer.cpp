#include "upgradeplayer.h"

#include "cfirmwareimage.h"
#include "inotifyevents.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QVector>
#include <QtEndian>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr quint32 UpdateModeBit = 0x40000000;
constexpr int PieceSize = 65536;
// Ticks without a change before an arrival counts as whole (dd writes byte by byte).
constexpr int SettledTicks = 5;
// Ticks an update command waits for an image before the player gives up.
constexpr int ArrivalTicks = 100;
// The longest a rebooting logger waits for its return file.
constexpr qint64 MaxAwayMs = 600000;
constexpr char CommandFileName[] = "CMD.TXT";

bool isBox(quint8 type) { return type == 0x21; }

bool validHeader(const QByteArray& data)
{
    if (data.size() < 12 || quint8(data.at(0)) != 0xAA)
        return false;
    const quint8 type = quint8(data.at(1));
    return type == 0x10 || type == 0x11 || type == 0x12 || type == 0x21;
}

int letterOffset(quint8 type)
{
    switch (type) {
    case 0x10: return 328;
    case 0x21: return 566;
    default: return 286;
    }
}

// The image family the logger of that header takes, and whether it arrives as 64 KiB
// pieces at the start of the data file (the last piece is what stays there).
const CFirmwareImage::Family* familyOf(const QByteArray& header, bool* pieces, bool* textFile)
{
    const quint8 type = quint8(header.at(1));
    const quint8 hardware = quint8(header.at(2));
    *pieces = false;
    *textFile = false;
    switch (type) {
    case 0x12:
        *pieces = hardware >= 2;
        *textFile = !*pieces;
        return *pieces ? &CFirmwareImage::Pic24 : &CFirmwareImage::LcdMuSmall;
    case 0x11:
        *pieces = hardware >= 5;
        *textFile = !*pieces;
        return *pieces ? &CFirmwareImage::Pic24 : &CFirmwareImage::Small;
    case 0x10:
        *textFile = hardware < 5;
        return *textFile ? &CFirmwareImage::Small : &CFirmwareImage::Pic32;
    case 0x21:
        return &CFirmwareImage::Box;
    default:
        return nullptr;
    }
}

QByteArray readAll(const QString& path)
{
    if (path.isEmpty())
        return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

UpgradePlayer::UpgradePlayer(const QString& volume, int awayMs, const QString& returnFile)
    : m_volume(QDir::cleanPath(volume)), m_awayMs(awayMs), m_returnFile(returnFile)
{
    // Watched from the start, so that no write before the first tick is missed.
    m_notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    watchFolder();
}

UpgradePlayer::~UpgradePlayer()
{
    if (m_notify >= 0)
        ::close(m_notify);
}

void UpgradePlayer::watchFolder()
{
    if (m_notify < 0)
        return;
    // The watch follows the folder's inode, away and back again. Another folder put
    // at the path (or none) is watched anew: what happened in between is not known.
    const QByteArray path = QFile::encodeName(m_volume);
    struct stat st {};
    const bool there = ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    if (m_watch >= 0 && there && quint64(st.st_dev) == m_watchedDevice && quint64(st.st_ino) == m_watchedInode)
        return;
    if (m_watch >= 0)
        ::inotify_rm_watch(m_notify, m_watch);
    m_watch = -1;
    m_counted = false;
    m_pieces = 0;
    if (!there)
        return;
    // The writes are watched too, only to keep the closes apart: the kernel merges an
    // event into an identical one queued just before it, and pieces would be lost.
    m_watch = ::inotify_add_watch(m_notify, path.constData(), IN_MODIFY | IN_CLOSE_WRITE | IN_ONLYDIR);
    m_watchedDevice = quint64(st.st_dev);
    m_watchedInode = quint64(st.st_ino);
}

void UpgradePlayer::takeWrites(bool count)
{
    if (m_notify < 0)
        return;
    enum class Write { Command, Data, Lost };
    QVector<Write> writes;
    const QString dataName = count ? QFileInfo(dataFile()).fileName() : QString();
    takeInotifyEvents(m_notify, [&](const inotify_event& event) {
        if (event.mask & IN_Q_OVERFLOW) {
            writes << Write::Lost;
        } else if (event.wd != m_watch) {
            return;
        } else if (event.mask & IN_IGNORED) {
            m_watch = -1;
            writes << Write::Lost;
        } else if ((event.mask & IN_CLOSE_WRITE) && event.len > 0) {
            const QString name = QFile::decodeName(event.name);
            if (name == QLatin1String(CommandFileName))
                writes << Write::Command;
            else if (!dataName.isEmpty() && name == dataName)
                writes << Write::Data;
        }
    });
    if (!count) {
        m_pieces = 0;
        if (writes.contains(Write::Lost))
            m_counted = false;
        return;
    }
    // The application writes nothing but commands into the command file: holding an
    // answer now, the file was last written by the player's own answer, which is no
    // command of the application's.
    const int own = !writes.contains(Write::Command)
                            || readAll(QDir(m_volume).filePath(QLatin1String(CommandFileName))).startsWith('.')
                        ? -1
                        : writes.lastIndexOf(Write::Command);
    for (int i = 0; i < writes.size(); ++i) {
        switch (writes.at(i)) {
        case Write::Command:
            // The pieces of an image come after the command that announced them.
            if (i != own) {
                m_pieces = 0;
                m_counted = true;
            }
            break;
        case Write::Data:
            ++m_pieces;
            break;
        case Write::Lost:
            m_counted = false;
            break;
        }
    }
}

QString UpgradePlayer::dataFile() const
{
    const QDir dir(m_volume);
    const QStringList data = dir.entryList({"*.VTD", "*.LRX"}, QDir::Files, QDir::Name);
    for (const QString& name : data)
        if (name != QLatin1String("FIRMWARE.VTD"))
            return dir.filePath(name);
    return QString();
}

QString UpgradePlayer::imageFile() const
{
    if (!validHeader(m_snapshot))
        return QString();
    bool pieces = false, textFile = false;
    if (!familyOf(m_snapshot, &pieces, &textFile))
        return QString();
    if (isBox(quint8(m_snapshot.at(1))))
        return QDir(m_volume).filePath(QStringLiteral("FIRMWARE.VTD"));
    const QString data = dataFile();
    return textFile ? CFirmwareImage::TextTargetOf(data) : data;
}

QByteArray UpgradePlayer::settledBytes() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(readAll(dataFile()));
    const QString image = imageFile();
    if (!image.isEmpty() && image != dataFile())
        hash.addData(readAll(image));
    return hash.result();
}

bool UpgradePlayer::versionOf(const QByteArray& header, const QByteArray& arrived, bool pieces, quint8* major,
                              quint8* minor, char* letter)
{
    if (!validHeader(header))
        return false;
    bool familyPieces = false, textFile = false;
    const CFirmwareImage::Family* family = familyOf(header, &familyPieces, &textFile);
    if (!family || familyPieces != pieces)
        return false;
    int base = 0;
    if (pieces) {
        // Every piece went to offset 0: the file starts with the last one, and no
        // longer with the logger's header.
        if (arrived.size() < PieceSize || validHeader(arrived))
            return false;
        base = ((family->size - 1) / PieceSize) * PieceSize;
    } else {
        // A whole image arrived: it must be one of the family, checksums and all.
        QString error;
        if (arrived.size() < family->size || !CFirmwareImage::Check(*family, arrived.left(family->size), QString(), &error))
            return false;
    }
    const int at[] = {family->majorAt - base, family->minorAt - base, family->letterAt - base};
    for (int offset : at)
        if (offset < 0 || offset >= arrived.size())
            return false;
    *major = quint8(arrived.at(at[0]));
    *minor = quint8(arrived.at(at[1]));
    *letter = arrived.at(at[2]);
    return true;
}

bool UpgradePlayer::leaveAndReturn(const QByteArray& dataWhileAway, bool removeImageFile)
{
    const QFileInfo info(m_volume);
    const QString away = info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".away"));
    const QString dataName = QFileInfo(dataFile()).fileName();
    const QString imageName = QFileInfo(imageFile()).fileName();
    if (!m_returnFile.isEmpty())
        QFile::remove(m_returnFile);
    if (dataName.isEmpty() || !QDir().rename(m_volume, away))
        return false;
    QThread::msleep(quint32(m_awayMs));
    // Bounded, so that a player whose test is gone does not stay away for ever.
    QElapsedTimer waited;
    waited.start();
    while (!m_returnFile.isEmpty() && !QFileInfo::exists(m_returnFile) && waited.elapsed() < MaxAwayMs)
        QThread::msleep(50);
    bool ok = true;
    if (!dataWhileAway.isEmpty()) {
        QFile f(QDir(away).filePath(dataName));
        ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dataWhileAway) == dataWhileAway.size();
    }
    if (removeImageFile && !imageName.isEmpty())
        QFile::remove(QDir(away).filePath(imageName));
    // Every write so far was the player's own (the application cannot reach the
    // volume while it is away): none of them is a piece.
    takeWrites(false);
    const bool back = QDir().rename(away, m_volume);
    // Removed once back, so that the test never sees the volume away without it.
    if (!m_returnFile.isEmpty())
        QFile::remove(m_returnFile);
    return back && ok;
}

QString UpgradePlayer::tick(const QString& command)
{
    // The queue first: it tells of a watched folder gone, whose inode may serve the
    // folder now at the path.
    takeWrites(true);
    watchFolder();
    const QByteArray data = readAll(dataFile());
    const bool known = validHeader(m_snapshot);
    const bool sameLogger = validHeader(data) && (!known || data.at(1) == m_snapshot.at(1));

    if (m_state == State::Normal) {
        const bool box = known && isBox(quint8(m_snapshot.at(1)));
        const bool updateCommand = command == QLatin1String(".FD") || command == QLatin1String(".0B01");
        // The command can be missed when another one follows at once: what arrives counts too.
        const QString image = imageFile();
        const bool textChanged = !box && known && image != dataFile() && readAll(image) != m_text;
        const bool imageArriving = known && ((!sameLogger && !data.isEmpty()) || textChanged
                                             || (box && QFile::exists(image)));
        if (known && (updateCommand || imageArriving)) {
            m_state = State::Receiving;
            m_quietTicks = 0;
            m_waitTicks = 0;
            m_lastSeen = settledBytes();
            return QStringLiteral("update command, waiting for the image");
        }
        if (!sameLogger)
            return QString();
        m_snapshot = data;
        if (imageFile() != dataFile())
            m_text = readAll(imageFile());
        const quint32 status = qFromLittleEndian<quint32>(data.constData() + 8);
        if (isBox(quint8(data.at(1))) || !(status & UpdateModeBit)) {
            m_updateMode = false;
            return QString();
        }
        if (m_updateMode)
            return QString();
        // Rebooting into update mode: the header stays as written, bit 30 and all.
        m_updateMode = true;
        return leaveAndReturn(QByteArray(), false) ? QStringLiteral("left and returned in update mode")
                                                   : QStringLiteral("could not leave");
    }

    bool pieces = false, textFile = false;
    const CFirmwareImage::Family* family = familyOf(m_snapshot, &pieces, &textFile);
    const bool counted = pieces && family && countingPieces();
    if (counted) {
        // The firmware knows how many pieces make its image: it takes the last one,
        // however long any write or any pause between them lasts.
        if (m_pieces < (family->size + PieceSize - 1) / PieceSize) {
            // Given up only while no piece came; one that comes later starts the
            // receiving again, and the count goes on.
            if (m_pieces > 0 || ++m_waitTicks < SettledTicks + ArrivalTicks)
                return QString();
            m_state = State::Normal;
            return QStringLiteral("no firmware image arrived");
        }
    } else {
        // Otherwise the writes must settle first. A whole image looked at too early
        // fails its checksums and is waited for on; pieces no watch counted are
        // taken as whole once settled.
        const QByteArray now = settledBytes();
        if (now != m_lastSeen) {
            m_lastSeen = now;
            m_quietTicks = 0;
            return QString();
        }
        if (++m_quietTicks < SettledTicks)
            return QString();
    }
    quint8 major = 0, minor = 0;
    char letter = 0;
    if (!versionOf(m_snapshot, readAll(imageFile()), pieces, &major, &minor, &letter)) {
        if (!counted && ++m_waitTicks < ArrivalTicks)
            return QString();
        m_state = State::Normal;
        m_pieces = 0;
        return QStringLiteral("no firmware image arrived");
    }
    // The logger keeps its memory: the data file as it was, with the new version.
    QByteArray restored = m_snapshot;
    restored[2] = char(major);
    restored[3] = char(minor);
    const int at = letterOffset(quint8(m_snapshot.at(1)));
    if (at < restored.size())
        restored[at] = letter;
    if (!isBox(quint8(m_snapshot.at(1)))) {
        const quint32 status = qFromLittleEndian<quint32>(restored.constData() + 8) & ~UpdateModeBit;
        qToLittleEndian(status, restored.data() + 8);
    }
    m_state = State::Normal;
    m_updateMode = false;
    m_snapshot = restored;
    m_text = readAll(imageFile());
    const QString version = QString::asprintf("%d.%02d%c", major, minor, letter);
    return leaveAndReturn(restored, isBox(quint8(restored.at(1)))) ? QStringLiteral("upgraded to ") + version
                                                                     : QStringLiteral("could not leave");
}
