// Intel HEX firmware files converted into images, and firmware files (".hex" and
// ".vkx") read for their version.
#include "cv7lcdmu.h"
#include "firmwarestruct.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzkit::bytes(data, size);
    const QString hex = fuzzkit::writeInput("firmware.hex", bytes);
    Cv7LcdMu driver;
    driver.Hex2Bin(hex);
    driver.Hex2BinPIC24(hex);
    const QString image = fuzzkit::writeInput("upgrade.vkx", bytes);
    for (const quint8 hardware : {quint8(1), quint8(2)}) {
        firmwareStruct record;
        driver.ExtractFirmwareVersionFromUpgradeFile(hex, &record, hardware);
        driver.ExtractFirmwareVersionFromUpgradeFile(image, &record, hardware);
    }
    return 0;
}
