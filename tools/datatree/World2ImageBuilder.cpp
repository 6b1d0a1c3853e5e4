// The pictures of the Bexa edition's second world map, under its root folder: the four parts'
// maps, the region plates of the castle and field territories, the ten clans' flags, the
// territory and clan pictures of the panels, the capital's frame and building icons, the upgrade
// and merchant panels and buttons, the gold coin, the ninja icons, the season icons and the parts'
// start pictures. Keyed sheets stand on the colour key (magenta) around their plates.
#include "BuildContext.h"
#include "DrawingConstants.h"
#include "JpegWriter.h"
#include "PictureFile.h"
#include "Scenery.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/FileCatalogue.h"
#include "shell/GameFlags.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr const char* ROOT = "Bexa\\images\\wrld2\\";
// The sheet painters fill the whole canvas with this colour before drawing, so the gaps they leave
// between and around plates keep exactly this value. A plate colour equal to it could not be told
// from the gaps.
constexpr uint32_t KEY = 0xFF00FF;
// Shared by the parts' maps and the campaign start pictures. The land outline, ridges and text
// positions are fixed pixel numbers for this size and do not scale with it.
constexpr int MAP_WIDTH = 1024;
constexpr int MAP_HEIGHT = 768;
// Runs parallel to CLAN_FLAGS: entry i colours flag i. CLAN_PICTURE_COLOUR also indexes into it,
// so reordering the clans means changing all three tables together.
const uint32_t CLAN_COLOURS[10] = {0x2A5CA8, 0xA82A2A, 0x2A8A3A, 0x8A6A1A, 0x6A2A8A,
                                   0x1A7A8A, 0xD8B030, 0x8A3A6A, 0x4A4A4A, 0xC86A1A};
const char* const CLAN_FLAGS[10] = {"thessilor", "halvoresk",          "hesk",   "throsk",   "dorvelsk", "dromvel",
                                    "varosa",    "quennavorl_dromvel", "tolmek", "brevillon"};
// The territory panel's clan pictures, sets 40..49, by the clan each shows.
const char* const CLAN_PICTURES[10] = {"Throsk", "Dorvelsk",  "moltrevin", "Thessilor", "Hesk",
                                       "Tolmek", "Brevillon", "Varosa",    "Halvoresk", "Dromvel"};
// For each slot of CLAN_PICTURES, the index of its colour in CLAN_COLOURS, because the two lists
// are ordered differently. Slot 0 is Throsk, whose flag is entry 3, so it holds 3 and gives
// 0x8A6A1A. Values must stay within 0 to 9.
const int CLAN_PICTURE_COLOUR[10] = {3, 4, 8, 0, 2, 9, 9, 6, 1, 5};

std::string Path(const std::string& name)
{
    return ROOT + name;
}

// Writes one full-size map as a JPEG. The painter runs only when the output is out of date, and a
// failed save reports the path and returns before the picture is counted as written.
void BuildMapJpeg(CBuildContext& context, const std::string& treePath, const std::function<void(CCanvas&)>& paint)
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    CCanvas canvas(MAP_WIDTH, MAP_HEIGHT, SColor{0, 0, 0, 1});
    paint(canvas);
    if (!DT_SaveJpeg(canvas, CBuildContext::PrepareOutput(treePath)))
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}

// A part's map: sea to the west, the land in parchment tones with ridges, the part's number.
void PaintMap(CCanvas& canvas, int nPart)
{
    // The sea covers the whole canvas first and the land polygon is laid over it. The polygon's
    // western edge wanders between x = 20 and x = 120, which leaves the strip of sea on that side.
    canvas.VerticalGradient(0, 0, MAP_WIDTH, MAP_HEIGHT, DT_Rgb(0x2A4A6A), DT_Rgb(0x1A3A5A));
    std::vector<SPointF> land = {{120, 30}, {1010, 10}, {1014, 760}, {60, 750}, {20, 420}, {90, 240}};
    canvas.FillPolygon(land, DT_Rgb(0xB8A478));
    // Ridges across the land, a little apart in each part's map.
    for (int i = 0; i < 7; ++i)
    {
        // Seven ridges 95 pixels apart, moved down 12 pixels per part. The remainder tilts the
        // right end by -40, 0 or +40 pixels: ridge 0 of part 0 runs from y = 110 to y = 70, while
        // in part 1 it starts at 122 and stays level.
        const float y = 110.0f + 95.0f * i + 12.0f * nPart;
        canvas.Line(90, y, 1000, y + 40.0f * ((i + nPart) % 3 - 1), 3, DT_Rgb(0x8A7A4A, 0.35f));
    }
    // Darkening the edges comes before the lettering, so the part's name near the lower left
    // corner keeps its full brightness.
    canvas.Vignette(0.35f);
    STextStyle style = DT_TitleStyle(24);
    const char16_t* apNames[4] = {u"Part I", u"Part II", u"Part III", u"Part IV"};
    // nPart counts from 0 and must stay below 4, the size of apNames.
    canvas.DrawText(apNames[nPart], 24, 680, style);
    canvas.Grain(0.04f, 91 + nPart);
}

