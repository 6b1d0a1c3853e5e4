/*
 * Runs the person card once it is built: it opens the child dialogs, takes note of how they closed
 * and turns clicks into actions. A button is marked active on the press and acts on the release,
 * and a press elsewhere asks the card to close. Child dialogs are opened through SetSubDialog, and
 * HandleDialogClosing decides what their end means for the card.
 */
#include "campaigndialogs/DDDlgPersonnelInfo.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgRecruitment.h"
#include "campaigndialogs/DlgHeadsCut.h"
#include "campaigndialogs/FullDescription.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"
#include "ui/TextBlock.h"

namespace
{
const CPoint2i RECRUITMENT_AT(213, 455);
const CPoint2i RECRUITMENT_OK_AT(550, 195);
const CPoint2i RECRUITMENT_CANCEL_AT(610, 195);
constexpr const char* FICTIONAL_DESCRIPTION = "LOCALTEXT_Jusk_PERSON_FICTIONAL_DESC";
} // namespace

// The gold stays the opener's: the card keeps the pointer, which must remain valid while the card
// is open, and a copy of the amount at opening. Without gold that copy is 0, and without a person
// the id is 0.
CDDDlgPersonnelInfo::CDDDlgPersonnelInfo(const char* pBackground, const CPoint2i& position, CPerson* pPerson,
                                         const SOptions& options)
    : CDDDialog(position, DIALOG_TYPE, false), m_pPerson(pPerson), m_nPersonID(pPerson ? pPerson->GetID() : 0),
      m_pCampaign(options.pCampaign), m_bRecruitmentAllowed(options.bRecruitmentAllowed),
      m_bMultiplayer(options.bMultiplayer), m_bRecruitmentFlagA(options.bRecruitmentFlagA),
      m_bChargeOnCancel(options.bChargeOnCancel), m_pGold(options.pGold),
      m_nGoldAtOpening(options.pGold ? *options.pGold : 0), m_nCivilization(options.nCivilization),
      m_bShowFamilyIcon(options.bShowFamilyIcon)
{
    BuildCard(pBackground);
}

// Points at the campaign's own list, not a copy, so the result is good only as long as the
// campaign is.
const CCastleList* CDDDlgPersonnelInfo::GetCastleList() const
{
    return m_pCampaign ? &m_pCampaign->GetCastleList() : nullptr;
}

HRESULT CDDDlgPersonnelInfo::UpdateRollover()
{
    // In the multiplayer set-up the general is equipped as his card opens, once per card.
    if (m_bRecruitmentAllowed && m_bMultiplayer && !m_bRecruitmentOpened)
        OpenRecruitment();
    return CDDDialog::UpdateRollover();
}

// The flag is set as the dialog opens, because UpdateRollover tests it on each call and would
// otherwise open another. The recruitment gets the gold pointer itself, not just the amount.
void CDDDlgPersonnelInfo::OpenRecruitment()
{
    m_bRecruitmentOpened = true;
    SetSubDialog(new CDDDlgRecruitment(GAME_GetEditionPath("Images\\multi\\dlgRecruit_bkgnd.bmp"), RECRUITMENT_AT,
                                       RECRUITMENT_OK_AT, RECRUITMENT_CANCEL_AT, m_pPerson, m_pGold, m_nCivilization,
                                       m_bChargeOnCancel));
}

HRESULT CDDDlgPersonnelInfo::HandleDialogClosing(CDDDialog* pChild)
{
    if (!pChild)
        return 0;
    // The type picks the branch and the cast then gives access to the result; a false m_bResult is
    // recorded as a cancelled recruitment.
    if (pChild->m_nDialogID == RECRUITMENT_DIALOG_TYPE)
    {
        const auto* pRecruitment = dynamic_cast<const CDDDlgRecruitment*>(pChild);
        if (pRecruitment && !pRecruitment->m_bResult)
            m_bRecruitmentCancelled = true;
        m_ptMouse = CPoint2i(0, 0);
    }
    else if (pChild->m_nDialogID == DIALOG_TYPE_CLICKABLE_IMAGE && (m_bFired || m_bExecuted || m_bRebelled || m_bFled))
        m_bCloseRequested = true;
    return 0;
}

// Finds the button on which a click is completed. Since only a press makes a button active,
// pressing on one and releasing over the other yields null, as the second was never made active.
CDDCmdBtn* CDDDlgPersonnelInfo::PressedButtonAt(const CPoint2i& point) const
{
    for (int32_t nID : {BUTTON_HEADS_CUT, BUTTON_MORE})
    {
        auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID));
        if (pButton && pButton->IsActive() && pButton->IsVisible() &&
            pButton->ContainsPoint(point, false, false, false))
            return pButton;
    }
    return nullptr;
}

LRESULT CDDDlgPersonnelInfo::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                   bool& bPassOn)
{
    LOG_Message(25, "CDDDlgPersonnelInfo::HandleMessage\n");
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    if (nMessage == WM_LBUTTONDOWN)
    {
        // A click anywhere but on a shown button closes the card.
        bool bOnButton = false;
        // A hidden button doesn't count, so a press on its place closes the card like any other.
        for (int32_t nID : {BUTTON_HEADS_CUT, BUTTON_MORE})
        {
            auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID));
            if (pButton && pButton->IsVisible() && pButton->ContainsPoint(point, false, false, false))
            {
                pButton->SetActive(true);
                bOnButton = true;
            }
        }
        if (!bOnButton)
            m_bCloseRequested = true;
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // This lookup has to come before the loop below, which clears the active marks it relies
        // on.
        if (const CDDCmdBtn* pPressed = PressedButtonAt(point))
        {
            if (pPressed->m_nID == BUTTON_HEADS_CUT)
                SetSubDialog(new CDlgHeadsCut(m_pPerson->m_lstHistory));
            else
                OpenFullDescription();
        }
        // Both buttons are reset wherever the release falls, so a press dragged off its button
        // leaves no mark for a later release.
        for (int32_t nID : {BUTTON_HEADS_CUT, BUTTON_MORE})
            if (auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID)))
                pButton->SetActive(false);
    }
    bool bBasePassOn = false;
    const LRESULT nResult = CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bBasePassOn);
    bPassOn = bBasePassOn;
    return nResult;
}

// A missing person, a null text and an empty text all lead to the fictional person's key, so the
// result is never empty.
std::string CDDDlgPersonnelInfo::GetDescriptionKey() const
{
    const char* pKey = m_pPerson ? m_pPerson->m_strDescription.GetText() : "";
    return pKey && *pKey ? pKey : FICTIONAL_DESCRIPTION;
}

// The limits are inclusive: a text 275 wide and 60 high fits, one 61 high does not. No block at
// all counts as fitting.
bool CDDDlgPersonnelInfo::DescriptionFits(CTextBlock* pBlock)
{
    if (!pBlock)
        return true;
    const CSize2i size = GAME_GetTextBlockSize(pBlock, DESCRIPTION_WIDTH);
    return size.cx <= DESCRIPTION_WIDTH && size.cy <= DESCRIPTION_HEIGHT;
}

void CDDDlgPersonnelInfo::OpenFullDescription()
{
    // Held in a local so that the pointer from c_str() lives through the call.
    const std::string key = GetDescriptionKey();
    SetSubDialog(CAMPAIGNDLG_NewFullDescription(key.c_str(),
                                                GAME_GetEditionPath("Images\\cmn\\dlgPersonalInfo_bkgnd_blank.bmp")));
}
