#pragma once
// Records, in order, the writes this test process and the programs it starts make
// to a few files (which need not exist yet): strace attached to the process sees
// every write as the logger's firmware would. Start it before the operation, stop it
// after; start() fails with the reason where strace is missing or cannot attach.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

class WriteTrace
{
public:
    ~WriteTrace();

    bool start(const QStringList& paths, QString* why);

    struct Write
    {
        QString path;        // the file written, as the kernel names it
        QByteArray data;     // every byte written
        qint64 size = 0;     // bytes asked to write
        qint64 offset = -1;  // pwrite's offset; -1 for a write at the file position
        qint64 written = 0;  // the call's result
        QByteArray head() const { return data.left(4); }
    };

    // Stops following and returns the writes in the order they were made.
    QVector<Write> stop();

private:
    QProcess m_process;
    QString m_log;
};
