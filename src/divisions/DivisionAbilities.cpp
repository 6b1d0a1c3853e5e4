// The general's special abilities and the computer side's choice among them. Every ability needs
// the editions that have them, a leader unit on the field and (all but water and rocks) a general
// whose skill has recharged; it announces itself, acts around its point, restarts the recharge and
// announces its outcome through the army.
#include "divisions/Division.h"

#include "battlefield/Battlefield.h"
#include "divisions/Battalion.h"
#include "divisions/DivisionCodes.h"
#include "divisions/DivisionGeometry.h"
#include "divisions/PersonCommander.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/SpecialItemList.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
// These flags gate the whole set: HasAbilityEdition asks for any one of the three bits, and
// CAbilityUse::IsAllowed refuses everything without one. Two of the three also belong to the
// short-reach mask below, so the remaining bit, 0x100000, is the one that gives abilities at full
// reach.
constexpr DWORD EDITION_MASK_ABILITIES = 0x700000;
// The editions whose generals reach less far.
constexpr DWORD EDITION_MASK_SHORT_REACH = 0x600000;
// Applied before the ability's own multiplier in GetAbilityRange, so the tripled and the heal
// reach shrink with it.
constexpr double SHORT_REACH_FACTOR = 0.65;
// Ability bits grouped by reach. GetAbilityRange tests this group first, then the triple one, then
// heal; a mask holding bits of several groups gets the reach of the first group that matches.
constexpr DWORD ABILITIES_AT_REACH = 0x7f;
constexpr DWORD ABILITIES_AT_TRIPLE_REACH = 0x380;
constexpr double HEAL_REACH_FACTOR = 0.7;

// Message indices of an ability; the fixed text when fire finds nothing to burn.
constexpr int32_t MESSAGE_USED = 0;
constexpr int32_t MESSAGE_SUCCEEDED = 1;
constexpr int32_t MESSAGE_RESISTED = 2;
constexpr int32_t MESSAGE_NO_TARGET = -1;
// Handed to CAbilityUse::Post in the same argument as the message indices above, so it must not
// collide with them.
constexpr int32_t TEXT_NOTHING_TO_BURN = 3583;

// UseWind sets the wind vector to this length whatever length the caller's direction had; the rate
// goes to the army along with it.
constexpr int32_t WIND_LENGTH = 80;
constexpr int32_t WIND_RATE = 5;
constexpr int32_t MORALE_GIFT_BASE = 500;
constexpr int32_t MORALE_GIFT_MAX = 1000;
constexpr double FEAR_MORALE_LOSS = -1000.0;
// How far beyond itself a frightened unit runs, and how far the nearest passable point may lie.
constexpr int32_t FEAR_FLIGHT_DISTANCE = 224;
// Passed to the battlefield's search around the flight point; it is far larger than the flight
// itself, so a unit driven against an obstacle can be given a point well away from the straight
// line.
constexpr int32_t FEAR_FLIGHT_SEARCH = 10000;
constexpr int32_t ACTION_RUN = 4;
constexpr int32_t ACTION_FLEE = 5;
// The length the wind's direction keeps in an ability order.
constexpr double ORDER_DIRECTION_LENGTH = 1000.0;
constexpr double HEAL_AMOUNT = 100.0;
// Emotions the abilities give units, and how long (-1 for ever).
constexpr int32_t EMOTION_AFRAID = 1;
constexpr int32_t EMOTION_ENCOURAGED = 2;
constexpr int32_t EMOTION_LURED = 3;
constexpr int32_t EMOTION_CONFUSED = 4;
constexpr int32_t EMOTION_HEALED = 5;
constexpr int32_t EMOTION_PARALYSED = 6;
constexpr int32_t EMOTION_TIME = 15;
// Used for the three deceptions, whose emotions carry no time limit of their own; fear, morale and
// heal use the timed value above.
constexpr int32_t EMOTION_FOREVER = -1;

