#pragma once
// The language indexes its functions take.
#include "languages.h"

#include <QString>

class QObject;

// Installs the translation of a language index and, where the system's Qt
// translations have it, Qt's own; the translators are children of owner and leave
// the application with it. Returns the number installed.
int InstallTranslations(int index, QObject* owner);
// Index of a record written by the legacy version mapped to today's numbering.
// The store's migration and the start-up read share this one table.
int RemapLegacyLanguage(int storedIndex);
// Language to start in, read from the native settings store; never writes it.
int LoadLanguageSetting();
// Diagnostic aid: writes the process environment, one entry a line, to a file
// only its owner may read. Nothing calls it.
bool dumpEnv(const char* path);
// Adds the program's own folder and its "platforms" sub-folder to the library
// search paths. They are resolved against the program's location, not the
// working folder, so that where the program is started from cannot choose which
// plugins load. Callable before the application object exists.
void AddApplicationLibraryPaths();
