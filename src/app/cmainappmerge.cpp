// Merge of side-by-side temperature and humidity recordings and of their reference
// files, on raw bytes and text: nothing is decoded.
#include "cmainapp.h"
#include "cuseradmin.h"
#include "recorddoor.h"
#include "inputfile.h"
#include "namedrecordingfile.h"
#include "wholefile.h"
#include "writtenfile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

namespace {

const int kHeaderSize = 1024;
const int kRecordBytes = 4;
// Recorded 16-bit words, in the images of every two-channel model.
const int kWordCountOffset = 64;

// An input of the merge, read through its door; a refusal is kept for the user.
bool readInput(const QString& path, InputFile::Kind kind, QByteArray* bytes, QString* refusal)
{
    QString why;
    if (InputFile::read(path, kind, bytes, &why))
        return true;
    if (refusal)
        *refusal = InputFile::refusal(path, why);
    return false;
}

// The output may not be one of the inputs: it would be read and written at once.
bool isInput(const QString& output, const QStringList& inputs)
{
    const QFileInfo out(output);
    for (const QString& input : inputs) {
        const QFileInfo in(input);
        if (out.absoluteFilePath() == in.absoluteFilePath())
            return true;
        if (out.exists() && in.exists() && out.canonicalFilePath() == in.canonicalFilePath())
            return true;
    }
    return false;
}

// The merged reference file is named here, in the folder the user chose.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    return WrittenFile::save(WrittenFile::Named, path, bytes);
}

QString fieldsOf(const QString& line, int index)
{
    return line.split(QLatin1Char('\t'), Qt::KeepEmptyParts).value(index);
}

}  // namespace

QString CMainApp::MergePairingKey(const QString& fileName)
{
    const int cut = fileName.indexOf(QLatin1Char('_'));
    return cut < 0 ? fileName : fileName.left(cut);
}

QString CMainApp::MergeLoggerFile(const QString& tempFile, const QString& humFile, const QString& finalFolder,
                                  QString* refusal, QString* kept, QString* keptInFull)
{
    QByteArray t, h;
    if (!readInput(tempFile, InputFile::Recording, &t, refusal) || !readInput(humFile, InputFile::Recording, &h, refusal))
        return QString();
    const QString name = tempFile.mid(tempFile.lastIndexOf(QLatin1Char('/')) + 1);
    const QString path = finalFolder + QLatin1Char('/') + MergePairingKey(name) + QStringLiteral("_merge.vtd");
    if (isInput(path, {tempFile, humFile}))
        return QString();

    QByteArray out = t.left(kHeaderSize);
    out.append(QByteArray(kHeaderSize - out.size(), '\0'));
    // Only the samples are records; what follows them (the trailer of a file saved on
    // the computer) is copied as it stands.
    const int words = t.size() >= kWordCountOffset + 2 ? qFromLittleEndian<quint16>(t.constData() + kWordCountOffset) : 0;
    const int beyond = std::max(0, int(t.size()) - kHeaderSize);
    const int records = std::min(words / 2, (beyond + kRecordBytes - 1) / kRecordBytes);
    auto byteOf = [](const QByteArray& a, int i) { return i < a.size() ? a.at(i) : '\0'; };
    for (int k = 0; k < records; ++k) {
        const int at = kHeaderSize + kRecordBytes * k;
        out.append(byteOf(t, at));
        out.append(byteOf(t, at + 1));
        out.append(byteOf(h, at + 2));
        out.append(byteOf(h, at + 3));
    }
    const int trailer = kHeaderSize + kRecordBytes * records;
    if (trailer < t.size())
        out.append(t.mid(trailer));
    // A merged file there that holds what this one lacks (a comment added since) is kept:
    // this one goes beside it.
    NamedRecordingFile::Plan plan;
    // On the record with what it merged, named as the file takes its name.
    RecordDoor::Act act;
    act.setEntryFor([&](const QString& placed, bool) {
        return QStringLiteral("Merge: ") + CUserAdmin::AuditSafe(placed) + QStringLiteral(" from ") +
               CUserAdmin::AuditSafe(tempFile) + QStringLiteral(" and ") + CUserAdmin::AuditSafe(humFile) +
               (placed != path ? QStringLiteral(" (beside ") + CUserAdmin::AuditSafe(path) +
                                     QStringLiteral(", kept as it was)")
                               : QString());
    });
    if (!NamedRecordingFile::saveBytes(this, out, path, NamedRecordingFile::Options(), &plan)) {
        act.quiet();
        return QString();
    }
    const bool beside = !NamedRecordingFile::note(plan, false).isEmpty();
    if (kept)
        *kept = beside ? NamedRecordingFile::savedMessage(plan, false) : QString();
    if (keptInFull)
        *keptInFull = beside ? NamedRecordingFile::savedMessage(plan, true) : QString();
    return plan.path;
}

