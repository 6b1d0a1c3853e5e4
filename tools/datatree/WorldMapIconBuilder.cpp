// The world map's pictures of castles, armies and nations: the city icons by size, the castles'
// names, the army and fleet symbols of every civilization, the dots of the mini-map, the army
// badges, the castle and army flags of every flag number and the small colour cloths of every
// nation colour.
//
// What a nation's colour shows in is drawn in the three purple shades that the colour conversion
// table turns into each nation colour. Those pictures are snapped to a few exact colours after
// drawing, without soft edges, so that every purple pixel is one the table converts and no pixel
// blends the key colour into the picture.
#include "BuildContext.h"
#include "CampaignSource.h"
#include "DialogPictures.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "NationFlagColours.h"
#include "PictureFile.h"
#include "PurpleShades.h"
#include "Scenery.h"

#include "shell/CityIconNames.h"
#include "shell/NationColorName.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace
{
constexpr uint32_t KEY = 0xFF00FF;
constexpr uint32_t OUTLINE = 0x1A1010;
constexpr uint32_t ICON_STEEL = 0xC8C8D0;
constexpr uint32_t GOLD = 0xE0B040;
constexpr uint32_t STONE = 0xB0A890;
constexpr uint32_t STONE_DARK = 0x6A6050;
constexpr uint32_t ROOF = 0x8A3A2A;
constexpr uint32_t ICON_WOOD = 0x6A4420;
// The colours a snapped picture keeps.
const uint32_t SNAP_COLOURS[] = {KEY,        OUTLINE, PURPLE_LIGHT, PURPLE_MID, PURPLE_DARK,
                                 ICON_STEEL, GOLD,    ICON_WOOD,    0xF0F0F0};

// Civilizations 1 to 9 by the names their pictures' files carry.
const char* const CIVILIZATIONS[] = {"Quesmir",  "Belvaskor", "Malvorra", "Halvenna", "Kessolan",
                                     "Drovaine", "Ostragund", "Vorsk",    "Wessvaro"};
constexpr int FLAG_NUMBERS = 63;
constexpr int FACINGS = 8;
// The edition's castle-name picture has 29 rows, castles 1 to 29.
constexpr int CASTLE_NAME_ROWS = 29;
constexpr int SIZE_GRADES = 5;

constexpr int SYMBOL_CELL = 50;
constexpr int SEA_CELL_WIDTH = 62;
constexpr int SEA_CELL_HEIGHT = 50;
constexpr int SHIP_FRAMES = 44;
constexpr int SHIP_CELL_WIDTH = 50;
constexpr int SHIP_CELL_HEIGHT = 40;
// Wide enough that the castle's name, placed from the icon's half width, stands centred under it.
constexpr int CITY_CELL_WIDTH = 170;
constexpr int CITY_CELL_HEIGHT = 56;
constexpr int NAME_WIDTH = 170;
constexpr int NAME_HEIGHT = 22;
constexpr int FLAG_CELL = 30;
constexpr int WORLD_FLAG_WIDTH = 150;
constexpr int WORLD_FLAG_HEIGHT = 64;
constexpr int BADGE_WIDTH = 24;
constexpr int BADGE_HEIGHT = 12;

uint32_t ToRgb(const SColor& c)
{
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Every pixel becomes the nearest of the colours.
void SnapTo(CCanvas& c, const std::vector<uint32_t>& colours)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
        {
            const uint32_t rgb = ToRgb(c.Get(x, y));
            uint32_t best = KEY;
            int bestDistance = 1 << 30;
            for (uint32_t s : colours)
            {
                const int dr = int(rgb >> 16) - int(s >> 16), dg = int((rgb >> 8) & 0xFF) - int((s >> 8) & 0xFF);
                const int db = int(rgb & 0xFF) - int(s & 0xFF);
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance)
                {
                    bestDistance = d;
                    best = s;
                }
            }
            c.Set(x, y, DT_Rgb(best));
        }
}

void BuildSnapped(CBuildContext& context, const std::string& path, int width, int height,
                  const std::function<void(CCanvas&)>& paint)
{
    DT_BuildDialogPicture(
        context, path, width, height,
        [&paint](CCanvas& c)
        {
            paint(c);
            SnapTo(c, std::vector<uint32_t>(std::begin(SNAP_COLOURS), std::end(SNAP_COLOURS)));
        },
        true);
}

