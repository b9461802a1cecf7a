#pragma once
#include <QtGlobal>

// Writes on an open file descriptor.
namespace Descriptor {

// All of data, taking up after interrupted and partial writes; false with errno set
// when the file takes no more (a write of nothing counts as a full disk).
bool writeAll(int fd, const char* data, qint64 size);

}  // namespace Descriptor
