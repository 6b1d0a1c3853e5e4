/*
 * Keeps division formations, each a layout of battalion slots, and finds them by id, by flags or
 * at random. A slot offset is turned to the division's facing and then, for one formation only,
 * scaled. Lists hold plain pointers: an owning list deletes its formations, while collecting fills
 * views that share them. Parent ids are the source of the family links, and the child lists are
 * derived from them before writing.
 */
#include "divisions/DivFormation.h"
#include "divisions/FormationRecords.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/StreamLimits.h"

#include <cstdio>

namespace
{
// Base record, version, and four points, facings and values.
constexpr DWORD MIN_DIV_FORMATION_BYTES = FORMATION_MIN_RECORD_BYTES + 4 + CDivFormation::SLOT_COUNT * (8 + 8 + 4);
} // namespace

CPoint2i FORMATION_GetDefaultSlotPoint(int32_t nSlot)
{
    // Slots alternate sides as they move outward: 0, 1, 2 and 3 stand at x = 0, -100, 100 and
    // -200.
    int32_t nSign = (nSlot % 2) ? -1 : 1;
    return CPoint2i(nSign * ((nSlot + 1) / 2) * 100, 0);
}

CDivFormation::CDivFormation(int32_t nID) : CFormation(nID)
{
    char szName[NAME_SIZE];
    snprintf(szName, sizeof(szName), "Formation %d", nID);
    SetName(szName);
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
        m_aptSlot[i] = FORMATION_GetDefaultSlotPoint(i);
}

bool CDivFormation::Write(CFileStream& stream)
{
    bool bOk = CFormation::Write(stream);
    bOk &= stream.WriteValue(WRITE_VERSION);
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        bOk &= m_aptSlot[i].Write(stream);
        bOk &= m_aSlotFacing[i].Write(stream);
        bOk &= stream.WriteValue(m_anSlotValue[i]);
    }
    return bOk;
}

bool CDivFormation::Read(CFileStream& stream)
{
    // The slots are read whatever the base record reported.
    bool bBase = CFormation::Read(stream);
    int32_t nVersion = 0;
    // A version that is missing or unknown ends the read before the slots, when the base record
    // has already been read into this formation.
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "Unknown div formation format used\n");
        return false;
    }
    bool bOk = true;
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        bOk &= m_aptSlot[i].Read(stream);
        bOk &= m_aSlotFacing[i].Read(stream);
        bOk &= stream.ReadValue(m_anSlotValue[i]);
    }
    return bBase && bOk;
}

CPoint2i CDivFormation::GetSlotOffset(int32_t nSlot, const COrientation& facing, float fScale) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return CPoint2i(0, 0);
    return GetSlotOffset(nSlot, CSlotTurn(facing), fScale);
}

CPoint2i CDivFormation::GetSlotOffset(int32_t nSlot, const CSlotTurn& turn, float fScale) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return CPoint2i(0, 0);
    // With a scale of 1.5 the default distance of slot 3 grows from 200 to 300 in formation 5 and
    // stays 200 in the others.
    if (m_nID != SCALED_FORMATION_ID)
        fScale = 1.0f;
    return turn.Turn(m_aptSlot[nSlot]).GetScaled(fScale);
}

COrientation CDivFormation::GetSlotFacing(int32_t nSlot, const COrientation& facing) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return facing;
    return m_aSlotFacing[nSlot] + facing;
}

int32_t CDivFormation::GetFirstChildID() const
{
    int32_t nFirst = 0;
    m_ChildIDs.GetAt(1, nFirst);
    return nFirst;
}

CDivFormationList::~CDivFormationList()
{
    DeleteAll(m_bOwnsFormations);
}

void CDivFormationList::DeleteAll(bool bDeleteFormations)
{
    // The argument decides, not m_bOwnsFormations: true on a view would delete formations another
    // list still holds.
    if (bDeleteFormations)
        for (CDivFormation* pFormation : m_formations)
            delete pFormation;
    m_formations.clear();
}

void CDivFormationList::AddTail(CDivFormation* pFormation)
{
    if (pFormation)
        m_formations.push_back(pFormation);
}

