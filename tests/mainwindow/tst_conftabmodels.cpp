// The configuration tab shows what the selected logger's model has and nothing of the
// model shown before: after selecting one logger and then another, the tab (pages,
// options, texts, values, ranges) and the header Configure writes are those of a fresh
// start with the second logger alone. Loggers are real volumes downloaded by the poll.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "boxvolume.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"
#include "loggertype.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));

// The volume of a logger of the model; its data file's path.
QString layOut(const QString& model)
{
    if (model == QLatin1String("kPod")) {
        BoxVolume::Params p;
        p.serial = "UG000123";
        p.internal = {20.0, 20.5, 21.0, 21.5};
        p.external = {21.0, 21.5, 22.0, 22.5};
        return BoxVolume::layOut(testkit::volumes(), p);
    }
    LoggerVolume::Params p;
    p.label = model.endsWith(QLatin1Char('H')) ? model.chopped(1) : model;
    p.model = model;
    p.serial = "S" + p.label.toUpper().left(7);
    p.temperatures = {20.5, 21.0, 21.5, 22.0, 22.5, 23.0};
    if (model.contains(QLatin1Char('H')))
        p.humidities = {40, 41, 42, 43, 44, 45};
    if (LoggerVolume::isMultiUse(model))
        p.hardware = 5;
    return LoggerVolume::layOut(testkit::volumes(), p);
}

// What the tab shows, widget by widget (the tab pages as their tab widget shows them).
QMap<QString, QString> formOf(Ui::MainWindow* ui)
{
    QMap<QString, QString> shown;
    for (QWidget* w : ui->m_configure->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!name.startsWith("m_"))
            continue;
        // A hidden widget shows nothing; what Configure writes of it the header says.
        if (!w->isVisibleTo(ui->m_configure)) {
            shown.insert(name, "hidden");
            continue;
        }
        QStringList parts{w->isEnabled() ? "enabled" : "disabled"};
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                parts << tabs->tabText(i) + (tabs->isTabEnabled(i) ? " on" : " off");
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            parts << box->currentText();
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            parts << spin->text();
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            parts << QString("%1..%2: %3").arg(slider->minimum()).arg(slider->maximum()).arg(slider->value());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            parts << edit->text();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            parts << label->text() << w->styleSheet();
        } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            parts << QString("%1/%2").arg(bar->value()).arg(bar->maximum());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            parts << button->text() << (button->isChecked() ? "checked" : "");
        }
        shown.insert(name, parts.join(" | "));
    }
    return shown;
}

// Texts, values and ranges of every editor, label and button of the tab, hidden or not.
QMap<QString, QString> valuesOf(Ui::MainWindow* ui)
{
    QMap<QString, QString> values;
    for (QWidget* w : ui->m_configure->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!name.startsWith("m_"))
            continue;
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(w))
            values.insert(name, QString("%1..%2: %3").arg(spin->minimum()).arg(spin->maximum()).arg(spin->text()));
        else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
            values.insert(name, QString("%1..%2: %3").arg(slider->minimum()).arg(slider->maximum()).arg(slider->value()));
        else if (auto* time = qobject_cast<QDateTimeEdit*>(w))
            values.insert(name, time->minimumDateTime().toString(Qt::ISODateWithMs) + ".." +
                                    time->maximumDateTime().toString(Qt::ISODateWithMs) + ": " + time->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            values.insert(name, edit->text());
        else if (auto* label = qobject_cast<QLabel*>(w))
            values.insert(name, label->text());
        else if (auto* bar = qobject_cast<QProgressBar*>(w))
            values.insert(name, QString("%1/%2").arg(bar->value()).arg(bar->maximum()));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            values.insert(name, button->text() + (button->isChecked() ? " checked" : ""));
    }
    return values;
}

// Entries that differ, one a line.
QString differences(const QMap<QString, QString>& actual, const QMap<QString, QString>& expected)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            lines << it.key() + ": " + actual.value(it.key()) + "  instead of  " + it.value();
    }
    return lines.join('\n');
}
}  // namespace

