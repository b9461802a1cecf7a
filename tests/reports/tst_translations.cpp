#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "csettings.h"
#include "cv7mu.h"
#include "fullreportfixture.h"
#include "imagebuilder.h"
#include "templatefixture.h"
#include "../mainwindow/confwindow.h"
#include "startup.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>

namespace {

// The translation files and the language index each one is chosen by.
const QList<QPair<QString, int>> kLanguages = {
    {"cn", 0}, {"dk", 1}, {"de", 2}, {"fr", 4}, {"nl", 5}, {"it", 6},
    {"pl", 7}, {"pt", 8}, {"jp", 9}, {"es", 10}, {"vn", 11},
};

// The languages whose translation is complete. A language joins this list when its
// file is; from then on every check below holds it to that.
const QStringList kFinished = {"cn", "de", "jp", "es", "it", "nl", "pt", "dk", "fr"};
// Finished, with letters beyond Latin-1: their templates show them in the fonts that
// hold them (the standard faces in CP1250, the embedded Unicode font), where the
// locator must find them as well.
const QStringList kBeyondLatin1 = {"pl", "vn"};

int languageIndex(const QString& suffix)
{
    for (const auto& l : kLanguages)
        if (l.first == suffix)
            return l.second;
    return 3;
}

QString tsPath(const QString& suffix)
{
    return testkit::sourcePath(QStringLiteral("resources/Lang/QuelvoManager_%1.ts").arg(suffix));
}

QString lrelease()
{
    const QString beside = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    return QFile::exists(beside) ? beside : QStringLiteral("lrelease");
}

// One message of a .ts file: its context, source and translations (one per numerus form).
struct Message {
    QString context;
    QString source;
    QStringList translations;
    bool unfinished = false;
    int sources = 0;  // a message holding two is one lost translation
};

QList<Message> readTs(const QString& path)
{
    QList<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message();
            m.context = context;
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
            ++m.sources;
        } else if (name == QLatin1String("translation")) {
            m.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // Either plain text or one numerus form per child.
            QString text;
            bool numerus = false;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    numerus = true;
                    m.translations << xml.readElementText();
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (!numerus)
                m.translations << text;
            out << m;
        }
    }
    return out;
}

// The texts a locator seeks (its non-literal labels) and the context it translates
// them in, with the tables of one model.
struct Model {
    const char* name;
    const char* context;  // the locator's context in Latin languages
    QList<CPdfFieldLocator::Table> tables;
    bool chineseEnglish;  // WinAnsi template: English labels in Chinese too (always in Japanese)
    bool english(const QString& suffix) const { return suffix == "en" || suffix == "jp" || (suffix == "cn" && chineseEnglish); }
};

QList<Model> models()
{
    return {
        {"v7Lcd", "QObject", {CPdfFieldLocator::lcdFirstPage()}, true},
        {"kPod", "Cv7LcdMu", {CPdfFieldLocator::boxPage()}, true},
        {"v7Mu", "Cv7Mu", {CPdfFieldLocator::muFirstPage(), CPdfFieldLocator::muHumidityPage()}, false},
        {"v7LcdMu", "Cv7LcdMu", {CPdfFieldLocator::lcdMuFirstPage(), CPdfFieldLocator::lcdMuHumidityPage()}, false},
    };
}

QStringList labelsOf(const Model& m)
{
    QStringList out;
    for (const auto& t : m.tables)
        for (int i = 0; i < t.count; ++i)
            if (t.rows[i].label && !(t.rows[i].flags & CPdfFieldLocator::Literal))
                out << QLatin1String(t.rows[i].label);
    out.removeDuplicates();
    return out;
}

// The accented letters the locator turns back from the PDF's octal escapes.
const QString kLocatableLetters = QString::fromUtf8("èéêàñøåæóúüáäöí");

// Blanks collapsed; the full-width forms that the Chinese and Japanese CID fonts give
// ASCII characters read as ASCII.
QString collapsed(const QString& s) { return s.normalized(QString::NormalizationForm_KC).simplified(); }

