#pragma once
#include <QString>

// Salted PBKDF2-SHA256 hashes of user and template passwords, stored as
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash in Base64).
namespace PasswordHash {

extern const int kDefaultIterations;

// A hash of the password with a fresh random salt; an empty password stays empty,
// which means "no password set".
QString make(const QString& password, int iterations = kDefaultIterations);
// Whether the typed password is the one the stored text holds. An empty stored text
// matches only an empty entry; a stored text that is no hash never matches.
bool verify(const QString& stored, const QString& typed);
// Whether a stored text is in the hashed form (a legacy file holds clear text).
bool isHash(const QString& stored);

}  // namespace PasswordHash
