// A ".vtd" recording file of a multi-use logger, opened as the program opens it.
#include "v7muflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("recording.vtd", fuzzkit::bytes(data, size));
    Cv7Mu driver;
    if (driver.LoadLoggerFile(path))
        runV7MuRecording(driver);
    return 0;
}
