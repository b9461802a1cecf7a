#pragma once
#include <QString>
#include <QStringList>

// Where a logger's volume, known by its label, is mounted. BRELVANA_VOLUMES, when
// set, names the one folder that holds the volume folders; otherwise the mounted
// volumes are asked, then /media/<user>/ and /run/media/<user>/.
class LoggerVolumes
{
public:
    // Absolute path of the volume folder of that label, without a trailing "/";
    // empty when no such volume is mounted.
    static QString folder(const QString& label);
    // The folders searched for labels, in order (for messages and tests).
    static QStringList roots();
    // The path lies on a logger volume (under one of the roots).
    static bool contains(const QString& path);
    // The volume folder a path lies in: the label folder under a root, else the
    // deepest mounted volume holding it, else the path's own folder.
    static QString volumeOf(const QString& path);
    // The folder a volume file is reached from: the root holding its label folder, else
    // the volume folder itself. What lies below it belongs to the volume, links included.
    static QString rootOf(const QString& path);
    // Lookups folder() has made in this process: tests count volume reads by it.
    static quint64 lookups();
    // Times this process has read the mount table: once, then once after each mount
    // or unmount.
    static quint64 mountTableReads();
    // Every volume folder folder() has found in this process, first found first, so
    // that the poll can follow their changes (VolumeWatch).
    static const QStringList& found();
};
