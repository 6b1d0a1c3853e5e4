// The castle policy of a nation's turn: after the war targets, a computer nation splits its castles
// into attackers and defenders by the weight its ruler gives attack (an offensive weighs it most),
// picks the army type its castles raise and the orders they hand their armies. The player's nation
// only sets the castles he left to the computer or to his person in charge.
#include "nations/ArmyOrderBits.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationPolicyBits.h"

#include "persons/Person.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr DWORD POLICY_WEAK_ATTACK_DEFENDS = 0x200;
constexpr DWORD POLICY_ARMY_TYPE_A = 0x400;
constexpr DWORD POLICY_ARMY_TYPE_B = 0x800;
constexpr DWORD POLICY_ARMY_TYPE_C = 0x1000;
constexpr DWORD POLICY_WIDE_PATROLS = 0x2000;
constexpr DWORD STORY_FLAG_HELD_BACK = 0x10;

// These values serve both as bits to test in a castle's dwStance and as the whole stance to set.
constexpr int32_t STANCE_ATTACK = 1;
constexpr int32_t STANCE_DEFEND = 2;
constexpr int32_t STANCE_DEFEND_RANGING = 4;

constexpr DWORD ORDERS_CLOSE = 2;
constexpr DWORD ORDERS_JOINT_ATTACK = 0x400;
constexpr DWORD ORDERS_WIDE = 0x4000;

constexpr int32_t ARMY_TYPE_BITS = 0xF;
constexpr int32_t DEFENDER_ARMY_TYPE = 1;
constexpr double NEUTRAL_AGGRESSIVENESS = 0.5;
constexpr int32_t LARGE_CASTLE = 30000;

using Castles = std::vector<SCastlePolicyFigures>;

// Swaps the low four bits and keeps the rest: 0x25 with 3 gives 0x23. The new value must lie in
// 0..15, or it would spill into the bits that are kept.
int32_t Replace(int32_t nCode, int32_t nLowBits)
{
    return (nCode & ~ARMY_TYPE_BITS) | nLowBits;
}

int64_t TotalPower(const Castles& castles)
{
    int64_t nTotal = 0;
    for (const SCastlePolicyFigures& castle : castles)
        nTotal += castle.nMilitaryPower;
    return nTotal;
}

// Moves the first n castles of rest to the end of the list, then orders the list by the key,
// highest first, equal keys in the order they came.
void TakeFirst(Castles& rest, Castles& list, int32_t n, int32_t SCastlePolicyFigures::*pKey)
{
    // A negative n takes nothing, and an n beyond the list takes all of it: 5 asked of 3 castles
    // moves 3.
    const auto nTaken =
        static_cast<std::ptrdiff_t>(std::clamp<size_t>(static_cast<size_t>(std::max(n, 0)), 0, rest.size()));
    list.insert(list.end(), rest.begin(), rest.begin() + nTaken);
    rest.erase(rest.begin(), rest.begin() + nTaken);
    std::stable_sort(list.begin(), list.end(),
                     [pKey](const SCastlePolicyFigures& a, const SCastlePolicyFigures& b)
                     { return a.*pKey > b.*pKey; });
}
} // namespace

// Sets one policy per castle of the nation. bForce puts the player's nation through the same split
// as a computer nation, instead of touching only the castles he doesn't run himself.
void CNation::AI_SetCastlePolicy(bool bForce)
{
    // Must come first, as the attacking castles below are sent against the target castle chosen
    // here.
    AI_SetWarTargets();
    if (!m_pCampaignData)
        return;
    // Without a ruler the policy weighs attack as a ruler of middling temper would.
    const double dAggressiveness = m_pRuler ? m_pRuler->GetAggressiveness() : NEUTRAL_AGGRESSIVENESS;
    Castles rest;
    m_pCampaignData->GetCastlePolicyFigures(m_nID, dAggressiveness, rest);
    const int32_t nArmyType = AI_ChooseArmyType();
    if (!m_bComputerControlled && !bForce)
    {
        AI_SetPlayerCastlesPolicy(rest, nArmyType);
        return;
    }
    Castles attack;
    Castles defend;
    AI_SplitCastles(rest, attack, defend, dAggressiveness);
    // At war this equals the number of attacking castles, so each gets campaign orders unless a
    // joint attack overrides them. At peace it is 0, and they get wide or close orders by the
    // policy flag.
    const int32_t nAtWarCount = m_setAtWar.empty() ? 0 : static_cast<int32_t>(attack.size());
    const CPerson* pInCharge = GetPersonInCharge(true);
    int32_t i = 0;
    for (const SCastlePolicyFigures& castle : attack)
    {
        ++i;
        SCastlePolicySetting setting;
        setting.nCastleID = castle.nCastleID;
        setting.nStance = STANCE_ATTACK;
        setting.nAttackMark = 1;
        setting.nTargetCastleID = m_nTargetCastleID;
        // The preferred type comes from the person in charge for castles left to him, otherwise
        // from the ruler. With neither, the castle's own code is the base.
        const CPerson* pSource = castle.bNationManaged && pInCharge ? pInCharge : m_pRuler;
        setting.nArmyTypeCode = Replace(pSource ? pSource->GetPreferredArmyType() : castle.nArmyTypeCode, nArmyType);
        if (m_dwPolicyFlags & POLICY_JOINT_ATTACK)
            setting.dwOrders = ORDERS_JOINT_ATTACK;
        else if (i <= nAtWarCount)
            setting.dwOrders = ORDERS_CAMPAIGN;
        else
            setting.dwOrders = (m_dwPolicyFlags & POLICY_WIDE_PATROLS) ? ORDERS_WIDE : ORDERS_CLOSE;
        setting.bReplaceOrders = true;
        m_pCampaignData->ApplyCastlePolicy(setting);
    }
    // Castles that got no slot are still in rest, and they defend like the others.
    for (const Castles* pList : {&defend, &rest})
        for (const SCastlePolicyFigures& castle : *pList)
        {
            SCastlePolicySetting setting;
            setting.nCastleID = castle.nCastleID;
            setting.nStance = STANCE_DEFEND;
            setting.nAttackMark = 0;
            setting.nTargetCastleID = -1;
            // On a castle the computer doesn't run, the army type stays at KEEP and no orders are
            // added; only stance, mark and target change.
            if (castle.bComputerControlled)
            {
                setting.nArmyTypeCode = DEFENDER_ARMY_TYPE;
                setting.dwOrders = ORDERS_CLOSE;
                setting.bReplaceOrders = true;
            }
            m_pCampaignData->ApplyCastlePolicy(setting);
        }
}

