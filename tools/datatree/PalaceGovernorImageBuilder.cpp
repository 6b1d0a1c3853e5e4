// The assign-governor panel of the cities tab in the Yarv, Dolv and the flagless editions: the
// candidates' list page and the chosen candidate's page, the three column headings (normal, lit,
// pressed) and a candidate's row (plain, chosen), each edition's root in its own sizes. The status
// icons and the arrows are the Cirn palace's, which those editions share.
#include "BuildContext.h"
#include "DialogPictures.h"

#include <iterator>
#include <string>

namespace
{
constexpr int GOVERNOR_ROW_HEIGHT = 32;
constexpr int GOVERNOR_HEADING_HEIGHT = 20;
constexpr const char* GOVERNOR_HEADING_FILES[] = {
    "dlgPalace_btn_candidate_name.bmp", "dlgPalace_btn_candidate_city.bmp", "dlgPalace_btn_candidate_status.bmp"};

// The pictures' sizes by root: where the panel takes the person list's place (Yarv and the edition
// without a flag), and in the strip left of the Dolv palace's map with its figures in a bar under
// the map.
struct SGovernorPanelSizes
{
    const char* pRoot;
    int nHeadingsX;
    int nListWidth;
    int nListHeight;
    int nDetailsWidth;
    int nDetailsHeight;
    int nRowWidth;
    int anHeadingWidths[3];
};
constexpr SGovernorPanelSizes GOVERNOR_PANEL_SIZES[] = {
    {"Yarv\\", 6, 414, 320, 170, 320, 380, {180, 130, 70}},
    {"", 6, 414, 320, 170, 320, 380, {180, 130, 70}},
    {"Dolv\\", 4, 158, 326, 680, 40, 150, {66, 56, 28}},
};

// A dark page in a gold frame; the list page has a band for its headings (from x, that wide).
void PaintGovernorPage(CCanvas& c, int nHeadingsX, int nHeadingsWidth)
{
    c.FillRoundRect(0, 0, c.Width(), c.Height(), 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, c.Width() - 3, c.Height() - 3, 7, DT_Rgb(0x4A3A28), DT_Rgb(0x241A10));
    if (nHeadingsWidth > 0)
        c.FillRoundRect(nHeadingsX, 4, nHeadingsX + nHeadingsWidth, 4 + GOVERNOR_HEADING_HEIGHT, 4, DT_Rgb(0x2A1E12));
}

// A row: plain on the left cell, lit and framed on the right (the chosen candidate).
void PaintGovernorRow(CCanvas& c)
{
    const int nWidth = c.Width() / 2;
    for (int i = 0; i < 2; ++i)
    {
        const float x0 = static_cast<float>(i * nWidth);
        c.FillRoundRect(x0 + 1, 1, x0 + static_cast<float>(nWidth) - 1, GOVERNOR_ROW_HEIGHT - 1, 4,
                        DT_Rgb(i == 0 ? 0x3A2C1C : 0x6A5230));
        if (i == 1)
            c.Bevel(static_cast<int>(x0) + 1, 1, static_cast<int>(x0) + nWidth - 1, GOVERNOR_ROW_HEIGHT - 1, 1, 0.6f,
                    false);
    }
}
} // namespace

void DT_BuildGovernorPanelImages(CBuildContext& context)
{
    for (const SGovernorPanelSizes& sizes : GOVERNOR_PANEL_SIZES)
    {
        const std::string wrld = std::string(sizes.pRoot) + "images\\wrld\\";
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_bkgnd_assign_governor_upper.BMP", sizes.nListWidth, sizes.nListHeight,
            [&sizes](CCanvas& c) { PaintGovernorPage(c, sizes.nHeadingsX, sizes.nRowWidth); }, false);
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_bkgnd_assign_governor_lower.BMP", sizes.nDetailsWidth, sizes.nDetailsHeight,
            [](CCanvas& c) { PaintGovernorPage(c, 0, 0); }, false);
        DT_BuildDialogPicture(context, wrld + "dlgPalace_btn_governorCandidate.bmp", 2 * sizes.nRowWidth,
                              GOVERNOR_ROW_HEIGHT, PaintGovernorRow, false);
        for (size_t i = 0; i < std::size(GOVERNOR_HEADING_FILES); ++i)
            DT_BuildDialogPicture(
                context, wrld + GOVERNOR_HEADING_FILES[i], 3 * sizes.anHeadingWidths[i], GOVERNOR_HEADING_HEIGHT,
                [](CCanvas& c) { DT_PaintDialogPlates(c, 0x4A3A26, 3); }, false);
    }
}
