// What the program writes into a logger as text, through the real main window: the
// logger PDF that Configure writes in Chinese and Japanese reads back whole (no "?",
// no degree sign taken for half of a Chinese letter, every label there), and the
// texts of the configuration tab reach the logger only when it can hold them.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "glyphboxes.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "ckpod.h"
#include "clock.h"
#include "imagetext.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "pdfreadback.h"
#include "quietwindow.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QTreeWidget>
#include <QStatusBar>

namespace {

const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));

int languageIndex(const QString& suffix)
{
    return suffix == "cn" ? 0 : suffix == "jp" ? 9 : suffix == "de" ? 2 : suffix == "vn" ? 11 : 3;
}

QString pdfBeside(const QString& data) { return data.left(data.size() - 4) + ".PDF"; }

// A text as compared: its compatibility forms (full-width letters as letters), no blanks.
QString withoutBlanks(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression("\\s"));
}

// The labels each model's logger PDF carries, by their English source (context CPdf).
QStringList templateLabels(const QString& model)
{
    QStringList labels = {"Device Name:", "Serial Number:", "Time Zone", "Firmware Version:", "Temp. Unit:",
                          "Battery:", "Total Records:", "Sampling Rate:", "Start Delay:", "Start Time:",
                          "Stop Time:", "Specification & Configuration", "Maximum Temperature:",
                          "Minimum Temperature:", "Average Temperature:", "Mean Kinetic Temp:", "Status:",
                          "Trip Duration:", "Time within Spec:", "Started Time:", "Stopped Time:", "Started by:",
                          "Stopped by:", "Memory Used:", "Description:", "Time/Date (dd/mm/yy)", "Notes:", "Type:",
                          "Consecutive", "Total", "Out of Spec.", "EH:", "H:", "L:", "EL:"};
    if (model == "kPod") {
        labels << "Device Type:" << "Temp. Range:" << "Alarm Status/Statistics" << "Multi-use Smart Logger";
    } else {
        labels << "Software Version:" << "Trip Number:" << "Alarms (Time above / below Alarms)" << "Configured by:"
               << "Configured on:";
        labels << "Conf. Trip Dur.:";
    }
    return labels;
}

// A catalogue whose Chinese word for "Battery:" the phrase table does not hold, in the
// template writer's and in the drivers' contexts alike.
class BatteryOutsideTheTable : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return qstrcmp(source, "Battery:") == 0 ? QStringLiteral("電池:") : QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