class TestConfTabModels : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    // Downloads what the volumes hold; then, in this order, selects each recording of
    // the models named.
    bool downloadAndSelect(const QStringList& order, const QMap<QString, QString>& dataOf)
    {
        // The volumes laid out stay: the window alone, quiet.
        openWindow();
        quietWindow(window);
        app->userAdmin->loggedUser = 0;
        for (int i = 0; i < 8 && app->loggerList.size() < dataOf.size(); ++i)
            tick();
        if (app->loggerList.size() != dataOf.size())
            return false;
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        for (const QString& model : order) {
            int index = -1;
            const int type = model == "v7LcdMuH" ? LoggerTypeV7LcdMu
                             : model == "v7MuH"  ? LoggerTypeV7Mu
                             : model == "v7Lcd"  ? LoggerTypeV7Lcd
                                                 : LoggerTypeKPod;
            for (int i = 0; i < app->loggerList.size(); ++i) {
                if (app->loggerList[i].loggerType == type)
                    index = i;
            }
            if (index < 0)
                return false;
            tree->setCurrentItem(tree->topLevelItem(index));
            if (app->currentLogger != index)
                return false;
        }
        return true;
    }
    // Configure as the button sends it; the header then on the volume.
    QByteArray configure(const QString& data)
    {
        MessageBoxDriver boxes;
        if (!window->ConfigureLogger(true))
            return QByteArray("not configured: " + boxes.texts.join('\n').toUtf8());
        return readFile(data).left(1024);
    }