// Images of freshly configured loggers, one per model, with a second channel where
// the model has one so that both pages are written.
void setV7Lcd(Cv7Lcd& d)
{
    ImageBuilder b(512);
    b.u8(0, 0xAA).u8(1, 0x11).u8(2, 4).u8(3, 3).u16(6, 10).u32(8, 0x01000000);
    b.u32(12, 60).u32(16, 0).u16(66, 16000).i16(74, -40).i16(76, 80);
    b.i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, 0x000F).u8(156, 1).u8(157, 1).u8(158, 40);
    b.text(164, 17, "Cold room").text(181, 17, "LS9A0001").text(198, 33, "Room 12");
    b.u8(286, 'C').u8(287, 0x10);
    std::memcpy(&d.image, b.bytes().constData(), sizeof d.image);
}

void setKPod(CkPod& d)
{
    ImageBuilder b(int(sizeof d.image));
    b.u8(0, 0xAA).u8(1, 0x21).u8(2, 1).u8(3, 2).u16(4, 3).u16(6, 10).u32(8, 0x01000000);
    b.u32(12, 60).u32(16, 120).clock(24, QDateTime(QDate(2024, 4, 1), QTime(8, 30)));
    b.clock(32, QDateTime(QDate(2024, 4, 2), QTime(17, 45)));
    b.i16(74, -40).i16(76, 80).i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, 0x008F).u8(121, 5).u8(122, 3).u8(123, 24);
    b.text(444, 17, "Keg 4").text(461, 17, "UG9A0001").text(478, 33, "Cellar");
    b.u8(566, 'b').u8(567, 0x10);
    std::memcpy(&d.image, b.bytes().constData(), sizeof d.image);
}

void setV7Mu(Cv7Mu& d)
{
    ImageBuilder b(784);
    b.u8(0, 0xAA).u8(1, 0x10).u8(2, 5).u8(3, 4).u16(6, 10).u32(8, 0x05000000);
    b.u32(12, 60).u32(16, 0).u16(64, 0).u16(66, 32000).u16(68, 0x0004);
    b.i16(74, -40).i16(76, 80).i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, 0x000F);
    b.i16(154, 0).i16(156, 100).i16(166, 8000).i16(168, 7000).i16(170, 3000).i16(172, 2000).u16(198, 0x0003);
    b.u8(236, 1).u8(237, 1).u8(238, 40);
    b.text(244, 17, "v7MuH").text(261, 17, "23A1234").text(278, 33, "Room 12");
    b.u8(328, 'B').u8(329, 0x10);
    std::memcpy(&d.image, b.bytes().constData(), sizeof d.image);
}

void setV7LcdMu(Cv7LcdMu& d)
{
    ImageBuilder b(928);
    b.u8(0, 0xAA).u8(1, 0x12).u8(2, 6).u8(3, 4).u16(6, 10).u32(8, 0x05000000);
    b.u32(12, 60).u32(16, 0).u16(64, 0).u16(66, 44543).u16(68, 0x0004);
    b.i16(74, -40).i16(76, 80).i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, 0x000F).u8(156, 1).u8(157, 1).u8(158, 40);
    b.text(164, 17, "LcdMu TH").text(181, 17, "23A1234").text(198, 33, "Room 12");
    b.u8(286, 'B').u8(287, 0x10);
    b.i16(518, 0).i16(520, 100).i16(530, 8000).i16(532, 7000).i16(534, 3000).i16(536, 2000).u16(562, 0x0003);
    b.i16(598, 0).i16(600, 240);
    std::memcpy(&d.image, b.bytes().constData(), sizeof d.image);
}

