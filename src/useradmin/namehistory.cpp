/*
 * Set operations on lists of former names, where two records are the same when their first and
 * last names match exactly, case and spelling included. merged, missingFrom and same share that
 * key; keptBy compares names as they read, through NameFold. The functions work on the lists they
 * are given, open no file and keep no state between calls.
 */
#include "namehistory.h"

#include "namefold.h"
#include "useraccount.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {
using Key = QPair<QString, QString>;
Key keyOf(const userAdminStruct& f) { return {f.firstName, f.lastName}; }

QSet<Key> keysOf(const QList<userAdminStruct>& former)
{
    QSet<Key> keys;
    for (const userAdminStruct& f : former)
        keys.insert(keyOf(f));
    return keys;
}
}  // namespace

namespace NameHistory {

QString fileName() { return QStringLiteral(".ua-names.bin"); }

QString pathBeside(const QString& usersFilePath)
{
    return QFileInfo(usersFilePath).path() + QLatin1Char('/') + fileName();
}

// a comes out whole and in its order, its own repeats included. What is added from b joins held at
// once, so a = {X} and b = {Y, X, Y} give X, Y.
QList<userAdminStruct> merged(const QList<userAdminStruct>& a, const QList<userAdminStruct>& b)
{
    QList<userAdminStruct> out = a;
    QSet<Key> held = keysOf(a);
    for (const userAdminStruct& f : b)
        if (!held.contains(keyOf(f))) {
            held.insert(keyOf(f));
            out.append(f);
        }
    return out;
}

int missingFrom(const QList<userAdminStruct>& a, const QList<userAdminStruct>& b)
{
    const QSet<Key> held = keysOf(a);
    int missing = 0;
    // Goes over the distinct keys of b, so a name b holds twice counts once.
    for (const Key& k : keysOf(b))
        missing += held.contains(k) ? 0 : 1;
    return missing;
}

QList<userAdminStruct> keptBy(const QList<userAdminStruct>& former, const QList<userAdminStruct>& active,
                              const QList<userAdminStruct>& disabled)
{
    QHash<QString, QStringList> held;
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list)
            held.insert(r.userName, r.readNames());
    QList<userAdminStruct> out;
    for (const userAdminStruct& f : former) {
        // lastName of a former record is the user name of its account. Where no account has that
        // user name the list is empty, and the former name stays in the history.
        bool takenBack = false;
        for (const QString& name : held.value(f.lastName))
            takenBack = takenBack || NameFold::alike(f.firstName, name);
        if (!takenBack)
            out.append(f);
    }
    return out;
}

bool same(const QList<userAdminStruct>& a, const QList<userAdminStruct>& b) { return keysOf(a) == keysOf(b); }

}  // namespace NameHistory
