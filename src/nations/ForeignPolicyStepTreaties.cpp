// The foreign-policy step's later passes: peace with the enemies it cannot beat, military
// treaties with willing, chosen and near nations, wars for allies and a war at random.
#include "nations/ForeignPolicyStep.h"

#include "nations/ForeignPolicyCodes.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationPolicyBits.h"
#include "nations/TreatyTypes.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/RandStream.h"

#include <cmath>

namespace
{
// The candidate passes collect nations under this mask: WillingNeighbours, PolicyTreaties,
// NearTreaties and both choosers in TreatiesWith pass it on.
constexpr int32_t MASK_CANDIDATES = 0x4e;
constexpr int32_t CANDIDATE_LIMIT = 2500;
constexpr int32_t EMPEROR_NATION_ID = 4;
// The first two bits switch a treaty pass on, the next two narrow its candidates, and the last two
// order them. Within each of the later pairs the lower bit wins when both are set.
constexpr DWORD POLICY_NEAR_TREATIES = 0x1;
constexpr DWORD POLICY_NEIGHBOUR_TREATIES = 0x2;
constexpr DWORD POLICY_OVERWHELMABLE = 0x4;
constexpr DWORD POLICY_THREATS = 0x8;
constexpr DWORD POLICY_BY_ALLIED_POWER = 0x10;
constexpr DWORD POLICY_BY_STRENGTH = 0x20;
constexpr int32_t CAUSE_TREATY_OFFERED = 2;
constexpr int32_t CAUSE_PEACE_WITH_DOMINANT = 6;
constexpr int32_t CAUSE_PEACE = 7;
constexpr int32_t REASON_HELP_ALLY = 31;
constexpr int32_t REASON_I_DONT_LIKE_YOU = 32;
constexpr int32_t REASON_YOU_ARE_A_WEAK_ALLY = 38;

// The file and line handed on are this helper's own, so draws made through it all carry the same
// place, whichever pass asked.
int32_t DrawForTreaties(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}
} // namespace

bool CForeignPolicyStep::Peace()
{
    if (m_self.m_setAtWar.empty())
        return false;
    const int32_t nEnemyPower =
        m_self.m_Intelligence.GetStrength(CNationalIntelligence::STRENGTH_MILITARY_POWER, RELATION_AT_WAR);
    // The division is whole-numbered and the added 1 keeps it from dividing by zero. With an own
    // power of 99, enemies of 700 give 7 and count as outmatching, while 699 gives 6 and does not.
    // The far weaker band must be set as well.
    const bool bOutmatched =
        (m_self.m_Intelligence.m_dwSituationFlags & NATION_BAND_FAR_WEAKER) && nEnemyPower / (m_nOwnPower + 1) > 6;
    CNationList enemies;
    m_campaign.GetNationList().CollectByRelation(enemies, &m_self, MASK_AT_WAR);
    // A war that no army can carry to the enemy would otherwise last for ever: such an enemy is
    // asked as if the nation were outmatched.
    if (!m_bDominantEnemy && !bOutmatched)
    {
        CNationList unreachable;
        for (CNation* pEnemy : enemies)
            if (pEnemy && IsOutOfReach(*pEnemy))
                unreachable.Add(pEnemy);
        if (unreachable.GetCount() == 0)
            return false;
        // From here on only the unreachable enemies are asked; those within reach are left to be
        // fought.
        enemies = unreachable;
    }
    RemoveRecentRefusals(enemies);
    // The list is sorted from the strongest down and walked from its back, so the weakest enemy is
    // asked first and the acts may run out before the strong ones. Positions in these lists count
    // from 1.
    enemies.SortByStrengthDesc();
    CNation* pN1 = m_ranked.GetAt(1);
    // With a dominant enemy the draw starts at -9 instead of 6, so disliked enemies get through
    // more often. Without one, an enemy with a friendliness of 6 or less is always passed over,
    // and one above 25 always gets through.
    const int32_t m = m_bDominantEnemy ? 15 : 0;
    for (int32_t i = enemies.GetCount(); i >= 1 && m_nActs > 0; --i)
    {
        CNation* pEnemy = enemies.GetAt(i);
        // The dominant nation itself is never asked while it is the reason for seeking peace. The
        // enemy must also list this nation as at war, so a one-sided entry is skipped. The draw
        // stands last and is made only for enemies that pass the other tests.
        if ((m_bDominantEnemy && pEnemy == pN1) || pEnemy == &m_self || !pEnemy->m_setAtWar.Contains(m_self.m_nID) ||
            DrawForTreaties(6 - m, 25) >= m_self.GetFriendliness(pEnemy))
            continue;
        // The goodwill is given before the chance is worked out, and it stays even if no peace
        // follows.
        if (m_bDominantEnemy && pN1 && !pEnemy->HasMilitaryTreatyWith(pN1))
            pEnemy->AdjustFriendliness(&m_self, 25, FRIEND_CAUSE_AI_POLICY);
        const double x = m_self.GetChanceOfSigningTreatySuccessfully(pEnemy, TREATY_TYPE_PEACE, m_pRuler,
                                                                     m_bDominantEnemy ? 0.25 : 0.0, nullptr);
        if (x > GetBoldnessThreshold())
        {
            const int32_t nCause = m_bDominantEnemy ? CAUSE_PEACE_WITH_DOMINANT : CAUSE_PEACE;
            // The cause is written before it is known who the enemy is, so it is also set when
            // peace is signed with a computer nation and the step goes on. The result code tells
            // whether the step ended.
            if (m_pOut)
                *m_pOut = nCause;
            if (TowardPlayer(pEnemy))
                return EndWith(RESULT_OFFER_PEACE, nCause);
            pEnemy->SignPeace(&m_self, nCause, nullptr, -1.0, 0.0);
            --m_nActs;
        }
        else if (OfferMarriage(pEnemy))
            return true;
    }
    return false;
}

