// A list of special items. The campaign's list owns its items (Clear with the delete flag deletes
// them); every other list is a view of items owned there.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <vector>

class CFileStream;
class CSpecialItem;

constexpr int32_t SPECIALITEMLIST_VERSION = 1;

class CSpecialItemList
{
public:
    CSpecialItemList() = default;

    void Clear(bool bDeleteItems);
    void Append(const CSpecialItemList& other);
    void Add(CSpecialItem* pItem);
    // Appends unless the same item is there already.
    void AddUnique(CSpecialItem* pItem);
    int32_t GetCount() const { return static_cast<int32_t>(m_apItems.size()); }
    // The item at a position from 0; null outside the list.
    CSpecialItem* GetAt(int32_t nIndex) const;

    CSpecialItem* FindByType(int32_t nType) const;
    bool HasType(int32_t nType) const { return FindByType(nType) != nullptr; }
    // Items of the nation that nobody carries.
    int32_t CountUnownedOfNation(int32_t nNationID) const;
    // A random item whose type is not -1 (a list of one item gives it whatever its type); null when
    // the list is empty or no item is eligible.
    CSpecialItem* GetRandom() const;

    // Version 1, the count, then the item types (bReferencesOnly) or the whole item records. The
    // types read in the references-only form wait, unresolved, for ResolveReferences.
    bool Write(CFileStream* pStream, bool bReferencesOnly) const;
    bool Read(CFileStream* pStream, bool bReferencesOnly);
    const std::vector<int32_t>& GetUnresolvedTypes() const { return m_anUnresolvedTypes; }
    // Replaces the types read by the first item of each type in the campaign's list; a type that
    // names no item is dropped.
    void ResolveReferences(const CSpecialItemList& campaignItems);

    // Sorted insertion, each before the first entry whose key compares greater (smaller for the
    // descending orders), else at the end; and the re-sorts built from them, which keep the order
    // of equal keys.
    void InsertSortedByName(CSpecialItem* pItem);
    void InsertSortedByNameDesc(CSpecialItem* pItem);
    void InsertSortedByOwnerName(CSpecialItem* pItem);
    void InsertSortedByOwnerNameDesc(CSpecialItem* pItem);
    void SortByNameAscending();
    void SortByNameDescending();
    void SortByOwnerNameAscending();
    void SortByOwnerNameDescending();

private:
    void Resort(void (CSpecialItemList::*insert)(CSpecialItem*));
    void InsertAt(size_t nIndex, CSpecialItem* pItem);

    std::vector<CSpecialItem*> m_apItems;
    std::vector<int32_t> m_anUnresolvedTypes;
};
