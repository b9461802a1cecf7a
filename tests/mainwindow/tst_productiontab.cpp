/*
 * Works the production tab through its own widgets and compares three things: the fields of
 * app->setting, what the controls show, and what has reached storage. init() gives each test
 * function, and each data row, a new window with known settings; cleanup() closes it again. Tests
 * act by clicking option boxes or through finishEditing(), and where a setting is written
 * directly, UpdateControls() usually follows so that the widgets catch up. Storage is checked by
 * building a second CMainApp, or with stored(), because reading app->setting back would show just
 * the value in memory.
 */
#include "brelvanatest.h"
#include "quietwindow.h"
#include "clock.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

// The production tab: option bits and their exclusions, the enabling rules, the
// settings fields, the serial and barcode fields and the calibration position.
class TestProductionTab : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QCheckBox* box(const char* name) { return window->findChild<QCheckBox*>(QString("m_checkBoxProd") + name); }
    // Stands in for a user who types and leaves the field. QLineEdit::setText() does not emit
    // editingFinished, so the signal is emitted by hand; without it the handlers that take over
    // the text would not run. Emitting it directly also works on a disabled field.
    void finishEditing(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        emit field->editingFinished();
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so bits and
    // serials set by one row do not reach the next.
    void init()
    {
        openWindow();
        // With no bit set, all option boxes start unchecked, so the first click on a box in a test
        // turns its option on and the second turns it off. The tests count their clicks from this
        // state.
        app->setting.prodStatus = 0;
        app->setting.prodDeviceName = "v7LcdMu";
        app->setting.prodPath.clear();
        app->setting.prodSerial.clear();
        // The assignments above change plain fields and signal nothing; this call brings the
        // widgets in line with them.
        window->UpdateControls();
        // A fixed time makes whatever the tested code takes from Clock the same on each run.
        Clock::pin(QDateTime(QDate(2025, 11, 3), QTime(9, 0)));
    }
    // Qt Test runs this after a failed row too. The pin is static state that would outlast the
    // window, so it has to be released here or it would carry over into the next test.
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    // The order counts as well as the names: turnOffFollowsDeviceName() picks the types by index,
    // with uKeg at 4. The current text shows that UpdateControls() selected the device name set in
    // init().
    void deviceTypesListed()
    {
        QStringList items;
        for (int i = 0; i < ui->m_comboBoxProdDeviceType->count(); ++i)
            items << ui->m_comboBoxProdDeviceType->itemText(i);
        QCOMPARE(items, QStringList({"v7", "v7Mu", "v7LcdSu", "v7LcdMu", "uKeg"}));
        QCOMPARE(ui->m_comboBoxProdDeviceType->currentText(), QString("v7LcdMu"));
    }

    // Each click toggles a box, so a row is a sequence and its order matters. The expected value
    // is what remains of the three bits after the last click.
    void exclusions_data()
    {
        QTest::addColumn<QStringList>("clicks");  // boxes clicked in turn
        QTest::addColumn<quint32>("bits");        // bits 15, 16 and 18 afterwards
        // The bits go from 0x8000 to 0x18000 with the statement added, then to 0x40000, as the
        // server calibration removes both others.
        QTest::newRow("server calibration clears both") << QStringList{"CleanCalibration", "StatementOfAccuracy", "GetCalibration"} << quint32(0x40000);
        QTest::newRow("clean calibration clears server") << QStringList{"GetCalibration", "CleanCalibration"} << quint32(0x8000);
        QTest::newRow("statement clears server") << QStringList{"GetCalibration", "StatementOfAccuracy"} << quint32(0x10000);
        // The second click on the statement unchecks it: 0x8000, 0x18000, then back to 0x8000.
        // Clean calibration has to survive that.
        QTest::newRow("unchecking clears nothing else") << QStringList{"CleanCalibration", "StatementOfAccuracy", "StatementOfAccuracy"} << quint32(0x8000);
    }
    void exclusions()
    {
        QFETCH(QStringList, clicks);
        QFETCH(quint32, bits);
        for (const QString& name : clicks)
            box(name.toLatin1())->click();
        // 0x58000 is 0x8000 + 0x10000 + 0x40000, the three bits that exclude each other; the mask
        // keeps other options out of the comparison.
        QCOMPARE(app->setting.prodStatus & 0x58000, bits);
        // The boxes are checked apart from the bits, since an exclusion has to uncheck the other
        // box as well as clear its bit.
        QCOMPARE(box("CleanCalibration")->isChecked(), bool(bits & 0x8000));
        QCOMPARE(box("StatementOfAccuracy")->isChecked(), bool(bits & 0x10000));
        QCOMPARE(box("GetCalibration")->isChecked(), bool(bits & 0x40000));
        // Stored at once.
        CMainApp other;
        QCOMPARE(other.setting.prodStatus & 0x58000, bits);
    }

    // Checks the dependency in both directions. Switching the version check off must clear bit
    // 0x200 and uncheck the upgrade box, not just disable it; otherwise the upgrade option would
    // remain set behind a box the user cannot click.
    void versionCheckGovernsUpgrade()
    {
        box("CheckVersion")->click();
        QVERIFY(box("UpgradeFirmware")->isEnabled());
        box("UpgradeFirmware")->click();
        QVERIFY(app->setting.prodStatus & 0x200);
        QVERIFY(ui->m_lineEditProdFirmwareFile->isEnabled());
        QVERIFY(ui->m_lineEditProdVersion->isEnabled());
        box("CheckVersion")->click();
        QVERIFY(!(app->setting.prodStatus & 0x200));
        QVERIFY(!box("UpgradeFirmware")->isChecked());
        QVERIFY(!box("UpgradeFirmware")->isEnabled());
        QVERIFY(!ui->m_lineEditProdFirmwareFile->isEnabled());
        QVERIFY(!ui->m_lineEditProdVersion->isEnabled());
    }

    // The index is the position in the combo box, in the order that deviceTypesListed() checks.
    void turnOffFollowsDeviceName_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("kept");
        QTest::newRow("v7") << 0 << true;
        QTest::newRow("v7Mu") << 1 << true;
        QTest::newRow("v7LcdSu") << 2 << true;
        QTest::newRow("v7LcdMu") << 3 << true;
        QTest::newRow("uKeg") << 4 << false;
    }
    void turnOffFollowsDeviceName()
    {
        QFETCH(int, index);
        QFETCH(bool, kept);
        // Starts from a type other than the one under test, because setting a combo box to the
        // index it already has signals no change. Row 0 starts at 1 and the others at 0; init()
        // leaves the box at index 3, so the v7LcdMu row would otherwise change nothing.
        ui->m_comboBoxProdDeviceType->setCurrentIndex(index == 0 ? 1 : 0);
        // Both possible starting types, v7 and v7Mu, allow this option. That is needed here, as
        // click() does nothing on a disabled box.
        box("TurnOffLogger")->click();
        QVERIFY(app->setting.prodStatus & 0x1000);
        ui->m_comboBoxProdDeviceType->setCurrentIndex(index);
        QCOMPARE(app->setting.prodDeviceName, ui->m_comboBoxProdDeviceType->itemText(index));
        // For uKeg the bit, the check mark and the enabling must all go together; for the other
        // types all three must stay.
        QCOMPARE(bool(app->setting.prodStatus & 0x1000), kept);
        QCOMPARE(box("TurnOffLogger")->isChecked(), kept);
        QCOMPARE(box("TurnOffLogger")->isEnabled(), kept);
    }

    void fileOptionsNeedTheFolder()
    {
        // Set without UpdateControls(), so the boxes still show the state from init(). That
        // SaveVtd is found checked below proves that finishing the path edit refreshes them from
        // the bits.
        app->setting.prodStatus = 0x4 | 0x80;
        finishEditing(ui->m_lineEditProdPath, testkit::root() + "/missing");
        QCOMPARE(app->setting.prodPath, testkit::root() + "/missing");
        for (const char* name : {"SaveVtd", "SaveTxt", "SaveCsv", "SavePdf", "SaveLoggerPdf", "SaveJpg"})
            QVERIFY2(!box(name)->isEnabled(), name);
        // The stored bits stay.
        QCOMPARE(app->setting.prodStatus, quint32(0x84));
        // A disabled box keeps its check mark, so the user's choice is still there when a usable
        // folder is entered.
        QVERIFY(box("SaveVtd")->isChecked());
        // The folder has to exist before the edit is finished, since that is the moment at which
        // the boxes are enabled or disabled.
        QDir().mkpath(testkit::root() + "/prodfolder");
        finishEditing(ui->m_lineEditProdPath, testkit::root() + "/prodfolder");
        for (const char* name : {"SaveVtd", "SaveTxt", "SaveCsv", "SavePdf", "SaveLoggerPdf", "SaveJpg"})
            QVERIFY2(box(name)->isEnabled(), name);
    }

    // Each entry must be the object name of an existing widget, because the test dereferences what
    // findChild() returns.
    void optionsEnableTheirFields_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("widgets");
        QTest::newRow("serial") << "SerialNumber" << QStringList{"m_lineEditProdSerial", "m_pushButtonProdGenerateSerial"};
        QTest::newRow("barcode") << "BarcodeReader" << QStringList{"m_lineEditProdBarcodeSerial"};
        // One field of the temperature pair and one of the humidity pair stand for the four limit
        // fields.
        QTest::newRow("sensor limits") << "ReadSensor" << QStringList{"m_lineEditProdTempMin", "m_lineEditProdHumMax"};
        QTest::newRow("records") << "CheckNbRecMin" << QStringList{"m_lineEditProdNbRecMin", "m_pushButtonProdGetNbRec"};
        QTest::newRow("battery") << "CheckBattMin" << QStringList{"m_lineEditProdBatt", "m_pushButtonProdGetBatt"};
        QTest::newRow("resets") << "CheckNbReset" << QStringList{"m_lineEditNbResetMax"};
        QTest::newRow("template") << "Configure" << QStringList{"m_lineEditProdTemplate", "m_pushButtonProdTemplatePath"};
        QTest::newRow("description") << "IncDescriptionNumber"
                                     << QStringList{"m_lineEditProdDescriptionNumber", "m_pushButtonProdGetDescriptionName"};
        QTest::newRow("position") << "CalPos" << QStringList{"m_spinBoxProdCalCol", "m_spinBoxProdCalLevel", "m_labelProdCalRow"};
    }
    void optionsEnableTheirFields()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, widgets);
        // init() leaves the box unchecked, so the first pass clicks the option on and the second
        // clicks it off. The same widgets must follow both ways; a failure prints the widget's
        // name.
        for (bool on : {true, false}) {
            box(option.toLatin1())->click();
            for (const QString& name : widgets)
                QVERIFY2(window->findChild<QWidget*>(name)->isEnabled() == on, qPrintable(name));
        }
    }

    void typedSerialKeepsLatestOfItsPrefix()
    {
        box("SerialNumber")->click();
        finishEditing(ui->m_lineEditProdSerial, "LMFB0042");
        QCOMPARE(app->setting.prodSerial, QString("LMFB0042"));
        QCOMPARE(app->setting.latestProdSerialLM, QString("LMFB0042"));
        // The UG serial becomes the current one but leaves the latest LM serial alone, so the LM
        // numbering can go on from LMFB0042 afterwards.
        finishEditing(ui->m_lineEditProdSerial, "UG000042");
        QCOMPARE(app->setting.prodSerial, QString("UG000042"));
        QCOMPARE(app->setting.latestProdSerialLM, QString("LMFB0042"));
        CMainApp other;
        QCOMPARE(other.setting.latestProdSerialLM, QString("LMFB0042"));
        // The two serials differ in storage: the latest LM serial is found by a new CMainApp, the
        // current production serial is not.
        QVERIFY(other.setting.prodSerial.isEmpty());
    }

    void enableGeneratesIntoAnEmptyField()
    {
        // With no latest serial the numbering starts afresh, which is why 0001 is expected below.
        app->setting.latestProdSerialLM.clear();
        box("StressTestEnable")->click();
        QVERIFY(app->setting.prodStatus & 0x1);
        QCOMPARE(ui->m_lineEditProdSerial->text(), QString("LMFB0001"));
        // Switches production off again, so that the third click is once more an enabling one,
        // this time with a serial already in the field.
        box("StressTestEnable")->click();
        // Enabling must keep a serial that is already there: LMFB0077 stays and no new one is
        // generated over it.
        app->setting.prodSerial = "LMFB0077";
        window->UpdateControls();
        box("StressTestEnable")->click();
        QCOMPARE(ui->m_lineEditProdSerial->text(), QString("LMFB0077"));
        // Enabling is not stored: every start begins with production off.
        CMainApp other;
        QVERIFY(!(other.setting.prodStatus & 0x1));
    }

    void generateButton()
    {
        app->setting.latestProdSerialLM.clear();
        // Assigned directly, this serial does not pass through the field's handler and
        // latestProdSerialLM stays empty. The button is then expected to give LMFB0001, not
        // LMFA0004.
        app->setting.prodSerial = "LMFA0003";
        box("SerialNumber")->click();
        ui->m_pushButtonProdGenerateSerial->click();
        QCOMPARE(ui->m_lineEditProdSerial->text(), QString("LMFB0001"));
        // A serial typed (or given by a run) may be on a logger: the next one follows it.
        finishEditing(ui->m_lineEditProdSerial, "LMFB0042");
        ui->m_pushButtonProdGenerateSerial->click();
        // The button gave LMFB0001 before, yet the next serial is 0043 and not 0002: the typed
        // LMFB0042 has become the one to count from.
        QCOMPARE(ui->m_lineEditProdSerial->text(), QString("LMFB0043"));
    }

    void barcode_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<int>("loggerType");  // 0: no recording
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("serial");
        // The blanks are trimmed and the six characters get the prefix 1S: " FB0042 " becomes
        // FB0042, then 1SFB0042.
        QTest::newRow("plain barcode with v7") << "v7" << 0 << " FB0042 " << "1SFB0042";
        // With v7 the prefix 1M is replaced by 1S and the rest is kept, even though the current
        // logger is a multi-use one. The v7Mu row with the same scan keeps 1M.
        QTest::newRow("multi-use prefix with v7") << "v7" << 16 << "1MFB0042" << "1SFB0042";
        QTest::newRow("six characters with a multi-use logger") << "v7" << 16 << "FB0043" << "1SFB0043";
        QTest::newRow("v7Mu keeps the barcode") << "v7Mu" << 16 << "1MFB0042" << "1MFB0042";
        QTest::newRow("v7Mu keeps six characters") << "v7Mu" << 16 << "FB0042" << "FB0042";
    }
    void barcode()
    {
        QFETCH(QString, deviceName);
        QFETCH(int, loggerType);
        QFETCH(QString, scanned);
        QFETCH(QString, serial);
        // The record carries nothing but its type and is made the current logger, so the barcode
        // is handled with a logger of that type present.
        if (loggerType) {
            loggerStruct rec;
            rec.loggerType = quint16(loggerType);
            app->loggerList.append(rec);
            app->currentLogger = 0;
        }
        app->setting.prodDeviceName = deviceName;
        // Bit 0x1 enables production and 0x4000 the barcode option. Setting them directly avoids a
        // click on the enabling box, which would generate a serial into the empty field and blur
        // the result.
        app->setting.prodStatus = 0x1 | 0x4000;
        window->UpdateControls();
        ui->m_lineEditProdBarcodeSerial->setText(scanned);
        // Without a recording the change of text alone has to fill prodSerial, as after a scan;
        // with one, the edit is finished as well.
        if (loggerType)
            emit ui->m_lineEditProdBarcodeSerial->editingFinished();
        QCOMPARE(app->setting.prodSerial, serial);
    }

    void barcodeNeedsProductionAndItsOption()
    {
        app->setting.prodDeviceName = "v7";
        // The barcode option is on but the enabling bit 0x1 is missing. The same setText() that
        // fills the serial in barcode() must leave it empty here.
        app->setting.prodStatus = 0x4000;
        window->UpdateControls();
        ui->m_lineEditProdBarcodeSerial->setText("FB0042");
        QVERIFY(app->setting.prodSerial.isEmpty());
    }

    // The Get buttons pick their values out of texts shown by other widgets, so the wording of
    // those captions matters: a change to their form has to be matched by the code that reads
    // them.
    void getButtons()
    {
        // Each Get button is enabled by its option.
        app->setting.prodStatus = 0x2000 | 0x400000 | 0x800000 | 0x2000000;
        // A known earlier value, so that a caption without a percentage can be seen to leave it
        // unchanged.
        app->setting.prodBattMin = "70";
        window->UpdateControls();
        // This caption gives volts and no percentage, so the button must not take the 3 or the
        // 3.0; the limit stays at 70.
        ui->m_pushButtonConfigureLogger->setText("Configure (Batt. 3.0V)");
        ui->m_pushButtonProdGetBatt->click();
        QCOMPARE(app->setting.prodBattMin, QString("70"));
        ui->m_pushButtonConfigureLogger->setText("Configure (Batt = 85%)");
        ui->m_pushButtonProdGetBatt->click();
        QCOMPARE(app->setting.prodBattMin, QString("85"));
        QCOMPARE(ui->m_lineEditProdBatt->text(), QString("85"));

        // Of the three numbers the one before the slash is taken: 3456, not the 12 of the
        // percentage nor the total 16000.
        ui->m_labelProgressBar->setText("Memory Used: 12% 3456/16000");
        ui->m_pushButtonProdGetNbRec->click();
        QCOMPARE(app->setting.prodNbRecMin, QString("3456"));

        ui->m_lineEditConfFirmwareVersion->setText("5.03a");
        ui->m_pushButtonProdGetVersion->click();
        QCOMPARE(app->setting.prodVersion, QString("5.03a"));
        QCOMPARE(ui->m_lineEditProdVersion->text(), QString("5.03a"));
        // The refresh without a recording empties the configuration tab: shown again.
        ui->m_lineEditConfFirmwareVersion->setText("5.03a");
        QVERIFY(window->CompareVersions());
        // prodVersion is still 5.03a, so the comparison has to tell upper from lower case.
        ui->m_lineEditConfFirmwareVersion->setText("5.03A");
        QVERIFY(!window->CompareVersions());

        // The part after the bar is the number: "Pallet 7|0042" gives 0042, with its leading zeros
        // kept as text.
        ui->m_lineEditConfDeviceDescription->setText("Pallet 7|0042");
        ui->m_pushButtonProdGetDescriptionName->click();
        QCOMPARE(ui->m_lineEditProdDescriptionNumber->text(), QString("0042"));
        // The button fills just the field. The setting follows when the edit is finished, as
        // textSettingsStored() does for this field.
        QVERIFY(app->setting.prodDescriptionNumber.isEmpty());
        // A description without a bar holds no number, and the field keeps the 0042 from before.
        ui->m_lineEditConfDeviceDescription->setText("Pallet 8");
        ui->m_pushButtonProdGetDescriptionName->click();
        QCOMPARE(ui->m_lineEditProdDescriptionNumber->text(), QString("0042"));
    }

    void textSettingsStored()
    {
        // Enables the version field. The other two fields are edited with their options off and
        // must be stored all the same.
        box("CheckVersion")->click();
        finishEditing(ui->m_lineEditProdVersion, "6.03B");
        finishEditing(ui->m_lineEditProdTempMin, "18.5");
        finishEditing(ui->m_lineEditProdDescriptionNumber, "Run-0099");
        CMainApp other;
        QCOMPARE(other.setting.prodVersion, QString("6.03B"));
        QCOMPARE(other.setting.prodTempMin, QString("18.5"));
        QCOMPARE(other.setting.prodDescriptionNumber, QString("Run-0099"));
    }

    // A limit field takes one number, in the interface language's form or with the
    // point, and stores it with the point; any other text is refused as a calibration
    // cell refuses it (message, marked field, last limit shown and kept), so production
    // never reads a limit the user did not mean.
    void limitFields_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // 10 in the refused rows is the limit that limitFields() sets beforehand and expects to be
        // kept.
        QTest::addColumn<double>("used");  // the limit production then uses
        const int english = 3, german = 2, japanese = 9;
        const char* tMin = "m_lineEditProdTempMin";
        const char* tMax = "m_lineEditProdTempMax";
        const char* hMin = "m_lineEditProdHumMin";
        const char* hMax = "m_lineEditProdHumMax";
        QTest::newRow("English, point") << english << tMax << "30.5" << true << 30.5;
        QTest::newRow("English, negative") << english << tMin << "-20.5" << true << -20.5;
        QTest::newRow("English, blanks around") << english << hMin << " 25 " << true << 25.0;
        // An empty field is accepted: it is stored as an empty text, which ReadLimit() reads as 0.
        QTest::newRow("English, empty") << english << hMax << "" << true << 0.0;
        QTest::newRow("English, comma") << english << tMax << "30,5" << false << 10.0;
        // Taken as a decimal or a group sign, the comma would give 1 or 1000; the text is refused
        // rather than settled either way.
        QTest::newRow("English, group separator") << english << tMax << "1,000" << false << 10.0;
        QTest::newRow("English, unit") << english << tMax << QString::fromUtf8("30.5°C") << false << 10.0;
        QTest::newRow("English, two numbers") << english << hMax << "30 40" << false << 10.0;
        QTest::newRow("English, word") << english << hMin << "warm" << false << 10.0;
        QTest::newRow("German, comma") << german << tMax << "30,5" << true << 30.5;
        QTest::newRow("German, negative comma") << german << tMin << "-20,5" << true << -20.5;
        QTest::newRow("German, point") << german << hMax << "80.5" << true << 80.5;
        QTest::newRow("German, both signs") << german << tMax << "1.000,5" << false << 10.0;
        QTest::newRow("German, unit") << german << tMin << QString::fromUtf8("-20,5 °C") << false << 10.0;
        QTest::newRow("Japanese, point") << japanese << tMax << "21.5" << true << 21.5;
        QTest::newRow("Japanese, comma") << japanese << tMax << "21,5" << false << 10.0;
    }
    void limitFields()
    {
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(double, used);
        settingStruct& s = app->setting;
        s.language = language;
        // All four limits start at 10, so a refused text must leave "10" in the setting whichever
        // field the row uses.
        s.prodTempMin = s.prodTempMax = s.prodHumMin = s.prodHumMax = "10";
        // Puts the same starting values into storage, because a refused row also compares stored()
        // with "10".
        app->file->SaveSetting(&s);
        window->UpdateControls();
        auto* edit = window->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        // Chosen by the end of the field's name. As a pointer to member it reads the same limit
        // from app->setting and from the stored settings.
        QString settingStruct::*member = field.endsWith("TempMin") ? &settingStruct::prodTempMin
                                       : field.endsWith("TempMax") ? &settingStruct::prodTempMax
                                       : field.endsWith("HumMin")  ? &settingStruct::prodHumMin
                                                                   : &settingStruct::prodHumMax;
        // Points into app->setting itself, so it shows the new value after each edit without being
        // fetched again.
        QString* limitText = &(s.*member);
        // Any message found after the edit then comes from the edit; an accepted text must leave
        // the status bar empty.
        window->statusBar()->clearMessage();
        finishEditing(edit, typed);

        // No row expects -1, so a ReadLimit() that returned true without writing a value would
        // fail the comparison.
        double limit = -1.0;
        QVERIFY(CProduction::ReadLimit(*limitText, &limit));
        QCOMPARE(limit, used);
        // Stored with the point whatever the language: read the same after a change of language.
        QVERIFY2(!limitText->contains(','), qPrintable(*limitText));
        // A taken text is stored as the number written anew: "-20,5" becomes "-20.5" and " 25 "
        // becomes "25". Blank text stays empty instead of turning into "0".
        QCOMPARE(*limitText, taken ? (typed.trimmed().isEmpty() ? QString() : QString::number(used, 'g', 15))
                                   : QString("10"));
        // The field must show the stored form too, so after a refusal the typed text is replaced
        // by the last limit, 10.
        QCOMPARE(edit->text(), *limitText);
        QCOMPARE(stored().*member, *limitText);
        const bool marked = edit->palette().color(QPalette::Base) == QColor(255, 190, 190);
        QCOMPARE(marked, !taken);
        if (taken) {
            QVERIFY(edit->toolTip().isEmpty());
            QVERIFY(window->statusBar()->currentMessage().isEmpty());
        } else {
            // The calibration cells' words: the text refused, the decimal signs allowed.
            QVERIFY2(edit->toolTip().startsWith("\"" + typed + "\" is not one number"), qPrintable(edit->toolTip()));
            QCOMPARE(window->statusBar()->currentMessage(), edit->toolTip());
            // A number typed next clears the mark.
            finishEditing(edit, "12");
            // "12" has no decimal sign and so reads alike in each of the languages used here.
            QCOMPARE(*limitText, QString("12"));
            QVERIFY(edit->toolTip().isEmpty());
            QVERIFY(edit->palette().color(QPalette::Base) != QColor(255, 190, 190));
        }
    }

    // Limits stored before they were checked are read as they were written, whatever
    // the interface language is now: a decimal comma of a language that has one is
    // that comma; a text that is no number is shown marked and stops production.
    void storedLimitsReadAsWritten_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("used");
        // Typed in English, "30,5" is refused in limitFields(); already stored, the same text is
        // read as 30.5 and shown with a point.
        QTest::newRow("comma stored in German, read in English") << 3 << "30,5" << "30.5" << true << 30.5;
        QTest::newRow("comma stored in German, read in German") << 2 << "-20,5" << "-20.5" << true << -20.5;
        QTest::newRow("point, read in German") << 2 << "21.5" << "21.5" << true << 21.5;
        QTest::newRow("empty") << 3 << "" << "" << true << 0.0;
        // A text that is no number is shown unchanged, so the user can see what was stored.
        QTest::newRow("unit, read in English") << 3 << QString::fromUtf8("30.5°C") << QString::fromUtf8("30.5°C") << false << 0.0;
        QTest::newRow("both signs") << 2 << "1.000,5" << "1.000,5" << false << 0.0;
    }
    void storedLimitsReadAsWritten()
    {
        QFETCH(int, language);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, number);
        QFETCH(double, used);
        app->setting.language = language;
        // Written past the field's handler, which would have refused or rewritten some of these
        // texts.
        app->setting.prodTempMax = stored;
        window->UpdateControls();
        QCOMPARE(ui->m_lineEditProdTempMax->text(), shown);
        const bool marked = ui->m_lineEditProdTempMax->palette().color(QPalette::Base) == QColor(255, 190, 190);
        QCOMPARE(marked, !number);
        double limit = -1.0;
        // Reads the text as it was stored, not the form shown in the field, so ReadLimit() has to
        // cope with the decimal comma itself.
        QCOMPARE(CProduction::ReadLimit(stored, &limit), number);
        if (number)
            QCOMPARE(limit, used);
    }

    // The row advances first. After row 24 it returns to 1 and the column moves on, so 3/24 leads
    // to 4/1; after the last column, 10/24 leads to 1/1.
    void calibrationPosition_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("nextColumn");
        QTest::addColumn<int>("nextRow");
        QTest::newRow("next row") << 3 << 7 << 3 << 8;
        QTest::newRow("next column") << 3 << 24 << 4 << 1;
        QTest::newRow("back to the start") << 10 << 24 << 1 << 1;
    }
    void calibrationPosition()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, nextColumn);
        QFETCH(int, nextRow);
        // The data rows rely on these limits to reach the turning points. QSpinBox::setValue()
        // clamps silently, so with a smaller maximum a row would start from another position than
        // it states.
        QCOMPARE(ui->m_spinBoxProdCalCol->maximum(), 10);
        QCOMPARE(ui->m_spinBoxProdCalRow->maximum(), 24);
        QCOMPARE(ui->m_spinBoxProdCalLevel->minimum(), 0);
        ui->m_spinBoxProdCalCol->setValue(column);
        ui->m_spinBoxProdCalRow->setValue(row);
        ui->m_spinBoxProdCalLevel->setValue(0);
        window->IncreaseProdCalPos();
        // The level starts at -1 because 0 is the expected answer: GetProdCalPos() has to write
        // it. The arguments go row, column, level, unlike the column-first order of the data.
        int r = 0, c = 0, l = -1;
        window->GetProdCalPos(&r, &c, &l);
        QCOMPARE(c, nextColumn);
        QCOMPARE(r, nextRow);
        // Moving on does not change the level, not even when the position returns to the start.
        QCOMPARE(l, 0);
    }

    // Calls the window's method directly, with no logger or recording set up, and expects the text
    // to arrive unchanged in the other tab's field.
    void serialShownInConfigurationTab()
    {
        window->UpdateSerialNumberControl("LMFB0042");
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("LMFB0042"));
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it, as done below.
BRELVANA_TEST(TestProductionTab)
#include "tst_productiontab.moc"