class TestLoggerTexts : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QTranslator translator;

    // The interface in a language as the program starts in it: its catalogue, the
    // setting and the phrase table built for it.
    void useLanguage(const QString& suffix)
    {
        if (suffix != "en") {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        app->setting.language = languageIndex(suffix);
        app->chineseCodes.clear();
        if (suffix == "cn")
            app->InitChineseCodes();
        else if (suffix == "jp")
            app->InitJapaneseCodes();
    }

    // A logger of the model laid out and downloaded: "kPod" a box logger, else one of
    // the volume library's models.
    QString layOut(const QString& model, const QString& serial = QString())
    {
        QString data;
        if (model == "kPod") {
            BoxVolume::Params p;
            p.serial = serial.isEmpty() ? "UG000777" : serial;
            p.internal = {3.0, 3.5, 4.0};
            p.external = {-18.0, -17.5, -17.0};
            data = BoxVolume::layOut(testkit::volumes(), p);
        } else {
            LoggerVolume::Params p;
            p.serial = serial.isEmpty() ? "C0000042" : serial;
            p.model = model;
            p.label = model.startsWith("v7LcdMu") ? "v7LcdMu" : model.startsWith("v7Mu") ? "v7Mu" : "v7Lcd";
            p.temperatures = {20.5, 21.0, 21.5, 22.0};
            if (model.endsWith('H') || model.endsWith("HT"))
                p.humidities = {40, 41, 42, 43};
            if (p.label == "v7Lcd")
                p.hardware = 4;
            data = LoggerVolume::layOut(testkit::volumes(), p);
        }
        app->Timer1Sec();
        if (data.isEmpty() || app->loggerList.size() != 1 || app->currentLogger != 0)
            return QString();
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        return data;
    }

    // The image's description field of the recording.
    QByteArray description(const loggerStruct& rec)
    {
        if (rec.m_v7LcdMu)
            return ReadImageText(rec.m_v7LcdMu->image.strDeviceDescription);
        if (rec.m_v7Lcd)
            return ReadImageText(rec.m_v7Lcd->image.strDeviceDescription);
        if (rec.m_v7Mu)
            return ReadImageText(rec.m_v7Mu->image.strDeviceDescription);
        return rec.m_kPod ? ReadImageText(rec.m_kPod->image.strDeviceDescription) : QByteArray();
    }

    // The user logged in under that name.
    void nameUser(const QString& first, const QString& last)
    {
        app->userAdmin->activeUsers[0].firstName = first;
        app->userAdmin->activeUsers[0].lastName = last;
    }

    // The text of an export: Latin-1, or UTF-8 after its byte-order mark.
    static QString exportText(const QString& path)
    {
        const QByteArray bytes = readFile(path);
        const QByteArray mark("\xEF\xBB\xBF");
        return bytes.startsWith(mark) ? QString::fromUtf8(bytes.mid(mark.size())) : QString::fromLatin1(bytes);
    }

    // The image's user stamp, as bytes.
    static QByteArray userStamp(const loggerStruct& rec)
    {
        if (rec.m_v7LcdMu)
            return ReadImageText(rec.m_v7LcdMu->image.strName1);
        if (rec.m_v7Lcd)
            return ReadImageText(rec.m_v7Lcd->image.strName1);
        return rec.m_v7Mu ? ReadImageText(rec.m_v7Mu->image.strName1) : QByteArray();
    }

    // The logger unplugged, its recording closed, and plugged in again: read afresh.
    bool replug(const QString& data)
    {
        const QByteArray bytes = readFile(data);
        if (!QFile::remove(data))
            return false;
        app->Timer1Sec();
        window->Timer();
        ui->m_actionCloseAllFiles->trigger();
        if (!app->loggerList.isEmpty() || !writeFile(data, bytes))
            return false;
        app->Timer1Sec();
        window->Timer();
        return app->loggerList.size() == 1 && app->currentLogger == 0;
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        openQuietWindow();
        app->setting.timeZone = "UTC";
        app->userAdmin->loggedUser = 0;
    }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&translator);
        closeWindow();
        Clock::unpin();
    }

    // The logger PDF of every model written by Configure in Chinese and in Japanese:
    // every text legible, the degree sign a degree sign, and each label in the words
    // the template draws (the phrase table's, else English).
    void cjkLoggerPdf_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("language");
        for (const char* model : {"v7LcdMuH", "v7LcdMuL", "Solvan", "v7MuH", "v7MuHT", "kPod"})
            for (const char* language : {"cn", "jp"})
                QTest::addRow("%s, %s", model, language) << QString(model) << QString(language);
    }
    void cjkLoggerPdf()
    {
        QFETCH(QString, model);
        QFETCH(QString, language);
        useLanguage(language);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        // Latin-1 letters a GBK font lacks and the degree sign in the user's text.
        ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Kühlraum 3 öß °C"));
        // No trip limit: the configured trip duration is shown.
        if (model != "kPod")
            ui->m_lineEditConfMaxTrip->setText("65535");
        MessageBoxDriver boxes;
        QVERIFY(window->ConfigureLogger(true));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        const QString pdf = pdfBeside(data);
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        // In the logger PDF order; the CID fonts' Latin letters read as their full-width
        // forms, taken as the letters they show.
        const QString text =
            pdfreadback::run("pdftotext", {"-raw", pdf, "-"}).normalized(QString::NormalizationForm_KC);

        QVERIFY2(!text.contains('?'), qPrintable(text));
        QVERIFY2(!text.contains(QChar(0x7648)), qPrintable(text));  // 癈: 0xB0 and "C" read as GBK
        QVERIFY2(text.contains("°C"), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Kühlraum 3 öß °C")), qPrintable(text));
        // A Chinese label is drawn as the phrase the table has for it, else in English.
        const QString shown = withoutBlanks(text);
        for (const QString& source : templateLabels(model)) {
            QString expected = source;
            if (language == "cn" && model != "Solvan" && model != "kPod") {
                QByteArray codes;
                const QString phrase = app->GetChineseCodes(CPdf::tr(qPrintable(source)), codes);
                if (!phrase.isEmpty())
                    expected = phrase;
            }
            // A label no driver seeks is translated where the page's labels are.
            const QString translated = language == "cn" && model != "Solvan" && model != "kPod"
                                           ? CPdf::tr(qPrintable(source))
                                           : expected;
            QVERIFY2(shown.contains(withoutBlanks(expected)) || shown.contains(withoutBlanks(translated)),
                     qPrintable(QString("%1 (%2) is not in\n%3").arg(expected, source, text)));
        }
    }

    // A sought label whose Chinese words the phrase table lacks is written in English,
    // and found there: the logger's fields are located all the same.
    void chineseLabelOutsideThePhraseTable_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH";
        QTest::newRow("multi-use") << "v7MuH";
    }
    void chineseLabelOutsideThePhraseTable()
    {
        QFETCH(QString, model);
        useLanguage("cn");
        BatteryOutsideTheTable battery;
        QCoreApplication::installTranslator(&battery);
        const auto removeBattery = qScopeGuard([&] { QCoreApplication::removeTranslator(&battery); });
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        MessageBoxDriver boxes;
        QVERIFY2(window->ConfigureLogger(true), qPrintable(boxes.texts.join('\n')));
        const QString text = pdfreadback::run("pdftotext", {"-raw", pdfBeside(data), "-"});
        QVERIFY2(withoutBlanks(text).contains("Battery:"), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("電池")), qPrintable(text));
    }

    // The logger PDF of every model, in Chinese and Japanese and in English as the
    // control, read back as a reader sees it: no two words nor two glyphs drawn over each other, none
    // over a column rule or the frame, and no Latin letter set in a CID font's cells
    // but the fields the firmware writes there (its own placeholders and graph labels).
    void loggerPdfLegible_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("language");
        for (const char* model :
             {"v7LcdMu", "v7LcdMuH", "v7LcdMuL", "v7MuV5", "v7Mu", "v7MuH", "v7MuHT", "Solvan", "v7Lcd", "kPod"})
            for (const char* language : {"cn", "jp", "en"})
                QTest::addRow("%s, %s", model, language) << QString(model) << QString(language);
    }
    void loggerPdfLegible()
    {
        QFETCH(QString, model);
        QFETCH(QString, language);
        useLanguage(language);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Kühlraum 3 °C ±0,5"));
        if (model != "kPod")
            ui->m_lineEditConfMaxTrip->setText("65535");
        MessageBoxDriver boxes;
        QVERIFY(window->ConfigureLogger(true));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        const QString pdf = pdfBeside(data);
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);

        const QList<pdfreadback::Word> words = pdfreadback::words(pdf);
        QVERIFY(words.size() > 50);
        QStringList over;
        for (int i = 0; i < words.size(); ++i)
            for (int j = i + 1; j < words.size(); ++j) {
                const pdfreadback::Word& a = words.at(i);
                const pdfreadback::Word& b = words.at(j);
                const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
                const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
                if (a.page == b.page && across > 0.3 && down > 0.3 * lower)
                    over << QString("page %1: \"%2\" (%3, %4) and \"%5\" (%6, %7)")
                                .arg(a.page)
                                .arg(a.text)
                                .arg(a.xMin, 0, 'f', 1)
                                .arg(a.yMin, 0, 'f', 1)
                                .arg(b.text)
                                .arg(b.xMin, 0, 'f', 1)
                                .arg(b.yMin, 0, 'f', 1);
            }
        QVERIFY2(over.isEmpty(), qPrintable(over.mid(0, 12).join('\n')));
        const QList<pdfreadback::Overrun> crossing = pdfreadback::overruns(pdf);
        QVERIFY2(crossing.isEmpty(), qPrintable(pdfreadback::describe(crossing)));
        // Glyph by glyph, each as wide as the font that draws it makes it: none over another.
        const QList<glyphboxes::Glyph> glyphs = glyphboxes::glyphs(pdf);
        QVERIFY(glyphs.size() > 200);
        const auto overlaps = glyphboxes::overlapping(glyphs);
        QVERIFY2(overlaps.isEmpty(), qPrintable(glyphboxes::describe(overlaps.mid(0, 12))));

        // Latin letters and digits in a CID font: only where a firmware field starts, or
        // in the codes of the phrase table that the firmware knows a label by.
        const QRegularExpression field("^[ :/.]*(xx|GD|GT|GY|HMax|HRange|ALR)");
        QStringList cells;
        for (const pdfreadback::TextRun& run : pdfreadback::textRuns(pdf)) {
            if (!run.font.startsWith("SimSun") && !run.font.startsWith("SimHei") && !run.font.startsWith("MS-"))
                continue;
            QByteArray text = run.text;
            int phrase = 0;
            for (const chineseCodesStruct& row : app->chineseCodes) {
                const int zero = row.codes.indexOf('\0');
                const QByteArray codes = zero < 0 ? row.codes : row.codes.left(zero);
                if (!codes.isEmpty() && text.startsWith(codes))
                    phrase = std::max(phrase, int(codes.size()));
            }
            text = text.mid(phrase);
            QByteArray ascii;
            auto check = [&] {
                const QString shown = QString::fromLatin1(ascii);
                if (shown.contains(QRegularExpression("[A-Za-z0-9]")) && !field.match(shown).hasMatch())
                    cells << QString("page %1 (%2, %3) %4: \"%5\"")
                                 .arg(run.page)
                                 .arg(run.x, 0, 'f', 1)
                                 .arg(run.y, 0, 'f', 1)
                                 .arg(run.font, shown);
                ascii.clear();
            };
            for (int i = 0; i < text.size(); ++i) {
                const uchar c = uchar(text.at(i));
                if (c >= 0x80) {
                    check();
                    ++i;  // the second byte of a two-byte code
                    continue;
                }
                ascii += char(c);
            }
            check();
        }
        QVERIFY2(cells.isEmpty(), qPrintable(cells.mid(0, 12).join('\n')));
    }

    // A text the logger cannot hold is said before anything is written, naming its
    // letters; the logger's files stay as they were. Latin-1 text is stored as typed.
    void unstorableTexts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letters");  // empty: stored
        const struct {
            const char* name;
            QString typed;
            QString letters;
        } texts[] = {
            {"Polish", QStringLiteral("Chłodnia nr 2 – mięso"), QStringLiteral("\"ł\", \"–\", \"ę\"")},
            {"Vietnamese", QStringLiteral("Kho lạnh số 2"), QStringLiteral("\"ạ\", \"ố\"")},
            {"Chinese", QStringLiteral("冷藏室 2"), QStringLiteral("\"冷\", \"藏\", \"室\"")},
            {"dash", QStringLiteral("Truck 12 — chilled"), QStringLiteral("\"—\"")},
            {"at most", QStringLiteral("Truck 12 ≤8°C"), QStringLiteral("\"≤\"")},
            {"Latin-1", QStringLiteral("Kühlraum 3 °C"), QString()},
        };
        for (const char* model : {"v7LcdMuH", "Solvan", "v7MuH", "kPod"})
            for (const auto& t : texts)
                QTest::addRow("%s, description, %s", model, t.name) << QString(model) << "description" << t.typed
                                                                    << t.letters;
        QTest::newRow("v7MuH, name, Polish") << "v7MuH" << "name" << QStringLiteral("Łódź 1")
                                             << QStringLiteral("\"Ł\", \"ź\"");
        QTest::newRow("Solvan, serial, Chinese") << "Solvan" << "serial" << QStringLiteral("號12")
                                                 << QStringLiteral("\"號\"");
    }
    void unstorableTexts()
    {
        QFETCH(QString, model);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, letters);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        QLineEdit* edit = field == "name"     ? ui->m_lineEditConfDeviceName
                          : field == "serial" ? ui->m_lineEditConfDeviceSerial
                                              : ui->m_lineEditConfDeviceDescription;
        edit->setText(typed);
        edit->editingFinished();
        const auto before = folderBytes(QFileInfo(data).path());
        // Nor is the recording saved, as configuring would first.
        const QStringList saved = QDir(testkit::home()).entryList({"*.vtd"}, QDir::Files);
        MessageBoxDriver boxes;
        const bool configured = window->ConfigureLogger(true);
        if (!letters.isEmpty()) {
            QVERIFY(!configured);
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].contains(typed) && boxes.texts[0].contains(letters), qPrintable(boxes.texts[0]));
            QVERIFY2(boxes.texts[0].contains("Nothing was written"), qPrintable(boxes.texts[0]));
            QCOMPARE(folderBytes(QFileInfo(data).path()), before);
            QCOMPARE(QDir(testkit::home()).entryList({"*.vtd"}, QDir::Files), saved);
            return;
        }
        QVERIFY(configured);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QVERIFY(readFile(data).contains(typed.toLatin1() + '\0'));
        QCOMPARE(description(app->loggerList.at(0)), typed.toLatin1());
        const QString text = pdfreadback::run("pdftotext", {pdfBeside(data), "-"});
        QVERIFY2(text.contains(typed), qPrintable(text));
    }

    // A Latin-1 serial, description and user name, through every reader: the logger
    // PDF written by Configure, the logger's image, the recording read back after the
    // logger was plugged in again, its tree row, configuration tab, report, TXT and CSV
    // exports and the audit trail's lines: the same letters everywhere.
    void latin1TextsEverywhere_data()
    {
        QTest::addColumn<QString>("model");
        for (const char* model : {"v7LcdMuH", "Solvan", "v7MuH", "kPod"})
            QTest::newRow(model) << QString(model);
    }
    void latin1TextsEverywhere()
    {
        QFETCH(QString, model);
        const QString serial = QStringLiteral("CÄ00042Ö");
        const QString description = QStringLiteral("Kühlraum 3 °C ±0,5 ß");
        const QString user = QStringLiteral("J.Müller");
        nameUser(QStringLiteral("Jürgen"), QStringLiteral("Müller"));
        app->setting.HomePath = testkit::home();
        app->setting.subFolder = 0;
        const QString data = layOut(model, serial);
        QVERIFY(!data.isEmpty());
        QCOMPARE(app->loggerList.at(0).strSerial, serial);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), serial);
        ui->m_lineEditConfDeviceDescription->setText(description);

        MessageBoxDriver boxes;
        QVERIFY2(window->ConfigureLogger(true), qPrintable(boxes.texts.join('\n')));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        const QString loggerPdf = pdfreadback::run("pdftotext", {pdfBeside(data), "-"});
        QVERIFY2(loggerPdf.contains(serial) && loggerPdf.contains(description), qPrintable(loggerPdf));
        if (model != "kPod") {
            QVERIFY2(loggerPdf.contains(user), qPrintable(loggerPdf));
            // Only the multi-use logger keeps its user's name as UTF-8.
            QCOMPARE(userStamp(app->loggerList.at(0)), model == "v7MuH" ? user.toUtf8() : user.toLatin1());
        }
        QVERIFY(readFile(data).contains(serial.toLatin1() + '\0'));
        QVERIFY(readFile(data).contains(description.toLatin1() + '\0'));

        QVERIFY(replug(data));
        const loggerStruct& rec = app->loggerList.at(0);
        QCOMPARE(rec.strSerial, serial);
        QCOMPARE(rec.strDescription, description);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), serial);
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), description);
        QTreeWidgetItem* row = ui->m_treeWidgetLogger->topLevelItem(0);
        QVERIFY(row);
        QCOMPARE(row->text(1), serial);

        const QString report = testkit::home() + "/report.pdf";
        QVERIFY(window->SaveAs(report));
        const QString reportText = pdfreadback::run("pdftotext", {report, "-"});
        QVERIFY2(reportText.contains(serial) && reportText.contains(description), qPrintable(reportText));
        if (model != "kPod")
            QVERIFY2(reportText.contains(user), qPrintable(reportText));
        QVERIFY2(!reportText.contains('?') && !reportText.contains(QChar::ReplacementCharacter), qPrintable(reportText));
        for (const char* extension : {".txt", ".csv"}) {
            const QString path = testkit::home() + "/export" + extension;
            QVERIFY(window->SaveAs(path));
            const QString text = exportText(path);
            // The identification lines are the model's first rows: the single-sensor LCD's
            // and the box logger's hold no description.
            const bool described = model == "v7LcdMuH" || model == "v7MuH";
            QVERIFY2(text.contains(serial) && (!described || text.contains(description)), qPrintable(text));
        }
        const QString audit = app->userAdmin->ReadAudit(kNow.date());
        for (const QString& line : {"Download: " + serial, "Configure: " + serial})
            QVERIFY2(audit.contains(line), qPrintable(line + " is not in\n" + audit));
    }

    // The user's own name with letters the LCD loggers cannot hold is said before
    // anything is written, with the Latin-1 spelling they will keep instead: cancelled,
    // the logger's files stay as they were; confirmed, the logger, its PDF and the
    // report read back hold that spelling, never "?". The multi-use logger keeps the
    // name as UTF-8 and asks nothing.
    void userNameBeyondLatin1_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("letters");  // empty: stored as it stands
        QTest::addColumn<QString>("held");
        for (const char* model : {"v7LcdMuH", "Solvan"}) {
            QTest::addRow("%s, Polish", model) << QString(model) << QStringLiteral("Łukasz") << QStringLiteral("Wójcik")
                                               << QStringLiteral("\"Ł\"") << QStringLiteral("L.Wójcik");
            QTest::addRow("%s, Croatian", model) << QString(model) << QStringLiteral("Đuro") << QStringLiteral("Kovač")
                                                 << QStringLiteral("\"Đ\", \"č\"") << QStringLiteral("D.Kovac");
            QTest::addRow("%s, Vietnamese", model) << QString(model) << QStringLiteral("An") << QStringLiteral("Nguyễn")
                                                   << QStringLiteral("\"ễ\"") << QStringLiteral("A.Nguyên");
            QTest::addRow("%s, German", model) << QString(model) << QStringLiteral("Jürgen") << QStringLiteral("Groß")
                                               << QString() << QStringLiteral("J.Groß");
        }
        QTest::newRow("v7MuH, Polish") << "v7MuH" << QStringLiteral("Łukasz") << QStringLiteral("Wójcik") << QString()
                                       << QStringLiteral("Ł.Wójcik");
    }
    void userNameBeyondLatin1()
    {
        QFETCH(QString, model);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, letters);
        QFETCH(QString, held);
        nameUser(first, last);
        const QString data = layOut(model);
        QVERIFY(!data.isEmpty());
        const QString name = first.left(1) + "." + last;
        if (!letters.isEmpty()) {
            const auto before = folderBytes(QFileInfo(data).path());
            MessageBoxDriver cancel(QMessageBox::Cancel);
            QVERIFY(!window->ConfigureLogger(true));
            QCOMPARE(cancel.texts.size(), 1);
            QVERIFY2(cancel.texts[0].contains(name) && cancel.texts[0].contains(letters) &&
                         cancel.texts[0].contains("\"" + held + "\""),
                     qPrintable(cancel.texts[0]));
            QCOMPARE(folderBytes(QFileInfo(data).path()), before);
            QVERIFY2(window->statusBar()->currentMessage().contains("nothing was written"),
                     qPrintable(window->statusBar()->currentMessage()));
        }
        MessageBoxDriver boxes(QMessageBox::Yes);
        QVERIFY(window->ConfigureLogger(true));
        QCOMPARE(boxes.texts.size(), letters.isEmpty() ? 0 : 1);
        QCOMPARE(userStamp(app->loggerList.at(0)), model == "v7MuH" ? held.toUtf8() : held.toLatin1());
        // The logger's PDF names the user as the logger holds the name.
        const QString loggerPdf = pdfreadback::run("pdftotext", {pdfBeside(data), "-"});
        QVERIFY2(loggerPdf.contains(held), qPrintable(loggerPdf));
        QVERIFY(replug(data));
        const QString report = testkit::home() + "/report.pdf";
        QVERIFY(window->SaveAs(report));
        const QString reportText = pdfreadback::run("pdftotext", {report, "-"});
        QVERIFY2(reportText.contains(held), qPrintable(reportText));
        QVERIFY2(!reportText.contains('?'), qPrintable(reportText));
    }

    // File > New puts "New file..." into the new recording's description in the
    // interface language where the logger can hold it, else in English.
    void newFileDescription_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("expected");
        const struct {
            const char* language;
            QByteArray expected;
        } languages[] = {{"en", "New file..."}, {"de", "Neue Datei..."}, {"cn", "New file..."},
                         {"jp", "New file..."}, {"vn", "New file..."}};
        for (const auto& l : languages)
            for (const char* action : {"m_actionNew_v7Mu", "m_actionNew_v7Lcd", "m_actionNew_v7LcdMuH"})
                QTest::addRow("%s, %s", l.language, action) << QString(l.language) << QString(action) << l.expected;
    }
    void newFileDescription()
    {
        QFETCH(QString, language);
        QFETCH(QString, action);
        QFETCH(QByteArray, expected);
        useLanguage(language);
        window->findChild<QAction*>(action)->trigger();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(description(app->loggerList.at(0)), expected);
    }
};

BRELVANA_TEST(TestLoggerTexts)
#include "tst_loggertexts.moc"
