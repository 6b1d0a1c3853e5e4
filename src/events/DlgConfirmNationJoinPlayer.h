// A computer nation offers to give itself up to the player's nation (at war: it surrenders): the
// question with the nation's flag, name and ruler. A yes takes the nation in through the campaign's
// annexation; a no leaves it as it is.
#pragma once

#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldEventHooks.h"

class CNation;

class CDlgConfirmNationJoinPlayer : public CDDDlgConfirm, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 2;

    CDlgConfirmNationJoinPlayer(CNation* pNation, int32_t nPlayerNationID, bool bSurrender);
    void ApplyAnswer(CCampaignData& campaign) const override;

    int32_t m_nNationID = -1;
    int32_t m_nPlayerNationID = -1;
};
