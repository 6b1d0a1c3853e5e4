// The network lobby's pictures, drawn by code: the three screens' grounds (the join screen's
// game list and details, the host screen's map strip and settings, the set-up lobby's slots, army
// and chat, each a framed panel over the dusk landscape), the lobby's buttons, text boxes, list
// entries, arrows, ready marks and the chat box.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "JpegWriter.h"
#include "PurpleShades.h"
#include "Scenery.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int LOBBY_SCREEN_WIDTH = 1024;
constexpr int LOBBY_SCREEN_HEIGHT = 768;

struct SLobbyPanel
{
    int x0, y0, x1, y1;
};

void BuildLobbyJpeg(CBuildContext& context, const std::string& treePath, const std::vector<SLobbyPanel>& panels)
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    CCanvas canvas(LOBBY_SCREEN_WIDTH, LOBBY_SCREEN_HEIGHT, SColor{0, 0, 0, 1});
    DT_PaintLandscape(canvas, 0.55f, 0.3f);
    for (const SLobbyPanel& panel : panels)
        DT_PaintPanel(canvas, panel.x0, panel.y0, panel.x1, panel.y1, 0.85f);
    if (!DT_SaveJpeg(canvas, CBuildContext::PrepareOutput(treePath)))
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}

// A text box: its plain look, then its look with the focus (a lighter rim).
void PaintLobbyBox(CCanvas& c)
{
    const float w = c.Width() / 2.0f;
    for (int cell = 0; cell < 2; ++cell)
    {
        const float x = cell * w;
        c.FillRoundRect(x + 1, 1, x + w - 1, c.Height() - 1.0f, 4, DT_Rgb(cell ? 0xE8C860 : 0x8A6A30));
        c.FillRoundRect(x + 3, 3, x + w - 3, c.Height() - 3.0f, 3, DT_Rgb(0x1A140C));
    }
}

// An arrow in each of the cells, pointing up, down, left or right.
void PaintLobbyArrows(CCanvas& c, int nCells, float dx, float dy)
{
    const float w = static_cast<float>(c.Width()) / nCells;
    const float h = static_cast<float>(c.Height());
    for (int cell = 0; cell < nCells; ++cell)
    {
        const float cx = cell * w + w / 2, cy = h / 2, r = std::min(w, h) * 0.38f;
        c.FillRoundRect(cell * w + 1, 1, cell * w + w - 1, h - 1, 4, DT_Rgb(cell ? 0x6A4A20 : 0x3A2A18));
        const SPointF tip{cx + dx * r, cy + dy * r};
        const SPointF left{cx - dx * r * 0.6f - dy * r, cy - dy * r * 0.6f + dx * r};
        const SPointF right{cx - dx * r * 0.6f + dy * r, cy - dy * r * 0.6f - dx * r};
        c.FillPolygon({tip, left, right}, DT_Rgb(0xF2D88E));
    }
}

// A game list entry: a dark strip, then a highlighted one (chosen).
void PaintLobbyEntry(CCanvas& c)
{
    const float w = c.Width() / 2.0f;
    c.FillRoundRect(1, 1, w - 1, c.Height() - 1.0f, 4, DT_Rgb(0x2A2014, 0.9f));
    c.FillRoundRect(w + 1, 1, 2 * w - 1, c.Height() - 1.0f, 4, DT_Rgb(0x7A5A24, 0.95f));
}

// A row of the available-generals table: a dark strip, a highlighted one (picked), a lighter one.
void PaintLobbyGeneralRow(CCanvas& c)
{
    const float w = c.Width() / 3.0f;
    const uint32_t fills[] = {0x241A10, 0x7A5A24, 0x3A2C18};
    for (int cell = 0; cell < 3; ++cell)
    {
        c.FillRoundRect(cell * w + 1, 1, cell * w + w - 1, c.Height() - 1.0f, 3, DT_Rgb(0x5A4220, 0.95f));
        c.FillRoundRect(cell * w + 2, 2, cell * w + w - 2, c.Height() - 2.0f, 3, DT_Rgb(fills[cell], 0.95f));
    }
}

void PaintLobbyMark(CCanvas& c, uint32_t rgb, bool bTick)
{
    const float s = static_cast<float>(c.Width());
    c.FillCircle(s / 2, s / 2, s / 2 - 2, DT_Rgb(rgb));
    if (bTick)
    {
        c.Line(s * 0.28f, s * 0.52f, s * 0.45f, s * 0.7f, 3, DT_Rgb(0xFFFFFF));
        c.Line(s * 0.45f, s * 0.7f, s * 0.74f, s * 0.32f, 3, DT_Rgb(0xFFFFFF));
    }
    else
        c.Line(s * 0.3f, s * 0.5f, s * 0.7f, s * 0.5f, 3, DT_Rgb(0xFFFFFF));
}
// A slot's colour swatch in the three purples the colour table turns into each colour: pixel by
// pixel, without smoothing, so that every pixel is one the table knows.
void PaintLobbySwatch(CCanvas& c)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
        {
            const bool bEdge = x == 0 || y == 0 || x == c.Width() - 1 || y == c.Height() - 1;
            const bool bLight = !bEdge && (x == 1 || y == 1);
            c.Set(x, y, DT_Rgb(bEdge ? PURPLE_DARK : (bLight ? PURPLE_LIGHT : PURPLE_MID)));
        }
}
} // namespace

