/*
 * Builds a yes or no question around two persons and handles its buttons and keys itself. Both
 * public constructors end in the same layout code: AddPerson places each portrait and flag, then
 * AddInfoPanel calls AddSide for each nation, which calls AddRelationFlags for allies and enemies.
 * Input goes through SpecificHandleMessage to Close, which records the answer and requests
 * closing. ApplyAnswer later passes the recorded answer to the campaign together with m_Offer,
 * which just the constructor taking an offer fills.
 */
#include "events/DlgMarriageOffer.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmyRelationMasks.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i MARRIAGE_DIALOG_AT(213, 171);
const CPoint2i MARRIAGE_MESSAGE_AT(65, 27);
const CPoint2i HUSBAND_AT(28, 112);
const CPoint2i WIFE_AT(308, 112);
const CPoint2i INFO_PANEL_AT(18, 106);
// Within a side's column: the flag under the portrait, the rows right of them.
const CPoint2i SIDE_FLAG_OFFSET(0, 70);
// Both x values count from a side's left edge, so within a side the values stand 160 - 64 = 96
// right of their labels.
constexpr int32_t ROWS_X = 64;
constexpr int32_t VALUE_X = 160;
constexpr int32_t OFFER_ROW_HEIGHT = 18;
constexpr int32_t FLAG_STEP = 30;
constexpr int32_t ALLY_MASK = 16;
constexpr int32_t LAST_ANSWER_BUTTON = 4;

std::u16string OfferNumber(int64_t n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

int32_t ConfirmEditionFlag()
{
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0 ? 1 : 0;
}
} // namespace

// A missing man or woman reaches the other constructor as null, which it accepts. The offer is
// stored in the body because a delegating constructor cannot initialise members itself.
CDlgMarriageOffer::CDlgMarriageOffer(const STreatyOffer& offer, CCampaignData& campaign, int32_t nOfferFlag,
                                     CDDMode* pMode)
    : CDlgMarriageOffer(campaign.FindPerson(offer.nManID), campaign.FindPerson(offer.nWomanID), campaign, nOfferFlag,
                        "LOCALTEXT_STD_WRLD_MARRIAGE_OFFER", "images\\wrld\\dlgMarriageOffer_bkgnd.bmp", pMode)
{
    m_Offer = offer;
}

// The five text indices given to the base are -1; the message is added at the end of the body as a
// text of its own. Either person may be null, and a null mode means the current one.
CDlgMarriageOffer::CDlgMarriageOffer(CPerson* pHusband, CPerson* pWife, CCampaignData& campaign, int32_t nOfferFlag,
                                     const char* pMessageKey, const char* pBackground, CDDMode* pMode)
    : CDDDlgConfirm(MARRIAGE_DIALOG_AT, GAME_GetEditionPath(pBackground), FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                    FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(65, 35), CPoint2i(333, 298),
                    CPoint2i(433, 298), -1, -1, -1, -1, -1, CONFIRM_FLAGS_YES_NO, ConfirmEditionFlag() != 0),
      m_pHusband(pHusband), m_pWife(pWife), m_nOfferFlag(nOfferFlag), m_pMode(pMode ? pMode : g_pCurrentMode)
{
    m_nDialogID = DIALOG_TYPE;
    if (m_pHusband)
        AddPerson(*m_pHusband, campaign, HUSBAND_AT, 20);
    if (m_pWife)
        AddPerson(*m_pWife, campaign, WIFE_AT, 30);
    AddInfoPanel(campaign);
    EVT_AddText(*this, TEXT_MESSAGE, pMessageKey, MARRIAGE_MESSAGE_AT);
}

// Takes nFirstID for the portrait and the next id for the flag. A person whose nation is not found
// gets no flag.
void CDlgMarriageOffer::AddPerson(CPerson& person, CCampaignData& campaign, const CPoint2i& point, int32_t nFirstID)
{
    EVT_AddPortrait(*this, person, nFirstID, point, false, "Small");
    if (const CNation* pNation = campaign.FindNation(person.m_nNationID))
        EVT_AddNationFlag(*this, *pNation, nFirstID + 1, point + SIDE_FLAG_OFFSET);
}

