// The couple panel of the marriage page, under the candidates: the chosen suitor's portrait and
// name and, when he is married, his spouse's beside it; under each the cities of the family's
// nation, and how friendly the two families' nations are. Picking another suitor hides the last
// one's part and shows the new one's.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

namespace
{
constexpr const char* COUPLE_PANEL_PICTURE = "images\\wrld\\dlgPalace_panel_couple.bmp";
constexpr int32_t COUPLE_PANEL_SET = 205745;
// Counted from the dialog's top-left corner; the other positions below are counted from the
// panel's own corner.
const CPoint2i COUPLE_PANEL_AT(652, 568);
// The portraits take depth 7 and the texts depth 8, one and two above the panel, so both lie in
// front of it.
constexpr int32_t COUPLE_PANEL_DEPTH = 6;
// Where each of the two lies in the panel: his portrait, his name and his family's cities beside it.
const CPoint2i COUPLE_FIRST_AT(8, 8);
const CPoint2i COUPLE_SECOND_AT(172, 8);
constexpr int32_t COUPLE_TEXT_DX = 6;
constexpr int32_t COUPLE_CITIES_DY = 22;
constexpr int32_t COUPLE_VALUE_DX = 74;
const CPoint2i COUPLE_FRIENDLINESS_AT(8, 90);
constexpr int32_t COUPLE_FRIENDLINESS_VALUE_DX = 270;
// The texts: the friendliness label and value, each one's cities label and value, the two names.
constexpr int32_t COUPLE_FRIENDLINESS_LABEL = 2881999;
constexpr int32_t COUPLE_FRIENDLINESS_VALUE = 2882000;
constexpr int32_t COUPLE_FIRST_CITIES_LABEL = 2882001;
constexpr int32_t COUPLE_FIRST_CITIES_VALUE = 2882002;
constexpr int32_t COUPLE_SECOND_CITIES_LABEL = 2882003;
constexpr int32_t COUPLE_SECOND_CITIES_VALUE = 2882004;
constexpr int32_t COUPLE_FIRST_NAME = 2882005;
constexpr int32_t COUPLE_SECOND_NAME = 2882006;
// InitCouplePanel sets depth and hides texts by walking this list, so a text added to the panel
// needs its ID here too.
constexpr int32_t COUPLE_TEXT_IDS[] = {
    COUPLE_FRIENDLINESS_LABEL,  COUPLE_FRIENDLINESS_VALUE,  COUPLE_FIRST_CITIES_LABEL, COUPLE_FIRST_CITIES_VALUE,
    COUPLE_SECOND_CITIES_LABEL, COUPLE_SECOND_CITIES_VALUE, COUPLE_FIRST_NAME,         COUPLE_SECOND_NAME};
} // namespace

