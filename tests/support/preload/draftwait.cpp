// Preloaded into a test process: while the file BRELVANA_DRAFT_GATE names exists, a
// step on a file whose path starts with BRELVANA_DRAFT_PREFIX (the drafts of one store)
// waits until another process has put something else under the draft's name, as
// another account of a shared folder may at the worst moment. BRELVANA_DRAFT_MOMENT
// says which step: "sync" (the default), the draft's data sync, so that the swap comes
// between the draft's write and the look at its name; "rename", the rename that puts
// the draft in place, so that it comes after that look, before the rename. However fast
// the disk, the swap meets the save. The wait is bounded, a guard only; every other call
// goes to the C library's own.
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

// The draft at path, as it stands now (mine), waits until another process swapped it.
// Where BRELVANA_DRAFT_PARKED names a file, the draft's path is written there first, for
// a process that swaps a draft only once it is told which one waits.
void waitForSwap(const char* path, const struct stat& mine)
{
    const char* prefix = getenv("BRELVANA_DRAFT_PREFIX");
    const size_t length = prefix ? strlen(prefix) : 0;
    // The draft itself, not a file in a work folder named after it.
    if (length == 0 || strncmp(path, prefix, length) != 0 || strchr(path + length, '/'))
        return;
    const char* parked = getenv("BRELVANA_DRAFT_PARKED");
    if (parked && *parked) {
        FILE* told = fopen(parked, "we");
        if (told) {
            fputs(path, told);
            fclose(told);
        }
    }
    for (int waited = 0; waited < kGuardMs && !swappedOrGone(path, mine); ++waited)
        ::usleep(1000);
    if (parked && *parked)
        ::unlink(parked);
}

bool gateOpen(const char* moment)
{
    const char* gate = getenv("BRELVANA_DRAFT_GATE");
    const char* asked = getenv("BRELVANA_DRAFT_MOMENT");
    return gate && ::access(gate, F_OK) == 0 && strcmp(asked && *asked ? asked : "sync", moment) == 0;
}

// The path of what the descriptor is open on, or of name in that folder.
bool pathOf(int fd, const char* name, char* path, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, size - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    if (!name)
        return true;
    return size_t(snprintf(path + n, size - size_t(n), "/%s", name)) < size - size_t(n);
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
    char path[4096];
    struct stat mine {};
    if (gateOpen("sync") && pathOf(fd, nullptr, path, sizeof path) && ::fstat(fd, &mine) == 0)
        waitForSwap(path, mine);
    return real ? real(fd) : -1;
}

__attribute__((visibility("default"))) int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    using Real = int (*)(int, const char*, int, const char*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat"));
    char path[4096];
    struct stat mine {};
    if (gateOpen("rename") && from[0] != '/' && pathOf(fromDir, from, path, sizeof path)
        && ::lstat(path, &mine) == 0)
        waitForSwap(path, mine);
    return real ? real(fromDir, from, toDir, to) : -1;
}
}
