/*
 * Prepares the users file and the login key through the program's own store classes, so that tests
 * log in against files in the program's format. Hashes made here use a fixed iteration count,
 * which useKitHashCost() also sets as the current one in PasswordHash.
 */
#include "kitusers.h"

#include "clock.h"
#include "cuseradmin.h"
#include "loginfailures.h"
#include "logindriver.h"
#include "namehistory.h"
#include "passwordhash.h"
#include "storefile.h"
#include "storelock.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSet>

namespace testkit {

namespace {
constexpr int kKitIterations = 1000;
}

void useKitHashCost() { PasswordHash::setCurrentIterations(kKitIterations); }

QString kitHash(const QString& password) { return PasswordHash::make(password, kKitIterations); }

bool layOutUsers()
{
    // A users file anew: the administrator alone, no history of names given up (a test's
    // users are no other test's), written as the program writes the file.
    CUserAdmin store;
    userAdminStruct admin;
    admin.userName = QStringLiteral("admin");
    admin.firstName = admin.lastName = admin.previousPassword = QStringLiteral("");
    admin.employeeNumber = QStringLiteral("0");
    admin.accountExpiry = Clock::now().addYears(10);
    admin.flags = qint16(UserAdminFlagActive | UserAdminFlagUnlockByAdmin | UserAdminFlagAdmin);
    admin.password = kitHash(kAdminPassword);
    admin.passwordRenewal = Clock::now().date().addDays(365);
    // Held until the function returns, so both file changes happen under one lock. Without it
    // neither file is touched, and the users file is written only if the history could be removed.
    StoreLock lock(store.usersFilePath);
    return lock.isLocked() && StoreFile::remove(NameHistory::pathBeside(store.usersFilePath))
        && StoreFile::replace(store.usersFilePath, CUserAdmin::UsersFileBytes({admin}, {}), store.UsersFileMode(),
                              StoreFile::UsersFile);
}

bool addUser(CUserAdmin* store, const QString& name, const QString& password, quint16 rights)
{
    store->activeUsers.append(userAdminStruct());
    userAdminStruct& r = store->activeUsers.last();
    r.userName = name;
    r.firstName = QStringLiteral("Test");
    r.lastName = name;
    r.password = kitHash(password);
    // Counted after the append: beside the administrator, who has number 0, the first user added
    // gets 1.
    r.employeeNumber = QString::number(store->activeUsers.size() - 1);
    r.accountExpiry = Clock::now().addYears(10);
    r.passwordRenewal = Clock::now().date().addDays(365);
    r.flags = qint16(rights | UserAdminFlagActive);
    return store->SaveUA(store->usersFilePath);
}

bool keyNamesApart(const QStringList& names)
{
    CUserAdmin store;
    // Repeated names fold into one here; otherwise there could never be as many keys as names and
    // the loop would not end.
    const QSet<QString> apart(names.begin(), names.end());
    for (int i = 0;; ++i) {
        // Made from a counter instead of at random, so the same names lead to the same key in each
        // run.
        const QByteArray key = QCryptographicHash::hash("kit key " + QByteArray::number(i), QCryptographicHash::Sha256);
        QSet<QString> keys;
        for (const QString& name : apart)
            keys.insert(LoginFailures::UnknownNameKey(
                QMessageAuthenticationCode::hash(name.toUtf8(), key, QCryptographicHash::Sha256)));
        // Fewer keys than names means that two names met, as when three names give two keys; the
        // next counter value is then tried. Only a key that keeps them apart is written.
        if (keys.size() == apart.size())
            return StoreFile::replace(store.LoginKeyPath(), key, store.UsersFileMode(), StoreFile::LoginFailures);
    }
}

}  // namespace testkit
