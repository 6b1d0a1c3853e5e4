// July's visit to the emperor's court: every ruler in turn may rise to the best court title that is
// free and that his capital's favour at court earns him. The Bexa and Dolv courts also want the
// people behind him (his popularity against the title's requirement); a draw below 25 of the month's
// seeded draw decides. The Cirn court is fixed at the campaign's start and promotes nobody.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"

namespace
{
constexpr int32_t TITLE_PROMOTION_MONTH = 6;
constexpr int32_t TITLE_PROMOTION_CHANCE = 25;
// The people's backing a Bexa or Dolv ruler needs per point of the title's requirement.
constexpr int64_t TITLE_POPULARITY_PER_REQUIREMENT = 50;
// A computer ruler's rise is told to the player from this title index on.
constexpr int32_t TITLE_TOLD_FROM = 5;
} // namespace

void CCampaignData::AI_MainCheckForEmperorVisit()
{
    if (GAME_GetEdition() == EDITION_CIRN || m_Date.GetMonth() != TITLE_PROMOTION_MONTH)
        return;
    LOG_Message(25, "Entering CDDModeWrld::AI_MainCheckForEmperorVisit():\n");
    const bool bWantsBacking = GAME_GetEdition() == EDITION_BEXA || GAME_GetEdition() == EDITION_DOLV;
    for (CNation* pNation : m_NationList)
    {
        CPerson* pRuler = pNation->GetRuler(false);
        if (!pRuler)
            continue;
        const int32_t nTitle = pRuler->GetPromotionRank();
        if (nTitle == -1)
            continue;
        if (bWantsBacking && static_cast<int64_t>(pRuler->GetPopularity()) <
                                 TITLE_POPULARITY_PER_REQUIREMENT * CPerson::GetRankRequirement(nTitle))
            continue;
        if (SeededRandomInRange(1, 100) >= TITLE_PROMOTION_CHANCE)
            continue;
        const int32_t nOldTitle = pRuler->m_nTitleRank;
        pRuler->m_nTitleRank = nTitle;
        pRuler->MarkChanged();
        const bool bPlayers = pNation->GetID() == m_nPlayerNationID;
        CCampaignInterface* pInterface = GetCampaignInterface();
        if (pInterface && (bPlayers || nTitle >= TITLE_TOLD_FROM))
            pInterface->OnTitlePromotion(pRuler, nOldTitle, nTitle, bPlayers);
    }
    LOG_Message(25, "Leaving CDDModeWrld::AI_MainCheckForEmperorVisit()\n");
}
