// The yes/no question about one person: the question with its two buttons, answered by a click or
// by the Y and N keys, and the person's portrait labelled with his name, so that the player sees
// whom he is about to execute, dismiss or retire. Its holder tells it apart by its dialog type and
// reads m_bYes when it closes.
#pragma once

#include "dialogs/DDDlgConfirm.h"

class CPerson;

class CDDDlgConfirmWithPortrait : public CDDDlgConfirm
{
public:
    static constexpr int32_t DIALOG_TYPE = 46;
    static constexpr int32_t SPRITE_PORTRAIT = 2;

    // The question by its tag; with bMediumPortrait the person's medium picture labelled with his
    // full name, else his portrait labelled with his display name. A null person shows none.
    CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position, const CPoint2i& ptPortrait,
                              const char* pBackground, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                              const CPoint2i& ptButton2, const char* pMessageTag, int32_t dwFlags, bool bRollover,
                              bool bMediumPortrait);

    CPerson* GetPerson() const { return m_pPerson; }

private:
    void AddPortrait(const CPoint2i& ptPortrait, bool bMediumPortrait);

    CPerson* m_pPerson = nullptr;
};
