#include "formsnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace {
// Properties by kind of widget, ranges before values so that nothing is clamped.
QList<QByteArray> propertiesOf(const QWidget* w)
{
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

void FormSnapshot::beforeFill(QWidget* root, const RecordingRef& filled)
{
    auto* kept = root->findChild<FormSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    if (filled && !kept)
        kept = new FormSnapshot(root);
    else if (filled && kept && kept->filledBy != filled)
        kept->restore();
    if (kept)
        kept->filledBy = filled;
}

FormSnapshot::FormSnapshot(QWidget* root) : QObject(root)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->objectName().startsWith(QLatin1String("m_")))
            continue;
        Entry e;
        e.widget = w;
        e.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        e.hidden = w->isHidden();
        e.keepHidden = qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr;
        for (const QByteArray& name : propertiesOf(w))
            e.properties << qMakePair(name, w->property(name.constData()));
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                e.tabsEnabled << tabs->isTabEnabled(i);
        }
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            e.items = itemsOf(box);
            e.properties << qMakePair(QByteArray("currentIndex"), QVariant(box->currentIndex()));
        }
        entries << e;
    }
}

void FormSnapshot::restore() const
{
    for (const Entry& e : entries) {
        QWidget* w = e.widget;
        if (!w)
            continue;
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
        const auto* box = qobject_cast<const QComboBox*>(w);
        for (const auto& p : e.properties) {
            if (box && p.first == "currentIndex" && itemsOf(box) != e.items)
                continue;
            if (w->property(p.first.constData()) != p.second)
                w->setProperty(p.first.constData(), p.second);
        }
    }
}
