/*
 * Remembers how the named widgets of a form stood before its first fill and puts that state back
 * before the form is filled from another recording. The snapshot is a direct child of the form's
 * root widget, which owns it and through which the static methods find it. A fill has to run
 * between beforeFill and afterFill: restored style sheets are held back until afterFill, and a
 * sheet set through setStyleSheet in between replaces the held one.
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
// Properties by kind of widget, ranges before values so that nothing is clamped.
QList<QByteArray> propertiesOf(const QWidget* w)
{
    // The order of the names is the order of writing. For a double spin box the decimals come
    // first, because its range and value are rounded to them.
    QList<QByteArray> names{"styleSheet", "toolTip"};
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
    // A button that is not checkable contributed an empty name above.
    names.removeAll(QByteArray());
    return names;
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
}  // namespace

// Number of snapshots with held sheets; at zero, setStyleSheet can skip its search through the
// parents.
int FormSnapshot::holding = 0;

void FormSnapshot::beforeFill(QWidget* root, const RecordingRef& filled)
{
    // The first recording creates the snapshot, the same recording again restores nothing, and a
    // different one restores. A null reference restores nothing either but is remembered, so the
    // next recording counts as different.
    auto* kept = root->findChild<FormSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    if (filled && !kept)
        kept = new FormSnapshot(root);
    else if (filled && kept && kept->filledBy != filled)
        kept->restore();
    if (kept)
        kept->filledBy = filled;
}

void FormSnapshot::afterFill(QWidget* root)
{
    auto* kept = root->findChild<FormSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept || !kept->counted)
        return;
    kept->counted = false;
    --holding;
    // The list is emptied before any sheet is applied, so code run by a style change finds nothing
    // held.
    const auto held = std::exchange(kept->heldSheets, {});
    for (const auto& sheet : held) {
        // The pointer is null if the widget was deleted meanwhile. An equal sheet is skipped
        // because setting it would restyle the widget for nothing.
        if (sheet.first && sheet.first->styleSheet() != sheet.second)
            sheet.first->setStyleSheet(sheet.second);
    }
}

void FormSnapshot::setStyleSheet(QWidget* widget, const QString& sheet)
{
    if (holding > 0) {
        // Starts at the parent, since a snapshot covers the widgets below its root and not the
        // root itself.
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            auto* kept = up->findChild<FormSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
            if (!kept)
                continue;
            for (int i = 0; i < kept->heldSheets.size(); ++i) {
                if (kept->heldSheets.at(i).first == widget) {
                    // Without this, afterFill would overwrite the new sheet with the restored one.
                    kept->heldSheets.removeAt(i);
                    break;
                }
            }
            break;
        }
    }
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

FormSnapshot::FormSnapshot(QWidget* root) : QObject(root)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // The prefix leaves out children that Qt creates itself, such as the line edit inside a
        // spin box.
        if (!w->objectName().startsWith(QLatin1String("m_")))
            continue;
        Entry e;
        e.widget = w;
        // This is the widget's own setting. isEnabled() is also false under a disabled parent, and
        // restoring that would leave the widget disabled after its parent is enabled.
        e.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        e.hidden = w->isHidden();
        // A stacked widget shows and hides its pages itself, tab pages included, so their hidden
        // state is left alone.
        e.keepHidden = qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr;
        const QMetaObject* meta = w->metaObject();
        for (const QByteArray& name : propertiesOf(w)) {
            Property p;
            // The index is -1 when the class has no such property; restore() skips those.
            p.index = meta->indexOfProperty(name.constData());
            p.value = w->property(name.constData());
            p.styleSheet = name == "styleSheet";
            e.properties << p;
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                e.tabsEnabled << tabs->isTabEnabled(i);
        }
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            e.items = itemsOf(box);
            Property p;
            p.index = box->metaObject()->indexOfProperty("currentIndex");
            p.value = box->currentIndex();
            p.comboIndex = true;
            e.properties << p;
        }
        entries << e;
    }
}

void FormSnapshot::restore()
{
    for (const Entry& e : entries) {
        QWidget* w = e.widget;
        if (!w)
            continue;
        // Keeps the widget's own signals from running slots while the form is only partly
        // restored.
        const QSignalBlocker quiet(w);
        w->setEnabled(e.enabled);
        if (!e.keepHidden)
            w->setHidden(e.hidden);
        // A tab's enabled state is put back before its page's own (the tab widget sets both).
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count() && i < e.tabsEnabled.size(); ++i) {
                if (tabs->isTabEnabled(i) != e.tabsEnabled.at(i))
                    tabs->setTabEnabled(i, e.tabsEnabled.at(i));
            }
        }
        const QMetaObject* meta = w->metaObject();
        for (const Property& p : e.properties) {
            if (p.index < 0)
                continue;
            const QMetaProperty property = meta->property(p.index);
            // An index means something only with the items it was recorded for: index 1 is "B" in
            // A, B but "C" in B, C. A refilled box therefore keeps its present index.
            if (p.comboIndex && itemsOf(static_cast<const QComboBox*>(w)) != e.items)
                continue;
            if (property.read(w) == p.value)
                continue;
            if (p.styleSheet)
                holdSheet(w, p.value.toString());
            else
                property.write(w, p.value);
        }
    }
    // The flag lets a snapshot add one to the counter at most, even if it restores again before
    // afterFill.
    if (!heldSheets.isEmpty() && !counted) {
        counted = true;
        ++holding;
    }
}

FormSnapshot::~FormSnapshot()
{
    // Covers a form destroyed between its restore and afterFill, which would leave the counter too
    // high.
    if (counted)
        --holding;
}

void FormSnapshot::holdSheet(QWidget* widget, const QString& sheet)
{
    // Keeps one entry per widget, which is why setStyleSheet can stop at the first match.
    for (auto& held : heldSheets) {
        if (held.first == widget) {
            held.second = sheet;
            return;
        }
    }
    heldSheets.append(qMakePair(QPointer<QWidget>(widget), sheet));
}
