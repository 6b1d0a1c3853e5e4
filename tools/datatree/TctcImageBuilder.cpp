// The pictures of the battle preparation screen, drawn by code: its background, the default
// picture of a battle map's preview, the OK and leave buttons, the automatic deployment button,
// the division slot marker, the four on-map handles and the unit dots in every nation colour
// (three cells: free, unused, taken by a general).
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "Scenery.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr int BUTTON_WIDTH = 100;
constexpr int BUTTON_HEIGHT = 32;
constexpr int PREVIEW_SIZE = 512;
constexpr int DOT_SIZE = 4;
constexpr int FIRST_DOT_FILE = 301;
constexpr int DOT_COLOURS = 21;
// The nation colours of the dots, repeated past the table.
constexpr uint32_t DOT_RGB[] = {0xC02020, 0x2040C0, 0xD8C020, 0x20A040, 0x8030A0, 0xE07020,
                                0x20B0C0, 0xE0E0E0, 0x404040, 0xA06030, 0xF080B0, 0x80C040};

void PaintTctcBackground(CCanvas& canvas)
{
    DT_PaintLandscape(canvas, 0.7f, 0.2f);
    canvas.Vignette(0.6f);
    // The generals' strip along the top, the battle map's frame on the left (its picture stands at
    // (34, 168), 512 pixels a side), the formation, weather and buttons' panel on the right.
    DT_PaintPanel(canvas, 10, 6, 1014, 146, 0.7f);
    DT_PaintPanel(canvas, 26, 160, 554, 688, 0.8f);
    DT_PaintPanel(canvas, 596, 146, 1014, 690, 0.65f);
    DT_PaintPanel(canvas, 596, 696, 1014, 748, 0.6f);
    canvas.Grain(0.05f, 53);
}

// Meadow with a road, a river and a few woods: a map seen from above.
void PaintDefaultPreview(CCanvas& canvas)
{
    const float w = static_cast<float>(canvas.Width());
    canvas.VerticalGradient(0, 0, canvas.Width(), canvas.Height(), DT_Rgb(0x5A8A3A), DT_Rgb(0x4A7A32));
    canvas.Line(0, w * 0.3f, w, w * 0.45f, 14, DT_Rgb(0x3A70B0));
    canvas.Line(w * 0.55f, 0, w * 0.45f, w, 8, DT_Rgb(0xB09060));
    for (int i = 0; i < 9; ++i)
        canvas.FillCircle(w * (0.1f + 0.1f * static_cast<float>(i)), w * (0.15f + 0.08f * static_cast<float>(i % 4)),
                          w * 0.04f, DT_Rgb(0x2E5A22));
    canvas.Grain(0.08f, 7);
}

// Normal, highlighted and pressed, side by side, with a mark that tells the buttons apart.
void PaintTctcButtons(CCanvas& canvas, uint32_t face, const std::function<void(CCanvas&, float)>& mark)
{
    for (int cell = 0; cell < 3; ++cell)
    {
        const float x0 = static_cast<float>(cell * BUTTON_WIDTH);
        const float light = cell == 1 ? 1.25f : cell == 2 ? 0.8f : 1.0f;
        SColor top = DT_Rgb(face);
        top.r *= light;
        top.g *= light;
        top.b *= light;
        canvas.FillRoundRectGradient(x0 + 1, 1, x0 + BUTTON_WIDTH - 1, BUTTON_HEIGHT - 1, 6, top, DT_Rgb(0x201810));
        canvas.Bevel(cell * BUTTON_WIDTH, 0, (cell + 1) * BUTTON_WIDTH, BUTTON_HEIGHT, 2, 0.5f, cell == 2);
        mark(canvas, x0);
    }
}

void PaintSlot(CCanvas& canvas)
{
    canvas.Ring(canvas.Width() / 2.0f, canvas.Height() / 2.0f, canvas.Width() / 2.0f - 2, 3, DT_Rgb(0xF0D060));
}

