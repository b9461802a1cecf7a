/*
 * Remembers how the named widgets under a form's root stood and writes that back before another
 * recording's driver fills the form. beforeFill makes the snapshot at the first fill, learns once
 * per kind what such a fill sets anyway, and calls restore when the recording differs from the
 * last. restore writes plain properties at once but lists style sheets and marked editors' values
 * for later; the static setters strike off what the fill sets itself. The order is beforeFill, the
 * driver, valuesFilled, afterFill; afterFill must follow, since it lowers the shared count of
 * holders.
 */
#include "formsnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <utility>

namespace {
// Both marks are dynamic properties that only the constructor reads. hold() and enabledAfterFill()
// must therefore be called before the first beforeFill with a recording; a mark set later does not
// change a snapshot already made.
const char* const kHeld = "formSnapshotHeld";
const char* const kEnabledLater = "formSnapshotEnabledLater";

// The property of a held editor's value.
QByteArray valueOf(const QWidget* w)
{
    if (qobject_cast<const QDateTimeEdit*>(w))
        return "dateTime";
    if (qobject_cast<const QAbstractButton*>(w))
        return "checked";
    // Spin boxes and sliders end here. For a widget without a "value" in its list, such as a
    // label, the name matches nothing and no property is held back.
    return "value";
}

// Properties by kind of widget, ranges before values so that nothing is clamped.
QList<QByteArray> propertiesOf(const QWidget* w)
{
    QList<QByteArray> names{"styleSheet", "toolTip"};
    // Decimals go first because a spin box rounds its bounds and value to the decimals in force.
    // The value goes last: 80 written while the maximum is still 50 would end as 50.
    if (qobject_cast<const QDoubleSpinBox*>(w))
        names << "decimals" << "minimum" << "maximum" << "singleStep" << "prefix" << "suffix" << "value";
    else if (qobject_cast<const QSpinBox*>(w))
        names << "minimum" << "maximum" << "singleStep" << "prefix" << "suffix" << "value";
    else if (qobject_cast<const QDateTimeEdit*>(w))
        names << "displayFormat" << "minimumDateTime" << "maximumDateTime" << "dateTime";
    else if (qobject_cast<const QAbstractSlider*>(w))
        names << "minimum" << "maximum" << "value";
    else if (qobject_cast<const QProgressBar*>(w))
        names << "minimum" << "maximum" << "value" << "format";
    else if (qobject_cast<const QLineEdit*>(w))
        names << "readOnly" << "maxLength" << "echoMode" << "text";
    else if (qobject_cast<const QLabel*>(w))
        names << "text";
    else if (qobject_cast<const QGroupBox*>(w))
        names << "title" << "checkable" << "checked";
    else if (qobject_cast<const QTabWidget*>(w))
        names << "currentIndex";
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        names << "text" << "checkable" << (button->isCheckable() ? "checked" : QByteArray());
    // A button that is not checkable adds an empty name in place of "checked"; it is taken out
    // here so that no property is looked up under it.
    names.removeAll(QByteArray());
    return names;
}

// The first of the list the fill set itself: no longer put back after it.
template <typename List, typename Match>
void dropHeld(List& list, Match match)
{
    // Stopping at the first match is enough, because holdSheet and holdValue keep one entry for
    // each widget.
    for (int i = 0; i < list.size(); ++i) {
        if (match(list.at(i))) {
            list.removeAt(i);
            return;
        }
    }
}

// Whether the widget's property still holds the kept value, read by its own getter:
// the meta-object's read made a value of every property of every widget of the tab at
// each restore (a third of a restore). True only where that read would compare equal.
template <typename W, typename T, T (W::*Get)() const>
bool same(const QWidget* w, const QVariant& kept)
{
    // The type is compared first because constData is read as a plain T; a kept value of another
    // type must not reach that cast. The widget's class is not checked here: sameOf hands the
    // function out only after kind->cast succeeded.
    return kept.userType() == qMetaTypeId<T>() &&
           (static_cast<const W*>(w)->*Get)() == *static_cast<const T*>(kept.constData());
}

using Same = bool (*)(const QWidget*, const QVariant&);

// One row ties a class and a property name to the comparison that reads it without a QVariant. A
// property without a row still works, only through the slower read in restore.
struct Getter
{
    const QMetaObject* kind;
    const char* name;
    Same same;
};

// The getters of the properties most widgets of the tab have.
const Getter kGetters[] = {
    {&QWidget::staticMetaObject, "styleSheet", same<QWidget, QString, &QWidget::styleSheet>},
    {&QWidget::staticMetaObject, "toolTip", same<QWidget, QString, &QWidget::toolTip>},
    {&QDoubleSpinBox::staticMetaObject, "value", same<QDoubleSpinBox, double, &QDoubleSpinBox::value>},
    {&QDoubleSpinBox::staticMetaObject, "minimum", same<QDoubleSpinBox, double, &QDoubleSpinBox::minimum>},
    {&QDoubleSpinBox::staticMetaObject, "maximum", same<QDoubleSpinBox, double, &QDoubleSpinBox::maximum>},
    {&QDoubleSpinBox::staticMetaObject, "decimals", same<QDoubleSpinBox, int, &QDoubleSpinBox::decimals>},
    {&QDoubleSpinBox::staticMetaObject, "singleStep", same<QDoubleSpinBox, double, &QDoubleSpinBox::singleStep>},
    {&QDoubleSpinBox::staticMetaObject, "prefix", same<QDoubleSpinBox, QString, &QDoubleSpinBox::prefix>},
    {&QDoubleSpinBox::staticMetaObject, "suffix", same<QDoubleSpinBox, QString, &QDoubleSpinBox::suffix>},
    {&QSpinBox::staticMetaObject, "value", same<QSpinBox, int, &QSpinBox::value>},
    {&QSpinBox::staticMetaObject, "minimum", same<QSpinBox, int, &QSpinBox::minimum>},
    {&QSpinBox::staticMetaObject, "maximum", same<QSpinBox, int, &QSpinBox::maximum>},
    {&QDateTimeEdit::staticMetaObject, "dateTime", same<QDateTimeEdit, QDateTime, &QDateTimeEdit::dateTime>},
    {&QDateTimeEdit::staticMetaObject, "displayFormat", same<QDateTimeEdit, QString, &QDateTimeEdit::displayFormat>},
    {&QDateTimeEdit::staticMetaObject, "minimumDateTime", same<QDateTimeEdit, QDateTime, &QDateTimeEdit::minimumDateTime>},
    {&QDateTimeEdit::staticMetaObject, "maximumDateTime", same<QDateTimeEdit, QDateTime, &QDateTimeEdit::maximumDateTime>},
    {&QAbstractSlider::staticMetaObject, "value", same<QAbstractSlider, int, &QAbstractSlider::value>},
    {&QAbstractSlider::staticMetaObject, "minimum", same<QAbstractSlider, int, &QAbstractSlider::minimum>},
    {&QAbstractSlider::staticMetaObject, "maximum", same<QAbstractSlider, int, &QAbstractSlider::maximum>},
    {&QLineEdit::staticMetaObject, "text", same<QLineEdit, QString, &QLineEdit::text>},
    {&QLineEdit::staticMetaObject, "readOnly", same<QLineEdit, bool, &QLineEdit::isReadOnly>},
    {&QLineEdit::staticMetaObject, "maxLength", same<QLineEdit, int, &QLineEdit::maxLength>},
    {&QLabel::staticMetaObject, "text", same<QLabel, QString, &QLabel::text>},
    {&QAbstractButton::staticMetaObject, "text", same<QAbstractButton, QString, &QAbstractButton::text>},
    {&QAbstractButton::staticMetaObject, "checkable", same<QAbstractButton, bool, &QAbstractButton::isCheckable>},
    {&QAbstractButton::staticMetaObject, "checked", same<QAbstractButton, bool, &QAbstractButton::isChecked>},
};

// Null: read through the meta-object.
Same sameOf(const QWidget* w, const QByteArray& name)
{
    // The same name stands under several classes ("value" for two spin boxes and the slider), so
    // the cast decides which row fits. The text is compared first, which spares most casts.
    for (const Getter& g : kGetters) {
        if (name == g.name && g.kind->cast(w))
            return g.same;
    }
    return nullptr;
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
}  // namespace

int FormSnapshot::holding = 0;
QList<FormSnapshot*> FormSnapshot::all;

// A snapshot is made only for a real recording, from the form as it stands at that moment, so this
// call has to come before the driver touches anything. Filling the same recording again restores
// nothing. A null one restores nothing either, but it clears filledBy and filledKind: the sequence
// A, null, A gives a full restore at the second A.
void FormSnapshot::beforeFill(QWidget* root, const RecordingRef& filled, int kind, const std::function<Sets()>& setByFill)
{
    // Each kind is one bit of a 64-bit mask, so only 0 to 63 can be shifted in. Other kinds, or a
    // kind without its list, become -1, and the restore then leaves nothing to the fill.
    if (kind < 0 || kind >= 64 || !setByFill)
        kind = -1;
    auto* kept = root->findChild<FormSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    if (filled && !kept)
        kept = new FormSnapshot(root);
    if (kept && kind >= 0 && !(kept->learned & (quint64(1) << kind)))
        kept->learn(kind, setByFill());
    if (filled && kept && kept->filledBy != filled)
        kept->restore(kind);
    if (kept) {
        kept->filledBy = filled;
        kept->filledKind = filled ? kind : -1;
    }
}

void FormSnapshot::learn(int kind, const Sets& sets)
{
    learned |= quint64(1) << kind;
    for (Entry& e : entries) {
        for (const auto& set : sets) {
            if (set.first != e.widget)
                continue;
            // The name is resolved to the same meta-object index the snapshot stores. An unknown
            // name gives -1, which must not match a stored -1. Held values and combo indexes are
            // passed over: they have their own rules for being put back.
            const int index = set.first->metaObject()->indexOfProperty(set.second.constData());
            for (Property& p : e.properties) {
                if (p.index == index && index >= 0 && !p.heldValue && !p.comboIndex)
                    p.setBy |= quint64(1) << kind;
            }
        }
    }
}

void FormSnapshot::valuesFilled(QWidget* root)
{
    auto* kept = root->findChild<FormSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept)
        return;
    // The list is emptied before anything is written, so a second call, such as the one from
    // afterFill, finds nothing left to do.
    const auto held = std::exchange(kept->heldValues, {});
    for (const HeldValue& h : held) {
        QWidget* w = h.editor;
        if (!w)
            continue;
        const QMetaProperty property = w->metaObject()->property(h.index);
        // An editor that no longer shows what it had when held was changed since, and keeps its
        // new value. Example: the kept state is maximum 50 and value 10, the last driver left 100
        // and 80. The restore writes the maximum, the editor clamps to 50, and 10 is held over 50;
        // it is written here only if the editor still shows 50.
        if (property.read(w) != h.was)
            continue;
        const QSignalBlocker quiet(w);
        property.write(w, h.value);
    }
}