void CDlgMarriageOffer::AddInfoPanel(CCampaignData& campaign)
{
    NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgMarriageOffer_info_box_panel.BMP"), INFO_PANEL_ID,
                      INFO_PANEL_ID, 1, 1, INFO_PANEL_AT.x, INFO_PANEL_AT.y, 1, true);
    // A nation is set just when its person is, so the calls below can dereference the person after
    // testing the nation alone.
    const CNation* pHusbandNation = m_pHusband ? campaign.FindNation(m_pHusband->m_nNationID) : nullptr;
    const CNation* pWifeNation = m_pWife ? campaign.FindNation(m_pWife->m_nNationID) : nullptr;
    if (pHusbandNation)
        AddSide(*m_pHusband, *pHusbandNation, campaign, false);
    if (pWifeNation)
        AddSide(*m_pWife, *pWifeNation, campaign, true);
    // Friendliness needs two nations; with one missing, the other's side still stands.
    if (!pHusbandNation || !pWifeNation)
        return;
    // Row 8 with 8 pixels more, below both sides: x is 28 + 64 = 92, y is 112 + 144 + 8 = 264. The
    // value stands a full 160 right of this label, not 96 as in the sides.
    const CPoint2i at = HUSBAND_AT + CPoint2i(ROWS_X, 8 * OFFER_ROW_HEIGHT + 8);
    EVT_AddText(*this, FRIENDLINESS_TEXT - 1, "LOCALTEXT_STD_PALACE_MARRIAGEMODE_FRIENDLINESS_LABEL", at);
    // The figure is the husband's nation's friendliness towards the wife's, read in that one
    // direction.
    EVT_AddPlainText(*this, FRIENDLINESS_TEXT, OfferNumber(pHusbandNation->GetFriendliness(pWifeNation)),
                     at + CPoint2i(VALUE_X, 0), 0);
}

// Fills one side's column: rows 0 to 2 are the ruler, the castles and the person, row 3 holds the
// two headings and row 4 the flags.
void CDlgMarriageOffer::AddSide(CPerson& person, const CNation& nation, CCampaignData& campaign, bool bWife)
{
    const int32_t nShift = bWife ? WIFE_TEXT_OFFSET : 0;
    const CPoint2i column = (bWife ? WIFE_AT : HUSBAND_AT) + CPoint2i(ROWS_X, 0);
    const char* pSide = bWife ? "WIFE" : "HUSBAND";
    // The label's id is one below the value's. The husband's ruler has 40 and 41, and the wife's
    // shift of 20 makes them 60 and 61. An empty value adds the label alone.
    auto row = [&](int32_t nValueID, const std::string& tag, const std::u16string& value, int32_t nRow)
    {
        const CPoint2i at = column + CPoint2i(0, nRow * OFFER_ROW_HEIGHT);
        EVT_AddText(*this, nValueID - 1 + nShift, tag, at);
        if (!value.empty())
            EVT_AddPlainText(*this, nValueID + nShift, value, at + CPoint2i(VALUE_X - ROWS_X, 0), 0);
    };
    CPerson* pRuler = nation.GetRuler(false);
    row(HUSBAND_RULER_TEXT, "LOCALTEXT_STD_PALACE_MARRIAGEMODE_MARRIAGE_NATION_NAME",
        pRuler ? std::u16string(pRuler->GetLocalizedName()) : u"-", 0);
    row(HUSBAND_CASTLES_TEXT, std::string("LOCALTEXT_JUSK_PALACE_MARRIAGEMODE_") + pSide + "_NUM_CASTLES",
        OfferNumber(nation.GetCastleCount()), 1);
    row(HUSBAND_PERSON_TEXT, "LOCALTEXT_STD_PALACE_MARRIAGEMODE_MARRIAGE_PERSON_NAME",
        std::u16string(person.GetLocalizedName()), 2);
    // Each side takes two groups of three flags, with two ids per flag. The husband's allies start
    // at 200 and his enemies at 206; the wife's start at 212 and 218.
    const int32_t nFlags = FIRST_FLAG_ID + (bWife ? 4 * MAX_FLAGS : 0);
    const CPoint2i alliesAt = column + CPoint2i(0, 3 * OFFER_ROW_HEIGHT);
    EVT_AddText(*this, HUSBAND_ALLIES_LABEL + nShift,
                std::string("LOCALTEXT_JUSK_PALACE_MARRIAGEMODE_") + pSide + "_TOP_ALLIES", alliesAt);
    AddRelationFlags(nation, campaign, ALLY_MASK, nFlags, alliesAt + CPoint2i(0, OFFER_ROW_HEIGHT));
    const CPoint2i enemiesAt = alliesAt + CPoint2i(VALUE_X - ROWS_X, 0);
    EVT_AddText(*this, HUSBAND_ENEMIES_LABEL + nShift,
                std::string("LOCALTEXT_JUSK_PALACE_MARRIAGEMODE_") + pSide + "_TOP_ENEMIES", enemiesAt);
    AddRelationFlags(nation, campaign, RELATION_MASK_WAR, nFlags + 2 * MAX_FLAGS,
                     enemiesAt + CPoint2i(0, OFFER_ROW_HEIGHT));
}

