// The nation list's record, its changes, lookups and filters. The orderings are in
// NationListOrder.cpp, the colours and flags in NationListColors.cpp.
#include "nations/NationList.h"

#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <cstring>
#include <memory>

// Each write is attempted even after an earlier one has failed, because &= does not short-circuit;
// the result is true only when all of them succeeded.
bool CNationList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(GetCount());
    for (CNation* pNation : m_nations)
        bOk &= pNation->Write(stream);
    return bOk;
}

bool CNationList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "CNationList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The count is checked against the smallest possible record before any nation is made, so a
    // damaged count cannot start a huge loop.
    if (!STREAM_ReadCount(stream, nCount, CNation::MIN_RECORD_BYTES, "CNationList"))
        return false;
    // The nations stay owned here until the last record has been read. An early return deletes
    // them and leaves m_nations as it was.
    std::vector<std::unique_ptr<CNation>> read;
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<CNation>());
        if (!read.back()->Read(stream))
            return false;
    }
    // From here on the raw pointers in the list are the only hold on the new nations, so the
    // caller has to delete them, for example with Clear(true).
    for (std::unique_ptr<CNation>& pNation : read)
        m_nations.push_back(pNation.release());
    return true;
}

// Other lists may hold the same pointers. After a deleting clear theirs dangle, so temporary lists
// must not be used past it.
void CNationList::Clear(bool bDelete)
{
    if (bDelete)
        for (CNation* pNation : m_nations)
            delete pNation;
    m_nations.clear();
}

void CNationList::Add(CNation* pNation)
{
    // Null is dropped because the walks over the list dereference each entry without a check.
    if (pNation)
        m_nations.push_back(pNation);
}

// Copies the pointers, not the nations: both lists then refer to the same objects.
void CNationList::CopyFrom(const CNationList& other)
{
    if (&other != this)
        m_nations = other.m_nations;
}

void CNationList::Append(const CNationList& other)
{
    // The copy lets a list be appended to itself: inserting a vector's own range can reallocate it
    // and invalidate the iterators. A, B appended to itself gives A, B, A, B; duplicates are kept.
    const std::vector<CNation*> copy = other.m_nations;
    m_nations.insert(m_nations.end(), copy.begin(), copy.end());
}

void CNationList::AddUnique(CNation* pNation)
{
    // Compares pointers, not ids, so two nation objects with the same id both stay.
    if (pNation && std::find(m_nations.begin(), m_nations.end(), pNation) == m_nations.end())
        m_nations.push_back(pNation);
}

void CNationList::RemoveByIDs(const CIntList& ids)
{
    // Takes the pointers out without deleting the nations; the rest keep their order.
    std::erase_if(m_nations, [&](const CNation* pNation) { return ids.Contains(pNation->m_nID); });
}

void CNationList::RemoveArmyFromAll(int32_t nArmyID)
{
    for (CNation* pNation : m_nations)
    {
        pNation->m_listArmies.Remove(nArmyID);
        pNation->m_Intelligence.m_listAllArmies.Remove(nArmyID);
        pNation->m_Intelligence.m_listEnemyArmies.Remove(nArmyID);
        pNation->m_Intelligence.m_listAlliedArmies.Remove(nArmyID);
    }
}

CNation* CNationList::GetAt(int32_t n) const
{
    // Positions count from 1: n = 1 reads index 0 and n = count the last entry, while 0 and count
    // + 1 give null.
    if (n < 1 || n > GetCount())
        return nullptr;
    return m_nations[static_cast<size_t>(n - 1)];
}

CNation* CNationList::FindByID(int32_t nNationID) const
{
    for (CNation* pNation : m_nations)
        if (pNation->m_nID == nNationID)
            return pNation;
    return nullptr;
}

CNation* CNationList::FindByName(const char* pName) const
{
    if (!pName)
        return nullptr;
    for (CNation* pNation : m_nations)
        if (strcmp(pNation->m_strName.GetText(), pName) == 0)
            return pNation;
    return nullptr;
}

CNation* CNationList::GetNext(int32_t nNationID) const
{
    for (size_t i = 0; i < m_nations.size(); ++i)
        if (m_nations[i]->m_nID == nNationID)
            return m_nations[(i + 1) % m_nations.size()];
    return nullptr;
}

