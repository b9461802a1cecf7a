#include "boxvolume.h"
#include "brelvanatest.h"
#include "quietwindow.h"
#include "loggertype.h"
#include "configtemplate.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "eventwaits.h"
#include "loggerpdffiller.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "pdfreadback.h"
#include "refusedwrites.h"
#include "settingstruct.h"
#include "statusbarmessage.h"
#include "ui_mainwindow.h"
#include "writetrace.h"
#include "../devices/filebytes.h"
#include "../app/storefixture.h"
#include "imagebuilder.h"

#include <QCheckBox>
#include <qcustomplot.h>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTranslator>
#include <QtEndian>
#include <cstddef>
#include <memory>
#include <unistd.h>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));

quint16 u16At(const QByteArray& b, int offset) { return qFromLittleEndian<quint16>(b.constData() + offset); }
quint32 u32At(const QByteArray& b, int offset) { return qFromLittleEndian<quint32>(b.constData() + offset); }

template <class Image>
QByteArray asBytes(const Image& image)
{
    return QByteArray(reinterpret_cast<const char*>(&image), int(sizeof image));
}

// Header byte of the internal temperature's threshold at level (0 HH, 1 H, 2 L, 3 LL).
template <class Image>
int thresholdByte(int level)
{
    return int(offsetof(Image, intTemp) + offsetof(channelStruct, threshold)) + 2 * level;
}

QString pdfBeside(const QString& data) { return data.left(data.size() - 4) + ".PDF"; }

// The clock command the logger firmware expects for t.
QByteArray clockCommand(const QDateTime& t)
{
    return QString::asprintf(".31%02X%02X%02X%02X%02X%02X%02X\r\n", t.time().hour(), t.time().minute(),
                             t.time().second(), t.date().dayOfWeek(), t.date().day(), t.date().month(),
                             t.date().year() - 2000)
        .toLatin1();
}

// A damaged catalogue: the template writer's label reads otherwise than the one the
// driver's locator looks for, so the fields of a freshly written template are not found.
class MismatchedLabel : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "CPdf") == 0 && qstrcmp(source, "Total Records:") == 0)
            return QStringLiteral("Records in total:");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
}  // namespace