// Builds the panel and its eight texts on the first call and hands back the same sprite
// afterwards, so callers may call it freely. If the sprite can't be made, it returns null before
// any text exists, and the next call tries again.
CDDSprite* CDDDlgPalace::InitCouplePanel()
{
    if (CDDSprite* pPanel = GetSprite(COUPLE_PANEL_SPRITE))
        return pPanel;
    const CPoint2i at = GetTopLeft() + COUPLE_PANEL_AT;
    CDDSprite* pPanel = NewImageSetSprite(GAME_GetEditionPath(COUPLE_PANEL_PICTURE), COUPLE_PANEL_SET,
                                          COUPLE_PANEL_SPRITE, 1, 1, at.x, at.y, COUPLE_PANEL_DEPTH, false);
    if (!pPanel)
        return nullptr;
    pPanel->SetVisible(false);
    const CTextBlock* pLabel = DLG_GetTextTemplate("LOCALTEXT_PALACE_COUPLE_FRIENDLINESS");
    const CTextBlock* pCities = DLG_GetTextTemplate("LOCALTEXT_PALACE_COUPLE_CITIES");
    const CTextBlock* pValue = DLG_GetTextTemplate("LOCALTEXT_PALACE_COUPLE_VALUE");
    const CTextBlock* pName = DLG_GetTextTemplate("LOCALTEXT_PALACE_COUPLE_NAME");
    const CPoint2i friendliness = at + COUPLE_FRIENDLINESS_AT;
    // A missing template costs only the texts made from it; later code looks each text up and
    // skips the absent ones.
    if (pLabel)
        NewTextBlock(COUPLE_FRIENDLINESS_LABEL, pLabel, friendliness);
    if (pValue)
        NewTextBlock(COUPLE_FRIENDLINESS_VALUE, pValue,
                     CPoint2i(friendliness.x + COUPLE_FRIENDLINESS_VALUE_DX, friendliness.y));
    for (int32_t nSide = 0; nSide < 2; ++nSide)
    {
        // The texts are placed beside the portrait when it is shown.
        if (pCities)
            NewTextBlock(nSide ? COUPLE_SECOND_CITIES_LABEL : COUPLE_FIRST_CITIES_LABEL, pCities, at);
        if (pValue)
            NewTextBlock(nSide ? COUPLE_SECOND_CITIES_VALUE : COUPLE_FIRST_CITIES_VALUE, pValue, at);
        if (pName)
            NewTextBlock(nSide ? COUPLE_SECOND_NAME : COUPLE_FIRST_NAME, pName, at);
    }
    for (int32_t nID : COUPLE_TEXT_IDS)
        if (CTextBlock* pText = GetTextBlock(nID))
        {
            pText->m_nDepth = COUPLE_PANEL_DEPTH + 2;
            pText->SetVisible(false);
        }
    return pPanel;
}

// Fills or hides the whole panel for one suitor. Hiding goes through the same spouse lookup as
// showing, so the spouse's portrait is hidden along with his.
void CDDDlgPalace::ShowCouplePanel(CPerson* pPerson, bool bShow)
{
    CDDSprite* pPanel = InitCouplePanel();
    if (!pPerson || !pPanel)
        return;
    CCampaignData* pCampaign = GetCampaign();
    // A spouse ID of zero or below counts as unmarried and is not looked up.
    CPerson* pSpouse = pCampaign && pPerson->m_nSpouseID > 0 ? pCampaign->FindPerson(pPerson->m_nSpouseID) : nullptr;
    pPanel->SetVisible(bShow);
    ShowCoupleMember(pPerson, 0, bShow);
    // The second place is the spouse's; without one it stays empty.
    if (pSpouse)
        ShowCoupleMember(pSpouse, 1, bShow);
    else
        for (int32_t nID : {COUPLE_SECOND_CITIES_LABEL, COUPLE_SECOND_CITIES_VALUE, COUPLE_SECOND_NAME})
            if (CTextBlock* pText = GetTextBlock(nID))
                pText->SetVisible(false);
    const CNation* pOwn = pCampaign ? pCampaign->FindNation(pPerson->GetNationID()) : nullptr;
    const CNation* pOther = pCampaign && pSpouse ? pCampaign->FindNation(pSpouse->GetNationID()) : nullptr;
    // Friendliness needs two nations, so an unmarried suitor, or a nation that isn't found, hides
    // both label and value.
    const bool bFriendliness = bShow && pOwn && pOther;
    if (CTextBlock* pValue = GetTextBlock(COUPLE_FRIENDLINESS_VALUE))
    {
        pValue->SetText(bFriendliness ? PalaceNumber(pOwn->GetFriendliness(pOther)) : std::u16string());
        pValue->SetVisible(bFriendliness);
    }
    if (CTextBlock* pLabel = GetTextBlock(COUPLE_FRIENDLINESS_LABEL))
        pLabel->SetVisible(bFriendliness);
    // ShowPendingCouple reads this to know whose part to hide next; -1 means nobody is shown.
    m_nCouplePanelPersonID = bShow ? pPerson->GetID() : -1;
}

