// The battle screen's HUD pictures: the wind-direction frame and its arrow (four strengths), the
// weather background (clear, dark, rain, snow, overcast) and the time-of-day dial over the minimap,
// the mission timer's panel, the checkpoint marker of the minimap (eight pulsing frames), the
// end-of-battle button (normal, lit, pressed), the soldiers' minimap dot, the textures of the destination and wind
// markers with their two meshes, the formation-order panel's board, squares and page buttons, and
// the strength and health bars and reward stars over the generals' portraits, and the marks of the
// special abilities' range ring, the generals' talk bubble and the four compass-view buttons. Black pixels of the
// sprites are the colour key: they stay transparent.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t PANEL = 0x2A2418;
constexpr uint32_t TRANSPARENT = 0x000000;

// A round brass frame with the four quarters marked, around the arrow's square at its right.
CCanvas WindFrame()
{
    CCanvas c(88, 64, DT_Rgb(TRANSPARENT));
    c.FillCircle(56, 32, 31, DT_Rgb(BRASS_DARK));
    c.FillCircle(56, 32, 28, DT_Rgb(0x1C2A3A));
    c.Ring(56, 32, 29, 2.0f, DT_Rgb(BRASS));
    for (int k = 0; k < 4; ++k)
    {
        const float a = k * PI / 2;
        c.Line(56 + 22 * std::cos(a), 32 + 22 * std::sin(a), 56 + 28 * std::cos(a), 32 + 28 * std::sin(a), 2.0f,
               DT_Rgb(BRASS));
    }
    // The "W" plate on the left, where the frame meets the minimap.
    c.FillRoundRect(2, 20, 24, 44, 4, DT_Rgb(BRASS_DARK));
    c.Line(6, 25, 9, 39, 2.0f, DT_Rgb(0xF0E0B0));
    c.Line(9, 39, 13, 29, 2.0f, DT_Rgb(0xF0E0B0));
    c.Line(13, 29, 17, 39, 2.0f, DT_Rgb(0xF0E0B0));
    c.Line(17, 39, 20, 25, 2.0f, DT_Rgb(0xF0E0B0));
    return c;
}

// Four arrows pointing up (the wind blowing towards the top), longer and warmer as the wind grows.
CCanvas WindArrows()
{
    constexpr int CELL = 64;
    CCanvas c(CELL * 4, CELL, DT_Rgb(TRANSPARENT));
    const uint32_t colours[4] = {0xD8E8F0, 0xA0E0A0, 0xF0D060, 0xF07040};
    for (int k = 0; k < 4; ++k)
    {
        const float cx = k * CELL + CELL / 2.0f, len = 12.0f + 4.0f * k, head = 9.0f + k;
        const SColor colour = DT_Rgb(colours[k]);
        c.Line(cx, 32 + len, cx, 32 - len + head, 3.0f + 0.5f * k, colour);
        c.FillPolygon({{cx, 32 - len}, {cx - head, 32 - len + head + 2}, {cx + head, 32 - len + head + 2}}, colour);
    }
    return c;
}

// The weather background, five columns: clear, dark, rain, snow, overcast.
CCanvas WeatherBackgrounds()
{
    constexpr int W = 48, H = 48;
    CCanvas c(W * 5, H, DT_Rgb(TRANSPARENT));
    const uint32_t skies[5] = {0x58A0E0, 0x182040, 0x506070, 0x9AA8B8, 0x8090A0};
    for (int k = 0; k < 5; ++k)
    {
        const float x0 = static_cast<float>(k * W);
        c.FillCircle(x0 + 24, 24, 23, DT_Rgb(BRASS_DARK));
        c.FillCircle(x0 + 24, 24, 21, DT_Rgb(skies[k]));
        if (k == 0)
            c.FillCircle(x0 + 30, 16, 7, DT_Rgb(0xF8E060));
        if (k == 1)
            c.FillCircle(x0 + 30, 15, 6, DT_Rgb(0xE8E8D0));
        if (k >= 2)
        {
            c.FillCircle(x0 + 18, 18, 7, DT_Rgb(0xD0D4D8));
            c.FillCircle(x0 + 28, 16, 9, DT_Rgb(0xE0E4E8));
        }
        if (k == 2)
            for (int d = 0; d < 4; ++d)
                c.Line(x0 + 14 + 6 * d, 28, x0 + 11 + 6 * d, 38, 2.0f, DT_Rgb(0x80B0F0));
        if (k == 3)
            for (int d = 0; d < 5; ++d)
                c.FillCircle(x0 + 13 + 5 * d, 32 + 3 * (d % 2), 2, DT_Rgb(0xFFFFFF));
    }
    return c;
}

