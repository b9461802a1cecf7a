// Preloaded into a child a test runs on a failing disk: while BRELVANA_SYNC_FAIL is set,
// a data sync of a file whose path ends with it fails with EIO, its bytes left where
// the write put them, as a disk that lost them would leave them. Every other call goes
// to the C library's own.
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {
bool failsFor(int fd)
{
    const char* ending = getenv("BRELVANA_SYNC_FAIL");
    if (!ending || !*ending)
        return false;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    const size_t a = size_t(n), b = strlen(ending);
    return a >= b && strcmp(path + a - b, ending) == 0;
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fdatasync"));
    if (failsFor(fd)) {
        errno = EIO;
        return -1;
    }
    return real ? real(fd) : -1;
}
}
