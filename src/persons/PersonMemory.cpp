/*
 * Keeps a person's turn-by-turn record in lists whose newest entry is the tail, and answers
 * questions about past jobs and unvoiced complaints by walking them backwards. During a turn the
 * adders sum amounts into the last slot of a cause's list; RecordTurn then appends the owner's
 * state, opens fresh zero slots and trims the histories to HISTORY_LENGTH. The job queries compare
 * the history with the current job through m_pOwner, and a null owner counts as job or rank 0.
 * Write and Read share one fixed field order, with Read stopping early for older versions.
 */
#include "persons/PersonMemory.h"

#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
constexpr int32_t MEMORY_OLDEST_VERSION = 1;
// Causes of satisfaction whose turn slots the editions without messengers keep.
constexpr int32_t OTHER_EDITIONS_SATISFACTION_CAUSES = 9;
// Below this popularity the ratio against the starting popularity counts as full.
constexpr int32_t RATIO_POPULARITY_THRESHOLD = 250;

// Drops the oldest entries while the list holds more than n (every person's histories, each turn:
// in place, not made again).
void KeepNewest(CIntList& list, int32_t n)
{
    // A negative n counts as 0, so the loop ends at an empty list and RemoveHead is not called on
    // one.
    while (list.GetCount() > std::max(n, 0))
        list.RemoveHead();
}

// The running turn slot is the last entry; an empty list gets its first slot.
void AddToTurnSlot(CIntList& list, int32_t nAmount)
{
    // A cause's list can be empty before the first RecordTurn. With slots 4, 0 an amount of 3
    // gives 4, 3; an empty list becomes 3.
    if (list.IsEmpty())
        list.AddTail(0);
    list.AddToTail(nAmount);
}

void AppendToHistory(CIntList& list, int32_t nValue)
{
    list.AddTail(nValue);
    KeepNewest(list, CPersonMemory::HISTORY_LENGTH);
}

void RemoveOldest(CIntList& list)
{
    if (!list.IsEmpty())
        KeepNewest(list, list.GetCount() - 1);
}

// The n newest entries, newest first, read in place (the job and complaint lists are read for every
// person every month).
class CNewestFirst
{
public:
    // The list is held by reference, so it must outlive the view and stay unchanged while a loop
    // runs over it.
    CNewestFirst(const CIntList& list, int32_t nCount) : m_list(list), m_nCount(nCount) {}

    class CIterator
    {
    public:
        CIterator(std::list<int32_t>::const_reverse_iterator it, int32_t nLeft) : m_it(it), m_nLeft(nLeft) {}
        int32_t operator*() const { return *m_it; }
        CIterator& operator++()
        {
            ++m_it;
            --m_nLeft;
            return *this;
        }
        // The walk ends when the count reaches 0 or the list runs out, whichever comes first. A
        // count of 3 over 2 entries stops at rend; a count of -1 only moves further from 0, so it
        // takes the whole list.
        bool operator!=(const CIterator& other) const { return m_nLeft != 0 && m_it != other.m_it; }

    private:
        std::list<int32_t>::const_reverse_iterator m_it;
        int32_t m_nLeft;
    };

    CIterator begin() const { return CIterator(m_list.rbegin(), m_nCount < 0 ? -1 : m_nCount); }
    CIterator end() const { return CIterator(m_list.rend(), 0); }

private:
    const CIntList& m_list;
    int32_t m_nCount;
};

CNewestFirst NewestFirst(const CIntList& list, int32_t nCount)
{
    return CNewestFirst(list, nCount);
}

bool WriteLists(CFileStream& stream, std::initializer_list<const CIntList*> lists)
{
    // The &= does not short-circuit: after a failed list the rest are still attempted, and the
    // result tells only whether all succeeded.
    bool bOk = true;
    for (const CIntList* pList : lists)
        bOk &= pList->Write(stream);
    return bOk;
}

bool ReadLists(CFileStream& stream, std::initializer_list<CIntList*> lists)
{
    for (CIntList* pList : lists)
        if (!pList->Read(stream))
            return false;
    return true;
}
} // namespace