// The direction a facing row points: row 0 north, then clockwise.
SPointF FacingVector(int nRow)
{
    const float a = 2.0f * PI * float(nRow) / float(FACINGS);
    return {std::sin(a), -std::cos(a)};
}

// A round shield in the nation's shades with a spear towards the facing (row 8: halted, spear
// upright), a crown over it for the imperial armies; column 1 lifts the figure for the march.
void PaintArmySymbol(CCanvas& c, bool bImperial)
{
    for (int row = 0; row <= FACINGS; ++row)
        for (int column = 0; column < 2; ++column)
        {
            const float cx = column * SYMBOL_CELL + SYMBOL_CELL * 0.5f;
            const float cy = row * SYMBOL_CELL + SYMBOL_CELL * 0.56f - float(column);
            const SPointF d = row < FACINGS ? FacingVector(row) : SPointF{0.0f, -1.0f};
            c.Line(cx - d.x * 8.0f, cy - d.y * 8.0f, cx + d.x * 21.0f, cy + d.y * 21.0f, 3.0f, DT_Rgb(ICON_WOOD));
            c.FillPolygon({{cx + d.x * 24.0f, cy + d.y * 24.0f},
                           {cx + d.x * 17.0f - d.y * 3.0f, cy + d.y * 17.0f + d.x * 3.0f},
                           {cx + d.x * 17.0f + d.y * 3.0f, cy + d.y * 17.0f - d.x * 3.0f}},
                          DT_Rgb(ICON_STEEL));
            c.FillCircle(cx, cy, 13.0f, DT_Rgb(OUTLINE));
            c.FillCircle(cx, cy, 11.5f, DT_Rgb(PURPLE_DARK));
            c.FillCircle(cx - 1.0f, cy - 1.0f, 10.0f, DT_Rgb(PURPLE_MID));
            c.FillCircle(cx - 4.0f, cy - 4.0f, 4.0f, DT_Rgb(PURPLE_LIGHT));
            c.FillCircle(cx, cy, 3.0f, DT_Rgb(ICON_STEEL));
            if (bImperial)
                c.FillPolygon({{cx - 9, cy - 12},
                               {cx - 9, cy - 20},
                               {cx - 4, cy - 15},
                               {cx, cy - 22},
                               {cx + 4, cy - 15},
                               {cx + 9, cy - 20},
                               {cx + 9, cy - 12}},
                              DT_Rgb(GOLD));
        }
}

void PaintHull(CCanvas& c, float cx, float cy, float fScale, bool bImperial)
{
    c.FillPolygon({{cx - 22 * fScale, cy},
                   {cx + 22 * fScale, cy},
                   {cx + 15 * fScale, cy + 9 * fScale},
                   {cx - 15 * fScale, cy + 9 * fScale}},
                  DT_Rgb(ICON_WOOD));
    c.Line(cx, cy, cx, cy - 26 * fScale, 2.0f, DT_Rgb(OUTLINE));
    c.FillPolygon({{cx + 1, cy - 25 * fScale}, {cx + 15 * fScale, cy - 6 * fScale}, {cx + 1, cy - 4 * fScale}},
                  DT_Rgb(PURPLE_MID));
    c.FillPolygon({{cx - 1, cy - 22 * fScale}, {cx - 12 * fScale, cy - 6 * fScale}, {cx - 1, cy - 6 * fScale}},
                  DT_Rgb(PURPLE_LIGHT));
    if (bImperial)
        c.FillCircle(cx, cy - 28 * fScale, 3.0f * fScale, DT_Rgb(GOLD));
}

// Two rows (at rest, under way) of two columns (swell up, swell down).
void PaintSeaSymbol(CCanvas& c, bool bImperial)
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            PaintHull(c, column * SEA_CELL_WIDTH + SEA_CELL_WIDTH * 0.5f,
                      row * SEA_CELL_HEIGHT + SEA_CELL_HEIGHT * 0.62f + float(column * 2 - row), 1.0f, bImperial);
}

