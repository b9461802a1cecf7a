/*
 * Drives the time fields of the configuration window as a user would and checks that the editors,
 * the logger image, the written data file and the printed PDFs agree on the outcome. A test opens
 * a ConfWindow for a logger model, presets fields through fill, then acts by setting an editor,
 * clicking a button or emitting editingFinished. Results are read back from the editors in
 * seconds, from the image at byte offsets, or from disk after ConfigureLogger. Expected times are
 * offsets from the one pinned clock value, so they can be compared exactly.
 */
#include "clock.h"
#include "confwindow.h"
#include "configtab.h"
#include "loggerclock.h"
#include "pdfreadback.h"
#include "../devices/filebytes.h"

#include "recordingdrivers.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QTranslator>

namespace {
// The moment the clock is pinned to for each test. Expected start and stop times are written
// relative to it: kNow.addSecs(60) is 09:31:00 on the same day.
const QDateTime kNow(QDate(2026, 6, 10), QTime(9, 30, 0));

QDateTime duration(int seconds)
{
    return LoggerClock::secondsToDuration(seconds);
}

int seconds(const QDateTime& d)
{
    return LoggerClock::durationToSeconds(d);
}

// The stop-delay editor keeps its days in the millisecond field.
qint64 stopDelaySeconds(const QDateTimeEdit* e)
{
    // A time's milliseconds run from 0 to 999, so the editor can carry up to 999 days, with the
    // rest of the duration in the ordinary time fields. QTime(0, 14, 0, 2) gives 2 * 86400 + 14 *
    // 60 = 173640 seconds. The date part is ignored.
    const QTime t = e->dateTime().time();
    return qint64(t.msec()) * 86400 + t.hour() * 3600 + t.minute() * 60 + t.second();
}

// The stop delay in the header of the logger's data file (the same place in every model).
quint32 headerStopDelay(ConfWindow& w)
{
    // Reads the file from disk, so it shows a new value only after ConfigureLogger has written it.
    // The field is four bytes at offset 20, so the file must hold at least 24. The value is not in
    // seconds: callers multiply it by the interval before comparing.
    return qFromLittleEndian<quint32>(readFile(w.rec().strPath).constData() + 20);
}

QString driverStopDelayText(ConfWindow& w)
{
    QString text;
    // The lambda takes auto& because the driver type differs from model to model; each type passed
    // in must have a stopDelayText member. The text is copied out through the captured reference.
    RecordingDrivers::with(w.rec(), [&](auto& d) { text = d.stopDelayText; });
    return text;
}

QDateTime imageClock(ConfWindow& w, int offset)
{
    v7LcdMuRtccTimeDate r;
    // Copying the bytes avoids reading the structure through a pointer into the byte array, which
    // might be misaligned. The tests use offset 24 for the programmed start and 32 for the
    // programmed stop.
    std::memcpy(&r, w.image().constData() + offset, 8);
    return LoggerClock::toDateTime(r);
}

// The German catalogue of the two duration formats, as the test builds it.
class GermanFormats : public QTranslator
{
public:
    // Matches on the source text alone, whatever the context, so one entry serves every class that
    // asks for the format. The null string at the end tells Qt that there is no translation here,
    // and the lookup goes on to other translators or the source text.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(source, "zzz'd' hh'h'mm'm'ss's'") == 0)
            return QStringLiteral("zzz'T' hh'S'mm'M'ss's'");
        if (qstrcmp(source, "yyyy'T' hh'S'mm'M'ss's'") == 0)
            return QStringLiteral("yyyy'T' hh'S'mm'M'ss's'");
        return QString();
    }
    // Nothing is loaded into this translator, so the base class would report it as empty, and Qt
    // sends no language change event when an empty translator is installed.
    bool isEmpty() const override { return false; }
};
}  // namespace

