// The foreign-policy step's order of passes, the target enemy, joint attacks and the wars of
// expansion and for allies in trouble.
#include "nations/ForeignPolicyStep.h"

#include "nations/ForeignPolicyCodes.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/TreatyTypes.h"
#include "nations/WarReasons.h"

#include "persons/Person.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t MASK_FRIEND_OF_ENEMY = 0x2;
constexpr int32_t MASK_NEUTRAL = 0x4;
constexpr int32_t MASK_ALLY = 0x10;
// This is MASK_ALL (0x7f) with bit 0x20 cleared.
constexpr int32_t MASK_NOT_SELF = 0x5f;
constexpr int32_t JOB_RULER = 0x10;
constexpr int32_t REASON_ALLY_CALL = 29;
constexpr int32_t REASON_AGAINST_BIGGEST_NATION = 33;
constexpr int32_t REASON_YOU_ARE_WEAK = 37;

// The file and line expand here, so each draw made through this helper passes the same source
// position, not that of its caller.
int32_t DrawForForeignPolicy(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// A null nation or a map without castles gives 0, which passes none of the share tests in
// Expansion. The cast comes before the division so that 3 of 10 castles gives 0.3 and not 0.
double CastleShare(const CNation* pNation, int32_t nAllCastles)
{
    return pNation && nAllCastles > 0 ? static_cast<double>(pNation->GetCastleCount()) / nAllCastles : 0.0;
}
} // namespace

CForeignPolicyStep::CForeignPolicyStep(CNation& self, CNationCampaign& campaign, bool bDirect, int32_t* pOut)
    : m_self(self), m_campaign(campaign), m_pRuler(self.GetRulerNoCheck()), m_bDirect(bDirect), m_pOut(pOut)
{
    m_pPlayer = campaign.GetNationList().FindByID(campaign.GetPlayerNationID());
    // The capital's position is looked up only if there is a capital. m_capitalPoint may be used
    // only while this flag is true.
    m_bHasCapitalPoint = self.HasCapital() && campaign.GetCastleMapPoint(self.m_nCapitalID, m_capitalPoint);
}

// The order matters: JointAttacks needs the allies and the target enemy, and Expansion needs the
// power totals. A pass that returns true ends the step with m_nResult; one that returns false may
// still have declared wars or signed treaties itself. RandomWar is reached only if WarsForAllies
// returns false and also sets bGoOn.
int32_t CForeignPolicyStep::Run()
{
    CollectAllies();
    ChooseTargetEnemy();
    if (JointAttacks() || Expansion() || HelpAllies() || Peace() || WillingNeighbours() || PolicyTreaties() ||
        NearTreaties())
        return m_nResult;
    bool bGoOn = false;
    if (WarsForAllies(bGoOn) || !bGoOn)
        return m_nResult;
    RandomWar();
    return m_nResult;
}

void CForeignPolicyStep::CollectAllies()
{
    const CNationList& nations = m_campaign.GetNationList();
    nations.CollectByRelation(m_friendsOfEnemies, &m_self, MASK_FRIEND_OF_ENEMY);
    nations.CollectByRelation(m_allies, &m_self, MASK_ALLY);
    m_nOwnPower = m_self.GetMilitaryPower();
    m_nAlliedPower = m_allies.GetTotalMilitaryPower();
}

// The reference writes straight into the nation's own data, so the choice outlasts this step. With
// no war the target is cleared to -1; otherwise this pass keeps a target already set and chooses
// only when there is none.
void CForeignPolicyStep::ChooseTargetEnemy()
{
    int32_t& nTarget = m_self.m_Intelligence.m_nTargetEnemyID;
    if (m_self.m_setAtWar.empty())
    {
        nTarget = -1;
        return;
    }
    if (nTarget != -1)
        return;
    const CNationList& nations = m_campaign.GetNationList();
    const CNation* pCandidate = nullptr;
    const CIntList& enemies = m_pRuler->m_Memory.m_lstEnemyIDs;
    if (!enemies.IsEmpty())
    {
        // The list is not empty here, so std::prev gives its last entry. That person counts only
        // while holding the ruler's job; otherwise the strongest nation at war with this one is
        // taken.
        const CPerson* pHated = m_campaign.FindPerson(*std::prev(enemies.end()));
        if (pHated && (pHated->m_dwJob & JOB_RULER))
            pCandidate = nations.FindByID(pHated->m_nNationID);
    }
    if (!pCandidate)
    {
        CNationList atWar;
        for (CNation* pNation : nations)
            if (m_self.IsAtWarWithNation(pNation))
                atWar.Add(pNation);
        atWar.SortByStrengthDesc();
        // Positions in a nation list count from 1, so this is the strongest enemy after the sort.
        pCandidate = atWar.GetAt(1);
    }
    nTarget = pCandidate ? pCandidate->m_nID : -1;
}

