// The palace's frame, built once when it opens: the background with the realm's map, the action
// panel, the row of tab buttons, the Return button, the information pop-up, the image sets the
// panels draw from, then the map and the overview's panels. It opens on the diplomacy tab. Every
// frame the pop-up fades and one queued dialog opens once no child dialog is open.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"

#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "ui/DDBkgnd.h"
#include <algorithm>

namespace
{
struct SPalaceTabButton
{
    int32_t nTab;
    int32_t nLabelID;
    const char* pLabel;
    const char* pToolTip;
};
// The seven tab buttons, left to right.
constexpr SPalaceTabButton PALACE_TAB_BUTTONS[] = {
    {PALACE_TAB_MAIN, 2477850, "LOCALTEXT_PALACE_TAB_OVERVIEW", "LOCALTEXT_PALACE_TOOLTIP_OVERVIEW"},
    {PALACE_TAB_DIPLOMACY, 2477858, "LOCALTEXT_PALACE_TAB_DIPLOMACY", "LOCALTEXT_PALACE_TOOLTIP_DIPLOMACY"},
    {PALACE_TAB_CITIES, 2477853, "LOCALTEXT_PALACE_TAB_CITIES", "LOCALTEXT_PALACE_TOOLTIP_CITIES"},
    {PALACE_TAB_SPECIAL_ITEMS, 2477856, "LOCALTEXT_PALACE_TAB_SPECIAL_ITEMS", "LOCALTEXT_PALACE_TOOLTIP_SPECIAL_ITEMS"},
    {PALACE_TAB_MARRIAGE, 2477852, "LOCALTEXT_PALACE_TAB_MARRIAGE", "LOCALTEXT_PALACE_TOOLTIP_MARRIAGE"},
    {PALACE_TAB_TECH_TREE, 2477859, "LOCALTEXT_PALACE_TAB_TECH_TREE", "LOCALTEXT_PALACE_TOOLTIP_TECH_TREE"},
    {PALACE_TAB_NATIONS, 2477860, "LOCALTEXT_PALACE_TAB_NATIONS", "LOCALTEXT_PALACE_TOOLTIP_NATIONS"},
};
constexpr const char* PALACE_BACKGROUND = "images\\wrld\\dlgPalace_bkgnd.bmp";
constexpr const char* PALACE_ACTION_PANEL = "images\\wrld\\dlgPalace_actionpanel.BMP";
constexpr const char* PALACE_INFO_POPUP = "images\\wrld\\dlgPalace_info_popup.BMP";
constexpr const char* PALACE_TAB_PICTURE = "images\\wrld\\dlgPalace_actionpaneltab.BMP";
constexpr const char* PALACE_RETURN_PICTURE = "images\\wrld\\palace_return_button.BMP";
constexpr const char* PALACE_UP_ARROW = "images\\wrld\\dlgpalace_btn_uparrow.bmp";
constexpr const char* PALACE_DOWN_ARROW = "images\\wrld\\dlgpalace_btn_dnarrow.bmp";
constexpr int32_t PALACE_ACTION_PANEL_SET = 205742;
constexpr int32_t PALACE_INFO_POPUP_SET = 205743;
constexpr int32_t PALACE_TAB_SET = 203141;
constexpr int32_t PALACE_RETURN_SET = 14;
constexpr int32_t PALACE_UP_ARROW_SET = 201569;
constexpr int32_t PALACE_DOWN_ARROW_SET = 201570;
const CPoint2i PALACE_ACTION_PANEL_AT(24, 385);
const CPoint2i PALACE_INFO_POPUP_AT(825, 50);
const CPoint2i PALACE_FIRST_TAB_AT(29, 706);
const CPoint2i PALACE_RETURN_AT(934, 745);
const CPoint2i PALACE_LABEL_AT(5, 5);
const CPoint2i PALACE_RETURN_LABEL_AT(0, 3);
const CPoint2i PALACE_TOOLTIP_AT(28, 744);
constexpr int32_t PALACE_TAB_GAP = 5;
constexpr int32_t PALACE_BUTTON_DEPTH = 2005;
constexpr int32_t PALACE_POPUP_DEPTH = 1600;
constexpr int32_t PALACE_FADED_DEPTH = -5;
constexpr float PALACE_FADE_STEP = 0.04f;
constexpr int32_t PALACE_LABEL_DEPTH = 13;
constexpr int32_t PALACE_OPENING_TAB = PALACE_TAB_DIPLOMACY;

// Gives the button its label: a copy of the tag's block drawn on it, normal and lit alike.
void PalaceLabelButton(CDDCmdBtn* pButton, int32_t nLabelID, const char* pTag, const CPoint2i& at)
{
    const CTextBlock* pTemplate = pButton ? DLG_GetTextTemplate(pTag) : nullptr;
    if (!pTemplate)
        return;
    pButton->SetRefPoint(at);
    CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nLabelID, at, pButton->m_nDepth + PALACE_LABEL_DEPTH);
    DLG_SetButtonLabels(pButton, pLabel, pLabel);
}

