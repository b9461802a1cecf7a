/*
 * Turns typed or stored text into numbers and back, whichever decimal sign the user's language
 * has. Read follows the language, while ReadStored and StoredText serve text that must not depend
 * on it. GuardSpinBoxes applies the same rules to the spin boxes under a widget, through an event
 * filter that corrects keys before a box sees them. MarkRefused shows on a field that its text was
 * not accepted.
 */
#include "typednumber.h"

#include "languages.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

// Keys typed into a spin box: the point stands for the decimal sign; a group
// separator never reaches the box.
class SpinBoxSigns : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, false lets the box have it. A box for whole numbers gets
    // neither sign.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* spin = qobject_cast<QAbstractSpinBox*>(watched);
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!spin || (typed != QLatin1String(".") && typed != QLatin1String(",")))
            return false;
        if (!qobject_cast<QDoubleSpinBox*>(spin))
            return true;
        const QChar sign = spin->locale().decimalPoint();
        // Tested before the point is mapped, so that the event sent below passes when it comes
        // through this same filter.
        if (typed == QString(sign))
            return false;
        if (typed != QLatin1String("."))
            return true;
        // In a comma language a typed "." arrives as ",". The event can live on the stack because
        // sendEvent returns only after it is handled.
        QKeyEvent mapped(QEvent::KeyPress, sign == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_Period,
                         static_cast<QKeyEvent*>(event)->modifiers(), QString(sign));
        QCoreApplication::sendEvent(spin, &mapped);
        return true;
    }
};

}  // namespace

namespace TypedNumber {

QChar DecimalSign(int language)
{
    return LanguageLocale(language).decimalPoint();
}

// On false, *value is left untouched. With a comma language "1,5" and "1.5" both read as 1.5, and
// "1.234,5" is refused; with a point language "1,5" is refused as a group separator.
bool Read(const QString& text, int language, double* value)
{
    QString t = text.trimmed();
    const QChar sign = DecimalSign(language);
    if (sign != QLatin1Char('.')) {
        // Both signs in one text cannot be one number.
        if (t.contains(QLatin1Char('.')) && t.contains(sign))
            return false;
        t.replace(sign, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    // The C locale also accepts words such as "inf" and "nan", which are no use as a setting or
    // limit.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool ReadStored(const QString& text, double* value)
{
    QString t = text.trimmed();
    // A comma is the decimal sign only when there is no point: "2,5" reads as 2.5, while "1,234.5"
    // keeps its comma and is refused.
    if (!t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

QString StoredText(double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. The sign is a
    // point in every language, as ReadStored expects.
    return QString::number(value, 'g', 15);
}

QString FixedText(double value, int decimals)
{
    // Rounding comes first, as it can create the zero: -0.004 with two decimals gives "-0.00" and
    // then "0.00", while -0.006 stays "-0.01".
    QString text = QString::number(value, 'f', decimals);
    // Only a minus before digits that are all zero: "-0.00" is zero.
    if (text.startsWith(QLatin1Char('-')) &&
        std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); }))
        text.remove(0, 1);
    return text;
}

QColor RefusedBackground() { return QColor(255, 190, 190); }

void MarkRefused(QLineEdit* field, const QString& why)
{
    // An empty reason clears the mark, and the tool tip with it. This drops any palette set on the
    // field itself, not just the refusal colour.
    if (why.isEmpty()) {
        // Back to the palette it inherits.
        field->setPalette(QPalette());
    } else {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, RefusedBackground());
        field->setPalette(palette);
    }
    field->setToolTip(why);
}

void GuardSpinBoxes(QWidget* root, int language)
{
    QLocale locale = LanguageLocale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    // One filter serves all the boxes and is owned by root. Only boxes that already exist under
    // root are found, so call this after the widgets are built.
    auto* signs = new SpinBoxSigns(root);
    for (QAbstractSpinBox* spin : root->findChildren<QAbstractSpinBox*>()) {
        // Date and time editors are spin boxes too; they keep their own formats.
        if (spin->inherits("QDateTimeEdit"))
            continue;
        // The filter asks the box for its decimal sign at each key press, so this locale sets both
        // what is shown and what may be typed.
        spin->setLocale(locale);
        spin->installEventFilter(signs);
    }
}

}  // namespace TypedNumber
