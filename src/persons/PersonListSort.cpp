// The orders of a person list. Every order re-inserts the list's persons one by one with a sorted
// insertion that places a person after every entry of an equal key, so every key order is stable;
// the group orders place whole groups at the front or the back.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonEditions.h"
#include "persons/PersonList.h"
#include "persons/PersonMission.h"
#include "persons/PersonWorld.h"

#include <algorithm>
#include <string>

namespace
{
// Names compare by their UTF-16 code units, so case counts and no language rules apply. A null
// name becomes an empty one, which comes first in the ascending order.
std::u16string DisplayName(const CPerson& person)
{
    // The display name is worked out on every call; the person stays the same.
    const WCHAR* pName = const_cast<CPerson&>(person).GetName();
    return pName ? std::u16string(pName) : std::u16string();
}

// Somebody without a castle, or whose castle yields no info, gets an empty name and so comes first
// from A to Z and last from Z to A. A person with a castle must have a campaign, as it is used
// without a test.
std::string CastleName(const CPerson& person)
{
    SPersonCastleInfo info;
    CCastle* pCastle = person.GetCastle();
    if (pCastle && person.m_pCampaign->GetCastleInfo(*pCastle, info))
        return info.name;
    return std::string();
}

// The spouse found in the campaign's persons; null counts as unmarried.
const CPerson* FindSpouse(const CPerson& person)
{
    return person.m_pCampaign && person.m_nSpouseID != -1 ? person.m_pCampaign->FindPerson(person.m_nSpouseID)
                                                          : nullptr;
}

// Splits the persons for the location orders when they group by post: the ruler and castle
// governors count as posted.
bool IsPosted(const CPerson& person)
{
    return (person.m_dwJob & PERSON_JOB_RULER) || (person.m_pCampaign && person.m_pCampaign->IsCastleGovernor(person));
}

// 0 at home, 1 in an army, 2 away.
int32_t StatusGroup(const CPerson& person)
{
    // Being away is tested first, so an army officer who is away counts as 2, not 1.
    if (person.m_nAwayState > 0)
        return 2;
    const CPersonWorld* pWorld = person.GetWorld();
    return pWorld && pWorld->IsWorldArmyOfficer(person.m_nID) ? 1 : 0;
}

// The share of his missions that went well, as the list shows it; none counts as 0.
float MissionSuccessKey(const CPerson& person)
{
    // The test keeps the division from a zero count. Three good missions out of four give 0.75; a
    // person without missions ties with one whose missions all failed.
    const int32_t nCount = person.GetMissionCount();
    return nCount > 0 ? static_cast<float>(static_cast<double>(person.CountSuccessfulMissions()) / nCount) : 0.0f;
}

// The kind of the mission an away person is on; false for a person at home or without one.
bool CurrentMissionKey(const CPerson& person, DWORD& dwType)
{
    // dwType is written only when the result is true, so callers must test the result before they
    // use it.
    SPersonMission mission;
    if (person.m_nAwayState <= 0 || !person.GetLatestMission(mission))
        return false;
    dwType = mission.dwMissionType;
    return true;
}

// The edition decides whether the stored field or the counted troops of type 2 are compared;
// SortByCavalry makes the same distinction.
int32_t TroopsType2Key(const CPerson& person)
{
    return PERSON_IsBexaEdition() ? person.m_nTroopsType2 : person.GetUnitTroopCount(2);
}
} // namespace

// The swap leaves m_entries empty, so place builds the new order in it while the loop reads the
// old one. Null entries are dropped here, which is why the group tests may dereference entries
// unchecked. Place must insert each person or keep him for later, or he is lost from the list.
template <class TPlace> void CPersonList::Resort(TPlace place)
{
    std::vector<CPerson*> old;
    old.swap(m_entries);
    for (CPerson* pPerson : old)
        if (pPerson)
            place(pPerson);
}

