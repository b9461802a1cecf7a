#pragma once
#include "appinfo.h"

#include <QSettings>

// The native settings store the application uses, opened for one check.
inline QSettings* nativeStore()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation,
                         appinfo::kStoreApplication);
}
