// The panel strip under the map view: its wooden band, on which the mini-map, the info slot and the
// panels' buttons stand.
#include "worldmap/DDModeWrld.h"

#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"

namespace
{
constexpr const char* PANEL_STRIP_PATH = "images\\wrld\\wrld_bkgnd_PanelStrip.bmp";
} // namespace

void CDDModeWrld::CreatePanelButtons()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    // Under everything else of the strip: the mini-map's frame is the lowest of the rest.
    pScene->NewOverlayImageSprite(GAME_GetEditionPath(PANEL_STRIP_PATH), PANEL_STRIP_SET, PANEL_STRIP_SPRITE, 1, 1, 0,
                                  pScene->m_rcScreenView.bottom, SCROLL_OVERLAY_DEPTH, false);
}
