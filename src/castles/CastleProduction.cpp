// A castle's turn of production: soldiers, supplies and their tax, spoilage and wealth; and the
// income figures the advisers and panels read (production per head, tax and trade income).
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleDevelopmentTypes.h"
#include "castles/CastleList.h"
#include "castles/CastleMoveTime.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int32_t DEVELOPMENT_RESEARCH = 12;
constexpr double TAX_SHARE = 0.1;
constexpr int32_t TREASURY_LIMIT = 99999;
constexpr int32_t WEALTH_LIMIT = 5000000;
constexpr double TRADE_DISTANCE_SCALE = 200.0;
constexpr double TRADE_SHARE_LIMIT = 0.066;
constexpr double WAR_STEP_FACTOR = 1000000.0;

// The Bexa, Cirn and Dolv editions share their production rules.
bool IsCBD()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}

// Output of a category with the leader's part, truncated.
int32_t LeaderOutput(const CCastle& castle, const CPerson* pLeader, int32_t nCategory)
{
    // The leader's factor is a fraction added on top: an output of 200 with a factor of 0.25 gives
    // 250.
    const double dOut = castle.GetOutput(nCategory);
    return CASTLE_TruncateToInt(dOut + dOut * CCastle::GetLeaderFactor(pLeader, nCategory));
}

// The output rate of category 4 recovers toward the value it returns to.
double RecoverRate(double r, double m)
{
    // A rate below 1 grows by 7 percent a turn, and one that has fallen to nothing restarts at a
    // twentieth of m, but not below 0.025. Once it reaches 1 it jumps to m. With m at 2, a rate of
    // 0 becomes 0.1, then 0.107, and 0.95 passes 1 and ends at 2.
    if (r < 1.0)
        r *= 1.07;
    if (r <= 0.0 || r < 0.025)
        r = m / 20.0;
    if (r <= 0.025)
        r = 0.025;
    if (r >= 1.0 && r < m)
        r = m;
    return r;
}
} // namespace

// Null without a campaign owner, so callers have to test the result.
CCastle* CCastle::GetCapital() const
{
    if (!HasCampaignOwner())
        return nullptr;
    return m_pCampaignData->GetCastleList().FindByID(m_pCampaignData->GetNationCapitalID(m_nOwnerNationID));
}

// A besieged castle produces nothing. Each category is limited by the room left under its
// capacity, and output beyond that is lost, not carried over.
void CCastle::ProduceResources()
{
    if ((m_dwStateFlags & CASTLE_STATE_BESIEGED) != 0)
        return;
    const bool bCBD = IsCBD();
    const CPerson* pLeader = GAME_GetEdition() == EDITION_BEXA ? nullptr : GetLeader();

    // Category 1 is filled directly, up to the room its world armies leave.
    const int64_t nRoom1 =
        std::max<int64_t>(0, int64_t{GetResourceCapacity(1, true)} - GetResourceTotal(1, true, false, false, false));
    // The barracks' bonus is added before the limit. Two finished barracks and an output of 150
    // make 550, of which a room of 500 takes 500.
    const int64_t nAmount1 = int64_t{bCBD ? 200 * CountDevelopments(DEVELOPMENT_BARRACK, DEVELOPMENT_FINISHED) : 0} +
                             LeaderOutput(*this, pLeader, 1);
    CASTLE_AddTo(m_Resource.m_nSoldiers0, std::clamp<int64_t>(nAmount1, 0, nRoom1));

    for (int32_t nCategory : {3, 0, 2})
    {
        // The room is held at 0 when the total already exceeds the capacity. A negative room would
        // give the clamp below an upper bound under its lower one.
        const int64_t nRoom = std::max<int64_t>(0, int64_t{GetResourceCapacity(nCategory, true)} -
                                                       GetResourceTotal(nCategory, true, false, false, false));
        const int64_t nAmount =
            int64_t{bCBD ? GetDevelopmentBonus(nCategory) : 0} + LeaderOutput(*this, pLeader, nCategory);
        AddResource(static_cast<int32_t>(std::clamp<int64_t>(nAmount, 0, nRoom)), nCategory, false);
    }
    // The remaining step, category 4 with its recovering rate, exists only outside these three
    // editions.
    if (bCBD)
        return;

    m_Resource.m_dBaseOutput3 = RecoverRate(m_Resource.m_dBaseOutput3, m_Resource.m_dMultiplier3);
    const int64_t nRoom4 =
        std::max<int64_t>(0, int64_t{GetResourceCapacity(4, true)} - GetResourceTotal(4, true, false, true, true));
    AddResource(static_cast<int32_t>(std::clamp<int64_t>(LeaderOutput(*this, pLeader, 4), 0, nRoom4)), 4, false);
}

