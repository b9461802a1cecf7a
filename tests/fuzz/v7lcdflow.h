#pragma once
// What the program does with a single-sensor LCD recording once its driver has read
// it (from the volume or from a recording file): decoding into the recording record,
// the alarm evaluation, the graph numbers, saving it as a recording file and reading
// that file back as the recording it was.
#include "cv7lcd.h"
#include "fuzzkit.h"
#include "loggerstruct.h"
#include "roundtrip.h"

inline void runV7LcdRecording(Cv7Lcd& driver)
{
    auto decode = [](Cv7Lcd& d, loggerStruct& log) {
        d.CopyV7Lcd2Log(&log);
        d.FillData(&log, false);
        d.ReassessAlarmAndStats(&log);
    };
    loggerStruct log;
    decode(driver, log);
    driver.CalculateGraphPdf();
    driver.CreateHistPdf(&log);
    for (int column = 0; column < 600; column += 97)
        driver.GetDataForGraph(&log, column);
    fuzzkit::savedAndReadBack(driver, log, decode);
}
