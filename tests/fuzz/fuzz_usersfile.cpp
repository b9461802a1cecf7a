// A users file as the login reads it (the user folder's file or a restored backup), and
// the checksum kept beside a backup. A file that is read is written back and read again
// (the round trip every save makes): the same accounts, names given up and nameless
// records, and the bytes written the second time those of the first. Its rules are
// weighed as a start and a restore weigh them.
#include "cuseradmin.h"
#include "fuzzkit.h"
#include "namehistory.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void differs(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "written back and read again, %s differs %s\n", what, qPrintable(detail));
    std::abort();
}

bool sameRecord(const userAdminStruct& a, const userAdminStruct& b)
{
    return a.userName == b.userName && a.firstName == b.firstName && a.lastName == b.lastName
        && a.password == b.password && a.previousPassword == b.previousPassword && a.employeeNumber == b.employeeNumber
        && a.accountExpiry == b.accountExpiry && a.accountExpiry.isValid() == b.accountExpiry.isValid()
        && a.passwordRenewal == b.passwordRenewal && a.flags == b.flags;
}

void compare(const char* what, const QList<userAdminStruct>& was, const QList<userAdminStruct>& back)
{
    if (was.size() != back.size())
        differs(what, QString::number(was.size()) + " against " + QString::number(back.size()));
    for (int i = 0; i < was.size(); ++i)
        if (!sameRecord(was.at(i), back.at(i)))
            differs(what, was.at(i).userName);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzkit::bytes(data, size);
    const QString path = fuzzkit::writeInput("users.bin", input);
    QList<userAdminStruct> active, disabled;
    CUserAdmin::ReadUsersFile(path, &active, &disabled);
    CUserAdmin::CalculateFileChecksum(path);
    CUserAdmin::LoadChecksumFile(path);

    UsersFileContent read;
    if (!CUserAdmin::ParseUsersFile(input, &read))
        return 0;
    CUserAdmin::AccountsFault(read);
    for (const AccountRules::Break& b : AccountRules(read.active, read.disabled, read.former).breaks())
        CUserAdmin::StartTakes(b);
    QList<userAdminStruct> names;
    CUserAdmin::ParseNameHistory(input, &names);

    const QByteArray written = CUserAdmin::UsersFileBytes(read);
    UsersFileContent again;
    QString why;
    if (!CUserAdmin::ParseUsersFile(written, &again, &why))
        differs("the file, refused", why);
    compare("active accounts", read.active, again.active);
    compare("removed accounts", read.disabled, again.disabled);
    compare("names given up", read.former, again.former);
    QList<userAdminStruct> nameless, namelessAgain;
    for (const NamelessRecord& n : read.nameless)
        nameless << n.record;
    for (const NamelessRecord& n : again.nameless)
        namelessAgain << n.record;
    compare("records with no user name", nameless, namelessAgain);
    if (CUserAdmin::UsersFileBytes(again) != written)
        differs("the bytes written");
    return 0;
}
