// Merge tab of the calibration tab: pairs temperature and humidity recordings of two
// folders by the start of their names and merges each pair and the reference files.
#include "mainwindow.h"

#include "appinfo.h"
#include "cfile.h"
#include "cmainapp.h"
#include "foldertree.h"
#include "inputfile.h"
#include "settingschange.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>

namespace {

// What the last listings found under each path: a merge reads only these very files.
QHash<QString, FileIdentity>& listedFiles()
{
    static QHash<QString, FileIdentity> listed;
    return listed;
}

// Whatever stands under a recording's or a reference's name is listed: the merge reads
// each through its door, which refuses and names what is no plain file. A folder is
// listed once, through its descriptor, and what it held is kept by path, so that the
// merge reads those very files, never what a path leads to by then.
struct Listing
{
    QStringList recordings;
    QString reference;  // the first reference file, if any
};

Listing listed(const QString& folder)
{
    const QList<FolderTree::Entry> entries = FolderTree::entries(folder);
    // A folder listed twice (the same for both) keeps what its first listing found.
    for (const FolderTree::Entry& e : entries)
        if (!listedFiles().contains(QDir::cleanPath(e.identity.path)))
            listedFiles().insert(QDir::cleanPath(e.identity.path), e.identity);
    const auto named = [&entries](const QString& filter) {
        QStringList names;
        for (const QString& name : FolderTree::namesOf(entries, {filter}, true))
            if (!name.startsWith(QLatin1Char('.')))
                names.append(name);
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return names;
    };
    return {named(QStringLiteral("*.vtd")), named(QStringLiteral("*.dbf")).value(0)};
}

// Names whose pairing key occurs in none of the other list's names are dropped.
void keepPaired(QStringList* names, const QStringList& others)
{
    for (int i = names->size() - 1; i >= 0; --i) {
        const QString key = CMainApp::MergePairingKey(names->at(i));
        const bool found = std::any_of(others.begin(), others.end(), [&key](const QString& o) { return o.contains(key); });
        if (!found)
            names->removeAt(i);
    }
}

}  // namespace

void MainWindow::UpdateMerge()
{
    const settingStruct& s = mainApp->setting;
    listedFiles().clear();
    const Listing temp = listed(s.calMergePathTemp);
    const Listing hum = listed(s.calMergePathHum);
    calMergeListTemp = temp.recordings;
    calMergeListHum = hum.recordings;
    const int rowCount = std::max(calMergeListTemp.size(), calMergeListHum.size());
    keepPaired(&calMergeListTemp, calMergeListHum);
    keepPaired(&calMergeListHum, calMergeListTemp);
    if (!temp.reference.isEmpty())
        calMergeRefTemp = temp.reference;
    if (!hum.reference.isEmpty())
        calMergeRefHum = hum.reference;

    QTableWidget* table = ui->m_tableWidgetCalMergeList;
    table->clear();
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Temp."), tr("Hum."), tr("Merge")});
    table->setRowCount(rowCount);
    for (int c = 0; c < 3; ++c)
        table->setColumnWidth(c, 85);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < rowCount; ++i) {
        const QString texts[3] = {
            i < calMergeListTemp.size() ? CMainApp::MergePairingKey(calMergeListTemp.at(i)) : QString(),
            i < calMergeListHum.size() ? CMainApp::MergePairingKey(calMergeListHum.at(i)) : QString(),
            i < calMergeListFinal.size()
                ? CMainApp::MergePairingKey(calMergeListFinal.at(i).mid(calMergeListFinal.at(i).lastIndexOf('/') + 1))
                : QString()};
        const bool merged = i < calMergeResult.size() && calMergeResult.at(i);
        for (int c = 0; c < 3; ++c) {
            if (texts[c].isEmpty())
                continue;
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(Qt::AlignVCenter);
            if (merged)
                item->setBackground(QColor(200, 255, 200));
            table->setItem(i, c, item);
        }
    }
}

