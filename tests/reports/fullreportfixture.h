#pragma once
// What the full-report tests share: recordings starting at one moment, the data
// table's rows of one recording, and a written report read back with pdfinfo, the
// content reader and, where asked, pdftotext or qpdf.
#include "../presentation/tablefixture.h"
#include "clock.h"
#include "pdffixture.h"
#include "settingstruct.h"

using pdfreadback::TextRun;

const QDateTime kStart(QDate(2024, 3, 15), QTime(10, 0));

// n readings from base, in half steps that come round every seven.
inline QVector<double> series(int n, double base = 20.0)
{
    QVector<double> t;
    for (int i = 0; i < n; ++i)
        t << base + (i % 7) * 0.5;
    return t;
}

struct Report {
    QString path;
    bool ok = false;
    int pages = 0;
    QList<TextRun> runs;
    QList<QByteArray> contents;
    QString info;
    QString text;     // with ReadText
    QByteArray qdf;   // with ReadQdf
};

enum ReadBack { ReadText = 1, ReadQdf = 2 };

// The written report's info, page count, text runs and page contents, and what more is asked.
inline Report readBack(Report r, int more)
{
    if (!r.ok)
        return r;
    r.info = pdfreadback::info(r.path);
    r.pages = QRegularExpression("Pages:\\s+(\\d+)").match(r.info).captured(1).toInt();
    r.runs = pdfreadback::textRuns(r.path);
    r.contents = pdfreadback::pageContents(r.path);
    if (more & ReadText)
        r.text = pdfreadback::text(r.path);
    if (more & ReadQdf)
        r.qdf = pdfreadback::qdf(r.path);
    return r;
}

// The rows the data table makes for one recording's report.
inline tableListStruct tableRows(TableFixture& f, int index)
{
    return f.app.table->RecordingRows(index);
}

// The runs of one page whose text equals t.
inline QList<TextRun> on(const QList<TextRun>& runs, int page, const QByteArray& t)
{
    QList<TextRun> out;
    for (const TextRun& r : pdfreadback::runsOf(runs, t))
        if (r.page == page)
            out << r;
    return out;
}
