/*
 * Dialog that edits the LCD settings held in a recording's device image: a 16-bit configuration
 * word and, for the multi-sensor type, the range of the PDF graph. The constructor copies them
 * from the image into members, UpdateControls shows the members, and the click handlers change the
 * members and mostly show them again. The menu check boxes can be ahead of lcdConf, so a handler
 * that goes on from the word first calls GetLcdConf. No recording changes until Apply writes the
 * settings into its image in memory.
 */
#include "clcdmenu.h"

#include "appinfo.h"
#include "cmainapp.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "mainwindow.h"
#include "startup.h"
#include "typednumber.h"
#include "ui_clcdmenu.h"
#include "widencaptions.h"

#include <QCheckBox>
#include <QtEndian>

namespace {
// LCD configuration word.
const quint16 kMenuBits = 0x01FF;
const quint16 kAlwaysSet = 0x0200;
// Bit 3 of the menu bits, so the fourth box of the menu arrays below; switching the alarm option
// off clears it as well.
const quint16 kMenuAlarms = 0x0008;
const quint16 kShowTemp30s = 0x1000;
const quint16 kShowAlarms = 0x2000;
const quint16 kAlternate = 0x4000;
const quint16 kHumBig = 0x8000;
// Multi-sensor LCD image: PDF graph range.
const quint32 kStatusFull = 1u << 9;
// This bit belongs to status2, not status: the range mode is spread over two words, and with both
// bits clear the range is automatic.
const quint32 kStatus2Set = 1u << 7;
const quint32 kStatusHumidity = 1u << 26;
// Byte offsets from the start of the image: two adjacent 16-bit values, the maximum first.
const int kSetMaxOffset = 898;
const int kSetMinOffset = 900;

// Goes through a byte pointer, so neither the host's byte order nor alignment matters. The caller
// must pass an offset whose two bytes lie inside the image.
qint16 i16At(const v7LcdMuImage& image, int offset)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(&image) + offset);
}
void putI16(v7LcdMuImage* image, int offset, qint16 value)
{
    qToLittleEndian<qint16>(value, reinterpret_cast<uchar*>(image) + offset);
}
}  // namespace

// The parent serves only to find the language and does not own the dialog, so whoever creates it
// must delete it. The logger may be null and is not kept: only its type stays, for Apply to
// compare.
CLcdMenu::CLcdMenu(QObject* parent, const loggerStruct* logger)
    : QDialog(nullptr), loggerType(logger ? logger->loggerType : 0), ui(new Ui::CLcdMenu)
{
    // A top-level dialog; the window that opens it tells the interface language.
    ui->setupUi(this);
    const auto* window = qobject_cast<const MainWindow*>(parent);
    TypedNumber::GuardSpinBoxes(this, window && window->App() ? window->App()->setting.language
                                                                : LoadLanguageSetting());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(appinfo::title());
    // Laid out: every caption as wide as its text in the language shown.
    WidenCaptionsToTheirText(this);
    if (logger && logger->loggerType == LoggerTypeV7Lcd && logger->m_v7Lcd) {
        lcdConf = logger->m_v7Lcd->image.intTemp.flag;
    } else if (logger && logger->loggerType == LoggerTypeV7LcdMu && logger->m_v7LcdMu) {
        const v7LcdMuImage& image = logger->m_v7LcdMu->image;
        lcdConf = image.intTemp.flag;
        const quint32 status = image.status;
        humidity = status & kStatusHumidity;
        rangeFull = status & kStatusFull;
        rangeSet = quint32(image.status2) & kStatus2Set;
        setMax = i16At(image, kSetMaxOffset);
        setMin = i16At(image, kSetMinOffset);
        sensorHigh = image.intTemp.rangeHigh;
        sensorLow = image.intTemp.rangeLow;
    }
    UpdateControls();
}

CLcdMenu::~CLcdMenu() { delete ui; }

