#pragma once
#include <QString>

// A name as a person reads it: blanks of every kind (and none between two words
// hidden by an invisible character) as one plain space, letters of Latin, Cyrillic
// and Greek that look alike as the one Latin letter, and case folded. Two names whose
// forms are equal read the same in the audit trail.
class NameFold
{
public:
    static QString readAs(const QString& name);
};
