// The marriage tab's information box: the suitor picked in the spreadsheet on the left, the
// candidate picked in the list on the right, each with his portrait, name, age, intelligence and
// popularity ("?" where the player's nation knows nothing of him). The button that asks for the
// match shows only while both portraits do.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t MARRIAGE_INFO_SET = 256284;
constexpr const char* MARRIAGE_INFO_PICTURE = "images\\wrld\\dlgpalace_marriage_info_box.BMP";
const CPoint2i MARRIAGE_INFO_AT(613, 584);
constexpr int32_t MARRIAGE_INFO_DEPTH = 6;
const CPoint2i MARRIAGE_SUITOR_PORTRAIT_AT(2, 9);
const CPoint2i MARRIAGE_CANDIDATE_PORTRAIT_AT(316, 9);
constexpr int32_t MARRIAGE_INFO_PORTRAIT_DEPTH = 10;
// The labels: the suitor's column, then the candidate's, four rows each; each value beside its label.
const CPoint2i MARRIAGE_SUITOR_LABELS_AT(64, 5);
const CPoint2i MARRIAGE_CANDIDATE_LABELS_AT(190, 5);
constexpr int32_t MARRIAGE_INFO_LINE = 19;
// Serves both as the distance from label to value and as the width a label is fitted to, which
// keeps a label from running into its value.
constexpr int32_t MARRIAGE_INFO_VALUE_DX = 56;
// Suitor values span 120 to 186 across the box, short of the candidate labels at 190; candidate
// values span 246 to 312, short of the portrait at 316.
constexpr int32_t MARRIAGE_INFO_VALUE_WIDTH = 66;
// The suitor's four labels and values take ids 3832876 to 3832883, so the candidate's base at
// 3832885 stays clear of them.
constexpr int32_t MARRIAGE_SUITOR_LABEL_BASE = 3832876;
constexpr int32_t MARRIAGE_CANDIDATE_LABEL_BASE = 3832885;
constexpr const char* MARRIAGE_INFO_LABELS[] = {
    "LOCALTEXT_PALACE_MARRIAGE_INFO_NAME", "LOCALTEXT_PALACE_MARRIAGE_INFO_AGE",
    "LOCALTEXT_PALACE_MARRIAGE_INFO_INTELLIGENCE", "LOCALTEXT_PALACE_MARRIAGE_INFO_POPULARITY"};
// Must match the number of entries in MARRIAGE_INFO_LABELS and of the values built in
// ShowMarriageInfoValues, as the loops index both by it.
constexpr int32_t MARRIAGE_INFO_ROWS = 4;
} // namespace

// Chooses between the two marriage layouts: the family buttons refuse input where this is true,
// and the box's methods do nothing where it is false.
bool CDDDlgPalace::HasMarriageInfoBox()
{
    return !HasTreatyMode();
}

