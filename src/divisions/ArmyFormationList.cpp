/*
 * Keeps army formations as pointers in one list and picks the one an army should use: by id,
 * battlefield, unit types, conditions met or at random. GetFormation resolves ids for the other
 * methods, GetFormationType climbs the parent ids to a root, and GetRandomFormation makes the
 * draws. A choice among a subset first gathers pointers in a second list that does not own them.
 * List order matters: searches take the first hit, next and previous step along it, and fallbacks
 * return its first or last entry. Read does not call ResetLinks, so the link pass is left to the
 * caller.
 */
#include "divisions/ArmyFormationList.h"
#include "divisions/FormationRecords.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/StreamLimits.h"

#include <iterator>

namespace
{
// Base record, version, twelve slots, the army-wide values and the slot values C and D.
constexpr DWORD MIN_ARMY_FORMATION_BYTES =
    FORMATION_MIN_RECORD_BYTES + 4 + CArmyFormation::SLOT_COUNT * (8 + 8 + 4 + 4 + 1 + 16) + 4;
// The unit kinds that call for smaller or special formations.
constexpr DWORD SPECIAL_UNIT_BITS = 0x63800000;
// Holds the bits of SPECIAL_UNIT_BITS and also bits 12 to 22.
constexpr DWORD UNIT_KIND_BITS = 0x63fff000;

// How a formation's size class must stand to the wanted one; above and below are strict. The
// header cannot name this enum, so FindFirstMatching takes it as an int.
enum ESizeCompare
{
    SIZE_EQUAL,
    SIZE_ABOVE,
    SIZE_BELOW,
};
} // namespace

CArmyFormationList::~CArmyFormationList()
{
    DeleteAll(m_bOwnsFormations);
}

// The argument alone decides on deletion; m_bOwnsFormations is not consulted. After a call with
// false on an owning list, the formations are the caller's to delete.
void CArmyFormationList::DeleteAll(bool bDeleteFormations)
{
    if (bDeleteFormations)
        for (CArmyFormation* pFormation : m_formations)
            delete pFormation;
    m_formations.clear();
}

// Compares pointers, not ids. A formation that is not in the list is left alone, even with
// bDeleteIt set.
void CArmyFormationList::Remove(CArmyFormation* pFormation, bool bDeleteIt)
{
    for (auto it = m_formations.begin(); it != m_formations.end(); ++it)
        if (*it == pFormation)
        {
            m_formations.erase(it);
            if (bDeleteIt)
                delete pFormation;
            // The erase has invalidated the iterator, so the loop must end here.
            return;
        }
}

void CArmyFormationList::AddTail(CArmyFormation* pFormation)
{
    // Null is kept out because the searches dereference every entry.
    if (pFormation)
        m_formations.push_back(pFormation);
}

CArmyFormation* CArmyFormationList::GetFormation(int32_t nID) const
{
    if (nID == RANDOM_FORMATION_ID)
        return GetRandomFormation(true, true);
    for (CArmyFormation* pFormation : m_formations)
        if (pFormation->m_nID == nID)
            return pFormation;
    return nullptr;
}

int32_t CArmyFormationList::GetHighestID() const
{
    if (m_formations.empty())
        return 0;
    // Starting from the first id instead of 0 keeps the result right for negative ids: -5 and -3
    // give -3.
    int32_t nHighest = m_formations.front()->m_nID;
    for (CArmyFormation* pFormation : m_formations)
        if (pFormation->m_nID > nHighest)
            nHighest = pFormation->m_nID;
    return nHighest;
}

CArmyFormation* CArmyFormationList::GetFirstChild(const CArmyFormation* pFormation) const
{
    if (!pFormation)
        return nullptr;
    for (CArmyFormation* pOther : m_formations)
        if (pOther->m_nParentID == pFormation->m_nID)
            return pOther;
    return nullptr;
}

// With 7 under 4 and 4 under 1, a root with parent -1, formation 7 has type 1. If 1 is not in the
// list, the climb stops at the last formation found and the type is 4.
int32_t CArmyFormationList::GetFormationType(const CArmyFormation* pFormation) const
{
    if (!pFormation)
        return -1;
    // A chain longer than the list has a loop in it (a broken file): it ends where it started over.
    const CArmyFormation* pCurrent = pFormation;
    for (int32_t nSteps = 0; nSteps <= GetCount() && pCurrent->m_nParentID != -1; ++nSteps)
    {
        const CArmyFormation* pParent = GetFormation(pCurrent->m_nParentID);
        if (!pParent)
            break;
        pCurrent = pParent;
    }
    return pCurrent->m_nID;
}

