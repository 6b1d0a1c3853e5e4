// Record layout, in file order, with the version that brought each field in (v1 unless named):
// version; m_dValue1; the ten flags; soldiers and capacity 3; base output 3; soldiers and capacity 4;
// base output 4; built slots 1 and 2; soldiers and capacity 2; base output 2; soldiers and capacity
// 5; base output 5; capacity 7 and soldiers 7; soldiers and capacity 6; gold; income per head;
// soldiers and capacity 1; built slot 0; soldiers and capacity 0; market count, population, value 5;
// built slots 3-6; built slot 7 (v2); special units (v3); values 3 and 2 (v3); special capacity
// (v4); built slot 8 (v6); extra soldiers (v8); supplies (v9); supply capacity and base supply
// output (v13); the six multipliers (v14); base outputs 1 and 0 (v15); the six reserves (v16);
// built slots 9-13 (v17); built slot 14 (v18); the fifteen pending slots (v19). Old layouts carry
// values that are read and dropped (see ReadMiddleFields).
#include "castles/CastleResource.h"

#include "castles/CastleArithmetic.h"
#include "castles/CastleRecordIO.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "units/UnitType.h"

namespace
{
// Both bounds are included, so a single slot is read as the range 0 to 0. The record scatters the
// built slots among other fields, which is why callers ask for pieces of the array. On a failure
// the elements before the failing one already hold their new values.
bool ReadValueRange(CFileStream& stream, int32_t* pValues, int32_t nFirst, int32_t nLast)
{
    for (int32_t i = nFirst; i <= nLast; ++i)
        if (!stream.ReadValue(pValues[i]))
            return false;
    return true;
}

// Takes the same inclusive bounds as ReadValueRange. The pieces may be cut differently from the
// reader's, as long as the values follow one another in the same order.
bool WriteValueRange(CFileStream& stream, const int32_t* pValues, int32_t nFirst, int32_t nLast)
{
    for (int32_t i = nFirst; i <= nLast; ++i)
        if (!stream.WriteValue(pValues[i]))
            return false;
    return true;
}

// Values of an old layout that are read and dropped.
bool Skip(CFileStream& stream, int32_t nCount, int32_t nWidth)
{
    // The buffer limits nWidth to 8 bytes; the callers pass 4 or 8.
    BYTE abScratch[8] = {};
    for (int32_t i = 0; i < nCount; ++i)
        if (!stream.Read(abScratch, static_cast<DWORD>(nWidth)))
            return false;
    return true;
}

// Both ends belong to the range: with 2 and 9, versions 2 and 9 match, 1 and 10 do not.
bool IsIn(int32_t nVersion, int32_t nFirst, int32_t nLast)
{
    return nVersion >= nFirst && nVersion <= nLast;
}
} // namespace

CCastleResource::CCastleResource() = default;

CCastleResource::~CCastleResource() = default;

// A failed read does not restore the object: the fields read before the failure stay overwritten
// and the rest keep their former values.
bool CCastleResource::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(100, "CCastleResource::Read() - the version is missing\n");
        return false;
    }
    // Stored before the range test, so after a refusal the member still holds the number found in
    // the stream.
    m_nVersion = nVersion;
    if (nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(100, "CCastleResource::Read() - unknown version %d\n", nVersion);
        return false;
    }
    // The three parts must run in this order, because each takes up the stream where the one
    // before stopped. The first failure ends the chain.
    if (!ReadFirstFields(stream) || !ReadMiddleFields(stream, nVersion) || !ReadLateFields(stream, nVersion))
    {
        LOG_Message(100, "CCastleResource::Read() - the record of version %d is cut short\n", nVersion);
        return false;
    }
    return true;
}

// The fields common to all versions. The operands of && are evaluated from left to right, so their
// order is the file order; note that capacity 7 precedes soldiers 7, unlike the other pairs.
// Reordering them here means the same change in Write.
bool CCastleResource::ReadFirstFields(CFileStream& stream)
{
    return stream.ReadValue(m_dValue1) && stream.Read(m_abFlags, FLAG_COUNT) &&
           ReadAll(stream, m_nSoldiers3, m_nCapacity3, m_dBaseOutput3, m_nSoldiers4, m_nCapacity4, m_dBaseOutput4) &&
           ReadValueRange(stream, m_anBuilt, 1, 2) &&
           ReadAll(stream, m_nSoldiers2, m_nCapacity2, m_dBaseOutput2, m_nSoldiers5, m_nCapacity5, m_dBaseOutput5,
                   m_nCapacity7, m_nSoldiers7, m_nSoldiers6, m_nCapacity6, m_nGold, m_dIncomePerHead, m_nSoldiers1,
                   m_nCapacity1) &&
           ReadValueRange(stream, m_anBuilt, 0, 0) &&
           ReadAll(stream, m_nSoldiers0, m_nCapacity0, m_nMarketCount, m_nPopulation, m_nValue5) &&
           ReadValueRange(stream, m_anBuilt, 3, 6);
}

