// The container of characters: an ordered sequence of persons. The campaign's master list owns its
// persons and is emptied with deletion; every other list (a castle's, a nation's, a world army's, a
// screen's selection, the lobby's) is a view. A person is deleted only when the caller asks for it.
//
// Stored whole (version 1, the count, the person records) or by id (version 1, the count, the ids,
// resolved after loading). The whole form is also the person-list file and the lobby's message,
// which the packer makes and reads in memory with exactly the file's bytes.
#pragma once

#include "foundation/FileStream.h"

#include <cstdint>
#include <map>
#include <vector>

class CPerson;

class CPersonList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    // The largest packed list the unpacker takes.
    static constexpr int32_t MAX_PACKED_BYTES = 64 * 1024 * 1024;
    // The most persons a packed list may bring: a lobby army holds at most 12 generals, so a larger
    // count is refused before any person is made.
    static constexpr int32_t MAX_PACKED_PERSONS = 12;

    CPersonList();
    // The same entries in the same order; the persons are shared.
    CPersonList(const CPersonList& other);
    CPersonList& operator=(const CPersonList& other);
    // Frees the list's own links; the persons are untouched.
    virtual ~CPersonList();

    // Version 1, then every person's whole record, or only the ids with bIDsOnly. In the id form the
    // ids held are written (asked for whole records, an empty list and false). False when the
    // stream refused a write.
    virtual bool Write(CFileStream& stream, bool bIDsOnly);
    // Version 1, appending to the entries. In whole mode each person is built with full
    // initialisation and reads himself; a record that fails fails the list and nothing is appended.
    // In the id form each non-zero id is kept until ConvertLinkIDsToRealPointers.
    virtual bool Read(CFileStream& stream, bool bIDsOnly);
    // Each id held becomes the person of the map; ids the map lacks are dropped.
    void ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons);
    bool IsIDForm() const { return m_bIDForm; }
    const std::vector<int32_t>& GetIDs() const { return m_ids; }

    // The list as the lobby's message: the bytes of a person-list file.
    int32_t GetPackedSize();
    // The first nSize bytes of the packed list into the buffer.
    void PackToBuffer(void* pBuffer, int32_t nSize);
    // Appends the persons of a packed list. False, appending nothing, on a null or empty buffer, one
    // larger than MAX_PACKED_BYTES, a count above MAX_PACKED_PERSONS, bytes that do not read as a
    // list, or bytes left after it.
    bool UnpackFromBuffer(const void* pBuffer, int32_t nSize);

    // With bDelete every person is destroyed; then the list is empty.
    void Clear(bool bDelete);
    // Removes every entry equal to p; with bDelete p is destroyed, in the list or not.
    void Remove(CPerson* pPerson, bool bDelete);
    // A null person removes every null entry instead of being added.
    void Add(CPerson* pPerson);
    void AddFront(CPerson* pPerson);
    // Inserts before the n-th entry (0-based); appended when n is past the end.
    void InsertAt(int32_t n, CPerson* pPerson);
    CPerson* PopFront();
    // The non-null entries of the other list; a null list does nothing.
    void Append(const CPersonList* pOther);
    // As Append, through a copy taken first, so a list may be appended to itself.
    void AppendCopyOf(const CPersonList* pOther);
    void CopyFrom(const CPersonList& other);
    void Assign(const CPersonList* pOther);
    // Keeps the first entry of each person id.
    void RemoveDuplicateIDs();

    // Without bAliveOnly the number of entries; otherwise the living, and with bPresentAdultsOnly the
    // living adults at home.
    int32_t GetCount(bool bAliveOnly = false, bool bPresentAdultsOnly = false) const;
    // The n-th person (1-based); null outside 1..count.
    CPerson* GetAt(int32_t n) const;
    CPerson* FindByID(int32_t nID) const;
    // The person of the highest virtue, the first of them on a tie; null for an empty list.
    CPerson* FindHighestVirtue() const;
    // The largest id of a nation's persons (-1: every nation), starting from 0.
    int32_t GetHighestIDOfNation(int32_t nNationID) const;
    // A person drawn from the default stream, skipping persons without an id (-1); null when the
    // list is empty or none has an id.
    CPerson* GetRandom() const;
    bool HasDuplicateIDs() const;
    CPerson* FindMostVirtuous() const;
    // Persons aged 15 or more with at least nMinTroops troops (alive with bAliveOnly) whose job is a
    // general, ruler or governor.
    int32_t CountCommandersWithTroops(int32_t nMinTroops, bool bAliveOnly) const;

    int32_t GetTotalGeneralTroops(bool bPresentOnly) const;
    int32_t GetTotalGeneralTroopsType2() const;
    int32_t GetTotalGeneralTroopsType3() const;

    void BackupAllTables();
    void UpdateDerivedTraitsAll();
    void ClearAssignedMarks();

    // Selections, appended to out in this list's order.
    void CollectByJob(int32_t nMask, CPersonList* pOut) const;
    void CollectByCategory(int32_t nMask, CPersonList* pOut) const;
    void CollectByStatusFlags(int32_t nMask, CPersonList* pOut) const;
    // Those who wish to speak to the ruler (advice, complaint: the talk bits of the same flags).
    void CollectByTalkFlag(int32_t nMask, CPersonList* pOut) const { CollectByStatusFlags(nMask, pOut); }
    void CollectLoyalMembers(CPersonList* pOut, bool bPresentAdultsOnly, bool bIncludeVisitorsAndNinjas,
                             int32_t nMinLoyalty) const;
    void CollectListedPersonsOfNation(CPersonList* pOut, int32_t nNationID, bool bAdultsOnly) const;

    // Followers of a leader (his commander id, aged 15 at the year, alive, captains only with
    // bCaptainsOnly), placed by job rank; a null leader collects nothing.
    void CollectFollowersOf(CPerson* pLeader, CPersonList* pOut, int32_t nYear, bool bCaptainsOnly) const;
    // The followers of a leader id placed into out by job rank, without duplicates, cut to maxCount.
    void CollectTopFollowers(int32_t nLeaderID, int32_t nMaxCount, CPersonList* pOut) const;

    // Sorted insertion by job rank, highest first: before the first entry of lower rank, or of equal
    // rank when the person is notable (HasStatAbove 90); else appended. The ascending twin inserts
    // before the first of higher rank, or of equal rank when he is not notable.
    void InsertSortedByJobRank(CPerson* pPerson);
    // Sorted insertion by id, lowest first: before the first entry of a higher id.
    void InsertSortedByID(CPerson* pPerson);
    void InsertByJobRankAsc(CPerson* pPerson);
    // Re-sorts by re-inserting every entry in order.
    void SortByJobRankDesc();
    void SortByJobRankAsc();

    // Totals and passes of the person rules (PersonListRules.cpp).
    int32_t GetTotalStrength() const;
    int32_t GetMilitaryPower() const;
    int32_t GetTotalTroopsOfType(int32_t nUnitType, bool bPresentOnly) const;
    int32_t CountAbleToLead(int32_t nUnitType, bool bFlag) const;
    void AdjustSatisfactionAll(int32_t nAmount, int32_t nCause) const;
    void AdjustSatisfactionBelowPopularity(int32_t nAmount, int32_t nThreshold, int32_t nCause) const;
    void ChooseBestUnitTypeAll() const;
    // Wounds every person of the list as it was at the start; a person whom an earlier wound's death
    // took away (a ruler's consort) is skipped, never touched after his deletion.
    bool ApplyDamageToAll(double dFraction, int32_t nMode) const;
    CPerson* MakeFollowersOf(CPerson* pLeader) const;
    void CollectOfUnitTypeByStrength(CPersonList* pOut, int32_t nUnitType) const;
    CPerson* PickCommanderForUnitType(int32_t nUnitType, int32_t nMinTroops, bool bPreferSameType) const;

    // Sort orders (PersonListSort.cpp): each re-inserts the entries in order, so equal keys keep
    // their order; null entries are dropped.
    void SortByNameAsc();
    void SortByNameDesc();
    void SortByLocationAsc(bool bGroupByPost);
    void SortByLocationDesc(bool bGroupByPost);
    void SortByStatusHomeFirst();
    void SortByStatusAwayFirst();
    void SortByPopularityAsc();
    void SortByPopularityDesc();
    void SortByPopularityDesc2() { SortByPopularityDesc(); }
    void SortByLoyaltyAsc();
    void SortByLoyaltyDesc();
    void SortByLeadershipAsc(bool bWithItems);
    void SortByLeadershipDesc(bool bWithItems);
    void SortByCombatSkillAsc(bool bWithItems);
    void SortByCombatSkillDesc(bool bWithItems);
    void SortByIntelligenceAsc(bool bWithItems);
    void SortByIntelligenceDesc(bool bWithItems);
    void SortByPoliticalSkillAsc();
    void SortByPoliticalSkillDesc();
    void SortByPoliticalSkillDesc2() { SortByPoliticalSkillDesc(); }
    void SortByPoliticalSkillDesc3() { SortByPoliticalSkillDesc(); }
    void SortByPoliticsDesc() { SortByPoliticalSkillDesc(); }
    void SortByAgeAsc();
    void SortByAgeDesc(int32_t nYear);
    void SortByVirtueAsc();
    void SortByVirtueDesc();
    void SortByCharismaAsc();
    void SortByDivisionSkillAsc(int32_t nDivisionType);
    void SortByDivisionSkillDesc(int32_t nDivisionType);
    // The same for each division type (0 spearmen, 1 swordsmen, 2 cavalry, 3 rifles, 4 archers),
    // as the lobby's column headers name them.
    void SortByDivisionSkill0Asc() { SortByDivisionSkillAsc(0); }
    void SortByDivisionSkill0Desc() { SortByDivisionSkillDesc(0); }
    void SortByDivisionSkill1Asc() { SortByDivisionSkillAsc(1); }
    void SortByDivisionSkill1Desc() { SortByDivisionSkillDesc(1); }
    void SortByDivisionSkill2Asc() { SortByDivisionSkillAsc(2); }
    void SortByDivisionSkill2Desc() { SortByDivisionSkillDesc(2); }
    void SortByDivisionSkill3Asc() { SortByDivisionSkillAsc(3); }
    void SortByDivisionSkill3Desc() { SortByDivisionSkillDesc(3); }
    void SortByDivisionSkill4Asc() { SortByDivisionSkillAsc(4); }
    void SortByDivisionSkill4Desc() { SortByDivisionSkillDesc(4); }
    void SortByBraveryAsc();
    void SortByBraveryDesc();
    void SortByBattleCountAsc();
    void SortByBattleCountDesc();
    void SortByFlagCountAsc();
    void SortByFlagCountDesc();
    void SortByHeadCountAsc();
    void SortByHeadCountDesc();
    void SortByBackgroundAsc();
    void SortByBackgroundDesc();
    void SortByMissionSuccessAsc();
    void SortByMissionSuccessDesc();
    void SortByCurrentMissionAsc();
    void SortByCurrentMissionDesc();
    void SortBySpouseNameAsc();
    void SortBySpouseNameDesc();
    void SortByOverallRatingAsc();
    void SortByOverallRatingDesc();
    void SortByTroopsDesc();
    void SortByTroopsType2Desc();
    void SortByTroopsType3Desc();
    // The preparation screen's order buttons: most cavalry first (in the Bexa edition by the
    // cavalry a person keeps, else by the troops he leads of it), most riflemen kept first.
    void SortByCavalry();
    void SortByRifle() { SortByTroopsType3Desc(); }
    void SortByUnitTypeStrengthDesc(int32_t nUnitType);
    void SortByOwnUnitStrength(bool bDescending);
    void SortByYearsOfServiceDesc();
    void SortByStartPopularityDesc();
    void SortByMeritDesc();
    void SortByIDDesc();
    // Group orders.
    void SortTraitHoldersFirst();
    void SortTraitHoldersLast();
    void SortTwoTraitsFirst();
    void SortTwoTraitsLast();
    void SortThreeTraitsFirst();
    void SortThreeTraitsLast();
    void SortAbilityHoldersFirst(int32_t nAbilityBit);
    void SortAbilityHoldersLast(int32_t nAbilityBit);
    void SortMarriedFirst();
    void SortMarriedLast();
    void SortBySexMalesFirst();
    void SortBySexFemalesFirst();
    void SortByRulerFamily(CPerson* pRuler, bool bFamilyFirst);
    // The sort of a person table's column key (PersonListColumnSort.cpp) in its first-click order
    // or the reverse; false, the list unchanged, for a key that sorts nothing. The ruler is the one
    // whose family key 10 groups; the year is the age's.
    bool SortByColumnKey(int32_t nKey, bool bFirstClickOrder, CPerson* pRuler, int32_t nYear);
    // The ability bit a column key stands for; 0 for a key of no ability.
    static int32_t GetColumnKeyAbilityBit(int32_t nKey);
    // Sorted insertions.
    void InsertByUnitTypeStrength(CPerson* pPerson, int32_t nUnitType);
    void InsertByCombatSkillDesc(CPerson* pPerson, bool bWithItems);
    void InsertByIDDesc(CPerson* pPerson);
    void InsertByAgeDesc(CPerson* pPerson, int32_t nYear);
    void InsertByPopularityDesc(CPerson* pPerson);
    void InsertByIntelligenceDesc(CPerson* pPerson, bool bWithItems);
    void InsertByLoyaltyDesc(CPerson* pPerson);

    std::vector<CPerson*>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<CPerson*>::const_iterator end() const { return m_entries.end(); }

