// What an advisor weighs of the castle where he is when he gives advice on it: the castle's own
// diagnosis, its taxes, food and happiness (the tax relief and public order of the castle rules),
// its gold, stance and security, its market, arena and library, and the ruler's economic and
// cultural standing with the ministers who answer for them.
#include "campaign/CampaignData.h"

#include "campaign/CampaignDataCodes.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
constexpr int32_t DEVELOPMENT_ARENA = 5;
constexpr int32_t DEVELOPMENT_LIBRARY = 6;
constexpr int32_t FINISHED = 100;
constexpr int32_t SECURE_ABOVE = 60;
constexpr int64_t ARMY_STRENGTH_COUNTED = 1000;
constexpr int32_t RULER_FACTOR_ECONOMY = 5;
constexpr int32_t RULER_FACTOR_CULTURE = 4;

// The level of the first finished development of the type over the value it aims at; a development
// without an aim counts as fully funded.
double BudgetRatio(const CCastle& castle, int32_t nType)
{
    const CTerritory* pDevelopment = castle.FindDevelopment(nType);
    if (!pDevelopment || pDevelopment->m_nProgress < FINISHED || pDevelopment->m_nValue1 <= 0)
        return 1.0;
    return static_cast<double>(pDevelopment->m_nLevel) / pDevelopment->m_nValue1;
}

// The castle's order and a tenth of the strength of its armies (at most 1000) keep it secure.
bool IsSecure(const CCastle& castle)
{
    int64_t nStrength = 0;
    for (const CWorldArmy* pArmy : castle.m_WorldArmyList)
        nStrength += pArmy ? pArmy->GetStrength(true, true) : 0;
    return castle.m_nOrder + std::min(nStrength, ARMY_STRENGTH_COUNTED) / 10 > SECURE_ABOVE;
}
} // namespace

bool CCampaignData::GetCastleAdviceFigures(const CPerson& adviser, SCastleAdviceFigures& out) const
{
    CCastle* pCastle = m_CastleList.FindByID(adviser.m_nBaseCityID);
    const CNation* pNation = pCastle ? FindNation(pCastle->GetNationID()) : nullptr;
    if (!pNation)
        return false;
    out.dwProblems = pCastle->GetProblemFlags(&adviser, 0);
    out.dLocalTax = pCastle->m_dLocalTaxRate;
    out.dFoodRatio = pCastle->GetTaxRelief();
    out.nHappiness = pCastle->m_nOrder;
    out.nGold = pCastle->m_Resource.m_nGold;
    out.dwStance = pCastle->m_dwFlags & CASTLE_FLAGS_ROLE;
    out.bSecure = IsSecure(*pCastle);
    const int32_t anTypes[3] = {DEVELOPMENT_MARKET, DEVELOPMENT_ARENA, DEVELOPMENT_LIBRARY};
    for (int32_t i = 0; i < 3; ++i)
    {
        out.abLacking[i] = pCastle->CountDevelopments(anTypes[i], 0) == 0;
        out.adBudgetRatio[i] = BudgetRatio(*pCastle, anTypes[i]);
    }
    out.nMarketCost = CCastle::GetDevelopmentCost(DEVELOPMENT_MARKET);
    out.dPhilosophyFactor = pCastle->GetPhilosophyFactor(pCastle->m_nPhilosophy, 1, false);
    out.dEconomyFactor = pNation->GetRulerPoliticalFactor(RULER_FACTOR_ECONOMY);
    out.dCultureFactor = pNation->GetRulerPoliticalFactor(RULER_FACTOR_CULTURE);
    out.pPrimeMinister = pNation->GetPrimeMinister(false);
    out.pEconomyMinister = pNation->GetMinister3(false);
    out.pCultureMinister = pNation->GetMinister5(false);
    return true;
}
