// Chinese and Japanese reports read back like the English one: every Latin letter,
// digit, blank and sign of their values reaches the page as itself, and no text of a
// box runs into the next cell. Each report is written with the language's own
// translation loaded, its data pages included.
#include <QRegularExpression>
#include "ccalreport.h"
#include "fullreportfixture.h"

#include <QDir>
#include <QImage>
#include <QTranslator>

namespace {

const QStringList kLanguages = {"en", "cn", "jp"};

// A suffix other than "cn" and "jp" falls through to 3, so a new language needs its own case here
// as well as an entry in kLanguages.
int languageIndex(const QString& suffix) { return suffix == "cn" ? 0 : suffix == "jp" ? 9 : 3; }

// Two recordings of a multi-sensor LCD humidity model, described as the volume library does.
LoggerVolume::Params lcdMu(const QString& serial, const QDateTime& start)
{
    // series(30) runs from 20.0 to 23.0, since (i % 7) * 0.5 is at most 3.0; the "+23.00°C" probes
    // below rest on that highest reading.
    LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", series(30), start, serial);
    p.humidities = series(30, 50);
    p.levels[0] = 0x2;  // H at 30 °C: some readings above it
    return p;
}

// A humidity model, or the high-temperature model whose second channel is the ambient sensor.
LoggerVolume::Params multiUse(const QString& model)
{
    LoggerVolume::Params p = TableFixture::recording(model, series(30), kStart, "M1234567");
    // The second channel stays apart from the first, which spans 20.0 to 23.0: 25.0 to 28.0 for a
    // model ending in "HT", 40.0 to 43.0 for the others.
    p.humidities = series(30, model.endsWith("HT") ? 25 : 40);
    p.capacityWords = 4096;
    return p;
}

// The certificate folder: a logo, a signature and template lines with the recording's texts.
QString certificateFolder()
{
    // The folder is the same for each call, so a later certificate row writes the same three files
    // over again.
    const QString folder = testkit::home() + "/certificate";
    QDir().mkpath(folder);
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save(folder + "/logo.jpg", "JPG");
    picture.save(folder + "/sign.jpg", "JPG");
    QFile ini(folder + "/BrelvanaCalCertPdfTemplate.ini");
    // The non-ASCII signs are spelled as UTF-8 bytes: C2 B1 is "±", C2 B0 is "°" and the six bytes
    // of Line_4 are "概要". The literal is broken after an escape because a hex escape takes in
    // every hex digit that follows, and both "0" and "C" are hex digits.
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Settings]\nmainLogoFileName=logo.jpg\ncalRepPdfMainLogoX=-1\ncalRepPdfMainLogoY=60\n"
                  "calRepPdfMainLogoScale=1.0\nSignatureFileName=sign.jpg\ncalRepPdfSignatureX=400\n"
                  "calRepPdfSignatureY=700\ncalRepPdfSignatureScale=1.0\n"
                  "Line_1=\"<40,120,12B>CALIBRATION CERTIFICATE\"\nLine_2=\"<40,+,10>#DESCRIPTION\"\n"
                  "Line_3=\"<40,+,10>Accuracy: \xC2\xB1" "0.2\xC2\xB0" "C - 3.00V - 0 sec\"\n"
                  "Line_4=\"<40,+,10>\xE6\xA6\x82\xE8\xA6\x81 Demo logger\"\nLine_5=\"<40,800,10>End\"\n");
    return folder;
}

// The text of the written report's pages, or why it was not written.
struct Written {
    QString path;
    // Empty means the report was written; the tests check this before they open path.
    QString failure;
};

