// What a battle did to a battalion, a division and an army: units killed, lost and returning, the
// merit score and the reward record, and the commander. The army's record is applied to the
// generals after the battle: reward records, two attributes, troop counts and deaths.
#pragma once

#include "persons/Reward.h"

#include <array>

class CPerson;

class CBattleResults
{
public:
    CBattleResults() = default;
    virtual ~CBattleResults() = default;
    CBattleResults(const CBattleResults&) = delete;
    CBattleResults& operator=(const CBattleResults&) = delete;

    // Member by member; the reward record through its own copy.
    void SetEqualTo(const CBattleResults& other);

    CReward m_Reward;
    int32_t m_nRewardValue = 0;
    int32_t m_nUnitKind = 0;
    // The commanding general; not owned.
    CPerson* m_pCommander = nullptr;
    BYTE m_bCommanderFallen = 0;
    int32_t m_nKilled = 0;
    int32_t m_nLost = 0;
    int32_t m_nSurvivors = 0;
    int32_t m_nScore = 0;
    BYTE m_bMarked = 0;

protected:
    // Adds the other record's score and unit counts (and its reward value when asked).
    void AddCountsOf(const CBattleResults& other, bool bRewardValue);
    // Takes the commander (and his fall) from the record of the first slot.
    void TakeCommanderFrom(const CBattleResults& first);
};

class CBattleResultsDiv : public CBattleResults
{
public:
    static constexpr int32_t BATTALION_SLOTS = 4;
    static constexpr int32_t COUNTER_COUNT = 14;
    // The troop counts of this unit type are kept twice by the general.
    static constexpr int32_t TWO_COUNTER_UNIT_TYPE = 2;

    CBattleResultsDiv() = default;
    ~CBattleResultsDiv() override;

    // Sums the battalion records in slot order; the commander comes from slot 0 alone.
    void Total();
    // Deaths, reward records, the general's two attributes and his troop counts.
    void ApplyResults(int32_t nDeathValue);

    std::array<int32_t, COUNTER_COUNT> m_anCounters = {};
    // Owned, indexed by the battalion's slot in the division; null for an empty slot.
    CBattleResults* m_apBattalionResults[BATTALION_SLOTS] = {};

private:
    void ApplyToBattalionCommanders(int32_t nDeathValue);
    void RaiseGeneral(CPerson& general);
    void ApplyTroopLosses(CPerson& general);
};

class CBattleResultsArmy : public CBattleResults
{
public:
    static constexpr int32_t DIVISION_SLOTS = 25;
    static constexpr int32_t VALUE_COUNT = 3;

    CBattleResultsArmy() = default;
    ~CBattleResultsArmy() override;

    // The base record, then the army's own members. The division records' pointers are copied, not
    // the records: both records then name the same division records, and one of them must let go of
    // them (ReleaseDivisionResults) before it is destroyed. Division records this record held that the
    // other does not name are deleted first.
    void SetEqualTo(const CBattleResultsArmy& other);
    // Forgets the division records without deleting them (another record owns them now).
    void ReleaseDivisionResults();

    // Sums the division records, adds the bonus (a penalty weighs a quarter more) and scales the
    // score by the factor; in the editions without features of their own the score also moves the
    // commander's leadership.
    void Total(double dFactor, int32_t nBonus);
    // Every division record, then the army's own reward record and the commander's death.
    void ApplyResults(int32_t nDeathValue);
    // Zeroes the counters and values and empties the division slots, deleting their records when
    // asked.
    void Reset(bool bDeleteDivisions);

    int32_t m_nBonus = 0;
    BYTE m_bArmyFlag = 0;
    // Owned, indexed by division number; null for none.
    CBattleResultsDiv* m_apDivisionResults[DIVISION_SLOTS] = {};
    int32_t m_anValues[VALUE_COUNT] = {20, 20, 20};
    int32_t m_nDivisionCount = 0;

private:
    void AdjustCommanderLeadership();
};
