// Requests to the vendor server, their replies and failures, where each reply goes,
// and the firmware file a download brings.
#include "cmainapp.h"
#include "recorddoor.h"

#include "appinfo.h"
#include "cdownloader.h"
#include "cfile.h"
#include "clock.h"
#include "mainwindow.h"
#include "recordedtrip.h"
#include "savefailure.h"
#include "scratchfile.h"
#include "serverreply.h"
#include "simplecrypt.h"
#include "vendorlink.h"
#include "vendorserver.h"
#include "writtenfile.h"

#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <cmath>

namespace {
// Opens the text after "?set=". The builders below append further fields, each set off by one
// space.
const QString kCalCertFolder = QStringLiteral("PATH=/var/www/html/Brelvana/calCert/");
// Has to end in "?set=", the marker at which SealServerQuery splits the address.
const QString kUpdatePage = QStringLiteral("/update.php?set=");
const int kMessageSeconds = 10;
constexpr qint64 kKiB = 1024;

// Gives the bits DownloadFromServer raises in serverFlags for a request kind. The two certificate
// updates get a pair: ServerFlagCalCertUpdate for the wait, and a second bit that tells
// RouteCalCertUpdate which message to show. A kind without a case, such as the update text, gives
// 0 and so leaves no trace in the flags.
quint32 requestBits(int type)
{
    switch (type) {
    case ServerRequestCalCertQuery:
        return ServerFlagCalCertQuery;
    case ServerRequestCalCertDescription:
        return ServerFlagCalCertUpdate | ServerFlagDescriptionUpdated;
    case ServerRequestCalCertDates:
        return ServerFlagCalCertUpdate | ServerFlagDatesUpdated;
    case ServerRequestTextV7Mu:
    case ServerRequestTextV7LcdMu:
    case ServerRequestTextV7Lcd:
        return ServerFlagText;
    case ServerRequestCalCoef:
        return ServerFlagCalCoef;
    case ServerRequestCalFile:
        return ServerFlagCalFile;
    case ServerRequestFileDownloadV7Mu:
    case ServerRequestFileDownloadV7LcdMu:
    case ServerRequestFileDownloadV7Lcd:
    case ServerRequestFileDownloadV7HT:
        return ServerFlagFileDownload;
    default:
        return 0;
    }
}

// Kinds whose only bit is the file download go through the downloader and end in ReceivedData or
// DownloadFailed; the others go through a ServerReply.
bool isDirectDownload(int type)
{
    return requestBits(type) == ServerFlagFileDownload;
}
}  // namespace

// Records each request, but starts only the two kinds handled here; another kind is just recorded.
// The key is a logger serial for the certificate query and a hexadecimal sensor id for the
// coefficients.
void CMainApp::SendServerRequest(int kind, const QString& key)
{
    pendingServerRequests.append({kind, key});
    if (kind == ServerRequestCalCertQuery) {
        RequestCalCertQuery(key);
    } else if (kind == ServerRequestCalCoef) {
        bool ok = false;
        // Read in base 16: "1A" becomes 26. A key that is not hexadecimal or needs more than 64
        // bits leaves ok false, and no request is sent.
        const quint64 sensorId = key.toULongLong(&ok, 16);
        if (ok)
            RequestCalCoef(sensorId);
    }
}

// An accepted name becomes part of a path in the home folder, so it has to begin with a letter or
// digit and can hold no slash or backslash. "fw_1.2.hex" passes and "../fw.hex" fails at its first
// character; "a..hex" matches the pattern and is turned down by the ".." test.
bool CMainApp::IsFirmwareFileName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.+-]{0,127}\\.(vkx|hex)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

