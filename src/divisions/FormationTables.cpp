// The editions' tables of castle, special, reserved and random formations and of the formations
// that castle and special battlefields prescribe.
#include "divisions/ArmyFormation.h"
#include "foundation/FlagWords.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace
{
// A closed range of ids; a single id is a range of one.
struct SIdRange
{
    int32_t nFirst;
    int32_t nLast;
};

// True as soon as one range holds the id, with both ends included; ranges may be given in any
// order.
bool InRanges(int32_t nID, std::initializer_list<SIdRange> ranges)
{
    for (const SIdRange& range : ranges)
        if (nID >= range.nFirst && nID <= range.nLast)
            return true;
    return false;
}

// Battlefield -> formation of army slot 1, and the answer for any other battlefield.
template <size_t N>
int32_t LookUp(const std::pair<int32_t, int32_t> (&entries)[N], int32_t nOther, int32_t nBattlefieldID)
{
    // The first matching entry wins, so a battlefield should appear once in a table.
    for (const auto& entry : entries)
        if (entry.first == nBattlefieldID)
            return entry.second;
    return nOther;
}

// Of the battlefields FORMATION_GetDefaultFormationID lets through for Cirn, only 8 has no entry
// and gets the fallback 31.
int32_t GetCirnSlotOneFormation(int32_t nBattlefield)
{
    static const std::pair<int32_t, int32_t> table[] = {
        {1, 13},  {2, 2},   {3, 17},  {4, 57},  {5, 3},   {6, 14},  {7, 15},  {9, 26},  {10, 35}, {11, 36},
        {12, 37}, {13, 38}, {14, 39}, {15, 40}, {16, 41}, {17, 42}, {18, 43}, {19, 44}, {20, 45}, {21, 46},
        {22, 47}, {23, 48}, {24, 49}, {25, 50}, {26, 51}, {27, 52}, {28, 53}, {75, 56}, {91, 54}};
    return LookUp(table, 31, nBattlefield);
}

// Serves Bexa and Dolv. Every castle or special battlefield of Bexa has an entry; Dolv accepts
// others as well, and there battlefield 20, for example, gets the fallback 13.
int32_t GetBexaSlotOneFormation(int32_t nBattlefield)
{
    static const std::pair<int32_t, int32_t> table[] = {
        {1, 25},  {2, 26},  {3, 27},  {4, 28},  {5, 29},  {6, 30},  {7, 31},  {8, 32},  {9, 33}, {10, 34},
        {11, 35}, {12, 24}, {13, 36}, {14, 37}, {15, 38}, {24, 40}, {25, 41}, {26, 42}, {33, 39}};
    return LookUp(table, 13, nBattlefield);
}

int32_t GetYarvSlotOneFormation(int32_t nBattlefield)
{
    // This group shares one formation and is settled before the table. Of its battlefields only 20
    // passes the caller's castle and special test for Yarv.
    if ((nBattlefield >= 16 && nBattlefield <= 20) || nBattlefield == 22)
        return 16;
    static const std::pair<int32_t, int32_t> table[] = {{1, 13}, {2, 2},  {3, 17}, {4, 3},   {5, 14},
                                                        {6, 15}, {7, 31}, {8, 26}, {21, 27}, {28, 32}};
    return LookUp(table, -1, nBattlefield);
}

// The entries match the castle and special battlefields of Jusk one for one, so a battlefield
// added to those ranges needs an entry here or it gets -1.
int32_t GetJuskSlotOneFormation(int32_t nBattlefield)
{
    static const std::pair<int32_t, int32_t> table[] = {{1, 38},  {2, 40},  {10, 45}, {17, 47}, {18, 48}, {22, 46},
                                                        {23, 39}, {25, 41}, {33, 44}, {36, 49}, {42, 42}, {43, 43}};
    return LookUp(table, -1, nBattlefield);
}

// The formation for army slots other than 1, which mostly share one per edition. Bexa and Dolv
// single out battlefields 1 and 5; Yarv gives 34 on battlefield 5, 28 on 21, 33 on 28 and 16 on
// 20; Jusk leaves the switch and gets 7.
int32_t GetOtherSlotFormation(int32_t nBattlefield)
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
        return 1;
    case EDITION_BEXA:
    case EDITION_DOLV:
        return nBattlefield == 1 ? 46 : nBattlefield == 5 ? 47 : 40;
    case EDITION_YARV:
        if (nBattlefield == 5)
            return 34;
        if ((nBattlefield >= 16 && nBattlefield <= 20) || nBattlefield == 22)
            return 16;
        return nBattlefield == 21 ? 28 : nBattlefield == 28 ? 33 : 1;
    case EDITION_JUSK:
        break;
    }
    return 7;
}
} // namespace

