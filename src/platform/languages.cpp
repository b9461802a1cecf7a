/*
 * Looks up a language's caption, locale and translation names in parallel tables that share one
 * index, so a language must hold the same position in each of them. Every lookup checks the index
 * first and falls back to English or an empty string.
 */
#include "languages.h"

namespace {
const char* const kCaptions[LanguageCount] = {"Chinese", "Dansk",   "Deutsch",  "English", "Francais", "Nederlands",
                                              "Italian", "Polski",  "Português", "Japanese", "Spanish", "Vietnamese"};
// These are the resource files' own endings, not locale codes: Danish is "dk" here but "da" in
// kQtLocales. The null at index 3 marks English as having no resource.
const char* const kSuffixes[LanguageCount] = {"cn", "dk", "de", nullptr, "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"};
const QLocale::Language kLocales[LanguageCount] = {
    QLocale::Chinese, QLocale::Danish,     QLocale::German,   QLocale::English, QLocale::French,  QLocale::Dutch,
    QLocale::Italian, QLocale::Polish,     QLocale::Portuguese, QLocale::Japanese, QLocale::Spanish, QLocale::Vietnamese};
// Qt's translations by the same index; Chinese is written in traditional characters.
const char* const kQtLocales[LanguageCount] = {"zh_TW", "da", "de", nullptr, "fr", "nl",
                                               "it",    "pl", "pt_BR", "ja", "es", "vi"};
}  // namespace

QString LanguageCaption(int index)
{
    if (index < 0 || index >= LanguageCount)
        return QString();
    // Decoded as UTF-8 because "Português" is not plain ASCII.
    return QString::fromUtf8(kCaptions[index]);
}

QLocale LanguageLocale(int index)
{
    if (index < 0 || index >= LanguageCount)
        return QLocale(QLocale::English);
    return QLocale(kLocales[index]);
}

QString LanguageResource(int index)
{
    // The range test must come first, as it keeps the table from being read out of bounds.
    if (index < 0 || index >= LanguageCount || !kSuffixes[index])
        return QString();
    return QStringLiteral(":/Lang/QuelvoManager_%1.qm").arg(QLatin1String(kSuffixes[index]));
}

QString LanguageLocaleName(int index)
{
    // English's null entry gives "en" here, but an empty name in QtTranslationName.
    if (index < 0 || index >= LanguageCount || !kQtLocales[index])
        return QStringLiteral("en");
    return QLatin1String(kQtLocales[index]);
}

QString QtTranslationName(int index)
{
    if (index < 0 || index >= LanguageCount || !kQtLocales[index])
        return QString();
    // Index 8 gives "qtbase_pt_BR".
    return QStringLiteral("qtbase_%1").arg(QLatin1String(kQtLocales[index]));
}
