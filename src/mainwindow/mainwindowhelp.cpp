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

#define HELP_ACTION_SLOT(NAME) \
    void MainWindow::on_##NAME##_triggered() { OpenHelpDocuments(QStringLiteral(#NAME)); }
HELP_ACTION_SLOT(m_actionUserGuide)
HELP_ACTION_SLOT(m_actionHelpSolvanRu)
HELP_ACTION_SLOT(m_actionHelpSolvanRE)
HELP_ACTION_SLOT(m_actionHelpSolvanRuTH)
HELP_ACTION_SLOT(m_actionHelpSolvanMu)
HELP_ACTION_SLOT(m_actionHelpSolvanMuTH)
HELP_ACTION_SLOT(m_actionHelpSolvanSu)
HELP_ACTION_SLOT(m_actionHelpUKeg11)
HELP_ACTION_SLOT(m_actionHelpUKeg36)
HELP_ACTION_SLOT(m_actionHelpProductionTab)
HELP_ACTION_SLOT(m_actionHelp_v7LcdMuC_RTD)
#undef HELP_ACTION_SLOT

void MainWindow::on_m_actionCheckForUpdates_triggered()
{
    // The reply reports "up to date" and a missing update text only for this request.
    mainApp->upgradeCheckManual = true;
    mainApp->UpgradeCheck();
}