// Largest reply body asked for per kind, in bytes: 65536 for short texts, 262144 for calibration
// data, 16777216 for firmware. DownloadFromServer gives it to the ServerReply limits and to the
// downloader alike, so a new kind needs a case here unless 256 KiB suits it.
qint64 CMainApp::ReplyCap(int kind)
{
    switch (kind) {
    case ServerRequestCalCertQuery:
    case ServerRequestCalCertDescription:
    case ServerRequestCalCertDates:
    case ServerRequestTextV7Mu:
    case ServerRequestTextV7LcdMu:
    case ServerRequestTextV7Lcd:
        return 64 * kKiB;
    case ServerRequestCalCoef:
    case ServerRequestCalFile:
        return 256 * kKiB;
    case ServerRequestFileDownloadV7Mu:
    case ServerRequestFileDownloadV7LcdMu:
    case ServerRequestFileDownloadV7Lcd:
    case ServerRequestFileDownloadV7HT:
        return 16 * kKiB * kKiB;
    default:
        return 256 * kKiB;  // the update text
    }
}

// Stops what is under way first and clears the state afterwards. A calibration file request that
// reported its failure during the abort would set calFileFailure and answer bits through
// ServerRequestFailed, and clearing last wipes these too.
void CMainApp::EndServerSession()
{
    if (serverNetwork) {
        for (ServerReply* reply : serverNetwork->findChildren<ServerReply*>(QString(), Qt::FindDirectChildrenOnly))
            reply->abort();
    }
    if (downloader)
        downloader->Cancel();
    // No wait on a request is left, and nothing arrived is handed on.
    serverFlags = 0;
    serverText.clear();
    calFileFailure.clear();
    upgradeCheckManual = false;
}

// Starts a request and returns at once: true means started, not answered. ServerRequestInit has to
// come first, since it creates the serverNetwork that every ServerReply is given. For a firmware
// kind, downloader must exist and downloadFileName must be set beforehand. False comes back only
// for a refused firmware name.
bool CMainApp::DownloadFromServer(int type, const QString& address, const QString& serial)
{
    // Sends nothing and ignores address and serial. A repeated Init resets the flags and the text
    // but keeps the serverNetwork it finds.
    if (type == ServerRequestInit) {
        serverFlags = 0;
        serverText.clear();
        if (!serverNetwork)
            serverNetwork = new QObject(this);
        return true;
    }
    if (isDirectDownload(type)) {
        // Tested before the wait bit is raised, so a refused name leaves no wait that nothing
        // would ever end.
        if (!IsFirmwareFileName(downloadFileName)) {
            emit ServerMessage(tr("Refused firmware file name: %1").arg(downloadFileName), kMessageSeconds);
            return false;
        }
        serverFlags |= ServerFlagFileDownload;
        downloader->setTimeout(serverTimeoutMs);
        downloader->setLimits(ReplyCap(type), fileDeadlineMs);
        downloader->MakeRequest(address);
        return true;
    }
    // Added to the bits already up, so requests of different kinds can wait side by side. A dates
    // update raises ServerFlagCalCertUpdate and ServerFlagDatesUpdated together.
    serverFlags |= requestBits(type);
    // The reason of an earlier failure must not be taken for the outcome of this request.
    if (type == ServerRequestCalFile)
        calFileFailure.clear();
    ServerReply::Limits limits;
    limits.maxBytes = ReplyCap(type);
    limits.stallMs = serverTimeoutMs;
    limits.deadlineMs = serverDeadlineMs;
    // Each reply carries its own kind and serial, so it can only reach its own route.
    ServerReply* reply = ServerReply::get(serverNetwork, address, limits);
    // The kind and serial are copied into the lambda, as the arguments are gone when the reply
    // ends. With this as context object, the connection ends together with the CMainApp.
    connect(reply, &ServerReply::finished, this, [this, type, serial](ServerReply* r) { ReceivedFromServer(r, type, serial); });
    return true;
}

// Encrypts only what follows "?set=" and leaves the address before it readable. A "+" in the
// encrypted text becomes "%PLUS%", because a plus sign in a query string is commonly decoded as a
// space. Without the marker, value(1) yields an empty string instead of reading past the list.
QString CMainApp::SealServerQuery(const QString& plainAddress) const
{
    const QStringList pieces = plainAddress.split(QStringLiteral("?set="), Qt::KeepEmptyParts, Qt::CaseSensitive);
    QString sealed = crypt->encryptToString(pieces.value(1));
    sealed.replace(QLatin1Char('+'), QStringLiteral("%PLUS%"));
    return pieces.value(0) + QStringLiteral("?set=") + sealed;
}