// Setting a spin box's range or value emits valueChanged; the updating flag makes those handlers
// return, so filling the controls does not alter setMax or setMin.
void CLcdMenu::UpdateControls()
{
    updating = true;
    ui->m_checkBoxLcdOptionAlternateTH->setEnabled(humidity);
    ui->m_checkBoxLcdOptionHumBig->setEnabled(humidity);
    const QCheckBox* menu[] = {ui->m_checkBoxLcdMenuCurrentValue, ui->m_checkBoxLcdMenuStat, ui->m_checkBoxLcdMenuMkt,
                               ui->m_checkBoxLcdMenuAlarm,        ui->m_checkBoxLcdMenuNbRecords,
                               ui->m_checkBoxLcdMenuTime,         ui->m_checkBoxLcdMenuBattery,
                               ui->m_checkBoxLcdMenuSerial,       ui->m_checkBoxLcdMenuConf};
    // The array order is the bit order: entry 0 shows 0x0001, entry 8 shows 0x0100. GetLcdConf
    // uses the same order, and the two must stay alike.
    for (int bit = 0; bit < 9; ++bit)
        const_cast<QCheckBox*>(menu[bit])->setChecked(lcdConf & (1u << bit));
    ui->m_checkBoxLcdOptionShowTemp30s->setChecked(lcdConf & kShowTemp30s);
    ui->m_checkBoxLcdOptionShowAlarm->setChecked(lcdConf & kShowAlarms);
    ui->m_checkBoxLcdOptionAlternateTH->setChecked(lcdConf & kAlternate);
    ui->m_checkBoxLcdOptionHumBig->setChecked(lcdConf & kHumBig);
    if (loggerType == LoggerTypeV7LcdMu) {
        ui->m_radioButtonPdfRangeFull->setChecked(rangeFull);
        ui->m_radioButtonPdfRangeAuto->setChecked(!rangeFull && !rangeSet);
        ui->m_radioButtonPdfRangeSet->setChecked(rangeSet);
        ui->m_spinBoxPdfRangeMax->setEnabled(rangeSet);
        ui->m_spinBoxPdfRangeMin->setEnabled(rangeSet);
        // Each range comes before its value, because a spin box clamps a value to its current
        // range. With setMin 20 and setMax 50 the maximum starts at 21 and the minimum ends at 49,
        // so the two cannot meet.
        ui->m_spinBoxPdfRangeMax->setRange(setMin + 1, sensorHigh);
        ui->m_spinBoxPdfRangeMax->setValue(setMax);
        ui->m_spinBoxPdfRangeMin->setRange(sensorLow, setMax - 1);
        ui->m_spinBoxPdfRangeMin->setValue(setMin);
    }
    updating = false;
}

quint16 CLcdMenu::GetLcdConf()
{
    const QCheckBox* menu[] = {ui->m_checkBoxLcdMenuCurrentValue, ui->m_checkBoxLcdMenuStat, ui->m_checkBoxLcdMenuMkt,
                               ui->m_checkBoxLcdMenuAlarm,        ui->m_checkBoxLcdMenuNbRecords,
                               ui->m_checkBoxLcdMenuTime,         ui->m_checkBoxLcdMenuBattery,
                               ui->m_checkBoxLcdMenuSerial,       ui->m_checkBoxLcdMenuConf};
    // The word is built anew from the boxes, not from the old lcdConf. All nine menu boxes and the
    // alarm option alone give 0x0200 + 0x01FF + 0x2000 = 0x23FF.
    quint16 word = kAlwaysSet;
    for (int bit = 0; bit < 9; ++bit)
        if (menu[bit]->isChecked())
            word |= quint16(1u << bit);
    if (ui->m_checkBoxLcdOptionShowTemp30s->isChecked())
        word |= kShowTemp30s;
    if (ui->m_checkBoxLcdOptionShowAlarm->isChecked())
        word |= kShowAlarms;
    if (ui->m_checkBoxLcdOptionAlternateTH->isChecked())
        word |= kAlternate;
    if (ui->m_checkBoxLcdOptionHumBig->isChecked())
        word |= kHumBig;
    lcdConf = word;
    return word;
}

