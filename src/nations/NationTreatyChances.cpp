// The figures every diplomatic decision rests on: how much a nation wants war with another, how
// likely another accepts its treaty, what a new ally costs in old ones, and whether it would ally
// at all. A missing ruler counts as neutral: he hates nobody, likes nobody and has no skill.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "nations/TreatyTypes.h"

#include "persons/Person.h"

#include "foundation/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Strength limit handed to the campaign's list when it gathers the enemies this nation can overrun
// alone.
constexpr int32_t OVERWHELM_LIMIT = 2500;
// Large enough that a single deduction brings the best value, 1.05, down to 0.20 and so below the
// 1.0 that IsWillingToAlly asks for.
constexpr double DROPPED_ALLY_PENALTY = 0.85;

// One-sided: only the holder's ruler is asked, and his memory names persons, not nations. A change
// of ruler on either side can therefore change the answer.
bool RulerHates(const CNation& holder, const CNation& other)
{
    const CPerson* pRuler = holder.GetRulerNoCheck();
    const CPerson* pOther = other.GetRulerNoCheck();
    return pRuler && pOther && pRuler->m_Memory.m_lstEnemyIDs.Contains(pOther->m_nID);
}

bool RulerLikes(const CNation& holder, const CNation& other)
{
    const CPerson* pRuler = holder.GetRulerNoCheck();
    const CPerson* pOther = other.GetRulerNoCheck();
    return pRuler && pOther && pRuler->m_Memory.m_lstFriendIDs.Contains(pOther->m_nID);
}

int32_t RulerPoliticalSkill(const CNation& nation)
{
    const CPerson* pRuler = nation.GetRulerNoCheck();
    return pRuler ? pRuler->m_nPoliticalSkill : 0;
}

// Either side's record is enough. Only military breaks are entered in these lists, so broken
// political or trade treaties do not count here.
bool BrokeMilitaryTreatyLately(const CNation& a, const CNation& b)
{
    return a.m_AIData.m_listRecentTreatyBreaks.Contains(b.m_nID) ||
           b.m_AIData.m_listRecentTreatyBreaks.Contains(a.m_nID);
}

// The other nation's share of the combined strength, so the weaker this nation is, the likelier
// its peace: 30 against 70 gives 0.7. A ruler of the other nation with charisma 50 or more has
// full strength compared, otherwise military power alone.
double PeaceShare(const CNation& self, const CNation& other)
{
    const CPerson* pRuler = other.GetRulerNoCheck();
    const bool bCharismatic = pRuler && pRuler->m_nCharisma >= 50;
    const double dOther = bCharismatic ? other.GetStrength() : other.GetMilitaryPower();
    const double dSelf = bCharismatic ? self.GetStrength() : self.GetMilitaryPower();
    // Two nations without strength share nothing: peace is no likelier for either.
    return dSelf + dOther > 0.0 ? dOther / (dSelf + dOther) : 0.0;
}

// The starting value before friendliness, past treaties and skill are applied. Peace is capped at
// 0.95, and a marriage without a named spouse falls back to 0.1, like the kinds not listed.
double BaseChance(const CNation& self, const CNation& other, int32_t nType, const CPerson* pPerson)
{
    switch (nType)
    {
    case TREATY_TYPE_MILITARY:
        return 0.35;
    case TREATY_TYPE_PEACE:
        return std::min(0.95, PeaceShare(self, other));
    case TREATY_TYPE_JOINT_ATTACK:
        return 0.05;
    case TREATY_TYPE_MARRIAGE:
        return pPerson ? pPerson->m_nCharisma / 100.0 : 0.1;
    default:
        return 0.1;
    }
}
} // namespace