// This query travels unsealed, so the serial is percent-encoded, whereas the two updates below
// seal theirs. The reply ends in RouteCalCertQuery. False means the serial was refused and nothing
// was sent.
bool CMainApp::RequestCalCertQuery(const QString& serial)
{
    if (!VendorLink::isSafeSerial(serial))
        return false;
    const QString query = kCalCertFolder + QStringLiteral(" SERIAL=%1 GET").arg(QString::fromLatin1(QUrl::toPercentEncoding(serial)));
    return DownloadFromServer(ServerRequestCalCertQuery, VendorServer::url(kUpdatePage + query), serial);
}

// Sends the description for one serial and returns false, with nothing sent, for a refused serial
// or a description with a control character such as a tab or line break. The acknowledgement
// arrives in RouteCalCertUpdate.
bool CMainApp::UpdateCalCertDescription(const QString& serial, const QString& description)
{
    if (!VendorLink::isSafeSerial(serial))
        return false;
    for (const QChar c : description) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    QString desc = description;
    // Spaces separate the fields of the query, so those inside the description have to go: "Cold
    // room 2" is sent as "Cold~room~2".
    desc.replace(QLatin1Char(' '), QLatin1Char('~'));
    // Both values go in with one arg call, so a "%1" or "%2" typed in the description stays plain
    // text and is not filled in.
    const QString query = kCalCertFolder + QStringLiteral(" SERIAL=%1 DESC=%2").arg(serial, desc);
    return DownloadFromServer(ServerRequestCalCertDescription, SealServerQuery(VendorServer::url(kUpdatePage + query)), serial);
}

// Takes the calibration as done the given number of days ago and due one year after that. On 10
// March 2024 with days = 10, calDate is 29 February 2024 and calDue 28 February 2025, as addYears
// falls back to the last valid day. Both pointers must be valid; they are written before the
// request goes out and stay untouched when no current logger or no acceptable serial is found.
bool CMainApp::UpdateCalCertDate(int days, QDate* calDate, QDate* calDue)
{
    RecordingIdentity identity;
    if (!CurrentLoggerIdentity(&identity) || !VendorLink::isSafeSerial(identity.serial))
        return false;
    *calDate = Clock::now().date().addDays(-days);
    *calDue = calDate->addYears(1);
    const QString query = kCalCertFolder + QStringLiteral(" SERIAL=%1 CALDATE=%2 CALDUE=%3")
                                               .arg(identity.serial, calDate->toString(QStringLiteral("dd-MM-yyyy")),
                                                    calDue->toString(QStringLiteral("dd-MM-yyyy")));
    return DownloadFromServer(ServerRequestCalCertDates, SealServerQuery(VendorServer::url(kUpdatePage + query)), identity.serial);
}

// However the request ends, by RouteCalFile or by ServerRequestFailed, ServerFlagCalFileAnswered
// goes up. A false return sends nothing and changes no flag.
bool CMainApp::RequestCalFile(const QString& serial)
{
    if (!VendorLink::isSafeSerial(serial))
        return false;
    const QString path = QStringLiteral("/Brelvana/calCert/%1.ini").arg(QString::fromLatin1(QUrl::toPercentEncoding(serial)));
    return DownloadFromServer(ServerRequestCalFile, VendorServer::url(path), serial);
}

// The id is written as two halves of eight digits each, so leading zeros are kept: 0x1A2B asks for
// "0000000000001A2B.ini". The same id travels as the request's serial, and RouteCalCoef compares
// it with the sensorId inside the file.
bool CMainApp::RequestCalCoef(quint64 sensorId)
{
    const QString id = QStringLiteral("%1%2")
                           .arg(quint32(sensorId >> 32), 8, 16, QLatin1Char('0'))
                           .arg(quint32(sensorId & 0xFFFFFFFFu), 8, 16, QLatin1Char('0'))
                           .toUpper();
    return DownloadFromServer(ServerRequestCalCoef, VendorServer::url(QStringLiteral("/Brelvana/calCoef/%1.ini").arg(id)), id);
}

