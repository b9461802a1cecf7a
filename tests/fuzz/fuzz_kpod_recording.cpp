// A ".vtd" recording file of a box logger, opened as the program opens it.
#include "kpodflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("recording.vtd", fuzzkit::bytes(data, size));
    CkPod driver;
    if (driver.LoadLoggerFile(path))
        runKPodRecording(driver);
    return 0;
}
