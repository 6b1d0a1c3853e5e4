// The mark that introduces a special item's bonus under its icon on the gift notices: a gold
// plaque with a four-pointed star at its left end, wide enough that the description beside it
// clears the giver's portrait below the icon.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

#include <cmath>

namespace
{
constexpr int BONUS_MARK_WIDTH = 120;
constexpr int BONUS_MARK_HEIGHT = 28;

void BonusMarkStar(CCanvas& c, float cx, float cy, float r)
{
    const float inner = r * 0.35f;
    c.FillPolygon({{cx, cy - r},
                   {cx + inner, cy - inner},
                   {cx + r, cy},
                   {cx + inner, cy + inner},
                   {cx, cy + r},
                   {cx - inner, cy + inner},
                   {cx - r, cy},
                   {cx - inner, cy - inner}},
                  DT_Rgb(0xFFF0B0));
}

void BonusMark(CCanvas& c)
{
    c.FillRoundRect(1, 3, BONUS_MARK_WIDTH - 1, BONUS_MARK_HEIGHT - 3, 6.0f, DT_Rgb(0x5A4220));
    c.FillRoundRect(3, 5, BONUS_MARK_WIDTH - 3, BONUS_MARK_HEIGHT - 5, 5.0f, DT_DialogGold());
    BonusMarkStar(c, 16.0f, BONUS_MARK_HEIGHT / 2.0f, 10.0f);
    // Three bars stand for the bonus lines the description lists.
    for (int i = 0; i < 3; ++i)
        c.FillRoundRect(34.0f + 28.0f * static_cast<float>(i), 12.0f, 56.0f + 28.0f * static_cast<float>(i), 16.0f,
                        2.0f, DT_Rgb(0x5A4220));
}
} // namespace

void DT_BuildSpecialItemBonusMark(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgpalace_icon_specialitem_bonus_effect.bmp"),
                          BONUS_MARK_WIDTH, BONUS_MARK_HEIGHT, BonusMark, true);
}
