// The user administration tab: the list of users and the selected user's record.
#include "mainwindow.h"

#include "appinfo.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "namefold.h"
#include "passwordhash.h"
#include "recorddoor.h"
#include "savefailure.h"
#include "savefailuretext.h"
#include "settingschange.h"
#include "settingstruct.h"
#include "userschange.h"
#include "usertabstore.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {
const QString kAdmin = QStringLiteral("admin");
const QString kNewUser = QStringLiteral("New User");
constexpr qint16 kNotOtherRights = qint16(0xFFF1);
}  // namespace

userAdminStruct* MainWindow::SelectedUser()
{
    // The tab edits records for an administrator logged in now, not for an ending
    // session (a field left at the logout) nor for the next user.
    if (!mainApp->userAdmin->IsCurrentUserAdmin())
        return nullptr;
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    QList<userAdminStruct>& active = mainApp->userAdmin->activeUsers;
    return row >= 0 && row < active.size() ? &active[row] : nullptr;
}

const userAdminStruct* MainWindow::RowUser() const
{
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    const QList<userAdminStruct>& active = mainApp->userAdmin->activeUsers;
    return row >= 0 && row < active.size() ? &active[row] : nullptr;
}

userAdminStruct* MainWindow::EditedUser(const QString& act)
{
    if (m_uaRefreshing || !RowUser())
        return nullptr;
    if (!Allowed(UserAdminFlagAdmin, act)) {
        // The tab shows the record as stored again.
        UpdateUAControls();
        return nullptr;
    }
    return SelectedUser();
}

