/*
 * Shows the settings record in a tabbed form and writes edits straight into it through the pointer
 * given to the constructor. UpdateControls is the hub: a slot that changes what other widgets show
 * calls it to fill the form again, with m_updating raised so that the signals this sets off are
 * ignored. The PDF ranges go another way: their edits gather in m_range and reach a recording only
 * through ApplyPdfRange. The lists have to be filled before the first UpdateControls, since it
 * selects their entries by index.
 */
#include "csettings.h"
#include "recordingref.h"

#include "appinfo.h"
#include "loggertype.h"
#include "clock.h"
#include "cmainapp.h"
#include "cplot.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "mainwindow.h"
#include "pdfrange.h"
#include "scrollpage.h"
#include "settingstruct.h"
#include "typednumber.h"
#include "wheelguard.h"
#include "zonecountry.h"
#include "ui_csettings.h"
#include "widencaptions.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <cstdlib>

namespace {
// The position in this list is what settings->language stores; 3 is English, the fallback and the
// default below. A new language belongs at the end: put in the middle, it would shift the meaning
// of the numbers after it.
const char* const kLanguages[] = {"Chinese", "Dansk",   "Deutsch",  "English",  "Francais", "Nederlands",
                                  "Italian", "Polski",  "Português", "Japanese", "Spanish",  "Vietnamese"};
// Also sizes kOwnNames: more names than captions do not compile, while fewer would leave null
// pointers at its end.
constexpr int kLanguageCount = int(sizeof kLanguages / sizeof kLanguages[0]);
// Each language in its own name, beside the list's caption (the setting follows the
// caption, so the captions stay as they are).
const char* const kOwnNames[kLanguageCount] = {"中文",       "Dansk",   "Deutsch", "English", "Français", "Nederlands",
                                               "Italiano",   "Polski",  "Português", "日本語",  "Español",  "Tiếng Việt"};

// Style sheet text that paints a colour button: QColor(255, 102, 102) gives "background-color:
// rgb(255,102,102);".
QString colourStyle(const QColor& colour)
{
    return QStringLiteral("background-color: rgb(%1);").arg(CSettings::FillRgbString(colour));
}
}  // namespace

// Builds the form in a fixed order: widgets, list entries, the recording's ranges, and last
// UpdateControls. A null logger is allowed and leaves the range fields disabled. The settings
// pointer must not be null and must outlive the dialog, which works on the record directly. The
// dialog has no Qt parent that would delete it.
CSettings::CSettings(QObject* parent, settingStruct* settings, loggerStruct* logger)
    : QDialog(nullptr), m_mainWindow(qobject_cast<MainWindow*>(parent)), m_settings(settings),
      ui(new Ui::CSettings)
{
    // The form connects the slots by name; m_updating holds them back while filling.
    ui->setupUi(this);
    TypedNumber::GuardSpinBoxes(this, m_settings->language);
    WheelGuard::Install();
    // Raised before any list is filled: the first item added to an empty combo box becomes the
    // current one and emits currentIndexChanged, and the slot would then store index 0 over the
    // setting.
    m_updating = true;
    m_updatingProfiles = false;
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(appinfo::title());
    ui->m_tabWidgetSettings->setCurrentWidget(ui->m_tabGeneral);
    ui->m_checkBoxSettingsBeepButton->hide();
    // removeTab takes the page out of the tabs without deleting it, so the ui pointers to its
    // widgets stay valid. It comes before the loop below, which then gives this page no scroll
    // area.
    ui->m_tabWidgetSettings->removeTab(ui->m_tabWidgetSettings->indexOf(ui->m_tabAdmin));
    // The form is taller than small screens: its pages scroll inside (FitToScreen).
    m_formHeight = height();
    // Pages for which ScrollPageContents returns null are passed over; the areas kept here are the
    // ones FitToScreen sizes.
    for (int i = 0; i < ui->m_tabWidgetSettings->count(); ++i) {
        if (QScrollArea* area = ScrollPageContents(ui->m_tabWidgetSettings->widget(i)))
            m_pageScrollAreas.append(area);
    }

    const settingStruct& s = *m_settings;
    // -1 until the stored zone is found among the system's zones.
    int zoneIndex = -1;
    const QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
    for (const QByteArray& id : zones) {
        ui->m_comboBoxTimeZone->addItem(QString::fromLatin1(id));
        if (QString::fromLatin1(id) == s.timeZone)
            zoneIndex = ui->m_comboBoxTimeZone->count() - 1;
    }
    // A zone the list does not name, such as the computer's "Etc/UTC", is offered too
    // rather than replaced by the list's first zone.
    if (zoneIndex < 0 && !s.timeZone.isEmpty() && QTimeZone(s.timeZone.toLatin1()).isValid()) {
        ui->m_comboBoxTimeZone->addItem(s.timeZone);
        zoneIndex = ui->m_comboBoxTimeZone->count() - 1;
    }
    if (zoneIndex >= 0)
        ui->m_comboBoxTimeZone->setCurrentIndex(zoneIndex);

    // The entries are 0 to 12 in order, so an index is the delay itself and the slot stores it
    // unconverted.
    ui->m_comboBoxStartButtonDelay->clear();
    for (int i = 0; i <= 12; ++i)
        ui->m_comboBoxStartButtonDelay->addItem(QString::number(i));
    ui->m_comboBoxStartButtonDelay->setCurrentIndex(s.startButtonDelay);

    // Keeps the clock of the chosen zone running. As a child of the dialog it is deleted with it,
    // so no tick can reach a dead object.
    m_timer1Sec = new QTimer(this);
    connect(m_timer1Sec, &QTimer::timeout, this, &CSettings::Timer1Sec);
    m_timer1Sec->start(1000);

    ui->m_comboBoxTab->clear();
    // The positions in this and the next lists are stored as plain numbers in the record:
    // autoSetTab 1 is Graph, theme 0 is the dash, csvSepIndex 1 is the semicolon. Reordering a
    // list changes what stored numbers mean.
    ui->m_comboBoxTab->addItems({tr("Configure"), tr("Graph"), tr("Data"), tr("Production"), tr("Calibration")});
    ui->m_comboBoxTheme->clear();
    ui->m_comboBoxTheme->addItems({QStringLiteral("-"), tr("White"), tr("Grey"), tr("Dark")});
    ui->m_comboBoxLanguage->clear();
    for (int i = 0; i < kLanguageCount; ++i) {
        ui->m_comboBoxLanguage->addItem(QString::fromUtf8(kLanguages[i]));
        ui->m_comboBoxLanguage->setItemData(i, QString::fromUtf8(kOwnNames[i]), Qt::ToolTipRole);
    }
    ui->m_comboBoxTemperatureUnit->clear();
    ui->m_comboBoxTemperatureUnit->addItems({tr("Celsius"), tr("Fahrenheit")});
    ui->m_comboBoxExcelCsvSeparator->clear();
    ui->m_comboBoxExcelCsvSeparator->addItems({QStringLiteral("Tab"), QStringLiteral(";"), QStringLiteral(","),
                                               QStringLiteral("Space")});
    ui->m_comboBoxExcelCsvDecimal->clear();
    ui->m_comboBoxExcelCsvDecimal->addItems({QStringLiteral("."), QStringLiteral(",")});

    // These boxes are filled here and not in UpdateControls. setChecked does not emit clicked, the
    // signal their slots listen to, so filling them writes nothing back.
    ui->m_checkBoxPdfAddData->setChecked(s.pdfstatus & PdfAddData);
    ui->m_checkBoxPdfOpen->setChecked(s.pdfstatus & PdfOpenAfterSave);
    ui->m_checkBoxRawData->setChecked(s.flagRawData);
    ui->m_checkBoxForceLcdOn->setChecked(s.flagForceLcdOn);
    ui->m_checkBoxExtBrute->setChecked(s.flagExtBrute);
    ui->m_checkBoxSoundEnable->setChecked(s.flagSoundEnable);
    ui->m_checkBoxCalAsFound->setChecked(s.flagCalAsFound);
    // Six significant digits: the default 83.1447 shows whole, while 83.14472 would also read
    // 83.1447.
    ui->m_lineEditSettingsMktActivationEnergy->setText(QString::number(s.mktActivationEvergy, 'g', 6));

    // The hidden certificate fields are never filled from or written to the record.
    ui->m_lineEditSettingsAdminCalCertFtpPass->setEchoMode(QLineEdit::Password);

    if (logger) {
        m_hasRecording = true;
        // A reference to look the recording up with later, not the pointer, which may no longer be
        // good when the graph's range is asked for.
        m_recording = Recordings::refOf(*logger);
        m_recordingType = logger->loggerType;
        InitPdfRanges(logger);
        // The type and the pointer are both tested before the device data is read. The firmware
        // word is compared as one number, so 0x0603 itself already allows the alarm beep.
        if (logger->loggerType == LoggerTypeV7LcdMu && logger->m_v7LcdMu)
            m_beepAllowed = logger->m_v7LcdMu->image.firmwareWord() >= 0x0603;
    }
    // Last, because it selects entries in the lists filled above and ends by lowering m_updating:
    // from here on the slots act on input.
    UpdateControls();
}

