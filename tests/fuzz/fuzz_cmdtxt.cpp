// The command file "CMD.TXT" of a logger volume, read for the live values and clock
// by each driver that reads one.
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzkit::writeInput("CMD.TXT", fuzzkit::bytes(data, size));
    Cv7LcdMu driver;
    driver.loggerFilePath = fuzzkit::folder() + "/DATA.VTD";
    driver.ReadLoggerCMD(driver.loggerFilePath);
    driver.CheckLoggerRTC();
    Cv7Mu multiUse;
    multiUse.loggerFilePath = driver.loggerFilePath;
    multiUse.ReadLoggerCMD(multiUse.loggerFilePath);
    multiUse.CheckLoggerRTC();
    Cv7Lcd single;
    single.loggerFilePath = driver.loggerFilePath;
    single.ReadLoggerCMD(single.loggerFilePath);
    single.CheckLoggerRTC();
    return 0;
}
