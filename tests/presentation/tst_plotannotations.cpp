/*
 * Drives a drawn graph with synthetic key presses, pointer positions and wheel turns, and checks
 * the annotation texts, the axis ranges and the pictures that result. Most annotation cases start
 * from startEdit, which draws one recording and opens a new annotation, and then send keys through
 * press, whose result tells whether the edit goes on. The file case also copies the plot's
 * annotations into the driver with storeAnnotations, saves, reloads and draws them in a second
 * plot.
 */
#include "plotfixture.h"

#include <QClipboard>
#include <QImageReader>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {
// Sends one key by its name: a single character is typed as it stands.
bool press(CPlot& plot, QCustomPlot* w, const QString& name)
{
    // Delete and ShiftDelete share one key code; only the modifier set below tells them apart.
    static const QMap<QString, int> keys{{"Return", Qt::Key_Return},     {"Enter", Qt::Key_Enter},
                                         {"Escape", Qt::Key_Escape},     {"Left", Qt::Key_Left},
                                         {"Right", Qt::Key_Right},       {"Backspace", Qt::Key_Backspace},
                                         {"Delete", Qt::Key_Delete},     {"ShiftDelete", Qt::Key_Delete},
                                         {"Shift", Qt::Key_Shift}};
    const bool shift = name == "ShiftDelete";
    // For a letter, Qt's key code is the code of its capital, so "x" is sent as Key_X. An unlisted
    // name longer than one character gives key 0.
    const int key = keys.value(name, name.size() == 1 ? int(name.at(0).toUpper().unicode()) : 0);
    // Named keys carry no text, so a test can tell a key that types from one that only acts.
    const QString text = keys.contains(name) ? QString() : name;
    QKeyEvent event(QEvent::KeyPress, key, shift ? Qt::ShiftModifier : Qt::NoModifier, text);
    return plot.PlotKeyPressEvent(true, w, &event);
}

// A drawn recording with a new annotation being edited.
bool startEdit(PlotFixture& f, CPlot& plot)
{
    if (f.add(PlotFixture::temperatures({20.0, 21.0, 22.0})) < 0)
        return false;
    f.draw(plot, {0});
    // The annotation has to exist before it can be edited; if it is refused, the && skips the
    // second call and the helper returns false.
    return plot.AddAnnotation(f.widget.axisRect()->center(), &f.widget, &f.recordings, nullptr, &f.settings) &&
           plot.IsAnnotationEditable(&f.widget);
}

// Copies the graph's annotations into the driver, as the main window does.
void storeAnnotations(const CPlot& plot, Cv7LcdMu& d)
{
    // The count and the three lists belong together by index. The lists are cleared first because
    // << appends, and a second call would otherwise leave them longer than the count.
    d.annotationCount = plot.annotations.size();
    d.annotationText.clear();
    d.annotationX.clear();
    d.annotationY.clear();
    for (const QCPItemText* a : plot.annotations) {
        d.annotationText << a->text();
        // Positions are stored as axis coordinates, not pixels, so they hold at any zoom or widget
        // size.
        d.annotationX << a->position->key();
        d.annotationY << a->position->value();
    }
}
}  // namespace

