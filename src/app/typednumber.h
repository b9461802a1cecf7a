#pragma once
#include <QChar>
#include <QColor>
#include <QString>

class QLineEdit;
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

// A number the program stored: the point as decimal sign. A text stored before
// numbers were kept that way is read as it was written: a comma that is its only
// sign is the decimal sign of the language it was typed in (a group separator was
// never taken). False, *value untouched, for a text that is not one finite number.
bool ReadStored(const QString& text, double* value);

// The form a number is stored in, the same whatever the interface language: the
// point as decimal sign, no group separator ("-20.5").
QString StoredText(double value);

// A number shown with a fixed count of decimals; one that rounds to zero shows no
// minus sign ("0.00", never "-0.00").
QString FixedText(double value, int decimals);

// A field or cell that refused a typed text shows this background, with the reason
// as its tool tip, until a number is typed into it.
QColor RefusedBackground();
// Marks a line edit as refused (why not empty) or clears its mark (why empty).
void MarkRefused(QLineEdit* field, const QString& why);

// The spin boxes under root follow the same rule: they show and read numbers in the
// interface language, a typed point becomes its decimal sign, and a group separator
// (or any sign in a whole-number box) is not taken.
void GuardSpinBoxes(QWidget* root, int language);

}  // namespace TypedNumber
