/*
 * Draws a logo and a signature in memory and saves them as JPEG files next to a fixed certificate
 * template. The template refers to both pictures by file name, so the names in layOut() and in the
 * template text must change together. layOut() makes the folder, then writes the pictures, then
 * the template, and stops at the first failure.
 */
#include "certfolder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

namespace {

// Returns false in every case, so a caller can store the reason and leave in one statement; a null
// error drops the reason.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Shapes only: no font is needed to draw them.
QImage logo()
{
    // A new QImage holds uninitialised pixels, hence the fill before painting; the format has no
    // alpha, which JPEG could not store either.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 84, 147));
    p.drawEllipse(QRectF(12, 12, 76, 76));
    p.setBrush(Qt::white);
    // The white disc shares its centre (50, 50) with the blue one and leaves a ring 18 pixels
    // wide.
    p.drawEllipse(QRectF(30, 30, 40, 40));
    p.setBrush(QColor(0, 84, 147));
    p.drawRect(QRectF(46, 8, 8, 42));
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 ? QColor(120, 170, 210) : QColor(0, 84, 147));
        // Top and height change by the same 8 pixels, so the bars grow upwards from a common foot
        // at y = 88: bar 0 spans 58 to 88, bar 4 spans 26 to 88. The last one ends at x = 378,
        // inside the 400-pixel width.
        p.drawRect(QRectF(110 + i * 56, 58 - i * 8, 44, 30 + i * 8));
    }
    return image;
}

QImage signature()
{
    QImage image(240, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 30, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each curve starts where the previous one ended, so moving an end point also bends the next
    // piece. The painter has no brush set, so the path is stroked and not filled.
    QPainterPath stroke(QPointF(12, 56));
    stroke.cubicTo(40, 6, 60, 70, 84, 34);
    stroke.cubicTo(100, 10, 118, 66, 140, 40);
    stroke.cubicTo(160, 18, 176, 60, 206, 30);
    stroke.lineTo(226, 22);
    p.drawPath(stroke);
    p.drawLine(QPointF(20, 68), QPointF(220, 68));
    return image;
}

// Laid out as a certificate is: the identification rows 12 points apart at 10 points,
// "Temperature" heading the tables on the baseline of their titles (4 points above the
// tables at 246), "Approved by" above the signature (690 to 730).
const char* const kTemplate =
    "[Settings]\n"
    "mainLogoFileName=logo.jpg\n"
    "calRepPdfMainLogoX=-1\n"
    "calRepPdfMainLogoY=40\n"
    "calRepPdfMainLogoScale=0.5\n"
    "SignatureFileName=signature.jpg\n"
    "calRepPdfSignatureX=380\n"
    "calRepPdfSignatureY=690\n"
    "calRepPdfSignatureScale=0.5\n"
    "calUpdateCounter=1\n"
    "Line_1=\"<57,130,18B>CALIBRATION CERTIFICATE\"\n"
    "Line_2=\"<57,+,11>Certificate of #SERIAL\"\n"
    "Line_3=\"<57,170,10B>Instrument\"\n"
    "Line_4=\"<200,=,10>#DEVICE\"\n"
    "Line_5=\"<57,+,10B>Serial number\"\n"
    "Line_6=\"<200,=,10>#SERIAL\"\n"
    "Line_7=\"<57,+,10B>Description\"\n"
    "Line_8=\"<200,=,10U>#DESCRIPTION\"\n"
    "Line_9=\"<57,+,10B>Calibration date\"\n"
    "Line_10=\"<200,=,10>#DATE_START\"\n"
    "Line_11=\"<57,+,10B>Next calibration\"\n"
    "Line_12=\"<200,=,10>#DATE_END\"\n"
    "Line_13=\"<57,400,09>The readings were compared with a reference thermometer in a calibration chamber.\"\n"
    "Line_14=\"<57,+,09L>Calibration procedure|https://www.brelvana.com/\"\n"
    "Line_15=\"<380,680,10B>Approved by\"\n"
    "Line_16=\"<57,242,12>Temperature\"\n";

}  // namespace

namespace CertFolder {

bool layOut(const QString& folder, QString* error)
{
    if (!QDir().mkpath(folder))
        return fail(error, "cannot make " + folder);
    // A logo that cannot be saved skips the signature. Files written before a failure stay in the
    // folder.
    if (!logo().save(folder + "/logo.jpg", "JPG") || !signature().save(folder + "/signature.jpg", "JPG"))
        return fail(error, "cannot write the pictures in " + folder);
    // Written last, so a new template appears under its name only once both pictures have been
    // saved.
    QSaveFile ini(folder + "/BrelvanaCalCertPdfTemplate.ini");
    if (!ini.open(QIODevice::WriteOnly) || ini.write(kTemplate) < 0 || !ini.commit())
        return fail(error, "cannot write the certificate template in " + folder);
    return true;
}

}  // namespace CertFolder
