#pragma once
// A certificate folder for the calibration report: the certificate template file and
// its two pictures (a logo and a signature), drawn here as JPEG files.
#include <QString>

namespace CertFolder {

// Lays out folder (made when missing): "BrelvanaCalCertPdfTemplate.ini", "logo.jpg"
// (400 x 100 pixels) and "signature.jpg" (240 x 80). False, with the reason, when a
// file could not be written.
bool layOut(const QString& folder, QString* error = nullptr);

}  // namespace CertFolder