// Writes the model's template as configuring does and has its driver locate it;
// an empty text when both worked, else what failed.
QString writeAndLocate(const QString& model, CMainApp* app, const QString& path)
{
    CPdf pdf(app);
    loggerStruct log;
    if (model == "v7Lcd") {
        Cv7Lcd d;
        d.host = app;
        setV7Lcd(d);
        d.stopDelayText = "30d 00:00:00";
        log.m_v7Lcd = &d;
        log.strName = "Solvan";
        log.strSerial = "LS9A0001";
        const QString error = pdf.Create_v7LcdPdf(&log, path);
        if (!error.isEmpty())
            return "not written: " + error;
        return d.LocatePdfField(path) ? QString() : "not located";
    }
    if (model == "kPod") {
        CkPod d;
        d.host = app;
        setKPod(d);
        log.m_kPod = &d;
        if (pdf.Create_kPodPdf(&log, path).isEmpty())
            return "not written";
        return d.LocatePdfField(path) ? QString() : "not located";
    }
    if (model == "v7Mu") {
        Cv7Mu d;
        d.host = app;
        setV7Mu(d);
        d.stopDelayText = "30d 00:00:00";
        log.loggerType = 16;
        log.m_v7Mu = &d;
        log.status = d.image.status;
        log.strName = "v7MuH";
        log.strSerialImage = "23A1234";
        if (!pdf.Create_v7MuPdf(&log, path))
            return "not written";
        return d.LocatePdfField(path) ? QString() : "not located";
    }
    // This driver reaches the application object as its parent.
    Cv7LcdMu d(app);
    d.host = app;
    setV7LcdMu(d);
    d.stopDelayText = "30d 00:00:00";
    log.m_v7LcdMu = &d;
    log.status = d.image.status;
    log.strSerialImage = "23A1234";
    if (!pdf.Create_v7LcdMuPdf(&log, path))
        return "not written";
    return d.LocatePdfField(path) ? QString() : "not located";
}

}  // namespace

// The translation files: complete, their markers kept, the labels that a logger PDF
// template and its locator share translated alike, and every model's template located
// in every finished language.
class TestTranslations : public QObject
{
    Q_OBJECT

    void finishedLanguages()
    {
        QTest::addColumn<QString>("suffix");
        for (const QString& l : kFinished)
            QTest::newRow(qPrintable(l)) << l;
    }

private slots:
    void init() { enterTemplateWorld(); }
    void cleanup() { leaveTemplateWorld(); }

