/*
 * Collects the path of a firmware file from the file dialog, the typed field, a drop or a finished
 * download, reads the version it holds through the logger's model and shows both beside the
 * logger's own version. A 100 ms timer drives everything that takes time: each tick runs one
 * upgrade step through Event, then picks up what the application has left in serverText and
 * serverFlags. No loggerStruct pointer is kept between calls; Logger() looks the recording up
 * again from m_recording, so its result must be tested for null each time. The path lives in
 * m_newFirmware.filePath, and the sources pass through ReadFileVersion and then UpdateControls.
 */
#include "cfirmware.h"

#include "appinfo.h"
#include "cmainapp.h"
#include "inputfile.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "mainwindow.h"
#include "productionmodel.h"
#include "ui_cfirmware.h"
#include "vendorlink.h"
#include "vendorserver.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

namespace {
bool isKnownType(int type)
{
    return type == LoggerTypeV7Mu || type == LoggerTypeV7Lcd || type == LoggerTypeV7LcdMu || type == LoggerTypeKPod;
}
}  // namespace

CFirmware::CFirmware(QObject* parent, loggerStruct* logger, QString firmwareFile)
    : QDialog(nullptr), ui(new Ui::CFirmware)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Firmware Upgrade... %1 %2").arg(appinfo::kName, appinfo::kVersion));
    ui->m_labelPicture->setFrameShape(QFrame::NoFrame);
    m_mainWindow = qobject_cast<MainWindow*>(parent);
    // Only the identity of the recording is stored, as the list entry behind the pointer may go
    // away while the dialog is open.
    m_recording = logger ? Recordings::refOf(*logger) : RecordingRef();
    m_newFirmware.filePath = firmwareFile;

    ui->m_pushButtonUpgradeDebug->hide();
    ui->m_labelInfoDebug->hide();
    ui->m_progressBarUpgrade->setValue(0);
    // Texts from the logger, the server or the file system are never markup.
    ui->m_labelInfo->setTextFormat(Qt::PlainText);
    ui->m_labelInfoDebug->setTextFormat(Qt::PlainText);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CFirmware::Timer);
    m_timer->start(100);
    m_timer1s = new QTimer(this);
    connect(m_timer1s, &QTimer::timeout, this, &CFirmware::Timer1s);
    m_timer1s->start(1000);

    loggerStruct* log = Logger();
    const int type = log ? log->loggerType : 0;
    // With false, a failed read leaves the record as it is, which at this point holds nothing but
    // the path.
    if (QFileInfo(firmwareFile).isFile() && isKnownType(type))
        ReadFileVersion(false);

    const ImageFirmware current = log ? ImageFirmwareOf(*log) : ImageFirmware();
    ui->m_pushButtonCheckFirmware->show();
    const bool serverList = current.major >= 5
        && (type == LoggerTypeV7Mu || type == LoggerTypeV7Lcd || type == LoggerTypeV7LcdMu);
    ui->m_pushButtonCheckFirmware->setEnabled(serverList);
    ui->m_labelFirmwareHis->setEnabled(serverList);
    // Only the major number is kept. The upgrade sequence uses it to choose the LCD models' file
    // converter and to decide whether they need a reboot before the upload.
    if (isKnownType(type))
        m_currentFirmware.major = quint32(current.major);

    UpdateControls();
}

CFirmware::~CFirmware() { delete ui; }

CMainApp* CFirmware::mainApp() const { return m_mainWindow ? m_mainWindow->App() : nullptr; }

loggerStruct* CFirmware::Logger() const
{
    // Looked up in the application's list, which drops a logger whose volume went
    // away: a recording no longer listed is never touched, nor another in its place.
    CMainApp* app = mainApp();
    return app ? Recordings::find(app->loggerList, m_recording) : nullptr;
}

void CFirmware::ReadFileVersion(bool resetOnFailure)
{
    loggerStruct* log = Logger();
    const ProductionModel* model = log ? ProductionModel::Of(*log) : nullptr;
    // The driver gets the whole record to fill, so the path is put aside and restored after the
    // call, whatever the driver did to it.
    const QString path = m_newFirmware.filePath;
    const bool read = model && model->readFileVersion && model->readFileVersion(log, path, &m_newFirmware);
    m_newFirmware.filePath = path;
    // A package that is no plain file, or larger than any, is refused unread: said.
    const QString refusal = read || path.isEmpty() ? QString() : InputFile::refusalOf(path, InputFile::FirmwarePackage);
    if (!refusal.isEmpty())
        SetInfo(refusal);
    // A file that holds no readable firmware never shows the version of the one before.
    if (!read && resetOnFailure) {
        // A major number of 0 stands for "no version read": UpdateControls then shows an empty
        // version field.
        m_newFirmware.major = 0;
        m_newFirmware.minor = 0;
        m_newFirmware.letter = 0;
    }
}

void CFirmware::UpdateData(QString firmwareFile)
{
    m_newFirmware.filePath = firmwareFile;
    // An upgrade started by a direct Event(true) after this closes the dialog at its end; the
    // Upgrade button clears the flag again.
    m_autoClose = true;
    ReadFileVersion(true);
    UpdateControls();
}