// Places one person in the first (0) or second (1) place. The person must not be null, and the
// panel must already exist. The portrait is made on the first showing and afterwards only hidden
// and shown again.
void CDDDlgPalace::ShowCoupleMember(CPerson* pPerson, int32_t nSide, bool bShow)
{
    CDDSprite* pPanel = GetSprite(COUPLE_PANEL_SPRITE);
    if (!pPanel)
        return;
    const CPoint2i at = CPoint2i(pPanel->m_nX, pPanel->m_nY) + (nSide ? COUPLE_SECOND_AT : COUPLE_FIRST_AT);
    CDDSprite* pPortrait = GetSprite(COUPLE_PORTRAIT_BASE + pPerson->GetID());
    if (!pPortrait && bShow)
        pPortrait = NewSprite2(GetMiniPortraitImageSet(*pPerson), COUPLE_PORTRAIT_BASE + pPerson->GetID(), at.x, at.y,
                               COUPLE_PANEL_DEPTH + 1);
    if (!pPortrait)
        return;
    // Portraits are found by person, not by place, so someone last shown as a spouse may now be
    // the suitor and must be moved.
    pPortrait->SetPosition(at.x, at.y, false);
    pPortrait->m_nUserData1 = pPerson->GetID();
    pPortrait->SetVisible(bShow);
    // Beside the portrait: the name, then the cities of the family's nation.
    const CPoint2i text(at.x + pPortrait->m_nWidth + COUPLE_TEXT_DX, at.y);
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pFamily = pCampaign ? pCampaign->FindNation(pPerson->GetNationID()) : nullptr;
    if (CTextBlock* pName = GetTextBlock(nSide ? COUPLE_SECOND_NAME : COUPLE_FIRST_NAME))
    {
        pName->SetText(pPerson->GetLocalizedName());
        pName->m_nX = text.x;
        pName->m_nY = text.y;
        pName->SetVisible(bShow);
    }
    // With a portrait 48 wide in the first place, the name and label start 8 + 48 + 6 = 62 right
    // of the panel's edge, the count at 62 + 74 = 136, and this row is 8 + 22 = 30 down.
    const CPoint2i cities(text.x, text.y + COUPLE_CITIES_DY);
    if (CTextBlock* pLabel = GetTextBlock(nSide ? COUPLE_SECOND_CITIES_LABEL : COUPLE_FIRST_CITIES_LABEL))
    {
        pLabel->m_nX = cities.x;
        pLabel->m_nY = cities.y;
        pLabel->SetVisible(bShow && pFamily);
    }
    if (CTextBlock* pValue = GetTextBlock(nSide ? COUPLE_SECOND_CITIES_VALUE : COUPLE_FIRST_CITIES_VALUE))
    {
        pValue->SetText(pFamily ? PalaceNumber(pFamily->GetCastleCount()) : std::u16string());
        pValue->m_nX = cities.x + COUPLE_VALUE_DX;
        pValue->m_nY = cities.y;
        pValue->SetVisible(bShow && pFamily);
    }
}

// Brings the panel in line with the pending suitor, or empties it when bShow is false or he isn't
// found.
void CDDDlgPalace::ShowPendingCouple(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    CPerson* pOld = pCampaign ? pCampaign->FindPerson(m_nCouplePanelPersonID) : nullptr;
    CPerson* pNew = bShow && pCampaign ? pCampaign->FindPerson(m_nPendingPersonID) : nullptr;
    // The old couple must go first: both couples share the panel and texts, so hiding afterwards
    // would blank the new one. An unchanged suitor is simply refreshed.
    if (pOld && pOld != pNew)
        ShowCouplePanel(pOld, false);
    if (pNew)
        ShowCouplePanel(pNew, true);
    else if (CDDSprite* pPanel = GetSprite(COUPLE_PANEL_SPRITE))
    {
        // Reached even when the old suitor can no longer be found, so the panel still goes away; a
        // panel never built is not created just to be hidden.
        pPanel->SetVisible(false);
        m_nCouplePanelPersonID = -1;
    }
}