// Configuring a logger from the configuration tab, and starting and stopping it, on
// logger volumes laid out by the volume tool's library, answered by its player.
class TestConfigure : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    // Lays out one logger: 16 multi-use (firmware word given), 17, 18, 33 box.
    QString layOut(int type, quint16 firmwareWord = 0)
    {
        if (type == LoggerTypeKPod) {
            BoxVolume::Params p;
            p.serial = "UG000777";
            p.internal = {3.0, 3.5, 4.0};
            p.external = {-18.0, -17.5, -17.0};
            return BoxVolume::layOut(testkit::volumes(), p);
        }
        LoggerVolume::Params p;
        p.serial = "C0000042";
        p.temperatures = {20.5, 21.0, 21.5, 22.0};
        if (type == LoggerTypeV7LcdMu) {
            p.label = "v7LcdMu";
            p.model = "v7LcdMuH";
            p.humidities = {40, 41, 42, 43};
        } else if (type == LoggerTypeV7Lcd) {
            p.label = "v7Lcd";
            p.model = "Solvan";
            p.hardware = 4;
        } else {
            p.label = "v7Mu";
            p.model = "v7MuH";
            p.humidities = {40, 41, 42, 43};
            p.hardware = quint8(firmwareWord >> 8);
            p.firmware = quint8(firmwareWord & 0xFF);
        }
        return LoggerVolume::layOut(testkit::volumes(), p);
    }
    bool download()
    {
        app->Timer1Sec();
        if (app->loggerList.size() != 1 || app->currentLogger != 0)
            return false;
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        return true;
    }
    loggerStruct& rec() { return app->loggerList[0]; }
    // The recording file at path read back as a recording of the model, whole.
    loggerStruct readBack(int type, const QString& path)
    {
        loggerStruct r;
        auto load = [&](auto* d, auto copy) {
            if (d->LoadLoggerFile(path)) {
                (d->*copy)(&r);
                d->FillData(&r, true);
            }
        };
        if (type == LoggerTypeV7LcdMu)
            load(new Cv7LcdMu(app), &Cv7LcdMu::CopyV7Lcd2Log);
        else if (type == LoggerTypeV7Lcd)
            load(new Cv7Lcd(app), &Cv7Lcd::CopyV7Lcd2Log);
        else if (type == LoggerTypeV7Mu)
            load(new Cv7Mu(app), &Cv7Mu::CopyV7Mu2Log);
        else
            load(new CkPod(app), &CkPod::CopyKPod2Log);
        return r;
    }
    // The automatic name of the logger's recording in the home folder.
    QString autoName(const QString& data) const
    {
        const QByteArray header = readFile(data);
        const QString serial = QFileInfo(data).completeBaseName();
        return testkit::home() + QString("/%1_%2.vtd").arg(serial).arg(u16At(header, 4), 4, 10, QChar('0'));
    }
    QByteArray image()
    {
        loggerStruct& r = rec();
        if (r.m_v7LcdMu)
            return asBytes(r.m_v7LcdMu->image);
        if (r.m_v7Mu)
            return asBytes(r.m_v7Mu->image);
        if (r.m_v7Lcd)
            return asBytes(r.m_v7Lcd->image);
        return r.m_kPod ? asBytes(r.m_kPod->image) : QByteArray();
    }
    // The audit trail of the day as far as this test function wrote it.
    QString audit() const { return app->userAdmin->ReadAudit(Clock::now().date()).mid(auditMark); }
    int auditMark = 0;
    QString temp() const { return testkit::home() + "/temp.pdf"; }
    // Template PDFs the configuration left in the home folder.
    QStringList leftTemplates() const { return QDir(testkit::home()).entryList({"temp*.pdf"}, QDir::Files); }
    // Every file of the volume folder and its bytes.
    QMap<QString, QByteArray> volumeFiles(const QString& data) const
    {
        QMap<QString, QByteArray> files;
        const QString folder = QFileInfo(data).path();
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files[name] = readFile(folder + "/" + name);
        for (const QString& name : QDir(folder + "/SYSTEM").entryList(QDir::Files))
            files["SYSTEM/" + name] = readFile(folder + "/SYSTEM/" + name);
        return files;
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        QFile::remove(temp());
        QDir(temp()).removeRecursively();
        // A template an earlier function kept, as production would, goes.
        ConfigTemplate::drop();
        openQuietWindow();
        app->setting.GMT = 0x52;
        // The logger clock is set in this zone's wall-clock time.
        app->setting.timeZone = "UTC";
        auditMark = 0;
        auditMark = audit().size();
        app->userAdmin->loggedUser = 0;
    }
    void cleanup()
    {
        closeWindow();
        Clock::unpin();
    }

    void configuresEachModel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint16>("firmware");
        QTest::addColumn<int>("headerSize");
        QTest::addColumn<int>("zoneOffset");
        QTest::newRow("multi-sensor LCD") << int(LoggerTypeV7LcdMu) << quint16(0) << 1024 << 287;
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd) << quint16(0) << 512 << 287;
        QTest::newRow("multi-use, firmware 274") << int(LoggerTypeV7Mu) << quint16(274) << 1024 << 329;
        QTest::newRow("multi-use, firmware 275") << int(LoggerTypeV7Mu) << quint16(275) << 1024 << 329;
    }
    void configuresEachModel()
    {
        QFETCH(int, type);
        QFETCH(quint16, firmware);
        QFETCH(int, headerSize);
        QFETCH(int, zoneOffset);
        const QString data = layOut(type, firmware);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        const QByteArray before = readFile(data);
        ui->m_lineEditConfDeviceDescription->setText("Cold room 4");
        ui->m_spinBoxConfAlarm_IT_H->setValue(31.5);
        ui->m_checkBoxConfTurnOff->setChecked(true);

        WriteTrace trace;
        QString why;
        QVERIFY2(trace.start({QFileInfo(data).path() + "/CMD.TXT"}, &why), qPrintable(why));
        QVERIFY(window->ConfigureLogger(true));
        const auto writes = trace.stop();

        // The header is the prepared image, the recorded words and the length stay.
        const QByteArray after = readFile(data);
        const QByteArray img = image();
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(headerSize), before.mid(headerSize));
        QCOMPARE(after.left(img.size()), img);
        QCOMPARE(after.mid(img.size(), headerSize - img.size()), QByteArray(headerSize - img.size(), char(0xFF)));
        QVERIFY(after.indexOf("Cold room 4") > 0);
        const int highByte = type == LoggerTypeV7LcdMu ? thresholdByte<v7LcdMuImage>(1)
                             : type == LoggerTypeV7Lcd ? thresholdByte<v7LcdImage>(1)
                                                       : thresholdByte<v7MuImage>(1);
        QCOMPARE(qFromLittleEndian<qint16>(after.constData() + highByte), qint16(3150));
        QVERIFY(u32At(after, 8) & 0x20);
        QCOMPARE(quint8(after[zoneOffset]), quint8(0x52));
        const QString pdf = pdfBeside(data);
        const quint32 pdfSize = rec().m_v7Mu    ? quint32(rec().m_v7Mu->image.pdfSize)
                                : rec().m_v7Lcd ? quint32(rec().m_v7Lcd->image.pdfSize)
                                                : quint32(rec().m_v7LcdMu->image.pdfSize);
        QCOMPARE(qint64(pdfSize), QFileInfo(pdf).size());
        if (type == LoggerTypeV7Mu) {
            const bool adjustBit = u16At(after, 118) & 0x8000;
            QCOMPARE(adjustBit, firmware <= 274);
            QCOMPARE(u16At(after, 118) & 0x4000, 0);
        }
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        QVERIFY(leftTemplates().isEmpty());

        // The clock at the pinned time first, the turn-off last.
        QVERIFY(writes.size() >= 2);
        QCOMPARE(writes.first().data, clockCommand(kNow));
        QCOMPARE(writes.last().data, QByteArray(".04\r\n"));

        // The firmware fills its PDF from the header just written.
        QString error;
        QVERIFY2(LoggerPdfFiller::fillVolume(data, kNow, &error), qPrintable(error));
        const QString text = pdfreadback::text(pdf);
        QVERIFY2(text.contains("C0000042"), qPrintable(text));
        QVERIFY(text.contains("Total Records:"));

        QVERIFY(audit().contains("Configure: C0000042"));
        QCOMPARE(window->ProgressBar()->value(), 75);
        for (int i = 0; i < 4; ++i)
            window->ManageStatusProgressBar(false);
        QCOMPARE(window->ProgressBar()->value(), 100);
        QCOMPARE(window->ProgressBar()->format(), "Ready, please disconnect logger: " + rec().strName);
    }

    // A logger just configured has an empty memory; the recording read from it before
    // still holds its readings, and the graph, the Data tab and the report show them
    // alike once the window has taken the end of the configuration.
    void configuredRecordingKeepsItsReadingsInEveryView_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("multi-use") << int(LoggerTypeV7Mu);
        QTest::newRow("multi-sensor LCD") << int(LoggerTypeV7LcdMu);
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd);
        QTest::newRow("box") << int(LoggerTypeKPod);
    }
    void configuredRecordingKeepsItsReadingsInEveryView()
    {
        QFETCH(int, type);
        QVERIFY(!layOut(type).isEmpty());
        QVERIFY(download());
        app->setting.pdfstatus = PdfAddData;
        app->selectedLoggers = {0};
        auto points = [this]() {
            window->RefreshPlot(&app->selectedLoggers, true);
            QCustomPlot* plot = ui->m_widgetGraph;
            int n = 0;
            for (int g = 0; g < plot->graphCount(); ++g)
                n += plot->graph(g)->dataCount();
            for (int i = 0; i < plot->itemCount(); ++i)
                if (auto* item = qobject_cast<QCPItemText*>(plot->item(i)); item && item->text().startsWith("No readings"))
                    return -1;
            return n;
        };
        auto dataTab = [this]() {
            ui->m_tabWidget->setCurrentWidget(ui->m_table);
            window->ForceRefreshTable();
            QStringList cells;
            const QTableWidget* table = ui->m_tableWidgetTable;
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
            ui->m_tabWidget->setCurrentWidget(ui->m_graph);
            return cells;
        };
        // The report's data pages: every line that holds a reading's time of day.
        auto reportRows = [this](const QString& name) {
            const QString folder = testkit::home() + "/" + QTest::currentDataTag() + "/" + name;
            QDir().mkpath(folder);
            if (!window->SavePdf(folder))
                return -1;
            const QStringList pdfs = QDir(folder).entryList({"*.pdf"}, QDir::Files);
            if (pdfs.size() != 1)
                return -1;
            return pdfreadback::text(folder + "/" + pdfs.first()).count(QRegularExpression("\\b10:\\d\\d:\\d\\d\\b"));
        };
        const int drawn = points();
        const QStringList cells = dataTab();
        const int rows = reportRows("before");
        QVERIFY(drawn > 0);
        QVERIFY(rows > 0);

        QVERIFY(window->ConfigureLogger(true));
        for (int i = 0; i < 4; ++i)
            window->ManageStatusProgressBar(false);
        QVERIFY(window->ProgressBar()->format().startsWith("Ready, please disconnect logger: "));
        QCOMPARE(rec().nbRec, 0u);
        window->Timer();

        QCOMPARE(points(), drawn);
        QCOMPARE(dataTab(), cells);
        QCOMPARE(reportRows("after"), rows);
    }

    // On a computer in UTC a first start keeps the loggers in UTC: a logger in
    // "GMT:+0:00" still is after Configure.
    void firstStartKeepsAUtcLoggerInUtc()
    {
        closeWindow();
        {
            QScopedPointer<QSettings> s(nativeStore());
            s->clear();
            s->sync();
        }
        openQuietWindow();
        app->userAdmin->loggedUser = 0;
        QCOMPARE(app->setting.timeZone, QString("UTC"));
        const QString data = layOut(LoggerTypeV7LcdMu, 0);
        QVERIFY(!data.isEmpty());
        QVERIFY(writeFile(data, ImageBuilder(readFile(data)).u8(287, 0x00).bytes()));
        QVERIFY(download());
        QVERIFY(window->ConfigureLogger(true));
        QCOMPARE(quint8(readFile(data).at(287)), quint8(0x00));
        // The PDF the logger keeps says so too.
        const QString text = pdfreadback::text(pdfBeside(data));
        QVERIFY2(text.contains("GMT:+0 ") && !text.contains("GMT:+1"), qPrintable(text));
    }

    // Production keeps the template it compares later; the box's is never kept.
    void keepsTheTemplateOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("multi-sensor LCD") << int(LoggerTypeV7LcdMu);
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd);
        QTest::newRow("multi-use") << int(LoggerTypeV7Mu);
        QTest::newRow("box") << int(LoggerTypeKPod);
    }
    void keepsTheTemplateOnlyWhenAsked()
    {
        QFETCH(int, type);
        const QString data = layOut(type, 0x0113);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        QVERIFY(window->ConfigureLogger(false));
        if (type == LoggerTypeKPod) {
            QVERIFY(ConfigTemplate::kept().isEmpty());
            QVERIFY(QDir(testkit::home()).entryList({"temp*.pdf"}, QDir::Files).isEmpty());
        } else {
            QVERIFY(QFile::exists(ConfigTemplate::kept()));
            QCOMPARE(readFile(pdfBeside(data)), readFile(ConfigTemplate::kept()));
        }
    }

    void boxGetsHeaderBeforePdfAndItsTwoCommands()
    {
        const QString data = layOut(LoggerTypeKPod);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        ui->m_checkBoxConfTurnOff->setChecked(true);
        const QString folder = QFileInfo(data).path();
        WriteTrace trace;
        QString why;
        QVERIFY2(trace.start({data, pdfBeside(data), folder + "/SYSTEM/CMD.TXT"}, &why), qPrintable(why));
        QVERIFY(window->ConfigureLogger(true));
        const auto writes = trace.stop();
        QStringList order;
        QList<QByteArray> commands;
        for (const auto& w : writes) {
            if (w.path.endsWith("CMD.TXT"))
                commands << w.data;
            else if (order.isEmpty() || order.last() != w.path)
                order << w.path;
        }
        QCOMPARE(order, QStringList({data, pdfBeside(data)}));
        QCOMPARE(commands.size(), 3);
        QVERIFY(commands[0].startsWith("CMD.TXT.31"));
        QCOMPARE(commands[1], QByteArray("CMD.TXT.0C\r\n"));
        QCOMPARE(commands[2], QByteArray("CMD.TXT.0B00\r\n"));
        QCOMPARE(readFile(data).left(int(sizeof(kPodImage))), image());
        QCOMPARE(quint8(readFile(data)[567]), quint8(0x52));
        QVERIFY(leftTemplates().isEmpty());
    }

    // A failed step stops the road: warning with the step and the serial, audit line,
    // empty bar and no "Ready"; a template or clock failure leaves the volume as it was.
    void failureRoad_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("volumeUntouched");
        QTest::newRow("template cannot be written") << "temp" << true;
        QTest::newRow("clock command") << "CMD.TXT" << true;
        // Every file is checked before the first write: nothing changes either.
        QTest::newRow("volume PDF") << "PDF" << true;
        QTest::newRow("data file") << "DATA" << true;
        QTest::newRow("field location") << "locate" << true;
    }
    void failureRoad()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, volumeUntouched);
        const QString data = layOut(LoggerTypeV7LcdMu);
        QVERIFY(download());
        // A folder where a file is written: no write gets through, even for root.
        const QString folder = QFileInfo(data).path();
        const QString target = blocked == "temp"      ? temp()
                               : blocked == "CMD.TXT" ? folder + "/CMD.TXT"
                               : blocked == "PDF"     ? pdfBeside(data)
                                                      : data;
        MismatchedLabel catalogue;
        // The template has a name of its own: a file-size limit keeps it from being
        // written (the recording saved first and the audit lines are far smaller).
        std::unique_ptr<testkit::DiskFull> full;
        if (blocked == "locate") {
            QVERIFY(QCoreApplication::installTranslator(&catalogue));
        } else if (blocked == "temp") {
            full.reset(new testkit::DiskFull(16 * 1024));
            QVERIFY(full->isSet());
        } else {
            QFile::remove(target);
            QVERIFY(QDir().mkpath(target));
        }
        const auto before = volumeFiles(data);
        MessageBoxDriver boxes;
        QVERIFY(!window->ConfigureLogger(true));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("C0000042"), qPrintable(boxes.texts[0]));
        if (blocked == "locate")
            QVERIFY2(boxes.texts[0].contains("fields of the logger PDF template"), qPrintable(boxes.texts[0]));
        QVERIFY(audit().contains("Configure failed: C0000042"));
        QVERIFY(!audit().contains("Configure: C0000042"));
        if (volumeUntouched)
            QCOMPARE(volumeFiles(data), before);
        for (int i = 0; i < 5; ++i)
            window->ManageStatusProgressBar(false);
        QVERIFY(window->ProgressBar()->value() < 100);
        QVERIFY(!window->ProgressBar()->format().startsWith("Ready"));
    }

    // Configuring empties the logger's memory: a recording read from it and not written
    // to a recording file since is saved first under its automatic name, with the
    // logger's own header and every record.
    void savesAnUnsavedRecordingFirst_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("since");  // what happened after the download
        QTest::addColumn<bool>("saved");
        QTest::newRow("multi-sensor LCD, nothing") << int(LoggerTypeV7LcdMu) << "" << true;
        QTest::newRow("single-sensor LCD, nothing") << int(LoggerTypeV7Lcd) << "" << true;
        QTest::newRow("multi-use, nothing") << int(LoggerTypeV7Mu) << "" << true;
        QTest::newRow("box, nothing") << int(LoggerTypeKPod) << "" << true;
        QTest::newRow("multi-sensor LCD, interval and threshold changed in the tab") << int(LoggerTypeV7LcdMu) << "tab" << true;
        QTest::newRow("single-sensor LCD, interval and threshold changed in the tab") << int(LoggerTypeV7Lcd) << "tab" << true;
        QTest::newRow("multi-sensor LCD, saved by hand") << int(LoggerTypeV7LcdMu) << "save as" << false;
        QTest::newRow("box, saved by hand") << int(LoggerTypeKPod) << "save as" << false;
        // Saved is what a file holds now: a saved file removed since saves it again.
        QTest::newRow("multi-use, saved automatically, the file removed since") << int(LoggerTypeV7Mu) << "automatic" << true;
        QTest::newRow("single-sensor LCD, configured once already") << int(LoggerTypeV7Lcd) << "configured" << false;
        QTest::newRow("multi-sensor LCD, logger emptied since") << int(LoggerTypeV7LcdMu) << "emptied" << false;
        QTest::newRow("multi-sensor LCD, production run") << int(LoggerTypeV7LcdMu) << "production" << false;
    }
    void savesAnUnsavedRecordingFirst()
    {
        QFETCH(int, type);
        QFETCH(QString, since);
        QFETCH(bool, saved);
        const QString data = layOut(type, 0x0113);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        const QString path = autoName(data);
        // An earlier function's file there would hold the recording already.
        QFile::remove(path);
        const QByteArray logger = readFile(data);
        if (since == "tab") {
            ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
            ui->m_spinBoxConfAlarm_IT_H->setValue(12.5);
            emit ui->m_spinBoxConfAlarm_IT_H->editingFinished();
        } else if (since == "save as") {
            // An earlier row's recording there would be another recording: a question.
            QFile::remove(testkit::home() + "/kept by hand.vtd");
            QVERIFY(window->SaveAs(testkit::home() + "/kept by hand.vtd"));
        } else if (since == "automatic") {
            app->setting.automtion = AutoSaveVtd;
            app->SaveFileAutomation();
            app->setting.automtion = 0;
            QVERIFY(QFile::remove(path));
        } else if (since == "configured") {
            QVERIFY(window->ConfigureLogger(true));
            QVERIFY(QFile::remove(path));
        } else if (since == "emptied") {
            QByteArray header = readFile(data);
            header[64] = 0;
            header[65] = 0;
            QVERIFY(writeFile(data, header));
        }

        MessageBoxDriver boxes;
        QVERIFY(window->ConfigureLogger(since != "production"));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join("|")));
        QCOMPARE(QFile::exists(path), saved);
        if (!saved)
            return;
        QVERIFY2(window->statusBar()->currentMessage().contains(path), qPrintable(window->statusBar()->currentMessage()));
        QVERIFY(audit().contains("Save file: " + path));

        // The logger's header as it wrote it, then every record it held.
        const int imageSize = type == LoggerTypeV7LcdMu ? int(sizeof(v7LcdMuImage))
                              : type == LoggerTypeV7Lcd ? int(sizeof(v7LcdImage))
                              : type == LoggerTypeV7Mu  ? int(sizeof(v7MuImage))
                                                        : int(sizeof(kPodImage));
        const QByteArray file = readFile(path);
        QCOMPARE(file.left(imageSize), logger.left(imageSize));
        const loggerStruct back = readBack(type, path);
        const QVector<double> expected = type == LoggerTypeKPod ? QVector<double>{3.0, 3.5, 4.0}
                                                                : QVector<double>{20.5, 21.0, 21.5, 22.0};
        QCOMPARE(back.interval, 60u);
        QVERIFY(!back.yData.isEmpty());
        QCOMPARE(back.yData[0].size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qAbs(back.yData[0][i] - expected[i]) < 0.01, qPrintable(QString::number(back.yData[0][i])));

        // Saved once: configuring again does not save again.
        QVERIFY(QFile::remove(path));
        QVERIFY(window->ConfigureLogger(true));
        QVERIFY(!QFile::exists(path));
    }

    // The status bar's message after a Configure that saved the recording first names
    // the file, and its name is read whole: the progress bar beside the message makes
    // room, and a message longer than the whole bar loses its middle, never its end.
    // Checked on what is drawn: the text shown ends before every widget of the bar.
    void savedFileNameReadWhole_data()
    {
        QTest::addColumn<int>("width");  // 0: the window's least
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");  // the home folder's, under the test's home
        const QString deep = "Aufzeichnungen der Kühlräume/Lager Nord, Halle 3/2025";
        QTest::newRow("wide window") << 1920 << "" << "records";
        QTest::newRow("wide window, German") << 1920 << "de" << "records";
        QTest::newRow("narrowest window") << 0 << "" << "records";
        QTest::newRow("narrowest window, German") << 0 << "de" << "records";
        QTest::newRow("narrowest window, deep folder") << 0 << "" << deep;
        QTest::newRow("narrowest window, deep folder, German") << 0 << "de" << deep;
    }
    void savedFileNameReadWhole()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        QFETCH(QString, folder);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        const QString data = layOut(LoggerTypeV7LcdMu);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        // A folder of its own, gone afterwards: the other test functions save into the home folder.
        app->setting.HomePath = testkit::home() + "/" + folder;
        QVERIFY(QDir().mkpath(app->setting.HomePath));
        const auto removeFolder = qScopeGuard([&] { QDir(testkit::home() + "/" + folder.section('/', 0, 0)).removeRecursively(); });
        const QString file = QFileInfo(autoName(data)).fileName();
        // A screen of a common size: the offscreen one is small.
        window->FitToScreen(QSize(1920, 1080));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(width ? width : window->minimumSizeHint().width(), 800);
        QTRY_COMPARE(window->width(), qMax(width, window->minimumSizeHint().width()));
        QVERIFY(window->ConfigureLogger(true));
        QStatusBar* bar = window->statusBar();
        const StatusBarMessage* drawn = window->StatusMessage();
        const QString saved = bar->currentMessage();
        QVERIFY2(saved.endsWith("/" + file), qPrintable(saved));
        // What is drawn: the file's name whole, and the text clear of the widgets beside it.
        auto drawnClear = [bar, drawn] {
            const int end = drawn->MessageRect().left() + bar->fontMetrics().horizontalAdvance(drawn->ShownMessage());
            for (QWidget* w : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible() && !w->isWindow() && w->x() < end)
                    return false;
            return true;
        };
        QTRY_VERIFY2(drawnClear(), qPrintable(drawn->ShownMessage()));
        QVERIFY2(drawn->ShownMessage().endsWith(file), qPrintable(drawn->ShownMessage()));
        // A message that fits the bar's whole width is shown whole: the progress bar made room.
        int whole = bar->width() - 6 - 12;
        for (const QSizeGrip* grip : bar->findChildren<QSizeGrip*>())
            if (grip->isVisible())
                whole = grip->x() - 6;
        if (bar->fontMetrics().horizontalAdvance(saved) < whole - 16)
            QCOMPARE(drawn->ShownMessage(), saved);
        // The countdown ends with the logger announced ready and the window refreshed:
        // the saved file's name stays until the next action.
        for (int tick = 0; tick < 20 && window->ProgressBar()->value() != 100; ++tick)
            window->Timer1s();
        QCOMPARE(window->ProgressBar()->value(), 100);
        QVERIFY(testkit::settleWidgets());
        QCOMPARE(bar->currentMessage(), saved);
        QVERIFY2(drawn->ShownMessage().endsWith(file), qPrintable(drawn->ShownMessage()));
        QTRY_VERIFY2(drawnClear(), qPrintable(drawn->ShownMessage()));
        // The message gone, the progress bar is back at its width.
        bar->clearMessage();
        QTRY_VERIFY(window->ProgressBar()->isVisible());
        QCOMPARE(window->ProgressBar()->maximumWidth(), QWIDGETSIZE_MAX);
        window->hide();
    }

    // A recording that cannot be saved stops the configuration: a warning, and the
    // logger's files as they were.
    void unsavableRecordingStopsTheConfiguration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why");
        QTest::newRow("multi-sensor LCD, read-only home folder")
            << int(LoggerTypeV7LcdMu) << "read-only"
            << "There is no right to write there: the folder or the disk is write-protected.";
        QTest::newRow("single-sensor LCD, home folder missing") << int(LoggerTypeV7Lcd) << "missing"
                                                                << "Its folder does not exist.";
        QTest::newRow("multi-use, file name taken by a folder") << int(LoggerTypeV7Mu) << "taken"
                                                                << "A folder has this name.";
        QTest::newRow("box, file name taken by a folder") << int(LoggerTypeKPod) << "taken" << "A folder has this name.";
    }
    void unsavableRecordingStopsTheConfiguration()
    {
        QFETCH(int, type);
        QFETCH(QString, cause);
        QFETCH(QString, why);
        const QString data = layOut(type, 0x0113);
        QVERIFY(!data.isEmpty());
        QVERIFY(download());
        const QString path = autoName(data);
        const QString home = testkit::home();
        testkit::ReadOnlyFolders readOnly;
        // The home folder is the process's: the next test functions find it as it was.
        struct Restore {
            QString home, taken;
            ~Restore()
            {
                QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                if (!taken.isEmpty())
                    QDir(taken).removeRecursively();
            }
        } restore{home, cause == "taken" ? path : QString()};
        if (cause == "read-only") {
            // Root writes into a folder without write permission: a folder of its own,
            // on a read-only mount, is the home folder then.
            QString refused;
            if (::geteuid() != 0) {
                QVERIFY(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
            } else {
                app->setting.HomePath = home + "/records";
                QVERIFY(QDir().mkpath(app->setting.HomePath));
                if (!readOnly.protect(app->setting.HomePath, &refused))
                    QSKIP(qPrintable(refused));
            }
        } else if (cause == "missing") {
            app->setting.HomePath = home + "/gone/deeper";
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const auto before = volumeFiles(data);
        MessageBoxDriver boxes;
        QVERIFY(!window->ConfigureLogger(true));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith("The recording of " + rec().strSerial + " could not be saved in "),
                 qPrintable(boxes.texts[0]));
        // And why, from the system's reason.
        QVERIFY2(boxes.texts[0].endsWith("\n" + why), qPrintable(boxes.texts[0]));
        QCOMPARE(volumeFiles(data), before);
        QVERIFY(audit().contains("Configure failed: " + rec().strSerial));
        QVERIFY(!audit().contains("Configure: "));
        QVERIFY(!audit().contains("Save file: "));
        QVERIFY(leftTemplates().isEmpty());
    }

    void pastStartOrStopTimeIsRefused_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("start 10 s ago") << true << 10 << false;
        QTest::newRow("start 9 s ago") << true << 9 << true;
        QTest::newRow("stop 10 s ago") << false << 10 << false;
        QTest::newRow("stop 9 s ago") << false << 9 << true;
    }
    void pastStartOrStopTimeIsRefused()
    {
        QFETCH(bool, start);
        QFETCH(int, secondsAgo);
        QFETCH(bool, accepted);
        const QString data = layOut(LoggerTypeV7LcdMu);
        QVERIFY(download());
        QCheckBox* box = start ? ui->m_checkBoxConfStartTime : ui->m_checkBoxConfStopTime;
        QDateTimeEdit* edit = start ? ui->m_dateTimeEditConfStartTime : ui->m_dateTimeEditConfStopTime;
        // As the form stands when the clock has moved on since it was filled.
        window->UpdatingFlag() = true;
        box->setChecked(true);
        edit->setDateTime(kNow.addSecs(-secondsAgo));
        window->UpdatingFlag() = false;
        const auto before = volumeFiles(data);
        MessageBoxDriver boxes;
        QCOMPARE(window->ConfigureLogger(true), accepted);
        if (accepted)
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join("|")));
        if (accepted) {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join("|")));
            return;
        }
        QCOMPARE(boxes.texts, QStringList(start ? "The autostart timer is past." : "The autostop timer is past."));
        QCOMPARE(boxes.titles, QStringList("Brelvana Manager 1.26.01"));
        QCOMPARE(volumeFiles(data), before);
        QVERIFY(!audit().contains("Configure"));
    }

    void stopTimeOnlyAsksFirst()
    {
        const QString data = layOut(LoggerTypeV7LcdMu);
        QVERIFY(download());
        window->UpdatingFlag() = true;
        ui->m_checkBoxConfStopTime->setChecked(true);
        ui->m_dateTimeEditConfStopTime->setDateTime(kNow.addDays(2));
        window->UpdatingFlag() = false;
        const auto before = volumeFiles(data);
        MessageBoxDriver boxes(QMessageBox::Cancel);
        ui->m_pushButtonConfigureLogger->setEnabled(true);
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts[0].startsWith("Be aware that you have chosen Start option(s)"));
        QCOMPARE(volumeFiles(data), before);
        QVERIFY(!audit().contains("Configure"));
        boxes.setAnswer(QMessageBox::Ok);
        ui->m_pushButtonConfigureLogger->click();
        QVERIFY(audit().contains("Configure: C0000042"));
    }

    // Only a user allowed to configure writes to a logger, whoever calls; a refusal
    // of a logged-in user is in the audit trail.
    void onlyTheConfigureRightConfigures_data()
    {
        QTest::addColumn<int>("rights");  // -1: nobody logged in
        QTest::newRow("nobody logged in") << -1;
        QTest::newRow("viewer and download") << int(UserAdminFlagViewer | UserAdminFlagDownload);
    }
    void onlyTheConfigureRightConfigures()
    {
        QFETCH(int, rights);
        const QString data = layOut(LoggerTypeV7LcdMu);
        QVERIFY(download());
        ui->m_pushButtonStartStopLogger->setEnabled(true);
        const auto before = volumeFiles(data);
        CUserAdmin* ua = app->userAdmin;
        if (rights < 0) {
            ua->loggedUser = -1;
        } else {
            QVERIFY(ua->loggedUser >= 0 && ua->loggedUser < ua->activeUsers.size());
            ua->activeUsers[ua->loggedUser].flags = qint16(UserAdminFlagActive | rights);
            // The rights in force are the ones the users file holds.
            QVERIFY(ua->SaveUA(ua->usersFilePath));
            QVERIFY(!ua->IsCurrentUserAllowForConfigure());
        }
        MessageBoxDriver boxes;
        QVERIFY(!window->ConfigureLogger(true));
        window->findChild<QPushButton*>("m_pushButtonStartStopLogger")->click();
        QCOMPARE(boxes.texts, QStringList({"You are not allowed to configure loggers.",
                                           "You are not allowed to configure loggers."}));
        QCOMPARE(volumeFiles(data), before);
        QCOMPARE(app->reloadVTDRequest, 0);
        QVERIFY(leftTemplates().isEmpty());
        QCOMPARE(audit().contains("Configure refused: C0000042"), rights >= 0);
        QCOMPARE(audit().contains("Start/Stop refused: C0000042"), rights >= 0);
        QVERIFY(!audit().contains("Configure: "));
    }

    // Start on a ready logger, then stop; the state the logger reports after the reload.
    void startAndStop()
    {
        const QString data = layOut(LoggerTypeV7LcdMu);
        const QString volume = QFileInfo(data).path();
        QVERIFY(download());
        QVERIFY(window->ConfigureLogger(true));
        app->ReloadVTD();
        window->UpdateControls();
        QCOMPARE(ui->m_pushButtonStartStopLogger->text(), QString("Start"));

        struct Step {
            QByteArray command;
            QString state, caption;
        };
        const Step steps[] = {{".0E01\r\n", "Recording", "Stop"}, {".0E00\r\n", "Stopped", "Restart"}};
        for (const Step& step : steps) {
            app->reloadVTDRequest = 0;
            ui->m_pushButtonStartStopLogger->setEnabled(true);
            ui->m_pushButtonStartStopLogger->click();
            QVERIFY(readFile(volume + "/CMD.TXT").startsWith(step.command));
            QCOMPARE(app->reloadVTDRequest, 5);
            // A sign that the command went, until the next action.
            QCOMPARE(window->statusBar()->currentMessage(),
                     QString(step.command == ".0E01\r\n" ? "The start command was sent to the logger %1."
                                                          : "The stop command was sent to the logger %1.")
                         .arg(rec().strSerial));
            QString seen;
            QVERIFY(LoggerVolume::answerCommand(volume, kNow, 21.5, 45.2, &seen));
            QCOMPARE(seen.toLatin1() + "\r\n", step.command);
            // The one-shot reload, five seconds later.
            for (int i = 0; i < 5; ++i)
                app->ManagerReloadVTD();
            window->UpdateControls();
            QCOMPARE(ui->m_labelStatusInfo->text(), step.state);
            QCOMPARE(ui->m_pushButtonStartStopLogger->text(), step.caption);
        }
        // Start on the stopped logger: the command, and the sign that it was sent.
        window->statusBar()->clearMessage();
        ui->m_pushButtonStartStopLogger->setEnabled(true);
        ui->m_pushButtonStartStopLogger->click();
        QVERIFY(readFile(volume + "/CMD.TXT").startsWith(".0E01\r\n"));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QString("The start command was sent to the logger %1.").arg(rec().strSerial));
    }

    void boxStartStopOnlyReloads()
    {
        const QString data = layOut(LoggerTypeKPod);
        QVERIFY(download());
        const auto before = volumeFiles(data);
        rec().status = 0x20;
        ui->m_pushButtonStartStopLogger->setEnabled(true);
        ui->m_pushButtonStartStopLogger->click();
        QCOMPARE(volumeFiles(data), before);
        QCOMPARE(app->reloadVTDRequest, 5);
    }
};

BRELVANA_TEST(TestConfigure)
#include "tst_configure.moc"
