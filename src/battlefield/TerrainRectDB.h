// The terrain-object database (".tom", file id 3724): the 1000 terrain-object types of the battle
// maps, a type's id being its record's index.
#pragma once

#include "battlefield/TerrainRectRecord.h"

#include <memory>
#include <vector>

class CTerrainRectDB
{
public:
    static constexpr int32_t RECORD_COUNT = 1000;
    static constexpr int32_t VERSION = 4;
    // "data\bttl\bttl_data_TerrainObjDB.tom" in the file catalogue.
    static constexpr int FILE_ID = 3724;

    CTerrainRectDB();
    virtual ~CTerrainRectDB();
    CTerrainRectDB(const CTerrainRectDB&) = delete;
    CTerrainRectDB& operator=(const CTerrainRectDB&) = delete;

    // Versions 3 and 4; the records of index 0, 1, ... in turn. False for another version or at
    // the first record that fails (the records read so far stay).
    bool Read(CFileStream& stream);
    // The first nCount records.
    bool Write(CFileStream& stream, int32_t nCount) const;
    // Null outside 0 to 999.
    CTerrainRectRecord* GetRecord(int32_t nType);
    const CTerrainRectRecord* GetRecord(int32_t nType) const;
    int32_t GetCount() const { return m_nCount; }

private:
    std::vector<std::unique_ptr<CTerrainRectRecord>> m_aRecords;
    int32_t m_nCount = 0;
};
