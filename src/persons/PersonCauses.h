// The cause codes that travel with every change of a person's satisfaction, popularity and life:
// the memory keeps one running list per satisfaction and popularity cause, and the campaign reads
// the cause of a death.
#pragma once

#include <cstdint>

enum ESatisfactionCause : int32_t
{
    SATISFACTION_CAUSE_NONE = 0,
    SATISFACTION_CAUSE_JOB_RANK = 1,
    SATISFACTION_CAUSE_POPULARITY_GAIN = 2,
    SATISFACTION_CAUSE_3 = 3,
    SATISFACTION_CAUSE_NATION = 4,
    SATISFACTION_CAUSE_5 = 5,
    SATISFACTION_CAUSE_MONTHLY = 6,
    SATISFACTION_CAUSE_7 = 7,
    SATISFACTION_CAUSE_EVENT = 8,
    SATISFACTION_CAUSE_SPECIAL_ITEM = 9,
    SATISFACTION_CAUSE_VERDICT_EXECUTED = 10,
    SATISFACTION_CAUSE_VERDICT_SPARED = 11,
    SATISFACTION_CAUSE_GOVERNORS_SLIGHTED = 12,
    SATISFACTION_CAUSE_GENERALS_REWARDED = 13,
    SATISFACTION_CAUSE_REWARD_REFUSED = 14,
    SATISFACTION_CAUSE_SPOUSE = 15,
};

enum EPopularityCause : int32_t
{
    POPULARITY_CAUSE_DIPLOMACY = 0,
    POPULARITY_CAUSE_REWARD = 1,
    POPULARITY_CAUSE_GOVERNING = 2,
    POPULARITY_CAUSE_INTRIGUE = 3,
    POPULARITY_CAUSE_SUBJECTS = 4,
    POPULARITY_CAUSE_GAIN = 5,
    POPULARITY_CAUSE_6 = 6,
    POPULARITY_CAUSE_7 = 7,
    POPULARITY_CAUSE_EVENT = 8,
};

// Causes 1 to 12 are deaths; any other removes or sends away a person without a death.
enum EKillCause : int32_t
{
    KILL_CAUSE_NONE = 0,
    KILL_CAUSE_DEATH = 1,
    KILL_CAUSE_ASSASSINATED = 2,
    KILL_CAUSE_PROTECTING = 3,
    KILL_CAUSE_ASSASSIN_CAUGHT = 4,
    KILL_CAUSE_NEGOTIATING = 5,
    KILL_CAUSE_STEALING = 6,
    KILL_CAUSE_NATURAL = 7,
    KILL_CAUSE_FORMER_RULER = 8,
    KILL_CAUSE_BATTLE = 9,
    KILL_CAUSE_CAPTIVE = 10,
    KILL_CAUSE_TAKEOVER = 11,
    KILL_CAUSE_DEATH_12 = 12,
};

inline bool IsDeathCause(int32_t nCause)
{
    return nCause >= KILL_CAUSE_DEATH && nCause <= KILL_CAUSE_DEATH_12;
}

// The marriage check's bits.
constexpr int32_t MARRIAGE_ALLOWED = 0x001;
constexpr int32_t MARRIAGE_RULING_FAMILIES = 0x002;
constexpr int32_t MARRIAGE_SAME_SEX = 0x004;
constexpr int32_t MARRIAGE_SAME_PERSON = 0x008;
constexpr int32_t MARRIAGE_MARRIED = 0x010;
constexpr int32_t MARRIAGE_TOO_YOUNG = 0x020;
constexpr int32_t MARRIAGE_AGE_GAP = 0x040;
constexpr int32_t MARRIAGE_TOO_OLD = 0x080;
constexpr int32_t MARRIAGE_NOT_AVAILABLE = 0x100;

// The assassination's bits.
constexpr int32_t ASSASSINATION_TARGET_KILLED = 0x01;
constexpr int32_t ASSASSINATION_GUARDS = 0x04;
constexpr int32_t ASSASSINATION_CAUGHT = 0x20;
constexpr int32_t ASSASSINATION_CHARMED = 0x40;
constexpr int32_t ASSASSINATION_FRIENDLINESS = 0x80;