void PaintShip(CCanvas& c)
{
    for (int frame = 0; frame < SHIP_FRAMES; ++frame)
        PaintHull(c, frame * SHIP_CELL_WIDTH + SHIP_CELL_WIDTH * 0.5f,
                  SHIP_CELL_HEIGHT * 0.65f + 1.5f * std::sin(2.0f * PI * float(frame) / SHIP_FRAMES), 0.85f, false);
}

void PaintDot(CCanvas& c, bool bCity)
{
    c.FillRoundRect(0, 0, float(c.Width()), float(c.Height()), 0, DT_Rgb(bCity ? OUTLINE : PURPLE_MID));
    if (bCity)
        c.FillRoundRect(1, 1, float(c.Width() - 1), float(c.Height() - 1), 0, DT_Rgb(PURPLE_MID));
}

// The houses outside the walls, on both sides of the town out to the edge of its cell. An army at
// home stands on its castle's point and its symbol, drawn over the town, hides the walls; the
// houses stay in sight beside it, and a click on them opens the castle.
constexpr float CITY_SUBURB_NEAR = 31.0f;
constexpr float CITY_SUBURB_FAR = 80.0f;
constexpr float CITY_HOUSE_WIDTH = 10.0f;
constexpr uint32_t CITY_LANE = 0x8A7A58;
constexpr uint32_t CITY_HOUSE_WALL = 0xC8B890;

void PaintCitySuburbs(CCanvas& c, float cx, float fBase, int nHousesASide)
{
    c.FillRoundRect(cx - CITY_SUBURB_FAR - 1, fBase - 3, cx + CITY_SUBURB_FAR + 1, fBase + 2, 1, DT_Rgb(OUTLINE));
    c.FillRoundRect(cx - CITY_SUBURB_FAR, fBase - 2, cx + CITY_SUBURB_FAR, fBase + 1, 1, DT_Rgb(CITY_LANE));
    const float fStep = (CITY_SUBURB_FAR - CITY_SUBURB_NEAR - CITY_HOUSE_WIDTH) / float(nHousesASide - 1);
    for (const float fSide : {-1.0f, 1.0f})
        for (int h = 0; h < nHousesASide; ++h)
        {
            const float fNear = CITY_SUBURB_NEAR + fStep * float(h);
            const float l = fSide < 0 ? cx - fNear - CITY_HOUSE_WIDTH : cx + fNear, r = l + CITY_HOUSE_WIDTH;
            const float fHeight = 7.0f + float((h + (fSide < 0 ? 1 : 0)) % 2) * 2.0f;
            c.FillRoundRect(l - 1, fBase - fHeight - 1, r + 1, fBase, 0, DT_Rgb(OUTLINE));
            c.FillRoundRect(l, fBase - fHeight, r, fBase - 1, 0, DT_Rgb(CITY_HOUSE_WALL));
            c.FillPolygon({{l - 1, fBase - fHeight}, {r + 1, fBase - fHeight}, {(l + r) * 0.5f, fBase - fHeight - 6}},
                          DT_Rgb(ROOF));
        }
}

// A walled town that grows with its size grade: more towers, a higher keep, more houses outside.
void PaintCity(CCanvas& c)
{
    for (int grade = 0; grade < SIZE_GRADES; ++grade)
    {
        const float x0 = float(grade * CITY_CELL_WIDTH), cx = x0 + CITY_CELL_WIDTH * 0.5f;
        const float fWide = 20.0f + 5.0f * grade, fBase = CITY_CELL_HEIGHT - 6.0f;
        PaintCitySuburbs(c, cx, fBase, 3 + grade / 2);
        const float fWall = 12.0f + 2.0f * grade, fKeep = 22.0f + 4.0f * grade;
        c.FillRoundRect(cx - fWide - 1, fBase - fWall - 1, cx + fWide + 1, fBase + 1, 0, DT_Rgb(OUTLINE));
        c.FillRoundRectGradient(cx - fWide, fBase - fWall, cx + fWide, fBase, 0, DT_Rgb(STONE), DT_Rgb(STONE_DARK));
        const int nTowers = 2 + grade / 2;
        for (int t = 0; t < nTowers; ++t)
        {
            const float tx = cx - fWide + 2.0f * fWide * float(t) / float(nTowers - 1);
            c.FillRoundRect(tx - 4, fBase - fWall - 6, tx + 4, fBase, 0, DT_Rgb(STONE_DARK));
            c.FillPolygon({{tx - 5, fBase - fWall - 6}, {tx + 5, fBase - fWall - 6}, {tx, fBase - fWall - 13}},
                          DT_Rgb(ROOF));
        }
        c.FillRoundRect(cx - 6, fBase - fKeep, cx + 6, fBase, 0, DT_Rgb(STONE));
        c.FillPolygon({{cx - 8, fBase - fKeep}, {cx + 8, fBase - fKeep}, {cx, fBase - fKeep - 10}}, DT_Rgb(ROOF));
        c.FillRoundRect(cx - 3, fBase - 7, cx + 3, fBase, 2, DT_Rgb(0x2A1A10));
    }
}

