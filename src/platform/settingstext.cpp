#include "settingstext.h"

#include "descriptor.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>

namespace SettingsText {
namespace {
// Whether path leads to the file open as fd (not so where /proc is hidden or lacking).
bool leadsTo(const QString& path, int fd)
{
    struct stat there {}, mine {};
    return ::stat(QFile::encodeName(path).constData(), &there) == 0 && ::fstat(fd, &mine) == 0
        && there.st_dev == mine.st_dev && there.st_ino == mine.st_ino;
}
}  // namespace

bool parse(const QByteArray& bytes, QSettings::Format format, const std::function<void(QSettings&)>& read)
{
    if (bytes.isEmpty()) {
        // No file to read: a name whose folder cannot exist reads as an empty store.
        QSettings none(QStringLiteral("/dev/null/none"), format);
        read(none);
        return true;
    }
    const Descriptor::Held fd(::memfd_create("brelvana-settings", MFD_CLOEXEC));
    if (!fd.isOpen() || !Descriptor::writeAll(fd.get(), bytes.constData(), bytes.size()))
        return false;
    // QSettings keeps what it parsed by the file's name and takes it again while the file
    // has the size and modification time (to the millisecond) it had; this name is a
    // descriptor's number, which comes again. Each copy gets a modification time no copy
    // before it had in this process, so a parse is never another's.
    static std::atomic<qint64> stamps{0};
    const qint64 stamp = ++stamps;
    const timespec times[2] = {{time_t(stamp / 1000), long(stamp % 1000) * 1000000},
                               {time_t(stamp / 1000), long(stamp % 1000) * 1000000}};
    if (::futimens(fd.get(), times) != 0)
        return false;
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd.get());
    // Without /proc the name leads nowhere: QSettings would read an empty store.
    if (!leadsTo(path, fd.get())) {
        errno = ENOENT;
        return false;
    }
    QSettings settings(path, format);
    read(settings);
    return true;
}

}  // namespace SettingsText
