// The preferences dialog built from its form, offscreen: construction, the record
// shown in the controls, and what each kind of control writes back.
#include "brelvanatest.h"
#include "dialogchild.h"
#include "clock.h"
#include "csettings.h"
#include "modaldriver.h"
#include "settingstruct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeZone>

namespace {
// Collects the entries in index order, so one comparison with a QStringList checks wording, order
// and count together.
QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// A record as a user's store might hold it: English, Celsius, a known zone.
settingStruct storedRecord()
{
    // Each test takes its own copy and overwrites the fields it is about. Fields not set here keep
    // the defaults of settingStruct, and some tests rely on those, for example on loggerStatus
    // starting without any bits.
    settingStruct s;
    // The number is the index in m_comboBoxLanguage, counted from 0: Chinese, Dansk, Deutsch,
    // English.
    s.language = 3;
    s.modeCelsius = true;
    s.timeZone = "Europe/Berlin";
    s.dataStatus = DataSpec | DataData | DataColorBackground;
    // activationEnergy() expects this same number whenever an entry is refused, so the two places
    // have to change together.
    s.mktActivationEvergy = 83.1447;
    s.backgroundColor = QColor(0, 0, 0);
    s.curveColor = QColor(255, 255, 0);
    return s;
}
}  // namespace

