// A ".vtd" recording file of a multi-sensor LCD logger, opened as the program opens it.
#include "v7lcdmuflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("recording.vtd", fuzzkit::bytes(data, size));
    Cv7LcdMu driver;
    if (driver.LoadLoggerFile(path))
        runV7LcdMuRecording(driver);
    return 0;
}
