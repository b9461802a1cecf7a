// A calibration file (INI) as the program reads it: the point sets of a sensor, the
// high-temperature copies, the fits over what was read, then saved and read again.
#include "ccal.h"
#include "cfile.h"
#include "fuzzkit.h"
#include "settingstruct.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("cal.ini", fuzzkit::bytes(data, size));
    CFile file;
    auto s = std::make_unique<settingStruct>();
    file.LoadCal(path, s.get());
    file.LoadCalHT(path, s.get());
    CCal cal;
    cal.CalculatePolyReg(s.get());
    cal.CalculateLinearReg(s.get());
    s->CalHomePath = fuzzkit::folder() + "/cal";
    s->sensorId = QStringLiteral("S1");
    if (file.SaveCal(s.get(), false)) {
        auto back = std::make_unique<settingStruct>();
        file.LoadCal(CFile::CalFilePath(s.get(), false), back.get());
    }
    if (file.SaveCalHT(s.get(), false)) {
        auto back = std::make_unique<settingStruct>();
        file.LoadCalHT(CFile::CalFilePath(s.get(), false), back.get());
    }
    return 0;
}
