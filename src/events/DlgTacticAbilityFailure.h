// An officer's tactic against a castle failed: what it cost (his life, soldiers, or time), his
// picture and his nation's flag. It only tells, and closes on a left click.
#pragma once

#include "ui/DDDialog.h"

#include <string>

class CPerson;

class CDlgTacticAbilityFailure : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 67;
    static constexpr int32_t TEXT_MESSAGE = 0;
    static constexpr int32_t TEXT_RESULT = 1;
    static constexpr int32_t PORTRAIT_ID = 1;
    static constexpr int32_t FLAG_ID = 0;
    // What the failure cost, the first that is set telling: the officer died, the army lost
    // soldiers, the army was held up.
    static constexpr int32_t RESULT_DEATH = 0x2;
    static constexpr int32_t RESULT_LOST_SOLDIERS = 0x4;
    static constexpr int32_t RESULT_ARMY_DELAYED = 0x8;

    CDlgTacticAbilityFailure(CPerson* pPerson, int32_t nResultFlags);
    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    // The result's text tag in the edition's wording; empty when no result flag is set.
    static std::string GetResultTag(int32_t nResultFlags);

    CPerson* m_pPerson = nullptr;
    int32_t m_nResultFlags = 0;
};