bool CMainApp::MergeLoggerRefFile(const QString& tempRefFile, const QString& humRefFile, const QString& finalFolder,
                                   QString* refusal)
{
    // Held whole while the lines are paired: a reference file is read up to its kind's bound.
    QByteArray tBytes, hBytes;
    if (!readInput(tempRefFile, InputFile::ReferenceFile, &tBytes, refusal) ||
        !readInput(humRefFile, InputFile::ReferenceFile, &hBytes, refusal))
        return false;
    auto upToNul = [](const QByteArray& b) {
        const int nul = b.indexOf('\0');
        return QString::fromUtf8(nul < 0 ? b : b.left(nul));
    };
    const QStringList tLines = upToNul(tBytes).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    const QStringList hLines = upToNul(hBytes).split(QLatin1Char('\n'), Qt::KeepEmptyParts);

    QString text;
    for (int i = 0; i < tLines.size(); ++i) {
        QString line = tLines.at(i);
        line.remove(QStringLiteral("-------")).remove(QLatin1Char('\r'));
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        if (fields.size() >= 4)
            text += fields.at(0) + QLatin1Char('\t') + fields.at(1) + QLatin1Char('\t') + fields.at(2) + QLatin1Char('\t');
        else
            text += line;
        const QString hum = hLines.value(i);
        if (i < hLines.size() && hum.split(QLatin1Char('\t'), Qt::KeepEmptyParts).size() >= 4) {
            QString value = fieldsOf(hum, 3);
            value.remove(QLatin1Char('\t')).remove(QLatin1Char('\r'));
            text += value;
        } else {
            text += QLatin1Char('0');
        }
        text += QStringLiteral("\r\n");
    }

    QString name = tempRefFile.mid(tempRefFile.lastIndexOf(QLatin1Char('/')) + 1);
    const int dbf = name.indexOf(QLatin1String(".dbf"));
    if (dbf >= 0)
        name.insert(dbf, QStringLiteral("_merge"));
    const QString asked = finalFolder + QLatin1Char('/') + name;
    if (isInput(asked, {tempRefFile, humRefFile}))
        return false;
    // A merged reference file there already is replaced, on the record, unless it cannot
    // be: then this one goes beside it.
    QString kept, why;
    const QString path = RecordDoor::besideKept(asked, &kept, &why);
    RecordDoor::Act act;
    act.setEntryFor([&](const QString& placed, bool replaces) {
        return QStringLiteral("Merge: ") + CUserAdmin::AuditSafe(placed) + QStringLiteral(" from ") +
               CUserAdmin::AuditSafe(tempRefFile) + QStringLiteral(" and ") + CUserAdmin::AuditSafe(humRefFile) +
               (replaces ? QStringLiteral(": replaced the file there") : QString()) +
               (kept.isEmpty() ? QString()
                               : QStringLiteral(" (beside ") + CUserAdmin::AuditSafe(kept) +
                                     QStringLiteral(", kept as it was)"));
    });
    return writeWhole(path, text.toUtf8());
}
