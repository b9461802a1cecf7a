// A users file as the login reads it (the user folder's file or a restored backup),
// and the checksum kept beside a backup.
#include "cuseradmin.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzkit::writeInput("users.bin", fuzzkit::bytes(data, size));
    QList<userAdminStruct> active, disabled;
    CUserAdmin::ReadUsersFile(path, &active, &disabled);
    CUserAdmin::CalculateFileChecksum(path);
    CUserAdmin::LoadChecksumFile(path);
    return 0;
}