// The result is a percentage that is not clamped: treaties can push it below 0, and weakness or
// dislike of the other nation above 100.
int32_t CNation::GetChanceToDeclareWar(const CNation* pOther) const
{
    if (!pOther)
        return 0;
    // A fresh military treaty sets aside the rulers' personal feelings, leaving the figures below
    // to decide. Otherwise hatred is tested first and wins over both liking and a recent peace.
    if (!SignedMilitaryTreatyWithin(pOther, 1))
    {
        if (RulerHates(*pOther, *this))
            return 100;
        if (RulerLikes(*pOther, *this))
            return 0;
    }
    if (m_AIData.m_listRecentPeace.Contains(pOther->m_nID))
        return 0;
    // The shortest span is tested first, because a treaty signed within 1 also lies within 2 and 3
    // and would get the milder deduction.
    int32_t nByTreaty = 0;
    if (SignedMilitaryTreatyWithin(pOther, 1))
        nByTreaty = -90;
    else if (SignedMilitaryTreatyWithin(pOther, 2))
        nByTreaty = -40;
    else if (SignedMilitaryTreatyWithin(pOther, 3))
        nByTreaty = -10;
    const int32_t nByFriend = 100 - GetFriendliness(pOther);
    const double dOwn = GetStrength();
    const double dOther = pOther->GetStrength();
    if (dOwn + dOther == 0.0)
        return 0;
    // Own share of the strength in whole percent: 60 against 40 gives 6000 / 101, cut to 59.
    // Aggressiveness then scales it by 0.5 plus its value, so 0.5 leaves 59 and 0.2 gives 41.
    const int32_t s = static_cast<int32_t>(std::trunc(dOwn * 100.0 / (dOwn + dOther + 1.0)));
    const int32_t nByStr = static_cast<int32_t>(std::trunc((GetRulerAggressiveness() + 0.5) * s));
    // Treaties in force add up, to -95 with all three, and come on top of the deduction for a
    // recent signing.
    int32_t nPen = HasMilitaryTreatyWith(pOther) ? -60 : 0;
    if (HasPoliticalTreatyWith(pOther))
        nPen -= 25;
    if (HasTradeTreatyWith(pOther))
        nPen -= 10;
    // With a share of 59, aggressiveness 0.5, friendliness 50 and only a trade treaty, this is 59
    // - 10 + 50 + 0 = 99.
    const int32_t nTotal = nByStr + nPen + nByFriend + nByTreaty;
    LOG_Message(100,
                "Getting Chance for nation %d to declare war on nation %d: (byFriend:%d, byStr:%d, byTreaty:%d) "
                "Total:%d",
                m_nID, pOther->m_nID, nByFriend, s, nPen, nTotal);
    return nTotal;
}

// The chance is a fraction that may fall below 0 or exceed 1. The other nation's ruler has the
// first word: his hatred or liking settles the matter before any figure is used.
double CNation::GetChanceOfSigningTreatySuccessfully(const CNation* pOther, int32_t nType, const CPerson* pMessenger,
                                                     double dBonus, const CPerson* pPerson) const
{
    if (!pOther)
        return 0.0;
    if (RulerHates(*pOther, *this))
        return 0.0;
    if (RulerLikes(*pOther, *this))
        return 1.0;
    // With a target known, the partner's own wish for war decides: 80 against the target and 30
    // against this nation gives 0.5. Without a target, or if it is not found, the ordinary
    // calculation below applies.
    if (nType == TREATY_TYPE_JOINT_ATTACK && m_Intelligence.m_nTargetEnemyID > 0 && m_pCampaignData)
        if (const CNation* pTarget = m_pCampaignData->GetNationList().FindByID(m_Intelligence.m_nTargetEnemyID))
        {
            const int32_t a = pOther->GetChanceToDeclareWar(pTarget);
            return a <= 0 ? 0.0 : (a - pOther->GetChanceToDeclareWar(this)) / 100.0;
        }
    if (nType == TREATY_TYPE_NONE || nType == TREATY_TYPE_UNUSED)
        return 1.0;
    double x = BaseChance(*this, *pOther, nType, pPerson) + dBonus;
    if (HasMilitaryTreatyWith(pOther))
        x += 0.25;
    // The deduction outweighs the military base and the treaty bonus together, 0.35 + 0.25.
    if (BrokeMilitaryTreatyLately(*this, *pOther))
        x -= 1.0;
    // Friendliness 50 leaves the value unchanged, 75 raises it by half and 0 wipes it out.
    x = x * GetFriendliness(pOther) / 50.0;
    double m = pMessenger ? pMessenger->m_nPoliticalSkill / 100.0 : 0.0;
    if (pMessenger && pMessenger->m_dwJob == PERSON_JOB_NINJA && (pMessenger->m_dwCategory & PERSON_CATEGORY_MESSENGER))
        m += 0.25;
    // Skill counts for a fifth: a messenger with 80 facing a ruler with 60 adds 0.04. A military
    // offer at friendliness 75 would then reach 0.35 * 1.5 + 0.04 = 0.565.
    return x + (m - RulerPoliticalSkill(*pOther) / 100.0) / 5.0;
}

