#pragma once
#include <QString>

// The system's error codes as the store's parts take them: noted for the saver, or
// told apart as a refusal of what a name leads to.
namespace ErrnoCode {

// Notes code for SaveFailure::of(path).
void note(const QString& path, int code);

// Where an open fails for what the name leads to (a link, a FIFO without reader)
// rather than for the disk: a refusal.
bool isRefusal(int err);

}  // namespace ErrnoCode