std::map<int32_t, std::string> CastleNames(const CBuildContext& context)
{
    std::map<int32_t, std::string> names;
    SSource source;
    std::string error;
    if (DT_ReadCampaignSource(context.Source("wrld/campaigns.txt"), source, error))
        for (const SCastleSource& castle : source.castles)
            names[castle.nID] = castle.name;
    return names;
}

// Row n - 1 holds castle n's name on a dark ribbon.
void PaintCastleNames(CCanvas& c, const std::map<int32_t, std::string>& names)
{
    STextStyle style = DT_BodyStyle(14, true);
    style.outline = {0, 0, 0, 1};
    for (int row = 0; row < CASTLE_NAME_ROWS; ++row)
    {
        const float y0 = float(row * NAME_HEIGHT);
        c.FillRoundRect(0, y0, NAME_WIDTH, y0 + NAME_HEIGHT, 0, DT_Rgb(0x000000));
        c.FillRoundRect(2, y0 + 2, NAME_WIDTH - 2, y0 + NAME_HEIGHT - 2, 6, DT_Rgb(0x2A2018, 0.9f));
        auto it = names.find(row + 1);
        if (it != names.end())
            c.DrawTextCentred(DT_Utf16(it->second), NAME_WIDTH / 2, int(y0) + NAME_HEIGHT - 6, style);
    }
}

// The castle's flag: its pole stands 12 pixels right of the castle's point, above the towers (the
// sprite's corner lies 100 pixels left of and 76 above the point).
void PaintWorldFlag(CCanvas& c, uint32_t rgb)
{
    const float px = 112.0f, top = 10.0f, foot = 58.0f;
    c.Line(px, top, px, foot, 2.5f, DT_Rgb(OUTLINE));
    c.FillCircle(px, top - 1.0f, 2.5f, DT_Rgb(GOLD));
    c.FillPolygon({{px + 1, top + 1}, {px + 36, top + 5}, {px + 30, top + 13}, {px + 36, top + 21}, {px + 1, top + 22}},
                  DT_Rgb(OUTLINE));
    c.FillPolygon({{px + 2, top + 2}, {px + 33, top + 6}, {px + 28, top + 13}, {px + 33, top + 20}, {px + 2, top + 20}},
                  DT_Rgb(rgb));
}

// Eight facings of a pennant on the army's pole: it streams away from where the army walks.
void PaintArmyFlag(CCanvas& c, uint32_t rgb, bool bAlpha)
{
    const SColor ink = bAlpha ? SColor{1, 1, 1, 1} : DT_Rgb(OUTLINE);
    for (int row = 0; row < FACINGS; ++row)
    {
        const float y0 = float(row * FLAG_CELL), px = FLAG_CELL * 0.5f;
        const float fSide = FacingVector(row).x > 0.1f ? -1.0f : 1.0f;
        c.Line(px, y0 + 3, px, y0 + FLAG_CELL - 2, 2.0f, ink);
        c.FillPolygon({{px, y0 + 3}, {px + fSide * 13, y0 + 8}, {px, y0 + 13}}, bAlpha ? ink : DT_Rgb(rgb));
    }
}

