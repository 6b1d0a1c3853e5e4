// A capital's soldiers shared out among its generals by merit: first a small part to each in order
// of merit, then the rest to the strongest, type by type, until the stock is gone or all are full.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int32_t RULER_BRAVERY = 2000;

// The division types shared out, in this order, and where a person keeps each.
constexpr int32_t SHARED_TYPES[3] = {2, 3, 0};

int32_t& TroopsOf(CPerson& person, int32_t nType)
{
    if (nType == 2)
        return person.m_nTroopsType2;
    if (nType == 3)
        return person.m_nTroopsType3;
    return person.m_nTroops;
}

struct SMeritRate
{
    int32_t nFrom;
    double q;
    int32_t anMinimum[3]; // types 2, 3, 0
};
constexpr SMeritRate FIRST_RATES[] = {
    {2000, 0.04, {2, 0, 20}}, {1000, 0.03, {1, 0, 3}}, {700, 0.02, {0, 0, 2}}, {INT32_MIN, 0.01, {0, 0, 1}}};

const SMeritRate& FirstRate(int32_t g)
{
    for (const SMeritRate& rate : FIRST_RATES)
        if (g >= rate.nFrom)
            return rate;
    return FIRST_RATES[3];
}

// The rate of the second stage; below 500 merit the previous person's rate stays.
double SecondRate(int32_t g, double dPrevious)
{
    if (g >= 1000)
        return 0.9;
    if (g >= 700)
        return 0.7;
    if (g >= 500)
        return 0.5;
    return dPrevious;
}

// Gives a person up to x of the stock, no more than his room below the full strength.
void Give(CPerson& person, int32_t nType, int32_t& nStock, int64_t x)
{
    int32_t& nTroops = TroopsOf(person, nType);
    const int64_t nRoom = std::max<int64_t>(0, int64_t{CCastle::GetDivisionFullStrength(nType)} - nTroops);
    const int32_t n = static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(x, nStock), 0, nRoom));
    nTroops += n;
    nStock -= n;
}
} // namespace

void CCastle::DistributeSoldiersToGenerals(CPersonList* pList)
{
    std::vector<CPerson*> persons;
    for (CPerson* pPerson : pList ? *pList : m_PersonList)
        if (pPerson && (pList || (pPerson->IsActiveAdult() && pPerson->GetLoyalty() >= 0 && !pPerson->IsVisitor() &&
                                  (pPerson->GetJob() & PERSON_JOB_NINJA) == 0)))
            persons.push_back(pPerson);
    int32_t* apStocks[3] = {&m_Resource.m_nSoldiers2, &m_Resource.m_nSoldiers3, &m_Resource.m_nSoldiers0};
    for (int32_t* pStock : apStocks)
        *pStock = std::max(0, *pStock);
    if (!m_pCampaignData || persons.empty())
        return;

    int32_t r = 1;
    if (GAME_GetEdition() == EDITION_BEXA)
    {
        if (CPerson* pRuler = HasCampaignOwner() ? m_pCampaignData->GetNationRuler(m_nOwnerNationID, false) : nullptr)
            m_pCampaignData->SetBraveryPoints(*pRuler, RULER_BRAVERY);
        r = 3;
    }
    const CCastleCampaign& campaign = *m_pCampaignData;
    const auto merit = [&campaign, r](const CPerson* p) { return campaign.GetMerit(*p) / r; };
    std::stable_sort(persons.begin(), persons.end(),
                     [&](const CPerson* a, const CPerson* b) { return merit(a) > merit(b); });

    const auto anyStock = [&] { return *apStocks[0] > 0 || *apStocks[1] > 0 || *apStocks[2] > 0; };
    for (CPerson* pPerson : persons)
    {
        if (!anyStock())
            break;
        for (int32_t nType : SHARED_TYPES)
            TroopsOf(*pPerson, nType) = std::max(0, TroopsOf(*pPerson, nType));
        const SMeritRate& rate = FirstRate(merit(pPerson));
        for (int32_t k = 0; k < 3; ++k)
            Give(*pPerson, SHARED_TYPES[k], *apStocks[k],
                 std::max<int64_t>(rate.anMinimum[k], static_cast<int64_t>(std::trunc(*apStocks[k] * rate.q))));
    }

    for (int32_t k = 0; k < 3; ++k)
    {
        const int32_t nType = SHARED_TYPES[k];
        int32_t& nStock = *apStocks[k];
        const int32_t nFull = GetDivisionFullStrength(nType);
        // Types 2 and 3 go to the strongest of the type first, type 0 to those with most troops.
        std::stable_sort(persons.begin(), persons.end(),
                         [&](CPerson* a, CPerson* b)
                         {
                             if (nType == 0)
                                 return a->m_nTroops > b->m_nTroops;
                             return campaign.GetUnitTypeStrength(*a, nType, TroopsOf(*a, nType)) >
                                    campaign.GetUnitTypeStrength(*b, nType, TroopsOf(*b, nType));
                         });
        const auto allFull = [&] {
            return std::all_of(persons.begin(), persons.end(),
                               [&](CPerson* p) { return TroopsOf(*p, nType) >= nFull; });
        };
        double q = 0.5;
        while (nStock > 0 && !allFull())
            for (CPerson* pPerson : persons)
            {
                q = SecondRate(merit(pPerson), q);
                Give(*pPerson, nType, nStock, static_cast<int64_t>(std::trunc(nStock * q)) + 1);
            }
        for (CPerson* pPerson : persons)
            Give(*pPerson, nType, nStock, nStock);
    }
}