// Reads the campaign data unchecked, so it may be called only once that is known to be present.
bool CNation::AI_HoldsBackByStory() const
{
    // The story of the edition without an edition flag keeps some nations on the defensive early on.
    if (GAME_GetEdition() != EDITION_JUSK)
        return false;
    const int32_t nYear = m_pCampaignData->GetCurrentDate().GetYear();
    const int32_t nRulerID = m_pRuler ? m_pRuler->m_nID : -1;
    if (nRulerID == 266 && nYear < 1559 && m_pCampaignData->GetCastleCount(9) <= 3 &&
        (m_pCampaignData->GetStoryEventFlags2() & STORY_FLAG_HELD_BACK) == 0)
        return true;
    if (nRulerID == 367 && nYear < 1551)
        return true;
    // Nations 2 and 4 hold back in any year, nation 3 through 1569.
    return m_nID == 2 || m_nID == 4 || (m_nID == 3 && nYear < 1570);
}

// Shares the castles between attack and defence in the ratio a to b. The caller passes both output
// lists empty; whatever remains in rest has no slot.
void CNation::AI_SplitCastles(std::vector<SCastlePolicyFigures>& rest, std::vector<SCastlePolicyFigures>& attack,
                              std::vector<SCastlePolicyFigures>& defend, double dAggressiveness)
{
    double a = 2.0;
    double b = 1.0;
    // The draw is made only when no offensive is running. At an aggressiveness of 0.5 it must fall
    // below 50, which 49 of the 1000 values do.
    if (m_nOffensiveTurns <= 0 && (m_dwPolicyFlags & POLICY_JOINT_ATTACK) == 0 &&
        m_pCampaignData->SeededRandomInRange(1, 1000) < static_cast<int32_t>(100.0 * dAggressiveness))
        m_nOffensiveTurns = MATH_RandomInRange(4, 12, 0, __FILE__, __LINE__);
    const bool bOffensive = (m_dwPolicyFlags & POLICY_JOINT_ATTACK) != 0 || m_nOffensiveTurns > 0;
    const EEdition edition = GAME_GetEdition();
    // With 9 castles, 8 to 1 gives 8 attack slots and 1 defence slot, where the plain 2 to 1 gives
    // 6 and 3. The story's 1 to 9 gives 0 and 8, with one castle left over.
    if (bOffensive)
        a = 8.0;
    else if (edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV)
        a = 2.0 * dAggressiveness;
    else if (edition == EDITION_JUSK && AI_HoldsBackByStory())
    {
        a = 1.0;
        b = 9.0;
    }
    const auto n = static_cast<double>(rest.size());
    // A nation whose ruler has no taste for attack at all gives its castles no attack slot.
    int32_t nAttackSlots = a + b > 0.0 ? static_cast<int32_t>(n * a / (a + b)) : 0;
    // Both shares are cut to whole numbers, so a castle can miss out: 10 castles at 2 to 1 give 6
    // and 3, and the tenth stays in rest.
    int32_t nDefendSlots = a + b > 0.0 ? static_cast<int32_t>(n * b / (a + b)) : 0;
    // A single castle at 2 to 1 gets 0.67 and 0.33, both cut to 0, so one slot is granted by
    // temper. With no castles at all the slot goes unused, as TakeFirst takes no more than there
    // are.
    if (nAttackSlots == 0 && nDefendSlots == 0)
        (bOffensive || (m_dwPolicyFlags & POLICY_WARLIKE) ? nAttackSlots : nDefendSlots) = 1;
    // A cleverer ruler places castles ready for war first. Attack slots left open are still filled
    // from rest below: of 3 unready castles with slots 2 and 1, the first defends and the other
    // two attack.
    if (m_pRuler && m_pRuler->m_nIntelligence > 50)
    {
        Castles unplaced;
        for (const SCastlePolicyFigures& castle : rest)
        {
            if (castle.bReadyToAttack && nAttackSlots > 0)
            {
                attack.push_back(castle);
                --nAttackSlots;
            }
            else if (nDefendSlots > 0)
            {
                defend.push_back(castle);
                --nDefendSlots;
            }
            else
                unplaced.push_back(castle);
        }
        rest.swap(unplaced);
    }
    // The test holds when attack is weaker than defence: 300 against 400 compares 600 with 700. If
    // the step above was skipped, both lists are empty, 0 is not below 0, and nothing moves.
    if ((m_dwPolicyFlags & POLICY_WEAK_ATTACK_DEFENDS) &&
        2 * TotalPower(attack) < TotalPower(attack) + TotalPower(defend))
    {
        defend.insert(defend.end(), attack.begin(), attack.end());
        attack.clear();
    }
    TakeFirst(rest, attack, nAttackSlots, &SCastlePolicyFigures::nMilitaryPower);
    TakeFirst(rest, defend, nDefendSlots, &SCastlePolicyFigures::nSupplyScore);
}