// The time-of-day dial: a sun on one side, a moon on the other, turned by the screen.
CCanvas WeatherDial()
{
    CCanvas c(48, 38, DT_Rgb(TRANSPARENT));
    c.Ring(24, 19, 17, 2.0f, DT_Rgb(BRASS));
    c.FillCircle(24, 5, 4, DT_Rgb(0xF8C040));
    c.FillCircle(24, 33, 4, DT_Rgb(0xE0E0F0));
    c.FillCircle(26, 32, 3, DT_Rgb(0x303048));
    c.FillCircle(24, 19, 2, DT_Rgb(BRASS));
    return c;
}

// The timer's panel: its label is written over it.
CCanvas TimerPanel()
{
    CCanvas c(200, 32, DT_Rgb(PANEL));
    c.VerticalGradient(0, 0, 200, 32, DT_Rgb(0x3A3222), DT_Rgb(0x1C1810));
    c.Bevel(0, 0, 200, 32, 2, 0.5f);
    c.Ring(22, 16, 9, 2.0f, DT_Rgb(BRASS));
    c.Line(22, 16, 22, 10, 2.0f, DT_Rgb(BRASS));
    c.Line(22, 16, 27, 16, 2.0f, DT_Rgb(BRASS));
    return c;
}

// The checkpoint marker of the minimap: a flag in a ring that pulses over eight frames.
CCanvas CheckpointMarker()
{
    constexpr int CELL = 16;
    CCanvas c(CELL * 8, CELL, DT_Rgb(TRANSPARENT));
    for (int k = 0; k < 8; ++k)
    {
        const float cx = k * CELL + 8.0f, r = 5.0f + 2.0f * std::sin(k * PI / 4);
        c.Ring(cx, 8, r, 1.5f, DT_Rgb(0xF8F040));
        c.Line(cx - 1, 12, cx - 1, 3, 1.5f, DT_Rgb(0xFFFFFF));
        c.FillPolygon({{cx, 3}, {cx + 4, 5}, {cx, 7}}, DT_Rgb(0xF03020));
    }
    return c;
}

// A soldier's dot on the minimap, in the purple shades that the colour table turns into his
// nation's colour: plain and lit. The cells are squares without transparency.
CCanvas UnitDot()
{
    constexpr int CELL = 4;
    constexpr uint32_t PURPLE_LIGHT = 0xB040D0;
    constexpr uint32_t PURPLE_MID = 0x8020A8;
    constexpr uint32_t PURPLE_DARK = 0x581078;
    CCanvas c(CELL * 2, CELL, DT_Rgb(PURPLE_DARK));
    for (int k = 0; k < 2; ++k)
        for (int y = 1; y < CELL - 1; ++y)
            for (int x = 1; x < CELL - 1; ++x)
                c.Set(k * CELL + x, y, DT_Rgb(k == 0 ? PURPLE_MID : PURPLE_LIGHT));
    return c;
}

// The formation-order panel: a brass-edged board with a title strip, big enough for a grid of
// 4 x 4 squares in either layout.
CCanvas FormationBorder()
{
    constexpr int W = 232, H = 236;
    CCanvas c(W, H, DT_Rgb(PANEL));
    c.VerticalGradient(0, 0, W, H, DT_Rgb(0x3A3224), DT_Rgb(0x1E1A12));
    c.FillRoundRect(4, 4, W - 4.0f, 20, 3, DT_Rgb(BRASS_DARK));
    c.Line(12, 12, W - 12.0f, 12, 2.0f, DT_Rgb(BRASS));
    c.Bevel(0, 0, W, H, 3, 0.6f);
    return c;
}

// A formation square (normal, active): a dark field with a faint cross on which the battle screen
// draws the formation's dots; the active cell is lit and framed.
CCanvas FormationSquare()
{
    constexpr int S = 48;
    CCanvas c(2 * S, S, DT_Rgb(PANEL));
    for (int k = 0; k < 2; ++k)
    {
        const int x0 = k * S;
        c.VerticalGradient(x0, 0, x0 + S, S, DT_Rgb(k ? 0x4A5A3A : 0x2E3A24), DT_Rgb(k ? 0x34422A : 0x1C2616));
        c.Line(x0 + S / 2.0f, 4, x0 + S / 2.0f, S - 4.0f, 1.0f, DT_Rgb(0x3E4C32));
        c.Line(x0 + 4.0f, S / 2.0f, x0 + S - 4.0f, S / 2.0f, 1.0f, DT_Rgb(0x3E4C32));
        c.Bevel(x0, 0, x0 + S, S, 2, k ? 0.8f : 0.4f, k == 1);
    }
    return c;
}

