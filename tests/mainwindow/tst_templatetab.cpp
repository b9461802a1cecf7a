// The template tab: selecting a button switches production on with its template,
// the refusals, administrator mode and the button dialog.
#include "boxvolume.h"
#include "brelvanatest.h"
#include "quietwindow.h"
#include "cmainapp.h"
#include "ctemplatebutton.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "ui_mainwindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {
// A logger's data file, laid out away from the volumes so that the poll leaves it alone:
// it begins with the image, as a saved recording does.
QString templateFile(const QString& model)
{
    // Box and logger files share this one folder, and mkpath() also succeeds when it already
    // exists, so a test may ask for several templates.
    const QString root = testkit::root() + "/templates";
    QDir().mkpath(root);
    // Only "uKeg" is laid out as a box, with an internal and an external temperature series; any
    // other model goes to the logger layout below, with temperatures and humidities.
    if (model == "uKeg") {
        BoxVolume::Params p;
        p.label = "box";
        p.internal = {4.0, 4.5};
        p.external = {-18.0, -18.5};
        return BoxVolume::layOut(root, p);
    }
    LoggerVolume::Params p;
    p.label = model;
    p.model = model;
    p.temperatures = {20.5, 21.0};
    p.humidities = {40.0, 41.0};
    return LoggerVolume::layOut(root, p);
}

// The path is fixed, so each call overwrites the same file; save() takes the PNG format from the
// suffix.
QString picture()
{
    const QString path = testkit::root() + "/button.png";
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path);
    return path;
}
}  // namespace

// Widgets count from 1 and the records in templateButtons from 0: button(4) shows
// templateButtons[3], and app->templateIndex is then 3, or -1 when nothing is selected. The
// window, app and ui used throughout come from the fixture and are renewed for each test.
class TestTemplateTab : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QPushButton* button(int n) { return window->findChild<QPushButton*>(QString("m_pushButtonTemplate_%1").arg(n)); }
    // Numbered like button(). findChild() returns null for a name that does not exist, and the
    // tests use the result unchecked, so n must name an existing widget.
    QLabel* label(int n) { return window->findChild<QLabel*>(QString("m_labelTemplateButton_%1").arg(n)); }
    // Changes only the settings in memory and redraws nothing: a test that looks at the buttons
    // before clicking one calls UpdateTemplateButton() first. The index is the record's, one less
    // than the button's number.
    void setButton(int index, int enabled, const QString& caption, const QString& file, const QString& pict = QString())
    {
        templateButtonStruct& b = app->setting.templateButtons[index];
        b.enabled = enabled;
        b.caption = caption;
        b.templateFile = file;
        b.pictureFile = pict;
    }
    // setChecked() does not emit clicked(), so the mode is entered without the password dialog
    // that a click on the box can open. The redraw is asked for here, with the present index so
    // that the selection is kept.
    void enterAdminMode()
    {
        ui->m_checkBoxTemplateButtonAdmin->setChecked(true);
        window->UpdateTemplateButton(app->templateIndex);
    }