// Compared strictly: a light level of 34 is night, 35 is day. Night makes false command and
// paralysis harder to resist.
constexpr int32_t NIGHT_BELOW_LIGHT = 35;
// Special items of this kind let their bearer see through a deception.
constexpr int32_t SIGHT_ITEM_KIND = 30;
constexpr int32_t FALSE_COMMAND_REGROUP_DISTANCE = 1200;

// The computer's choice: draws above (or below) these take the ability; morale and health below
// these call for morale and heal.
constexpr int32_t AI_MORALE_ABOVE = 70;
constexpr int32_t AI_FALSE_COMMAND_ABOVE = 70;
constexpr int32_t AI_LURE_ABOVE = 80;
constexpr int32_t AI_PARALYSE_BELOW = 20;
constexpr int32_t AI_FEAR_ABOVE = 30;
constexpr int32_t AI_HEAL_FROM = 61;
constexpr int32_t AI_LOW_MORALE = 2400;
constexpr int32_t AI_LOW_HEALTH = 150;

// Has the form of an AbilityDraw, so the resistance rules can receive it as their source of draws.
// They call it themselves, and some of their paths decide without drawing at all.
int32_t DrawAbilityDefault(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

bool HasAbilityEdition()
{
    return (g_dwEditionFlags & EDITION_MASK_ABILITIES) != 0;
}

bool HasSightItem(const CPerson& person)
{
    CSpecialItemList items;
    person.GetSpecialItemsOfType(&items, SIGHT_ITEM_KIND);
    return items.GetCount() > 0;
}

// The general's values as his special items raise them.
int32_t LeadershipWithItems(const CPerson& person)
{
    return CPersonCommander(person).GetLeadership();
}

int32_t CombatSkillWithItems(const CPerson& person)
{
    return CPersonCommander(person).GetCombatSkill(true);
}

int32_t IntelligenceWithItems(const CPerson& person)
{
    return CPersonCommander(person).GetIntelligence(true);
}

// Returns null for a null unit and for a unit whose division is absent or of another class, so
// callers have to test the result before using it.
CDivision* DivisionOf(const CUnit* pUnit)
{
    return pUnit ? dynamic_cast<CDivision*>(pUnit->GetDivision()) : nullptr;
}

// The enemy division is held for a while by one deception; the others it was under end.
void StartHoldTimer(CDivision& target, int32_t CDivision::*pTimer)
{
    // All three timers are cleared first and the chosen one is set last, because the chosen one is
    // among those cleared. Afterwards exactly one of them runs; the member pointer says which.
    target.m_nFalseCommandTimer = 0;
    target.m_nLureOutTimer = 0;
    target.m_nParalyzeTimer = 0;
    target.*pTimer = CDivision::ABILITY_TIMER_STEPS;
}

void SetEmotionOfAllUnits(CDivision& target, int32_t nEmotion)
{
    for (CBattalion* pBattalion : target.m_BattList)
    {
        // The list can hold empty slots.
        if (pBattalion)
            pBattalion->m_Units.SetEmotion(nEmotion, EMOTION_FOREVER);
    }
}

// What the abilities share: whether the division may use one, its messages and the recharge.
class CAbilityUse
{
public:
    // Keeps a reference to the division and the one ability bit that goes into each message,
    // recharge and reach query, so an instance must not outlive the division it was made for.
    CAbilityUse(CDivision& division, DWORD dwBit) : m_Division(division), m_dwBit(dwBit) {}

    bool IsAllowed(bool bNeedsReadySkill) const
    {
        // The leader unit is required even when the skill state is not, because the abilities act
        // from the field and GetAbilityRange yields 0 without one.
        if (!HasAbilityEdition() || !m_Division.GetLeaderUnit(false, true, false))
            return false;
        // Water and rocks stop here: for them neither a general nor a recharged skill is checked,
        // so m_pGeneral may still be null after a true result.
        if (!bNeedsReadySkill)
            return true;
        CPerson* pGeneral = m_Division.m_pGeneral;
        // True guarantees a non-null general, which the abilities rely on when they read
        // m_pGeneral without testing it. It does not guarantee an army: a division without one
        // counts as ready.
        return pGeneral && (!m_Division.m_pArmy || m_Division.m_pArmy->IsSkillReady(pGeneral));
    }
    // Does nothing without an army. The subject may be null, as when a lure meets a division that
    // has no general.
    void Post(CDivision* pAbout, int32_t nIndex) const
    {
        if (m_Division.m_pArmy)
            m_Division.m_pArmy->PostDivisionPopupMessage(pAbout, m_dwBit, nIndex);
    }
    // Tells the army whether the attempt succeeded. A resisted attempt passes false but still goes
    // through here, whereas an attempt that finds no target returns before reaching it.
    void Recharge(bool bSucceeded) const
    {
        if (m_Division.m_pArmy && m_Division.m_pGeneral)
            m_Division.m_pArmy->ResetSkillTimer(m_Division.m_pGeneral, m_dwBit, bSucceeded);
    }
    // The units within the ability's reach of the point, allied with the division or not.
    void CollectUnits(const CPoint2i& point, bool bAllied, CUnitList& out) const
    {
        // Without an army the list stays as the caller passed it, so callers hand in an empty one
        // and read an empty result as nobody in reach.
        if (m_Division.m_pArmy)
            m_Division.m_pArmy->GetUnitsInReach(&m_Division, point, m_Division.GetAbilityRange(m_dwBit), bAllied, out);
    }
    // The fallback of 100 lies above the night limit, so a division without an army is treated as
    // acting by day.
    int32_t GetLightLevel() const { return m_Division.m_pArmy ? m_Division.m_pArmy->GetLightLevel() : 100; }

private:
    CDivision& m_Division;
    DWORD m_dwBit;
};

// The enemy units within the ability's reach of the point; without any, message -1 and false.
bool CollectEnemiesInReach(CDivision& division, const CAbilityUse& use, const CPoint2i& point, CUnitList& enemies)
{
    // Checked before any collecting, so a true result also promises the caller a general. Since
    // units can come in only through the army, it promises an army too when the list was passed in
    // empty.
    if (!use.IsAllowed(true))
        return false;
    use.CollectUnits(point, false, enemies);
    if (enemies.GetCount() > 0)
        return true;
    // The recharge is not restarted here, so the general may try again at once.
    use.Post(&division, MESSAGE_NO_TARGET);
    return false;
}

// The start the three deceptions share: the enemy units in reach and the division leader among
// them (none: no division to deceive, nothing posted and no recharge).
CUnit* FindDeceptionTarget(CDivision& division, const CAbilityUse& use, const CPoint2i& point, bool bByFirstQuality,
                           bool bByLeadership, CUnitList& enemies)
{
    if (!CollectEnemiesInReach(division, use, point, enemies))
        return nullptr;
    // May be null although enemies were found: units can be in reach while their leader is not.
    // The caller then returns quietly and the skill stays ready.
    return enemies.FindDivisionLeader(bByFirstQuality, bByLeadership, false);
}

// Fear breaks the nerve of every living, active unit it struck: each drops its target and, unless it
// already flees or cannot leave what it is doing (a climb), runs from the general who frightened it,
// to a point beyond itself on the line from his leader unit.
void SendFrightenedUnitsRunning(const CDivision& user, CUnitList& frightened)
{
    const CUnit* pLeader = user.GetLeaderUnit(false, true, false);
    // The point all units run away from. The division's own position stands in when there is no
    // leader unit.
    const CPoint2i from = pLeader ? pLeader->GetPosition() : user.m_Position;
    for (CUnit* pUnit : frightened)
    {
        if (!pUnit || !pUnit->IsAlive() || !pUnit->IsActive())
            continue;
        // Done before the flee check, so units already fleeing lose their target as well.
        pUnit->m_Action.SetTargetObject(pUnit, nullptr, false, false);
        if (pUnit->GetActionType() == ACTION_FLEE)
            continue;
        pUnit->SetActionType(ACTION_RUN);
        // The action type is read back because the unit may not have taken the change; one that
        // kept its old action gets no flight point.
        if (pUnit->GetActionType() != ACTION_RUN)
            continue;
        CVector2d away(pUnit->GetPosition() - from);
        // A unit standing exactly on the leader's point has no direction away from him, and a zero
        // vector cannot be stretched. The opposite of its facing is used instead.
        if (away.GetLength() == 0.0)
        {
            CPoint2i back;
            back.SetFromOrientation(pUnit->GetFacing().GetOpposite(), 1.0, true);
            away = CVector2d(back);
        }
        // With the leader at (100, 100) and a unit at (100, 150), away is (0, 50), stretched to
        // (0, 224), and the unit is sent to (100, 374). Distance from the leader does not alter
        // the length of the run.
        away.SetLength(FEAR_FLIGHT_DISTANCE);
        CPoint2i target = pUnit->GetPosition() + CPoint2i(MATH_Round(away.x), MATH_Round(away.y));
        if (user.m_pBattlefield)
            target = user.m_pBattlefield->GetNearestPassablePoint(target, pUnit, FEAR_FLIGHT_SEARCH, 0, true);
        pUnit->m_Action.SetTargetPoint(target);
        pUnit->m_bAIMark = true;
    }
}
} // namespace

