#pragma once
// Work over many rows shared by the machine's cores: a full recording's rows are made
// and written in parts at once instead of one after the other, the calling thread
// taking parts too. Each part must touch only its own rows.
#include <functional>

namespace InParts {
// Calls work(from, to) over [0, count) in parts of at least least rows, on the calling
// thread and the parts pool's threads; returns when every part is done. Fewer rows
// than two parts' worth are worked through in one call on the calling thread.
void run(int count, int least, const std::function<void(int from, int to)>& work);
}  // namespace InParts
