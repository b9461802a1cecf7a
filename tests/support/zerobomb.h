#pragma once
// A small compressed body that inflates to a great many zeros: what a hostile server
// sends to exhaust a client that inflates before it counts.
#include <QByteArray>

namespace testkit {

// inflatedBytes zeros (whole MiB) in the Content-Encoding named: "gzip" or "deflate"
// (the zlib stream HTTP means by it). About a thousandth of the inflated size, built
// in milliseconds and checked to be a valid stream of its kind.
QByteArray zeroBomb(const QByteArray& encoding, qint64 inflatedBytes);
// A test's data rows "gzip" and "deflate" in a QByteArray column "encoding".
void addEncodingRows();

}  // namespace testkit
