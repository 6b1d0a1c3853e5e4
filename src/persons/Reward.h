// The merit record of a person, an army or a battalion: kills by unit kind, fourteen battle
// counters, battles, stars and bonus points, from which the bravery points are computed. Stored as a
// versioned record of its own inside the records that hold it.
#pragma once

#include "foundation/FileStream.h"

class CReward
{
public:
    static constexpr int32_t WRITE_VERSION = 9;
    static constexpr DWORD RECORD_BYTES = 116;
    static constexpr int32_t COUNTER_COUNT = 14;
    // Counters with a meaning of their own.
    static constexpr int32_t COUNTER_FLAGS_TAKEN = 8;
    static constexpr int32_t COUNTER_HEADS_TAKEN = 11;
    static constexpr int32_t COUNTER_HEADS_TAKEN2 = 12;

    CReward();
    CReward(const CReward& other) = default;
    CReward& operator=(const CReward& other) = default;

    virtual bool Write(CFileStream& stream);
    // Versions 1 to 9. False, with a log line, on any other version; false on a short stream.
    virtual bool Read(CFileStream& stream);
    virtual ~CReward();

    // The bravery points; with bBonus the extra bonus is added.
    int32_t GetScore(bool bBonus) const;
    // The positive part of the score: no penalties, no bonus points.
    int32_t GetBaseScore() const;
    // Adds to the kind's counter (kinds 0 to 4, 6, 7) and always to the total.
    void AddKills(int32_t nUnitKind, int32_t nCount);
    // The kind of kills a division type's troops count as (1 -> 1, 2 -> 2, 3 -> 6, 4 -> 3, any
    // other -> 0), for the campaign's and the battle's shares of a victory alike.
    static int32_t GetKillKindOfDivisionType(int32_t nDivisionType);
    // The counters, stars, bonus points and extra bonus; kills, battles and m_nValueR stay.
    void CopyFrom(const CReward& other);
    // Adds the counters, the total and the kills of kinds 2, 1, 3, 0 and 6, stars, bonus points and
    // extra bonus.
    void Add(const CReward& other);

    // The stars of the battle being judged, kept within 0..MAX_BATTLE_STARS.
    static constexpr int32_t MAX_BATTLE_STARS = 5;
    void SetBattleStars(int32_t nStars) { m_nBattleStars = ClampBattleStars(nStars); }
    void AddBattleStars(int32_t nStars) { m_nBattleStars = ClampBattleStars(m_nBattleStars + nStars); }
    int32_t GetBattleStars() const { return m_nBattleStars; }
    int32_t GetStars() const { return m_nStars; }

    int32_t m_nKillsTotal = 0;
    int32_t m_nKillsKind2 = 0;
    int32_t m_nKillsKind1 = 0;
    int32_t m_nKillsKind3 = 0;
    int32_t m_nKillsKind4 = 0;
    int32_t m_nKillsKind7 = 0;
    int32_t m_nKillsKind0 = 0;
    int32_t m_nKillsKind6 = 0;
    int32_t m_anCounters[COUNTER_COUNT] = {};
    int32_t m_nExtraBonus = 0;
    int32_t m_nBattlesA = 0;
    int32_t m_nBattlesB = 0;
    int32_t m_nValueR = 0;
    int32_t m_nBonusPoints = 0;
    int32_t m_nVersion = 0;
    int32_t m_nStars = 0;
    // Stars of the battle being judged; not stored.
    int32_t m_nBattleStars = 0;

private:
    static int32_t ClampBattleStars(int32_t nStars)
    {
        return nStars < 0 ? 0 : (nStars > MAX_BATTLE_STARS ? MAX_BATTLE_STARS : nStars);
    }
};
