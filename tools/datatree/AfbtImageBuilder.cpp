// The pictures of the after-battle results screen, drawn by code (and, for the Yarv edition's
// screen, copied under its root with its mission tabs and tournament banners): the victory and defeat
// backgrounds, the reward medal button (normal, highlighted, pressed), the general-info panel
// behind each division's text, the nations' banners and flags of the side tabs (normal,
// highlighted, pressed, one above the other), the unit-type icons, the reward stars, the
// portraits' dead and captured marks and their ledge, the level-up arrow, the backdrop of a film and the Yarv
// edition's strength bar.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "NationFlagColours.h"
#include "PictureFile.h"
#include "Scenery.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
// The colours a network battle's banner is drawn for, and the words of their files.
struct SAfbtColourBanner
{
    int nColour;
    const char* pWord;
};
constexpr SAfbtColourBanner AFBT_COLOUR_BANNERS[] = {
    {0, "Red"},   {1, "Orange"}, {3, "GreenCyan"},  {4, "Blue"},      {5, "Purple"},     {7, "Brown"},    {8, "Cyan"},
    {9, "Black"}, {11, "Green"}, {13, "Turquoise"}, {14, "RustyRed"}, {15, "PaleGreen"}, {17, "PaleBlue"}};
constexpr int MEDAL_SIZE = 40;
constexpr int PANEL_WIDTH = 250;
constexpr int PANEL_HEIGHT = 106;
constexpr int AFBT_BANNER_WIDTH = 88;
constexpr int AFBT_BANNER_HEIGHT = 64;
// A nation's flag fits the corner the dialogs leave it: the battle report writes its labels 42
// pixels right of the flag's corner and its third row 39 pixels below it.
constexpr int FLAG_WIDTH = 40;
constexpr int FLAG_HEIGHT = 36;
constexpr int ICON_SIZE = 20;
// The unit-type icons: five grades down, four kinds across (the kinds these editions' generals lead).
constexpr int UNIT_TYPE_GRADES = 5;
constexpr int UNIT_TYPE_KINDS = 4;
constexpr int STAR_WIDTH = 70;
constexpr int STAR_HEIGHT = 14;
constexpr int DEAD_MARK_SIZE = 80;
// Over a portrait of 80 x 100 that it overlaps by 5 pixels at each side.
constexpr int BIG_CROSS_WIDTH = 90;
constexpr int BIG_CROSS_HEIGHT = 100;
// The division pages' unit icons overlap (each the next's width less 35 pixels on).
constexpr int UNIT_ICON_TYPES = 8;
constexpr int FILE_FIRST_UNIT_ICON = 123;
constexpr int UNIT_ICON_SIZE = 44;
constexpr int TEN_ICON_SIZE = 52;
constexpr int SMALL_CROSS_SIZE = 10;
// Over a battalion commander's small portrait of 40 x 50.
constexpr const char* SMALL_RED_CROSS = "images\\afbt\\afbt_red_x_small.bmp";
constexpr int SMALL_RED_CROSS_WIDTH = 50;
constexpr int SMALL_RED_CROSS_HEIGHT = 50;
constexpr const char* UNIT_ICON_NAMES[UNIT_ICON_TYPES] = {"LInfantry", "HInfantry", "Cavalry",  "Archer_Cavalry",
                                                          "Archer",    "Chariot",   "Elephant", "Catapult"};
std::string UnitTenIconPath(int nType)
{
    return std::string("images\\afbt\\units\\afbt_icon_unit_type_") + UNIT_ICON_NAMES[nType] + "10.bmp";
}
constexpr int NATIONS = 18;
constexpr int QUESTION_WIDTH = 598;
constexpr int QUESTION_HEIGHT = 350;
constexpr int ARROW_WIDTH = 20;
constexpr int ARROW_HEIGHT = 18;
constexpr int ARROW_CELLS = 8;
// A cell of the strength bar: the width of a portrait less a margin each side.
constexpr int STRENGTH_WIDTH = 76;
constexpr int STRENGTH_HEIGHT = 5;
constexpr int YARV_STRENGTH_ROWS = 20;
// The ledge the portraits stand on: as wide as the strength bar, in the gap under the portrait.
constexpr int COVER_WIDTH = 76;
constexpr int COVER_HEIGHT = 20;
// The nations' colours, repeated past the table.
constexpr uint32_t AFBT_NATION_RGB[] = {0xB02828, 0x2848B0, 0xC8A820, 0x289048, 0x7830A0, 0xD06818,
                                        0x20A0B0, 0xD8D8D8, 0x383838, 0x985828, 0xE07098, 0x70B038};

