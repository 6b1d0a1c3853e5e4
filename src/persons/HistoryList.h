// A list of history records: the campaign's reign records (it owns them), a person's references to
// his reigns (stored as record ids, resolved after loading) and a person's head-taken records
// (stored whole). The list deletes its records only when asked.
#pragma once

#include "persons/HistoryRecord.h"

#include <cstdint>
#include <map>
#include <vector>

class CHistoryList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CHistoryList();
    // The entries (or ids) are shared, not copied.
    CHistoryList(const CHistoryList& other);
    CHistoryList& operator=(const CHistoryList& other);
    ~CHistoryList();

    // With bDelete every record is destroyed; then all entries go.
    void Clear(bool bDelete);
    void AddFront(CHistoryRecord* pRecord);
    void AddTail(CHistoryRecord* pRecord);
    // Room for this many entries more.
    void Reserve(size_t nMore) { m_entries.reserve(m_entries.size() + nMore); }
    // All entries of the other list, null entries included.
    void Append(const CHistoryList& other);

    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    // The n-th entry (1-based); null outside 1..count or in the id form.
    CHistoryRecord* GetAt(int32_t n) const;
    // The largest record id; -1 when the list is empty.
    int32_t GetHighestID() const;
    // The nation's record that started latest by month; of equal months the earlier entry.
    CHistoryRecord* FindLatestForNation(int32_t nNationID) const;

    // Version 1, the count, then each record's id (bIDsOnly) or each whole record. In the id form
    // the ids held are written back; asked for whole records, an empty list and false.
    bool Write(CFileStream& stream, bool bIDsOnly);
    // Version 1, appending. In whole mode every record read must be sound, or nothing is appended and
    // the result is false; in the id form the ids are held until ConvertLinkIDsToRealPointers.
    bool Read(CFileStream& stream, bool bIDsOnly);
    // Each id becomes its record, or a null entry when the map lacks it; order kept.
    void ConvertLinkIDsToRealPointers(const std::map<int32_t, CHistoryRecord*>& records);
    bool IsIDForm() const { return m_bIDForm; }
    // The ids held in the id form, in order.
    const std::vector<int32_t>& GetIDs() const { return m_ids; }

    // The heads-cut dialog's eight orders; equal keys keep their order.
    void SortByNameAsc();
    void SortByNameDesc();
    void SortByDateAsc();
    void SortByDateDesc();
    void SortByTitleAsc();
    void SortByTitleDesc();
    void SortByNationAsc();
    void SortByNationDesc();

private:
    // Re-inserts every entry: before the first entry for which bGoesBefore(new, entry) holds, else
    // at the end.
    template <class TGoesBefore> void ReSort(TGoesBefore bGoesBefore);

    std::vector<CHistoryRecord*> m_entries;
    std::vector<int32_t> m_ids;
    bool m_bIDForm = false;
};
