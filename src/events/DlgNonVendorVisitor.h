// A guest at one of the player's castles offers to serve him: the guest's picture and name, his
// words on a card beside his picture and, where agents are paid, the capital's gold. Yes takes the guest into the
// player's service through the campaign when the world map closes the dialog; no sends him away.
#pragma once

#include "events/DDDlgConfirmWithPortrait.h"
#include "worldmap/WrldEventHooks.h"

class CPerson;

class CDlgNonVendorVisitor : public CDDDlgConfirmWithPortrait, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 49;
    static constexpr int32_t TEXT_GOLD_LABEL = 11;
    static constexpr int32_t TEXT_GOLD = 12;
    static constexpr int32_t NO_GOLD = -1;

    // nGold: the gold of the player's capital, NO_GOLD for no gold line.
    CDlgNonVendorVisitor(CPerson* pVisitor, int32_t nGold, bool bRolloverButtons);
    void ApplyAnswer(CCampaignData& campaign) const override;

    CPerson* m_pPerson = nullptr;

private:
    int32_t m_nVisitorID = -1;
};
