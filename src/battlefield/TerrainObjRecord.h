// The terrain-object records of a battle map: one per placed object of the terrain-object
// database (number, type, position, facing and the editor's values, rectangles, points and water
// waves), kept in their own list in the map file.
#pragma once

#include "battlefield/WaterWave.h"
#include "foundation/FileStream.h"
#include "foundation/Orientation.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2iList.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The editor's texts and values of a record. Version 4 holds value A twice, as its field list
// reads (texts; flag; A; A; B): the second A is the one that counts.
class CTerrainObjExtra
{
public:
    static constexpr int32_t VERSION = 4;

    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    std::string m_strTextA;
    std::string m_strTextB;
    BYTE m_bExtraFlag = 1;
    int32_t m_nExtraValueA = 0;
    int32_t m_nExtraValueB = 0;
};

class CTerrainObjRecord
{
public:
    static constexpr int32_t VERSION = 12;
    // The type of a record that makes no terrain object.
    static constexpr int32_t TYPE_NONE = 1001;

    CTerrainObjRecord() = default;
    CTerrainObjRecord(const CTerrainObjRecord&) = delete;
    CTerrainObjRecord& operator=(const CTerrainObjRecord&) = delete;
    virtual ~CTerrainObjRecord() = default;

    void Reset();
    // Reset, then versions 1 to 12; another version reads nothing after its word.
    bool Read(CFileStream& stream);
    // Version 12.
    bool Write(CFileStream& stream) const;
    void FlushPendingRect();

    int32_t m_nNumber = 0;
    int32_t m_nType = 0;
    CPoint2i m_ptPosition = CPoint2i(CPoint2i::UNDEFINED, CPoint2i::UNDEFINED);
    COrientation m_Facing;
    int32_t m_nValueA = 0;
    std::unique_ptr<CTerrainObjExtra> m_pExtra;
    int32_t m_nValueB = 0;
    BYTE m_bFlagA = 0;
    int32_t m_nValueC = -1;
    COrientation m_Facing2;
    BYTE m_bFlagB = 0;
    CRect2i m_PendingRect;
    CRect2iList m_FootprintRects;
    CPt2iList m_Points;
    CWaterWaveList m_aWaves[3];
    CRect2iList m_Rects2;
    int32_t m_nValueD = 0;
    CPt2iList m_Points2;
};

// The records of a map, owned.
class CTerrainObjRecordList
{
public:
    static constexpr int32_t VERSION = 1;

    CTerrainObjRecordList() = default;
    CTerrainObjRecordList(const CTerrainObjRecordList&) = delete;
    CTerrainObjRecordList& operator=(const CTerrainObjRecordList&) = delete;
    virtual ~CTerrainObjRecordList() = default;

    int32_t GetCount() const { return static_cast<int32_t>(m_records.size()); }
    CTerrainObjRecord* GetAt(int32_t i) const { return m_records[static_cast<size_t>(i)].get(); }
    void AddTail(std::unique_ptr<CTerrainObjRecord> pRecord) { m_records.push_back(std::move(pRecord)); }
    void DeleteAll() { m_records.clear(); }
    void Reset() { DeleteAll(); }
    CTerrainObjRecord* FindByNumber(int32_t nNumber) const;
    void InsertByNumber(std::unique_ptr<CTerrainObjRecord> pRecord, bool bDescending);
    void SortByNumber(bool bDescending);
    int32_t GetFreeID();
    void RenumberDuplicates();
    // Deletes the records, then version 1: count and records; any other version reads nothing
    // more. False when a record cannot be read.
    bool Load(CFileStream& stream);
    bool Write(CFileStream& stream) const;

private:
    std::vector<std::unique_ptr<CTerrainObjRecord>> m_records;
};