// A non-empty failure text is what marks a failed request; the body is read only without one. The
// HTTP status goes along because ServerRequestFailed treats a 404 on a calibration file
// differently.
void CMainApp::ReceivedFromServer(ServerReply* reply, int kind, const QString& serial)
{
    const QString failure = reply->failure();
    if (!failure.isEmpty()) {
        ServerRequestFailed(kind, serial, failure, reply->httpStatus());
        return;
    }
    ReadFromServer(kind, serial, QString::fromUtf8(reply->body()));
}

// Lowers the wait bit of the kind before routing the text. RouteCalCoef may end in a message box,
// and the bit would otherwise stay up until the user closed it.
void CMainApp::ReadFromServer(int kind, const QString& serial, const QString& text)
{
    switch (kind) {
    case ServerRequestCalCoef:
        serverFlags &= ~quint32(ServerFlagCalCoef);
        RouteCalCoef(serial, text);
        return;
    case ServerRequestCalCertQuery:
        serverFlags &= ~quint32(ServerFlagCalCertQuery);
        RouteCalCertQuery(serial, text);
        return;
    // The text of the reply is not looked at: a reply without failure counts as the
    // acknowledgement. The description and dates bits stay up for RouteCalCertUpdate.
    case ServerRequestCalCertDescription:
    case ServerRequestCalCertDates:
        serverFlags &= ~quint32(ServerFlagCalCertUpdate);
        RouteCalCertUpdate(serial);
        return;
    case ServerRequestCalFile:
        serverFlags &= ~quint32(ServerFlagCalFile);
        RouteCalFile(serial, text);
        return;
    case ServerRequestTextV7Mu:
    case ServerRequestTextV7LcdMu:
    case ServerRequestTextV7Lcd: {
        serverFlags &= ~quint32(ServerFlagText);
        // Line ends are taken out before the test, so "fw.hex" followed by CR and LF gives
        // "fw.hex". A name that fails the test leaves serverText as it was.
        QString name = text;
        name.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        if (IsFirmwareFileName(name))
            serverText = name;
        else
            emit ServerMessage(tr("The firmware list on the server names no valid file."), kMessageSeconds);
        return;
    }
    // The update text has no case of its own and no wait bit, and arrives here.
    default:
        UpgradeCheckVersion(text);
        return;
    }
}

// Counterpart of ReadFromServer for requests that brought no usable reply: it lowers the same wait
// bits, so nobody goes on waiting for an answer.
void CMainApp::ServerRequestFailed(int kind, const QString& serial, const QString& reason, int httpStatus)
{
    Q_UNUSED(serial);
    switch (kind) {
    case ServerRequestCalCoef:
        serverFlags &= ~quint32(ServerFlagCalCoef);
        emit ServerMessage(tr("Calibration coefficients could not be fetched from the server: %1").arg(reason), kMessageSeconds);
        return;
    // Fails without a message, unlike the other certificate requests.
    case ServerRequestCalCertQuery:
        serverFlags &= ~quint32(ServerFlagCalCertQuery);
        return;
    // The message bit goes down with the wait bit. Left up, it would make the next acknowledgement
    // announce an update that failed.
    case ServerRequestCalCertDescription:
        serverFlags &= ~quint32(ServerFlagCalCertUpdate | ServerFlagDescriptionUpdated);
        emit ServerMessage(tr("Calibration Certificate update failed: %1").arg(reason), kMessageSeconds);
        return;
    case ServerRequestCalCertDates:
        serverFlags &= ~quint32(ServerFlagCalCertUpdate | ServerFlagDatesUpdated);
        emit ServerMessage(tr("Calibration Certificate update failed: %1").arg(reason), kMessageSeconds);
        return;
    case ServerRequestCalFile:
        serverFlags &= ~quint32(ServerFlagCalFile);
        // A 404 is how the server says that it holds no file for this logger.
        if (httpStatus != 404)
            calFileFailure = reason;
        // Every failure ends as a missing file, a timeout included, so ServerFlagCalFileNotFound
        // alone does not prove a 404. A non-empty calFileFailure tells the two apart.
        CalFileMissing(httpStatus == 404 ? tr("Calibration file not found on the server.")
                                         : tr("Calibration file could not be fetched from the server: %1").arg(reason));
        return;
    case ServerRequestTextV7Mu:
    case ServerRequestTextV7LcdMu:
    case ServerRequestTextV7Lcd:
        serverFlags &= ~quint32(ServerFlagText);
        emit ServerMessage(tr("The firmware list could not be fetched from the server: %1").arg(reason), kMessageSeconds);
        return;
    default:
        // Only a check the user asked for reports its failure. The mark is lowered before the box
        // opens, because events go on running while it is shown.
        if (upgradeCheckManual) {
            upgradeCheckManual = false;
            ShowServerBox(QMessageBox::Information, tr("Upgrade information not found on the server:") + "\n " + reason,
                          QMessageBox::Ok, QMessageBox::Ok);
        }
        return;
    }
}

