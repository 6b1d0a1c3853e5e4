/*
 * Lays rows of candidates over a dialog of uncaptioned options and turns the option picked back
 * into a person id. The constructor gives the base one option per candidate, then
 * BuildCandidateRows sets a portrait, its marks and the facts beside each. Option n stands for
 * entry n of m_Candidates, so that list must keep its order while the dialog is open. The sprites
 * and texts of a row take the person's id plus a fixed offset, which lets a right click on a
 * portrait find its person again. GetChosenPersonID reads the answer the base has stored.
 */
#include "campaigndialogs/DDDlgSuccessorSel.h"

#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/WrldPersonCard.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>

namespace
{
// The dialog's corner on the screen. The row constants below count from this corner, while the
// option position handed to the base has it added.
const CPoint2i SUCCESSOR_AT(213, 171);
constexpr int32_t SUCCESSOR_FIRST_X = 101;
constexpr int32_t SUCCESSOR_SECOND_X = 369;
constexpr int32_t SUCCESSOR_FIRST_Y = 100;
constexpr int32_t SUCCESSOR_LABELS_YES_NO = 0x600;

// Gives one entry of -1 per candidate: three candidates make options 1 to 3, and a count of zero
// makes an empty list.
CIntList SuccessorOptions(int32_t nCount)
{
    // The options carry no caption of their own: each candidate's row names him.
    CIntList options;
    for (int32_t i = 0; i < nCount; ++i)
        options.Add(-1);
    return options;
}

// Widens byte by byte without decoding, which is enough for the digits passed in here.
std::u16string SuccessorText(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}
} // namespace

// The temporary option list lives only until the base constructor has returned. The options start
// at (275, 291), that is 213 + 62 and 171 + 100 + 20, and the step of 369 - 101 = 268 is the one
// between the two columns of rows, so options and rows stay side by side.
CDDDlgSuccessorSel::CDDDlgSuccessorSel(const CPersonList& candidates, CCampaignData& campaign)
    : CDDDlgMessageWithOptions(SUCCESSOR_AT, "LOCALTEXT_STD_CMPGNEND_CONTINUE_WITH_SUCCESSOR",
                               &static_cast<const CIntList&>(SuccessorOptions(candidates.GetCount())),
                               GAME_GetEditionPath("images\\wrld\\wrld_dlg_bkgnd_treatyOffer.bmp"),
                               CPoint2i(SUCCESSOR_AT.x + 62, SUCCESSOR_AT.y + SUCCESSOR_FIRST_Y + 20), 55, nullptr,
                               ROWS_IN_FIRST_COLUMN, CPoint2i(333, 298), CPoint2i(433, 298), true, true,
                               SUCCESSOR_SECOND_X - SUCCESSOR_FIRST_X, CPoint2i(65, 27), 1, SUCCESSOR_LABELS_YES_NO),
      m_Candidates(candidates), m_Campaign(campaign)
{
    // Runs in the body because it walks m_Candidates, which is set only after the base has been
    // built.
    BuildCandidateRows(campaign);
}

// Counts from the dialog's corner. Index 0 gives (101, 100), index 2 gives (101, 250), index 3
// opens the second column at (369, 100) and index 4 gives (369, 175).
CPoint2i CDDDlgSuccessorSel::GetRowPoint(int32_t nIndex)
{
    if (nIndex < ROWS_IN_FIRST_COLUMN)
        return CPoint2i(SUCCESSOR_FIRST_X, SUCCESSOR_FIRST_Y + ROW_HEIGHT * nIndex);
    return CPoint2i(SUCCESSOR_SECOND_X, SUCCESSOR_FIRST_Y + ROW_HEIGHT * (nIndex - ROWS_IN_FIRST_COLUMN));
}

int32_t CDDDlgSuccessorSel::CountChildren(const CPerson& person)
{
    // Only the living children of his own nation are a line that goes on with him.
    CPersonList children;
    const int32_t nCount = person.CollectChildren(&children);
    children.Clear(false);
    // A negative result from the collecting call is shown as no children.
    return std::max(nCount, 0);
}