// A page button (normal, pressed) with an arrow to the left (previous) or right (next).
CCanvas FormationPageButton(bool bNext)
{
    constexpr int W = 48, H = 22;
    CCanvas c(2 * W, H, DT_Rgb(PANEL));
    for (int k = 0; k < 2; ++k)
    {
        const float x0 = static_cast<float>(k * W);
        c.FillRoundRectGradient(x0 + 1, 1, x0 + W - 1, H - 1.0f, 4, DT_Rgb(k ? 0x8A7036 : 0x6A5020), DT_Rgb(0x2A2010));
        const float tip = bNext ? x0 + 34 : x0 + 14, back = bNext ? x0 + 16 : x0 + 32;
        c.FillPolygon({{tip, H / 2.0f}, {back, 5}, {back, H - 5.0f}}, DT_Rgb(0xF0E0B0));
        c.Bevel(k * W, 0, k * W + W, H, 2, 0.5f, k == 1);
    }
    return c;
}
CCanvas FormationPrevPage()
{
    return FormationPageButton(false);
}
CCanvas FormationNextPage()
{
    return FormationPageButton(true);
}

// The strength bar over a general's portrait: 30 rows from full (row 0) to empty, 5 columns from
// the lowest morale (red) to the highest (green).
CCanvas StrengthBar()
{
    constexpr int W = 50, H = 4, ROWS = 30, COLUMNS = 5;
    const uint32_t colours[COLUMNS] = {0xC03020, 0xD07020, 0xD0C040, 0x90C040, 0x40B040};
    CCanvas c(W * COLUMNS, H * ROWS, DT_Rgb(0x101010));
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
        {
            const int filled = (W - 2) * (ROWS - 1 - row) / (ROWS - 1);
            for (int y = row * H + 1; y < row * H + H - 1; ++y)
                for (int x = 0; x < filled; ++x)
                    c.Set(column * W + 1 + x, y, DT_Rgb(colours[column]));
        }
    return c;
}

// The leader's health: 20 columns of an upright bar, full (column 0) to empty.
CCanvas HealthBar()
{
    constexpr int W = 6, H = 50, COLUMNS = 20;
    CCanvas c(W * COLUMNS, H, DT_Rgb(0x101010));
    for (int column = 0; column < COLUMNS; ++column)
    {
        const int filled = (H - 2) * (COLUMNS - 1 - column) / (COLUMNS - 1);
        for (int y = H - 1 - filled; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x)
                c.Set(column * W + x, y, DT_Rgb(0xD03030));
    }
    return c;
}

// The general's reward stars: row r holds r + 1 gold stars of the size on the colour key.
CCanvas RewardStars(int nSize)
{
    constexpr int ROWS = 5;
    const float fHalf = nSize / 2.0f;
    CCanvas c(nSize * ROWS, nSize * ROWS, DT_Rgb(TRANSPARENT));
    for (int row = 0; row < ROWS; ++row)
        for (int k = 0; k <= row; ++k)
        {
            const float cx = fHalf + nSize * k, cy = row * nSize + fHalf;
            std::vector<SPointF> star;
            for (int p = 0; p < 10; ++p)
            {
                const float a = -PI / 2 + p * PI / 5, r = p % 2 ? fHalf * 0.3667f : fHalf - 0.5f;
                star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
            }
            c.FillPolygon(star, DT_Rgb(0xF0C030));
        }
    return c;
}

CCanvas BigRewardStars()
{
    return RewardStars(12);
}

CCanvas MiniRewardStars()
{
    return RewardStars(8);
}

// A mark of the special abilities' range ring: a glowing dot in the colour of the ability's kind
// on the colour key.
CCanvas RingMark(uint32_t colour)
{
    CCanvas c(24, 24, DT_Rgb(TRANSPARENT));
    c.FillCircle(12, 12, 9, DT_Rgb(colour));
    c.Ring(12, 12, 9, 2.0f, DT_Rgb(0xF8F0D0));
    return c;
}
CCanvas RingFire()
{
    return RingMark(0xE05020);
}
CCanvas RingBravery()
{
    return RingMark(0xE0C030);
}
CCanvas RingTactic()
{
    return RingMark(0x4080D0);
}
CCanvas RingHeal()
{
    return RingMark(0x40C050);
}

