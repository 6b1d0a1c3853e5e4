// What a castle gives its armies: the divisions an army-type code asks for, soldiers for the
// officers of its armies, and generals to staff an army.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleDivisionTypes.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>
#include <vector>

namespace
{
// The raised types in the order of the counts.
constexpr int32_t RAISED_TYPES[CCastle::ARMY_DIVISION_TYPE_COUNT] = {1, 0, 2, 4, 6, 3};
constexpr int32_t COUNT_OF_TYPE3 = 5;
// The order in which the cap takes divisions away, as indexes of the counts (types 6, 4, 0, 1, 2, 3).
constexpr int32_t CAP_ORDER[CCastle::ARMY_DIVISION_TYPE_COUNT] = {4, 3, 1, 0, 2, 5};
constexpr int32_t DIVISIONS_PER_ARMY = 24;
constexpr int32_t SUMMER_SEASON = 2;

// Civilization weights of types 0 to 6 (type 5 weighs nothing, type 7 is not listed).
constexpr int32_t CIVILIZATION_WEIGHTS[9][7] = {
    {4, 8, 2, 0, 2, 0, 0}, {3, 5, 1, 0, 1, 0, 1}, {4, 2, 3, 0, 2, 0, 0}, {6, 3, 1, 0, 2, 0, 0}, {2, 2, 1, 0, 3, 0, 1},
    {4, 4, 2, 0, 2, 0, 0}, {1, 1, 5, 0, 1, 0, 0}, {6, 3, 1, 0, 2, 0, 0}, {6, 3, 2, 5, 2, 0, 0},
};

// The code's bit that lets a type be raised; 0 for the types that need none.
DWORD RaiseBit(int32_t nType)
{
    switch (nType)
    {
    case 2:
        return 0x400;
    case 7:
        return 0x800;
    case 6:
        return 0x1000;
    case 4:
        return 0x2000;
    case 3:
        return 0x4000;
    case 5:
        return 0x8000;
    default:
        return 0;
    }
}

// The civilization's weights of types 0 to 6 with the code's multipliers.
void WeightsFor(int32_t nCivilization, DWORD dwCode, int32_t (&anWeights)[7])
{
    std::copy(std::begin(CIVILIZATION_WEIGHTS[nCivilization - 1]), std::end(CIVILIZATION_WEIGHTS[nCivilization - 1]),
              anWeights);
    if (dwCode & 0x10)
        anWeights[1] *= 3;
    if (dwCode & 0x20)
        anWeights[0] *= 5;
    if (dwCode & 0x40)
        anWeights[2] *= GAME_GetEdition() == EDITION_JUSK ? 3 : 20;
    if (dwCode & 0x80)
        anWeights[4] *= 3;
    if (dwCode & 0x100)
        anWeights[3] *= 3;
}
} // namespace

int32_t CCastle::GetDivisionShare(int32_t nDivisionType, int32_t nCode) const
{
    if (!IsDivTypeAvailable(nDivisionType))
        return 0;
    const double f = GetArmyTypeFactor(nCode);
    if (nDivisionType == 8)
        return static_cast<int32_t>(f * DIVISIONS_PER_ARMY);
    if ((static_cast<DWORD>(nCode) & RaiseBit(nDivisionType)) == 0 && RaiseBit(nDivisionType) != 0)
        return 0;
    if (m_nCivilization < 1 || m_nCivilization > 9 || nDivisionType < 0 || nDivisionType > 6)
        return 0;
    int32_t anWeights[7] = {};
    WeightsFor(m_nCivilization, static_cast<DWORD>(nCode), anWeights);
    int32_t nTotal = 0;
    for (int32_t nType : {0, 1, 2, 3, 4, 6})
        nTotal += anWeights[nType];
    // A civilization whose weights are all 0 raises nothing.
    if (nTotal == 0)
        return 0;
    return MATH_Round(f * anWeights[nDivisionType] / nTotal * DIVISIONS_PER_ARMY);
}

