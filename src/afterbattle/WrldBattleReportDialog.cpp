// The world map's report of an engagement of the player's armies, whether reckoned on the map or
// fought on the battlefield: the campaign's report record made into the report dialog.
#include "campaign/BattleReport.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmyList.h"
#include "campaigndialogs/DDDlgBattleReport.h"
#include "foundation/UIntMap.h"
#include "worldmap/WrldBattleHooks.h"

#include <algorithm>

namespace
{
const CPoint2i REPORT_AT(213, 171);

CWorldArmyList ArmiesOf(const CCampaignData& campaign, const std::vector<int32_t>& ids)
{
    CWorldArmyList armies;
    for (int32_t nID : ids)
        if (CWorldArmy* pArmy = campaign.m_WorldArmyList.FindByID(nID))
            armies.Add(pArmy);
    return armies;
}

CDDDialog* BuildBattleReport(const SBattleReport& report, const CCampaignData& campaign)
{
    const CWorldArmyList own = ArmiesOf(campaign, report.playerSideIDs);
    const CWorldArmyList other = ArmiesOf(campaign, report.otherSideIDs);
    CUIntMap losses;
    for (const auto& [nID, nLost] : report.losses)
        losses.Set(static_cast<DWORD>(nID), static_cast<DWORD>(std::max(nLost, 0)));
    SBattleReportInput input;
    input.bOwnSideWon = report.bPlayerSideWon;
    input.dOwnFactor = report.dPlayerRatio;
    input.dOtherFactor = report.dOtherRatio;
    input.pFirstOwnArmy = own.GetFirst();
    input.pOwnArmies = &own;
    input.pOtherArmies = &other;
    input.pLosses = &losses;
    input.nBattleType = report.nCastleID != -1 ? 1 : 0;
    input.nCastleID = report.nCastleID;
    input.nPersonID = report.nDefendingGeneralID;
    input.nOwnBefore = report.nPlayerBefore;
    input.nOtherBefore = report.nOtherBefore;
    input.nOwnAfter = report.nPlayerAfter;
    input.nOtherAfter = report.nOtherAfter;
    input.nBackgroundFileID = report.nPictureFileID;
    auto* pReport = new CDDDlgBattleReportJusk(REPORT_AT, input);
    // The campaign has finished the engagement by the time the report is read: the beaten armies
    // may be gone, so the report forgets the armies once it has drawn them.
    pReport->m_lstOwnArmies.DeleteAll(false);
    pReport->m_lstOtherArmies.DeleteAll(false);
    pReport->m_pFirstOwnArmy = nullptr;
    return pReport;
}

const SBattleReportDialogRegistration s_reportRegistration(BuildBattleReport);
} // namespace