// Puts the person before the first entry that belongs strictly after him, or at the end.
// Descending, a 7 going into 9, 7, 7, 3 passes both sevens and stops at the 3. The list must
// already be in this key's order, or the first match says little about the right place.
template <class TKey> void CPersonList::InsertByKey(CPerson* pPerson, TKey key, bool bDescending)
{
    if (!pPerson)
        return Add(nullptr);
    // The new person's key is worked out once, but an entry's key is worked out again for each
    // insertion that passes it. A sort therefore costs a number of key calls that grows with the
    // square of the list, which matters for keys that build strings.
    const auto myKey = key(*pPerson);
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const CPerson* pEntry)
                           {
                               // A null entry has no key and is passed over; it never marks the
                               // place to insert.
                               if (!pEntry)
                                   return false;
                               const auto entryKey = key(*pEntry);
                               return bDescending ? entryKey < myKey : myKey < entryKey;
                           });
    m_entries.insert(it, pPerson);
}

// Going through InsertByKey gives both directions the same treatment of ties: equal persons keep
// their earlier order, so descending is not simply ascending read backwards.
template <class TKey> void CPersonList::SortByKey(TKey key, bool bDescending)
{
    Resort([&](CPerson* pPerson) { InsertByKey(pPerson, key, bDescending); });
}

// The front group ends up in reverse, since each member goes before the previous one, while the
// back group keeps its order. With B and D for the front, A B C D becomes D B A C. Sorting twice
// therefore does not give the same list.
template <class TTest> void CPersonList::SortFrontOrBack(TTest toFront)
{
    Resort(
        [&](CPerson* pPerson)
        {
            if (toFront(*pPerson))
                m_entries.insert(m_entries.begin(), pPerson);
            else
                m_entries.push_back(pPerson);
        });
}

// Everybody, member or not, is inserted before the first entry outside the group. Members thus
// keep their order and the rest is reversed: with A and D as members, A B C D becomes A D C B.
template <class TTest> void CPersonList::SortFirstGroupBy(TTest inFirstGroup)
{
    Resort(
        [&](CPerson* pPerson)
        {
            auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const CPerson* pEntry) { return !inFirstGroup(*pEntry); });
            m_entries.insert(it, pPerson);
        });
}

// The key orders.
namespace
{
auto NameKey = [](const CPerson& p) { return DisplayName(p); };
// Reads GetPopularity, not the m_nPopularity field that AdjustSatisfactionBelowPopularity tests.
auto PopularityKey = [](const CPerson& p) { return p.GetPopularity(); };
auto LoyaltyKey = [](const CPerson& p) { return p.m_nLoyalty; };
auto PoliticalKey = [](const CPerson& p) { return p.m_nPoliticalSkill; };
auto VirtueKey = [](const CPerson& p) { return p.m_nVirtue; };
auto BraveryKey = [](const CPerson& p) { return p.GetReward().GetScore(true); };
auto BattleKey = [](const CPerson& p) { return p.GetBattleCount(); };
auto FlagKey = [](const CPerson& p) { return p.GetFlagsTaken(); };
auto HeadKey = [](const CPerson& p) { return p.GetHeadsTaken(); };
// Compared without a sign, so a background of -1 becomes 4294967295 and ranks as the highest.
auto BackgroundKey = [](const CPerson& p) { return static_cast<uint32_t>(p.m_nBackground); };
auto RatingKey = [](const CPerson& p) { return const_cast<CPerson&>(p).GetOverallRating(); };
} // namespace

