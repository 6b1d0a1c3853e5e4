/*
 * Builds a dialog in two parts: a top row with the surrender text, the castle's flag and its name,
 * and below it the performer's portrait beside a panel with his words and his nation's flag. The
 * constructor stores the castle and the person and runs Init, which lays everything out and leaves
 * out what a null pointer cannot supply. AddFlag serves both flags, and a left click asks the
 * dialog to close.
 */
#include "events/DlgCastleTakenByTacticAbility.h"

#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
const CPoint2i TACTIC_TAKEN_AT(213, 171);
const CPoint2i TACTIC_SURRENDER_AT(50, 50);
const CPoint2i TACTIC_PANEL_AT(120, 150);
const CPoint2i TACTIC_PORTRAIT_AT(50, 150);
constexpr int32_t TACTIC_PANEL_ID = 10;
// The talk starts 37 px into the panel and stops short of the performer's flag 297 px in.
constexpr int32_t TACTIC_TALK_MARGIN = 78;
constexpr int32_t TACTIC_FLAG_DEPTH = 106;
constexpr int32_t TACTIC_TALK_DEPTH = 32767;
constexpr int32_t TACTIC_GAP = 10;

std::string TacticTag(const char* pRest)
{
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_DLGCASTLETAKENTACTIC_"
                                           : "LOCALTEXT_JUSK_DLGCASTLETAKENTACTIC_") +
           pRest;
}
} // namespace

CDlgCastleTakenByTacticAbility::CDlgCastleTakenByTacticAbility(CCastle* pCastle, CPerson* pPerson)
    : CDDDialog(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), TACTIC_TAKEN_AT, -1, DIALOG_TYPE, false),
      m_pPerson(pPerson), m_pCastle(pCastle)
{
    // The qualified name binds the call to this class's Init, so an Init in a derived class is not
    // run from here. Init reads both pointers, which the initializers have already set.
    CDlgCastleTakenByTacticAbility::Init();
}

HRESULT CDlgCastleTakenByTacticAbility::Init()
{
    const CTextBlock* pSurrender = EVT_AddText(*this, TEXT_SURRENDER, TacticTag("SURRENDER"), TACTIC_SURRENDER_AT);
    // The flag stands after the surrender's box, however long its words.
    const int32_t nSurrenderWidth = pSurrender ? pSurrender->m_nWidth : 0;
    const CNation* pCastleNation = m_pCastle ? m_pCastle->GetNation() : nullptr;
    // The row is laid from left to right: a surrender text 200 px wide puts the flag at x = 50 +
    // 200 + 10 = 260, and a flag 40 px wide then moves the city's name to 310. With no flag the
    // name takes the flag's place.
    CPoint2i ptCity = TACTIC_SURRENDER_AT + CPoint2i(nSurrenderWidth + TACTIC_GAP, 0);
    if (pCastleNation)
        if (const CDDSprite* pFlag = AddFlag(pCastleNation->m_nNationFlagID, CASTLE_FLAG_ID, ptCity, TACTIC_FLAG_DEPTH))
            ptCity.x += pFlag->m_nWidth + TACTIC_GAP;
    if (m_pCastle)
        EVT_AddCityName(*this, TEXT_CITY, *m_pCastle, ptCity);
    const CDDSprite* pPanel =
        NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp"), TACTIC_PANEL_ID,
                          TACTIC_PANEL_ID, 1, 1, TACTIC_PANEL_AT.x, TACTIC_PANEL_AT.y, 1, true);
    if (m_pPerson)
        GAME_AddPersonPortraitToDialog(*this, *m_pPerson, TACTIC_PORTRAIT_AT, PORTRAIT_ID, PORTRAIT_ID, ICON_BASE,
                                       ICON_BASE);
    // The talk is written even when there is no performer; its depth can be set only once the text
    // exists, hence the test.
    if (CTextBlock* pTalk =
            EVT_AddTextOnPanel(*this, TEXT_TALK, DLG_GetTextTemplate(TacticTag("TACTIC_PERFORMER_TALK").c_str()),
                               TACTIC_PANEL_AT + CPoint2i(37, 11), pPanel, TACTIC_TALK_MARGIN))
        pTalk->m_nDepth = TACTIC_TALK_DEPTH;
    // The flag's depth is one less than the talk's, so the two do not share a depth.
    if (const CNation* pNation = m_pPerson ? m_pPerson->GetNation() : nullptr)
        AddFlag(pNation->m_nNationFlagID, PERFORMER_FLAG_ID, TACTIC_PANEL_AT + CPoint2i(297, 40),
                TACTIC_TALK_DEPTH - 1);
    return 0;
}

CDDSprite* CDlgCastleTakenByTacticAbility::AddFlag(int32_t nNationFlagID, int32_t nID, const CPoint2i& point,
                                                   int32_t nDepth)
{
    char path[256];
    // The precision pads the number with zeros to three digits: flag 7 reads
    // cmn_btn_NationFlag007.bmp.
    std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", nNationFlagID);
    // The same id names the image set and its sprite, so each flag in the dialog needs an id of
    // its own. Without an image set the result is null, and Init then leaves the city's name where
    // it was.
    CDDImageSet* pFlag = NewButtonImageSet(GAME_GetEditionPath(path), nID, -1, true);
    return pFlag ? NewSprite2(pFlag, nID, point.x, point.y, nDepth) : nullptr;
}

LRESULT CDlgCastleTakenByTacticAbility::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                              bool& bPassOn)
{
    // This class derives from CDDDialog and not from the clickable picture, so it asks for the
    // close itself. The message still goes on to the base class afterwards.
    if (nMessage == WM_LBUTTONDOWN)
        m_bCloseRequested = true;
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
