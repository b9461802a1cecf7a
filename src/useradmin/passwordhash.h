#pragma once
#include <QString>

// Salted PBKDF2 hashes of user and template passwords, stored as
// "pbkdf2-<prf>$<iterations>$<salt>$<hash>" (salt and hash in Base64). New hashes
// take HMAC-SHA512 with kDefaultIterations; hashes of older versions
// (HMAC-SHA256) still verify and are replaced at the next successful login.
namespace PasswordHash {

extern const int kDefaultIterations;

// A hash of the password with a fresh random salt; an empty password stays empty,
// which means "no password set".
QString make(const QString& password, int iterations = kDefaultIterations);
// Whether the typed password is the one the stored text holds, with the stored
// text's own function and iteration count. An empty stored text matches only an
// empty entry; a stored text that is no hash never matches.
bool verify(const QString& stored, const QString& typed);
// Whether a stored text is a hash that a typed password can match (its function,
// count, salt and key all in order).
bool isUsable(const QString& stored);
// The work of verify against a hash of the current function and count, with no
// stored hash: a login for a name that has none costs what one that has costs (and
// counts as a check).
void verifyNothing(const QString& typed);
// Whether a stored text is in a hashed form (a legacy file holds clear text).
bool isHash(const QString& stored);
// Whether a stored hash is of an older or cheaper form (an older function, or fewer
// iterations than currentIterations()) and should be made again from the password
// once it is known. A hash of the current function with a higher count keeps it.
bool isOutdated(const QString& stored);
// The least count a hash of the current function must have to be current:
// kDefaultIterations. The test kit lowers it to the count of its own hashes, which
// the suite checks at every login.
int currentIterations();
void setCurrentIterations(int iterations);
// How many typed passwords verify or verifyNothing has checked (each a key
// derivation) since the program started; the tests count a dialog's checks with it.
int checksMade();

}  // namespace PasswordHash