bool CForeignPolicyStep::JointAttacks()
{
    const int32_t nTargetID = m_self.m_Intelligence.m_nTargetEnemyID;
    CNation* pTarget = nTargetID > 0 ? m_campaign.GetNationList().FindByID(nTargetID) : nullptr;
    if (!pTarget)
        return false;
    // A copy is sorted, which leaves the order of m_allies alone for the later passes.
    CNationList allies = m_allies;
    allies.SortByStrengthDesc();
    bool bOnPlayer = false;
    // A bolder ruler accepts a smaller chance: boldness 100 gives 0.3, 50 gives about 0.47 and 0
    // gives about 0.63.
    const double dThreshold = (100 - m_pRuler->m_nBoldness) / 300.0 + 0.3;
    for (CNation* pAlly : allies)
    {
        if (m_nActs <= 0)
            break;
        if (pAlly->m_JointAttack.m_nTargetID != -1 || pAlly == m_pPlayer)
            continue;
        const double x =
            m_self.GetChanceOfSigningTreatySuccessfully(pAlly, TREATY_TYPE_JOINT_ATTACK, m_pRuler, 0.0, nullptr);
        if (x > dThreshold && m_self.SignJointAttack(pAlly, -1.0, m_pRuler, pTarget) && pTarget == m_pPlayer)
            bOnPlayer = true;
        // An ally that gets this far costs one act, whether or not the treaty was signed; the
        // allies skipped above cost none.
        --m_nActs;
    }
    // The world map declares the organiser's war on the player with the joint attack's reason.
    if (bOnPlayer && !m_self.IsAtWarWithNation(m_pPlayer))
        return EndWith(RESULT_DECLARE_WAR, REASON_ALLY_CALLS_JOINT_ATTACK);
    return false;
}

