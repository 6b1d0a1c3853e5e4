/*
 * Keeps the counters of a merit record, turns them into points, merges records and moves them to
 * and from a stream. Write and Read go through the fields in one stored order, which is not the
 * order of the members, so a field moved in one has to move in the other. The two score methods
 * share their positive weights, so a changed weight belongs in both.
 */
#include "persons/Reward.h"

#include "foundation/Log.h"

#include <climits>
#include <cmath>

namespace
{
constexpr int32_t REWARD_OLDEST_VERSION = 1;
} // namespace

CReward::CReward() = default;

CReward::~CReward() = default;

bool CReward::Write(CFileStream& stream)
{
    // Sets the member as well, so a record read from an older version counts as the newest once
    // written. The 29 values of four bytes make the 116 of RECORD_BYTES, and a failed value clears
    // bOk without ending the loop.
    m_nVersion = WRITE_VERSION;
    const int32_t* c = m_anCounters;
    bool bOk = true;
    for (int32_t n : {m_nVersion,    c[0],          c[1],          c[2],           c[3],          c[4],
                      c[5],          c[9],          c[10],         c[11],          c[12],         m_nKillsTotal,
                      c[13],         m_nKillsKind2, m_nKillsKind1, m_nKillsKind3,  m_nKillsKind4, m_nKillsKind7,
                      m_nKillsKind0, c[6],          c[7],          c[8],           m_nStars,      m_nValueR,
                      m_nBattlesA,   m_nBattlesB,   m_nKillsKind6, m_nBonusPoints, m_nExtraBonus})
        bOk &= stream.WriteValue(n);
    return bOk;
}

bool CReward::Read(CFileStream& stream)
{
    // The version goes into a local first: a refused one leaves the record untouched, while a
    // stream that ends later leaves it partly overwritten.
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < REWARD_OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(75, "CReward::Read - Error:  Invalid version of reward file used.\n");
        return false;
    }
    m_nVersion = nVersion;
    int32_t* c = m_anCounters;
    for (int32_t* p : {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[9], &c[10], &c[11], &c[12], &m_nKillsTotal, &c[13],
                       &m_nKillsKind2, &m_nKillsKind1, &m_nKillsKind3})
        if (!stream.ReadValue(*p))
            return false;
    // Versions 1 and 2 kept one word where the kills of kinds 4 and 7 are now.
    int32_t nSkipped = 0;
    if (nVersion <= 2 ? !stream.ReadValue(nSkipped)
                      : !(stream.ReadValue(m_nKillsKind4) && stream.ReadValue(m_nKillsKind7)))
        return false;
    for (int32_t* p : {&m_nKillsKind0, &c[6], &c[7], &c[8]})
        if (!stream.ReadValue(*p))
            return false;
    // Each later version adds its fields at the end.
    const struct
    {
        int32_t nVersion;
        int32_t* pValue;
    } added[] = {{4, &m_nStars},      {5, &m_nValueR},      {6, &m_nBattlesA},  {6, &m_nBattlesB},
                 {7, &m_nKillsKind6}, {8, &m_nBonusPoints}, {9, &m_nExtraBonus}};
    // Fields newer than the record keep the values they had. A version 6 record fills the stars,
    // m_nValueR and both battle counts, but not kind 6, the bonus points or the extra bonus.
    for (const auto& field : added)
        if (nVersion >= field.nVersion && !stream.ReadValue(*field.pValue))
            return false;
    return true;
}

int32_t CReward::GetScore(bool bBonus) const
{
    const int32_t* c = m_anCounters;
    double dScore = (1.5 * c[5] - c[6] - 2.5 * c[7] + 30.0 * c[9] + 100.0 * c[11] + 1000.0 * c[12] + 300.0 * c[8] +
                     200.0 * c[0] + 200.0 * c[1] + 50.0 * c[2] + 200.0 * c[3]) /
                        3.0 +
                    m_nBonusPoints;
    // A damaged record may hold any counters: the score is kept in the int range.
    dScore = std::trunc(dScore);
    // The extra bonus comes after the truncation. With c[6] = 2 alone the sum is -0.67, cut to 0,
    // and an extra bonus of 1 gives 1; cutting last would turn 0.33 into 0.
    if (bBonus)
        dScore += m_nExtraBonus;
    // Converting a double outside the int range is undefined, so both limits are tested before the
    // cast.
    if (dScore > 2147483647.0)
        return INT32_MAX;
    if (dScore < -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(dScore);
}

// Leaves out c[6], c[7] and both bonuses. With c[5] = 3 and c[7] = 1 it gives 4.5 / 3 = 1.5, so 1,
// where GetScore gives 2 / 3, so 0.
int32_t CReward::GetBaseScore() const
{
    const int32_t* c = m_anCounters;
    double dScore = std::trunc((30.0 * c[9] + 1.5 * c[5] + 100.0 * c[11] + 1000.0 * c[12] + 300.0 * c[8] +
                                200.0 * c[0] + 200.0 * c[1] + 50.0 * c[2] + 200.0 * c[3]) /
                               3.0);
    if (dScore > 2147483647.0)
        return INT32_MAX;
    if (dScore < -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(dScore);
}

void CReward::AddKills(int32_t nUnitKind, int32_t nCount)
{
    int32_t* pKind = nullptr;
    switch (nUnitKind)
    {
    case 0:
        pKind = &m_nKillsKind0;
        break;
    case 1:
        pKind = &m_nKillsKind1;
        break;
    case 2:
        pKind = &m_nKillsKind2;
        break;
    case 3:
        pKind = &m_nKillsKind3;
        break;
    case 4:
        pKind = &m_nKillsKind4;
        break;
    case 6:
        pKind = &m_nKillsKind6;
        break;
    case 7:
        pKind = &m_nKillsKind7;
        break;
    default:
        break;
    }
    // Kind 5 and unknown kinds have no counter here and raise the total alone, so the total can
    // exceed the sum of the kinds.
    if (pKind)
        *pKind += nCount;
    m_nKillsTotal += nCount;
}

// Narrower than the assignment operator, which takes every member, the version and the battle
// stars included.
void CReward::CopyFrom(const CReward& other)
{
    for (int32_t i = 0; i < COUNTER_COUNT; ++i)
        m_anCounters[i] = other.m_anCounters[i];
    m_nStars = other.m_nStars;
    m_nBonusPoints = other.m_nBonusPoints;
    m_nExtraBonus = other.m_nExtraBonus;
}

void CReward::Add(const CReward& other)
{
    for (int32_t i = 0; i < COUNTER_COUNT; ++i)
        m_anCounters[i] += other.m_anCounters[i];
    m_nKillsTotal += other.m_nKillsTotal;
    m_nKillsKind2 += other.m_nKillsKind2;
    m_nKillsKind1 += other.m_nKillsKind1;
    m_nKillsKind3 += other.m_nKillsKind3;
    m_nKillsKind0 += other.m_nKillsKind0;
    m_nKillsKind6 += other.m_nKillsKind6;
    m_nStars += other.m_nStars;
    m_nBonusPoints += other.m_nBonusPoints;
    m_nExtraBonus += other.m_nExtraBonus;
}

int32_t CReward::GetKillKindOfDivisionType(int32_t nDivisionType)
{
    // The results are kinds AddKills has a counter for. The division type itself will not do: type
    // 4 must count as kind 3, not kind 4.
    switch (nDivisionType)
    {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 6;
    case 4:
        return 3;
    default:
        return 0;
    }
}
