// The data file of a box logger volume, read as a download reads it.
#include "kpodflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("DATA.VTD", fuzzkit::bytes(data, size));
    CkPod driver;
    if (driver.LoadFromLogger(path)) {
        driver.RecoverMode();
        runKPodRecording(driver);
    }
    return 0;
}