CPersonMemory::CPersonMemory() = default;

bool CPersonMemory::Write(CFileStream& stream)
{
    // This order is the record format and must match Read field by field. A new field belongs
    // after m_dwRivalFlags, with a raised WRITE_VERSION and its own version check in Read; put
    // anywhere else, it would shift what older records hold.
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(m_nReserved);
    bOk &= WriteLists(stream, {&m_lstJobHistory, &m_lstPopularityHistory, &m_lstFriendIDs, &m_lstEnemyIDs,
                               &m_lstVoicedComplaints, &m_lstBaseCityHistory, &m_lstFollowerHistory, &m_lstReserved3,
                               &m_lstTroopHistory, &m_lstReserved4, &m_lstReserved5, &m_lstReserved6,
                               &m_lstPopularityRatioHistory, &m_lstReserved7, &m_lstReserved8, &m_lstReserved9});
    bOk &= stream.WriteValue(m_dwComplaintFlags);
    bOk &= stream.WriteValue(m_nReserved2);
    bOk &= m_lstComplaintHistory.Write(stream);
    for (int32_t i = 0; i < STORED_SATISFACTION_CAUSES; ++i)
    {
        bOk &= m_alstSatisfactionByCause[i].Write(stream);
        bOk &= stream.WriteValue(m_anSatisfactionTotalByCause[i]);
    }
    for (CIntList& list : m_alstPopularityByCause)
        bOk &= list.Write(stream);
    bOk &= WriteLists(stream, {&m_lstFormerNationIDs, &m_lstAdviceGiven, &m_lstReserved2});
    bOk &= stream.WriteValue(m_dwRivalFlags);
    return bOk;
}

bool CPersonMemory::Read(CFileStream& stream)
{
    // Fields that a version lacks keep the value they had before the call, and after a failure
    // those already read stay changed.
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < MEMORY_OLDEST_VERSION || nVersion > WRITE_VERSION)
        return false;
    if (!stream.ReadValue(m_nReserved) ||
        !ReadLists(stream, {&m_lstJobHistory, &m_lstPopularityHistory, &m_lstFriendIDs, &m_lstEnemyIDs,
                            &m_lstVoicedComplaints, &m_lstBaseCityHistory, &m_lstFollowerHistory, &m_lstReserved3,
                            &m_lstTroopHistory, &m_lstReserved4, &m_lstReserved5, &m_lstReserved6,
                            &m_lstPopularityRatioHistory, &m_lstReserved7, &m_lstReserved8, &m_lstReserved9}))
        return false;
    if (nVersion == 1)
        return true;
    if (!stream.ReadValue(m_dwComplaintFlags))
        return false;
    if (nVersion == 2)
        return true;
    if (!stream.ReadValue(m_nReserved2) || !m_lstComplaintHistory.Read(stream))
        return false;
    if (nVersion == 3)
        return true;
    // Versions 4 to 10 grew the per-cause records step by step.
    const int32_t nSatisfactionCauses = nVersion <= 7 ? 9 : (nVersion <= 9 ? 10 : STORED_SATISFACTION_CAUSES);
    // Version 8 reads 10 pairs here and 8 popularity lists below; version 10 reads 15 and 9.
    // Causes past the count are left as they are.
    if (!ReadSatisfactionPairs(stream, nSatisfactionCauses))
        return false;
    // This pair lies between the satisfaction and the popularity records, so it has to be consumed
    // even though it is thrown away; otherwise the popularity lists would be read from the wrong
    // place.
    if (nVersion <= 6)
    {
        // A list and a value that these versions kept and that nothing uses any more.
        CIntList dropped;
        int32_t nDropped = 0;
        if (!dropped.Read(stream) || !stream.ReadValue(nDropped))
            return false;
    }
    if (nVersion == 4)
        return true;
    if (!ReadPopularityLists(stream, nVersion <= 9 ? 8 : POPULARITY_CAUSES))
        return false;
    if (nVersion >= 9 && !m_lstFormerNationIDs.Read(stream))
        return false;
    if (nVersion >= 11 && !ReadLists(stream, {&m_lstAdviceGiven, &m_lstReserved2}))
        return false;
    if (nVersion >= 12 && !stream.ReadValue(m_dwRivalFlags))
        return false;
    return true;
}