// Where the division panels end and the medals' strip lies.
struct SBackgroundLayout
{
    int nPanelsBottom;
    int nStripTop;
    int nStripBottom;
    int nTitleBaseline;
};
// The Cirn screen's medals stand at y 710; the Yarv screen's fourth row of panels reaches y 680
// and its tool-tip line and medals take y 710 to 766.
constexpr SBackgroundLayout CIRN_LAYOUT = {680, 690, 762, 740};
constexpr SBackgroundLayout YARV_LAYOUT = {694, 702, 767, 745};

// The landscape after the battle, darker and redder after a defeat, with the panels the screen
// fills: the two sides' totals, the division panels and the medals' strip.
void PaintAfbtBackground(CCanvas& canvas, bool bVictory, const SBackgroundLayout& layout)
{
    DT_PaintLandscape(canvas, bVictory ? 0.75f : 0.4f, bVictory ? 0.35f : 0.05f);
    canvas.Vignette(bVictory ? 0.5f : 0.75f);
    DT_PaintPanel(canvas, 8, 84, 508, 168, 0.75f);
    DT_PaintPanel(canvas, 518, 84, 1016, 168, 0.75f);
    DT_PaintPanel(canvas, 6, 174, 1018, layout.nPanelsBottom, 0.55f);
    DT_PaintPanel(canvas, 6, layout.nStripTop, 1018, layout.nStripBottom, 0.7f);
    // The statistics take the top line; the outcome stands in the middle of the medals' strip.
    const STextStyle title = DT_TitleStyle(30);
    canvas.DrawTextCentred(DT_Utf16(bVictory ? "Victory" : "Defeat"), SCREEN_WIDTH / 2, layout.nTitleBaseline, title);
    canvas.Grain(0.05f, bVictory ? 71 : 72);
}

// The question's frame: a dark panel that the light question text reads on.
void PaintQuestion(CCanvas& canvas)
{
    DT_PaintPanel(canvas, 0, 0, QUESTION_WIDTH, QUESTION_HEIGHT, 0.95f);
}

// A gold medal on a red ribbon, brighter when highlighted, sunken when pressed; size is a cell's.
void PaintMedals(CCanvas& canvas, int size)
{
    const float k = static_cast<float>(size) / MEDAL_SIZE;
    for (int cell = 0; cell < 3; ++cell)
    {
        const float x0 = static_cast<float>(cell * size);
        const float c = x0 + size / 2.0f;
        canvas.FillPolygon({{c - 8 * k, 0}, {c + 8 * k, 0}, {c + 4 * k, 16 * k}, {c - 4 * k, 16 * k}},
                           DT_Rgb(0xB02020));
        const SColor gold = DT_Rgb(cell == 1 ? 0xFFE070 : cell == 2 ? 0xB89030 : 0xE8C040);
        canvas.FillCircle(c, 26 * k, 12 * k, gold);
        canvas.Ring(c, 26 * k, 12 * k, 2, DT_Rgb(0x805810));
        canvas.Emblem(c, 26 * k, 12 * k, DT_Rgb(0xFFF0B0), gold);
    }
}

void PaintInfoPanel(CCanvas& canvas)
{
    canvas.FillRoundRectGradient(0, 0, PANEL_WIDTH, PANEL_HEIGHT, 6, DT_Rgb(0x3A2C1C, 0.9f), DT_Rgb(0x1C140C, 0.9f));
    canvas.Bevel(0, 0, PANEL_WIDTH, PANEL_HEIGHT, 2, 0.5f, true);
    for (int row = 1; row < 5; ++row)
        canvas.Line(6, 3 + 20.0f * row - 2, PANEL_WIDTH - 6, 3 + 20.0f * row - 2, 1, DT_Rgb(0x806040, 0.6f));
}

