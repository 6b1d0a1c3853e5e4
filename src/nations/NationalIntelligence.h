// What a nation knows this turn of its own strength and of the other nations, summed by its
// relation level toward each of them; its target enemies; the band of its strength against its
// enemies with the problems of its situation; and the campaign's world armies in three lists. It is
// rebuilt at every turn start of the nation.
//
// The army lists hold army ids, as they are stored, until the campaign turns them into its armies.
//
// Record, version 2: version, the reserved and power values (some reserved values twice: the
// second copy wins on reading), the situation word, the strength table column by column, and the
// enemy, allied and all-army lists by id (version 1, count, ids). Version 1 holds whole army records
// in the lists; they were read and dropped, so only empty version-1 lists can be taken now.
#pragma once

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "nations/NationSituationBits.h"

// The relation levels that index the columns of the strength table.
enum ERelationLevel : int32_t
{
    RELATION_AT_WAR = 0,
    RELATION_FRIEND_OF_ENEMY = 1,
    RELATION_NEUTRAL = 2,
    RELATION_FRIENDLY = 3,
    RELATION_MILITARY_ALLY = 4,
    RELATION_SELF = 5,
    RELATION_NONE = 6,
};
constexpr int32_t RELATION_LEVEL_COUNT = 7;

// The bands of the situation word (its problem bits are in NationSituationBits.h).
enum ENationStrengthBand : DWORD
{
    NATION_BAND_FAR_STRONGER = 0x1,
    NATION_BAND_STRONGER = 0x2,
    NATION_BAND_EVEN = 0x4,
    NATION_BAND_WEAKER = 0x8,
    NATION_BAND_FAR_WEAKER = 0x10,
};

class CNationalIntelligence
{
public:
    static constexpr int32_t WRITE_VERSION = 2;
    // Rows of the strength table.
    enum EStrengthRow : int32_t
    {
        STRENGTH_MILITARY_POWER = 0,
        STRENGTH_NEARBY_ARMIES = 1,
        STRENGTH_DEFENCE = 2,
        STRENGTH_LEADERS = 3,
        STRENGTH_BLEND = 4,
    };
    static constexpr int32_t STRENGTH_ROWS = 5;

    CNationalIntelligence();
    virtual ~CNationalIntelligence() = default;
    CNationalIntelligence(const CNationalIntelligence&) = default;
    CNationalIntelligence& operator=(const CNationalIntelligence&) = default;

    // Every member to its reset value and the army lists emptied; the second reserved pair, the
    // reserved runtime values and the reserved date keep theirs.
    void Reset();
    void Clear() { Reset(); }
    // Row 4, columns 0 to 5: the weighted mean of the military power, defence and leader rows.
    void Blend(double a, double b, double c);
    // Sets the situation word to the band of the nation's own power against its enemies', the
    // power of the friends on both sides counted too when the depth is above 1; d scales the own
    // power (the ruler's aggressiveness).
    void Assess(int32_t nDepth, double d);

    bool Write(CFileStream& stream);
    // Versions 1 and 2; false on another version, a short stream, an army list that does not read
    // or a version-1 list that holds armies. What was read stays.
    bool Read(CFileStream& stream);

    int32_t GetStrength(int32_t nRow, int32_t nLevel) const { return m_anStrength[nRow][nLevel]; }
    // The nation's own military power.
    int32_t GetOwnMilitaryPower() const { return m_anStrength[STRENGTH_MILITARY_POWER][RELATION_SELF]; }

    int32_t m_anReservedRuntime[4] = {};
    CDate m_dateReserved;
    int32_t m_anReservedA[6] = {};
    int32_t m_nMaxOtherPower = 0;
    int32_t m_nMinOtherPower = 9999999;
    int32_t m_nMaxOtherPowerNationID = 0;
    int32_t m_nMinOtherPowerNationID = 9999999;
    int32_t m_nReservedB = 0;
    int32_t m_nTargetEnemyID = -1;
    int32_t m_nReservedC = -1;
    int32_t m_nReservedD = 0;
    int32_t m_nSecondTargetEnemyID = -1;
    int32_t m_anReservedE[5] = {};
    int32_t m_anReservedF[2] = {};
    DWORD m_dwSituationFlags = 0;
    int32_t m_anStrength[STRENGTH_ROWS][RELATION_LEVEL_COUNT] = {};
    CIntList m_listAllArmies;
    CIntList m_listEnemyArmies;
    CIntList m_listAlliedArmies;
    int32_t m_nVersion = WRITE_VERSION;

private:
    // The band from the two ratios, by the table of the assessment.
    static DWORD GetBand(double dR1, double dR2, int32_t nDepth);
    bool ReadFields(CFileStream& stream);
    // A version-1 army list: whole army records, of which none can be taken here.
    static bool ReadOldArmyList(CFileStream& stream);
};