private slots:
    void init() { Clock::pin(kNow); }
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    void formIsTheSelectedModelsOwn_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("model");
        const QStringList models{"v7LcdMuH", "v7MuH", "v7Lcd", "kPod"};
        for (const QString& before : models) {
            for (const QString& model : models) {
                if (before != model)
                    QTest::newRow(qPrintable(model + " after " + before)) << before << model;
            }
        }
    }
    void formIsTheSelectedModelsOwn()
    {
        QFETCH(QString, before);
        QFETCH(QString, model);
        // A fresh start with the logger alone.
        testkit::clearVolumes();
        QMap<QString, QString> data{{model, layOut(model)}};
        QVERIFY(!data.value(model).isEmpty());
        QVERIFY(downloadAndSelect({model}, data));
        const QMap<QString, QString> alone = formOf(ui);
        const QByteArray header = configure(data.value(model));
        closeWindow();

        // The other logger first, then this one.
        testkit::clearVolumes();
        data = {{before, layOut(before)}, {model, layOut(model)}};
        QVERIFY(!data.value(before).isEmpty() && !data.value(model).isEmpty());
        QVERIFY(downloadAndSelect({before, model}, data));
        const QString diff = differences(formOf(ui), alone);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(configure(data.value(model)), header);
    }

    // Recordings of one model shown in turn, and back: the calibration dates are each
    // one's own, the editors' lowest date ("not set") where the logger holds none.
    void calibrationDatesAreTheShownRecordings()
    {
        const QList<QPair<QDate, QDate>> dates{{QDate(2025, 2, 1), QDate(2026, 2, 1)},
                                               {QDate(2024, 7, 9), QDate(2025, 7, 9)},
                                               {QDate(), QDate()}};
        openWindow();
        quietWindow(window);
        app->userAdmin->loggedUser = 0;
        for (int i = 0; i < dates.size(); ++i) {
            LoggerVolume::Params p;
            p.label = "v7LcdMu";
            p.model = "v7LcdMuH";
            p.serial = QString("D000007%1").arg(i);
            p.temperatures = {20.5, 21.0, 21.5, 22.0};
            p.humidities = {40.0, 41.0, 42.0, 43.0};
            const QString folder = testkit::root() + "/sources/" + p.serial;
            QVERIFY(QDir().mkpath(folder));
            const QString path = LoggerVolume::layOut(folder, p);
            QVERIFY(!path.isEmpty());
            // The image's calibration date and due date: day, month, year - 2000.
            QByteArray bytes = readFile(path);
            auto put = [&bytes](int at, const QDate& d) {
                bytes[at] = char(d.isValid() ? d.day() : 0);
                bytes[at + 1] = char(d.isValid() ? d.month() : 0);
                bytes[at + 2] = char(d.isValid() ? d.year() - 2000 : 0);
            };
            put(153, dates.at(i).first);
            put(156, dates.at(i).second);
            QVERIFY(writeFile(path, bytes));
            window->LoadFile({path});
        }
        window->Timer();
        QCOMPARE(app->loggerList.size(), dates.size());
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        QDateEdit* cal = ui->m_dateEditConfCalDate;
        QDateEdit* due = ui->m_dateEditConfCalDue;
        for (int i : {0, 1, 2, 0, 2, 1, 0, 2}) {
            tree->setCurrentItem(tree->topLevelItem(i));
            QCOMPARE(app->currentLogger, i);
            const QDate wantCal = dates.at(i).first.isValid() ? dates.at(i).first : cal->minimumDate();
            const QDate wantDue = dates.at(i).second.isValid() ? dates.at(i).second : due->minimumDate();
            QCOMPARE(cal->date(), wantCal);
            QCOMPARE(due->date(), wantDue);
        }
        QCOMPARE(cal->text(), QString("not set"));
        QCOMPARE(due->text(), QString("not set"));
    }

    // Recordings of one model that differ in every text, range and option the tab
    // shows, selected in turn: the tab shows each as it shows it alone.
    void sameModelShowsTheSelectedOnly_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("model");
        QTest::newRow("humidity after extended range") << "v7LcdMuEL" << "v7LcdMuH";
        QTest::newRow("extended range after humidity") << "v7LcdMuH" << "v7LcdMuEL";
    }
    void sameModelShowsTheSelectedOnly()
    {
        QFETCH(QString, before);
        QFETCH(QString, model);
        auto recording = [](const QString& name, int n) {
            LoggerVolume::Params p;
            p.label = "v7LcdMu";
            p.model = name;
            p.serial = QString("E%1").arg(n, 7, 10, QLatin1Char('0'));
            p.description = QString("Trip %1 of %2").arg(n).arg(name);
            p.firmware = quint8(n);
            p.interval = quint32(60 * n);
            p.capacityWords = 1024 * n;
            p.levels[0] = quint16(n == 1 ? 0x5 : 0xA);
            p.levels[1] = quint16(n == 1 ? 0x3 : 0xC);
            p.thresholds[0] = {30.0 + n, 25.0 + n, 5.0 - n, 2.0 - n};
            p.temperatures = {20.5, 21.0, 21.5, 22.0};
            if (name.endsWith('H'))
                p.humidities = {40.0, 41.0, 42.0, 43.0};
            const QString folder = testkit::root() + "/sources/" + p.serial;
            return QDir().mkpath(folder) ? LoggerVolume::layOut(folder, p) : QString();
        };
        const QString first = recording(before, 1);
        const QString second = recording(model, 2);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        auto open = [this](const QStringList& paths) {
            openWindow();
            quietWindow(window);
            app->userAdmin->loggedUser = 0;
            for (const QString& path : paths)
                window->LoadFile({path});
            window->Timer();
            return app->loggerList.size() == paths.size();
        };
        QVERIFY(open({second}));
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(0));
        QCOMPARE(app->currentLogger, 0);
        const QMap<QString, QString> alone = formOf(ui);
        const QMap<QString, QString> aloneValues = valuesOf(ui);
        closeWindow();

        QVERIFY(open({first, second}));
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        for (int i : {0, 1, 0, 1}) {
            tree->setCurrentItem(tree->topLevelItem(i));
            QCOMPARE(app->currentLogger, i);
        }
        QString diff = differences(formOf(ui), alone);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = differences(valuesOf(ui), aloneValues);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A channel the logger does not have has no alarm page to open: its tab is off,
    // for the box logger (no humidity, its probe's page kept off) as for the others.
    void alarmTabsFollowTheChannels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("box") << "kPod" << QStringList{"intTemp on", "intHum off", "extTemp off"};
        QTest::newRow("single-sensor LCD") << "v7Lcd" << QStringList{"intTemp on", "intHum off", "extTemp off"};
    }
    void alarmTabsFollowTheChannels()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, tabs);
        testkit::clearVolumes();
        QMap<QString, QString> data{{model, layOut(model)}};
        QVERIFY(!data.value(model).isEmpty());
        QVERIFY(downloadAndSelect({model}, data));
        QTabWidget* alarm = ui->m_tabWidgetAlarm;
        QStringList shown;
        for (const auto& page : {qMakePair(QString("intTemp"), ui->m_tabIntTemp), qMakePair(QString("intHum"), ui->m_tabIntHum),
                                 qMakePair(QString("extTemp"), ui->m_tabExtTemp)}) {
            const int i = alarm->indexOf(page.second);
            QVERIFY(i >= 0);
            shown << page.first + (alarm->isTabEnabled(i) && page.second->isEnabled() ? " on" : " off");
        }
        QCOMPARE(shown, tabs);
        // A click on a tab that is off leaves the page shown as it was.
        const QWidget* current = alarm->currentWidget();
        QTest::mouseClick(alarm->tabBar(), Qt::LeftButton, {}, alarm->tabBar()->tabRect(alarm->indexOf(ui->m_tabIntHum)).center());
        QCOMPARE(alarm->currentWidget(), current);
    }
};

BRELVANA_TEST(TestConfTabModels)
#include "tst_conftabmodels.moc"