// A nation's cloth with its emblem; three cells side by side (normal, highlighted, pressed), the
// order in which every button of the screens shows its state.
void PaintCloth(CCanvas& canvas, int width, int height, uint32_t rgb, bool bBanner)
{
    for (int cell = 0; cell < 3; ++cell)
    {
        const float x0 = static_cast<float>(cell * width);
        const float light = cell == 1 ? 1.2f : cell == 2 ? 0.75f : 1.0f;
        SColor field = DT_Rgb(rgb);
        field.r *= light;
        field.g *= light;
        field.b *= light;
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        if (bBanner)
            canvas.FillPolygon(
                {{x0 + 2, 2}, {x0 + w - 2, 2}, {x0 + w - 2, h - 2}, {x0 + w / 2, h - 14}, {x0 + 2, h - 2}}, field);
        else
            canvas.FillRoundRect(x0 + 2, 2, x0 + w - 2, h - 2, 3, field);
        canvas.Emblem(x0 + w / 2, h / 2.5f, h / 4.0f, DT_Rgb(0xF0D070), field);
        canvas.Bevel(cell * width, 0, (cell + 1) * width, height, 2, 0.5f, cell == 2);
    }
}

// Five unit kinds a row (light and heavy foot, horse, shot, bow), four skill grades down.
void PaintUnitTypes(CCanvas& canvas)
{
    // A row for each grade (the best on top), a column for each kind these editions' generals lead.
    for (int grade = 0; grade < UNIT_TYPE_GRADES; ++grade)
        for (int kind = 0; kind < UNIT_TYPE_KINDS; ++kind)
        {
            const float x = kind * ICON_SIZE + ICON_SIZE / 2.0f;
            const float y = grade * ICON_SIZE + ICON_SIZE / 2.0f;
            canvas.FillCircle(x, y, ICON_SIZE / 2.0f - 1, DT_Rgb(0x302418));
            canvas.Ring(x, y, ICON_SIZE / 2.0f - 1, 1.5f, DT_Rgb(grade == 0 ? 0xF0D060 : 0xA08860));
            const SColor mark = DT_Rgb(0xE8DCC0);
            switch (kind)
            {
            case 0:
                canvas.Line(x - 5, y + 5, x + 5, y - 5, 1.5f, mark);
                break;
            case 1:
                canvas.FillRoundRect(x - 4, y - 5, x + 4, y + 5, 2, mark);
                break;
            case 2:
                canvas.FillPolygon({{x - 6, y + 4}, {x, y - 6}, {x + 6, y + 4}}, mark);
                break;
            case 3:
                canvas.FillCircle(x, y, 3, mark);
                break;
            default:
                canvas.Ring(x, y, 5, 1.5f, mark);
                break;
            }
        }
}

// One to five gold stars, one count a cell.
void PaintStars(CCanvas& canvas)
{
    for (int count = 1; count <= 5; ++count)
        for (int i = 0; i < count; ++i)
        {
            const float x = (count - 1) * STAR_WIDTH + 7.0f + i * 13.0f;
            canvas.FillPolygon({{x, 1},
                                {x + 2, 5},
                                {x + 6, 6},
                                {x + 3, 9},
                                {x + 4, 13},
                                {x, 11},
                                {x - 4, 13},
                                {x - 3, 9},
                                {x - 6, 6},
                                {x - 2, 5}},
                               DT_Rgb(0xF0C830));
        }
}

// A mark over a portrait, growing in over six cells: a red cross (dead) or chains (captured).
void PaintMarks(CCanvas& canvas, bool bDead)
{
    for (int cell = 0; cell < 6; ++cell)
    {
        const float x0 = static_cast<float>(cell * DEAD_MARK_SIZE);
        const float s = DEAD_MARK_SIZE * (0.4f + 0.1f * cell) / 2.0f;
        const float c = x0 + DEAD_MARK_SIZE / 2.0f;
        const float m = DEAD_MARK_SIZE / 2.0f;
        if (bDead)
        {
            canvas.Line(c - s, m - s, c + s, m + s, 7, DT_Rgb(0xC01818, 0.9f));
            canvas.Line(c - s, m + s, c + s, m - s, 7, DT_Rgb(0xC01818, 0.9f));
        }
        else
        {
            canvas.Ring(c - s / 2, m, s / 2, 4, DT_Rgb(0x909090, 0.9f));
            canvas.Ring(c + s / 2, m, s / 2, 4, DT_Rgb(0xB0B0B0, 0.9f));
        }
    }
}
// The big red cross over the portrait of a general who fell, a little wider than the portrait.
void PaintBigCross(CCanvas& canvas)
{
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    canvas.Line(8, 10, w - 8, h - 10, 9, DT_Rgb(0xC01818, 0.9f));
    canvas.Line(8, h - 10, w - 8, 10, 9, DT_Rgb(0xC01818, 0.9f));
}

