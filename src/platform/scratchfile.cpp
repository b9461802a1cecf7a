/*
 * Gives temporary files and work folders a private place and takes them away again. One folder is
 * kept per process; ScratchFile::folder() makes it on demand and checks it again at every call,
 * and files and work folders are both created inside it. Construction of a ScratchFile only stores
 * the pattern, so create() must succeed before write() or path() give anything. Removal rests on
 * the destructors of Qt's temporary file and folder objects, unless keep() was called. parseIni
 * stands apart and uses no folder.
 */
#include "scratchfile.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "folderfile.h"
#include "pathwalk.h"
#include "settingstext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::unique_ptr<QTemporaryDir>& scratchDir()
{
    // A function's static: made at first use and destroyed at normal program exit, which removes
    // the folder with what is in it.
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// Still the folder this run made: a folder (no link), the owner's alone.
bool stillOurs(const QString& path)
{
    // lstat looks at the name itself, so a link put in the folder's place fails S_ISDIR even when
    // it leads to a proper folder.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 0777) == 0700;
}

QString cannotMake(const QString& what, const QString& reason)
{
    return QCoreApplication::translate("ScratchFile", "The temporary file %1 cannot be made: %2").arg(what, reason);
}
}  // namespace

QString ScratchFile::folder()
{
    std::unique_ptr<QTemporaryDir>& dir = scratchDir();
    const QString parent = QDir::tempPath();
    // The parent is compared too, so that when the system's temporary path changes during the run,
    // the next call makes a folder under the new one.
    if (dir && (!stillOurs(dir->path()) || QFileInfo(dir->path()).absolutePath() != QDir(parent).absolutePath())) {
        // Whatever stands there now is not removed as if it were ours.
        dir->setAutoRemove(false);
        dir.reset();
    }
    if (!dir) {
        // mkdtemp: a new folder, 0700.
        auto made = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/brelvana-XXXXXX"));
        if (!made->isValid() || !stillOurs(made->path()))
            return QString();
        // Kept only after both checks passed. A failed attempt leaves dir null, so the next call
        // tries again.
        dir = std::move(made);
    }
    return dir->path();
}

ScratchFile::ScratchFile(const QString& pattern) : m_pattern(pattern) {}

ScratchFile::~ScratchFile() = default;

bool ScratchFile::create(QString* error)
{
    // Asked anew for each file, so that a folder lost since the last call is replaced before
    // anything is made in it.
    const QString where = folder();
    if (where.isEmpty()) {
        if (error)
            *error = cannotMake(m_pattern, QCoreApplication::translate("ScratchFile", "no private temporary folder"));
        return false;
    }
    // QTemporaryFile makes the file new (O_EXCL) and for its owner alone.
    auto file = std::make_unique<QTemporaryFile>(where + QLatin1Char('/') + m_pattern);
    if (!file->open()) {
        if (error)
            *error = cannotMake(m_pattern, file->errorString());
        return false;
    }
    // An earlier file of this object is held until the new one is open; it is then closed and,
    // unless kept, removed.
    m_file = std::move(file);
    return true;
}

QString ScratchFile::path() const
{
    return m_file ? m_file->fileName() : QString();
}

bool ScratchFile::write(const QByteArray& bytes, QString* error)
{
    // Each step runs only if the one before it worked, and before create() the null m_file ends
    // the chain at once. The flush hands Qt's buffer to the system, so that a reader opening
    // path() by name finds all the bytes, and an error that shows only then still makes the result
    // false.
    const bool ok = m_file && m_file->seek(0) && m_file->resize(0) && m_file->write(bytes) == bytes.size() &&
                    m_file->flush();
    if (!ok && error)
        *error = QCoreApplication::translate("ScratchFile", "The temporary file %1 cannot be written: %2")
                     .arg(path().isEmpty() ? m_pattern : path(), m_file ? m_file->errorString() : QString());
    return ok;
}

void ScratchFile::keep()
{
    if (m_file)
        m_file->setAutoRemove(false);
}

bool ScratchFile::remove(const QString& path)
{
    const QString where = folder();
    // Only files directly in the current scratch folder match. One inside a ScratchFolder lies a
    // level deeper and is refused, as is a path from a scratch folder that has since been replaced
    // by one of another name.
    if (path.isEmpty() || where.isEmpty() || QFileInfo(path).absolutePath() != where)
        return false;
    return FolderFile::remove(path);
}

bool ScratchFile::parseIni(const QByteArray& bytes, const std::function<void(QSettings&)>& read, QString* error)
{
    // The caller gets back nothing but success or failure, so whatever it wants from the settings
    // has to be copied out within read.
    if (SettingsText::parse(bytes, QSettings::IniFormat, read))
        return true;
    if (error)
        *error = QCoreApplication::translate("ScratchFile",
                                             "The text was not read: the program's own copy of it in memory, "
                                             "which it reads through /proc/self/fd, could not be made or reached "
                                             "(%1).")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

ScratchFolder::ScratchFolder()
{
    // There is no separate create step: when either folder cannot be made, the object exists but
    // isValid() is false, path() and filePath() are empty and put() fails.
    const QString where = ScratchFile::folder();
    if (!where.isEmpty())
        m_dir = std::make_unique<QTemporaryDir>(where + QStringLiteral("/work-XXXXXX"));
}

ScratchFolder::~ScratchFolder() = default;

bool ScratchFolder::isValid() const
{
    return m_dir && m_dir->isValid();
}

QString ScratchFolder::path() const
{
    return isValid() ? m_dir->path() : QString();
}

QString ScratchFolder::filePath(const QString& name) const
{
    return isValid() ? m_dir->filePath(name) : QString();
}

bool ScratchFolder::put(const QString& name, const QByteArray& bytes) const
{
    // A name with a slash could lead out of the folder or into another one below it.
    if (!isValid() || name.contains(QLatin1Char('/')))
        return false;
    // The folder is opened first and the file made relative to that descriptor, so the file lands
    // in the folder that was opened even if its name is changed in between.
    const Descriptor::Held dir = PathWalk::folder(QFile::encodeName(path()));
    Descriptor::Held fd = dir.isOpen()
        ? DoorSteps::createNew(dir.get(), QFile::encodeName(name).constData(), 0600, O_WRONLY)
        : Descriptor::Held();
    if (!fd.isOpen())
        return false;
    const bool written = Descriptor::writeAll(fd.get(), bytes.constData(), bytes.size());
    // close() comes first in the condition so that it runs after a failed write too; an error it
    // reports also counts as not written.
    return fd.close() && written;
}
