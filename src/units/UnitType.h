// One record of the unit-type table: the fighting values a unit of one type and civilization copies
// when it is built. Record (no header of its own; 81 of them make the unit-type file): version 1,
// id, type, the name (narrow, zero-terminated), the three damage divisors (doubles), reach (one
// byte), attack, ranged attack, block, morale, maximum speed and speed scale (doubles), maximum
// health, shot speed and display limit. With an empty name a record is 86 bytes.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/MyString.h"

class CUnitType
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    // What a record of another version reads: its version word, and nothing more.
    enum EReadResult
    {
        READ_OK,
        READ_OTHER_VERSION,
        READ_SHORT,
        // Whole, but a value beyond its range below.
        READ_OUT_OF_RANGE,
    };
    // The ranges a record's values keep, so that a unit's creation (reach x 1.9 in one byte, the
    // attack x 1.4 x 1.1, the shot speed x 1.5) and the combat (the damage over a divisor into a
    // whole number) stay within their types. Every real is finite; a divisor of 0 means none.
    static constexpr int32_t MAX_REACH = 66;
    static constexpr double MIN_DIVISOR = 0.01;
    static constexpr double MAX_DIVISOR = 100.0;
    static constexpr int32_t MAX_FIGHTING_VALUE = 100000;
    static constexpr double MAX_MORALE = 100000.0;
    static constexpr double MAX_SPEED = 1000.0;
    static constexpr double MAX_SPEED_SCALE = 100000.0;
    static constexpr int32_t MAX_HEALTH = 1000000;

    CUnitType();
    virtual ~CUnitType();
    CUnitType(const CUnitType& other) = default;
    CUnitType& operator=(const CUnitType& other) = default;

    // Version 1 and every value. The game only reads the file; the data-tree builder writes it.
    bool Write(CFileStream& stream);
    // True for a version-1 record read whole.
    bool Read(CFileStream& stream) { return ReadRecord(stream) == READ_OK; }
    // Reads one record into this one when it is whole and its values keep their ranges; a record of
    // another version ends after its version word and leaves the values as they were, as does a
    // record cut short or out of range (with a log line).
    EReadResult ReadRecord(CFileStream& stream);
    // Whether every value keeps its range.
    bool AreValuesInRange() const;

    int32_t m_nID = -1;
    int32_t m_nType = -1;
    CMyString m_strName;
    double m_fFrontDivisor = 0.0;
    double m_fRearDivisor = 0.0;
    double m_fFlankDivisor = 0.0;
    int8_t m_nReach = 0;
    int32_t m_nAttack = 0;
    int32_t m_nShotAttack = 0;
    int32_t m_nBlock = 0;
    double m_fMorale = 0.0;
    double m_fMaxSpeed = 0.0;
    double m_fSpeedScale = 0.0;
    int32_t m_nMaxHealth = 0;
    int32_t m_nShotSpeed = 0;
    int32_t m_nDisplayLimit = 0;
};

// How much a troop of the unit type weighs against plain foot soldiers (the campaign's measure).
double UNIT_GetTypeFactor(int32_t nUnitType);
// 2.0 or 3.0 for the unit types a civilization excels in, else 1.0 (also for values out of range).
float UNIT_GetKindBonusFactor(int32_t nUnitType, int32_t nCivilization);
// The neutral factor of a middle skill.
double UNIT_GetDefaultFactor();