bool CForeignPolicyStep::Expansion()
{
    m_self.CollectNeighbourNations(m_neighbours, MASK_NOT_SELF);
    m_neighbours.CollectByRelation(m_openNeighbours, &m_self, MASK_OPEN);
    m_ranked = m_campaign.GetNationList();
    m_ranked.SortByMilitaryPower();
    const CNation* pFirst = m_ranked.GetAt(1);
    const int32_t nAllCastles = m_campaign.GetTotalCastleCount();
    const int32_t k = m_self.GetCastleCount();
    const double dShare = CastleShare(&m_self, nAllCastles);
    // The limit is what the draw in WalkForExpansion must stay below, so a higher one means more
    // wars. The strongest nation with 35 castles and over half of all gets min(95, 90) = 90; the
    // third with 12 castles and a share over 0.1 gets 32. Rank without the needed share falls
    // through to the last case.
    if (pFirst == &m_self && dShare > 0.5)
        m_nExpansionLimit = std::min(k + 60, 90);
    else if (m_ranked.GetAt(2) == &m_self && dShare > 0.3)
        m_nExpansionLimit = std::min(k + 40, 70);
    else if (m_ranked.GetAt(3) == &m_self && dShare > 0.1)
        m_nExpansionLimit = std::min(k + 20, 50);
    else
        m_nExpansionLimit = std::min(k, 50);

    CNation* pN1 = m_ranked.GetAt(1);
    if (pN1 && pN1 != &m_self)
    {
        const double s1 = CastleShare(pN1, nAllCastles);
        if (m_self.IsAtWarWithNation(pN1))
        {
            if (k < pN1->GetCastleCount() && s1 > 0.4)
            {
                // Against a dominant enemy only help for allies and peace remain.
                m_bDominantEnemy = true;
                return false;
            }
        }
        else if (m_self.HasMilitaryTreatyWith(pN1))
            m_self.AdjustFriendliness(pN1, -10, FRIEND_CAUSE_COMMON_ENEMY);
        else if (s1 > 0.4)
        {
            // The friendlier the two nations are, the rarer this war. With 30 castles y is 60, so
            // at friendliness 40 the draw from 0 to 60 must exceed 40; at 60 or more there is no
            // war, and below 0 any draw passes.
            const int32_t y = std::min(2 * pN1->GetCastleCount(), 90);
            const int32_t f = m_self.GetFriendliness(pN1);
            if (f < y && DrawForForeignPolicy(0, y) > f && War(pN1, REASON_AGAINST_BIGGEST_NATION))
                return true;
        }
    }
    bool bDeclared = false;
    if (pN1 == &m_self)
    {
        CNationList atWarBorder;
        m_self.CollectBorderingNations(atWarBorder, MASK_AT_WAR);
        // The strongest nation looks for a new war only while no bordering nation is at war with
        // it. Neutral neighbours come first, and all bordering nations serve when there are none.
        if (atWarBorder.GetCount() == 0)
        {
            CNationList bordering;
            m_self.CollectBorderingNations(bordering, MASK_NEUTRAL);
            if (bordering.GetCount() == 0)
                m_self.CollectBorderingNations(bordering, MASK_ALL);
            if (WalkForExpansion(bordering, bDeclared))
                return true;
            // A new war can change who is an ally and who a friend of enemies, and the power
            // comparison below uses those totals.
            if (bDeclared)
                CollectAllies();
        }
    }
    // The friends of enemies must be weaker than the average of own and allied power: 1000 own and
    // 600 allied allow anything below 800.
    if (m_openNeighbours.GetCount() > 0 &&
        m_friendsOfEnemies.GetTotalMilitaryPower() < m_nAlliedPower / 2 + m_nOwnPower / 2)
    {
        CNationList open = m_openNeighbours;
        open.SortByFriendlinessToward(&m_self);
        bDeclared = false;
        return WalkForExpansion(open, bDeclared);
    }
    return false;
}

// Walks from the end of the list to its front and starts at most one war. bDeclared tells the
// caller that a war was chosen, which the return value alone does not, since War returns false
// after declaring one itself.
bool CForeignPolicyStep::WalkForExpansion(const CNationList& list, bool& bDeclared)
{
    const int32_t nAggression = static_cast<int32_t>(std::trunc(m_self.GetRulerAggressiveness() * 100.0));
    for (int32_t i = list.GetCount(); i >= 1; --i)
    {
        CNation* pNation = list.GetAt(i);
        if (!pNation || pNation == &m_self)
            continue;
        const int32_t f = m_self.GetFriendliness(pNation);
        if (f > nAggression || m_self.m_AIData.m_listRecentPeace.Contains(pNation->m_nID) ||
            m_self.IsAtWarWithNation(pNation) || pNation->IsAtWarWithNation(&m_self))
            continue;
        // Squaring makes the range grow quickly away from 0 and drops the sign. At friendliness 5
        // the draw runs from -10 to 25 and a limit of 50 always passes; at 20 it runs to 400 and
        // seldom does. The low end of -10 leaves a chance even with a limit of 0.
        if (DrawForForeignPolicy(-10, f * f) < m_nExpansionLimit)
        {
            bDeclared = true;
            return War(pNation, REASON_YOU_ARE_WEAK);
        }
    }
    return false;
}