void SayUsersNotStored(const CUserAdmin* ua, QWidget* parent)
{
    const QString text =
        ua->changedElsewhere.isEmpty()
            ? QCoreApplication::translate("MainWindow", "The change was not stored.") + QLatin1Char('\n') +
                  SaveFailureText::message(ua->usersFilePath)
            : QCoreApplication::translate("MainWindow", "The user %1 was changed elsewhere; the list is read again.")
                  .arg(ua->changedElsewhere);
    QMessageBox box(QMessageBox::Warning, appinfo::title(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool StoreAsAct(CUserAdmin* ua, const QString& author)
{
    const QString path = ua->usersFilePath;
    RecordDoor::Act act;
    if (!author.isEmpty())
        act.setAuthor(author);
    bool held = false;
    CUserAdmin::StoreWatch watch;
    watch.holding = [&](const UsersFileContent& before, const UsersFileContent& after, const AccountRules& rules) {
        const QString entry = UsersChange::tabEntry(
            UsersChange::between(before.active + before.disabled, after.active + after.disabled, true),
            [&rules](const QString& user) {
                return rules.heldByAnother(user, user) ? CUserAdmin::ToldApart(user) : user;
            });
        if (entry.isEmpty())
            return true;
        act.setEntry(entry);
        if (!act.recordReplaced(path)) {
            SaveFailure::note(path, 0, RecordDoor::notRecorded(path));
            return false;
        }
        held = true;
        return true;
    };
    watch.placed = [&] {
        if (!held)
            return;
        act.changedNow(path);
        act.commit();
    };
    const bool stored = ua->SaveUA(path, watch);
    if (!stored || !held)
        act.quiet();
    return stored;
}

bool StoreUsers(MainWindow* window)
{
    CUserAdmin* ua = window->App()->userAdmin;
    QListWidget* list = window->Form()->m_listWidgetUserAdminList;
    const int row = list->currentRow();
    const int active = ua->activeUsers.size();
    const QString selected = row >= 0 && row < active ? ua->activeUsers.at(row).userName
                             : row >= active && row - active < ua->disabledUsers.size()
                                 ? ua->disabledUsers.at(row - active).userName
                                 : QString();
    const bool stored = StoreAsAct(ua);
    window->UpdateUserAdminAudit(Clock::now().date());
    // The lists are the file's now (with another window's changes, or as they were
    // stored where this one was not): shown again, the same user selected.
    window->UpdateUAList();
    list->setCurrentRow(selected.isEmpty() ? -1 : ua->IndexOfUserName(selected));
    window->UpdateUAControls();
    if (!stored) {
        window->Form()->m_lineEditUserAdminPassword->clear();
        window->Form()->m_lineEditUserAdminPassword2->clear();
        SayUsersNotStored(ua, window);
    }
    return stored;
}

void MainWindow::UpdateUAList()
{
    QListWidget* list = ui->m_listWidgetUserAdminList;
    list->setCurrentRow(-1);
    list->clear();
    for (const userAdminStruct& r : mainApp->userAdmin->activeUsers)
        list->addItem(r.userName);
    for (const userAdminStruct& r : mainApp->userAdmin->disabledUsers)
        list->addItem(r.userName + QStringLiteral("-Disable"));
}

void MainWindow::UpdateUAControls()
{
    m_uaRefreshing = true;
    CUserAdmin* ua = mainApp->userAdmin;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!ui->m_plainTextEditUserAdminMessage->toPlainText().isEmpty());
    ui->m_labelUAUnlock->hide();
    ui->m_radioButtonUserAdminUnlockUser->hide();
    ui->m_radioButtonUserAdminUnlockAdmin->hide();
    ui->m_lineEditUserAdminTimeOut->setText(QString::number(ua->timeOutMinutes));

    userAdminStruct* r = SelectedUser();
    const bool selected = r != nullptr;
    const QList<QWidget*> record = {
        ui->m_lineEditUserAdminUserName,       ui->m_lineEditUserAdminFirstName,    ui->m_lineEditUserAdminLastName,
        ui->m_lineEditUserAdminPassword,       ui->m_lineEditUserAdminPassword2,    ui->m_dateTimeEditUserAdminPassExp,
        ui->m_spinBoxUserAdminPassDuration,    ui->m_checkBoxUserAdminAccessAdmin,  ui->m_checkBoxUserAdminAccessViewer,
        ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure,
        ui->m_radioButtonUserAdminActiveYes,   ui->m_radioButtonUserAdminActiveNo,  ui->m_radioButtonUserAdminUnlockUser,
        ui->m_radioButtonUserAdminUnlockAdmin, ui->m_comboBoxUserAdminEmployeeNb};
    for (QWidget* w : record)
        w->setEnabled(selected);
    ui->m_pushButtonUserAdminRemove->setEnabled(selected && r->userName != kAdmin);
    ui->m_comboBoxUserAdminEmployeeNb->clear();

    if (selected) {
        const int row = ui->m_listWidgetUserAdminList->currentRow();
        // A user name is typed once, for a new record; one that breaks a rule (an older
        // version stored it) may be given anew, which mends it.
        ui->m_lineEditUserAdminUserName->setEnabled(r->userName == kNewUser
                                                    || (r->userName != kAdmin && ua->UserNameBreaks(r->userName)));
        ui->m_lineEditUserAdminUserName->setText(r->userName);
        if (r->userName == kNewUser)
            ui->m_lineEditUserAdminUserName->selectAll();
        ui->m_lineEditUserAdminFirstName->setText(r->firstName);
        ui->m_lineEditUserAdminLastName->setText(r->lastName);
        const quint16 flags = quint16(r->flags);
        if (flags & UserAdminFlagAdmin)
            r->flags &= kNotOtherRights;
        ua->FillEmployeeComboBox(row, ui->m_comboBoxUserAdminEmployeeNb);
        const bool admin = quint16(r->flags) & UserAdminFlagAdmin;
        ui->m_labelUserAdminPassExp->setVisible(!admin);
        ui->m_dateTimeEditUserAdminPassExp->setVisible(!admin);
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(r->accountExpiry);
        const qint64 days = r->passwordRenewal.isValid() ? Clock::now().date().daysTo(r->passwordRenewal) : 0;
        ui->m_spinBoxUserAdminPassDuration->setValue(int(qBound<qint64>(0, days, 365)));
        const quint16 f = quint16(r->flags);
        ui->m_checkBoxUserAdminAccessAdmin->setChecked(f & UserAdminFlagAdmin);
        ui->m_checkBoxUserAdminAccessViewer->setChecked(f & UserAdminFlagViewer);
        ui->m_checkBoxUserAdminAccessDownload->setChecked(f & UserAdminFlagDownload);
        ui->m_checkBoxUserAdminAccessConfigure->setChecked(f & UserAdminFlagConfigure);
        ui->m_radioButtonUserAdminActiveYes->setChecked(f & UserAdminFlagActive);
        ui->m_radioButtonUserAdminActiveNo->setChecked(!(f & UserAdminFlagActive));
        ui->m_radioButtonUserAdminUnlockAdmin->setChecked(f & UserAdminFlagUnlockByAdmin);
        ui->m_radioButtonUserAdminUnlockUser->setChecked(!(f & UserAdminFlagUnlockByAdmin));
        ui->m_pushButtonUserAdminNew->setEnabled(ua->CheckForCurrentUserIntegrity(row));
    } else {
        for (QLineEdit* e : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                             ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                             ui->m_lineEditUserAdminPassword2})
            e->clear();
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(Clock::now());
        ui->m_spinBoxUserAdminPassDuration->setValue(0);
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessAdmin),
                                   static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessViewer),
                                   static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessDownload),
                                   static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessConfigure),
                                   static_cast<QAbstractButton*>(ui->m_radioButtonUserAdminActiveYes),
                                   static_cast<QAbstractButton*>(ui->m_radioButtonUserAdminActiveNo),
                                   static_cast<QAbstractButton*>(ui->m_radioButtonUserAdminUnlockUser),
                                   static_cast<QAbstractButton*>(ui->m_radioButtonUserAdminUnlockAdmin)})
            b->setChecked(false);
    }
    m_uaRefreshing = false;
}

