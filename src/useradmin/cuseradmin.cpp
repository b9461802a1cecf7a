#include "cuseradmin.h"

#include "cfile.h"
#include "cmainapp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

CUserAdmin::CUserAdmin(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    if (mainApp && mainApp->setting.modeRemoteFilePathUA != 0)
        userFolder = mainApp->setting.filePathUA;
    else
        userFolder = QDir::homePath() + "/" + QStringLiteral(".QuelvoManagerUA");
    usersFilePath = userFolder + "/" + QStringLiteral(".ua.bin");
    if (!QDir(userFolder).exists())
        QDir().mkdir(userFolder);
}

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    return userFolder + "/" + QStringLiteral(".QuelvoManagerAudit") + "-" + day.toString(QStringLiteral("yyMMdd")) + ".txt";
}

QString CUserAdmin::LoggedUserFullName() const { return QString(); }

QString CUserAdmin::LoggedUserShortName() const
{
    return loggedUser < 0 ? QString() : ShortName(LoggedUserFullName());
}

QString CUserAdmin::ShortName(const QString& fullName)
{
    const QStringList words = fullName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    if (words.size() == 1)
        return words.first();
    return words.first().left(1) + QLatin1Char('.') + words.last();
}

int CUserAdmin::UpdateTimeOut()
{
    countdownSeconds = timeOutMinutes * 60;
    return countdownSeconds;
}

void CUserAdmin::AddMessageInAuditTrail(const QString& message)
{
    const QString header = tr("%1 - User: %2\n")
                               .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss")),
                                    LoggedUserFullName());
    CFile file(mainApp);
    file.AddStringInFile(AuditFilePath(QDate::currentDate()), header + message + "\n\n");
}

QString CUserAdmin::ReadAudit(const QDate& day) const
{
    QFile file(AuditFilePath(day));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
