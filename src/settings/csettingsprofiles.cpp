// The Profiles tab of the preferences and the profiles file.
#include "csettings.h"

#include "appinfo.h"
#include "cmainapp.h"
#include "inputfile.h"
#include "mainwindow.h"
#include "settingstruct.h"
#include "ui_csettings.h"
#include "writtenfile.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

namespace {
const QString kNewProfile = QStringLiteral("New profile");
const QString kJsonFilter = QStringLiteral("JSON Files (*.json);;All Files (*)");

// Matches by substring, so a profile called "New profile 2" counts as well. UpdateProfiles() and
// the Add slot both ask here, which keeps the button's state and the slot's own check in
// agreement.
bool hasNewProfile(const QList<profileStruct>& profiles)
{
    for (const profileStruct& p : profiles) {
        if (p.name.contains(kNewProfile))
            return true;
    }
    return false;
}
}  // namespace

// Rebuilds the list widget from m_settings->profiles, then selects a row and fills the edit fields
// from it. The slots that change a profile call this afterwards instead of patching single items,
// so the widgets follow the stored list. A row of -1 selects the last profile.
void CSettings::UpdateProfiles(int row)
{
    // Clearing, filling and selecting below make the list widget emit currentRowChanged, whose
    // slot calls this method again. The flag turns those nested calls into no-ops until the
    // rebuild is done.
    m_updatingProfiles = true;
    const QList<profileStruct>& profiles = m_settings->profiles;
    ui->m_listWidgetProfiles->clear();
    for (const profileStruct& p : profiles) {
        QPixmap swatch(32, 32);
        // A new pixmap holds undefined pixels, and a profile colour with alpha is blended over
        // what lies beneath, so the ground is cleared first.
        swatch.fill(Qt::transparent);
        {
            // The inner block destroys the painter, which ends painting before the pixmap is
            // copied into the icon.
            QPainter painter(&swatch);
            painter.fillRect(swatch.rect(), p.color);
        }
        ui->m_listWidgetProfiles->addItem(new QListWidgetItem(QIcon(swatch), p.name));
    }
    ui->m_pushButtonProfilesAdd->setEnabled(!hasNewProfile(profiles));
    ui->m_pushButtonProfilesRemove->setEnabled(!profiles.isEmpty());

    const int count = ui->m_listWidgetProfiles->count();
    if (count > 0) {
        // After the last of three profiles (row 2) is removed, count is 2, row is no longer below
        // it, and row 1 is selected. Removing row 0 of three keeps row 0, now the profile that
        // followed.
        const int selected = row == -1 ? count - 1 : (row < count ? row : row - 1);
        ui->m_listWidgetProfiles->setCurrentRow(selected);
        if (selected >= 0 && selected < profiles.size()) {
            const profileStruct& p = profiles.at(selected);
            // setText() does not emit editingFinished, so filling the fields does not write back
            // into the profiles.
            ui->m_lineEditProfilesName->setText(p.name);
            ui->m_lineEditProfilesID->setText(p.id);
            ui->m_pushButtonProfileColor->setStyleSheet(
                QStringLiteral("background-color: rgb(%1);").arg(FillRgbString(p.color)));
            ui->m_lineEditProfilesTemplateFile->setText(p.templateFile);
        }
    }
    m_updatingProfiles = false;
}

// The keys must stay the same as those Json2Profile() reads. The colour is written as #AARRGGBB,
// so its alpha survives the round trip: opaque white becomes "#ffffffff".
QJsonObject CSettings::Profile2Json(const profileStruct& profile)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), profile.name);
    o.insert(QStringLiteral("id"), profile.id);
    o.insert(QStringLiteral("color"), profile.color.name(QColor::HexArgb));
    o.insert(QStringLiteral("templateFile"), profile.templateFile);
    return o;
}

// A missing key or a value that is no string reads as an empty string rather than failing the
// import. A colour text that Qt cannot parse leaves the colour invalid.
profileStruct CSettings::Json2Profile(const QJsonObject& object)
{
    profileStruct p;
    p.name = object.value(QStringLiteral("name")).toString();
    p.id = object.value(QStringLiteral("id")).toString();
    p.color.setNamedColor(object.value(QStringLiteral("color")).toString());
    p.templateFile = object.value(QStringLiteral("templateFile")).toString();
    return p;
}

