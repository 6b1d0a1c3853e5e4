// What the battle flags and the gates read and change of an army: its two flags, whether they
// still stand, its morale, the besieger side, and the pop-up messages to the local player. The
// battle's army class implements it.
#pragma once

#include "battlefield/BattlefieldArmy.h"
#include "foundation/Rect2i.h"

class CFlag;
class CTerrainUnit;

class CTerrainArmy : public virtual CBattlefieldArmy
{
public:
    // Pop-up messages about flags.
    static constexpr int32_t MSG_FLAGS_LOST_OWN = 1;
    static constexpr int32_t MSG_FLAGS_LOST_ENEMY = 2;
    static constexpr int32_t MSG_FLAG_ATTACKED_OWN = 4;
    static constexpr int32_t MSG_FLAG_ATTACKED_ENEMY = 5;

    // Flag 0 or 1; null when the army has not raised it.
    virtual CFlag* GetFlag(int32_t n) const = 0;
    virtual bool AreFlagsStanding() const = 0;
    virtual void SetFlagsStanding(bool bStanding) = 0;
    // Every division of the army still on the battlefield.
    virtual void AdjustMorale(int32_t nAmount) = 0;
    // The besieging side of a castle battle.
    virtual bool IsBesieger() const = 0;
    // The enemy divisions in action whose position lies in the rectangle.
    virtual void AdjustEnemyDivisionMoraleInRect(const CRect2i& rc, int32_t nAmount) = 0;
    // A pop-up message to the player; pAbout is the unit of the general it names, or null.
    virtual void PostPopupMessage(int32_t nMessage, const CTerrainUnit* pAbout) = 0;
    // The unit of this army's general (null when gone).
    virtual CTerrainUnit* GetGeneralUnit() const = 0;
    // The general of the division the unit belongs to.
    virtual CTerrainUnit* GetDivisionGeneralOf(const CTerrainUnit* pUnit) const = 0;
    // The second ability word of the nation of the general's person; 0 when a link is missing.
    virtual DWORD GetGeneralNationAbilities2() const = 0;
};