// A unit of the type as a small shield with its mark (the ten-unit picture a banner behind it).
void PaintUnitIcon(CCanvas& canvas, int nType, bool bTen)
{
    static const uint32_t colours[] = {0x4A7A3A, 0x3A4A8A, 0x8A5A2A, 0x7A3A7A, 0x3A7A7A, 0x8A7A3A, 0x5A5A5A, 0x6A4A3A};
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    if (bTen)
        canvas.FillRoundRect(w * 0.2f, 1, w * 0.8f, h * 0.45f, 2, DT_Rgb(0xC8A050));
    const float top = bTen ? h * 0.3f : h * 0.15f;
    canvas.FillPolygon(
        {{w * 0.2f, top}, {w * 0.8f, top}, {w * 0.8f, h * 0.6f}, {w * 0.5f, h - 2}, {w * 0.2f, h * 0.6f}},
        DT_Rgb(colours[nType % 8]));
    canvas.Ring(w * 0.5f, (top + h) / 2.0f, w * 0.12f, 2, DT_Rgb(0xE8DCC0));
}

// The small cross on a unit lost (black) or killed (red).
void PaintSmallCross(CCanvas& canvas, uint32_t rgb)
{
    const float n = static_cast<float>(canvas.Width());
    canvas.Line(1, 1, n - 1, n - 1, 3, DT_Rgb(rgb));
    canvas.Line(1, n - 1, n - 1, 1, 3, DT_Rgb(rgb));
}

// An arrow pointing up, rising and brightening over eight cells and falling back: it bobs beside
// the panel of a general who rose a level.
void PaintLevelUpArrows(CCanvas& canvas)
{
    for (int cell = 0; cell < ARROW_CELLS; ++cell)
    {
        const float x0 = static_cast<float>(cell * ARROW_WIDTH);
        const float c = x0 + ARROW_WIDTH / 2.0f;
        const int phase = cell < ARROW_CELLS / 2 ? cell : ARROW_CELLS - cell;
        const float top = 4.0f - phase * 0.75f;
        const float light = 0.8f + 0.07f * phase;
        SColor fill = DT_Rgb(0x50D040);
        fill.r *= light;
        fill.g *= light;
        fill.b *= light;
        const std::vector<SPointF> arrow = {{c, top},          {x0 + ARROW_WIDTH - 2, top + 12},
                                            {c + 5, top + 12}, {c + 5, top + 26},
                                            {c - 5, top + 26}, {c - 5, top + 12},
                                            {x0 + 2, top + 12}};
        canvas.FillPolygon(arrow, DT_Rgb(0x183010));
        std::vector<SPointF> inner = arrow;
        for (SPointF& p : inner)
        {
            p.x += (c - p.x) * 0.2f;
            p.y += (top + 8 - p.y) * 0.2f;
        }
        canvas.FillPolygon(inner, fill);
    }
}

// The backdrop of a film played over the screen: plain black with a faint frame.
void PaintMovieBackground(CCanvas& canvas)
{
    DT_PaintPanel(canvas, 0, 0, canvas.Width(), canvas.Height(), 1.0f);
}

// A bronze ledge under a portrait, lit from above, with a groove along its middle.
void PaintPortraitCover(CCanvas& canvas)
{
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    canvas.FillRoundRectGradient(0, 0, w, h, 3, DT_Rgb(0xB08A48), DT_Rgb(0x5A4020));
    canvas.Bevel(0, 0, canvas.Width(), canvas.Height(), 1, 0.5f, false);
    canvas.FillRoundRect(4, h / 2 - 1, w - 4, h / 2 + 1, 1, DT_Rgb(0x3A2A14));
}

// The strength of a general's division along the foot of his portrait, full (row 0) to empty (the
// last row); the Yarv edition cuts it into 20 rows of 5 cells and shows the first cell.
void PaintStrengthBar(CCanvas& canvas, int rows)
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 5; ++column)
        {
            const int x0 = column * STRENGTH_WIDTH;
            const int y0 = row * STRENGTH_HEIGHT;
            canvas.FillRoundRect(static_cast<float>(x0), static_cast<float>(y0),
                                 static_cast<float>(x0 + STRENGTH_WIDTH), static_cast<float>(y0 + STRENGTH_HEIGHT), 1,
                                 DT_Rgb(0x201810));
            const float filled = (STRENGTH_WIDTH - 2.0f) * static_cast<float>(rows - 1 - row) / (rows - 1);
            if (filled > 0)
                canvas.FillRoundRect(x0 + 1.0f, y0 + 1.0f, x0 + 1.0f + filled, y0 + STRENGTH_HEIGHT - 1.0f, 1,
                                     DT_Rgb(row * 3 < rows       ? 0x48C040
                                            : row * 3 < 2 * rows ? 0xD0B030
                                                                 : 0xC83020));
        }
}
} // namespace

