#pragma once
// What the program does with a multi-use recording once its driver has read it
// (from the volume or from a recording file): decoding into the recording record,
// saving it as a recording file and reading that file back.
#include "cv7mu.h"
#include "fuzzkit.h"
#include "loggerstruct.h"

inline void runV7MuRecording(Cv7Mu& driver)
{
    loggerStruct log;
    driver.CopyV7Mu2Log(&log);
    driver.FillData(&log, false);
    const QString saved = fuzzkit::folder() + "/saved.vtd";
    if (driver.SaveLoggerFile(saved)) {
        Cv7Mu again;
        if (again.LoadLoggerFile(saved)) {
            loggerStruct back;
            again.CopyV7Mu2Log(&back);
            again.FillData(&back, false);
        }
    }
}
