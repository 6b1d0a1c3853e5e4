/*
 * Asks the player whether to take a visitor into service, building on the yes/no dialog with a
 * portrait. The constructor gives the base its texts, positions and card, then adds the gold line
 * if a sum was passed. The answer has no effect until ApplyAnswer is called, which reads the
 * base's m_bYes and hands the visitor's id to the campaign.
 */
#include "events/DlgNonVendorVisitor.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <string>

namespace
{
const CPoint2i VISITOR_DIALOG_AT(213, 171);
const CPoint2i VISITOR_PORTRAIT_AT(36, 65);
const CPoint2i VISITOR_PANEL_AT(245, 60);
// Under the guest's words, the sum 150 right of its label.
const CPoint2i VISITOR_GOLD_AT(151, 210);
constexpr int32_t VISITOR_GOLD_COLUMN = 150;
constexpr int32_t VISITOR_GOLD_FONT = 28;
// The card's panel is the Cirn edition's in every edition.
const char* const VISITOR_PANEL_PICTURE = "Cirn\\images\\wrld\\dlgEventWithOptions_DialogRight.bmp";

std::u16string VisitorNumber(int32_t nValue)
{
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}

// Sets just the panel's place, its picture and the text tag; the other fields of the card keep
// their defaults.
CDDDlgConfirmWithPortrait::SCard VisitorCard()
{
    CDDDlgConfirmWithPortrait::SCard card;
    card.ptPanel = VISITOR_PANEL_AT;
    card.pPanelPicture = VISITOR_PANEL_PICTURE;
    card.pCardTag = "LOCALTEXT_STD_WRLD_VISITORDLG_BASICQUESTION_NINJA";
    return card;
}
} // namespace

// The id is copied here so that ApplyAnswer can work without following the person pointer later. A
// null visitor is stored as -1.
CDlgNonVendorVisitor::CDlgNonVendorVisitor(CPerson* pVisitor, int32_t nGold, bool bRolloverButtons)
    : CDDDlgConfirmWithPortrait(pVisitor, VISITOR_DIALOG_AT, VISITOR_PORTRAIT_AT,
                                GAME_GetEditionPath("Images\\wrld\\dlgEngageArmy_bkgnd.bmp"), CPoint2i(65, 27),
                                CPoint2i(333, 298), CPoint2i(433, 298), "LOCALTEXT_STD_WRLD_VISITORDLG_MAIN_MSG",
                                VisitorCard(), CONFIRM_FLAGS_YES_NO, bRolloverButtons, true, true),
      m_pPerson(pVisitor), m_nVisitorID(pVisitor ? pVisitor->m_nID : -1)
{
    m_nDialogID = DIALOG_TYPE;
    // Only the value -1 drops the line; a capital with 0 gold still shows its label and a 0.
    if (nGold == NO_GOLD)
        return;
    EVT_AddText(*this, TEXT_GOLD_LABEL,
                EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_VISITORDLG_BASICQUESTION_NINJA_PLAYERS_GOLD"
                                    : "LOCALTEXT_JUSK_VISITORDLG_BASICQUESTION_NINJA_PLAYERS_GOLD",
                VISITOR_GOLD_AT);
    // The sum stands on the label's line, at x 151 + 150 = 301.
    EVT_AddPlainText(*this, TEXT_GOLD, VisitorNumber(nGold), VISITOR_GOLD_AT + CPoint2i(VISITOR_GOLD_COLUMN, 0),
                     VISITOR_GOLD_FONT);
}

void CDlgNonVendorVisitor::ApplyAnswer(CCampaignData& campaign) const
{
    // Turned away, the guest stays where he is; the campaign looks him up again, as he may have left
    // while the question waited.
    if (m_bYes)
        campaign.TakeVisitorIntoService(m_nVisitorID);
}