// Nothing is produced or taxed during a revolt or a siege. Otherwise the supplies are stored
// first, the tax is taken from what was produced, and a treasury above its limit then fills up the
// castle's stores.
void CCastle::ProduceSupplies(double dFactor)
{
    if (dFactor > 1.0)
        LOG_Message(100, "ProduceSupplies: factor %f above 1.", dFactor);
    if (m_bInRevolt || (m_dwStateFlags & CASTLE_STATE_BESIEGED) != 0)
        return;
    // Set anew on each productive turn; GetTaxIncome later reads the same field for its figures.
    m_dLocalTaxRate = TAX_SHARE;
    // Each finished farm adds a fixed 200, or 300 with the nation's ability: three farms give 600
    // or 900. The sum is made in 64 bits so that it can't overflow before it is stored.
    const int64_t nProduced = int64_t{GetOutput(CASTLE_CATEGORY_SUPPLIES)} +
                              GetOutputWithGovernor(CASTLE_CATEGORY_SUPPLIES) +
                              int64_t{CountDevelopments(DEVELOPMENT_FARM, DEVELOPMENT_FINISHED)} *
                                  (HasNationAbility(NATION_ABILITY_STORES) ? 300 : 200);
    CASTLE_AddTo(m_Resource.m_nSupplies, nProduced);
    m_Resource.m_nSupplies =
        std::clamp(m_Resource.m_nSupplies, 0, std::max(0, GetResourceCapacity(CASTLE_CATEGORY_SUPPLIES, true)));
    if (IsCBD())
        return;

    // The tax is based on the whole production, including what the capacity has just cut off: 1000
    // produced yield 100 even if the stores were full.
    const int32_t nTax = MATH_Round(m_dLocalTaxRate * static_cast<double>(nProduced));
    CASTLE_AddTo(m_Resource.m_nGold, nTax);
    CCastle* pCapital = GetCapital();
    // The capital's gold is the treasury: a capital's tax reaches it once.
    if (pCapital && pCapital != this)
        CASTLE_AddTo(pCapital->m_Resource.m_nGold, nTax);
    // Comes after the tax has been added, so the amount passed on for the capital already contains
    // it.
    if (HasCampaignOwner())
        m_pCampaignData->AddNationIncome(m_nOwnerNationID, nTax, pCapital ? pCapital->m_Resource.m_nGold : 0);
    if (!pCapital || pCapital->m_Resource.m_nGold <= TREASURY_LIMIT)
        return;
    const int32_t nSupplies = GetResourceTotal(CASTLE_CATEGORY_SUPPLIES, false, false, false, false);
    const int32_t nCapacity = GetResourceCapacity(CASTLE_CATEGORY_SUPPLIES, true);
    if (nSupplies >= nCapacity)
        return;
    // The treasury above its limit buys the castle supplies.
    const int32_t t = static_cast<int32_t>(
        std::min<int64_t>(int64_t{nCapacity} - nSupplies, int64_t{pCapital->m_Resource.m_nGold} - TREASURY_LIMIT));
    // Gold buys supplies one for one, limited by both the free room and the surplus. A treasury of
    // 100499 has 500 to spare, so a castle lacking 300 takes 300 and leaves 100199.
    AddResource(t, CASTLE_CATEGORY_SUPPLIES, false);
    pCapital->m_Resource.m_nGold -= t;
}

void CCastle::SpoilSupplies()
{
    // Whole-number division: 250 lose 2, and a stock below 100 loses nothing.
    m_Resource.m_nSupplies -= m_Resource.m_nSupplies / 100;
}

