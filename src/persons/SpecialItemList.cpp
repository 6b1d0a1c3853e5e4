/*
 * Holds pointers to items in order and stores a list either as whole records or as bare item
 * types. Types read in the second form wait in a vector of their own, unseen by GetCount and the
 * searches, until ResolveReferences finds their items in the campaign's list, which must be loaded
 * by then. Sorting rebuilds the list through the sorted insertions. Dropping a list deletes no
 * items; that takes Clear with its flag.
 */
#include "persons/SpecialItemList.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/StreamLimits.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace
{
// The shortest item record: the version and the type and extra of version 1.
constexpr DWORD MIN_ITEM_RECORD_BYTES = 12;

// The view points into the buffer GetName returned and copies nothing, so it is for immediate
// comparison. No owner and no name both give an empty view.
std::u16string_view OwnerName(const CSpecialItem* pItem)
{
    CPerson* pOwner = pItem->GetOwner();
    const WCHAR* pName = pOwner ? pOwner->GetName() : nullptr;
    return pName ? std::u16string_view(pName) : std::u16string_view();
}
} // namespace

void CSpecialItemList::Clear(bool bDeleteItems)
{
    // Each item must be in the list just once here, and the views that hold it must be emptied
    // too, as their pointers lead nowhere afterwards.
    if (bDeleteItems)
        for (CSpecialItem* pItem : m_apItems)
            delete pItem;
    m_apItems.clear();
    m_anUnresolvedTypes.clear();
}

// Takes the items but not the other list's unresolved types, and does not look for duplicates. The
// other list must not be this one: vector::insert does not accept a range of its own elements.
void CSpecialItemList::Append(const CSpecialItemList& other)
{
    m_apItems.insert(m_apItems.end(), other.m_apItems.begin(), other.m_apItems.end());
}

void CSpecialItemList::Add(CSpecialItem* pItem)
{
    // ResolveReferences relies on null being ignored, since FindByType gives null for an unknown
    // type.
    if (pItem)
        m_apItems.push_back(pItem);
}

// Compares pointers, so two different items of one type both get in.
void CSpecialItemList::AddUnique(CSpecialItem* pItem)
{
    if (pItem && std::find(m_apItems.begin(), m_apItems.end(), pItem) == m_apItems.end())
        m_apItems.push_back(pItem);
}

CSpecialItem* CSpecialItemList::GetAt(int32_t nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_apItems[static_cast<size_t>(nIndex)] : nullptr;
}

CSpecialItem* CSpecialItemList::FindByType(int32_t nType) const
{
    for (CSpecialItem* pItem : m_apItems)
        if (pItem->m_nType == nType)
            return pItem;
    return nullptr;
}

// Goes by the item's ids alone, without asking whether the castle is the nation's as IsInNation
// does. With -1 it counts the unassigned items.
int32_t CSpecialItemList::CountUnownedOfNation(int32_t nNationID) const
{
    return static_cast<int32_t>(std::count_if(m_apItems.begin(), m_apItems.end(),
                                              [&](const CSpecialItem* p)
                                              { return p->m_nNationID == nNationID && !p->HasOwner(); }));
}

CSpecialItem* CSpecialItemList::GetRandom() const
{
    if (m_apItems.empty())
        return nullptr;
    if (m_apItems.size() == 1)
        return m_apItems.front();
    // Drawing again until a typed item comes up would never end on a list without one.
    if (std::none_of(m_apItems.begin(), m_apItems.end(), [](const CSpecialItem* p) { return p->m_nType != -1; }))
        return nullptr;
    CSpecialItem* pItem = nullptr;
    do
        pItem = m_apItems[static_cast<size_t>(MATH_RandomInRange(0, GetCount() - 1, 0, __FILE__, __LINE__))];
    while (pItem->m_nType == -1);
    return pItem;
}

bool CSpecialItemList::Write(CFileStream* pStream, bool bReferencesOnly) const
{
    if (!pStream)
        return false;
    // Types still unresolved are written after those of the items and must be in the count, so
    // saving before ResolveReferences loses none: two items and three waiting types give 5. The
    // full form leaves them out.
    int32_t nCount = GetCount() + (bReferencesOnly ? static_cast<int32_t>(m_anUnresolvedTypes.size()) : 0);
    bool bOk = pStream->WriteValue(SPECIALITEMLIST_VERSION) && pStream->WriteValue(nCount);
    for (const CSpecialItem* pItem : m_apItems)
        bOk = bOk && (bReferencesOnly ? pStream->WriteValue(pItem->m_nType) : pItem->Write(pStream));
    if (bReferencesOnly)
        for (int32_t nType : m_anUnresolvedTypes)
            bOk = bOk && pStream->WriteValue(nType);
    return bOk;
}