// Each test adds what the version holds at this position, so the order of the tests is the file
// order. Version 1 reads nothing here. Version 5 drops a value, reads slot 7 and soldiers 8, drops
// five values, reads values 3 and 2, drops one, reads capacity 8 and drops a last one.
bool CCastleResource::ReadMiddleFields(CFileStream& stream, int32_t nVersion)
{
    if (IsIn(nVersion, 2, 9) && !Skip(stream, 1, 4))
        return false;
    if (nVersion >= 2 && !ReadValueRange(stream, m_anBuilt, 7, 7))
        return false;
    if (nVersion >= 3 && !stream.ReadValue(m_nSoldiers8))
        return false;
    // The same five values are 4 bytes wide up to version 6 and 8 bytes wide from 7 to 10, so 20
    // or 40 bytes are passed over. A wrong width would shift every later field.
    if ((IsIn(nVersion, 3, 6) && !Skip(stream, 5, 4)) || (IsIn(nVersion, 7, 10) && !Skip(stream, 5, 8)))
        return false;
    if (nVersion >= 3 && !ReadAll(stream, m_dValue3, m_dValue2))
        return false;
    if ((IsIn(nVersion, 4, 6) && !Skip(stream, 1, 4)) || (IsIn(nVersion, 7, 10) && !Skip(stream, 1, 8)))
        return false;
    if (nVersion >= 4 && !stream.ReadValue(m_nCapacity8))
        return false;
    // Versions 10, 11 and 12 bring no field that is kept; each only ends a dropped one. The first
    // test above ends with version 9, the wide values with 10 and this one with 11.
    if (IsIn(nVersion, 5, 11) && !Skip(stream, 1, 4))
        return false;
    if (nVersion >= 6 && !ReadValueRange(stream, m_anBuilt, 8, 8))
        return false;
    if (nVersion >= 8 && !stream.ReadValue(m_nExtraSoldiers2))
        return false;
    return nVersion < 9 || stream.ReadValue(m_nSupplies);
}

// A field younger than the record keeps the value it had before the call. Reading version 13 into
// a new object therefore leaves the multipliers at 1.0 and the reserves at 0.
bool CCastleResource::ReadLateFields(CFileStream& stream, int32_t nVersion)
{
    if (nVersion >= 13 && !ReadAll(stream, m_nSupplyCapacity, m_dBaseSupplyOutput))
        return false;
    if (nVersion >= 14 && !ReadAll(stream, m_dMultiplier3, m_dMultiplier4, m_dMultiplier2, m_dMultiplier1,
                                   m_dMultiplier0, m_dSupplyMultiplier))
        return false;
    if (nVersion >= 15 && !ReadAll(stream, m_dBaseOutput1, m_dBaseOutput0))
        return false;
    if (nVersion >= 16 &&
        !ReadAll(stream, m_nReserve3, m_nReserve4, m_nReserve2, m_nReserve1, m_nReserve0, m_nSupplyReserve))
        return false;
    if (nVersion >= 17 && !ReadValueRange(stream, m_anBuilt, 9, 13))
        return false;
    if (nVersion >= 18 && !ReadValueRange(stream, m_anBuilt, 14, 14))
        return false;
    // The pending slots close the record, so an older version succeeds here without reading.
    return nVersion < 19 || ReadValueRange(stream, m_anPending, 0, SLOT_COUNT - 1);
}

// Writes the newest layout whatever version was read, and m_nVersion follows even when a write
// then fails.
bool CCastleResource::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    // Must match what the three read methods expect of version 19. Slots 3 to 7 go out in one
    // piece because the value between slots 6 and 7 exists only in versions 2 to 9; slots 9 to 14
    // are likewise adjacent.
    return WriteAll(stream, WRITE_VERSION, m_dValue1) && stream.Write(m_abFlags, FLAG_COUNT) &&
           WriteAll(stream, m_nSoldiers3, m_nCapacity3, m_dBaseOutput3, m_nSoldiers4, m_nCapacity4, m_dBaseOutput4) &&
           WriteValueRange(stream, m_anBuilt, 1, 2) &&
           WriteAll(stream, m_nSoldiers2, m_nCapacity2, m_dBaseOutput2, m_nSoldiers5, m_nCapacity5, m_dBaseOutput5,
                    m_nCapacity7, m_nSoldiers7, m_nSoldiers6, m_nCapacity6, m_nGold, m_dIncomePerHead, m_nSoldiers1,
                    m_nCapacity1) &&
           WriteValueRange(stream, m_anBuilt, 0, 0) &&
           WriteAll(stream, m_nSoldiers0, m_nCapacity0, m_nMarketCount, m_nPopulation, m_nValue5) &&
           WriteValueRange(stream, m_anBuilt, 3, 7) &&
           WriteAll(stream, m_nSoldiers8, m_dValue3, m_dValue2, m_nCapacity8) &&
           WriteValueRange(stream, m_anBuilt, 8, 8) &&
           WriteAll(stream, m_nExtraSoldiers2, m_nSupplies, m_nSupplyCapacity, m_dBaseSupplyOutput, m_dMultiplier3,
                    m_dMultiplier4, m_dMultiplier2, m_dMultiplier1, m_dMultiplier0, m_dSupplyMultiplier, m_dBaseOutput1,
                    m_dBaseOutput0, m_nReserve3, m_nReserve4, m_nReserve2, m_nReserve1, m_nReserve0,
                    m_nSupplyReserve) &&
           WriteValueRange(stream, m_anBuilt, 9, 14) && WriteValueRange(stream, m_anPending, 0, SLOT_COUNT - 1);
}

