// The pictures of the mission series' menu and briefing (under "Yarv\"): the menu's panel with the
// series' crest and the box of the difficulty choice, its movie backdrop, the selection buttons
// (plain and chosen), the briefing's map of the series' land, its dialog strip and mission
// picture, the border layer and one army-movement layer per mission (arrows from the series'
// start point towards the mission's field), all drawn here.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "PictureFile.h"
#include "Scenery.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr int SERIES_SCREEN_WIDTH = 1024;
constexpr int SERIES_SCREEN_HEIGHT = 768;
constexpr int SERIES_RADIO_SIZE = 24;
constexpr int SERIES_STRIP_HEIGHT = 200;
constexpr int SERIES_PICTURE_WIDTH = 180;
constexpr int SERIES_PICTURE_HEIGHT = 130;
constexpr int SERIES_BORDER_WIDTH = 820;
constexpr int SERIES_BORDER_HEIGHT = 480;
constexpr int SERIES_ARMY_WIDTH = 260;
constexpr int SERIES_ARMY_HEIGHT = 200;
constexpr int SERIES_MISSIONS = 30;
const char* const SERIES_ROOT = "Yarv\\Images\\";

std::string SeriesPath(const std::string& relative)
{
    return SERIES_ROOT + relative;
}

// The menu's panel covers the main menu: the land at dusk under the series' crest and title, a
// box behind the difficulty choice and a plate under OK.
void PaintMenuPanel(CCanvas& c)
{
    DT_PaintLandscape(c, 0.3f, 0.1f);
    c.Vignette(0.7f);
    c.Emblem(SERIES_SCREEN_WIDTH / 2.0f, 330, 220, DT_Rgb(0xC8A860), DT_Rgb(0x4A1A12));
    c.DrawTextCentred(u"The Thirty Missions", SERIES_SCREEN_WIDTH / 2, 480, DT_TitleStyle(52));
    c.DrawTextCentred(u"A campaign told battle by battle", SERIES_SCREEN_WIDTH / 2, 550, DT_BodyStyle(24, false));
    DT_PaintPanel(c, 20, 10, 440, 130, 0.9f);
    DT_PaintPanel(c, 700, 690, 1010, 758, 0.8f);
}

void PaintMovieBackdrop(CCanvas& c)
{
    c.VerticalGradient(0, 0, c.Width(), c.Height(), DT_Rgb(0x0A0806), DT_Rgb(0x1A120A));
    c.Emblem(c.Width() / 2.0f, c.Height() / 2.0f, 180, DT_Rgb(0x8A7040), DT_Rgb(0x2A1A10));
}

// Two cells: an empty ring and a ring with its gem.
void PaintRadio(CCanvas& c)
{
    for (int nCell = 0; nCell < 2; ++nCell)
    {
        const float cx = nCell * SERIES_RADIO_SIZE + SERIES_RADIO_SIZE / 2.0f, cy = SERIES_RADIO_SIZE / 2.0f;
        c.FillCircle(cx, cy, 10.5f, DT_Rgb(0x2A1A0A));
        c.Ring(cx, cy, 9.5f, 2.5f, DT_DialogGold());
        if (nCell == 1)
            c.FillCircle(cx, cy, 5.5f, DT_Rgb(0xC83A1A));
    }
    DT_KeyTheEdges(c);
}

// The series' land: hills and rivers on parchment, the border and army layers drawn over it.
void PaintMissionMap(CCanvas& c)
{
    DT_PaintLandscape(c, 0.4f, 0.15f);
    c.Vignette(0.6f);
    DT_PaintParchment(c, 90, 45, 930, 545);
    for (int i = 0; i < 9; ++i)
    {
        const float x = 160.0f + 85.0f * i, y = 120.0f + 40.0f * std::sin(i * 1.3f);
        c.FillPolygon({{x - 40, y + 30}, {x, y - 20}, {x + 40, y + 30}}, DT_Rgb(0x8A7A5A, 0.7f));
    }
    c.Line(120, 420, 900, 300, 5, DT_Rgb(0x3A5A7A, 0.8f));
    c.Line(480, 60, 520, 540, 4, DT_Rgb(0x3A5A7A, 0.8f));
    c.Bevel(90, 45, 930, 545, 3, 0.5f, true);
}

void PaintStrip(CCanvas& c)
{
    c.VerticalGradient(0, 0, c.Width(), c.Height(), DT_Rgb(0x2A1E12), DT_Rgb(0x120C08));
    // The description's light letters read on a dark panel.
    DT_PaintPanel(c, 100, 50, 790, 190, 0.95f);
    c.Bevel(0, 0, c.Width(), c.Height(), 3, 0.4f);
}

