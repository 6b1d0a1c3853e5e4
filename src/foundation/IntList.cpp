/*
 * Holds ints in a linked list, so a position is reached by walking from the front and a value is
 * found by a linear scan. Write and Read agree on one record layout, while the buffer methods hand
 * the list itself to the packing helpers. Position 0, a successor that does not exist, a draw from
 * an empty list and a foreign version raise an assert, and the code after it returns a failure
 * value.
 */
#include "foundation/IntList.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/RecordPacking.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t INT_LIST_VERSION = 1;
}

CIntList::CIntList() = default;

CIntList::CIntList(const CIntList& other) : m_values(other.m_values) {}

CIntList::~CIntList() = default;

CIntList& CIntList::operator=(const CIntList& other)
{
    // Without this test a self-assignment would clear the source before Append copies from it.
    if (this != &other)
    {
        Clear();
        Append(other);
    }
    return *this;
}

void CIntList::Append(const CIntList& other)
{
    // Copied first, so that appending a list to itself doubles it once.
    std::list<int32_t> copy(other.m_values);
    // The copy's nodes are moved over, not copied again, and the copy is left empty.
    m_values.splice(m_values.end(), copy);
}

int32_t CIntList::Remove(int32_t nValue)
{
    size_t nBefore = m_values.size();
    m_values.remove(nValue);
    return static_cast<int32_t>(nBefore - m_values.size());
}

bool CIntList::Contains(int32_t nValue) const
{
    return std::find(m_values.begin(), m_values.end(), nValue) != m_values.end();
}

bool CIntList::GetAt(int32_t n, int32_t& nValue) const
{
    // A position below 1 is a caller's error and asserts; one past the end is quietly false, so a
    // caller can count n up from 1 until GetAt fails.
    if (n <= 0)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return false;
    }
    if (n > GetCount())
        return false;
    auto it = m_values.begin();
    std::advance(it, n - 1);
    nValue = *it;
    return true;
}

int32_t CIntList::GetNextAfter(int32_t nValue) const
{
    auto it = std::find(m_values.begin(), m_values.end(), nValue);
    // The result -1 may also be a stored value. With a repeated value the first occurrence
    // decides: in 5, 7, 5 the successor of 7 is 5 and that of 5 is 7, so stepping this way would
    // circle.
    if (it == m_values.end() || std::next(it) == m_values.end())
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return -1;
    }
    return *std::next(it);
}

int32_t CIntList::GetRandom() const
{
    if (m_values.empty())
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return -1;
    }
    int32_t nIndex = MATH_RandomInRange(0, GetCount() - 1, 0, __FILE__, __LINE__);
    auto it = m_values.begin();
    std::advance(it, nIndex);
    return *it;
}

int32_t CIntList::FindFirstUnused(int32_t nStart) const
{
    int64_t nCount = GetCount();
    // One flag per element is enough, as count values cannot fill more than count slots. For 3, 4,
    // 6 from 3 the offsets are 0, 1 and 3; the last is outside the three flags, slot 2 stays free
    // and the result is 5.
    std::vector<bool> used(static_cast<size_t>(nCount), false);
    for (int32_t nValue : m_values)
    {
        // Subtracted in 64 bits, because two ints far apart would overflow 32.
        int64_t nOffset = static_cast<int64_t>(nValue) - nStart;
        if (nOffset >= 0 && nOffset < nCount)
            used[static_cast<size_t>(nOffset)] = true;
    }
    auto firstFree = std::find(used.begin(), used.end(), false);
    return static_cast<int32_t>(nStart + (firstFree - used.begin()));
}

bool CIntList::RemoveDuplicates()
{
    std::list<int32_t> unique;
    for (int32_t nValue : m_values)
        if (std::find(unique.begin(), unique.end(), nValue) == unique.end())
            unique.push_back(nValue);
    // Compared before the swap, after which unique holds the old values.
    bool bChanged = unique.size() != m_values.size();
    m_values.swap(unique);
    return bChanged;
}

bool CIntList::Write(CFileStream& stream) const
{
    stream.WriteValue(INT_LIST_VERSION);
    stream.WriteValue(GetCount());
    for (int32_t nValue : m_values)
        stream.WriteValue(nValue);
    return true;
}

bool CIntList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    stream.ReadValue(nVersion);
    if (nVersion != INT_LIST_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(75, "CIntList::Read() - invalid version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The count is checked before the loop, so a damaged one cannot make the list grow by it.
    if (!STREAM_ReadCount(stream, nCount, sizeof(int32_t), "CIntList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nValue = 0;
        stream.ReadValue(nValue);
        m_values.push_back(nValue);
    }
    return true;
}

int32_t CIntList::GetSerializedSize() const
{
    return static_cast<int32_t>(STREAM_GetPackedSize(*this));
}

void CIntList::WriteToBuffer(void* pBuffer, DWORD nSize) const
{
    STREAM_PackToBuffer(*this, pBuffer, nSize);
}

bool CIntList::ReadFromBuffer(const void* pBuffer, DWORD nSize)
{
    return STREAM_UnpackFromBuffer(*this, pBuffer, nSize);
}

void LIST_Remove(CIntList& list, int32_t nValue)
{
    list.Remove(nValue);
}