void CCastle::GetArmyTypeDivisions(int32_t nCode, int32_t nMaxDivisions, bool bUseEveryone,
                                   int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT]) const
{
    const double f = GetArmyTypeFactor(nCode);
    const EEdition edition = GAME_GetEdition();
    const bool bSummerLevy = (edition == EDITION_JUSK || edition == EDITION_DOLV) && bUseEveryone && m_pCampaignData &&
                             m_pCampaignData->GetCurrentDate().GetSeason() == SUMMER_SEASON;
    for (int32_t i = 0; i < ARMY_DIVISION_TYPE_COUNT; ++i)
        anCounts[i] = bSummerLevy ? 0 : GetDivisionShare(RAISED_TYPES[i], nCode);
    if (bSummerLevy)
        anCounts[COUNT_OF_TYPE3] = nMaxDivisions;
    const int32_t nTarget = static_cast<int32_t>(nMaxDivisions * f);
    if (CASTLE_SumCounts(anCounts) < nTarget)
        anCounts[COUNT_OF_TYPE3] += nTarget - CASTLE_SumCounts(anCounts);
}

int32_t CCastle::CapArmyDivisions(int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT], int32_t nMaxDivisions)
{
    int32_t nSum = CASTLE_SumCounts(anCounts);
    while (nSum > std::max(nMaxDivisions, 0))
    {
        for (int32_t i : CAP_ORDER)
            if (anCounts[i] > 0)
            {
                --anCounts[i];
                break;
            }
        nSum = CASTLE_SumCounts(anCounts);
    }
    return nSum;
}

void CCastle::ReinforceArmyOfficers(CWorldArmy* pArmy, int32_t nPercent, bool bFillUp, CPersonList* pOfficers)
{
    if (pArmy && pArmy->m_nSupplies < 1)
        return;
    if (pArmy && bFillUp)
        FillUpArmy(*pArmy);
    if (!pOfficers && pArmy)
        pOfficers = &pArmy->m_Officers;
    if (!pOfficers)
        return;
    for (int32_t nType = 0; nType < DIVISION_TYPE_COUNT; ++nType)
    {
        if (nType == 5 || nType == 7)
            continue;
        int32_t& nStock = *m_Resource.GetSoldierCount(nType);
        const int32_t nFull = GetDivisionFullStrength(nType);
        std::vector<CPerson*> candidates;
        for (CPerson* pOfficer : *pOfficers)
            if (pOfficer && pOfficer->m_nUnitType == nType)
                candidates.push_back(pOfficer);
        int32_t g = std::max(nFull * nPercent / 100, 1);
        while (!candidates.empty() && nStock >= 1 && g >= 1)
        {
            const int32_t o = std::max(std::min(g, nStock / static_cast<int32_t>(candidates.size())), 1);
            std::vector<CPerson*> stillShort;
            for (CPerson* pOfficer : candidates)
            {
                if (nStock < o)
                {
                    stillShort.push_back(pOfficer);
                    continue;
                }
                if (pOfficer->m_nTroops + o >= nFull)
                {
                    nStock -= std::max(nFull - pOfficer->m_nTroops, 0);
                    pOfficer->SetTroopCount(std::max(nFull, pOfficer->m_nTroops));
                }
                else
                {
                    pOfficer->SetTroopCount(pOfficer->m_nTroops + o);
                    nStock -= o;
                    stillShort.push_back(pOfficer);
                }
            }
            candidates.swap(stillShort);
            g -= o;
        }
    }
}

void CCastle::FillUpArmy(CWorldArmy& army)
{
    // The castle's own generals at home take the places first; new ones are made only for the
    // places left and only while the castle holds fewer leaders than it makes of its own, so that
    // armies raised and disbanded month after month do not fill the castle with generals.
    CPersonList atHome;
    SelectGeneralsForArmy(&atHome, true, -1, false, false, 0, nullptr);
    for (CPerson* pGeneral : atHome)
    {
        if (army.m_Officers.GetCount() >= ARMY_MAX_OFFICERS)
            break;
        if (pGeneral && pGeneral->m_nWorldArmyID == -1)
            AddPersonToWorldArmy(&army, pGeneral, false);
    }
    for (int32_t n = ARMY_MAX_OFFICERS - army.m_Officers.GetCount();
         n > 0 && CountLeadersPresent(0) < MAX_LOCAL_GENERALS; --n)
    {
        CPerson* pGeneral = CreatePerson(-1, PERSON_JOB_GENERAL, 0.0);
        if (!pGeneral)
            break;
        AddPersonToWorldArmy(&army, pGeneral, false);
    }
    SendSurplusOfficersHome(army);
}

