#pragma once
// What the program does with a multi-sensor LCD recording once its driver has read
// it (from the volume or from a recording file): decoding into the recording
// record, the logger PDF graph and histogram figures, saving it as a recording
// file and reading that file back as the recording it was.
#include "cv7lcdmu.h"
#include "fuzzkit.h"
#include "loggerstruct.h"
#include "roundtrip.h"

inline void runV7LcdMuRecording(Cv7LcdMu& driver)
{
    auto decode = [](Cv7LcdMu& d, loggerStruct& log) {
        d.CopyV7Lcd2Log(&log);
        d.FillData(&log, false);
        d.CopyAlarmV7Lcd2Log(&log);
    };
    loggerStruct log;
    decode(driver, log);
    for (int channel = 0; channel < 2; ++channel) {
        driver.CalculateGraphPdf(channel);
        driver.CreateHistPdf(&log, channel);
        int low = 0, high = 0;
        for (int column = 0; column < 600; column += 37) {
            driver.GetDataMinMaxForGraph(&log, column, channel, &low, &high);
            driver.GetLightDataMinMaxForGraph(&log, column, 1, &low, &high);
        }
    }
    fuzzkit::savedAndReadBack(driver, log, decode, true);
}
