#pragma once
#include <QString>
#include <sys/types.h>

// The account that owns a file, as a person names it in a message: its login name, or
// its number where this computer knows no name for it (an account of another computer
// on a share).
namespace AccountName {

QString of(uid_t uid);

}  // namespace AccountName