// The order matters: the captions widen the dialog first, and FitToScreen then takes the widened
// width as its base.
void CSettings::showEvent(QShowEvent* event)
{
    // Laid out with its real fonts only now: a translated caption that does not fit
    // the form's fixed size widens the dialog.
    WidenCaptionsToTheirText(this);
    FitToScreen(ScreenFit::roomFor(this).size());
    QDialog::showEvent(event);
}

// Fixes the dialog's size in two passes: the first measures the height with every page shown
// whole, the second the width with room for a scroll bar if one is needed. With a form 700 high,
// contents that need 820 and a screen of 760, the height becomes 760 and the pages scroll; on a
// screen of 900 it becomes 820 and no bar is counted.
void CSettings::FitToScreen(const QSize& available)
{
    // Read at the first call only. After setFixedSize, width() is the fitted width, so a dialog
    // once narrowed for a small screen would otherwise keep that as its base.
    if (m_formWidth == 0)
        m_formWidth = width();
    // The height the pages need shown whole tells whether they scroll; a page that
    // scrolls down keeps its whole width beside the scroll bar (nothing scrolls sideways).
    for (QScrollArea* area : m_pageScrollAreas)
        area->setMinimumSize(area->widget()->minimumSizeHint());
    // The layout caches its size hints; without this the minimum sizes just set might not be
    // counted in the height measured next.
    layout()->invalidate();
    const int whole = minimumSizeHint().height();
    // The form's height, or what its pages need where fonts or texts are larger, as far
    // as the screen allows.
    const int height = qMax(0, qMin(qMax(m_formHeight, whole), available.height()));
    // Exactly equal heights still fit, so no room is set aside for a bar then.
    const bool scrolls = whole > height;
    const int scrollBar = scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    // A minimum height of 0 lets the areas become lower than their contents, which is what makes
    // them scroll; the minimum width still covers contents and bar.
    for (QScrollArea* area : m_pageScrollAreas)
        area->setMinimumSize(area->widget()->minimumSizeHint().width() + scrollBar, 0);
    layout()->invalidate();
    // The width does not fall below the base or what the contents need, except where the screen
    // itself is narrower.
    const int width = qMin(available.width(), qMax(m_formWidth, minimumSizeHint().width()));
    setFixedSize(width, height);
}

CSettings::~CSettings() { delete ui; }

// ---- PDF ranges of the current recording ----

void CSettings::InitPdfRanges(loggerStruct* logger)
{
    // Prepares the range fields from the recording and takes a copy of its ranges into m_range.
    // Later edits change that copy, so the recording keeps its ranges until ApplyPdfRange writes
    // them.
    const PdfRange range(logger);
    const int channels = range.ChannelsAtOpen();
    for (int c = 0; c < channels; ++c) {
        QSpinBox* maxBox = c == 0 ? ui->m_spinBoxPdfRangeMaxY1 : ui->m_spinBoxPdfRangeMaxY2;
        QSpinBox* minBox = c == 0 ? ui->m_spinBoxPdfRangeMinY1 : ui->m_spinBoxPdfRangeMinY2;
        // The spin boxes are held to the recording's own limits, channel 0 by the rangeLow and
        // rangeHigh pair, the other by the humidity pair. A new limit that moves the value in the
        // box emits valueChanged, which SetRangeY ignores while m_updating is raised.
        maxBox->setMaximum(c == 0 ? logger->rangeHigh : logger->rangeHighHum);
        minBox->setMinimum(c == 0 ? logger->rangeLow : logger->rangeLowHum);
        // A range set by hand is kept; an automatic one is recomputed, and this before Read below,
        // so that m_range starts from the new values.
        if (!*range.Manual(c))
            range.Recompute(c);
    }
    m_rangeValid = range.IsValid();
    m_range = range.Read();
}

// Writes the edited ranges into rec, which the caller chooses and which need not be the recording
// the dialog was opened with. Nothing is written for a null rec, without a valid range, without an
// edit, or when rec has another logger type than the recording the ranges were read from.
void CSettings::ApplyPdfRange(loggerStruct* rec) const
{
    if (!rec || !m_rangeValid || !m_rangeEdited || rec->loggerType != m_recordingType)
        return;
    PdfRange(rec).Write(m_range);
}

// Enables the range fields when the dialog has a recording and fills them when its range is valid.
// It has to run with m_updating raised, as in UpdateControls: otherwise each value set here would
// count as an edit and turn its channel manual.
void CSettings::ShowPdfRanges()
{
    ui->m_tabWidgetPdfRange->setCurrentIndex(0);
    const bool enabled = m_hasRecording;
    for (QWidget* w : {static_cast<QWidget*>(ui->m_dateTimeEditPdfRangeStartX1),
                       static_cast<QWidget*>(ui->m_dateTimeEditPdfRangeEndX1),
                       static_cast<QWidget*>(ui->m_spinBoxPdfRangeMaxY1), static_cast<QWidget*>(ui->m_spinBoxPdfRangeMinY1),
                       static_cast<QWidget*>(ui->m_dateTimeEditPdfRangeStartX2),
                       static_cast<QWidget*>(ui->m_dateTimeEditPdfRangeEndX2),
                       static_cast<QWidget*>(ui->m_spinBoxPdfRangeMaxY2), static_cast<QWidget*>(ui->m_spinBoxPdfRangeMinY2),
                       static_cast<QWidget*>(ui->m_checkBoxManualRange1),
                       static_cast<QWidget*>(ui->m_checkBoxManualRange2)})
        w->setEnabled(enabled);
    if (m_rangeValid) {
        const PdfRange::Values& r = m_range;
        ui->m_checkBoxManualRange1->setChecked(r.manual[0]);
        ui->m_checkBoxManualRange2->setChecked(r.manual[1]);
        ui->m_dateTimeEditPdfRangeStartX1->setDateTime(r.start[0]);
        ui->m_dateTimeEditPdfRangeEndX1->setDateTime(r.end[0]);
        ui->m_dateTimeEditPdfRangeStartX2->setDateTime(r.start[1]);
        ui->m_dateTimeEditPdfRangeEndX2->setDateTime(r.end[1]);
        // The boxes take whole numbers and int() cuts toward zero: 7.9 shows as 7, -2.5 as -2. The
        // cut value does not flow back into m_range, because SetRangeY returns early during
        // filling.
        ui->m_spinBoxPdfRangeMaxY1->setValue(int(r.max[0]));
        ui->m_spinBoxPdfRangeMinY1->setValue(int(r.min[0]));
        ui->m_spinBoxPdfRangeMaxY2->setValue(int(r.max[1]));
        ui->m_spinBoxPdfRangeMinY2->setValue(int(r.min[1]));
    }
    // Three states: 1 enables the box, 0 disables it, and -1 leaves it as it is.
    if (m_beepAllowed != -1)
        ui->m_checkBoxSettingsBeepAlarm->setEnabled(m_beepAllowed == 1);
}

