#pragma once
// Where each model keeps a recording's reassessment window in its memory image: bit 0
// of a 32-bit word, then the first and last sample indexes (16-bit; a last of 0 is
// unset), and the record count. The window is the user's: the logger writes none.
#include "loggertype.h"

struct ReassessmentFields
{
    int loggerType;
    int flagWord;
    int start;
    int stop;

    static constexpr int kRecordWordOffset = 64;

    static const ReassessmentFields* of(int loggerType)
    {
        static const ReassessmentFields kFields[] = {
            {LoggerTypeV7Mu, 756, 760, 762},
            {LoggerTypeV7Lcd, 276, 280, 282},
            {LoggerTypeV7LcdMu, 248, 282, 284},
            {LoggerTypeKPod, 528, 562, 564},
        };
        for (const ReassessmentFields& f : kFields)
            if (f.loggerType == loggerType)
                return &f;
        return nullptr;
    }
};