void MainWindow::on_m_listWidgetUserAdminList_itemSelectionChanged()
{
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    const int active = mainApp->userAdmin->activeUsers.size();
    if (row < 0)
        return;
    if (row < active) {
        UpdateUAControls();
        // A stored password is never put back into an edit: empty edits leave it unchanged.
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        return;
    }
    for (QLineEdit* e : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                         ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                         ui->m_lineEditUserAdminPassword2}) {
        e->clear();
        e->setEnabled(false);
    }
    ui->m_comboBoxUserAdminEmployeeNb->clear();
    ui->m_comboBoxUserAdminEmployeeNb->setEnabled(false);
    ui->m_labelUserAdminPassExp->hide();
    ui->m_dateTimeEditUserAdminPassExp->hide();
    ui->m_spinBoxUserAdminPassDuration->clear();
    ui->m_spinBoxUserAdminPassDuration->setEnabled(false);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessAdmin),
                               static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessViewer),
                               static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessDownload),
                               static_cast<QAbstractButton*>(ui->m_checkBoxUserAdminAccessConfigure),
                               static_cast<QAbstractButton*>(ui->m_radioButtonUserAdminActiveYes),
                               static_cast<QAbstractButton*>(ui->m_radioButtonUserAdminActiveNo)}) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    ui->m_pushButtonUserAdminRemove->setEnabled(true);
}