// Turns a channel manual because one of its limits was changed. The result tells the caller
// whether m_range may be written. setChecked does not emit clicked, so SetManualRange is not
// entered from here.
bool CSettings::TakeManualRange(int channel)
{
    (channel == 0 ? ui->m_checkBoxManualRange1 : ui->m_checkBoxManualRange2)->setChecked(true);
    if (!m_rangeValid)
        return false;
    m_range.manual[channel] = true;
    m_rangeEdited = true;
    return true;
}

// Stores one value limit of a channel. The order of the test matters: while the form fills itself,
// m_updating ends it before TakeManualRange, which would otherwise tick the manual box and mark
// the range as edited.
void CSettings::SetRangeY(int channel, bool maximum, int value)
{
    if (m_updating || !TakeManualRange(channel))
        return;
    (maximum ? m_range.max : m_range.min)[channel] = value;
}

// The same path as SetRangeY for the time axis, with the same order in the test; start chooses
// between the first and the last instant.
void CSettings::SetRangeX(int channel, bool start, const QDateTime& value)
{
    if (m_updating || !TakeManualRange(channel))
        return;
    (start ? m_range.start : m_range.end)[channel] = value;
}

// Takes what the main graph shows as the manual range of one channel. The graph answers in sample
// indexes, which become times as start + index x interval: with a start at 08:00:00, an interval
// of 300 s and samples 12 to 36 in view, the range runs from 09:00:00 to 11:00:00.
void CSettings::GetRangeFromGraph(int channel)
{
    int first = 0, yMin = 0, last = 0, yMax = 0;
    QDateTime start;
    qint64 interval = 0;
    if (m_rangeValid && VisibleGraphRange(&first, &yMin, &last, &yMax, &start, &interval)) {
        m_range.manual[channel] = true;
        m_range.max[channel] = yMax;
        m_range.min[channel] = yMin;
        m_range.start[channel] = start.addSecs(qint64(first) * interval);
        m_range.end[channel] = start.addSecs(qint64(last) * interval);
        m_rangeEdited = true;
    }
    // Also reached when no view could be read: the fields then show the unchanged range.
    UpdateControls();
}

// Fills all six outputs and returns true, or returns false before touching any of them, so the
// results may be used only after true.
bool CSettings::VisibleGraphRange(int* first, int* yMin, int* last, int* yMax, QDateTime* start, qint64* interval) const
{
    // The main graph object's view of the recording, looked up again: the poll may
    // have closed it since the dialog opened.
    if (!m_mainWindow || !m_mainWindow->App())
        return false;
    // A graph a selection left behind another tab is filled for the current recording first.
    m_mainWindow->ShowCurrentIn(MainWindow::View::Graph);
    // Asked for after ShowCurrentIn, which may be what brings the graph up to date.
    if (!m_mainWindow->Plot())
        return false;
    loggerStruct* rec = Recordings::find(m_mainWindow->App()->loggerList, m_recording);
    // Without an interval or samples an index in the view stands for no time, so there is no range
    // to take.
    if (!rec || rec->interval == 0 || rec->xData.isEmpty() || rec->xData.first().isEmpty())
        return false;
    *start = rec->startDateTime;
    *interval = rec->interval;
    // In this rectangle left and right are sample indexes, while top carries the lower value and
    // bottom the higher one.
    const QRect view = m_mainWindow->Plot()->GetCurrentViewCoordinate(rec);
    *first = view.left();
    *last = view.right();
    *yMin = view.top();
    *yMax = view.bottom();
    return true;
}

// ---- showing the record ----