// Returns true only for an offer to the player; a marriage between computer nations returns false
// so that the calling loop goes on.
bool CForeignPolicyStep::OfferMarriage(CNation* pOther)
{
    if (TowardPlayer(pOther))
    {
        // Only this nation's own consent is looked at here, since the player answers the offer on
        // the world map. The out value is left as it was.
        if (!m_self.m_bAcceptsMarriage)
            return false;
        m_nResult = RESULT_OFFER_MARRIAGE;
        return true;
    }
    // Between computer nations the two families arrange the match themselves; the emperor's
    // family marries only into a house of high rank.
    if (!m_self.m_bAcceptsMarriage || !pOther->m_bAcceptsMarriage ||
        (pOther->m_nID == EMPEROR_NATION_ID && !m_self.HasHighRankingRuler()))
        return false;
    CPersonList pair;
    m_self.ArrangeMarriagePair(pOther, pair);
    // Without a full pair nothing is signed and no act is spent.
    if (pair.GetCount() != 2)
        return false;
    CPerson* pFirst = pair.GetAt(1);
    CPerson* pSecond = pair.GetAt(2);
    // Only the first person's sex is read and the second takes the other part, so this relies on
    // the pair being a man and a woman.
    CPerson* pMan = pFirst->m_bMale ? pFirst : pSecond;
    CPerson* pWoman = pMan == pFirst ? pSecond : pFirst;
    pOther->SignMarriageAlliance(&m_self, -1.0, nullptr, pMan, pWoman, 0.0);
    --m_nActs;
    return false;
}

bool CForeignPolicyStep::WillingNeighbours()
{
    CNationList neighbours;
    m_self.CollectNeighbourNations(neighbours, MASK_CANDIDATES);
    RemoveRecentRefusals(neighbours);
    for (CNation* pNation : neighbours)
    {
        if (m_nActs <= 0)
            break;
        // The neighbour's side is weighed first: it must be willing, not yet bound by a military
        // treaty, and have a chance above 0.1. This nation's own chance is then held against its
        // boldness.
        if (!pNation->IsWillingToAlly(&m_self) || m_self.m_setMilitaryTreaties.Contains(pNation->m_nID) ||
            pNation->GetChanceOfSigningTreatySuccessfully(&m_self, TREATY_TYPE_MILITARY, m_pRuler, 0.0, nullptr) <= 0.1)
            continue;
        if (m_self.GetChanceOfSigningTreatySuccessfully(pNation, TREATY_TYPE_MILITARY, m_pRuler, 0.0, nullptr) >
            GetBoldnessThreshold())
        {
            if (m_pOut)
                *m_pOut = 2;
            if (TowardPlayer(pNation))
                return EndWith(RESULT_OFFER_ALLIANCE, 2);
            pNation->SignMilitaryTreaty(&m_self, CAUSE_TREATY_OFFERED, -1.0, m_pRuler, 0.0,
                                        m_pRuler->m_nTitleRank == 1);
            --m_nActs;
        }
        else if (OfferMarriage(pNation))
            return true;
    }
    return false;
}

