#pragma once
// What the C library's allocator does with freed memory. Filling the data table of a
// full recording allocates some hundred thousand small blocks; given back to the
// system as soon as the old table is freed, every rebuild would fault them in again
// page by page, which costs more than the filling itself. The program keeps freed
// memory for its next use and gives it back when its recordings are closed.
class FreedMemory
{
public:
    // At start-up: freed memory stays with the program, and blocks up to 32 MB come
    // from the heap, so that a rebuilt table or a decoded recording reuses them; freed
    // blocks are merged at once, so that the heap does not splinter.
    static void keep();
    // After recordings were closed: every whole free page goes back to the system.
    static void giveBack();
};