void DT_BuildAfbtImages(CBuildContext& context)
{
    DT_BuildPicture(context, DT_FilePath(218), SCREEN_WIDTH, SCREEN_HEIGHT,
                    [](CCanvas& c) { PaintAfbtBackground(c, true, CIRN_LAYOUT); });
    DT_BuildPicture(context, DT_FilePath(219), SCREEN_WIDTH, SCREEN_HEIGHT,
                    [](CCanvas& c) { PaintAfbtBackground(c, false, CIRN_LAYOUT); });
    DT_BuildPicture(context, DT_FilePath(138), 3 * MEDAL_SIZE, MEDAL_SIZE,
                    [](CCanvas& c) { PaintMedals(c, MEDAL_SIZE); });
    DT_BuildPicture(context, DT_FilePath(3457), QUESTION_WIDTH, QUESTION_HEIGHT, PaintQuestion);
    DT_BuildPicture(context, DT_FilePath(132), BIG_CROSS_WIDTH, BIG_CROSS_HEIGHT, PaintBigCross);
    DT_BuildPicture(context, DT_EditionPath(SMALL_RED_CROSS), SMALL_RED_CROSS_WIDTH, SMALL_RED_CROSS_HEIGHT,
                    PaintBigCross);
    for (int i = 0; i < UNIT_ICON_TYPES; ++i)
    {
        DT_BuildPicture(context, DT_FilePath(FILE_FIRST_UNIT_ICON + i), UNIT_ICON_SIZE, UNIT_ICON_SIZE,
                        [i](CCanvas& c) { PaintUnitIcon(c, i, false); });
        DT_BuildPicture(context, DT_EditionPath(UnitTenIconPath(i).c_str()), TEN_ICON_SIZE, TEN_ICON_SIZE,
                        [i](CCanvas& c) { PaintUnitIcon(c, i, true); });
    }
    DT_BuildPicture(context, DT_FilePath(131), SMALL_CROSS_SIZE, SMALL_CROSS_SIZE,
                    [](CCanvas& c) { PaintSmallCross(c, 0xD02020); });
    DT_BuildPicture(context, DT_FilePath(133), SMALL_CROSS_SIZE, SMALL_CROSS_SIZE,
                    [](CCanvas& c) { PaintSmallCross(c, 0x101010); });
    DT_BuildPicture(context, DT_EditionPath("images\\afbt\\afbt_GeneralInfoPanel.bmp"), PANEL_WIDTH, PANEL_HEIGHT,
                    PaintInfoPanel);
    const std::map<int, int> colours = DT_ReadFlagColours(context);
    for (int nation = 0; nation < NATIONS; ++nation)
    {
        const uint32_t rgb = DT_FlagRgb(colours, nation);
        char name[96];
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner%.3d.bmp", nation);
        DT_BuildPicture(context, DT_EditionPath(name), 3 * AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT,
                        [rgb](CCanvas& c) { PaintCloth(c, AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT, rgb, true); });
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", nation);
        DT_BuildPicture(context, DT_EditionPath(name), 3 * FLAG_WIDTH, FLAG_HEIGHT,
                        [rgb](CCanvas& c) { PaintCloth(c, FLAG_WIDTH, FLAG_HEIGHT, rgb, false); });
    }
    // The flag of a nation that has no number of its own: plain grey cloth.
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\nationflags\\cmn_btn_NationFlag062.bmp"), 3 * FLAG_WIDTH,
                    FLAG_HEIGHT, [](CCanvas& c) { PaintCloth(c, FLAG_WIDTH, FLAG_HEIGHT, 0x808078, false); });
    // The banners of a network battle's sides, by the colour each player took in the lobby.
    for (const SAfbtColourBanner& banner : AFBT_COLOUR_BANNERS)
    {
        const uint32_t rgb = NATION_RGB[banner.nColour];
        const std::string name =
            std::string("images\\afbt\\COLORFLAGS\\multiplayer_btn_NationBanner_") + banner.pWord + ".bmp";
        DT_BuildPicture(context, DT_EditionPath(name.c_str()), 3 * AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT,
                        [rgb](CCanvas& c) { PaintCloth(c, AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT, rgb, true); });
    }
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\cmn_unit_types.bmp"), UNIT_TYPE_KINDS * ICON_SIZE,
                    UNIT_TYPE_GRADES * ICON_SIZE, PaintUnitTypes);
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\cmn_icon_GoldRewardStar.bmp"), 5 * STAR_WIDTH, STAR_HEIGHT,
                    PaintStars);
    DT_BuildPicture(context, DT_EditionPath("Images\\bttl\\interface\\bttl_icon_Ifc_general_dead.bmp"),
                    6 * DEAD_MARK_SIZE, DEAD_MARK_SIZE, [](CCanvas& c) { PaintMarks(c, true); });
    DT_BuildPicture(context, DT_EditionPath("Images\\bttl\\interface\\bttl_icon_Ifc_general_capture.bmp"),
                    6 * DEAD_MARK_SIZE, DEAD_MARK_SIZE, [](CCanvas& c) { PaintMarks(c, false); });
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\general_info_lvlUpArrow.bmp"), ARROW_CELLS * ARROW_WIDTH,
                    ARROW_HEIGHT, PaintLevelUpArrows);
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\cmn_portraits_cover.bmp"), COVER_WIDTH, COVER_HEIGHT,
                    PaintPortraitCover);
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\avi_bkgrnd.bmp"), SCREEN_WIDTH, SCREEN_HEIGHT,
                    PaintMovieBackground);
}