bool CForeignPolicyStep::PolicyTreaties()
{
    if (!(m_self.m_dwPolicyFlags & POLICY_NEIGHBOUR_TREATIES) || m_nActs <= 0)
        return false;
    CNationList neighbours;
    m_self.CollectNeighbourNations(neighbours, MASK_CANDIDATES);
    RemoveRecentRefusals(neighbours);
    return TreatiesWith(neighbours);
}

bool CForeignPolicyStep::NearTreaties()
{
    if (!(m_self.m_dwPolicyFlags & POLICY_NEAR_TREATIES) || m_nActs <= 0)
        return false;
    CNationList near;
    m_self.CollectNearNations(near, MASK_CANDIDATES, CANDIDATE_LIMIT);
    RemoveRecentRefusals(near);
    return TreatiesWith(near);
}

// The list is taken by value, so narrowing and sorting it leave the caller's list alone. Policy
// flags of 0x36, for example, keep the overwhelmable nations and sort them by allied power,
// although the strength bit is set too.
bool CForeignPolicyStep::TreatiesWith(CNationList candidates)
{
    const DWORD dwPolicy = m_self.m_dwPolicyFlags;
    if (dwPolicy & (POLICY_OVERWHELMABLE | POLICY_THREATS))
    {
        CNationList chosen;
        if (dwPolicy & POLICY_OVERWHELMABLE)
            candidates.CollectOverwhelmable(chosen, &m_self, MASK_CANDIDATES, CANDIDATE_LIMIT);
        else
            candidates.CollectThreats(chosen, &m_self, MASK_CANDIDATES, CANDIDATE_LIMIT);
        candidates = chosen;
    }
    if (dwPolicy & POLICY_BY_ALLIED_POWER)
        candidates.SortByAlliedPower();
    else if (dwPolicy & POLICY_BY_STRENGTH)
        candidates.SortByStrengthDesc();
    else
        candidates.SortByFriendlinessToward(&m_self);
    for (CNation* pNation : candidates)
    {
        if (m_nActs <= 0)
            break;
        if (!pNation || m_self.m_setMilitaryTreaties.Contains(pNation->m_nID) ||
            pNation->GetChanceOfSigningTreatySuccessfully(&m_self, TREATY_TYPE_MILITARY, m_pRuler, 0.0, nullptr) <= 0.1)
            continue;
        if (m_pOut)
            *m_pOut = 2;
        // The player is asked before this nation's own chance is weighed, unlike in
        // WillingNeighbours.
        if (TowardPlayer(pNation))
            return EndWith(RESULT_OFFER_ALLIANCE, 2);
        if (m_self.GetChanceOfSigningTreatySuccessfully(pNation, TREATY_TYPE_MILITARY, m_pRuler, 0.0, nullptr) >
            GetBoldnessThreshold())
            pNation->SignMilitaryTreaty(&m_self, CAUSE_TREATY_OFFERED, -1.0, m_pRuler, 0.0,
                                        m_pRuler->m_nTitleRank == 1);
        // The act is spent even when the chance stayed under the threshold and nothing was signed,
        // so at most as many computer nations are tried as acts are left.
        --m_nActs;
    }
    return false;
}

