/*
 * Reads the selected recordings' images by the first one's model; both lists stay empty when that
 * model has no layout or there is no first recording.
 */
#include "sectionimages.h"

#include "loggerstruct.h"

CTable::SectionImages::SectionImages(const CTable& table, const QList<int>* selected)
    : type(table.FirstType(selected)),
      first(type ? table.Recording(selected->first()) : nullptr),
      known(ImageFields::layoutOf(type) != nullptr && first)
{
    if (!known)
        return;
    for (int index : *selected) {
        const loggerStruct* rec = table.Recording(index);
        recs << rec;
        // A null recording still gets an entry, so positions match the selection.
        fields << (rec ? ImageFields(*rec, type) : ImageFields(loggerStruct(), type));
    }
}
