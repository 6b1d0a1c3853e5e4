/*
 * Builds a confirmation dialog that shows a person's portrait beside the question, and optionally
 * a cost line or a card with a target person. Three constructors delegate to a common one that
 * sets up the base dialog and stores the person and target, and each then runs its own Build
 * method. The cost layout extends the portrait layout, while the card layout arranges the same
 * helpers itself because its stamp and grade icon differ. AddPortrait hands its sprite to
 * AddStatusIcons, and the added texts go through ConfirmPortraitOnTop to share one depth.
 */
#include "events/DDDlgConfirmWithPortrait.h"

#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
// Shared by the main portrait and the target's small one; the target panel beneath the latter is
// made at depth 1.
constexpr int32_t CONFIRM_PORTRAIT_DEPTH = 2;
constexpr int32_t CONFIRM_PORTRAIT_PANEL_DEPTH = 100;
constexpr int32_t CONFIRM_PORTRAIT_TEXT_DEPTH = 32767;
const CPoint2i CONFIRM_PORTRAIT_COST_AT(150, 125);
const CPoint2i CONFIRM_PORTRAIT_GRADE_AT(-10, -23);
const CPoint2i CONFIRM_PORTRAIT_CARD_GRADE_AT(2, 107);
const CPoint2i CONFIRM_PORTRAIT_TARGET_PANEL_AT(244, 144);

// Takes null and gives it back, so it can be wrapped straight around a call that creates a block,
// and the caller can still test the result.
CTextBlock* ConfirmPortraitOnTop(CTextBlock* pBlock)
{
    if (pBlock)
        pBlock->m_nDepth = CONFIRM_PORTRAIT_TEXT_DEPTH;
    return pBlock;
}
} // namespace

// The delegating constructors run their bodies after this one has finished, so the Build methods
// find the base dialog, m_pPerson and m_pTarget ready.
CDDDlgConfirmWithPortrait::CDDDlgConfirmWithPortrait(CPerson* pPerson, CPerson* pTarget, const CPoint2i& position,
                                                     const char* pBackground, const CPoint2i& ptMessage,
                                                     const CPoint2i& ptButton1, const CPoint2i& ptButton2,
                                                     const char* pMessageTag, int32_t dwFlags, bool bRollover)
    : CDDDlgConfirm(position, pBackground, FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                    FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), ptMessage, ptButton1, ptButton2, pMessageTag, false,
                    dwFlags, bRollover),
      m_pPerson(pPerson), m_pTarget(pTarget)
{
    // Set in the body, after the base constructor has run, so that it replaces any id the base has
    // put there.
    m_nDialogID = DIALOG_TYPE;
}

CDDDlgConfirmWithPortrait::CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position,
                                                     const CPoint2i& ptPortrait, const char* pBackground,
                                                     const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                                                     const CPoint2i& ptButton2, const char* pMessageTag,
                                                     int32_t dwFlags, bool bRollover, bool bMediumPortrait,
                                                     bool bStatusIcons)
    : CDDDlgConfirmWithPortrait(pPerson, nullptr, position, pBackground, ptMessage, ptButton1, ptButton2, pMessageTag,
                                dwFlags, bRollover)
{
    BuildPortraitLayout(ptPortrait, bMediumPortrait, bStatusIcons);
}

// Only nCost, placed before dwFlags, sets this overload apart from the portrait one. Numbers
// convert silently to bool, so a call that leaves out an argument can still compile as the other
// overload, with the cost taken for the flags.
CDDDlgConfirmWithPortrait::CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position,
                                                     const CPoint2i& ptPortrait, const char* pBackground,
                                                     const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                                                     const CPoint2i& ptButton2, const char* pMessageTag, int32_t nCost,
                                                     int32_t dwFlags, bool bRollover, bool bMediumPortrait,
                                                     bool bStatusIcons)
    : CDDDlgConfirmWithPortrait(pPerson, nullptr, position, pBackground, ptMessage, ptButton1, ptButton2, pMessageTag,
                                dwFlags, bRollover)
{
    BuildCostLayout(ptPortrait, bMediumPortrait, bStatusIcons, nCost);
}

CDDDlgConfirmWithPortrait::CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position,
                                                     const CPoint2i& ptPortrait, const char* pBackground,
                                                     const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                                                     const CPoint2i& ptButton2, const char* pMessageTag,
                                                     const SCard& card, int32_t dwFlags, bool bRollover,
                                                     bool bMediumPortrait, bool bStatusIcons)
    : CDDDlgConfirmWithPortrait(pPerson, card.pTarget, position, pBackground, ptMessage, ptButton1, ptButton2,
                                pMessageTag, dwFlags, bRollover)
{
    // The card is read while the dialog is being built and no reference to it is kept here; its
    // target was already stored through the delegated constructor.
    BuildCardLayout(card, ptPortrait, bMediumPortrait, bStatusIcons);
}