COrder* CDivision::MakeAbilityOrder(DWORD dwBit, CPoint2i point, const CVector2d& direction)
{
    // Reduces the direction to length 1000 before it becomes an orientation: (3, 4) gives (600,
    // 800). The tiny lower bound keeps a zero vector from dividing by zero and leaves it at (0,
    // 0). The original length is lost, which does not matter to UseWind since it sets its own.
    const CPoint2i scaled(MATH_Round(direction.x * ORDER_DIRECTION_LENGTH / std::max(direction.GetLength(), 1e-9)),
                          MATH_Round(direction.y * ORDER_DIRECTION_LENGTH / std::max(direction.GetLength(), 1e-9)));
    auto* pOrder = new COrder(__LINE__, __FILE__, ORDER_USE_ABILITY, point, -1, scaled.GetOrientation(true));
    // The ability bit travels in the action type field; CarryOutAbilityOrder reads it back from
    // there, so the two must change together.
    pOrder->m_nActionType = static_cast<int32_t>(dwBit);
    // The new order belongs to the caller.
    return pOrder;
}

bool CDivision::CarryOutAbilityOrder(const COrder& order)
{
    // For another kind of order the action type would not be an ability bit, so it is turned away
    // before the field is read.
    if (!IsAbilityOrder(&order))
        return false;
    CPoint2i direction;
    direction.SetFromOrientation(order.m_Facing, ORDER_DIRECTION_LENGTH, true);
    return UseAbility(static_cast<DWORD>(order.m_nActionType), order.m_ptTarget, CVector2d(direction));
}