bool CForeignPolicyStep::HelpAllies()
{
    if (CountWars() > 1 || m_pRuler->m_nHonour <= 25 || m_nOwnPower <= 500 || m_campaign.GetSeedValue() % 4 != 0)
        return false;
    CNation* pAlly = FindNearestCapital(m_allies);
    // The draw is at least 60, so an ally with a friendliness of 60 or less is never helped.
    if (!pAlly || m_campaign.SeededRandomInRange(60, 100) >= m_self.GetFriendliness(pAlly))
        return false;
    CNationList enemies;
    CollectEnemiesOfAlly(*pAlly, enemies);
    CNationList strangers;
    for (CNation* pEnemy : enemies)
    {
        const int32_t nLevel = pEnemy->GetRelationLevel(&m_self);
        if (nLevel != RELATION_MILITARY_ALLY && nLevel != RELATION_SELF)
            strangers.Add(pEnemy);
    }
    CNation* pEnemy = FindNearestCapital(strangers);
    if (pEnemy && !m_self.IsAtWarWithNation(pEnemy) && !m_self.HasMilitaryTreatyWith(pEnemy) &&
        War(pEnemy, REASON_ALLY_CALL))
        return true;
    // War returns false after declaring on a nation other than the player, so this second choice
    // is tried even then. It may be the same nation, or one allied to both sides, hence the war
    // test and the comparison of friendliness.
    CNation* pOther = FindNearestCapital(enemies);
    if (pOther && !m_self.IsAtWarWithNation(pOther) && m_self.GetFriendliness(pAlly) > m_self.GetFriendliness(pOther))
        return War(pOther, REASON_CHOOSE_BETWEEN_ALLIES);
    return false;
}

// Returns true only when the war is on the player and the step must end so that the caller
// declares it. Any other war is declared at once and returns false, so false does not mean that
// nothing happened.
bool CForeignPolicyStep::War(CNation* pTarget, int32_t nReason)
{
    if (!pTarget || pTarget == &m_self)
        return false;
    if (TowardPlayer(pTarget))
        return EndWith(RESULT_DECLARE_WAR, nReason);
    m_self.DeclareWar(pTarget, nReason, 0, nullptr, nullptr);
    return false;
}

// Always returns true, so a pass can return this call directly to end the step. The out pointer
// may be null, and then the reason is dropped.
bool CForeignPolicyStep::EndWith(int32_t nResult, int32_t nOut)
{
    m_nResult = nResult;
    if (m_pOut)
        *m_pOut = nOut;
    return true;
}

// In direct mode the player's nation is treated like any other, so War declares on it at once.
bool CForeignPolicyStep::TowardPlayer(const CNation* pNation) const
{
    return pNation && pNation == m_pPlayer && !m_bDirect;
}

// Reads the ranking that Expansion fills, so it is of use only after that pass.
bool CForeignPolicyStep::IsAmongFirstThree() const
{
    for (int32_t i = 1; i <= 3; ++i)
        if (m_ranked.GetAt(i) == &m_self)
            return true;
    return false;
}

int32_t CForeignPolicyStep::CountWars() const
{
    int32_t n = 0;
    for (const CNation* pNation : m_campaign.GetNationList())
        n += m_self.IsAtWarWithNation(pNation) ? 1 : 0;
    return n;
}

// Boldness 100 gives 0.2, 50 gives 0.7 and 0 gives 1.2; below 20 the threshold is above 1.
double CForeignPolicyStep::GetBoldnessThreshold() const
{
    return (100 - m_pRuler->m_nBoldness) / 100.0 + 0.2;
}

void CForeignPolicyStep::RemoveRecentRefusals(CNationList& list) const
{
    list.RemoveByIDs(m_self.m_AIData.m_listRecentRefusals);
}

// Without a known capital position the result is null whatever the list holds, and HelpAllies then
// gives up.
CNation* CForeignPolicyStep::FindNearestCapital(const CNationList& list) const
{
    return m_bHasCapitalPoint ? list.FindNearestCapital(m_capitalPoint, m_self.m_nID) : nullptr;
}

// Only enemies that border the ally are found. They are added to the list without clearing it, so
// the caller passes an empty one.
void CForeignPolicyStep::CollectEnemiesOfAlly(const CNation& ally, CNationList& out) const
{
    CNationList bordering;
    ally.CollectBorderingNations(bordering, MASK_ALL);
    for (CNation* pNation : bordering)
        if (pNation != &m_self && ally.IsAtWarWithNation(pNation))
            out.Add(pNation);
}