// Wealth stays between 0 and its limit in both branches, but only the second one reports the
// change to the nation.
void CCastle::UpdateWealth(double dFactor)
{
    const double g = GetGovernmentFactor(4, 2);
    const double s = GetShareFactor(2);
    const int32_t nPopulation = GetPopulation();
    if (!IsCBD())
    {
        const double d = GetDevelopmentFactor(6);
        const int64_t nWealth = int64_t{m_nWealth} + MATH_Round(s * g * d * 0.001 * dFactor * nPopulation);
        m_nWealth = static_cast<int32_t>(std::clamp<int64_t>(nWealth, 0, WEALTH_LIMIT));
        return;
    }
    const double d = GetDevelopmentFactor(DEVELOPMENT_RESEARCH);
    const int64_t nGrowth = CASTLE_TruncateToInt(200.0 * CountDevelopments(DEVELOPMENT_RESEARCH, DEVELOPMENT_FINISHED) +
                                                 s * g * d * 0.001 * dFactor * nPopulation);
    // A negative population (a damaged record) would make the divisor 0 at -500000: it stays 1.
    const int64_t nDivisor = std::max<int64_t>(1, nPopulation / 500000 + 1);
    // Growth counts fourfold and is divided by a number that rises with each half million people.
    // A growth of 300 with 1200000 people has a divisor of 3 and gives 400.
    const int64_t nDelta = nGrowth * 4 / nDivisor;
    int64_t nNationChange = nDelta;
    // The nation is told the change that really took place, not the one calculated, so its total
    // stays in step with the castle. At a wealth of 4999900, a gain of 400 is reported as 100.
    if (m_nWealth + nDelta < 0)
    {
        nNationChange = -int64_t{m_nWealth};
        m_nWealth = 0;
    }
    else if (m_nWealth + nDelta > WEALTH_LIMIT)
    {
        nNationChange = WEALTH_LIMIT - int64_t{m_nWealth};
        m_nWealth = WEALTH_LIMIT;
    }
    if (HasCampaignOwner())
        m_pCampaignData->AddNationWealth(m_nOwnerNationID, CASTLE_ClampToInt(nNationChange));
}

// Division types and resource categories are numbered differently, as types 3 and 4 show, so one
// can't be passed for the other. Unlike ProduceResources, this checks no room before adding. An
// unknown type is logged and adds nothing.
void CCastle::AddSoldiersOfDivType(int32_t nDivisionType, int32_t nAmount)
{
    switch (nDivisionType)
    {
    case 0:
        CASTLE_AddTo(m_Resource.m_nSoldiers0, nAmount);
        return;
    case 1:
        AddResource(nAmount, 0, false);
        return;
    case 2:
        AddResource(nAmount, 2, false);
        return;
    case 3:
        AddResource(nAmount, 4, false);
        return;
    case 4:
        AddResource(nAmount, 3, false);
        return;
    default:
        LOG_Message(100, "AddSoldiersOfDivType: no division type %d.", nDivisionType);
    }
}

// Development scales only 85 percent of the figure, so a castle without any still yields 15
// percent of the rest. A development factor of 0.6 gives 0.66.
double CCastle::GetProductionPerHead()
{
    const int32_t nType = IsCBD() ? 8 : 3;
    return GetShareFactor(1) * GetGovernmentFactor(5, 2) * (GetDevelopmentFactor(nType) * 0.85 + 0.15);
}

// Also stores the figure in the castle's resources, which is why the income methods that call it
// are not const.
double CCastle::RefreshIncomePerHead()
{
    m_Resource.m_dIncomePerHead = 0.07 * GetProductionPerHead();
    return m_Resource.m_dIncomePerHead;
}

// The market level is added to the income of the people before the tax rate is applied: 50 and
// 1000.7 make 1050, and at 0.1 the tax is 105. For a capital the nation's estimate is returned in
// place of the castle's own sum, so campaign data must exist there.
int32_t CCastle::GetTaxIncome(bool bWithTrade, double dFactor)
{
    RefreshIncomePerHead();
    const int32_t nMarket = GetDevelopmentLevel(DEVELOPMENT_MARKET);
    const double dHeads = std::trunc(m_Resource.m_dIncomePerHead * GetPopulation() * dFactor);
    int64_t nIncome = MATH_Round((nMarket + dHeads) * m_dLocalTaxRate);
    if (bWithTrade)
        nIncome += GetTotalTradeIncome();
    if (IsCapital())
        return m_pCampaignData->GetNationIncomeEstimate(m_nOwnerNationID, true, 1.0);
    return CASTLE_ClampToInt(nIncome);
}