void CCastle::SendSurplusOfficersHome(CWorldArmy& army)
{
    // The weakest go home first; the commander stays whatever his leadership.
    CPersonList weakest(army.m_Officers);
    weakest.SortByLeadershipAsc(true);
    for (CPerson* pOfficer : weakest)
    {
        if (army.m_Officers.GetCount() <= ARMY_MAX_OFFICERS)
            break;
        if (!pOfficer || pOfficer->m_nID == army.m_nCommanderID)
            continue;
        army.RemoveOfficer(pOfficer, false);
        if (CCastle* pHome = pOfficer->GetCastle())
            pHome->TransferPerson(pOfficer, pHome, army.GetPosition(true), true, false);
    }
}

void CCastle::StaffArmy(CWorldArmy* pArmy)
{
    if (!pArmy)
        return;
    const bool bFleet = pArmy->IsFleet();
    if (!bFleet)
        for (CPerson* pOfficer : pArmy->m_Officers)
            if (pOfficer)
                TakeBackTroops(*pOfficer);
    // The generals at home who serve in no army, in the list's order.
    std::vector<CPerson*> generals;
    for (CPerson* pGeneral : m_GeneralList)
        if (pGeneral && pGeneral->IsActiveAdult() && pGeneral->m_nWorldArmyID == -1)
            generals.push_back(pGeneral);
    for (CPerson* pGeneral : generals)
    {
        if (pArmy->m_Officers.GetCount() >= ARMY_MAX_OFFICERS || (bFleet && m_Resource.m_nSoldiers8 <= 0))
            break;
        m_GeneralList.Remove(pGeneral, false);
        if (bFleet)
        {
            TakeBackTroops(*pGeneral);
            pGeneral->SetUnitType(8);
            --m_Resource.m_nSoldiers8;
        }
        pArmy->AddOfficer(pGeneral, false, false);
    }
    if (!bFleet)
    {
        const EEdition edition = GAME_GetEdition();
        const int32_t nType1Full = edition == EDITION_CIRN || edition == EDITION_BEXA ? 60 : 80;
        // The stretches of types 6, 1, 2, 4 and 0, laid end to end.
        const int32_t anTypes[5] = {6, 1, 2, 4, 0};
        const int32_t anWeights[5] = {m_Resource.m_nSoldiers6 * 80 / 3, m_Resource.m_nSoldiers1 * 80 / nType1Full,
                                      m_Resource.m_nSoldiers2 * 80 / 40, m_Resource.m_nSoldiers4,
                                      m_Resource.m_nSoldiers0};
        int32_t nTotal = 0;
        for (int32_t w : anWeights)
            nTotal += w;
        for (CPerson* pOfficer : pArmy->m_Officers)
        {
            if (!pOfficer || nTotal <= 0)
                continue;
            int32_t nDraw = MATH_RandomInRange(0, nTotal - 1, 0, __FILE__, __LINE__);
            int32_t nType = 0;
            for (int32_t i = 0; i < 5; ++i)
            {
                if (nDraw < anWeights[i])
                {
                    nType = anTypes[i];
                    break;
                }
                nDraw -= anWeights[i];
            }
            if (nType == 6)
            {
                if (m_Resource.m_nSoldiers6 > 0)
                    --m_Resource.m_nSoldiers6;
                else
                    nType = 0;
            }
            pOfficer->SetUnitType(nType);
        }
    }
    ReinforceArmyOfficers(pArmy, 100, false, nullptr);
}

void CCastle::FillArmyWithGenerals(CWorldArmy* pArmy)
{
    // The castle's generals walk to an army that stands by it, not across the map.
    if (pArmy && pArmy->IsByCastle(this, ARMY_BY_CASTLE_DISTANCE))
        StaffArmy(pArmy);
}

void CCastle::RebalanceArmy(CWorldArmy* pArmy, int32_t nPercent)
{
    if (!pArmy || !pArmy->IsByCastle(this, ARMY_BY_CASTLE_DISTANCE))
        return;
    SendSurplusOfficersHome(*pArmy);
    ReinforceArmyOfficers(pArmy, nPercent, false, nullptr);
}
