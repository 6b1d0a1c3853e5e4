// A person's levels and the points he spends on his values, his skill adders, the ability bits,
// and the values that his special items raise.
#include "persons/Person.h"
#include "persons/PersonEditions.h"
#include "persons/PersonThresholds.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>

namespace
{
constexpr int32_t MAX_LEVEL = 99;
constexpr int32_t POINTS_PER_LEVEL_SCORE = 300;
// CountSpecialTraits tests each entry on its own, so an entry must hold a single bit to count one
// trait; the result runs from 0 to 6.
constexpr int32_t SPECIAL_TRAIT_BITS[] = {0x8, 0x80, 0x100, 0x4000000, 0x20000000, 0x40000000};

// Works on a temporary list filled by GetSpecialItems, which stays empty when the person has no
// campaign, so the bonus is then 0.
template <class TBonus> int32_t SumItemBonus(const CPerson& person, TBonus bonus)
{
    CSpecialItemList items;
    person.GetSpecialItems(&items);
    int32_t nSum = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const CSpecialItem* pItem = items.GetAt(i))
            nSum += bonus(*pItem);
    return nSum;
}

// The sum is made and capped as an int before it is narrowed, so 95 + 40 becomes 100 instead of
// wrapping in the signed byte. There is no lower cap: a caller passing a negative amount must keep
// the result within the byte.
void AddToSkill(int8_t& nSkill, int32_t nAmount)
{
    nSkill = static_cast<int8_t>(std::min(nSkill + nAmount, 100));
}
} // namespace

int32_t CPerson::GetLevelUpPointsPerLevel()
{
    return PERSON_IsMessengerEdition() ? 1 : 2;
}

// One call can climb several levels, because the score is compared with a threshold that grows
// with the current level and is not used up. From level 1 a score of 650 passes 300 and 600 but
// not 900, which ends at level 3 and gives 4 points at 2 per level.
bool CPerson::CheckLevelUp()
{
    int32_t nPoints = 0;
    bool bRaised = false;
    while (m_nLevel < MAX_LEVEL && m_Reward.GetScore(true) >= m_nLevel * POINTS_PER_LEVEL_SCORE)
    {
        ++m_nLevel;
        nPoints += GetLevelUpPointsPerLevel();
        // bRaised reports this call only, whereas the notice stays set until code elsewhere clears
        // it.
        m_bLevelUpNotice = true;
        bRaised = true;
    }
    m_nLevelUpPoints = std::max(m_nLevelUpPoints + nPoints, 0);
    return bRaised;
}

// The clamped value is stored even when the answer is false: asking for 120 sets level 99 and
// returns false.
bool CPerson::SetLevel(int32_t nLevel)
{
    m_nLevel = std::clamp(nLevel, 1, MAX_LEVEL);
    return m_nLevel == nLevel;
}

// At level 99 this returns false and changes nothing. It grants no points; those come from
// CheckLevelUp.
bool CPerson::RaiseLevel()
{
    return SetLevel(m_nLevel + 1);
}

bool CPerson::SetLevelUpPoints(int32_t nPoints)
{
    m_nLevelUpPoints = std::max(nPoints, 0);
    return nPoints >= 0;
}

// The result is the wished value after the cap at 99 but before the cut to the points at hand.
// With intelligence 60, 3 points and an amount of 5, it stores 63, leaves 0 points and returns 65.
int32_t CPerson::RaiseIntelligenceWithPoints(int32_t nAmount, int32_t nMinimum)
{
    const int32_t v = m_nIntelligence;
    // A refused change touches neither value nor points and returns the sum that was asked for. A
    // negative amount passes even with no points left, as long as the result stays at or above
    // nMinimum.
    if (v + nAmount < nMinimum || (m_nLevelUpPoints <= 0 && nAmount > 0))
        return v + nAmount;
    if (v + nAmount > 99)
        nAmount = 99 - v;
    const int32_t nResult = v + nAmount;
    nAmount = std::min(nAmount, m_nLevelUpPoints);
    m_nIntelligence = v + nAmount;
    // Subtracting a negative amount refunds: lowering the value by 2 gives 2 points back.
    m_nLevelUpPoints = std::max(0, m_nLevelUpPoints - nAmount);
    return nResult;
}

int32_t CPerson::RaiseLeadershipWithPoints(int32_t nAmount, int32_t nMinimum)
{
    const int32_t v = m_nLeadership;
    if (v + nAmount < nMinimum || (m_nLevelUpPoints <= 0 && nAmount > 0))
        return v + nAmount;
    if (v + nAmount > 99)
        nAmount = 99 - v;
    const int32_t nResult = v + nAmount;
    nAmount = std::min(nAmount, m_nLevelUpPoints);
    // Leadership is kept in a signed byte, so the int sum is brought into 0 to 99 before the cast.
    m_nLeadership = static_cast<int8_t>(std::clamp(v + nAmount, 0, 99));
    m_nLevelUpPoints = std::max(0, m_nLevelUpPoints - nAmount);
    return nResult;
}

