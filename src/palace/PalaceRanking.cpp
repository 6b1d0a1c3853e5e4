// The palace's court ranking: the nation's ranks in three columns over the realm's map, each with
// its number, title and holder, beside the person list. The player grants a rank by carrying a
// person's portrait onto its row; the nation decides whether it can grant that rank now and
// whether the person holds it already, the player is asked, and on Yes the nation grants it
// (the same grant a computer nation makes). The view has no tab button: the Tab key reaches it
// between the marriages and the learning, and a hidden marker with the tab's id carries the
// pressed look, so that the tab model finds the view current like any other tab.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/IntList.h"
#include "nations/Nation.h"
#include "palace/PalaceQuestion.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/EditionTexts.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"

#include <cstdio>
#include <string>

namespace
{
constexpr const char* RANKING_BACKGROUND_PICTURE = "images\\wrld\\dlgPalace_bkgnd_Ranking.bmp";
constexpr const char* RANKING_SLOT_PICTURE = "images\\wrld\\dlgPalace_panel_info_slot_short.BMP";
constexpr const char* RANKING_TAB_PICTURE = "images\\wrld\\dlgPalace_actionpaneltab.BMP";
constexpr int32_t RANKING_BACKGROUND_SET = 205752;
constexpr int32_t RANKING_SECOND_BACKGROUND_SET = 256289;
constexpr int32_t RANKING_SLOT_SET = 23;
constexpr int32_t RANKING_TAB_MARKER_SET = 203141;
const CPoint2i RANKING_BACKGROUND_AT(24, 17);
constexpr int32_t RANKING_BACKGROUND_DEPTH = 5;
constexpr int32_t RANKING_SHOWN_DEPTH = 100;
constexpr int32_t RANKING_HIDDEN_DEPTH = -5;
// The list: 47 rows of 18 pixels in columns of 17, 15 and 15 rows.
constexpr int32_t RANKING_ROWS = 47;
const CPoint2i RANKING_FIRST_ROW_AT(222, 42);
constexpr int32_t RANKING_ROW_STEP = 18;
constexpr int32_t RANKING_COLUMN_STEP = 317;
constexpr int32_t RANKING_LATER_COLUMN_TOP = 78;
constexpr int32_t RANKING_SECOND_COLUMN_ROW = 17;
constexpr int32_t RANKING_THIRD_COLUMN_ROW = 32;
constexpr int32_t RANKING_ROW_DEPTH = 110;
constexpr int32_t RANKING_TEXT_DEPTH = 115;
constexpr int32_t RANKING_NUMBER_DX = -180;
constexpr int32_t RANKING_TITLE_DX = -155;
constexpr int32_t RANKING_HOLDER_DX = 20;
constexpr int32_t RANKING_HOLDER_WIDTH = 115;
constexpr int32_t RANKING_TITLE_WIDTH = 150;
constexpr int32_t RANKING_NUMBER_TEXT_BASE = 3832701;
constexpr int32_t RANKING_TITLE_TEXT_BASE = 3832799;
constexpr int32_t RANKING_HOLDER_TEXT_BASE = 3832750;
constexpr int32_t RANKING_LAST_RANK = 48;
// The ranks whose grant is put to the player; the others are granted without a question or not at all.
constexpr int32_t RANKING_FIRST_ASKED = 1;
constexpr int32_t RANKING_LAST_ASKED = 46;
constexpr int32_t RANKING_LAST_COURT_RANK = 31;
constexpr int32_t RANKING_PRESSED = 2;
constexpr int32_t RANKING_CANNOT_GRANT_ID = 4358;
constexpr int32_t RANKING_ALREADY_HELD_ID = 4359;
constexpr int32_t RANKING_RESULT_ID = 3170;

// The ranks with names of their own in the confirmation's key; the others go by their number.
const char* RankingNamedPart(int32_t nRank)
{
    switch (nRank)
    {
    case 1:
        return "PRIME_MINISTER";
    case 3:
        return "BROSK_VICEROY_TEMP";
    case 4:
        return "DROVASK_VICEROY_TEMP";
    case 5:
        return "CHIEF_MINISTER_TEMP";
    case 32:
        return "GOVERNOR";
    case 42:
        return "SAMURAI_TEMP";
    default:
        return nullptr;
    }
}

// The height of one line of the block's font; -1 (any height) without a font.
int32_t RankingLineHeight(const CTextBlock& text)
{
    const CGameFont* pFont = text.m_nFontID < 0 ? nullptr : FONT_GetManager().GetFont(text.m_nFontID);
    return pFont ? static_cast<int32_t>(pFont->GetHeight()) : -1;
}

// Where row h of the list stands (its slot's top-left, relative to the dialog).
CPoint2i RankingRowPosition(int32_t h)
{
    if (h < RANKING_SECOND_COLUMN_ROW)
        return CPoint2i(RANKING_FIRST_ROW_AT.x, RANKING_FIRST_ROW_AT.y + h * RANKING_ROW_STEP);
    const int32_t nColumn = h < RANKING_THIRD_COLUMN_ROW ? 1 : 2;
    const int32_t nFirst = nColumn == 1 ? RANKING_SECOND_COLUMN_ROW : RANKING_THIRD_COLUMN_ROW;
    return CPoint2i(RANKING_FIRST_ROW_AT.x + nColumn * RANKING_COLUMN_STEP,
                    RANKING_LATER_COLUMN_TOP + (h - nFirst) * RANKING_ROW_STEP);
}
} // namespace