int32_t CArmyFormationList::GetFormationTypeOfID(int32_t nID) const
{
    const CArmyFormation* pFormation = GetFormation(nID);
    return pFormation ? GetFormationType(pFormation) : -1;
}

CArmyFormation* CArmyFormationList::GetRootFormation(CArmyFormation* pFormation) const
{
    if (!pFormation || pFormation->IsRoot())
        return pFormation;
    return GetFormation(GetFormationType(pFormation));
}

// The id is looked up in this list first, so a castle formation's id that the list lacks counts as
// not special.
bool CArmyFormationList::IsSpecialFormation(int32_t nID) const
{
    const CArmyFormation* pFormation = GetFormation(nID);
    return pFormation && pFormation->IsCastleFormation(nID);
}

// Battlefield -1 means no battlefield, and then every base formation qualifies. On a battlefield
// its own default is let in even when special or reserved; other formations must be neither.
bool CArmyFormationList::IsCandidate(const CArmyFormation* pFormation, int32_t nBattlefieldID, int32_t nArmySlot) const
{
    if (!pFormation->IsBase())
        return false;
    if (nBattlefieldID == -1)
        return true;
    int32_t nID = pFormation->m_nID;
    return nID == GetDefaultFormationID(nBattlefieldID, nArmySlot) ||
           (!IsSpecialFormation(nID) && !IsReservedFormation(nID));
}

// With candidates 3, 5 and 9, id 5 gives 9, and id 9 gives 9 again because nothing follows it. An
// id that is no candidate, such as 7, also ends at the last one, 9.
CArmyFormation* CArmyFormationList::GetNextFormation(int32_t nID, int32_t nBattlefieldID, int32_t nArmySlot) const
{
    CArmyFormation* pLast = nullptr;
    bool bFound = false;
    for (CArmyFormation* pFormation : m_formations)
    {
        if (!IsCandidate(pFormation, nBattlefieldID, nArmySlot))
            continue;
        if (bFound)
            return pFormation;
        bFound = pFormation->m_nID == nID;
        pLast = pFormation;
    }
    return pLast;
}

// The mirror of GetNextFormation, walking backwards: the first candidate, or an id that is no
// candidate, gives the first candidate.
CArmyFormation* CArmyFormationList::GetPreviousFormation(int32_t nID, int32_t nBattlefieldID, int32_t nArmySlot) const
{
    CArmyFormation* pFirst = nullptr;
    bool bFound = false;
    for (auto it = m_formations.rbegin(); it != m_formations.rend(); ++it)
    {
        if (!IsCandidate(*it, nBattlefieldID, nArmySlot))
            continue;
        if (bFound)
            return *it;
        bFound = (*it)->m_nID == nID;
        pFirst = *it;
    }
    return pFirst;
}

// Walks all formations, not just candidates: with 3, 5 and 9, id 5 gives 9, while 9 and the absent
// id 7 both give 3.
int32_t CArmyFormationList::GetNextID(int32_t nID) const
{
    if (m_formations.empty())
        return -1;
    for (auto it = m_formations.begin(); it != m_formations.end(); ++it)
    {
        if ((*it)->m_nID != nID)
            continue;
        auto next = std::next(it);
        if (next != m_formations.end())
            return (*next)->m_nID;
        break;
    }
    return m_formations.front()->m_nID;
}

// The filters are preferences, not guarantees. A list of one returns its formation unchecked, and
// when no formation passes, the first in the list is returned, so the result is null only for an
// empty list.
CArmyFormation* CArmyFormationList::GetRandomFormation(bool bRandomSetOnly, bool bExcludeSpecial) const
{
    if (m_formations.empty())
        return nullptr;
    if (m_formations.size() == 1)
        return m_formations.front();
    std::list<CArmyFormation*> candidates;
    for (CArmyFormation* pFormation : m_formations)
    {
        int32_t nID = pFormation->m_nID;
        bool bAllowed = !bExcludeSpecial || (!IsSpecialFormation(nID) && !IsReservedFormation(nID));
        if (bAllowed && (!bRandomSetOnly || IsRandomFormation(nID)))
            candidates.push_back(pFormation);
    }
    int32_t nCount = static_cast<int32_t>(candidates.size());
    if (nCount > 0)
    {
        // Drawn from 1: the first candidate comes only through the swapped bounds of a single one.
        int32_t nIndex = MATH_RandomInRange(1, nCount - 1, 0, __FILE__, __LINE__);
        if (nIndex < nCount)
            return *std::next(candidates.begin(), nIndex);
    }
    return m_formations.front();
}