// Annotations, the wheel zoom and the picture exports.
class TestPlotAnnotations : public QObject
{
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("editing");
        // While the edit is open the text contains a bar at the caret, and the caret column is the
        // bar's index: "x|" has it at 1. A commit takes the bar out.
        QTest::newRow("first key replaces the placeholder") << "x" << "x|" << 1 << true;
        QTest::newRow("Return commits") << "x y Return" << "xy" << 2 << false;
        QTest::newRow("Enter commits") << "x Enter" << "x" << 1 << false;
        // A new annotation whose edit ends without a text of its own is none (empty text).
        QTest::newRow("Return on a new one never typed leaves none") << "Return" << "" << 10 << false;
        // The caret figure of a row with an empty text is not compared, since keys() returns
        // before that check.
        QTest::newRow("Escape on a new one leaves none") << "a b Escape" << "" << 2 << false;
        // The caret starts behind the placeholder's ten characters; Backspace removes the last
        // one, which leaves nine and the caret at 9. From then on the rest counts as ordinary
        // text.
        QTest::newRow("Backspace edits the placeholder") << "Backspace" << ">--TEXT--|" << 9 << true;
        // Moving the caret does not turn the placeholder into text: the next typed character still
        // replaces it whole.
        QTest::newRow("a key after Left still replaces") << "Left x" << "x|" << 1 << true;
        // The first Left takes the caret from 1 to 0, the second finds it at the start and changes
        // nothing.
        QTest::newRow("Left at 0") << "a Left Left" << "|a" << 0 << true;
        QTest::newRow("Backspace at 0") << "a Left Backspace" << "|a" << 0 << true;
        QTest::newRow("Delete at the end") << "a Delete" << "a|" << 1 << true;
        QTest::newRow("Right at the end") << "a Right" << "a|" << 1 << true;
        // After a, b and c the caret is at 3; two Lefts bring it to 1, and Delete removes the b
        // behind the bar.
        QTest::newRow("Delete in the middle") << "a b c Left Left Delete" << "a|c" << 1 << true;
        // A typed bar looks the same as the caret mark, so it does not outlast the next key: a, |
        // and b end as "ab" with the caret at 2, not 3.
        QTest::newRow("typed bar goes at the next key") << "a | b" << "ab|" << 2 << true;
        QTest::newRow("key without text") << "a Shift" << "a|" << 1 << true;
        QTest::newRow("markup stays text") << "< b > Return" << "<b>" << 3 << false;
    }
    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(bool, editing);
        PlotFixture f;
        CPlot plot;
        QVERIFY(startEdit(f, plot));
        QCOMPARE(plot.currentAnnotation, 0);
        bool result = true;
        // The blank separates the keys, so a row cannot type a blank itself.
        for (const QString& key : keys.split(' '))
            result = press(plot, &f.widget, key);
        // Only the answer to the last key counts; the earlier ones are overwritten.
        QCOMPARE(result, editing);
        if (text.isEmpty()) {
            QVERIFY(plot.annotations.isEmpty());
            QCOMPARE(plot.currentAnnotation, -1);
            // Dragging the graph is switched off while an annotation is handled, so it must be
            // back once the annotation is gone.
            QVERIFY(f.widget.interactions().testFlag(QCP::iRangeDrag));
            return;
        }
        QCOMPARE(plot.annotations.size(), 1);
        QCOMPARE(plot.annotations[0]->text(), text);
        QCOMPARE(plot.caretPosition, caret);
        QCOMPARE(plot.annotations[0]->selected(), editing);
        // Only a commit marks the annotations as changed; the rows that are still editing must
        // leave the flag unset.
        QCOMPARE(plot.annotationChanged, keys.endsWith("Return") || keys.endsWith("Enter"));
        if (!editing)
            QVERIFY(f.widget.interactions().testFlag(QCP::iRangeDrag));
    }

    void shiftDeleteRemoves()
    {
        PlotFixture f;
        CPlot plot;
        QVERIFY(startEdit(f, plot));
        // Taken with the new annotation already in place, so one less is the count the widget must
        // return to when its item is really removed and not just hidden.
        const int before = f.widget.itemCount() - 1;
        QVERIFY(press(plot, &f.widget, "a"));
        QVERIFY(!press(plot, &f.widget, "ShiftDelete"));
        QVERIFY(plot.annotations.isEmpty());
        QCOMPARE(plot.currentAnnotation, -1);
        QCOMPARE(f.widget.itemCount(), before);
        // With no annotation left, a further key is not taken and must not create one.
        QVERIFY(!press(plot, &f.widget, "b"));
    }

    // Clicking elsewhere during an edit: the text as it was before the edit comes back.
    void deselectedEditIsRestored()
    {
        PlotFixture f;
        CPlot plot;
        QVERIFY(startEdit(f, plot));
        press(plot, &f.widget, "a");
        // The same call answers false the first time and true the second, with the edit reported
        // closed in between, so the order of these lines is part of the check.
        QVERIFY(!plot.ReleaseAnnotation(&f.widget));
        QVERIFY(!plot.IsAnnotationEditable(&f.widget));
        QVERIFY(plot.ReleaseAnnotation(&f.widget));
        plot.RestoreAnnotationText(&f.widget);
        // The edit is dropped: a new annotation never given a text of its own is none.
        QVERIFY(plot.annotations.isEmpty());
        QVERIFY(plot.savedAnnotationText.isEmpty());
    }

    void moveFollowsThePointer()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        const QList<double> x = f.recordings[0].xData[0];
        // With no annotation yet there is nothing to move, and the call must say so.
        QVERIFY(!plot.MoveAnnotation(f.pixel(x[1], 21.0), &f.widget));
        plot.AddAnnotation(f.pixel(x[0], 20.0), &f.widget, &f.recordings, nullptr, &f.settings);
        plot.IsAnnotationEditable(&f.widget);
        QVERIFY(plot.MoveAnnotation(f.pixel(x[2], 21.5), &f.widget));
        // Were range dragging still on, the same pointer movement would also shift the graph.
        QVERIFY(!f.widget.interactions().testFlag(QCP::iRangeDrag));
        // The target passes through pixels, so the position comes back near the requested point,
        // not exactly on it.
        QVERIFY(qAbs(plot.annotations[0]->position->key() - x[2]) < 5);
        QVERIFY(qAbs(plot.annotations[0]->position->value() - 21.5) < 0.5);
    }

    // A committed text reaches the recording file and comes back with it.
    void committedTextSurvivesTheFile()
    {
        PlotFixture f;
        CPlot plot;
        QVERIFY(startEdit(f, plot));
        // Return is needed: without the commit, the stored text would still hold the caret bar.
        for (const QString& key : QStringList{"D", "o", "o", "r", "Return"})
            press(plot, &f.widget, key);
        storeAnnotations(plot, *f.drivers[0]);
        const QString path = testkit::home() + "/door.vtd";
        QVERIFY(f.drivers[0]->SaveLoggerFile(path));

        Cv7LcdMu reread;
        QVERIFY(reread.LoadLoggerFile(path));
        QCOMPARE(reread.annotationCount, 1);
        QCOMPARE(reread.annotationText, QStringList{"Door"});
        QCOMPARE(reread.annotationX.first(), plot.annotations[0]->position->key());
        loggerStruct log;
        reread.CopyV7Lcd2Log(&log);
        // The recording is tied to the reread driver before FillData and before it is copied into
        // the list, so the copy carries both the pointer and the data.
        log.m_v7LcdMu = &reread;
        reread.FillData(&log, false);
        f.recordings << log;
        // A fresh plot has no annotations of its own, so "Door" can only come from recording 1,
        // the reread one.
        CPlot next;
        f.draw(next, {1});
        QCOMPARE(next.annotations.size(), 1);
        QCOMPARE(next.annotations[0]->text(), QString("Door"));
    }

    // The recording file keeps 31 annotations: a 32nd is refused.
    void thirtySecondIsRefused()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        for (int i = 0; i < CPlot::MaxAnnotations; ++i)
            QVERIFY(plot.AddAnnotation(f.widget.axisRect()->center(), &f.widget, &f.recordings, nullptr, &f.settings));
        const int items = f.widget.itemCount();
        QVERIFY(!plot.AddAnnotation(f.widget.axisRect()->center(), &f.widget, &f.recordings, nullptr, &f.settings));
        // The literal pins the limit itself; the loop above would follow a changed constant
        // without notice.
        QCOMPARE(plot.annotations.size(), 31);
        // A refused annotation must not leave an item behind on the widget.
        QCOMPARE(f.widget.itemCount(), items);
    }

    void zoomFollowsTheSelectedAxis_data()
    {
        QTest::addColumn<int>("selected");  // 0 none, 1 x, 2 y
        QTest::addColumn<bool>("xChanges");
        QTest::addColumn<bool>("yChanges");
        QTest::newRow("x axis") << 1 << true << false;
        QTest::newRow("y axis") << 2 << false << true;
        QTest::newRow("none") << 0 << true << true;
    }
    void zoomFollowsTheSelectedAxis()
    {
        QFETCH(int, selected);
        QFETCH(bool, xChanges);
        QFETCH(bool, yChanges);
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        if (selected == 1)
            f.widget.xAxis->setSelectedParts(QCPAxis::spAxis);
        if (selected == 2)
            f.widget.yAxis->setSelectedParts(QCPAxis::spAxis);
        // Has to follow the selection, since it reads the selected axis to set what the wheel will
        // zoom.
        plot.UpdateZoom(&f.widget);
        // The ranges are read after UpdateZoom, so a difference found later comes from the wheel
        // alone.
        const QCPRange x = f.widget.xAxis->range();
        const QCPRange y = f.widget.yAxis->range();
        const QPoint at = f.widget.axisRect()->center();
        // An angle delta of 120 is one notch of an ordinary mouse wheel.
        QWheelEvent wheel(at, f.widget.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&f.widget, &wheel);
        QCOMPARE(f.widget.xAxis->range() != x, xChanges);
        QCOMPARE(f.widget.yAxis->range() != y, yChanges);
    }

    void jpegAndClipboard()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        const QString path = testkit::home() + "/graph.jpg";
        QVERIFY(plot.SaveJpg(&f.widget, path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        // The file has a fixed size whatever the widget measures, while the clipboard picture
        // below takes the widget's size.
        QCOMPARE(image.size(), QSize(1024, 768));
        // 96 dots per inch; the library truncates the metric figure, so 3779 or 3780.
        QVERIFY2(qAbs(image.dotsPerMeterX() - 96 / 0.0254) < 1, qPrintable(QString::number(image.dotsPerMeterX())));
        // The parent folder does not exist, so the file cannot be created and the failure must
        // reach the caller.
        QVERIFY(!plot.SaveJpg(&f.widget, testkit::home() + "/no/such/folder/graph.jpg"));

        plot.Copy2Clipboard(&f.widget);
        QCOMPARE(QGuiApplication::clipboard()->pixmap().size(), f.widget.size());
        // Active applies while the window has the focus and Inactive while it has not, so both
        // must be white.
        QCOMPARE(f.widget.palette().brush(QPalette::Active, QPalette::Window).color(), QColor(Qt::white));
        QCOMPARE(f.widget.palette().brush(QPalette::Inactive, QPalette::Window).color(), QColor(Qt::white));
    }
};

BRELVANA_TEST(TestPlotAnnotations)
#include "tst_plotannotations.moc"