void SaveGrey(CBuildContext& context, const std::string& path, const CCanvas& canvas)
{
    CMyImage image;
    const int nPitch = (canvas.Width() + 3) & ~3;
    if (FAILED(image.Create(canvas.Height(), canvas.Width(), nPitch, IMAGE_FORMAT_P8)))
        return context.Fail("cannot make " + path);
    DWORD* pPalette = new DWORD[256];
    for (DWORD i = 0; i < 256; ++i)
        pPalette[i] = i | i << 8 | i << 16;
    image.SetPalette(pPalette, true);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            image.SetIndex(x, y, BYTE(std::lround(std::clamp(canvas.Get(x, y).r, 0.0f, 1.0f) * 255.0f)));
    if (FAILED(image.Save(CBuildContext::PrepareOutput(path).c_str())))
        return context.Fail("cannot write " + path);
    context.CountWritten();
}

void BuildArmyFlag(CBuildContext& context, int nFlag, uint32_t rgb)
{
    char name[128];
    std::snprintf(name, sizeof(name), "images\\wrld\\ColoredNationImages\\wrld_icon_ArmySymbolFlag_%.3d.bmp", nFlag);
    const std::string colourPath = DT_EditionPath(name);
    std::snprintf(name, sizeof(name), "images\\wrld\\ColoredNationImages\\wrld_icon_ArmySymbolFlag_%.3d_Alpha.bmp",
                  nFlag);
    const std::string alphaPath = DT_EditionPath(name);
    if (context.IsUpToDate({colourPath, alphaPath}, {context.Source("wrld/campaigns.txt")}))
        return;
    CCanvas colour(FLAG_CELL, FACINGS * FLAG_CELL, DT_Rgb(OUTLINE));
    PaintArmyFlag(colour, rgb, false);
    DT_SavePicture(context, colourPath, colour);
    CCanvas alpha(FLAG_CELL, FACINGS * FLAG_CELL, DT_Rgb(0x000000));
    PaintArmyFlag(alpha, rgb, true);
    SaveGrey(context, alphaPath, alpha);
}

void BuildFlags(CBuildContext& context)
{
    const std::map<int, int> colours = DT_ReadFlagColours(context);
    for (int nFlag = 0; nFlag < FLAG_NUMBERS; ++nFlag)
    {
        const uint32_t rgb = DT_FlagRgb(colours, nFlag);
        char name[128];
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d_World.bmp", nFlag);
        DT_BuildDialogPicture(
            context, DT_EditionPath(name), WORLD_FLAG_WIDTH, WORLD_FLAG_HEIGHT,
            [rgb](CCanvas& c)
            {
                PaintWorldFlag(c, rgb);
                SnapTo(c, {KEY, OUTLINE, GOLD, rgb});
            },
            true);
        BuildArmyFlag(context, nFlag, rgb);
    }
    for (int nColour = 0; nColour < NUM_NATION_COLORS; ++nColour)
    {
        char name[128];
        std::snprintf(name, sizeof(name), "images\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                      GAME_GetNationColorName(nColour));
        const uint32_t rgb = NATION_RGB[nColour];
        DT_BuildDialogPicture(
            context, DT_EditionPath(name), 3 * 24, 16,
            [rgb](CCanvas& c)
            {
                for (int i = 0; i < 3; ++i)
                {
                    c.FillRoundRect(i * 24.0f, 0, i * 24.0f + 24, 16, 0, DT_Rgb(OUTLINE));
                    c.FillRoundRect(i * 24.0f + 1, 1, i * 24.0f + 23, 15, 0, DT_Rgb(rgb, i == 1 ? 0.8f : 1.0f));
                }
            },
            false);
    }
}

// Ten strength rows of five morale columns: a bar of the army's strength over a bar of its morale.
void PaintArmyStatus(CCanvas& c)
{
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 5; ++column)
        {
            const float x0 = float(column * BADGE_WIDTH), y0 = float(row * BADGE_HEIGHT);
            c.FillRoundRect(x0 + 1, y0 + 1, x0 + BADGE_WIDTH - 1, y0 + BADGE_HEIGHT - 1, 0, DT_Rgb(0x101010));
            c.FillRoundRect(x0 + 2, y0 + 2, x0 + 2 + (BADGE_WIDTH - 4) * float(row + 1) / 10.0f, y0 + 6, 0,
                            DT_Rgb(0xD8C040));
            c.FillRoundRect(x0 + 2, y0 + 7, x0 + 2 + (BADGE_WIDTH - 4) * float(column + 1) / 5.0f,
                            y0 + BADGE_HEIGHT - 2, 0, DT_Rgb(0x40B040));
        }
}

