// The report of an engagement of the player's armies: the campaign hands it over while the armies
// are still whole, the report is made at once and waits in the dialog queue, so that it opens
// after the command-battle question has closed, or after the return from the battle.
#include "worldmap/DDModeWrld.h"

#include "campaign/BattleReport.h"
#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "ui/DDDialog.h"
#include "worldmap/WrldBattleHooks.h"

void CDDModeWrld::OnBattleReport(const SBattleReport& report)
{
    const BattleReportDialogBuilder pBuilder = WRLD_GetBattleReportDialogBuilder();
    if (!pBuilder || !m_pCampaignData)
        return;
    if (CDDDialog* pReport = pBuilder(report, *m_pCampaignData))
    {
        m_DialogQueue.push_back(pReport);
        LOG_Message(100, "CDDModeWrld::OnBattleReport - the player's side %s; the report waits\n",
                    report.bPlayerSideWon ? "won" : "lost");
    }
}
