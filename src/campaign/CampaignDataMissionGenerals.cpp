#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"

namespace
{
// The house the player leads through the missions.
constexpr int32_t PLAYER_HOUSE = 1;
// The codes after the battles of missions 5, 8 and 12, and the officer each wins over (none
// after mission 12).
struct SJoiner
{
    int32_t nCode;
    int32_t nPersonID;
};
constexpr SJoiner JOINERS[] = {{55, 10079}, {56, 10283}};
constexpr int32_t CODE_AFTER_MISSION_12 = 57;

// The Bexa campaign's two castles whose officers go over to the victor, and the castle they ride to.
struct SCastleDefectors
{
    int32_t nCastleID;
    int32_t anPersonIDs[2];
};
constexpr SCastleDefectors CASTLE_DEFECTORS[] = {{16, {10040, 10050}}, {23, {10066, 10069}}};
constexpr int32_t DEFECTORS_DESTINATION = 12;
} // namespace

void CCampaignData::SetUpMissionGenerals(int32_t nCode, bool, CIntList* pFirst, CIntList* pSecond)
{
    if (pFirst)
        pFirst->Clear();
    if (pSecond)
        pSecond->Clear();
    if ((g_dwEditionFlags & EDITION_FLAG_YARV) == 0)
    {
        if (g_dwEditionFlags & EDITION_FLAG_BEXA)
            SetUpCastleDefectors(nCode, pFirst);
        return;
    }
    if (nCode == CODE_AFTER_MISSION_12)
        return;
    const SJoiner* pJoiner = nullptr;
    for (const SJoiner& joiner : JOINERS)
        if (joiner.nCode == nCode)
            pJoiner = &joiner;
    if (!pJoiner)
    {
        LOG_Message(50, "CCampaignData::SetUpMissionGenerals- code %d sets up nobody here\n", nCode);
        return;
    }
    CCastle* pCapital = FindNation(PLAYER_HOUSE) ? m_CastleList.FindCapitalOf(PLAYER_HOUSE) : nullptr;
    CPerson* pPerson = FindPerson(pJoiner->nPersonID);
    CCastle* pHome = pPerson ? pPerson->GetCastle() : nullptr;
    if (!pCapital || !pPerson || !pPerson->m_bAlive || !pHome || pHome == pCapital)
        return;
    // He rides to the capital keeping his post, and serves the house from his arrival.
    pHome->TransferPerson(pPerson, pCapital, CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), false, false);
    pPerson->m_nNationID = PLAYER_HOUSE;
    pPerson->MarkChanged();
    if (pFirst)
        pFirst->Add(pPerson->GetID());
}

void CCampaignData::SetUpCastleDefectors(int32_t nCastleID, CIntList* pFirst)
{
    for (const SCastleDefectors& defectors : CASTLE_DEFECTORS)
    {
        if (defectors.nCastleID != nCastleID)
            continue;
        CIntList ids;
        for (int32_t nPersonID : defectors.anPersonIDs)
            ids.Add(nPersonID);
        TransferPersonsToCastle(DEFECTORS_DESTINATION, ids, pFirst);
        return;
    }
    LOG_Message(50, "CCampaignData::SetUpMissionGenerals- castle %d has no officers who go over\n", nCastleID);
}