void DT_BuildLobbyImages(CBuildContext& context)
{
    BuildLobbyJpeg(context, DT_EditionPath("Images\\multi\\multiconnect_bkgnd.jpg"),
                   {{40, 40, 984, 200}, {40, 200, 600, 670}, {620, 200, 984, 670}});
    BuildLobbyJpeg(
        context, DT_EditionPath("Images\\multi\\multicreategame_bkgnd.jpg"),
        {{40, 70, 984, 130}, {20, 130, 1004, 340}, {40, 350, 560, 500}, {580, 350, 984, 500}, {40, 505, 560, 570}});
    BuildLobbyJpeg(context, DT_EditionPath("Images\\multi\\multisetup_bkgnd.jpg"),
                   {{40, 70, 820, 170}, {830, 90, 1000, 260}, {40, 280, 640, 680}, {660, 280, 984, 690}});
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\multi\\multiconnect_btn_HostJoin.bmp"), 3 * 96, 30,
        [](CCanvas& c) { DT_PaintDialogPlates(c, 0x3A5A20, 3); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\multi\\dlgCityMain_btn_ArmyReFill.bmp"), 3 * 200, 24,
        [](CCanvas& c) { DT_PaintDialogPlates(c, 0x5A3A20, 3); }, true);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\multi\\multiconnect_btn_IP_entry_box.bmp"), 2 * 180, 28,
                          PaintLobbyBox, false);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\multi\\multiconnect_btn_port_entry_box.bmp"), 2 * 90, 28,
                          PaintLobbyBox, false);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\multi\\multisetup_btn_ChatMessEntry_box.bmp"), 2 * 310, 28,
                          PaintLobbyBox, false);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\multi\\multiconnect_btn_gameList_entry.bmp"), 2 * 450, 30,
                          PaintLobbyEntry, true);
    const struct
    {
        const char* pPath;
        int nCells;
        float dx, dy;
    } arrows[] = {{"Images\\multi\\multiconnect_btn_uparrow.bmp", 2, 0, -1},
                  {"Images\\multi\\multiconnect_btn_dnarrow.bmp", 2, 0, 1},
                  {"Images\\multi\\multicreategame_btn_uparrow.bmp", 2, -1, 0},
                  {"Images\\multi\\multicreategame_btn_dnarrow.bmp", 2, 1, 0},
                  {"Images\\multi\\multiconnect_btn_arrow_right.bmp", 3, 1, 0},
                  {"Images\\multi\\multiconnect_btn_arrow_left.bmp", 3, -1, 0}};
    for (const auto& arrow : arrows)
        DT_BuildDialogPicture(
            context, DT_EditionPath(arrow.pPath), arrow.nCells * 28, 28,
            [&arrow](CCanvas& c) { PaintLobbyArrows(c, arrow.nCells, arrow.dx, arrow.dy); }, true);
    // The army panel's portrait holders, a card's size with room for the name.
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\multi\\dlgCityMain_icon_PortraitHolder.bmp"), 88, 104,
        [](CCanvas& c) { DT_PaintDialogPlates(c, 0x2A2016, 1); }, true);
    // The available-generals dialog: its ground, the table's rows, the column headers (three cells
    // each, as wide as the columns) and the scroll arrows.
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\multi\\multisetup_bkgnd_available_generals.bmp"), 690, 490,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.97f); }, false);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\multi\\multisetup_info_slot.bmp"), 3 * 588, 32,
                          PaintLobbyGeneralRow, false);
    const struct
    {
        const char* pPath;
        int nWidth;
    } headers[] = {{"Images\\multi\\cmn_btn_396.bmp", 122},
                   {"Images\\multi\\cmn_btn_156.bmp", 52},
                   {"Images\\multi\\cmn_btn_228.bmp", 76},
                   {"Images\\multi\\cmn_btn_354.bmp", 110}};
    for (const auto& header : headers)
        DT_BuildDialogPicture(
            context, DT_EditionPath(header.pPath), 3 * header.nWidth, 20,
            [](CCanvas& c) { DT_PaintDialogPlates(c, 0x4A3A20, 3); }, true);
    for (const auto& [pPath, dy] : {std::pair{"Images\\multi\\wld_btn_arrowUp.bmp", -1.0f},
                                    std::pair{"Images\\multi\\wld_btn_arrowDown.bmp", 1.0f}})
        DT_BuildDialogPicture(
            context, DT_EditionPath(pPath), 3 * 28, 28, [fDy = dy](CCanvas& c) { PaintLobbyArrows(c, 3, 0, fDy); },
            true);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\multi\\multisetup_icon_CivColorGeneric.bmp"), 24, 24,
                          PaintLobbySwatch, false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\multi\\multisetup_icon_ready.bmp"), 28, 28,
        [](CCanvas& c) { PaintLobbyMark(c, 0x2A8A30, true); }, true);
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\multi\\multisetup_icon_NotReady.bmp"), 28, 28,
        [](CCanvas& c) { PaintLobbyMark(c, 0x9A2A20, false); }, true);
}
