// The army formations of a formation set, with the choices the battle set-up and the battle AI make
// among them. An id argument of -2 stands for a random formation.
#pragma once

#include "divisions/ArmyFormation.h"

#include <list>

class CPerson;

class CArmyFormationList : public CFormationList
{
public:
    static constexpr int32_t WRITE_VERSION = 2;
    static constexpr int32_t RANDOM_FORMATION_ID = -2;

    // A list that owns its formations deletes them with itself; a view (bOwnsFormations false),
    // as the collect operations fill, only forgets them.
    explicit CArmyFormationList(bool bOwnsFormations = true) : m_bOwnsFormations(bOwnsFormations) {}
    ~CArmyFormationList() override;

    void DeleteAll(bool bDeleteFormations);
    void Remove(CArmyFormation* pFormation, bool bDeleteIt);
    void AddTail(CArmyFormation* pFormation);
    int32_t GetCount() const { return static_cast<int32_t>(m_formations.size()); }
    std::list<CArmyFormation*>::const_iterator begin() const { return m_formations.begin(); }
    std::list<CArmyFormation*>::const_iterator end() const { return m_formations.end(); }

    // -2 draws a random formation of the random set.
    CArmyFormation* GetFormation(int32_t nID) const;
    // 0 for an empty list.
    int32_t GetHighestID() const;
    // The first formation whose parent is this formation; null for null.
    CArmyFormation* GetFirstChild(const CArmyFormation* pFormation) const;
    // The id at the root of the parent chain (-1 for null).
    int32_t GetFormationType(const CArmyFormation* pFormation) const;
    int32_t GetFormationTypeOfID(int32_t nID) const;
    CArmyFormation* GetRootFormation(CArmyFormation* pFormation) const;

    bool IsSpecialFormation(int32_t nID) const;
    static bool IsReservedFormation(int32_t nID) { return FORMATION_IsReservedFormationID(nID); }
    static bool IsRandomFormation(int32_t nID) { return FORMATION_IsRandomFormationID(nID); }
    static bool IsCastleBattlefield(int32_t nID) { return FORMATION_IsCastleBattlefieldID(nID); }
    static bool IsSpecialBattlefield(int32_t nID) { return FORMATION_IsSpecialBattlefieldID(nID); }

    // The candidate after / before the one with the id, without wrapping; null without candidates.
    CArmyFormation* GetNextFormation(int32_t nID, int32_t nBattlefieldID, int32_t nArmySlot) const;
    CArmyFormation* GetPreviousFormation(int32_t nID, int32_t nBattlefieldID, int32_t nArmySlot) const;
    // The id after the one given, wrapping to the first; -1 on an empty list.
    int32_t GetNextID(int32_t nID) const;
    CArmyFormation* GetRandomFormation(bool bRandomSetOnly, bool bExcludeSpecial) const;
    CArmyFormation* FindMatchingFormation(const CArmyFormation* pFormation, DWORD dwUnitTypeMask) const;
    // Has no effective choice: always null, and callers keep their formation.
    CArmyFormation* GetFormationOfSize(const CArmyFormation* pFormation, DWORD dwMask, int32_t nSizeClass) const;
    CArmyFormation* GetFormationForConditions(CArmyFormation* pFormation,
                                              const CBattleConditionFormation& situation) const;
    CArmyFormation* GetRandomFormationForUnitTypes(DWORD dwMask, const CPerson* pPerson) const;
    int32_t GetDefaultFormationID(int32_t nBattlefieldID, int32_t nArmySlot) const
    {
        return FORMATION_GetDefaultFormationID(nBattlefieldID, nArmySlot);
    }
    CArmyFormation* GetDefaultFormation(int32_t nBattlefieldID, DWORD dwUnitTypeMask, const CPerson* pPerson,
                                        int32_t nArmySlot) const;

    // Before the first formation whose id is not below the new one.
    void AddSorted(CArmyFormation* pFormation);
    // False when the id is absent.
    bool InsertAfterID(int32_t nID, CArmyFormation* pFormation);
    // The formations holding every bit of the mask, or else the last formation.
    void CollectByFlags(DWORD dwMask, CArmyFormationList& out) const;
    void GetRegularFormations(CArmyFormationList& out) const;
    void GetBaseFormations(CArmyFormationList& out) const;
    // The link pass after a read: base formations become roots.
    void ResetLinks();

    bool Write(CFileStream& stream);
    // Appends the formations read. False on an unknown version (nothing read) or a record that
    // does not read whole (the list stops there).
    bool Read(CFileStream& stream);

private:
    bool IsCandidate(const CArmyFormation* pFormation, int32_t nBattlefieldID, int32_t nArmySlot) const;
    CArmyFormation* FindFirstMatching(const std::list<CArmyFormation*>& typed, DWORD dwMask, int32_t nSizeClass,
                                      int nCompare) const;

    std::list<CArmyFormation*> m_formations;
    bool m_bOwnsFormations = true;
};
