#pragma once
// One call for the three drivers that share their operations' names: the multi-use,
// single-sensor LCD and multi-sensor LCD loggers.
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerstruct.h"

// Runs op on the recording's driver; fallback when it is of another model or has none.
template <class Op, class R>
R OnV7Driver(loggerStruct* log, Op op, R fallback)
{
    switch (log ? log->loggerType : 0) {
    case LoggerTypeV7Mu: return log->m_v7Mu ? op(log->m_v7Mu) : fallback;
    case LoggerTypeV7Lcd: return log->m_v7Lcd ? op(log->m_v7Lcd) : fallback;
    case LoggerTypeV7LcdMu: return log->m_v7LcdMu ? op(log->m_v7LcdMu) : fallback;
    default: return fallback;
    }
}