private slots:
    // Runs before every test and every data row, so no selection or logged-in user set on one
    // window is carried to the next. The template tab has to be in front, because leaving it drops
    // the selection.
    void init()
    {
        openWindow();
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
    }
    // Qt Test calls this also after a failed check, so the window is closed even when a test
    // returns early.
    void cleanup() { closeWindow(); }

    // The word and the ready text are separate columns because they can differ: a Solvan file
    // gives the word v7Lcd while the prompt names Solvan, and the box gives kPod while the prompt
    // says only "a logger".
    void selection_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ready");
        QTest::newRow("single-sensor LCD") << "Solvan" << 0x11 << "v7Lcd" << "Ready: Connect a Solvan...";
        QTest::newRow("multi-use") << "v7MuH" << 0x10 << "v7Mu" << "Ready: Connect a v7Mu...";
        QTest::newRow("box") << "uKeg" << 0x21 << "kPod" << "Ready: Connect a logger...";
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH" << 0x12 << "v7LcdMu" << "Ready: Connect a v7LcdMu...";
    }
    // Every option set: the selection keeps only configuring among the steps that save
    // or check, and hands the template and its model word to production.
    void selection()
    {
        QFETCH(QString, model);
        QFETCH(int, type);
        QFETCH(QString, word);
        QFETCH(QString, ready);
        const QString file = templateFile(model);
        // An empty path means that the file could not be laid out; stopping here keeps that apart
        // from a failure of the selection.
        QVERIFY(!file.isEmpty());
        // Confirms that the file is recognised as the intended type before anything derived from
        // that type is checked.
        QCOMPARE(app->GetTypeFromLoggerFile(file), type);
        setButton(3, 1, "Cold room", file);
        // With all 32 bits set, each bit that gets cleared shows up. The redraw without a
        // selection must already drop bit 0, so the status is filled again before the click.
        app->setting.prodStatus = 0xFFFFFFFF;
        window->UpdateTemplateButton(-1);
        QCOMPARE(app->setting.prodStatus & 1u, 0u);
        app->setting.prodStatus = 0xFFFFFFFF;

        button(4)->click();
        QCOMPARE(app->templateIndex, 3);
        // 1 to 7 and 10 to 17 cleared; 0 and 8 set; 18 up kept. Bit 9 (upgrade) is kept
        // by the selection, then dropped by the production tab's rule that an upgrade
        // needs the version check (bit 13).
        QCOMPARE(app->setting.prodStatus, 0xFFFC0101u);
        QCOMPARE(app->setting.prodTemplate, file);
        QCOMPARE(app->setting.prodDeviceName, word);
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), ready);
        QVERIFY(button(4)->isChecked());
        QCOMPARE(label(4)->text(), QString("Cold room"));
        // Bold red marks the selected button's label; deselecting takes the style sheet away
        // entirely, as checked at the end.
        QCOMPARE(label(4)->styleSheet(), QString("color: rgb(200, 0, 0);font-weight: bold;"));
        // Label 5 belongs to record 4, which this test leaves unset.
        QVERIFY(label(4)->isEnabled() && !label(5)->isEnabled());
        // The boxes of the production tab must follow the new status too, not only the stored
        // number.
        QVERIFY(ui->m_checkBoxProdStressTestEnable->isChecked());
        QVERIFY(ui->m_checkBoxProdConfigure->isChecked());
        QVERIFY(!ui->m_checkBoxProdSaveVtd->isChecked());

        // Pressed again: deselected, production off.
        button(4)->click();
        // Only bit 0 goes: 0xFFFC0101 becomes 0xFFFC0100. The configure step and the upper bits
        // stay, so the earlier status is not restored.
        QCOMPARE(app->templateIndex, -1);
        QCOMPARE(app->setting.prodStatus, 0xFFFC0100u);
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), QString("Select a Template"));
        QVERIFY(!button(4)->isChecked());
        QCOMPARE(label(4)->styleSheet(), QString());
    }

    void anotherTabDeselects()
    {
        // Starting from 0 shows what a selection sets by itself: bits 0 and 8, which make 0x101.
        // Changing the tab then clears bit 0 and leaves 0x100.
        setButton(0, 1, "A", templateFile("v7LcdMuH"));
        app->setting.prodStatus = 0;
        button(1)->click();
        QCOMPARE(app->setting.prodStatus, 0x101u);
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        QCOMPARE(app->templateIndex, -1);
        QCOMPARE(app->setting.prodStatus, 0x100u);
        QVERIFY(!button(1)->isChecked());
    }

    // Each row breaks one condition only, so each refusal is met alone. The message is compared by
    // its beginning, since more text may follow it.
    void refused_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("mayConfigure");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadable template") << false << true << "The template file cannot be read: ";
        QTest::newRow("user may not configure") << true << false << "Only a user allowed to configure loggers can select a template.";
    }
    // The button does not stay pressed and production is left as it was.
    void refused()
    {
        QFETCH(bool, readable);
        QFETCH(bool, mayConfigure);
        QFETCH(QString, message);
        setButton(6, 1, "B", readable ? templateFile("v7LcdMuH") : testkit::root() + "/missing.vtd");
        // SetLoggedUser() takes an index into activeUsers, so the viewer is appended first and is
        // then the last entry. Its flags lack the configure right.
        if (!mayConfigure) {
            userAdminStruct viewer;
            viewer.userName = "viewer";
            viewer.flags = qint16(UserAdminFlagActive | UserAdminFlagViewer);
            app->userAdmin->activeUsers.append(viewer);
            app->userAdmin->SetLoggedUser(app->userAdmin->activeUsers.size() - 1);
        }
        // 0x24 is bits 2 and 5, both among those a selection clears, and bit 0 is off. A selection
        // that went through despite the refusal would therefore change the value.
        app->setting.prodStatus = 0x24;
        app->setting.prodTemplate = "before.vtd";
        button(7)->click();
        QVERIFY(!button(7)->isChecked());
        QCOMPARE(app->templateIndex, -1);
        QCOMPARE(app->setting.prodStatus, 0x24u);
        QCOMPARE(app->setting.prodTemplate, QString("before.vtd"));
        QVERIFY(window->statusBar()->currentMessage().startsWith(message));
    }

    // Disabled buttons are hidden outside administrator mode; in it all are shown,
    // a disabled one without its icon.
    void administratorModeShowsEveryButton()
    {
        // Both records get the same picture, so the missing icon of button 2 further down comes
        // from its being disabled and not from a missing file.
        const QString pict = picture();
        setButton(0, 1, "On", templateFile("v7LcdMuH"), pict);
        setButton(1, 0, "Off", QString(), pict);
        window->UpdateTemplateButton(-1);
        // isHidden() tells whether the widget itself was hidden, so the answer does not depend on
        // the window being on screen.
        QVERIFY(!button(1)->isHidden());
        QVERIFY(button(2)->isHidden());
        QVERIFY(button(30)->isHidden());
        QVERIFY(ui->m_pushButtonTemplateButtonEdit->isHidden());
        QVERIFY(!ui->m_labelTemplateButtonInfo->isHidden());
        QVERIFY(!button(1)->icon().isNull());
        QCOMPARE(button(1)->iconSize(), QSize(80, 80));

        enterAdminMode();
        for (int n = 1; n <= 30; ++n)
            QVERIFY(!button(n)->isHidden());
        QVERIFY(button(2)->icon().isNull());
        QVERIFY(!ui->m_pushButtonTemplateButtonEdit->isHidden());
        QVERIFY(ui->m_labelTemplateButtonInfo->isHidden());
        // Shown but greyed, because no button is selected yet; editDisableEnable() finds it
        // enabled once one is.
        QVERIFY(!ui->m_pushButtonTemplateButtonEdit->isEnabled());
    }

    // An administrator selects an empty button, edits it (which enables it and
    // switches production on), disables it (emptied, production off) and enables it again.
    void editDisableEnable()
    {
        const QString file = templateFile("Solvan");
        app->setting.prodStatus = 0;
        enterAdminMode();
        // In administrator mode a button whose record is disabled can be selected, but production
        // stays off: the status remains 0 until the edit enables the record.
        button(9)->click();
        QVERIFY(button(9)->isChecked());
        QCOMPARE(app->templateIndex, 8);
        QCOMPARE(app->setting.prodStatus, 0u);
        QVERIFY(ui->m_pushButtonTemplateButtonEnable->isEnabled());
        QVERIFY(!ui->m_pushButtonTemplateButtonDisable->isEnabled());
        QVERIFY(ui->m_pushButtonTemplateButtonEdit->isEnabled());

        ModalDriver driver;
        QString title, heading;
        // The action is queued before the click, because the modal dialog holds up click() until
        // it is closed. Title and heading are copied out here and compared afterwards, when the
        // dialog is gone.
        driver.add([&](QDialog* d) {
            title = d->windowTitle();
            heading = d->findChild<QLabel*>("m_labelTemplate")->text();
            d->findChild<QLineEdit*>("m_lineEditText")->setText("Freezer");
            d->findChild<QLineEdit*>("m_lineEditTextTemplate")->setText(file);  // typed by hand
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        ui->m_pushButtonTemplateButtonEdit->click();
        QCOMPARE(driver.seen, QStringList({"CTemplateButton"}));
        QVERIFY(title.startsWith("Brelvana Manager Admin 1.26.01 QLib:"));
        // The heading shows the record's index, 8, and not the button's number, 9.
        QCOMPARE(heading, QString("Template #8"));
        const templateButtonStruct edited = app->setting.templateButtons.at(8);
        QCOMPARE(edited.enabled, 1);
        QCOMPARE(edited.caption, QString("Freezer"));
        QCOMPARE(edited.templateFile, file);
        QCOMPARE(label(9)->text(), QString("Freezer"));
        // From 0 to 0x101, the same result as selecting an enabled button: OK in the dialog has
        // enabled the record and applied its template without another click.
        QCOMPARE(app->setting.prodStatus, 0x101u);
        QCOMPARE(app->setting.prodDeviceName, QString("v7Lcd"));
        {
            // A new CMainApp reads the stored settings, so this shows that the edit was saved and
            // not only changed in memory.
            CMainApp stored;
            QCOMPARE(stored.setting.templateButtons.at(8).caption, QString("Freezer"));
            QCOMPARE(stored.setting.templateButtons.at(8).enabled, 1);
        }

        // Cancelling the dialog changes nothing.
        driver.add(ModalDriver::reject());
        ui->m_pushButtonTemplateButtonEdit->click();
        QCOMPARE(app->setting.templateButtons.at(8).caption, QString("Freezer"));

        ui->m_pushButtonTemplateButtonDisable->click();
        const templateButtonStruct emptied = app->setting.templateButtons.at(8);
        QCOMPARE(emptied.enabled, 0);
        QVERIFY(emptied.caption.isEmpty() && emptied.templateFile.isEmpty() && emptied.pictureFile.isEmpty());
        // Only bit 0 is compared, since switching production off can leave other bits set, such as
        // bit 8.
        QCOMPARE(app->setting.prodStatus & 1u, 0u);
        {
            CMainApp stored;
            QVERIFY(stored.setting.templateButtons.at(8).caption.isEmpty());
        }
        // Enabling does not bring the old content back: the caption was emptied by disabling and
        // stays empty.
        ui->m_pushButtonTemplateButtonEnable->click();
        QCOMPARE(app->setting.templateButtons.at(8).enabled, 1);
        QVERIFY(app->setting.templateButtons.at(8).caption.isEmpty());
        QVERIFY(!ui->m_pushButtonTemplateButtonEnable->isEnabled());
        QVERIFY(ui->m_pushButtonTemplateButtonDisable->isEnabled());
    }

    // The dialog's file buttons: a chosen picture becomes the picture path.
    void dialogPicture()
    {
        const QString pict = picture();
        templateButtonStruct record;
        record.caption = "Old";
        record.templateFile = "/somewhere/t.vtd";
        // The dialog is never run: its button is clicked directly and GetTB() is read without OK.
        // The 2 passed here appears unchanged in the heading.
        CTemplateButton dialog(nullptr, 2, &record, &app->setting);
        ModalDriver driver;
        driver.add(ModalDriver::chooseFile(pict));
        dialog.findChild<QPushButton*>("m_pushButtonPicture")->click();
        // Only the picture may differ from the record passed in; caption and template path must
        // come back as they were, though no file was laid out at that path.
        const templateButtonStruct got = dialog.GetTB();
        QCOMPARE(got.pictureFile, pict);
        QCOMPARE(got.caption, QString("Old"));
        QCOMPARE(got.templateFile, QString("/somewhere/t.vtd"));
        QCOMPARE(dialog.findChild<QLabel*>("m_labelTemplate")->text(), QString("Template #2"));
    }
};

BRELVANA_TEST(TestTemplateTab)
#include "tst_templatetab.moc"
