// The Help menu: product documents on the vendor server, and the update check.
#include "mainwindow.h"

#include "cmainapp.h"
#include "desktopopen.h"
#include "vendorserver.h"
#include "ui_mainwindow.h"

#include <QUrl>

namespace {
const int kFrench = 4;

// Documents of each Help action, opened in order: French, then English paths
// (null when the action has fewer). The case inside the names is the server's.
struct HelpDocuments {
    const char* action;
    const char* french[2];
    const char* english[2];
};
const HelpDocuments kHelpDocuments[] = {
    {"m_actionUserGuide", {"/Brelvana/doc/fr/BRELVANA_MANAGER_FR.pdf"}, {"/Brelvana/doc/en/BRELVANA_MANAGER_EN.pdf"}},
    {"m_actionHelpSolvanRu", {"/Brelvana/doc/fr/SOLVAN_R_FR.pdf"}, {"/Brelvana/doc/en/SOLVAN_R_EN.pdf"}},
    {"m_actionHelpSolvanRE", {"/Brelvana/doc/fr/SOLVAN_RE_FR.pdf"}, {"/Brelvana/doc/en/SOLVAN_RE_EN.pdf"}},
    {"m_actionHelpSolvanRuTH", {"/Brelvana/doc/fr/SOLVAN_RTH_FR.pdf"}, {"/Brelvana/doc/en/SOLVAN_RTH_EN.pdf"}},
    {"m_actionHelpSolvanMu", {"/Brelvana/doc/fr/SOLVAN_MU_FR.pdf"}, {"/Brelvana/doc/en/SOLVAN_MU_EN.pdf"}},
    {"m_actionHelpSolvanMuTH", {"/Brelvana/doc/fr/SOLVAN_MUTH_FR.pdf"}, {"/Brelvana/doc/en/SOLVAN_MUTH_EN.pdf"}},
    {"m_actionHelpSolvanSu", {"/Brelvana/doc/fr/SOLVAN_SU_FR.pdf"}, {"/Brelvana/doc/en/SOLVAN_SU_EN.pdf"}},
    {"m_actionHelpUKeg11",
     {"/Brelvana/doc/fr/Notice_uKEG_11_FR.pdf", "/Brelvana/doc/fr/PRODUCT_SPEC_SHEET_UKEG_R11_FR.pdf"},
     {"/Brelvana/doc/en/User_manual_uKEG_R11_EN.pdf", "/Brelvana/doc/en/PRODUCT_SPEC_SHEET_R11_EN.pdf"}},
    {"m_actionHelpUKeg36",
     {"/Brelvana/doc/fr/Notice_uKEG_36_FR.pdf", "/Brelvana/doc/fr/PRODUCT_SPEC_SHEET_UKEG_R36_FR.pdf"},
     {"/Brelvana/doc/en/User_manual_uKeg_R36_EN.pdf", "/Brelvana/doc/en/PRODUCT_SPEC_SHEET_R36_EN.pdf"}},
    {"m_actionHelpProductionTab", {"/doc/QuelvoManagerProductionEn.pdf"}, {"/doc/QuelvoManagerProductionEn.pdf"}},
    {"m_actionHelp_v7LcdMuC_RTD", {"/doc/v7LcdMuC_V5_RTD.pdf"}, {"/doc/v7LcdMuC_V5_RTD.pdf"}},
};
}  // namespace

QList<QUrl> MainWindow::HelpDocumentUrls(const QString& action, int language)
{
    QList<QUrl> urls;
    for (const HelpDocuments& row : kHelpDocuments) {
        if (action != QLatin1String(row.action))
            continue;
        const char* const* paths = language == kFrench ? row.french : row.english;
        for (int i = 0; i < 2; ++i) {
            if (paths[i])
                urls.append(QUrl(VendorServer::url(QString::fromLatin1(paths[i]))));
        }
    }
    return urls;
}

void MainWindow::OpenHelpDocuments(const QString& action)
{
    // A desktop that opened nothing says so once, not for every document.
    for (const QUrl& url : HelpDocumentUrls(action, mainApp->setting.language)) {
        if (!DesktopOpen::Open(this, url))
            break;
    }
}

void MainWindow::ConnectHelpActions()
{
    static QAction* Ui::MainWindow::*const kActions[] = {
        &Ui::MainWindow::m_actionUserGuide,
        &Ui::MainWindow::m_actionHelpSolvanRu,
        &Ui::MainWindow::m_actionHelpSolvanRE,
        &Ui::MainWindow::m_actionHelpSolvanRuTH,
        &Ui::MainWindow::m_actionHelpSolvanMu,
        &Ui::MainWindow::m_actionHelpSolvanMuTH,
        &Ui::MainWindow::m_actionHelpSolvanSu,
        &Ui::MainWindow::m_actionHelpUKeg11,
        &Ui::MainWindow::m_actionHelpUKeg36,
        &Ui::MainWindow::m_actionHelpProductionTab,
        &Ui::MainWindow::m_actionHelp_v7LcdMuC_RTD,
    };
    // Each action's documents are listed under its object name.
    for (QAction* Ui::MainWindow::*member : kActions) {
        QAction* action = ui->*member;
        const QString name = action->objectName();
        connect(action, &QAction::triggered, this, [this, name] { OpenHelpDocuments(name); });
    }
}

void MainWindow::on_m_actionCheckForUpdates_triggered()
{
    // The reply reports "up to date" and a missing update text only for this request.
    mainApp->upgradeCheckManual = true;
    mainApp->UpgradeCheck();
}
