#pragma once
// The configuration tab as no driver left it (enabled and hidden flags, texts, values,
// ranges, checks), kept when the first driver fills it and put back before another
// recording's driver fills it, so that nothing of the model shown before stays: a
// page, an option, a maximum. The form keeps it as a child of its root widget.
// A style sheet is put back when the fill is over, unless the fill set one: a sheet
// naming a picture reads that picture again each time it is set. So is the value of
// an editor that every fill sets through setDateTime (laying its text out again costs).
#include "recordingref.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDateTime;
class QDateTimeEdit;
class QWidget;

class FormSnapshot : public QObject
{
    Q_OBJECT
public:
    // Before the driver of the recording filled fills the form under root: the form as
    // it was before any driver filled it, when another recording's driver filled it
    // last. Null: no driver fills it.
    static void beforeFill(QWidget* root, const RecordingRef& filled);
    // The fill is over: the style sheets put back that it did not set are applied.
    static void afterFill(QWidget* root);
    // Sets the widget's style sheet when it differs, within a fill or not; within a
    // fill, the sheet held back for the widget is no longer applied after it.
    static void setStyleSheet(QWidget* widget, const QString& sheet);
    // The editor's value is held back by a restore and put back after the fill unless
    // the fill set it through setDateTime.
    static void holdDateTime(QDateTimeEdit* editor);
    // Sets the editor's value; within a fill, the value held back for it is dropped.
    static void setDateTime(QDateTimeEdit* editor, const QDateTime& value);

    ~FormSnapshot() override;

private:
    explicit FormSnapshot(QWidget* root);
    void restore();
    void holdSheet(QWidget* widget, const QString& sheet);
    void holdTime(QDateTimeEdit* editor, const QVariant& value, const QVariant& now);
    static FormSnapshot* holderOf(const QWidget* widget);

    struct Property
    {
        int index = -1;  // in the widget's meta-object
        QVariant value;
        bool styleSheet = false;
        bool comboIndex = false;  // put back only over the same entries
        bool heldValue = false;  // a dateTime put back after the fill
    };
    struct Entry
    {
        QPointer<QWidget> widget;
        bool enabled = true;
        bool hidden = false;
        bool keepHidden = false;  // a tab page: its tab widget shows and hides it
        QList<Property> properties;
        QStringList items;  // a combo box's entries: its index is put back over the same ones
        QList<bool> tabsEnabled;  // a tab widget's tabs
    };
    QList<Entry> entries;
    RecordingRef filledBy;
    // Style sheets put back at the end of the fill, unless it set them.
    QList<QPair<QPointer<QWidget>, QString>> heldSheets;
    // Editors' values put back at the end of the fill, unless it set them; only over
    // the value the editor had when it was held back.
    struct HeldTime
    {
        QPointer<QDateTimeEdit> editor;
        QVariant value;
        QVariant was;
    };
    QList<HeldTime> heldTimes;
    bool counted = false;  // in holding
    static int holding;  // snapshots holding sheets back: a set outside any fill looks for none
};