// Shows up to MAX_FLAGS nations that match the relation mask, the strongest first.
void CDlgMarriageOffer::AddRelationFlags(const CNation& nation, CCampaignData& campaign, int32_t nMask,
                                         int32_t nFirstID, const CPoint2i& at)
{
    CNationList related;
    campaign.GetNationList().CollectByRelation(related, &nation, nMask);
    // Must come before the loop, which stops at the third flag and would otherwise show whichever
    // nations were collected first.
    related.SortByStrengthDesc();
    int32_t k = 0;
    for (const CNation* pOther : related)
    {
        if (k == MAX_FLAGS)
            break;
        // The nation itself may be among those collected. It is passed over without raising k, so
        // it costs neither a place nor an id.
        if (pOther == &nation)
            continue;
        // Ids go up in twos to leave room for the backing one below each flag: 200, 202, 204. The
        // flags start 0, 30 and 60 from the left, short of the enemies' column at 96.
        EVT_AddNationFlag(*this, *pOther, nFirstID + 2 * k, at + CPoint2i(k * FLAG_STEP, 0));
        ++k;
    }
}

// Records the answer and asks for the dialog to close; it does not destroy it. Button 0 accepts, 2
// to 4 set their own option, and 1 clears them all, a plain refusal. Options 2 to 4 also leave
// m_bAccepted false, which is the one flag ApplyAnswer reads.
void CDlgMarriageOffer::Close(int32_t nButtonID)
{
    m_bAccepted = nButtonID == 0;
    m_bOption2 = nButtonID == 2;
    m_bOption3 = nButtonID == 3;
    m_bOption4 = nButtonID == 4;
    m_bYes = m_bAccepted ? 1 : 0;
    m_bCloseRequested = true;
}

LRESULT CDlgMarriageOffer::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_CHAR && (wParam == 'Y' || wParam == 'y'))
        Close(0);
    else if (nMessage == WM_CHAR && (wParam == 'N' || wParam == 'n'))
    {
        // The refusal is noted; the player still closes the offer with a button.
        m_bAccepted = false;
        // Kept in step with m_bAccepted, as in Close, since the base class's answer is read from
        // m_bYes.
        m_bYes = 0;
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        // Forgets an earlier press first, so a press beside the buttons cannot be completed by a
        // later release over one.
        m_nPressed = -1;
        CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false);
        // The flag test must precede the cast: other sprites can lie under the point, and just
        // those marked as buttons are treated as CDDCmdBtn.
        if (pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON) && pSprite->m_nID <= LAST_ANSWER_BUTTON)
        {
            static_cast<CDDCmdBtn*>(pSprite)->SetActive(true);
            m_nPressed = pSprite->m_nID;
        }
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // Releases the buttons on the way, wherever the mouse went up. Pressing button 2 and
        // releasing over button 3 lets 2 go and answers nothing.
        for (int32_t nID = 0; nID <= LAST_ANSWER_BUTTON; ++nID)
        {
            CDDSprite* pSprite = GetSprite(nID);
            if (!pSprite || !(pSprite->m_dwFlags & RENDER_FLAG_BUTTON))
                continue;
            auto* pButton = static_cast<CDDCmdBtn*>(pSprite);
            // Worked out before SetActive(false), because it depends on the button still being
            // active.
            const bool bTaken =
                nID == m_nPressed && pButton->IsActive() && pButton->ContainsPoint(point, false, false, false);
            pButton->SetActive(false);
            if (bTaken)
            {
                Close(nID);
                break;
            }
        }
        m_nPressed = -1;
    }
    // Calls CDDDialog directly and so bypasses any message handling of CDDDlgConfirm, which could
    // otherwise treat the same key or click a second time. This happens even after Close.
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

// Anything but an acceptance goes to the campaign as false, including a dialog that was never
// answered.
void CDlgMarriageOffer::ApplyAnswer(CCampaignData& campaign) const
{
    campaign.AnswerTreatyOffer(m_Offer, m_bAccepted);
}
