// A governor of the player's with the development ability offers to develop his castle: the
// castle with its nation's flag, what it costs and the gold the capital holds, the governor with
// his marks and his words. Yes (a click or the Y key) has him build when the world map closes the
// dialog; the capital pays.
#pragma once

#include "events/DlgConfirmTacticAbility.h"

class CDlgConfirmDevelopmentAbility : public CDlgConfirmTacticAbility
{
public:
    static constexpr int32_t DIALOG_TYPE = 62;
    static constexpr int32_t TEXT_COST_LABEL = 13;
    static constexpr int32_t TEXT_COST = 14;
    static constexpr int32_t TEXT_GOLD_LABEL = 15;
    static constexpr int32_t TEXT_GOLD = 16;

    CDlgConfirmDevelopmentAbility(CCastle* pCastle, CPerson* pPerson, int32_t nCost, int32_t nGold);
    void ApplyAnswer(CCampaignData& campaign) const override;

    // The words change with the governor's office: a ruler governing his own castle speaks as one.
    static const char* GetWordsTag(const CPerson* pPerson);

    int32_t m_nCost = 0;
    int32_t m_nGold = 0;
};
