/*
 * Fills the about dialog once, in its constructor: window title, names, vendor links, logo and
 * version line come from appinfo, VendorLink and the libraries' own version strings. Nothing
 * changes afterwards.
 */
#include "cabout.h"

#include "appinfo.h"
#include "ui_cabout.h"
#include "vendorlink.h"

#include <QPixmap>
#include <gsl/gsl_version.h>

// QDialog gets a null parent, so Qt does not delete this dialog along with the caller's object;
// whoever creates it has to end it.
CAbout::CAbout(QObject* parent) : QDialog(nullptr), m_parent(parent), ui(new Ui::CAbout)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 %2").arg(appinfo::kStoreApplication, appinfo::kVersion));
    ui->m_labelAppName->setText(appinfo::kStoreApplication);
    ui->m_labelDevName->setText(tr("Developed by the %1 software team").arg(appinfo::kOrganisation));
    // Links lead only to the vendor's own addresses.
    VendorLink::show(ui->m_labelCompanyName, VendorLink::anchor(VendorLink::server(), appinfo::kOrganisation));
    // The label is filled after setupUi, which creates it.
    VendorLink::show(ui->m_labelHistory, VendorLink::anchor(VendorLink::document(QStringLiteral("/app/QuelvoManagerAdminHis.txt")),
                                                            tr("History")));
    ui->m_labelLogo->setPixmap(QPixmap(QStringLiteral(":/Pictures/logo.png")));
    // The GSL version is the linked library's own, not a fixed text.
    ui->m_labelVersion->setText(tr("Version:") + QStringLiteral(" %1 QLib:%2 GSL:%3")
                                                     .arg(appinfo::kVersion, QString::fromLatin1(qVersion()),
                                                          QString::fromLatin1(gsl_version)));
}

CAbout::~CAbout() { delete ui; }