// Recording times of the configuration tab: interval limits, delays rounded to the
// interval, the longest recording the memory holds, start and stop options and the
// programmed times, with the clock pinned.
class TestConfTimes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every data row, not just once per test function,
    // so no row inherits a pinned clock from another.
    void init() { Clock::pin(kNow); }
    void cleanup() { Clock::unpin(); }

    // Zero is replaced by 5 s although 2 s is accepted, so 5 s is the substitute for an empty
    // interval and not the lower limit. At the top, 25 h (90000 s) is cut to 86400 s.
    void interval_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("0 s becomes 5 s") << 0 << 5;
        QTest::newRow("25 h becomes 24 h") << 25 * 3600 << 86400;
        QTest::newRow("2 s kept") << 2 << 2;
        QTest::newRow("2 min kept") << 120 << 120;
        QTest::newRow("one day kept") << 86400 << 86400;
    }
    void interval()
    {
        QFETCH(int, typed);
        QFETCH(int, kept);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMu"));
        QDateTimeEdit* e = w.ui->m_dateTimeEditConfInterval;
        // The preset has to differ from the value typed next, because QDateTimeEdit emits no
        // change signal when it is given the value it already holds. Hence 3 s for the row that
        // types 2 s, and 2 s for the others.
        w.fill([&] { e->setDateTime(duration(kept == 2 ? 3 : 2)); });
        // Cleared after the preset, so that the flag checked below can only have been raised by
        // the typed value.
        w.window->IntervalEdited() = false;
        e->setDateTime(duration(typed));
        QCOMPARE(seconds(e->dateTime()), kept);
        QCOMPARE(w.rec().m_v7LcdMu->image.interval.value(), quint32(kept));
        // The corrections come back as accepted values themselves.
        QVERIFY(w.window->IntervalEdited());
        // setDateTime does not emit editingFinished; that signal belongs to leaving the field or
        // pressing Enter. The tests emit it by hand, and here it must lower the flag again.
        emit e->editingFinished();
        QVERIFY(!w.window->IntervalEdited());
    }

    // The interval is 600 s, and delays go to the nearest multiple: 840 / 600 = 1.4 gives 600, 900
    // / 600 = 1.5 goes up to 1200, 1750 / 600 = 2.9 gives 1800. A total of 0 beside a consecutive
    // delay of 0 becomes one interval. The second row also shows that a total of 600 is not raised
    // to match a longer consecutive delay.
    void alarmDelays_data()
    {
        QTest::addColumn<int>("consecutive");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("consecutiveAfter");
        QTest::addColumn<int>("totalAfter");
        QTest::newRow("14 min down to 10") << 14 * 60 << 600 << 600 << 600;
        QTest::newRow("15 min up to 20") << 15 * 60 << 600 << 1200 << 600;
        QTest::newRow("both 0: total one interval") << 0 << 0 << 0 << 600;
        QTest::newRow("0 and 30 min kept") << 0 << 1800 << 0 << 1800;
        QTest::newRow("total rounded too") << 600 << 1750 << 600 << 1800;
    }
    void alarmDelays()
    {
        QFETCH(int, consecutive);
        QFETCH(int, total);
        QFETCH(int, consecutiveAfter);
        QFETCH(int, totalAfter);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        // Three channels with four alarms each, and two delay editors per alarm, make the
        // twenty-four editors. The signal is sent from the very last one, so the first ones change
        // only if the handler goes through them all.
        const ConfigTab::AlarmEditors channels[] = {ConfigTab::tempEditors(w.ui), ConfigTab::humEditors(w.ui),
                                                    ConfigTab::extEditors(w.ui)};
        w.fill([&] {
            w.ui->m_dateTimeEditConfInterval->setDateTime(duration(600));
            for (const auto& e : channels)
                for (int k = 0; k < 4; ++k) {
                    e.check[k]->setChecked(true);
                    e.delay[k]->setDateTime(duration(consecutive));
                    e.total[k]->setDateTime(duration(total));
                }
        });
        // Any delay editor's end of editing adjusts all twenty-four.
        emit channels[2].total[3]->editingFinished();
        for (const auto& e : channels)
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(seconds(e.delay[k]->dateTime()), consecutiveAfter);
                QCOMPARE(seconds(e.total[k]->dateTime()), totalAfter);
            }
        // And the form went into the image (delays in samples of 600 s).
        const v7LcdMuImage& im = w.rec().m_v7LcdMu->image;
        // The image counts samples, not seconds: a consecutive delay rounded to 1200 s must be
        // stored as 2, a total of 1800 s as 3. One alarm of two different channels is sampled.
        QCOMPARE(int(im.intTemp.delayConsecutive[1]), consecutiveAfter / 600);
        QCOMPARE(int(im.intHum.delayCumulative[3]), totalAfter / 600);
    }

    // The longest recording is interval times records, where records are the capacity in words
    // divided by the words per record: 60 s x 2048 is 122880 s, and half of that with two words.
    // The LL suffix makes the value a qint64, the exact type of the column, which Qt Test insists
    // on.
    void maximumDuration_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("one day x 44,543 words: capped at 365 days") << "v7LcdMu" << 86400 << 44543 << 365LL * 86400;
        QTest::newRow("60 s x 2,048 words, one word a record") << "v7LcdMu" << 60 << 2048 << 60LL * 2048;
        QTest::newRow("60 s x 2,048 words, two words a record") << "v7LcdMuH" << 60 << 2048 << 60LL * 1024;
        QTest::newRow("box: records, not words") << "kPod" << 600 << 1000 << 600LL * 1000;
    }
    void maximumDuration()
    {
        QFETCH(QString, model);
        QFETCH(int, interval);
        QFETCH(int, capacity);
        QFETCH(qint64, expected);
        ConfWindow w;
        QVERIFY(w.open(model));
        // The capacity is a 16-bit field at offset 66 of the image, so a row can hold at most
        // 65535; the largest one here is 44543.
        w.setU16(66, quint16(capacity));
        // The start lies in the future because a start in the past would be moved to a minute from
        // now, and the expected stop time would no longer be start plus duration.
        const QDateTime start = kNow.addSecs(3600);
        w.fill([&] {
            w.ui->m_dateTimeEditConfInterval->setDateTime(duration(interval));
            w.ui->m_checkBoxConfStartTime->setChecked(true);
            w.ui->m_checkBoxConfStartDelay->setChecked(false);
            w.ui->m_dateTimeEditConfStartTime->setDateTime(start);
        });
        w.ui->m_pushButtonConfMaxUnder->click();
        QDateTimeEdit* stopDelay = w.ui->m_dateTimeEditConfStopDelay;
        QCOMPARE(stopDelaySeconds(stopDelay), expected);
        // The button fills both stop fields, so the stop time must lie exactly the computed
        // duration after the programmed start.
        QCOMPARE(w.ui->m_dateTimeEditConfStopTime->dateTime(), start.addSecs(expected));
        if (expected == 365LL * 86400)
            QCOMPARE(stopDelay->text(), QString("365d 00h00m00s"));
        // Editing the stop delay afterwards keeps a multiple of the interval as it is.
        emit stopDelay->editingFinished();
        QCOMPARE(stopDelaySeconds(stopDelay), expected);
    }

    void stopDelayRounded()
    {
        ConfWindow w;
        QVERIFY(w.open("v7LcdMu"));
        QDateTimeEdit* stopDelay = w.ui->m_dateTimeEditConfStopDelay;
        w.fill([&] {
            w.ui->m_dateTimeEditConfInterval->setDateTime(duration(600));
            // 2 days 00:14:00
            stopDelay->setDateTime(QDateTime(ConfigTab::durationOrigin(), QTime(0, 14, 0, 2)));
        });
        emit stopDelay->editingFinished();
        QCOMPARE(stopDelaySeconds(stopDelay), 2 * 86400LL + 600);
        QCOMPARE(stopDelay->text(), QString("002d 00h10m00s"));
    }

    // The duration as the editor shows it (three digits of days) is the driver's text,
    // the header's stop delay and what the logger PDF prints; the full report of the
    // recording read before prints that recording's own duration, as the tab showed it
    // then.
    void stopDelayAsShown_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("days");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        const QList<QPair<QString, QString>> models = {{"single-sensor LCD", "v7Lcd"},
                                                       {"multi-sensor LCD", "v7LcdMu"},
                                                       {"multi-use", "v7Mu"},
                                                       {"box", "kPod"}};
        for (const auto& m : models) {
            QTest::newRow(qPrintable(m.first + ", 5 d 12:30")) << m.second << 5 << QTime(12, 30) << "005d 12h30m00s";
            QTest::newRow(qPrintable(m.first + ", 123 d")) << m.second << 123 << QTime(0, 0) << "123d 00h00m00s";
        }
    }
    void stopDelayAsShown()
    {
        QFETCH(QString, model);
        QFETCH(int, days);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        ConfWindow w;
        // At 300 s, the longest row of 123 days needs 35424 records, which fits in 60000 words at
        // one word a record.
        QVERIFY(w.open(model, [](LoggerVolume::Params& p) {
            p.interval = 300;
            p.capacityWords = 60000;
        }));
        w.app->userAdmin->loggedUser = 0;
        // No trip limit: the configuration box prints the trip duration.
        w.ui->m_lineEditConfMaxTrip->setText("65535");
        QDateTimeEdit* stopDelay = w.ui->m_dateTimeEditConfStopDelay;
        const QString recorded = stopDelay->text();
        // The last check wants the recorded duration in the report and the new one absent, which
        // could not hold if the two were the same text.
        QVERIFY(recorded != shown);
        // Adding the days as milliseconds puts them in the field the editor shows as days. The
        // row's own time must have no milliseconds, or they would count as extra days.
        stopDelay->setDateTime(QDateTime(ConfigTab::durationOrigin(), time.addMSecs(days)));
        QCOMPARE(stopDelay->text(), shown);
        emit stopDelay->editingFinished();
        QVERIFY(w.window->ConfigureLogger(true));

        QCOMPARE(driverStopDelayText(w), shown);
        const int interval = int(w.rec().interval);
        QVERIFY(interval > 0);
        // For 5 days 12:30 at 300 s the header must hold 477000 / 300 = 1590. The interval is
        // checked first, as a zero would make the product meaningless.
        QCOMPARE(qint64(headerStopDelay(w)) * interval, days * 86400LL + QTime(0, 0).secsTo(time));
        if (model == "kPod")
            return;  // the box's PDFs print no trip duration
        // Dropping four characters removes the data file's extension with its dot; the logger PDF
        // has the same base name and lies beside it.
        const QString loggerPdf = w.rec().strPath.chopped(4) + ".PDF";
        QVERIFY2(pdfreadback::text(loggerPdf).contains(shown), qPrintable(pdfreadback::text(loggerPdf)));
        const QString report = testkit::home() + "/report.pdf";
        QVERIFY(w.window->SaveAs(report));
        const QString printed = pdfreadback::text(report);
        // SaveAs runs after the logger was configured, yet it must still print the duration of the
        // recording read earlier and not the one just programmed.
        QVERIFY2(printed.contains(recorded) && !printed.contains(shown), qPrintable(printed));
    }

    // A duration typed and left is the recording's: refreshing the tab after a start
    // option or the start time changed shows it, and Configure writes it.
    void typedDurationSurvivesRefreshes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("change");
        const QList<QPair<QString, QString>> models = {{"multi-sensor LCD", "v7LcdMu"},
                                                       {"single-sensor LCD", "v7Lcd"},
                                                       {"multi-use", "v7Mu"},
                                                       {"box", "kPod"}};
        for (const auto& m : models)
            for (const char* change : {"Auto Start Time ticked", "Manual Start with delay unticked",
                                       "Auto Start with Temp. unticked", "start time changed"})
                QTest::newRow(qPrintable(m.first + ", " + change)) << m.second << QString(change);
    }
    void typedDurationSurvivesRefreshes()
    {
        QFETCH(QString, model);
        QFETCH(QString, change);
        ConfWindow w;
        QVERIFY(w.open(model));
        w.app->userAdmin->loggedUser = 0;
        QCheckBox* time = w.ui->m_checkBoxConfStartTime;
        QCheckBox* delay = w.ui->m_checkBoxConfStartDelay;
        QCheckBox* temp = w.ui->m_checkBoxConfStartTemp;
        // click() does nothing on a disabled button, so the boxes are enabled first in case the
        // model leaves one disabled.
        for (QCheckBox* b : {time, delay, temp})
            b->setEnabled(true);
        // Two start options are ticked so that either can be unticked without being the last one,
        // and the start time is left unticked so that its click ticks it.
        w.fill([&] {
            time->setChecked(false);
            delay->setChecked(true);
            temp->setChecked(true);
            w.ui->m_checkBoxConfStopTime->setChecked(false);
            w.ui->m_checkBoxConfStopDelay->setChecked(true);
            w.ui->m_dateTimeEditConfInterval->setDateTime(duration(600));
        });
        w.window->PopulateLogger();

        QDateTimeEdit* stopDelay = w.ui->m_dateTimeEditConfStopDelay;
        // 12 days 06:30 is 1060200 s, exactly 1767 intervals of 600 s. Rounding therefore leaves
        // it alone, and any change in the text comes from the refresh.
        stopDelay->setDateTime(QDateTime(ConfigTab::durationOrigin(), QTime(6, 30, 0, 12)));
        QCOMPARE(stopDelay->text(), QString("012d 06h30m00s"));
        emit stopDelay->editingFinished();

        if (change == "Auto Start Time ticked")
            time->click();
        else if (change == "Manual Start with delay unticked")
            delay->click();
        else if (change == "Auto Start with Temp. unticked")
            temp->click();
        else
            w.ui->m_dateTimeEditConfStartTime->setDateTime(kNow.addSecs(7200));
        QCOMPARE(stopDelay->text(), QString("012d 06h30m00s"));

        QVERIFY(w.window->ConfigureLogger(true));
        const qint64 typed = 12 * 86400LL + 6 * 3600 + 30 * 60;
        // The header value also scales with the words per record: 1767 for one word, 3534 for two.
        // qMax makes a count of 0 behave like one word.
        QCOMPARE(qint64(headerStopDelay(w)) * 600, typed * qMax(1, int(w.rec().nbWordPerRec)));
    }

    void germanStopDelay()
    {
        // Under German the editor reads "T", "S" and "M": the duration still survives.
        GermanFormats german;
        QCoreApplication::installTranslator(&german);
        ConfWindow w;
        // The translator is needed only while the window is built and picks up its format. The
        // result is kept and checked after the removal, because a failing QVERIFY leaves the
        // function at once.
        const bool opened = w.open("v7LcdMu");
        QCoreApplication::removeTranslator(&german);
        QVERIFY(opened);
        w.app->setting.language = 2;
        w.setU16(66, 10000);
        QDateTimeEdit* stopDelay = w.ui->m_dateTimeEditConfStopDelay;
        QCOMPARE(stopDelay->displayFormat(), QString("zzz'T' hh'S'mm'M'ss's'"));
        w.fill([&] {
            w.ui->m_dateTimeEditConfInterval->setDateTime(duration(1800));
            w.ui->m_checkBoxConfStopDelay->setChecked(true);
        });
        w.ui->m_pushButtonConfMax->click();
        // 1800 s x 10000 records is 18000000 s, that is 208 days and 8 hours, so the editor must
        // read "208T 08S00M00s". The padding to three and two digits below matches zzz, hh and mm
        // in the format.
        const qint64 max = 1800LL * 10000;
        QCOMPARE(stopDelaySeconds(stopDelay), max);
        QCOMPARE(stopDelay->text(), QString("%1T %2S%3M00s")
                                        .arg(max / 86400, 3, 10, QChar('0'))
                                        .arg(max % 86400 / 3600, 2, 10, QChar('0'))
                                        .arg(max % 3600 / 60, 2, 10, QChar('0')));
        emit stopDelay->editingFinished();
        QCOMPARE(stopDelaySeconds(stopDelay), max);
        // The image holds the duration in records.
        QCOMPARE(qint64(w.rec().m_v7LcdMu->image.stopDelay.value()) * 1800, max);

        // A value off the interval is rounded and written back readable.
        w.fill([&] { stopDelay->setDateTime(QDateTime(ConfigTab::durationOrigin(), QTime(5, 20, 0, 3))); });
        emit stopDelay->editingFinished();
        QCOMPARE(stopDelaySeconds(stopDelay), 3 * 86400LL + 5 * 3600 + 1800);
    }

    // The longest recording beside the interval reads in the user's language, from the
    // program's own catalogues; the stop delay's format, printed in reports and logger
    // PDFs, stays as it is.
    void maximumDurationInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("expected");
        // Each language is combined with each of the three models, as every driver class has a
        // translation context of its own. The expected texts are read as UTF-8 because the
        // Japanese and Chinese unit signs do not exist in Latin-1.
        const struct {
            const char* language;
            const char* catalogue;
            const char* expected;
        } languages[] = {
            {"English", "", "(=031d 00h00m00s max.)"},
            {"Danish", "dk", "(=031d 00t00m00s max.)"},
            {"French", "fr", "(=031j 00h00m00s max.)"},
            {"Japanese", "jp", "(=031日 00時00分00秒 max.)"},
            {"Chinese", "cn", "(=031天 00時00分00秒 max.)"},
        };
        for (const char* model : {"v7Lcd", "v7LcdMu", "v7Mu"})
            for (const auto& l : languages)
                QTest::addRow("%s, %s", model, l.language)
                    << model << QString::fromLatin1(l.catalogue) << QString::fromUtf8(l.expected);
    }
    void maximumDurationInTheUsersLanguage()
    {
        QFETCH(QString, model);
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        ConfWindow w;
        QVERIFY(w.open(model));
        QTranslator language;
        if (!catalogue.isEmpty()) {
            // A catalogue missing from the program's resources fails here, instead of showing up
            // later as an untranslated text.
            QVERIFY(language.load(QString(":/Lang/QuelvoManager_%1.qm").arg(catalogue)));
            QCoreApplication::installTranslator(&language);
        }
        QString shown;
        const char* context = "";
        loggerStruct& rec = w.rec();
        // 31 days of one-minute records.
        if (rec.m_v7Lcd) {
            // 44640 is 31 x 24 x 60, so at 60 s and one word a record the result is exactly 31
            // days. The branch is picked by the driver pointer that is set, and the context must
            // name that same class for the lookup below.
            rec.m_v7Lcd->image.nbRecMax = 44640;
            shown = rec.m_v7Lcd->CalculateDurationMax(60, 1);
            context = "Cv7Lcd";
        } else if (rec.m_v7LcdMu) {
            rec.m_v7LcdMu->image.nbRecMax = 44640;
            shown = rec.m_v7LcdMu->CalculateDurationMax(60, 1);
            context = "Cv7LcdMu";
        } else if (rec.m_v7Mu) {
            rec.m_v7Mu->image.nbRecMax = 44640;
            shown = rec.m_v7Mu->CalculateDurationMax(60, 1);
            context = "Cv7Mu";
        }
        // Looked up while the catalogue is still installed; after the removal the source text
        // would come back in any case and the check would prove nothing. The comparisons wait
        // until the translator is gone, as a failing one returns at once.
        const QString stopDelayFormat = QCoreApplication::translate(context, "yyyy'd' hh'h'mm'm'ss's'");
        QCoreApplication::removeTranslator(&language);
        QCOMPARE(shown, expected);
        QCOMPARE(stopDelayFormat, QString("yyyy'd' hh'h'mm'm'ss's'"));
    }

    // The start options are bits of the 32-bit word at offset 8: bit 1 for the delay, bit 3 for
    // the start time, bit 10 for the temperature. After the refused first click the start time
    // stays ticked throughout, so the other two can be switched off and on freely.
    void startOptions()
    {
        ConfWindow w;
        QVERIFY(w.open("v7LcdMu"));
        QCheckBox* time = w.ui->m_checkBoxConfStartTime;
        QCheckBox* delay = w.ui->m_checkBoxConfStartDelay;
        QCheckBox* temp = w.ui->m_checkBoxConfStartTemp;
        for (QCheckBox* b : {time, delay, temp})
            b->setEnabled(true);
        w.fill([&] {
            time->setChecked(false);
            delay->setChecked(true);
            temp->setChecked(false);
        });
        w.window->PopulateLogger();
        // The only start option cannot be taken away.
        delay->click();
        QVERIFY(delay->isChecked());

        // "Auto Start Time": bit 3 and a start at now.
        time->click();
        QVERIFY(time->isChecked());
        QVERIFY(w.u32(8) & (1u << 3));
        // Ticking the option programs the current moment itself, without the extra minute that a
        // start typed in the past receives.
        QCOMPARE(imageClock(w, 24), kNow);
        QCOMPARE(w.ui->m_dateTimeEditConfStartTime->dateTime(), kNow);
        delay->click();
        QVERIFY(!(w.u32(8) & (1u << 1)));
        temp->click();
        QVERIFY(w.u32(8) & (1u << 10));
        delay->click();
        QVERIFY(w.u32(8) & (1u << 1));
        temp->click();
        QVERIFY(!(w.u32(8) & (1u << 10)));
    }

    // The two stop options exclude each other, and one of them stays on: ticking the stop time
    // unticks the delay, and unticking the time brings the delay back.
    void stopOptions()
    {
        ConfWindow w;
        QVERIFY(w.open("v7LcdMu"));
        QCheckBox* time = w.ui->m_checkBoxConfStopTime;
        QCheckBox* delay = w.ui->m_checkBoxConfStopDelay;
        time->setEnabled(true);
        delay->setEnabled(true);
        w.fill([&] {
            time->setChecked(false);
            delay->setChecked(true);
        });
        w.window->PopulateLogger();
        time->click();
        QVERIFY(time->isChecked());
        QVERIFY(!delay->isChecked());
        time->click();
        QVERIFY(!time->isChecked());
        QVERIFY(delay->isChecked());
        delay->click();
        // Comparing the two states for inequality requires exactly one box to be ticked, without
        // fixing which one.
        QVERIFY(time->isChecked() != delay->isChecked());
    }

    void programmedTimes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("multi-use") << "v7Mu";
        QTest::newRow("box") << "kPod";
    }
    void programmedTimes()
    {
        QFETCH(QString, model);
        ConfWindow w;
        QVERIFY(w.open(model));
        QDateTimeEdit* start = w.ui->m_dateTimeEditConfStartTime;
        QDateTimeEdit* stop = w.ui->m_dateTimeEditConfStopTime;

        // A start in the past becomes now + 60 s; the stop follows it.
        start->setDateTime(kNow.addDays(-2));
        QCOMPARE(imageClock(w, 24), kNow.addSecs(60));
        QCOMPARE(imageClock(w, 32), kNow.addSecs(120));
        QCOMPARE(start->dateTime(), kNow.addSecs(60));

        // A later start with the stop after it leaves the stop alone.
        const QDateTime later = kNow.addSecs(3600);
        // The stop is moved to the next day first, so that the start set afterwards falls before
        // it and gives no reason to push it.
        stop->setDateTime(kNow.addDays(1));
        QCOMPARE(imageClock(w, 32), kNow.addDays(1));
        start->setDateTime(later);
        QCOMPARE(imageClock(w, 24), later);
        QCOMPARE(imageClock(w, 32), kNow.addDays(1));

        // A stop before the start becomes start + 60 s.
        stop->setDateTime(later.addSecs(-600));
        QCOMPARE(imageClock(w, 32), later.addSecs(60));
        QCOMPARE(stop->dateTime(), later.addSecs(60));
        // A stop in the past: now + 60 s, then after the start.
        stop->setDateTime(kNow.addDays(-1));
        QCOMPARE(imageClock(w, 32), later.addSecs(60));
        const QDateTime farther = kNow.addDays(3);
        // A valid stop typed after the corrections must be stored unchanged.
        stop->setDateTime(farther);
        QCOMPARE(imageClock(w, 32), farther);
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included
// after the class; without it the meta-object code would be missing at link time.
BRELVANA_TEST(TestConfTimes)
#include "tst_conftimes.moc"
