// A list of ints in insertion order, with 1-based access, duplicate removal, the first unused value
// and a random element. Record: version 1, count, then the values in list order. It travels over
// the network as the bytes of that record.
#pragma once

#include "foundation/FileStream.h"

#include <list>

class CIntList
{
public:
    CIntList();
    CIntList(const CIntList& other);
    virtual ~CIntList();
    // Replaces the values with the other list's (assigning a list to itself changes nothing).
    CIntList& operator=(const CIntList& other);

    void Add(int32_t nValue) { m_values.push_back(nValue); }
    void AddTail(int32_t nValue) { m_values.push_back(nValue); }
    void AddHead(int32_t nValue) { m_values.push_front(nValue); }
    // Adds the amount to the last value; the list must not be empty.
    void AddToTail(int32_t nAmount) { m_values.back() += nAmount; }
    // Drops the first value, if any.
    void RemoveHead()
    {
        if (!m_values.empty())
            m_values.pop_front();
    }
    // Appends copies of all values of another list, in order.
    void Append(const CIntList& other);
    void Clear() { m_values.clear(); }
    void RemoveAll() { m_values.clear(); }
    // Removes every occurrence of the value; the number removed.
    int32_t Remove(int32_t nValue);

    int32_t GetCount() const { return static_cast<int32_t>(m_values.size()); }
    bool IsEmpty() const { return m_values.empty(); }
    bool Contains(int32_t nValue) const;
    // The n-th value, n from 1; false (nValue untouched) when n is not in 1..count.
    bool GetAt(int32_t n, int32_t& nValue) const;
    // The value after the first occurrence of nValue; -1 when nValue is absent or last.
    int32_t GetNextAfter(int32_t nValue) const;
    // An element at an index drawn from the default random stream; -1 (nothing drawn) when empty.
    int32_t GetRandom() const;
    // The smallest v in [nStart, nStart + count) not in the list; nStart + count when all are.
    int32_t FindFirstUnused(int32_t nStart) const;
    // Keeps the first occurrence of each value, in order; true when the count changed.
    bool RemoveDuplicates();
    // Ascending, stable.
    void Sort() { m_values.sort(); }

    std::list<int32_t>::const_iterator begin() const { return m_values.begin(); }
    std::list<int32_t>::const_iterator end() const { return m_values.end(); }
    std::list<int32_t>::const_reverse_iterator rbegin() const { return m_values.rbegin(); }
    std::list<int32_t>::const_reverse_iterator rend() const { return m_values.rend(); }

    bool Write(CFileStream& stream) const;
    // Appends the values read. False, appending nothing, on a version other than 1 or a count the
    // stream cannot hold.
    bool Read(CFileStream& stream);

    // The record's bytes, for sending (size, then the first nSize bytes into the buffer), and the
    // values appended from received bytes.
    int32_t GetSerializedSize() const;
    void WriteToBuffer(void* pBuffer, DWORD nSize) const;
    bool ReadFromBuffer(const void* pBuffer, DWORD nSize);

private:
    std::list<int32_t> m_values;
};

// Removes every entry equal to the value; nothing when absent.
void LIST_Remove(CIntList& list, int32_t nValue);
