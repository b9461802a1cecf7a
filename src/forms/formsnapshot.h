#pragma once
// The configuration tab as no driver left it (enabled and hidden flags, texts, values,
// ranges, checks), kept when the first driver fills it and put back before another
// recording's driver fills it, so that nothing of the model shown before stays: a
// page, an option, a maximum. The form keeps it as a child of its root widget.
// A style sheet is put back when the fill is over, unless the fill set one: a sheet
// naming a picture reads that picture again each time it is set. The value of an
// editor held back (its date and time, number, position or check) is put back once
// the driver's fill is over, unless the fill set it through this class's setters:
// laying its text out again, or unchecking a box (which looks for its siblings), costs.
#include "recordingref.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QDate;
class QDateTime;
class QDateTimeEdit;
class QDoubleSpinBox;
class QWidget;

class FormSnapshot : public QObject
{
    Q_OBJECT
public:
    // What a fill sets whatever the recording: widget and property.
    using Sets = QList<QPair<QWidget*, QByteArray>>;
    // Before the driver of the recording filled fills the form under root: the form as
    // it was before any driver filled it, when another recording's driver filled it
    // last. Null: no driver fills it. kind names the fill to come (-1: none named);
    // after a fill of the same kind, what setByFill() lists is left to the fill: put
    // back, then set again, cost a tenth of a click. setByFill is asked once per kind.
    static void beforeFill(QWidget* root, const RecordingRef& filled, int kind = -1,
                           const std::function<Sets()>& setByFill = {});
    // The driver's fill is over: the values held back that it did not set are put back
    // where the editor still shows what it had, before anything reads them.
    static void valuesFilled(QWidget* root);
    // The fill is over: the style sheets put back that it did not set are applied.
    static void afterFill(QWidget* root);
    // Sets the widget's style sheet when it differs, within a fill or not; within a
    // fill, the sheet held back for the widget is no longer applied after it.
    static void setStyleSheet(QWidget* widget, const QString& sheet);
    // The editor's value is held back by a restore and put back after the driver's
    // fill unless the fill set it through the setters below: every setter of a held
    // editor within the fill is one of them.
    static void hold(QWidget* editor);
    // The widget's enabled state is set after every fill from the values the fill
    // left, and read by nothing before: the restore leaves it as it is.
    static void enabledAfterFill(QWidget* widget);
    // Set the editor's value; within a fill, the value held back for it is dropped.
    static void setDateTime(QDateTimeEdit* editor, const QDateTime& value);
    static void setDate(QDateTimeEdit* editor, const QDate& value);
    static void setValue(QDoubleSpinBox* editor, double value);
    static void setValue(QAbstractSlider* editor, int value);
    static void setChecked(QAbstractButton* editor, bool checked);

    ~FormSnapshot() override;

private:
    explicit FormSnapshot(QWidget* root);
    void restore(int kind);
    void learn(int kind, const Sets& sets);
    void holdSheet(QWidget* widget, const QString& sheet);
    void holdValue(QWidget* editor, int index, const QVariant& value, const QVariant& now);
    static FormSnapshot* holderOf(const QWidget* widget);
    // The fill set the editor's value: the one held back is no longer put back.
    static void released(QWidget* editor);

    struct Property
    {
        int index = -1;  // in the widget's meta-object
        QVariant value;
        bool (*same)(const QWidget*, const QVariant&) = nullptr;  // the value still held, by its getter
        bool styleSheet = false;
        bool comboIndex = false;  // put back only over the same entries
        bool heldValue = false;  // put back after the driver's fill
        quint64 setBy = 0;  // kinds of fill that set it whatever the recording, a bit each
    };
    struct Entry
    {
        QPointer<QWidget> widget;
        bool enabled = true;
        bool enabledLater = false;  // set after every fill
        bool hidden = false;
        bool keepHidden = false;  // a tab page: its tab widget shows and hides it
        QList<Property> properties;
        QStringList items;  // a combo box's entries: its index is put back over the same ones
        QList<bool> tabsEnabled;  // a tab widget's tabs
        QList<QPair<QPointer<QWidget>, QString>> tabPages;  // its pages and their texts
    };
    QList<Entry> entries;
    RecordingRef filledBy;
    int filledKind = -1;
    quint64 learned = 0;  // kinds whose setByFill is known
    // Style sheets put back at the end of the fill, unless it set them.
    QList<QPair<QPointer<QWidget>, QString>> heldSheets;
    // Editors' values put back after the driver's fill, unless it set them; only over
    // the value the editor had when it was held back.
    struct HeldValue
    {
        QPointer<QWidget> editor;
        int index = -1;  // the value's property
        QVariant value;
        QVariant was;
    };
    QList<HeldValue> heldValues;
    bool counted = false;  // in holding
    static int holding;  // snapshots holding sheets back: a set outside any fill looks for none
    static QList<FormSnapshot*> all;  // every snapshot kept, for holderOf
};
