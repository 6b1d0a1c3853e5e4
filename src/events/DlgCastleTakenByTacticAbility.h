// A castle gave itself up to the tactic of one of the player's officers: the surrender with the
// castle's flag and name, and the officer with his words and his nation's flag. It only tells, and
// closes on a left click.
#pragma once

#include "ui/DDDialog.h"

class CCastle;
class CPerson;

class CDlgCastleTakenByTacticAbility : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 60;
    static constexpr int32_t TEXT_SURRENDER = 0;
    static constexpr int32_t TEXT_CITY = 1;
    static constexpr int32_t TEXT_TALK = 2;
    static constexpr int32_t CASTLE_FLAG_ID = 8;
    static constexpr int32_t PERFORMER_FLAG_ID = 9;
    static constexpr int32_t PORTRAIT_ID = 0;
    // The performer's marks: image sets and sprites from this id on.
    static constexpr int32_t ICON_BASE = 20;

    // Either may be null: what is missing is left out.
    CDlgCastleTakenByTacticAbility(CCastle* pCastle, CPerson* pPerson);
    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    CPerson* m_pPerson = nullptr;
    CCastle* m_pCastle = nullptr;

private:
    // The flag of the nation, a button picture; null when the nation has none.
    CDDSprite* AddFlag(int32_t nNationFlagID, int32_t nID, const CPoint2i& point, int32_t nDepth);
};