bool FORMATION_IsCastleFormationID(int32_t nID)
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
        return InRanges(nID, {{2, 3}, {13, 15}, {17, 17}, {26, 26}, {31, 31}, {35, 54}, {57, 57}});
    case EDITION_DOLV:
    case EDITION_BEXA:
        return InRanges(nID, {{24, 39}});
    case EDITION_YARV:
        return InRanges(nID, {{2, 3}, {13, 15}, {17, 17}, {26, 26}, {31, 31}});
    case EDITION_JUSK:
        break;
    }
    // Jusk's answer. It counts -1 as a castle id, the same value FORMATION_GetDefaultFormationID
    // returns when nothing is prescribed, and leaves out 43, which is a field special id.
    return InRanges(nID, {{-1, -1}, {38, 42}, {44, 49}});
}

// The default case answers for Cirn, Dolv and Yarv.
bool FORMATION_IsFieldSpecialFormationID(int32_t nID)
{
    switch (GAME_GetEdition())
    {
    case EDITION_BEXA:
        return InRanges(nID, {{40, 42}});
    case EDITION_JUSK:
        return InRanges(nID, {{43, 43}, {133, 134}});
    default:
        return InRanges(nID, {{16, 16}, {27, 28}, {32, 34}});
    }
}

// For Bexa and Jusk these are exactly the field special ids; the other editions add 6 and 9, and
// Cirn and Dolv also 54 to 56. The classes can overlap: in Cirn 54 is both a castle and a reserved
// id.
bool FORMATION_IsReservedFormationID(int32_t nID)
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        return InRanges(nID, {{6, 6}, {9, 9}, {16, 16}, {27, 28}, {32, 34}, {54, 56}});
    case EDITION_BEXA:
        return InRanges(nID, {{40, 42}});
    case EDITION_YARV:
        return InRanges(nID, {{6, 6}, {9, 9}, {16, 16}, {27, 28}, {32, 34}});
    case EDITION_JUSK:
        break;
    }
    return InRanges(nID, {{43, 43}, {133, 134}});
}

// These ranges stay clear of the castle, field special and reserved ids of the same edition, as
// with Bexa, where 1 to 23 ends just below the castle ids from 24. Keep them apart when changing
// one.
bool FORMATION_IsRandomFormationID(int32_t nID)
{
    switch (GAME_GetEdition())
    {
    case EDITION_BEXA:
        return InRanges(nID, {{1, 23}});
    case EDITION_JUSK:
        return InRanges(nID, {{1, 12}});
    default:
        return InRanges(nID, {{1, 1}, {4, 5}, {10, 12}});
    }
}

// Together with the special battlefields this decides whether a formation is prescribed at all, so
// a battlefield missing from both gets -1 whatever the slot tables hold.
bool FORMATION_IsCastleBattlefieldID(int32_t nBattlefieldID)
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        return InRanges(nBattlefieldID, {{1, 28}});
    case EDITION_BEXA:
        return InRanges(nBattlefieldID, {{1, 15}, {33, 33}});
    case EDITION_YARV:
        return InRanges(nBattlefieldID, {{1, 8}});
    case EDITION_JUSK:
        break;
    }
    return InRanges(nBattlefieldID, {{1, 2}, {10, 10}, {17, 18}, {22, 23}, {25, 25}, {33, 33}, {36, 36}, {42, 42}});
}

// No battlefield is both castle and special within an edition: Yarv, for instance, has castles 1
// to 8 and specials 20, 21 and 28.
bool FORMATION_IsSpecialBattlefieldID(int32_t nBattlefieldID)
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        return InRanges(nBattlefieldID, {{75, 75}, {91, 91}});
    case EDITION_BEXA:
        return InRanges(nBattlefieldID, {{24, 26}});
    case EDITION_YARV:
        return InRanges(nBattlefieldID, {{20, 21}, {28, 28}});
    case EDITION_JUSK:
        break;
    }
    return InRanges(nBattlefieldID, {{43, 43}});
}

// Filters by battlefield first, then chooses by slot and edition. In Bexa battlefield 5 gives 29
// for slot 1 and 47 for another slot, while battlefield 16 is in neither class and gives -1 for
// both.
int32_t FORMATION_GetDefaultFormationID(int32_t nBattlefieldID, int32_t nArmySlot)
{
    if (!FORMATION_IsCastleBattlefieldID(nBattlefieldID) && !FORMATION_IsSpecialBattlefieldID(nBattlefieldID))
        return -1;
    if (nArmySlot != 1)
        return GetOtherSlotFormation(nBattlefieldID);
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
        return GetCirnSlotOneFormation(nBattlefieldID);
    case EDITION_BEXA:
    case EDITION_DOLV:
        return GetBexaSlotOneFormation(nBattlefieldID);
    case EDITION_YARV:
        return GetYarvSlotOneFormation(nBattlefieldID);
    case EDITION_JUSK:
        break;
    }
    return GetJuskSlotOneFormation(nBattlefieldID);
}