// Reach around a point for one ability, and 0 without a general or a leader unit. Leadership 70
// gives 5 * 80 = 400, or 260 in a short-reach edition; the triple group then gets 780 and heal
// 182.
int32_t CDivision::GetAbilityRange(DWORD dwBits) const
{
    if (!m_pGeneral || !GetLeaderUnit(false, true, false))
        return 0;
    int32_t nReach = 5 * (LeadershipWithItems(*m_pGeneral) + 10);
    if (g_dwEditionFlags & EDITION_MASK_SHORT_REACH)
        nReach = static_cast<int32_t>(nReach * SHORT_REACH_FACTOR);
    if (dwBits & ABILITIES_AT_REACH)
        return nReach;
    if (dwBits & ABILITIES_AT_TRIPLE_REACH)
        return 3 * nReach;
    if (dwBits & ABILITY_HEAL)
        return MATH_Round(nReach * HEAL_REACH_FACTOR);
    return nReach;
}

// Hands one ability bit to its method. True means the bit was recognised, not that the ability
// took effect: the method may still have refused or been resisted. The whole value is compared, so
// a mask with two bits set ends in the default case.
bool CDivision::UseAbility(DWORD dwBit, CPoint2i point, const CVector2d& direction)
{
    switch (dwBit)
    {
    case ABILITY_WIND:
        UseWind(point, direction);
        return true;
    case ABILITY_FIRE:
        UseFire(point);
        return true;
    case ABILITY_WATER:
        UseWater(point);
        return true;
    case ABILITY_ROCKS:
        UseRocks(point);
        return true;
    case ABILITY_MORALE:
        UseMorale(point);
        return true;
    case ABILITY_FEAR:
        UseFear(point);
        return true;
    case ABILITY_GOD_OF_WAR:
        UseGodOfWar(point);
        return true;
    case ABILITY_FALSE_COMMAND:
        UseFalseCommand(point);
        return true;
    case ABILITY_LURE_OUT:
        UseLureOut(point);
        return true;
    case ABILITY_PARALYZE:
        UseParalyze(point);
        return true;
    case ABILITY_HEAL:
        UseHeal(point);
        return true;
    default:
        return false;
    }
}