bool MainWindow::PopulateSelectedUA()
{
    userAdminStruct* r = SelectedUser();
    if (m_uaRefreshing || !r)
        return false;
    CUserAdmin* ua = mainApp->userAdmin;
    const QString p1 = ui->m_lineEditUserAdminPassword->text();
    const QString p2 = ui->m_lineEditUserAdminPassword2->text();
    if (!p1.isEmpty() && !p2.isEmpty() && p1 != p2) {
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        QMessageBox::warning(this, appinfo::title(), tr("Warning!\n\nPassword incorrect, please retry..."));
        return false;
    }
    quint16 flags = 0;
    if (ui->m_checkBoxUserAdminAccessAdmin->isChecked())
        flags |= UserAdminFlagAdmin;
    if (ui->m_checkBoxUserAdminAccessViewer->isChecked())
        flags |= UserAdminFlagViewer;
    if (ui->m_checkBoxUserAdminAccessDownload->isChecked())
        flags |= UserAdminFlagDownload;
    if (ui->m_checkBoxUserAdminAccessConfigure->isChecked())
        flags |= UserAdminFlagConfigure;
    if (ui->m_radioButtonUserAdminActiveYes->isChecked())
        flags |= UserAdminFlagActive;
    if (ui->m_radioButtonUserAdminUnlockAdmin->isChecked())
        flags |= UserAdminFlagUnlockByAdmin;
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    if (!AdministratorKept(row, qint16(flags), ui->m_dateTimeEditUserAdminPassExp->dateTime()))
        return false;
    r->userName = ui->m_lineEditUserAdminUserName->text();
    r->firstName = ui->m_lineEditUserAdminFirstName->text();
    r->lastName = ui->m_lineEditUserAdminLastName->text();
    const bool newPassword = !p1.isEmpty() && p1 == p2;
    if (newPassword)
        r->password = PasswordHash::make(p1);
    r->accountExpiry = ui->m_dateTimeEditUserAdminPassExp->dateTime();
    // The renewal day follows the duration where the duration is what changed: a renewal
    // the edit cannot show (past, or beyond its range) is kept by a change of another field.
    const QDate today = Clock::now().date();
    const int shownDays = r->passwordRenewal.isValid() ? int(qBound<qint64>(0, today.daysTo(r->passwordRenewal), 365)) : 0;
    if (ui->m_spinBoxUserAdminPassDuration->value() != shownDays)
        r->passwordRenewal = today.addDays(ui->m_spinBoxUserAdminPassDuration->value());
    r->flags = qint16(flags);
    // The typed password is taken once; the edits do not keep it.
    if (newPassword) {
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
    }
    // Leaving a field unchanged stores nothing.
    if (!ua->HasChanges()) {
        UpdateUAControls();
        return true;
    }
    // The entry says what the file holds after, whatever field was left.
    return StoreUsers(this);
}

