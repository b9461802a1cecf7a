#pragma once
#include <QByteArray>
#include <QSettings>
#include <functional>

// QSettings parses a settings text (INI or the native form) only from a file it opens by
// name. The text is given to it in memory: an anonymous file of this process alone
// (memfd), reached through its /proc/self/fd name. No folder is written (a full disk, a
// read-only or full temporary folder change nothing), and no other account can reach it.
namespace SettingsText {

// Calls read with a QSettings on bytes (none: an empty store). False with errno set
// when the copy in memory cannot be made (read is not called then).
bool parse(const QByteArray& bytes, QSettings::Format format, const std::function<void(QSettings&)>& read);

}  // namespace SettingsText