QString CSettings::FillRgbString(const QColor& colour)
{
    // Decimal red, green and blue, as the rgb() of a style sheet takes them; alpha is dropped.
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Reads the code TimeZoneCode makes: bits 0 and 1 count quarter hours, bit 2 is the minus sign,
// bit 3 daylight time, and the hours start at bit 4. So 0x53 is 5 hours and 3 quarters, "+5:45",
// and 0x36 is "-3:30". The hours are those of standard time even when the daylight word follows.
QString CSettings::TimeZoneCodeText(int code)
{
    const int hours = code >> 4;
    const int minutes = (code & 3) * 15;
    QString text = QString::asprintf((code & 4) ? "-%d:%02d" : "+%d:%02d", hours, minutes);
    if (code & 8)
        text += QLatin1Char(' ') + tr("Daylight");
    return text;
}

QString CSettings::CurrentTimeText() const
{
    const QDateTime utc = Clock::nowUtc();
    // The offset in force at this moment, summer shift included, unlike the code's standard
    // offset. The result still counts as UTC for Qt; only its date and time are printed, so this
    // does not show.
    const QDateTime there = utc.addSecs(m_timeZone.offsetFromUtc(utc));
    return tr("Current Time at specified location: ") + there.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// Renews only the clock label, not the whole form, so a tick does not disturb a field being
// edited. With an invalid zone the label keeps its last text.
void CSettings::Timer1Sec()
{
    if (m_timeZone.isValid())
        ui->m_labelTimeZoneCurrentTime->setText(CurrentTimeText());
}

// The type of the recording current in the main window, which may differ from the one the dialog
// was opened with. It is -1 without a main window or application, or when the current index lies
// outside the list.
int CSettings::CurrentRecordingType() const
{
    if (!m_mainWindow || !m_mainWindow->App())
        return -1;
    const CMainApp* app = m_mainWindow->App();
    const int index = app->currentLogger;
    if (index < 0 || index >= app->loggerList.size())
        return -1;
    return app->loggerList.at(index).loggerType;
}

// Shows the record in the widgets and is called again after edits, so it must give the same
// picture however often it runs. Setting a spin box or combo box emits the same signals as the
// user does; m_updating makes their slots return at once, without which they would write back and
// call this method again. It also writes in one place: the zone selected in the list goes into the
// record with its code.
void CSettings::UpdateControls()
{
    m_updating = true;
    settingStruct& s = *m_settings;

    ui->m_lineEditSettingsHomePath->setText(s.HomePath);
    // The low four bits hold the folder choice and 0 there means none, whatever the bits above
    // say.
    ui->m_radioButtonSubFolderNone->setChecked((s.subFolder & 0x0F) == 0);
    ui->m_radioButtonSubFolderDate->setChecked(s.subFolder & SubFolderDate);
    ui->m_radioButtonSubFolderDeviceName->setChecked(s.subFolder & SubFolderModel);
    ui->m_radioButtonSubFolderSerial->setChecked(s.subFolder & SubFolderSerial);
    ui->m_radioButtonSubFolderDescription->setChecked(s.subFolder & SubFolderDescription);
    ui->m_checkBoxDescriptionFileName->setChecked(s.subFolder & SubFolderNameAfterBar);
    // The file name option can be changed only while the description folder is chosen; its bit is
    // kept meanwhile.
    ui->m_checkBoxDescriptionFileName->setEnabled(s.subFolder & SubFolderDescription);
    ui->m_checkBoxAutoUpgradeDisable->setChecked(s.flagAutoUpgradeDisable);
    // A number outside the list leaves the selection alone; passed on, it would clear it.
    if (s.language >= 0 && s.language < kLanguageCount)
        ui->m_comboBoxLanguage->setCurrentIndex(s.language);
    ui->m_comboBoxTemperatureUnit->setCurrentIndex(s.modeCelsius ? 0 : 1);
    ui->m_comboBoxExcelCsvSeparator->setCurrentIndex(s.csvSepIndex);
    ui->m_comboBoxExcelCsvDecimal->setCurrentIndex(s.csvDecIndex);

    ui->m_checkBoxDataAddSpec->setChecked(s.dataStatus & DataSpec);
    ui->m_checkBoxDataAddAlarms->setChecked(s.dataStatus & DataAlarms);
    ui->m_checkBoxDataAddStat->setChecked(s.dataStatus & DataStatistics);
    ui->m_checkBoxDataAddData->setChecked(s.dataStatus & DataData);
    // Several colour bits may be stored; exclusive buttons are cleared first.
    for (QRadioButton* b : {ui->m_radioButtonDataBlack, ui->m_radioButtonDataTextColor, ui->m_radioButtonDataBackgroundColor})
        b->setAutoExclusive(false);
    ui->m_radioButtonDataBlack->setChecked(s.dataStatus & DataColorBlack);
    ui->m_radioButtonDataTextColor->setChecked(s.dataStatus & DataColorText);
    ui->m_radioButtonDataBackgroundColor->setChecked(s.dataStatus & DataColorBackground);
    for (QRadioButton* b : {ui->m_radioButtonDataBlack, ui->m_radioButtonDataTextColor, ui->m_radioButtonDataBackgroundColor}) {
        b->setAutoExclusive(true);
        b->setEnabled(s.dataStatus & DataData);
    }
    // Two buttons show one bit, so exactly one of them is checked: set means aligned by first
    // record, clear means aligned by time.
    ui->m_checkBoxDataMultiLinkSyncFirstRec->setChecked(s.dataStatus & DataAlignFirstRecord);
    ui->m_checkBoxDataMultiLinkSyncTime->setChecked(!(s.dataStatus & DataAlignFirstRecord));

    // The list is the source here, not the record: its text becomes the zone and is stored below.
    // That is why the constructor selects the stored zone before its first call.
    m_timeZone = QTimeZone(ui->m_comboBoxTimeZone->currentText().toLatin1());
    if (m_timeZone.isValid()) {
        const QDateTime now = Clock::nowUtc();
        ui->m_labelTimeZoneCurrentTime->setText(CurrentTimeText());
        s.timeZone = ui->m_comboBoxTimeZone->currentText();
        // Stored before the description is built, which reads it back: a zone at +5:45 has the
        // code 0x53 and reads "GMT:+5:45".
        s.GMT = TimeZoneCode(m_timeZone, now);
        const bool daylight = m_timeZone.hasDaylightTime() && m_timeZone.isDaylightTime(now);
        ui->m_labelTimeZoneDescription->setTextFormat(Qt::PlainText);
        // Every word of the line in the interface language, the country's name included.
        QString country = ZoneCountryName(m_timeZone, s.language);
        if (country.isEmpty())
            country = tr("Default", "country of a time zone that belongs to no country");
        ui->m_labelTimeZoneDescription->setText(
            tr("Location:") + QStringLiteral(" %1 %2 %3 %4")
                                  .arg(QString::fromLatin1(m_timeZone.id()), country,
                                       tr("GMT:%1 ").arg(TimeZoneCodeText(s.GMT)),
                                       daylight ? tr("Daylight time") : QString()));
    }

    ui->m_spinBoxCurveWidth->setValue(s.curveWidth);
    ui->m_spinBoxCurveWidth2->setValue(s.curveWidth2);
    ui->m_spinBoxTextSize->setValue(s.textSize);
    ui->m_spinBoxGridWidth->setValue(s.gridWidth);
    ui->m_checkBoxSetTab->setChecked(s.automtion & AutoSetTab);
    // While the automatic tab is off the list is greyed, but autoSetTab keeps its value for when
    // it is turned on again.
    ui->m_comboBoxTab->setEnabled(s.automtion & AutoSetTab);
    ui->m_comboBoxTab->setCurrentIndex(s.autoSetTab);
    ui->m_checkBoxAddDateTimeVtd->setChecked(s.automtion & AutoDateInName);
    ui->m_checkBoxAutoVtd->setChecked(s.automtion & AutoSaveVtd);
    ui->m_checkBoxAutoTxt->setChecked(s.automtion & AutoSaveTxt);
    ui->m_checkBoxAutoCsv->setChecked(s.automtion & AutoSaveCsv);
    ui->m_checkBoxAutoPdf->setChecked(s.automtion & AutoSavePdf);
    ui->m_checkBoxAutoOpenPdf->setChecked(s.automtion & AutoOpenPdf);
    ui->m_checkBoxAutoJpg->setChecked(s.automtion & AutoSaveJpg);
    ui->m_checkBoxSettingsAutoReload->setChecked(s.automtion & AutoReload);

    ui->m_pushButtonBackgroundColor->setStyleSheet(colourStyle(s.backgroundColor));
    ui->m_pushButtonCurveColor->setStyleSheet(colourStyle(s.curveColor));
    ui->m_pushButtonCurveColor2->setStyleSheet(colourStyle(s.curveColor2));
    ui->m_pushButtonAlarmHHColor->setStyleSheet(colourStyle(s.alarmHHColor));
    ui->m_pushButtonAlarmHColor->setStyleSheet(colourStyle(s.alarmHColor));
    ui->m_pushButtonAlarmLColor->setStyleSheet(colourStyle(s.alarmLColor));
    ui->m_pushButtonAlarmLLColor->setStyleSheet(colourStyle(s.alarmLLColor));
    ui->m_pushButtonTextColor->setStyleSheet(colourStyle(s.textColor));
    ui->m_pushButtonGridColor->setStyleSheet(colourStyle(s.gridColor));
    ui->m_spinBoxAlarmWidthHH->setValue(s.alarmWidthHH);
    ui->m_spinBoxAlarmWidthH->setValue(s.alarmWidthH);
    ui->m_spinBoxAlarmWidthL->setValue(s.alarmWidthL);
    ui->m_spinBoxAlarmWidthLL->setValue(s.alarmWidthLL);
    // alarmStyle is 1 for lines and 2 for filled, the same numbers the two style slots write.
    ui->m_radioButtonStyleLines->setChecked(s.alarmStyle == 1);
    ui->m_radioButtonStyleFilled->setChecked(s.alarmStyle == 2);
    ui->m_checkBoxZoomFitToScreen->setChecked(s.zoomFitToScreen);
    ui->m_checkBoxShowTitle->setChecked(s.showTitle);
    ui->m_checkBoxShowStatistics->setChecked(s.showStatistics);
    ui->m_checkBoxShowStatisticsTable->setChecked(s.showStatisticsTable);
    ui->m_checkBoxShowLegends->setChecked(s.showLegends);
    // Both legend flags may be off. An exclusive button that is checked cannot simply be
    // unchecked, so exclusiveness is lifted while the two are set.
    ui->m_radioButtonShowLegendSerial->setAutoExclusive(false);
    ui->m_radioButtonShowLegendDescription->setAutoExclusive(false);
    ui->m_radioButtonShowLegendSerial->setChecked(s.showLegendSerial);
    ui->m_radioButtonShowLegendDescription->setChecked(s.showLegendDescription);
    ui->m_radioButtonShowLegendSerial->setAutoExclusive(true);
    ui->m_radioButtonShowLegendDescription->setAutoExclusive(true);
    // After a colour or width of the graph was edited this selects the dash. m_updating keeps the
    // theme slot from answering with SetGraphTheme(0), which would overwrite the width just
    // edited.
    ui->m_comboBoxTheme->setCurrentIndex(s.currentGraphTheme);

    ui->m_pushButtonPdfCurveColor->setStyleSheet(colourStyle(s.curveLogPdfColor));
    ui->m_pushButtonPdfCurve2Color->setStyleSheet(colourStyle(s.curveLog2PdfColor));
    ui->m_pushButtonLogPdfAlarmColorHH->setStyleSheet(colourStyle(s.logPdfAlarmColorHH));
    ui->m_pushButtonLogPdfAlarmColorH->setStyleSheet(colourStyle(s.logPdfAlarmColorH));
    ui->m_pushButtonLogPdfAlarmColorL->setStyleSheet(colourStyle(s.logPdfAlarmColorL));
    ui->m_pushButtonLogPdfAlarmColorLL->setStyleSheet(colourStyle(s.logPdfAlarmColorLL));
    ui->m_spinBoxPdfCurveWidth->setValue(s.curveLogPdfWidth);
    ui->m_spinBoxPdfCurve2Width->setValue(s.curveLog2PdfWidth);
    ui->m_spinBoxLogPdfAlarmWidthHH->setValue(s.logPdfAlarmWidthHH);
    ui->m_spinBoxLogPdfAlarmWidthH->setValue(s.logPdfAlarmWidthH);
    ui->m_spinBoxLogPdfAlarmWidthL->setValue(s.logPdfAlarmWidthL);
    ui->m_spinBoxLogPdfAlarmWidthLL->setValue(s.logPdfAlarmWidthLL);

    // Box loggers record an internal and an external temperature.
    if (CurrentRecordingType() == LoggerTypeKPod) {
        ui->m_labelGraphCurve->setText(tr("Internal Temperature"));
        ui->m_labelGraphCurve2->setText(tr("External Temperature"));
    }

    ui->m_lineEditSettingsCalHomePath->setText(s.CalHomePath);

    ShowPdfRanges();

    // The unit letter is swapped in the text the label has now, so this works in both directions
    // and a repeated call changes nothing.
    const bool fahrenheit = ui->m_comboBoxTemperatureUnit->currentIndex() != 0;
    for (QLabel* label : {ui->m_labelPdfRangeMaxY1, ui->m_labelPdfRangeMaxY2, ui->m_labelPdfRangeMinY1,
                          ui->m_labelPdfRangeMinY2}) {
        QString text = label->text();
        if (fahrenheit)
            text.replace(QLatin1Char('C'), QLatin1Char('F'));
        else
            text.replace(QLatin1Char('F'), QLatin1Char('C'));
        label->setText(text);
    }

    ui->m_checkBoxSettingsBeepButton->setChecked(s.loggerStatus & LoggerBeepButton);
    ui->m_checkBoxSettingsBeepAlarm->setChecked(s.loggerStatus & LoggerBeepAlarm);

    const bool remote = s.modeRemoteFilePathUA != 0;
    ui->m_radioButtonUALocal->setChecked(!remote);
    ui->m_radioButtonUARemote->setChecked(remote);
    // In local mode the remote path can be neither typed nor picked, but it stays in the record
    // and in view.
    ui->m_labelUARemotePath->setEnabled(remote);
    ui->m_lineEditUARemotePath->setEnabled(remote);
    ui->m_pushButtonUAPath->setEnabled(remote);
    ui->m_lineEditUARemotePath->setText(s.filePathUA);

    UpdateProfiles(-1);
    // A plain flag, not a counter: it is lowered even if it was raised before the call. Code that
    // raises m_updating for longer must not call this method in between.
    m_updating = false;
}

// ---- themes and defaults ----

void CSettings::SetGraphTheme(int theme)
{
    // Puts a theme into the record: its number, its colours, and line widths and text size that
    // are the same for all themes. Neither the form nor the graph is redrawn here; the callers do
    // that once all their changes are made.
    settingStruct& s = *m_settings;
    s.currentGraphTheme = theme;
    SetGraphColours(&s, theme);
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.curveWidth = 3;
    s.curveWidth2 = 3;
    s.gridWidth = 1;
    s.textSize = 12;
}

// Works on the record passed in rather than on m_settings and leaves widths and the theme number
// to SetGraphTheme. The numbers are positions in the theme list: 1 white, 2 grey, 3 dark.
void CSettings::SetGraphColours(settingStruct* settings, int theme)
{
    settingStruct& s = *settings;
    switch (theme) {
    case 1:
        s.backgroundColor = QColor(255, 255, 255);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(230, 230, 230);
        break;
    case 2:
        s.backgroundColor = QColor(230, 230, 230);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(204, 204, 204);
        break;
    case 3:
        s.backgroundColor = QColor(0, 0, 0);
        s.curveColor = QColor(255, 255, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(200, 200, 200);
        s.gridColor = QColor(76, 76, 76);
        break;
    // The dash, 0, has no colours of its own: background, curves, text and grid stay as they are.
    default:
        break;
    }
    // Outside the switch, so these four are set whatever the theme: full red and blue for HH and
    // LL, paler ones for H and L.
    s.alarmHHColor = QColor(255, 0, 0);
    s.alarmHColor = QColor(255, 102, 102);
    s.alarmLColor = QColor(102, 102, 255);
    s.alarmLLColor = QColor(0, 0, 255);
}

void CSettings::SetLogPdfDefault()
{
    // The curves in PDF reports have fields of their own, so a graph theme does not change them
    // and this does not change the graph. The alarm colours equal those of the graph themes, but
    // their lines are 1 wide instead of 2 or 3.
    settingStruct& s = *m_settings;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    s.logPdfAlarmColorHH = QColor(255, 0, 0);
    s.logPdfAlarmColorH = QColor(255, 102, 102);
    s.logPdfAlarmColorL = QColor(102, 102, 255);
    s.logPdfAlarmColorLL = QColor(0, 0, 255);
    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
}

// Packs a zone's standard offset and its daylight state at the given moment into one number, which
// TimeZoneCodeText turns into text. Hours go from bit 4 up, quarter hours into bits 0 and 1, and
// bits 2 and 3 are flags.
int CSettings::TimeZoneCode(const QTimeZone& zone, const QDateTime& moment)
{
    const bool daylight = zone.hasDaylightTime() && zone.isDaylightTime(moment);
    // The standard offset, whatever the summer shift: Lord Howe's is half an hour.
    const int offset = daylight ? zone.standardTimeOffset(moment) : zone.offsetFromUtc(moment);
    // Division cuts toward zero, so hours and rest have the same sign. For -3:30, that is -12600
    // s, h is -3, rest is -1800 and rest / 900 is -2, whose low two bits are 2, two quarters. With
    // 3 in the hours and the minus bit the code is 0x36.
    const int h = offset / 3600;
    const int rest = offset - h * 3600;
    const int q = (rest / 900) & 3;
    int code = (std::abs(h) << 4) | q;
    // Lord Howe's standard +10:30 is 0xA2 and in summer 0xAA: the flag is added while hours and
    // quarters stay.
    if (daylight)
        code |= 8;
    if (h < 0)
        code |= 4;
    return code;
}

void CSettings::SetAllDefault()
{
    // Puts the record back to its defaults. The folders HomePath, CalHomePath and filePathUA are
    // not touched, and the zone selected in the list stays.
    settingStruct& s = *m_settings;
    s.modeCelsius = true;
    s.automtion = AutoSetTab;
    s.autoSetTab = 1;
    s.alarmStyle = 1;
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;
    s.currentGraphTheme = 1;
    // Fills in the colours and widths that belong to theme 1; setting the number alone would leave
    // the old ones.
    SetGraphTheme(1);
    SetLogPdfDefault();
    // Also recomputes the time zone and its code from the zone selected in the list.
    UpdateControls();
    // Changes two bits and keeps the others. The operators work in int, hence the cast back to 16
    // bits.
    s.pdfstatus = uint16_t((s.pdfstatus | PdfAddData) & ~PdfOpenAfterSave);
    s.dataStatus |= DataSpec | DataAlarms | DataStatistics | DataData | DataColorBackground;
    s.mktActivationEvergy = 83.1447;
    // Clears the whole byte: no subfolder, and the file name option off as well.
    s.subFolder = 0;
    s.calNbPoint = 0;
    s.flagRawData = false;
    s.flagExtBrute = false;
    s.flagForceLcdOn = false;
    s.flagSoundEnable = false;
    s.flagCalAsFound = false;
    for (int i = 0; i < 32; ++i) {
        s.calRef[i] = 0.0;
        s.calLogg[i] = 0.0;
    }
    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();
    // Positions in the lists filled by the constructor: English, the semicolon and the decimal
    // point.
    s.language = 3;
    s.csvSepIndex = 1;
    s.csvDecIndex = 0;
}

// ---- what the slots share ----

void CSettings::RefreshPlot()
{
    // m_mainWindow is null when the parent given to the constructor is no MainWindow; settings can
    // then still be edited, with no graph to redraw.
    if (m_mainWindow)
        m_mainWindow->RefreshCurrentPlot();
}

void CSettings::RefreshTable()
{
    if (m_mainWindow && m_mainWindow->App())
        m_mainWindow->RefreshTable(m_mainWindow->App()->currentLogger, false);
}

// Edits the graph colour the pointer names, a field of the record. The picker opens on the present
// colour and blocks until it is closed; cancelling returns an invalid colour, which must not be
// stored.
void CSettings::EditGraphColour(QColor* colour)
{
    if (m_updating)
        return;
    const QColor chosen = QColorDialog::getColor(*colour, this, QString(), QColorDialog::ColorDialogOptions());
    if (chosen.isValid())
        *colour = chosen;
    // Whether or not a colour was chosen, the graph no longer follows a theme.
    m_settings->currentGraphTheme = 0;
    // Shows the new colour on its button and the dash in the theme list, before the graph is
    // redrawn.
    UpdateControls();
    RefreshPlot();
}

// As EditGraphColour, but the theme number and the graph stay as they are, because these colours
// belong to the PDF report.
void CSettings::EditPdfColour(QColor* colour)
{
    if (m_updating)
        return;
    const QColor chosen = QColorDialog::getColor(*colour, this, QString(), QColorDialog::ColorDialogOptions());
    if (chosen.isValid())
        *colour = chosen;
    UpdateControls();
}

// Serves the line widths and the text size alike. A value that differs from its theme's makes the
// look a custom one, so the theme falls back to the dash. The guard is essential: UpdateControls
// sets these same spin boxes, and each of them would otherwise clear the theme.
void CSettings::SetGraphWidth(int* field, int value)
{
    if (m_updating)
        return;
    *field = value;
    m_settings->currentGraphTheme = 0;
    UpdateControls();
    RefreshPlot();
}

// For display options that are no part of a theme, so unlike SetGraphWidth it leaves the theme
// number alone.
void CSettings::SetGraphFlag(bool* field, bool value)
{
    if (m_updating)
        return;
    *field = value;
    UpdateControls();
    RefreshPlot();
}

// The PDF counterpart of SetGraphWidth: no theme to leave and no graph to redraw.
void CSettings::SetPdfWidth(int* field, int value)
{
    if (m_updating)
        return;
    *field = value;
    UpdateControls();
}

// Changes one bit and keeps the rest. It has no m_updating test of its own; callers that need one
// make it first.
void CSettings::SetAutomationBit(uint16_t bit, bool on)
{
    m_settings->automtion = uint16_t(on ? (m_settings->automtion | bit) : (m_settings->automtion & ~bit));
}

// The folder choices exclude each other, so the low four bits are cleared before the new one is
// set; 0 chooses none. The bits above them are kept.
void CSettings::SetSubFolder(uint8_t bit)
{
    if (m_updating)
        return;
    m_settings->subFolder = uint8_t((m_settings->subFolder & ~0x0F) | bit);
    UpdateControls();
}

// Turns a section of the data table on or off. If only DataSpec is set and its box is unticked, no
// section bit is left, so the same bit is set again and UpdateControls ticks the box once more.
void CSettings::SetDataSection(uint16_t bit, bool on)
{
    if (m_updating)
        return;
    uint16_t& d = m_settings->dataStatus;
    d = uint16_t(on ? (d | bit) : (d & ~bit));
    // The data table always keeps at least one section.
    if (!(d & (DataSpec | DataAlarms | DataStatistics | DataData)))
        d |= bit;
    UpdateControls();
    RefreshTable();
}

// Clears all three colour bits before setting one, which also tidies a record in which several
// were stored.
void CSettings::SetDataColour(uint16_t bit)
{
    if (m_updating)
        return;
    uint16_t& d = m_settings->dataStatus;
    d = uint16_t((d & ~(DataColorBlack | DataColorText | DataColorBackground)) | bit);
    UpdateControls();
    RefreshTable();
}

// Lets the user choose a folder for the record field given, starting from the present one. A
// cancelled dialog returns an empty string, which leaves the field as it is rather than clearing
// it.
void CSettings::PickFolder(QString* field, const QString& caption)
{
    const QString folder = QFileDialog::getExistingDirectory(this, caption, *field,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    *field = folder;
    UpdateControls();
}

// ---- General ----

void CSettings::on_m_lineEditSettingsHomePath_editingFinished() { m_settings->HomePath = ui->m_lineEditSettingsHomePath->text(); }

void CSettings::on_m_pushButtonHomePath_clicked() { PickFolder(&m_settings->HomePath, tr("%1 Home Path").arg(appinfo::kName)); }

void CSettings::on_m_radioButtonSubFolderNone_clicked() { SetSubFolder(0); }
void CSettings::on_m_radioButtonSubFolderDate_clicked() { SetSubFolder(SubFolderDate); }
void CSettings::on_m_radioButtonSubFolderDeviceName_clicked() { SetSubFolder(SubFolderModel); }
void CSettings::on_m_radioButtonSubFolderSerial_clicked() { SetSubFolder(SubFolderSerial); }
void CSettings::on_m_radioButtonSubFolderDescription_clicked() { SetSubFolder(SubFolderDescription); }

// The option shares its byte with the folder choice, so only its own bit is changed.
void CSettings::on_m_checkBoxDescriptionFileName_clicked(bool checked)
{
    if (m_updating)
        return;
    uint8_t& f = m_settings->subFolder;
    f = uint8_t(checked ? (f | SubFolderNameAfterBar) : (f & ~SubFolderNameAfterBar));
    UpdateControls();
}

void CSettings::on_m_comboBoxTimeZone_currentIndexChanged(int)
{
    if (m_updating)
        return;
    // No assignment here: UpdateControls reads the new zone from the list, stores it with its code
    // and renews the description and the clock.
    UpdateControls();
}

// Finds the language by its caption, not by the list's index, and stores the caption's place in
// kLanguages. A caption not found there gives 3, English.
void CSettings::on_m_comboBoxLanguage_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    const QString name = ui->m_comboBoxLanguage->itemText(index);
    m_settings->language = 3;
    for (int i = 0; i < kLanguageCount; ++i) {
        if (name == QString::fromUtf8(kLanguages[i]))
            m_settings->language = i;
    }
    UpdateControls();
    // Texts already on screen were translated when they were made, so the new language shows fully
    // only after a restart.
    QMessageBox::information(this, appinfo::title(), tr("Please, restart the application."), QMessageBox::Ok);
}

void CSettings::on_m_comboBoxTemperatureUnit_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    m_settings->modeCelsius = index == 0;
    // Needed for the unit letter in the captions of the PDF range fields.
    UpdateControls();
}

void CSettings::on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->csvSepIndex = index;
}

void CSettings::on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->csvDecIndex = index;
}

