#include "kitusers.h"

#include "clock.h"
#include "cuseradmin.h"
#include "loginfailures.h"
#include "logindriver.h"
#include "passwordhash.h"
#include "storefile.h"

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
    CUserAdmin store;
    store.activeUsers.clear();
    store.disabledUsers.clear();
    store.CreateUA(QStringLiteral("admin"));
    userAdminStruct& admin = store.activeUsers.first();
    admin.password = kitHash(kAdminPassword);
    admin.passwordRenewal = Clock::now().date().addDays(365);
    return store.SaveUA(store.usersFilePath);
}

bool addUser(CUserAdmin* store, const QString& name, const QString& password, quint16 rights)
{
    store->activeUsers.append(userAdminStruct());
    userAdminStruct& r = store->activeUsers.last();
    r.userName = name;
    r.firstName = QStringLiteral("Test");
    r.lastName = name;
    r.password = kitHash(password);
    r.employeeNumber = QString::number(store->activeUsers.size() - 1);
    r.accountExpiry = Clock::now().addYears(10);
    r.passwordRenewal = Clock::now().date().addDays(365);
    r.flags = qint16(rights | UserAdminFlagActive);
    return store->SaveUA(store->usersFilePath);
}

bool keyNamesApart(const QStringList& names)
{
    CUserAdmin store;
    const QSet<QString> apart(names.begin(), names.end());
    for (int i = 0;; ++i) {
        const QByteArray key = QCryptographicHash::hash("kit key " + QByteArray::number(i), QCryptographicHash::Sha256);
        QSet<QString> keys;
        for (const QString& name : apart)
            keys.insert(LoginFailures::UnknownNameKey(
                QMessageAuthenticationCode::hash(name.toUtf8(), key, QCryptographicHash::Sha256)));
        if (keys.size() == apart.size())
            return StoreFile::replace(store.LoginKeyPath(), key, store.UsersFileMode(), StoreFile::LoginFailures);
    }
}

}  // namespace testkit
