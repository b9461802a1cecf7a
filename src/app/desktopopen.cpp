#include "desktopopen.h"

#include "appinfo.h"
#include "urlopener.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

QString DesktopOpen::FailureText(const QUrl& url)
{
    if (url.isLocalFile())
        return tr("No program of this computer could open this file:") + QStringLiteral("\n")
            + QDir::toNativeSeparators(url.toLocalFile());
    return tr("No web browser of this computer could open this address:") + QStringLiteral("\n")
        + url.toString(QUrl::FullyEncoded);
}

bool DesktopOpen::Open(QWidget* parent, const QUrl& url)
{
    if (UrlOpener::open(url))
        return true;
    // The address comes from a server or a path from a recording: shown as it is, never as markup.
    QMessageBox box(QMessageBox::Warning, appinfo::title(), FailureText(url), QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    return false;
}
