// The data file of a single-sensor LCD logger volume, read as a download reads it.
#include "v7lcdflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("DATA.VTD", fuzzkit::bytes(data, size));
    Cv7Lcd driver;
    if (driver.LoadFromLogger(path)) {
        driver.ExtractDateTimeFromPdf(path);
        driver.RecoverMode();
        runV7LcdRecording(driver);
    }
    return 0;
}