bool CPersonMemory::ReadSatisfactionPairs(CFileStream& stream, int32_t nCauses)
{
    for (int32_t i = 0; i < nCauses; ++i)
        if (!m_alstSatisfactionByCause[i].Read(stream) || !stream.ReadValue(m_anSatisfactionTotalByCause[i]))
            return false;
    return true;
}

bool CPersonMemory::ReadPopularityLists(CFileStream& stream, int32_t nCauses)
{
    for (int32_t i = 0; i < nCauses; ++i)
        if (!m_alstPopularityByCause[i].Read(stream))
            return false;
    return true;
}

void CPersonMemory::Reset()
{
    m_dwComplaintFlags = 0;
    m_dwRivalFlags = 0;
    for (CIntList* pList :
         {&m_lstJobHistory, &m_lstPopularityHistory, &m_lstVoicedComplaints, &m_lstAdviceGiven, &m_lstReserved2,
          &m_lstReserved3, &m_lstReserved4, &m_lstReserved5, &m_lstReserved6, &m_lstReserved7, &m_lstReserved8,
          &m_lstBaseCityHistory, &m_lstFollowerHistory, &m_lstTroopHistory, &m_lstPopularityRatioHistory})
        pList->Clear();
}

// Each call counts as one turn. A second call in the same turn would add duplicate entries and
// shift the ages that GetTurnsSinceBestJob reports.
void CPersonMemory::RecordTurn(CPersonCampaign* pCampaign, CPerson* pOwner)
{
    if (!pOwner || !pOwner->GetNation())
        return;
    AppendToHistory(m_lstJobHistory, pOwner->m_dwJob);
    const int32_t nPopularity = pOwner->GetPopularity();
    AppendToHistory(m_lstPopularityHistory, nPopularity);
    AppendToHistory(m_lstBaseCityHistory, pOwner->m_nBaseCityID);
    int32_t nRatio = 100;
    if (nPopularity >= RATIO_POPULARITY_THRESHOLD)
    {
        // A popularity of 300 against a start of 399 gives 300 * 100 / 400 = 75. The added 1
        // avoids dividing by zero for a start of 0, and clamping before the cast keeps the value
        // within the integer's range.
        double dRatio = std::trunc(nPopularity * 100.0 / (static_cast<double>(pOwner->m_nStartPopularity) + 1.0));
        nRatio = static_cast<int32_t>(std::clamp(dRatio, -100.0, 100.0));
    }
    AppendToHistory(m_lstPopularityRatioHistory, nRatio);
    // Only turns as governor add to the troop and follower histories, so their entries need not
    // line up with those of the job history.
    if (pCampaign && pCampaign->IsCastleGovernor(*pOwner))
    {
        CPersonList castlePersons;
        pCampaign->CollectCastlePersons(*pOwner, castlePersons);
        AppendToHistory(m_lstTroopHistory,
                        castlePersons.GetTotalGeneralTroops(false) + pCampaign->GetCastleSoldierCount(*pOwner));
        int32_t nFollowers = 0;
        for (const CPerson* pPerson : castlePersons)
            if (pPerson->m_dwJob == PERSON_JOB_GENERAL && pOwner->TrustsPerson(*pPerson))
                ++nFollowers;
        AppendToHistory(m_lstFollowerHistory, nFollowers);
    }
    const bool bMessengerEdition = (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
    const int32_t nCauses = bMessengerEdition ? STORED_SATISFACTION_CAUSES : OTHER_EDITIONS_SATISFACTION_CAUSES;
    // The zero becomes the running slot for the amounts of the coming turn; the slot before it is
    // then closed. Cause 15 gets no new slot here, nor do causes 9 to 14 in the other editions, so
    // their amounts keep adding up in the last slot they have.
    for (int32_t i = 0; i < nCauses; ++i)
        AppendToHistory(m_alstSatisfactionByCause[i], 0);
    for (CIntList& list : m_alstPopularityByCause)
        AppendToHistory(list, 0);
    m_lstComplaintHistory.AddTail(static_cast<int32_t>(m_dwComplaintFlags));
    // The complaint history sets the pace: advice loses its oldest entry only when a complaint
    // entry goes. Reset clears the advice but not the complaints, so the lengths can differ, and
    // RemoveOldest passes over an empty list.
    while (m_lstComplaintHistory.GetCount() > HISTORY_LENGTH)
    {
        RemoveOldest(m_lstComplaintHistory);
        RemoveOldest(m_lstAdviceGiven);
        RemoveOldest(m_lstReserved2);
    }
}

void CPersonMemory::AddEnemy(int32_t nPersonID)
{
    // An enemy already listed keeps his place and is not made the newest, so he can still be the
    // next to drop out.
    if (!m_lstEnemyIDs.Contains(nPersonID))
        m_lstEnemyIDs.AddTail(nPersonID);
    KeepNewest(m_lstEnemyIDs, MAX_ENEMIES);
}

DWORD CPersonMemory::GetUnvoicedComplaints(int32_t nCount) const
{
    DWORD dwFlags = m_dwComplaintFlags;
    // Flags 0x7 with 0x2 and 0x4 among the voiced entries leave 0x1. A count of 0 removes nothing,
    // a negative one looks at all entries.
    for (int32_t nVoiced : NewestFirst(m_lstVoicedComplaints, nCount))
        dwFlags &= ~static_cast<DWORD>(nVoiced);
    return dwFlags;
}

int32_t CPersonMemory::FindBestJob(int32_t nCount, int32_t nStartJob, int32_t& nBestRank) const
{
    const int32_t nCurrentRank = m_pOwner ? m_pOwner->GetJobRank() : 0;
    int32_t nBest = nStartJob;
    nBestRank = CPerson::GetRankOfJob(nStartJob);
    // The start job's rank is the bar to beat, and the strict comparison lets the newest of
    // equally ranked jobs win.
    for (int32_t nJob : NewestFirst(m_lstJobHistory, nCount))
    {
        int32_t nRank = CPerson::GetRankOfJob(nJob);
        if (nRank > 0 && nRank != nCurrentRank && nRank > nBestRank)
        {
            nBest = nJob;
            nBestRank = nRank;
        }
    }
    return nBest;
}

int32_t CPersonMemory::GetBestRecentJob(int32_t nCount) const
{
    if (m_lstJobHistory.IsEmpty())
        return m_pOwner ? m_pOwner->m_dwJob : 0;
    int32_t nBestRank = 0;
    return FindBestJob(nCount, 0, nBestRank);
}

int32_t CPersonMemory::GetTurnsSinceBestJob(int32_t) const
{
    const int32_t nCurrentJob = m_pOwner ? m_pOwner->m_dwJob : 0;
    int32_t nBestRank = 0;
    // Starting from the current job means that only a higher rank can replace it, so an unchanged
    // rank below tells that nothing better is remembered.
    FindBestJob(-1, nCurrentJob, nBestRank);
    if (nBestRank == CPerson::GetRankOfJob(nCurrentJob))
        return 0;
    int32_t nTurns = 0;
    // With ranks 5, 7, 3, 3 from oldest to newest and a current rank of 3, the best is 7 and the
    // walk 3, 3, 7 returns 3.
    for (int32_t nJob : NewestFirst(m_lstJobHistory, -1))
    {
        ++nTurns;
        if (CPerson::GetRankOfJob(nJob) == nBestRank)
            return nTurns;
    }
    return 0;
}

void CPersonMemory::AddSatisfactionForCause(int32_t nCause, int32_t nAmount)
{
    // A cause out of range is ignored without a sign to the caller.
    if (nCause >= 0 && nCause < SATISFACTION_CAUSES)
        AddToTurnSlot(m_alstSatisfactionByCause[nCause], nAmount);
}

void CPersonMemory::AddPopularityForCause(int32_t nCause, int32_t nAmount)
{
    if (nCause >= 0 && nCause < POPULARITY_CAUSES)
        AddToTurnSlot(m_alstPopularityByCause[nCause], nAmount);
}
