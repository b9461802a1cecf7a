#pragma once

namespace Spool {

struct OpenSpool;

// Takes the loss record's room in the folder now, while the disk has it; what an earlier
// version counted stays.
void makeLossRoom(const OpenSpool& folder);

}  // namespace Spool