// Without a person AddPortrait returns null and AddStatusIcons then does nothing, so the dialog
// keeps just its question and buttons.
void CDDDlgConfirmWithPortrait::BuildPortraitLayout(const CPoint2i& ptPortrait, bool bMediumPortrait, bool bStatusIcons)
{
    CDDSprite* pPortrait = AddPortrait(ptPortrait, bMediumPortrait);
    // The grade stands where the edition puts it on every portrait: above the portrait it would
    // run into the stamp of the editions that show one.
    if (bStatusIcons)
        AddStatusIcons(pPortrait, GAME_GetUnitGradeIconPoint());
}

void CDDDlgConfirmWithPortrait::BuildCostLayout(const CPoint2i& ptPortrait, bool bMediumPortrait, bool bStatusIcons,
                                                int32_t nCost)
{
    BuildPortraitLayout(ptPortrait, bMediumPortrait, bStatusIcons);
    // NO_COST is the one value that leaves the line out; any other number is printed as it is.
    if (nCost != NO_COST)
        AddCostLine(nCost);
}

// Looks for the stamp before adding it, because the base dialog may have made one under the same
// id. The portrait comes before the icons, which are attached to its sprite.
void CDDDlgConfirmWithPortrait::BuildCardLayout(const SCard& card, const CPoint2i& ptPortrait, bool bMediumPortrait,
                                                bool bStatusIcons)
{
    // The card carries the stamp in every edition.
    if (!GetSprite(CONFIRM_ID_STAMP))
        NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), CONFIRM_ID_STAMP, CONFIRM_ID_STAMP, 1, 1, 30, 25, 1,
                          true);
    CDDSprite* pPortrait = AddPortrait(ptPortrait, bMediumPortrait);
    AddCardPanel(card);
    // The grade has a place of its own on a card: (2, 107) where DLG_IsBexaFamily holds, (-10,
    // -23) elsewhere, and not the point the plain portrait layout uses.
    if (bStatusIcons)
        AddStatusIcons(pPortrait, DLG_IsBexaFamily() ? CONFIRM_PORTRAIT_CARD_GRADE_AT : CONFIRM_PORTRAIT_GRADE_AT);
    // This test guards AddTarget, which uses m_pTarget without checking it again.
    if (m_pTarget)
        AddTarget(card.ptTargetPortrait);
}

CDDSprite* CDDDlgConfirmWithPortrait::AddPortrait(const CPoint2i& ptPortrait, bool bMediumPortrait)
{
    if (!m_pPerson)
        return nullptr;
    // The path is held in a string of its own, so it stays valid while the name is fetched below.
    const std::string portrait = bMediumPortrait ? EVT_GetSizedPortraitPath(*m_pPerson, "Medium")
                                                 : std::string(m_pPerson->GetPortraitFileName(true));
    // The localized name lives in a buffer that the next person's name overwrites: the label takes
    // its copy at once.
    const WCHAR* pName = bMediumPortrait ? m_pPerson->GetLocalizedName() : m_pPerson->GetName();
    return NewLabeledImageSprite(portrait.c_str(), pName, SPRITE_PORTRAIT, SPRITE_PORTRAIT, EVENT_NAME_FONT, 1, 1,
                                 ptPortrait.x, ptPortrait.y, CONFIRM_PORTRAIT_DEPTH, false, CPoint2i(-1, -1), true);
}

// Both tests are needed: the portrait is null when there is no person, and the sprite may also be
// missing for a person who exists.
void CDDDlgConfirmWithPortrait::AddStatusIcons(CDDSprite* pPortrait, const CPoint2i& ptUnitGrade)
{
    if (pPortrait && m_pPerson)
        GAME_AddPersonStatusIcons(*this, *pPortrait, *m_pPerson, ICON_BASE, ICON_BASE, ptUnitGrade);
}

