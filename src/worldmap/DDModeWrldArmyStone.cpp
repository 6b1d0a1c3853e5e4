// The stone army's button on the army menu, in the one edition whose nations learn it: shown for
// the player's army whose commander is his nation's ruler while the learned ability is still
// unused. A press asks first (or says why no stone can stand there); the answer goes to the
// campaign, which sets the stone, and the map draws it.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Territory.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"

#include <utility>

namespace
{
constexpr int32_t STONE_BUTTON_SET = 2449;
constexpr const char* STONE_BUTTON_PATH = "images\\wrld\\wrld_btn_ArmyMenuSetStone.BMP";
// The menu's grid is full: the stone takes the refill's place, which shows only beside the army's
// home castle, where no stone may stand anyway.
const CPoint2i STONE_BUTTON_GRID_AT(387, 26);
constexpr int32_t STONE_BUTTON_COLUMN = 1;
constexpr int32_t STONE_BUTTON_ROW = 2;
} // namespace

void CDDModeWrld::BuildStoneButton(const CDDSprite& frame)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || GAME_GetEdition() != EDITION_CIRN || pScene->GetSprite(STONE_BUTTON))
        return;
    CDDSprite* pButton =
        pScene->NewOverlayImageSprite(GAME_GetEditionPath(STONE_BUTTON_PATH), STONE_BUTTON_SET, STONE_BUTTON, 1, 3,
                                      OFF_SCREEN, OFF_SCREEN, frame.m_nDepth + 1, false);
    if (!pButton)
        return;
    if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_BUILD_DELAY_TERRAIN"))
        pScene->NewToolTip(pButton, pTip, 28, 744);
    pButton->SetVisible(false);
}

void CDDModeWrld::UpdateStoneButton()
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pButton = pScene ? pScene->GetSprite(STONE_BUTTON) : nullptr;
    const CWorldArmy* pArmy = GetSelectedArmy();
    // Another nation's army leaves the button as it was: the menu is hidden for it anyway.
    if (!pButton || !pArmy || pArmy->GetNationID() != GetPlayerNationID())
        return;
    if (const CDDSprite* pFrame = pScene->GetSprite(ARMY_INFO_FRAME_SPRITE))
        pButton->MoveTo(CPoint2i(pFrame->m_nX + STONE_BUTTON_GRID_AT.x + STONE_BUTTON_COLUMN * (pButton->m_nWidth + 1),
                                 pFrame->m_nY + STONE_BUTTON_GRID_AT.y + STONE_BUTTON_ROW * (pButton->m_nHeight + 1)),
                        false);
    const CDDSprite* pRefill = pScene->GetSprite(ARMY_MENU_REFILL_BUTTON);
    pButton->SetVisible(m_pCampaignData->CanArmySetStone(*pArmy) && !(pRefill && pRefill->IsVisible()));
}

void CDDModeWrld::AskToSetStone()
{
    const CWorldArmy* pArmy = GetSelectedArmy();
    if (!pArmy || !m_pCampaignData->CanArmySetStone(*pArmy))
        return;
    if (!m_pCampaignData->IsStoneSpotFree(pArmy->GetPosition(true)))
    {
        SetStatusText("LOCALTEXT_STD_WRLD_CANNOT_BUILD_DELAY_TERRAIN");
        return;
    }
    const int32_t nQuestion =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex("LOCALTEXT_STD_WRLD_CONFIRM_BUILD_DELAY_TERRAIN") : -1;
    auto* pDialog = new CDDDlgConfirm(
        CPoint2i(213, 171), FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
        FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(105, 30),
        CPoint2i(333, 298), CPoint2i(433, 298), nQuestion, -1, -1, -1, -1, CONFIRM_FLAGS_YES_NO, true);
    pDialog->m_nDialogID = STONE_QUESTION_DIALOG_KIND;
    m_nStoneQuestionArmyID = pArmy->GetID();
    NewDialog(pDialog);
}

bool CDDModeWrld::HandleStoneDialogClosing(CDDDialog* pDialog)
{
    const auto* pQuestion = dynamic_cast<const CDDDlgConfirm*>(pDialog);
    if (!pQuestion || pDialog->m_nDialogID != STONE_QUESTION_DIALOG_KIND)
        return false;
    const int32_t nArmyID = std::exchange(m_nStoneQuestionArmyID, -1);
    const CWorldArmy* pArmy = m_pCampaignData ? m_pCampaignData->m_WorldArmyList.FindByID(nArmyID) : nullptr;
    if (!pQuestion->m_bYes || !pArmy)
        return true;
    CTerritory* pStone = nullptr;
    const CCampaignData::EStonePlacing placed = m_pCampaignData->SetArmyStone(*pArmy, &pStone);
    if (placed == CCampaignData::EStonePlacing::Placed && pStone)
    {
        CreateStoneSymbol(static_cast<int32_t>(TERRITORY_KIND_STONE), *pStone);
        SetStatusText("LOCALTEXT_WRLD_ARMY_ORDER_STONE_SET");
    }
    else if (placed == CCampaignData::EStonePlacing::TooNearAPlace)
        SetStatusText("LOCALTEXT_STD_WRLD_CANNOT_BUILD_DELAY_TERRAIN");
    UpdateStoneButton();
    return true;
}
