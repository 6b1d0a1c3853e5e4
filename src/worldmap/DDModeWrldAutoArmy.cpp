// Two of the player's shortcuts on the world map: the castle button that lets the selected castle
// raise an army of its own choosing (its officers, its army type, food for the march), the same
// raising a computer castle does at the start of a round; and the mini-map's spy switch, which
// marks every castle the player's spies watch.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t AUTO_ARMY_SET = 3014;
constexpr const char* AUTO_ARMY_PATH = "images\\wrld\\wrld_btn_Auto_Army_Create.BMP";
// Left of the button that raises the castle's own panel, on the status area's title row.
const CPoint2i AUTO_ARMY_AT(514, 21);
constexpr int32_t AUTO_MAX_ARMIES = 3;
constexpr int32_t AUTO_MAX_DIVISIONS = 24;
constexpr int32_t SPY_MARK_SET = 203130;
// The mark stands below-left of the castle's flag.
const CPoint2i SPY_MARK_FROM_FLAG(-20, 60);
constexpr int32_t AUTO_ARMY_LOOK_NORMAL = 0;
constexpr int32_t AUTO_ARMY_LOOK_PRESSED = 2;
} // namespace

void CDDModeWrld::BuildAutoArmyButton(CDDSprite& area)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pButton =
        pScene->NewOverlayImageSetSlaveSprite(&area, GAME_GetEditionPath(AUTO_ARMY_PATH), AUTO_ARMY_SET,
                                              AUTO_ARMY_BUTTON, 1, 3, AUTO_ARMY_AT.x, AUTO_ARMY_AT.y, 2, true);
    if (!pButton)
        return;
    if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_WRLD_BTN_AUTO_CREATE_ARMY"))
        pScene->NewToolTip(pButton, pTip, 28, 744);
    pButton->SetVisible(false);
}

CWorldArmy* CDDModeWrld::RaiseArmyAutomatically()
{
    CCastle* pCastle = m_pSelectedCastle;
    if (!pCastle || !m_pCampaignData || pCastle->GetNationID() != GetPlayerNationID())
        return nullptr;
    CWorldArmy* pArmy = CWorldArmyTurn(*m_pCampaignData)
                            .RaiseLandArmy(*pCastle, pCastle->m_nArmyTypeCode, AUTO_MAX_ARMIES, AUTO_MAX_DIVISIONS,
                                           pCastle->GetArmySizeToRaise(CWorldArmy::KIND_LAND), false);
    // An army of officers without soldiers is no army: the castle takes them back.
    if (pArmy && pArmy->GetSoldiers(-1) <= 0)
    {
        pCastle->DisbandArmy(*pArmy);
        pArmy = nullptr;
    }
    if (!pArmy)
    {
        SetStatusText("LOCALTEXT_STD_WRLD_AUTO_CREATE_ARMY_FAILED_MSG");
        return nullptr;
    }
    CreateMissingArmySprites();
    UpdateArmySprite(*pArmy);
    UpdateCityInfoPanel(pCastle);
    return pArmy;
}

bool CDDModeWrld::IsSpySwitchOn() const
{
    const CDDSprite* pSwitch = m_pScene ? m_pScene->GetSprite(SPY_SWITCH_BUTTON) : nullptr;
    return pSwitch && pSwitch->m_nColumn == AUTO_ARMY_LOOK_PRESSED;
}

void CDDModeWrld::ToggleSpySwitch()
{
    CDDSprite* pSwitch = m_pScene ? m_pScene->GetSprite(SPY_SWITCH_BUTTON) : nullptr;
    if (!pSwitch)
        return;
    pSwitch->SetCellColumn(IsSpySwitchOn() ? AUTO_ARMY_LOOK_NORMAL : AUTO_ARMY_LOOK_PRESSED);
    ShowSpyMarks(IsSpySwitchOn());
}

void CDDModeWrld::ShowSpyMarks(bool bShow)
{
    CDDScrollScene* pScene = GetScrollScene();
    const CNation* pPlayer = m_pCampaignData ? m_pCampaignData->FindNation(GetPlayerNationID()) : nullptr;
    if (!pScene || !pPlayer)
        return;
    for (const CCastle* pCastle : m_pCampaignData->GetCastleList())
    {
        if (!pCastle || !pCastle->IsSpiedOnBy(pPlayer))
            continue;
        const int32_t nID = pCastle->m_nCastleID + SPY_MARK_SPRITE_BASE;
        CDDSprite* pMark = pScene->GetSprite(nID);
        const CDDSprite* pFlag = pScene->GetSprite(pCastle->m_nCastleID + CASTLE_FLAG_SPRITE_BASE);
        if (!pMark && bShow && pFlag)
        {
            CDDImageSet* pSet = pScene->GetImageSet(SPY_MARK_SET);
            pMark = pSet ? pScene->NewFieldSprite2(pSet, nID, pFlag->m_nX + SPY_MARK_FROM_FLAG.x,
                                                   pFlag->m_nY + SPY_MARK_FROM_FLAG.y, pFlag->m_nDepth + 1)
                         : nullptr;
        }
        if (pMark)
            pMark->SetVisible(bShow);
    }
}
