#include "outputfile.h"

#include "protectedfolders.h"
#include "wholefile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

OutputFile::OutputFile(const QString& path, QFileDevice::Permissions mode) : WrittenFile(path), m_file(path), m_mode(mode)
{
}

bool OutputFile::open(QString* error)
{
    SaveFailure::forget(m_path);
    if (ProtectedFolders::covers(m_path))
        return refuse(ProtectedFolders::refusal(m_path), error);
    // What the name leads to now, as the save would follow it.
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return fail(EISDIR, error);
        if (!S_ISREG(st.st_mode))
            return refuse(notAFile(m_path), error);
    }
    const bool opened = m_mode ? WholeFile::openRestricted(m_file, m_mode) : WholeFile::open(m_file);
    if (!opened && error)
        *error = m_file.errorString();
    return opened;
}

bool OutputFile::write(const char* data, qint64 size)
{
    return m_file.isOpen() && m_file.write(data, size) == size;
}

bool OutputFile::commit(QString* error)
{
    if (!m_file.isOpen())
        return false;
    if (m_file.commit())
        return true;
    if (error)
        *error = m_file.errorString();
    return false;
}
