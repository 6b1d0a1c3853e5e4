// A castle raises a world army: it limits its armies, keeps part of its soldiers at home, chooses
// the leader and the generals, and makes one general after the other the commander of a division
// of the type its soldiers allow.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleDivisionTypes.h"
#include "castles/CastleFlagBits.h"
#include "castles/CastlePersonLists.h"
#include "castles/CastleRaiseShares.h"
#include "nations/Nation.h"

#include "persons/Person.h"

#include <algorithm>

namespace
{
// Indexes of the counts (the order of the raising's arguments: types 1, 0, 2, 4, 6, 3).
constexpr int32_t IX1 = 0, IX0 = 1, IX2 = 2, IX4 = 3, IX6 = 4, IX3 = 5;
// Turns the index of a count into its division type and must keep the order of the IX constants:
// COUNT_TYPES[IX4] is entry 3, type 4. MakeDivisions searches it the other way round.
constexpr int32_t COUNT_TYPES[CCastle::ARMY_DIVISION_TYPE_COUNT] = {1, 0, 2, 4, 6, 3};
// The types that share the soldiers kept at home; the others keep back 0.
constexpr int32_t KEPT_TYPES[] = {0, 1, 2, 3, 4, 6};

using CCounts = int32_t[CCastle::ARMY_DIVISION_TYPE_COUNT];

// A national army counts against its nation's own armies, not against its castles' armies.
int32_t CountNationLandArmies(const CCastle& castle)
{
    // An id that finds no army adds nothing. The caller must have tested both the nation and the
    // campaign for null.
    int32_t nCount = 0;
    for (int32_t nArmyID : castle.m_pNation->m_listArmies)
    {
        const CWorldArmy* pArmy = castle.m_pCampaignData->FindWorldArmy(nArmyID);
        nCount += pArmy && pArmy->m_nKind == CWorldArmy::KIND_LAND ? 1 : 0;
    }
    return nCount;
}
} // namespace

// Turns the army type into six division counts and a strength factor and leaves the rest to
// RaiseArmy. The counts go over in the order 1, 0, 2, 4, 6, 3; two swapped arguments would still
// compile.
CWorldArmy* CCastle::RaiseArmyOfType(int32_t nKind, int32_t nArmyTypeCode, int32_t nMaxArmies, int32_t nMaxDivisions,
                                     bool bNationwide, int32_t nKeepBack, bool bUseEveryone, int32_t nLeaderID,
                                     int32_t nUnused, bool bTakeAllGenerals, bool bOwnUnitTypes,
                                     const CIntList* pPreferredIDs)
{
    CCounts anCounts = {};
    GetArmyTypeDivisions(nArmyTypeCode, nMaxDivisions, bUseEveryone, anCounts);
    return RaiseArmy(nKind, nMaxArmies, nMaxDivisions, GetArmyTypeFactor(nArmyTypeCode), anCounts[IX1], anCounts[IX0],
                     anCounts[IX2], anCounts[IX4], anCounts[IX6], anCounts[IX3], 0, bNationwide, nKeepBack,
                     bUseEveryone, nLeaderID, nUnused, bTakeAllGenerals, bOwnUnitTypes, pPreferredIDs);
}