void CDDDlgPalace::InitMarriageInfoBox()
{
    // The box sprite marks the panel as built, so ShowMarriageInfoBox can call this each time.
    if (GetSprite(MARRIAGE_INFO_BOX))
        return;
    const CPoint2i at = GetTopLeft() + MARRIAGE_INFO_AT;
    CDDSprite* pBox = NewImageSetSprite(GAME_GetEditionPath(MARRIAGE_INFO_PICTURE), MARRIAGE_INFO_SET,
                                        MARRIAGE_INFO_BOX, 1, 1, at.x, at.y, MARRIAGE_INFO_DEPTH, false);
    if (pBox)
        pBox->SetVisible(false);
    // The name label's template is a condition for all the labels: without it none is made, while
    // the values depend on their own template.
    const CTextBlock* pLabel = DLG_GetTextTemplate("LOCALTEXT_PALACE_MARRIAGE_INFO_NAME");
    const CTextBlock* pValue = DLG_GetTextTemplate("LOCALTEXT_PALACE_MARRIAGE_INFO_VALUE");
    const struct
    {
        int32_t nLabelBase;
        CPoint2i labelsAt;
    } sides[] = {{MARRIAGE_SUITOR_LABEL_BASE, MARRIAGE_SUITOR_LABELS_AT},
                 {MARRIAGE_CANDIDATE_LABEL_BASE, MARRIAGE_CANDIDATE_LABELS_AT}};
    for (const auto& side : sides)
        for (int32_t k = 0; k < MARRIAGE_INFO_ROWS; ++k)
        {
            // The candidate's third row (k = 2) has its label at (190, 43) within the box and its
            // value at (246, 43).
            const CPoint2i labelAt = at + side.labelsAt + CPoint2i(0, k * MARRIAGE_INFO_LINE);
            // Label and value ids alternate: the label, then its value.
            if (const CTextBlock* pTemplate = DLG_GetTextTemplate(MARRIAGE_INFO_LABELS[k]); pTemplate && pLabel)
                if (CTextBlock* pText = NewTextBlock(side.nLabelBase + 2 * k, pTemplate, labelAt))
                {
                    FitToOneLine(pText, MARRIAGE_INFO_VALUE_DX);
                    pText->m_nDepth = MARRIAGE_INFO_DEPTH + 1;
                    pText->SetVisible(false);
                }
            // Values are made empty and hidden. ShowMarriageInfoValues finds them at its value
            // base plus 2 * k, so that base has to be the label base plus 1.
            if (pValue)
                if (CTextBlock* pText = NewTextBlock(side.nLabelBase + 2 * k + 1, pValue,
                                                     CPoint2i(labelAt.x + MARRIAGE_INFO_VALUE_DX, labelAt.y)))
                {
                    pText->m_nDepth = MARRIAGE_INFO_DEPTH + 1;
                    pText->SetVisible(false);
                }
        }
}

void CDDDlgPalace::ShowMarriageInfoBox(bool bShow)
{
    if (!HasMarriageInfoBox())
        return;
    InitMarriageInfoBox();
    // The box changes first: ShowMarriageInfoValues reads its visibility to decide whether there
    // is anything to show.
    if (CDDSprite* pBox = GetSprite(MARRIAGE_INFO_BOX))
        pBox->SetVisible(bShow);
    // Steps of 2 reach the labels and pass over the values between them, whose visibility depends
    // on there being a person.
    for (int32_t nBase : {MARRIAGE_SUITOR_LABEL_BASE, MARRIAGE_CANDIDATE_LABEL_BASE})
        for (int32_t k = 0; k < 2 * MARRIAGE_INFO_ROWS; k += 2)
            if (CTextBlock* pText = GetTextBlock(nBase + k))
                pText->SetVisible(bShow);
    // Both calls end by updating the ask button, so this path can return at once.
    if (bShow)
    {
        ShowSuitorInfo();
        ShowCandidateInfo();
        return;
    }
    for (int32_t nID : {MARRIAGE_SUITOR_PORTRAIT, MARRIAGE_CANDIDATE_PORTRAIT})
        if (CDDSprite* pPortrait = GetSprite(nID))
            pPortrait->SetVisible(false);
    for (int32_t nBase : {MARRIAGE_SUITOR_VALUE_BASE, MARRIAGE_CANDIDATE_VALUE_BASE})
        for (int32_t k = 0; k < 2 * MARRIAGE_INFO_ROWS; k += 2)
            if (CTextBlock* pText = GetTextBlock(nBase + k))
                pText->SetVisible(false);
    // Comes after the portraits are hidden, because the button's state is worked out from them.
    UpdateMarriageAskButton();
}

void CDDDlgPalace::ShowCandidateInfo()
{
    if (!HasMarriageInfoBox())
        return;
    // The id is looked up in the current list, so a candidate who is no longer in it leaves his
    // side blank.
    CPerson* pCandidate = m_nMarriageCandidateID != -1 ? m_lstMarriageList.FindByID(m_nMarriageCandidateID) : nullptr;
    ShowMarriageInfoValues(pCandidate, MARRIAGE_CANDIDATE_VALUE_BASE, MARRIAGE_CANDIDATE_PORTRAIT,
                           MARRIAGE_CANDIDATE_PORTRAIT_AT);
}

