/*
 * Drives the LCD/PDF settings dialog without showing it and checks what it writes back into the
 * logger images. Before each test the images are reset and two logger records are pointed at them.
 * A test sets the configuration word or range bytes first, builds the dialog from a record, clicks
 * controls found by object name, and then reads the word from the dialog or calls Apply and
 * inspects the image. The image must be prepared before the dialog is built, because the dialog's
 * initial state comes from it.
 */
#include "brelvanatest.h"
#include "clcdmenu.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "loggertype.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtEndian>

namespace {
// The offset counts bytes from the start of the image and is not bounds-checked, so the caller
// must keep offset + 2 within the structure. Reading as little-endian gives the same value on any
// host and needs no alignment.
qint16 i16At(const v7LcdMuImage& image, int offset)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(&image) + offset);
}
// The dialog's controls by their names.
struct Controls
{
    // Borrowed: the dialog must outlive this helper. The lookups return null if no child has that
    // name and type, so a renamed control crashes the test at its first use.
    QDialog* d;
    QCheckBox* box(const char* name) const { return d->findChild<QCheckBox*>(name); }
    QRadioButton* radio(const char* name) const { return d->findChild<QRadioButton*>(name); }
    QSpinBox* spin(const char* name) const { return d->findChild<QSpinBox*>(name); }
    QPushButton* button(const char* name) const { return d->findChild<QPushButton*>(name); }
};
void putI16(v7LcdMuImage* image, int offset, qint16 value)
{
    qToLittleEndian<qint16>(value, reinterpret_cast<uchar*>(image) + offset);
}
}  // namespace

// The LCD / PDF dialog on the images of a single-sensor and a multi-sensor LCD logger.
class TestLcdMenu : public QObject
{
    Q_OBJECT

    Cv7Lcd lcd;
    Cv7LcdMu lcdMu;
    loggerStruct lcdRec, lcdMuRec;

    // A multi-sensor LCD image: humidity or not, range -40..85, set range 0..30.
    void prepareLcdMu(bool humidity, quint16 word)
    {
        lcdMu.image = v7LcdMuImage{};
        // Bit 26 marks a logger with humidity; without it the dialog disables both humidity
        // options.
        lcdMu.image.status = humidity ? (1u << 26) : 0u;
        lcdMu.image.intTemp.flag = word;
        lcdMu.image.intTemp.rangeLow = -40;
        lcdMu.image.intTemp.rangeHigh = 85;
        // The maximum is stored at byte 898 and the minimum at 900, both as 16-bit little-endian
        // values.
        putI16(&lcdMu.image, 898, 30);
        putI16(&lcdMu.image, 900, 0);
    }

private slots:
    // Qt Test runs this before every test function and every data row, so what one Apply writes
    // cannot leak into the next. The records hold pointers to the member loggers, which is why
    // tests can check the images directly.
    void init()
    {
        lcd.image = v7LcdImage{};
        lcdRec = loggerStruct();
        lcdRec.loggerType = LoggerTypeV7Lcd;
        lcdRec.m_v7Lcd = &lcd;
        lcdMuRec = loggerStruct();
        lcdMuRec.loggerType = LoggerTypeV7LcdMu;
        lcdMuRec.m_v7LcdMu = &lcdMu;
        prepareLcdMu(true, 0);
    }

    void acceptedWordKeepsItsBits_data()
    {
        QTest::addColumn<quint16>("read");
        QTest::addColumn<quint16>("written");
        // Bit 9 is set in every written word, even when the word read is zero.
        QTest::newRow("zero") << quint16(0x0000) << quint16(0x0200);
        QTest::newRow("bits 10 and 11 dropped") << quint16(0x0C00) << quint16(0x0200);
        // 0xA1FF lacks bits 9, 10 and 11, so adding 0x0200 gives 0xA3FF and the rest is unchanged.
        QTest::newRow("menu and options") << quint16(0xA1FF) << quint16(0xA3FF);
    }
    void acceptedWordKeepsItsBits()
    {
        QFETCH(quint16, read);
        QFETCH(quint16, written);
        lcd.image.intTemp.flag = read;
        CLcdMenu menu(nullptr, &lcdRec);
        QCOMPARE(menu.windowTitle(), QString("Brelvana Manager 1.26.01"));
        menu.Apply(&lcdRec);
        QCOMPARE(quint16(lcd.image.intTemp.flag), written);
    }

    void defaultsAndOptionRules()
    {
        prepareLcdMu(true, 0xC0F0);
        CLcdMenu menu(nullptr, &lcdMuRec);
        const Controls c{&menu};
        // Options default: Show Alarms on, the humidity options off, the rest kept.
        c.button("m_pushButtonLcdOption")->click();
        // Worked through: 0xC0F0 & 0x1DFF leaves 0x00F0, dropping bits 14 and 15, and | 0x2200
        // gives 0x22F0. The low menu bits therefore survive the options default.
        QCOMPARE(menu.GetLcdConf(), quint16((0xC0F0 & 0x1DFF) | 0x2200));
        c.button("m_pushButtonLcdMenu")->click();
        // The menu default turns on the ten low bits, so the clicks below start from checked menu
        // boxes and each first click unchecks.
        QCOMPARE(menu.GetLcdConf() & 0x03FF, 0x03FF);

        // "Show Alarms" off takes "Alarms" with it; on again does not bring it back.
        c.box("m_checkBoxLcdOptionShowAlarm")->click();
        QVERIFY(!c.box("m_checkBoxLcdMenuAlarm")->isChecked());
        c.box("m_checkBoxLcdOptionShowAlarm")->click();
        QVERIFY(c.box("m_checkBoxLcdOptionShowAlarm")->isChecked());
        QVERIFY(!c.box("m_checkBoxLcdMenuAlarm")->isChecked());
        // A menu box unchecked by hand survives an option click.
        c.box("m_checkBoxLcdMenuMkt")->click();
        c.box("m_checkBoxLcdOptionShowTemp30s")->click();
        QVERIFY(!c.box("m_checkBoxLcdMenuMkt")->isChecked());

        // The two humidity options exclude each other.
        c.box("m_checkBoxLcdOptionAlternateTH")->click();
        c.box("m_checkBoxLcdOptionHumBig")->click();
        QVERIFY(!c.box("m_checkBoxLcdOptionAlternateTH")->isChecked());
        c.box("m_checkBoxLcdOptionAlternateTH")->click();
        QVERIFY(!c.box("m_checkBoxLcdOptionHumBig")->isChecked());
        // The alarm, 30-second and alternating options are now on and the big humidity option is
        // off, so the top four bits read 0x7000.
        QCOMPARE(menu.GetLcdConf() & 0xF000, 0x4000 | 0x2000 | 0x1000);
    }

