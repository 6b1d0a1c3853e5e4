/*
 * Fills a table of base values and skills from one of three presets, stores it as a versioned
 * record and works out a unit's value from it. Building a table draws random numbers, even when
 * Read is to follow; copying one draws none. Fields an old record lacks therefore keep whatever
 * the table held before. GetUnitValue joins the skill of the unit kind with two base values,
 * experience and training.
 */
#include "persons/Table.h"

#include "foundation/RandStream.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr int32_t TABLE_OLDEST_VERSION = 2;

// A normal draw of the default stream, clamped and truncated toward zero.
int8_t DrawSkill(double dMean, double dSigma, double dMin, double dMax)
{
    // The upper limits passed in stay within 100 and so fit an int8_t; the cast drops only the
    // fraction.
    return static_cast<int8_t>(MATH_RandomGaussian(dMean, dSigma, 0, __FILE__, __LINE__, true, dMin, dMax));
}

template <class T> bool ReadAll(CFileStream& stream, T& value)
{
    return stream.ReadValue(value);
}

// Reads in the order of the arguments, each by its own type, and stops at the first failure. The
// argument list is thus the stored layout.
template <class T, class... TRest> bool ReadAll(CFileStream& stream, T& value, TRest&... rest)
{
    return stream.ReadValue(value) && ReadAll(stream, rest...);
}
} // namespace

CTable::CTable()
{
    SetRandomSet();
}

CTable::CTable(const CTable& other)
{
    CopyFrom(other);
}

CTable& CTable::operator=(const CTable& other)
{
    CopyFrom(other);
    return *this;
}

CTable::~CTable() = default;

void CTable::SetDefaults(bool bRandom)
{
    if (bRandom)
        SetRandomSet();
    else
        SetFixedSet();
}

// Twelve draws are made in this order, so moving a line changes which skill gets which number of
// the random stream. m_nSkillExtra4 is not set.
void CTable::SetRandomSet()
{
    m_nBaseValue3 = 35;
    m_nBaseValue4 = 10;
    m_nBaseValue2 = 65;
    m_nTraining = DrawSkill(50, 15, 1, 70);
    m_nBaseValue5 = 100;
    m_nBattleValue = 40;
    m_nBaseValue6 = 100;
    m_nBaseValue1 = 10;
    m_nExperience = 70;
    m_nBaseValue7 = 80;
    m_nSkillArcher = DrawSkill(25, 7, 1, 50);
    m_nSkillHeavyInfantry = DrawSkill(35, 7, 1, 60);
    m_nSkillLightInfantry = DrawSkill(25, 7, 1, 50);
    m_nSkillCavalry = DrawSkill(15, 7, 1, 50);
    m_nSkillExtra1 = DrawSkill(40, 7, 1, 50);
    m_nSkillKind4 = DrawSkill(65, 7, 1, 100);
    m_nSkillKind7 = DrawSkill(65, 7, 1, 100);
    m_nSkillExtra2 = DrawSkill(15, 7, 1, 50);
    m_nSkillExtra3 = DrawSkill(65, 7, 1, 100);
    m_nSkillKind5 = DrawSkill(65, 7, 1, 100);
    m_nSkillRifle = DrawSkill(15, 7, 1, 50);
}

// Draws nothing, so the random stream stays where it was. Base values 5 and 7 differ from the
// random set too: 10 and 60 against 100 and 80.
void CTable::SetFixedSet()
{
    m_nBaseValue3 = 35;
    m_nBaseValue4 = 10;
    m_nBaseValue2 = 65;
    m_nTraining = 65;
    m_nBaseValue5 = 10;
    m_nBattleValue = 40;
    m_nBaseValue6 = 100;
    m_nBaseValue1 = 10;
    m_nExperience = 70;
    m_nBaseValue7 = 60;
    m_nSkillArcher = 65;
    m_nSkillHeavyInfantry = 65;
    m_nSkillLightInfantry = 65;
    m_nSkillCavalry = 65;
    m_nSkillExtra1 = 40;
    m_nSkillKind4 = 65;
    m_nSkillKind7 = 65;
    m_nSkillExtra2 = 65;
    m_nSkillExtra3 = 65;
    m_nSkillKind5 = 65;
    m_nSkillRifle = 65;
}