// The pointer leads into this object, so writing through it changes the stock, and it is valid
// only as long as the object is.
int32_t* CCastleResource::GetSoldierCount(int32_t nDivisionType)
{
    int32_t* apCounts[9] = {&m_nSoldiers0, &m_nSoldiers1, &m_nSoldiers2, &m_nSoldiers3, &m_nSoldiers4,
                            &m_nSoldiers5, &m_nSoldiers6, &m_nSoldiers7, &m_nSoldiers8};
    return nDivisionType >= 0 && nDivisionType <= 8 ? apCounts[nDivisionType] : nullptr;
}

int32_t CCastleResource::GetSoldiersOf(int32_t nDivisionType) const
{
    const int32_t anCounts[9] = {m_nSoldiers0, m_nSoldiers1, m_nSoldiers2, m_nSoldiers3, m_nSoldiers4,
                                 m_nSoldiers5, m_nSoldiers6, m_nSoldiers7, m_nSoldiers8};
    return nDivisionType >= 0 && nDivisionType <= 8 ? anCounts[nDivisionType] : 0;
}

// Returns an unrounded float, so that GetSoldiers can add up several types and round once.
float CCastleResource::WeightedValue(int32_t nCount, int32_t nDivisionType, int32_t nCivilization)
{
    // The middle skill's factor (50 x 0.01 + 0.5) is 1.
    const float fSkillFactor = 50 * 0.01f + 0.5f;
    return static_cast<float>(nCount) * UNIT_GetKindBonusFactor(nDivisionType, nCivilization) *
           static_cast<float>(UNIT_GetTypeFactor(nDivisionType)) * fSkillFactor;
}

int32_t CCastleResource::GetSoldiers(bool bWeighted, bool bSpecial, int32_t nCivilization, int32_t nDivisionType) const
{
    if (!bWeighted)
    {
        // The sum starts in 64 bits, so it cannot overflow before it is clamped. Chariots and navy
        // are left out.
        if (nDivisionType == -1)
            return CASTLE_ClampToInt(int64_t{m_nSoldiers0} + m_nSoldiers1 + m_nSoldiers2 + m_nSoldiers3 + m_nSoldiers4 +
                                     m_nSoldiers6 + (bSpecial ? m_nSoldiers8 : 0));
        // A type outside 0 to 7 falls back on the light infantry; 8 does so too, since special
        // units are counted here only through bSpecial with type -1.
        return nDivisionType >= 0 && nDivisionType <= 7 ? GetSoldiersOf(nDivisionType) : m_nSoldiers0;
    }
    auto weighted = [&](int32_t nType) { return WeightedValue(GetSoldiersOf(nType), nType, nCivilization); };
    if (nDivisionType == -1)
    {
        float fSum = weighted(1) + weighted(0) + weighted(2) + weighted(4) + weighted(6) + weighted(3);
        if (bSpecial)
            fSum += weighted(8);
        return MATH_RoundFloat(fSum);
    }
    // Only types 0, 1, 2, 3, 4 and 6 are weighted as themselves; any other is answered with the
    // value of type 0.
    const bool bOwn = nDivisionType >= 0 && nDivisionType <= 6 && nDivisionType != 5;
    return MATH_RoundFloat(weighted(bOwn ? nDivisionType : 0));
}

void CCastleResource::ScaleSoldiers(double dFactor)
{
    int32_t* apValues[] = {&m_nSoldiers1, &m_nSoldiers0, &m_nSoldiers2, &m_nSoldiers4, &m_nSoldiers6,     &m_nSoldiers3,
                           &m_nSoldiers8, &m_nSoldiers7, &m_nSoldiers5, &m_nGold,      &m_nExtraSoldiers2};
    for (int32_t* pValue : apValues)
        *pValue = MATH_TruncateToInt(*pValue * dFactor);
}

void CCastleResource::ClearDevelopmentCounters()
{
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
        m_anBuilt[i] = m_anPending[i] = 0;
}

// The result indexes both m_anBuilt and m_anPending, whose positions are fixed by the record, so
// changing a number here would give saved counters another meaning. No type leads to slots 2, 3
// and 4.
int32_t CCastleResource::GetDevelopmentSlot(int32_t nDevelopmentType)
{
    switch (nDevelopmentType)
    {
    case 6:
        return 0;
    case 5:
        return 1;
    case 1:
        return 5;
    case 4:
        return 6;
    case 2:
        return 7;
    case 7:
        return 8;
    case 8:
        return 9;
    case 9:
        return 10;
    case 12:
        return 11;
    case 13:
        return 12;
    case 14:
        return 13;
    case 3:
        return 14;
    default:
        // Reached by types 0, 10 and 11 among others; it must be tested before it is used as an
        // index.
        return -1;
    }
}