void CDDDlgConfirmWithPortrait::AddCostLine(int32_t nCost)
{
    CTextBlock* pLabel = ConfirmPortraitOnTop(
        NewTextBlock(TEXT_COST_LABEL, DLG_GetTextTemplate("LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_CONFIRM_COST_LABEL"),
                     CONFIRM_PORTRAIT_COST_AT));
    // The number follows the label's measured width, which changes with the language. A label 80
    // wide puts it at x 150 + 80 + 5 = 235; with no label it stands at 155.
    const int32_t nLabelWidth = pLabel ? GAME_GetTextBlockSize(pLabel, -1).cx : 0;
    // std::to_string gives plain digits and perhaps a minus sign, all ASCII, so widening them one
    // by one to UTF-16 is correct. No thousands separator is added: 1500 reads "1500".
    const std::string cost = std::to_string(nCost);
    ConfirmPortraitOnTop(NewTextBlockFromText(TEXT_COST, EVENT_VALUE_FONT,
                                              std::u16string(cost.begin(), cost.end()).c_str(),
                                              CONFIRM_PORTRAIT_COST_AT + CPoint2i(nLabelWidth + 5, 0)));
}

// The panel picture and the text are independent: a card may have either, both or neither. Without
// a picture the text keeps its template's size but is still placed from ptPanel.
void CDDDlgConfirmWithPortrait::AddCardPanel(const SCard& card)
{
    CDDSprite* pPanel = card.pPanelPicture
                            ? NewImageSetSprite(card.pPanelPicture, SPRITE_CARD_PANEL, SPRITE_CARD_PANEL, 1, 1,
                                                card.ptPanel.x, card.ptPanel.y, CONFIRM_PORTRAIT_PANEL_DEPTH, true)
                            : nullptr;
    if (!card.pCardTag)
        return;
    // A local copy is resized, since the template is const and must keep its own width for others
    // who use it.
    CTextBlock text;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(card.pCardTag))
        text.CopyFrom(*pTemplate);
    // The card's text is written inside its panel.
    if (pPanel)
    {
        // The text starts 36 pixels in from the panel's left edge, so taking 45 off the width
        // leaves 9 on the right: a panel 300 wide gives a text 255 wide, ending at 291.
        text.m_nWidth = pPanel->m_nWidth - 45;
        text.m_nHeight = pPanel->m_nHeight;
    }
    ConfirmPortraitOnTop(NewTextBlock(TEXT_CARD, &text, card.ptPanel + CPoint2i(36, 10)));
}

// The panel and its texts stand at fixed points and only the small portrait follows the card. The
// heading at (314, 192) lies 70 right of and 48 below the panel's corner, so moving the panel
// means moving every text with it.
void CDDDlgConfirmWithPortrait::AddTarget(const CPoint2i& ptTargetPortrait)
{
    NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\cmn_target_panel.BMP"), SPRITE_TARGET_PANEL,
                      SPRITE_TARGET_PANEL, 1, 1, CONFIRM_PORTRAIT_TARGET_PANEL_AT.x, CONFIRM_PORTRAIT_TARGET_PANEL_AT.y,
                      1, true);
    // Five ids in a row are used from here: heading, name label, name, castle label and city name.
    const int32_t nText = TEXT_TARGET_FIRST;
    ConfirmPortraitOnTop(NewTextBlock(
        nText, DLG_GetTextTemplate("LOCALTEXT_STD_PALACE_DIPLOMACYMODE_MESSENGER_ACTION_CONFIRM_TARGET_LABEL"),
        CPoint2i(314, 192)));
    ConfirmPortraitOnTop(NewTextBlock(
        nText + 1, DLG_GetTextTemplate("LOCALTEXT_STD_PALACE_DIPLOMACYMODE_MESSENGER_ACTION_CONFIRM_TARGET_NAME_LABEL"),
        CPoint2i(434, 229)));
    ConfirmPortraitOnTop(NewTextBlockFromText(nText + 2, 0, m_pTarget->GetName(), CPoint2i(504, 229)));
    ConfirmPortraitOnTop(NewTextBlock(
        nText + 3,
        DLG_GetTextTemplate("LOCALTEXT_STD_PALACE_DIPLOMACYMODE_MESSENGER_ACTION_CONFIRM_TARGET_CASTLE_LABEL"),
        CPoint2i(434, 249)));
    // A target without a castle keeps the castle label with nothing beside it, and the fifth id
    // stays unused.
    if (const CCastle* pCastle = m_pTarget->GetCastle())
        ConfirmPortraitOnTop(EVT_AddCityName(*this, nText + 4, *pCastle, CPoint2i(504, 249)));
    const std::string small = EVT_GetSizedPortraitPath(*m_pTarget, "Small");
    NewImageSetSprite(small.c_str(), SPRITE_TARGET_PORTRAIT, SPRITE_TARGET_PORTRAIT, 1, 1, ptTargetPortrait.x,
                      ptTargetPortrait.y, CONFIRM_PORTRAIT_DEPTH, false);
}
