// The world map's panel strip: the dark wooden band under the map view, across the whole screen,
// on which the mini-map's frame, the info slot and the panels' buttons stand.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "Scenery.h"

namespace
{
constexpr int WRLD_PANEL_WIDTH = 1024;
constexpr int WRLD_PANEL_HEIGHT = 155;

void PaintPanelStrip(CCanvas& c)
{
    c.VerticalGradient(0, 0, WRLD_PANEL_WIDTH, WRLD_PANEL_HEIGHT, DT_Rgb(0x4A3320), DT_Rgb(0x24170D));
    c.Grain(0.05f, 0x5EED17u);
    // A gilded rule along the map's lower edge, and the strip's own raised edge.
    c.Line(0.0f, 1.5f, static_cast<float>(WRLD_PANEL_WIDTH), 1.5f, 3.0f, DT_Rgb(0xB8963E));
    c.Bevel(0, 4, WRLD_PANEL_WIDTH, WRLD_PANEL_HEIGHT, 3, 0.35f);
    DT_PaintPanel(c, 290, 14, 1010, 146, 0.55f);
}
} // namespace

void DT_BuildWorldMapPanelImages(CBuildContext& context)
{
    DT_BuildPicture(context, DT_EditionPath("images\\wrld\\wrld_bkgnd_PanelStrip.bmp"), WRLD_PANEL_WIDTH,
                    WRLD_PANEL_HEIGHT, PaintPanelStrip);
}