bool MainWindow::NameReadsAsAnother(const userAdminStruct& r, const QString& userName, const QString& firstName,
                                    const QString& lastName)
{
    // A person reads a user by user name and by full name (namefold.h): a name given
    // that reads as one of another user's, also a removed one's, would make two people
    // one. Only the names given now are weighed. The box takes the focus from the field,
    // whose editingFinished must not ask a second time.
    const QScopedValueRollback<bool> asking(m_uaRefreshing, true);
    userAdminStruct changed = r;
    changed.userName = userName;
    changed.firstName = firstName;
    changed.lastName = lastName;
    const QStringList given = CUserAdmin::GivenNames(changed, r);
    const CUserAdmin* ua = mainApp->userAdmin;
    QString holder = given.isEmpty() ? QString() : ua->ReadsAsUser(given, r.userName);
    // A name once given to another account, renamed or removed since, stays theirs.
    if (holder.isEmpty() && !given.isEmpty())
        holder = ua->GivenBefore(given, changed.userName);
    if (!holder.isEmpty()) {
        SayNameReadsAs(given.first(), holder);
        return true;
    }
    // A character that shows as nothing makes a name that shows as another's a name of its own.
    for (const QString& name : given) {
        if (const uint c = NameFold::hiddenCharacter(name)) {
            QMessageBox box(QMessageBox::Warning, appinfo::title(),
                            tr("The name %1 holds a character that does not show (%2): the change is not stored.")
                                .arg(CUserAdmin::AuditSafe(name), NameFold::code(c)),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return true;
        }
    }
    return false;
}

void MainWindow::SayNameReadsAs(const QString& name, const QString& holder)
{
    QMessageBox box(QMessageBox::Warning, appinfo::title(),
                    tr("The name %1 reads as that of the user %2: the change is not stored.")
                        .arg(CUserAdmin::AuditSafe(name), CUserAdmin::AuditSafe(holder)),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MainWindow::AdministratorKept(int row, qint16 flags, const QDateTime& expiry)
{
    const CUserAdmin* ua = mainApp->userAdmin;
    if (row < 0 || row >= ua->activeUsers.size())
        return true;
    // The users as they would be: an administrator who can log in is left, for as long as
    // anyone else can (where none could before, a change that mends it is not refused).
    QList<userAdminStruct> after = ua->activeUsers;
    after[row].flags = flags;
    if (expiry.isValid())
        after[row].accountExpiry = expiry;
    QString fault = CUserAdmin::AdministrationFault(ua->activeUsers, after);
    if (fault.isEmpty())
        return true;
    fault[0] = fault.at(0).toUpper();
    QMessageBox::warning(this, appinfo::title(), tr("%1: the change is not stored.").arg(fault));
    UpdateUAControls();
    return false;
}

// ---- editing rules ----

void MainWindow::on_m_lineEditUserAdminUserName_editingFinished()
{
    const userAdminStruct* shown = RowUser();
    const QString typed = ui->m_lineEditUserAdminUserName->text();
    // Leaving the field after Enter, or unchanged, is no change.
    if (!shown || m_uaRefreshing || (typed == shown->userName && typed != kNewUser))
        return;
    userAdminStruct* r = EditedUser(QStringLiteral("Change user name"));
    if (!r)
        return;
    QListWidgetItem* item = ui->m_listWidgetUserAdminList->currentItem();
    const QString old = item->text();
    if (typed.isEmpty()) {
        ui->m_lineEditUserAdminUserName->setText(old);
        return;
    }
    // Taken also where it only reads as a user name (the record's own placeholder
    // counts), or as another user's full name.
    const CUserAdmin* ua = mainApp->userAdmin;
    const int holder = ua->SearchForUserName(typed);
    // A name given anew to mend one that breaks a rule may read as the name it mends.
    const bool self = holder == ui->m_listWidgetUserAdminList->currentRow() && r->userName != kNewUser;
    // The refusal's box takes the keys from the field for a moment: that is no leaving of it.
    const QSignalBlocker stay(ui->m_lineEditUserAdminUserName);
    if (holder != -1 && !self) {
        ui->m_lineEditUserAdminUserName->clear();
        const QString held = holder < ua->activeUsers.size() ? ua->activeUsers.at(holder).userName
                                                             : ua->disabledUsers.at(holder - ua->activeUsers.size()).userName;
        if (held == typed)
            QMessageBox::warning(this, appinfo::title(), tr("This user name is taken: ") + typed);
        else
            SayNameReadsAs(typed, held);
        return;
    }
    if (NameReadsAsAnother(*r, typed, r->firstName, r->lastName)) {
        ui->m_lineEditUserAdminUserName->clear();
        return;
    }
    item->setText(typed);
    PopulateSelectedUA();
}

void MainWindow::on_m_lineEditUserAdminFirstName_editingFinished()
{
    const userAdminStruct* shown = RowUser();
    const QString typed = ui->m_lineEditUserAdminFirstName->text();
    if (!shown || m_uaRefreshing || typed == shown->firstName)
        return;
    userAdminStruct* r = EditedUser(QStringLiteral("Change first name"));
    if (!r)
        return;
    if (NameReadsAsAnother(*r, r->userName, typed, r->lastName)) {
        ui->m_lineEditUserAdminFirstName->setText(r->firstName);
        return;
    }
    PopulateSelectedUA();
}

void MainWindow::on_m_lineEditUserAdminLastName_editingFinished()
{
    const userAdminStruct* shown = RowUser();
    const QString typed = ui->m_lineEditUserAdminLastName->text();
    if (!shown || m_uaRefreshing || typed == shown->lastName)
        return;
    userAdminStruct* r = EditedUser(QStringLiteral("Change last name"));
    if (!r)
        return;
    if (NameReadsAsAnother(*r, r->userName, r->firstName, typed)) {
        ui->m_lineEditUserAdminLastName->setText(r->lastName);
        return;
    }
    PopulateSelectedUA();
}

void MainWindow::on_m_lineEditUserAdminPassword_textChanged(const QString& text)
{
    if (text.isEmpty())
        ui->m_lineEditUserAdminPassword2->clear();
}

void MainWindow::on_m_lineEditUserAdminPassword_editingFinished() { PasswordEdited(); }

void MainWindow::on_m_lineEditUserAdminPassword2_editingFinished() { PasswordEdited(); }

void MainWindow::PasswordEdited()
{
    // A password typed twice is a change; one field alone is none yet.
    if (!m_uaRefreshing && !ui->m_lineEditUserAdminPassword->text().isEmpty() &&
        !ui->m_lineEditUserAdminPassword2->text().isEmpty() && RowUser() &&
        !EditedUser(QStringLiteral("Change password"))) {
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        return;
    }
    PopulateSelectedUA();
}

void MainWindow::on_m_spinBoxUserAdminPassDuration_valueChanged(int days)
{
    userAdminStruct* r = EditedUser(QStringLiteral("Change password duration"));
    if (!r)
        return;
    r->passwordRenewal = Clock::now().date().addDays(days);
    PopulateSelectedUA();
}

void MainWindow::on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged(int index)
{
    const userAdminStruct* shown = RowUser();
    if (m_updating || m_uaRefreshing || !shown || index < 0 || index == shown->employeeNumber.toInt())
        return;
    userAdminStruct* r = EditedUser(QStringLiteral("Change employee number"));
    if (!r)
        return;
    // One number, one user: a number another user of the lists holds is not given.
    CUserAdmin* ua = mainApp->userAdmin;
    const int holder = ua->SearchForEmployeeNumber(index);
    if (holder != -1 && holder != ui->m_listWidgetUserAdminList->currentRow()) {
        const QString name = holder < ua->activeUsers.size() ? ua->activeUsers.at(holder).userName
                                                              : ua->disabledUsers.at(holder - ua->activeUsers.size()).userName;
        UpdateUAControls();
        QMessageBox box(QMessageBox::Warning, appinfo::title(), tr("The employee number %1 is held by %2.").arg(index).arg(name),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    r->employeeNumber = QString::number(index);
    PopulateSelectedUA();
}

void MainWindow::on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime& dateTime)
{
    const userAdminStruct* shown = RowUser();
    if (m_uaRefreshing || !shown || dateTime == shown->accountExpiry)
        return;
    userAdminStruct* r = EditedUser(QStringLiteral("Change expiration date"));
    if (!r)
        return;
    const QDateTime now = Clock::now();
    if (!(dateTime > now)) {
        m_uaRefreshing = true;
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(now);
        m_uaRefreshing = false;
        return;
    }
    if (dateTime == r->accountExpiry)
        return;
    PopulateSelectedUA();
}

void MainWindow::AccessBoxClicked(QCheckBox* box, bool checked, const QString& level)
{
    userAdminStruct* r = EditedUser(QStringLiteral("Change ") + level + QStringLiteral(" access level"));
    if (!r)
        return;
    QList<QCheckBox*> others = {ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                                ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure};
    others.removeOne(box);
    if (!checked && !others[0]->isChecked() && !others[1]->isChecked() && !others[2]->isChecked()) {
        // A user keeps at least one right.
        box->setChecked(true);
        return;
    }
    if (box != ui->m_checkBoxUserAdminAccessAdmin)
        ui->m_checkBoxUserAdminAccessAdmin->setChecked(false);
    // The entry names every right the store gave or took away, as the file holds them.
    PopulateSelectedUA();
}

void MainWindow::on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessAdmin, checked, QStringLiteral("admin"));
}
void MainWindow::on_m_checkBoxUserAdminAccessViewer_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessViewer, checked, QStringLiteral("viewer"));
}
void MainWindow::on_m_checkBoxUserAdminAccessDownload_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessDownload, checked, QStringLiteral("download"));
}
void MainWindow::on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessConfigure, checked, QStringLiteral("configure"));
}

