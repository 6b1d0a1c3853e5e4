// What a person asks of the campaign he belongs to. The campaign data implements it; a person
// without a campaign (read from a person-list file for a battle or a multiplayer set-up) has none
// and answers every campaign question with his free-standing values.
#pragma once

#include "platform/WinTypes.h"

class CCastleList;
class CNation;
class CPerson;
class CPersonList;

class CPersonCampaign
{
public:
    virtual ~CPersonCampaign() = default;

    // The campaign's current year.
    virtual int32_t GetCurrentYear() const = 0;
    // The person's nation: his castle's own nation when its id is his nation id, else the nation of
    // his nation id in the campaign's nation list; null when absent.
    virtual CNation* GetNationOfPerson(const CPerson& person) const = 0;
    // The nation's ruler id, taken without the alive-and-present test.
    virtual int32_t GetRulerID(const CNation& nation) const = 0;
    // Whether the person governs the castle where he is.
    virtual bool IsCastleGovernor(const CPerson& person) const = 0;
    // Appends the persons based in the person's castle, in the castle's order.
    virtual void CollectCastlePersons(const CPerson& person, CPersonList& out) const = 0;
    // The soldiers of the person's castle over all types, with the additional count.
    virtual int32_t GetCastleSoldierCount(const CPerson& person) const = 0;
    // The special-unit id of the person's castle; 0 or less when it has none.
    virtual int32_t GetCastleSpecialUnitID(const CPerson& person) const = 0;
    // Whether the castle of the person found in the list has a world army that he commands.
    virtual bool HasArmyCommandedBy(const CCastleList& castles, const CPerson& person) const = 0;
};
