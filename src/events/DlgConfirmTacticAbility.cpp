/*
 * Asks whether a commander may use his ability on a castle: a top line with label, flag and castle
 * name, and below it his portrait with his words on a panel. One constructor does the layout; the
 * short one fills in the tactic's own texts, and a derived dialog can pass its own background,
 * tags and type. The pointers serve the layout, while ApplyAnswer works from the IDs stored beside
 * them. Castle and person may each be null, and their parts are then left out.
 */
#include "events/DlgConfirmTacticAbility.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <cstdio>

namespace
{
const CPoint2i CONFIRM_TACTIC_AT(213, 171);
const CPoint2i CONFIRM_TACTIC_TARGET_AT(50, 50);
const CPoint2i CONFIRM_TACTIC_PANEL_AT(120, 150);
// The words start 37 px into the panel and stop short of the commander's flag 297 px in.
constexpr int32_t CONFIRM_TACTIC_WORDS_MARGIN = 78;
const CPoint2i CONFIRM_TACTIC_PORTRAIT_AT(50, 150);
const CPoint2i CONFIRM_TACTIC_MESSAGE_AT(157, 161);
const CPoint2i CONFIRM_TACTIC_PERSON_FLAG_AT(417, 190);
constexpr int32_t CONFIRM_TACTIC_GAP = 10;
constexpr int32_t CONFIRM_TACTIC_FLAG_DEPTH = 106;
constexpr int32_t CONFIRM_TACTIC_WORDS_DEPTH = 32767;
constexpr int32_t CONFIRM_TACTIC_PERSON_FLAG_DEPTH = 32766;

// The edition chooses the prefix: TARGET_CASTLE becomes
// LOCALTEXT_STD_WRLD_DLGCONFIRM_TACTICABILITY_TARGET_CASTLE in the flag edition.
std::string ConfirmTacticTag(const char* pRest)
{
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_DLGCONFIRM_TACTICABILITY_"
                                           : "LOCALTEXT_JUSK_DLGCONFIRMTACTICABILITY_") +
           pRest;
}
} // namespace

CDlgConfirmTacticAbility::CDlgConfirmTacticAbility(CCastle* pCastle, CPerson* pPerson)
    : CDlgConfirmTacticAbility(pCastle, pPerson, GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"),
                               ConfirmTacticTag("TARGET_CASTLE"), ConfirmTacticTag("PERFORMER"), DIALOG_TYPE)
{
}

// Takes the dialog type as a parameter because a derived class's DIALOG_TYPE hides this one's and
// would not be seen from here.
CDlgConfirmTacticAbility::CDlgConfirmTacticAbility(CCastle* pCastle, CPerson* pPerson, const char* pBackground,
                                                   const std::string& targetTag, const std::string& wordsTag,
                                                   int32_t nDialogType)
    : CDDDlgConfirm(CONFIRM_TACTIC_AT, pBackground, FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                    FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CONFIRM_TACTIC_MESSAGE_AT, CPoint2i(333, 298),
                    CPoint2i(433, 298), nullptr, false, CONFIRM_FLAGS_YES_NO, true),
      m_pPerson(pPerson), m_pCastle(pCastle), m_nPersonID(pPerson ? pPerson->m_nID : -1),
      m_nCastleID(pCastle ? pCastle->m_nCastleID : -1)
{
    m_nDialogID = nDialogType;
    CTextBlock* pLabel = EVT_AddText(*this, TEXT_TARGET_LABEL, targetTag, CONFIRM_TACTIC_TARGET_AT);
    // The top line is built from left to right. A label 90 px wide puts the flag at x = 50 + 90 +
    // 10 = 150, and a flag 40 px wide then puts the castle's name at 200.
    CPoint2i next = CONFIRM_TACTIC_TARGET_AT +
                    CPoint2i((pLabel ? GAME_GetTextBlockSize(pLabel, -1).cx : 0) + CONFIRM_TACTIC_GAP, 0);
    // A castle without a nation has no flag, and its name follows the label directly.
    if (const CNation* pNation = m_pCastle ? m_pCastle->GetNation() : nullptr)
    {
        AddFlag(pNation->m_nNationFlagID, CASTLE_FLAG_ID, next, CONFIRM_TACTIC_FLAG_DEPTH);
        // AddFlag returns nothing, so the sprite is fetched by its ID to learn its width. If it
        // was not made, the name takes its place.
        if (const CDDSprite* pFlag = GetSprite(CASTLE_FLAG_ID))
            next.x += pFlag->m_nWidth + CONFIRM_TACTIC_GAP;
    }
    if (m_pCastle)
        EVT_AddCityName(*this, TEXT_CASTLE, *m_pCastle, next);
    // The sprite is kept because the words further down are fitted to it, so the panel must be
    // created first.
    const CDDSprite* pPanel =
        NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp"), PANEL_ID, PANEL_ID,
                          1, 1, CONFIRM_TACTIC_PANEL_AT.x, CONFIRM_TACTIC_PANEL_AT.y, 1, true);
    if (m_pPerson)
        GAME_AddPersonPortraitToDialog(*this, *m_pPerson, CONFIRM_TACTIC_PORTRAIT_AT, PORTRAIT_ID, PORTRAIT_ID,
                                       ICON_BASE, ICON_BASE);
    // The commander's words are written on the panel beside him.
    if (CTextBlock* pWords = EVT_AddTextOnPanel(*this, TEXT_WORDS, DLG_GetTextTemplate(wordsTag.c_str()),
                                                CONFIRM_TACTIC_MESSAGE_AT, pPanel, CONFIRM_TACTIC_WORDS_MARGIN))
        pWords->m_nDepth = CONFIRM_TACTIC_WORDS_DEPTH;
    // This is the nation of the person, not of the castle, and its flag has an ID of its own so
    // that the two can stand side by side.
    if (const CNation* pNation = m_pPerson ? m_pPerson->GetNation() : nullptr)
        AddFlag(pNation->m_nNationFlagID, PERSON_FLAG_ID, CONFIRM_TACTIC_PERSON_FLAG_AT,
                CONFIRM_TACTIC_PERSON_FLAG_DEPTH);
}

void CDlgConfirmTacticAbility::AddFlag(int32_t nFlagNumber, int32_t nID, const CPoint2i& point, int32_t nDepth)
{
    char path[256];
    // The number is padded to three digits, so flag 7 reads cmn_btn_NationFlag007.bmp. A negative
    // number takes the default flag; snprintf keeps the path within the buffer.
    std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                  nFlagNumber >= 0 ? nFlagNumber : NATION_FLAG_DEFAULT);
    // Image set and sprite share one ID, by which the constructor finds the castle's flag again.
    // Without an image set no sprite is made.
    if (CDDImageSet* pFlag = NewButtonImageSet(GAME_GetEditionPath(path), nID, -1, false))
        NewSprite2(pFlag, nID, point.x, point.y, nDepth);
}

// A derived dialog overrides this to carry out a different ability. Here the IDs are handed on as
// they were stored, -1 standing for a missing person or castle.
void CDlgConfirmTacticAbility::ApplyAnswer(CCampaignData& campaign) const
{
    // Refused, the commander waits for his next chance; allowed, the campaign rolls.
    if (m_bYes)
        campaign.UseTacticAbility(m_nPersonID, m_nCastleID);
}