// A slot icon: the ring in the behaviour's colour (aggressive red, defend blue, stand ground gold)
// with the kind's mark: a reserve has a second ring, the headquarters a filled centre.
void PaintBehaviourSlot(CCanvas& canvas, uint32_t rgb, int nKind)
{
    const float c = canvas.Width() / 2.0f;
    canvas.Ring(c, c, c - 2, 3, DT_Rgb(rgb));
    if (nKind == 1)
        canvas.Ring(c, c, c - 7, 2, DT_Rgb(rgb));
    else if (nKind == 2)
        canvas.FillCircle(c, c, c - 8, DT_Rgb(rgb));
}

// Three cells of a small arrow button pointing up (bUp) or down.
void PaintArrowButton(CCanvas& canvas, bool bUp)
{
    const int w = canvas.Width() / 3;
    const float h = static_cast<float>(canvas.Height());
    for (int cell = 0; cell < 3; ++cell)
    {
        const float x0 = static_cast<float>(cell * w);
        canvas.FillRoundRect(x0 + 1, 1, x0 + w - 1, h - 1, 4,
                             DT_Rgb(cell == 1   ? 0x6A5A3A
                                    : cell == 2 ? 0x3A3020
                                                : 0x4A4030));
        const float cx = x0 + w / 2.0f;
        const float tip = bUp ? h * 0.25f : h * 0.75f, base = bUp ? h * 0.7f : h * 0.3f;
        canvas.FillPolygon({{cx, tip}, {cx - w * 0.3f, base}, {cx + w * 0.3f, base}}, DT_Rgb(0xF0D060));
    }
}

// Three cells of a left or right arrow for the generals' pages.
void PaintPageArrow(CCanvas& canvas, bool bRight)
{
    const int w = canvas.Width() / 3;
    const float h = static_cast<float>(canvas.Height());
    for (int cell = 0; cell < 3; ++cell)
    {
        const float x0 = static_cast<float>(cell * w);
        const SColor gold = DT_Rgb(cell == 1 ? 0xFFE890 : cell == 2 ? 0xB09040 : 0xF0D060);
        const float tip = bRight ? x0 + w - 2 : x0 + 2, base = bRight ? x0 + 2 : x0 + w - 2;
        canvas.FillPolygon({{tip, h / 2}, {base, 4}, {base, h - 4}}, gold);
    }
}

// Three cells of a sort icon: a mark on a plate, the selected cell framed in gold.
void PaintSortIcon(CCanvas& canvas, const std::function<void(CCanvas&, float, float)>& mark)
{
    const int w = canvas.Width() / 3;
    const float h = static_cast<float>(canvas.Height());
    for (int cell = 0; cell < 3; ++cell)
    {
        const float x0 = static_cast<float>(cell * w);
        canvas.FillRoundRect(x0 + 1, 1, x0 + w - 1, h - 1, 4, DT_Rgb(cell == 1 ? 0x5A5040 : 0x3A3428));
        if (cell == 2)
            canvas.Bevel(cell * w, 0, (cell + 1) * w, static_cast<int>(h), 2, 0.8f, true);
        mark(canvas, x0 + w / 2.0f, h / 2.0f);
    }
}

// An arrow of a detachment's way in, 0 down, 1 up, 2 left, 3 right, under the slot's ring; the
// faded form is darker.
void PaintDetachmentArrow(CCanvas& canvas, int nWay, bool bFaded)
{
    const float n = static_cast<float>(canvas.Width());
    const float c = n / 2.0f;
    // The arrow pointing down, turned for the other ways.
    const SPointF down[] = {{c - 5, 1}, {c + 5, 1},     {c + 5, n * 0.55f}, {n - 3, n * 0.55f},
                            {c, n - 1}, {3, n * 0.55f}, {c - 5, n * 0.55f}};
    std::vector<SPointF> points;
    for (const SPointF& p : down)
        points.push_back(nWay == 0   ? p
                         : nWay == 1 ? SPointF{p.x, n - p.y}
                         : nWay == 2 ? SPointF{n - p.y, p.x}
                                     : SPointF{p.y, p.x});
    canvas.FillPolygon(points, DT_Rgb(bFaded ? 0x806830 : 0xF0C040));
}