// An empty list is written as an empty array, which ImportProfiles() accepts again.
bool CSettings::ExportProfiles(const QString& path, QString* error) const
{
    QJsonArray array;
    for (const profileStruct& p : m_settings->profiles)
        array.append(Profile2Json(p));
    // The very file the user picked in the dialog.
    return WrittenFile::save(WrittenFile::Picked, path, QJsonDocument(array).toJson(QJsonDocument::Indented), error);
}

// Replaces the whole list and merges nothing. The refusal is filled just when reading fails;
// content that is no array returns false without one.
bool CSettings::ImportProfiles(const QString& path, QString* refusal)
{
    QByteArray bytes;
    QString why;
    if (!InputFile::read(path, InputFile::ProfilesFile, &bytes, &why)) {
        if (refusal)
            *refusal = InputFile::refusal(path, why);
        return false;
    }
    // Broken JSON gives a null document, which is no array either, so it leaves by the same return
    // as a file with an object at the top.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isArray())
        return false;
    QList<profileStruct> profiles;
    const QJsonArray array = doc.array();
    for (const QJsonValue& v : array) {
        // Elements that are no objects are skipped: an array of an object, a number and an object
        // gives two profiles. An empty array empties the list.
        if (v.isObject())
            profiles.append(Json2Profile(v.toObject()));
    }
    m_settings->profiles = profiles;
    return true;
}

void CSettings::on_m_listWidgetProfiles_currentRowChanged(int row)
{
    if (m_updatingProfiles)
        return;
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfilesAdd_clicked()
{
    if (hasNewProfile(m_settings->profiles))
        return;
    // The id and template file start empty. The profile is appended, so the -1 passed below
    // selects it for editing.
    profileStruct p;
    p.name = kNewProfile;
    p.color = QColor(255, 255, 255);
    m_settings->profiles.append(p);
    UpdateProfiles(-1);
}

void CSettings::on_m_pushButtonProfilesRemove_clicked()
{
    // Without a current item the row is -1 and nothing is removed.
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row >= 0 && row < m_settings->profiles.size())
        m_settings->profiles.removeAt(row);
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesName_editingFinished()
{
    // The field can finish editing while no row is current, so the index is checked before it is
    // used on the list.
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return;
    m_settings->profiles[row].name = ui->m_lineEditProfilesName->text();
    // The name is also the list item's text and decides whether Add is enabled, hence the full
    // rebuild.
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesID_editingFinished()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return;
    m_settings->profiles[row].id = ui->m_lineEditProfilesID->text();
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesTemplateFile_editingFinished()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return;
    m_settings->profiles[row].templateFile = ui->m_lineEditProfilesTemplateFile->text();
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfileColor_clicked()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (m_updatingProfiles || row < 0 || row >= m_settings->profiles.size())
        return;
    const QColor chosen = QColorDialog::getColor(m_settings->profiles.at(row).color, this, QString(),
                                                 QColorDialog::ColorDialogOptions());
    // A cancelled dialog returns an invalid colour, and the profile keeps the one it had.
    if (chosen.isValid())
        m_settings->profiles[row].color = chosen;
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfilePath_clicked()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (m_updatingProfiles || row < 0 || row >= m_settings->profiles.size())
        return;
    // Without a main window or application object the folder is empty, and the dialog picks its
    // own starting place.
    const QString folder = m_mainWindow && m_mainWindow->App() ? m_mainWindow->App()->GetHomePath() : QString();
    const QString file = QFileDialog::getOpenFileName(this, tr("%1 Template File Open").arg(appinfo::kName), folder,
                                                      QStringLiteral("%1 (*%2);;").arg(appinfo::kName, QStringLiteral(".vtd")));
    if (file.isEmpty())
        return;
    m_settings->profiles[row].templateFile = file;
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfileExportAll_clicked()
{
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("Save Profiles"), QString(), kJsonFilter);
    if (path.isEmpty())
        return;
    QString error;
    if (!ExportProfiles(path, &error))
        QMessageBox::warning(this, appinfo::title(), tr("The profiles could not be saved to %1: %2").arg(path, error));
}

void CSettings::on_m_pushButtonProfileImportAll_clicked()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open Profiles"), QString(), kJsonFilter);
    if (path.isEmpty())
        return;
    // A file that cannot be read or holds no array leaves the list as it was; one that
    // is no plain file or larger than a profiles file can be is said.
    QString refusal;
    // The return value is not used: whether a message appears depends on the refusal text alone.
    ImportProfiles(path, &refusal);
    if (!refusal.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, appinfo::title(), refusal, QMessageBox::Ok, this);
        // The refusal is made from the path, and a message box would otherwise guess the format
        // and might render a file name containing tags as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    UpdateProfiles(-1);
}
