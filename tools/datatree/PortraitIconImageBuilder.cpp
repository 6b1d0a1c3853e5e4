// The pictures of the generals' portraits on the battle screen and of the division panel: the
// panel's background, the big order pictures, the order plate, the fatigue bar, the wounded-general
// marker, the special skill's readiness indicator.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "Scenery.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t KEY = 0x000000;
constexpr int ORDER_SIZE = 48;
constexpr int HURT_SIZE = 80;

bool Save(CBuildContext& context, const std::string& path, const CCanvas& canvas)
{
    return context.IsUpToDate({path}, {}) || DT_SavePicture(context, path, canvas);
}

// The division panel: parchment in a brass rim, a darker well on the left for the portrait.
CCanvas PanelMedium()
{
    CCanvas c(554, 185, DT_Rgb(BRASS_DARK));
    DT_PaintParchment(c, 4, 4, c.Width() - 4, c.Height() - 4);
    c.Bevel(0, 0, c.Width(), c.Height(), 4, 0.45f, false);
    c.FillRoundRect(50, 12, 150, 172, 6, DT_Rgb(0x3A3020, 0.55f));
    c.Bevel(50, 12, 150, 172, 2, 0.4f, true);
    c.Line(160, 18, 160, 168, 1.5f, DT_Rgb(BRASS_DARK, 0.6f));
    return c;
}

// The plate under a general's big portrait that names his division's order: a dark bar in a brass
// rim, beside the grade icon under the portrait.
CCanvas OrderPlate()
{
    CCanvas c(64, 16, DT_Rgb(KEY));
    c.FillRoundRect(0, 0, 64, 16, 3, DT_Rgb(BRASS_DARK));
    c.FillRoundRect(2, 2, 62, 14, 2, DT_Rgb(0x2A2418));
    return c;
}

// One arrow along the x axis from x0 to x1 at height y (a head at x1).
void PaintAxisArrow(CCanvas& c, float x0, float x1, float y, const SColor& colour)
{
    const float dir = x1 > x0 ? 1.0f : -1.0f;
    c.Line(x0, y, x1 - dir * 8, y, 5, colour);
    c.FillPolygon({{x1, y}, {x1 - dir * 12, y - 9}, {x1 - dir * 12, y + 9}}, colour);
}

// The order pictures: a brass disc with the order's sign (move, charge, attack, stand ground,
// defence, regroup, retreat, formation).
CCanvas OrderPicture(int nOrder)
{
    constexpr float S = ORDER_SIZE, M = S / 2;
    CCanvas c(ORDER_SIZE, ORDER_SIZE, DT_Rgb(KEY));
    c.FillCircle(M, M, M - 1, DT_Rgb(BRASS_DARK));
    c.FillCircle(M, M, M - 4, DT_Rgb(0x2A2418));
    const SColor sign = DT_Rgb(0xF2D88E);
    switch (nOrder)
    {
    case 0:
        PaintAxisArrow(c, 10, 38, M, sign);
        break;
    case 1:
        for (float x : {14.0f, 26.0f})
            c.FillPolygon({{x, 12}, {x + 12, M}, {x, 36}, {x + 5, M}}, sign);
        break;
    case 2:
        c.Line(12, 12, 36, 36, 4, sign);
        c.Line(36, 12, 12, 36, 4, sign);
        break;
    case 3:
        c.Line(M, 10, M, 38, 4, sign);
        c.FillPolygon({{M, 10}, {36, 15}, {M, 20}}, DT_Rgb(0xC03020));
        c.Line(14, 38, 34, 38, 4, sign);
        break;
    case 4:
        c.FillPolygon({{12, 11}, {36, 11}, {36, 24}, {M, 38}, {12, 24}}, sign);
        c.FillPolygon({{17, 15}, {31, 15}, {31, 23}, {M, 32}, {17, 23}}, DT_Rgb(0x4060A0));
        break;
    case 5:
        for (int k = 0; k < 6; ++k)
        {
            const float a = k * PI / 3;
            c.FillCircle(M + 12 * std::cos(a), M + 12 * std::sin(a), 3.5f, sign);
        }
        c.FillCircle(M, M, 3.5f, sign);
        break;
    case 6:
        PaintAxisArrow(c, 38, 10, M, sign);
        break;
    default:
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                c.FillCircle(12 + 8 * x, 16 + 8 * y, 2.5f, sign);
        break;
    }
    return c;
}

