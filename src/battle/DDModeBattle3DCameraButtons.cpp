// The battle screen's camera buttons: in the editions with the basic panel five zoom steps and the
// camera-views button on the right-hand panel; in every edition the four compass views beside the
// minimap, made hidden. Each has its tool tip; the input acts on them (DDModeBattle3DCamera.cpp).
#include "battle/DDModeBattle3D.h"

#include "battle/DDModeBattle3DInput.h"
#include "dialogs/DialogHelpers.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/RenderObj.h"

#include <string>

namespace
{
// Turns two fixed tables of button records into command buttons with tool tips on the battle's 3D
// scene. The panel table is placed from the corner the caller passes in, and only when no
// own-features edition flag is set; the compass table is placed from a fixed screen corner. Both
// tables run through one local builder, which finds the picture, makes the button and hangs the
// tip on it. InitOrderPanels calls the method after the two order panels, with the same corner.
struct SCameraButton
{
    int32_t nID;
    int32_t nImageSetID;
    int32_t nFileID; // -1: the path below
    const char* pPath;
    // Added to the origin given to make: (27, 2) with the panel's corner at (800, 0) lands at
    // (827, 2).
    CPoint2i offset;
    const char* pTipTag;
};

// From the right-hand panel's corner.
constexpr SCameraButton PANEL_CAMERA_BUTTONS[] = {
    {CDDModeBattle3DInput::CAMERA_VIEWS_BUTTON_ID, 850, -1, "images\\bttl\\interface\\bttl_btn_IfcCamera.bmp",
     CPoint2i(86, 92), "LOCALTEXT_Jusk_TOOLTIP_BTTL3D_CAMERA_VIEWS"},
    {137, 270, 9788, nullptr, CPoint2i(2, 2), "LOCALTEXT_Jusk_TOOLTIP_ZOOMIN_MAX"},
    {138, 271, 9789, nullptr, CPoint2i(27, 2), "LOCALTEXT_Jusk_TOOLTIP_ZOOMIN_GRAD"},
    {139, 272, 9790, nullptr, CPoint2i(52, 2), "LOCALTEXT_Jusk_TOOLTIP_ZOOM_CENTRE"},
    {140, 273, 9791, nullptr, CPoint2i(77, 2), "LOCALTEXT_Jusk_TOOLTIP_ZOOMOUT_GRAD"},
    {141, 274, 9792, nullptr, CPoint2i(102, 2), "LOCALTEXT_Jusk_TOOLTIP_ZOOMOUT_MAX"},
};
// From the view buttons' corner.
constexpr SCameraButton VIEW_BUTTONS[] = {
    {142, 33, -1, "images\\bttl\\interface\\bttl_btn_IfcViewNorth.bmp", CPoint2i(79, 9),
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_CHANGE_VIEW"},
    {143, 34, -1, "images\\bttl\\interface\\bttl_btn_IfcViewSouth.bmp", CPoint2i(79, 151),
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_CHANGE_VIEW"},
    {144, 35, -1, "images\\bttl\\interface\\bttl_btn_IfcViewWest.bmp", CPoint2i(13, 76),
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_CHANGE_VIEW"},
    {145, 36, -1, "images\\bttl\\interface\\bttl_btn_IfcViewEast.bmp", CPoint2i(160, 76),
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_CHANGE_VIEW"},
};
// With the offsets above, north lands at (79, 608), south at (79, 750), west at (13, 675) and east
// at (160, 675).
const CPoint2i VIEW_BUTTON_ORIGIN(0, 599);
const CPoint2i CAMERA_TOOLTIP_POINT(28, 744);
} // namespace

void CDDModeBattle3D::InitCameraButtons(CPoint2i ptPanel)
{
    // The same depth that BuildPanelButtons gives the order buttons.
    const int32_t nDepth = GetHudDepth() + 2;
    auto make = [&](const SCameraButton& entry, CPoint2i origin, bool bShown)
    {
        const std::string path = entry.nFileID >= 0 ? std::string(FILE_GetFileName(entry.nFileID))
                                                    : std::string(GAME_GetEditionPath(entry.pPath));
        CDDImageSet* pSet = m_p3DScene->NewImageSet(path.c_str(), entry.nImageSetID, 1, 2, nullptr, false);
        CDDCmdBtn* pButton =
            m_p3DScene->NewCmb1(pSet, entry.nID, origin.x + entry.offset.x, origin.y + entry.offset.y, nDepth);
        // This leaves the lambda only: a button that can't be made is skipped and the rest of its
        // table still follows.
        if (!pButton)
            return;
        pButton->m_dwFlags |= RENDER_FLAG_OVERLAY;
        pButton->SetVisible(bShown);
        if (const CTextBlock* pTip = DLG_GetTextTemplate(entry.pTipTag))
            m_p3DScene->NewToolTip(pButton, pTip, CAMERA_TOOLTIP_POINT.x, CAMERA_TOOLTIP_POINT.y);
    };
    // During playback these buttons are still made, but hidden.
    if (!(g_dwEditionFlags & EDITION_MASK_OWN_FEATURES))
        for (const SCameraButton& entry : PANEL_CAMERA_BUTTONS)
            make(entry, ptPanel, !m_pBattle->IsPlayback());
    for (const SCameraButton& entry : VIEW_BUTTONS)
        make(entry, VIEW_BUTTON_ORIGIN, false);
}