// Acts on the whole field's wind through the army, so the point is ignored and only the direction
// counts. Nothing can resist it.
void CDivision::UseWind(CPoint2i, const CVector2d& direction)
{
    const CAbilityUse use(*this, ABILITY_WIND);
    if (!use.IsAllowed(true))
        return;
    use.Post(this, MESSAGE_USED);
    CVector2d wind(direction);
    wind.SetLength(WIND_LENGTH);
    if (m_pArmy)
        m_pArmy->SetWantedWind(wind, WIND_RATE);
    use.Recharge(true);
    use.Post(this, MESSAGE_SUCCEEDED);
}

void CDivision::UseFire(CPoint2i point)
{
    const CAbilityUse use(*this, ABILITY_FIRE);
    if (!use.IsAllowed(true))
        return;
    const int32_t nReach = GetAbilityRange(ABILITY_FIRE);
    // Nothing has been announced or recharged at this point, so a fire without fuel costs the
    // general nothing. The army test also covers the direct calls on m_pArmy further down.
    if (!m_pArmy || !m_pArmy->HasBurnableNear(point, nReach))
    {
        use.Post(this, TEXT_NOTHING_TO_BURN);
        return;
    }
    use.Post(this, MESSAGE_USED);
    const int32_t nWetness = static_cast<int32_t>(m_pArmy->GetGroundWetness() * 100.0);
    // Wetness acts as a percentage to beat: at 0.25 a draw of 26 or more lights the fire, at 0.0
    // every draw does, and at 1.0 none can.
    const bool bLit = DrawAbilityDefault(1, 100) > nWetness;
    if (bLit)
        m_pArmy->SetFireNear(point, nReach, GetLeaderUnit(false, true, false));
    // A fire that fails on wet ground still restarts the recharge, marked as a failure.
    use.Recharge(bLit);
    use.Post(this, bLit ? MESSAGE_SUCCEEDED : MESSAGE_RESISTED);
}

// Announces and recharges nothing itself; it gives the caller the general who may act. Null means
// either that the ability is not allowed or that the division has no general.
CPerson* CDivision::UseWater(CPoint2i)
{
    return CAbilityUse(*this, ABILITY_WATER).IsAllowed(false) ? m_pGeneral : nullptr;
}

CPerson* CDivision::UseRocks(CPoint2i)
{
    return CAbilityUse(*this, ABILITY_ROCKS).IsAllowed(false) ? m_pGeneral : nullptr;
}

void CDivision::UseMorale(CPoint2i point)
{
    const CAbilityUse use(*this, ABILITY_MORALE);
    if (!use.IsAllowed(true))
        return;
    CUnitList allies;
    use.CollectUnits(point, true, allies);
    // Checked before the first announcement, so an empty field leaves the skill ready.
    if (allies.GetCount() == 0)
    {
        use.Post(this, MESSAGE_NO_TARGET);
        return;
    }
    use.Post(this, MESSAGE_USED);
    // The gift depends on the general's reward score, not on the units, so all allies in reach
    // share one amount. IsAllowed has already ensured that the general exists.
    allies.ChangeMorale(GetMoraleGift(m_pGeneral->GetReward().GetScore(false)));
    allies.SetEmotion(EMOTION_ENCOURAGED, EMOTION_TIME);
    use.Recharge(true);
    use.Post(this, MESSAGE_SUCCEEDED);
}