void CDDDlgSuccessorSel::BuildCandidateRows(CCampaignData& campaign)
{
    int32_t nIndex = 0;
    for (CPerson* pPerson : m_Candidates)
    {
        const int32_t p = pPerson->GetID();
        // The index moves on for each candidate, even one without a portrait, so that the rows
        // stay level with their options.
        const CPoint2i at = GetRowPoint(nIndex++);
        const int32_t nSet =
            (g_dwEditionFlags & EDITION_MASK_ROOTED) ? LoadSmallPortrait(*pPerson) : LoadMiniPortrait(*pPerson);
        int32_t nWidth = 0;
        // The loaders return the id even when no picture could be loaded, so the set itself is
        // asked for. Without it nWidth stays 0 and the facts move left: in row 0 a portrait 60
        // wide puts them at (171, 95), a missing one at (111, 95).
        CDDImageSet* pSet = GetImageSet(nSet);
        if (CDDSprite* pPortrait = pSet ? NewSprite2(pSet, p + ID_PORTRAIT, at.x, at.y, 1) : nullptr)
        {
            // FindCandidateAt reads this id back; without it the portrait would not answer a right
            // click.
            pPortrait->m_nUserData1 = p;
            nWidth = pPortrait->m_nWidth;
            AddCandidateIcons(*pPortrait, *pPerson);
        }
        AddCandidateFacts(campaign, *pPerson, at + CPoint2i(nWidth + 10, -5));
    }
}

void CDDDlgSuccessorSel::AddCandidateFacts(CCampaignData& campaign, CPerson& person, const CPoint2i& text)
{
    // The edition without a flag words the facts in its own texts and leaves them at the depth
    // they come with.
    const bool bJusk = (g_dwEditionFlags & EDITION_MASK_ROOTED) == 0;
    const int32_t p = person.GetID();
    // A spouse id alone is not enough: the campaign must also find that person, otherwise the
    // candidate is shown as single.
    const bool bMarried = person.m_nSpouseID > 0 && campaign.FindPerson(person.m_nSpouseID);
    const char* pMarried =
        bJusk ? "LOCALTEXT_Jusk_CMPGNEND_RULERS_CHILD_MARRY" : "LOCALTEXT_STD_CMPGNEND_SUCCESSOR_CANDIDATE_MARRIED";
    const char* pSingle =
        bJusk ? "LOCALTEXT_Jusk_CMPGNEND_RULERS_CHILD_SINGLE" : "LOCALTEXT_STD_CMPGNEND_SUCCESSOR_CANDIDATE_SINGLE";
    // The id offsets lie about 50000 apart, so texts of different candidates cannot share an id
    // while person ids stay below 49927. The pointers are collected because the loop at the end
    // may change their depth; null entries are skipped there.
    CTextBlock* blocks[] = {
        EVT_AddPlainText(*this, p + ID_NAME, person.GetLocalizedName(), text, EVENT_NAME_FONT),
        EVT_AddText(*this, p + 68,
                    bJusk ? "LOCALTEXT_Jusk_CMPGNEND_RULERS_CHILD_AGE"
                          : "LOCALTEXT_STD_CMPGNEND_SUCCESSOR_CANDIDATE_AGE_LABEL",
                    text + CPoint2i(0, 18)),
        EVT_AddPlainText(*this, p + ID_AGE, SuccessorText(std::to_string(person.GetAge(campaign.GetCurrentYear()))),
                         text + CPoint2i(120, 18), EVENT_VALUE_FONT),
        EVT_AddText(*this, p + 100070,
                    bJusk ? "LOCALTEXT_Jusk_CMPGNEND_RULERS_CHILD_MARRIED_STATUS"
                          : "LOCALTEXT_STD_CMPGNEND_SUCCESSOR_CANDIDATE_MARITAL_STATUS_LABEL",
                    text + CPoint2i(0, 36)),
        EVT_AddText(*this, p + ID_MARRIED, bMarried ? pMarried : pSingle, text + CPoint2i(120, 36)),
        EVT_AddText(*this, p + 200072,
                    bJusk ? "LOCALTEXT_Jusk_CMPGNEND_RULERS_CHILD_NUM_CHILDREN"
                          : "LOCALTEXT_STD_CMPGNEND_SUCCESSOR_CANDIDATE_NUM_CHILDREN_LABEL",
                    text + CPoint2i(0, 54)),
        EVT_AddPlainText(*this, p + ID_CHILDREN, SuccessorText(std::to_string(CountChildren(person))),
                         text + CPoint2i(120, 54), EVENT_VALUE_FONT)};
    if (bJusk)
        for (CTextBlock* pBlock : blocks)
            if (pBlock)
                pBlock->m_nDepth = CTextBlock().m_nDepth;
}

int32_t CDDDlgSuccessorSel::LoadSmallPortrait(CPerson& person)
{
    return LoadSizedPortrait(person, person.GetID() + SET_SMALL_PORTRAIT, "Small");
}

