// What became of a move order given to a world army: taken, or why the campaign refused it. A
// refused order leaves the campaign as it was.
#pragma once

#include <cstdint>

enum class EArmyMoveOrder : int32_t
{
    Accepted,
    // The army is not (or no longer) in the field.
    NoSuchArmy,
    // The army belongs to another nation.
    NotYourArmy,
    // The player left the army to its castle's command: the castle gives its orders.
    LedByItsCastle,
    // A fortified army stays where it is until the fortification is lifted.
    Fortified,
    // An army without supplies marches only to one of its nation's castles, where it can be fed.
    NoSupplies,
    // No way over the army's ground leads to the point.
    NoPath,
    // The point lies in the cell where the army stands.
    AlreadyThere,
};
