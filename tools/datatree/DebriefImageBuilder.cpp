// The mission debriefing's pictures, drawn by code: the four mission pictures (a war camp at dusk,
// a castle on its hill, a pass between mountains, a shore) with their blurred versions, which the
// screen dissolves into; each mission's map unrolling over five frames; the green and red arrows
// of the two sides drawing out over five frames; each mission's name (and its second line) on a
// strip; the emblem behind the names; the panel of the conversation and its continue marker.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "GlyphRaster.h"
#include "PictureFile.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// Each picture is described by a path, a size and a painter lambda handed to DT_BuildPicture; the
// painters in the unnamed namespaces only draw on the canvas they receive and keep no state. Two
// separate entry points, one for the debriefing and one for the story event, list the pictures.
// Animations and button states are sheets whose cells stand side by side, so a painter moves right
// by one cell width per step. Painter and sheet size share the same constants and must change
// together.
constexpr int DEBRIEF_MISSIONS = 30;
// Width of one frame, not of the sheet: five frames give a picture of 3100 by 330.
constexpr int DEBRIEF_MAP_WIDTH = 620;
constexpr int DEBRIEF_MAP_HEIGHT = 330;
constexpr int DEBRIEF_FRAMES = 5;
constexpr int DEBRIEF_ARROW_WIDTH = 300;
constexpr int DEBRIEF_ARROW_HEIGHT = 120;
constexpr int DEBRIEF_NAME_WIDTH = 1024;
constexpr int DEBRIEF_NAME_HEIGHT = 120;
constexpr int DEBRIEF_ENGLISH_NAME_HEIGHT = 40;
constexpr int DEBRIEF_SYMBOL_SIZE = 180;
constexpr int DEBRIEF_DIALOG_WIDTH = 1024;
constexpr int DEBRIEF_DIALOG_HEIGHT = 200;
constexpr int DEBRIEF_MARKER_SIZE = 24;

struct SDebriefScene
{
    int nNumber;
    uint32_t sky;
    uint32_t ground;
    int nKind; // 0 camp, 1 castle, 2 pass, 3 shore
};
// The numbers go into the file names and are no index: there is no 4, and the shore is 5.
constexpr SDebriefScene DEBRIEF_SCENES[] = {
    {1, 0x5A3A48, 0x2A3A22, 0}, {2, 0x6A7A9A, 0x3A4A2A, 1}, {3, 0x8A8A9A, 0x4A4036, 2}, {5, 0x7A9AB0, 0x7A6A4A, 3}};

// Shapes are painted back to front, so the order of calls decides what covers what. The blurred
// version is not filtered: it is the same scene with a stronger vignette and a veil, so every
// outline stays in place between the two.
void PaintDebriefScene(CCanvas& c, const SDebriefScene& scene, bool bBlurred)
{
    c.VerticalGradient(0, 0, SCREEN_WIDTH, 420, DT_Rgb(scene.sky), DT_Rgb(0xD0B890));
    c.VerticalGradient(0, 420, SCREEN_WIDTH, SCREEN_HEIGHT, DT_Rgb(scene.ground), DT_Rgb(0x141008));
    switch (scene.nKind)
    {
    case 0:
        for (int i = 0; i < 7; ++i)
        {
            // Tents 100 wide stand every 140 pixels: the first from x 90 to 190, the last from 930
            // to 1030, each with a fire glowing below its middle.
            const float x = 90.0f + i * 140.0f;
            c.FillPolygon({{x, 470}, {x + 50, 390}, {x + 100, 470}}, DT_Rgb(0xC8B48A));
            c.Glow(x + 50, 480, 30, DT_Rgb(0xFF9030, 0.6f));
        }
        break;
    case 1:
        c.FillPolygon({{200, 430}, {512, 300}, {824, 430}}, DT_Rgb(0x3A3A2A));
        c.FillRoundRect(400, 220, 624, 320, 4, DT_Rgb(0x7A7468));
        // The battlements start at x 392, 464, 536 and 608, each 32 wide. They reach down to y
        // 240, 20 below the top of the wall, so no gap shows between them.
        for (int i = 0; i < 4; ++i)
            c.FillRoundRect(392.0f + i * 72.0f, 190, 424.0f + i * 72.0f, 240, 2, DT_Rgb(0x6A6458));
        break;
    case 2:
        // The feet lie at y 440, 20 below the horizon at 420, so no sky shows under the mountains.
        // The gap from x 480 to 540 is the pass.
        c.FillPolygon({{0, 440}, {260, 150}, {480, 440}}, DT_Rgb(0x4A4A56));
        c.FillPolygon({{540, 440}, {780, 120}, {1024, 440}}, DT_Rgb(0x42424E));
        break;
    // Takes kind 3 and any unlisted kind. The water starts at y 400 and so covers the last 20 rows
    // of sky as well as the upper ground.
    default:
        c.VerticalGradient(0, 400, SCREEN_WIDTH, 520, DT_Rgb(0x3A6A8A), DT_Rgb(0x6A8AA0));
        break;
    }
    // The second argument depends on the scene alone (41 for scene 1, 45 for scene 5), so the
    // plain and blurred versions are grained with equal values.
    c.Grain(0.03f, 40 + scene.nNumber);
    c.Vignette(bBlurred ? 0.6f : 0.3f);
    if (bBlurred)
    {
        // A veil over the picture: the screen's texts stand out against it.
        CCanvas veil(SCREEN_WIDTH, SCREEN_HEIGHT, DT_Rgb(0x201810));
        c.Composite(veil, 0.45f);
    }
}

