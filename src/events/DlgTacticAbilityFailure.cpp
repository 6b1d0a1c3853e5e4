/*
 * Tells the player that a tactic failed: a main message, a line for the cost when a known result
 * flag is set, and the officer's portrait with his nation's flag. The constructor stores the
 * officer and the flags and then runs Init, which reads both. Text tags come in two families,
 * chosen by whether the edition has a flag, and TacticFailureTag is the one place that picks
 * between them.
 */
#include "events/DlgTacticAbilityFailure.h"

#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

#include <cstdio>

namespace
{
const CPoint2i TACTIC_FAILURE_AT(213, 171);
const CPoint2i TACTIC_FAILURE_PORTRAIT_AT(50, 150);
const CPoint2i TACTIC_FAILURE_FLAG_AT(125, 150);
constexpr int32_t TACTIC_FAILURE_DEPTH = 10;

std::string TacticFailureTag(const char* pRest)
{
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_DLGTACTICABILITYFAILURE_"
                                           : "LOCALTEXT_JUSK_DLGTACTICABILITYFAILURE_") +
           pRest;
}
} // namespace

CDlgTacticAbilityFailure::CDlgTacticAbilityFailure(CPerson* pPerson, int32_t nResultFlags)
    : CDDDialog(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), TACTIC_FAILURE_AT, -1, DIALOG_TYPE, false),
      m_pPerson(pPerson), m_nResultFlags(nResultFlags)
{
    // Init can run only now, as it needs the two members set in the initializer list. The base
    // constructor could not have reached this override.
    CDlgTacticAbilityFailure::Init();
}

std::string CDlgTacticAbilityFailure::GetResultTag(int32_t nResultFlags)
{
    // The order of the tests is the order of rank: flags of 0x6, death and lost soldiers together,
    // give the death text alone.
    if (nResultFlags & RESULT_DEATH)
        return TacticFailureTag("RESULT_DEATH");
    if (nResultFlags & RESULT_LOST_SOLDIERS)
        return TacticFailureTag("RESULT_LOST_SOLDIERS");
    if (nResultFlags & RESULT_ARMY_DELAYED)
        return TacticFailureTag("RESULT_ARMY_DELAYED");
    return std::string();
}

HRESULT CDlgTacticAbilityFailure::Init()
{
    EVT_AddText(*this, TEXT_MESSAGE, TacticFailureTag("MAIN_MSG"), CPoint2i(50, 50));
    const std::string result = GetResultTag(m_nResultFlags);
    if (!result.empty())
        EVT_AddText(*this, TEXT_RESULT, result, CPoint2i(50, 100));
    // Without an officer the dialog is complete with its texts alone.
    if (!m_pPerson)
        return 0;
    EVT_AddPortrait(*this, *m_pPerson, PORTRAIT_ID, TACTIC_FAILURE_PORTRAIT_AT, false, "Medium");
    if (const CNation* pNation = m_pPerson->GetNation())
    {
        char path[256];
        // The number is padded to three digits, so flag 7 reads the file ending in
        // NationFlag007.bmp.
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                      pNation->m_nNationFlagID);
        // The flag is left out when its image set cannot be made.
        if (CDDImageSet* pFlag = NewButtonImageSet(GAME_GetEditionPath(path), FLAG_ID, -1, true))
            NewSprite2(pFlag, FLAG_ID, TACTIC_FAILURE_FLAG_AT.x, TACTIC_FAILURE_FLAG_AT.y, TACTIC_FAILURE_DEPTH);
    }
    return 0;
}

LRESULT CDlgTacticAbilityFailure::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                        bool& bPassOn)
{
    if (nMessage == WM_LBUTTONDOWN)
        m_bCloseRequested = true;
    // The click only sets the request to close; the message still goes on to the base class like
    // the others.
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
