#pragma once
#include <QLocale>
#include <QString>

// The languages the program has, by index, and where their translations are.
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
