#pragma once
#include <QString>
#include <QVector>

// A name as a person reads it, by Unicode's confusables data (the skeleton of ICU's
// spoof checker): blanks of every kind as one plain space (none where only an
// invisible character stands), letters that look alike as one, case set aside. What
// shows as nothing (a control or format character, a code point Unicode says to ignore:
// a variation selector, the combining grapheme joiner) is left out.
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
    // Letters that show as nothing (the Hangul fillers, the Braille blank, the Khmer
    // inherent vowels): the tables class them as letters, symbols or marks, yet they hide
    // what they stand for as a control does.
    static bool blankLooking(uint c);
    // The first character of name that shows as nothing or as no letter of its own: a
    // control or format character, one Unicode says to ignore where it is not supported
    // (joiners, variation selectors, fillers), a blank-looking letter, a private or
    // unassigned one. 0 when there is none. Such a character makes "bob" and a name
    // that shows as "bob" two names.
    // The zero-width joiner and non-joiner are part of a name where its script needs them
    // (joinerInContext): a Persian name breaks a cursive join with the non-joiner, an
    // Indic one shapes a conjunct after a virama. Elsewhere they hide as the others do.
    static uint hiddenCharacter(const QString& name);
    // Whether the joiner at index at of points stands where a script needs it, by the
    // contextual rules of identifiers and domain names (RFC 5892, CONTEXTJ; UAX #31): after
    // a virama, or (the non-joiner alone) between a letter that joins to the left and one
    // that joins to the right, marks that join neither way between.
    static bool joinerInContext(const QVector<uint>& points, int at);
    // A character as its code reads: "U+034F".
    static QString code(uint c);
};