void BuildArmySymbols(CBuildContext& context)
{
    const std::string folder = "images\\wrld\\ColoredNationImages\\";
    for (const char* pCivilization : CIVILIZATIONS)
    {
        BuildSnapped(context, DT_EditionPath((folder + "wrld_icon_ArmySymbol" + pCivilization + ".bmp").c_str()),
                     2 * SYMBOL_CELL, (FACINGS + 1) * SYMBOL_CELL, [](CCanvas& c) { PaintArmySymbol(c, false); });
        BuildSnapped(context,
                     DT_EditionPath((folder + "wrld_icon_ImperialArmySymbol" + pCivilization + ".bmp").c_str()),
                     2 * SYMBOL_CELL, (FACINGS + 1) * SYMBOL_CELL, [](CCanvas& c) { PaintArmySymbol(c, true); });
    }
    BuildSnapped(context, DT_EditionPath((folder + "wrld_icon_ArmySeaSymbolGeneric.bmp").c_str()), 2 * SEA_CELL_WIDTH,
                 2 * SEA_CELL_HEIGHT, [](CCanvas& c) { PaintSeaSymbol(c, false); });
    BuildSnapped(context, DT_EditionPath((folder + "wrld_icon_ImperialArmySeaSymbolGeneric.bmp").c_str()),
                 2 * SEA_CELL_WIDTH, 2 * SEA_CELL_HEIGHT, [](CCanvas& c) { PaintSeaSymbol(c, true); });
    BuildSnapped(context, DT_EditionPath((folder + "wrld_icon_NavyShipGeneric.bmp").c_str()),
                 SHIP_FRAMES * SHIP_CELL_WIDTH, SHIP_CELL_HEIGHT, PaintShip);
    DT_BuildDialogPicture(
        context, DT_EditionPath((folder + "wrld_anim_ArmyDotGeneric.bmp").c_str()), 4, 4,
        [](CCanvas& c) { PaintDot(c, false); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath((folder + "wrld_anim_CityDotGeneric.bmp").c_str()), 7, 7,
        [](CCanvas& c) { PaintDot(c, true); }, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\cmn_icon_ArmyStatus.bmp"), 5 * BADGE_WIDTH,
                          10 * BADGE_HEIGHT, PaintArmyStatus, true);
}

// Thirty frames of flames licking up from a burning town.
void PaintCityFire(CCanvas& c)
{
    constexpr int CELL = 60;
    for (int frame = 0; frame < 30; ++frame)
    {
        const float x0 = float(frame * CELL), t = 2.0f * PI * float(frame) / 30.0f;
        for (int k = 0; k < 5; ++k)
        {
            const float cx = x0 + 14.0f + 8.0f * float(k), h = 16.0f + 8.0f * std::sin(t * 2.0f + float(k) * 1.7f);
            c.FillPolygon({{cx - 7, 52}, {cx + 7, 52}, {cx + 2 * std::sin(t + float(k)), 52 - h - 10}},
                          DT_Rgb(0xD83010));
            c.FillPolygon({{cx - 4, 52}, {cx + 4, 52}, {cx, 52 - h}}, DT_Rgb(0xF8B020));
        }
    }
}

// An exclamation mark that swells and fades over the frames, in three rows (news, danger, notice).
void PaintExclamations(CCanvas& c, int nCellWidth, int nCellHeight)
{
    const uint32_t colours[3] = {0xF8D030, 0xE03020, 0x60B0F0};
    for (int row = 0; row < 3; ++row)
        for (int frame = 0; frame < 24; ++frame)
        {
            const float s = 0.75f + 0.25f * std::sin(2.0f * PI * float(frame) / 24.0f);
            const float cx = float(frame * nCellWidth) + nCellWidth * 0.5f, y0 = float(row * nCellHeight);
            const float w = nCellWidth * 0.18f * s, h = nCellHeight * 0.6f * s;
            c.FillRoundRect(cx - w - 1, y0 + nCellHeight * 0.1f - 1, cx + w + 1, y0 + nCellHeight * 0.1f + h + 1, w,
                            DT_Rgb(OUTLINE));
            c.FillRoundRect(cx - w, y0 + nCellHeight * 0.1f, cx + w, y0 + nCellHeight * 0.1f + h, w,
                            DT_Rgb(colours[row]));
            c.FillCircle(cx, y0 + nCellHeight * 0.85f, w * 1.1f, DT_Rgb(colours[row]));
        }
}

// Seven frames of a ring that pulses round a selected town, in the marker's colour.
void PaintCitySelection(CCanvas& c, uint32_t rgb)
{
    constexpr int WIDTH = 180, HEIGHT = 70;
    for (int frame = 0; frame < 7; ++frame)
    {
        const float cx = float(frame * WIDTH) + WIDTH * 0.5f, grow = 1.0f + 0.04f * float(frame % 4);
        for (float a = 0.0f; a < 2.0f * PI; a += 0.02f)
        {
            const float x = cx + std::cos(a) * 80.0f * grow * 0.95f, y = HEIGHT * 0.5f + std::sin(a) * 28.0f * grow;
            c.FillCircle(x, y, 2.5f, DT_Rgb(rgb));
        }
    }
}

// Small square plates: the town's states and its production.
void PaintStatusPlates(CCanvas& c, int nRows, int nColumns, int nCell)
{
    const uint32_t colours[] = {0x40A040, 0xD0A030, 0xC03030, 0x4060C0, 0x9050B0, 0x808080, 0x30A0A0};
    for (int row = 0; row < nRows; ++row)
        for (int column = 0; column < nColumns; ++column)
        {
            const float x0 = float(column * nCell), y0 = float(row * nCell);
            c.FillRoundRect(x0 + 1, y0 + 1, x0 + nCell - 1, y0 + nCell - 1, 4, DT_Rgb(OUTLINE));
            c.FillRoundRect(x0 + 3, y0 + 3, x0 + nCell - 3, y0 + nCell - 3, 3,
                            DT_Rgb(colours[(row * nColumns + column) % 7]));
        }
}

// The castle plates of the mini-map's castle switches, a row per kind and a column per class: the
// supplies as a rising stack of sacks' bars, the governing hand as its sign (the player's crown, the
// handed-over castle's seal, the computer's sword, shield or sack by the castle's role, its cog
// without one), the soldiers as a rising count of pikes. Parchment plates, no key colour: the map
// shows them whole.
void PaintCastleIconPlates(CCanvas& c, int nCell)
{
    const SColor ink = DT_Rgb(0x2A1C10);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 7; ++column)
        {
            const float x0 = float(column * nCell), y0 = float(row * nCell), m = nCell / 2.0f;
            c.FillRoundRect(x0, y0, x0 + nCell, y0 + nCell, 0, DT_Rgb(OUTLINE));
            c.FillRoundRect(x0 + 2, y0 + 2, x0 + nCell - 2, y0 + nCell - 2, 2, DT_Rgb(0xE8D8B0));
            if (row != 1)
            {
                const SColor fill = DT_Rgb(row == 0 ? 0xC08830 : 0xB02828);
                for (int i = 0; i < column; ++i)
                {
                    const float x = x0 + 4 + i * 2.7f, top = y0 + nCell - 5 - (row == 0 ? 2.0f * (i + 1) : 12.0f);
                    c.FillRoundRect(x, top, x + 2.0f, y0 + nCell - 4, 0, fill);
                }
                continue;
            }
            const float cx = x0 + m, cy = y0 + m;
            switch (column)
            {
            case 0: // the player's crown
                c.FillPolygon({{cx - 7, cy + 5},
                               {cx - 7, cy - 4},
                               {cx - 3, cy},
                               {cx, cy - 6},
                               {cx + 3, cy},
                               {cx + 7, cy - 4},
                               {cx + 7, cy + 5}},
                              DT_Rgb(0xD0A020));
                break;
            case 1: // handed over: a seal
                c.FillCircle(cx, cy, 6, DT_Rgb(0xA02020));
                break;
            case 3: // attack: a sword
                c.Line(cx - 6, cy + 6, cx + 6, cy - 6, 2.0f, ink);
                c.Line(cx - 6, cy + 1, cx - 1, cy + 6, 2.0f, ink);
                break;
            case 4: // defence: a shield
                c.FillPolygon({{cx - 6, cy - 6}, {cx + 6, cy - 6}, {cx + 5, cy + 2}, {cx, cy + 7}, {cx - 5, cy + 2}},
                              DT_Rgb(0x3050A0));
                break;
            case 5: // supply: a sack
                c.FillCircle(cx, cy + 2, 5, DT_Rgb(0xC08830));
                c.FillRoundRect(cx - 2, cy - 6, cx + 2, cy - 2, 1, DT_Rgb(0xC08830));
                break;
            case 6: // the computer's own: a cog
                c.Ring(cx, cy, 5, 2.5f, ink);
                break;
            default:
                break;
            }
        }
}

