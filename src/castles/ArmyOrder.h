// An order that raises, re-equips or disbands one of a castle's world armies: the officers chosen,
// each with his unit type and troops, the marshal who commands and the supplies taken along. The
// player's army-management panel and a computer castle give the same orders, and the castle either
// carries one out whole or refuses it, changing nothing, with the reason.
#pragma once

#include <cstdint>
#include <vector>

// Why an army order was refused (or that it was carried out).
enum class EArmyOrderResult : int32_t
{
    Done = 0,
    NoCampaign,
    NoOfficers,
    TooManyOfficers,
    TooManyArmies,
    NoMarshal,
    RulerMustCommand,
    GovernorMustCommand,
    PersonCannotJoin,
    UnitTypeUnavailable,
    NotEnoughSoldiers,
    NotEnoughSupplies,
    NotTheCastlesArmy,
    ArmyAway,
};

// The bits of a person's reasons not to join an army (CPerson::GetArmyJoinFlags).
enum EArmyJoinFlag : uint32_t
{
    ARMY_JOIN_FREE = 0x1,
    ARMY_JOIN_GUEST = 0x2,
    ARMY_JOIN_NOT_ACTIVE = 0x4,
    ARMY_JOIN_TOO_YOUNG = 0x8,
    ARMY_JOIN_NOT_IN_CITY = 0x10,
    // Not one of the castle's own persons.
    ARMY_JOIN_OTHER_CASTLE = 0x20,
    ARMY_JOIN_REFUSALS = 0x3e,
};

struct SArmyOfficerOrder
{
    int32_t nPersonID = -1;
    int32_t nUnitType = 0;
    // Soldiers led, the officer himself counted: 1 up to a full division of the type.
    int32_t nTroops = 1;
};

struct SArmyOrder
{
    std::vector<SArmyOfficerOrder> officers;
    int32_t nMarshalID = -1;
    // Supplies taken from the castle along with the army.
    int32_t nSupplies = 0;
};

// The text key that tells the player why the order was refused; null for Done.
const char* ARMY_GetOrderResultTextKey(EArmyOrderResult result);