CArmyFormation* CArmyFormationList::FindFirstMatching(const std::list<CArmyFormation*>& typed, DWORD dwMask,
                                                      int32_t nSizeClass, int nCompare) const
{
    for (CArmyFormation* pFormation : typed)
    {
        // One shared bit is enough to match, and a mask of 0 matches nothing.
        if ((pFormation->m_dwUnitTypeMask & dwMask) == 0)
            continue;
        int32_t nSize = pFormation->m_nSizeClass;
        if ((nCompare == SIZE_EQUAL && nSize == nSizeClass) || (nCompare == SIZE_ABOVE && nSize > nSizeClass) ||
            (nCompare == SIZE_BELOW && nSize < nSizeClass))
            return pFormation;
    }
    return nullptr;
}

// Looks among the formations with the same root for one whose size class suits the mask. Special
// bits lead to smaller classes: from size 4, a mask with one of them asks for a class below 2, a
// mask without them for class 4.
CArmyFormation* CArmyFormationList::FindMatchingFormation(const CArmyFormation* pFormation, DWORD dwMask) const
{
    if (!pFormation)
        return nullptr;
    int32_t nType = pFormation->IsBase() ? pFormation->m_nID : GetFormationType(pFormation);
    int32_t nSize = pFormation->m_nSizeClass;
    if (nSize > 4)
        return nullptr;
    std::list<CArmyFormation*> typed;
    for (CArmyFormation* pOther : m_formations)
        if (GetFormationType(pOther) == nType)
            typed.push_back(pOther);

    bool bNoSpecialBits = (dwMask & SPECIAL_UNIT_BITS) == 0;
    // Only the formation's mask is cut to the kind bits: a dwMask of 0x1000 equals a formation
    // mask of 0x1001, but a dwMask of 0x1001 never compares equal.
    bool bSameKinds = dwMask == (pFormation->m_dwUnitTypeMask & UNIT_KIND_BITS);
    int32_t nWanted = 0;
    switch (nSize)
    {
    case 2:
        nWanted = !bNoSpecialBits ? 1 : bSameKinds ? 3 : 2;
        break;
    case 3:
        if (bNoSpecialBits && bSameKinds)
            return FindFirstMatching(typed, dwMask, 3, SIZE_ABOVE);
        if (bNoSpecialBits)
        {
            nWanted = 3;
            break;
        }
        return FindFirstMatching(typed, dwMask, 2, SIZE_BELOW);
    case 4:
        if (!bNoSpecialBits)
            return FindFirstMatching(typed, dwMask, 2, SIZE_BELOW);
        nWanted = 4;
        break;
    default:
        nWanted = bNoSpecialBits ? 2 : 1;
        break;
    }
    return FindFirstMatching(typed, dwMask, nWanted, SIZE_EQUAL);
}

CArmyFormation* CArmyFormationList::GetFormationOfSize(const CArmyFormation*, DWORD, int32_t) const
{
    return nullptr;
}

// Conditions take precedence over children: a formation that has conditions never falls through to
// its child, even when none is met, and is then returned itself. A target named by two met
// conditions is entered twice in the draw.
CArmyFormation* CArmyFormationList::GetFormationForConditions(CArmyFormation* pFormation,
                                                              const CBattleConditionFormation& situation) const
{
    if (!pFormation)
        return nullptr;
    // Must not own its entries, or its destructor would delete formations that this list still
    // holds.
    CArmyFormationList targets(false);
    if (!pFormation->m_BattleConditions.IsEmpty())
    {
        for (const CBattleConditionFormation* pCondition : pFormation->m_BattleConditions)
        {
            if (!situation.IsMetBy(*pCondition))
                continue;
            CArmyFormation* pTarget = GetFormation(pCondition->m_nTargetFormationID);
            if (pTarget)
                targets.AddTail(pTarget);
        }
    }
    else if (!pFormation->m_ChildIDs.IsEmpty())
    {
        int32_t nFirstChild = -1;
        pFormation->m_ChildIDs.GetAt(1, nFirstChild);
        if (CArmyFormation* pChild = GetFormation(nFirstChild))
            return pChild;
    }
    if (targets.GetCount() > 0)
        return targets.GetRandomFormation(false, true);
    return pFormation;
}