void MainWindow::on_m_pushButtonCalMerge_clicked()
{
    // The merge writes recordings: asked once for the whole act, which lets no events run.
    if (!CanConfigure(QStringLiteral("Calibration merge")))
        return;
    const settingStruct& s = mainApp->setting;
    // A folder not set is named, never taken as the disk's root.
    QStringList unset;
    const QPair<const QString*, QLabel*> folders[] = {
        {&s.calMergePathTemp, ui->label_19}, {&s.calMergePathHum, ui->label_28}, {&s.calMergePathFinal, ui->label_29}};
    for (const auto& folder : folders)
        if (folder.first->isEmpty())
            unset.append(folder.second->text().remove(QRegularExpression(QStringLiteral("[:\\x{FF1A}\\s]+$"))));
    if (!unset.isEmpty()) {
        ShowMessage(tr("Nothing was merged: set %1 first.").arg(unset.join(QStringLiteral(", "))), 10);
        return;
    }
    // The files the listings found: each input is read only while its path leads to it.
    const auto listedAs = [](const QString& path) { return listedFiles().value(QDir::cleanPath(path)); };
    calMergeResult.clear();
    calMergeListFinal.clear();
    // The first input refused (no plain file, or larger than its kind can be) is named.
    QString refused;
    // A merged file there that holds what the merge lacks is kept, the merge beside it: said.
    QStringList kept, keptInFull;
    for (int i = 0; i < calMergeListTemp.size() && i < calMergeListHum.size(); ++i) {
        const QString& t = calMergeListTemp.at(i);
        const QString& h = calMergeListHum.at(i);
        QString path;
        QString refusal;
        if (CMainApp::MergePairingKey(t) == CMainApp::MergePairingKey(h)) {
            const QString tempFile = s.calMergePathTemp + '/' + t;
            const QString humFile = s.calMergePathHum + '/' + h;
            const InputFile::Expected sameTemp(listedAs(tempFile));
            const InputFile::Expected sameHum(listedAs(humFile));
            QString note, detail;
            path = mainApp->MergeLoggerFile(tempFile, humFile, s.calMergePathFinal, &refusal, &note, &detail);
            if (!note.isEmpty()) {
                kept.append(note);
                keptInFull.append(detail);
            }
        }
        if (refused.isEmpty())
            refused = refusal;
        calMergeResult.append(!path.isEmpty());
        if (!path.isEmpty())
            calMergeListFinal.append(path);
    }
    QString refusal;
    const QString tempRef = s.calMergePathTemp + '/' + calMergeRefTemp;
    const QString humRef = s.calMergePathHum + '/' + calMergeRefHum;
    bool refMerged = false;
    {
        const InputFile::Expected sameTemp(listedAs(tempRef));
        const InputFile::Expected sameHum(listedAs(humRef));
        refMerged = mainApp->MergeLoggerRefFile(tempRef, humRef, s.calMergePathFinal, &refusal);
    }
    if (refused.isEmpty() && !calMergeRefTemp.isEmpty() && !calMergeRefHum.isEmpty())
        refused = refusal;
    if (calMergeResult.contains(false))
        ShowMessage(tr("Merge: %1 of %2 recordings could not be merged.")
                        .arg(calMergeResult.count(false))
                        .arg(calMergeResult.size()) +
                        (refused.isEmpty() ? QString() : QLatin1Char(' ') + refused),
                    10);
    else if (!refused.isEmpty())
        ShowMessage(refused, 10);
    else if (!kept.isEmpty())
        ShowMessage(kept.join(QLatin1Char(' ')), 10, keptInFull.join(QLatin1Char('\n')));
    else if (calMergeResult.isEmpty() && !refMerged)
        ShowMessage(tr("Nothing was merged: the temperature and humidity folders hold no recordings that pair up."), 10);
    UpdateMerge();
}

void MainWindow::SetMergeFolder(QString* setting, const QString& folder)
{
    if (*setting == folder)
        return;
    // A folder typed or picked is the merge's setting: asked when it is stored. A refusal
    // shows the stored folder again.
    if (CanConfigure(QStringLiteral("Calibration merge path"))) {
        const settingStruct before = mainApp->setting;
        *setting = folder;
        StoreSettingsChange(this, before);
    }
    UpdateControls();
}

void MainWindow::ChooseMergeFolder(QString* setting, const QString& caption, const QString& start)
{
    // Asked before the dialog too: no folder is chosen for nothing.
    if (!CanConfigure(QStringLiteral("Calibration merge path")))
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, caption, start,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        SetMergeFolder(setting, folder);
}

void MainWindow::on_m_pushButtonCalMergePathTemp_clicked()
{
    settingStruct& s = mainApp->setting;
    ChooseMergeFolder(&s.calMergePathTemp, tr("%1 Temperature Logger Path").arg(appinfo::kName), s.calMergePathTemp);
}

void MainWindow::on_m_pushButtonCalMergePathHum_clicked()
{
    settingStruct& s = mainApp->setting;
    ChooseMergeFolder(&s.calMergePathHum, tr("%1 Humidity Logger Path").arg(appinfo::kName), s.calMergePathHum);
}

void MainWindow::on_m_pushButtonCalMergePathFinal_clicked()
{
    settingStruct& s = mainApp->setting;
    ChooseMergeFolder(&s.calMergePathFinal, tr("%1 Final Merge Path").arg(appinfo::kName), s.calMergePathHum);
}

void MainWindow::on_m_lineEditCalMergePathTemp_editingFinished()
{
    SetMergeFolder(&mainApp->setting.calMergePathTemp, ui->m_lineEditCalMergePathTemp->text());
}

void MainWindow::on_m_lineEditCalMergePathHum_editingFinished()
{
    SetMergeFolder(&mainApp->setting.calMergePathHum, ui->m_lineEditCalMergePathHum->text());
}

void MainWindow::on_m_lineEditCalMergePathFinal_editingFinished()
{
    SetMergeFolder(&mainApp->setting.calMergePathFinal, ui->m_lineEditCalMergePathFinal->text());
}

void MainWindow::on_m_tabWidgetCalibration_currentChanged(int index)
{
    Q_UNUSED(index);
    if (!mainApp)
        return;  // the window is still being built
    ui->m_pushButtonCalSet->setChecked(false);
    UpdateControls();
}

void MainWindow::on_m_pushButtonCalGetLookupTable_clicked() {}