// Runs when Enter is pressed or the field is left, not at each key, so a number is judged once it
// is typed out. The language is passed on because it decides how the text is read.
void CSettings::on_m_lineEditSettingsMktActivationEnergy_editingFinished()
{
    double value = 0.0;
    const bool ok = TypedNumber::Read(ui->m_lineEditSettingsMktActivationEnergy->text(), m_settings->language, &value);
    // Mean kinetic temperature divides by the activation energy: only a positive
    // number is taken; anything else shows the stored value again.
    if (ok && value > 0.0)
        m_settings->mktActivationEvergy = value;
    else
        ui->m_lineEditSettingsMktActivationEnergy->setText(QString::number(m_settings->mktActivationEvergy, 'g', 6));
}

void CSettings::on_m_comboBoxStartButtonDelay_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->startButtonDelay = index;
}

// No m_updating test is needed: clicked comes from the user, not from setChecked.
void CSettings::on_m_checkBoxSoundEnable_clicked(bool checked) { m_settings->flagSoundEnable = checked; }

void CSettings::on_m_checkBoxAutoUpgradeDisable_clicked(bool checked)
{
    if (!m_updating)
        m_settings->flagAutoUpgradeDisable = checked;
}

void CSettings::on_m_checkBoxSetTab_clicked(bool checked)
{
    if (m_updating)
        return;
    SetAutomationBit(AutoSetTab, checked);
    // Greys or frees the tab list beside the box.
    UpdateControls();
}