void FormSnapshot::afterFill(QWidget* root)
{
    auto* kept = root->findChild<FormSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept || !kept->counted)
        return;
    // The count drops before the values and sheets are written, so with no other holder a setter
    // called meanwhile returns from holderOf at once.
    kept->counted = false;
    --holding;
    // Values the fill left (no driver's fill ran) go back as the restore found them.
    valuesFilled(root);
    const auto held = std::exchange(kept->heldSheets, {});
    for (const auto& sheet : held) {
        if (sheet.first && sheet.first->styleSheet() != sheet.second)
            sheet.first->setStyleSheet(sheet.second);
    }
}

FormSnapshot* FormSnapshot::holderOf(const QWidget* widget)
{
    if (holding == 0)
        return nullptr;
    // Each step up compares with the few roots kept: looking through every child of
    // every form above the widget cost a percent of a click at each setter.
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        // The walk starts at the parent, so the root itself has no holder, and the nearest root
        // wins. The snapshot found may hold nothing, in which case dropHeld simply finds no match.
        for (FormSnapshot* kept : qAsConst(all)) {
            if (kept->parent() == up)
                return kept;
        }
    }
    return nullptr;
}

void FormSnapshot::setStyleSheet(QWidget* widget, const QString& sheet)
{
    // The held sheet is dropped even when the widget already shows the wanted one. Otherwise no
    // write would happen here and afterFill would then replace that sheet with the kept one.
    if (FormSnapshot* kept = holderOf(widget))
        dropHeld(kept->heldSheets, [widget](const auto& held) { return held.first == widget; });
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void FormSnapshot::hold(QWidget* editor)
{
    editor->setProperty(kHeld, true);
}

void FormSnapshot::enabledAfterFill(QWidget* widget)
{
    widget->setProperty(kEnabledLater, true);
}

void FormSnapshot::released(QWidget* editor)
{
    // Needed even when the setter changes nothing. If the editor still shows 7, the kept value is
    // 0 and the fill wants 7, a value left on the list would be written over it as 0 by
    // valuesFilled.
    if (FormSnapshot* kept = holderOf(editor))
        dropHeld(kept->heldValues, [editor](const HeldValue& held) { return held.editor == editor; });
}

void FormSnapshot::setDateTime(QDateTimeEdit* editor, const QDateTime& value)
{
    released(editor);
    editor->setDateTime(value);
}

void FormSnapshot::setDate(QDateTimeEdit* editor, const QDate& value)
{
    released(editor);
    editor->setDate(value);
}

void FormSnapshot::setValue(QDoubleSpinBox* editor, double value)
{
    released(editor);
    editor->setValue(value);
}

void FormSnapshot::setValue(QAbstractSlider* editor, int value)
{
    released(editor);
    editor->setValue(value);
}

void FormSnapshot::setChecked(QAbstractButton* editor, bool checked)
{
    released(editor);
    editor->setChecked(checked);
}

// The root owns the snapshot as its child, which is also how the static methods find it again.
// Widgets added to the form afterwards have no entry and are not restored.
FormSnapshot::FormSnapshot(QWidget* root) : QObject(root)
{
    all.append(this);
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Only widgets with the form's own naming are kept, which leaves out the inner parts Qt
        // makes, such as the line edit inside a spin box.
        if (!w->objectName().startsWith(QLatin1String("m_")))
            continue;
        Entry e;
        e.widget = w;
        // The attribute tells whether the widget itself was disabled. isEnabled() would also be
        // false under a disabled parent, and the restore would then disable the widget for good.
        e.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        e.enabledLater = w->property(kEnabledLater).toBool();
        e.hidden = w->isHidden();
        e.keepHidden = qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr;
        const QMetaObject* meta = w->metaObject();
        for (const QByteArray& name : propertiesOf(w)) {
            Property p;
            p.index = meta->indexOfProperty(name.constData());
            p.value = w->property(name.constData());
            p.same = sameOf(w, name);
            p.styleSheet = name == "styleSheet";
            p.heldValue = name == valueOf(w) && w->property(kHeld).toBool();
            e.properties << p;
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                e.tabsEnabled << tabs->isTabEnabled(i);
                e.tabPages << qMakePair(QPointer<QWidget>(tabs->widget(i)), tabs->tabText(i));
            }
        }
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            e.items = itemsOf(box);
            // The index is kept apart from the other properties because it means something only
            // with the entries beside it: index 2 of another list is another choice.
            Property p;
            p.index = box->metaObject()->indexOfProperty("currentIndex");
            p.value = box->currentIndex();
            p.comboIndex = true;
            e.properties << p;
        }
        entries << e;
    }
}

