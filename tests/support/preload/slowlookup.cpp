// Preloaded into a test process: a look-up of a name under "slow-lookup.test" lasts
// until the test lets it go (or kSeconds, a guard only) and then finds nothing, as a
// name server that never answers does; every other name goes to the C library's own
// getaddrinfo.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <dlfcn.h>
#include <netdb.h>
#include <string.h>

namespace {
constexpr unsigned kSeconds = 600;
constexpr char kSuffix[] = "slow-lookup.test";
std::atomic<unsigned> started{0};
// The names whose look-up has come to its end.
std::mutex doneMutex;
std::condition_variable letGo;
bool released = false;
std::set<std::string>& done()
{
    static std::set<std::string> names;
    return names;
}

bool isSlow(const char* node)
{
    if (!node)
        return false;
    const size_t length = strlen(node);
    const size_t suffix = sizeof kSuffix - 1;
    return length >= suffix && strcmp(node + length - suffix, kSuffix) == 0;
}
}  // namespace

extern "C" {

// Lets a test see that the shim is in place, and how many slow look-ups began.
__attribute__((visibility("default"))) unsigned slowLookupSeconds()
{
    return kSeconds;
}
__attribute__((visibility("default"))) unsigned slowLookupsStarted()
{
    return started.load();
}
// Whether the slow look-up of node has ended: what waits for it can be told from what
// did not by this, not by a clock.
__attribute__((visibility("default"))) int slowLookupEnded(const char* node)
{
    std::lock_guard<std::mutex> lock(doneMutex);
    return node && done().count(node) ? 1 : 0;
}

// Ends every slow look-up, begun or to come.
__attribute__((visibility("default"))) void slowLookupRelease()
{
    {
        std::lock_guard<std::mutex> lock(doneMutex);
        released = true;
    }
    letGo.notify_all();
}

__attribute__((visibility("default"))) int getaddrinfo(const char* node, const char* service,
                                                       const struct addrinfo* hints, struct addrinfo** res)
{
    if (isSlow(node)) {
        ++started;
        std::unique_lock<std::mutex> lock(doneMutex);
        letGo.wait_for(lock, std::chrono::seconds(kSeconds), [] { return released; });
        done().insert(node);
        return EAI_AGAIN;
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real ? real(node, service, hints, res) : EAI_SYSTEM;
}
}
