/*
 * Keeps correction tables by level name, set point and grid position, and answers lookups from
 * them. A stored file or a download goes through ReadTables, which drops malformed parts, and then
 * Adopt, which replaces the tables, asks the window to refresh and saves the path. loadFromJson
 * replaces the tables in memory without those last steps. The members rows and columns decide both
 * which tables are accepted and which positions can be looked up, so they must be set before
 * parsing. tableFilePath must also be set before Adopt, which writes it to the settings.
 */
#include "cchamber.h"

#include "cfile.h"
#include "cmainapp.h"
#include "inputfile.h"
#include "mainwindow.h"
#include "serverreply.h"
#include "writtenfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace {
const char kInvalidDownload[] = "Invalid JSON format in downloaded data";
const char kTooLarge[] = "Downloaded table file is too large";
}  // namespace

// A parent that is not a CMainApp leaves mainApp null; then no stored path is read here and Adopt
// saves none.
CChamber::CChamber(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    networkManager = new QObject(this);
    // Must precede ParseJson, since validateArray compares each table with this size.
    columns = 10;
    rows = 24;
    if (mainApp)
        tableFilePath = mainApp->setting.chamberTablePath;
    if (!tableFilePath.isEmpty() && QFile::exists(tableFilePath)) {
        ParseJson(tableFilePath);
        // The pair holds columns first and rows second.
        const QPair<int, int> size = getMaxRowsAndColumns();
        columns = size.first;
        rows = size.second;
        if (!tables.isEmpty())
            levelCount = tables.size();
    }
}

// Faults are logged and cost the smallest unit that can be dropped: a bad set point is skipped
// while its level's others stay, and a level with none left is omitted.
CChamber::Tables CChamber::ReadTables(const QJsonObject& root) const
{
    Tables read;
    for (auto level = root.begin(); level != root.end(); ++level) {
        const QString name = level.key();
        if (!level.value().isObject()) {
            qDebug() << "Invalid format for level" << name;
            continue;
        }
        QMap<int, Table> setPoints;
        const QJsonObject points = level.value().toObject();
        for (auto point = points.begin(); point != points.end(); ++point) {
            bool ok = false;
            // Keys must be whole decimal numbers: "-20" is taken, "20.5" is skipped.
            const int setPoint = point.key().toInt(&ok, 10);
            if (!ok) {
                qDebug() << "Invalid set point" << point.key() << "for level" << name;
                continue;
            }
            if (!point.value().isArray()) {
                qDebug() << "Set point" << point.key() << "is not an array for level" << name;
                continue;
            }
            Table table;
            const QJsonArray tableRows = point.value().toArray();
            for (const QJsonValue& rowValue : tableRows) {
                if (!rowValue.isArray()) {
                    qDebug() << "Row is not an array for level" << name << "set point" << setPoint;
                    // With rows at 24, the 0 rows left fail validateArray, so the whole set point
                    // is dropped.
                    table.clear();
                    break;
                }
                QVector<double> row;
                const QJsonArray cells = rowValue.toArray();
                for (const QJsonValue& cell : cells) {
                    if (!cell.isDouble()) {
                        qDebug() << "Invalid value in table for level" << name << "set point" << setPoint;
                        // The cleared row is not appended, so a table of 24 rows ends with 23 and
                        // is refused: one bad cell rejects the set point.
                        row.clear();
                        break;
                    }
                    row.append(cell.toDouble());
                }
                if (!row.isEmpty())
                    table.append(row);
            }
            if (validateArray(table))
                setPoints.insert(setPoint, table);
            else
                qDebug() << "Invalid table dimensions for level" << name << "set point" << setPoint;
        }
        if (!setPoints.isEmpty())
            read.insert(name, setPoints);
    }
    return read;
}

// An empty result stops before the refresh and the save, so the settings keep their earlier path.
void CChamber::Adopt(const Tables& read)
{
    tables = read;
    if (tables.isEmpty()) {
        qDebug() << "No valid data parsed from JSON";
        return;
    }
    if (!mainApp)
        return;
    if (mainApp->mainWindow)
        mainApp->mainWindow->RefreshRequest() = true;
    mainApp->setting.chamberTablePath = tableFilePath;
    mainApp->file->SaveSetting(&mainApp->setting);
}

