// The unit-type table a battle army reads when it is set up: 81 unit-type records in file order,
// 9 blocks of 9, block b for civilization b + 1, and the flag that says the file was read. The file
// "<edition>Data\bttl\civ_unittype_data.udb" is the 81 records one after the other, without a header.
#pragma once

#include "units/UnitType.h"

#include <string>

class CUnitTypeTable
{
public:
    static constexpr int32_t CIVILIZATIONS = 9;
    static constexpr int32_t BLOCK_SIZE = 9;
    static constexpr int32_t RECORD_COUNT = CIVILIZATIONS * BLOCK_SIZE;

    CUnitTypeTable();
    virtual ~CUnitTypeTable();

    // The edition's unit-type file, read into the table; false (the table as built, not loaded)
    // when it cannot be opened or is cut short.
    bool Load();
    // The records from a file or stream. A record of another version is skipped after its version
    // word and keeps its initial values; a file cut short loads nothing.
    bool LoadFile(const char* pPath);
    bool Read(CFileStream& stream);
    // The 81 records in table order.
    bool Write(CFileStream& stream);
    void Clear();

    bool IsLoaded() const { return m_bLoaded; }
    // Records of the last read that were of another version and kept their initial values.
    int32_t GetSkippedRecordCount() const { return m_nSkippedRecords; }
    // The record at a table index, null outside 0..80.
    CUnitType* GetRecord(int32_t nIndex);
    const CUnitType* GetRecord(int32_t nIndex) const;
    // The table index of a battle unit type (0..9) of a civilization (1..9); -1 for unit type 8,
    // which has no column, and for values out of range.
    static int32_t GetRecordIndex(int32_t nCivilization, int32_t nUnitType);
    // The battle unit type whose record stands in a column of a block (0..8); -1 for others.
    static int32_t GetUnitTypeOfColumn(int32_t nColumn);
    // The record of a unit type of a civilization; null where GetRecordIndex gives -1.
    const CUnitType* Find(int32_t nCivilization, int32_t nUnitType) const;

    CUnitType m_aTypes[RECORD_COUNT];

private:
    bool m_bLoaded = false;
    int32_t m_nSkippedRecords = 0;
};

// "<edition>Data\bttl\civ_unittype_data.udb", the unit-type file of the running edition (by value:
// armies built on two threads each make their own).
std::string UNIT_GetUnitTypeFilePath();
