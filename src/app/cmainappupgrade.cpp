// The program's own update check: the version the vendor server offers, and its installer.
#include "cmainapp.h"

#include "appinfo.h"
#include "desktopopen.h"
#include "mainwindow.h"
#include "vendorserver.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace {
const QString kUpdateTextPath = QStringLiteral("/app/8ZavIrodu8/BrelvanaAdminUpdate.txt");
const QString kInstallerPath = QStringLiteral("/app/8RudIvoda8/");

// Version a.b.c as a * 65536 + b * 256 + c; false unless the text starts with three
// numbers (blanks before each allowed). 64 bits: a huge number must not wrap onto ours.
bool versionNumber(const QString& text, qint64* number)
{
    // Nine digits at most keep the sum in range: 999999999 * 65536 is about 6.6e13, far below the
    // 64-bit limit. "2.4.10" gives 131072 + 1024 + 10 = 132106. Text after the third number is
    // ignored.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,9})\\.\\s*(\\d{1,9})\\.\\s*(\\d{1,9})"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    *number = m.captured(1).toLongLong() * 65536 + m.captured(2).toLongLong() * 256 + m.captured(3).toLongLong();
    return true;
}
}  // namespace

// The reply comes back through the default cases of ReadFromServer and ServerRequestFailed.
void CMainApp::UpgradeCheck()
{
    upgradeLines.clear();
    DownloadFromServer(ServerRequestUpdateText, VendorServer::url(kUpdateTextPath));
}

// Expects "Ver=" with the version on the first line and the installer's name on the second. A text
// of fewer than two lines is dropped without a message.
void CMainApp::UpgradeCheckVersion(const QString& text)
{
    upgradeLines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    if (upgradeLines.size() < 2)
        return;
    qint64 serverVersion = 0;
    qint64 ownVersion = 0;
    // If its own version cannot be read, ownVersion stays 0 and any server version but 0.0.0
    // counts as different.
    versionNumber(appinfo::kVersion, &ownVersion);
    const QString firstLine = upgradeLines.first();
    const QString versionText = QString(firstLine).remove(QStringLiteral("Ver=")).remove(QLatin1Char('\r'));
    if (!firstLine.startsWith(QLatin1String("Ver=")) || !versionNumber(versionText, &serverVersion)) {
        if (upgradeCheckManual) {
            upgradeCheckManual = false;
            ShowServerBox(QMessageBox::Information, tr("Upgrade information not found on the server:") + "\n " + text,
                          QMessageBox::Ok, QMessageBox::Ok);
        }
        return;
    }
    // Any difference leads to the question, not only a higher number.
    if (serverVersion != ownVersion) {
        const QString question = tr("This new version is available: ") + versionText + "\n " + tr("Do you want this upgrade ?");
        if (ShowServerBox(QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
            return;
        upgradeLines.removeFirst();
        QString installer = upgradeLines.first();
        // Turns the listed name into the one to fetch: "App.exe+=" becomes "App.dmg". An equals
        // sign still left is cut off with what follows it, so "App.dmg=x" also ends as "App.dmg".
        installer.replace(QStringLiteral(".exe"), QStringLiteral(".dmg"));
        installer.remove(QStringLiteral("+="));
        installer.remove(QLatin1Char('\r'));
        QString address = VendorServer::url(kInstallerPath + installer);
        if (address.contains(QLatin1Char('=')))
            address.truncate(address.lastIndexOf(QLatin1Char('=')));
        DesktopOpen::Open(mainWindow, QUrl(address, QUrl::TolerantMode));
    } else if (upgradeCheckManual) {
        // Being up to date is reported only to a user who asked.
        upgradeCheckManual = false;
        ShowServerBox(QMessageBox::Information, tr("This application is up to date: ") + versionText, QMessageBox::Ok, QMessageBox::Ok);
    }
}