// Creates the army first, then picks officers and gives them troops, and deletes the army again if
// nobody joined. Null means that the limit was reached, no army could be made or no officer was
// found for it.
CWorldArmy* CCastle::RaiseArmy(int32_t nKind, int32_t nMaxArmies, int32_t nMaxDivisions, double dStrength,
                               int32_t nDiv1, int32_t nDiv0, int32_t nDiv2, int32_t nDiv4, int32_t nDiv6, int32_t nDiv3,
                               int32_t, bool bNationwide, int32_t nKeepBack, bool bUseEveryone, int32_t nLeaderID,
                               int32_t, bool bTakeAllGenerals, bool bOwnUnitTypes, const CIntList* pPreferredIDs)
{
    if (!m_pCampaignData)
        return nullptr;
    // A nationwide army is measured against the nation's own list, and without a nation no limit
    // applies.
    if (bNationwide ? m_pNation && CountNationLandArmies(*this) >= nMaxArmies
                    : m_WorldArmyList.CountOfKind(CWorldArmy::KIND_LAND) >= nMaxArmies)
        return nullptr;
    CWorldArmy* pArmy = m_pCampaignData->CreateWorldArmy();
    if (!pArmy)
        return nullptr;
    CCounts anCounts = {nDiv1, nDiv0, nDiv2, nDiv4, nDiv6, nDiv3};
    int32_t nLeft = CapArmyDivisions(anCounts, nMaxDivisions);
    int32_t anKeep[DIVISION_TYPE_COUNT] = {};
    int64_t nSoldiers = 0;
    for (int32_t nType : KEPT_TYPES)
        nSoldiers += m_Resource.GetSoldiersOf(nType);
    // Each type keeps back its share of nKeepBack. With 300 soldiers of type 0, 100 of type 1 and
    // 200 to keep, 150 and 50 stay. Fractions are cut off, so the sum can fall slightly short. The
    // test avoids a division by zero.
    if (nSoldiers > 0)
        for (int32_t nType : KEPT_TYPES)
            anKeep[nType] =
                static_cast<int32_t>(static_cast<double>(m_Resource.GetSoldiersOf(nType)) / nSoldiers * nKeepBack);
    if (dStrength > 0.0 && nKind == CWorldArmy::KIND_LAND)
    {
        CPersonList chosen;
        ChooseArmyOfficers(chosen, nLeft, bNationwide, bUseEveryone, nLeaderID, bTakeAllGenerals, pPreferredIDs);
        const int32_t nChosen = chosen.GetCount();
        if (nChosen < nLeft && nLeft >= 1)
        {
            // Scales the counts to the officers found. With 5 officers for 10 divisions, counts of
            // 4, 3 and 3 become 2, 1 and 1.
            for (int32_t& nCount : anCounts)
                nCount = static_cast<int32_t>(static_cast<int64_t>(nChosen) * nCount / nLeft);
            // What the rounding lost goes to type 2; in that example one division, which makes 5
            // again.
            while (CASTLE_SumCounts(anCounts) < nChosen)
                ++anCounts[IX2];
        }
        if (bOwnUnitTypes)
        {
            // Troops come out of the same stocks one general after the other, so the bravest are
            // served first.
            chosen.SortByBraveryDesc();
            for (CPerson* pPerson : CPersonList(chosen))
            {
                GiveTroopsToGeneral(pPerson, 1.0, -1, true);
                AddPersonToWorldArmy(pArmy, pPerson, false);
            }
        }
        else
            MakeDivisions(pArmy, chosen, anCounts, nLeft, dStrength, anKeep);
    }
    // A strength of exactly 0.0 skips the filling above and keeps the army without officers.
    if (pArmy->m_Officers.GetCount() == 0 && dStrength != 0.0)
    {
        m_pCampaignData->DeleteWorldArmy(*pArmy);
        return nullptr;
    }
    pArmy->Init(m_nCastleID, m_ptMapPosition, -1, nKind);
    pArmy->m_dTroopShare = dStrength;
    pArmy->m_bNationalArmy = bNationwide;
    // A national army stays out of the castle's list and so does not use up the castle's own
    // limit.
    if (!bNationwide)
        m_WorldArmyList.Add(pArmy);
    pArmy->ChooseCommander(nLeaderID);
    pArmy->m_dwUnitFlags = static_cast<DWORD>(m_nValue4) & ~UNIT_FLAG_GARRISON;
    return pArmy;
}

// Fills the list in steps: generals, the selected leader, then the wished leader if he qualifies.
// Later steps may push out persons chosen earlier, so their order matters.
void CCastle::ChooseArmyOfficers(CPersonList& chosen, int32_t nDivisions, bool bNationwide, bool bUseEveryone,
                                 int32_t nLeaderID, bool bTakeAllGenerals, const CIntList* pPreferredIDs)
{
    CPersonList leaders;
    SelectArmyLeader(&leaders, 1, bNationwide, bUseEveryone);
    int32_t nAvailable = 0;
    for (const CPerson* pGeneral : m_GeneralList)
        nAvailable += pGeneral && pGeneral->IsActiveAdult() ? 1 : 0;
    // One place is left for the selected leader: with 6 active generals, 5 divisions and one
    // leader, n is 4. Taking all generals makes it 6 whatever the divisions.
    const int32_t n =
        bTakeAllGenerals ? nAvailable : std::max(0, std::min(nAvailable, nDivisions - leaders.GetCount()));
    SelectGeneralsForArmy(&chosen, true, n, false, !bUseEveryone, 0, pPreferredIDs);
    // Runs over a copy, as ninjas are removed from the list on the way.
    for (CPerson* pPerson : CPersonList(chosen))
        if (pPerson && (pPerson->GetJob() & PERSON_JOB_NINJA) != 0)
            chosen.Remove(pPerson, false);
    for (CPerson* pLeader : leaders)
        if (!CASTLE_ListHolds(chosen, pLeader))
            chosen.Add(pLeader);
    CPerson* pLeader = nLeaderID != -1 ? m_PersonList.FindByID(nLeaderID) : nullptr;
    // The wished leader is looked up among this castle's persons. If he is not found, is a ninja,
    // has no rank or is not active, the choice so far stands.
    if (!pLeader || (pLeader->GetJob() & PERSON_JOB_NINJA) != 0 || pLeader->GetJobRank() < 1 ||
        !pLeader->IsActiveAdult())
        return;
    if (!CASTLE_ListHolds(chosen, pLeader))
    {
        if (chosen.GetCount() >= n && chosen.GetCount() > 0)
            chosen.Remove(chosen.GetAt(1), false);
        chosen.Add(pLeader);
    }
    if (pLeader->IsRuler() || !m_pCampaignData)
        return;
    CPerson* pRuler = m_pCampaignData->GetNationRuler(GetNationID(), false);
    // The ruler does not serve under another leader: he leaves the list, and the selection is
    // asked again if that leaves fewer than n.
    if (pRuler && CASTLE_ListHolds(chosen, pRuler))
    {
        chosen.Remove(pRuler, false);
        if (chosen.GetCount() < n)
            SelectGeneralsForArmy(&chosen, true, n, false, true, PERSON_JOB_RULER, pPreferredIDs);
    }
}

