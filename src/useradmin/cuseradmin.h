#pragma once
#include <QDate>
#include <QObject>
#include <QString>

class CMainApp;

// User store: user folder, login state and the daily audit trail.
class CUserAdmin : public QObject
{
    Q_OBJECT
public:
    explicit CUserAdmin(QObject* parent = nullptr);

    void AddMessageInAuditTrail(const QString& message);
    QString ReadAudit(const QDate& day) const;
    QString AuditFilePath(const QDate& day) const;
    QString LoggedUserFullName() const;
    // First letter of the first name, "." and the last name of the logged-in user;
    // empty while nobody is logged in.
    QString LoggedUserShortName() const;
    static QString ShortName(const QString& fullName);
    int UpdateTimeOut();

    QString userFolder;
    QString usersFilePath;
    bool logoutRequest = false;
    bool autoLogout = false;
    int loggedUser = -1;
    int timeOutMinutes = 3;
    int countdownSeconds = 180;

protected:
    CMainApp* mainApp;
};