void FormSnapshot::restore(int kind)
{
    // After a fill of the same kind, what that fill sets anyway stays as it left it.
    const quint64 leftToFill = kind >= 0 && kind == filledKind ? quint64(1) << kind : 0;
    // findChildren lists a parent before its children, so a tab widget's entry is restored before
    // those of its pages, and a page's own enabled state has the last word.
    for (const Entry& e : entries) {
        QWidget* w = e.widget;
        if (!w)
            continue;
        // Putting the old state back is no edit by a person: the slots connected to the widget
        // must not react to it.
        const QSignalBlocker quiet(w);
        if (!e.enabledLater)
            w->setEnabled(e.enabled);
        if (!e.keepHidden)
            w->setHidden(e.hidden);
        // A tab's enabled state is put back before its page's own (the tab widget sets both).
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // A page a driver took off comes back where it was, under its own text.
            for (int i = 0; i < e.tabPages.size(); ++i) {
                // Pages are put back in rising order, so each index is right when used: with pages
                // 0 and 1 both taken off, 0 goes in at 0 and then 1 at 1. The states below go by
                // position and need the pages in place first.
                QWidget* page = e.tabPages.at(i).first;
                const int at = page ? tabs->indexOf(page) : -1;
                if (page && at < 0)
                    tabs->insertTab(i, page, e.tabPages.at(i).second);
                else if (at >= 0 && tabs->tabText(at) != e.tabPages.at(i).second)
                    tabs->setTabText(at, e.tabPages.at(i).second);
            }
            for (int i = 0; i < tabs->count() && i < e.tabsEnabled.size(); ++i) {
                if (tabs->isTabEnabled(i) != e.tabsEnabled.at(i))
                    tabs->setTabEnabled(i, e.tabsEnabled.at(i));
            }
        }
        const QMetaObject* meta = w->metaObject();
        for (const Property& p : e.properties) {
            // Skipped are properties the class does not have, those the coming fill of the same
            // kind sets anyway, and those the quick getter finds unchanged.
            if (p.index < 0 || (p.setBy & leftToFill) || (p.same && p.same(w, p.value)))
                continue;
            const QMetaProperty property = meta->property(p.index);
            if (p.comboIndex && itemsOf(static_cast<const QComboBox*>(w)) != e.items)
                continue;
            const QVariant now = property.read(w);
            if (now == p.value)
                continue;
            if (p.styleSheet)
                holdSheet(w, p.value.toString());
            else if (p.heldValue)
                holdValue(w, p.index, p.value, now);
            else
                property.write(w, p.value);
        }
    }
    // One snapshot counts once until afterFill, even if a second restore comes in between;
    // counting twice would leave holding above zero.
    if ((!heldSheets.isEmpty() || !heldValues.isEmpty()) && !counted) {
        counted = true;
        ++holding;
    }
}

FormSnapshot::~FormSnapshot()
{
    // The root may be deleted in the middle of a fill. The snapshot leaves the list and the count
    // here, or holderOf would go on to read a deleted object.
    all.removeOne(this);
    if (counted)
        --holding;
}

void FormSnapshot::holdSheet(QWidget* widget, const QString& sheet)
{
    for (auto& held : heldSheets) {
        if (held.first == widget) {
            held.second = sheet;
            return;
        }
    }
    heldSheets.append(qMakePair(QPointer<QWidget>(widget), sheet));
}

void FormSnapshot::holdValue(QWidget* editor, int index, const QVariant& value, const QVariant& now)
{
    // A second restore before the fill ends replaces the held value and what the editor showed,
    // since the older reading would no longer match in valuesFilled.
    for (HeldValue& held : heldValues) {
        if (held.editor == editor) {
            held.value = value;
            held.was = now;
            return;
        }
    }
    heldValues.append({editor, index, value, now});
}
