// One terrain-object type of the terrain-object database: its name, reference points, values,
// switches and five states. The record's index in the database is the type id.
#pragma once

#include "battlefield/TerrainStateRecord.h"
#include "foundation/Point2i.h"

class CTerrainRectRecord
{
public:
    static constexpr int32_t VERSION = 10;
    static constexpr int32_t STATE_COUNT = 5;
    static constexpr int32_t NAME_BYTES = 256;

    explicit CTerrainRectRecord(int32_t nIndex = 0) : m_nIndex(nIndex) {}
    virtual ~CTerrainRectRecord() = default;

    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;
    void SetName(const char* szName);

    // The kind value a placed object takes.
    int32_t m_nTypeValue = 0;
    char m_szName[NAME_BYTES] = {};
    CPoint2i m_ptReferenceA = CPoint2i(-1000, -1000);
    // The point of the type that its footprint rectangles are drawn around.
    CPoint2i m_ptReference = CPoint2i(0, 0);
    int32_t m_anLinkIDs[2] = {-1, -1};
    int32_t m_nValue1 = 1;
    int32_t m_nValue2 = 0;
    // Hit points of a placed object.
    int32_t m_nValue3 = 50;
    int32_t m_nValue4 = -1;
    int32_t m_nValue5 = -1;
    int32_t m_nIndex = 0;
    // 1: destructible; 2: blocks lines; 3: kept for the editor.
    BYTE m_byFlag1 = 0;
    BYTE m_byFlag2 = 0;
    BYTE m_byFlag3 = 0;
    CTerrainStateRecord m_aStates[STATE_COUNT];
};
