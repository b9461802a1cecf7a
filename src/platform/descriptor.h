#pragma once
#include <QtGlobal>

// Writes on an open file descriptor.
namespace Descriptor {

// All of data, taking up after interrupted and partial writes; false with errno set
// when the file takes no more (a write of nothing counts as a full disk). *start, when
// asked for, is where the first byte went (an append lands at the end as it is then),
// -1 while none did.
bool writeAll(int fd, const char* data, qint64 size, qint64* start = nullptr);

}  // namespace Descriptor
