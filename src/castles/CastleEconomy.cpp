// What a castle may hold and produce: the capacity of each output category, adding to a stock, the
// output per turn with the capital's share of its nation's castles and the leader's part, the
// developments' bonus, the fill ratios and the scores the castle lists sort by.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleDevelopmentTypes.h"
#include "castles/CastleDivisionTypes.h"
#include "castles/CastleList.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <cmath>

namespace
{
constexpr int32_t DEVELOPMENT_STABLE = 4;
constexpr int32_t DEVELOPMENT_BLACKSMITH = 9;
constexpr int32_t DEVELOPMENT_HOTEL = 13;
constexpr int32_t DEVELOPMENT_LUMBERMILL = 14;
// The capital's share of every other castle's output, and the one it gains per castle.
constexpr double CAPITAL_SHARE = 0.05;

// Category 4 (division type 3) is kept only by the editions that have that division type.
bool HasCategory4()
{
    const EEdition edition = GAME_GetEdition();
    return edition != EDITION_BEXA && edition != EDITION_CIRN && edition != EDITION_DOLV;
}
} // namespace

bool CCastle::HasNationAbility(DWORD dwAbility) const
{
    return HasCampaignOwner() && (m_pCampaignData->GetNationAbilities(m_nOwnerNationID) & dwAbility) != 0;
}

int32_t CCastle::GetResourceCapacity(int32_t nCategory, bool bWithDevelopments) const
{
    const int64_t s = HasNationAbility(NATION_ABILITY_STORES) ? 1 : 0;
    int64_t n = 0;
    switch (nCategory)
    {
    case 0:
        n = m_Resource.m_nCapacity1 + 100 * s;
        break;
    case 1:
        n = m_Resource.m_nCapacity0 + 100 * s + 100 * s * CountDevelopments(DEVELOPMENT_FARM, DEVELOPMENT_FINISHED);
        if (bWithDevelopments)
            n += 200 * CountDevelopments(DEVELOPMENT_HOTEL, DEVELOPMENT_FINISHED);
        break;
    case 2:
        n = m_Resource.m_nCapacity2 + 100 * s;
        break;
    case 3:
        n = m_Resource.m_nCapacity4 + 100 * s;
        break;
    case 4:
        n = HasCategory4() ? m_Resource.m_nCapacity3 + 100 * s : 0;
        break;
    case CASTLE_CATEGORY_SUPPLIES:
        n = m_Resource.m_nSupplyCapacity + 1000 * s;
        if (bWithDevelopments)
            n += 500 * CountDevelopments(DEVELOPMENT_MARKET, DEVELOPMENT_FINISHED);
        break;
    case CASTLE_CATEGORY_SOLDIERS:
        for (int32_t nPart : {1, 0, 3, 2, 4})
            n += GetResourceCapacity(nPart, bWithDevelopments);
        break;
    default:
        LOG_Message(100, "GetResourceCapacity: no category %d.", nCategory);
        return 0;
    }
    return CASTLE_ClampToInt(n);
}

void CCastle::AddResource(int32_t nAmount, int32_t nCategory, bool bClamp)
{
    int32_t* pStock = GetCategoryStock(nCategory);
    if (!pStock)
        return;
    CASTLE_AddTo(*pStock, nAmount);
    if (!bClamp)
        return;
    const int32_t nCapacity = GetResourceCapacity(nCategory, true);
    if (*pStock >= nCapacity)
        *pStock = nCapacity;
    if (*pStock < 0)
        *pStock = 0;
}

int32_t CCastle::GetTotalSoldiers(bool bCapacity) const
{
    return bCapacity ? GetResourceCapacity(CASTLE_CATEGORY_SOLDIERS, true) : GetTotalSoldiers();
}

int32_t CCastle::GetOutput(int32_t nCategory) const
{
    const int32_t nBase = MATH_Round(GetBaseOutput(nCategory));
    if (!IsCapital() || (m_dwStateFlags & CASTLE_STATE_BESIEGED) != 0)
        return nBase;
    const CCastleList* pCastles = m_pCampaignData->GetNationCastles(m_nOwnerNationID);
    if (!pCastles)
        return nBase;
    // Each step is truncated, in list order: the capital gains 5 percent plus 1 per castle.
    double dTotal = nBase;
    for (const CCastle* pOther : *pCastles)
        if (pOther && pOther != this)
            dTotal = std::trunc(pOther->GetOutput(nCategory) * CAPITAL_SHARE + 1.0 + dTotal);
    return CASTLE_ClampToInt(static_cast<int64_t>(dTotal));
}

int32_t CCastle::GetOutputWithGovernor(int32_t nCategory) const
{
    const double d = GetOutput(nCategory) * GetLeaderFactor(GetLeader(), nCategory);
    return CASTLE_ClampToInt(static_cast<int64_t>(std::trunc(d)));
}

int32_t CCastle::GetDevelopmentBonus(int32_t nCategory) const
{
    switch (nCategory)
    {
    case 0:
    case 4:
        return 100 * CountDevelopments(DEVELOPMENT_BLACKSMITH, DEVELOPMENT_FINISHED);
    case 1:
        return 200 * CountDevelopments(DEVELOPMENT_BARRACK, DEVELOPMENT_FINISHED);
    case 2:
        return 50 * CountDevelopments(DEVELOPMENT_STABLE, DEVELOPMENT_FINISHED);
    case 3:
        return 200 * CountDevelopments(DEVELOPMENT_LUMBERMILL, DEVELOPMENT_FINISHED);
    case CASTLE_CATEGORY_SUPPLIES:
        return CountDevelopments(DEVELOPMENT_FARM, DEVELOPMENT_FINISHED) *
               (HasNationAbility(NATION_ABILITY_STORES) ? 300 : 200);
    default:
        LOG_Message(100, "GetDevelopmentBonus: no category %d.", nCategory);
        return 0;
    }
}

double CCastle::GetFillRatio(int32_t nCategory, bool bWithArmies, bool bWithPersons) const
{
    if (nCategory < 0 || nCategory > CASTLE_CATEGORY_SUPPLIES)
    {
        LOG_Message(100, "GetFillRatio: no category %d.", nCategory);
        return 0.0;
    }
    int64_t nAmount = 0;
    if (nCategory == CASTLE_CATEGORY_SUPPLIES)
        nAmount = GetResourceTotal(nCategory, bWithArmies, false, false, false);
    else
    {
        const int32_t nType = GetCategoryDivisionType(nCategory);
        nAmount = GetResourceTotal(nCategory, bWithArmies, bWithPersons, false, false);
        // The capital's ruler and the governor count in any case.
        if (IsCapital())
            nAmount += CASTLE_TroopsOfType(m_pCampaignData->GetNationRuler(m_nOwnerNationID, false), nType);
        nAmount += CASTLE_TroopsOfType(m_pGovernor, nType);
    }
    // An empty capacity (category 4 where the edition has none) holds nothing: a ratio of 0, not a
    // division by zero.
    const int32_t nCapacity = GetResourceCapacity(nCategory, true);
    return nCapacity != 0 ? static_cast<double>(nAmount) / nCapacity : 0.0;
}

int32_t CCastle::GetSupplyScore() const
{
    return GetResourceCapacity(CASTLE_CATEGORY_SUPPLIES, true) / 100;
}

int32_t CCastle::GetCastleScore() const
{
    return CASTLE_ClampToInt(int64_t{GetPrestige()} + GetMilitaryPower() + GetSupplyScore());
}
