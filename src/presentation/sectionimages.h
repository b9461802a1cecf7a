#pragma once
// The selected recordings as the configuration and statistics sections read them: as
// the first one's model lays out its image. A recording of another model reads as
// invalid and leaves its cells empty.
#include "ctable.h"
#include "imagefields.h"

#include <QList>

class CTable::SectionImages
{
public:
    SectionImages(const CTable& table, const QList<int>* selected);

    const int type;                  // the first selected recording's; 0 without one
    const loggerStruct* const first; // null without one
    const bool known;                // the model's layout is known and there is a first recording
    QList<const loggerStruct*> recs; // one per selected recording, when known
    QList<ImageFields> fields;
};