void CSettings::on_m_comboBoxTab_currentIndexChanged(int index)
{
    if (!m_updating)
        m_settings->autoSetTab = index;
}

// This and the automatic save boxes below change bits that no other widget depends on, so the form
// is not filled again.
void CSettings::on_m_checkBoxAddDateTimeVtd_clicked(bool checked)
{
    if (!m_updating)
        SetAutomationBit(AutoDateInName, checked);
}
void CSettings::on_m_checkBoxAutoVtd_clicked(bool checked)
{
    if (!m_updating)
        SetAutomationBit(AutoSaveVtd, checked);
}
void CSettings::on_m_checkBoxAutoTxt_clicked(bool checked)
{
    if (!m_updating)
        SetAutomationBit(AutoSaveTxt, checked);
}
void CSettings::on_m_checkBoxAutoCsv_clicked(bool checked)
{
    if (!m_updating)
        SetAutomationBit(AutoSaveCsv, checked);
}
void CSettings::on_m_checkBoxAutoPdf_clicked(bool checked)
{
    if (!m_updating)
        SetAutomationBit(AutoSavePdf, checked);
}
void CSettings::on_m_checkBoxAutoOpenPdf_clicked(bool checked)
{
    if (!m_updating)
        SetAutomationBit(AutoOpenPdf, checked);
}
void CSettings::on_m_checkBoxAutoJpg_clicked(bool checked)
{
    if (!m_updating)
        SetAutomationBit(AutoSaveJpg, checked);
}

