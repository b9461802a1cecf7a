#pragma once
// The test accounts (otheraccounts.h) as the system's account database knows them, for
// this process and every process it starts after: a name each, and the site's group
// (kSharedGid) with the user's account and the other account as its members, the third
// account in no group but its own. Files of the database with them added are bound over
// /etc/passwd and /etc/group in a mount namespace of the process's own (refusedwrites.h),
// so that nothing outside the test sees them. Needs root.
#include <QString>

namespace testkit {

extern const char* const kUserName;    // kUserUid's
extern const char* const kOtherName;   // kOtherUid's
extern const char* const kThirdName;   // kThirdUid's
extern const char* const kSiteGroup;   // kSharedGid's

// Makes the accounts known, once; the reason it cannot, or an empty text.
QString siteAccounts();

}  // namespace testkit
