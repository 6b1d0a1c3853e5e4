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

// A marker of the battle screen that belongs to a division (its banner, its status and its icon).
class CDivisionSprite
{
public:
    virtual ~CDivisionSprite() = default;
    virtual void SetVisible(bool bVisible) = 0;
    virtual bool IsVisible() const = 0;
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
