// The army of a computer-controlled side of the set-up lobby, built by the host when the battle's
// preparation begins: its nation's ruler leads it, men of the nation drawn at random follow while
// the budget lasts, and random characters fill the rest once the nation has no one left. Its unit
// types come from the nation's capital, as a preset army's do.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

class CCastle;
class CLobbyArmy;
class CPerson;

class CLobbyComputerArmy
{
public:
    // The army must be empty and hold its budget as its gold. nationPersons are the nation's
    // persons in the lobby's campaign; only adult men of a job serve, the ruler first. New ids are
    // taken from nFirstID up; the draws are made on the lobby's random stream (stream 0). The
    // number of generals that joined.
    static int32_t BuildComputerArmy(CLobbyArmy& army, const std::vector<CPerson*>& nationPersons, int32_t nNationID,
                                     int32_t nFirstID, int32_t nComposition, CCastle* pCapital);
};
