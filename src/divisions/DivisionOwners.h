// What a division asks of its army, and the markers of the battle screen it shows and hides. The
// battle's army implements CDivisionArmy on top of what battalions and units ask of it. Every
// operation is pure: a real army that forgets one does not compile, and a test's own army answers
// each of them itself. A battle without a screen has no markers: the division null-checks them.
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

    // --- Set-up and queries of the division ---
    // The army's side value: 1 or 2 for the sides whose light cavalry counts as the side's own.
    virtual int32_t GetSideValue() const = 0;
    // The army's commander becomes the general of its division 0.
    virtual void SetCommander(CPerson* pPerson) = 0;
    // The army's zone rectangle of the index (0..4); empty when the army keeps none.
    virtual CRect2i GetZoneRect(int32_t nZone) const = 0;
    // Appends the divisions of the armies not allied with this one, without those still to arrive
    // (bSkipDelayed), without living battalions (bSkipWithoutLiving) or eliminated (bSkipEliminated).
    virtual void GetEnemyDivisions(CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving,
                                   bool bSkipEliminated) const = 0;

    // --- Reports of the division ---
    // A division has no battalion left in the field or with living units; the army marks it
    // eliminated once.
    virtual void OnDivisionEliminated(CDivision* pDivision) = 0;
    // A pop-up message about the division's general: the general's skill message of the ability
    // bit and the message index (0 announce, 1 success, 2 resisted, 3 ended; -1 nothing in reach).
    virtual void PostDivisionPopupMessage(CDivision* pDivision, DWORD dwAbilityBit, int32_t nMessageIndex) = 0;
    // --- The general's special abilities ---
    // Whether the general's skill has recharged since his last ability.
    virtual bool IsSkillReady(const CPerson* pGeneral) const = 0;
    // Restarts the general's recharge after an ability of the bit, used with or without success.
    virtual void ResetSkillTimer(CPerson* pGeneral, DWORD dwAbilityBit, bool bSuccess) = 0;
    // Appends the active units whose rectangle meets the square of side 2 x reach centred on the
    // point and whose position lies within 2 x reach of it: of the armies allied with the
    // division's (bAllied) or of the others.
    virtual void GetUnitsInReach(const CDivision* pDivision, const CPoint2i& point, int32_t nReach, bool bAllied,
                                 CUnitList& out) const = 0;
    // The ground's wetness, 0 (dry) to 1 (soaked): the chance that a lit fire goes out at once.
    virtual double GetGroundWetness() const = 0;
    // Whether a burnable object (of the fire ability's kinds) meets the square of side 2 x reach around
    // the point and lies within 2 x reach of it, and setting the nearest such one on fire, lit by the unit.
    virtual bool HasBurnableNear(const CPoint2i& point, int32_t nReach) const = 0;
    virtual void SetFireNear(const CPoint2i& point, int32_t nReach, CUnit* pLighter) = 0;
    // The wind the battle's weather turns toward (a vector of length 80) and how fast.
    virtual void SetWantedWind(const CVector2d& wind, int32_t nRate) = 0;

    // --- The situation check ---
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
    virtual SGeneralTemper GetGeneralTemper(const CPerson* pGeneral) const = 0;
    // How often each event may still happen in this battle, and spending one.
    enum EBattleEvent
    {
        EVENT_RALLY,
        EVENT_BREAK,
        EVENT_FALL_BACK
    };
    virtual int32_t GetEventsLeft(EBattleEvent event) const = 0;
    virtual void SpendEvent(EBattleEvent event) = 0;
    // The number of divisions of the armies hostile to this one (the army's own: GetDivisionCount).
    virtual int32_t GetHostileDivisionCount() const = 0;
    // The army's present morale over its starting morale.
    virtual double GetMoraleRatio() const = 0;

    // A unit of the division took a marker: the mission hook of the general.
    virtual void OnObjectCollected(CPerson* pGeneral, int32_t nResultCode, int32_t nArg) = 0;

    // --- Step and order reception of the division ---
    // The army's caller of CDivision::ReceiveOrder. The shared body here (which a real army calls
    // from its own) empties the division's queue when asked, refuses (deletes) the order of a
    // division that is eliminated, still to arrive or retreating, and otherwise hands it over.
    virtual void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush,
                                    bool bStoreFlag, bool bIgnoreLureOut) = 0;
    // Bit 0 of the army's status word: orders were given after the opening of the battle.
    virtual void MarkOrdersGiven() = 0;
    // The index of the first battle army of the local human player, -1 without one.
    virtual int32_t GetLocalHumanArmyIndex() const = 0;
    // The battlefield's light level (0..100).
    virtual int32_t GetLightLevel() const = 0;
    // A pop-up message of the army's list, about the person (null for none).
    virtual void PostArrivalMessage(int32_t nMessageID, CPerson* pPerson) = 0;
    // The behaviour the army set up the division with (its army info), -1 when unknown.
    virtual int32_t GetInitialBehaviour(int32_t nDivNo) const = 0;
};
