#pragma once
// Reads a built form back for the form tests: a widget's place in its layouts and
// its properties as short texts ("Expanding/Fixed", "120x32", flags as "AlignLeft+AlignTop").
#include <QString>

class QObject;
class QWidget;

namespace formprobe {

// Where an object sits: "<layout> r,c" or "<layout> r,c RxC" in a grid (span only
// when larger than one cell), "<layout> #i" in a box layout, "-" in no layout.
QString cellOf(const QObject* object);

// The name of the widget an object is shown in: its parent widget, or
// "<tabwidget>[index]" for a page of a tab widget; for a layout, the widget it is
// set on or the layout it is nested in.
QString placeOf(const QObject* object);

// One property as text. Besides Qt properties: "margins", "count", "rowCount" and
// "columnCount" (of a layout; margins as "l,t,r,b"),
// "bold" and "pointSize" (of the font), "pixmap" and "icon" (the resource path
// given when the picture equals it, else "other"), "iconSize", "shortcut".
QString property(const QObject* object, const QString& key, const QString& expected);

}  // namespace formprobe