// Returns the type for the next division, or -1 when none can be raised. On success it may rewrite
// the counts; on failure they stay as they were.
int32_t CCastle::ChooseDivisionType(int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT], const int32_t (&anKeep)[9]) const
{
    // The stock must exceed the kept part plus the minimum: with 50 kept and a minimum of 30, 80
    // soldiers fail and 81 pass.
    auto passes = [&](int32_t nType)
    { return m_Resource.GetSoldiersOf(nType) > anKeep[nType] + GetMinDivisionSoldiers(nType); };
    if (anCounts[IX3] > 0 && passes(3))
        return 3;
    // A type that cannot be raised hands its divisions down the line 3, 2, 1, 0, 4.
    const int32_t anLine[] = {IX3, IX2, IX1, IX0, IX4};
    int32_t nCarried = anCounts[IX3];
    // With 2 divisions wanted of type 3 and 1 of type 2, and type 3 short of soldiers, type 2
    // takes over all 3 and the count of type 3 becomes 0.
    for (int32_t i = 1; i < 5; ++i)
    {
        const int32_t ix = anLine[i];
        nCarried += anCounts[ix];
        if (nCarried > 0 && passes(COUNT_TYPES[ix]))
        {
            for (int32_t j = 0; j < i; ++j)
                anCounts[anLine[j]] = 0;
            anCounts[ix] = nCarried;
            return COUNT_TYPES[ix];
        }
    }
    // Type 6 stands outside the line: it takes over no other type's divisions and comes last.
    if (anCounts[IX6] > 0 && passes(6))
        return 6;
    return -1;
}

// Each round settles a type, a commander and his troops, in that order. It ends when officers or
// divisions run out, or when even the smallest share finds no troops.
void CCastle::MakeDivisions(CWorldArmy* pArmy, CPersonList& chosen, int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT],
                            int32_t nLeft, double dStrength, const int32_t (&anKeep)[9])
{
    double r = 1.0;
    while (chosen.GetCount() > 0 && nLeft >= 1 && r > SHARE_FLOOR)
    {
        const int32_t nType = ChooseDivisionType(anCounts, anKeep);
        if (nType == -1)
        {
            // Without a type nothing changes between rounds, so this count is what ends the loop.
            --nLeft;
            continue;
        }
        CPerson* pCommander = chosen.PickCommanderForUnitType(nType, 0, false);
        if (!pCommander)
            break;
        // Asks for less each time until the general gets his troops; at strength 0.8 and r 0.5 the
        // request is 0.4.
        while (r > SHARE_FLOOR && !GiveTroopsToGeneral(pCommander, dStrength * r, nType, true))
            r *= SHARE_STEP;
        if (r <= SHARE_FLOOR)
            break;
        // The chosen type has a count of at least 1 here, so it cannot drop below 0.
        for (int32_t i = 0; i < ARMY_DIVISION_TYPE_COUNT; ++i)
            if (COUNT_TYPES[i] == nType)
                --anCounts[i];
        chosen.Remove(pCommander, false);
        AddOfficerToArmy(pArmy, pCommander);
        r = 1.0;
        --nLeft;
    }
}