int32_t CCastle::GetTotalIncome()
{
    // Tax is asked for without trade because trade is added right here; a castle that is no
    // capital would otherwise count it twice.
    int64_t nIncome = int64_t{GetTaxIncome(false, 1.0)} + GetTotalTradeIncome();
    if (IsCapital())
        nIncome += m_pCampaignData->GetNationIncomeEstimate(m_nOwnerNationID, false, 1.0);
    return CASTLE_ClampToInt(nIncome);
}

// Adds up the steps between neighbouring points of the stored route. A result of 0 stands for no
// route, and GetTradeIncome takes it as the shortest distance.
double CCastle::GetTradeRouteCost(const CCastle& other) const
{
    std::vector<CPoint2i> route;
    if (!m_pCampaignData || !m_pCampaignData->GetCityRoute(m_nCastleID, other.m_nCastleID, route))
        return 0.0;
    double dCost = 0.0;
    // Starts at the second point because a step needs the one before it; a route of a single point
    // costs 0.
    for (size_t k = 1; k < route.size(); ++k)
    {
        double dStep =
            static_cast<double>(m_pCampaignData->GetStepMoveCost(route[k - 1], route[k])) * MOVE_TIME_PER_COST;
        const CCastle* pOwner = m_pCampaignData->GetCastleList().FindByID(m_pCampaignData->GetCastleAt(route[k]));
        // A step through the area of a castle whose nation is at war with ours is all but closed.
        if (pOwner && HasCampaignOwner() && pOwner->GetNationID() != -1 &&
            m_pCampaignData->GetRelationLevel(m_nOwnerNationID, pOwner->GetNationID()) == 0)
            dStep *= WAR_STEP_FACTOR;
        dCost += dStep;
    }
    return dCost;
}

int32_t CCastle::GetTradeIncome(CCastle& other)
{
    if (&other == this)
        return 0;
    // A route of no cost (no route stored) is as near as can be.
    const double dCost = GetTradeRouteCost(other);
    // Costs up to 200 bring the full share and longer routes proportionally less, so 400 gives
    // 0.5. A step through an enemy's area makes the cost so large that hardly any income is left.
    const double a = dCost > 0.0 ? std::min(1.0, TRADE_DISTANCE_SCALE / dCost) : 1.0;
    // With a share factor of 0.15, a cost of 400 gives 0.0525, while a cost of 200 would give
    // 0.105 and is held at 0.066.
    const double e = std::min(TRADE_SHARE_LIMIT, GetShareFactor(3) * a * 0.7);
    // The weaker of the two castles sets the volume, so a poor partner limits a rich one. The
    // share above uses this castle's own factor, so the two directions of a route can bring
    // different incomes.
    const double v =
        std::min(RefreshIncomePerHead() * GetPopulation(), other.RefreshIncomePerHead() * other.GetPopulation());
    return MATH_Round(v * e);
}

bool CCastle::HasFinishedMarket() const
{
    return CountDevelopments(DEVELOPMENT_MARKET, DEVELOPMENT_FINISHED) > 0;
}

// Both ends need a finished market, and the partner must belong to the same nation or to one with
// a trade treaty.
int32_t CCastle::GetTotalTradeIncome()
{
    if (!m_pCampaignData || !HasFinishedMarket())
        return 0;
    int64_t nSum = 0;
    for (CCastle* pOther : m_pCampaignData->GetCastleList())
    {
        if (!pOther || pOther == this || !pOther->HasFinishedMarket())
            continue;
        const int32_t nOtherNation = pOther->GetNationID();
        // The test against -1 comes first because two castles without a nation have equal ids and
        // would otherwise pass as partners.
        const bool bPartner = nOtherNation != -1 &&
                              (nOtherNation == GetNationID() ||
                               (HasCampaignOwner() && m_pCampaignData->HasTradeTreaty(m_nOwnerNationID, nOtherNation)));
        if (bPartner)
            nSum += GetTradeIncome(*pOther);
    }
    return CASTLE_ClampToInt(nSum);
}