void CDivision::UseGodOfWar(CPoint2i)
{
    const CAbilityUse use(*this, ABILITY_GOD_OF_WAR);
    if (!use.IsAllowed(true))
        return;
    use.Post(this, MESSAGE_USED);
    use.Recharge(true);
    use.Post(this, MESSAGE_SUCCEEDED);
}

void CDivision::UseHeal(CPoint2i point)
{
    const CAbilityUse use(*this, ABILITY_HEAL);
    if (!use.IsAllowed(true))
        return;
    CUnitList allies;
    use.CollectUnits(point, true, allies);
    // Returns without a message, unlike the morale ability, and without restarting the recharge.
    if (allies.GetCount() == 0)
        return;
    use.Post(this, MESSAGE_USED);
    allies.Heal(HEAL_AMOUNT);
    allies.SetEmotion(EMOTION_HEALED, EMOTION_TIME);
    use.Recharge(true);
    use.Post(this, MESSAGE_SUCCEEDED);
}

// Half the score on top of the base: a score of 200 gives 600. The upper limit is reached at a
// score of 1000, and a strongly negative score still leaves a gift of 1.
int32_t CDivision::GetMoraleGift(int32_t nScore)
{
    return std::clamp(MATH_Round(nScore * 0.5) + MORALE_GIFT_BASE, 1, MORALE_GIFT_MAX);
}

// The lead is the enemy general's skill minus the user's. Without a positive lead there is no
// resistance and no draw. A lead of 10 resists on draws of 20 or more; from 17 on the threshold
// falls below 1 and every draw resists.
bool CDivision::ResistsFear(int32_t nSkillLead, const AbilityDraw& draw)
{
    return nSkillLead > 0 && draw(1, 100) >= 50 - 3 * nSkillLead;
}

bool CDivision::ResistsCommand(int32_t nLead, bool bHasSightItem, bool bNight, const AbilityDraw& draw)
{
    if (bHasSightItem)
    {
        if (nLead <= 0)
            return draw(1, 100) < -3 * nLead;
        // By day the item with a positive lead is enough and nothing is drawn. At night a draw is
        // needed: a lead of 5 resists from 15 upwards, and a lead of 10 brings the threshold to 0,
        // which every draw meets.
        return !bNight || draw(1, 100) >= 30 - 3 * nLead;
    }
    if (nLead <= 0)
        return false;
    // Without the item the lead has to do the work: at 10, draws from 20 upwards resist by day,
    // but only those from 50 upwards at night.
    return draw(1, 100) >= (bNight ? 80 : 50) - 3 * nLead;
}

bool CDivision::ResistsLure(int32_t nLead, bool bHasSightItem, const AbilityDraw& draw)
{
    if (bHasSightItem)
        return nLead >= 1 || draw(1, 100) < 3 * nLead;
    // Same scale as the fear rule: a lead of 1 needs a draw of 47 or more, and from 17 on every
    // draw resists. Light plays no part in the lure.
    return nLead >= 1 && draw(1, 100) >= 50 - 3 * nLead;
}

void CDivision::UseFear(CPoint2i point)
{
    const CAbilityUse use(*this, ABILITY_FEAR);
    CUnitList enemies;
    if (!CollectEnemiesInReach(*this, use, point, enemies))
        return;
    // Fear strikes every unit in reach; only a division leader among them brings a general who may
    // stand against it. Leaders mostly keep behind their lines, so fear usually meets none.
    CDivision* pTarget = DivisionOf(enemies.FindDivisionLeader(false, true, false));
    CPerson* pEnemyGeneral = pTarget ? pTarget->m_pGeneral : nullptr;
    use.Post(this, MESSAGE_USED);
    // General against general, by combat skill with items. One successful resistance protects all
    // the units in reach, even those of other divisions. Without an enemy general the draw is
    // skipped and fear takes hold.
    if (pEnemyGeneral && ResistsFear(CombatSkillWithItems(*pEnemyGeneral) - CombatSkillWithItems(*m_pGeneral),
                                     AbilityDraw(DrawAbilityDefault)))
    {
        use.Recharge(false);
        use.Post(pTarget, MESSAGE_RESISTED);
        return;
    }
    enemies.ChangeMorale(FEAR_MORALE_LOSS);
    enemies.SetEmotion(EMOTION_AFRAID, EMOTION_TIME);
    SendFrightenedUnitsRunning(*this, enemies);
    use.Recharge(true);
    // With no enemy general there is nobody to report about, so only the opening message appears.
    if (pEnemyGeneral)
        use.Post(pTarget, MESSAGE_SUCCEEDED);
}