// Returns the type for the castles and stores a type for the nation in m_nArmyType; the two can
// differ. When several policy flags are set, the first one tested wins.
int32_t CNation::AI_ChooseArmyType()
{
    int32_t t = 1;
    if (m_dwPolicyFlags & POLICY_ARMY_TYPE_A)
    {
        m_nCastlePolicyCode = 5;
        t = 3;
    }
    else if (m_dwPolicyFlags & POLICY_ARMY_TYPE_B)
    {
        m_nCastlePolicyCode = 4;
        t = 5;
    }
    else if (m_dwPolicyFlags & POLICY_ARMY_TYPE_C)
        // The strength ratio that would choose here averages no army at all: it always gives 1.
        m_nCastlePolicyCode = 2;
    const CPerson* pInCharge = GetPersonInCharge(true);
    // With the first flag set, a person in charge of intelligence 60 and one army in the list, 5
    // is stored while 3 is returned.
    m_nArmyType = pInCharge && pInCharge->m_nIntelligence > 50 && m_listArmies.GetCount() < 2 ? 5 : t;
    return t;
}

// Leaves attack marks and targets at KEEP, and lets orders be added rather than replaced, so the
// player's own choices there survive.
void CNation::AI_SetPlayerCastlesPolicy(const std::vector<SCastlePolicyFigures>& castles, int32_t nArmyType)
{
    const CPerson* pInCharge = GetPersonInCharge(true);
    for (const SCastlePolicyFigures& castle : castles)
    {
        if (!castle.bComputerControlled)
            continue;
        SCastlePolicySetting setting;
        setting.nCastleID = castle.nCastleID;
        if (castle.bNationManaged && pInCharge)
        {
            // The low four bits are cleared and the whole preferred type is merged in, so higher
            // bits from both remain: 0x25 with 0x13 gives 0x33.
            setting.nArmyTypeCode = Replace(castle.nArmyTypeCode, 0) | pInCharge->GetPreferredArmyType();
            const bool bBold = pInCharge->m_nAmbition > 75 && pInCharge->GetLeadership(false) > 75;
            setting.dwOrders = bBold ? ORDERS_CAMPAIGN : ORDERS_CLOSE;
            const bool bLarge = castle.nPopulation > LARGE_CASTLE;
            // At a population of 40000, loyalty 80 attacks, 60 defends and 30 defends ranging
            // further. At 30000 or fewer the castle defends whatever the loyalty.
            if (bLarge && pInCharge->m_nLoyalty > 75)
                setting.nStance = STANCE_ATTACK;
            else if (bLarge && pInCharge->m_nLoyalty < 40)
                setting.nStance = STANCE_DEFEND_RANGING;
            else
                setting.nStance = STANCE_DEFEND;
        }
        else if (castle.bNationManaged)
        {
            setting.nStance = STANCE_DEFEND_RANGING;
            setting.dwOrders = ORDERS_CLOSE;
            setting.nArmyTypeCode = Replace(castle.nArmyTypeCode, nArmyType);
        }
        else if (castle.dwStance & STANCE_ATTACK)
        {
            setting.nArmyTypeCode = 5;
            setting.dwOrders = ORDERS_CAMPAIGN;
        }
        else if (castle.dwStance & (STANCE_DEFEND | STANCE_DEFEND_RANGING))
        {
            setting.nArmyTypeCode = 7;
            setting.dwOrders = ORDERS_CLOSE;
        }
        else
        {
            setting.nArmyTypeCode = 3;
            setting.dwOrders = ORDERS_WIDE;
        }
        m_pCampaignData->ApplyCastlePolicy(setting);
    }
}
