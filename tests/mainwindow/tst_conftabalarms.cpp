#include "confwindow.h"
#include "configtab.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSlider>

namespace {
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
            e.slider[k]->setRange(-100, 200);
            e.spin[k]->setRange(-100, 200);
            e.spin[k]->setValue(values[k]);
            e.slider[k]->setValue(values[k]);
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
    void sliderRules_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("enabled");  // bits 0-3: HH, H, L, LL checked
        QTest::addColumn<int>("level");    // moved slider: 0 HH .. 3 LL
        QTest::addColumn<int>("to");
        QTest::addColumn<QVector<int>>("expected");
        for (const QString ch : {"IT", "IH", "ET"}) {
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
        e.slider[level]->setValue(to);
        QCOMPARE(sliders(e), expected);
        QVector<double> asDouble;
        for (int v : expected)
            asDouble << v;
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
        emit e.spin[0]->editingFinished();
        QCOMPARE(e.spin[0]->value(), kept);
        QCOMPARE(e.slider[0]->value(), int(kept));
        const v7LcdMuImage& im = w.rec().m_v7LcdMu->image;
        if (channel == "IT")
            QCOMPARE(int(qint16(im.intTemp.threshold[0])), 1230);
        else if (channel == "IH")
            QCOMPARE(int(qint16(im.intHum.threshold[0])), 1230);
        else
            QCOMPARE(w.image(), before);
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
        const channelStruct& ch = channel == "IT" ? w.rec().m_v7LcdMu->image.intTemp : w.rec().m_v7LcdMu->image.intHum;

        // Unchecking "High" takes "Extra high" with it, into the image too.
        e.check[1]->click();
        QVERIFY(!e.check[1]->isChecked());
        QVERIFY(!e.check[0]->isChecked());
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
