// The world map's way to this screen: the question whether the player commands the engagement,
// and the preparation screen's record of it: the campaign describes the battle (its sides, lords,
// colours, facings and map), the record carries it, the battlefield loaded and the campaign. Both
// are registered with the world map, which stands below this screen, by this screen (the game
// links it whole).
#include "preparation/TctcEngagement.h"
#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgWrldCommandBttle.h"
#include "foundation/Log.h"
#include "preparation/DeploymentOrigin.h"
#include "preparation/TctcInfo.h"
#include "shell/EditionPaths.h"
#include "units/Player.h"
#include "worldmap/WrldBattleHooks.h"

#include <memory>

namespace
{

CDDInterModeDataObj* BuildEngagementRecord(CCampaignData& campaign)
{
    const std::string name = campaign.GetEngagementBattlefieldName();
    auto pBattlefield = std::make_unique<CBattlefield>();
    if (name.empty() || !pBattlefield->Init(name.c_str()))
    {
        LOG_Message(100, "TCTC_BuildEngagementRecord - the battle map \"%s\" does not load\n", name.c_str());
        return nullptr;
    }
    if (pBattlefield->GetMapID() == -1)
        pBattlefield->SetMapID(TCTC_GetMapNumber(name));
    CEngagementBattle battle;
    if (!campaign.DescribeEngagementBattle(battle, TCTC_GetAttackDirection(*pBattlefield)))
        return nullptr;
    auto* pRecord = new CTctcInfo;
    TCTC_FillEngagementRecord(*pRecord, campaign, battle, name, pBattlefield->GetMapID());
    pRecord->m_pPreparedBattlefield = pBattlefield.release();
    LOG_Message(100, "TCTC_BuildEngagementRecord - %d armies on \"%s\", the player in slot %d\n", battle.m_nNumArmies,
                name.c_str(), battle.m_nPlayerSlot);
    return pRecord;
}

CDDDialog* BuildCommandBattleQuestion(const SCommandBattleQuestion& q)
{
    return new CDDDlgWrldCommandBttleJusk(q.ptAt, q.pPlayerNation, q.pFirstArmies, q.pSecondArmies, q.nMessageTextID,
                                          q.pCastle, q.nCommanderID, q.nButtonStyle, q.nFlag);
}

SEngagementRecordRegistration s_recordRegistration(BuildEngagementRecord);
SCommandBattleDialogRegistration s_questionRegistration(BuildCommandBattleQuestion);
} // namespace