int32_t CPerson::RaiseCombatSkillWithPoints(int32_t nAmount, int32_t nMinimum)
{
    const int32_t v = m_nCombatSkill;
    // Here the amount is cut to the points before the minimum is tested, so the result is the
    // affordable value: from 60 with 3 points and an amount of 5 it returns 63, where the
    // intelligence version returns 65.
    nAmount = std::min(nAmount, m_nLevelUpPoints);
    if (v + nAmount < nMinimum || (m_nLevelUpPoints <= 0 && nAmount > 0))
        return v + nAmount;
    if (v + nAmount > 99)
        nAmount = 99 - v;
    SetCombatSkill(v + nAmount);
    m_nLevelUpPoints = std::max(0, m_nLevelUpPoints - nAmount);
    return v + nAmount;
}

void CPerson::AddSkillCavalry(int32_t nAmount)
{
    AddToSkill(m_tblSkills.m_nSkillCavalry, nAmount);
}

void CPerson::AddSkillArcher(int32_t nAmount)
{
    AddToSkill(m_tblSkills.m_nSkillArcher, nAmount);
}

void CPerson::AddSkillHeavyInfantry(int32_t nAmount)
{
    AddToSkill(m_tblSkills.m_nSkillHeavyInfantry, nAmount);
}

void CPerson::AddSkillLightInfantry(int32_t nAmount)
{
    AddToSkill(m_tblSkills.m_nSkillLightInfantry, nAmount);
}

void CPerson::AddSkillRifle(int32_t nAmount)
{
    AddToSkill(m_tblSkills.m_nSkillRifle, nAmount);
}

// Indexes count from 1 and bits from 0: index 12 gives 0x800, the bit HasAbilityBit11 tests. An
// index outside 1 to 17 gives 0, which is no ability.
int32_t CPerson::AbilityIndexToFlag(int32_t nIndex)
{
    return nIndex >= 1 && nIndex <= 17 ? 1 << (nIndex - 1) : 0;
}

// The lowest set bit wins, so 0x14 gives 3 and the higher bit is ignored. The answer is 0 for no
// flags and -1 when the only bits set lie above bit 16.
int32_t CPerson::FlagToAbilityIndex(int32_t dwFlags)
{
    if (dwFlags == 0)
        return 0;
    for (int32_t i = 0; i <= 16; ++i)
        if (dwFlags & (1 << i))
            return i + 1;
    return -1;
}

int32_t CPerson::GetMeritPoints() const
{
    return m_Reward.GetScore(true) + m_nRankPoints;
}

int32_t CPerson::CountSpecialTraits() const
{
    return static_cast<int32_t>(std::count_if(std::begin(SPECIAL_TRAIT_BITS), std::end(SPECIAL_TRAIT_BITS),
                                              [this](int32_t nBit) { return (m_dwTraits & nBit) != 0; }));
}

int32_t CPerson::GetCombatSkill(bool bWithItems) const
{
    return m_nCombatSkill +
           (bWithItems ? SumItemBonus(*this, [](const CSpecialItem& i) { return i.GetCombatSkillBonus(); }) : 0);
}

int32_t CPerson::GetIntelligence(bool bWithItems) const
{
    return m_nIntelligence +
           (bWithItems ? SumItemBonus(*this, [](const CSpecialItem& i) { return i.GetIntelligenceBonus(); }) : 0);
}

int8_t CPerson::GetLeadership(bool bWithItems) const
{
    // Items never lift leadership past what a signed byte holds.
    const int32_t nSum =
        m_nLeadership +
        (bWithItems ? SumItemBonus(*this, [](const CSpecialItem& i) { return i.GetLeadershipBonus(); }) : 0);
    return static_cast<int8_t>(std::clamp(nSum, -128, 127));
}

int32_t CPerson::GetLuck(bool bWithItems) const
{
    return m_nLuck + (bWithItems ? SumItemBonus(*this, [](const CSpecialItem& i) { return i.GetLuckBonus(); }) : 0);
}

int32_t CPerson::GetAbilityFlags() const
{
    return m_dwAbilities;
}

int32_t CPerson::GetOverallRating()
{
    // The cast turns a negative rating into a huge number, so one comparison catches both ends of
    // the range. The computed rating is stored, and later calls reuse it while it stays in range.
    if (static_cast<uint32_t>(m_nOverallRating) > MAX_OVERALL_RATING)
        m_nOverallRating = ComputeOverallRating();
    return m_nOverallRating;
}

