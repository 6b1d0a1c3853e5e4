/*
 * Saves and loads wave points and keeps them in a list that owns a separate copy of each. A stored
 * list is a version word and a count followed by the waves, each with a version word of its own,
 * so the order of fields in Write and Read must stay the same. Neighbours are found by the address
 * of a wave, not by its values.
 */
#include "battlefield/WaterWave.h"

#include "foundation/StreamLimits.h"

bool CWaterWave::Write(CFileStream& stream) const
{
    return stream.WriteValue(VERSION) && stream.WriteValue(m_nID) && stream.WriteValue(m_ptPosition.x) &&
           stream.WriteValue(m_ptPosition.y) && stream.WriteValue(m_dValueA) && m_Facing.Write(stream) &&
           stream.WriteValue(m_dValueB);
}

bool CWaterWave::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    // Success is reported here although the fields were not consumed, so a list goes on reading at
    // the word right after the version.
    if (nVersion != VERSION)
        return true;
    return stream.ReadValue(m_nID) && stream.ReadValue(m_ptPosition.x) && stream.ReadValue(m_ptPosition.y) &&
           stream.ReadValue(m_dValueA) && m_Facing.Read(stream) && stream.ReadValue(m_dValueB);
}

CWaterWaveList::CWaterWaveList(const CWaterWaveList& other)
{
    *this = other;
}

CWaterWaveList& CWaterWaveList::operator=(const CWaterWaveList& other)
{
    // Without this test, assigning a list to itself would clear the very waves it is about to
    // copy.
    if (this == &other)
        return *this;
    m_aWaves.clear();
    for (const auto& pWave : other.m_aWaves)
        AddTail(*pWave);
    return *this;
}

bool CWaterWaveList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(GetCount());
    // After the first failure the short circuit skips all further writes.
    for (const auto& pWave : m_aWaves)
        bOk = bOk && pWave->Write(stream);
    return bOk;
}

bool CWaterWaveList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    int32_t nCount = 0;
    // A wave takes at least its version word.
    if (!stream.ReadValue(nVersion) || !STREAM_ReadCount(stream, nCount, sizeof(int32_t), "water waves"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pWave = std::make_unique<CWaterWave>();
        if (!pWave->Read(stream))
            return false;
        // Waves read before a failure stay in the list, as do those it held earlier.
        m_aWaves.push_back(std::move(pWave));
    }
    return true;
}

int32_t CWaterWaveList::IndexOf(const CWaterWave* pWave) const
{
    for (size_t i = 0; i < m_aWaves.size(); ++i)
        if (m_aWaves[i].get() == pWave)
            return static_cast<int32_t>(i);
    return -1;
}

CWaterWave* CWaterWaveList::GetPrevious(const CWaterWave* pWave) const
{
    if (!pWave || m_aWaves.empty())
        return nullptr;
    const int32_t n = IndexOf(pWave);
    if (n < 0)
        return m_aWaves.back().get();
    return n == 0 ? nullptr : m_aWaves[static_cast<size_t>(n - 1)].get();
}

CWaterWave* CWaterWaveList::GetNext(const CWaterWave* pWave) const
{
    if (!pWave || m_aWaves.empty())
        return nullptr;
    const int32_t n = IndexOf(pWave);
    if (n < 0 || n + 1 >= GetCount())
        return m_aWaves.front().get();
    return m_aWaves[static_cast<size_t>(n + 1)].get();
}

CPoint2i CWaterWaveList::GetMaxExtent(bool bByY) const
{
    // An empty list returns this start value. The result is one wave's whole position, not a mix:
    // (5, 90) and (80, 2) give (80, 2) by x.
    CPoint2i best(-999999999, -999999999);
    for (const auto& pWave : m_aWaves)
    {
        const CPoint2i& p = pWave->m_ptPosition;
        if (bByY ? p.y > best.y : p.x > best.x)
            best = p;
    }
    return best;
}

CPoint2i CWaterWaveList::GetMinExtent(bool bByY) const
{
    CPoint2i best(2147483647, 2147483647);
    for (const auto& pWave : m_aWaves)
    {
        const CPoint2i& p = pWave->m_ptPosition;
        if (bByY ? p.y < best.y : p.x < best.x)
            best = p;
    }
    return best;
}
