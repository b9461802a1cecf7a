/*
 * Exercises the alarm pages of the configuration tab: how sliders, spin boxes and check boxes
 * correct one another, and how ConfigureLogger refuses crossed levels. The four levels share one
 * index throughout, 0 extra high, 1 high, 2 low, 3 extra low, and the same index is the bit number
 * in the enabled masks. A test opens a model, picks a page's widgets with editors(), puts them in
 * a known state with preset(), and then moves one widget or configures. Results are read from the
 * widgets, the device image and, for a refusal, the files in the logger's folder.
 */
#include "confwindow.h"
#include "clock.h"
#include "configtab.h"
#include "messageboxdriver.h"
#include "../devices/filebytes.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSlider>

namespace {
// Any channel other than "IT" and "IH" gives the external page; the tables use "ET" for it.
ConfigTab::AlarmEditors editors(Ui::MainWindow* ui, const QString& channel)
{
    if (channel == "IT")
        return ConfigTab::tempEditors(ui);
    if (channel == "IH")
        return ConfigTab::humEditors(ui);
    return ConfigTab::extEditors(ui);
}

QVector<double> spins(const ConfigTab::AlarmEditors& e)
{
    return {e.spin[0]->value(), e.spin[1]->value(), e.spin[2]->value(), e.spin[3]->value()};
}

QVector<int> sliders(const ConfigTab::AlarmEditors& e)
{
    return {e.slider[0]->value(), e.slider[1]->value(), e.slider[2]->value(), e.slider[3]->value()};
}

// Thresholds HH, H, L, LL and their check boxes, set as the drivers fill the form.
void preset(ConfWindow& w, const ConfigTab::AlarmEditors& e, const QVector<int>& values, int enabled)
{
    w.fill([&] {
        for (int k = 0; k < 4; ++k) {
            // The ranges come before the values because Qt clamps a value to the current range,
            // which could silently alter a threshold.
            e.slider[k]->setRange(-100, 200);
            e.spin[k]->setRange(-100, 200);
            e.spin[k]->setValue(values[k]);
            e.slider[k]->setValue(values[k]);
            // Bit k belongs to level k, so 0x6 checks high and low and leaves both extra levels
            // off.
            e.check[k]->setChecked(enabled & (1 << k));
        }
    });
}
}  // namespace