// Adds to what the list already holds, so clear it first for a fresh load. On failure the entries
// read so far stay.
bool CSpecialItemList::Read(CFileStream* pStream, bool bReferencesOnly)
{
    int32_t nVersion = 0;
    if (!pStream || !pStream->ReadValue(nVersion))
        return false;
    if (nVersion != SPECIALITEMLIST_VERSION)
    {
        LOG_Message(100, "Special item list: unknown version %d.\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    if (!STREAM_ReadCount(*pStream, nCount, bReferencesOnly ? 4 : MIN_ITEM_RECORD_BYTES, "special item list"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        if (bReferencesOnly)
        {
            int32_t nType = 0;
            if (!pStream->ReadValue(nType))
                return false;
            m_anUnresolvedTypes.push_back(nType);
            continue;
        }
        // The smart pointer frees the item if its record fails; after a good read the list takes
        // it over. Its m_pCampaign is still null at this point.
        auto pItem = std::make_unique<CSpecialItem>();
        if (!pItem->Read(pStream))
            return false;
        m_apItems.push_back(pItem.release());
    }
    return true;
}

void CSpecialItemList::ResolveReferences(const CSpecialItemList& campaignItems)
{
    // Items are added in the order the types were read, repeats included: 5, 99, 5 with no item of
    // type 99 gives the item of type 5 twice. Clearing the types makes a second call do nothing.
    for (int32_t nType : m_anUnresolvedTypes)
        Add(campaignItems.FindByType(nType));
    m_anUnresolvedTypes.clear();
}

void CSpecialItemList::InsertAt(size_t nIndex, CSpecialItem* pItem)
{
    m_apItems.insert(m_apItems.begin() + static_cast<std::ptrdiff_t>(nIndex), pItem);
}

// The list must already be in this order. strcmp goes by byte values, so capitals come before
// small letters, and the strict comparison puts an equal name behind those already there.
void CSpecialItemList::InsertSortedByName(CSpecialItem* pItem)
{
    auto it = std::find_if(m_apItems.begin(), m_apItems.end(),
                           [&](const CSpecialItem* p)
                           { return strcmp(p->m_strName.GetText(), pItem->m_strName.GetText()) > 0; });
    m_apItems.insert(it, pItem);
}

void CSpecialItemList::InsertSortedByNameDesc(CSpecialItem* pItem)
{
    auto it = std::find_if(m_apItems.begin(), m_apItems.end(),
                           [&](const CSpecialItem* p)
                           { return strcmp(p->m_strName.GetText(), pItem->m_strName.GetText()) < 0; });
    m_apItems.insert(it, pItem);
}

void CSpecialItemList::InsertSortedByOwnerName(CSpecialItem* pItem)
{
    if (!pItem->GetOwner())
        return m_apItems.push_back(pItem);
    // The owner's name is worked out on every call: keep a copy while the others are asked.
    std::u16string name(OwnerName(pItem));
    // Stopping at the first item without an owner keeps all such items at the end, behind every
    // carried one.
    auto it = std::find_if(m_apItems.begin(), m_apItems.end(),
                           [&](const CSpecialItem* p) { return !p->GetOwner() || OwnerName(p) > name; });
    m_apItems.insert(it, pItem);
}

void CSpecialItemList::InsertSortedByOwnerNameDesc(CSpecialItem* pItem)
{
    // The items nobody carries lead, in the order they came: after the ones already in front.
    if (!pItem->GetOwner())
    {
        auto firstOwned = std::find_if(m_apItems.begin(), m_apItems.end(),
                                       [](const CSpecialItem* p) { return p->GetOwner() != nullptr; });
        m_apItems.insert(firstOwned, pItem);
        return;
    }
    std::u16string name(OwnerName(pItem));
    // The owner test passes over the uncarried items in front; their empty names would compare
    // smaller and stop the search too early. Inserting C into (none, none, B) gives (none, none,
    // C, B).
    auto it = std::find_if(m_apItems.begin(), m_apItems.end(),
                           [&](const CSpecialItem* p) { return p->GetOwner() && OwnerName(p) < name; });
    m_apItems.insert(it, pItem);
}

void CSpecialItemList::Resort(void (CSpecialItemList::*insert)(CSpecialItem*))
{
    std::vector<CSpecialItem*> copy;
    // The insertions work on m_apItems and need it sorted, so it is emptied first and grows in
    // order, one item at a time.
    copy.swap(m_apItems);
    for (CSpecialItem* pItem : copy)
        (this->*insert)(pItem);
}

void CSpecialItemList::SortByNameAscending()
{
    Resort(&CSpecialItemList::InsertSortedByName);
}

void CSpecialItemList::SortByNameDescending()
{
    Resort(&CSpecialItemList::InsertSortedByNameDesc);
}

void CSpecialItemList::SortByOwnerNameAscending()
{
    Resort(&CSpecialItemList::InsertSortedByOwnerName);
}

// This is not the ascending order reversed: items with the same owner name keep their order in
// both.
void CSpecialItemList::SortByOwnerNameDescending()
{
    Resort(&CSpecialItemList::InsertSortedByOwnerNameDesc);
}