// Returns a term for the chance and fills the list with allies to be given up. The list is cleared
// first, so an early return leaves no old entries in it.
double CNation::GetChanceOfSigningMilitaryTreatyOverOtherAllies(const CNation* pOther, CNationList& out) const
{
    out.Clear(false);
    if (!pOther || !m_pCampaignData || BrokeMilitaryTreatyLately(*this, *pOther))
        return 0.0;
    double v = 0.0;
    CNationList common;
    CollectCommonEnemies(pOther, common);
    if (common.GetCount() > 0)
    {
        // Any common enemy is worth 0.05; one that this nation cannot overrun alone adds a full
        // 1.0.
        v = 0.05;
        // Enemies this nation overruns alone are no reason for an ally.
        CNationList overrun;
        m_pCampaignData->GetNationList().CollectOverwhelmable(overrun, this, 1 << RELATION_AT_WAR, OVERWHELM_LIMIT);
        CIntList overrunIDs;
        for (const CNation* pNation : overrun)
            overrunIDs.Add(pNation->m_nID);
        common.RemoveByIDs(overrunIDs);
        if (common.GetCount() > 0)
            v += 1.0;
    }
    CNationList allies;
    m_pCampaignData->GetNationList().CollectByRelation(allies, this, 1 << RELATION_MILITARY_ALLY);
    // An ally is given up only if it is at war with the other nation and this nation is readier to
    // fight it than the new partner.
    for (CNation* pAlly : allies)
        if (pAlly != pOther && pAlly->IsAtWarWithNation(pOther) &&
            GetChanceToDeclareWar(pAlly) > GetChanceToDeclareWar(pOther))
            out.Add(pAlly);
    // Allies are weighed by strength times friendliness. Each one worth more than the newcomer
    // costs a deduction, and one more follows if together they are stronger. Losing a single ally
    // that is both turns 1.05 into -0.65.
    const double dValue = static_cast<double>(pOther->GetStrength()) * GetFriendliness(pOther);
    double dDropped = 0.0;
    for (const CNation* pAlly : out)
    {
        if (static_cast<double>(GetFriendliness(pAlly)) * pAlly->GetStrength() > dValue)
            v -= DROPPED_ALLY_PENALTY;
        dDropped += pAlly->GetStrength();
    }
    if (dDropped > pOther->GetStrength())
        v -= DROPPED_ALLY_PENALTY;
    return v;
}

// Here this nation's own ruler decides first, then its policy, then the figures.
bool CNation::IsWillingToAlly(const CNation* pOther) const
{
    if (!pOther)
        return false;
    if (RulerHates(*this, *pOther))
        return false;
    if (RulerLikes(*this, *pOther))
        return true;
    // All four low policy bits together mean yes, even before the war check further down.
    if ((m_dwPolicyFlags & 0xF) == 0xF)
        return true;
    int32_t nThreshold = 75;
    if (m_pCampaignData && m_pCampaignData->GetTotalCastleCount() > 0)
    {
        // A copy is sorted, so the order of the campaign's own list is not disturbed.
        CNationList ranked = m_pCampaignData->GetNationList();
        ranked.SortByMilitaryPower();
        const CNation* pFirst = ranked.GetAt(1);
        const int32_t nCastles = GetCastleCount();
        // At war with a leading nation that holds over 40 percent of all castles, a smaller nation
        // becomes easier to win: with 12 castles the threshold drops from 75 to 42.
        if (pFirst && pFirst != this && IsAtWarWithNation(pFirst) && nCastles < pFirst->GetCastleCount() &&
            static_cast<double>(pFirst->GetCastleCount()) / m_pCampaignData->GetTotalCastleCount() > 0.4)
            nThreshold = std::min(nCastles + 30, 75);
    }
    DWORD k = 0;
    // Collects in k the conditions that hold, and lowers the threshold by 15 for each one the
    // policy also names.
    const auto weigh = [&](bool bHolds, DWORD dwBit)
    {
        if (!bHolds)
            return;
        k |= dwBit;
        if (m_dwPolicyFlags & dwBit)
            nThreshold -= 15;
    };
    const bool bReachable = GetMinMoveTimeTo(pOther) < INT_MAX;
    weigh(IsNearButNotBordering(pOther, INT_MAX), 0x1);
    weigh(IsBordering(pOther), 0x2);
    weigh(2.0 * GetStrength() < pOther->GetStrength() && bReachable, 0x8);
    weigh(GetStrength() > 3.0 * pOther->GetStrength() && bReachable, 0x4);
    if (IsAtWarWithNation(pOther))
        return false;
    CNationList dropped;
    // A value of 1.0 needs a common enemy too strong to overrun alone and no deduction for lost
    // allies; friendliness by itself is not enough.
    if (GetFriendliness(pOther) > nThreshold && GetChanceOfSigningMilitaryTreatyOverOtherAllies(pOther, dropped) >= 1.0)
        return true;
    // Passes when the policy names each condition that holds, which is also the case when none
    // does.
    return (m_dwPolicyFlags & k) == k;
}
