#pragma once
// Finds the value fields, graph labels and markers of a logger PDF template and
// records their byte positions and widths in a field-position block of a logger
// image. One implementation for every logger model: each model gives its block
// layout and the ordered label tables of its pages; the driver sequences them.
#include <hpdf_version.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The producer text that libharu writes; the locator rewrites it in place.
#define BRELVANA_HARU_PRODUCER "Haru Free PDF Library " HPDF_VERSION_TEXT

class CPdfFieldLocator
{
public:
    // Every located item of a page; the layout of a block says where each one lives.
    enum Field {
        TotalRecords, Battery, StartedBy, StoppedBy, EH, H, L, EL,
        Maximum, Minimum, Average, Mkt, Bookmarks, TripDuration, TimeInSpec,
        StartedTime, StoppedTime, MemoryUsed, Status, FileCreated, TripNumber,
        TripsRemaining, SensorSerial, HMax, HRange, ALR, AlarmTextColour,
        GD0, GT0 = GD0 + 13, GY0 = GT0 + 13, AlarmColour0 = GY0 + 13,
        FieldCount = AlarmColour0 + 5
    };

    // Offsets inside a block; -1 where the model has no such item.
    struct Layout {
        qint16 pos[FieldCount];
        qint16 len[FieldCount];
        qint16 graphStartPos, graphEndPos, graphX, graphOriginY, graphHeight;
        qint16 alarmLinePos, alarmLineWidth;      // 4 x u16, 4 x u8
        qint16 histBarPos, histBarLength, histBarTextLen;
        qint16 bookmarkPos, bookmarkMarkerLen, bookmarkSize;
    };
    // The 202-byte block of the multi-sensor LCD, multi-use and single-sensor LCD images.
    static const Layout& standardLayout();
    // The 198-byte table of the box logger image: no trip fields, "Sensor Serial:",
    // and the second curve where the others keep the curve's end.
    static const Layout& boxLayout();

    // One row of a label table, searched in table order.
    enum RowFlag {
        Literal = 1,           // searched as written, not translated
        NeedsTripLimit = 2,    // only when the logger has a trip limit
        SummaryInChinese = 4,  // located through "Summary / Statistics" in Chinese mode
        FromFirstPage = 8,     // search starts at the first page's position of `from`
        CopyFirstPage = 16,    // not searched: position and width copied from the first page
    };
    struct Row {
        const char* label;
        Field field;
        int flags;
        Field from;
    };
    struct Table {
        const Row* rows;
        int count;
    };
    // The multi-sensor LCD logger's first and humidity pages.
    static Table lcdMuFirstPage();
    static Table lcdMuHumidityPage();
    // The single-sensor LCD logger's one page (labels in the context "QObject").
    static Table lcdFirstPage();
    // The multi-use logger's first page and its humidity or ambient second page.
    static Table muFirstPage();
    // The high-temperature model's first page: no bookmark field (nor on its ambient page).
    static Table muFirstPageHighTemp();
    static Table muHumidityPage();
    static Table muAmbientPage();
    // The box logger's one page.
    static Table boxPage();

    // Every text a table seeks, as the locator translates it in context (English too).
    static QStringList soughtTexts(const Table& table, const char* context);

    // A block of an image: its bytes and its layout.
    struct Block {
        uchar* base;
        const Layout* layout;
        int pos(Field f) const;
        int len(Field f) const;
        int u16(qint16 offset) const;
        void setU16(qint16 offset, int v);
        void setU8(qint16 offset, int v);
    };

    // Chinese phrase codes of a translated label (">NoStr<" when none).
    using PhraseCodes = std::function<QString(const QString&)>;

    // context: translation context of the labels (none: English); language: settings
    // index (0 = Chinese).
    CPdfFieldLocator(const char* context, int language, PhraseCodes phraseCodes = {});

    // Reads the file; the text is every byte before the first zero byte, one
    // character per byte, so that text positions are byte offsets.
    bool read(const QString& path);
    // Normalises the accented-letter escapes before the first image object, and
    // optionally "\134" to "\260" first; every string keeps its length.
    void normaliseEscapes(bool backslashAsDegree = false);
    // Writes our name and version over the library's producer text, same length.
    void rewriteProducer();
    // Writes the text back over the bytes read (binary streams untouched).
    bool write(const QString& path) const;
    QString& text() { return m_text; }
    const QByteArray& bytes() const { return m_bytes; }

    // Locates one field in text from `from`; blanks it and stores position and width.
    bool extractField(QString* text, const QString& label, quint16* position, quint8* width,
                      int from = 0) const;
    // Locates the rows of a table into page; firstPage gives the search starts and
    // copies. Rows not found keep their values. True when every searched row was found.
    bool locateRows(const Table& table, Block page, const Block* firstPage, bool tripLimit);

    // Graph geometry; each returns false, leaving the block's fields, when a marker
    // or what must follow it is missing.
    bool locateCurve(Block page, const QString& marker, int from, int height, const char* name);
    bool locateHistBar(Block page, const QString& marker, int from);
    bool locateBookmark(Block page, const QString& marker, int from);
    bool locateAlarmLines(Block page, const QString& curveMarker, int from);
    // Two curves that start with the same marker: the first position, then the next
    // from there (0xFFFF when there is no second), the first point and the height.
    bool locateCurvePair(Block page, const QString& marker, int height);

    // The escape normaliser: escapes before limit (all when -1) become letter, and
    // blanks before the string's closing parenthesis keep its length.
    static QString ReplaceCharInText(QString text, const QString& escape, const QString& letter,
                                     int limit);
    // The producer text written in place of the library's (same length).
    static QString producerText();
    // Size of a file in bytes, 0 when it does not exist.
    static quint32 fileSize(const QString& path);
    // Creation time the logger wrote into the PDF: the translated label, then English.
    static QDateTime extractDateTime(const QString& pdfPath, const char* context);
    // A label as the page content may hold it (after normaliseEscapes): in each font
    // the report text primitive may have drawn it in.
    static QStringList contentForms(const QString& label);
    // The form of a label drawn in the embedded Unicode font: its UTF-16 codes in hexadecimal.
    static QString unicodeForm(const QString& label);
    // The first place from `from` where text holds the label as it is or in one of those
    // forms, and the form found; -1 when nowhere.
    static int findLabel(const QString& text, const QString& label, int from, QString* form = nullptr);

private:
    QString translated(const Row& row) const;
    const char* m_context;
    int m_language;
    PhraseCodes m_phraseCodes;
    QByteArray m_bytes;
    QString m_text;
};
