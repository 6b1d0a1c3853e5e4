// The yes/no question about one person: the question with its two buttons, answered by a click or
// by the Y and N keys, and the person's portrait labelled with his name, so that the player sees
// whom he is about to execute, dismiss or retire. Its holder tells it apart by its dialog type and
// reads m_bYes when it closes.
// Three looks: the plain question; the same with what it costs (a governor's appointment); and a
// card, the question's details written on a panel beside the portrait, with the person it is aimed
// at (his small picture, his name and his castle) when there is one (a messenger's errand). The
// portrait may wear the person's marks: reward stars, ruler or family, the grade of his troops.
#pragma once

#include "dialogs/DDDlgConfirm.h"

class CPerson;

class CDDDlgConfirmWithPortrait : public CDDDlgConfirm
{
public:
    static constexpr int32_t DIALOG_TYPE = 46;
    static constexpr int32_t SPRITE_PORTRAIT = 2;
    static constexpr int32_t SPRITE_CARD_PANEL = 11;
    static constexpr int32_t SPRITE_TARGET_PORTRAIT = 12;
    static constexpr int32_t SPRITE_TARGET_PANEL = 14;
    // The marks' image sets and sprites from this id on (stars, grade, ruler, spouse, child, other).
    static constexpr int32_t ICON_BASE = 30;
    static constexpr int32_t TEXT_COST_LABEL = 20;
    static constexpr int32_t TEXT_COST = 21;
    static constexpr int32_t TEXT_CARD = 22;
    // The target's label, name label, name, castle label, castle name.
    static constexpr int32_t TEXT_TARGET_FIRST = 23;
    static constexpr int32_t NO_COST = -1;

    // What the card look writes beside the portrait.
    struct SCard
    {
        CPoint2i ptPanel;
        // From the game folder: a card may show another edition's panel.
        const char* pPanelPicture = nullptr;
        const char* pCardTag = nullptr;
        CPerson* pTarget = nullptr;
        CPoint2i ptTargetPortrait = CPoint2i(-1, -1);
    };

    // The question by its tag; with bMediumPortrait the person's medium picture labelled with his
    // full name, else his portrait labelled with his display name. A null person shows none.
    CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position, const CPoint2i& ptPortrait,
                              const char* pBackground, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                              const CPoint2i& ptButton2, const char* pMessageTag, int32_t dwFlags, bool bRollover,
                              bool bMediumPortrait, bool bStatusIcons = false);
    // The same with the cost line under the question (NO_COST: none): the cost form of the question
    // (CDDDlgConfirmWithPortraitCost).
    CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position, const CPoint2i& ptPortrait,
                              const char* pBackground, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                              const CPoint2i& ptButton2, const char* pMessageTag, int32_t nCost, int32_t dwFlags,
                              bool bRollover, bool bMediumPortrait, bool bStatusIcons);
    // The card look (CDDDlgConfirmWithPortraitCard).
    CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position, const CPoint2i& ptPortrait,
                              const char* pBackground, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                              const CPoint2i& ptButton2, const char* pMessageTag, const SCard& card, int32_t dwFlags,
                              bool bRollover, bool bMediumPortrait, bool bStatusIcons);

    CPerson* GetPerson() const { return m_pPerson; }
    CPerson* GetTarget() const { return m_pTarget; }

private:
    // The question and its buttons, which the three looks share; the person it is aimed at.
    CDDDlgConfirmWithPortrait(CPerson* pPerson, CPerson* pTarget, const CPoint2i& position, const char* pBackground,
                              const CPoint2i& ptMessage, const CPoint2i& ptButton1, const CPoint2i& ptButton2,
                              const char* pMessageTag, int32_t dwFlags, bool bRollover);
    // The three looks, one for each constructor: the portrait with its marks; the same with the cost
    // line; the card with its panel and target.
    void BuildPortraitLayout(const CPoint2i& ptPortrait, bool bMediumPortrait, bool bStatusIcons);
    void BuildCostLayout(const CPoint2i& ptPortrait, bool bMediumPortrait, bool bStatusIcons, int32_t nCost);
    void BuildCardLayout(const SCard& card, const CPoint2i& ptPortrait, bool bMediumPortrait, bool bStatusIcons);
    CDDSprite* AddPortrait(const CPoint2i& ptPortrait, bool bMediumPortrait);
    void AddStatusIcons(CDDSprite* pPortrait, const CPoint2i& ptUnitGrade);
    void AddCostLine(int32_t nCost);
    void AddCardPanel(const SCard& card);
    void AddTarget(const CPoint2i& ptTargetPortrait);

    CPerson* m_pPerson = nullptr;
    CPerson* m_pTarget = nullptr;
};