int32_t CNationList::GetHighestID(int32_t nNationID) const
{
    int32_t nHighest = 0;
    for (const CNation* pNation : m_nations)
    {
        const int32_t nID = pNation->m_nID;
        // The special id is passed over even when asked for by name, so GetHighestID(61) gives 0.
        // With ids 5, 60 and 61 and -1 as argument, 60 is the highest and is reported as 62.
        if (nID == SPECIAL_NATION_ID || (nNationID != -1 && nID != nNationID))
            continue;
        nHighest = std::max(nHighest, nID);
    }
    return nHighest == RESERVED_HIGHEST_ID ? REPORTED_HIGHEST_ID : nHighest;
}

int32_t CNationList::GetMaxMilitaryPower(int32_t nNationID) const
{
    // Starting at 0 makes 0 the answer when there is no other nation.
    int32_t nMax = 0;
    for (const CNation* pNation : m_nations)
        if (pNation->m_nID != nNationID)
            nMax = std::max(nMax, pNation->GetMilitaryPower());
    return nMax;
}

CNation* CNationList::FindByPower(int32_t nNationID, bool bStrongest) const
{
    CNation* pFound = nullptr;
    for (CNation* pNation : m_nations)
    {
        if (pNation->m_nID == nNationID)
            continue;
        const int32_t nPower = pNation->GetMilitaryPower();
        // The first candidate is taken whatever its power. Later ones must be strictly better,
        // which keeps the first of equals: of powers 5, 9, 9 the strongest is the second nation.
        if (!pFound || (bStrongest ? nPower > pFound->GetMilitaryPower() : nPower < pFound->GetMilitaryPower()))
            pFound = pNation;
    }
    return pFound;
}

CNation* CNationList::FindStrongest(int32_t nNationID) const
{
    return FindByPower(nNationID, true);
}

CNation* CNationList::FindWeakest(int32_t nNationID) const
{
    return FindByPower(nNationID, false);
}

int32_t CNationList::GetTotalMilitaryPower() const
{
    // Summed in 64 bits and clamped, so a total beyond the 32-bit range stops at its limit instead
    // of wrapping to the other sign.
    int64_t nTotal = 0;
    for (const CNation* pNation : m_nations)
        nTotal += pNation->GetMilitaryPower();
    return static_cast<int32_t>(std::clamp<int64_t>(nTotal, INT32_MIN, INT32_MAX));
}

CNation* CNationList::FindNearestCapital(const CPoint2i& point, int32_t nNationID) const
{
    CNation* pNearest = nullptr;
    int64_t nBest = 0;
    for (CNation* pNation : m_nations)
    {
        CPoint2i capital;
        // HasCapital is asked first, so the campaign data is needed only for a nation with a
        // capital. One whose castle yields no map point is passed over too.
        if (pNation->m_nID == nNationID || !pNation->HasCapital() ||
            !pNation->m_pCampaignData->GetCastleMapPoint(pNation->m_nCapitalID, capital))
            continue;
        // Widened before subtracting so that neither the difference nor its square overflows 32
        // bits. Squared distances rank the same as real ones: offsets 3 and 4 give 25, and no root
        // is needed.
        const int64_t dx = static_cast<int64_t>(capital.x) - point.x;
        const int64_t dy = static_cast<int64_t>(capital.y) - point.y;
        const int64_t nDistance = dx * dx + dy * dy;
        if (!pNearest || nDistance < nBest)
        {
            pNearest = pNation;
            nBest = nDistance;
        }
    }
    return pNearest;
}

void CNationList::CollectByRelation(CNationList& out, const CNation* pNation, int32_t nMask) const
{
    // Copied before out is emptied, so that out may be this very list.
    const std::vector<CNation*> nations = m_nations;
    out.m_nations.clear();
    for (CNation* pOther : nations)
        if (pOther->GetRelationFlag(pNation) & nMask)
            out.m_nations.push_back(pOther);
}

void CNationList::CollectByRelationNotInMask(CNationList& out, const CNation* pNation, int32_t nMask) const
{
    // The same copy as in CollectByRelation, whose complement this is: for one mask, each nation
    // lands in exactly one of the two results.
    const std::vector<CNation*> nations = m_nations;
    out.m_nations.clear();
    for (CNation* pOther : nations)
        if ((pOther->GetRelationFlag(pNation) & nMask) == 0)
            out.m_nations.push_back(pOther);
}

void CNationList::CollectByRelationLevel(CNationList& out, const CNation* pNation, int32_t nLevel) const
{
    // Without the copy, passing this list as out would grow the vector while it is being walked.
    const std::vector<CNation*> nations = m_nations;
    for (CNation* pOther : nations)
        if (pOther->GetRelationLevel(pNation) == nLevel)
            out.m_nations.push_back(pOther);
}