// Plates side by side on the key: plain, lit, pressed.
void PaintPlates(CCanvas& canvas, int cells, uint32_t top, uint32_t bottom)
{
    // Integer division: the canvas width should be a multiple of the cell count, or the columns
    // left over at the right stay in the key colour. The button sheet's 450 pixels give three
    // cells of 150.
    const int w = canvas.Width() / cells, h = canvas.Height();
    // Both ends of the gradient are the same colour, which makes it a plain fill.
    canvas.VerticalGradient(0, 0, canvas.Width(), h, DT_Rgb(KEY), DT_Rgb(KEY));
    for (int i = 0; i < cells; ++i)
    {
        // Cell 1 is the lit look: its top colour is mixed 35% towards pale yellow, while the
        // bottom colour stays as given.
        SColor a = DT_Rgb(top), b = DT_Rgb(bottom);
        if (i == 1)
            a = DT_Mix(a, DT_Rgb(0xFFE8A0), 0.35f);
        const float x0 = static_cast<float>(i * w);
        // The rim is a full plate one pixel inside the cell, and the face drawn two pixels further
        // in leaves it showing as a border. Neighbouring plates are thus two key-coloured pixels
        // apart.
        canvas.FillRoundRect(x0 + 1, 1, x0 + w - 1, h - 1.0f, 5, DT_Rgb(0xB08A44));
        // Cell 2 swaps the ends of the gradient, so the darker colour lies on top and the plate
        // looks pushed in.
        canvas.FillRoundRectGradient(x0 + 3, 3, x0 + w - 3, h - 3.0f, 4, i == 2 ? b : a, i == 2 ? a : b);
    }
}

// A region's plate in three looks: a rounded field of the land's colour with a rim.
void PaintRegion(CCanvas& canvas, uint32_t fill)
{
    const int w = canvas.Width() / 3, h = canvas.Height();
    canvas.VerticalGradient(0, 0, canvas.Width(), h, DT_Rgb(KEY), DT_Rgb(KEY));
    for (int i = 0; i < 3; ++i)
    {
        const float x0 = static_cast<float>(i * w);
        // The middle cell alone gets the bright rim; the first and third are drawn alike. The
        // field on top is inset four pixels more with a radius four smaller (14 against 18), which
        // keeps the rim even round the corners.
        canvas.FillRoundRect(x0 + 2, 2, x0 + w - 2, h - 2.0f, 18, DT_Rgb(i == 1 ? 0xF2D88E : 0x5A4A2A));
        canvas.FillRoundRect(x0 + 6, 6, x0 + w - 6, h - 6.0f, 14, DT_Rgb(fill));
    }
}

// A flag's eight cells: the cloth waving a little more in each.
void PaintFlag(CCanvas& canvas, uint32_t colour)
{
    const int w = canvas.Width() / 8, h = canvas.Height();
    canvas.VerticalGradient(0, 0, canvas.Width(), h, DT_Rgb(KEY), DT_Rgb(KEY));
    for (int i = 0; i < 8; ++i)
    {
        // The offset runs -4.5, -1.5, 1.5, 4.5 over four cells and then repeats, so the eight
        // cells hold the same wave twice.
        const float x0 = static_cast<float>(i * w), fWave = 3.0f * ((i % 4) - 1.5f);
        canvas.Line(x0 + 4, 2, x0 + 4, h - 2.0f, 2, DT_Rgb(0x3A2A1A));
        // Only the two outer corners move with the wave; those at the pole stay at y = 4 and y =
        // 22. In a 28-pixel cell the outer edge ranges from 1.5 to 26.5, so the cloth stays inside
        // the sheet.
        canvas.FillPolygon({{x0 + 5, 4}, {x0 + w - 2, 6 + fWave}, {x0 + w - 3, 22 + fWave}, {x0 + 5, 22}},
                           DT_Rgb(colour));
    }
}