// CurrentRecordingIdentity may succeed only while currentLogger is a valid index, as
// loggerList.at() does not check it for the caller.
bool CMainApp::CurrentLoggerIdentity(RecordingIdentity* identity) const
{
    if (!CurrentRecordingIdentity(identity))
        return false;
    // The serial the server knows the logger by, not an unsent edit of the Configure tab.
    identity->serial = RecordedTrip::loggerSerial(loggerList.at(currentLogger));
    return true;
}

// Replies come in later than they were asked for, so the routes use this to see whether the logger
// they concern is still the current one. The comparison is exact, case included. identity may be
// null, and is written only on a match.
bool CMainApp::CurrentSerialIs(const QString& serial, RecordingIdentity* identity) const
{
    RecordingIdentity current;
    if (!CurrentLoggerIdentity(&current) || current.serial != serial)
        return false;
    if (identity)
        *identity = current;
    return true;
}

// Takes the coefficients in three steps: check the text, put it into a scratch file, then let the
// receivers load and set them. A text without "[Settings]" at its very start is dropped without a
// message.
void CMainApp::RouteCalCoef(const QString& sensorId, const QString& text)
{
    if (!text.startsWith(QLatin1String("[Settings]")))
        return;
    const QByteArray bytes = text.toUtf8();
    // Only coefficients of the sensor that was asked for, and only real numbers, may
    // go on towards a logger image.
    bool sound = false;
    QString notKept;
    const bool parsed = ScratchFile::parseIni(bytes, [&](QSettings& ini) {
        if (!CFile::StoreReadable(ini))
            return;
        ini.beginGroup(QStringLiteral("Settings"));
        // The matching id is the starting point, and each calCoeff value can then only turn sound
        // to false. "nan" converts but is not finite; "1,5" is read by QSettings as a list, whose
        // toString() is empty and fails to convert. An early return above leaves sound false as
        // well.
        sound = ini.value(QStringLiteral("sensorId")).toString().compare(sensorId, Qt::CaseInsensitive) == 0;
        const QStringList keys = ini.childKeys();
        for (const QString& key : keys) {
            if (!key.startsWith(QLatin1String("calCoeff")))
                continue;
            bool ok = false;
            const double value = ini.value(key).toString().toDouble(&ok);
            sound = sound && ok && std::isfinite(value);
        }
        ini.endGroup();
    }, &notKept);
    // Two different failures: here the text could not be parsed at all and notKept holds the
    // reason, while sound judges a text that was parsed.
    if (!parsed) {
        emit ServerMessage(notKept, kMessageSeconds);
        return;
    }
    if (!sound) {
        emit ServerMessage(tr("The calibration coefficients from the server do not fit this logger."), kMessageSeconds);
        return;
    }
    // The main window reads the coefficients from a scratch copy while the signal runs.
    ScratchFile iniFile(QStringLiteral("calCoef-XXXXXX.ini"));
    if (!iniFile.create(&notKept) || !iniFile.write(bytes, &notKept)) {
        emit ServerMessage(notKept, kMessageSeconds);
        return;
    }

    // Success is said only when the main window took the coefficients and set them.
    QString refusal;
    // The receivers answer through the pointer, so they have to run within the emit. A queued
    // connection would leave refusal empty here and write to it after it is gone. The scratch file
    // lasts as long as iniFile, which is another reason to read it at once.
    emit CalibrationCoefficientsArrived(iniFile.path(), &refusal);
    if (refusal.isEmpty()) {
        emit CalibrationTableChanged();
        emit CalibrationSetRequested(&refusal);
    }
    if (!refusal.isEmpty()) {
        emit ServerMessage(refusal, kMessageSeconds);
        return;
    }
    // The dates are read from setting after both signals, so the box shows what it holds once the
    // coefficients were accepted.
    const QString text1 = tr("New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.\n");
    const QString text2 = tr("The new calibration date is: %1\n").arg(setting.calDate.toString(QStringLiteral("dd/MM/yyyy")));
    const QString text3 = tr("The due calibration date is: %1").arg(setting.calDue.toString(QStringLiteral("dd/MM/yyyy")));
    ShowServerBox(QMessageBox::Information, text1 + text2 + text3, QMessageBox::Ok, QMessageBox::Ok);
}