// A map on parchment that unrolls from the left over the frames: the coast, the rivers, the road
// of the mission's armies.
void PaintMissionMap(CCanvas& c, int nMission)
{
    for (int frame = 0; frame < DEBRIEF_FRAMES; ++frame)
    {
        const float x0 = static_cast<float>(frame * DEBRIEF_MAP_WIDTH);
        // The unrolled width grows by 124 a frame: 124, 248, 372, 496, 620. The cast makes the
        // division a floating one, so other sizes would not be cut to whole pixels.
        const float shown = DEBRIEF_MAP_WIDTH * (frame + 1) / static_cast<float>(DEBRIEF_FRAMES);
        c.FillRoundRect(x0 + 2, 2, x0 + shown - 2, DEBRIEF_MAP_HEIGHT - 2, 6, DT_Rgb(0xE8D8B0));
        for (int i = 0; i < 6; ++i)
        {
            // The height depends on the mission and the line but not on the frame, so a line
            // starts at the same height in all five frames while the map unrolls.
            const float y = 40.0f + 45.0f * i + 10.0f * std::sin(static_cast<float>(nMission + i));
            // Keeps a line from ending left of its start on a very narrow strip; the narrowest is
            // now 124, so every frame passes. The right ends fall at 104, 228, 352, 476 and 580,
            // the last held back by the limit.
            if (shown > 60)
                c.Line(x0 + 20, y, x0 + std::min(shown - 20, 580.0f), y + 20 * std::cos(static_cast<float>(i)), 2,
                       DT_Rgb(i % 2 ? 0x6A8AB0 : 0x8A7A5A));
        }
        c.Bevel(frame * DEBRIEF_MAP_WIDTH, 0, frame * DEBRIEF_MAP_WIDTH + static_cast<int>(shown), DEBRIEF_MAP_HEIGHT,
                3, 0.4f);
    }
}

void PaintArrow(CCanvas& c, uint32_t rgb)
{
    for (int frame = 0; frame < DEBRIEF_FRAMES; ++frame)
    {
        const float x0 = static_cast<float>(frame * DEBRIEF_ARROW_WIDTH);
        // The shaft grows through 52, 104, 156, 208 and 260. The 40 taken off leave room for the
        // 10 before it and the head of 20 after it: the last tip is at 290 of 300.
        const float length = (DEBRIEF_ARROW_WIDTH - 40) * (frame + 1) / static_cast<float>(DEBRIEF_FRAMES);
        const float y = DEBRIEF_ARROW_HEIGHT / 2.0f;
        c.Line(x0 + 10, y, x0 + 10 + length, y, 14, DT_Rgb(rgb));
        c.FillPolygon({{x0 + 10 + length, y - 22}, {x0 + 30 + length, y}, {x0 + 10 + length, y + 22}}, DT_Rgb(rgb));
    }
}

// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st, 22nd.
std::string DebriefOrdinal(int nNumber)
{
    // Remainder and division run left to right, giving the tens digit: 112 becomes 12, then 1.
    // That digit rules out the teens in each branch below, so 12 gives "12th" but 22 gives "22nd".
    const int nTens = nNumber % 100 / 10;
    const int nUnits = nNumber % 10;
    const char* pSuffix = "th";
    if (nTens != 1 && nUnits == 1)
        pSuffix = "st";
    else if (nTens != 1 && nUnits == 2)
        pSuffix = "nd";
    else if (nTens != 1 && nUnits == 3)
        pSuffix = "rd";
    return std::to_string(nNumber) + pSuffix;
}

void PaintNameStrip(CCanvas& c, int nMission, bool bSecondLine, const STextStyle& style)
{
    // Must equal the height the caller gives the picture for the same kind of strip, since the
    // gradient and the text position are worked out from it.
    const int nHeight = bSecondLine ? DEBRIEF_ENGLISH_NAME_HEIGHT : DEBRIEF_NAME_HEIGHT;
    c.VerticalGradient(0, 0, DEBRIEF_NAME_WIDTH, nHeight, DT_Rgb(0x100C08), DT_Rgb(0x2A2014));
    const std::string text = bSecondLine ? "The " + DebriefOrdinal(nMission) + " battle of the series"
                                         : "Mission " + std::to_string(nMission);
    // Copying char by char into UTF-16 is right only because these texts are plain ASCII; accented
    // letters in UTF-8 would need a real conversion. The text is placed at y 80 on the tall strip
    // and 26 on the low one.
    c.DrawTextCentred(std::u16string(text.begin(), text.end()), DEBRIEF_NAME_WIDTH / 2, nHeight * 2 / 3, style);
}
} // namespace