void CFirmware::UpdateControls()
{
    // While the fields are being filled, the editingFinished handler returns at once, so a refresh
    // cannot set off another read and another refresh.
    m_updating = true;
    loggerStruct* log = Logger();
    const ProductionModel* model = log ? ProductionModel::Of(*log) : nullptr;
    if (model) {
        ui->m_lineEditLoggerType->setText(QLatin1String(model->modelText));
        ui->m_lineEditCurrentFirmwareVersion->setText(ImageFirmwareOf(*log).Text());
        ui->m_lineEditNewFirmwareFile->setText(m_newFirmware.filePath);
        ui->m_labelPicture->setStyleSheet(QLatin1String(model->picture));
        if (model->historyFile) {
            const QUrl page = VendorLink::document(QLatin1String(kFirmwareFolder) + QLatin1String(model->historyFile));
            VendorLink::show(ui->m_labelFirmwareHis, VendorLink::anchor(page, tr("History")));
        }
    } else {
        ui->m_labelPicture->setStyleSheet(QString());
        ui->m_labelPicture->setPixmap(QPixmap());
    }

    ui->m_pushButtonUpgrade->setEnabled(true);
    const bool exists = QFileInfo(m_newFirmware.filePath).isFile();
    ui->label_4->setEnabled(exists);
    ui->m_lineEditNewFirmwareVersion->setEnabled(exists);
    if (exists) {
        ui->m_lineEditNewFirmwareVersion->setText(
            m_newFirmware.major != 0
                ? FirmwareVersionText(int(m_newFirmware.major), int(m_newFirmware.minor), m_newFirmware.letter)
                : QString());
    }
    m_updating = false;
}

void CFirmware::NewFirmware(QString fileName)
{
    CMainApp* app = mainApp();
    // Only a name that FirmwarePackageOf recognises is requested; its entry also supplies the kind
    // of download. Other names are dropped without a message.
    const FirmwarePackage* package = FirmwarePackageOf(fileName);
    if (!app || !package)
        return;
    app->downloadFileName = fileName;
    app->DownloadFromServer(package->kind, VendorServer::url(QLatin1String(kFirmwareFolder) + fileName));
}

void CFirmware::Timer()
{
    Event(false);
    CMainApp* app = mainApp();
    if (!app)
        return;
    if (!app->serverText.isEmpty()) {
        const QString name = app->serverText;
        // The name is copied and cleared before the request, so the next tick does not ask for the
        // same package again.
        app->serverText.clear();
        NewFirmware(name);
    }
    if (app->serverFlags & ServerFlagFileWritten) {
        // Clearing just this bit takes the finished download once and leaves the other server
        // flags as they were.
        app->serverFlags &= ~quint32(ServerFlagFileWritten);
        UpdateData(app->downloadFilePath);
    }
}

void CFirmware::Timer1s()
{
    CMainApp* app = mainApp();
    loggerStruct* log = Logger();
    const int type = log ? log->loggerType : 0;
    // The result goes into the debug text alone; the Upgrade button below does not depend on it.
    const bool connected = app && isKnownType(type) && app->CheckForConnectedLogger(type);
    ui->m_labelInfoDebug->setText(QString::asprintf("#%d - type:%02X - Connected:%d", m_step, type, int(connected)));
    // The dialog stays with its logger: another one made current is never upgraded instead.
    ui->m_pushButtonUpgrade->setEnabled(true);
}

void CFirmware::on_m_pushButtonFirmwareFile_clicked()
{
    CMainApp* app = mainApp();
    QString start = m_newFirmware.filePath;
    if (start.isEmpty() && app)
        start = app->GetHomePath();
    const QString file = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(appinfo::kName), start,
                                                      tr("%1 (*.hex);;%2 (*.vkx)").arg(appinfo::kName, appinfo::kName));
    // A cancelled dialog returns an empty name, and the earlier choice stays.
    if (file.isEmpty())
        return;
    m_newFirmware.filePath = file;
    ReadFileVersion(true);
    UpdateControls();
}

void CFirmware::on_m_lineEditNewFirmwareFile_editingFinished()
{
    if (m_updating)
        return;
    m_newFirmware.filePath = ui->m_lineEditNewFirmwareFile->text();
    // Offered again the next time the dialog opens.
    if (CMainApp* app = mainApp())
        app->downloadFilePath = m_newFirmware.filePath;
    ReadFileVersion(true);
    UpdateControls();
}

void CFirmware::on_m_pushButtonUpgrade_clicked()
{
    // An upgrade started by hand leaves the dialog open, so its outcome can be read. Event(true)
    // then runs StepStart within this same call, without waiting for a tick.
    m_autoClose = false;
    Event(true);
}

void CFirmware::on_m_pushButtonUpgradeDebug_clicked()
{
    // Step 0 is idle: later ticks of Event find nothing to do.
    m_step = 0;
    UpdateControls();
}

void CFirmware::on_m_pushButtonCheckFirmware_clicked()
{
    CMainApp* app = mainApp();
    loggerStruct* log = Logger();
    FirmwareServerList list;
    if (!app || !log || !FirmwareListOf(*log, &list))
        return;
    app->DownloadFromServer(list.kind, VendorServer::url(QLatin1String(kFirmwareFolder) + list.listFile));
}

void CFirmware::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the first URL counts, here and in dropEvent; further files dragged along with it are
    // ignored.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void CFirmware::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a file of this computer: a remote address is never fetched from a drop.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    m_newFirmware.filePath = urls.first().toLocalFile();
    // The handler called next takes the path from the line edit, not from the record.
    // UpdateControls must therefore write the dropped path there first, or the handler would put
    // the old text back.
    UpdateControls();
    on_m_lineEditNewFirmwareFile_editingFinished();
}