// Reads a reply made of pieces joined by " %&% ". From "Desc=Cellar %&% CalDate=x", "Cellar" is
// compared with the logger's description and "CalDate=x" is passed on with its prefix. On a
// difference the local description wins and is sent to the server. Without a "Desc=" nothing is
// done, not even with the dates.
void CMainApp::RouteCalCertQuery(const QString& serial, const QString& text)
{
    RecordingIdentity identity;
    if (!CurrentSerialIs(serial, &identity))
        return;  // nothing current, or the user moved to another logger meanwhile
    if (!text.contains(QLatin1String("Desc=")))
        return;
    QString serverDescription;
    const QStringList pieces = text.split(QStringLiteral(" %&% "), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& piece : pieces) {
        if (piece.startsWith(QLatin1String("Desc=")))
            serverDescription = QString(piece).remove(QStringLiteral("Desc="));
        else if (piece.startsWith(QLatin1String("CalDate=")) || piece.startsWith(QLatin1String("CalDue=")))
            emit CalibrationDatesArrived(piece);
    }
    // Once per serial and description: a server that keeps another form of the text
    // cannot start a loop, and a description changed later still reaches the server.
    const QString sent = serial + QLatin1Char('\n') + identity.description;
    if (serverDescription != identity.description && !descriptionsUpdated.contains(sent)) {
        descriptionsUpdated.insert(sent);
        UpdateCalCertDescription(serial, identity.description);
    }
}

// An acknowledged update is followed by a new query, whose reply goes to RouteCalCertQuery, which
// may send a description again. The descriptionsUpdated set there keeps this circle from turning
// forever.
void CMainApp::RouteCalCertUpdate(const QString& serial)
{
    RecordingIdentity identity;
    if (!CurrentSerialIs(serial, &identity))
        return;  // the message bits wait for the next acknowledgement
    // Each message bit is lowered as it is used, so an update is announced once.
    if (serverFlags & ServerFlagDescriptionUpdated) {
        serverFlags &= ~quint32(ServerFlagDescriptionUpdated);
        emit ServerMessage(tr("Calibration Certificate Description updated:") + identity.serial + " " + identity.description,
                           kMessageSeconds);
    }
    if (serverFlags & ServerFlagDatesUpdated) {
        serverFlags &= ~quint32(ServerFlagDatesUpdated);
        emit ServerMessage(tr("Calibration Certificate Dates updated:") + identity.serial, kMessageSeconds);
    }
    RequestCalCertQuery(identity.serial);
}

// A calibration file request ends here, in CalFileNotTaken or in the success part of RouteCalFile.
// All three raise ServerFlagCalFileAnswered, and the "not found" and "not taken" bits are never
// left up together.
void CMainApp::CalFileMissing(const QString& message)
{
    emit ServerMessage(message, kMessageSeconds);
    // "Apply on arrival" belonged to this request: a later file must not be applied.
    serverFlags &= ~quint32(ServerFlagCalSetOnArrival | ServerFlagCalFileNotTaken);
    serverFlags |= ServerFlagCalFileNotFound | ServerFlagCalFileAnswered;
}

void CMainApp::CalFileNotTaken(const QString& message)
{
    emit ServerMessage(message, kMessageSeconds);
    // The file exists: not "not found"; but nothing of it reached the settings.
    serverFlags &= ~quint32(ServerFlagCalSetOnArrival | ServerFlagCalFileNotFound);
    serverFlags |= ServerFlagCalFileNotTaken | ServerFlagCalFileAnswered;
}

