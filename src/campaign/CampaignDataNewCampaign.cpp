// A new campaign's first steps, before the first turn: the rulers' reigns open on their nations'
// figures as the campaign begins (the start list's records were written when the list was made),
// the persons are prepared for the edition, and the castles produce and spend once, as a round
// opens, so that the first turn finds armies raised and stores filled as any later turn does. The
// land's gates and villages are set where the edition's land has them. In the Bexa and Cirn
// editions the castles begin with some buildings standing, and the Cirn court takes its ranks.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

#include <set>

namespace
{
// The emperor's nation of the Cirn land, whose ruler heads the court; the others' rulers are lords.
constexpr int32_t NEWCAMPAIGN_EMPEROR_NATION = 14;
constexpr int32_t NEWCAMPAIGN_EMPEROR_RANK = 0;
constexpr int32_t NEWCAMPAIGN_LORD_RANK = 32;
constexpr int32_t NEWCAMPAIGN_FINISHED = 100;
// A new campaign's castles start between fair and full in their people's rating, and halfway in
// their three ratios.
constexpr int32_t NEWCAMPAIGN_RATING_LOW = 60;
constexpr int32_t NEWCAMPAIGN_RATING_HIGH = 100;
constexpr double NEWCAMPAIGN_START_RATIO = 0.5;

int32_t NewCampaignDraw(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}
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
    if (GAME_GetEdition() == EDITION_CIRN)
        AssignOpeningCourtRanks();
    if (GAME_GetEdition() == EDITION_CIRN || GAME_GetEdition() == EDITION_BEXA)
        SeedInitialDevelopments(false);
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

void CCampaignData::AssignOpeningCourtRanks()
{
    // Done for a new campaign only: a saved campaign keeps the ranks its rulers rose to.
    for (const CNation* pNation : m_NationList)
        if (CPerson* pRuler = pNation->GetRulerNoCheck())
        {
            pRuler->m_nTitleRank =
                pNation->GetID() == NEWCAMPAIGN_EMPEROR_NATION ? NEWCAMPAIGN_EMPEROR_RANK : NEWCAMPAIGN_LORD_RANK;
            pRuler->MarkChanged();
        }
}

void CCampaignData::SeedInitialDevelopments(bool bCompleteAll)
{
    for (CCastle* pCastle : m_CastleList)
    {
        // A castle the start list gives buildings keeps them as its designer set them.
        if (!pCastle->HasNoDevelopments())
            continue;
        const int32_t nSlots = pCastle->GetMaxDevelopments();
        const int32_t nWanted = bCompleteAll ? nSlots : NewCampaignDraw(0, nSlots / 2);
        std::set<int32_t> drawn;
        for (int32_t i = 0; i < nWanted && nSlots > 0; ++i)
        {
            const int32_t nSlot = NewCampaignDraw(0, nSlots - 1);
            if (drawn.count(nSlot) != 0)
                continue;
            CTerritory* pDevelopment = pCastle->OrderDevelopment(pCastle->PickBuildingSlot(), nSlot, true);
            if (!pDevelopment)
                continue;
            drawn.insert(nSlot);
            pDevelopment->m_nProgress = NEWCAMPAIGN_FINISHED;
        }
        // The buildings stand finished from the first day and count as built.
        pCastle->UpdateDevelopments();
    }
}
