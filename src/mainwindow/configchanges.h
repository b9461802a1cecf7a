#pragma once
// What a Configure changes of a logger's configuration, field by field, from the image
// the logger held (as recorded) to the one written: the words of its audit entry.
#include <QByteArray>
#include <QStringList>

namespace ConfigChanges {
// Each field of the configuration that differs, with its old and new value where it is
// a text or a number ("description: \"A\" --> \"B\""); a password is named, never shown.
QStringList between(int loggerType, const QByteArray& before, const QByteArray& after);
}  // namespace ConfigChanges
