/*
 * Copies one fixed row of fighting values into a unit type's record. The civilization and unit
 * type are checked first, then a lookup returns the row, civilization 6's own where it has one,
 * and the fields are copied one by one.
 */
#include "units/UnitTypeValues.h"

namespace
{
// The rows below fill these fields by position, so a field moved or inserted here shifts the
// values unless each row changes with it.
struct STypeValues
{
    double fFront, fRear, fFlank;
    int8_t nReach;
    int32_t nAttack, nShotAttack, nBlock;
    double fMorale, fMaxSpeed, fSpeedScale;
    int32_t nMaxHealth, nShotSpeed, nDisplayLimit;
};

// By unit type 0..9, for civilization 9; civilization 6 differs in the rows below.
constexpr STypeValues CIV9_VALUES[10] = {
    {1.0, 0.8, 1.0, 35, 100, 0, 95, 1400.0, 7.2, 650.0, 500, 90, 0},
    {1.0, 0.8, 1.0, 35, 100, 0, 90, 1300.0, 7.2, 650.0, 500, 90, 0},
    {1.0, 0.8, 1.0, 35, 90, 0, 90, 1250.0, 7.2, 650.0, 320, 90, 0},
    {1.0, 0.6, 0.9, 25, 80, 0, 80, 1300.0, 4.0, 200.0, 250, 90, 0},
    {1.0, 0.01, 0.05, 42, 30, 0, 40, 900.0, 4.0, 200.0, 200, 90, 0},
    {1.0, 0.6, 0.95, 25, 75, 0, 70, 1200.0, 4.0, 200.0, 200, 90, 0},
    {1.0, 0.05, 0.05, 20, 25, 60, 1, 600.0, 4.0, 200.0, 200, 60, 40},
    {1.0, 0.5, 0.8, 35, 75, 0, 60, 1200.0, 7.2, 650.0, 240, 90, 0},
    {0.0, 0.0, 0.0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0, 90, 0},
    {1.0, 0.05, 0.05, 20, 25, 280, 1, 600.0, 4.0, 200.0, 200, 180, 15},
};
// Whole rows, not differences: a value changed in the table above must be changed here too if both
// civilizations are to share it. Type 4 attacks with 75 here against 30 there.
constexpr STypeValues CIV6_TYPE4 = {1.0, 0.01, 0.02, 42, 75, 0, 40, 900.0, 4.0, 200.0, 200, 90, 0};
constexpr STypeValues CIV6_TYPE5 = {1.0, 0.75, 0.95, 25, 75, 0, 70, 1200.0, 4.0, 200.0, 200, 90, 0};
constexpr STypeValues CIV6_TYPE7 = {1.0, 0.5, 0.8, 35, 65, 0, 60, 1200.0, 7.2, 650.0, 240, 90, 0};

// Does not check the unit type, which indexes a table of ten; the caller must have limited it to
// 0..9.
const STypeValues& ValuesOf(int32_t nCivilization, int32_t nUnitType)
{
    if (nCivilization == 6 && nUnitType == 4)
        return CIV6_TYPE4;
    if (nCivilization == 6 && nUnitType == 5)
        return CIV6_TYPE5;
    if (nCivilization == 6 && nUnitType == 7)
        return CIV6_TYPE7;
    return CIV9_VALUES[nUnitType];
}
} // namespace

bool UNIT_GetBuiltInTypeValues(int32_t nCivilization, int32_t nUnitType, CUnitType& type)
{
    // Must come before the lookup and the first write, so that a refused call leaves the record
    // untouched.
    if ((nCivilization != 6 && nCivilization != 9) || nUnitType < 0 || nUnitType > 9)
        return false;
    const STypeValues& v = ValuesOf(nCivilization, nUnitType);
    type.m_fFrontDivisor = v.fFront;
    type.m_fRearDivisor = v.fRear;
    type.m_fFlankDivisor = v.fFlank;
    type.m_nReach = v.nReach;
    type.m_nAttack = v.nAttack;
    type.m_nShotAttack = v.nShotAttack;
    type.m_nBlock = v.nBlock;
    type.m_fMorale = v.fMorale;
    type.m_fMaxSpeed = v.fMaxSpeed;
    type.m_fSpeedScale = v.fSpeedScale;
    type.m_nMaxHealth = v.nMaxHealth;
    type.m_nShotSpeed = v.nShotSpeed;
    type.m_nDisplayLimit = v.nDisplayLimit;
    return true;
}