// Stands in for an icon with a rimmed disc on the key, one per cell, each a little larger and
// lighter than the last so that the states can be told apart.
void PaintIcon(CCanvas& canvas, int cells, uint32_t colour)
{
    const int w = canvas.Width() / cells, h = canvas.Height();
    canvas.VerticalGradient(0, 0, canvas.Width(), h, DT_Rgb(KEY), DT_Rgb(KEY));
    for (int i = 0; i < cells; ++i)
    {
        // The radius follows the shorter side of the cell. In a sheet of three 44-pixel cells it
        // is 13.2, then 14.96, then 16.72, with a dark rim two pixels wider.
        const float cx = i * w + w / 2.0f, r = (w < h ? w : h) * (0.3f + 0.04f * i);
        canvas.FillCircle(cx, h / 2.0f, r + 2, DT_Rgb(0x2A1A0A));
        canvas.FillCircle(cx, h / 2.0f, r, DT_Mix(DT_Rgb(colour), DT_Rgb(0xFFFFFF), 0.1f * i));
    }
}

// For pictures that fill their whole rectangle: the canvas is covered with a dark colour instead
// of the key before the panel goes on.
void PaintDarkPanel(CCanvas& canvas)
{
    canvas.VerticalGradient(0, 0, canvas.Width(), canvas.Height(), DT_Rgb(0x20180E), DT_Rgb(0x20180E));
    DT_PaintPanel(canvas, 0, 0, canvas.Width(), canvas.Height(), 0.95f);
}

// An event's picture: a framed dark sheet; a question's has room for its two buttons below.
void PaintEvent(CCanvas& canvas)
{
    canvas.VerticalGradient(0, 0, canvas.Width(), canvas.Height(), DT_Rgb(0x1A140C), DT_Rgb(0x0E0A06));
    DT_PaintPanel(canvas, 0, 0, canvas.Width(), canvas.Height(), 0.95f);
    canvas.Emblem(60.0f, canvas.Height() - 60.0f, 36, DT_Rgb(0xE8C872), DT_Rgb(0x6A1A14));
}

// The names the second map's catalogue gives its pictures, looked up as the screen looks them up.
std::vector<std::string> EventPictureNames()
{
    // The lookup depends on these two globals, which belong to the whole program. They are set to
    // the second map of this edition for the loop and put back afterwards; a return added in
    // between must restore them too.
    const DWORD dwSaved = g_dwEditionFlags;
    const BYTE bSavedMap = g_bFirstWorldMap;
    // The mask's bits are cleared before this edition's flag is added, so no other rooted edition
    // stays selected beside it.
    g_dwEditionFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;
    g_bFirstWorldMap = 0;
    std::vector<std::string> names;
    // An id whose name is null or empty is passed over, so the result may be shorter than this
    // list. Names are copied into strings and stay valid once the globals are restored.
    for (int nFileID : {10154, 10155, 10156, 10157, 10158, 10159, 10160, 10161, 10162, 10163, 10164,
                        10165, 10166, 10167, 10168, 10202, 10203, 10204, 10205, 10206, 10207, 10208,
                        10209, 10210, 10211, 10233, 10236, 10237, 10238, 215,   216})
        if (const char* pName = FILE_GetFileName(nFileID); pName && *pName)
            names.emplace_back(pName);
    g_dwEditionFlags = dwSaved;
    g_bFirstWorldMap = bSavedMap;
    return names;
}

// The title and the panel go on after the vignette, so neither is darkened by it, and the grain
// comes last to lie over everything.
void PaintStart(CCanvas& canvas, const char16_t* pTitle)
{
    DT_PaintLandscape(canvas, 0.6f, 0.3f);
    canvas.Vignette(0.5f);
    DT_PaintPanel(canvas, 80, 590, 944, 740, 0.85f);
    canvas.DrawTextCentred(pTitle, MAP_WIDTH / 2, 160, DT_TitleStyle(56));
    canvas.Grain(0.05f, 97);
}
} // namespace

