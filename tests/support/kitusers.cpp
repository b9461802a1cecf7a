#include "kitusers.h"

#include "clock.h"
#include "cuseradmin.h"
#include "logindriver.h"
#include "passwordhash.h"

#include <QDir>
#include <QFile>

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

}  // namespace testkit
