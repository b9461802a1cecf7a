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

// Makes parts 0 to parts - 1 on the pool's threads and the calling thread (make(part),
// once each, on any of them) while the calling thread takes each, in order, as soon as
// it is made (take(part), e.g. to write it): what is made first is written while the
// rest are made. take returning false takes no more (the parts left are not made).
// Returns when no thread makes a part any more.
void inOrder(int parts, const std::function<void(int part)>& make, const std::function<bool(int part)>& take);
}  // namespace InParts
