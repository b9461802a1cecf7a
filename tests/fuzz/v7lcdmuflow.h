#pragma once
// What the program does with a multi-sensor LCD recording once its driver has read
// it (from the volume or from a recording file): decoding into the recording
// record, the logger PDF graph and histogram figures, saving it as a recording
// file and reading that file back.
#include "cv7lcdmu.h"
#include "fuzzkit.h"
#include "loggerstruct.h"

inline void runV7LcdMuRecording(Cv7LcdMu& driver)
{
    loggerStruct log;
    driver.CopyV7Lcd2Log(&log);
    driver.FillData(&log, false);
    for (int channel = 0; channel < 2; ++channel) {
        driver.CalculateGraphPdf(channel);
        driver.CreateHistPdf(&log, channel);
        int low = 0, high = 0;
        for (int column = 0; column < 600; column += 37) {
            driver.GetDataMinMaxForGraph(&log, column, channel, &low, &high);
            driver.GetLightDataMinMaxForGraph(&log, column, 1, &low, &high);
        }
    }
    const QString saved = fuzzkit::folder() + "/saved.vtd";
    if (driver.SaveLoggerFile(saved)) {
        Cv7LcdMu again;
        again.LoadLoggerFile(saved);
    }
}
