// A ".vtd" recording file of a single-sensor LCD logger, opened as the program opens it.
#include "v7lcdflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("recording.vtd", fuzzkit::bytes(data, size));
    Cv7Lcd driver;
    if (driver.LoadLoggerFile(path))
        runV7LcdRecording(driver);
    return 0;
}
