// The Profiles tab of the preferences and the profiles file.
#include "brelvanatest.h"
#include "dialogchild.h"
#include "../devices/filebytes.h"
#include "csettings.h"
#include "modaldriver.h"
#include "settingstruct.h"
#include "writtenfile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <unistd.h>

namespace {
// Replaces whatever the file held and returns false if it cannot be opened or takes fewer bytes
// than given. The file is closed on return, so the dialog can read it straight away.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString inHome(const QString& name) { return QDir(testkit::home()).filePath(name); }

// Reduces a list to its names, so that one comparison checks both the entries and their order.
QStringList namesOf(const QList<profileStruct>& profiles)
{
    QStringList out;
    for (const profileStruct& p : profiles)
        out << p.name;
    return out;
}
}  // namespace

class TestProfiles : public QObject
{
    Q_OBJECT

private slots:
    void oneProfileFileIsByteExact()
    {
        settingStruct s;
        CSettings d(nullptr, &s);
        // The button supplies the defaults that appear in the file: white, an empty id and an
        // empty template path.
        child<QPushButton>(d, "m_pushButtonProfilesAdd")->click();
        const QString path = inHome("one.json");
        QVERIFY(d.ExportProfiles(path));
        // Pins the exact text. QJsonDocument indents by four spaces and QJsonObject keeps its keys
        // sorted, so color comes before id. The colour has eight digits with alpha first, so
        // opaque white is #ffffffff.
        QCOMPARE(readFile(path), QByteArray("[\n    {\n        \"color\": \"#ffffffff\",\n        \"id\": \"\",\n"
                                           "        \"name\": \"New profile\",\n        \"templateFile\": \"\"\n    }\n]\n"));
    }

    void exportThenImportGivesTheSameList()
    {
        settingStruct s;
        // The entries cover a name beyond ASCII, empty fields and full ones, each of which must
        // survive the way through the file.
        s.profiles = {{"Cold room", "CR-1", QColor(10, 20, 30), "/data/cold.vtd"},
                      {QString::fromUtf8("Kühlhaus ü"), "", QColor(255, 0, 0), ""},
                      {"Freezer", "42", QColor(0, 0, 0), "/data/f.vtd"}};
        const QList<profileStruct> before = s.profiles;
        CSettings d(nullptr, &s);
        const QString path = inHome("all.json");
        QVERIFY(d.ExportProfiles(path));
        // Emptied so that leftovers cannot pass for imported entries. The copy in before is not
        // affected.
        s.profiles.clear();
        QVERIFY(d.ImportProfiles(path));
        // Checked ahead of the loop, which would otherwise index past the end of a shorter list.
        QCOMPARE(s.profiles.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(s.profiles[i].name, before[i].name);
            QCOMPARE(s.profiles[i].id, before[i].id);
            QCOMPARE(s.profiles[i].color, before[i].color);
            QCOMPARE(s.profiles[i].templateFile, before[i].templateFile);
        }
    }

