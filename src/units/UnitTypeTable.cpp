/*
 * Loads the unit-type table and finds the record for a civilization and unit type. Load builds the
 * path, LoadFile opens it and Read fills the slots in order, leaving the table either marked as
 * loaded or cleared. Lookups go through GetRecordIndex, whose column order differs from the order
 * of the unit types, and then through the bounds check of GetRecord.
 */
#include "units/UnitTypeTable.h"

#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"

#include <cstdio>
#include <string>

namespace
{
// The column in a civilization's block of each battle unit type 0..9 (-1: unit type 8 has none).
constexpr int32_t TYPE_COLUMN[10] = {1, 0, 2, 4, 5, 6, 7, 3, -1, 8};
} // namespace

CUnitTypeTable::CUnitTypeTable() = default;

CUnitTypeTable::~CUnitTypeTable() = default;

std::string UNIT_GetUnitTypeFilePath()
{
    return std::string(GAME_GetEditionDir()) + "Data\\bttl\\civ_unittype_data.udb";
}

bool CUnitTypeTable::Load()
{
    const std::string path = FILE_GetPath(UNIT_GetUnitTypeFilePath().c_str());
    return LoadFile(path.c_str());
}

bool CUnitTypeTable::LoadFile(const char* pPath)
{
    CFileStream stream;
    if (!stream.Open(pPath, "rb"))
    {
        // Read, which clears the table itself, is not reached here, so records of an earlier load
        // must be dropped now.
        Clear();
        return false;
    }
    return Read(stream);
}

bool CUnitTypeTable::Read(CFileStream& stream)
{
    Clear();
    for (int32_t i = 0; i < RECORD_COUNT; ++i)
    {
        const CUnitType::EReadResult result = m_aTypes[i].ReadRecord(stream);
        // This does not fail the load: the slot keeps the defaults from Clear, the count goes up
        // and the loop moves on to the next slot.
        if (result == CUnitType::READ_OTHER_VERSION)
            ++m_nSkippedRecords;
        if (result == CUnitType::READ_SHORT || result == CUnitType::READ_OUT_OF_RANGE)
        {
            LOG_Message(100, "CUnitTypeTable::Read - record %d of %d %s\n", i + 1, RECORD_COUNT,
                        result == CUnitType::READ_SHORT ? "is cut short" : "has a value out of its range");
            // Half a table would give some units the file's values and others the defaults.
            Clear();
            return false;
        }
    }
    m_bLoaded = true;
    return true;
}

bool CUnitTypeTable::Write(CFileStream& stream)
{
    bool bOk = true;
    for (CUnitType& type : m_aTypes)
        bOk &= type.Write(stream);
    return bOk;
}

void CUnitTypeTable::Clear()
{
    for (CUnitType& type : m_aTypes)
        type = CUnitType();
    m_bLoaded = false;
    m_nSkippedRecords = 0;
}

CUnitType* CUnitTypeTable::GetRecord(int32_t nIndex)
{
    return nIndex >= 0 && nIndex < RECORD_COUNT ? &m_aTypes[nIndex] : nullptr;
}

const CUnitType* CUnitTypeTable::GetRecord(int32_t nIndex) const
{
    return nIndex >= 0 && nIndex < RECORD_COUNT ? &m_aTypes[nIndex] : nullptr;
}

int32_t CUnitTypeTable::GetRecordIndex(int32_t nCivilization, int32_t nUnitType)
{
    if (nCivilization < 1 || nCivilization > CIVILIZATIONS || nUnitType < 0 || nUnitType > 9)
        return -1;
    int32_t nColumn = TYPE_COLUMN[nUnitType];
    // Civilization 3 with unit type 7 gives column 3 and index 2 x 9 + 3 = 21.
    return nColumn < 0 ? -1 : (nCivilization - 1) * BLOCK_SIZE + nColumn;
}

int32_t CUnitTypeTable::GetUnitTypeOfColumn(int32_t nColumn)
{
    // The test for a negative column keeps -1 from matching the entry of unit type 8; column 3
    // gives unit type 7.
    for (int32_t nType = 0; nType < 10; ++nType)
        if (nColumn >= 0 && TYPE_COLUMN[nType] == nColumn)
            return nType;
    return -1;
}

const CUnitType* CUnitTypeTable::Find(int32_t nCivilization, int32_t nUnitType) const
{
    return GetRecord(GetRecordIndex(nCivilization, nUnitType));
}