void CSettings::on_m_checkBoxSettingsAutoReload_clicked(bool checked) { SetAutomationBit(AutoReload, checked); }

// Only the record changes here; nothing is sent to a logger.
void CSettings::on_m_checkBoxSettingsBeepButton_clicked(bool checked)
{
    m_settings->loggerStatus = checked ? (m_settings->loggerStatus | LoggerBeepButton) : (m_settings->loggerStatus & ~LoggerBeepButton);
}

void CSettings::on_m_checkBoxSettingsBeepAlarm_clicked(bool checked)
{
    m_settings->loggerStatus = checked ? (m_settings->loggerStatus | LoggerBeepAlarm) : (m_settings->loggerStatus & ~LoggerBeepAlarm);
}

// ---- Graph ----

void CSettings::on_m_pushButtonBackgroundColor_clicked() { EditGraphColour(&m_settings->backgroundColor); }
// Each colour button passes the address of its own field, so EditGraphColour does not need to know
// which one it edits.
void CSettings::on_m_pushButtonCurveColor_clicked() { EditGraphColour(&m_settings->curveColor); }
void CSettings::on_m_pushButtonCurveColor2_clicked() { EditGraphColour(&m_settings->curveColor2); }
void CSettings::on_m_pushButtonAlarmHHColor_clicked() { EditGraphColour(&m_settings->alarmHHColor); }
void CSettings::on_m_pushButtonAlarmHColor_clicked() { EditGraphColour(&m_settings->alarmHColor); }
void CSettings::on_m_pushButtonAlarmLColor_clicked() { EditGraphColour(&m_settings->alarmLColor); }
void CSettings::on_m_pushButtonAlarmLLColor_clicked() { EditGraphColour(&m_settings->alarmLLColor); }
void CSettings::on_m_pushButtonTextColor_clicked() { EditGraphColour(&m_settings->textColor); }
void CSettings::on_m_pushButtonGridColor_clicked() { EditGraphColour(&m_settings->gridColor); }

// valueChanged is emitted for values set by the program too; SetGraphWidth sorts those out. Each
// real step redraws the graph at once.
void CSettings::on_m_spinBoxCurveWidth_valueChanged(int value) { SetGraphWidth(&m_settings->curveWidth, value); }
void CSettings::on_m_spinBoxCurveWidth2_valueChanged(int value) { SetGraphWidth(&m_settings->curveWidth2, value); }
void CSettings::on_m_spinBoxAlarmWidthHH_valueChanged(int value) { SetGraphWidth(&m_settings->alarmWidthHH, value); }
void CSettings::on_m_spinBoxAlarmWidthH_valueChanged(int value) { SetGraphWidth(&m_settings->alarmWidthH, value); }
void CSettings::on_m_spinBoxAlarmWidthL_valueChanged(int value) { SetGraphWidth(&m_settings->alarmWidthL, value); }
void CSettings::on_m_spinBoxAlarmWidthLL_valueChanged(int value) { SetGraphWidth(&m_settings->alarmWidthLL, value); }
void CSettings::on_m_spinBoxTextSize_valueChanged(int value) { SetGraphWidth(&m_settings->textSize, value); }
void CSettings::on_m_spinBoxGridWidth_valueChanged(int value) { SetGraphWidth(&m_settings->gridWidth, value); }

// The radio button and the push button for a style share one slot, so both lead to the same state.
void CSettings::on_m_radioButtonStyleLines_clicked(bool) { on_m_pushButtonAlarmStyleLines_clicked(); }

void CSettings::on_m_pushButtonAlarmStyleLines_clicked()
{
    if (m_updating)
        return;
    m_settings->alarmStyle = 1;
    // Moves the radio buttons along when the style was chosen by the push button.
    UpdateControls();
    RefreshPlot();
}

void CSettings::on_m_radioButtonStyleFilled_clicked(bool) { on_m_pushButtonAlarmStyleFilled_clicked(); }

void CSettings::on_m_pushButtonAlarmStyleFilled_clicked()
{
    if (m_updating)
        return;
    m_settings->alarmStyle = 2;
    UpdateControls();
    RefreshPlot();
}

// These boxes differ only in the field they pass; SetGraphFlag stores it and redraws.
void CSettings::on_m_checkBoxZoomFitToScreen_clicked(bool checked) { SetGraphFlag(&m_settings->zoomFitToScreen, checked); }
void CSettings::on_m_checkBoxShowTitle_clicked(bool checked) { SetGraphFlag(&m_settings->showTitle, checked); }
void CSettings::on_m_checkBoxShowStatistics_clicked(bool checked) { SetGraphFlag(&m_settings->showStatistics, checked); }
void CSettings::on_m_checkBoxShowStatisticsTable_clicked(bool checked) { SetGraphFlag(&m_settings->showStatisticsTable, checked); }
void CSettings::on_m_checkBoxShowLegends_clicked(bool checked) { SetGraphFlag(&m_settings->showLegends, checked); }

// Keeps the two legend flags opposite. The other flag is written first, because SetGraphFlag fills
// the form and redraws the graph at once and both must be right by then.
void CSettings::on_m_radioButtonShowLegendSerial_clicked(bool checked)
{
    if (m_updating)
        return;
    m_settings->showLegendDescription = !checked;
    SetGraphFlag(&m_settings->showLegendSerial, checked);
}

// The mirror image of the serial slot, with the same order of writing.
void CSettings::on_m_radioButtonShowLegendDescription_clicked(bool checked)
{
    if (m_updating)
        return;
    m_settings->showLegendSerial = !checked;
    SetGraphFlag(&m_settings->showLegendDescription, checked);
}

// The list index is the theme number. This replaces colours and widths edited by hand; the dash
// keeps the background, curve, text and grid colours but still sets the alarm colours and the
// widths.
void CSettings::on_m_comboBoxTheme_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    SetGraphTheme(index);
    UpdateControls();
    RefreshPlot();
}

// ---- Data ----

