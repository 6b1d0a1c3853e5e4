// The command panels, built once with the scene: the army order panel and the division order
// panel share the top right corner (the bottom right in the edition without a flag); the input
// shows the one the selection asks for, and a click on a button becomes the player's order.
#include "battle/DDModeBattle3D.h"

#include "battle/BattleCommandPanels.h"
#include "dialogs/DialogHelpers.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const char* const PANEL_IMAGES[] = {"images\\bttl\\interface\\bttl_menu_button.bmp",
                                    "images\\bttl\\interface\\bttl_menu_button_2.bmp",
                                    "images\\bttl\\interface\\bttl_menu_button_3.bmp"};
// The label's place inside a labelled button: high enough in our 22-pixel plates that the
// letters below the line stay on the plate, pressed too (the Bexa buttons are lower).
const CPoint2i LABEL_OFFSET(15, 3);
const CPoint2i LABEL_OFFSET_BEXA(15, 4);
const CPoint2i PRESSED_LABEL_SHIFT(2, 2);
} // namespace

CDDImageSet* CDDModeBattle3D::GetPanelImageSet(int32_t nSetID)
{
    if (CDDImageSet* pSet = m_p3DScene->GetImageSet(nSetID))
        return pSet;
    const int32_t nIndex = nSetID - BTTL3D::PANEL_ORDER_SET_ID;
    if (nIndex < 0 || nIndex > 2)
        return nullptr;
    return m_p3DScene->NewImageSet(std::string(GAME_GetEditionPath(PANEL_IMAGES[nIndex])).c_str(), nSetID, 1, 3,
                                   nullptr, true);
}

bool CDDModeBattle3D::BuildPanelButtons(BTTL3D::EPanelFamily eFamily, const std::vector<BTTL3D::SPanelButton>& buttons,
                                        CPoint2i origin, bool bLatching)
{
    const int32_t nDepth = GetHudDepth() + 2;
    if (eFamily != BTTL3D::PANEL_FAMILY_ICONS && !GetPanelImageSet(BTTL3D::PANEL_ORDER_SET_ID))
        return false;
    const CPoint2i labelOffset = eFamily == BTTL3D::PANEL_FAMILY_BEXA ? LABEL_OFFSET_BEXA : LABEL_OFFSET;
    bool bComplete = true;
    for (const BTTL3D::SPanelButton& entry : buttons)
    {
        const CPoint2i at(origin.x + entry.offset.x, origin.y + entry.offset.y);
        CDDCmdBtn* pButton = nullptr;
        if (eFamily == BTTL3D::PANEL_FAMILY_ICONS)
        {
            CDDImageSet* pSet =
                m_p3DScene->NewImageSet(std::string(GAME_GetEditionPath(entry.pImage ? entry.pImage : "")).c_str(),
                                        entry.nImageSetID, 1, 2, nullptr, false);
            pButton = m_p3DScene->NewCmb1(pSet, entry.nID, at.x, at.y, nDepth);
            if (pButton)
            {
                pButton->SetVisible(false);
                if (const CTextBlock* pTip = DLG_GetTextTemplate(entry.strTag.c_str()))
                    m_p3DScene->NewToolTip(pButton, pTip, BTTL3D::PANEL_TOOLTIP_POINT.x, BTTL3D::PANEL_TOOLTIP_POINT.y);
            }
        }
        else if (CDDImageSet* pSet = GetPanelImageSet(entry.nImageSetID))
        {
            pButton = m_p3DScene->NewRolloverCmb(pSet, entry.nID, at.x, at.y, nDepth, bLatching, PRESSED_LABEL_SHIFT);
            // A tag the text file lacks leaves the button without a label.
            if (pButton)
                if (const CTextBlock* pTemplate = DLG_GetTextTemplate(entry.strTag.c_str()))
                {
                    CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, entry.nLabelID, labelOffset, nDepth + 1);
                    DLG_SetButtonLabels(pButton, pLabel, pLabel);
                    pButton->SetRefPoint(labelOffset);
                }
        }
        if (!pButton)
        {
            bComplete = false;
            continue;
        }
        pButton->m_dwFlags |= RENDER_FLAG_OVERLAY;
        // The stance buttons are one radio group of the scene: one lights at a time.
        if (entry.nGroup != BTTL3D::PANEL_NO_GROUP)
            m_p3DScene->AddButtonToGroup(pButton, entry.nGroup);
    }
    return bComplete;
}