// Every test hands the address of a local settingStruct to a CSettings, works the controls by
// object name and reads the record straight back: edits land in it at once, without an OK step.
// The record is declared before the dialog and so outlives it, which the dialog needs because it
// writes through that pointer. Modal boxes opened on the way are answered by a ModalDriver loaded
// beforehand.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The fixed winter noon makes
    // the zone codes and the clock label predictable; a test that needs another moment pins again
    // itself.
    void init() { Clock::pin(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC)); }
    // Runs after a failed row too, so a moment pinned by one test does not leak into the next.
    void cleanup() { Clock::unpin(); }

    void construction()
    {
        settingStruct s = storedRecord();
        s.startButtonDelay = 5;
        // Filled on purpose: the checks on the certificate controls below would prove nothing if
        // the record were empty as well.
        s.calCertServerAddress = "server.example";
        s.calCertFtpUser = "ftp-user";
        CSettings d(nullptr, &s);
        QCOMPARE(d.windowTitle(), QString("Brelvana Manager 1.26.01"));
        QCOMPARE(d.size(), QSize(673, 827));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        // Masks out everything but the three unwanted buttons, so other window flags do not
        // disturb the comparison with an empty set.
        QCOMPARE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                    Qt::WindowContextHelpButtonHint),
                 Qt::WindowFlags());
        QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);

        auto* tabs = child<QTabWidget>(d, "m_tabWidgetSettings");
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        QCOMPARE(texts, (QStringList{"General", "Graph", "Data", "PDF", "Calibration", "User / Admin", "Profiles"}));
        QCOMPARE(tabs->currentWidget()->objectName(), QString("m_tabGeneral"));
        // The dialog is not shown here, so isVisible() would be false for every child. isHidden()
        // tells whether this box itself was hidden.
        QVERIFY(child<QCheckBox>(d, "m_checkBoxSettingsBeepButton")->isHidden());

        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxTab")),
                 (QStringList{"Configure", "Graph", "Data", "Production", "Calibration"}));
        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxTheme")), (QStringList{"-", "White", "Grey", "Dark"}));
        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxLanguage")),
                 (QStringList{"Chinese", "Dansk", "Deutsch", "English", "Francais", "Nederlands", "Italian", "Polski",
                              QString::fromUtf8("Português"), "Japanese", "Spanish", "Vietnamese"}));
        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxTemperatureUnit")), (QStringList{"Celsius", "Fahrenheit"}));
        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxExcelCsvSeparator")), (QStringList{"Tab", ";", ",", "Space"}));
        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxExcelCsvDecimal")), (QStringList{".", ","}));
        QStringList delays;
        // The entries run from 0 to 12, so index and delay are the same number: the stored 5
        // selects index 5.
        for (int i = 0; i <= 12; ++i)
            delays << QString::number(i);
        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxStartButtonDelay")), delays);
        QCOMPARE(child<QComboBox>(d, "m_comboBoxStartButtonDelay")->currentIndex(), 5);
        QStringList zones;
        // The expected list comes from Qt at run time because the available zones depend on the
        // system. The dialog must keep Qt's order.
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
            zones << QString::fromLatin1(id);
        QCOMPARE(itemsOf(child<QComboBox>(d, "m_comboBoxTimeZone")), zones);
        QCOMPARE(child<QComboBox>(d, "m_comboBoxTimeZone")->currentText(), QString("Europe/Berlin"));
        // Index 3 is English in the list checked above, the stored language number unchanged.
        QCOMPARE(child<QComboBox>(d, "m_comboBoxLanguage")->currentIndex(), 3);
        QCOMPARE(child<QLineEdit>(d, "m_lineEditSettingsMktActivationEnergy")->text(), QString("83.1447"));

        // The removed certificate tab is never filled and hides its password.
        auto* pass = child<QLineEdit>(d, "m_lineEditSettingsAdminCalCertFtpPass");
        // Password mode masks the characters, so the field would not reveal its text even if
        // something were put into it.
        QCOMPARE(pass->echoMode(), QLineEdit::Password);
        QVERIFY(child<QLineEdit>(d, "m_lineEditSettingsAdminCalCertServerAddress")->text().isEmpty());
        QVERIFY(child<QLineEdit>(d, "m_lineEditSettingsAdminCalCertFtpUser")->text().isEmpty());

        // No recording: the range controls keep the form's limits and are disabled.
        auto* maxY1 = child<QSpinBox>(d, "m_spinBoxPdfRangeMaxY1");
        auto* minY2 = child<QSpinBox>(d, "m_spinBoxPdfRangeMinY2");
        QCOMPARE((QList<int>{maxY1->minimum(), maxY1->maximum(), minY2->minimum(), minY2->maximum()}),
                 (QList<int>{1, 99, 1, 99}));
        QVERIFY(!maxY1->isEnabled());
        QVERIFY(!child<QCheckBox>(d, "m_checkBoxManualRange1")->isEnabled());
    }

    // On a screen lower than the form the dialog keeps within it and a page taller than
    // the room left scrolls down inside, never sideways and never squeezed; a tall
    // screen shows it at its own size. (Whether a 1280 x 800 screen needs scrolling
    // depends on the fonts: -1.)
    void fitsTheScreenHeight_data()
    {
        QTest::addColumn<QSize>("screen");
        // 1 means at least one page must scroll, 0 that none may, and -1 leaves the total
        // unchecked. The checks made page by page run in all three cases.
        QTest::addColumn<int>("scrolls");
        QTest::newRow("1280 x 800") << QSize(1280, 800) << -1;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << -1;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << 1;
        QTest::newRow("800 x 600") << QSize(800, 600) << 1;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 0;
    }
    void fitsTheScreenHeight()
    {
        QFETCH(QSize, screen);
        QFETCH(int, scrolls);
        settingStruct s = storedRecord();
        CSettings d(nullptr, &s);
        // Shown before it is measured, because the size of the window frame is only known for a
        // window that has been shown.
        d.show();
        // Fitted to the room the screen leaves inside the window's frame.
        d.FitToScreen(screen - (d.frameGeometry().size() - d.geometry().size()));
        // Lets the pending resize and layout events run; the sizes read next could otherwise be
        // the old ones.
        QCoreApplication::processEvents();
        QVERIFY2(d.frameGeometry().height() <= screen.height() && d.frameGeometry().width() <= screen.width(),
                 qPrintable(QString("%1 x %2").arg(d.width()).arg(d.height())));
        // The form's own height at least, more where its pages need it shown whole.
        if (scrolls == 0)
            QVERIFY2(d.height() >= 827, qPrintable(QString::number(d.height())));
        auto* tabs = child<QTabWidget>(d, "m_tabWidgetSettings");
        bool anyScrolls = false;
        for (int i = 0; i < tabs->count(); ++i) {
            // A page has to be the current one to be laid out at its real size and to have visible
            // scroll bars, so each is brought to the front before it is measured.
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // Every page must hold a scroll area, otherwise a page taller than the room left would
            // have no way to scroll.
            auto* area = tabs->widget(i)->findChild<QScrollArea*>();
            QVERIFY(area);
            const QWidget* contents = area->widget();
            // The least size the page's layout can live with. Being smaller than this is what
            // counts as squeezed.
            const QSize least = contents->minimumSizeHint();
            // Built before the checks so that a failure names the tab and shows actual size,
            // needed size and viewport.
            const QString where = QString("%1: contents %2 x %3 of %4 x %5 in %6 x %7")
                                      .arg(tabs->tabText(i)).arg(contents->width()).arg(contents->height())
                                      .arg(least.width()).arg(least.height())
                                      .arg(area->viewport()->width()).arg(area->viewport()->height());
            QVERIFY2(contents->height() >= least.height() && contents->width() >= least.width(), qPrintable(where));
            // No group is squeezed below what its rows need: they would be drawn over each other.
            for (const QGroupBox* box : contents->findChildren<QGroupBox*>()) {
                // A hidden group takes no room and one without a layout has no rows to measure, so
                // neither has a size to compare.
                if (!box->isVisible() || !box->layout())
                    continue;
                // The total includes the margins around the rows, which makes it comparable with
                // the outer size of the group box.
                const QSize need = box->layout()->totalMinimumSize();
                QVERIFY2(box->height() >= need.height() && box->width() >= need.width(),
                         qPrintable(QString("%1, %2: %3 x %4 of %5 x %6")
                                        .arg(where, box->title()).arg(box->width()).arg(box->height())
                                        .arg(need.width()).arg(need.height())));
            }
            QVERIFY2(contents->width() <= area->viewport()->width(), qPrintable(where));
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(where));
            // Checked in both directions: the bar must appear when the contents need more height
            // than the viewport has, and must stay away when they fit.
            QCOMPARE(area->verticalScrollBar()->isVisible(), least.height() > area->viewport()->height());
            anyScrolls = anyScrolls || area->verticalScrollBar()->isVisible();
        }
        // One scrolling page is enough for 1, while 0 demands that no page scrolled. This can only
        // be judged after the loop has visited every tab.
        if (scrolls != -1)
            QCOMPARE(anyScrolls, scrolls == 1);
    }

    // The low four bits of subFolder hold the folder choice, one bit per choice, and none set
    // means no sub-folder. A click replaces those four and must leave bits 4 to 7 alone.
    void subFolderButtons_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("nameBoxEnabled");
        // 0x24 is 0x20 + 0x04. The click clears 0x04, sets 0x01 and keeps 0x20, which gives 0x21.
        QTest::newRow("date after serial") << 0x24 << "m_radioButtonSubFolderDate" << 0x21 << false;
        QTest::newRow("none keeps bit 4") << 0x18 << "m_radioButtonSubFolderNone" << 0x10 << false;
        QTest::newRow("description") << 0x11 << "m_radioButtonSubFolderDescription" << 0x18 << true;
        // 0xE8 is 0xE0 + 0x08. The description bit 0x08 gives way to 0x02 and the upper three bits
        // stay, giving 0xE2.
        QTest::newRow("device name keeps bits 5-7") << 0xE8 << "m_radioButtonSubFolderDeviceName" << 0xE2 << false;
    }
    void subFolderButtons()
    {
        QFETCH(int, before);
        QFETCH(QString, button);
        QFETCH(int, after);
        QFETCH(bool, nameBoxEnabled);
        settingStruct s = storedRecord();
        s.subFolder = uint8_t(before);
        CSettings d(nullptr, &s);
        child<QRadioButton>(d, button.toLatin1())->click();
        QCOMPARE(int(s.subFolder), after);
        auto* nameBox = child<QCheckBox>(d, "m_checkBoxDescriptionFileName");
        // The box is usable only with the description folder. In the row "none keeps bit 4" it is
        // therefore disabled and still ticked, since 0x10 is left in the record.
        QCOMPARE(nameBox->isEnabled(), nameBoxEnabled);
        // The file-name bit is shown whether or not its box can be used.
        QCOMPARE(nameBox->isChecked(), bool(after & 0x10));
        // Looked up again after the click to show that refreshing the controls from the record
        // leaves the clicked button selected.
        QVERIFY(child<QRadioButton>(d, button.toLatin1())->isChecked());
    }

    void dataSections_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("checked");
        // At least one section has to remain. Clicking the last one leaves the bit set and the box
        // ticked, although a plain check box would have toggled.
        QTest::newRow("only section stays") << int(DataData) << "m_checkBoxDataAddData" << int(DataData) << true;
        QTest::newRow("one of two goes") << int(DataSpec | DataData) << "m_checkBoxDataAddSpec" << int(DataData) << false;
        QTest::newRow("added") << int(DataSpec) << "m_checkBoxDataAddStat" << int(DataSpec | DataStatistics) << true;
    }
    void dataSections()
    {
        QFETCH(int, before);
        QFETCH(QString, box);
        QFETCH(int, after);
        QFETCH(bool, checked);
        settingStruct s = storedRecord();
        // Adds a colour choice and one further bit to every row. Both must survive the click,
        // which shows that only the section's own bit is changed.
        s.dataStatus = uint16_t(before | DataColorText | 0x0100);
        CSettings d(nullptr, &s);
        auto* b = child<QCheckBox>(d, box.toLatin1());
        b->click();
        QCOMPARE(int(s.dataStatus), after | DataColorText | 0x0100);
        QCOMPARE(b->isChecked(), checked);
        // The colour choice applies to the data section only.
        QCOMPARE(child<QRadioButton>(d, "m_radioButtonDataTextColor")->isEnabled(), bool(after & DataData));
    }

    void dataColoursAndSync()
    {
        settingStruct s = storedRecord();
        // The buttons allow one colour, but a stored record can carry two. Choosing a third must
        // clear both old bits and not just one of them.
        s.dataStatus = DataData | DataColorBlack | DataColorText;  // two colours stored
        CSettings d(nullptr, &s);
        child<QRadioButton>(d, "m_radioButtonDataBackgroundColor")->click();
        QCOMPARE(int(s.dataStatus), int(DataData | DataColorBackground));
        QVERIFY(!child<QRadioButton>(d, "m_radioButtonDataBlack")->isChecked());
        child<QCheckBox>(d, "m_checkBoxDataMultiLinkSyncFirstRec")->click();
        // The two alignment boxes share this single bit: set means first record, clear means time.
        // Ticking one therefore unticks the other.
        QVERIFY(s.dataStatus & DataAlignFirstRecord);
        QVERIFY(!child<QCheckBox>(d, "m_checkBoxDataMultiLinkSyncTime")->isChecked());
        child<QCheckBox>(d, "m_checkBoxDataMultiLinkSyncTime")->click();
        QVERIFY(!(s.dataStatus & DataAlignFirstRecord));
    }

    void fahrenheitLabels()
    {
        settingStruct s = storedRecord();
        CSettings d(nullptr, &s);
        auto* unit = child<QComboBox>(d, "m_comboBoxTemperatureUnit");
        // Index 1 is Fahrenheit. Only the Y1 labels carry the temperature unit; Y2 is relative
        // humidity and must read the same in either mode.
        unit->setCurrentIndex(1);
        QVERIFY(!s.modeCelsius);
        QCOMPARE(child<QLabel>(d, "m_labelPdfRangeMaxY1")->text(), QString::fromUtf8("Y Max (°F)"));
        QCOMPARE(child<QLabel>(d, "m_labelPdfRangeMinY1")->text(), QString::fromUtf8("Y Min (°F)"));
        QCOMPARE(child<QLabel>(d, "m_labelPdfRangeMaxY2")->text(), QString("Y Max (%R.H.)"));
        QCOMPARE(child<QLabel>(d, "m_labelPdfRangeMinY2")->text(), QString("Y Min (%R.H.)"));
        // Going back shows that the labels follow every change and are not set just once.
        unit->setCurrentIndex(0);
        QVERIFY(s.modeCelsius);
        QCOMPARE(child<QLabel>(d, "m_labelPdfRangeMaxY1")->text(), QString::fromUtf8("Y Max (°C)"));
    }

    void automationAndLoggerBoxes()
    {
        settingStruct s = storedRecord();
        s.automtion = 0x7F00;  // bits 8 to 14 are not the dialog's
        CSettings d(nullptr, &s);
        QVERIFY(!child<QComboBox>(d, "m_comboBoxTab")->isEnabled());
        // The list of tabs can be used only while this box is ticked. The tab itself is kept in
        // autoSetTab, apart from the automation bits.
        child<QCheckBox>(d, "m_checkBoxSetTab")->click();
        QVERIFY(child<QComboBox>(d, "m_comboBoxTab")->isEnabled());
        child<QComboBox>(d, "m_comboBoxTab")->setCurrentIndex(4);
        for (const char* name : {"m_checkBoxAutoVtd", "m_checkBoxAutoTxt", "m_checkBoxAutoCsv", "m_checkBoxAutoPdf",
                                 "m_checkBoxAutoJpg", "m_checkBoxAutoOpenPdf", "m_checkBoxAddDateTimeVtd",
                                 "m_checkBoxSettingsAutoReload"})
            child<QCheckBox>(d, name)->click();
        // The record started with bits 8 to 14. This box and the eight clicked in the loop add the
        // nine remaining ones, bits 0 to 7 and bit 15, so 0xFFFF proves that each box owns a bit
        // and none clears a foreign one.
        QCOMPARE(int(s.automtion), 0xFFFF);
        QCOMPARE(s.autoSetTab, 4);
        child<QCheckBox>(d, "m_checkBoxSettingsBeepAlarm")->click();
        // Compares the whole word and not just the one bit, so a second bit set by mistake would
        // be noticed.
        QCOMPARE(s.loggerStatus, uint32_t(LoggerBeepAlarm));
    }

    void zoneChosenInList_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("moment");
        // Bit 3 of the code marks daylight time: New York goes from 0x54 in January to 0x5C in
        // July, and Berlin from 0x10 to 0x18.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("offset");
        const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime july(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("Kolkata") << "Asia/Kolkata" << january << 0x52 << "+5:30";
        QTest::newRow("New York January") << "America/New_York" << january << 0x54 << "-5:00";
        // The text keeps the standard offset and adds the word. In July New York is really four
        // hours behind UTC, yet -5:00 is what is shown.
        QTest::newRow("New York July") << "America/New_York" << july << 0x5C << "-5:00 Daylight";
        QTest::newRow("Berlin January") << "Europe/Berlin" << january << 0x10 << "+1:00";
        QTest::newRow("Berlin July") << "Europe/Berlin" << july << 0x18 << "+1:00 Daylight";
        QTest::newRow("St Johns January") << "America/St_Johns" << january << 0x36 << "-3:30";
    }
    void zoneChosenInList()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, moment);
        QFETCH(int, code);
        QFETCH(QString, offset);
        // Replaces the moment pinned by init(), and does so before the dialog is built, because
        // the code depends on whether daylight time is in force at that moment.
        Clock::pin(moment);
        settingStruct s = storedRecord();
        // The stored record already names Berlin, and a combo box reports no change when its
        // current index is set again. Starting from UTC makes the Berlin rows a real choice.
        s.timeZone = "UTC";
        CSettings d(nullptr, &s);
        auto* list = child<QComboBox>(d, "m_comboBoxTimeZone");
        const int index = list->findText(zone);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        QCOMPARE(s.timeZone, zone);
        QCOMPARE(s.GMT, code);
        const QString description = child<QLabel>(d, "m_labelTimeZoneDescription")->text();
        // The space after the name keeps a longer zone name with the same beginning from matching.
        QVERIFY2(description.startsWith("Location: " + zone + " "), qPrintable(description));
        QVERIFY2(description.contains(" GMT:" + offset + " "), qPrintable(description));
        // The offset check alone would let "+1:00 Daylight" pass for "+1:00", so the ending is
        // compared with bit 3 as well.
        QCOMPARE(description.endsWith("Daylight time"), bool(code & 8));
        QCOMPARE(CSettings::TimeZoneCodeText(code), offset);
    }

    void unknownStoredZoneBecomesFirstId()
    {
        settingStruct s = storedRecord();
        s.timeZone = "Mars/Olympus_Mons";
        s.GMT = 0x7F;
        {
            // The inner block destroys the dialog before the record is read, so the values checked
            // are those left after closing and destruction.
            CSettings d(nullptr, &s);
            d.close();
        }
        const QByteArray first = QTimeZone::availableTimeZoneIds().value(0);
        QCOMPARE(s.timeZone, QString::fromLatin1(first));
        // Worked out with the dialog's own function, since which zone comes first depends on the
        // system. The stale 0x7F must not stay behind with the new name.
        QCOMPARE(s.GMT, CSettings::TimeZoneCode(QTimeZone(first), Clock::nowUtc()));
    }

    void clockLabelTicks()
    {
        settingStruct s = storedRecord();
        s.timeZone = "Asia/Kolkata";
        CSettings d(nullptr, &s);
        auto* label = child<QLabel>(d, "m_labelTimeZoneCurrentTime");
        // Kolkata is 5:30 ahead of UTC, so the pinned 12:00:00 reads 17:30:00. The label is
        // already filled before the dialog is shown.
        QCOMPARE(label->text(), QString("Current Time at specified location: 15/01/2026 17:30:00"));
        // Moves the pinned time by seven seconds and leaves it there. The label has to catch up by
        // its own timer, and the expected text holds however long that takes.
        Clock::pin(QDateTime(QDate(2026, 1, 15), QTime(12, 0, 7), Qt::UTC));
        d.show();
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("Current Time at specified location: 15/01/2026 17:30:07"), 30000);
    }

    void languageChange_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("language");
        // The language number is the item's index in the list. An entry the dialog does not know
        // falls back to 3, English.
        QTest::newRow("Deutsch") << "Deutsch" << 2;
        QTest::newRow("Vietnamese") << "Vietnamese" << 11;
        QTest::newRow("Chinese") << "Chinese" << 0;
        QTest::newRow("unknown item") << "Klingon" << 3;
    }
    void languageChange()
    {
        QFETCH(QString, item);
        QFETCH(int, language);
        settingStruct s = storedRecord();
        // None of the rows expects 5, so the record must really have been written for a row to
        // pass.
        s.language = 5;
        CSettings d(nullptr, &s);
        auto* list = child<QComboBox>(d, "m_comboBoxLanguage");
        // Appended as a thirteenth entry at index 12. The expected 3 shows that an unknown name is
        // not stored by its index.
        if (list->findText(item) < 0)
            list->addItem(item);
        QString title, text;
        // The message box is modal and opens inside setCurrentIndex(), so its answer has to be
        // ready before that call; otherwise the call would wait for a user.
        ModalDriver driver;
        driver.add([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            // Title and text are copied out while the box is open. If no box appears they stay
            // empty and the comparisons below fail.
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        list->setCurrentIndex(list->findText(item));
        QCOMPARE(s.language, language);
        QCOMPARE(title, QString("Brelvana Manager 1.26.01"));
        QCOMPARE(text, QString("Please, restart the application."));
    }

    void graphColourEdit_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("chosen") << false;
        QTest::newRow("cancelled") << true;
    }
    void graphColourEdit()
    {
        QFETCH(bool, cancel);
        settingStruct s = storedRecord();
        CSettings d(nullptr, &s);
        auto* theme = child<QComboBox>(d, "m_comboBoxTheme");
        // Starts from a named theme so that the fall back to "-" can be seen, and gives the grid
        // the 76, 76, 76 that the cancelled row expects to keep.
        theme->setCurrentIndex(3);
        QCOMPARE(s.currentGraphTheme, 3);
        ModalDriver driver;
        driver.add(cancel ? ModalDriver::reject() : ModalDriver::chooseColour(QColor(10, 20, 30)));
        child<QPushButton>(d, "m_pushButtonGridColor")->click();
        // Exactly one dialog was opened, and it was the colour picker.
        QCOMPARE(driver.seen, QStringList{"QColorDialog"});
        const QColor expected = cancel ? QColor(76, 76, 76) : QColor(10, 20, 30);
        QCOMPARE(s.gridColor, expected);
        QCOMPARE(child<QPushButton>(d, "m_pushButtonGridColor")->styleSheet(),
                 QString("background-color: rgb(%1);").arg(CSettings::FillRgbString(expected)));
        // Holds for both rows: pressing the colour button moves the theme to "-" even when the
        // picker is cancelled and the colour stays.
        QCOMPARE(s.currentGraphTheme, 0);
        QCOMPARE(theme->currentText(), QString("-"));
    }

    void widthsAndThemes()
    {
        settingStruct s = storedRecord();
        CSettings d(nullptr, &s);
        auto* theme = child<QComboBox>(d, "m_comboBoxTheme");
        theme->setCurrentIndex(3);
        QCOMPARE(child<QPushButton>(d, "m_pushButtonBackgroundColor")->styleSheet(),
                 QString("background-color: rgb(0,0,0);"));
        QCOMPARE(child<QSpinBox>(d, "m_spinBoxTextSize")->value(), 12);
        // A change to a graph width counts as an edit of the theme, so the list falls back to "-".
        // The new 7 must survive that.
        child<QSpinBox>(d, "m_spinBoxCurveWidth")->setValue(7);
        QCOMPARE(s.curveWidth, 7);
        QCOMPARE(theme->currentIndex(), 0);
        // "-" keeps the dark colours and resets the widths.
        theme->setCurrentIndex(3);
        // Picked by hand, "-" behaves differently from the fall back above: the widths are reset,
        // here from 7 to 3. Theme 3 is selected first because setting index 0 again would report
        // no change.
        theme->setCurrentIndex(0);
        QCOMPARE(s.backgroundColor, QColor(0, 0, 0));
        QCOMPARE(s.curveColor, QColor(255, 255, 0));
        QCOMPARE(s.curveWidth, 3);
        // A logger-PDF width is no graph edit.
        theme->setCurrentIndex(2);
        child<QSpinBox>(d, "m_spinBoxLogPdfAlarmWidthH")->setValue(9);
        QCOMPARE(s.logPdfAlarmWidthH, 9);
        QCOMPARE(s.currentGraphTheme, 2);
        // The alarm-style pair stays exclusive through the slots, apart from the legend pair.
        child<QRadioButton>(d, "m_radioButtonShowLegendDescription")->click();
        QVERIFY(s.showLegendDescription && !s.showLegendSerial);
        child<QRadioButton>(d, "m_radioButtonStyleFilled")->click();
        QCOMPARE(s.alarmStyle, 2);
        QVERIFY(!child<QRadioButton>(d, "m_radioButtonStyleLines")->isChecked());
        // Radio buttons under one parent exclude each other by default. The legend choice staying
        // ticked shows that a click on a style does not reach across to it.
        QVERIFY(child<QRadioButton>(d, "m_radioButtonShowLegendDescription")->isChecked());
        // The push button beside the option selects the style as well, and must move both radio
        // buttons with it.
        child<QPushButton>(d, "m_pushButtonAlarmStyleLines")->click();
        QCOMPARE(s.alarmStyle, 1);
        QVERIFY(child<QRadioButton>(d, "m_radioButtonStyleLines")->isChecked());
        QVERIFY(!child<QRadioButton>(d, "m_radioButtonStyleFilled")->isChecked());
    }

    void pdfDefaultLeavesGraphAlone()
    {
        settingStruct s = storedRecord();
        // Values unlike the defaults, so that the reset can be told from doing nothing.
        s.curveLogPdfColor = QColor(1, 1, 1);
        s.curveLogPdfWidth = 9;
        CSettings d(nullptr, &s);
        child<QComboBox>(d, "m_comboBoxTheme")->setCurrentIndex(3);
        // Copied after the theme has been applied, so the comparison is with the colours in force
        // just before the button is pressed.
        const settingStruct before = s;
        child<QPushButton>(d, "m_pushButtonLogPdfDefault")->click();
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.curveLogPdfWidth, 2);
        QCOMPARE(child<QPushButton>(d, "m_pushButtonPdfCurveColor")->styleSheet(),
                 QString("background-color: rgb(127,0,127);"));
        // The logger PDF has its own colours and widths, so resetting them is no graph edit and
        // the theme stays selected.
        QCOMPARE(s.currentGraphTheme, 3);
        QCOMPARE(s.backgroundColor, before.backgroundColor);
        QCOMPARE(s.curveColor, before.curveColor);
        QCOMPARE(s.gridColor, before.gridColor);
        QCOMPARE(s.alarmHHColor, before.alarmHHColor);
    }

    void activationEnergy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("language");  // of the interface
        // 83.1447 here means the entry was refused and the stored value kept.
        QTest::addColumn<double>("stored");
        const int english = 3, german = 2;
        QTest::newRow("number") << "90.5" << english << 90.5;
        QTest::newRow("text") << "abc" << english << 83.1447;
        QTest::newRow("zero") << "0" << english << 83.1447;
        QTest::newRow("negative") << "-12" << english << 83.1447;
        // "inf" can be read as a floating-point number, so a check for greater than zero alone
        // would let it in.
        QTest::newRow("infinite") << "inf" << english << 83.1447;
        QTest::newRow("interface's decimal comma") << "90,5" << german << 90.5;
        QTest::newRow("point in a German interface") << "90.5" << german << 90.5;
        // Refused outright: the comma is neither dropped to give 905 nor taken for a decimal
        // point.
        QTest::newRow("comma in an English interface") << "90,5" << english << 83.1447;
        // A German reader would take this for 1090.5, but group separators are not accepted in any
        // row.
        QTest::newRow("group separator") << "1.090,5" << german << 83.1447;
    }
    void activationEnergy()
    {
        QFETCH(QString, typed);
        QFETCH(int, language);
        QFETCH(double, stored);
        settingStruct s = storedRecord();
        // Set before construction, so the dialog is built with the language whose decimal sign is
        // being tested.
        s.language = language;
        CSettings d(nullptr, &s);
        auto* edit = child<QLineEdit>(d, "m_lineEditSettingsMktActivationEnergy");
        edit->setText(typed);
        // setText() does not emit this signal, which normally comes with Enter or loss of focus,
        // so the test sends it by hand.
        emit edit->editingFinished();
        QCOMPARE(s.mktActivationEvergy, stored);
        // A value taken stays as typed; a refused one shows the stored value again.
        const bool taken = stored != 83.1447;
        QCOMPARE(edit->text(), taken ? typed : QString::number(stored, 'g', 6));
    }

    void foldersAndUserPath()
    {
        settingStruct s = storedRecord();
        s.HomePath = "/old/home";
        CSettings d(nullptr, &s);
        auto* home = child<QLineEdit>(d, "m_lineEditSettingsHomePath");
        QCOMPARE(home->text(), QString("/old/home"));
        home->setText("/typed/home");
        emit home->editingFinished();
        QCOMPARE(s.HomePath, QString("/typed/home"));

        // A cancelled picker changes nothing; a chosen folder replaces the setting.
        ModalDriver driver;
        driver.add(ModalDriver::reject());
        child<QPushButton>(d, "m_pushButtonCalHomePath")->click();
        // Waits until the driver has met the first picker, so its rejection is over before the
        // answer for the second one is added.
        QTRY_COMPARE(driver.seen.size(), 1);
        QVERIFY(s.CalHomePath.isEmpty());
        driver.add(ModalDriver::chooseFile(testkit::home()));
        child<QPushButton>(d, "m_pushButtonCalHomePath")->click();
        QCOMPARE(s.CalHomePath, testkit::home());
        QCOMPARE(child<QLineEdit>(d, "m_lineEditSettingsCalHomePath")->text(), testkit::home());

        // With the local mode of a fresh record the remote path cannot be edited; choosing remote
        // enables both the field and its button.
        QVERIFY(!child<QLineEdit>(d, "m_lineEditUARemotePath")->isEnabled());
        child<QRadioButton>(d, "m_radioButtonUARemote")->click();
        QCOMPARE(s.modeRemoteFilePathUA, 1);
        QVERIFY(child<QLineEdit>(d, "m_lineEditUARemotePath")->isEnabled());
        QVERIFY(child<QPushButton>(d, "m_pushButtonUAPath")->isEnabled());
        child<QRadioButton>(d, "m_radioButtonUALocal")->click();
        QCOMPARE(s.modeRemoteFilePathUA, 0);
    }

    void rangeEditWithoutRecording()
    {
        settingStruct s = storedRecord();
        CSettings d(nullptr, &s);
        auto* manual = child<QCheckBox>(d, "m_checkBoxManualRange1");
        QVERIFY(!manual->isChecked());
        // setValue() works on a disabled control too, and 40 lies within the form's 1 to 99. The
        // change ticks manual mode for its own axis and leaves the second one alone.
        child<QSpinBox>(d, "m_spinBoxPdfRangeMaxY1")->setValue(40);
        QVERIFY(manual->isChecked());
        QVERIFY(!child<QCheckBox>(d, "m_checkBoxManualRange2")->isChecked());
        // Without a recording the graph's range goes nowhere and ticks nothing.
        child<QPushButton>(d, "m_pushButtonPdfRangeGetFromGraph2")->click();
        QVERIFY(!child<QCheckBox>(d, "m_checkBoxManualRange2")->isChecked());
        QVERIFY(manual->isChecked());
    }
};
// The class with Q_OBJECT lives in this source file, so the generated .moc has to be included
// here, after the class definition.
BRELVANA_TEST(TestSettingsDialog)
#include "tst_settingsdialog.moc"