void CDivision::UseFalseCommand(CPoint2i point)
{
    const CAbilityUse use(*this, ABILITY_FALSE_COMMAND);
    CUnitList enemies;
    CUnit* pLeader = FindDeceptionTarget(*this, use, point, true, false, enemies);
    if (!pLeader)
        return;
    CDivision* pTarget = DivisionOf(pLeader);
    CPerson* pEnemyGeneral = pTarget ? pTarget->m_pGeneral : nullptr;
    use.Post(this, MESSAGE_USED);
    if (pEnemyGeneral)
    {
        int32_t nLead = IntelligenceWithItems(*pEnemyGeneral) - IntelligenceWithItems(*m_pGeneral);
        // Tripling works in both directions: a lead of 4 becomes 12, but a deficit of 4 becomes
        // -12. It applies when the leader unit is the general himself.
        if (pLeader->IsGeneral())
            nLead *= 3;
        if (ResistsCommand(nLead, HasSightItem(*pEnemyGeneral), use.GetLightLevel() < NIGHT_BELOW_LIGHT,
                           AbilityDraw(DrawAbilityDefault)))
        {
            use.Recharge(false);
            use.Post(pTarget, MESSAGE_RESISTED);
            return;
        }
    }
    // Reached also for a division without a general: it has nobody to resist, so the false command
    // takes hold.
    if (pTarget)
    {
        pTarget->m_bShaken = false;
        pTarget->m_nBusyCountdown = 0;
        pTarget->Regroup(FALSE_COMMAND_REGROUP_DISTANCE, REGROUP_ANYWHERE);
        StartHoldTimer(*pTarget, &CDivision::m_nFalseCommandTimer);
        SetEmotionOfAllUnits(*pTarget, EMOTION_CONFUSED);
    }
    use.Recharge(true);
    use.Post(pTarget, MESSAGE_SUCCEEDED);
}

void CDivision::UseLureOut(CPoint2i point)
{
    const CAbilityUse use(*this, ABILITY_LURE_OUT);
    CUnitList enemies;
    CUnit* pLeader = FindDeceptionTarget(*this, use, point, true, false, enemies);
    if (!pLeader)
        return;
    CDivision* pTarget = DivisionOf(pLeader);
    CPerson* pEnemyGeneral = pTarget ? pTarget->m_pGeneral : nullptr;
    use.Post(this, MESSAGE_USED);
    // A division without a general has nobody to fall for the lure.
    if (!pEnemyGeneral || ResistsLure(IntelligenceWithItems(*pEnemyGeneral) - IntelligenceWithItems(*m_pGeneral),
                                      HasSightItem(*pEnemyGeneral), AbilityDraw(DrawAbilityDefault)))
    {
        use.Recharge(false);
        use.Post(pEnemyGeneral ? pTarget : nullptr, MESSAGE_RESISTED);
        return;
    }
    // The condition above returned for a missing general, and a general is read only from an
    // existing division, so pTarget is not null here.
    SetEmotionOfAllUnits(*pTarget, EMOTION_LURED);
    StartHoldTimer(*pTarget, &CDivision::m_nLureOutTimer);
    // The lured division is sent against the one that used the ability.
    pTarget->AttackDivision(this, true);
    use.Recharge(true);
    use.Post(pTarget, MESSAGE_SUCCEEDED);
}