void BuildCastleMarkers(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_anim_CityFire.bmp"), 30 * 60, 60, PaintCityFire,
                          true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_anim_exclamation_45.bmp"), 24 * 30, 3 * 45,
        [](CCanvas& c) { PaintExclamations(c, 30, 45); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_anim_exclamation_45Mini.bmp"), 24 * 10, 3 * 14,
        [](CCanvas& c) { PaintExclamations(c, 10, 14); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\wrld_icon_city_status.bmp"), 7 * 24, 3 * 24,
        [](CCanvas& c) { PaintCastleIconPlates(c, 24); }, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_icon_production.bmp"), 24, 24,
        [](CCanvas& c) { PaintStatusPlates(c, 1, 1, 24); }, true);
    // Own, enemy, neutral, and the three clans' markers.
    const std::pair<const char*, uint32_t> selections[] = {
        {"images\\wrld\\wrld_anim_city_selection.BMP", 0x40E040},
        {"images\\wrld\\wrld_anim_city_selection_enemy.BMP", 0xE04030},
        {"images\\wrld\\wrld_anim_city_selection_neutral.BMP", 0xE0D040},
        {"images\\wrld\\wrld_anim_city_selection_varosa.BMP", 0x40A0E0},
        {"images\\wrld\\wrld_anim_city_selection_hesk.BMP", 0xB060E0},
        {"images\\wrld\\wrld_anim_city_selection_ulvreth_wystrevan.BMP", 0xE0E0E0}};
    // The map loads the rings without a key: they carry their own transparency.
    for (const auto& selection : selections)
    {
        const std::string path = DT_EditionPath(selection.first);
        if (context.IsUpToDate({path}, {}))
            continue;
        CCanvas canvas(7 * 180, 70, SColor{0.0f, 0.0f, 0.0f, 0.0f});
        PaintCitySelection(canvas, selection.second);
        DT_SavePicture(context, path, canvas, true);
    }
}
} // namespace

