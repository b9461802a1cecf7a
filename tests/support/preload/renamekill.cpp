// Preloaded into a child a test kills as a crash or a power cut would: the process ends
// with SIGKILL right after the rename that puts a file whose name ends with
// BRELVANA_KILL_RENAME in place (or instead of it, where BRELVANA_KILL_BEFORE is set),
// or right after its BRELVANA_KILL_WRITE_COUNT-th write (default the first) into a file
// whose path ends with BRELVANA_KILL_WRITE, or right after its BRELVANA_KILL_SYNC_COUNT-th
// data sync (fdatasync or fsync, default the first) of a file or folder whose path ends
// with BRELVANA_KILL_SYNC. A rename to a name ending with
// BRELVANA_STOP_RENAME stops the process instead (SIGSTOP, said on its standard output)
// right after it (before it, where BRELVANA_STOP_BEFORE is set), so that a test looks at
// that moment and lets it go on (SIGCONT). Every other call goes to the C library's own.
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
bool endsWith(const char* text, const char* ending)
{
    if (!text || !ending || !*ending)
        return false;
    const size_t a = strlen(text), b = strlen(ending);
    return a >= b && strcmp(text + a - b, ending) == 0;
}

bool renameMatches(const char* to)
{
    return endsWith(to, getenv("BRELVANA_KILL_RENAME"));
}

bool before() { return getenv("BRELVANA_KILL_BEFORE") != nullptr; }

bool stopMatches(const char* to) { return endsWith(to, getenv("BRELVANA_STOP_RENAME")); }

bool stopBefore() { return getenv("BRELVANA_STOP_BEFORE") != nullptr; }

void stopNow()
{
    static const char said[] = "stopped at the rename\n";
    if (::write(1, said, sizeof said - 1) < 0)
        return;
    ::raise(SIGSTOP);
}

void killNow()
{
    ::kill(::getpid(), SIGKILL);
    for (;;)
        ::pause();
}

// Whether fd leads to a path that ends with the ending the variable names.
bool leadsTo(int fd, const char* variable)
{
    const char* ending = getenv(variable);
    if (!ending || !*ending)
        return false;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    return endsWith(path, ending);
}

// After a write into fd that went through: killed at the count asked for.
void afterWrite(int fd)
{
    if (!leadsTo(fd, "BRELVANA_KILL_WRITE"))
        return;
    static int seen = 0;
    const char* count = getenv("BRELVANA_KILL_WRITE_COUNT");
    if (++seen >= (count && *count ? atoi(count) : 1))
        killNow();
}

// After a sync of fd that went through: killed at the count asked for.
void afterSync(int fd)
{
    if (!leadsTo(fd, "BRELVANA_KILL_SYNC"))
        return;
    static int seen = 0;
    const char* count = getenv("BRELVANA_KILL_SYNC_COUNT");
    if (++seen >= (count && *count ? atoi(count) : 1))
        killNow();
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    using Real = int (*)(int, const char*, int, const char*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat"));
    const bool matches = renameMatches(to);
    if (matches && before())
        killNow();
    const bool stops = stopMatches(to);
    if (stops && stopBefore())
        stopNow();
    const int result = real(fromDir, from, toDir, to);
    if (result == 0 && matches)
        killNow();
    if (result == 0 && stops && !stopBefore())
        stopNow();
    return result;
}

__attribute__((visibility("default"))) int renameat2(int fromDir, const char* from, int toDir, const char* to,
                                                      unsigned int flags)
{
    using Real = int (*)(int, const char*, int, const char*, unsigned int);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat2"));
    const bool matches = renameMatches(to);
    if (matches && before())
        killNow();
    const bool stops = stopMatches(to);
    if (stops && stopBefore())
        stopNow();
    const int result = real(fromDir, from, toDir, to, flags);
    if (result == 0 && matches)
        killNow();
    if (result == 0 && stops && !stopBefore())
        stopNow();
    return result;
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* data, size_t size)
{
    using Real = ssize_t (*)(int, const void*, size_t);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "write"));
    const ssize_t written = real(fd, data, size);
    if (written > 0)
        afterWrite(fd);
    return written;
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    using Real = int (*)(int);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fdatasync"));
    const int result = real(fd);
    if (result == 0)
        afterSync(fd);
    return result;
}

__attribute__((visibility("default"))) int fsync(int fd)
{
    using Real = int (*)(int);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    const int result = real(fd);
    if (result == 0)
        afterSync(fd);
    return result;
}

__attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    using Real = ssize_t (*)(int, const void*, size_t, off_t);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "pwrite"));
    const ssize_t written = real(fd, data, size, offset);
    if (written > 0)
        afterWrite(fd);
    return written;
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset)
{
    using Real = ssize_t (*)(int, const void*, size_t, off_t);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "pwrite64"));
    const ssize_t written = real(fd, data, size, offset);
    if (written > 0)
        afterWrite(fd);
    return written;
}
}