// The talk bubble of a general's word: a parchment with the portrait's frame at its left and room
// for two lines of text beside it.
CCanvas TalkBubble()
{
    constexpr int W = 720, H = 100;
    CCanvas c(W, H, DT_Rgb(0x201A10));
    c.FillRoundRectGradient(2, 2, W - 2.0f, H - 2.0f, 14, DT_Rgb(0xF2E6C4), DT_Rgb(0xD8C89C));
    c.FillRoundRect(12, 6, 84, 92, 4, DT_Rgb(BRASS_DARK));
    c.Bevel(0, 0, W, H, 3, 0.5f);
    return c;
}

// A marker's texture: stripes of two colours, so that the turning mesh shows.
CCanvas MarkerTexture(uint32_t a, uint32_t b)
{
    CCanvas c(64, 64, DT_Rgb(a));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (((x + y) / 8) % 2)
                c.Set(x, y, DT_Rgb(b));
    return c;
}

// A marker's mesh: a cone pointing down (the top) or a flat ring on the ground (the bottom).
bool WriteMarkerMesh(CBuildContext& context, const std::string& path, bool bTop)
{
    const std::string out = CBuildContext::PrepareOutput(path);
    std::ofstream file(out, std::ios::binary);
    constexpr int SIDES = 12;
    file << "# marker\n";
    for (int k = 0; k < SIDES; ++k)
    {
        const float a = 2 * PI * k / SIDES;
        if (bTop)
            file << "v " << 3.0f * std::cos(a) << " 10 " << 3.0f * std::sin(a) << "\n";
        else
        {
            file << "v " << 4.0f * std::cos(a) << " 0.2 " << 4.0f * std::sin(a) << "\n";
            file << "v " << 2.5f * std::cos(a) << " 0.2 " << 2.5f * std::sin(a) << "\n";
        }
    }
    if (bTop)
        file << "v 0 0 0\nv 0 10 0\n";
    for (int k = 0; k < SIDES; ++k)
        file << "vt " << static_cast<float>(k) / SIDES << " 0\nvt " << static_cast<float>(k) / SIDES << " 1\n";
    for (int k = 0; k < SIDES; ++k)
    {
        const int n = (k + 1) % SIDES;
        if (bTop)
        {
            file << "f " << k + 1 << "/" << 2 * k + 1 << " " << SIDES + 1 << "/" << 2 * k + 2 << " " << n + 1 << "/"
                 << 2 * n + 1 << "\n";
            file << "f " << k + 1 << "/" << 2 * k + 1 << " " << n + 1 << "/" << 2 * n + 1 << " " << SIDES + 2 << "/"
                 << 2 * k + 2 << "\n";
        }
        else
        {
            const int o1 = 2 * k + 1, i1 = 2 * k + 2, o2 = 2 * n + 1, i2 = 2 * n + 2;
            file << "f " << o1 << "/" << 2 * k + 1 << " " << i1 << "/" << 2 * k + 2 << " " << o2 << "/" << 2 * n + 1
                 << "\n";
            file << "f " << i1 << "/" << 2 * k + 2 << " " << i2 << "/" << 2 * n + 2 << " " << o2 << "/" << 2 * n + 1
                 << "\n";
        }
    }
    if (!file)
    {
        context.Fail("cannot write " + path);
        return false;
    }
    context.CountWritten();
    return true;
}

// A compass-view button of two cells (plain, pressed): a brass plate with an arrow pointing the
// way the view will look (0 north, 1 south, 2 west, 3 east).
CCanvas ViewButton(int nWay)
{
    constexpr int W = 24, H = 24;
    CCanvas c(2 * W, H, DT_Rgb(BRASS_DARK));
    for (int cell = 0; cell < 2; ++cell)
    {
        const bool bPressed = cell == 1;
        const float x0 = static_cast<float>(cell * W), cx = x0 + W / 2.0f + (bPressed ? 1 : 0),
                    cy = H / 2.0f + (bPressed ? 1 : 0);
        c.FillRoundRect(x0 + 1, 1, x0 + W - 1, H - 1, 4, DT_Rgb(bPressed ? BRASS : 0x3A3020));
        c.Bevel(static_cast<int>(x0) + 1, 1, static_cast<int>(x0) + W - 1, H - 1, 2, 0.4f, bPressed);
        const float dx = nWay == 2 ? -1.0f : nWay == 3 ? 1.0f : 0.0f, dy = nWay == 0 ? -1.0f : nWay == 1 ? 1.0f : 0.0f;
        const SColor ink = DT_Rgb(0xF0E0B0);
        c.FillPolygon({{cx + 8 * dx, cy + 8 * dy},
                       {cx - 6 * dy + 2 * dx, cy + 6 * dx + 2 * dy},
                       {cx + 6 * dy + 2 * dx, cy - 6 * dx + 2 * dy}},
                      ink);
        c.Line(cx + 2 * dx, cy + 2 * dy, cx - 7 * dx, cy - 7 * dy, 3.0f, ink);
    }
    return c;
}
CCanvas ViewNorth()
{
    return ViewButton(0);
}
CCanvas ViewSouth()
{
    return ViewButton(1);
}
CCanvas ViewWest()
{
    return ViewButton(2);
}
CCanvas ViewEast()
{
    return ViewButton(3);
}
} // namespace

