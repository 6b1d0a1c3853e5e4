// Judgements about a castle's armed force for the castle and nation AI, the advisers and the unrest
// rule: strength, military power and prestige, supplies against the armies' needs, the soldiers kept
// back, the comparison with the armies in reach and the readiness for war.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleFlagBits.h"
#include "castles/CastleSuppression.h"

#include "campaign/WorldArmy.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Halves nothing by itself but changes two judgements: GetReserveSoldiers takes a tenth of the
// soldier capacity instead of a quarter, and IsReadyForWar accepts a second, much lower set of
// thresholds.
constexpr DWORD AI_FLAG_SMALL_RESERVE = 0x10000;
// Used twice in GetReserveSoldiers, as the least base and as a fixed amount added to the leader's
// share.
constexpr int32_t MIN_RESERVE = 768;
// A floor for the soldiers to be fed, so that a castle without armies still needs some supplies
// and GetSupplyRatio never divides by 0.
constexpr int32_t MIN_SUPPLY_SOLDIERS = 250;
constexpr int32_t SUPPLY_RESERVE_TURNS = 6;
constexpr int32_t REVOLT_RANGE = 65;
constexpr int32_t SECURE_ABOVE = 60;
constexpr int64_t ARMY_STRENGTH_COUNTED = 1000;

// A person's troops of a division type; the Bexa layout keeps types 2 and 3 apart.
int32_t OwnTroops(const CPerson& person, int32_t nType)
{
    if (GAME_GetEdition() == EDITION_BEXA)
    {
        if (nType == 0)
            return person.m_nTroops;
        if (nType == 2)
            return person.m_nTroopsType2;
        if (nType == 3)
            return person.m_nTroopsType3;
    }
    // Troops kept in the single count belong to the person's unit type alone; asking for another
    // type gives 0, which lets GetMilitaryPower ask for each type in turn.
    return person.GetUnitType() == nType ? person.GetTroops() : 0;
}
} // namespace

// The castle's order and a tenth of the strength of its armies (at most 1000) keep it secure.
bool CCastle::IsSecure() const
{
    int64_t nStrength = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        nStrength += pArmy ? pArmy->GetStrength(true, true) : 0;
    // The cap comes before the division, so armies add at most 100 points: order 40 with strength
    // 250 gives 40 + 25 = 65, which is secure, while exactly 60 is not.
    return m_nOrder + std::min(nStrength, ARMY_STRENGTH_COUNTED) / 10 > SECURE_ABOVE;
}

// Kind 1 rates the m_nSoldiers8 stock, kind 0 the five division categories together, and other
// kinds give 0. Without a leader or campaign data the plain number of soldiers stands in for the
// strength, so the result is still usable for comparisons.
int32_t CCastle::GetEffectiveStrength(int32_t nKind) const
{
    const CPerson* pLeader = FindBestLeader();
    if (nKind == 1)
        return pLeader && m_pCampaignData
                   ? CASTLE_TruncateToInt(m_pCampaignData->GetTroopStrength(*pLeader, 5, m_Resource.m_nSoldiers8))
                   : m_Resource.m_nSoldiers8;
    if (nKind != 0)
        return 0;
    // Each type is cut to a whole number before it is added; the 64-bit sum is clamped only at the
    // end.
    int64_t nSum = 0;
    for (int32_t nCategory = 0; nCategory <= 4; ++nCategory)
    {
        const int32_t nType = GetCategoryDivisionType(nCategory);
        const int32_t nStock = m_Resource.GetSoldiersOf(nType);
        nSum += pLeader && m_pCampaignData
                    ? CASTLE_TruncateToInt(m_pCampaignData->GetUnitTypeStrength(*pLeader, nType, nStock))
                    : nStock;
    }
    return CASTLE_ClampToInt(nSum);
}

// Bexa counts the troops the castle's persons lead and ignores supplies. The other editions add
// the armies' strength to the castle's own stock and scale the sum by supply: a strength of 2000
// at a supply ratio of 0.3 counts as 1000, since the factor stays between 0.5 and 1.
int32_t CCastle::GetMilitaryPower() const
{
    if (GAME_GetEdition() == EDITION_BEXA)
    {
        int64_t nSum = 0;
        for (const CPerson* pPerson : m_PersonList)
            if (pPerson && m_pCampaignData)
                for (int32_t nType : {1, 0, 2, 4, 3})
                    nSum += CASTLE_TruncateToInt(
                        m_pCampaignData->GetUnitTypeStrength(*pPerson, nType, OwnTroops(*pPerson, nType)));
        return CASTLE_ClampToInt(nSum);
    }
    const double f = std::clamp(GetSupplyRatio(), 0.5, 1.0);
    const int64_t nArmies = m_pCampaignData ? m_pCampaignData->GetArmiesStrength(*this, IsCapital()) : 0;
    return MATH_Round(static_cast<double>(nArmies + GetEffectiveStrength(0)) * f);
}

