#pragma once
// The process's resident memory as the kernel counts it (/proc/self/status), to show
// that a step did not take much memory however briefly it held it.
#include <QString>
#include <QtGlobal>

namespace testkit {

// Made just before the step: sets the kernel's peak back to what is resident now
// (where the kernel refuses, growth is counted from the peak as it was).
class MemoryPeak
{
public:
    MemoryPeak();
    // How far the peak rose since (bytes); the largest number when it is not known.
    qint64 growth() const;
    QString describe() const;

private:
    qint64 m_base;
};

}  // namespace testkit
