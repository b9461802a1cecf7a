#pragma once
#include <QChar>
#include <QString>

class QWidget;

// Numbers a user types (table cells, value fields, spin boxes) are read with the
// point or the decimal sign of the interface language, never with a group
// separator, whatever the computer's own locale: "20.125" is twenty and an eighth
// everywhere, and "1,234.5" is no number.
namespace TypedNumber {

// Decimal sign of an interface language index (numbering of LanguageCaption);
// the point for English and for indexes out of range.
QChar DecimalSign(int language);

// True, with *value set, when the text (blanks around it aside) is exactly one
// finite number; otherwise false and *value untouched.
bool Read(const QString& text, int language, double* value);

// Read, or 0 for a text that is no number.
double ReadOrZero(const QString& text, int language);

// The spin boxes under root follow the same rule: they show and read numbers in the
// interface language, a typed point becomes its decimal sign, and a group separator
// (or any sign in a whole-number box) is not taken.
void GuardSpinBoxes(QWidget* root, int language);

}  // namespace TypedNumber
