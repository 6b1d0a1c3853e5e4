// The assign-governor panel of the cities tab in the Yarv edition and the edition without a flag:
// the candidates' list page and the chosen candidate's page, the three column headings (normal,
// lit, pressed) and a candidate's row (plain, chosen). Both editions' roots get them; the status
// icons and the arrows are the Cirn palace's, which those editions share.
#include "BuildContext.h"
#include "DialogPictures.h"

#include <string>

namespace
{
constexpr const char* GOVERNOR_PANEL_ROOTS[] = {"Yarv\\", ""};
constexpr int GOVERNOR_LIST_PAGE_WIDTH = 414;
constexpr int GOVERNOR_DETAILS_PAGE_WIDTH = 170;
constexpr int GOVERNOR_PAGE_HEIGHT = 320;
constexpr int GOVERNOR_ROW_WIDTH = 380;
constexpr int GOVERNOR_ROW_HEIGHT = 32;
constexpr int GOVERNOR_HEADING_HEIGHT = 20;

struct SGovernorHeading
{
    const char* pFile;
    int nWidth;
};
constexpr SGovernorHeading GOVERNOR_HEADINGS[] = {
    {"dlgPalace_btn_candidate_name.bmp", 180},
    {"dlgPalace_btn_candidate_city.bmp", 130},
    {"dlgPalace_btn_candidate_status.bmp", 70},
};

// A dark page in a gold frame; the list page has a band for its headings.
void PaintGovernorPage(CCanvas& c, bool bHeadings)
{
    c.FillRoundRect(0, 0, c.Width(), c.Height(), 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, c.Width() - 3, c.Height() - 3, 7, DT_Rgb(0x4A3A28), DT_Rgb(0x241A10));
    if (bHeadings)
        c.FillRoundRect(6, 4, GOVERNOR_ROW_WIDTH + 6, 4 + GOVERNOR_HEADING_HEIGHT, 4, DT_Rgb(0x2A1E12));
}

// A row: plain on the left cell, lit and framed on the right (the chosen candidate).
void PaintGovernorRow(CCanvas& c)
{
    for (int i = 0; i < 2; ++i)
    {
        const float x0 = static_cast<float>(i * GOVERNOR_ROW_WIDTH);
        c.FillRoundRect(x0 + 1, 1, x0 + GOVERNOR_ROW_WIDTH - 1, GOVERNOR_ROW_HEIGHT - 1, 4,
                        DT_Rgb(i == 0 ? 0x3A2C1C : 0x6A5230));
        if (i == 1)
            c.Bevel(static_cast<int>(x0) + 1, 1, static_cast<int>(x0) + GOVERNOR_ROW_WIDTH - 1, GOVERNOR_ROW_HEIGHT - 1,
                    1, 0.6f, false);
    }
}
} // namespace

void DT_BuildGovernorPanelImages(CBuildContext& context)
{
    for (const char* pRoot : GOVERNOR_PANEL_ROOTS)
    {
        const std::string wrld = std::string(pRoot) + "images\\wrld\\";
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_bkgnd_assign_governor_upper.BMP", GOVERNOR_LIST_PAGE_WIDTH, GOVERNOR_PAGE_HEIGHT,
            [](CCanvas& c) { PaintGovernorPage(c, true); }, false);
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_bkgnd_assign_governor_lower.BMP", GOVERNOR_DETAILS_PAGE_WIDTH,
            GOVERNOR_PAGE_HEIGHT, [](CCanvas& c) { PaintGovernorPage(c, false); }, false);
        DT_BuildDialogPicture(context, wrld + "dlgPalace_btn_governorCandidate.bmp", 2 * GOVERNOR_ROW_WIDTH,
                              GOVERNOR_ROW_HEIGHT, PaintGovernorRow, false);
        for (const SGovernorHeading& heading : GOVERNOR_HEADINGS)
            DT_BuildDialogPicture(
                context, wrld + heading.pFile, 3 * heading.nWidth, GOVERNOR_HEADING_HEIGHT,
                [](CCanvas& c) { DT_PaintDialogPlates(c, 0x4A3A26, 3); }, false);
    }
}
