/*
 * Points descriptor 2 at a temporary file, so that writes that bypass the C stream are caught too,
 * and puts the old descriptor back in take().
 */
#pragma once
// What the program writes to stderr while the object lives (or until take()).
#include <QString>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

class StderrCapture
{
public:
    StderrCapture()
    {
        m_file.open();
        // Text buffered earlier still belongs to the old stderr.
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { take(); }
    QString take()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, 2);
            ::close(m_saved);
            // Marks the capture as ended: later calls, the destructor's included, just return the
            // kept text.
            m_saved = -1;
            m_file.seek(0);
            m_text = QString::fromLocal8Bit(m_file.readAll());
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QString m_text;
};
