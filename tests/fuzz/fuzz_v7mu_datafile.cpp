// The data file of a multi-use logger volume, read as a download reads it.
#include "v7muflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("DATA.VTD", fuzzkit::bytes(data, size));
    Cv7Mu driver;
    if (driver.LoadFromLogger(path)) {
        driver.ExtractDateTimeFromPdf(path);
        runV7MuRecording(driver);
    }
    return 0;
}
