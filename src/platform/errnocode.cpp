/*
 * Records an errno value with Qt's text for it, and classes three codes as refusals.
 */
#include "errnocode.h"

#include "savefailure.h"

#include <cerrno>

namespace ErrnoCode {

void note(const QString& path, int code) { SaveFailure::note(path, code, qt_error_string(code)); }

bool isRefusal(int err) { return err == ELOOP || err == ENXIO || err == EMLINK; }

}  // namespace ErrnoCode
