// What an advisor weighs of the castle where he is when he gives advice on it: the castle's own
// diagnosis, its taxes, food and happiness (the tax relief and public order of the castle rules),
// its gold, stance and security, its market, arena and library, and the ruler's economic and
// cultural standing with the ministers who answer for them.
#include "campaign/CampaignData.h"

#include "campaign/CampaignDataCodes.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

namespace
{
constexpr int32_t DEVELOPMENT_ARENA = 5;
constexpr int32_t DEVELOPMENT_LIBRARY = 6;
constexpr int32_t RULER_FACTOR_ECONOMY = 5;
constexpr int32_t RULER_FACTOR_CULTURE = 4;

// The level of the first finished development of the type over the value it aims at; a development
// without an aim counts as fully funded.
double BudgetRatio(const CCastle& castle, int32_t nType)
{
    const int32_t nTarget = castle.GetDevelopmentTarget(nType);
    return nTarget <= 0 ? 1.0 : static_cast<double>(castle.GetDevelopmentLevel(nType)) / nTarget;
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
    out.bSecure = pCastle->IsSecure();
    const int32_t anTypes[3] = {DEVELOPMENT_MARKET, DEVELOPMENT_ARENA, DEVELOPMENT_LIBRARY};
    for (int32_t i = 0; i < 3; ++i)
    {
        out.abLacking[i] = pCastle->LacksDevelopment(anTypes[i]);
        out.adBudgetRatio[i] = BudgetRatio(*pCastle, anTypes[i]);
    }
    out.nMarketCost = CCastle::GetDevelopmentPrice(DEVELOPMENT_MARKET);
    out.dPhilosophyFactor = pCastle->GetPhilosophyFactor(pCastle->m_nPhilosophy, 1, false);
    out.dEconomyFactor = pNation->GetRulerPoliticalFactor(RULER_FACTOR_ECONOMY);
    out.dCultureFactor = pNation->GetRulerPoliticalFactor(RULER_FACTOR_CULTURE);
    out.pPrimeMinister = pNation->GetPrimeMinister(false);
    out.pEconomyMinister = pNation->GetMinister3(false);
    out.pCultureMinister = pNation->GetMinister5(false);
    return true;
}
