// The armies the set-up lobby builds itself: the preset army of the local player (his nation's
// ruler as its leader, then the nation's best leaders among its generals, as far as the gold
// goes) and the copies of persons it is made of. A general of the lobby is always a new person,
// never the campaign's own: the campaign keeps its persons whatever the lobby does.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

class CCastle;
class CLobbyArmy;
class CPerson;

// The unit types of a lobby army's generals, in the order they are handed out, and how many of
// each one of the three compositions gives.
constexpr int32_t LOBBY_UNIT_TYPE_ORDER[4] = {2, 4, 1, 0};
constexpr int32_t LOBBY_COMPOSITIONS[3][4] = {{3, 1, 2, 6}, {3, 3, 2, 4}, {0, 3, 4, 5}};

class CLobbyPresetArmy
{
public:
    // A new person with every field of the source (names, skills, tables, portrait, unit type,
    // troops, nation, job) and the given id; he stands in no campaign. Null when the source
    // cannot be copied.
    static CPerson* CopyGeneral(CPerson& source, int32_t nNewID);
    // Draws one of the three compositions (0..2) on the game's random stream.
    static int32_t DrawComposition();
    // Gives each general, in order, the first unit type of the order whose quota in the
    // composition is not used up (and, with a castle, of which its stock holds a full division, which
    // it then gives up), with a full division of troops; the rest keep none.
    static void GiveUnitTypes(std::vector<CPerson*>& generals, int32_t nComposition, CCastle* pStocks = nullptr);
    // Replaces nothing: the army must be empty. Its leader is the first ruler of the available
    // persons (the first general when the nation has no ruler); then the generals among them, by
    // leadership highest first, while the army has room and the gold covers each one's rating;
    // then random characters (AddRandomGenerals). New ids are taken from nFirstID up; the unit
    // types come from the castle's stocks when one is given. The number of generals bought.
    static int32_t BuildPresetArmy(CLobbyArmy& army, const std::vector<CPerson*>& available, int32_t nFirstID,
                                   int32_t nComposition, CCastle* pStocks = nullptr);
    // New random characters of the nation and the culture (1..9; another counts as 1), named from
    // its name list, join the army as generals while it has room and the gold covers each one's
    // rating; ids from nFirstID up. The number that joined.
    static int32_t AddRandomGenerals(CLobbyArmy& army, int32_t nCulture, int32_t nNationID, int32_t nFirstID,
                                     std::vector<CPerson*>* pJoined = nullptr);
};
