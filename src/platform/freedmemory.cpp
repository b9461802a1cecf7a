#include "freedmemory.h"

#include <cstdlib>  // says whether the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedMemory::keep()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Small blocks are merged with their free neighbours when freed. Left unmerged in
    // the fast lists, the cells of a table freed at once were merged in bulk by a later
    // request and strewn over a heap that is never given back: each rebuild searched
    // more fragments than the one before (a full table's fill grew from 0.2 s to over
    // 1 s in twenty rebuilds).
    mallopt(M_MXFAST, 0);
#endif
}

void FreedMemory::giveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
