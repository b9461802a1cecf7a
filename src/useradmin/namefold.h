#pragma once
#include <QString>

// A name as a person reads it, by Unicode's confusables data (the skeleton of ICU's
// spoof checker): blanks of every kind as one plain space (none where only an
// invisible character stands), letters that look alike as one, case set aside.
//
// Two names read alike when their skeletons match, taken either as written or in
// small letters, case folded after. The skeleton decomposes first, so a mark stays a
// mark and meets the same mark on a look-alike: "Alёna" reads as "Alëna", "Bόb" as
// "Bób", but "René" not as "Rene"; ß stays ß ("Strauß" is not "Strauss"). Both ways
// are needed: a Cyrillic В reads as B only as written (its small в is not b), a
// Cyrillic в as В only in small letters. A capital I reads as l as written and as i
// in small letters (so does the palochka Ӏ): "Ivan" reads as "ivan" and as "lvan",
// which do not read as each other.
class NameFold
{
public:
    struct Reading {
        QString asWritten;
        QString small;
    };
    static Reading readAs(const QString& name);
    static bool alike(const Reading& a, const Reading& b);
    static bool alike(const QString& a, const QString& b) { return alike(readAs(a), readAs(b)); }
};
