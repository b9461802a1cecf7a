// Preloaded into a test process: while the file BRELVANA_DRAFT_GATE names exists, the
// data sync of a file whose path starts with BRELVANA_DRAFT_PREFIX (the drafts of one
// store) waits until another process has put something else under the draft's name,
// as another account of a shared folder may at the worst moment. However fast the
// disk, the swap then comes between the draft's write and the look at its name. The
// wait is bounded, a guard only; every other sync goes to the C library's own.
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kGuardMs = 60000;

bool swappedOrGone(const char* path, const struct stat& mine)
{
    struct stat there {};
    return ::lstat(path, &there) != 0 || there.st_dev != mine.st_dev || there.st_ino != mine.st_ino;
}
}  // namespace

extern "C" {

// Lets a test see that the shim is in place.
__attribute__((visibility("default"))) int draftWaitLoaded()
{
    return 1;
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fdatasync"));
    const char* gate = getenv("BRELVANA_DRAFT_GATE");
    const char* prefix = getenv("BRELVANA_DRAFT_PREFIX");
    if (gate && prefix && *prefix && ::access(gate, F_OK) == 0) {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char path[4096];
        const ssize_t n = ::readlink(link, path, sizeof path - 1);
        struct stat mine {};
        if (n > 0 && ::fstat(fd, &mine) == 0) {
            path[n] = '\0';
            // The draft itself, not a file in a work folder named after it.
            const size_t length = strlen(prefix);
            if (strncmp(path, prefix, length) == 0 && !strchr(path + length, '/'))
                for (int waited = 0; waited < kGuardMs && !swappedOrGone(path, mine); ++waited)
                    ::usleep(1000);
        }
    }
    return real ? real(fd) : -1;
}
}