std::string CDDDlgPalace::GetRankConfirmationTag(int32_t nRank)
{
    if (nRank < RANKING_FIRST_ASKED || nRank > RANKING_LAST_ASKED)
        return std::string();
    std::string part;
    if (const char* pNamed = RankingNamedPart(nRank))
        part = pNamed;
    else
    {
        char number[8] = {};
        std::snprintf(number, sizeof(number), "%02d", nRank + 1);
        part = number;
    }
    return "LOCALTEXT_Cirn_PALACE_RANK_" + part + "_ENTITLEMENT_CONFIRM_MSG";
}

int32_t CDDDlgPalace::GetRankConfirmationID(int32_t nRank)
{
    if (nRank < RANKING_FIRST_ASKED || nRank > RANKING_LAST_ASKED)
        return -1;
    switch (nRank)
    {
    case 20:
        return 4340;
    case 30:
        return 4342;
    case 32:
        return 4282;
    case 42:
        return 4292;
    default:
        break;
    }
    if (nRank <= 31)
        return 4262 + nRank;
    if (nRank <= 38)
        return 4261 + nRank;
    return nRank <= 41 ? 4305 + nRank : 4304 + nRank;
}

int32_t CDDDlgPalace::GetRankOfConfirmation(int32_t nID)
{
    for (int32_t nRank = RANKING_FIRST_ASKED; nRank <= RANKING_LAST_ASKED; ++nRank)
        if (GetRankConfirmationID(nRank) == nID)
            return nRank;
    return -1;
}

void CDDDlgPalace::InitRankingBackground()
{
    if (CDDSprite* pBackground = NewImageSetSprite(
            GAME_GetEditionPath(RANKING_BACKGROUND_PICTURE), RANKING_BACKGROUND_SET, RANKING_BACKGROUND_SPRITE, 1, 1,
            RANKING_BACKGROUND_AT.x, RANKING_BACKGROUND_AT.y, RANKING_BACKGROUND_DEPTH, false))
        pBackground->SetVisible(false);
    NewImageSet(GAME_GetEditionPath(RANKING_BACKGROUND_PICTURE), RANKING_SECOND_BACKGROUND_SET, 1, 1, false);
    // The marker that makes the view current: never drawn, never hit.
    CDDImageSet* pTabs = GetImageSet(RANKING_TAB_MARKER_SET);
    if (!pTabs)
        pTabs = NewButtonImageSet(GAME_GetEditionPath(RANKING_TAB_PICTURE), RANKING_TAB_MARKER_SET, 3, true);
    if (CDDSprite* pMarker = NewSprite2(pTabs, PALACE_TAB_RANKING, 0, 0, 0))
    {
        pMarker->SetVisible(false);
        pMarker->m_bNoHitTest = true;
    }
}

