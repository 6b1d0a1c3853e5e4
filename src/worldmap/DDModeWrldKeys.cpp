// The rest of the player's keys on the world map: the army panel's person table paged and stepped
// with Page Up, Page Down and the arrow keys (the scroll buttons showing pressed while a key is
// held), Ctrl+S, which switches whether the view follows the armies from one to the next while
// they march, and Ctrl+E, which puts the castles' plates away and brings them back.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"

namespace
{
constexpr int32_t KEYS_LOOK_NORMAL = 0;
constexpr int32_t KEYS_LOOK_PRESSED = 2;
} // namespace

bool CDDModeWrld::HandleWorldMapKeyDown(int32_t nKey)
{
    // Ctrl+S: whether the view follows the marching armies, the options' switch.
    if ((nKey == 'S' || nKey == 's') && m_bCtrlDown)
    {
        if (g_pOptionsInfo)
            g_pOptionsInfo->m_bScrollArmyToArmy = g_pOptionsInfo->m_bScrollArmyToArmy ? 0 : 1;
        return true;
    }
    // Ctrl+E: the castles' plates away or back (the lower-case code is taken alike).
    if ((nKey == 'E' || nKey == 'e') && m_bCtrlDown)
    {
        m_bShowCastleStatus = !m_bShowCastleStatus;
        if (m_pCampaignData)
            UpdateCastleIcons(m_pCampaignData->GetCastleList(), m_nCastleIconMode);
        return true;
    }
    if (!IsArmyPanelActive())
        return false;
    int32_t nStep = 0;
    if (nKey == VK_PRIOR || nKey == VK_NEXT)
        nStep = nKey == VK_PRIOR ? -ARMY_VISIBLE_ROWS : ARMY_VISIBLE_ROWS;
    else if (nKey == VK_UP || nKey == VK_DOWN)
        nStep = nKey == VK_UP ? -1 : 1;
    if (nStep == 0)
        return false;
    const int32_t nButtonID = nStep < 0 ? ARMY_SCROLL_UP_BUTTON : ARMY_SCROLL_DOWN_BUTTON;
    if (CDDSprite* pButton = m_pScene ? m_pScene->GetSprite(nButtonID) : nullptr)
        pButton->SetCellColumn(KEYS_LOOK_PRESSED);
    ScrollPersonList(m_nPersonListTop + nStep);
    RefreshArmyPanelTab();
    return true;
}

void CDDModeWrld::HandleWorldMapKeyUp(int32_t nKey)
{
    int32_t nButtonID = -1;
    if (nKey == VK_PRIOR || nKey == VK_UP)
        nButtonID = ARMY_SCROLL_UP_BUTTON;
    else if (nKey == VK_NEXT || nKey == VK_DOWN)
        nButtonID = ARMY_SCROLL_DOWN_BUTTON;
    if (CDDSprite* pButton = nButtonID >= 0 && m_pScene ? m_pScene->GetSprite(nButtonID) : nullptr)
        pButton->SetCellColumn(KEYS_LOOK_NORMAL);
}
