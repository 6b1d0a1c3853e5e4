// A governor with the development ability develops his castle now and then, paid in gold by his
// nation's capital rather than from the castle's supplies. It belongs to one edition's campaign; the
// round tries it for every person once the cooldowns have been counted down.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/CampaignRound.h"
#include "castles/Castle.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

namespace
{
constexpr int32_t TRAIT_DEVELOPMENT_ABILITY = 0x80;
// The ability is thought of one round in two.
constexpr int32_t DEVELOPMENT_ABILITY_ROUND_CHANCE = 50;
// A computer governor takes his chance three times in four.
constexpr int32_t COMPUTER_DEVELOPMENT_CHANCE = 75;
constexpr double DEVELOPMENT_ABILITY_PRICE_SHARE = 0.7;
constexpr int32_t DEVELOPMENT_ABILITY_SUPPLY_CATEGORY = 5;
} // namespace

int32_t CCampaignData::GetDevelopmentAbilityCost(const CCastle& castle)
{
    return MATH_Round(DEVELOPMENT_ABILITY_PRICE_SHARE *
                      castle.GetResourceCapacity(DEVELOPMENT_ABILITY_SUPPLY_CATEGORY, true));
}

void CCampaignData::TryDevelopmentAbility(CPerson* pPerson)
{
    if (!pPerson || MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > DEVELOPMENT_ABILITY_ROUND_CHANCE)
        return;
    CCastle* pCastle = pPerson->GetCastle();
    CCastle* pCapital = m_CastleList.FindCapitalOf(pPerson->m_nNationID);
    if (!pCastle || !pCapital || (pCastle->m_dwStateFlags & CASTLE_STATE_BESIEGED) != 0 ||
        pCastle->GetGovernor() != pPerson || pPerson->m_nEventCooldown != 0 ||
        (pPerson->GetTraitFlags() & TRAIT_DEVELOPMENT_ABILITY) == 0)
        return;
    const int32_t nCost = GetDevelopmentAbilityCost(*pCastle);
    if (pCapital->m_Resource.m_nGold < nCost)
    {
        pCastle->m_dwStateFlags |= CASTLE_STATE_DEVELOPMENT_UNPAID;
        pPerson->m_nEventCooldown += CCampaignRound::ABILITY_COOLDOWN_ROUNDS;
        return;
    }
    pCastle->m_dwStateFlags &= ~CASTLE_STATE_DEVELOPMENT_UNPAID;
    if (pCastle->GetNationID() == m_nPlayerNationID)
        GetCampaignInterface()->AskDevelopmentAbility(pPerson, pCastle, nCost, pCapital->m_Resource.m_nGold);
    else if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) <= COMPUTER_DEVELOPMENT_CHANCE)
        UseDevelopmentAbility(*pPerson, nCost);
}

bool CCampaignData::UseDevelopmentAbility(CPerson& person, int32_t nCost)
{
    CCastle* pCastle = person.GetCastle();
    CCastle* pCapital = m_CastleList.FindCapitalOf(person.m_nNationID);
    if (!pCastle || !pCapital || pCastle->GetGovernor() != &person || nCost < 0 || pCapital->m_Resource.m_nGold < nCost)
        return false;
    const int32_t nSlot = pCastle->GetFreeDevelopmentSlot();
    if (nSlot < 0 || !pCastle->OrderDevelopment(pCastle->ChooseDevelopmentType(), nSlot, true))
        return false;
    pCapital->m_Resource.m_nGold -= nCost;
    person.m_nEventCooldown += CCampaignRound::ABILITY_COOLDOWN_ROUNDS;
    return true;
}
