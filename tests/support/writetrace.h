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

    // calls: the system calls followed (write and pwrite64 where none are named).
    bool start(const QStringList& paths, QString* why, const QStringList& calls = QStringList());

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

    // Any call followed, its bytes left out: where its first descriptor leads and the
    // name it gives there (unlinkat's, renameat's), with the lines (in the trace's
    // order) where it began and where it returned, which tell one call that ended
    // before another began.
    struct Call
    {
        QByteArray name;
        QString path;
        QString argument;
        qint64 result = 0;
        int begun = -1;
        int ended = -1;
    };
    // Stops following and returns every call in the order they began.
    QVector<Call> stopCalls();

private:
    // Stops following: the trace's lines.
    QList<QByteArray> finish();

    QProcess m_process;
    QString m_log;
};