    void noUnfinishedMessage_data()
    {
        finishedLanguages();
        for (const QString& l : kBeyondLatin1)
            QTest::newRow(qPrintable(l)) << l;
    }
    void noUnfinishedMessage()
    {
        QFETCH(QString, suffix);
        const QString qm = testkit::root() + "/" + suffix + ".qm";
        int code = -1;
        const QString out = pdfreadback::run(lrelease(), {tsPath(suffix), "-qm", qm}, &code);
        QCOMPARE(code, 0);
        const QRegularExpression counts("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) unfinished\\)");
        const auto m = counts.match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        QVERIFY2(m.captured(1).toInt() > 900, qPrintable(out));
        QVERIFY2(m.captured(3) == "0", qPrintable(out));
        // A message translated as nothing counts as finished to lrelease.
        QStringList empty, merged;
        for (const Message& msg : readTs(tsPath(suffix))) {
            if (msg.translations.isEmpty() || msg.translations.contains(QString()))
                empty << msg.context + ": " + msg.source;
            if (msg.sources != 1)
                merged << msg.context + ": " + msg.source;
        }
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join('\n')));
        // lrelease keeps one pair of a message that holds two; the other text goes untranslated.
        QVERIFY2(merged.isEmpty(), qPrintable(merged.join('\n')));
    }

    // The Chinese file is written in traditional characters throughout: none of the
    // forms only simplified Chinese uses.
    void chineseInTraditionalCharacters()
    {
        const QString simplifiedOnly =
            QString::fromUtf8("无访页载请检计连试错误录设为数这时据没当个图线颜认单仪属网览开务处应储发还进选择关过说对显温内");
        QStringList found;
        for (const Message& msg : readTs(tsPath("cn"))) {
            for (const QString& text : msg.translations) {
                if (std::any_of(text.begin(), text.end(), [&](QChar c) { return simplifiedOnly.contains(c); }))
                    found << msg.source + " -> " + text;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Every "%N" of a source text stands in each of its translations, in every file.
    void markersKept_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const auto& l : kLanguages)
            QTest::newRow(qPrintable(l.first)) << l.first;
    }
    void markersKept()
    {
        QFETCH(QString, suffix);
        QVERIFY(QFile::exists(tsPath(suffix)));
        static const QRegularExpression marker("%(\\d+)");
        QStringList lost;
        for (const Message& msg : readTs(tsPath(suffix))) {
            QSet<QString> wanted;
            for (auto it = marker.globalMatch(msg.source); it.hasNext();)
                wanted << it.next().captured(0);
            for (const QString& t : msg.translations) {
                if (t.isEmpty() && msg.unfinished)
                    continue;
                QSet<QString> present;
                for (auto it = marker.globalMatch(t); it.hasNext();)
                    present << it.next().captured(0);
                if (!present.contains(wanted))
                    lost << msg.context + ": " + msg.source + " -> " + t;
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    }

    // The template writer (context "CPdf") and each locator (its driver's context) must
    // turn a sought label into the same text, one the locator can read back.
    void sharedLabelsAlike_data() { finishedLanguages(); }
    void sharedLabelsAlike()
    {
        QFETCH(QString, suffix);
        QTranslator translator;
        QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
        const bool cjk = suffix == "cn" || suffix == "jp";
        QStringList wrong;
        for (const Model& m : models()) {
            if (m.english(suffix))
                continue;
            for (const QString& label : labelsOf(m)) {
                const QByteArray source = label.toLatin1();
                const QString writer = translator.translate("CPdf", source);
                const QString locator = translator.translate(m.context, source);
                if (writer.isEmpty() || locator.isEmpty()) {
                    wrong << QString("%1 %2: untranslated").arg(m.name, label);
                    continue;
                }
                if (writer != locator)
                    wrong << QString("%1 %2: \"%3\" written, \"%4\" sought").arg(m.name, label, writer, locator);
                if (!cjk)
                    for (const QChar c : locator)
                        if (c.unicode() > 0x7E && !kLocatableLetters.contains(c))
                            wrong << QString("%1 %2: \"%3\" holds %4, which the locator cannot read")
                                         .arg(m.name, label, locator, QString(c));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // In a translated interface the Data tab shows no English word of the table's own
    // making, and the standard buttons of a message box read in the language (Qt's
    // own translation, loaded with the program's).
    void dataTabAndButtonsTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("de") << 2 << QStringList{"Parameter nicht gesetzt", "inaktiv", "0 Sek.", "0 bis 100%r.F."}
                            << QStringList{"Abbrechen", "Schließen"};
        QTest::newRow("jp") << 9
                            << QStringList{QString::fromUtf8("パラメーター設定なし"), QString::fromUtf8("設定なし"),
                                           QString::fromUtf8("0 秒"), QString::fromUtf8("0 ～ 100%R.H.")}
                            << QStringList{QString::fromUtf8("キャンセル"), QString::fromUtf8("閉じる")};
    }
    void dataTabAndButtonsTranslated()
    {
        QFETCH(int, language);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, buttons);
        QObject translations;
        QCOMPARE(InstallTranslations(language, &translations), 2);
        // No start or stop time, no alarm level, no start delay: the words "not set"
        // and a zero duration appear.
        ConfWindow w;
        QVERIFY(w.open("v7MuH"));
        w.ui->m_tabWidget->setCurrentWidget(w.ui->m_table);
        w.window->Timer();
        const QTableWidget* table = w.ui->m_tableWidgetTable;
        QVERIFY(table->rowCount() > 0);
        QStringList cells;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* item = table->item(r, c))
                    cells << item->text().trimmed();
        for (const QString& text : shown)
            QVERIFY2(cells.contains(text), qPrintable(text + " not in " + cells.join(" | ")));
        // The range row: the word and the unit translated.
        const QString range = QCoreApplication::translate("CTable", "%1 to %2").arg(0).arg(100) +
                              QCoreApplication::translate("CTable", "%R.H.");
        QVERIFY2(cells.contains(range), qPrintable(range));
        for (const char* english : {"Parameter not set", "not set", "0 sec", "0 to 100%R.H.", "Multiple:"})
            QVERIFY2(!cells.contains(QLatin1String(english)), english);

        QMessageBox box(QMessageBox::Warning, "title", "text", QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
        const QStringList got{box.button(QMessageBox::Cancel)->text().remove('&'),
                              box.button(QMessageBox::Close)->text().remove('&')};
        QCOMPARE(got, buttons);
    }

    void templateLocated_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("model");
        for (const QString& l : QStringList{"en"} + kFinished + kBeyondLatin1)
            for (const Model& m : models())
                QTest::newRow(qPrintable(l + " " + m.name)) << l << QString(m.name);
    }
    void templateLocated()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, model);
        const int language = languageIndex(suffix);
        QTranslator translator;
        if (suffix != "en")
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
        QCoreApplication::installTranslator(&translator);
        CMainApp app;
        app.setting.language = language;
        app.setting.modeCelsius = true;
        app.chineseCodes.clear();
        if (language == 0)
            app.InitChineseCodes();
        else if (language == 9)
            app.InitJapaneseCodes();

        const QString path = pdfPath(suffix + "-" + model);
        const QString failed = writeAndLocate(model, &app, path);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        // Every placeholder was found and blanked out.
        for (const QByteArray& page : pdfreadback::pageContents(path))
            QVERIFY2(!page.contains("(xx") && !page.contains(" xx"), page.constData());

        // The page shows the labels in the language, as the locator sought them.
        const Model m = [&] {
            for (const Model& x : models())
                if (model == x.name)
                    return x;
            return models().first();
        }();
        const bool cjk = language == 0 || language == 9;
        const bool english = m.english(suffix);
        const QString text = collapsed(pdfreadback::text(path));
        QStringList missing;
        int translated = 0;
        for (const QString& label : labelsOf(m)) {
            QString shown = english ? label : QCoreApplication::translate(m.context, label.toLatin1());
            if (cjk && !english) {
                QByteArray codes;
                const QString phrase = app.GetChineseCodes(shown, codes);
                if (!phrase.isEmpty())
                    shown = phrase;
            }
            if (!text.contains(collapsed(shown)))
                missing << label + " as " + shown;
            if (shown != label)
                ++translated;
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n') + "\n" + text));
        // A translated language shows translated labels, not the English ones.
        if (!english)
            QVERIFY2(translated > labelsOf(m).size() / 2, qPrintable(text));
    }

    // The alarm state that the full report and the status box show is a status, not the
    // word of an OK button: Chinese and Japanese say 正常 ("normal") where no alarm
    // was triggered, and the button keeps its own word.
    void alarmStatusWords_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("absent");  // on the report's first page
        QTest::addColumn<QString>("button");      // the OK button's word in that language
        const QString normal = QString::fromUtf8("正常"), confirm = QString::fromUtf8("確定");
        QTest::newRow("cn, no alarm") << 0 << false << normal << QStringList{confirm} << confirm;
        QTest::newRow("cn, alarm") << 0 << true << QString::fromUtf8("警報") << QStringList{normal, confirm} << confirm;
        QTest::newRow("jp, no alarm") << 9 << false << normal << QStringList{"OK"} << "OK";
        QTest::newRow("jp, alarm") << 9 << true << QString::fromUtf8("アラーム") << QStringList{normal, "OK"} << "OK";
    }
    void alarmStatusWords()
    {
        QFETCH(int, language);
        QFETCH(bool, alarm);
        QFETCH(QString, word);
        QFETCH(QStringList, absent);
        QFETCH(QString, button);
        QObject translations;
        QVERIFY(InstallTranslations(language, &translations) >= 1);
        auto withLevels = [alarm](LoggerVolume::Params& p) {
            p.temperatures = {20.0, 20.5, 21.0, 21.5, 22.0, 22.5};
            if (alarm) {
                p.levels[0] = 0x2;  // H below the warmest readings
                p.thresholds[0] = {32, 21, 10, 8};
            }
        };

        // The full report of a multi-sensor LCD logger: its status box.
        {
            TableFixture f;
            f.app.setting.language = language;
            LoggerVolume::Params p = TableFixture::recording("v7LcdMu", {}, kStart, "LM123456");
            withLevels(p);
            const int index = f.add(p);
            QVERIFY(index >= 0);
            tableListStruct rows = tableRows(f, index);
            const QString path = pdfPath(QString("status-%1-%2").arg(language).arg(alarm));
            CPdf pdf(&f.app);
            QVERIFY(pdf.Create_v7LcdMuFullPdf(&f.app.loggerList[index], &rows, path));
            const QString text = pdfreadback::text(path).section(QChar('\f'), 0, 0);
            QVERIFY2(text.contains(word), qPrintable(text));
            for (const QString& other : absent)
                QVERIFY2(!text.contains(other), qPrintable(other + " in " + text));
        }

        // The status box of the main window, with the level the logger marked triggered.
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH", withLevels));
        if (alarm)
            w.rec().channel[0].alarm |= 0x0200;
        w.window->UpdateControls();
        w.window->TreeSelectionChanged();
        QCOMPARE(w.ui->m_labelStatusAlarm->text(), word);
        // The button of the reassessment keeps the word of a button.
        QCOMPARE(w.ui->m_pushButtonReassessmentOK->text(), button);
    }

    // Every text of the preferences' time-zone line reads in the language: the words,
    // the country's name and, for a zone of no country, the word for that.
    void timeZoneLineTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("line");
        QTest::newRow("de, a zone of no country") << 2 << "Etc/UTC" << "Ort: Etc/UTC Standard GMT:+0:00";
        QTest::newRow("de, Tokyo") << 2 << "Asia/Tokyo" << "Ort: Asia/Tokyo Japan GMT:+9:00";
        QTest::newRow("de, New York") << 2 << "America/New_York" << "Ort: America/New_York Vereinigte Staaten GMT:-5:00";
        QTest::newRow("de, Kolkata") << 2 << "Asia/Kolkata" << "Ort: Asia/Kolkata Indien GMT:+5:30";
        QTest::newRow("fr, Berlin") << 4 << "Europe/Berlin" << "Lieu : Europe/Berlin Allemagne GMT:+1:00";
        QTest::newRow("cn, Berlin") << 0 << "Europe/Berlin" << QString::fromUtf8("地點: Europe/Berlin 德國 GMT:+1:00");
        QTest::newRow("jp, a zone of no country") << 9 << "Etc/UTC" << QString::fromUtf8("地域: Etc/UTC デフォルト GMT:+0:00");
        QTest::newRow("English, Berlin") << 3 << "Europe/Berlin" << "Location: Europe/Berlin Germany GMT:+1:00";
    }
    void timeZoneLineTranslated()
    {
        QFETCH(int, language);
        QFETCH(QString, zone);
        QFETCH(QString, line);
        QObject translations;
        InstallTranslations(language, &translations);
        // Winter: no zone of the table is on daylight time.
        Clock::pin(QDateTime(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC));
        settingStruct s;
        s.language = language;
        s.timeZone = zone;
        CSettings dialog(nullptr, &s);
        auto* label = dialog.findChild<QLabel*>("m_labelTimeZoneDescription");
        QVERIFY(label);
        Clock::unpin();
        QCOMPARE(label->text().simplified(), line);
        if (language != 3)
            for (const char* english : {"Default", "Location", "Germany", "United States", "Daylight"})
                QVERIFY2(!label->text().contains(QLatin1String(english)), english);
    }
};

BRELVANA_TEST(TestTranslations)
#include "tst_translations.moc"
