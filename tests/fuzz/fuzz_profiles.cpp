// The profiles file as Import All reads it into the preferences, the profile list
// shown from it, and Export All of what was read.
#include "csettings.h"
#include "fuzzkit.h"
#include "settingstruct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static settingStruct record;
    static CSettings* dialog = new CSettings(nullptr, &record);
    static const QString out = fuzzkit::folder() + "/exported.json";
    record.profiles.clear();
    const QString path = fuzzkit::writeInput("profiles.json", fuzzkit::bytes(data, size));
    if (dialog->ImportProfiles(path)) {
        dialog->UpdateProfiles(-1);
        // What was exported reads back as the same list.
        const int count = record.profiles.size();
        if (dialog->ExportProfiles(out) && (!dialog->ImportProfiles(out) || record.profiles.size() != count))
            __builtin_trap();
    }
    return 0;
}