void DT_BuildDebriefImages(CBuildContext& context)
{
    // One buffer serves all the numbered names and is overwritten each time, so each build call
    // follows its own snprintf. The longest name has 42 characters.
    char name[128];
    for (const SDebriefScene& scene : DEBRIEF_SCENES)
        for (bool bBlurred : {false, true})
        {
            // The precision pads to two digits, so scene 1 gives debrief_Bkgnd01.bmp and
            // debrief_Bkgnd01_blurred.bmp. The mission files below use a plain number, as in
            // mission1_name.bmp.
            std::snprintf(name, sizeof(name), "images\\debrief\\debrief_Bkgnd%.2d%s.bmp", scene.nNumber,
                          bBlurred ? "_blurred" : "");
            DT_BuildPicture(context, DT_EditionPath(name), SCREEN_WIDTH, SCREEN_HEIGHT,
                            [&scene, bBlurred](CCanvas& c) { PaintDebriefScene(c, scene, bBlurred); });
        }
    STextStyle title;
    title.fontFile = DT_FindSystemFont("DejaVuSerif.ttf");
    title.pixelSize = 56;
    title.color = DT_Rgb(0xE8D8A8);
    title.shadow = DT_Rgb(0x000000, 0.8f);
    // Copied once the title is complete, so font, colour and shadow are shared and only the size
    // differs. A field set on the title after this line would not reach the second style.
    STextStyle second = title;
    second.pixelSize = 22;
    // Missions count from 1 to 30 inclusive, and the same number appears in the file name and in
    // the painted text.
    for (int nMission = 1; nMission <= DEBRIEF_MISSIONS; ++nMission)
    {
        std::snprintf(name, sizeof(name), "Images\\debrief\\debrief_map_mission%d.bmp", nMission);
        DT_BuildPicture(context, DT_EditionPath(name), DEBRIEF_FRAMES * DEBRIEF_MAP_WIDTH, DEBRIEF_MAP_HEIGHT,
                        [nMission](CCanvas& c) { PaintMissionMap(c, nMission); });
        std::snprintf(name, sizeof(name), "images\\debrief\\mission%d_name.bmp", nMission);
        // The lambda refers to the local style instead of copying it, so it must have run before
        // this function returns.
        DT_BuildPicture(context, DT_EditionPath(name), DEBRIEF_NAME_WIDTH, DEBRIEF_NAME_HEIGHT,
                        [nMission, &title](CCanvas& c) { PaintNameStrip(c, nMission, false, title); });
        std::snprintf(name, sizeof(name), "images\\debrief\\mission%d_name_eng.bmp", nMission);
        DT_BuildPicture(context, DT_EditionPath(name), DEBRIEF_NAME_WIDTH, DEBRIEF_ENGLISH_NAME_HEIGHT,
                        [nMission, &second](CCanvas& c) { PaintNameStrip(c, nMission, true, second); });
    }
    DT_BuildPicture(context, DT_EditionPath("Images\\Debrief\\debrief_arrow_green.bmp"),
                    DEBRIEF_FRAMES * DEBRIEF_ARROW_WIDTH, DEBRIEF_ARROW_HEIGHT,
                    [](CCanvas& c) { PaintArrow(c, 0x30A040); });
    DT_BuildPicture(context, DT_EditionPath("Images\\Debrief\\debrief_arrow_red.bmp"),
                    DEBRIEF_FRAMES * DEBRIEF_ARROW_WIDTH, DEBRIEF_ARROW_HEIGHT,
                    [](CCanvas& c) { PaintArrow(c, 0xC03020); });
    DT_BuildPicture(context, DT_EditionPath("images\\debrief\\debrief_bkgnd_symbol.bmp"), DEBRIEF_SYMBOL_SIZE,
                    DEBRIEF_SYMBOL_SIZE,
                    [](CCanvas& c)
                    {
                        c.Emblem(DEBRIEF_SYMBOL_SIZE / 2.0f, DEBRIEF_SYMBOL_SIZE / 2.0f, DEBRIEF_SYMBOL_SIZE / 2.5f,
                                 DT_Rgb(0x8A7040), DT_Rgb(0x3A2A18));
                    });
    DT_BuildPicture(context, DT_EditionPath("images\\debrief\\debriefing_dialog_bkgnd.bmp"), DEBRIEF_DIALOG_WIDTH,
                    DEBRIEF_DIALOG_HEIGHT,
                    [](CCanvas& c)
                    {
                        // The dialog draws its whole picture: a panel over all of it leaves no
                        // black band between the mission's picture and the text.
                        c.FillRoundRect(4, 4, DEBRIEF_DIALOG_WIDTH - 4, DEBRIEF_DIALOG_HEIGHT - 4, 8,
                                        DT_Rgb(0x2A2014, 0.92f));
                        c.Bevel(4, 4, DEBRIEF_DIALOG_WIDTH - 4, DEBRIEF_DIALOG_HEIGHT - 4, 3, 0.5f);
                    });
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\cmn_dialog_jump.bmp"), 6 * DEBRIEF_MARKER_SIZE,
                    DEBRIEF_MARKER_SIZE,
                    [](CCanvas& c)
                    {
                        for (int cell = 0; cell < 6; ++cell)
                        {
                            const float x = cell * DEBRIEF_MARKER_SIZE + DEBRIEF_MARKER_SIZE / 2.0f;
                            // Evaluated as (cell % 3) * 3, so y runs 6, 9, 12 and again 6, 9, 12:
                            // the marker sinks in three steps, twice over the six cells. Its
                            // lowest tip is at 22, inside the 24 pixel cell.
                            const float y = 6.0f + cell % 3 * 3.0f;
                            c.FillPolygon({{x - 8, y}, {x + 8, y}, {x, y + 10}}, DT_Rgb(0xE8C860));
                        }
                    });
}

namespace
{
constexpr int EVENT_PANEL_WIDTH = 1024;
constexpr int EVENT_PANEL_HEIGHT = 300;
constexpr int EVENT_BALLOON_WIDTH = 660;
constexpr int EVENT_BALLOON_HEIGHT = 100;
// Width of one state's cell; the sheet is three of them, 660 pixels.
constexpr int EVENT_BUTTON_WIDTH = 220;
constexpr int EVENT_BUTTON_HEIGHT = 36;

void PaintBalloon(CCanvas& c, bool bLeft)
{
    c.FillRoundRect(10, 4, EVENT_BALLOON_WIDTH - 4, EVENT_BALLOON_HEIGHT - 4, 18, DT_Rgb(0xF0E8D0));
    // The tail's base lies inside the body, which spans x 10 to 656: at 12 on the left, at 646 on
    // the right. Both have the same colour, so they merge without a seam, and the tip touches the
    // picture's edge at x 0 or 660.
    const float x = bLeft ? 12.0f : EVENT_BALLOON_WIDTH - 14.0f;
    c.FillPolygon({{x, 30}, {bLeft ? 0.0f : static_cast<float>(EVENT_BALLOON_WIDTH), 50}, {x, 60}}, DT_Rgb(0xF0E8D0));
}
} // namespace

