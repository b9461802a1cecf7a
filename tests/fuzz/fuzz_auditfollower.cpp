// The audit view's follower against a whole read of the day: the input is a list of
// steps done to a real day file (another writer's appends, zero bytes, byte order
// marks, UTF-8 characters split across appends, changes in the middle, cuts, the file
// replaced or removed, the file left to stop growing). After every step the follower
// reads, and the text it has given so far (its whole text, then what it added) must be
// what CUserAdmin::ReadAudit gives then.
#include "auditfollower.h"
#include "clock.h"
#include "cuseradmin.h"
#include "fuzzkit.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const QDate kDay(2026, 12, 10);

// The day file as another writer changes it. Every file it was is kept open, so that
// a file made anew never gets the inode of the one before: what the follower takes as
// the same file is the same file.
void put(int fd, const QByteArray& bytes, qint64 offset = -1)
{
    // A write refused or cut short is a step like any other: the follower reads what is there.
    const ssize_t written = offset < 0 ? ::write(fd, bytes.constData(), size_t(bytes.size()))
                                       : ::pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(offset));
    (void)written;
}

class Day
{
public:
    explicit Day(const QString& path) : m_path(QFile::encodeName(path)) {}
    ~Day()
    {
        for (const int fd : m_held)
            ::close(fd);
    }
    qint64 size() const
    {
        struct stat st {};
        return ::stat(m_path.constData(), &st) == 0 ? qint64(st.st_size) : 0;
    }
    void append(const QByteArray& bytes)
    {
        const int fd = ::open(m_path.constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        if (fd < 0)
            return;
        hold();
        put(fd, bytes);
        ::close(fd);
    }
    void overwrite(qint64 offset, const QByteArray& bytes)
    {
        const int fd = ::open(m_path.constData(), O_WRONLY);
        if (fd < 0)
            return;
        put(fd, bytes, offset);
        ::close(fd);
    }
    void cut(qint64 size)
    {
        const int fd = ::open(m_path.constData(), O_WRONLY);
        if (fd < 0)
            return;
        const int cut = ::ftruncate(fd, off_t(size));
        (void)cut;
        ::close(fd);
    }
    void stopGrowing()
    {
        struct stat st {};
        if (::stat(m_path.constData(), &st) != 0)
            return;
        timespec times[2] = {st.st_atim, st.st_mtim};
        times[1].tv_sec -= 3600;
        ::utimensat(AT_FDCWD, m_path.constData(), times, 0);
    }
    void replace(const QByteArray& bytes)
    {
        const QByteArray draft = m_path + ".draft";
        const int fd = ::open(draft.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return;
        put(fd, bytes);
        ::close(fd);
        ::rename(draft.constData(), m_path.constData());
        hold();
    }
    void remove() { ::unlink(m_path.constData()); }

private:
    void hold()
    {
        const int fd = ::open(m_path.constData(), O_RDONLY);
        if (fd >= 0)
            m_held.push_back(fd);
    }
    QByteArray m_path;
    std::vector<int> m_held;
};

CUserAdmin& store()
{
    static CUserAdmin* s = [] {
        Clock::pin(QDateTime(kDay, QTime(14, 5, 9)));
        return new CUserAdmin;
    }();
    return *s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzkit::Input in(data, size);
    const QString path = store().AuditFilePath(kDay);
    QFile::remove(path);
    Day day(path);
    AuditFollower follower;
    QString shown;
    // A character in pieces: what of it is still to come.
    QByteArray rest;
    static const char* const kCharacters[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x90\x80", "\xEF\xBB\xBF"};
    for (int steps = 0; !in.atEnd() && steps < 64; ++steps) {
        switch (in.byte() % 12) {
        case 0:
            day.append(in.bytes(in.byte()));
            break;
        case 1:
            day.append(QByteArray(in.byte() % 128 + 1, '\0'));
            break;
        case 2:
            day.append("\xEF\xBB\xBF");
            break;
        case 3: {
            const QByteArray character = kCharacters[in.byte() % 4];
            const int split = 1 + in.byte() % (character.size() - 1);
            day.append(character.left(split));
            rest = character.mid(split);
            break;
        }
        case 4:
            day.append(rest);
            rest.clear();
            break;
        case 5: {
            const qint64 length = day.size();
            if (length > 0)
                day.overwrite(in.number() % length, in.bytes(1 + in.byte() % 16).left(int(length)));
            break;
        }
        case 6:
            day.cut(in.number() % (day.size() + 1));
            break;
        case 7:
            day.stopGrowing();
            break;
        case 8:
            day.replace(in.bytes(in.number() % 4096));
            break;
        case 9:
            day.remove();
            break;
        case 10:
            day.append("10/12/26 14:05:09 - User: x\nMessage: " + in.bytes(in.byte() % 32) + "\n\n");
            break;
        default: {
            static const char* const kEnds[] = {"\r", "\n", "\r\n", "\n\n"};
            day.append(kEnds[in.byte() % 4]);
        }
        }
        QString text;
        if (follower.Read(path, &text) == AuditFollower::Whole)
            shown = text;
        else
            shown += text;
        if (shown != store().ReadAudit(kDay))
            std::abort();
    }
    return 0;
}