bool CForeignPolicyStep::WarsForAllies(bool& bGoOn)
{
    // The flag stays false when the nation is unfit for such a war, turns true once it is fit, and
    // is cleared again before a declaration. The caller can thus tell a computer nation's war from
    // no war, although War may return false for both.
    bGoOn = false;
    const int32_t nEnemyPower =
        m_self.m_Intelligence.GetStrength(CNationalIntelligence::STRENGTH_MILITARY_POWER, RELATION_AT_WAR);
    // A nation already in two or more wars must be among the first three and have a whole-number
    // power ratio of at least 11: 1100 against 99 gives 11 and passes, 1099 gives 10 and does not.
    if (m_pRuler->m_nAmbition <= 25 ||
        (CountWars() > 1 && !(IsAmongFirstThree() && m_nOwnPower / (nEnemyPower + 1) > 10)))
        return false;
    bGoOn = true;
    // Only the nearest ally is considered; if it fails the tests, no other ally is tried.
    CNation* pAlly = FindNearestCapital(m_allies);
    if (!pAlly || m_self.GetFriendliness(pAlly) <= 90 || DrawForTreaties(1, 100) >= 25)
        return false;
    CNationList enemies;
    CollectEnemiesOfAlly(*pAlly, enemies);
    // Enemies of the ally that are not this nation's own allies come first, as fighting them
    // breaks no alliance.
    CNationList strangers;
    for (CNation* pEnemy : enemies)
        if (!m_allies.FindByID(pEnemy->m_nID))
            strangers.Add(pEnemy);
    CNation* pEnemy = FindNearestCapital(strangers);
    if (pEnemy && m_self.GetFriendliness(pEnemy) < 60 && !m_self.IsAtWarWithNation(pEnemy) &&
        !m_self.HasMilitaryTreatyWith(pEnemy))
    {
        bGoOn = false;
        return War(pEnemy, REASON_HELP_ALLY);
    }
    // The second search covers all of the ally's enemies, including own allies and a stranger
    // turned down above. The ally must be liked better than the nation attacked.
    CNation* pOther = FindNearestCapital(enemies);
    if (pOther && !m_self.IsAtWarWithNation(pOther) && m_self.GetFriendliness(pAlly) > m_self.GetFriendliness(pOther))
    {
        bGoOn = false;
        return War(pOther, REASON_CHOOSE_BETWEEN_ALLIES);
    }
    return false;
}

bool CForeignPolicyStep::RandomWar()
{
    // The bound is 25, 50 for a warlike policy, and 25 more with the allied power bit, so 75 at
    // most. The draw is made even when a war is already running.
    int32_t nChance = (m_self.m_dwPolicyFlags & POLICY_WARLIKE) ? 50 : 25;
    if (m_self.m_dwPolicyFlags & POLICY_BY_ALLIED_POWER)
        nChance += 25;
    if (DrawForTreaties(1, 100) >= nChance || !m_self.m_setAtWar.empty())
        return false;
    CNationList candidates;
    m_neighbours.CollectByRelation(candidates, &m_self, MASK_OPEN);
    int32_t nReason = REASON_I_DONT_LIKE_YOU;
    if (candidates.GetCount() > 0)
    {
        // The list is walked from its back, so a ruler with intelligence above 50 looks at the
        // weakest open neighbour first.
        if (m_pRuler->m_nIntelligence > 50)
            candidates.SortByStrengthDesc();
        else
            candidates.SortByFriendlinessToward(&m_self);
    }
    else
    {
        if (m_neighbours.GetCount() == 0)
            return false;
        candidates = m_neighbours;
        if (m_pRuler->m_nHonour > 50)
            candidates.SortByFriendlinessToward(&m_self);
        else
            candidates.SortByStrengthDesc();
        nReason = REASON_YOU_ARE_A_WEAK_ALLY;
    }
    for (int32_t i = candidates.GetCount(); i >= 1; --i)
    {
        CNation* pNation = candidates.GetAt(i);
        if (m_self.GetFriendliness(pNation) > 75 || m_self.m_AIData.m_listRecentPeace.Contains(pNation->m_nID))
            continue;
        // An aggressiveness of 0.409 becomes 40, and the draw must fall below it.
        const int32_t nAggression = static_cast<int32_t>(std::trunc(m_self.GetRulerAggressiveness() * 100.0));
        if (DrawForTreaties(1, 100) < nAggression && !m_self.IsAtWarWithNation(pNation) &&
            !pNation->IsAtWarWithNation(&m_self))
            return War(pNation, nReason);
        // The first neighbour not skipped settles the matter: if the draw fails, no other is
        // tried.
        return false;
    }
    return false;
}

bool CForeignPolicyStep::IsOutOfReach(const CNation& enemy) const
{
    // A side without castles is not counted as out of reach, so Peace does not add it to the
    // unreachable enemies.
    return m_self.GetCastleCount() > 0 && enemy.GetCastleCount() > 0 && !m_self.IsBordering(&enemy);
}