private:
    // The whole list as the person-list file holds it.
    std::vector<BYTE> GetPackedBytes();
    template <class TTest> void CollectIf(CPersonList* pOut, TTest test) const;
    // Inserts before the first entry for which goesBefore(entry) holds, else at the end.
    template <class TGoesBefore> void InsertBeforeFirst(CPerson* pPerson, TGoesBefore goesBefore);
    // Empties the list and hands every non-null former entry, in order, to the placement.
    template <class TPlace> void Resort(TPlace place);
    // The sorted insertion by a key: before the first entry of a smaller key (descending) or of a
    // larger key (ascending), else at the end; a null person removes the null entries instead.
    template <class TKey> void InsertByKey(CPerson* pPerson, TKey key, bool bDescending);
    template <class TKey> void SortByKey(TKey key, bool bDescending);
    // Front-or-back placement: the front group comes out reversed, the back group in order.
    template <class TTest> void SortFrontOrBack(TTest toFront);
    // Insertion before the first member of the second group: the first group in order, the second
    // reversed.
    template <class TTest> void SortFirstGroupBy(TTest inFirstGroup);
    void SortByCurrentMission(bool bDescending);

    std::vector<CPerson*> m_entries;
    std::vector<int32_t> m_ids;
    bool m_bIDForm = false;
};