// The story event's pictures: the council tent, the panel behind the description, the two word
// balloons (tail left, tail right) and the wide answer buttons (normal, highlighted, pressed).
void DT_BuildEventScreenImages(CBuildContext& context)
{
    DT_BuildPicture(context, DT_EditionPath("images\\event\\event_Bkgnd01.bmp"), SCREEN_WIDTH, SCREEN_HEIGHT,
                    [](CCanvas& c)
                    {
                        c.VerticalGradient(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, DT_Rgb(0x5A3A24), DT_Rgb(0x1A100A));
                        // The shapes here use fixed coordinates around x 512, laid out for a
                        // picture 1024 wide; unlike the gradient they do not follow SCREEN_WIDTH.
                        c.FillPolygon({{0, 0}, {512, 90}, {1024, 0}}, DT_Rgb(0x7A5A3A));
                        c.FillRoundRect(262, 560, 762, 620, 6, DT_Rgb(0x4A3020));
                        // Painted after the plate at y 560 to 620, so that the light falls over it
                        // too.
                        c.Glow(512, 500, 260, DT_Rgb(0xFFB060, 0.25f));
                        c.Grain(0.03f, 61);
                        c.Vignette(0.4f);
                    });
    DT_BuildPicture(context, DT_EditionPath("images\\event\\event_text_Bkgnd.bmp"), EVENT_PANEL_WIDTH,
                    EVENT_PANEL_HEIGHT,
                    [](CCanvas& c)
                    {
                        // Centred in the 1024 by 300 picture, with 190 left free at each side and
                        // 40 above and below; the bevel has to use the same corners.
                        c.FillRoundRect(190, 40, 834, 260, 10, DT_Rgb(0xE8D8B0));
                        c.Bevel(190, 40, 834, 260, 3, 0.4f);
                    });
    DT_BuildPicture(context, DT_EditionPath("images\\event\\event_word_balloon_left.bmp"), EVENT_BALLOON_WIDTH,
                    EVENT_BALLOON_HEIGHT, [](CCanvas& c) { PaintBalloon(c, true); });
    DT_BuildPicture(context, DT_EditionPath("images\\event\\event_word_balloon_right.bmp"), EVENT_BALLOON_WIDTH,
                    EVENT_BALLOON_HEIGHT, [](CCanvas& c) { PaintBalloon(c, false); });
    DT_BuildPicture(context, DT_EditionPath("images\\cmn\\cmn_btn_ok_large.bmp"), 3 * EVENT_BUTTON_WIDTH,
                    EVENT_BUTTON_HEIGHT,
                    [](CCanvas& c)
                    {
                        // Indexed by cell in the sheet's order of normal, highlighted, pressed, so
                        // it needs one colour for each pass of the loop.
                        const uint32_t looks[] = {0x5A4628, 0x7A6238, 0x3A2E1A};
                        for (int cell = 0; cell < 3; ++cell)
                        {
                            const float x0 = static_cast<float>(cell * EVENT_BUTTON_WIDTH);
                            // The inset of 2 on each side keeps 4 pixels between the plates of
                            // neighbouring cells.
                            c.FillRoundRect(x0 + 2, 2, x0 + EVENT_BUTTON_WIDTH - 2, EVENT_BUTTON_HEIGHT - 2, 6,
                                            DT_Rgb(looks[cell]));
                            // The last argument is true only for the third cell, which gives the
                            // pressed button its sunken edge.
                            c.Bevel(cell * EVENT_BUTTON_WIDTH, 0, (cell + 1) * EVENT_BUTTON_WIDTH, EVENT_BUTTON_HEIGHT,
                                    2, 0.5f, cell == 2);
                        }
                    });
}
