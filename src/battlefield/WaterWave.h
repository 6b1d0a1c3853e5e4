// Water-wave sources stored with a battle map: a point with a facing and two values, and the owned
// list of them that a terrain object or a terrain-object record keeps (the path the waves follow).
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"

#include <cstddef>
#include <memory>
#include <vector>

class CWaterWave
{
public:
    static constexpr int32_t VERSION = 1;

    CWaterWave() = default;
    CWaterWave(const CWaterWave& other) = default;
    CWaterWave& operator=(const CWaterWave& other) = default;
    virtual ~CWaterWave() = default;

    virtual bool Write(CFileStream& stream) const;
    // Another version word reads nothing more and keeps the defaults.
    virtual bool Read(CFileStream& stream);

    int32_t m_nID = -1;
    CPoint2i m_ptPosition = CPoint2i(-1000, -1000);
    double m_dValueA = -1.0;
    COrientation m_Facing;
    double m_dValueB = -1.0;
    int32_t m_nWork = 0;
};

class CWaterWaveList
{
public:
    static constexpr int32_t VERSION = 1;

    CWaterWaveList() = default;
    // A separate list of copies of the same points.
    CWaterWaveList(const CWaterWaveList& other);
    CWaterWaveList& operator=(const CWaterWaveList& other);
    virtual ~CWaterWaveList() = default;

    virtual bool Write(CFileStream& stream) const;
    // Appends a wave per record; the count is checked against what is left of the stream.
    virtual bool Read(CFileStream& stream);

    int32_t GetCount() const { return static_cast<int32_t>(m_aWaves.size()); }
    bool IsEmpty() const { return m_aWaves.empty(); }
    CWaterWave* GetAt(int32_t i) const { return m_aWaves[static_cast<size_t>(i)].get(); }
    void AddTail(const CWaterWave& wave) { m_aWaves.push_back(std::make_unique<CWaterWave>(wave)); }
    void DeleteAll() { m_aWaves.clear(); }
    // The wave before it: null for the first wave or null; the last wave when it is absent.
    CWaterWave* GetPrevious(const CWaterWave* pWave) const;
    // The wave after it: the first when it is the last or absent; null for null or an empty list.
    CWaterWave* GetNext(const CWaterWave* pWave) const;
    // The position with the greatest (smallest) x, or y with bByY; the first on ties.
    CPoint2i GetMaxExtent(bool bByY) const;
    CPoint2i GetMinExtent(bool bByY) const;

private:
    int32_t IndexOf(const CWaterWave* pWave) const;

    std::vector<std::unique_ptr<CWaterWave>> m_aWaves;
};