// The division's fatigue: 29 rows of a thin bar, fresh (row 0, empty) to worn out (full).
CCanvas FatigueBar()
{
    constexpr int W = 50, H = 4, ROWS = 29;
    CCanvas c(W, H * ROWS, DT_Rgb(0x101010));
    for (int row = 0; row < ROWS; ++row)
    {
        const int filled = (W - 2) * row / (ROWS - 1);
        for (int y = row * H + 1; y < row * H + H - 1; ++y)
            for (int x = 0; x < filled; ++x)
                c.Set(1 + x, y, DT_Rgb(0x4080D0));
    }
    return c;
}

// The wounded general: a red cross that pulses through six cells over the portrait's corner.
CCanvas GeneralHurt()
{
    CCanvas c(6 * HURT_SIZE, HURT_SIZE, DT_Rgb(KEY));
    for (int cell = 0; cell < 6; ++cell)
    {
        const float cx = cell * HURT_SIZE + 16.0f, cy = 16.0f;
        const float arm = 8.0f + static_cast<float>(cell % 3) * 2.0f;
        c.FillCircle(cx, cy, arm + 4, DT_Rgb(0xF0F0E8));
        c.Line(cx - arm, cy, cx + arm, cy, 6, DT_Rgb(0xC02020));
        c.Line(cx, cy - arm, cx, cy + arm, 6, DT_Rgb(0xC02020));
    }
    return c;
}

// The special skill's readiness: a ring filling in fourteen steps, a gold ring when ready and a
// bright one for the flash.
CCanvas SkillIndicator()
{
    constexpr int S = 24, CELLS = 16;
    CCanvas c(S * CELLS, S, DT_Rgb(KEY));
    for (int cell = 0; cell < CELLS; ++cell)
    {
        const float cx = cell * S + S / 2.0f, cy = S / 2.0f;
        c.FillCircle(cx, cy, 10, DT_Rgb(0x202020));
        const int steps = cell < 14 ? cell : 14;
        const SColor fill = cell == 15 ? DT_Rgb(0xFFF8C0) : cell == 14 ? DT_Rgb(BRASS) : DT_Rgb(0x6080C0);
        for (int k = 0; k < steps * 4; ++k)
        {
            const float a = -PI / 2 + k * 2 * PI / 56;
            c.FillCircle(cx + 7 * std::cos(a), cy + 7 * std::sin(a), 2.2f, fill);
        }
        if (cell >= 14)
            c.FillCircle(cx, cy, 4, fill);
    }
    return c;
}
} // namespace

void DT_BuildPortraitIconImages(CBuildContext& context)
{
    const std::string interface = "images\\bttl\\interface\\";
    if (!Save(context, DT_EditionPath("images\\cmn\\cmn_dlg_panel_medium.BMP"), PanelMedium()))
        return;
    const char* orders[] = {"Move", "Charge", "Attack", "StandGround", "Defense", "Regroup", "Retreat", "Formation"};
    for (int k = 0; k < 8; ++k)
        if (!Save(context, DT_EditionPath((interface + "bttl_btn_IfcDivOrders" + orders[k] + "Big.bmp").c_str()),
                  OrderPicture(k)))
            return;
    if (!Save(context, DT_EditionPath((interface + "bttl_icon_IfcFatigueBar.BMP").c_str()), FatigueBar()) ||
        !Save(context, DT_EditionPath("Images\\bttl\\interface\\bttl_icon_Ifc_general_hurt.bmp"), GeneralHurt()))
        return;
    if (!Save(context, DT_EditionPath((interface + "bttl_btn_IfcOrderPlate.bmp").c_str()), OrderPlate()))
        return;
    Save(context, DT_EditionPath((interface + "bttl_icon_sp_skill_indicator.bmp").c_str()), SkillIndicator());
}
