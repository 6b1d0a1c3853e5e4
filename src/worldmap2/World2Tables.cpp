/*
 * Holds the fixed data of the map and answers lookups by part bit, territory id or nation id. A
 * part word is first matched to a part, whose bit then picks the map entries. The accessors hand
 * out references or pointers into constant tables, so callers neither copy nor free anything. An
 * unknown key never fails: it gives null, an empty list or a default number, depending on the
 * function.
 */
#include "worldmap2/World2Tables.h"

#include <map>

namespace
{
// The order counts, because WORLD2_FindPart returns the first entry whose bit is set. Parts 3A and
// 3B use the same background but different territory lists.
const std::vector<SWorld2Part> PARTS = {
    {WORLD2_PART_1,
     9,
     12,
     {1, 2, 3, 4, 17, 18, 19, 20},
     "%simages\\wrld2\\bexa_wrld_bkgnd_lvl1.jpg",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_START_1",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_END_1",
     "%simages\\wrld2\\event\\Events_campaign_start_1.BMP"},
    {WORLD2_PART_2,
     23,
     11,
     {2, 3, 5, 6, 19, 21, 31},
     "%simages\\wrld2\\bexa_wrld_bkgnd_lvl2.jpg",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_START_2",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_END_2",
     "%simages\\wrld2\\event\\Events_campaign_start_2.BMP"},
    {WORLD2_PART_3A,
     17,
     12,
     {1, 8, 9, 10, 11, 22, 32},
     "%simages\\wrld2\\bexa_wrld_bkgnd_lvl3.jpg",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_START_3A",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_END_3A",
     "%simages\\wrld2\\event\\Events_campaign_start_3a.BMP"},
    {WORLD2_PART_3B,
     18,
     12,
     {1, 9, 11, 22},
     "%simages\\wrld2\\bexa_wrld_bkgnd_lvl3.jpg",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_START_3B",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_END_3B",
     "%simages\\wrld2\\event\\Events_campaign_start_3b.BMP"},
    {WORLD2_PART_4,
     22,
     17,
     {9, 11, 12, 13, 14, 15, 16, 23, 24, 33},
     "%simages\\wrld2\\bexa_wrld_bkgnd_lvl4.jpg",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_START_4",
     "LOCALTEXT_Bexa_WRLD2_SUB_CAMPAIGN_END_4",
     "%simages\\wrld2\\event\\Events_campaign_start_4.BMP"},
};

// The places belong to this part's background, so a territory seen in several parts needs an entry
// in each: territory 2 is at (425, 367) here and at (10, 10) in part 2.
const std::vector<SWorld2MapEntry> MAP_PART_1 = {{1, 1572, {647, 476}},  {2, 1573, {425, 367}},  {3, 1574, {269, 149}},
                                                 {4, 1575, {432, 185}},  {17, 1589, {511, 439}}, {18, 1590, {314, 344}},
                                                 {19, 1591, {276, 226}}, {20, 1592, {424, 239}}};
const std::vector<SWorld2MapEntry> MAP_PART_2 = {{2, 1572, {10, 10}},    {3, 1572, {420, 307}}, {5, 1576, {340, 326}},
                                                 {6, 1577, {431, 226}},  {7, 1578, {282, 151}}, {19, 1593, {20, 20}},
                                                 {21, 1594, {395, 295}}, {31, 1595, {335, 248}}};
// Serves both 3A and 3B, so moving an entry changes both parts.
const std::vector<SWorld2MapEntry> MAP_PART_3 = {{1, 1572, {243, 132}},  {8, 1579, {530, 331}},  {9, 1580, {391, 438}},
                                                 {10, 1581, {591, 259}}, {11, 1582, {414, 591}}, {22, 1596, {416, 379}},
                                                 {32, 1597, {510, 184}}};
const std::vector<SWorld2MapEntry> MAP_PART_4 = {
    {9, 1572, {790, 415}},  {11, 1583, {788, 505}}, {12, 1584, {631, 479}},
    {13, 1585, {446, 465}}, {14, 1586, {290, 490}}, {15, 1587, {92, 396}},
    {23, 1598, {614, 331}}, {24, 1600, {497, 512}}, {33, 1599, {233, 412}}};

// Every link is written from both ends: 4 lists 20 and 20 lists 4. A new or removed link therefore
// needs two edits, or the way would be open from one side only. Ids 25 to 30 have no entry.
const std::map<int32_t, std::vector<int32_t>> NEIGHBOURS = {{1, {17, 22, 8}},
                                                            {2, {17, 18, 19, 20}},
                                                            {3, {18, 19, 21, 5}},
                                                            {4, {20}},
                                                            {5, {21, 3}},
                                                            {6, {7, 21, 31}},
                                                            {7, {6, 31}},
                                                            {8, {1, 22, 32, 10}},
                                                            {9, {22, 11, 23, 12}},
                                                            {10, {8, 32}},
                                                            {11, {9, 23}},
                                                            {12, {9, 23}},
                                                            {13, {23, 33}},
                                                            {14, {24, 33, 16}},
                                                            {15, {24}},
                                                            {16, {23, 33, 14}},
                                                            {17, {1, 2}},
                                                            {18, {3, 2}},
                                                            {19, {2, 3}},
                                                            {20, {2, 4}},
                                                            {21, {6, 5, 3, 31}},
                                                            {22, {1, 9, 8}},
                                                            {23, {9, 12, 13, 33, 11, 16}},
                                                            {24, {33, 14, 15}},
                                                            {31, {21, 6, 7}},
                                                            {32, {8, 10}},
                                                            {33, {23, 24, 13, 14, 16}}};

// Owner nation ids 1-7, 9, 10, 11 to their flag sets and clan pictures.
const std::map<int32_t, int32_t> FLAG_SETS = {{1, 1601}, {2, 1602}, {3, 1603}, {4, 1604},  {5, 1605},
                                              {6, 1606}, {7, 1607}, {9, 1608}, {10, 1609}, {11, 1610}};
// Has the same keys as FLAG_SETS; a new nation needs a row in both, or one lookup falls back to
// its default.
const std::map<int32_t, int32_t> CLAN_PICTURES = {{1, 43}, {2, 48}, {3, 44}, {4, 40},  {5, 41},
                                                  {6, 49}, {7, 47}, {9, 42}, {10, 45}, {11, 46}};

// Uses find because the table is const and operator[] would have to insert a missing key.
int32_t Lookup(const std::map<int32_t, int32_t>& table, int32_t nKey, int32_t nDefault)
{
    auto it = table.find(nKey);
    return it == table.end() ? nDefault : it->second;
}
} // namespace