void CPersonList::SortByNameAsc()
{
    SortByKey(NameKey, false);
}
void CPersonList::SortByNameDesc()
{
    SortByKey(NameKey, true);
}
void CPersonList::SortByPopularityAsc()
{
    SortByKey(PopularityKey, false);
}
void CPersonList::SortByPopularityDesc()
{
    SortByKey(PopularityKey, true);
}
void CPersonList::SortByLoyaltyAsc()
{
    SortByKey(LoyaltyKey, false);
}
void CPersonList::SortByLoyaltyDesc()
{
    SortByKey(LoyaltyKey, true);
}
void CPersonList::SortByPoliticalSkillAsc()
{
    SortByKey(PoliticalKey, false);
}
void CPersonList::SortByPoliticalSkillDesc()
{
    SortByKey(PoliticalKey, true);
}
void CPersonList::SortByVirtueAsc()
{
    SortByKey(VirtueKey, false);
}
void CPersonList::SortByVirtueDesc()
{
    SortByKey(VirtueKey, true);
}
void CPersonList::SortByCharismaAsc()
{
    SortByKey([](const CPerson& p) { return p.m_nCharisma; }, false);
}
void CPersonList::SortByBraveryAsc()
{
    SortByKey(BraveryKey, false);
}
void CPersonList::SortByBraveryDesc()
{
    SortByKey(BraveryKey, true);
}
void CPersonList::SortByBattleCountAsc()
{
    SortByKey(BattleKey, false);
}
void CPersonList::SortByBattleCountDesc()
{
    SortByKey(BattleKey, true);
}
void CPersonList::SortByFlagCountAsc()
{
    SortByKey(FlagKey, false);
}
void CPersonList::SortByFlagCountDesc()
{
    SortByKey(FlagKey, true);
}
void CPersonList::SortByHeadCountAsc()
{
    SortByKey(HeadKey, false);
}
void CPersonList::SortByHeadCountDesc()
{
    SortByKey(HeadKey, true);
}
void CPersonList::SortByBackgroundAsc()
{
    SortByKey(BackgroundKey, false);
}
void CPersonList::SortByBackgroundDesc()
{
    SortByKey(BackgroundKey, true);
}
void CPersonList::SortByOverallRatingAsc()
{
    SortByKey(RatingKey, false);
}
void CPersonList::SortByOverallRatingDesc()
{
    SortByKey(RatingKey, true);
}
void CPersonList::SortByTroopsDesc()
{
    SortByKey([](const CPerson& p) { return p.m_nTroops; }, true);
}
void CPersonList::SortByTroopsType2Desc()
{
    SortByKey(TroopsType2Key, true);
}
void CPersonList::SortByTroopsType3Desc()
{
    SortByKey([](const CPerson& p) { return p.m_nTroopsType3; }, true);
}
void CPersonList::SortByStartPopularityDesc()
{
    SortByKey([](const CPerson& p) { return p.m_nStartPopularity; }, true);
}
void CPersonList::SortByMeritDesc()
{
    SortByKey([](const CPerson& p) { return p.GetMeritPoints(); }, true);
}
void CPersonList::SortByMissionSuccessAsc()
{
    SortByKey(MissionSuccessKey, false);
}
void CPersonList::SortByMissionSuccessDesc()
{
    SortByKey(MissionSuccessKey, true);
}
void CPersonList::SortByCurrentMissionAsc()
{
    SortByCurrentMission(false);
}
void CPersonList::SortByCurrentMissionDesc()
{
    SortByCurrentMission(true);
}
void CPersonList::SortByIDDesc()
{
    SortByKey([](const CPerson& p) { return p.m_nID; }, true);
}
// Takes the age without a year, whereas SortByAgeDesc uses the year its caller gives, so the two
// are mirror orders only if both ages refer to the same time.
void CPersonList::SortByAgeAsc()
{
    SortByKey([](const CPerson& p) { return p.GetAge(); }, false);
}

void CPersonList::SortByYearsOfServiceDesc()
{
    SortByKey([](const CPerson& p) { return p.GetYearsOfService(); }, true);
}

// Uses the public insertion, so a person added later by InsertByAgeDesc with the same year fits
// into the order made here.
void CPersonList::SortByAgeDesc(int32_t nYear)
{
    Resort([&](CPerson* pPerson) { InsertByAgeDesc(pPerson, nYear); });
}

void CPersonList::SortByLeadershipAsc(bool bWithItems)
{
    SortByKey([=](const CPerson& p) { return p.GetLeadership(bWithItems); }, false);
}

void CPersonList::SortByLeadershipDesc(bool bWithItems)
{
    SortByKey([=](const CPerson& p) { return p.GetLeadership(bWithItems); }, true);
}

void CPersonList::SortByCombatSkillAsc(bool bWithItems)
{
    SortByKey([=](const CPerson& p) { return p.GetCombatSkill(bWithItems); }, false);
}

// The same insertion serves single additions to a sorted list; both must use the same bWithItems,
// or the keys do not match.
void CPersonList::SortByCombatSkillDesc(bool bWithItems)
{
    Resort([&](CPerson* pPerson) { InsertByCombatSkillDesc(pPerson, bWithItems); });
}