bool CDDDlgPalace::EnterRankingTab()
{
    m_nSelectedNationID = m_pPlayerNation ? m_pPlayerNation->GetID() : -1;
    UpdatePlayersInfo();
    RefreshPersonList(m_nPersonSortOrder);
    RefreshCityList(m_nCastleSortOrder);
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    ShowPersonnelPanel(true);
    ShowRankingPanel(true);
    ClampListScrollPositions();
    UpdatePersonRows(true);
    ShowPlayersInfo(false);
    ShowCityTable(false);
    m_bInfoPopupShown = false;
    return false;
}

void CDDDlgPalace::ShowRankingPanel(bool bShow)
{
    if (CDDSprite* pBackground = GetSprite(RANKING_BACKGROUND_SPRITE))
    {
        pBackground->SetVisible(bShow);
        if (bShow)
            ShowTabPanels(false, false);
        pBackground->SetDepth(bShow ? RANKING_SHOWN_DEPTH : RANKING_HIDDEN_DEPTH);
    }
    UpdateRankingList(bShow);
}

CPerson* CDDDlgPalace::GetRankHolder(int32_t nRank) const
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !m_pPlayerNation)
        return nullptr;
    // The court's ranks are the court's table; the nation's own ranks its own.
    const CNation* pTable = m_pPlayerNation;
    if (nRank < CGovernment::FIRST_NATION_POST)
        if (const CNation* pCourt = pCampaign->FindNation(m_pPlayerNation->m_nCourtNationID))
            pTable = pCourt;
    const int32_t nHolderID = pTable->m_Government.GetPostHolder(nRank);
    CPerson* pHolder = nHolderID > 0 ? pCampaign->FindPerson(nHolderID) : nullptr;
    if (pHolder && nRank >= CGovernment::FIRST_NATION_POST && pHolder->m_nNationID != m_pPlayerNation->GetID())
        return nullptr;
    return pHolder;
}

int32_t CDDDlgPalace::UpdateRankingList(bool bShow)
{
    CDDImageSet* pSlots = GetImageSet(RANKING_SLOT_SET);
    if (!pSlots && bShow)
        pSlots = NewImageSet(GAME_GetEditionPath(RANKING_SLOT_PICTURE), RANKING_SLOT_SET, 1, 3, false);
    for (int32_t h = 0; h < RANKING_ROWS; ++h)
    {
        const CPoint2i at = RankingRowPosition(h);
        CDDSprite* pSlot = GetSprite(PALACE_TAB_RANKING_ROW_BASE + h);
        if (!pSlot && bShow)
            pSlot = NewSprite2(pSlots, PALACE_TAB_RANKING_ROW_BASE + h, at.x, at.y, RANKING_ROW_DEPTH);
        if (pSlot)
        {
            pSlot->SetPosition(GetTopLeft().x + at.x, GetTopLeft().y + at.y, false);
            pSlot->SetVisible(bShow);
        }
        UpdateRankingRowTexts(h, at, bShow);
    }
    return 0;
}

void CDDDlgPalace::UpdateRankingRowTexts(int32_t h, const CPoint2i& at, bool bShow)
{
    CTextBlock* pNumber = GetTextBlock(RANKING_NUMBER_TEXT_BASE + h);
    CTextBlock* pTitle = GetTextBlock(RANKING_TITLE_TEXT_BASE + h);
    CTextBlock* pHolder = GetTextBlock(RANKING_HOLDER_TEXT_BASE + h);
    const CTextBlock* pTitleTemplate = GAME_GetPalaceRankTitle(h);
    if (!pNumber && bShow)
        pNumber = NewTextBlockFromText(RANKING_NUMBER_TEXT_BASE + h, 0, PalaceNumber(h + 1).c_str(),
                                       CPoint2i(at.x + RANKING_NUMBER_DX, at.y));
    if (!pTitle && bShow && pTitleTemplate)
    {
        // A long title is cut to its column on one line, not wrapped over the next rank's.
        pTitle = NewTextBlock(RANKING_TITLE_TEXT_BASE + h, pTitleTemplate, CPoint2i(at.x + RANKING_TITLE_DX, at.y));
        if (pTitle)
            GAME_FitTextToWidth(pTitle, RANKING_TITLE_WIDTH, RankingLineHeight(*pTitle), 3);
    }
    if (!pHolder && bShow && pTitleTemplate)
        pHolder = NewTextBlock(RANKING_HOLDER_TEXT_BASE + h, pTitleTemplate, CPoint2i(at.x + RANKING_HOLDER_DX, at.y));
    if (pHolder && bShow)
    {
        CPerson* pPerson = GetRankHolder(h);
        pHolder->SetText(pPerson ? std::u16string(pPerson->GetLocalizedName()) : std::u16string());
        GAME_FitTextToWidth(pHolder, RANKING_HOLDER_WIDTH, RankingLineHeight(*pHolder), 3);
    }
    for (CTextBlock* pText : {pNumber, pTitle, pHolder})
        if (pText)
        {
            pText->m_nDepth = RANKING_TEXT_DEPTH;
            pText->SetVisible(bShow);
        }
}

