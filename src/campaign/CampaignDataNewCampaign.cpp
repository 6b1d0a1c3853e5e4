// A new campaign's first steps, before the first turn: the rulers' reigns open on their nations'
// figures as the campaign begins (the start list's records were written when the list was made),
// the persons are prepared for the edition, and the castles produce and spend once, as a round
// opens, so that the first turn finds armies raised and stores filled as any later turn does. The
// land's gates and villages are set where the edition's land has them.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

namespace
{
// A new campaign's castles start between fair and full in their people's rating, and halfway in
// their three ratios.
constexpr int32_t NEWCAMPAIGN_RATING_LOW = 60;
constexpr int32_t NEWCAMPAIGN_RATING_HIGH = 100;
constexpr double NEWCAMPAIGN_START_RATIO = 0.5;
} // namespace

void CCampaignData::MakePlayersCampaign(int32_t nNationID, int32_t nDifficulty)
{
    SetDifficulty(nDifficulty);
    m_nPlayerNationID = nNationID;
    m_nCurrentNationID = nNationID;
    if (CNation* pNation = m_NationList.FindByID(nNationID))
        pNation->m_bComputerControlled = false;
    RateStartCastles();
}

void CCampaignData::RateStartCastles()
{
    for (CCastle* pCastle : m_CastleList)
    {
        if (!pCastle)
            continue;
        pCastle->m_dValue2 = pCastle->m_dValue3 = pCastle->m_dValue4 = NEWCAMPAIGN_START_RATIO;
        pCastle->m_nValue1 = MATH_RandomInRange(NEWCAMPAIGN_RATING_LOW, NEWCAMPAIGN_RATING_HIGH, 0, __FILE__, __LINE__);
    }
}

void CCampaignData::BeginNewCampaign()
{
    RecordOpeningFigures();
    PrepareNewGame(true, true);
    CreateGateTerritories();
    CreateCastleTerritories();
    // Drawn and judged as a round's opening is: from the campaign's seed, on the nations' picture
    // of the world.
    SeedMonthStreams();
    InformNations();
    AI_MainProductionAndSpending();
}

void CCampaignData::RecordOpeningFigures()
{
    for (const CNation* pNation : m_NationList)
    {
        const CPerson* pRuler = pNation->GetRulerNoCheck();
        CHistoryRecord* pReign = pRuler ? pRuler->m_lstHistoryRefs.FindLatestForNation(pNation->GetID()) : nullptr;
        if (pReign)
            SetReignOpening(*pReign, *pNation, *pRuler);
    }
}