void CPersonList::SortByIntelligenceAsc(bool bWithItems)
{
    SortByKey([=](const CPerson& p) { return p.GetIntelligence(bWithItems); }, false);
}

void CPersonList::SortByIntelligenceDesc(bool bWithItems)
{
    Resort([&](CPerson* pPerson) { InsertByIntelligenceDesc(pPerson, bWithItems); });
}

// The skill is compared as a signed byte, here and in the descending order: a value of 200 would
// rank as -56, below zero.
void CPersonList::SortByDivisionSkillAsc(int32_t nDivisionType)
{
    SortByKey([=](const CPerson& p) { return static_cast<int8_t>(p.GetDivisionTypeSkill(nDivisionType)); }, false);
}

void CPersonList::SortByDivisionSkillDesc(int32_t nDivisionType)
{
    SortByKey([=](const CPerson& p) { return static_cast<int8_t>(p.GetDivisionTypeSkill(nDivisionType)); }, true);
}

// Both branches give the same order as SortByTroopsType2Desc, whose key makes this choice of
// edition per person.
void CPersonList::SortByCavalry()
{
    constexpr int32_t CAVALRY_UNIT_TYPE = 2;
    if (PERSON_IsBexaEdition())
        return SortByTroopsType2Desc();
    SortByKey([](const CPerson& p) { return p.GetUnitTroopCount(CAVALRY_UNIT_TYPE); }, true);
}

void CPersonList::SortByUnitTypeStrengthDesc(int32_t nUnitType)
{
    Resort([&](CPerson* pPerson) { InsertByUnitTypeStrength(pPerson, nUnitType); });
}

// Each person is measured in his own unit type, so a list of mixed types is ranked by what each
// one leads now.
void CPersonList::SortByOwnUnitStrength(bool bDescending)
{
    Resort(
        [&](CPerson* pPerson)
        {
            // The inserted person's strength is truncated, the entries' is not.
            const auto nKey = static_cast<int32_t>(pPerson->GetUnitTypeStrength(pPerson->m_nUnitType, -1));
            // Descending, a person of 10.8 is looked up as 10 and passes an entry of 10.2, since
            // 10.2 is not below 10. Ascending, he stops before that entry, since 10.2 is above 10.
            auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const CPerson* pEntry)
                                   {
                                       const double d = pEntry->GetUnitTypeStrength(pEntry->m_nUnitType, -1);
                                       return bDescending ? d < nKey : d > nKey;
                                   });
            m_entries.insert(it, pPerson);
        });
}

// The placement orders.
void CPersonList::SortByLocationAsc(bool bGroupByPost)
{
    // Unposted persons wait here until the others are sorted. Placed during the pass, they would
    // be compared by castle name and mix with the posted ones. Without bGroupByPost this stays
    // empty and everybody is sorted by castle.
    std::vector<CPerson*> unposted;
    Resort(
        [&](CPerson* pPerson)
        {
            if (bGroupByPost && !IsPosted(*pPerson))
                unposted.push_back(pPerson);
            else
                InsertByKey(pPerson, CastleName, false);
        });
    // Each one goes before the last, so the unposted stand at the front in reverse of their
    // earlier order.
    for (CPerson* pPerson : unposted)
        m_entries.insert(m_entries.begin(), pPerson);
}

void CPersonList::SortByLocationDesc(bool bGroupByPost)
{
    std::vector<CPerson*> unposted;
    Resort(
        [&](CPerson* pPerson)
        {
            if (bGroupByPost && !IsPosted(*pPerson))
                unposted.push_back(pPerson);
            else
                InsertByKey(pPerson, CastleName, true);
        });
    // The mirror of the ascending order puts the unposted at the back, but here they keep their
    // earlier order.
    m_entries.insert(m_entries.end(), unposted.begin(), unposted.end());
}

