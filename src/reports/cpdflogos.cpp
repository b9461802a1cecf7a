#include "cpdf.h"

#include "reportlinks.h"

#include <QDebug>
#include <QFile>
#include <cstdio>

namespace {

const char* const kWebSite = ReportLinks::kFirmSite;
const char* const kRasterLogo = ":/Pictures/BrelvanaLogoSquare_2024.jpg";
const float kBackground[3] = {0.0667f, 0.1451f, 0.2353f};

// A link over the rectangle, without a visible border.
void addLink(HPDF_Page page, float left, float bottom, float right, float top)
{
    const HPDF_Rect rect = {left, bottom, right, top};
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(page, rect, kWebSite);
    HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
}

// Baseline of a logo text line; below the page it moves up to fallback.
float logoBaseline(float wanted, float fallback)
{
    if (wanted >= 0)
        return wanted;
    qDebug("Warning: Adjusted text_y to %f to avoid negative position\n", double(fallback));
    return fallback;
}

// Centred on the logo at one and a half times its width; set smaller where that would
// come nearer than a sixteenth of the logo's width to its edges (the small logo of a
// second page): the letters are white and vanish beyond the logo.
void showStretched(HPDF_Page page, HPDF_Font logoFont, int x, int w, float size, float baseline, const char* text)
{
    const HPDF_TextWidth tw = HPDF_Font_TextWidth(logoFont, reinterpret_cast<const HPDF_BYTE*>(text),
                                                  HPDF_UINT(qstrlen(text)));
    const float widest = w * 7 / 8.0f;
    float wide = tw.width * size * 1.5f / 1000;
    if (wide > widest) {
        size *= widest / wide;
        wide = widest;
    }
    HPDF_Page_SetFontAndSize(page, logoFont, size);
    HPDF_Page_SetTextMatrix(page, 1.5f, 0, 0, 1, x + (w - wide) / 2, baseline);
    HPDF_Page_ShowText(page, text);
}

}  // namespace

void CPdf::DrawBrelvanaLogo(int x, int y, int w, int h, bool frame)
{
    if (frame) {
        HPDF_Page_SetLineWidth(page, 0.1f);
        HPDF_Page_Rectangle(page, x, y, w, -h);
        HPDF_Page_Stroke(page);
    }
    addLink(page, x, y - h, x + w, y);

    HPDF_Page_SetRGBFill(page, kBackground[0], kBackground[1], kBackground[2]);
    HPDF_Page_Rectangle(page, x, y, w, -h);
    HPDF_Page_Fill(page);

    // The outline of a near-square with a notch at its top and bottom.
    HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    HPDF_Page_SetLineJoin(page, HPDF_ROUND_JOIN);
    HPDF_Page_SetLineWidth(page, w / 24);
    HPDF_Page_SetRGBStroke(page, 1, 1, 1);
    HPDF_Page_SetRGBFill(page, 1, 1, 1);
    const int s = h / 6;
    const int lx = x + (w - s) / 2;
    const int ty = y + h / 10 - (h - s) / 2;
    const float side = float(s / 1.1);
    HPDF_Page_Rectangle(page, lx, ty, s, -side);
    HPDF_Page_Stroke(page);

    HPDF_Page_SetLineWidth(page, 0);
    HPDF_Page_SetRGBFill(page, kBackground[0], kBackground[1], kBackground[2]);
    const int cx = lx + h / 12;
    const int d = w / 120;
    HPDF_Page_MoveTo(page, cx, ty - d);
    HPDF_Page_LineTo(page, cx + 5, ty + 5);
    HPDF_Page_LineTo(page, cx - 5, ty + 5);
    HPDF_Page_ClosePath(page);
    HPDF_Page_MoveTo(page, cx, ty + d - side);
    HPDF_Page_LineTo(page, cx + 5, ty - 5 - side);
    HPDF_Page_LineTo(page, cx - 5, ty - 5 - side);
    HPDF_Page_ClosePath(page);
    HPDF_Page_Fill(page);

    HPDF_Page_SetRGBFill(page, 1, 1, 1);
    HPDF_Page_BeginText(page);
    HPDF_Font logoFont = HPDF_GetFont(pdf, "Helvetica-Bold", nullptr);
    if (!logoFont) {
        std::printf("Error: Could not load Helvetica-Bold font\n");
        HPDF_Page_EndText(page);
        return;
    }
    showStretched(page, logoFont, x, w, 12, logoBaseline(ty - s - 18, y - 12), "BRELVANA");
    HPDF_Page_EndText(page);

    HPDF_Page_SetRGBFill(page, 1, 1, 1);
    HPDF_Page_BeginText(page);
    showStretched(page, logoFont, x, w, 5, logoBaseline(ty - s - 27.5f, y - 5), "GROUP");
    HPDF_Page_EndText(page);
}

