/*
 * Serializes one unit-type record and, apart from that, answers three small questions about
 * factors by unit type, civilization and skill. Write and ReadRecord mirror each other field by
 * field, so a change of order or width in one needs the same change in the other. ReadRecord
 * gathers the values in a temporary record, lets AreValuesInRange judge them and only then copies
 * them over the object. The factor functions use none of the record's data.
 */
#include "units/UnitType.h"

#include "foundation/Log.h"

#include <cmath>

CUnitType::CUnitType() = default;

CUnitType::~CUnitType() = default;

bool CUnitType::Write(CFileStream& stream)
{
    // Each &= still runs its write after an earlier one has failed, so false means that at least
    // one value was not written, not where the writing stopped.
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(m_nID);
    bOk &= stream.WriteValue(m_nType);
    bOk &= m_strName.Write(stream);
    bOk &= stream.WriteValue(m_fFrontDivisor);
    bOk &= stream.WriteValue(m_fRearDivisor);
    bOk &= stream.WriteValue(m_fFlankDivisor);
    bOk &= stream.WriteValue(m_nReach);
    bOk &= stream.WriteValue(m_nAttack);
    bOk &= stream.WriteValue(m_nShotAttack);
    bOk &= stream.WriteValue(m_nBlock);
    bOk &= stream.WriteValue(m_fMorale);
    bOk &= stream.WriteValue(m_fMaxSpeed);
    bOk &= stream.WriteValue(m_fSpeedScale);
    bOk &= stream.WriteValue(m_nMaxHealth);
    bOk &= stream.WriteValue(m_nShotSpeed);
    bOk &= stream.WriteValue(m_nDisplayLimit);
    return bOk;
}

CUnitType::EReadResult CUnitType::ReadRecord(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return READ_SHORT;
    if (nVersion != WRITE_VERSION)
        return READ_OTHER_VERSION;
    CUnitType read;
    // The && chain stops at the first value that cannot be read; what was gathered until then is
    // dropped with the temporary.
    bool bOk = stream.ReadValue(read.m_nID) && stream.ReadValue(read.m_nType) && read.m_strName.Read(stream) &&
               stream.ReadValue(read.m_fFrontDivisor) && stream.ReadValue(read.m_fRearDivisor) &&
               stream.ReadValue(read.m_fFlankDivisor) && stream.ReadValue(read.m_nReach) &&
               stream.ReadValue(read.m_nAttack) && stream.ReadValue(read.m_nShotAttack) &&
               stream.ReadValue(read.m_nBlock) && stream.ReadValue(read.m_fMorale) &&
               stream.ReadValue(read.m_fMaxSpeed) && stream.ReadValue(read.m_fSpeedScale) &&
               stream.ReadValue(read.m_nMaxHealth) && stream.ReadValue(read.m_nShotSpeed) &&
               stream.ReadValue(read.m_nDisplayLimit);
    if (!bOk)
    {
        LOG_Message(100, "CUnitType::Read - the record is cut short\n");
        return READ_SHORT;
    }
    if (!read.AreValuesInRange())
    {
        LOG_Message(100, "CUnitType::Read - the record of unit type %d has a value out of its range\n", read.m_nType);
        return READ_OUT_OF_RANGE;
    }
    *this = read;
    return READ_OK;
}

namespace
{
bool IsInRange(double d, double dMax)
{
    return std::isfinite(d) && d >= 0.0 && d <= dMax;
}

bool IsInRange(int32_t n, int32_t nMax)
{
    return n >= 0 && n <= nMax;
}

bool IsDivisorInRange(double d)
{
    // Zero passes on its own because it lies below MIN_DIVISOR: 0.0 and 0.01 are accepted, 0.005
    // and -1.0 are refused.
    return d == 0.0 || (IsInRange(d, CUnitType::MAX_DIVISOR) && d >= CUnitType::MIN_DIVISOR);
}
} // namespace

bool CUnitType::AreValuesInRange() const
{
    // The reach is a signed byte widened to the whole-number overload, so a stored byte of 200
    // arrives as -56 and is refused.
    return IsDivisorInRange(m_fFrontDivisor) && IsDivisorInRange(m_fRearDivisor) && IsDivisorInRange(m_fFlankDivisor) &&
           IsInRange(m_nReach, MAX_REACH) && IsInRange(m_nAttack, MAX_FIGHTING_VALUE) &&
           IsInRange(m_nShotAttack, MAX_FIGHTING_VALUE) && IsInRange(m_nBlock, MAX_FIGHTING_VALUE) &&
           IsInRange(m_fMorale, MAX_MORALE) && IsInRange(m_fMaxSpeed, MAX_SPEED) &&
           IsInRange(m_fSpeedScale, MAX_SPEED_SCALE) && IsInRange(m_nMaxHealth, MAX_HEALTH) &&
           IsInRange(m_nShotSpeed, MAX_FIGHTING_VALUE) && IsInRange(m_nDisplayLimit, MAX_FIGHTING_VALUE);
}

double UNIT_GetTypeFactor(int32_t nUnitType)
{
    switch (nUnitType)
    {
    case 1:
        return 1.5;
    case 2:
        return 4.0;
    case 3:
        return 5.0;
    case 6:
        return 60.0;
    case 8:
        return 200.0;
    default:
        return 1.0;
    }
}

float UNIT_GetKindBonusFactor(int32_t nUnitType, int32_t nCivilization)
{
    // The pairs exclude one another by civilization, so the order of the two tests does not
    // matter: type 2 gives 2.0 for civilization 3 and 3.0 for civilization 7.
    if ((nCivilization == 1 && nUnitType == 1) || (nCivilization == 3 && nUnitType == 2) ||
        (nCivilization == 5 && nUnitType == 4))
        return 2.0f;
    if (nCivilization == 7 && (nUnitType == 2 || nUnitType == 3))
        return 3.0f;
    return 1.0f;
}

double UNIT_GetDefaultFactor()
{
    // A middle skill of 50 by the persons' rule skill x 0.01 + 0.5.
    constexpr int32_t MIDDLE_SKILL = 50;
    // 50 x 0.01 + 0.5 = 1.0, which leaves a product unchanged.
    return MIDDLE_SKILL * 0.01 + 0.5;
}