// Persons at home go to the front (ascending) or the back (descending); an away person goes before
// the first away entry on a mission of a later kind (ascending) or an earlier one (descending),
// passing over those at home and those without a mission, and to the back when there is none.
void CPersonList::SortByCurrentMission(bool bDescending)
{
    Resort(
        [&](CPerson* pPerson)
        {
            DWORD dwType = 0;
            // Each person at home goes before the previous one, so the home group comes out
            // reversed in the ascending order.
            if (pPerson->m_nAwayState <= 0 && !bDescending)
                return void(m_entries.insert(m_entries.begin(), pPerson));
            // Reached by persons at home in the descending order and, in both orders, by away
            // persons without a mission. They go to the back in the order they come.
            if (!CurrentMissionKey(*pPerson, dwType))
                return m_entries.push_back(pPerson);
            // Ascending, a person on kind 3 goes between entries of kinds 2 and 5. One on kind 5
            // finds no later kind and goes to the very back, behind entries without a mission that
            // are already there. Equal kinds keep their order.
            auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const CPerson* pEntry)
                                   {
                                       DWORD dwEntry = 0;
                                       if (!CurrentMissionKey(*pEntry, dwEntry))
                                           return false;
                                       return bDescending ? dwEntry < dwType : dwEntry > dwType;
                                   });
            m_entries.insert(it, pPerson);
        });
}

// The groups come as home, army, away, and the opposite order reverses only the groups; within a
// group the persons keep their earlier order.
void CPersonList::SortByStatusHomeFirst()
{
    SortByKey(StatusGroup, false);
}

void CPersonList::SortByStatusAwayFirst()
{
    SortByKey(StatusGroup, true);
}

void CPersonList::SortBySpouseNameAsc()
{
    Resort(
        [&](CPerson* pPerson)
        {
            const CPerson* pSpouse = FindSpouse(*pPerson);
            // The end is the place of the unmarried, who thereby keep their order behind all the
            // married ones.
            auto it = m_entries.end();
            if (pSpouse)
            {
                const std::u16string name = DisplayName(*pSpouse);
                it = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const CPerson* pEntry)
                                  {
                                      const CPerson* pOther = FindSpouse(*pEntry);
                                      // Stopping at the first entry without a spouse keeps the
                                      // married ahead of the unmarried, even when no later name is
                                      // found.
                                      return !pOther || DisplayName(*pOther) > name;
                                  });
            }
            m_entries.insert(it, pPerson);
        });
}

void CPersonList::SortBySpouseNameDesc()
{
    Resort(
        [&](CPerson* pPerson)
        {
            const CPerson* pSpouse = FindSpouse(*pPerson);
            // The unmarried gather at the front, each before the previous one, so their order is
            // reversed.
            if (!pSpouse)
                return void(m_entries.insert(m_entries.begin(), pPerson));
            const std::u16string name = DisplayName(*pSpouse);
            auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const CPerson* pEntry)
                                   {
                                       const CPerson* pOther = FindSpouse(*pEntry);
                                       // Entries without a spouse are passed over, so a married
                                       // person never lands among the unmarried at the front.
                                       // Equal names are passed too, which keeps their order.
                                       return pOther && DisplayName(*pOther) < name;
                                   });
            m_entries.insert(it, pPerson);
        });
}

void CPersonList::SortTraitHoldersFirst()
{
    SortFrontOrBack([](const CPerson& p) { return p.CountSpecialTraits() != 0; });
}

// Asks the opposite question of SortTraitHoldersFirst, so the persons without traits move to the
// front, reversed, and the holders keep their order behind them.
void CPersonList::SortTraitHoldersLast()
{
    SortFrontOrBack([](const CPerson& p) { return p.CountSpecialTraits() == 0; });
}

// Exactly two traits count: a person with three goes to the back together with those who have one
// or none.
void CPersonList::SortTwoTraitsFirst()
{
    SortFrontOrBack([](const CPerson& p) { return p.CountSpecialTraits() == 2; });
}

void CPersonList::SortTwoTraitsLast()
{
    SortFrontOrBack([](const CPerson& p) { return p.CountSpecialTraits() != 2; });
}

// Three or more count here, unlike the exact match of the order for two traits.
void CPersonList::SortThreeTraitsFirst()
{
    SortFrontOrBack([](const CPerson& p) { return p.CountSpecialTraits() >= 3; });
}