// "Yes" and "No" are one choice: a click on the one checked keeps it (nothing changes,
// nothing is said), a click on the other stores that state, which the entry names as stored.
void MainWindow::ActiveChosen(bool active)
{
    if (!EditedUser(QStringLiteral("Change active")))
        return;
    ui->m_radioButtonUserAdminActiveYes->setChecked(active);
    ui->m_radioButtonUserAdminActiveNo->setChecked(!active);
    PopulateSelectedUA();
}

void MainWindow::on_m_radioButtonUserAdminActiveYes_clicked() { ActiveChosen(true); }

void MainWindow::on_m_radioButtonUserAdminActiveNo_clicked() { ActiveChosen(false); }

void MainWindow::on_m_radioButtonUserAdminUnlockUser_clicked()
{
    if (!EditedUser(QStringLiteral("Change unlock")))
        return;
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(!ui->m_radioButtonUserAdminUnlockUser->isChecked());
    PopulateSelectedUA();
}

void MainWindow::on_m_radioButtonUserAdminUnlockAdmin_clicked()
{
    if (!EditedUser(QStringLiteral("Change unlock")))
        return;
    ui->m_radioButtonUserAdminUnlockUser->setChecked(!ui->m_radioButtonUserAdminUnlockAdmin->isChecked());
    PopulateSelectedUA();
}