// A delay detachment's marker: two chevrons pointing the way (0 left, 1 right, 2 up, 3 down).
void PaintDelayMarker(CCanvas& canvas, int nWay)
{
    const float n = static_cast<float>(canvas.Width());
    const float c = n / 2.0f;
    const auto turn = [n, nWay](SPointF p) {
        return nWay == 1   ? p
               : nWay == 0 ? SPointF{n - p.x, p.y}
               : nWay == 3 ? SPointF{p.y, p.x}
                           : SPointF{p.y, n - p.x};
    };
    for (float step : {-6.0f, 4.0f})
    {
        // A chevron pointing right, then turned.
        const SPointF right[] = {{c + step - 4, 4}, {c + step + 6, c}, {c + step - 4, n - 4}};
        for (int i = 0; i < 2; ++i)
        {
            const SPointF a = turn(right[i]), b = turn(right[i + 1]);
            canvas.Line(a.x, a.y, b.x, b.y, 3, DT_Rgb(0x60C0E0));
        }
    }
}

// The handles under a division's slot, each a coloured disc with its mark in white: move a cross,
// rotate a ring, next formation a triangle to the right, previous one to the left.
enum EHandleMark
{
    HANDLE_MOVE,
    HANDLE_ROTATE,
    HANDLE_NEXT,
    HANDLE_PREVIOUS
};
void PaintHandle(CCanvas& canvas, uint32_t rgb, EHandleMark eMark)
{
    const float c = canvas.Width() / 2.0f;
    canvas.FillCircle(c, c, c - 0.5f, DT_Rgb(rgb));
    const SColor mark = DT_Rgb(0xFFFFFF);
    switch (eMark)
    {
    case HANDLE_MOVE:
        canvas.Line(c, 2, c, canvas.Height() - 2.0f, 1, mark);
        canvas.Line(2, c, canvas.Width() - 2.0f, c, 1, mark);
        break;
    case HANDLE_ROTATE:
        canvas.Ring(c, c, c - 2.5f, 1, mark);
        break;
    case HANDLE_NEXT:
        canvas.FillPolygon({{c - 2, c - 3}, {c + 3, c}, {c - 2, c + 3}}, mark);
        break;
    case HANDLE_PREVIOUS:
        canvas.FillPolygon({{c + 2, c - 3}, {c - 3, c}, {c + 2, c + 3}}, mark);
        break;
    }
}
// A plain plate with its word, normal and pressed; the recording's carries a red dot before it.
void PaintWordButton(CCanvas& canvas, const char16_t* pWord, bool bDot)
{
    const int w = canvas.Width() / 2;
    for (int cell = 0; cell < 2; ++cell)
    {
        const float x0 = static_cast<float>(cell * w);
        canvas.FillRoundRectGradient(x0 + 1, 1, x0 + w - 1, BUTTON_HEIGHT - 1, 6, DT_Rgb(0x5A4A32), DT_Rgb(0x201810));
        canvas.Bevel(cell * w, 0, (cell + 1) * w, BUTTON_HEIGHT, 2, 0.5f, cell == 1);
        const int nShift = bDot ? 8 : 0;
        if (bDot)
            canvas.FillCircle(x0 + 14, BUTTON_HEIGHT / 2.0f, 6, DT_Rgb(cell == 1 ? 0xFF3030 : 0xB02020));
        canvas.DrawTextCentred(pWord, cell * w + w / 2 + nShift, 21, DT_BodyStyle(13, true));
    }
}