int32_t CDDDlgPalace::FindRankRowAt(const CPoint2i& point) const
{
    const CDDSprite* pHit = GetSpriteAtPoint(point, true, false, false);
    if (!pHit || !pHit->ContainsPoint(point, true, false, false))
        return -1;
    const int32_t nRank = pHit->m_nID - PALACE_TAB_RANKING_ROW_BASE;
    return nRank >= 0 && nRank <= RANKING_LAST_RANK ? nRank : -1;
}

void CDDDlgPalace::DropPersonOnRank(const CPoint2i& point)
{
    const CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson =
        pCampaign && m_pDraggedSprite ? pCampaign->FindPerson(m_pDraggedSprite->m_nID - DRAG_PORTRAIT_BASE) : nullptr;
    const int32_t nRank = pPerson ? FindRankRowAt(point) : -1;
    CIntList open;
    if (nRank >= 0 && m_pPlayerNation)
        m_pPlayerNation->m_Government.CollectOpenRanks(open);
    if (open.GetCount() > 0)
    {
        const bool bAsked = nRank >= RANKING_FIRST_ASKED && nRank <= RANKING_LAST_ASKED;
        switch (m_pPlayerNation->CheckCourtRankGrant(nRank, *pPerson))
        {
        case ECourtRankGrant::NotOpen:
            ShowPictureMessage("LOCALTEXT_PALACE_RANK_CANNOT_GRANT_NOW", RANKING_CANNOT_GRANT_ID, false);
            break;
        case ECourtRankGrant::AlreadyHeld:
            if (bAsked)
                ShowPictureMessage("LOCALTEXT_PALACE_RANK_ALREADY_HELD", RANKING_ALREADY_HELD_ID, false);
            break;
        case ECourtRankGrant::Grantable:
            if (bAsked && !m_pSubDialog)
            {
                // The portrait stays where it was dropped until the question is answered.
                m_nParam1 = nRank;
                m_nParam2 = pPerson->GetID();
                SetSubDialog(PalaceNewPortraitQuestion(*GetCampaign(), *pPerson, GetRankConfirmationTag(nRank).c_str(),
                                                       GetRankConfirmationID(nRank),
                                                       FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT), -1));
                return;
            }
            break;
        }
    }
    HideTempSprites();
    DropDraggedSprite();
}

bool CDDDlgPalace::HandleRankingDialogClosing(CDDDialog* pChild)
{
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(pChild);
    const int32_t nRank =
        pConfirm && pChild->m_nDialogID == KIND_CONFIRM ? GetRankOfConfirmation(pChild->m_nTextID) : -1;
    if (nRank == -1)
        return false;
    const CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign && nRank == m_nParam1 ? pCampaign->FindPerson(m_nParam2) : nullptr;
    if (pConfirm->m_bYes && pPerson && m_pPlayerNation && m_pPlayerNation->GrantCourtRank(nRank, pPerson))
    {
        UpdateRankingList(true);
        ShowPictureMessage(nRank <= RANKING_LAST_COURT_RANK ? "LOCALTEXT_PALACE_RANK_COURT_GRANTED"
                                                            : "LOCALTEXT_PALACE_RANK_GRANTED",
                           RANKING_RESULT_ID, false);
    }
    m_nParam1 = m_nParam2 = -1;
    HideTempSprites();
    DropDraggedSprite();
    RefreshPersonList(m_nPersonSortOrder);
    ShowPersonnelPanel(true);
    if (GetCurrentTab() == PALACE_TAB_RANKING)
        UpdatePersonRows(true);
    return true;
}