// ---- New, Remove, purge, time-out ----

void MainWindow::on_m_pushButtonUserAdminNew_clicked()
{
    CUserAdmin* ua = mainApp->userAdmin;
    if (!Allowed(UserAdminFlagAdmin, QStringLiteral("Add new user")))
        return;
    const bool created = ua->CreateUA(kNewUser);
    UpdateUAList();
    ui->m_listWidgetUserAdminList->setCurrentRow(created ? ua->activeUsers.size() - 1 : -1);
    UpdateUAControls();
    if (!created) {
        SayUsersNotStored(ua, this);
        return;
    }
    AddStrInAuditTrail(QStringLiteral("Add new user"));
    // The placeholder name is selected: what is typed replaces it.
    ui->m_lineEditUserAdminUserName->setFocus(Qt::OtherFocusReason);
    ui->m_lineEditUserAdminUserName->selectAll();
}

void MainWindow::on_m_pushButtonUserAdminRemove_clicked()
{
    CUserAdmin* ua = mainApp->userAdmin;
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    const int active = ua->activeUsers.size();
    if (row < 0 || !Allowed(UserAdminFlagAdmin, QStringLiteral("Remove user")))
        return;
    if (row < active) {
        if (!AdministratorKept(row, 0))
            return;
        // A record that was never named was never stored: it simply goes. A stored one is
        // marked removed where it stands, and the store puts it after the removed ones: the
        // logged-in user keeps their place (and who they are) until the lists are the
        // file's, and one who removed themself is logged out then.
        userAdminStruct& r = ua->activeUsers[row];
        if (r.userName == kNewUser)
            ua->activeUsers.removeAt(row);
        else
            r.flags = qint16(quint16(r.flags) | UserAdminFlagDisabled);
    } else if (row - active < ua->disabledUsers.size()) {
        ua->disabledUsers.removeAt(row - active);
    } else {
        return;
    }
    StoreUsers(this);
    UpdateUAControls();
}

void MainWindow::on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex& index)
{
    CUserAdmin* ua = mainApp->userAdmin;
    const int row = index.row();
    if (!ua->IsCurrentUserAdmin() || row < 0 || row >= ua->activeUsers.size() || ua->activeUsers.at(row).userName != kAdmin ||
        ua->disabledUsers.isEmpty())
        return;
    // Removed users are kept for the record: purging them is asked for and written down.
    if (QMessageBox::question(this, appinfo::title(),
                              tr("Remove the %1 disabled users for good?").arg(ua->disabledUsers.size()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes
        || !ua->IsCurrentUserAdmin())
        return;
    ua->disabledUsers.clear();
    StoreUsers(this);
}

void MainWindow::on_m_lineEditUserAdminTimeOut_editingFinished()
{
    CUserAdmin* ua = mainApp->userAdmin;
    const int minutes = ui->m_lineEditUserAdminTimeOut->text().toInt();
    // One change, one entry: leaving the field after Enter, or unchanged, is no change.
    if (minutes == ua->timeOutMinutes && minutes == mainApp->setting.UserAdminLogoutTime)
        return;
    if (!Allowed(UserAdminFlagAdmin, QStringLiteral("Change time out"))) {
        ui->m_lineEditUserAdminTimeOut->setText(QString::number(ua->timeOutMinutes));
        return;
    }
    const settingStruct before = mainApp->setting;
    mainApp->setting.UserAdminLogoutTime = minutes;
    bool stored = false;
    {
        // The box that says a refusal takes the focus: that is no second edit.
        const QSignalBlocker quiet(ui->m_lineEditUserAdminTimeOut);
        stored = StoreSettingsChange(this, before, tr("Change time out: %1 min").arg(minutes));
    }
    // A time-out that is not stored is not the one in force, nor the one shown.
    if (!stored) {
        ui->m_lineEditUserAdminTimeOut->setText(QString::number(ua->timeOutMinutes));
        return;
    }
    ua->timeOutMinutes = minutes;
    ua->UpdateTimeOut();
}
