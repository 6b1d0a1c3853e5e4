// The advisor's report on demand (F2): the nation's cleverest person at court, the ruler aside,
// tells the player what troubles the nation now. Nothing of the campaign changes but the advisor's
// memory of the tips he has given.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "nations/Nation.h"

namespace
{
const CPoint2i ADVISOR_REPORT_POSITION(212, 170);
// The kind of talk the report hands the advisor's choice of words: the nation as a whole, not a castle.
constexpr DWORD ADVISOR_REPORT_TALK_FLAGS = 0x20000000;
constexpr int32_t ADVISOR_REPORT_NO_CASTLE = -1;
} // namespace

bool CDDModeWrld::ShowAdvisor()
{
    CNation* pNation = m_pCampaignData ? m_pCampaignData->FindNation(GetPlayerNationID()) : nullptr;
    if (!pNation)
        return false;
    CPerson* pMessenger = pNation->PickMessenger(false, false);
    if (!pMessenger)
        return false;
    const DWORD dwProblems = pNation->DiagnoseProblems(pMessenger, pNation->m_Intelligence.m_dwSituationFlags);
    return ShowPersonAdvice(pMessenger, ADVISOR_REPORT_POSITION, dwProblems, ADVISOR_REPORT_NO_CASTLE,
                            ADVISOR_REPORT_TALK_FLAGS);
}
