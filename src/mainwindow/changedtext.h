#pragma once
// A line edit given again the text it shows lays that text out anew: fills that run at
// every click in the tree, for tabs the click does not show, set only what changed.
#include <QLineEdit>
#include <QString>

inline void SetChangedText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}
