#pragma once
#include <QtGlobal>

// A number that changes whenever a translator is installed or removed, so that texts
// built in one language are not shown after a change of language.
namespace LanguageEpoch {
quint64 current();
}
