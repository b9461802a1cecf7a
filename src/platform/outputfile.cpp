#include "outputfile.h"

#include "protectedfolders.h"

#include <QFile>

bool OutputFile::openFolder(QString* error, mode_t* existing)
{
    *existing = 0;
    // Said before anything is opened, in the words of the name the user picked.
    if (ProtectedFolders::coversFile(m_path))
        return refuse(ProtectedFolders::refusal(m_path), error);
    const PathWalk::Split split = PathWalk::split(m_path);
    m_name = QFile::encodeName(split.name);
    // Each folder on the way under the owner rule, then the picked name's links, each
    // judged on the descriptor its text is read from and its target walked the same way
    // from the folder that holds it.
    PathWalk::Walked walked;
    m_dir = PathWalk::folder(QFile::encodeName(split.folder), &walked);
    if (!m_dir.isOpen() || !PathWalk::follow(&m_dir, &m_name, &walked))
        return walkFailed(walked, error);
    // The folder that will be written, by what it is, not by its names.
    if (ProtectedFolders::holdsFile(m_dir.get(), m_name))
        return refuse(ProtectedFolders::refusal(m_path), error);
    return lookAtName(error, existing);
}