// The start of the name chooses the kind of report and its ending the variant, so "box template"
// takes the box branch and then the template call. A name that fits no branch comes back with an
// empty failure and a path nobody wrote, so a new test row needs a branch here. Texts are
// translated with whatever translator the caller has installed at that moment.
Written writeReport(const QString& report, const QString& suffix)
{
    Written w;
    // Report and suffix together keep the files apart: sensorReportsSigns writes the English and
    // the translated report in one run and reads both.
    w.path = pdfPath(report + "-" + suffix);
    TableFixture f;
    f.app.setting.language = languageIndex(suffix);
    f.app.setting.pdfstatus = PdfAddData;
    if (report.startsWith("multi-sensor LCD")) {
        LoggerVolume::Params p = lcdMu("H1234567", kStart);
        // The light variant starts from the humidity recording, so its humidities are cleared
        // before the light series, 100 to 103, takes their place.
        if (report.endsWith("light")) {
            p.model = p.label = "v7LcdMuL";
            p.humidities.clear();
            p.lights = series(30, 100);
        }
        const int index = f.add(p);
        tableListStruct rows = tableRows(f, index);
        CPdf pdf(&f.app);
        if (index < 0 || !pdf.Create_v7LcdMuFullPdf(&f.app.loggerList[index], &rows, w.path))
            w.failure = "not written";
    } else if (report.startsWith("multi-use")) {
        const int index = f.addMultiUse(multiUse(report.endsWith("temperature") ? "v7MuHT" : "v7MuH"));
        tableListStruct rows = tableRows(f, index);
        CPdf pdf(&f.app);
        if (index < 0 || !pdf.Create_v7MuFullPdf(&f.app.loggerList[index], &rows, w.path))
            w.failure = "not written";
    } else if (report == "multi-logger") {
        // The second recording starts 30 seconds after the first. The selection holds indexes into
        // loggerList, and a -1 among them means a recording could not be added.
        QList<int> selection{f.add(lcdMu("A1", kStart)), f.add(lcdMu("B2", kStart.addSecs(30)))};
        CPdf pdf(&f.app);
        if (selection.contains(-1) || !pdf.Create_v7LcdMuFullMultiPdf(nullptr, &selection, &f.app.loggerList, w.path))
            w.failure = "not written";
    } else if (report.startsWith("single-sensor LCD")) {
        LoggerVolume::Params p = TableFixture::recording("v7Lcd", series(30), kStart, "L1234567");
        p.levels[0] = 0xF;
        const int index = f.addSingleSensor(p, {}, true);
        if (index < 0)
            return {QString(), "no recording"};
        tableListStruct rows = tableRows(f, index);
        CPdf pdf(&f.app);
        if (report.endsWith("template")) {
            // This call hands back an error text, empty on success. The box template call further
            // down is read the other way round: there an empty result means nothing was written.
            const QString error = pdf.Create_v7LcdPdf(&f.app.loggerList[index], w.path);
            if (!error.isEmpty())
                w.failure = error;
        } else if (!pdf.Create_v7LcdFullPdf(&f.app.loggerList[index], rows.rows, w.path)) {
            w.failure = "not written";
        }
    } else if (report.startsWith("box")) {
        BoxVolume::Params p;
        p.serial = "UG9A0001";
        p.start = kStart;
        // Inside readings run from 20.0 to 23.0 and outside ones from 4.0 to 7.0, so the two
        // columns share no value.
        p.internal = series(30);
        p.external = series(30, 4);
        p.calPoints = 3;
        const int index = f.addBox(p);
        if (index < 0)
            return {QString(), "no recording"};
        tableListStruct rows = tableRows(f, index);
        CPdf pdf(&f.app);
        if (report.endsWith("template")) {
            if (pdf.Create_kPodPdf(&f.app.loggerList[index], w.path).isEmpty())
                w.failure = "not written";
        } else if (!pdf.Create_kPodPdfFull(&f.app.loggerList[index], rows.rows, rows.rowsExt, w.path)) {
            w.failure = "not written";
        }
    } else if (report == "certificate") {
        const int index = f.add(lcdMu("LMFB0012", kStart));
        if (index < 0)
            return {QString(), "no recording"};
        // The pointer reaches into the fixture's list, so nothing may be added to that list until
        // the certificate is written.
        loggerStruct* logger = &f.app.loggerList[index];
        logger->strDescription = "Demo logger";
        // A copy taken after the language was set: the certificate sees that language, while its
        // own path and accuracy stay out of the fixture's settings.
        settingStruct s = f.app.setting;
        s.calRepPdfPath = certificateFolder();
        s.calRepAccuracy = 0.3;
        CCalReport certificate;
        if (!certificate.CreateCalCertPdf(logger, &s, QDate(2024, 3, 20), QDate(2025, 3, 20), true))
            return {QString(), certificate.certError};
        // The certificate chooses its own file name, which replaces the path set at the top.
        w.path = certificate.calCertFileName;
    }
    return w;
}

}  // namespace

