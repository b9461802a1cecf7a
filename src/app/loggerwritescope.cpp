#include "loggerwritescope.h"

#include "deferredwork.h"

namespace {
int depth = 0;
bool wakeWhenEnded = false;
}

LoggerWriteScope::LoggerWriteScope() { ++depth; }

LoggerWriteScope::~LoggerWriteScope()
{
    // What waited for the end of the write is served now.
    if (--depth == 0 && wakeWhenEnded) {
        wakeWhenEnded = false;
        DeferredWork::Wake();
    }
}

void LoggerWriteScope::WakeWhenEnded() { wakeWhenEnded = true; }

bool LoggerWriteScope::Running() { return depth > 0; }

LoggerWriteScope::Gap::Gap() : m_held(depth) { depth = 0; }

LoggerWriteScope::Gap::~Gap() { depth += m_held; }