// An army formation's icon: a roundel with the formation's units as dots, in the shape its name
// gives (rows, a wedge, a ring ...); the custom one a star, the castle's a tower.
void PaintFormationIcon(CCanvas& canvas, int nKind)
{
    const float n = static_cast<float>(canvas.Width());
    const float c = n / 2.0f;
    canvas.FillCircle(c, c, c - 1, DT_Rgb(0x2A2014));
    canvas.Ring(c, c, c - 2, 2, DT_Rgb(0xC8A050));
    const SColor dot = DT_Rgb(0xE8DCC0);
    auto put = [&](float x, float y) { canvas.FillCircle(c + x, c + y, 3, dot); };
    const float r = c * 0.55f;
    switch (nKind)
    {
    case 4: // the ring
    case 8:
        for (int i = 0; i < 8; ++i)
            put(r * std::cos(i * 0.785f), r * std::sin(i * 0.785f));
        break;
    case 12: // custom
        for (int i = 0; i < 5; ++i)
            canvas.Line(c, c, c + r * std::cos(i * 1.2566f - 1.5708f), c + r * std::sin(i * 1.2566f - 1.5708f), 3, dot);
        break;
    case 13: // castle
        canvas.FillRoundRect(c - r * 0.6f, c - r * 0.4f, c + r * 0.6f, c + r, 1, dot);
        for (int i = -1; i <= 1; ++i)
            canvas.FillRoundRect(c + i * r * 0.45f - 3, c - r * 0.75f, c + i * r * 0.45f + 3, c - r * 0.4f, 1, dot);
        break;
    default:
        // Three rows whose ends bend forward or back by the formation.
        for (int row = -1; row <= 1; ++row)
            for (int col = -2; col <= 2; ++col)
            {
                const float bend = static_cast<float>((nKind % 4) - 1.5f) * 0.12f * static_cast<float>(col * col);
                put(col * r * 0.42f, row * r * 0.5f + bend * r);
            }
        break;
    }
}

constexpr const char* TCTC_FORMATION_ICONS[] = {
    "Default", "Fish",  "Wing",  "Half Moon", "Circle",    "Yoke",   "Geese",
    "Spear",   "Wheel", "Tiger", "Dragon",    "Open Wing", "Custom", "Castle",
};
constexpr int FORMATION_ICON_SIZE = 56;
constexpr int WORD_BUTTON_WIDTH = 100;
} // namespace

