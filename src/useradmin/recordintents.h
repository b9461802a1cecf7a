#pragma once
#include "recordverdict.h"
#include "recordtrail.h"

// The intents of record changes the version before kept, one file for each act
// ("record-intent-…" in the local folder above the audit spool, flocked by its process
// while the act ran): each one a kill left is settled once, its entry written or one
// saying how the act ended, and removed. They hold no digest of what the act placed, only
// the file's identity then: an act is called done only where the name still holds the
// very file the act placed, cut only where it holds the file that was there before, and
// otherwise not known. One that cannot be read is put aside once and said.
namespace RecordIntents {

// Settles the intents of the trail's folder whose process is gone; one with a file away
// waits (unless settleAway) for a day. Adds to *settled what it wrote and put aside.
void settle(RecordTrail& trail, bool settleAway, RecordVerdict::Settled* settled);

}  // namespace RecordIntents