// The alarm family of the configuration tab: sliders keep the levels in order, spin
// boxes and check boxes follow their page's rules, on every channel page alike.
class TestConfTabAlarms : public QObject
{
    Q_OBJECT
private slots:
    // Each row starts from 30, 20, 10, 0 and moves one slider. An extra level stays one step
    // beyond its neighbour even when it is itself unchecked: extra high moved to 20 ends at 21.
    // High and low are held back only by a checked neighbour: high moved to 35 stops at 29 with
    // extra high on, but stays at 35 with it off.
    void sliderRules_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("enabled");  // bits 0-3: HH, H, L, LL checked
        QTest::addColumn<int>("level");    // moved slider: 0 HH .. 3 LL
        QTest::addColumn<int>("to");
        QTest::addColumn<QVector<int>>("expected");
        for (const QString ch : {"IT", "IH", "ET"}) {
            // Returns the row with its channel cell already filled, so the caller streams the
            // remaining four columns. The pointer stays valid because the test table owns the row.
            auto row = [&](const char* name) { return &(QTest::newRow(qPrintable(ch + ": " + name)) << ch); };
            *row("extra high onto high, disabled") << 0x2 << 0 << 20 << QVector<int>{21, 20, 10, 0};
            *row("extra high onto high, enabled") << 0xF << 0 << 15 << QVector<int>{21, 20, 10, 0};
            *row("extra high moved freely above") << 0xF << 0 << 40 << QVector<int>{40, 20, 10, 0};
            *row("high above enabled extra high") << 0xF << 1 << 35 << QVector<int>{30, 29, 10, 0};
            *row("high above disabled extra high") << 0x6 << 1 << 35 << QVector<int>{30, 35, 10, 0};
            *row("high down onto enabled low") << 0xF << 1 << 5 << QVector<int>{30, 11, 10, 0};
            *row("high down past disabled low") << 0xB << 1 << 5 << QVector<int>{30, 5, 10, 0};
            *row("low up onto enabled high") << 0xF << 2 << 25 << QVector<int>{30, 20, 19, 0};
            *row("low up past disabled high") << 0xD << 2 << 25 << QVector<int>{30, 20, 25, 0};
            *row("low down onto enabled extra low") << 0xF << 2 << -3 << QVector<int>{30, 20, 1, 0};
            *row("low down past disabled extra low") << 0x7 << 2 << -3 << QVector<int>{30, 20, -3, 0};
            *row("extra low onto low, disabled") << 0x4 << 3 << 12 << QVector<int>{30, 20, 10, 9};
            *row("extra low moved freely below") << 0xF << 3 << -20 << QVector<int>{30, 20, 10, -20};
        }
    }
    void sliderRules()
    {
        QFETCH(QString, channel);
        QFETCH(int, enabled);
        QFETCH(int, level);
        QFETCH(int, to);
        QFETCH(QVector<int>, expected);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        const ConfigTab::AlarmEditors e = editors(w.ui, channel);
        preset(w, e, {30, 20, 10, 0}, enabled);
        // Set outside fill(), so this counts as a move of the slider and the page's rule runs.
        e.slider[level]->setValue(to);
        // All four levels are compared, which also shows that the correction falls on the moved
        // slider and not on its neighbours.
        QCOMPARE(sliders(e), expected);
        QVector<double> asDouble;
        for (int v : expected)
            asDouble << v;
        // The spin boxes must have followed the sliders, including the corrected value.
        QCOMPARE(spins(e), asDouble);
    }

    void typedThreshold_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<double>("kept");
        QTest::newRow("internal temperature: kept, image at once") << "IT" << 12.3;
        QTest::newRow("humidity: kept, image at once") << "IH" << 12.3;
        QTest::newRow("external temperature: corrected, image waits") << "ET" << 21.0;
    }
    void typedThreshold()
    {
        // "Extra high" typed below "High": the internal pages keep it, the external
        // page's slider rule moves it above.
        QFETCH(QString, channel);
        QFETCH(double, kept);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        const ConfigTab::AlarmEditors e = editors(w.ui, channel);
        preset(w, e, {30, 20, 10, 0}, 0xF);
        const QByteArray before = w.image();
        e.spin[0]->setValue(12.3);
        // setValue() does not emit editingFinished, which a user causes by leaving the box or
        // pressing Enter, so it is emitted by hand.
        emit e.spin[0]->editingFinished();
        QCOMPARE(e.spin[0]->value(), kept);
        // Sliders hold whole numbers: 12.3 leaves the slider at 12. On the external page 12 would
        // lie below high at 20, so both widgets end at 21.
        QCOMPARE(e.slider[0]->value(), int(kept));
        const v7LcdMuImage& im = w.rec().m_v7LcdMu->image;
        // The image stores hundredths in a signed 16-bit value, so 12.3 becomes 1230. On the
        // external page the image must still be as it was before typing.
        if (channel == "IT")
            QCOMPARE(int(qint16(im.intTemp.threshold[0])), 1230);
        else if (channel == "IH")
            QCOMPARE(int(qint16(im.intHum.threshold[0])), 1230);
        else
            QCOMPARE(w.image(), before);
    }

    // Configure takes enabled levels only in the order extra high > high > low > extra
    // low, on every channel page the model offers; crossed ones are named and nothing
    // reaches the logger.
    void configureChecksTheOrder_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("enabled");  // bits 0-3: HH, H, L, LL checked
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<QString>("refusal");  // empty: configured
        // %1 is the page, %2 the level that should be higher and %3 the one it must exceed, both
        // with their values.
        const QString crossed = "The alarm levels of %1 are out of order: %2 must be above %3. Nothing was written "
                                "to the logger.";
        QTest::newRow("single-sensor LCD: high below low")
            << "v7Lcd" << "IT" << 0x6 << QVector<int>{30, 8, 20, 0} << crossed.arg("Int. Temp.", "High (8.0)", "Low (20.0)");
        // Equal levels count as crossed: 20 is not above 20.
        QTest::newRow("single-sensor LCD: extra high equal to high")
            << "v7Lcd" << "IT" << 0xF << QVector<int>{20, 20, 10, 0}
            << crossed.arg("Int. Temp.", "Extra high (20.0)", "High (20.0)");
        QTest::newRow("single-sensor LCD: extra low above low")
            << "v7Lcd" << "IT" << 0xF << QVector<int>{30, 20, 10, 15}
            << crossed.arg("Int. Temp.", "Low (10.0)", "Extra low (15.0)");
        // With high off, extra high is compared with the next enabled level, low: 5 against 10.
        // The 30 in the unchecked high plays no part.
        QTest::newRow("single-sensor LCD: extra high below low, high off")
            << "v7Lcd" << "IT" << 0x5 << QVector<int>{5, 30, 10, 0}
            << crossed.arg("Int. Temp.", "Extra high (5.0)", "Low (10.0)");
        // High at 8 lies below low at 20 but is unchecked; the enabled pair, 30 and 20, is in
        // order.
        QTest::newRow("single-sensor LCD: the crossed level is off") << "v7Lcd" << "IT" << 0x5
                                                                   << QVector<int>{30, 8, 20, 0} << QString();
        QTest::newRow("single-sensor LCD: in order") << "v7Lcd" << "IT" << 0xF << QVector<int>{30, 20, 10, 0} << QString();
        // This model offers no humidity page, so the fully reversed values there must not block
        // configuring.
        QTest::newRow("single-sensor LCD: crossed on the humidity page it has not")
            << "v7Lcd" << "IH" << 0xF << QVector<int>{10, 20, 30, 40} << QString();
        QTest::newRow("multi-sensor LCD: temperature high below low")
            << "v7LcdMuH" << "IT" << 0x6 << QVector<int>{30, 8, 20, 0}
            << crossed.arg("Int. Temp.", "High (8.0)", "Low (20.0)");
        QTest::newRow("multi-sensor LCD: humidity low above high")
            << "v7LcdMuH" << "IH" << 0xF << QVector<int>{90, 40, 60, 10}
            << crossed.arg("Int. Hum.", "High (40.0)", "Low (60.0)");
        QTest::newRow("multi-sensor LCD: humidity in order") << "v7LcdMuH" << "IH" << 0xF
                                                             << QVector<int>{90, 80, 20, 10} << QString();
        // Mask 0xC enables just the low side, where 20 is not above 25.
        QTest::newRow("multi-use: humidity extra low above low")
            << "v7MuH" << "IH" << 0xC << QVector<int>{90, 80, 20, 25}
            << crossed.arg("Int. Hum.", "Low (20.0)", "Extra low (25.0)");
        // "ambient" is a marker, not the message. The test body replaces it once the window is
        // open and the tab's title can be read.
        QTest::newRow("high temperature: ambient high below low")
            << "v7HT" << "ET" << 0x6 << QVector<int>{60, 15, 30, 0} << QString("ambient");
        QTest::newRow("box: high below low")
            << "kPod" << "IT" << 0x6 << QVector<int>{30, 8, 20, 0} << crossed.arg("Int. Temp.", "High (8.0)", "Low (20.0)");
    }
    void configureChecksTheOrder()
    {
        QFETCH(QString, model);
        QFETCH(QString, channel);
        QFETCH(int, enabled);
        QFETCH(QVector<int>, values);
        QFETCH(QString, refusal);
        // A fixed time keeps the outcome independent of the day the test runs.
        Clock::pin(QDateTime(QDate(2026, 6, 10), QTime(9, 30)));
        ConfWindow w;
        QVERIFY(w.open(model));
        w.app->userAdmin->loggedUser = 0;
        ConfigTab::AlarmEditors e = editors(w.ui, channel);
        preset(w, e, values, enabled);
        if (refusal == "ambient") {
            // The page is named as the tab shows it for this model.
            QTabWidget* tabs = w.ui->m_tabWidgetAlarm;
            refusal = QString("The alarm levels of %1 are out of order: High (15.0) must be above Low (30.0). Nothing "
                              "was written to the logger.")
                          .arg(tabs->tabText(tabs->indexOf(w.ui->m_tabExtTemp)));
        }
        // Snapshot of every file beside the recording, taken after the form is filled, so that any
        // difference later is due to ConfigureLogger.
        const QString folder = QFileInfo(w.rec().strPath).path();
        QMap<QString, QByteArray> before;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            before[name] = readFile(folder + "/" + name);
        const QByteArray image = w.image();

        // Has to exist before the call, since a refusal opens its message box inside
        // ConfigureLogger.
        MessageBoxDriver boxes;
        const bool configured = w.window->ConfigureLogger(true);
        // Released before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the clock pinned for the following rows.
        Clock::unpin();
        // An empty refusal stands for a row that must configure.
        QCOMPARE(configured, refusal.isEmpty());
        if (configured) {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join("|")));
            // The checks below demand that nothing changed, which applies to a refusal alone.
            return;
        }
        QCOMPARE(boxes.texts, QStringList(refusal));
        QCOMPARE(w.image(), image);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(readFile(folder + "/" + it.key()) == it.value(), qPrintable(it.key()));
        // The loop above looks at files that existed before; comparing the names also catches a
        // newly created one.
        QCOMPARE(QDir(folder).entryList(QDir::Files), before.keys());
    }

    void checkBoxes_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::newRow("internal temperature") << "IT";
        QTest::newRow("humidity") << "IH";
    }
    void checkBoxes()
    {
        QFETCH(QString, channel);
        ConfWindow w;
        QVERIFY(w.open("v7LcdMuH"));
        ConfigTab::AlarmEditors e = editors(w.ui, channel);
        preset(w, e, {30, 20, 10, 0}, 0xF);
        // A reference into the live image, so each check below sees the alarm bits as the
        // preceding click left them.
        const channelStruct& ch = channel == "IT" ? w.rec().m_v7LcdMu->image.intTemp : w.rec().m_v7LcdMu->image.intHum;

        // Unchecking "High" takes "Extra high" with it, into the image too.
        e.check[1]->click();
        QVERIFY(!e.check[1]->isChecked());
        QVERIFY(!e.check[0]->isChecked());
        // From 0xF, bits 1 and 0 are gone and low and extra low remain: 0xC. The mask leaves the
        // other alarm bits out of the comparison.
        QCOMPARE(int(ch.alarm & 0xF), 0xC);
        // "Extra high" cannot be checked while "High" is off.
        e.check[0]->click();
        QVERIFY(!e.check[0]->isChecked());
        QCOMPARE(int(ch.alarm & 0xF), 0xC);
        // The low side mirrored.
        e.check[2]->click();
        QVERIFY(!e.check[3]->isChecked());
        e.check[3]->click();
        QVERIFY(!e.check[3]->isChecked());
        QCOMPARE(int(ch.alarm & 0xF), 0x0);
        // With "High" back, "Extra high" can be checked again.
        e.check[1]->click();
        e.check[0]->click();
        QCOMPARE(int(ch.alarm & 0xF), 0x3);
    }
};

BRELVANA_TEST(TestConfTabAlarms)
#include "tst_conftabalarms.moc"
