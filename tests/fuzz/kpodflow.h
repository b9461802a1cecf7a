#pragma once
// What the program does with a box logger recording once its driver has read it
// (from the volume or from a recording file): decoding into the recording record,
// the alarm evaluation, the graph numbers of both curves, saving it as a recording
// file and reading that file back as the recording it was.
#include "ckpod.h"
#include "fuzzkit.h"
#include "loggerstruct.h"
#include "roundtrip.h"

inline void runKPodRecording(CkPod& driver)
{
    auto decode = [](CkPod& d, loggerStruct& log) {
        d.CopyKPod2Log(&log);
        d.FillData(&log, false);
        d.ReassessAlarmAndStats(&log);
    };
    loggerStruct log;
    decode(driver, log);
    driver.CalculateGraphPdf();
    driver.CreateHistPdf(&log);
    for (int channel = 0; channel < 2; ++channel)
        for (int column = 0; column < 600; column += 97)
            driver.GetDataForGraph(&log, column, channel);
    fuzzkit::savedAndReadBack(driver, log, decode);
}
