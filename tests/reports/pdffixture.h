#pragma once
// A writer with a document in the frame every logger report uses: Courier fonts,
// one Letter landscape page, sizes 10 and 8.
#include "brelvanatest.h"
#include "cpdf.h"
#include "pdfreadback.h"

inline bool startDocument(CPdf& pdf, bool compressed = false)
{
    if (!pdf.NewDocument(compressed))
        return false;
    pdf.fontBold = pdf.LoadFont("Courier-Bold");
    pdf.font = pdf.LoadFont("Courier");
    return pdf.NewPage() != nullptr;
}

// A fresh path in the test's home folder.
inline QString pdfPath(const QString& name) { return testkit::home() + "/" + name + ".pdf"; }