void CDDDlgPalace::ShowSuitorInfo()
{
    if (!HasMarriageInfoBox())
        return;
    // The suitor is the first selected person. An empty selection, or a negative first row, gives
    // null and clears his side.
    CPerson* pSuitor = !m_lstSelectedRows.empty() && m_lstSelectedRows.front() >= 0 && !m_lstSelectedPersonIDs.empty()
                           ? m_PersonList.FindByID(m_lstSelectedPersonIDs.front())
                           : nullptr;
    ShowMarriageInfoValues(pSuitor, MARRIAGE_SUITOR_VALUE_BASE, MARRIAGE_SUITOR_PORTRAIT, MARRIAGE_SUITOR_PORTRAIT_AT);
}

// Fills one side of the box for either person. A null person, a hidden box or no campaign hides
// the portrait and empties the values.
void CDDDlgPalace::ShowMarriageInfoValues(CPerson* pPerson, int32_t nValueBase, int32_t nPortraitID,
                                          const CPoint2i& portraitAt)
{
    const CCampaignData* pCampaign = GetCampaign();
    const CDDSprite* pBox = GetSprite(MARRIAGE_INFO_BOX);
    const bool bShown = pBox && pBox->IsVisible() && pPerson && pCampaign;
    // Another person's portrait takes the last one's place under the same id.
    CDDSprite* pPortrait = GetSprite(nPortraitID);
    // The portrait sprite carries its person's id in m_nUserData1. The same person keeps his
    // sprite; for another, it is taken out of the list and deleted, freeing the id for the new
    // one.
    if (bShown && pPortrait && pPortrait->m_nUserData1 != pPerson->GetID())
    {
        delete m_Sprites.Remove(nPortraitID);
        pPortrait = nullptr;
    }
    if (bShown && !pPortrait)
        if ((pPortrait = NewSprite2(GetSmallPortraitImageSet(*pPerson), nPortraitID, pBox->m_nX + portraitAt.x,
                                    pBox->m_nY + portraitAt.y, MARRIAGE_INFO_PORTRAIT_DEPTH)) != nullptr)
            pPortrait->m_nUserData1 = pPerson->GetID();
    // When nothing is shown the portrait is hidden but kept, ready for the same person to return.
    if (pPortrait)
        pPortrait->SetVisible(bShown);
    // bShown is tested first, which keeps a null person from being dereferenced; the conditionals
    // below rely on it in the same way.
    const bool bKnown = bShown && IsPersonKnown(*pPerson);
    // Name and age need just a shown person, while intelligence and popularity also need a known
    // one. The order follows MARRIAGE_INFO_LABELS.
    const std::u16string values[MARRIAGE_INFO_ROWS] = {
        bShown ? std::u16string(pPerson->GetLocalizedName()) : std::u16string(),
        bShown ? PalaceNumber(pPerson->GetAge(pCampaign->GetCurrentYear())) : std::u16string(),
        bKnown   ? PalaceNumber(pPerson->GetIntelligence(true))
        : bShown ? u"?"
                 : std::u16string(),
        bKnown   ? PalaceNumber(pPerson->GetPopularity())
        : bShown ? u"?"
                 : std::u16string()};
    for (int32_t k = 0; k < MARRIAGE_INFO_ROWS; ++k)
        if (CTextBlock* pText = GetTextBlock(nValueBase + 2 * k))
        {
            pText->SetText(values[k]);
            // Fitting follows SetText because it depends on the new text.
            FitToOneLine(pText, MARRIAGE_INFO_VALUE_WIDTH);
            pText->SetVisible(bShown);
        }
    UpdateMarriageAskButton();
}

// Reads the state of the portrait sprites, not the selected ids, so call it after they change. A
// portrait that could not be made therefore keeps the button hidden.
void CDDDlgPalace::UpdateMarriageAskButton()
{
    CDDSprite* pOk = GetSprite(MARRIAGE_OK_BUTTON);
    if (!pOk)
        return;
    const CDDSprite* pSuitor = GetSprite(MARRIAGE_SUITOR_PORTRAIT);
    const CDDSprite* pCandidate = GetSprite(MARRIAGE_CANDIDATE_PORTRAIT);
    // In the layout without the box the button's visibility is left as it was.
    if (HasMarriageInfoBox())
        pOk->SetVisible(pSuitor && pSuitor->IsVisible() && pCandidate && pCandidate->IsVisible());
}
