#pragma once
// The test process's peak resident memory (VmHWM), and a way to start it anew, so
// that a test can show that a read took no more memory than its bound allows.
#include <QtGlobal>

namespace testkit {

// Starts the peak over from the memory resident now; false where the system cannot.
bool resetPeakMemory();
// The peak resident memory since the last reset, in KiB; -1 when unknown.
qint64 peakMemoryKiB();

}  // namespace testkit