CArmyFormation* CArmyFormationList::GetRandomFormationForUnitTypes(DWORD dwMask, const CPerson*) const
{
    CArmyFormationList matching(false);
    for (CArmyFormation* pFormation : m_formations)
    {
        int32_t nID = pFormation->m_nID;
        if (pFormation->IsBase() && pFormation->MatchesUnitTypes(dwMask) && !IsSpecialFormation(nID) &&
            !IsReservedFormation(nID))
            matching.AddTail(pFormation);
    }
    // The unit types have already narrowed the choice, so the draw does not also ask for the
    // random set; that set serves only when nothing matched.
    if (matching.GetCount() > 0)
        return matching.GetRandomFormation(false, true);
    return GetRandomFormation(true, true);
}

CArmyFormation* CArmyFormationList::GetDefaultFormation(int32_t nBattlefieldID, DWORD dwUnitTypeMask,
                                                        const CPerson* pPerson, int32_t nArmySlot) const
{
    // A map's default formation that this list lacks (one of another civilization) leaves the
    // choice to the list's own formations: an army never goes without one.
    const int32_t nDefault = GetDefaultFormationID(nBattlefieldID, nArmySlot);
    // The battlefield's default comes before the unit types, so it is used even when it does not
    // match dwUnitTypeMask.
    if (nDefault != -1)
        if (CArmyFormation* pDefault = GetFormation(nDefault))
            return pDefault;
    if (dwUnitTypeMask != 0)
        return GetRandomFormationForUnitTypes(dwUnitTypeMask, pPerson);
    return GetRandomFormation(true, true);
}

// Relies on the list being in ascending order already. An equal id goes in front of the old one,
// so GetFormation then finds the newer formation.
void CArmyFormationList::AddSorted(CArmyFormation* pFormation)
{
    if (!pFormation)
        return;
    for (auto it = m_formations.begin(); it != m_formations.end(); ++it)
        if ((*it)->m_nID >= pFormation->m_nID)
        {
            m_formations.insert(it, pFormation);
            return;
        }
    m_formations.push_back(pFormation);
}

// The formation must not be null, since the searches dereference every entry. On false the list
// has not taken it, and it stays with the caller.
bool CArmyFormationList::InsertAfterID(int32_t nID, CArmyFormation* pFormation)
{
    for (auto it = m_formations.begin(); it != m_formations.end(); ++it)
        if ((*it)->m_nID == nID)
        {
            m_formations.insert(std::next(it), pFormation);
            return true;
        }
    return false;
}

// For mask 6, flags 7 match and flags 2 do not; mask 0 matches every formation. The pointers are
// shared with this list, so out should be a list that does not own them.
void CArmyFormationList::CollectByFlags(DWORD dwMask, CArmyFormationList& out) const
{
    bool bAny = false;
    for (CArmyFormation* pFormation : m_formations)
        if ((pFormation->m_dwFlagMask & dwMask) == dwMask)
        {
            out.AddTail(pFormation);
            bAny = true;
        }
    if (!bAny && !m_formations.empty())
        out.AddTail(m_formations.back());
}

void CArmyFormationList::GetRegularFormations(CArmyFormationList& out) const
{
    for (CArmyFormation* pFormation : m_formations)
        if (!pFormation->IsCastleFormation() && !pFormation->IsFieldSpecialFormation() &&
            IsRandomFormation(pFormation->m_nID))
            out.AddTail(pFormation);
}

void CArmyFormationList::GetBaseFormations(CArmyFormationList& out) const
{
    for (CArmyFormation* pFormation : m_formations)
        if (pFormation->IsBase())
            out.AddTail(pFormation);
}

// With parent -1 a base formation ends the climb in GetFormationType at once and so is its own
// type.
void CArmyFormationList::ResetLinks()
{
    for (CArmyFormation* pFormation : m_formations)
        if (pFormation->IsBase())
            pFormation->m_nParentID = -1;
}

bool CArmyFormationList::Write(CFileStream& stream)
{
    return FORMATION_WriteRecords(stream, WRITE_VERSION, m_formations);
}

bool CArmyFormationList::Read(CFileStream& stream)
{
    LOG_Message(25, "Entering CArmyFormationList::Read\n");
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "Error in CArmyFormationList::Read - unknown version (%d)\n", nVersion);
        return false;
    }
    return FORMATION_ReadRecords(stream, m_formations, MIN_ARMY_FORMATION_BYTES, "CArmyFormationList",
                                 [] { return new CArmyFormation(0); });
}
