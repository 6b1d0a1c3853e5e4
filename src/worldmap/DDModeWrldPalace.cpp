// The world map's side of the palace: the strip's palace button beside the home button, and the
// palace opened over the map by that button or the P key while the map is idle.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "shell/FileCatalogue.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/WrldPalaceHooks.h"

namespace
{
constexpr int32_t PALACE_BUTTON_FILE = 2867;
constexpr int32_t PALACE_BUTTON_SET = 2453;
constexpr int32_t PALACE_BUTTON_DEPTH = 32667;

constexpr int32_t PALACE_DIALOG_KIND = 22;

SPalaceHooks s_palaceHooks;
} // namespace

void WRLD_RegisterPalaceHooks(const SPalaceHooks& hooks)
{
    s_palaceHooks = hooks;
}

const SPalaceHooks& WRLD_GetPalaceHooks()
{
    return s_palaceHooks;
}

CDDDialog* CDDModeWrld::GetOpenPalace() const
{
    return m_pDialog && m_pDialog->m_nDialogID == PALACE_DIALOG_KIND ? m_pDialog : nullptr;
}

void CDDModeWrld::TellPalacePersonDied()
{
    if (CDDDialog* pPalace = GetOpenPalace(); pPalace && s_palaceHooks.pPersonDied)
        s_palaceHooks.pPersonDied(*pPalace);
}

void CDDModeWrld::TellPalaceArmyRemoved(CWorldArmy* pArmy)
{
    if (CDDDialog* pPalace = GetOpenPalace(); pPalace && s_palaceHooks.pArmyRemoved)
        s_palaceHooks.pArmyRemoved(*pPalace, pArmy);
}

void CDDModeWrld::CreatePalaceButton(int32_t x, int32_t y)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pButton = pScene ? pScene->NewOverlayImageSprite(FILE_GetFileName(PALACE_BUTTON_FILE), PALACE_BUTTON_SET,
                                                                PALACE_BUTTON, 1, 3, x, y, PALACE_BUTTON_DEPTH, true)
                                : nullptr;
    if (const CTextBlock* pTip = pButton ? DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_WRLD_BTN_PALACE") : nullptr)
        pScene->NewToolTip(pButton, pTip, 28, 744);
}

bool CDDModeWrld::IsIdle() const
{
    return m_pCampaignData && IsMapFree() && !m_pDialog && !m_bEndTurnRequested && !m_pMovingArmy &&
           !IsModeChangePending();
}

void CDDModeWrld::OnPalaceClosed(const CDDDialog* pDialog)
{
    if (!m_pCampaignData || !pDialog || pDialog->m_nDialogID != PALACE_DIALOG_KIND)
        return;
    // What was decided in the palace shows on the map: the view goes to the castle the palace
    // chose, the selected army of the player's nation is selected again (a computer-led one first
    // chooses what to do), and the influence, the castle's panel and the header are drawn anew.
    // The abilities bought in its technology tree took effect as they were bought.
    const PalaceNamedCastle pNamedCastle = s_palaceHooks.pNamedCastle;
    const CCastle* pNamed = pNamedCastle ? m_pCampaignData->GetCastleList().FindByID(pNamedCastle(*pDialog)) : nullptr;
    CDDScrollScene* pScene = GetScrollScene();
    if (pNamed && pScene)
    {
        pScene->CenterOn(pNamed->GetMapPoint());
        m_ptViewCenter = pScene->m_rcView.GetCenter();
    }
    CWorldArmy* pArmy = m_bArmySelected ? m_pCampaignData->m_WorldArmyList.FindByID(m_nSelectedArmyID) : nullptr;
    if (pArmy && pArmy->GetNationID() == GetPlayerNationID())
    {
        if (pArmy->m_bComputerControlled)
            pArmy->AI_ChooseAction();
        SelectWorldArmy(pArmy, true);
        UpdateArmySprite(*pArmy);
    }
    UpdateInfluenceMap();
    if (m_pSelectedCastle)
        UpdateCityInfoPanel(m_pSelectedCastle);
    UpdateTurnHeader();
}

bool CDDModeWrld::OpenPalace()
{
    const PalaceDialogBuilder pBuilder = s_palaceHooks.pBuilder;
    if (!pBuilder || !IsIdle())
        return false;
    CDDDialog* pPalace = pBuilder(*this);
    if (!pPalace)
    {
        LOG_Message(100, "CDDModeWrld::OpenPalace - the palace could not be built\n");
        return false;
    }
    NewDialog(pPalace);
    return true;
}
