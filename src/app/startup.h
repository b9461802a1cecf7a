#pragma once
#include <QLocale>
#include <QString>

class QObject;

// Language indexes: 3 is English (no translation), the others name a resource.
enum { LanguageChinese = 0, LanguageJapanese = 9, LanguageEnglish = 3, LanguageCount = 12 };

// Caption of a language index as the preferences list shows it; empty when out of range.
QString LanguageCaption(int index);
// Locale of a language index: its decimal sign is the one typed numbers may use.
// English (the C form's point) for index 3 and out-of-range indexes.
QLocale LanguageLocale(int index);
// Locale name of a language index as Qt's own translations name it ("de", "zh_TW":
// Chinese in traditional characters, "pt_BR"); "en" for English and out-of-range indexes.
QString LanguageLocaleName(int index);
// Translation resource of a language index; empty for English and out-of-range indexes.
QString LanguageResource(int index);
// Name of Qt's own translation of a language index (standard buttons and dialogs),
// "qtbase_de" for German; empty for English and out-of-range indexes.
QString QtTranslationName(int index);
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