// Reads the file and hands its tables to Adopt, reporting failures through downloadFinished. Adopt
// stores tableFilePath and not the path given here, so the caller sets that member first.
void CChamber::ParseJson(const QString& path)
{
    QByteArray bytes;
    QString why;
    if (!InputFile::read(path, InputFile::ChamberTable, &bytes, &why)) {
        // A pipe, a device or a file larger than any table is refused and said.
        const QString refusal = InputFile::refusal(path, why);
        if (!refusal.isEmpty()) {
            qWarning().noquote() << refusal;
            emit downloadFinished(false, refusal);
        }
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (doc.isNull()) {
        qDebug() << kInvalidDownload;
        emit downloadFinished(false, QString::fromLatin1(kInvalidDownload));
        return;
    }
    // A root that is an array yields an empty object, and so no tables.
    Adopt(ReadTables(doc.object()));
}

// Reports by its return value alone, without a signal. A file that cannot be read or parsed leaves
// the tables as they were; a JSON object without a valid table empties them and also returns
// false.
bool CChamber::loadFromJson(const QString& path)
{
    QByteArray bytes;
    QString why;
    if (!InputFile::read(path, InputFile::ChamberTable, &bytes, &why)) {
        qWarning().noquote() << why;
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (doc.isNull()) {
        qDebug() << "Invalid JSON format in" << path;
        return false;
    }
    if (!doc.isObject()) {
        qDebug() << "JSON root is not an object";
        return false;
    }
    tables = ReadTables(doc.object());
    return !tables.isEmpty();
}

// Returns without waiting for the reply; the result is handled in onDownloadFinished.
void CChamber::downloadAndLoad(const QUrl& url)
{
    ServerReply::Limits limits;
    limits.maxBytes = MaxDownloadBytes;
    ServerReply* reply = ServerReply::get(networkManager, url.toString(QUrl::FullyEncoded), limits);
    connect(reply, &ServerReply::finished, this, &CChamber::onDownloadFinished);
}

void CChamber::onDownloadFinished(ServerReply* reply)
{
    if (reply->tooLarge()) {
        qDebug() << kTooLarge;
        emit downloadFinished(false, QString::fromLatin1(kTooLarge));
        return;
    }
    const QString failure = reply->failure();
    if (!failure.isEmpty()) {
        qDebug() << "Download failed:" << failure;
        emit downloadFinished(false, failure);
        return;
    }
    const QByteArray body = reply->body();
    // Parsed first: a bad body replaces neither the file nor the tables.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isNull()) {
        qDebug() << kInvalidDownload;
        emit downloadFinished(false, QString::fromLatin1(kInvalidDownload));
        return;
    }
    const Tables read = ReadTables(doc.object());
    const QString path = QDir::homePath() + QStringLiteral("/Quelvo_lookup_tables.json");
    // Named here, in the home folder: never written through a link found there.
    QString error;
    // Saved before the tables are taken, so a failed write leaves the tables and tableFilePath as
    // they were.
    if (!WrittenFile::save(WrittenFile::Named, path, body, &error)) {
        qDebug() << "Failed to save JSON:" << error;
        emit downloadFinished(false, error);
        return;
    }
    // Set before Adopt, which copies it into the settings.
    tableFilePath = path;
    Adopt(read);
    qDebug() << "Saved downloaded JSON to" << path;
}

// Looks up one correction, with row and col counted from 1. An unknown level or a position outside
// the grid gives NaN, while a missing set point gives 0.0, so callers can tell the first two from
// a real correction but not the last.
double CChamber::getCorrection(int level, int setPoint, int row, int col) const
{
    const QString name = QStringLiteral("Level %1").arg(level);
    const auto found = tables.constFind(name);
    if (found == tables.constEnd()) {
        qDebug() << "Invalid level:" << name;
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Nearest first, and the lower one first at equal distance: a request for 20 with tables at 19
    // and 21 uses 19.
    const int tries[] = {setPoint, setPoint - 1, setPoint + 1, setPoint - 2, setPoint + 2};
    const Table* table = nullptr;
    for (const int t : tries) {
        const auto it = found->constFind(t);
        if (it != found->constEnd()) {
            table = &it.value();
            break;
        }
    }
    if (!table) {
        qDebug() << "No valid set point found within ±2 of" << setPoint << "for level" << name;
        return 0.0;
    }
    // The row is checked against the table before at(row - 1) is evaluated for the column check.
    if (row < 1 || col < 1 || row > rows || col > columns || row > table->size() || col > table->at(row - 1).size()) {
        qDebug() << "Invalid position: Row" << row << "Col" << col;
        return std::numeric_limits<double>::quiet_NaN();
    }
    return table->at(row - 1).at(col - 1);
}

// Sorted as text, so "Level 10" comes before "Level 2".
QStringList CChamber::getLevels() const { return tables.keys(); }

QList<int> CChamber::getSetPoints(const QString& level) const { return tables.value(level).keys(); }

QStringList CChamber::getAllSetPoints() const
{
    QList<int> all;
    for (const auto& level : tables) {
        for (auto it = level.constBegin(); it != level.constEnd(); ++it) {
            if (!all.contains(it.key()))
                all.append(it.key());
        }
    }
    // Sorted as numbers before the conversion; as text, 100 would come before 5.
    std::sort(all.begin(), all.end());
    QStringList texts;
    for (const int p : all)
        texts.append(QString::number(p));
    return texts;
}

// nbSetPoints counts the first level alone, while the set points listed after it come from all
// levels.
QStringList CChamber::GetInfo()
{
    if (tables.isEmpty())
        return {};
    QStringList info{QStringLiteral("nbLevel: %1").arg(tables.size()),
                     QStringLiteral("nbSetPoints: %1").arg(tables.first().size())};
    return info + getAllSetPoints();
}

// A table's width is read from its first row, which suffices for tables that passed validateArray.
QPair<int, int> CChamber::getMaxRowsAndColumns() const
{
    int maxColumns = 0, maxRows = 0;
    for (const auto& level : tables) {
        for (const Table& table : level) {
            maxRows = std::max(maxRows, int(table.size()));
            if (!table.isEmpty())
                maxColumns = std::max(maxColumns, int(table.first().size()));
        }
    }
    return {maxColumns, maxRows};
}

bool CChamber::validateArray(const Table& table) const
{
    if (table.size() != rows)
        return false;
    return std::all_of(table.begin(), table.end(), [this](const QVector<double>& row) { return row.size() == columns; });
}