// Checks the content first, then the serial, and only then hands the text on. The receivers of
// CalibrationFileArrived can still refuse it by filling refusal, so they too must run within the
// emit.
void CMainApp::RouteCalFile(const QString& serial, const QString& text)
{
    // Only a calibration file goes on: a "Not Found" page, an empty body or any other
    // text counts as a missing calibration and never reaches a logger image.
    if (text.contains(QLatin1String("Not Found")) || !text.contains(QLatin1String("sensorId="))) {
        CalFileMissing(tr("Calibration file not found on the server."));
        return;
    }
    if (!CurrentSerialIs(serial)) {
        CalFileNotTaken(tr("The calibration file of %1 was not taken: another recording is current now.").arg(serial));
        return;
    }
    QString refusal;
    emit CalibrationFileArrived(text, &refusal);
    if (!refusal.isEmpty()) {
        CalFileNotTaken(refusal);
        return;
    }
    serverFlags &= ~quint32(ServerFlagCalFileNotFound | ServerFlagCalFileNotTaken);
    serverFlags |= ServerFlagCalFileAnswered;
    // The request to set the calibration on arrival is used up before the signal, so it works for
    // this file only. If setting it is refused, the user gets a message, yet the file still counts
    // as taken.
    if (serverFlags & ServerFlagCalSetOnArrival) {
        serverFlags &= ~quint32(ServerFlagCalSetOnArrival);
        QString notSet;
        emit CalibrationSetRequested(&notSet);
        if (!notSet.isEmpty())
            emit ServerMessage(notSet, kMessageSeconds);
    }
    // Sent only for a file that was taken; the other two endings show in the flags alone.
    emit CalibrationFileHandled();
}

// Writes a finished download to the home folder. With the wait bit down, as after
// EndServerSession, data that still comes in is dropped. data must not be null.
void CMainApp::ReceivedData(QByteArray* data)
{
    if (!(serverFlags & ServerFlagFileDownload))
        return;
    serverFlags &= ~quint32(ServerFlagFileDownload);
    // Tested again although DownloadFromServer did so: downloadFileName is a member and can have
    // changed while the download ran.
    if (!IsFirmwareFileName(downloadFileName)) {
        emit ServerMessage(tr("Refused firmware file name: %1").arg(downloadFileName), kMessageSeconds);
        return;
    }
    downloadFilePath = QDir::homePath() + QLatin1Char('/') + downloadFileName;
    // Named here, in the home folder: never written through a link found there.
    QString why;
    // The vendor's file, no record of the site's.
    const RecordDoor::Aside vendors;
    if (!WrittenFile::save(WrittenFile::Named, downloadFilePath, *data, &why)) {
        // The reason from the save is shown only when SaveFailure calls it a refusal; any other
        // failure gets the general message with the path.
        const QString refusal = SaveFailure::of(downloadFilePath).reason == SaveFailure::Refused ? why : QString();
        emit ServerMessage(refusal.isEmpty() ? tr("The firmware file could not be written: %1").arg(downloadFilePath)
                                             : refusal,
                           kMessageSeconds);
        return;
    }
    // Raised last, so it stands only after a save that succeeded.
    serverFlags |= ServerFlagFileWritten;
}

// Ignores a failure nobody waits for any more, such as one reported after the flags were cleared.
void CMainApp::DownloadFailed(const QString& reason)
{
    if (!(serverFlags & ServerFlagFileDownload))
        return;
    serverFlags &= ~quint32(ServerFlagFileDownload);
    emit ServerMessage(tr("The firmware file could not be downloaded: %1").arg(reason), kMessageSeconds);
}

// Returns the button pressed. exec() runs its own event loop, so replies and timers are served
// while the box is open, and members read before the call may have changed after it.
int CMainApp::ShowServerBox(int icon, const QString& text, int buttons, int defaultButton)
{
    // Texts from the server are shown as they are, never as rich text.
    QMessageBox box(QMessageBox::Icon(icon), appinfo::title(), text, QMessageBox::StandardButtons(buttons), mainWindow);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    return box.exec();
}