void CPerson::SetOverallRating(int32_t nValue)
{
    m_nOverallRating = nValue >= 0 && nValue <= MAX_OVERALL_RATING ? nValue : ComputeOverallRating();
}

bool CPerson::HasAbilityBit11() const
{
    return (GetAbilityFlags() & 0x800) != 0;
}

// The tables are rebuilt from their backups and the kill totals, not from their current values, so
// a second call does not count the same kills twice. The backups must therefore be filled
// beforehand.
void CPerson::RecomputeTablesFromKills()
{
    for (int32_t i = 0; i < SCRATCH_COUNT; ++i)
    {
        // The scratch arrays are filled before the tables are reset below, so they hold figures
        // from the tables as they stood on entry. A factor of 100 with base values 80 and 60 gives
        // (40 + 30) * 0.5 = 35.
        m_anScratch[i] = m_tblAttributes.GetUnitValue(i);
        const double dFactor = m_tblSkills.GetUnitKindFactor(i);
        m_adScratch[i] = (dFactor * m_tblSkills.m_nBaseValue3 / 200 + dFactor * m_tblSkills.m_nBaseValue2 / 200) * 0.5;
    }
    const CReward& reward = m_Reward;
    const int32_t k = reward.m_nKillsTotal;
    // Clamping happens in int, before the byte cast: a backup of 80 with 1250 kills gets 80 + 25
    // and stops at 99. The lower bound lifts a backup of 0 to 1.
    auto set = [](int8_t& nValue, int32_t nBackup, int32_t nAdd, int32_t nHigh)
    { nValue = static_cast<int8_t>(std::clamp(nBackup + nAdd, 1, nHigh)); };
    // The full copies come first so that fields not set afterwards, such as the base values, also
    // return to their backups.
    m_tblAttributes.CopyFrom(m_tblAttributesBackup);
    m_tblSkills.CopyFrom(m_tblSkillsBackup);
    set(m_tblAttributes.m_nBattleValue, m_tblAttributesBackup.m_nBattleValue, k / 50, 99);
    set(m_tblAttributes.m_nTraining, m_tblAttributesBackup.m_nTraining, k / 50, 99);
    set(m_tblSkills.m_nBattleValue, m_tblSkillsBackup.m_nBattleValue, k / 50, 99);
    set(m_tblSkills.m_nTraining, m_tblSkillsBackup.m_nTraining, k / 50, 99);
    // Both tables get the same gains, each on top of its own backup. Integer division drops the
    // rest: 899 cavalry kills add 2, 900 add 3.
    for (CTable* pTable : {&m_tblAttributes, &m_tblSkills})
    {
        const CTable& backup = pTable == &m_tblSkills ? m_tblSkillsBackup : m_tblAttributesBackup;
        set(pTable->m_nSkillCavalry, backup.m_nSkillCavalry, reward.m_nKillsKind2 / 300, 100);
        set(pTable->m_nSkillHeavyInfantry, backup.m_nSkillHeavyInfantry, reward.m_nKillsKind0 / 100, 100);
        set(pTable->m_nSkillLightInfantry, backup.m_nSkillLightInfantry, reward.m_nKillsKind1 / 200, 100);
        set(pTable->m_nSkillArcher, backup.m_nSkillArcher, reward.m_nKillsKind3 / 100, 100);
        set(pTable->m_nSkillExtra1, backup.m_nSkillExtra1, reward.m_nKillsKind0 / 100, 100);
        set(pTable->m_nSkillKind4, backup.m_nSkillKind4, reward.m_nKillsKind4 / 100, 100);
        set(pTable->m_nSkillKind7, backup.m_nSkillKind7, reward.m_nKillsKind7 / 100, 100);
        set(pTable->m_nSkillRifle, backup.m_nSkillRifle, reward.m_nKillsKind6 / 300, 100);
    }
    // Past 3000 kills a seasoned fighter's base values grow, the stronger one faster. The skills'
    // own base values never grow: their battle value is clamped below the mark that would let them.
    if (m_tblAttributes.m_nBattleValue < 99 || k <= 3000)
        return;
    // With 4500 kills the extra is 1500: the larger base value gains 15, the smaller 10. On a tie
    // b2 > b3 is false, so base value 3 takes the faster growth.
    const int32_t nExtra = k - 3000;
    const int32_t b2 = m_tblAttributesBackup.m_nBaseValue2;
    const int32_t b3 = m_tblAttributesBackup.m_nBaseValue3;
    set(m_tblAttributes.m_nBaseValue2, b2, b2 > b3 ? nExtra / 100 : nExtra / 150, 99);
    set(m_tblAttributes.m_nBaseValue3, b3, b2 > b3 ? nExtra / 150 : nExtra / 100, 99);
}