void CSettings::on_m_checkBoxDataAddSpec_clicked(bool checked) { SetDataSection(DataSpec, checked); }
// A tick can come back at once: SetDataSection does not let the last section go.
void CSettings::on_m_checkBoxDataAddAlarms_clicked(bool checked) { SetDataSection(DataAlarms, checked); }
void CSettings::on_m_checkBoxDataAddStat_clicked(bool checked) { SetDataSection(DataStatistics, checked); }
void CSettings::on_m_checkBoxDataAddData_clicked(bool checked) { SetDataSection(DataData, checked); }

// Writes the alignment bit directly; its partner below writes the same bit the other way round,
// and UpdateControls then sets both buttons from it.
void CSettings::on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked)
{
    if (m_updating)
        return;
    uint16_t& d = m_settings->dataStatus;
    d = uint16_t(checked ? (d | DataAlignFirstRecord) : (d & ~DataAlignFirstRecord));
    UpdateControls();
    RefreshTable();
}

void CSettings::on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked)
{
    if (m_updating)
        return;
    uint16_t& d = m_settings->dataStatus;
    // Inverted, since alignment by time is the cleared state of the bit.
    d = uint16_t(checked ? (d & ~DataAlignFirstRecord) : (d | DataAlignFirstRecord));
    UpdateControls();
    RefreshTable();
}

// Only one table colour can be in force; SetDataColour removes the other two.
void CSettings::on_m_radioButtonDataBlack_clicked() { SetDataColour(DataColorBlack); }
void CSettings::on_m_radioButtonDataTextColor_clicked() { SetDataColour(DataColorText); }
void CSettings::on_m_radioButtonDataBackgroundColor_clicked() { SetDataColour(DataColorBackground); }

// ---- PDF ----

void CSettings::on_m_pushButtonPdfCurveColor_clicked() { EditPdfColour(&m_settings->curveLogPdfColor); }
void CSettings::on_m_pushButtonPdfCurve2Color_clicked() { EditPdfColour(&m_settings->curveLog2PdfColor); }
void CSettings::on_m_pushButtonLogPdfAlarmColorHH_clicked() { EditPdfColour(&m_settings->logPdfAlarmColorHH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorH_clicked() { EditPdfColour(&m_settings->logPdfAlarmColorH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorL_clicked() { EditPdfColour(&m_settings->logPdfAlarmColorL); }
void CSettings::on_m_pushButtonLogPdfAlarmColorLL_clicked() { EditPdfColour(&m_settings->logPdfAlarmColorLL); }

void CSettings::on_m_spinBoxPdfCurveWidth_valueChanged(int value) { SetPdfWidth(&m_settings->curveLogPdfWidth, value); }
void CSettings::on_m_spinBoxPdfCurve2Width_valueChanged(int value) { SetPdfWidth(&m_settings->curveLog2PdfWidth, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value) { SetPdfWidth(&m_settings->logPdfAlarmWidthHH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value) { SetPdfWidth(&m_settings->logPdfAlarmWidthH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value) { SetPdfWidth(&m_settings->logPdfAlarmWidthL, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value) { SetPdfWidth(&m_settings->logPdfAlarmWidthLL, value); }

// Restores colours and widths together and fills the form afterwards, so that no half-changed
// state is shown.
void CSettings::on_m_pushButtonLogPdfDefault_clicked()
{
    SetLogPdfDefault();
    UpdateControls();
}

void CSettings::on_m_checkBoxPdfAddData_clicked(bool checked)
{
    if (m_updating)
        return;
    // Changed through a reference, so the other bits of the PDF status survive.
    uint16_t& p = m_settings->pdfstatus;
    p = uint16_t(checked ? (p | PdfAddData) : (p & ~PdfAddData));
    UpdateControls();
}

void CSettings::on_m_checkBoxPdfOpen_clicked(bool checked)
{
    if (m_updating)
        return;
    uint16_t& p = m_settings->pdfstatus;
    p = uint16_t(checked ? (p | PdfOpenAfterSave) : (p & ~PdfOpenAfterSave));
    UpdateControls();
}

// Channel 0 is the first pair of fields and channel 1 the second; the flag tells the maximum from
// the minimum. All four also come when the form is filled, which SetRangeY ignores.
void CSettings::on_m_spinBoxPdfRangeMaxY1_valueChanged(int value) { SetRangeY(0, true, value); }
void CSettings::on_m_spinBoxPdfRangeMinY1_valueChanged(int value) { SetRangeY(0, false, value); }
void CSettings::on_m_spinBoxPdfRangeMaxY2_valueChanged(int value) { SetRangeY(1, true, value); }
void CSettings::on_m_spinBoxPdfRangeMinY2_valueChanged(int value) { SetRangeY(1, false, value); }
// The flag here tells the start from the end. Changing either one turns the channel manual.
void CSettings::on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime& value) { SetRangeX(0, true, value); }
void CSettings::on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime& value) { SetRangeX(0, false, value); }
void CSettings::on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime& value) { SetRangeX(1, true, value); }
void CSettings::on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime& value) { SetRangeX(1, false, value); }

void CSettings::on_m_checkBoxManualRange1_clicked(bool checked) { SetManualRange(0, checked); }
void CSettings::on_m_checkBoxManualRange2_clicked(bool checked) { SetManualRange(1, checked); }

// Records the choice between manual and automatic for one channel. The limits in m_range stay as
// they are when the box is unticked. Marking the range as edited is what lets ApplyPdfRange pass
// this choice on, even if no limit was changed.
void CSettings::SetManualRange(int channel, bool checked)
{
    if (m_updating || !m_rangeValid)
        return;
    m_range.manual[channel] = checked;
    m_rangeEdited = true;
}

// Each button changes its own channel only, though both read the same view of the graph.
void CSettings::on_m_pushButtonPdfRangeGetFromGraph1_clicked() { GetRangeFromGraph(0); }
void CSettings::on_m_pushButtonPdfRangeGetFromGraph2_clicked() { GetRangeFromGraph(1); }

// ---- Calibration ----

void CSettings::on_m_lineEditSettingsCalHomePath_editingFinished() { m_settings->CalHomePath = ui->m_lineEditSettingsCalHomePath->text(); }

// PickFolder stores the choice and shows it in the path field; cancelling keeps the old path.
void CSettings::on_m_pushButtonCalHomePath_clicked()
{
    PickFolder(&m_settings->CalHomePath, tr("%1 Calibration Path").arg(appinfo::kName));
}

// These calibration options go straight into the record; no other widget depends on them.
void CSettings::on_m_checkBoxRawData_clicked(bool checked) { m_settings->flagRawData = checked; }
void CSettings::on_m_checkBoxExtBrute_clicked(bool checked) { m_settings->flagExtBrute = checked; }
void CSettings::on_m_checkBoxForceLcdOn_clicked(bool checked) { m_settings->flagForceLcdOn = checked; }
void CSettings::on_m_checkBoxCalAsFound_clicked(bool checked) { m_settings->flagCalAsFound = checked; }

// ---- User / Admin ----

void CSettings::on_m_radioButtonUALocal_clicked()
{
    if (m_updating)
        return;
    // 0 is local and any other value counts as remote in UpdateControls, which then greys the path
    // fields.
    m_settings->modeRemoteFilePathUA = 0;
    UpdateControls();
}

void CSettings::on_m_radioButtonUARemote_clicked()
{
    if (m_updating)
        return;
    // Frees the path fields; a path entered earlier is still there and takes effect again.
    m_settings->modeRemoteFilePathUA = 1;
    UpdateControls();
}

// The text is stored as typed, without a look at whether the folder exists.
void CSettings::on_m_lineEditUARemotePath_editingFinished()
{
    if (m_updating)
        return;
    m_settings->filePathUA = ui->m_lineEditUARemotePath->text();
    UpdateControls();
}

// The button is enabled in remote mode only, so the mode itself does not have to be tested here.
void CSettings::on_m_pushButtonUAPath_clicked()
{
    PickFolder(&m_settings->filePathUA, tr("%1 User / Admin Path").arg(appinfo::kName));
}