// Each call below makes one independent file. Sheet widths are written as cells times cell width,
// and that cell count must agree with the one its painter uses, or the plates fall across the cell
// borders.
void DT_BuildWorld2Images(CBuildContext& context)
{
    // File names count the parts from 1 while the painter counts from 0: part 0 is lettered "Part
    // I" and goes to lvl1.
    for (int nPart = 0; nPart < 4; ++nPart)
        BuildMapJpeg(context, Path("bexa_wrld_bkgnd_lvl" + std::to_string(nPart + 1) + ".jpg"),
                     [nPart](CCanvas& c) { PaintMap(c, nPart); });
    DT_BuildPicture(context, Path("bexa_wrld_region_defaultcastle.BMP"), 3 * 90, 64,
                    [](CCanvas& c) { PaintRegion(c, 0x9A8A5A); });
    DT_BuildPicture(context, Path("bexa_wrld_region_defaultbattle.BMP"), 3 * 90, 64,
                    [](CCanvas& c) { PaintRegion(c, 0x7A8A4A); });
    for (int i = 0; i < 10; ++i)
    {
        const uint32_t colour = CLAN_COLOURS[i];
        DT_BuildPicture(context, Path(std::string("bexa_wrld_clan_flag_") + CLAN_FLAGS[i] + ".BMP"), 8 * 28, 28,
                        [colour](CCanvas& c) { PaintFlag(c, colour); });
        // The loop walks two differently ordered lists at once, so the panel picture takes its
        // colour through CLAN_PICTURE_COLOUR and not from entry i.
        const uint32_t picture = CLAN_COLOURS[CLAN_PICTURE_COLOUR[i]];
        DT_BuildPicture(context,
                        Path(std::string("territoryInfo\\bexa_wrld_territoryInfo_") + CLAN_PICTURES[i] + ".BMP"), 48,
                        48, [picture](CCanvas& c) { PaintIcon(c, 1, picture); });
    }
    char name[96];
    for (int nSet = 7; nSet <= 39; ++nSet)
    {
        // Three series share the sets: 7 to 22 become C01 to C16, 23 to 36 become F01 to F14, and
        // 37 to 39 become S01 to S03. Set 23, for example, is past 22, so it gets F and 23 - 22 =
        // 1.
        const char cKind = nSet <= 22 ? 'C' : nSet <= 36 ? 'F' : 'S';
        const int nNumber = nSet <= 22 ? nSet - 6 : nSet <= 36 ? nSet - 22 : nSet - 36;
        std::snprintf(name, sizeof(name), "territoryInfo\\bexa_wrld_territoryInfo_%c%02d.BMP", cKind, nNumber);
        DT_BuildPicture(context, Path(name), 403, 250, PaintDarkPanel);
    }
    DT_BuildPicture(context, Path("bexa_wrld_interface_bkgnd.BMP"), 468, 160, PaintDarkPanel);
    DT_BuildPicture(context, Path("bexa_wrld_interface_bkgnd_2.BMP"), 469, 146, PaintDarkPanel);
    DT_BuildPicture(context, Path("bexa_wrld_interface_panel.BMP"), 403, 22, PaintDarkPanel);
    DT_BuildPicture(context, Path("bexa_wrld_ClanInfoPanel.BMP"), 494, 88, PaintDarkPanel);
    DT_BuildPicture(context, Path("bexa_wrld_NationInfoPanel.BMP"), 318, 124, PaintDarkPanel);
    DT_BuildPicture(context, Path("bexa_wrld_interface_temple_btn.BMP"), 3 * 44, 44,
                    [](CCanvas& c) { PaintIcon(c, 3, 0xA83A3A); });
    DT_BuildPicture(context, Path("bexa_wrld_interface_spa_btn.BMP"), 3 * 44, 44,
                    [](CCanvas& c) { PaintIcon(c, 3, 0x3A7AA8); });
    DT_BuildPicture(context, Path("bexa_wrld_merchant_popup.bmp"), 403, 250, PaintDarkPanel);
    DT_BuildPicture(context, Path("bexa_wrld_interface_button.BMP"), 3 * 150, 20,
                    [](CCanvas& c) { PaintPlates(c, 3, 0x5A3A20, 0x2A1A0E); });
    DT_BuildPicture(context, Path("bexa_wrld_unittype_btn.BMP"), 3 * 180, 28,
                    [](CCanvas& c) { PaintPlates(c, 3, 0x3A5A20, 0x1C2E10); });
    // Lies in the common picture folder, not under ROOT, so the path is written out in full
    // without Path.
    DT_BuildPicture(context, "Bexa\\images\\cmn\\cmn_btn_ok.bmp", 3 * 100, 32,
                    [](CCanvas& c) { PaintPlates(c, 3, 0x3A5A20, 0x1C2E10); });
    const std::pair<const char*, uint32_t> buildings[] = {
        {"farm", 0x6A9A3A}, {"samurai", 0xA83A2A}, {"mine", 0xC8A030}, {"blacksmith", 0x5A5A6A}};
    // The colour is copied into a named capture because a C++17 lambda cannot capture a structured
    // binding directly.
    for (const auto& [pName, colour] : buildings)
        DT_BuildPicture(context, Path(std::string("bexa_wrld_interface_") + pName + ".BMP"), 4 * 44, 44,
                        [nColour = colour](CCanvas& c) { PaintIcon(c, 4, nColour); });
    DT_BuildPicture(context, Path("bexa_wrld_interface_ninja.BMP"), 40, 40,
                    [](CCanvas& c) { PaintIcon(c, 1, 0x1A1A2A); });
    DT_BuildPicture(context, Path("bexa_wrld_interface_cityhall.BMP"), 44, 44,
                    [](CCanvas& c) { PaintIcon(c, 1, 0xB85A2A); });
    DT_BuildPicture(context, Path("bexa_wrld_interface_farm_wheel.BMP"), 8 * 24, 24,
                    [](CCanvas& c) { PaintIcon(c, 8, 0x8A6A3A); });
    DT_BuildPicture(context, Path("bexa_wrld_interface_gold.BMP"), 3 * 30, 30,
                    [](CCanvas& c) { PaintIcon(c, 3, 0xE8C040); });
    DT_BuildPicture(context, Path("bexa_wrld_icon_ninja.BMP"), 3 * 36, 36,
                    [](CCanvas& c) { PaintIcon(c, 3, 0x2A2A3A); });
    DT_BuildPicture(context, Path("bexa_wrld_icon_ninja_special.BMP"), 3 * 36, 36,
                    [](CCanvas& c) { PaintIcon(c, 3, 0x8A1A1A); });
    DT_BuildPicture(context, Path("bexa_wrld_interface_icon_GameStatus.BMP"), 320, 40, PaintDarkPanel);
    const std::pair<const char*, uint32_t> seasons[] = {{"bexa_wrld_interface_icon_winter_snow.bmp", 0xE8F0F8},
                                                        {"bexa_wrld_interface_icon_fall_leaves.bmp", 0xC86A1A},
                                                        {"bexa_wrld_interface_icon_spring_sakura.bmp", 0xF0A0C0},
                                                        {"Bexa_wrld_interface_icon_summer_fireworks.bmp", 0xF0D040}};
    for (const auto& [pName, colour] : seasons)
        DT_BuildPicture(context, Path(pName), 32, 32, [nColour = colour](CCanvas& c) { PaintIcon(c, 1, nColour); });
    for (const std::string& picture : EventPictureNames())
    {
        // The catalogue's names are already full paths, so Path is not applied. The name alone
        // decides the kind of picture: "_small" marks a button sheet, anything else gets the large
        // event sheet. The search is case-sensitive.
        if (picture.find("_small") != std::string::npos)
        {
            // The questions' answers: a plate without its word would not tell one from the other.
            const char16_t* pWord = picture.find("cancel") != std::string::npos ? u"Cancel" : u"OK";
            DT_BuildPicture(context, picture, 3 * 90, 28,
                            [pWord](CCanvas& c)
                            {
                                PaintPlates(c, 3, 0x3A5A20, 0x1C2E10);
                                // The word is centred in each 90-pixel cell, at x = 45, 135 and
                                // 225, after the plates so that they do not cover it. The 90 must
                                // match the cell width in the sheet's size.
                                for (int nCell = 0; nCell < 3; ++nCell)
                                    c.DrawTextCentred(pWord, 90 * nCell + 45, 19, DT_BodyStyle(14, true));
                            });
        }
        else
            DT_BuildPicture(context, picture, 600, 340, PaintEvent);
    }
    // The keys are text because the third part has two start pictures, 3a and 3b, which makes five
    // pictures for four parts.
    const std::pair<const char*, const char16_t*> starts[] = {{"1", u"The First Campaign"},
                                                              {"2", u"The Second Campaign"},
                                                              {"3a", u"The Western Road"},
                                                              {"3b", u"The Eastern Road"},
                                                              {"4", u"The Last Campaign"}};
    for (const auto& [pPart, pTitle] : starts)
        DT_BuildPicture(context, Path(std::string("event\\Events_campaign_start_") + pPart + ".BMP"), MAP_WIDTH,
                        MAP_HEIGHT, [pText = pTitle](CCanvas& c) { PaintStart(c, pText); });
}
