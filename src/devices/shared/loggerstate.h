#pragma once
// The state a logger's status word tells, by the one rule every view and report uses:
// Ready (bit 5), In start delay (bit 7), Recording (bit 0) and Stopped (bit 6) are
// tested in this order and the last one set wins.
#include <QtGlobal>

enum class LoggerState { None, Ready, StartDelay, Recording, Stopped };

inline LoggerState loggerState(quint32 status)
{
    LoggerState state = LoggerState::None;
    if (status & (1u << 5))
        state = LoggerState::Ready;
    if (status & (1u << 7))
        state = LoggerState::StartDelay;
    if (status & (1u << 0))
        state = LoggerState::Recording;
    if (status & (1u << 6))
        state = LoggerState::Stopped;
    return state;
}
