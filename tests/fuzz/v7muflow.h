#pragma once
// What the program does with a multi-use recording once its driver has read it
// (from the volume or from a recording file): decoding into the recording record,
// saving it as a recording file and reading that file back as the recording it
// was.
#include "cv7mu.h"
#include "fuzzkit.h"
#include "loggerstruct.h"
#include "roundtrip.h"

inline void runV7MuRecording(Cv7Mu& driver)
{
    auto decode = [](Cv7Mu& d, loggerStruct& log) {
        d.CopyV7Mu2Log(&log);
        d.FillData(&log, false);
    };
    loggerStruct log;
    decode(driver, log);
    fuzzkit::savedAndReadBack(driver, log, decode);
}
