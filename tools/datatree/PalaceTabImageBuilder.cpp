// The pictures of the palace's cities, marriage and learning pages: the castle rows of the city
// table (normal, lit, chosen), the learning page's background with its three branches, and the
// eighteen ability buttons (normal, lit, learned), each branch in its own colour with its own mark.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "JpegWriter.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int TAB_ROW_WIDTH = 360;
constexpr int TAB_ROW_HEIGHT = 24;
constexpr int TECH_PAGE_WIDTH = 976;
constexpr int TECH_PAGE_HEIGHT = 680;
constexpr int TECH_BUTTON_WIDTH = 120;
constexpr int TECH_BUTTON_HEIGHT = 84;
// The branches' columns on the page (relative to the page), as the palace places their buttons.
constexpr int TECH_BRANCH_LEFT[3] = {89 - 24, 405 - 24, 722 - 24};
const SColor TECH_INK = DT_Rgb(0xF2D88E);
const SColor TECH_BRANCH_COLOURS[3] = {DT_Rgb(0x6A3A22), DT_Rgb(0x2E4A6A), DT_Rgb(0x3A5A2A)};

void PaintCityRows(CCanvas& c)
{
    const SColor looks[3][2] = {{DT_Rgb(0x2E2418), DT_Rgb(0x241C12)},
                                {DT_Rgb(0x4A3A26), DT_Rgb(0x3A2C1C)},
                                {DT_Rgb(0x8A6A30), DT_Rgb(0x5A4620)}};
    for (int i = 0; i < 3; ++i)
    {
        const float x0 = float(i * TAB_ROW_WIDTH);
        c.FillRoundRectGradient(x0, 0, x0 + TAB_ROW_WIDTH, TAB_ROW_HEIGHT - 1, 0, looks[i][0], looks[i][1]);
        c.Line(x0, TAB_ROW_HEIGHT - 0.5f, x0 + TAB_ROW_WIDTH, TAB_ROW_HEIGHT - 0.5f, 1.0f, DT_Rgb(0x120C08));
    }
}

void PaintTechPage(CCanvas& c)
{
    c.FillRoundRect(0, 0, TECH_PAGE_WIDTH, TECH_PAGE_HEIGHT, 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, TECH_PAGE_WIDTH - 3, TECH_PAGE_HEIGHT - 3, 7, DT_Rgb(0x4A3A28), DT_Rgb(0x1E160E));
    for (int b = 0; b < 3; ++b)
    {
        const float x0 = float(TECH_BRANCH_LEFT[b] - 10);
        const float x1 = std::min(float(TECH_BRANCH_LEFT[b] + 157 + TECH_BUTTON_WIDTH + 10), TECH_PAGE_WIDTH - 4.0f);
        c.FillRoundRect(x0, 190, x1, 620, 10, TECH_BRANCH_COLOURS[b]);
        // The ways from each ability to the next of its column.
        for (int col = 0; col < 2; ++col)
        {
            const float cx = float(TECH_BRANCH_LEFT[b] + col * 157 + TECH_BUTTON_WIDTH / 2);
            const float y0 = float(217 + col * 34 + TECH_BUTTON_HEIGHT);
            c.Line(cx, y0, cx, y0 + 233 - TECH_BUTTON_HEIGHT + 117, 3.0f, TECH_INK);
        }
    }
}

// One ability's button: its branch's plate in three looks, marked by its position in the branch.
void PaintTechButton(CCanvas& c, int nBit)
{
    const int nBranch = nBit / 6;
    const int nPosition = nBit % 6;
    for (int look = 0; look < 3; ++look)
    {
        const float x0 = float(look * TECH_BUTTON_WIDTH);
        const SColor edge = look == 2 ? TECH_INK : DT_DialogGold();
        c.FillRoundRect(x0 + 1, 1, x0 + TECH_BUTTON_WIDTH - 1, TECH_BUTTON_HEIGHT - 1, 8, edge);
        SColor top = TECH_BRANCH_COLOURS[nBranch];
        if (look == 1)
            top = DT_Rgb(0x8A7A50);
        c.FillRoundRectGradient(x0 + 4, 4, x0 + TECH_BUTTON_WIDTH - 4, TECH_BUTTON_HEIGHT - 4, 6, top,
                                DT_Rgb(0x140E08));
        // As many marks as the ability's place in its branch.
        const float cx = x0 + TECH_BUTTON_WIDTH / 2.0f;
        for (int k = 0; k <= nPosition; ++k)
            c.FillCircle(cx - 25.0f + float(k % 3) * 25.0f, 30.0f + float(k / 3) * 24.0f, 8.0f,
                         look == 2 ? DT_Rgb(0xFFE070) : TECH_INK);
    }
}
} // namespace

void DT_BuildPalaceTabImages(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_panel_city_row.BMP"), 3 * TAB_ROW_WIDTH,
                          TAB_ROW_HEIGHT, PaintCityRows, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_bkgnd_Tech_Tree.bmp"), TECH_PAGE_WIDTH,
                          TECH_PAGE_HEIGHT, PaintTechPage, false);
    for (int nBit = 0; nBit < 18; ++nBit)
    {
        const std::string name = "images\\wrld\\dlgPalace_btn_tech_tree_upgrade_" + std::to_string(nBit + 1) + ".jpg";
        const std::string path = DT_EditionPath(name.c_str());
        if (context.IsUpToDate({path}, {}))
            continue;
        CCanvas canvas(3 * TECH_BUTTON_WIDTH, TECH_BUTTON_HEIGHT, SColor{0, 0, 0, 1});
        PaintTechButton(canvas, nBit);
        if (!DT_SaveJpeg(canvas, CBuildContext::PrepareOutput(path)))
            return context.Fail("cannot write " + path);
        context.CountWritten();
    }
}