void DT_BuildWorldMapIcons(CBuildContext& context)
{
    BuildArmySymbols(context);
    BuildCastleMarkers(context);
    BuildFlags(context);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_city.bmp"), SIZE_GRADES * CITY_CELL_WIDTH,
                          CITY_CELL_HEIGHT, PaintCity, true);
    // Each castle of the edition loads its town by its own name; our towns share one look.
    for (int32_t nCastle = 1; nCastle <= CITY_ICON_CIRN_COUNT; ++nCastle)
    {
        const std::string path = std::string("images\\wrld\\wrld_icon_city_") + CITY_ICON_WORDS_CIRN[nCastle - 1] +
                                 (nCastle == CITY_ICON_CIRN_LOWER_EXTENSION_ID ? ".bmp" : ".BMP");
        DT_BuildDialogPicture(context, DT_EditionPath(path.c_str()), SIZE_GRADES * CITY_CELL_WIDTH, CITY_CELL_HEIGHT,
                              PaintCity, true);
    }
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_city_Wessvaro.bmp"),
                          SIZE_GRADES * CITY_CELL_WIDTH, CITY_CELL_HEIGHT, PaintCity, true);
    const std::string names = DT_EditionPath("images\\wrld\\wrld_icon_castleNames.bmp");
    if (!context.IsUpToDate({names}, {context.Source("wrld/campaigns.txt")}))
    {
        const std::map<int32_t, std::string> castleNames = CastleNames(context);
        CCanvas canvas(NAME_WIDTH, CASTLE_NAME_ROWS * NAME_HEIGHT);
        PaintCastleNames(canvas, castleNames);
        DT_SavePicture(context, names, canvas);
    }
}
