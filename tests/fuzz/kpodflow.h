#pragma once
// What the program does with a box logger recording once its driver has read it
// (from the volume or from a recording file): decoding into the recording record,
// the alarm evaluation, the graph numbers of both curves, saving it as a recording
// file and reading that file back.
#include "ckpod.h"
#include "fuzzkit.h"
#include "loggerstruct.h"

inline void runKPodRecording(CkPod& driver)
{
    loggerStruct log;
    driver.CopyKPod2Log(&log);
    driver.FillData(&log, false);
    driver.ReassessAlarmAndStats(&log);
    driver.CalculateGraphPdf();
    driver.CreateHistPdf(&log);
    for (int channel = 0; channel < 2; ++channel)
        for (int column = 0; column < 600; column += 97)
            driver.GetDataForGraph(&log, column, channel);
    const QString saved = fuzzkit::folder() + "/saved.vtd";
    if (driver.SaveLoggerFile(saved)) {
        CkPod again;
        if (again.LoadLoggerFile(saved)) {
            loggerStruct back;
            again.CopyKPod2Log(&back);
            again.FillData(&back, false);
        }
    }
}
