#pragma once
#include "descriptor.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QPair>

// Tells the logger poll whether the logger volumes may have changed since it last
// asked, so that it reads them only then. It follows the mount table, the folders
// that hold the volume folders (LoggerVolumes::roots, or their nearest existing
// parent while they are missing) and every volume folder LoggerVolumes::folder has
// found. A root given as a link (or below one) is followed to where it leads now: a
// link pointed elsewhere moves the watches there. What it cannot follow (no watch can
// be set, events were lost) counts as a change at every call: the poll then reads as
// it always did.
class VolumeWatch
{
public:
    VolumeWatch();
    ~VolumeWatch();
    VolumeWatch(const VolumeWatch&) = delete;
    VolumeWatch& operator=(const VolumeWatch&) = delete;

    // Something may have changed since the last call; the first call says so.
    bool changed();
    // Follows that folder from now on; true when its changes up to now are unknown
    // (not followed before, or it cannot be), so that the caller looks at it now.
    bool follow(const QString& folder);

private:
    bool mountsChanged();
    bool readEvents();
    bool placeRoots();
    // A root leads elsewhere than at the last call (a link pointed elsewhere).
    bool rootsMoved(const QStringList& roots);
    // Sets the watch of a path into *wd (-1 when none); 0 or the system's error.
    int watch(const QString& path, int* wd);
    void renewWatches();

    Descriptor::Held m_events;  // inotify descriptor
    Descriptor::Held m_mounts;  // the mount table, for its change signal
    quint64 m_namespace = 0;
    bool m_first = true;
    int m_foundTaken = 0;
    QHash<QString, int> m_watches;  // followed path -> watch, -1 while none is set
    QStringList m_roots;
    QSet<QString> m_rootPaths;      // the paths that stand for the roots
    QVector<QPair<quint64, quint64>> m_rootTargets;  // device and inode each root leads to
};