class TestCjkReports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row, so each report is written at the same
    // pinned moment, five days after the recordings start.
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    // Six reports in three languages give 18 rows. Probes must appear unchanged in every language;
    // labels are English sources, looked up in the row's language when the test runs.
    void readsAsEnglish_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("probes");
        QTest::addColumn<QStringList>("labels");  // sources whose translation the page shows
        const QMap<QString, QStringList> probes{
            {"multi-sensor LCD", {"Demo logger", "3.00V - 100%", "0 sec", "±0.2°C", "H1234567", "+30.00°C"}},
            {"multi-sensor LCD light", {"Demo logger", "H1234567", "+23.00°C"}},
            {"multi-use", {"Demo logger", "M1234567", "+/-0.3°C"}},
            {"multi-use high temperature", {"Demo logger", "M1234567", "+/-0.3°C"}},
            {"multi-logger", {"A1", "B2", "±0.2°C", "+23.00°C"}},
            {"certificate", {"Demo logger", "Accuracy: ±0.2°C - 3.00V - 0 sec", "CALIBRATION CERTIFICATE"}},
        };
        // The certificate has no entry, so value() gives it an empty list and only its probes are
        // checked.
        const QMap<QString, QStringList> titles{
            {"multi-sensor LCD", {"Specification & Configuration", "Alarms (Time above / below Alarms)"}},
            {"multi-sensor LCD light", {"Specification & Configuration"}},
            {"multi-use", {"Specification & Configuration", "Alarms (Time above / below Alarms)"}},
            {"multi-use high temperature", {"Specification & Configuration"}},
            {"multi-logger", {"Specification & Configuration", "Hot & Cold spots"}},
        };
        for (auto it = probes.begin(); it != probes.end(); ++it) {
            for (const QString& suffix : kLanguages) {
                QStringList more = it.value();
                // A template line of the user's in the interface language's letters.
                if (it.key() == "certificate" && suffix != "en")
                    more << "概要 Demo logger";
                QTest::newRow(qPrintable(it.key() + " " + suffix))
                    << it.key() << suffix << more << titles.value(it.key());
            }
        }
    }
    void readsAsEnglish()
    {
        QFETCH(QString, report);
        QFETCH(QString, suffix);
        QFETCH(QStringList, probes);
        QFETCH(QStringList, labels);
        QTranslator translator;
        if (suffix != "en") {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
            // Installed before the report is written, because tr() looks a text up at the moment
            // it is called.
            QCoreApplication::installTranslator(&translator);
        }
        const Written w = writeReport(report, suffix);
        // The labels are translated while the translator is still installed; after its removal
        // tr() would give the English sources. For "en" the source itself becomes the probe.
        for (const QString& label : labels)
            probes << CPdf::tr(qPrintable(label)).trimmed();
        // Removed ahead of the checks, since a failing check leaves the function at once.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(w.failure.isEmpty(), qPrintable(w.failure));
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        // The "-" makes pdftotext write to standard output instead of a file.
        const QString text = pdfreadback::run("pdftotext", {w.path, "-"});
        for (const QString& probe : probes)
            QVERIFY2(text.contains(probe), qPrintable(probe + " is not in\n" + text));
        const QList<pdfreadback::Overrun> over = pdfreadback::overruns(w.path);
        QVERIFY2(over.isEmpty(), qPrintable(pdfreadback::describe(over)));
    }

    // The single-sensor LCD and box templates keep their English texts in Chinese and
    // Japanese, their reports are in the language: the degree and plus-minus values as
    // the English report shows them (never "Â°"), and the accuracy sentence at the foot
    // whole inside the page.
    void sensorReportsSigns_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("lastWord");  // of the accuracy sentence
        // The macro only marks the sentence for translation and leaves it in English; the test
        // looks it up later. It must match the CPdf source text to the letter, or the lookup falls
        // back to English.
        const char* const boxSentence = QT_TRANSLATE_NOOP(
            "CPdf", "This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at "
                    "-40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for "
                    "temperature in Brelvana Recorders Calibration Chamber.");
        // A value with a blank in it is taken as a sentence to translate; one without is looked
        // for as it stands.
        const QMap<QString, QString> last{{"single-sensor LCD", "Manager"},
                                          {"single-sensor LCD template", "Brelvana."},
                                          {"box", boxSentence},
                                          {"box template", "Chamber."}};
        for (auto it = last.begin(); it != last.end(); ++it)
            for (const QString suffix : {"cn", "jp"})
                QTest::newRow(qPrintable(it.key() + " " + suffix)) << it.key() << QString(suffix) << it.value();
    }
    void sensorReportsSigns()
    {
        QFETCH(QString, report);
        QFETCH(QString, suffix);
        QFETCH(QString, lastWord);
        // Written before the translator is installed, so it is the English yardstick the
        // translated report's values are held against.
        const Written english = writeReport(report, "en");
        QVERIFY2(english.failure.isEmpty(), qPrintable(english.failure));
        QTranslator translator;
        QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
        QCoreApplication::installTranslator(&translator);
        const Written w = writeReport(report, suffix);
        // A whole sentence stands for its translation, which ends the report's foot.
        if (lastWord.contains(' '))
            lastWord = CPdf::tr(qPrintable(lastWord)).split(' ').last();
        // Comes after the sentence lookup above, which still needs the translator.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(w.failure.isEmpty(), qPrintable(w.failure));
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);

        const QString text = pdfreadback::text(w.path);
        // "°" is C2 B0 in UTF-8; read byte by byte as Latin-1 it turns into "Â°", so a single "Â"
        // gives the mix-up away.
        QVERIFY2(!text.contains(QChar(0xC2)), qPrintable(text));  // "Â"
        // The values themselves: a translated sentence sets other words and signs around them.
        const QRegularExpression signed_("[-+/±0-9.]*[°±][-+0-9.CF]*");
        // A value is a "°" or "±" with the signs, digits, "C" or "F" touching it: "+/-0.3°C at"
        // yields "+/-0.3°C".
        QStringList values;
        for (auto it = signed_.globalMatch(pdfreadback::text(english.path)); it.hasNext();)
            values << it.next().captured();
        // Without enough values from the English report the loop below would pass having compared
        // little or nothing.
        QVERIFY(values.size() > 10);
        for (const QString& value : values)
            QVERIFY2(text.contains(value), qPrintable(value + " is not in\n" + text));

        // Every word inside the page, the sentence's last one among them.
        bool last = false;
        for (const pdfreadback::Word& word : pdfreadback::words(w.path)) {
            // 792 points is the width of a Letter page in landscape, 11 inches of 72 points.
            QVERIFY2(word.xMin >= 0 && word.xMax <= 792,
                     qPrintable(QStringLiteral("\"%1\" at %2..%3").arg(word.text).arg(word.xMin).arg(word.xMax)));
            // Only the last four characters are compared, "ager" for "Manager", because a
            // translation with few blanks can leave a long last piece that the page may break into
            // several words.
            last = last || (word.page == 1 && word.text.endsWith(lastWord.right(4)));
        }
        QVERIFY2(last, qPrintable(lastWord + " is not on the page"));
    }
};

BRELVANA_TEST(TestCjkReports)
#include "tst_cjkreports.moc"
