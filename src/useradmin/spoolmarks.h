#pragma once
#include "descriptor.h"
#include "spoolentry.h"

// The marks: where each entry's write into its day began, in the entry's name (or, as
// the version before kept them, in the marks' file), and the replay's lock they are
// written under.
class SpoolMarks
{
public:
    // The replay's lock, taken once no other window holds it or waitMs is over. A lock
    // of a process that ended goes with it.
    class Lock
    {
    public:
        explicit Lock(int waitMs = 10000);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        bool isLocked() const { return m_fd.isOpen(); }

    private:
        Descriptor::Held m_fd;
    };

    // Notes where the entry's write begins (entry's device, inode and offset), before it
    // begins: the entry's file is renamed to the name that says it (entry->name then
    // names it).
    static bool mark(SpoolEntry* entry);
    // Its write failed and was taken back: the entry's file is renamed back to the name
    // it was held under, waiting as before for every version.
    static void unmark(SpoolEntry* entry);
    // The marks' file of the version before emptied once no entry it marks is left.
    static void emptyOldFile();
};