void CPdf::DrawLogo_kPod(int x, int y, int, int, bool)
{
    DrawLogoFromResource(x, y, 0, 0, QString::fromLatin1(kRasterLogo), false);
}

void CPdf::DrawLogoFromResource(int x, int y, int, int, QString resourcePath, bool alsoOnSecondPage)
{
    // Straight from the resource bytes: a copy in the shared temporary folder could be
    // another user's file standing at that name.
    QFile resource(resourcePath);
    const QByteArray jpeg = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    HPDF_Image image = nullptr;
    if (!jpeg.isEmpty())
        image = HPDF_LoadJpegImageFromMem(pdf, reinterpret_cast<const HPDF_BYTE*>(jpeg.constData()),
                                          HPDF_UINT(jpeg.size()));
    if (!image) {
        qWarning() << "no JPEG picture in" << resourcePath;
        return;
    }
    // At its own size: a pixel of the picture is a point of the page.
    const int iw = int(HPDF_Image_GetWidth(image));
    const int ih = int(HPDF_Image_GetHeight(image));
    addLink(page, x, y - ih, x + iw, y);
    HPDF_Page_DrawImage(page, image, x, y - ih, iw, ih);
    if (alsoOnSecondPage && pageSecond)
        HPDF_Page_DrawImage(pageSecond, image, x, y - ih, iw, ih);
}

void CPdf::DrawLogo(int x, int y, int w, int h, bool frame)
{
    // Whole-point geometry: every division drops its remainder.
    const int ww = w - 5;
    if (frame) {
        HPDF_Page_SetLineWidth(page, 0.1f);
        HPDF_Page_Rectangle(page, x, y - h, w, h);
        HPDF_Page_Stroke(page);
    }
    HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    HPDF_Page_SetLineJoin(page, HPDF_ROUND_JOIN);
    HPDF_Page_SetLineWidth(page, ww / 8);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0.8f);
    HPDF_Page_MoveTo(page, x + ww / 8, y);
    HPDF_Page_LineTo(page, x + ww / 2, y);
    HPDF_Page_LineTo(page, x, y - h);
    HPDF_Page_LineTo(page, x + ww, y - h);
    HPDF_Page_Stroke(page);
    HPDF_Page_MoveTo(page, x + 74 * ww / 100, y);
    HPDF_Page_LineTo(page, x + 37 * ww / 100, y - 3 * h / 4);
    HPDF_Page_LineTo(page, x + ww, y - 3 * h / 4);
    HPDF_Page_Stroke(page);

    const int cx = x + 90 * w / 100 + ww / 16;
    const int cy = y + ww / 16 - 15;
    HPDF_Page_SetRGBFill(page, 0.8f, 0, 0);
    HPDF_Page_Circle(page, cx, cy, 15);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBFill(page, 1, 1, 1);
    HPDF_Page_Circle(page, cx, cy, 7);
    HPDF_Page_Fill(page);

    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_BeginText(page);
    // The caption stays under the logo, where nothing else of the page is drawn: one
    // wider than the logo at 14 points is set smaller. libharu draws nothing of a
    // word wider than its box, hence the point of room.
    HPDF_Page_SetFontAndSize(page, fontBold, 14);
    const HPDF_REAL captionWidth = HPDF_Page_TextWidth(page, ReportLinks::kLogoCaption);
    if (captionWidth > w - 1)
        HPDF_Page_SetFontAndSize(page, fontBold, 14 * (w - 1) / captionWidth);
    HPDF_Page_TextRect(page, x, y - h - 14, x + w, y - h - 28, ReportLinks::kLogoCaption, HPDF_TALIGN_CENTER,
                       nullptr);
    HPDF_Page_EndText(page);

    addLink(page, x - 10, y - h - 30, x + w + 10, y + 10);
}