// Extra skills 2 and 3 and kind 5 keep their values.
void CTable::SetResetSet()
{
    m_nBaseValue3 = 55;
    m_nBaseValue4 = 10;
    m_nBaseValue2 = 65;
    m_nTraining = 50;
    m_nBaseValue5 = 0;
    m_nBattleValue = 50;
    m_nBaseValue6 = 100;
    m_nBaseValue1 = 10;
    m_nExperience = 70;
    m_nBaseValue7 = 75;
    // A skill of 50 is neutral in GetUnitKindFactor, so after a reset every kind but 5 has the
    // factor 1.0.
    m_nSkillArcher = 50;
    m_nSkillHeavyInfantry = 50;
    m_nSkillLightInfantry = 50;
    m_nSkillCavalry = 50;
    m_nSkillExtra1 = 50;
    m_nSkillKind4 = 50;
    m_nSkillKind7 = 50;
    m_nSkillRifle = 50;
}

// The copy constructor and the assignment both rest on this list, so a new field has to be added
// here to be copied at all.
void CTable::CopyFrom(const CTable& other)
{
    if (this == &other)
        return;
    m_nBaseValue1 = other.m_nBaseValue1;
    m_nBaseValue2 = other.m_nBaseValue2;
    m_nBaseValue3 = other.m_nBaseValue3;
    m_nBaseValue4 = other.m_nBaseValue4;
    m_nTraining = other.m_nTraining;
    m_nBaseValue5 = other.m_nBaseValue5;
    m_nBattleValue = other.m_nBattleValue;
    m_nBaseValue6 = other.m_nBaseValue6;
    m_nExperience = other.m_nExperience;
    m_nBaseValue7 = other.m_nBaseValue7;
    m_nSkillCavalry = other.m_nSkillCavalry;
    m_nSkillHeavyInfantry = other.m_nSkillHeavyInfantry;
    m_nSkillLightInfantry = other.m_nSkillLightInfantry;
    m_nSkillArcher = other.m_nSkillArcher;
    m_nSkillExtra1 = other.m_nSkillExtra1;
    m_nSkillKind4 = other.m_nSkillKind4;
    m_nSkillKind7 = other.m_nSkillKind7;
    m_nSkillExtra4 = other.m_nSkillExtra4;
    m_nSkillExtra2 = other.m_nSkillExtra2;
    m_nSkillExtra3 = other.m_nSkillExtra3;
    m_nSkillKind5 = other.m_nSkillKind5;
    m_nSkillRifle = other.m_nSkillRifle;
    m_nVersion = other.m_nVersion;
}

// The order must match Read, with the archer before the cavalry. m_nSkillExtra4 has no place in
// this layout; it is read only from versions 2 and 3.
bool CTable::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    bool bOk = stream.WriteValue(m_nVersion);
    for (int8_t n : {m_nBaseValue1, m_nBaseValue2, m_nBaseValue3, m_nBaseValue4, m_nTraining})
        bOk &= stream.WriteValue(n);
    bOk &= stream.WriteValue(m_nBaseValue5);
    bOk &= stream.WriteValue(m_nBattleValue);
    bOk &= stream.WriteValue(m_nBaseValue6);
    bOk &= stream.WriteValue(m_nExperience);
    for (int8_t n :
         {m_nBaseValue7, m_nSkillArcher, m_nSkillCavalry, m_nSkillHeavyInfantry, m_nSkillLightInfantry, m_nSkillExtra1,
          m_nSkillKind4, m_nSkillKind7, m_nSkillExtra2, m_nSkillExtra3, m_nSkillKind5, m_nSkillRifle})
        bOk &= stream.WriteValue(n);
    return bOk;
}

bool CTable::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < TABLE_OLDEST_VERSION || nVersion > WRITE_VERSION)
        return false;
    // Set once the version is accepted, so a refused record changes nothing. A failure further on
    // leaves the table partly read.
    m_nVersion = nVersion;
    // Fields up to the cavalry skill are common to every version.
    if (!ReadAll(stream, m_nBaseValue1, m_nBaseValue2, m_nBaseValue3, m_nBaseValue4, m_nTraining, m_nBaseValue5,
                 m_nBattleValue, m_nBaseValue6, m_nExperience, m_nBaseValue7, m_nSkillArcher, m_nSkillCavalry))
        return false;
    // The old layout departs right after the cavalry skill, so the branch has to come before the
    // next read.
    if (nVersion <= 3)
        return ReadOldInfantryLayout(stream);
    if (!ReadAll(stream, m_nSkillHeavyInfantry, m_nSkillLightInfantry, m_nSkillExtra1, m_nSkillKind4, m_nSkillKind7))
        return false;
    // Version 5 adds extra skills 2 and 3, version 6 kind 5 and version 7 the rifle. In a newly
    // built table a version 5 record leaves kind 5 and the rifle as the constructor drew them.
    if (nVersion >= 5 && !ReadAll(stream, m_nSkillExtra2, m_nSkillExtra3))
        return false;
    if (nVersion >= 6 && !stream.ReadValue(m_nSkillKind5))
        return false;
    if (nVersion >= 7 && !stream.ReadValue(m_nSkillRifle))
        return false;
    return true;
}

