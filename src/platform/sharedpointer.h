#pragma once
// Rows whose lists and texts lie apart in memory, each found through the one before
// it, ask for them a few rows ahead of reading them: the reads then find them near.
#include <cstring>

// The one pointer of an implicitly shared Qt value (a list, a text, a date and time),
// for a prefetch only: nothing is read through it.
template <class T>
const void* sharedPointer(const T& value)
{
    static_assert(sizeof(T) == sizeof(void*), "an implicitly shared value holds one pointer");
    const void* d = nullptr;
    std::memcpy(&d, &value, sizeof d);
    return d;
}

// A hint: the memory at address is fetched toward the cache. Never faults, whatever the
// address (a short date and time's pointer is no address at all).
inline void prefetchFor(const void* address, bool write = false)
{
#if defined(__GNUC__) || defined(__clang__)
    if (write)
        __builtin_prefetch(address, 1);
    else
        __builtin_prefetch(address, 0);
#else
    (void)address;
    (void)write;
#endif
}
