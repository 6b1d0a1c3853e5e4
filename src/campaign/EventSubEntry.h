// The event database's entries of its second shape: named sets of values the campaign keeps with
// its events and carries through saved games unchanged.
#pragma once

#include "campaign/EventRecordText.h"

#include <memory>
#include <vector>

class CEventSubEntry
{
public:
    bool Read(CFileStream& stream);
    // Written as record version 2, with counted texts.
    bool Write(CFileStream& stream);

    int32_t m_nID = -1;
    int32_t m_nRef = -1;
    CMyString m_strName;
    double m_dValue1 = 0.0;
    int32_t m_anValues[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    int32_t m_nValue1 = -1;
    int32_t m_nValue2 = -1;
    int32_t m_nValue3 = -1;
    int32_t m_nValue4 = -1;
    CMyString m_strText;
    int32_t m_nValue5 = -1;
    int32_t m_nValue6 = 0;
    int32_t m_nVersion = 1;
};

class CEventSubEntryList
{
public:
    // False, with a log line, on a list version other than 1, a broken count or a record cut short
    // or of a version this game does not know.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream);
    void Clear();
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    CEventSubEntry* GetAt(int32_t nIndex) const;
    void Add(std::unique_ptr<CEventSubEntry> pEntry) { m_entries.push_back(std::move(pEntry)); }

    int32_t m_nVersion = 1;
    int32_t m_nCurrentID = -1;

private:
    std::vector<std::unique_ptr<CEventSubEntry>> m_entries;
};
