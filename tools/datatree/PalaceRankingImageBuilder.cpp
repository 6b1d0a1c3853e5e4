// The pictures of the palace's court ranking: the page laid over the realm's map, with the three
// columns of ranks marked out, and the short row slot a rank (and a castle of the nations' list)
// is drawn on: normal, lit, chosen.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

namespace
{
constexpr int RANKING_PAGE_WIDTH = 976;
constexpr int RANKING_PAGE_HEIGHT = 360;
constexpr int RANKING_SLOT_WIDTH = 140;
constexpr int RANKING_SLOT_HEIGHT = 17;
// The three columns' left edges and their tops (relative to the page), as the palace places its rows.
constexpr int RANKING_COLUMN_LEFT[3] = {42 - 24 - 6, 359 - 24 - 6, 676 - 24 - 6};
constexpr int RANKING_COLUMN_RIGHT[3] = {222 + RANKING_SLOT_WIDTH - 24 + 6, 539 + RANKING_SLOT_WIDTH - 24 + 6,
                                         856 + RANKING_SLOT_WIDTH - 24 + 4};
constexpr int RANKING_COLUMN_TOP[3] = {42 - 17 - 6, 78 - 17 - 6, 78 - 17 - 6};

void PaintRankingPage(CCanvas& c)
{
    c.FillRoundRect(0, 0, RANKING_PAGE_WIDTH, RANKING_PAGE_HEIGHT, 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, RANKING_PAGE_WIDTH - 3, RANKING_PAGE_HEIGHT - 3, 7, DT_Rgb(0x4A3A28),
                            DT_Rgb(0x1E160E));
    for (int k = 0; k < 3; ++k)
        c.FillRoundRect(float(RANKING_COLUMN_LEFT[k]), float(RANKING_COLUMN_TOP[k]), float(RANKING_COLUMN_RIGHT[k]),
                        float(RANKING_PAGE_HEIGHT - 10), 8, DT_Rgb(0x3A2A1A));
}

void PaintShortSlots(CCanvas& c)
{
    const SColor looks[3][2] = {{DT_Rgb(0x2E2418), DT_Rgb(0x241C12)},
                                {DT_Rgb(0x4A3A26), DT_Rgb(0x3A2C1C)},
                                {DT_Rgb(0x8A6A30), DT_Rgb(0x5A4620)}};
    for (int i = 0; i < 3; ++i)
    {
        const float x0 = float(i * RANKING_SLOT_WIDTH);
        c.FillRoundRectGradient(x0, 0, x0 + RANKING_SLOT_WIDTH, RANKING_SLOT_HEIGHT - 1, 0, looks[i][0], looks[i][1]);
        c.Line(x0, RANKING_SLOT_HEIGHT - 0.5f, x0 + RANKING_SLOT_WIDTH, RANKING_SLOT_HEIGHT - 0.5f, 1.0f,
               DT_Rgb(0x120C08));
    }
}
} // namespace

void DT_BuildPalaceRankingImages(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_bkgnd_Ranking.bmp"), RANKING_PAGE_WIDTH,
                          RANKING_PAGE_HEIGHT, PaintRankingPage, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_panel_info_slot_short.BMP"),
                          3 * RANKING_SLOT_WIDTH, RANKING_SLOT_HEIGHT, PaintShortSlots, false);
}