void PalaceAddToolTip(CDDDialog& dialog, CDDSprite* pButton, const char* pTag)
{
    if (const CTextBlock* pTip = pButton ? DLG_GetTextTemplate(pTag) : nullptr)
        dialog.NewToolTip(pButton, pTip, PALACE_TOOLTIP_AT.x, PALACE_TOOLTIP_AT.y);
}
} // namespace

void CDDDlgPalace::InitImagesAndSprites()
{
    // What changed before the palace opened is drawn as it now stands.
    if (CCampaignData* pCampaign = GetCampaign())
        pCampaign->ClearChangedPersons();
    NewBackground(GAME_GetEditionPath(PALACE_BACKGROUND));
    NewImageSetSprite(GAME_GetEditionPath(PALACE_ACTION_PANEL), PALACE_ACTION_PANEL_SET, ACTION_PANEL_SPRITE, 1, 1,
                      PALACE_ACTION_PANEL_AT.x, PALACE_ACTION_PANEL_AT.y, 0, true);
    if (CDDSprite* pPopup =
            NewImageSetSprite(GAME_GetEditionPath(PALACE_INFO_POPUP), PALACE_INFO_POPUP_SET, INFO_POPUP_SPRITE, 1, 1,
                              PALACE_INFO_POPUP_AT.x, PALACE_INFO_POPUP_AT.y, PALACE_POPUP_DEPTH, true))
    {
        pPopup->SetTranslucent(true, false);
        pPopup->SetAlpha(0.0f);
        // The pop-up only tells: faded out or not, it must not take the clicks meant for the map's
        // view buttons and the ranks' rows beneath it.
        pPopup->m_bNoHitTest = true;
    }
    CDDImageSet* pTabs = NewButtonImageSet(GAME_GetEditionPath(PALACE_TAB_PICTURE), PALACE_TAB_SET, 3, true);
    int32_t x = PALACE_FIRST_TAB_AT.x;
    for (const SPalaceTabButton& tab : PALACE_TAB_BUTTONS)
    {
        CDDRolloverCmdBtn* pButton =
            NewRolloverCmb(pTabs, tab.nTab, x, PALACE_FIRST_TAB_AT.y, PALACE_BUTTON_DEPTH, true, CPoint2i(0, 0));
        PalaceLabelButton(pButton, tab.nLabelID, tab.pLabel, PALACE_LABEL_AT);
        PalaceAddToolTip(*this, pButton, tab.pToolTip);
        x += (pButton ? pButton->m_nWidth : 0) + PALACE_TAB_GAP;
    }
    CDDImageSet* pReturnSet = NewButtonImageSet(GAME_GetEditionPath(PALACE_RETURN_PICTURE), PALACE_RETURN_SET, 3, true);
    CDDRolloverCmdBtn* pReturn = NewRolloverCmb(pReturnSet, PALACE_BTN_RETURN, PALACE_RETURN_AT.x, PALACE_RETURN_AT.y,
                                                PALACE_BUTTON_DEPTH, false, CPoint2i(0, 0));
    PalaceLabelButton(pReturn, 3432072, "LOCALTEXT_PALACE_RETURN_LABEL", PALACE_RETURN_LABEL_AT);
    PalaceAddToolTip(*this, pReturn, "LOCALTEXT_PALACE_TOOLTIP_RETURN");
    InitAdvisorButton();
    NewButtonImageSet(GAME_GetEditionPath(PALACE_UP_ARROW), PALACE_UP_ARROW_SET, 3, true);
    NewButtonImageSet(GAME_GetEditionPath(PALACE_DOWN_ARROW), PALACE_DOWN_ARROW_SET, 3, true);
    const DWORD dwStart = SYS_GetTime();
    LOG_Message(100, "CDDDlgPalace::InitImagesAndSprites() - InitMapImagesAndSprites");
    InitMapImagesAndSprites();
    LOG_Message(100, " - Done after %f seconds\n", (SYS_GetTime() - dwStart) * 0.001);
    InitPlayersInfoPanel();
    InitDiplomacyPanel();
    InitSpecialItemsPanel();
    InitRankingBackground();
    if (HasTreatyMode())
    {
        InitTreatyModePanel();
        InitCovertMissionsPanel();
    }
    // The palace opens on its diplomacy tab with the player's nation and capital chosen.
    if (CDDSprite* pOpening = GetSprite(PALACE_OPENING_TAB))
        pOpening->SetCellColumn(2);
    EnterTab(PALACE_OPENING_TAB);
    m_nSelectedCastleID = m_nArmyCastleID = m_pCapital ? m_pCapital->m_nCastleID : -1;
    m_nListScrollPos = m_nCityListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedCityRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_lstPickedCastleIDs.clear();
    m_nRelationsNationID = m_nSelectedNationID = m_pPlayerNation ? m_pPlayerNation->GetID() : -1;
    ShowTabPanels(true, true);
}

