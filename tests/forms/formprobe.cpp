/*
 * Reads a built Qt form back as short texts that a test can compare with expected strings. cellOf
 * finds the named grid or box layout that holds an object by searching down from the object's
 * window. placeOf names the widget, tab page or outer layout around it. property answers a set of
 * special keys first and looks up the remaining ones through the meta-object, so special keys win
 * over Qt properties of the same name. The object pointers must not be null, and nothing here
 * changes the form.
 */
#include "formprobe.h"
#include "shownpicture.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMetaProperty>
#include <QPixmap>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace formprobe {

namespace {

QString policyName(QSizePolicy::Policy p)
{
    // The enumerator's own key is the text, so QSizePolicy::Fixed comes out as "Fixed".
    const QMetaObject& mo = QSizePolicy::staticMetaObject;
    return QString::fromLatin1(mo.enumerator(mo.indexOfEnumerator("Policy")).valueToKey(p));
}

// The layout that holds the item, searched from the top widget down.
QLayout* holderOf(const QObject* object, int* index)
{
    const QWidget* top = nullptr;
    if (auto* w = qobject_cast<const QWidget*>(object))
        top = w->window();
    else if (auto* l = qobject_cast<const QLayout*>(object))
        top = l->parentWidget() ? l->parentWidget()->window() : nullptr;
    // A layout that is on no widget, or an object that is neither widget nor layout, leaves
    // nothing to search, and cellOf then answers "-".
    if (!top)
        return nullptr;
    for (QLayout* layout : top->findChildren<QLayout*>()) {
        // The form names all its layouts; the unnamed ones belong to the widgets themselves.
        if (layout->objectName().isEmpty() || !(qobject_cast<QGridLayout*>(layout) || qobject_cast<QBoxLayout*>(layout)))
            continue;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            // Spacer items have no widget, and their null pointer cannot match because object is
            // not null at this point.
            if (item->widget() == object || (item->layout() && item->layout() == object)) {
                *index = i;
                return layout;
            }
        }
    }
    return nullptr;
}

}  // namespace

QString cellOf(const QObject* object)
{
    int index = -1;
    QLayout* layout = holderOf(object, &index);
    if (!layout)
        return QStringLiteral("-");
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int r, c, rs, cs;
        // The index counts items in the order of the layout's list, not cells, so the cell and
        // span have to be asked for separately.
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        QString text = QString("%1 %2,%3").arg(grid->objectName()).arg(r).arg(c);
        // A form row at 1,0 spanning 1 row and 8 columns gives "gridLayout_34 1,0 1x8"; a single
        // cell has no span part.
        if (rs != 1 || cs != 1)
            text += QString(" %1x%2").arg(rs).arg(cs);
        return text;
    }
    return QString("%1 #%2").arg(layout->objectName()).arg(index);
}

QString placeOf(const QObject* object)
{
    if (auto* layout = qobject_cast<const QLayout*>(object)) {
        // A nested layout has the outer layout as its QObject parent, while a layout set on a
        // widget has that widget.
        if (auto* outer = qobject_cast<QLayout*>(layout->parent()))
            return outer->objectName();
        return layout->parentWidget() ? layout->parentWidget()->objectName() : QString("-");
    }
    auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return object->parent() ? object->parent()->objectName() : QString("-");
    QWidget* parent = widget->parentWidget();
    if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
        // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
        // grandparent.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            return QString("%1[%2]").arg(tabs->objectName()).arg(tabs->indexOf(const_cast<QWidget*>(widget)));
    }
    return parent ? parent->objectName() : QString("-");
}

QString property(const QObject* object, const QString& key, const QString& expected)
{
    if (key == "margins") {
        auto* layout = qobject_cast<const QLayout*>(object);
        if (!layout)
            return "<not a layout>";
        const QMargins m = layout->contentsMargins();
        return QString("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
    }
    if (key == "count" || key == "rowCount" || key == "columnCount") {
        auto* layout = qobject_cast<const QLayout*>(object);
        auto* grid = qobject_cast<const QGridLayout*>(object);
        // Objects that are no layout fall through here, so a tab widget's "count" or a table's
        // "rowCount" is read as a Qt property further down.
        if (layout && key == "count")
            return QString::number(layout->count());
        if (grid)
            return QString::number(key == "rowCount" ? grid->rowCount() : grid->columnCount());
    }
    if (key == "bold" || key == "pointSize") {
        auto* widget = qobject_cast<const QWidget*>(object);
        if (!widget)
            return "<not a widget>";
        return key == "bold" ? QString(widget->font().bold() ? "true" : "false") : QString::number(widget->font().pointSize());
    }
    if (key == "pixmap") {
        auto* label = qobject_cast<const QLabel*>(object);
        const QPixmap pixmap = label ? label->pixmap(Qt::ReturnByValue) : QPixmap();
        if (pixmap.isNull())
            return "none";
        // The expected path doubles as the answer, which lets the caller compare texts although
        // pictures were compared.
        return samePicture(pixmap.toImage(), pixmapPicture(expected)) ? expected : QString("other");
    }
    if (key == "icon") {
        QIcon icon;
        if (auto* action = qobject_cast<const QAction*>(object))
            icon = action->icon();
        else if (auto* button = qobject_cast<const QAbstractButton*>(object))
            icon = button->icon();
        if (icon.isNull())
            return "none";
        const QSize size = QImage(expected).size();
        return size.isValid() && samePicture(icon.pixmap(size).toImage(), iconPicture(expected, size))
                   ? expected
                   : QString("other");
    }

    const QMetaObject* mo = object->metaObject();
    const int idx = mo->indexOfProperty(key.toLatin1().constData());
    if (idx < 0)
        return "<no property>";
    const QMetaProperty mp = mo->property(idx);
    const QVariant v = mp.read(object);
    if (mp.isEnumType()) {
        const QMetaEnum e = mp.enumerator();
        // isEnumType is also true for flag types, so the flag case is tested inside it; several
        // keys are joined with '+'.
        if (mp.isFlagType())
            return QString::fromLatin1(e.valueToKeys(v.toInt())).replace('|', '+');
        return QString::fromLatin1(e.valueToKey(v.toInt()));
    }
    switch (v.userType()) {
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    case QMetaType::Double:
        return QString::number(v.toDouble());
    case QMetaType::QSize:
        return QString("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    case QMetaType::QSizePolicy: {
        const QSizePolicy p = v.value<QSizePolicy>();
        QString text = policyName(p.horizontalPolicy()) + "/" + policyName(p.verticalPolicy());
        // Stretch appears only when one of the two is set, as in "Fixed/Fixed 38:32".
        if (p.horizontalStretch() || p.verticalStretch())
            text += QString(" %1:%2").arg(p.horizontalStretch()).arg(p.verticalStretch());
        return text;
    }
    case QMetaType::QKeySequence:
        // PortableText gives the same spelling on each platform and in each language.
        return v.value<QKeySequence>().toString(QKeySequence::PortableText);
    default:
        return v.toString();
    }
}

}  // namespace formprobe
