// What a division asks of its army, and the markers of the battle screen it shows and hides. The
// battle's army implements CDivisionArmy on top of what battalions and units ask of it; every
// operation has a neutral default body, so that a division can be built and tested with a small army
// of the test's own, and each part of the division can add what it needs here without breaking
// anybody's build. A battle without a screen has no markers: the division null-checks them.
#pragma once

#include "divisions/BattalionOwners.h"
#include "foundation/Rect2i.h"
#include "units/Order.h"

class CDivision;
class CDivList;
class CPerson;
class CUnit;
class CUnitList;
class CVector2d;

// A marker of the battle screen that belongs to a division (its banner, its status and its icon).
class CDivisionSprite
{
public:
    virtual ~CDivisionSprite() = default;
    virtual void SetVisible(bool bVisible) = 0;
    virtual bool IsVisible() const = 0;
    // The icon shows whether the player has selected its division.
    virtual void SetSelected(bool bSelected) = 0;
};

class CDivisionArmy : public CBattalionArmy
{
public:
    static constexpr int32_t ZONE_COUNT = 5;

    // --- Set-up and queries of the division (neutral answers) ---
    // The army's side value: 1 or 2 for the sides whose light cavalry counts as the side's own.
    virtual int32_t GetSideValue() const { return 0; }
    // The army's commander becomes the general of its division 0.
    virtual void SetCommander(CPerson*) {}
    // The army's zone rectangle of the index (0..4); empty when the army keeps none.
    virtual CRect2i GetZoneRect(int32_t) const { return CRect2i(); }
    // Appends the divisions of the armies not allied with this one, without those still to arrive
    // (bSkipDelayed), without living battalions (bSkipWithoutLiving) or eliminated (bSkipEliminated).
    virtual void GetEnemyDivisions(CDivList&, bool bSkipDelayed, bool bSkipWithoutLiving, bool bSkipEliminated) const
    {
        (void)bSkipDelayed, (void)bSkipWithoutLiving, (void)bSkipEliminated;
    }

    // --- What the division's own orders ask (neutral answers) ---
    // The army's facing: the direction its divisions attack in.
    virtual COrientation GetArmyFacing() const { return COrientation(); }

    // --- Reports of the division (nothing kept) ---
    // A division has no battalion left in the field or with living units; the army marks it
    // eliminated once.
    virtual void OnDivisionEliminated(CDivision*) {}
    // A pop-up message about the division's general: the general's skill message of the ability
    // bit and the message index (0 announce, 1 success, 2 resisted, 3 ended).
    virtual void PostDivisionPopupMessage(CDivision*, DWORD dwAbilityBit, int32_t nMessageIndex)
    {
        (void)dwAbilityBit, (void)nMessageIndex;
    }
    // --- The general's special abilities (neutral: skill ready, nothing in reach, dry open ground) ---
    // Whether the general's skill has recharged since his last ability.
    virtual bool IsSkillReady(const CPerson*) const { return true; }
    // Restarts the general's recharge after an ability of the bit, used with or without success.
    virtual void ResetSkillTimer(CPerson*, DWORD dwAbilityBit, bool bSuccess) { (void)dwAbilityBit, (void)bSuccess; }
    // Appends the active units whose rectangle meets the square of side 2 x reach centred on the
    // point and whose position lies within 2 x reach of it: of the armies allied with the
    // division's (bAllied) or of the others.
    virtual void GetUnitsInReach(const CDivision*, const CPoint2i& point, int32_t nReach, bool bAllied,
                                 CUnitList& out) const
    {
        (void)point, (void)nReach, (void)bAllied, (void)out;
    }
    // The ground's wetness, 0 (dry) to 1 (soaked): the chance that a lit fire goes out at once.
    virtual double GetGroundWetness() const { return 0.0; }
    // Whether a burnable object (of the fire ability's kinds) meets the square of side 2 x reach around
    // the point and lies within 2 x reach of it, and setting the nearest such one on fire, lit by the unit.
    virtual bool HasBurnableNear(const CPoint2i& point, int32_t nReach) const
    {
        return (void)point, (void)nReach, false;
    }
    virtual void SetFireNear(const CPoint2i& point, int32_t nReach, CUnit* pLighter)
    {
        (void)point, (void)nReach, (void)pLighter;
    }
    // The wind the battle's weather turns toward (a vector of length 80) and how fast.
    virtual void SetWantedWind(const CVector2d& wind, int32_t nRate) { (void)wind, (void)nRate; }

    // --- The situation check (neutral: steady generals, counters spent, an even battle) ---
    // What the situation check reads of a general: courage and steadiness, calm and resolve, and
    // his battle-skill bits (0x10: he can rally a breaking division).
    struct SGeneralTemper
    {
        int32_t m_nCourage = 50;
        int32_t m_nSteadiness = 50;
        int32_t m_nCalm = 50;
        int32_t m_nResolve = 50;
        DWORD m_dwBattleSkills = 0;
    };
    virtual SGeneralTemper GetGeneralTemper(const CPerson*) const { return SGeneralTemper(); }
    // How often each event may still happen in this battle, and spending one.
    enum EBattleEvent
    {
        EVENT_RALLY,
        EVENT_BREAK,
        EVENT_FALL_BACK
    };
    virtual int32_t GetEventsLeft(EBattleEvent) const { return 0; }
    virtual void SpendEvent(EBattleEvent) {}
    // The army's number of divisions, and that of the armies hostile to it.
    virtual int32_t GetDivisionCount() const { return 0; }
    virtual int32_t GetHostileDivisionCount() const { return 0; }
    // The army's present morale over its starting morale.
    virtual double GetMoraleRatio() const { return 1.0; }

    // A unit of the division took a marker: the mission hook of the general.
    virtual void OnObjectCollected(CPerson*, int32_t nResultCode, int32_t nArg) { (void)nResultCode, (void)nArg; }

    // --- Step and order reception of the division ---
    // The army's caller of CDivision::ReceiveOrder: empties the division's queue when asked, refuses
    // (deletes) the order of a division that is eliminated, still to arrive or retreating, and
    // otherwise hands it over. The battle's army adds its own checks around this one.
    virtual void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush,
                                    bool bStoreFlag, bool bIgnoreLureOut);
    // Bit 0 of the army's status word: orders were given after the opening of the battle.
    virtual void MarkOrdersGiven() {}
    // The index of the first battle army of the local human player, -1 without one.
    virtual int32_t GetLocalHumanArmyIndex() const { return -1; }
    // The battlefield's light level (0..100).
    virtual int32_t GetLightLevel() const { return 100; }
    // A pop-up message of the army's list, about the person (null for none).
    virtual void PostArrivalMessage(int32_t nMessageID, CPerson* pPerson) { (void)nMessageID, (void)pPerson; }
    // The behaviour the army set up the division with (its army info), -1 when unknown.
    virtual int32_t GetInitialBehaviour(int32_t nDivNo) const { return (void)nDivNo, -1; }
};