void CDivision::UseParalyze(CPoint2i point)
{
    const CAbilityUse use(*this, ABILITY_PARALYZE);
    CUnitList enemies;
    CUnit* pLeader = FindDeceptionTarget(*this, use, point, true, false, enemies);
    if (!pLeader)
        return;
    CDivision* pTarget = DivisionOf(pLeader);
    CPerson* pEnemyGeneral = pTarget ? pTarget->m_pGeneral : nullptr;
    use.Post(this, MESSAGE_USED);
    if (pEnemyGeneral && ResistsCommand(IntelligenceWithItems(*pEnemyGeneral) - IntelligenceWithItems(*m_pGeneral),
                                        HasSightItem(*pEnemyGeneral), use.GetLightLevel() < NIGHT_BELOW_LIGHT,
                                        AbilityDraw(DrawAbilityDefault)))
    {
        use.Recharge(false);
        use.Post(pTarget, MESSAGE_RESISTED);
        return;
    }
    if (pTarget)
    {
        // The order goes through the army where there is one. The direct changes below do not
        // depend on it, so a division without an army is brought to a stand too.
        if (pTarget->m_pArmy)
            pTarget->m_pArmy->IssueDivisionOrder(pTarget,
                                                 new COrder(__LINE__, __FILE__, ORDER_TYPE_STAND, pTarget->m_Position,
                                                            pTarget->GetFormationID(), pTarget->m_Facing),
                                                 true, true, false, false);
        pTarget->m_Order.SetActionType(ORDER_TYPE_STAND);
        // Forgets the enemy it was after, so the standing division no longer holds a target.
        pTarget->m_pTargetDivision = nullptr;
        StartHoldTimer(*pTarget, &CDivision::m_nParalyzeTimer);
        SetEmotionOfAllUnits(*pTarget, EMOTION_PARALYSED);
    }
    use.Recharge(true);
    use.Post(pTarget, MESSAGE_SUCCEEDED);
}

void CDivision::UseSpecialAbilityAI()
{
    CUnit* pLeader = GetLeaderUnit(false, true, false);
    if (!m_pGeneral || !pLeader)
        return;
    const DWORD dwAbilities = static_cast<DWORD>(m_pGeneral->m_dwAbilities);
    // Returns before the draw, so a general without abilities or with a recharging skill uses up
    // no random number.
    if (dwAbilities == 0 || (m_pArmy && !m_pArmy->IsSkillReady(m_pGeneral)))
        return;
    const CPoint2i point = pLeader->GetPosition();
    // One draw serves the whole chain below. The first ability that the general has and whose
    // limit the draw meets takes the turn, even if its inner check then declines. With morale and
    // heal, a draw of 75 goes to morale, and heal is not tried should the allies' morale be high;
    // a draw of 65 passes morale and reaches heal.
    const int32_t nDraw = DrawAbilityDefault(1, 100);
    // Morale, fear and heal look at who stands within the morale ability's reach.
    const CAbilityUse moraleReach(*this, ABILITY_MORALE);
    if ((dwAbilities & ABILITY_MORALE) && nDraw > AI_MORALE_ABOVE)
    {
        CUnitList allies;
        moraleReach.CollectUnits(point, true, allies);
        if (allies.GetCount() > 0 && allies.GetAverageMorale() < AI_LOW_MORALE)
            UseMorale(point);
    }
    else if ((dwAbilities & ABILITY_FALSE_COMMAND) && nDraw > AI_FALSE_COMMAND_ABOVE)
        UseFalseCommand(point);
    else if ((dwAbilities & ABILITY_LURE_OUT) && nDraw > AI_LURE_ABOVE)
        UseLureOut(point);
    else if ((dwAbilities & ABILITY_PARALYZE) && nDraw < AI_PARALYSE_BELOW)
        UseParalyze(point);
    else if ((dwAbilities & ABILITY_FEAR) && nDraw > AI_FEAR_ABOVE)
    {
        CUnitList enemies;
        moraleReach.CollectUnits(point, false, enemies);
        if (enemies.GetCount() > 0)
            UseFear(point);
    }
    else if ((dwAbilities & ABILITY_HEAL) && nDraw >= AI_HEAL_FROM)
    {
        CUnitList allies;
        moraleReach.CollectUnits(point, true, allies);
        if (allies.GetCount() > 0 && allies.GetAverageHealth() < AI_LOW_HEALTH)
            UseHeal(point);
    }
}