HRESULT CDDDlgPalace::UpdateRollover()
{
    FadeInfoPopup();
    StepItemRowScroll();
    StepNationFlagScroll();
    RedecorateChangedPersons();
    if (HasTreatyMode())
        UpdateHoveredMapCastle();
    // The framework runs this only while no modal child is open: queued dialogs open one by one.
    if (!m_lstPendingDialogs.empty() && !m_pSubDialog)
    {
        SetSubDialog(m_lstPendingDialogs.front());
        m_lstPendingDialogs.pop_front();
    }
    return CDDDialog::UpdateRollover();
}

void CDDDlgPalace::FadeInfoPopup()
{
    for (int32_t nID : {INFO_POPUP_SPRITE, BIG_FLAG_SPRITE})
    {
        CDDSprite* pSprite = GetSprite(nID);
        if (!pSprite)
            continue;
        const float fAlpha = pSprite->GetAlpha();
        if (m_bInfoPopupShown && fAlpha < 1.0f)
        {
            pSprite->SetDepth(PALACE_POPUP_DEPTH);
            pSprite->SetAlpha(std::min(1.0f, fAlpha + PALACE_FADE_STEP));
        }
        else if (!m_bInfoPopupShown && fAlpha > 0.0f)
        {
            const float fNext = fAlpha - PALACE_FADE_STEP;
            if (fNext > 0.0f)
                pSprite->SetAlpha(fNext);
            else
            {
                pSprite->SetDepth(PALACE_FADED_DEPTH);
                pSprite->SetAlpha(0.0f);
            }
        }
    }
    if (const CDDSprite* pPopup = GetSprite(INFO_POPUP_SPRITE))
        SetCityInfoAlpha(pPopup->GetAlpha());
}
