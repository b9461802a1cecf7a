// Calibration certificate helpers of the application object: the upload command and
// the description held in a certificate text.
#include "cmainapp.h"

#include "externalcommand.h"

namespace {

// A user or host for scp: no leading "-" (an option), no blanks, no control characters.
bool safeScpPart(const QString& text)
{
    if (text.isEmpty() || text.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

}  // namespace

QString CMainApp::SendFileFtp(const QString& folder, const QString& file)
{
    const QString user = setting.calCertFtpUser;
    const QString address = setting.calCertServerAddress;
    // Without ":" scp would take the target for a local path.
    if (!safeScpPart(user) || !safeScpPart(address) || !address.contains(QLatin1Char(':')) || file.isEmpty())
        return QString();
    QByteArray output;
    ExternalCommand::runIn(folder, QStringLiteral("scp"),
                           {QStringLiteral("-B"), QStringLiteral("--"), file, user + QLatin1Char('@') + address + QStringLiteral("/.")},
                           &output);
    const int nul = output.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? output : output.left(nul));
}

QString CMainApp::ExtractDescriptionFromCalCert(const QString& text)
{
    const int span = 33;
    for (int open = text.indexOf(QLatin1Char('(')); open >= 0; open = text.indexOf(QLatin1Char('('), open + 1)) {
        if (open + span >= text.size())
            return QString();
        if (text.at(open + span) == QLatin1Char(')'))
            return text.mid(open + 1, span - 1).trimmed();
    }
    return QString();
}
