#pragma once
#include <QString>

class QTimeZone;

// The name of a time zone's country in an interface language (index of
// LanguageCaption): the words of the language's own locale data, so that every
// country reads in each of the eleven languages. English keeps Qt's name. Empty for
// a zone of no country (such as "Etc/UTC").
QString ZoneCountryName(const QTimeZone& zone, int language);
