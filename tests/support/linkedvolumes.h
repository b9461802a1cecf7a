#pragma once
// The folder of the volumes given as a link: BRELVANA_VOLUMES names a link that leads
// to one of two empty folders, and is pointed at the other as "ln -sfn" does it (a new
// link renamed over the old one). The kit's own folder is named again at the end.
#include <QByteArray>
#include <QString>

class LinkedVolumes
{
public:
    LinkedVolumes();
    ~LinkedVolumes();
    LinkedVolumes(const LinkedVolumes&) = delete;
    LinkedVolumes& operator=(const LinkedVolumes&) = delete;

    // False when the folders or the link could not be made.
    bool ready() const { return m_ready; }
    QString link() const;
    QString first() const;
    QString second() const;
    bool pointAtSecond();

private:
    QByteArray m_before;
    bool m_ready = false;
};