// TrainPersons divides this by the population to get its chance, so the change of source from
// wealth to the leader's popularity changes how often persons are trained.
int32_t CCastle::GetPrestige() const
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_BEXA || edition == EDITION_CIRN || edition == EDITION_DOLV)
        return m_nWealth;
    const CPerson* pLeader = GetLeader();
    return pLeader ? pLeader->GetPopularity() / 10 : 1;
}

// Supplies per soldier, with at least 250 soldiers assumed: 100 supplies and no armies give 0.4. A
// capital also answers for the armies counted by the second call. GetMilitaryPower and
// GetProblemFlags both read 1.0 as enough.
double CCastle::GetSupplyRatio() const
{
    int64_t s = 0;
    if (m_pCampaignData)
    {
        s = m_pCampaignData->GetArmiesSoldierTotal(*this, false);
        if (IsCapital())
            s += m_pCampaignData->GetArmiesSoldierTotal(*this, true);
    }
    return static_cast<double>(m_Resource.m_nSupplies) / std::max<int64_t>(s, MIN_SUPPLY_SOLDIERS);
}

int32_t CCastle::GetSupplyNeed() const
{
    if (!m_pCampaignData)
        return MIN_SUPPLY_SOLDIERS;
    // The product is taken before the division, so three armies need 750 / 4 = 187 and not three
    // times a rounded 62.
    if ((m_dwFlags2 & FLAG2_NO_RESERVE) != 0)
        return m_pCampaignData->GetLandArmyCount(*this) * MIN_SUPPLY_SOLDIERS / 4;
    int64_t s = m_pCampaignData->GetArmiesSoldierTotal(*this, false);
    if (IsCapital())
    {
        s += m_pCampaignData->GetArmiesSoldierTotal(*this, true);
        if (const CPerson* pRuler = m_pCampaignData->GetNationRuler(m_nOwnerNationID, false))
        {
            // A ruler of no boldness at all is as careful as the factor allows.
            const float fFactor = pRuler->m_nBoldness > 0
                                      ? std::clamp(75.0f / static_cast<float>(pRuler->m_nBoldness), 0.25f, 1.75f)
                                      : 1.75f;
            s *= MATH_RoundFloat(fFactor);
        }
    }
    // The first matching test wins, so the order runs from the largest multiple down. For s = 1000
    // the needs are 5250, 3250, 2250 and 1750, or 1250 when no bit is set.
    int64_t nNeed = s + MIN_SUPPLY_SOLDIERS;
    if ((m_dwFlags2 & 0x80) != 0)
        nNeed = 5 * s + MIN_SUPPLY_SOLDIERS;
    else if ((m_dwFlags2 & 0xC) != 0)
        nNeed = 3 * s + MIN_SUPPLY_SOLDIERS;
    else if ((m_dwFlags2 & 0x4000) != 0)
        nNeed = 2 * s + MIN_SUPPLY_SOLDIERS;
    else if ((m_dwFlags2 & 0x3) != 0)
        nNeed = MATH_Round(1.5 * static_cast<double>(s)) + MIN_SUPPLY_SOLDIERS;
    return CASTLE_ClampToInt(nNeed);
}

// The armies' turns of supply, averaged by strength, with long reserves cut to 6 turns so that one
// rich army cannot hide a starving one. Armies of 10 turns and strength 300 and of 2 turns and
// strength 100 give 2000 / 401, about 4.99. The added 1 keeps the division valid when there are no
// armies, and the result is then 0.
double CCastle::GetArmiesSupplyReserve() const
{
    std::vector<std::pair<int32_t, int32_t>> armies;
    if (m_pCampaignData)
        m_pCampaignData->GetArmySupplyReserves(*this, armies);
    double dWeighted = 0.0;
    double dStrength = 0.0;
    for (const auto& [nTurns, nStrength] : armies)
    {
        dWeighted += static_cast<double>(std::min(nTurns, SUPPLY_RESERVE_TURNS)) * nStrength;
        dStrength += nStrength;
    }
    return dWeighted / (dStrength + 1.0);
}

int32_t CCastle::GetReserveSoldiers(int32_t nKind) const
{
    if ((m_dwFlags2 & FLAG2_NO_RESERVE) != 0 || nKind != 0)
        return 0;
    // A capacity of 10000 gives a base of 2500, or 1000 with the small reserve; a capacity of 2000
    // gives 500, which is raised to 768.
    const double q = (m_dwAIFlags & AI_FLAG_SMALL_RESERVE) != 0 ? 0.1 : 0.25;
    const int32_t nBase =
        std::max(MIN_RESERVE, CASTLE_TruncateToInt(GetResourceCapacity(CASTLE_CATEGORY_SOLDIERS, true) * q));
    if (IsCapital() && m_pCampaignData->GetNationArmyCount(m_nOwnerNationID) > 0)
        return nBase;
    const CPerson* pLeader = FindBestLeader();
    const CPerson* pRuler = HasCampaignOwner() ? m_pCampaignData->GetNationRuler(m_nOwnerNationID, false) : nullptr;
    // The bolder the leader, the fewer soldiers stay behind: with a base of 2500, boldness 60
    // keeps 40 * 2500 / 80 + 768 = 2018 and boldness 20 keeps 3268. This needs a ruler of
    // intelligence above 35 and a castle not marked defensive; otherwise the plain minimum holds.
    if (pLeader && pRuler && pRuler->m_nIntelligence > 35 && (m_dwFlags & FLAG_DEFENSIVE) == 0)
        return CASTLE_ClampToInt((100 - int64_t{pLeader->m_nBoldness}) * nBase / 80 + MIN_RESERVE);
    return MIN_RESERVE;
}