void CLcdMenu::Apply(loggerStruct* rec)
{
    // The recording may be another one than the dialog was opened on, but it must have the same
    // type, since the type decides which image is written.
    if (!rec || rec->loggerType != loggerType)
        return;
    if (rec->loggerType == LoggerTypeV7Lcd && rec->m_v7Lcd) {
        rec->m_v7Lcd->image.intTemp.flag = GetLcdConf();
    } else if (rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu) {
        v7LcdMuImage& image = rec->m_v7LcdMu->image;
        image.intTemp.flag = GetLcdConf();
        const quint32 status = image.status;
        // Only the range bit changes in each status word; the other bits are written back as they
        // were. The limits below are stored in every range mode.
        image.status = rangeFull ? (status | kStatusFull) : (status & ~kStatusFull);
        const quint32 status2 = image.status2;
        image.status2 = rangeSet ? (status2 | kStatus2Set) : (status2 & ~kStatus2Set);
        putI16(&image, kSetMaxOffset, setMax);
        putI16(&image, kSetMinOffset, setMin);
    }
}

void CLcdMenu::on_m_pushButtonLcdMenu_clicked()
{
    if (updating)
        return;
    // No GetLcdConf is needed here: all menu bits are set anyway, and each option's click handler
    // has already stored its bit.
    lcdConf |= kMenuBits | kAlwaysSet;
    UpdateControls();
}

void CLcdMenu::on_m_pushButtonLcdOption_clicked()
{
    if (updating)
        return;
    GetLcdConf();
    // The mask keeps the menu bits and the 30 s option and drops both humidity options; then the
    // alarm option and the fixed bit are set. For example 0xD20F becomes 0x100F, then 0x320F.
    lcdConf = quint16((lcdConf & 0x1DFF) | 0x2200);
    UpdateControls();
}

void CLcdMenu::setOption(quint16 bit, bool on)
{
    lcdConf = on ? quint16(lcdConf | bit) : quint16(lcdConf & ~bit);
}

void CLcdMenu::on_m_checkBoxLcdOptionShowAlarm_clicked()
{
    if (updating)
        return;
    // The menu's check boxes hold their own state until Ok: take it first.
    GetLcdConf();
    const bool on = ui->m_checkBoxLcdOptionShowAlarm->isChecked();
    setOption(kShowAlarms, on);
    if (!on) {
        setOption(kMenuAlarms, false);
        UpdateControls();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionAlternateTH_clicked()
{
    if (updating)
        return;
    GetLcdConf();
    const bool on = ui->m_checkBoxLcdOptionAlternateTH->isChecked();
    setOption(kAlternate, on);
    // Alternate and big humidity exclude each other: right after the click both boxes may be
    // ticked, so the one just chosen clears the other.
    if (on) {
        setOption(kHumBig, false);
        UpdateControls();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionHumBig_clicked()
{
    if (updating)
        return;
    GetLcdConf();
    const bool on = ui->m_checkBoxLcdOptionHumBig->isChecked();
    setOption(kHumBig, on);
    if (on) {
        setOption(kAlternate, false);
        UpdateControls();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionShowTemp30s_clicked()
{
    if (updating)
        return;
    GetLcdConf();
    setOption(kShowTemp30s, ui->m_checkBoxLcdOptionShowTemp30s->isChecked());
    UpdateControls();
}

void CLcdMenu::on_m_radioButtonPdfRangeFull_clicked()
{
    if (updating)
        return;
    GetLcdConf();
    rangeFull = true;
    rangeSet = false;
    UpdateControls();
}

void CLcdMenu::on_m_radioButtonPdfRangeAuto_clicked()
{
    if (updating)
        return;
    // Without this call UpdateControls would put the menu boxes back to the older lcdConf and lose
    // ticks made since.
    GetLcdConf();
    rangeFull = false;
    rangeSet = false;
    UpdateControls();
}

void CLcdMenu::on_m_radioButtonPdfRangeSet_clicked()
{
    if (updating)
        return;
    GetLcdConf();
    rangeFull = false;
    rangeSet = true;
    UpdateControls();
}

void CLcdMenu::on_m_spinBoxPdfRangeMax_valueChanged(int value)
{
    // A maximum not above the minimum is ignored, which keeps setMin below setMax. Narrowing the
    // other box to value - 1 therefore leaves the stored minimum within its range.
    if (updating || value <= setMin)
        return;
    setMax = qint16(value);
    ui->m_spinBoxPdfRangeMin->setRange(sensorLow, value - 1);
}

void CLcdMenu::on_m_spinBoxPdfRangeMin_valueChanged(int value)
{
    if (updating || value >= setMax)
        return;
    setMin = qint16(value);
    ui->m_spinBoxPdfRangeMax->setRange(value + 1, sensorHigh);
}
