#pragma once
// The configuration tab as no driver left it (enabled and hidden flags, texts, values,
// ranges, checks), kept when the first driver fills it and put back before another
// recording's driver fills it, so that nothing of the model shown before stays: a
// page, an option, a maximum. The form keeps it as a child of its root widget.
#include "recordingref.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class QWidget;

class FormSnapshot : public QObject
{
    Q_OBJECT
public:
    // Before the driver of the recording filled fills the form under root: the form as
    // it was before any driver filled it, when another recording's driver filled it
    // last. Null: no driver fills it.
    static void beforeFill(QWidget* root, const RecordingRef& filled);

private:
    explicit FormSnapshot(QWidget* root);
    void restore() const;

    struct Entry
    {
        QPointer<QWidget> widget;
        bool enabled = true;
        bool hidden = false;
        bool keepHidden = false;  // a tab page: its tab widget shows and hides it
        QList<QPair<QByteArray, QVariant>> properties;
        QStringList items;  // a combo box's entries: its index is put back over the same ones
        QList<bool> tabsEnabled;  // a tab widget's tabs
    };
    QList<Entry> entries;
    RecordingRef filledBy;
};
