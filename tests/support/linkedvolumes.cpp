/*
 * Makes two empty folders and a symbolic link to the first, then lets a test switch what lies
 * behind an unchanged path.
 */
#include "linkedvolumes.h"

#include "brelvanatest.h"

#include <QDir>
#include <QFile>
#include <cstdio>

LinkedVolumes::LinkedVolumes() : m_before(qgetenv("BRELVANA_VOLUMES"))
{
    // QFile::link() fails on a name already taken, so links left from earlier use go first.
    QFile::remove(link());
    QFile::remove(link() + ".new");
    m_ready = true;
    for (const QString& folder : {first(), second()})
        m_ready = m_ready && QDir(folder).removeRecursively() && QDir().mkpath(folder);
    m_ready = m_ready && QFile::link(first(), link());
    qputenv("BRELVANA_VOLUMES", QFile::encodeName(link()));
}

LinkedVolumes::~LinkedVolumes()
{
    qputenv("BRELVANA_VOLUMES", m_before);
    QFile::remove(link());
}

QString LinkedVolumes::link() const { return testkit::root() + "/volumes-link"; }
QString LinkedVolumes::first() const { return testkit::root() + "/volumes-first"; }
QString LinkedVolumes::second() const { return testkit::root() + "/volumes-second"; }

bool LinkedVolumes::pointAtSecond()
{
    const QString fresh = link() + ".new";
    // rename() replaces the old link in one step, so the path is never missing during the switch.
    return QFile::link(second(), fresh)
           && std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link()).constData()) == 0;
}
