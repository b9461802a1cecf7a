// The data file of a multi-sensor LCD logger volume, read as a download reads it.
#include "v7lcdmuflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("DATA.VTD", fuzzkit::bytes(data, size));
    Cv7LcdMu driver;
    if (driver.LoadFromLogger(path)) {
        driver.ExtractDateTimeFromPdf(path);
        runV7LcdMuRecording(driver);
    }
    return 0;
}
