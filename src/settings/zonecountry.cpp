#include "zonecountry.h"

#include "languages.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

// ISO 3166 code of a country ("DE"), from the locales Qt knows for it; empty when none.
QString countryCode(QLocale::Country country)
{
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, country)) {
        const QString name = locale.name();
        const int bar = name.indexOf(QLatin1Char('_'));
        if (bar > 0 && locale.country() == country)
            return name.mid(bar + 1);
    }
    return QString();
}

}  // namespace

QString ZoneCountryName(const QTimeZone& zone, int language)
{
    const QLocale::Country country = zone.country();
    if (country == QLocale::AnyCountry)
        return QString();
    const QString english = QLocale::countryToString(country);
    const QString code = countryCode(country);
    if (language == LanguageEnglish || LanguageLocaleName(language) == QLatin1String("en") || code.isEmpty())
        return english;
    icu::UnicodeString name;
    icu::Locale("", code.toLatin1().constData()).getDisplayCountry(icu::Locale(LanguageLocaleName(language).toLatin1().constData()), name);
    const QString shown = QString::fromUtf16(reinterpret_cast<const char16_t*>(name.getBuffer()), name.length());
    // The locale data gives back the code itself for a country it does not name.
    return shown.isEmpty() || shown == code ? english : shown;
}
