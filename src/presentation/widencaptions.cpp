#include "widencaptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <algorithm>

namespace {

// The width a caption needs to show its text whole; 0 for anything else.
int CaptionWidth(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty())
            return 0;
        return label->minimumSizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    // A push button given a most width for its English text: its text and icon in the
    // room its frame leaves (the style's least button width is not a need).
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty())
            return 0;
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int contents = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull())
            contents += button->iconSize().width() + 4;
        return contents + option.rect.width() - room.width();
    }
    return 0;
}

// Whether a caption is narrower than its text once the form is laid out at its size.
bool CutCaption(QWidget* root)
{
    if (QLayout* layout = root->layout()) {
        layout->invalidate();
        layout->activate();
    }
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    return std::any_of(all.begin(), all.end(), [root](const QWidget* w) {
        const int need = CaptionWidth(w);
        return need > 0 && w->isVisibleTo(root) && w->width() < need;
    });
}

}  // namespace

// The form's widths were drawn for the English captions. A translated caption longer
// than its widget's width limits widens them; then every box, innermost first and the
// form last, grows past its own width limits where its contents need more. Captions
// that fit keep the form's sizes.
void WidenCaptionsToTheirText(QWidget* root)
{
    QList<QPair<int, QWidget*>> boxes;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const int need = CaptionWidth(w);
        // A layout takes a set least width instead of the text's.
        if (w->minimumWidth() > 0 && w->minimumWidth() < need)
            w->setMinimumWidth(need);
        if (w->maximumWidth() < need)
            w->setMaximumWidth(need);
        if (w->layout() || qobject_cast<QTabWidget*>(w)) {
            int depth = 1;
            for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
                ++depth;
            boxes.append({depth, w});
        }
    }
    // The form itself last, and only where a caption does not fit it: a dialog drawn at
    // a fixed size grows then.
    if (CutCaption(root))
        boxes.append({0, root});
    std::stable_sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& box : boxes) {
        QWidget* w = box.second;
        if (QLayout* layout = w->layout()) {
            layout->invalidate();
            layout->activate();
        }
        const int need = w->minimumSizeHint().width();
        if (w->minimumWidth() > 0 && w->minimumWidth() < need)
            w->setMinimumWidth(need);
        if (w->maximumWidth() < need)
            w->setMaximumWidth(need);
        else
            w->updateGeometry();
    }
}
