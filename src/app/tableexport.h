#pragma once
// The data table's rows as a TXT/CSV file, from the table's row list.
#include "writtenfile.h"

#include <QList>

class ExportRowList;
struct specStruct;

namespace TableExport {
// What CFile::SaveLoggerTxtFile writes of a list of the rows; rows held as numbers are
// written from them, without the list, and rows left to be made from the recording's
// numbers, without making them.
bool save(const QString& path, QList<int>* selected, const ExportRowList& rows, QList<specStruct>* specRows,
          int separatorIndex, int decimalIndex, WrittenFile::Kind kind = WrittenFile::Named);
}  // namespace TableExport