// Versions 2 and 3 kept one infantry skill for both kinds and no skills of kinds 4 and 7.
bool CTable::ReadOldInfantryLayout(CFileStream& stream)
{
    int8_t nInfantry = 0;
    int8_t nSkipped = 0;
    if (!ReadAll(stream, nInfantry, m_nSkillExtra4, nSkipped, m_nSkillExtra1))
        return false;
    m_nSkillHeavyInfantry = nInfantry;
    m_nSkillLightInfantry = nInfantry;
    // A skill of 0 makes the factor 0, so GetUnitValue gives its minimum of 1 for these kinds.
    m_nSkillKind4 = 0;
    m_nSkillKind7 = 0;
    return true;
}

// The pointer leads into this table and lasts no longer than it does. Null marks a kind without a
// skill, which GetUnitKindFactor turns into 1.0.
const int8_t* CTable::GetUnitKindSkill(int32_t nUnitKind) const
{
    switch (nUnitKind)
    {
    case 0:
        return &m_nSkillHeavyInfantry;
    case 1:
        return &m_nSkillLightInfantry;
    case 2:
        return &m_nSkillCavalry;
    case 3:
        return &m_nSkillArcher;
    case 4:
        return &m_nSkillKind4;
    case 5:
        return &m_nSkillKind5;
    case 6:
        return &m_nSkillRifle;
    case 7:
        return &m_nSkillKind7;
    default:
        return nullptr;
    }
}

double CTable::GetUnitKindFactor(int32_t nUnitKind) const
{
    const int8_t* pSkill = GetUnitKindSkill(nUnitKind);
    // 50 is the neutral skill: 65 gives 1.3 and 25 gives 0.5.
    return pSkill ? *pSkill / 50.0 : 1.0;
}

int32_t CTable::GetUnitValue(int32_t nUnitKind, bool bReset)
{
    // The reset is lasting: it overwrites the table itself, not just the values for this one
    // result.
    if (bReset)
        SetResetSet();
    return static_cast<const CTable*>(this)->GetUnitValue(nUnitKind);
}

int32_t CTable::GetUnitValue(int32_t nUnitKind) const
{
    // The fixed set with kind 0 gives f = 1.3, a = 50, A = 32.5, B = 1.301 and C = 1.038, raised
    // to 1.245; R is 26.33, so the result is 26.
    double f = GetUnitKindFactor(nUnitKind);
    int32_t a = (m_nBaseValue2 + m_nBaseValue3) / 2;
    double A = f * a * 0.5;
    // Experience from 0 to 5 makes the logarithm negative, and the floor of 0.01 keeps the factor
    // positive.
    double B = std::max(0.55 * std::log(0.15 * (m_nExperience + 1)), 0.01);
    double C = 0.55 * std::log(0.1 * (m_nTraining + 1));
    if (nUnitKind != 0)
        C = C * C;
    C = std::max(1.2 * C, 0.01);
    // The logarithm of a negative number is NaN, which fails every comparison; the negated test
    // below therefore sends it to 1 as well.
    double R = 0.5 * A * B * C;
    // A damaged record can hold any values: keep the result in the int range.
    if (!(R >= 1.0))
        return 1;
    return R >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(R);
}

void CTable::AddExperience(int32_t nAmount)
{
    // The sum is made in 64 bits, so no amount can overflow it before the limits of 0 and 100
    // apply: 70 + 50 gives 100, 70 - 90 gives 0.
    int64_t n = static_cast<int64_t>(m_nExperience) + nAmount;
    m_nExperience = static_cast<int32_t>(n > 100 ? 100 : (n < 0 ? 0 : n));
}