CDivFormation* CDivFormationList::GetFormation(int32_t nID) const
{
    for (CDivFormation* pFormation : m_formations)
        if (pFormation->m_nID == nID)
            return pFormation;
    return nullptr;
}

CDivFormation* CDivFormationList::GetRandomFormation() const
{
    if (m_formations.empty())
        return nullptr;
    // Both ends of the range are included, hence the count less one; an empty list has returned
    // already and draws no number.
    int32_t nIndex = MATH_RandomInRange(0, GetCount() - 1, 0, __FILE__, __LINE__);
    auto it = m_formations.begin();
    std::advance(it, nIndex);
    return *it;
}

int32_t CDivFormationList::GetNextID(int32_t nID) const
{
    if (m_formations.empty())
        return -1;
    for (auto it = m_formations.begin(); it != m_formations.end(); ++it)
    {
        // The last formation and an id the list lacks both end up with the first id: with 8, 5, 12
        // the id after 12 is 8.
        if ((*it)->m_nID != nID)
            continue;
        auto next = std::next(it);
        if (next != m_formations.end())
            return (*next)->m_nID;
        break;
    }
    return m_formations.front()->m_nID;
}

int32_t CDivFormationList::GetPreviousID(int32_t nID) const
{
    if (m_formations.empty())
        return -1;
    for (auto it = m_formations.begin(); it != m_formations.end(); ++it)
    {
        if ((*it)->m_nID != nID)
            continue;
        if (it != m_formations.begin())
            return (*std::prev(it))->m_nID;
        break;
    }
    return m_formations.back()->m_nID;
}

int32_t CDivFormationList::GetDefaultID() const
{
    if (GetFormation(DEFAULT_FORMATION_ID))
        return DEFAULT_FORMATION_ID;
    return m_formations.empty() ? -1 : m_formations.front()->m_nID;
}

void CDivFormationList::CollectByFlags(DWORD dwMask, CDivFormationList& out, bool bRootsOnly) const
{
    // A mask of 0 matches every formation, which GetStandardFormations uses. out must be another
    // list, because appending to the list being walked would never reach its end.
    for (CDivFormation* pFormation : m_formations)
        if ((pFormation->m_dwFlagMask & dwMask) == dwMask && (!bRootsOnly || pFormation->IsRoot()))
            out.AddTail(pFormation);
}

CDivFormation* CDivFormationList::GetRandomFormationForUnitTypes(DWORD dwMask) const
{
    if (m_formations.empty())
        return nullptr;
    // This must be a view, or its destructor would delete formations still held here.
    CDivFormationList matching(false);
    for (CDivFormation* pFormation : m_formations)
        if (pFormation->MatchesUnitTypes(dwMask))
            matching.AddTail(pFormation);
    CDivFormation* pChosen = matching.GetRandomFormation();
    return pChosen ? pChosen : m_formations.front();
}

void CDivFormationList::RebuildChildLists()
{
    // All lists are emptied before any is filled, since a child may stand before its parent in the
    // list; clearing in the second loop would lose children already added.
    for (CDivFormation* pFormation : m_formations)
        pFormation->m_ChildIDs.Clear();
    for (CDivFormation* pChild : m_formations)
    {
        if (pChild->m_nParentID < 0)
            continue;
        CDivFormation* pParent = GetFormation(pChild->m_nParentID);
        // A parent id that no formation has is passed over, and a repeated child id is entered
        // once.
        if (pParent && !pParent->m_ChildIDs.Contains(pChild->m_nID))
            pParent->m_ChildIDs.Add(pChild->m_nID);
    }
}

bool CDivFormationList::Write(CFileStream& stream)
{
    RebuildChildLists();
    return FORMATION_WriteRecords(stream, WRITE_VERSION, m_formations);
}

bool CDivFormationList::Read(CFileStream& stream)
{
    LOG_Message(25, "Entering CDivFormationlist::Read\n");
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "Error in CDivFormationlist::Read - unknown version (%d)\n", nVersion);
        return false;
    }
    // The smallest record is the base minimum plus 84 bytes: 4 for the version and 20 for each of
    // the four slots.
    return FORMATION_ReadRecords(stream, m_formations, MIN_DIV_FORMATION_BYTES, "CDivFormationList",
                                 [] { return new CDivFormation(0); });
}