void CPersonList::SortThreeTraitsLast()
{
    SortFrontOrBack([](const CPerson& p) { return p.CountSpecialTraits() < 3; });
}

// SortByColumnKey passes a single bit. With several bits set, having one of them is enough; with 0
// nobody counts as a holder. Holders keep their order, the others are reversed.
void CPersonList::SortAbilityHoldersFirst(int32_t nAbilityBit)
{
    SortFirstGroupBy([=](const CPerson& p) { return (p.GetAbilityFlags() & nAbilityBit) != 0; });
}

void CPersonList::SortAbilityHoldersLast(int32_t nAbilityBit)
{
    SortFirstGroupBy([=](const CPerson& p) { return (p.GetAbilityFlags() & nAbilityBit) == 0; });
}

// Looks only at the stored spouse id. The spouse name orders also need the spouse to be found in
// the campaign, so a person whose spouse is not found is married here but unmarried there.
void CPersonList::SortMarriedFirst()
{
    SortFirstGroupBy([](const CPerson& p) { return p.m_nSpouseID != -1; });
}

void CPersonList::SortMarriedLast()
{
    SortFirstGroupBy([](const CPerson& p) { return p.m_nSpouseID == -1; });
}

void CPersonList::SortBySexMalesFirst()
{
    SortFirstGroupBy([](const CPerson& p) { return p.m_bMale != 0; });
}

void CPersonList::SortBySexFemalesFirst()
{
    SortFirstGroupBy([](const CPerson& p) { return p.m_bMale == 0; });
}

// Without a ruler the order stays as it is. Otherwise he is in the list afterwards even if he was
// not before, because he is added whether or not Remove found him.
void CPersonList::SortByRulerFamily(CPerson* pRuler, bool bFamilyFirst)
{
    if (!pRuler)
        return;
    // The ruler is placed last of all, so he ends first (family first) or last.
    Remove(pRuler, false);
    m_entries.push_back(pRuler);
    // With K as the ruler's kin, A K B R becomes R K A B with the family first and B A K R with it
    // last. Whichever group goes to the front is reversed.
    SortFrontOrBack(
        [&](const CPerson& p)
        {
            // The ruler's own id is tested apart, so he counts as family without relying on
            // IsCloseRelativeOf to accept a person as his own relative.
            const bool bFamily = p.m_nID == pRuler->m_nID || pRuler->IsCloseRelativeOf(p);
            return bFamily == bFamilyFirst;
        });
}

// The sorted insertions.
void CPersonList::InsertByUnitTypeStrength(CPerson* pPerson, int32_t nUnitType)
{
    InsertByKey(
        pPerson, [=](const CPerson& p) { return p.GetUnitTypeStrength(nUnitType, -1); }, true);
}

// PickCommanderForUnitType builds its ranking with this from an empty list, which is ordered by
// definition. On equal skill the person inserted earlier stays ahead.
void CPersonList::InsertByCombatSkillDesc(CPerson* pPerson, bool bWithItems)
{
    InsertByKey(
        pPerson, [=](const CPerson& p) { return p.GetCombatSkill(bWithItems); }, true);
}

void CPersonList::InsertByIDDesc(CPerson* pPerson)
{
    InsertByKey(
        pPerson, [](const CPerson& p) { return p.m_nID; }, true);
}

// The ages of all entries passed are worked out anew for nYear, so nothing is remembered from an
// earlier sort.
void CPersonList::InsertByAgeDesc(CPerson* pPerson, int32_t nYear)
{
    InsertByKey(
        pPerson, [=](const CPerson& p) { return p.GetAge(nYear); }, true);
}

void CPersonList::InsertByPopularityDesc(CPerson* pPerson)
{
    InsertByKey(pPerson, PopularityKey, true);
}

void CPersonList::InsertByIntelligenceDesc(CPerson* pPerson, bool bWithItems)
{
    InsertByKey(
        pPerson, [=](const CPerson& p) { return p.GetIntelligence(bWithItems); }, true);
}

// Like the other insertions, it hands a null person to Add instead of looking for a place.
void CPersonList::InsertByLoyaltyDesc(CPerson* pPerson)
{
    InsertByKey(pPerson, LoyaltyKey, true);
}