void DT_BuildHudImages(CBuildContext& context)
{
    const std::string interface = "Images\\bttl\\interface\\";
    const struct
    {
        std::string path;
        CCanvas (*draw)();
    } pictures[] = {
        {interface + "bttl_icon_IfcWindDirectionFrame.bmp", WindFrame},
        {interface + "bttl_icon_IfcWindDirectionArrow.bmp", WindArrows},
        {interface + "weather_indicator_bkgnd.BMP", WeatherBackgrounds},
        {interface + "weather_indicator_main.BMP", WeatherDial},
        {interface + "bttl_btn_timer_bkgrnd.bmp", TimerPanel},
        {interface + "bttl_icon_IfcMiniMapNextCheckpointMarker.bmp", CheckpointMarker},
        {interface + "bttl_anim_IfcUnitdotGeneric.bmp", UnitDot},
        {interface + "bttl_icon_IfcFormOrderBorder.bmp", FormationBorder},
        {interface + "bttl_btn_IfcFormOrderSq.bmp", FormationSquare},
        {interface + "bttl_btn_IfcFormOrderPrevPage.bmp", FormationPrevPage},
        {interface + "bttl_btn_IfcFormOrderNextPage.bmp", FormationNextPage},
        {interface + "bttl_icon_IfcMoraleStrengthBar.bmp", StrengthBar},
        {interface + "bttl_icon_IfcHealthBar.bmp", HealthBar},
        {"images\\cmn\\cmn_icon_BigGoldRewardStar.bmp", BigRewardStars},
        {"images\\cmn\\cmn_icon_MiniGoldRewardStar.bmp", MiniRewardStars},
        {interface + "bttl_dlg_popup_talk_bubble.bmp", TalkBubble},
        {interface + "SpecialOrders\\SpecialOrder_Fire.bmp", RingFire},
        {interface + "SpecialOrders\\SpecialOrder_Bravery.bmp", RingBravery},
        {interface + "SpecialOrders\\SpecialOrder_Tactic.bmp", RingTactic},
        {interface + "SpecialOrders\\SpecialOrder_Heal.bmp", RingHeal},
        {interface + "bttl_btn_IfcViewNorth.bmp", ViewNorth},
        {interface + "bttl_btn_IfcViewSouth.bmp", ViewSouth},
        {interface + "bttl_btn_IfcViewWest.bmp", ViewWest},
        {interface + "bttl_btn_IfcViewEast.bmp", ViewEast},
    };
    for (const auto& picture : pictures)
    {
        const std::string path = DT_EditionPath(picture.path.c_str());
        if (!context.IsUpToDate({path}, {}) && !DT_SavePicture(context, path, picture.draw()))
            return;
    }
    const std::string destination = DT_EditionPath("images\\bttl\\destination_marker_texture.bmp");
    const std::string wind = DT_EditionPath("images\\bttl\\wind_marker_texture.bmp");
    if (!context.IsUpToDate({destination}, {}) &&
        !DT_SavePicture(context, destination, MarkerTexture(0xF0D040, 0xC03020)))
        return;
    if (!context.IsUpToDate({wind}, {}) && !DT_SavePicture(context, wind, MarkerTexture(0xE0F0F8, 0x4080C0)))
        return;
    const std::string top = DT_EditionPath("data\\bttl\\destination_marker_top.obj");
    const std::string bottom = DT_EditionPath("data\\bttl\\destination_marker_bottom.obj");
    if (!context.IsUpToDate({top}, {}) && !WriteMarkerMesh(context, top, true))
        return;
    if (!context.IsUpToDate({bottom}, {}))
        WriteMarkerMesh(context, bottom, false);
}