    void humidityOptionsWithoutHumidity()
    {
        prepareLcdMu(false, 0x8000);
        CLcdMenu menu(nullptr, &lcdMuRec);
        const Controls cMenu{&menu};
        QVERIFY(!cMenu.box("m_checkBoxLcdOptionAlternateTH")->isEnabled());
        QVERIFY(!cMenu.box("m_checkBoxLcdOptionHumBig")->isEnabled());
        cMenu.button("m_pushButtonLcdMenu")->click();
        menu.Apply(&lcdMuRec);
        // The stored humidity bits pass through Apply as they were read: 0x8000 stays set although
        // its box is disabled, and the menu default does not touch it.
        QCOMPARE(quint16(lcdMu.image.intTemp.flag) & 0xC000, 0x8000);
    }

    void pdfRangeOfTheMultiSensorLogger()
    {
        CLcdMenu menu(nullptr, &lcdMuRec);
        const Controls c{&menu};
        QVERIFY(c.radio("m_radioButtonPdfRangeAuto")->isChecked());
        QVERIFY(!c.spin("m_spinBoxPdfRangeMax")->isEnabled());
        c.radio("m_radioButtonPdfRangeSet")->click();
        QVERIFY(c.spin("m_spinBoxPdfRangeMax")->isEnabled());
        // The maximum never reaches the minimum, both stay in the sensor's range.
        c.spin("m_spinBoxPdfRangeMax")->setValue(-5);
        // The minimum starts at 0, so -5 is raised to 1, one above it.
        QCOMPARE(c.spin("m_spinBoxPdfRangeMax")->value(), 1);
        c.spin("m_spinBoxPdfRangeMax")->setValue(200);
        QCOMPARE(c.spin("m_spinBoxPdfRangeMax")->value(), 85);
        c.spin("m_spinBoxPdfRangeMin")->setValue(-100);
        QCOMPARE(c.spin("m_spinBoxPdfRangeMin")->value(), -40);
        c.spin("m_spinBoxPdfRangeMin")->setValue(90);
        // The maximum is 85 here, so 90 is cut to 84, one below it.
        QCOMPARE(c.spin("m_spinBoxPdfRangeMin")->value(), 84);
        // The minimum has to be lowered first: while it is 84, the maximum cannot go below 85 and
        // 50 would be refused.
        c.spin("m_spinBoxPdfRangeMin")->setValue(-10);
        c.spin("m_spinBoxPdfRangeMax")->setValue(50);
        menu.Apply(&lcdMuRec);
        QCOMPARE(i16At(lcdMu.image, 898), qint16(50));
        QCOMPARE(i16At(lcdMu.image, 900), qint16(-10));
        // The range mode is spread over two words: 0x80 in status2 means a set range, 0x200 in
        // status means the full range, and neither means automatic. Switching modes must clear the
        // other bit, as the second dialog checks.
        QVERIFY(quint32(lcdMu.image.status2) & 0x80);
        QVERIFY(!(quint32(lcdMu.image.status) & 0x200));
        QCOMPARE(quint16(lcdMu.image.intTemp.flag), quint16(0x0200));

        // A second dialog built on the written image shows that the saved mode is read back, not
        // just stored.
        CLcdMenu again(nullptr, &lcdMuRec);
        const Controls cAgain{&again};
        QVERIFY(cAgain.radio("m_radioButtonPdfRangeSet")->isChecked());
        cAgain.radio("m_radioButtonPdfRangeFull")->click();
        again.Apply(&lcdMuRec);
        QVERIFY(quint32(lcdMu.image.status) & 0x200);
        QVERIFY(!(quint32(lcdMu.image.status2) & 0x80));
    }

    void rangeDoesNothingOnTheSingleSensorLogger()
    {
        const v7LcdImage before = lcd.image;
        CLcdMenu menu(nullptr, &lcdRec);
        const Controls cMenu{&menu};
        cMenu.radio("m_radioButtonPdfRangeSet")->click();
        cMenu.spin("m_spinBoxPdfRangeMax")->setValue(12);
        menu.Apply(&lcdRec);
        v7LcdImage expected = before;
        // The image starts zeroed, so bit 9 of the configuration word is the one expected change.
        // Comparing the whole structure as bytes catches a range value written at any offset.
        expected.intTemp.flag = 0x0200;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&lcd.image), sizeof lcd.image),
                 QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
    }
};

BRELVANA_TEST(TestLcdMenu)
#include "tst_lcdmenu.moc"