void PaintMissionPicture(CCanvas& c)
{
    c.VerticalGradient(0, 0, c.Width(), c.Height(), DT_Rgb(0x4A6A8A), DT_Rgb(0xC89A60));
    c.FillPolygon({{0, 100}, {60, 60}, {120, 90}, {180, 50}, {180, 130}, {0, 130}}, DT_Rgb(0x2A3A1A));
    c.FillRoundRect(120, 40, 140, 90, 2, DT_Rgb(0x1A1A1A));
    c.Bevel(0, 0, c.Width(), c.Height(), 3, 0.5f);
}

// The land's borders: dashed red lines between the provinces.
void PaintBorders(CCanvas& c)
{
    const SColor red = DT_Rgb(0x9A1A1A, 0.9f);
    for (int i = 0; i < 24; ++i)
    {
        const float x = 40.0f + i * 32.0f;
        c.Line(x, 160 + 30 * std::sin(i * 0.7f), x + 18, 160 + 30 * std::sin(i * 0.7f + 0.5f), 3, red);
        c.Line(x, 330 + 25 * std::cos(i * 0.5f), x + 18, 330 + 25 * std::cos(i * 0.5f + 0.4f), 3, red);
    }
    for (int i = 0; i < 13; ++i)
    {
        const float y = 20.0f + i * 34.0f;
        c.Line(400 + 20 * std::sin(i * 0.9f), y, 400 + 20 * std::sin(i * 0.9f + 0.4f), y + 20, 3, red);
    }
    DT_KeyTheEdges(c);
}

// An arrow that bends by the mission, from the layer's lower left towards its upper right.
void PaintArmyMovement(CCanvas& c, int nIndex)
{
    const float bend = static_cast<float>((nIndex * 37) % 80) - 40.0f;
    const SColor blue = DT_Rgb(0x1A3A9A), black = DT_Rgb(0x101010);
    const float x0 = 30, y0 = SERIES_ARMY_HEIGHT - 30.0f, x1 = SERIES_ARMY_WIDTH - 50.0f, y1 = 40;
    const float mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2 - bend / 2;
    c.Line(x0, y0, mx, my, 9, black);
    c.Line(mx, my, x1, y1, 9, black);
    c.Line(x0, y0, mx, my, 6, blue);
    c.Line(mx, my, x1, y1, 6, blue);
    c.FillPolygon({{x1 + 26, y1 - 14}, {x1 - 6, y1 - 16}, {x1 + 8, y1 + 14}}, blue);
    DT_KeyTheEdges(c);
}
} // namespace

void DT_BuildMissionSeriesImages(CBuildContext& context)
{
    DT_BuildPicture(context, SeriesPath("menu\\CMenu_Bkgrnd.bmp"), SERIES_SCREEN_WIDTH, SERIES_SCREEN_HEIGHT,
                    PaintMenuPanel);
    DT_BuildPicture(context, SeriesPath("menu\\avi_bkgrnd.bmp"), SERIES_SCREEN_WIDTH, SERIES_SCREEN_HEIGHT,
                    PaintMovieBackdrop);
    DT_BuildDialogPicture(context, SeriesPath("wrld\\wrld_btn_selection_button.BMP"), 2 * SERIES_RADIO_SIZE,
                          SERIES_RADIO_SIZE, PaintRadio, true);
    DT_BuildPicture(context, SeriesPath("mission\\mission_Bkgnd_start.BMP"), SERIES_SCREEN_WIDTH, SERIES_SCREEN_HEIGHT,
                    PaintMissionMap);
    DT_BuildPicture(context, SeriesPath("mission\\mission_dialog_bkgnd.bmp"), SERIES_SCREEN_WIDTH, SERIES_STRIP_HEIGHT,
                    PaintStrip);
    DT_BuildPicture(context, SeriesPath("mission\\dummy.bmp"), SERIES_PICTURE_WIDTH, SERIES_PICTURE_HEIGHT,
                    PaintMissionPicture);
    DT_BuildDialogPicture(context, SeriesPath("mission\\Mission_border_map_Layer.BMP"), SERIES_BORDER_WIDTH,
                          SERIES_BORDER_HEIGHT, PaintBorders, true);
    for (int n = 0; n <= SERIES_MISSIONS; ++n)
    {
        char name[96];
        if (n == 0)
            std::snprintf(name, sizeof(name), "mission\\Mission_army_movement_layer_start.BMP");
        else
            std::snprintf(name, sizeof(name), "mission\\Mission_army_movement_layer_%02d.BMP", n);
        DT_BuildDialogPicture(
            context, SeriesPath(name), SERIES_ARMY_WIDTH, SERIES_ARMY_HEIGHT,
            [n](CCanvas& c) { PaintArmyMovement(c, n); }, true);
    }
}