namespace
{
constexpr int YARV_MISSIONS = 30;
constexpr int YARV_TOURNAMENT_BANNERS = 8;
// The Yarv edition's dialogs cut their buttons into two cells (normal, pressed); its results
// screen's OK, a button of the screen itself, takes three cells from a picture of its own.
constexpr int YARV_DIALOG_BUTTON_WIDTH = 96;
constexpr int YARV_DIALOG_BUTTON_HEIGHT = 32;
// The dialog sheet of the catalogue's default background: the size of the other editions' sheet.
constexpr int YARV_DIALOG_WIDTH = 598;
constexpr int YARV_DIALOG_HEIGHT = 426;
// The medals stand at y 732, so that a cell fits above the screen's foot.
constexpr int YARV_MEDAL_SIZE = 34;
// The pictures named by path, the same in both roots.
constexpr const char* YARV_SHARED_PATHS[] = {
    "images\\afbt\\afbt_GeneralInfoPanel.bmp",
    "images\\cmn\\cmn_unit_types.bmp",
    "images\\cmn\\cmn_icon_GoldRewardStar.bmp",
    "Images\\bttl\\interface\\bttl_icon_Ifc_general_dead.bmp",
    "Images\\bttl\\interface\\bttl_icon_Ifc_general_capture.bmp",
    "Images\\cmn\\dlg_special_items_upper_layer_big.bmp",
    "Images\\cmn\\dlg_persons_list_strip.bmp",
    "images\\wrld\\dlg_bkgnd_default.bmp",
    "images\\wrld\\dlgEngageArmy_bkgnd.bmp",
};

void Copy(CBuildContext& context, const std::string& fromTreePath, const std::string& toTreePath)
{
    const std::filesystem::path from = PLAT_ResolvePath(fromTreePath.c_str());
    if (context.IsUpToDate({toTreePath}, {from}))
        return;
    std::error_code ec;
    std::filesystem::copy_file(from, CBuildContext::PrepareOutput(toTreePath),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        return context.Fail("cannot copy " + fromTreePath + " to " + toTreePath);
    context.CountWritten();
}

// A plate normal and pressed, side by side.
void PaintTwoCellPlates(CCanvas& canvas, uint32_t rgb)
{
    const int w = canvas.Width() / 2;
    const int h = canvas.Height();
    for (int cell = 0; cell < 2; ++cell)
    {
        SColor top = DT_Rgb(rgb);
        const float light = cell == 0 ? 1.25f : 0.8f;
        top.r *= light;
        top.g *= light;
        top.b *= light;
        canvas.FillRoundRectGradient(cell * w + 1.0f, 1.0f, cell * w + w - 1.0f, h - 1.0f, 3, top, DT_Rgb(rgb, 1.0f));
        canvas.Bevel(cell * w + 1, 1, cell * w + w - 1, h - 1, 1, 0.45f, cell == 1);
    }
}

// The edition's dialog sheet: parchment with the crest low in a corner, clear of the question and
// the answers that stand in its upper half.
void PaintYarvDialog(CCanvas& canvas)
{
    DT_PaintParchment(canvas, 0, 0, canvas.Width(), canvas.Height());
    canvas.Emblem(canvas.Width() - 60.0f, canvas.Height() - 60.0f, 40, DT_Rgb(0x9A7430), DT_Rgb(0x6A1A14));
    canvas.Grain(0.05f, 43);
}

// A mission's tab: the banner of the house fought, its number on it.
void PaintMissionTab(CCanvas& canvas, int nMission)
{
    const uint32_t rgb = AFBT_NATION_RGB[nMission % (sizeof(AFBT_NATION_RGB) / sizeof(AFBT_NATION_RGB[0]))];
    PaintCloth(canvas, AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT, rgb, true);
    const std::string number = std::to_string(nMission);
    for (int cell = 0; cell < 3; ++cell)
        canvas.DrawTextCentred(std::u16string(number.begin(), number.end()),
                               cell * AFBT_BANNER_WIDTH + AFBT_BANNER_WIDTH / 2, AFBT_BANNER_HEIGHT - 34,
                               DT_TitleStyle(18));
}
} // namespace

void DT_BuildYarvAfbtImages(CBuildContext& context)
{
    Copy(context, FILE_GetCirnFileName(215), "Yarv\\images\\afbt\\afbt_btn_ok.bmp");
    DT_BuildPicture(context, FILE_GetYarvFileName(215), 2 * YARV_DIALOG_BUTTON_WIDTH, YARV_DIALOG_BUTTON_HEIGHT,
                    [](CCanvas& c) { PaintTwoCellPlates(c, 0x3A5A20); });
    DT_BuildPicture(context, FILE_GetYarvFileName(216), 2 * YARV_DIALOG_BUTTON_WIDTH, YARV_DIALOG_BUTTON_HEIGHT,
                    [](CCanvas& c) { PaintTwoCellPlates(c, 0x5A2A20); });
    DT_BuildPicture(context, FILE_GetYarvFileName(3723), YARV_DIALOG_WIDTH, YARV_DIALOG_HEIGHT, PaintYarvDialog);
    DT_BuildPicture(context, FILE_GetYarvFileName(218), SCREEN_WIDTH, SCREEN_HEIGHT,
                    [](CCanvas& c) { PaintAfbtBackground(c, true, YARV_LAYOUT); });
    DT_BuildPicture(context, FILE_GetYarvFileName(219), SCREEN_WIDTH, SCREEN_HEIGHT,
                    [](CCanvas& c) { PaintAfbtBackground(c, false, YARV_LAYOUT); });
    DT_BuildPicture(context, FILE_GetYarvFileName(138), 3 * YARV_MEDAL_SIZE, YARV_MEDAL_SIZE,
                    [](CCanvas& c) { PaintMedals(c, YARV_MEDAL_SIZE); });
    for (const char* pPath : YARV_SHARED_PATHS)
        Copy(context, DT_EditionPath(pPath), std::string("Yarv\\") + pPath);
    char name[96];
    for (int nation = 0; nation < NATIONS; ++nation)
    {
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", nation);
        Copy(context, DT_EditionPath(name), std::string("Yarv\\") + name);
    }
    for (int nBanner = 0; nBanner < YARV_TOURNAMENT_BANNERS; ++nBanner)
    {
        const uint32_t rgb = AFBT_NATION_RGB[nBanner];
        std::snprintf(name, sizeof(name), "Yarv\\images\\cmn\\yarv_cmn_btn_NationBanner%.3d.bmp", nBanner);
        DT_BuildPicture(context, name, 3 * AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT,
                        [rgb](CCanvas& c) { PaintCloth(c, AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT, rgb, true); });
    }
    DT_BuildPicture(context, "Yarv\\images\\bttl\\interface\\bttl_icon_IfcMoraleStrengthBar.bmp", 5 * STRENGTH_WIDTH,
                    YARV_STRENGTH_ROWS * STRENGTH_HEIGHT, [](CCanvas& c) { PaintStrengthBar(c, YARV_STRENGTH_ROWS); });
    for (int nMission = 1; nMission <= YARV_MISSIONS; ++nMission)
    {
        std::snprintf(name, sizeof(name), "Yarv\\images\\afbt\\afbt_ClanInfoPanel_mission%denemy.BMP", nMission);
        DT_BuildPicture(context, name, 3 * AFBT_BANNER_WIDTH, AFBT_BANNER_HEIGHT,
                        [nMission](CCanvas& c) { PaintMissionTab(c, nMission); });
    }
    // The common pictures (generals' faces, item icons, the dialogs' stamps and panels): the Yarv
    // edition looks for them under its own root.
    const std::filesystem::path common = PLAT_ResolvePath(DT_EditionPath("images\\cmn").c_str());
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(common, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file())
        {
            std::string relative = std::filesystem::relative(it->path(), common).string();
            for (char& c : relative)
                if (c == '/')
                    c = '\\';
            Copy(context, DT_EditionPath(("images\\cmn\\" + relative).c_str()), "Yarv\\images\\cmn\\" + relative);
        }
}

namespace
{
// The catalogue's path of a file id in the edition without a flag, whose tree has no root folder.
std::string AfbtJuskFilePath(int nFileId)
{
    const DWORD dwSaved = g_dwEditionFlags;
    g_dwEditionFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    std::string path = FILE_GetFileName(nFileId);
    g_dwEditionFlags = dwSaved;
    return path;
}

// The results screen's backgrounds, medals and question sheet, the fallen general's cross and the
// division pages' unit icons and crosses, named by file id.
constexpr int AFBT_JUSK_FILE_IDS[] = {218, 219, 138, 3457, 132, 131, 133, 123, 124, 125, 126, 127, 128, 129, 130};
// The pictures named by path: the sides' icons and the portraits' marks.
constexpr const char* AFBT_JUSK_SHARED_PATHS[] = {
    "images\\cmn\\cmn_unit_types.bmp",
    "images\\cmn\\cmn_icon_GoldRewardStar.bmp",
    "Images\\bttl\\interface\\bttl_icon_Ifc_general_dead.bmp",
    "Images\\bttl\\interface\\bttl_icon_Ifc_general_capture.bmp",
    "images\\cmn\\cmn_specialitems_Dummy001Mini.bmp",
};
} // namespace

void DT_BuildJuskAfbtImages(CBuildContext& context)
{
    for (int nFileId : AFBT_JUSK_FILE_IDS)
        Copy(context, FILE_GetCirnFileName(nFileId), AfbtJuskFilePath(nFileId));
    for (const char* pPath : AFBT_JUSK_SHARED_PATHS)
        Copy(context, DT_EditionPath(pPath), pPath);
    for (int i = 0; i < UNIT_ICON_TYPES; ++i)
        Copy(context, DT_EditionPath(UnitTenIconPath(i).c_str()), UnitTenIconPath(i));
    Copy(context, DT_EditionPath(SMALL_RED_CROSS), SMALL_RED_CROSS);
    // The lines that join a division page's battalion rows: a piece of the column down the rows,
    // and the line from it into a row; the short line that joins a general of the tree's row to his
    // neighbour's piece (the row's panels stand 77 pixels apart).
    const struct
    {
        int nFileId;
        int nWidth, nHeight;
    } lines[] = {{135, 3, 24}, {136, 46, 3}, {137, 74, 3}};
    for (const auto& line : lines)
        DT_BuildPicture(context, AfbtJuskFilePath(line.nFileId), line.nWidth, line.nHeight,
                        [](CCanvas& c)
                        { c.VerticalGradient(0, 0, c.Width(), c.Height(), DT_Rgb(0xC8A44C), DT_Rgb(0xB8963C)); });
    char name[96];
    for (int nation = 0; nation < NATIONS; ++nation)
    {
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner%.3d.bmp", nation);
        Copy(context, DT_EditionPath(name), name);
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", nation);
        Copy(context, DT_EditionPath(name), name);
    }
    // The generals' faces: the edition looks for them under the tree's own images.
    const std::filesystem::path portraits = PLAT_ResolvePath(DT_EditionPath("images\\cmn\\portraits").c_str());
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(portraits, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->is_regular_file())
        {
            const std::string file = it->path().filename().string();
            Copy(context, DT_EditionPath(("images\\cmn\\portraits\\" + file).c_str()),
                 "images\\cmn\\portraits\\" + file);
        }
}
