// A leader of the player's offers to raise his castle's stock of one kind of troops or of its
// supplies for a price: his question on a panel, the price beside the gold mark, the amount beside
// the kind's mark, his portrait (with his marks when asked). Yes (a click or the Y key) has the
// castle pay and gain the amount when the world map closes the dialog.
#pragma once

#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldEventHooks.h"

class CPerson;

class CDlgConfirmRaiseMaxInventory : public CDDDlgConfirm, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 64;
    static constexpr int32_t TEXT_QUESTION = 10;
    static constexpr int32_t TEXT_COST_LABEL = 11;
    static constexpr int32_t TEXT_AMOUNT_LABEL = 12;
    static constexpr int32_t TEXT_COST = 13;
    static constexpr int32_t TEXT_AMOUNT = 14;
    static constexpr int32_t PORTRAIT_ID = 20;
    static constexpr int32_t PANEL_ID = 21;
    static constexpr int32_t COST_MARK_ID = 22;
    static constexpr int32_t KIND_MARK_ID = 23;
    // The person's marks: image sets and sprites from this id on.
    static constexpr int32_t ICON_BASE = 30;
    static constexpr int32_t LAST_KIND = 5;

    // Where the parts stand and what the panel and background are.
    struct SLayout
    {
        CPoint2i ptPortrait = CPoint2i(50, 50);
        const char* pPanel = nullptr;
        CPoint2i ptText = CPoint2i(166, 60);
        CPoint2i ptPanel = CPoint2i(130, 50);
    };

    CDlgConfirmRaiseMaxInventory(CPerson* pPerson, int32_t nCost, int32_t nAmount, const CPoint2i& position,
                                 const char* pBackground, const CPoint2i& ptOk, const CPoint2i& ptCancel,
                                 const SLayout& layout, int32_t nKind, const char* pQuestionTag, bool bStatusIcons);
    void ApplyAnswer(CCampaignData& campaign) const override;

    // The mark of the kind of troops (0 to 4) or of supplies (5); the supplies' for any other kind.
    static const char* GetKindMark(int32_t nKind);

    CPerson* m_pPerson = nullptr;
    int32_t m_nCost = 0;
    int32_t m_nAmount = 0;
    int32_t m_nKind = 0;

private:
    void BuildPersonCard(const SLayout& layout, const char* pQuestionTag, bool bStatusIcons);
    int32_t m_nPersonID = -1;
};
