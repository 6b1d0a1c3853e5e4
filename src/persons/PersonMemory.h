// What a person remembers: the last twelve turns of his job, popularity, castle and complaints,
// whom he regards as friend or enemy, the complaints he has voiced, the nations he served before,
// and how much each cause changed his satisfaction and popularity. Owned by value by its person and
// stored inside the person record.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/IntList.h"

class CPerson;
class CPersonCampaign;

class CPersonMemory
{
public:
    static constexpr int32_t WRITE_VERSION = 12;
    // The turn histories keep their newest entries only.
    static constexpr int32_t HISTORY_LENGTH = 12;
    static constexpr int32_t SATISFACTION_CAUSES = 16;
    // Cause 15 lives only in memory: causes 0..14 are stored.
    static constexpr int32_t STORED_SATISFACTION_CAUSES = 15;
    static constexpr int32_t POPULARITY_CAUSES = 9;
    static constexpr int32_t MAX_ENEMIES = 5;

    CPersonMemory();
    CPersonMemory(const CPersonMemory& other) = default;
    CPersonMemory& operator=(const CPersonMemory& other) = default;

    bool Write(CFileStream& stream);
    // Versions 1 to 12, appending to the lists. False on any other version or when a list or value
    // cannot be read; the enclosing person then fails too.
    bool Read(CFileStream& stream);

    // Forgets the turn histories when the person changes nation; friends, enemies, the complaint
    // history, the per-cause sums and the former nations stay.
    void Reset();
    // The turn step: the owner's job, popularity, castle, popularity ratio and (for a governor) his
    // castle's troops and trusted generals, then new per-cause turn slots and the complaint history.
    // Nothing without a nation.
    void RecordTurn(CPersonCampaign* pCampaign, CPerson* pOwner);
    // Appends the id unless present, then keeps the 5 newest.
    void AddEnemy(int32_t nPersonID);
    void AddVoicedComplaint(int32_t nComplaintFlag) { m_lstVoicedComplaints.AddTail(nComplaintFlag); }
    // The complaint flags of this turn without those voiced in the n newest voiced complaints.
    DWORD GetUnvoicedComplaints(int32_t nCount) const;
    // The best-ranked job of the n newest remembered jobs whose rank is above 0 and differs from the
    // current job's; 0 when none, the current job when nothing is remembered.
    int32_t GetBestRecentJob(int32_t nCount) const;
    // How many turns ago (1 = the newest) the best remembered job was held; 0 when the best job's
    // rank is the current job's.
    int32_t GetTurnsSinceBestJob(int32_t nUnused) const;
    // Adds an amount to the running turn slot of a cause (opening it when the list is empty); the
    // all-time sums are the adjusters' own.
    void AddSatisfactionForCause(int32_t nCause, int32_t nAmount);
    void AddPopularityForCause(int32_t nCause, int32_t nAmount);

    int32_t m_nReserved = 0;
    CIntList m_lstJobHistory;
    CIntList m_lstPopularityHistory;
    CIntList m_lstFriendIDs;
    CIntList m_lstEnemyIDs;
    CIntList m_lstVoicedComplaints;
    CIntList m_lstAdviceGiven;
    CIntList m_lstReserved2;
    CIntList m_lstComplaintHistory;
    CIntList m_lstBaseCityHistory;
    CIntList m_lstFollowerHistory;
    CIntList m_lstReserved3;
    CIntList m_lstTroopHistory;
    CIntList m_lstReserved4;
    CIntList m_lstReserved5;
    CIntList m_lstReserved6;
    CIntList m_lstPopularityRatioHistory;
    CIntList m_alstSatisfactionByCause[SATISFACTION_CAUSES];
    int32_t m_anSatisfactionTotalByCause[SATISFACTION_CAUSES] = {};
    CIntList m_alstPopularityByCause[POPULARITY_CAUSES];
    CIntList m_lstReserved7;
    CIntList m_lstReserved8;
    CIntList m_lstReserved9;
    DWORD m_dwComplaintFlags = 0;
    int32_t m_nReserved2 = 0;
    DWORD m_dwRivalFlags = 0;
    // Set by the owning person's constructor; not stored.
    CPerson* m_pOwner = nullptr;
    CIntList m_lstFormerNationIDs;

private:
    bool ReadSatisfactionPairs(CFileStream& stream, int32_t nCauses);
    bool ReadPopularityLists(CFileStream& stream, int32_t nCauses);
    // The best job of the n newest entries (all with n < 0), and its rank through the out value.
    int32_t FindBestJob(int32_t nCount, int32_t nStartJob, int32_t& nBestRank) const;
};
