#include "cpdf.h"

void CPdf::PageShowText(HPDF_Page target, QString text)
{
    // Latin-1 bytes in the page's WinAnsi font; placeholder texts ("xx...") are
    // plain ASCII and so stand in the page exactly as written.
    HPDF_Page_ShowText(target, text.toLatin1().constData());
}
