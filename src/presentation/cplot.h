#pragma once
// The recording graph: draws the selected recordings on a QCustomPlot widget and
// remembers every graph and item it added, so that it can take them away again.
// One object serves one full redraw and the interaction that follows it; the
// widget belongs to the form and deletes what is removed from it.
#include "deferredwork.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <qcustomplot.h>

class Cv7LcdMu;
class QKeyEvent;

class CPlot : public QObject
{
    Q_OBJECT
public:
    CPlot();

    // Alarm levels in slot order.
    enum Level { LevelHH, LevelH, LevelL, LevelLL, LevelCount };
    // Statistics items in creation order.
    enum StatItem { StatMaxText, StatMaxArrow, StatMinText, StatMinArrow, StatAvgLine, StatAvgText, StatAvgArrow, StatCount };

    // ---- object ----
    void Test(QList<loggerStruct>* recordings);
    void RemoveAllGraphs(QCustomPlot* plot);
    void ClearPlot(QCustomPlot* plot);
    double C2F(double value) const;

    // ---- value range, alarm lines and markers ----
    // Upper bound first, lower bound second, both multiples of step (> 0).
    QPair<int, int> GetAutoRange(loggerStruct* recording, int step);
    void DrawAlarm(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void FillAlarm(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void DrawMarkers(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);

    // ---- statistics ----
    void RecalculateStatistics(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings, int channel);
    void ShowStatistics(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings, int channel, bool remove);

    // ---- redraw ----
    void UpdatePlot(QList<loggerStruct>* recordings, QList<int>* selection, QCustomPlot* plot, settingStruct* settings,
                    bool rescale, bool reassessment);
    // Takes off the plot everything this object put there, the cursor's read-out too,
    // and replots it once, before the object is dropped.
    void Wipe(QCustomPlot* plot, settingStruct* settings);

    // ---- cursor and coordinates ----
    void UpdateCursor(QPoint pos, QCustomPlot* plot, QList<loggerStruct>* recordings, QList<int>* selected,
                      settingStruct* settings);
    void SortByColumnDescending(QString* text, int column);
    QRect GetCurrentViewCoordinate(loggerStruct* recording);
    int GetMouseCoordinate(QPoint pos, QCustomPlot* plot, loggerStruct* recording);
    int GetMouseCoordinateMultiLink(QPoint pos, QCustomPlot* plot, loggerStruct* recording);

    // ---- annotations, zoom, pictures ----
    // The recording file keeps at most this many annotations.
    static constexpr int MaxAnnotations = 31;
    // False, with nothing added, when the graph already holds MaxAnnotations.
    bool AddAnnotation(QPoint pos, QCustomPlot* plot, QList<loggerStruct>* recordings, QList<int>* selected,
                       settingStruct* settings);
    bool MoveAnnotation(QPoint pos, QCustomPlot* plot);
    bool ReleaseAnnotation(QCustomPlot* plot);
    void SetDragZoom(QCustomPlot* plot, bool on);
    bool IsAnnotationEditable(QCustomPlot* plot);
    void RestoreAnnotationText(QCustomPlot* plot);
    bool PlotKeyPressEvent(bool editing, QCustomPlot* plot, QKeyEvent* event);
    // Ends the edit in progress as Return does, with the text as it stands (a new
    // annotation never typed into goes); false when no annotation was being edited.
    bool TakeAnnotationEdit(QCustomPlot* plot);
    // The text of annotation i as last committed: an edit in progress is not part of it.
    QString CommittedText(int i) const;
    // Annotation i was added and never given a text of its own: it is no annotation yet.
    bool IsUntyped(int i) const;
    // The annotations as the person sees them now, an edit in progress with its text as
    // typed: what the recording holds once the edit ends (one never given a text is none).
    struct StandingAnnotation
    {
        QString text;
        double x = 0, y = 0;
    };
    QList<StandingAnnotation> AnnotationsAsTheyStand() const;
    // The annotation that has the keys (selected, perhaps being typed into), as it stands.
    struct KeyedAnnotation
    {
        bool held = false;
        double x = 0, y = 0;
        QString shown;      // as drawn, with its caret mark
        QString committed;  // as last committed
        QString saved;      // the text the edit in progress started from
        bool editing = false;
        bool fresh = false;  // added and never committed
        int caret = 0;
    };
    KeyedAnnotation Keyed() const;
    // This graph, just drawn for the recording the other showed, gives the keys to the
    // annotation keyed there, with its text as typed.
    void TakeUpKeyed(QCustomPlot* plot, const settingStruct* settings, const KeyedAnnotation& keyed);
    void UpdateZoom(QCustomPlot* plot);
    // True when the file was written.
    bool SaveJpg(QCustomPlot* plot, const QString& path);
    void Copy2Clipboard(QCustomPlot* plot);

    // Tags every graph carries from the redraw on: the position of its recording in
    // the selection, its channel (0 first, 1 second) and the recording's code of that
    // channel (5 humidity, 6 light); runs of valid samples are marked too.
    static int GraphPosition(const QCPGraph* graph);
    static int GraphChannel(const QCPGraph* graph);
    static int GraphCode(const QCPGraph* graph);
    static bool GraphIsRun(const QCPGraph* graph);
    static bool GraphIsHumidity(const QCPGraph* graph) { return GraphChannel(graph) == 1 && GraphCode(graph) == 5; }

public slots:
    void PlotxAxisChanged(QCPRange range);
    void PlotyAxisChanged(QCPRange range);

public:
    QCustomPlot* plot = nullptr;
    QCPItemTracer* cursorTracer = nullptr;
    QCPTextElement* titleElement = nullptr;
    QCPItemText* cursorText = nullptr;
    // Names the selected recordings that hold no readings; null when all hold some.
    QCPItemText* emptyNote = nullptr;
    QCPAbstractItem* statItems[StatCount] = {};
    QCPItemRect* alarmBands[LevelCount] = {};
    QCPItemLine* alarmLines[LevelCount] = {};   // channel 1
    QCPItemLine* alarmLines2[LevelCount] = {};  // channel 2
    QCPItemRect* reassessmentRect1 = nullptr;
    QCPItemRect* reassessmentRect2 = nullptr;
    QCPGraph* graph1 = nullptr;
    QCPGraph* graph2 = nullptr;
    QColor palette[28];
    QCPItemLine* bookmarkLines[8] = {};
    QList<QCPAbstractItem*> tripRects;
    QList<QCPItemText*> annotations;
    int caretPosition = 0;
    int currentAnnotation = -1;
    QString savedAnnotationText;
    // The annotation whose edit savedAnnotationText belongs to; null outside an edit.
    const QCPItemText* editedAnnotation = nullptr;
    int graphsPerRecording = 0;
    bool celsius = true;
    int statGraphIndex = 0;
    // Visible range: left and right in epoch seconds, top and bottom in the display unit.
    QRect visibleRange;
    bool statRefresh = false;
    // The user panned or zoomed: the main window's dispatcher recomputes the statistics.
    RequestFlag viewChanged;
    int selectedCount = 0;
    bool annotationChanged = false;
    bool lowLimit = false;
    // The time base of linked recordings: origin + k x step for k from 0. Made when
    // first read: a recording drawn alone on its own times never reads it.
    const QList<double>& MergedTime() const;
    bool HasMergedTime() const { return mergedCount > 0; }
    double MergedOrigin() const { return mergedOrigin; }

private:
    double mergedOrigin = 0;
    qint64 mergedStep = 0;
    qint64 mergedCount = 0;
    mutable QList<double> mergedTime;

    double invalidValue() const { return lowLimit ? -50.0 : -300.0; }
    void removeItem(QCustomPlot* plot, QCPAbstractItem*& item);
    void removeCursor(QCustomPlot* plot);
    // Steps of the cursor read-out.
    struct CursorReading;
    CursorReading readCurvesAt(QCustomPlot* plot, const QList<loggerStruct>& recordings, const QList<int>& selected,
                               const settingStruct* settings, const QString& unit, double cursorTime, int pointerValue);
    void compareReadings(CursorReading* reading, const QString& unit);
    void refreshCursorStatistics(QCustomPlot* plot, QList<loggerStruct>* recordings, QList<int>* selected,
                                 settingStruct* settings, const CursorReading& reading);
    // The statistics texts moved under the legend where it would lie over them.
    void keepStatisticsClearOfLegend(QCustomPlot* plot);
    QCustomPlot* legendWatched = nullptr;
    QCPItemText* newAnnotation(QCustomPlot* plot, const settingStruct* settings, const QString& text);
    void endEdit(QCustomPlot* plot);
    // The annotation being edited, else the one selected; -1 for none.
    int keyedIndex() const;
    // Takes annotation index off the plot and the list.
    void removeAnnotation(QCustomPlot* plot, int index);
    // The annotation edited last goes when it ended with no text of its own.
    void dropIfUntyped(QCustomPlot* plot, int index);
    // The edit of another annotation than the one now keyed ends as a click elsewhere ends it.
    void abandonEdit(QCustomPlot* plot);
    void finishEdit();
    // Added by a Shift-click and not committed with a text yet.
    QList<const QCPItemText*> fresh;

    // Steps of the full redraw.
    struct PlotPass;
    struct RecordingDraw;
    int noteEmptyRecordings(const PlotPass& pass);
    void startTimeBase(PlotPass& pass, const loggerStruct& first);
    void drawRecording(PlotPass& pass, int p);
    QString legendNameOf(const PlotPass& pass, const loggerStruct& r) const;
    void addFirstChannel(const PlotPass& pass, RecordingDraw& d);
    void addSecondChannel(const PlotPass& pass, RecordingDraw& d);
    void addValidRuns(const PlotPass& pass, const RecordingDraw& d);
    void shadeTrips(QCustomPlot* plot, const loggerStruct& r);
    void styleAxes(QCustomPlot* plot, const settingStruct* settings, bool linked);
    void addTitle(QCustomPlot* plot, const settingStruct* settings, const RecordingDraw& d);
    void labelAxes(QCustomPlot* plot, const settingStruct* settings, const RecordingDraw& d);
    void fitRanges(PlotPass& pass, const RecordingDraw& d);
    void shadeReassessment(const PlotPass& pass, const RecordingDraw& d);
    void placeLegend(QCustomPlot* plot, settingStruct* settings);
    void raiseCurvesAboveOverlays(QCustomPlot* plot, const RecordingDraw& d);
    void showAnnotations(QCustomPlot* plot, const settingStruct* settings, const Cv7LcdMu& driver);
};