void CDDModeBattle3D::InitOrderPanels()
{
    if (!m_p3DScene)
        return;
    const CPoint2i origin = GetOrderPanelOrigin();
    InitArmyOrderPanel(origin);
    InitDivOrderPanel(origin);
    InitCameraButtons(origin);
}

CPoint2i CDDModeBattle3D::GetOrderPanelOrigin() const
{
    return BTTL3D::GetPanelOrigin(g_dwEditionFlags, g_pRenderer ? g_pRenderer->GetWidth() : GAME_SCREEN_WIDTH);
}

// Each edition builds its panels in its own look; the Dolv edition shares the Cirn builders.
bool CDDModeBattle3D::InitArmyOrderPanel(CPoint2i origin)
{
    switch (BTTL3D::GetPanelFamily(g_dwEditionFlags))
    {
    case BTTL3D::PANEL_FAMILY_CIRN:
        return InitArmyOrderPanelCirn(origin);
    case BTTL3D::PANEL_FAMILY_BEXA:
        return InitArmyOrderPanelBexa(origin);
    case BTTL3D::PANEL_FAMILY_YARV:
        return InitArmyOrderPanelYarv(origin);
    default:
        return InitArmyOrderPanelJusk(origin);
    }
}

bool CDDModeBattle3D::InitDivOrderPanel(CPoint2i origin)
{
    switch (BTTL3D::GetPanelFamily(g_dwEditionFlags))
    {
    case BTTL3D::PANEL_FAMILY_CIRN:
        return InitDivOrderPanelCirn(origin);
    case BTTL3D::PANEL_FAMILY_BEXA:
        return InitDivOrderPanelBexa(origin);
    case BTTL3D::PANEL_FAMILY_YARV:
        return InitDivOrderPanelYarv(origin);
    default:
        return InitDivOrderPanelJusk(origin);
    }
}

bool CDDModeBattle3D::InitArmyPanelOfFamily(BTTL3D::EPanelFamily eFamily, CPoint2i origin)
{
    return BuildPanelButtons(eFamily, BTTL3D::GetArmyPanelButtons(eFamily), origin, false);
}

bool CDDModeBattle3D::InitDivPanelOfFamily(BTTL3D::EPanelFamily eFamily, CPoint2i origin)
{
    // The division's buttons stay pressed while their order waits.
    return BuildPanelButtons(
        eFamily, BTTL3D::GetDivisionPanelButtons(eFamily, BTTL3D::IsBasicPanelLayout(g_dwEditionFlags)), origin, true);
}

bool CDDModeBattle3D::InitArmyOrderPanelCirn(CPoint2i origin)
{
    return InitArmyPanelOfFamily(BTTL3D::PANEL_FAMILY_CIRN, origin);
}

bool CDDModeBattle3D::InitArmyOrderPanelBexa(CPoint2i origin)
{
    return InitArmyPanelOfFamily(BTTL3D::PANEL_FAMILY_BEXA, origin);
}

bool CDDModeBattle3D::InitArmyOrderPanelYarv(CPoint2i origin)
{
    return InitArmyPanelOfFamily(BTTL3D::PANEL_FAMILY_YARV, origin);
}

bool CDDModeBattle3D::InitArmyOrderPanelJusk(CPoint2i origin)
{
    return InitArmyPanelOfFamily(BTTL3D::PANEL_FAMILY_ICONS, origin);
}

bool CDDModeBattle3D::InitDivOrderPanelCirn(CPoint2i origin)
{
    return InitDivPanelOfFamily(BTTL3D::PANEL_FAMILY_CIRN, origin);
}

bool CDDModeBattle3D::InitDivOrderPanelBexa(CPoint2i origin)
{
    return InitDivPanelOfFamily(BTTL3D::PANEL_FAMILY_BEXA, origin);
}

bool CDDModeBattle3D::InitDivOrderPanelYarv(CPoint2i origin)
{
    return InitDivPanelOfFamily(BTTL3D::PANEL_FAMILY_YARV, origin);
}

bool CDDModeBattle3D::InitDivOrderPanelJusk(CPoint2i origin)
{
    return InitDivPanelOfFamily(BTTL3D::PANEL_FAMILY_ICONS, origin);
}
