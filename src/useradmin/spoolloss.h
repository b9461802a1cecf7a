#pragma once
#include "spoolholders.h"

#include <QtGlobal>
#include <functional>

class SpoolFolder;

// The loss record: a file of the spool's folder that takes no entry's slot, with the
// entries known lost (a count, the first and the last time) and a mark for each holder
// of entries held only in its memory. A holder changes only its own mark; the marks of
// holders that are gone are losses.
class SpoolLoss
{
public:
    // Takes the record's room in the folder now, while the disk has it; what an earlier
    // version counted stays.
    static void makeRoom(const SpoolFolder& folder);
    // The holder's mark set to count entries (0: none); counted lost at once where no
    // mark is free.
    static bool noteUnkept(const SpoolHolder& holder, qint64 count, qint64 first, qint64 last);
    // The holder's entries counted lost, its mark taken off.
    static bool noteLoss(const SpoolHolder& holder, qint64 count, qint64 first, qint64 last);
    // What is lost handed to write under the record's lock, cleared once it answers true.
    static void takeLoss(const std::function<bool(qint64 count, qint64 first, qint64 last)>& write);
    // The entries lost and those only in a holder's memory (count 0: none).
    static qint64 count(qint64* first, qint64* last);
};