const std::vector<SWorld2Part>& WORLD2_Parts()
{
    return PARTS;
}

// Any shared bit is a match, so the word may carry other bits as well. If it holds several part
// bits, the earliest entry of PARTS wins; zero or a word without a part bit gives null.
const SWorld2Part* WORLD2_FindPart(uint32_t dwPartBits)
{
    for (const SWorld2Part& part : PARTS)
        if (dwPartBits & part.dwBit)
            return &part;
    return nullptr;
}

const std::vector<SWorld2MapEntry>& WORLD2_MapOfPart(uint32_t dwPartBits)
{
    const SWorld2Part* pPart = WORLD2_FindPart(dwPartBits);
    // A word without a part takes the bit of part 1 and so ends in the default branch. The caller
    // always gets a filled map, even for 0.
    switch (pPart ? pPart->dwBit : WORLD2_PART_1)
    {
    case WORLD2_PART_2:
        return MAP_PART_2;
    case WORLD2_PART_3A:
    case WORLD2_PART_3B:
        return MAP_PART_3;
    case WORLD2_PART_4:
        return MAP_PART_4;
    default:
        return MAP_PART_1;
    }
}

const std::vector<int32_t>& WORLD2_Neighbours(int32_t nTerritoryID)
{
    // Static so that the returned reference stays valid after the call. Territory 25, for example,
    // gets this empty list, which a loop simply passes over.
    static const std::vector<int32_t> NONE;
    auto it = NEIGHBOURS.find(nTerritoryID);
    return it == NEIGHBOURS.end() ? NONE : it->second;
}

// Valid ids are shifted by 6, so 1 gives 7 and 10 gives 16. Ids outside the range, such as 0, also
// give 7, so the result alone does not tell an unknown territory from territory 1.
int32_t GetTerritoryPictureID(int32_t nTerritoryID)
{
    return nTerritoryID >= 1 && nTerritoryID <= WORLD2_TERRITORY_COUNT ? nTerritoryID + 6 : 7;
}

// Gives -1 for a nation without flags, such as 8, so the caller must test for it before using the
// number as a picture.
int32_t WORLD2_FlagSetOfNation(int32_t nNationID)
{
    return Lookup(FLAG_SETS, nNationID, -1);
}

// Unlike the flag lookup, this falls back to a real picture: nation 8 gets 47, the same as nation
// 7, so the result cannot serve as a test for a known nation.
int32_t WORLD2_ClanPictureOfNation(int32_t nNationID)
{
    return Lookup(CLAN_PICTURES, nNationID, 47);
}