void DT_BuildTctcImages(CBuildContext& context)
{
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_btn_BttlReplay.bmp"), 2 * WORD_BUTTON_WIDTH,
                    BUTTON_HEIGHT, [](CCanvas& c) { PaintWordButton(c, u"Record", true); });
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_btn_delCustArmyFormation.bmp"), 2 * WORD_BUTTON_WIDTH,
                    BUTTON_HEIGHT, [](CCanvas& c) { PaintWordButton(c, u"Delete", false); });
    for (int i = 0; i < static_cast<int>(std::size(TCTC_FORMATION_ICONS)); ++i)
        DT_BuildPicture(
            context,
            DT_EditionPath(
                ("images\\tctc\\tctc_icon_Army_Formation_" + std::string(TCTC_FORMATION_ICONS[i]) + ".bmp").c_str()),
            FORMATION_ICON_SIZE, FORMATION_ICON_SIZE, [i](CCanvas& c) { PaintFormationIcon(c, i); });
    DT_BuildPicture(context, DT_FilePath(280), SCREEN_WIDTH, SCREEN_HEIGHT, PaintTctcBackground);
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_bttl_data_TerrainDataDefault.bmp"), PREVIEW_SIZE,
                    PREVIEW_SIZE, PaintDefaultPreview);
    const float h = static_cast<float>(BUTTON_HEIGHT);
    // OK: a tick; leave: a cross; automatic deployment: three dots in a row.
    DT_BuildPicture(context, DT_FilePath(282), 3 * BUTTON_WIDTH, BUTTON_HEIGHT,
                    [h](CCanvas& c)
                    {
                        PaintTctcButtons(c, 0x3A7A3A,
                                         [h](CCanvas& cc, float x)
                                         {
                                             cc.Line(x + 38, h * 0.5f, x + 48, h * 0.75f, 4, DT_Rgb(0xF0F0E0));
                                             cc.Line(x + 48, h * 0.75f, x + 64, h * 0.25f, 4, DT_Rgb(0xF0F0E0));
                                         });
                    });
    DT_BuildPicture(context, DT_FilePath(283), 3 * BUTTON_WIDTH, BUTTON_HEIGHT,
                    [h](CCanvas& c)
                    {
                        PaintTctcButtons(c, 0x7A3A3A,
                                         [h](CCanvas& cc, float x)
                                         {
                                             cc.Line(x + 40, h * 0.25f, x + 60, h * 0.75f, 4, DT_Rgb(0xF0F0E0));
                                             cc.Line(x + 60, h * 0.25f, x + 40, h * 0.75f, 4, DT_Rgb(0xF0F0E0));
                                         });
                    });
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_btn_AutoDeploy.bmp"), 3 * BUTTON_WIDTH, BUTTON_HEIGHT,
                    [h](CCanvas& c)
                    {
                        PaintTctcButtons(c, 0x3A4A7A,
                                         [h](CCanvas& cc, float x)
                                         {
                                             for (int i = 0; i < 3; ++i)
                                                 cc.FillCircle(x + 35 + 15 * static_cast<float>(i), h * 0.5f, 5,
                                                               DT_Rgb(0xF0F0E0));
                                         });
                    });
    // A plain plate of the buttons' size for a button that carries its label (help).
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_btn_plain.bmp"), 3 * BUTTON_WIDTH, BUTTON_HEIGHT,
                    [](CCanvas& c) { PaintTctcButtons(c, 0x5A4A32, [](CCanvas&, float) {}); });
    DT_BuildPicture(context, DT_FilePath(322), 24, 24, PaintSlot);
    // The plain headquarters' and reserve's slots of the screens whose slots carry no behaviour:
    // the gold ring with the kind's mark.
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_icon_HQDivSlot.bmp"), 24, 24,
                    [](CCanvas& c) { PaintBehaviourSlot(c, 0xF0D060, 2); });
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_icon_ReserveDivSlot.bmp"), 24, 24,
                    [](CCanvas& c) { PaintBehaviourSlot(c, 0xF0D060, 1); });
    // File ids 284-287 arrows down, up, left, right; 288-291 their faded forms; 292-295 the delay
    // markers left, right, up, down.
    for (int way = 0; way < 4; ++way)
    {
        DT_BuildPicture(context, DT_FilePath(284 + way), 32, 32,
                        [way](CCanvas& c) { PaintDetachmentArrow(c, way, false); });
        DT_BuildPicture(context, DT_FilePath(288 + way), 32, 32,
                        [way](CCanvas& c) { PaintDetachmentArrow(c, way, true); });
        DT_BuildPicture(context, DT_FilePath(292 + way), 32, 32, [way](CCanvas& c) { PaintDelayMarker(c, way); });
    }
    const char* const behaviours[] = {"aggressive", "defend", "standground"};
    const uint32_t behaviourRgb[] = {0xE04030, 0x4080E0, 0xF0D060};
    const char* const kinds[] = {"", "reserve_", "HQ_"};
    for (int k = 0; k < 3; ++k)
        for (int b = 0; b < 3; ++b)
            DT_BuildPicture(
                context,
                DT_EditionPath(
                    ("images\\tctc\\tctc_icon_divslot_" + std::string(kinds[k]) + behaviours[b] + ".bmp").c_str()),
                24, 24, [&](CCanvas& c) { PaintBehaviourSlot(c, behaviourRgb[b], k); });
    DT_BuildPicture(context, DT_FilePath(299), 3 * 20, 20, [](CCanvas& c) { PaintArrowButton(c, false); });
    DT_BuildPicture(context, DT_FilePath(300), 3 * 20, 20, [](CCanvas& c) { PaintArrowButton(c, true); });
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_btn_Next_General_Arrow.bmp"), 3 * 18, 100,
                    [](CCanvas& c) { PaintPageArrow(c, true); });
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_btn_Prev_General_Arrow.bmp"), 3 * 18, 100,
                    [](CCanvas& c) { PaintPageArrow(c, false); });
    // The behaviour and time-of-day buttons carry their state in their labels.
    for (const char* pFile :
         {"images\\tctc\\tctc_btn_init_div_behaviour.bmp", "images\\tctc\\tctc_btn_attack_time.BMP"})
        DT_BuildPicture(context, DT_EditionPath(pFile), 3 * 170, BUTTON_HEIGHT,
                        [](CCanvas& c)
                        {
                            for (int cell = 0; cell < 3; ++cell)
                            {
                                const float x0 = static_cast<float>(cell * 170);
                                c.FillRoundRectGradient(x0 + 1, 1, x0 + 169, BUTTON_HEIGHT - 1, 6,
                                                        DT_Rgb(cell == 1 ? 0x7A6A4A : 0x5A4A32), DT_Rgb(0x201810));
                                c.Bevel(cell * 170, 0, (cell + 1) * 170, BUTTON_HEIGHT, 2, 0.5f, cell == 2);
                            }
                        });
    // Sort icons: a heart for bravery, a sword for infantry, a horseshoe for cavalry.
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_icon_bravery.bmp"), 3 * 60, 24,
                    [](CCanvas& c)
                    {
                        PaintSortIcon(c,
                                      [](CCanvas& cc, float x, float y)
                                      {
                                          cc.FillCircle(x - 4, y - 2, 5, DT_Rgb(0xD04040));
                                          cc.FillCircle(x + 4, y - 2, 5, DT_Rgb(0xD04040));
                                          cc.FillPolygon({{x - 9, y}, {x + 9, y}, {x, y + 9}}, DT_Rgb(0xD04040));
                                      });
                    });
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_icon_infantry.bmp"), 3 * 60, 24,
                    [](CCanvas& c)
                    {
                        PaintSortIcon(c,
                                      [](CCanvas& cc, float x, float y)
                                      {
                                          cc.Line(x - 8, y + 8, x + 8, y - 8, 3, DT_Rgb(0xE0E0E0));
                                          cc.Line(x - 6, y + 2, x - 2, y + 6, 3, DT_Rgb(0xC0A040));
                                      });
                    });
    DT_BuildPicture(context, DT_EditionPath("images\\tctc\\tctc_icon_cavalry.bmp"), 3 * 60, 24,
                    [](CCanvas& c)
                    {
                        PaintSortIcon(c,
                                      [](CCanvas& cc, float x, float y)
                                      {
                                          cc.Ring(x, y, 8, 3, DT_Rgb(0xC0C0C0));
                                          cc.FillRoundRect(x - 4, y + 4, x + 4, y + 10, 1, DT_Rgb(0x3A3428));
                                      });
                    });
    // File ids 323 to 326: move, rotate, next and previous formation.
    const uint32_t handleRgb[] = {0x40A0E0, 0xE0A040, 0x60C060, 0xC06060};
    const EHandleMark handleMarks[] = {HANDLE_MOVE, HANDLE_ROTATE, HANDLE_NEXT, HANDLE_PREVIOUS};
    for (int i = 0; i < 4; ++i)
        DT_BuildPicture(context, DT_FilePath(323 + i), 10, 10,
                        [&](CCanvas& c) { PaintHandle(c, handleRgb[i], handleMarks[i]); });
    for (int colour = 0; colour < DOT_COLOURS; ++colour)
        DT_BuildPicture(context, DT_FilePath(FIRST_DOT_FILE + colour), 3 * DOT_SIZE, DOT_SIZE,
                        [colour](CCanvas& c)
                        {
                            const SColor own = DT_Rgb(DOT_RGB[colour % std::size(DOT_RGB)]);
                            for (int y = 0; y < DOT_SIZE; ++y)
                                for (int x = 0; x < DOT_SIZE; ++x)
                                {
                                    c.Set(x, y, DT_Mix(own, DT_Rgb(0x808080), 0.6f));
                                    c.Set(DOT_SIZE + x, y, DT_Mix(own, DT_Rgb(0x808080), 0.3f));
                                    c.Set(2 * DOT_SIZE + x, y, own);
                                }
                        });
}