    void importedFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("names");
        // Objects directly in the outer array become profiles and other values are skipped without
        // failing the import. The object inside the inner array is not looked for, so the result
        // is a and b without nested.
        QTest::newRow("objects among other values")
            << QByteArray("[{\"name\":\"a\"}, 3, \"text\", [ {\"name\":\"nested\"} ], {\"name\":\"b\"}, null, true]") << true
            << QStringList{"a", "b"};
        // An empty array is a valid file: the import succeeds and the old entry is gone.
        QTest::newRow("empty array") << QByteArray("[]") << true << QStringList{};
        QTest::newRow("object, no array") << QByteArray("{\"name\":\"a\"}") << false << QStringList{"kept"};
        QTest::newRow("not JSON") << QByteArray("name=a\n") << false << QStringList{"kept"};
        // The first object is complete, but the text as a whole does not parse, so nothing is
        // taken from it and the old list stays.
        QTest::newRow("cut short") << QByteArray("[{\"name\":\"a\"}, {\"na") << false << QStringList{"kept"};
    }
    void importedFiles()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, taken);
        QFETCH(QStringList, names);
        settingStruct s;
        s.profiles = {{"kept", "1", QColor(1, 2, 3), ""}};
        CSettings d(nullptr, &s);
        const QString path = inHome("in.json");
        QVERIFY(writeAll(path, json));
        QCOMPARE(d.ImportProfiles(path), taken);
        QCOMPARE(namesOf(s.profiles), names);
    }

    void missingFileKeepsTheList()
    {
        settingStruct s;
        s.profiles = {{"kept", "1", QColor(1, 2, 3), ""}};
        CSettings d(nullptr, &s);
        QVERIFY(!d.ImportProfiles(inHome("absent.json")));
        QCOMPARE(namesOf(s.profiles), QStringList{"kept"});
    }

    void memberTypes_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("colour");
        // A number is not converted to text: id 17 gives an empty id, not "17". The colour reads
        // as alpha ff, then 00, ff, 00, which is opaque green.
        QTest::newRow("numeric id") << QByteArray("{\"id\": 17, \"color\": \"#ff00ff00\"}") << "" << QColor(0, 255, 0);
        // In the short form each digit is doubled, so #abc means aa, bb, cc.
        QTest::newRow("three digits") << QByteArray("{\"id\": \"x\", \"color\": \"#abc\"}") << "x" << QColor(0xaa, 0xbb, 0xcc);
        QTest::newRow("svg name") << QByteArray("{\"color\": \"red\"}") << "" << QColor(255, 0, 0);
        // An unknown colour name gives an invalid QColor rather than a substitute such as black or
        // white.
        QTest::newRow("nonsense") << QByteArray("{\"color\": \"nonsense\"}") << "" << QColor();
        QTest::newRow("no colour") << QByteArray("{}") << "" << QColor();
    }
    void memberTypes()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, id);
        QFETCH(QColor, colour);
        const profileStruct p = CSettings::Json2Profile(QJsonDocument::fromJson(object).object());
        QCOMPARE(p.id, id);
        // Validity is compared on its own first; the colour values are compared just where the row
        // expects a valid one.
        QCOMPARE(p.color.isValid(), colour.isValid());
        if (colour.isValid())
            QCOMPARE(p.color, colour);
        QVERIFY(p.name.isEmpty() && p.templateFile.isEmpty());
    }

    void exportFailureIsReported()
    {
        settingStruct s;
        s.profiles = {{"a", "", QColor(1, 1, 1), ""}};
        CSettings d(nullptr, &s);
        // A path under a plain file cannot be written, whoever runs the test.
        const QString plainFile = inHome("plain");
        QVERIFY(writeAll(plainFile, "x"));
        QString error;
        QVERIFY(!d.ExportProfiles(QDir(plainFile).filePath("p.json"), &error));
        QVERIFY(!error.isEmpty());
        // The failed export must not have replaced or emptied the file that stood in its way.
        QCOMPARE(readFile(plainFile), QByteArray("x"));

        // Through the button: the chosen name is a folder, which cannot be replaced
        // by a file, and a warning says so.
        const QString folder = inHome("a-folder.json");
        QVERIFY(QDir().mkpath(folder));
        QString warning;
        // Answers modal dialogs in the order they were added. The answers are queued before the
        // click because click() does not return until the dialogs it opens are closed. The first
        // one picks the file name and the second one meets the warning.
        ModalDriver driver;
        driver.add(ModalDriver::chooseFile(folder));
        // Keeps the text if the dialog is a message box and closes it in any case, so the click
        // can return. A dialog of another kind leaves warning empty, and the check below fails.
        driver.add([&](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                warning = box->text();
            dialog->reject();
        });
        child<QPushButton>(d, "m_pushButtonProfileExportAll")->click();
        QVERIFY2(warning.startsWith("The profiles could not be saved to " + folder), qPrintable(warning));
        QVERIFY(QFileInfo(folder).isDir());

        // The chosen name is a link another account put in a folder its group writes:
        // refused and named, and the file it leads to stays as it was.
        const QString shared = inHome("shared");
        const QString target = inHome(".bashrc");
        QVERIFY(QDir().mkpath(shared) && writeAll(target, "the user's own"));
        // Gives owner and group full access and others none, which makes the folder one that other
        // accounts in the group could write to.
        QVERIFY(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                  | QFileDevice::ExeGroup));
        const QString planted = shared + "/profiles.json";
        QVERIFY(QFile::link(target, planted));
        // lchown() changes the owner of the link itself, where chown() would follow it to the
        // target. Giving a file to another user needs privileges, so the test stops here when run
        // by an ordinary account.
        QVERIFY(::lchown(QFile::encodeName(planted).constData(), 4242, 4242) == 0);
        // Cleared so that the message from the folder case cannot satisfy the check that follows.
        warning.clear();
        driver.add(ModalDriver::chooseFile(planted));
        driver.add([&](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                warning = box->text();
            dialog->reject();
        });
        child<QPushButton>(d, "m_pushButtonProfileExportAll")->click();
        QVERIFY2(warning.contains(WrittenFile::foreignLink(planted)), qPrintable(warning));
        QCOMPARE(readFile(target), QByteArray("the user's own"));
    }

    void buttonsExportAndImport()
    {
        settingStruct s;
        s.profiles = {{"a", "1", QColor(1, 1, 1), ""}, {"b", "2", QColor(2, 2, 2), ""}};
        CSettings d(nullptr, &s);
        const QString path = inHome("buttons.json");
        ModalDriver driver;
        driver.add(ModalDriver::chooseFile(path));
        child<QPushButton>(d, "m_pushButtonProfileExportAll")->click();
        QVERIFY(QFile::exists(path));
        // The list is shortened without the dialog's knowledge, so UpdateProfiles() is called to
        // bring its widgets into line before the import.
        s.profiles.removeLast();
        d.UpdateProfiles(-1);
        driver.add(ModalDriver::chooseFile(path));
        child<QPushButton>(d, "m_pushButtonProfileImportAll")->click();
        // The import replaces the list. Had it appended to the remaining entry, the names would be
        // a, a, b.
        QCOMPARE(namesOf(s.profiles), (QStringList{"a", "b"}));
        auto* list = child<QListWidget>(d, "m_listWidgetProfiles");
        QCOMPARE(list->count(), 2);
        // After an import the last entry is selected, and the fields show that entry.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(child<QLineEdit>(d, "m_lineEditProfilesName")->text(), QString("b"));
        // Cancelled: nothing changes.
        driver.add(ModalDriver::reject());
        child<QPushButton>(d, "m_pushButtonProfileImportAll")->click();
        QCOMPARE(s.profiles.size(), 2);
    }

    // Walks one dialog through adding, naming, selecting and removing; every step builds on the
    // state left by the one before, so their order cannot be changed freely.
    void addNameRemove()
    {
        settingStruct s;
        CSettings d(nullptr, &s);
        auto* add = child<QPushButton>(d, "m_pushButtonProfilesAdd");
        auto* remove = child<QPushButton>(d, "m_pushButtonProfilesRemove");
        auto* name = child<QLineEdit>(d, "m_lineEditProfilesName");
        auto* list = child<QListWidget>(d, "m_listWidgetProfiles");
        QVERIFY(add->isEnabled());
        QVERIFY(!remove->isEnabled());
        add->click();
        QCOMPARE(namesOf(s.profiles), QStringList{"New profile"});
        QCOMPARE(s.profiles[0].color, QColor(255, 255, 255));
        QVERIFY(!add->isEnabled());
        // A click on a disabled button does nothing, so the list stays at one entry.
        add->click();
        QCOMPARE(s.profiles.size(), 1);
        // A name that still holds "New profile" keeps Add blocked.
        name->setText("New profile 2");
        // setText() does not send editingFinished, which the dialog waits for before it takes over
        // a name, so the test sends it by hand.
        emit name->editingFinished();
        QVERIFY(!add->isEnabled());
        name->setText("Fridge");
        emit name->editingFinished();
        QVERIFY(add->isEnabled());
        add->click();
        // The new profile became the selected one when it was added, so this name goes to the
        // second entry and leaves Fridge as it was.
        name->setText("Freezer");
        emit name->editingFinished();
        auto* id = child<QLineEdit>(d, "m_lineEditProfilesID");
        id->setText("F-7");
        emit id->editingFinished();
        QCOMPARE(s.profiles[1].id, QString("F-7"));
        QCOMPARE(list->item(1)->text(), QString("Freezer"));

        // Selecting a row shows it; removing the last selects the one before.
        list->setCurrentRow(0);
        QCOMPARE(name->text(), QString("Fridge"));
        list->setCurrentRow(1);
        // Removes the selected second row; the selection then moves to row 0, which lets the next
        // click remove the last remaining entry.
        remove->click();
        QCOMPARE(namesOf(s.profiles), QStringList{"Fridge"});
        QCOMPARE(list->currentRow(), 0);
        remove->click();
        QVERIFY(s.profiles.isEmpty());
        QVERIFY(!remove->isEnabled());
        // The fields keep what they showed.
        QCOMPARE(name->text(), QString("Fridge"));
    }

    void colourOfAProfile()
    {
        settingStruct s;
        s.profiles = {{"a", "", QColor(1, 1, 1), ""}};
        CSettings d(nullptr, &s);
        ModalDriver driver;
        // Changes the first profile although the test selects no row, so the dialog already has
        // row 0 selected when it opens.
        driver.add(ModalDriver::chooseColour(QColor(0, 128, 255)));
        child<QPushButton>(d, "m_pushButtonProfileColor")->click();
        QCOMPARE(s.profiles[0].color, QColor(0, 128, 255));
        QCOMPARE(child<QPushButton>(d, "m_pushButtonProfileColor")->styleSheet(),
                 QString("background-color: rgb(0,128,255);"));
        // A cancelled colour dialog must leave the earlier choice in place and not store an
        // invalid colour.
        driver.add(ModalDriver::reject());
        child<QPushButton>(d, "m_pushButtonProfileColor")->click();
        QCOMPARE(s.profiles[0].color, QColor(0, 128, 255));
    }
};
BRELVANA_TEST(TestProfiles)
#include "tst_profiles.moc"
