#pragma once
// What the program does with a single-sensor LCD recording once its driver has read
// it (from the volume or from a recording file): decoding into the recording record,
// the alarm evaluation, the graph numbers, saving it as a recording file and reading
// that file back.
#include "cv7lcd.h"
#include "fuzzkit.h"
#include "loggerstruct.h"

inline void runV7LcdRecording(Cv7Lcd& driver)
{
    loggerStruct log;
    driver.CopyV7Lcd2Log(&log);
    driver.FillData(&log, false);
    driver.ReassessAlarmAndStats(&log);
    driver.CalculateGraphPdf();
    driver.CreateHistPdf(&log);
    for (int column = 0; column < 600; column += 97)
        driver.GetDataForGraph(&log, column);
    const QString saved = fuzzkit::folder() + "/saved.vtd";
    if (driver.SaveLoggerFile(saved)) {
        Cv7Lcd again;
        if (again.LoadLoggerFile(saved)) {
            loggerStruct back;
            again.CopyV7Lcd2Log(&back);
            again.FillData(&back, false);
        }
    }
}