// dKeep is the share of the crews that need not be at hand: a type factor of 10 asks for 240 men,
// and a dKeep of 0.25 lowers that to 180. Only m_nSoldiers8 above nReserve counts, and a stock
// below the reserve counts as 0.
bool CCastle::CanRaiseFleet(int32_t nArmyCode, double dKeep, int32_t nReserve) const
{
    const int32_t nCrews = MATH_Round(GetArmyTypeFactor(nArmyCode) * 24);
    return nCrews * (1.0 - dKeep) <=
           static_cast<double>(std::max<int64_t>(0, int64_t{m_Resource.m_nSoldiers8} - nReserve));
}

// The two optional outputs are clamped to 32 bits, while the ratio uses the full sums. For ranges
// other than 2 the hostile output includes the starting 1, so only range 2 can report 0.
double CCastle::GetStrengthRatio(int32_t nRange, int32_t* pHostile, int32_t* pOwn) const
{
    int64_t nOwn = GetEffectiveStrength(0);
    int64_t nHostile = nRange == 2 ? 0 : 1;
    if (m_pCampaignData)
    {
        nHostile += m_pCampaignData->GetArmyStrengthNear(*this, nRange, false);
        nOwn += m_pCampaignData->GetArmyStrengthNear(*this, nRange, true);
    }
    if (pHostile)
        *pHostile = CASTLE_ClampToInt(nHostile);
    if (pOwn)
        *pOwn = CASTLE_ClampToInt(nOwn);
    // No hostile strength at all compares the own strength with 1, as the other ranges do.
    return static_cast<double>(nOwn) / static_cast<double>(std::max<int64_t>(nHostile, 1));
}

bool CCastle::IsReadyForWar(double dAggression) const
{
    // g is the caution left after aggression, never under 0.1, and every threshold below rises
    // with it. At aggression 0.5 the tests ask for e > 0.6, r > 0.75, c > 0.65, d > 0.35, s >
    // 0.775, f > 0.625 and l > 0.75.
    const double g = std::max(0.1, 1.0 - dAggression);
    const double l = CASTLE_Ratio(GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, true, true, true, true),
                                  GetResourceCapacity(CASTLE_CATEGORY_SOLDIERS, true));
    const double e = CASTLE_Ratio(GetResourceTotal(0, true, true, true, true), GetResourceCapacity(0, true));
    const double r = CASTLE_Ratio(GetResourceTotal(1, true, true, true, true), GetResourceCapacity(1, true));
    const double c = GetFillRatio(2, true, true);
    const double d = GetFillRatio(3, true, true);
    const double s = GetFillRatio(CASTLE_CATEGORY_SUPPLIES, true, true);
    const double f = GetArmiesSupplyReserve();
    if (e > 0.6 * g + 0.3 && r > 0.3 * g + 0.6 && c > 0.5 * g + 0.4 && d > 0.3 * g + 0.2 && s > 0.35 * g + 0.6 &&
        f > 0.65 * g + 0.3 && l > 0.5 * g + 0.5)
        return true;
    // The small-reserve castle needs only soldiers and army supplies, at g = 0.5 both above 0.225.
    // As f is 0 without armies, neither path lets such a castle be ready.
    return (m_dwAIFlags & AI_FLAG_SMALL_RESERVE) != 0 && l > 0.15 * g + 0.15 && f > 0.15 * g + 0.15;
}

bool CCastle::IsRevoltThreatening() const
{
    int64_t s = 0;
    if (HasCampaignOwner())
        s = m_pCampaignData->GetArmyStrengthInRange(
            m_nOwnerNationID, RELATION_SUPPRESSING,
            CASTLE_ClampToInt(int64_t{REVOLT_RANGE} * m_pCampaignData->GetPathCellWidth()), m_ptMapPosition);
    // Ten points of strength cancel one point of unrest: unrest 75 threatens with no force near,
    // but not with strength 200, since 75 - 50 - 20 = 5. As UpdateUnrest keeps unrest at 100 or
    // less, strength 400 rules the threat out.
    s = std::min<int64_t>(1000, s);
    return m_nUnrest - 50 - s / 10 > 10;
}
