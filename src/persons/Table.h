// An attribute table of a person (or a castle): a few base values, the experience, the training and
// the skill with each kind of unit, all small values in practice 0..100. A new table draws its
// training and skills from the default random stream (twelve normal draws), so every new person
// differs. Stored as a versioned record of its own inside the records that hold it.
#pragma once

#include "foundation/FileStream.h"

class CTable
{
public:
    static constexpr int32_t WRITE_VERSION = 7;
    // The bytes of a version-7 table.
    static constexpr DWORD RECORD_BYTES = 31;

    // Draws the random set.
    CTable();
    CTable(const CTable& other);
    CTable& operator=(const CTable& other);
    virtual ~CTable();

    virtual bool Write(CFileStream& stream);
    // Versions 2 to 7. False on any other version or a short stream; what was read stays.
    virtual bool Read(CFileStream& stream);

    // The random set (twelve draws of the default stream) or the fixed set.
    void SetDefaults(bool bRandom);
    // Every value member and the version word.
    void CopyFrom(const CTable& other);

    // The skill with a unit kind 0..7 divided by 50; 1.0 for any other kind.
    double GetUnitKindFactor(int32_t nUnitKind) const;
    // The strength of one unit of a kind under this table, at least 1. With bReset the reset set is
    // stored first.
    int32_t GetUnitValue(int32_t nUnitKind, bool bReset);
    int32_t GetUnitValue(int32_t nUnitKind) const;
    // Adds to the experience and keeps it within 0..100.
    void AddExperience(int32_t nAmount);

    int8_t m_nBaseValue1 = 0;
    int8_t m_nBaseValue2 = 0;
    int8_t m_nBaseValue3 = 0;
    int8_t m_nBaseValue4 = 0;
    int8_t m_nTraining = 0;
    int32_t m_nBaseValue5 = 0;
    int8_t m_nBattleValue = 0;
    int8_t m_nBaseValue6 = 0;
    int32_t m_nExperience = 0;
    int8_t m_nBaseValue7 = 0;
    // Skills by unit kind and division type (kind / type): cavalry 2 / 2, heavy infantry 0 / 0,
    // light infantry 1 / 1, archers 3 / 4, rifles 6 / 3. The numbers are what files and tables hold:
    // the campaign rules call type 0 heavy and type 1 light infantry, the castle rules the other way
    // round, so code goes by the numbers and the names follow the campaign.
    int8_t m_nSkillCavalry = 0;
    int8_t m_nSkillHeavyInfantry = 0;
    int8_t m_nSkillLightInfantry = 0;
    int8_t m_nSkillArcher = 0;
    int8_t m_nSkillExtra1 = 0;
    int8_t m_nSkillKind4 = 0;
    int8_t m_nSkillKind7 = 0;
    // Only tables of versions 2 and 3 and the captains' derived tables give it a value; version 7
    // does not store it.
    int8_t m_nSkillExtra4 = 0;
    int8_t m_nSkillExtra2 = 0;
    int8_t m_nSkillExtra3 = 0;
    int8_t m_nSkillKind5 = 0;
    int8_t m_nSkillRifle = 0;
    int32_t m_nVersion = 0;

private:
    void SetRandomSet();
    void SetFixedSet();
    void SetResetSet();
    // The skill member of a unit kind 0..7; null for any other kind.
    const int8_t* GetUnitKindSkill(int32_t nUnitKind) const;
    bool ReadOldInfantryLayout(CFileStream& stream);
};
