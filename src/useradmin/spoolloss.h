#pragma once
#include "spoolholders.h"

#include <QtGlobal>
#include <functional>

class SpoolFolder;

// The loss record: entries that could not be kept, where the next start finds them. A
// file of the spool's folder that takes no entry's slot, its room taken when the folder
// is made (a full disk still takes them), with a count of the entries known lost and the
// times of the first and the last (ms since the epoch), and a mark for each holder (a
// window: its process, when that process started, and the window within it) of the
// entries held only in its memory (neither the day file nor the spool took them). A
// holder changes only its own mark; the marks of holders that are gone are losses.
class SpoolLoss
{
public:
    // Takes the record's room in the folder now, while the disk has it; what an earlier
    // version counted stays.
    static void makeRoom(const SpoolFolder& folder);
    // The holder holds count entries only in its memory, made between first and last
    // (count 0: none any more). Where every mark is another live holder's, what it holds
    // is counted lost at once (the next entries it holds then too, none twice): a loss
    // is never left uncounted, and entries it keeps after all are counted too many.
    static bool noteUnkept(const SpoolHolder& holder, qint64 count, qint64 first, qint64 last);
    // The holder ends with count entries it could not keep: counted as lost now, its
    // mark taken off.
    static bool noteLoss(const SpoolHolder& holder, qint64 count, qint64 first, qint64 last);
    // When entries were lost (those counted lost, and the marks of holders that are
    // gone), write(count, first, last) is called under the record's lock; what it said
    // is cleared when it answers true.
    static void takeLoss(const std::function<bool(qint64 count, qint64 first, qint64 last)>& write);
    // The record as it stands: the entries lost and those only in a holder's memory
    // (count 0: none).
    static qint64 count(qint64* first = nullptr, qint64* last = nullptr);
};