int32_t CDDDlgSuccessorSel::LoadMiniPortrait(CPerson& person)
{
    return LoadSizedPortrait(person, person.GetID() + SET_MINI_PORTRAIT, "Mini");
}

// The small and the mini picture have different base ids, so both sizes can be loaded for one
// person.
int32_t CDDDlgSuccessorSel::LoadSizedPortrait(CPerson& person, int32_t nSetID, const char* pSize)
{
    // A candidate shown again keeps the picture loaded the first time.
    if (!GetImageSet(nSetID))
        NewImageSet(CDDDlgCapturedCityPersonnelChoice::GetSizedPortraitPath(person, pSize).c_str(), nSetID, 1, 1,
                    false);
    return nSetID;
}

void CDDDlgSuccessorSel::AddCandidateIcons(CDDSprite& portrait, const CPerson& person)
{
    const int32_t p = person.GetID();
    // The star set stands for all four sets: they are requested together, and the candidates that
    // follow share them.
    if (!GetImageSet(SET_STARS))
    {
        // The small marks that fit a small portrait.
        NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_MiniGoldRewardStar.bmp"), SET_STARS, MAX_STARS, 1, true);
        NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_miniSpouse.bmp"), SET_SPOUSE, 1, 1, true);
        NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_miniChild.bmp"), SET_CHILD, 1, 1, true);
        NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_miniOtherRoyalFamilyMember.bmp"), SET_OTHER_ROYAL, 1, 1,
                    true);
    }
    if (const int32_t nStars = person.GetRewardStars(); nStars > 0)
        if (CDDSprite* pStars = NewSlaveSprite2(&portrait, GetImageSet(SET_STARS), p + ID_STARS, 1, 26, 1))
        {
            // Cell rows count from 0: one star shows row 0, and five or more show row 4.
            pStars->SetCellRow(std::min(nStars, MAX_STARS) - 1);
            pStars->SetVisible(portrait.IsVisible());
        }
    // The candidates are the ruler's kin: the mark says how near (his own ruler has died).
    int32_t nSet = -1;
    int32_t nID = -1;
    switch (GAME_GetFamilyMark(person))
    {
    case EFamilyMark::Spouse:
        nSet = SET_SPOUSE;
        nID = p + ID_SPOUSE_MARK;
        break;
    case EFamilyMark::Child:
        nSet = SET_CHILD;
        nID = p + ID_CHILD_MARK;
        break;
    case EFamilyMark::Ruler:
    case EFamilyMark::OtherMember:
        nSet = SET_OTHER_ROYAL;
        nID = p + ID_OTHER_ROYAL_MARK;
        break;
    case EFamilyMark::None:
        // Stars added above stay; just the family mark is left out.
        return;
    }
    // The mark takes over the portrait's visibility as it is at this moment.
    if (CDDSprite* pMark = NewSlaveSprite2(&portrait, GetImageSet(nSet), nID, 2, 2, 1))
        pMark->SetVisible(portrait.IsVisible());
}

int32_t CDDDlgSuccessorSel::GetChosenPersonID() const
{
    // Options count from 1, as GetAt does. An answer of No, no option picked, or a number past the
    // list gives -1.
    if (!m_bAccepted || m_nChosenOption < 1 || m_nChosenOption > m_Candidates.GetCount())
        return -1;
    const CPerson* pPerson = m_Candidates.GetAt(m_nChosenOption);
    return pPerson ? pPerson->GetID() : -1;
}

CPerson* CDDDlgSuccessorSel::FindCandidateAt(const CPoint2i& point) const
{
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    if (!pSprite)
        return nullptr;
    // Only the portraits carry the candidate's id.
    CPerson* pPerson = m_Candidates.FindByID(pSprite->m_nUserData1);
    // Both numbers must fit. Another sprite's user data may happen to equal a person's id, but its
    // own id is then not that id plus ID_PORTRAIT.
    return pPerson && pSprite->m_nID == pPerson->GetID() + ID_PORTRAIT ? pPerson : nullptr;
}

LRESULT CDDDlgSuccessorSel::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    // An open card blocks a second one, since it already is the sub dialog.
    if (nMessage == WM_RBUTTONDOWN && !m_pSubDialog)
    {
        // The player browses among the candidates he is choosing from.
        if (CPerson* pPerson = FindCandidateAt(DLG_PointOf(lParam)))
            SetSubDialog(CAMPAIGNDLG_NewPersonCard(*pPerson, m_Candidates, m_Campaign));
    }
    // The right click goes on to the base as well, even when it has just opened a card.
    return CDDDlgMessageWithOptions::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
