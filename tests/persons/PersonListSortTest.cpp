// The orders of a person list: every key order stable in both directions, the job-rank tie rule,
// the group placements and the sorted insertions.
#include "WorldCampaign.h"

#include "foundation/Edition.h"
#include "persons/PersonMission.h"
#include "support/EditionScope.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
class PersonListSortTest : public ::testing::Test
{
protected:
    // Persons 1..n of the campaign; names "A".. by id.
    void MakePersons(int32_t nCount)
    {
        // Ids run from 1 because Order uses 0 for a null entry, so a person and a null can never
        // be mistaken for each other.
        for (int32_t nID = 1; nID <= nCount; ++nID)
        {
            // The campaign hands out the person and the list takes the same pointer, which is why
            // the tests empty the list with Clear(false) and then add the same persons again.
            CPerson* pPerson = m_campaign.AddPerson(nID);
            // Everyone starts thirty years old, without spouse, traits or abilities, so a test
            // sets only what its order is meant to tell apart.
            pPerson->m_nBirthYear = m_campaign.GetCurrentYear() - 30;
            pPerson->m_nSpouseID = -1;
            pPerson->m_dwTraits = 0;
            pPerson->m_dwAbilities = 0;
            m_list.Add(pPerson);
        }
    }
    // The id must have been added to the campaign before, because the pointer found is
    // dereferenced at once.
    CPerson& P(int32_t nID) { return *m_campaign.FindPerson(nID); }
    std::vector<int32_t> Order() const
    {
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : m_list)
            ids.push_back(pPerson ? pPerson->m_nID : 0);
        return ids;
    }
    // Gives persons 1..4 the keys 2, 1, 2, 3 through the setter, then checks both orders: equal keys
    // (persons 1 and 3) keep their order.
    void CheckKeyOrder(const char* pName, const std::function<void(CPerson&, int32_t)>& set,
                       const std::function<void(CPersonList&)>& ascending,
                       const std::function<void(CPersonList&)>& descending)
    {
        // Needs the persons 1 to 4 in the list, in that order. Only person 2 has key 1 and only
        // person 4 has key 3, so they mark the two ends. Persons 1 and 3 share key 2, and an order
        // that swapped them would give 2, 3, 1, 4 ascending or 4, 3, 1, 2 descending.
        const int32_t keys[] = {2, 1, 2, 3};
        for (int32_t i = 0; i < 4; ++i)
            set(P(i + 1), keys[i]);
        // An empty function, which a caller gets by passing nullptr, skips that direction.
        if (ascending)
        {
            ascending(m_list);
            EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1, 3, 4})) << pName << " ascending";
            // Puts the list back to 1, 2, 3, 4 so that the next sort does not start from a sorted
            // list. False leaves the persons alive, as the same pointers are added again right
            // away.
            m_list.Clear(false);
            for (int32_t nID : {1, 2, 3, 4})
                m_list.Add(&P(nID));
        }
        if (descending)
        {
            // Descending is not the ascending result read backwards: that would be 4, 3, 1, 2,
            // while a stable sort leaves person 1 before person 3.
            descending(m_list);
            EXPECT_EQ(Order(), (std::vector<int32_t>{4, 1, 3, 2})) << pName << " descending";
            m_list.Clear(false);
            for (int32_t nID : {1, 2, 3, 4})
                m_list.Add(&P(nID));
        }
    }

    // Members are built in this order and destroyed in reverse, so the edition is in force before
    // the campaign is created and until after it is gone.
    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
    CPersonList m_list;
};
} // namespace

TEST_F(PersonListSortTest, EveryKeyOrderIsStableBothWays)
{
    // The same four persons serve all the cases below, and what one case sets on them stays there
    // for the later ones.
    MakePersons(4);
    using L = CPersonList;
    // A pointer to a member function without parameters converts to the std::function directly,
    // the list being the object it is called on. Orders that take an argument are wrapped in a
    // lambda instead.
    CheckKeyOrder(
        "loyalty", [](CPerson& p, int32_t k) { p.m_nLoyalty = k; }, &L::SortByLoyaltyAsc, &L::SortByLoyaltyDesc);
    CheckKeyOrder(
        "popularity", [](CPerson& p, int32_t k) { p.m_nPopularity = k * 100; }, &L::SortByPopularityAsc,
        &L::SortByPopularityDesc);
    CheckKeyOrder(
        "popularity 2", [](CPerson& p, int32_t k) { p.m_nPopularity = k * 100; }, nullptr, &L::SortByPopularityDesc2);
    CheckKeyOrder(
        "political", [](CPerson& p, int32_t k) { p.m_nPoliticalSkill = k; }, &L::SortByPoliticalSkillAsc,
        &L::SortByPoliticalSkillDesc);
    CheckKeyOrder(
        "political 3", [](CPerson& p, int32_t k) { p.m_nPoliticalSkill = k; }, nullptr, &L::SortByPoliticalSkillDesc3);
    CheckKeyOrder(
        "virtue", [](CPerson& p, int32_t k) { p.m_nVirtue = k; }, &L::SortByVirtueAsc, &L::SortByVirtueDesc);
    CheckKeyOrder(
        "charisma", [](CPerson& p, int32_t k) { p.m_nCharisma = k; }, &L::SortByCharismaAsc, nullptr);
    CheckKeyOrder(
        "leadership", [](CPerson& p, int32_t k) { p.m_nLeadership = static_cast<int8_t>(k); },
        [](L& l) { l.SortByLeadershipAsc(true); }, [](L& l) { l.SortByLeadershipDesc(true); });
    CheckKeyOrder(
        "combat", [](CPerson& p, int32_t k) { p.m_nCombatSkill = k; }, [](L& l) { l.SortByCombatSkillAsc(false); },
        [](L& l) { l.SortByCombatSkillDesc(false); });
    CheckKeyOrder(
        "intelligence", [](CPerson& p, int32_t k) { p.m_nIntelligence = k; },
        [](L& l) { l.SortByIntelligenceAsc(true); }, [](L& l) { l.SortByIntelligenceDesc(true); });
    // The key is taken off the birth year, so a higher key means an older person: keys 2, 1, 2, 3
    // give ages 22, 21, 22, 23.
    CheckKeyOrder(
        "age", [this](CPerson& p, int32_t k) { p.m_nBirthYear = m_campaign.GetCurrentYear() - 20 - k; },
        &L::SortByAgeAsc, [](L& l) { l.SortByAgeDesc(CPerson::CURRENT_YEAR); });
    // Every type runs against five skills holding the same value, so whichever of them a type
    // reads, it finds the key. For type 4 the keys become 24, 14, 24, 34, which keeps their order
    // and fits an int8_t.
    for (int32_t nType = 0; nType <= 4; ++nType)
        CheckKeyOrder(
            "division skill",
            [nType](CPerson& p, int32_t k)
            {
                p.m_tblSkills.m_nSkillHeavyInfantry = p.m_tblSkills.m_nSkillLightInfantry =
                    p.m_tblSkills.m_nSkillCavalry = p.m_tblSkills.m_nSkillRifle = p.m_tblSkills.m_nSkillArcher =
                        static_cast<int8_t>(k * 10 + nType);
            },
            [nType](L& l) { l.SortByDivisionSkillAsc(nType); }, [nType](L& l) { l.SortByDivisionSkillDesc(nType); });
    // The reward is replaced by a fresh one first, so that the bonus points are all that differs
    // in it between the persons.
    CheckKeyOrder(
        "bravery",
        [](CPerson& p, int32_t k)
        {
            p.GetReward() = CReward();
            p.GetReward().m_nBonusPoints = k * 10;
        },
        &L::SortByBraveryAsc, &L::SortByBraveryDesc);
    // Both battle counters get the key, so their sum rises with it as well as each one alone.
    CheckKeyOrder(
        "battles",
        [](CPerson& p, int32_t k)
        {
            p.GetReward().m_nBattlesA = k;
            p.GetReward().m_nBattlesB = k;
        },
        &L::SortByBattleCountAsc, &L::SortByBattleCountDesc);
    CheckKeyOrder(
        "flags", [](CPerson& p, int32_t k) { p.GetReward().m_anCounters[8] = k; }, &L::SortByFlagCountAsc,
        &L::SortByFlagCountDesc);
    CheckKeyOrder(
        "heads",
        [](CPerson& p, int32_t k)
        {
            p.GetReward().m_anCounters[11] = k;
            p.GetReward().m_anCounters[12] = k;
        },
        &L::SortByHeadCountAsc, &L::SortByHeadCountDesc);
    CheckKeyOrder(
        "background", [](CPerson& p, int32_t k) { p.m_nBackground = k; }, &L::SortByBackgroundAsc,
        &L::SortByBackgroundDesc);
    CheckKeyOrder(
        "rating", [](CPerson& p, int32_t k) { p.m_nOverallRating = k; }, &L::SortByOverallRatingAsc,
        &L::SortByOverallRatingDesc);
    CheckKeyOrder(
        "troops", [](CPerson& p, int32_t k) { p.m_nTroops = k; }, nullptr, &L::SortByTroopsDesc);
    CheckKeyOrder(
        "troops 3", [](CPerson& p, int32_t k) { p.m_nTroopsType3 = k; }, nullptr, &L::SortByTroopsType3Desc);
    CheckKeyOrder(
        "start popularity", [](CPerson& p, int32_t k) { p.m_nStartPopularity = k; }, nullptr,
        &L::SortByStartPopularityDesc);
    // The battle, flag and head counts of the cases above are still in the reward. Clearing it
    // leaves the rank points as the only thing this case varies.
    CheckKeyOrder(
        "merit",
        [](CPerson& p, int32_t k)
        {
            p.GetReward() = CReward();
            p.m_nRankPoints = k;
        },
        nullptr, &L::SortByMeritDesc);
    // The record date lies the key in years before the current year, so a higher key means longer
    // service and person 4, with three years, comes first.
    CheckKeyOrder(
        "service",
        [this](CPerson& p, int32_t k) { p.m_dateRecord = CDate(m_campaign.GetCurrentYear() - k, 0, 1, 0, 0); }, nullptr,
        &L::SortByYearsOfServiceDesc);
    // The names differ only in their second letter, and persons 1 and 3 are both called "Ac", so a
    // comparison of the first letter alone would leave all four tied.
    CheckKeyOrder(
        "names", [](CPerson& p, int32_t k) { p.m_wstrName.SetText(k == 1 ? u"Ab" : (k == 2 ? u"Ac" : u"Ad")); },
        &L::SortByNameAsc, &L::SortByNameDesc);
    // Status groups: at home, in an army, away.
    CheckKeyOrder(
        "status",
        [this](CPerson& p, int32_t k)
        {
            // Key 3 sends person 4 away, and key 2 gives persons 1 and 3 an army each, leaving
            // person 2 at home. Unlike the other setters this one adds to the campaign: the armies
            // stay there after the case, so a later case in this test would still find both
            // persons in the field.
            p.m_nAwayState = k == 3 ? 7 : 0;
            if (k == 2)
                m_campaign.m_armies.push_back({-1, {p.m_nID}});
        },
        &L::SortByStatusHomeFirst, &L::SortByStatusAwayFirst);
}

TEST_F(PersonListSortTest, IdOrderAndEmptyLists)
{
    MakePersons(3);
    m_list.SortByIDDesc();
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 2, 1}));
    m_list.Add(nullptr);
    CPersonList withNull;
    withNull.Add(&P(1));
    // The null passed in here must not survive as an entry: after the sort only person 1 is
    // counted.
    withNull.InsertAt(0, nullptr);
    withNull.SortByLoyaltyDesc();
    EXPECT_EQ(withNull.GetCount(), 1);
    CPersonList empty;
    empty.SortByNameAsc();
    empty.SortMarriedFirst();
    EXPECT_EQ(empty.GetCount(), 0);
    // A null insertion removes the null entries and adds nothing.
    withNull.InsertAt(0, nullptr);
    // The sorted insertion has to take a null as quietly as InsertAt does, leaving person 1 as the
    // single entry.
    withNull.InsertSortedByJobRank(nullptr);
    EXPECT_EQ(withNull.GetCount(), 1);
}

TEST_F(PersonListSortTest, JobRankTiesPutNotablePersonsFirst)
{
    MakePersons(3);
    for (int32_t nID : {1, 2, 3})
    {
        // All three share one job and equal skills, so their rank ties and the tie rule alone
        // decides the order.
        P(nID).m_dwJob = PERSON_JOB_GENERAL;
        P(nID).m_nPoliticalSkill = P(nID).m_nCombatSkill = P(nID).m_nIntelligence = 10;
        P(nID).m_nLeadership = 10;
        P(nID).m_nPopularity = 10;
        P(nID).m_tblSkills.SetDefaults(false);
    }
    // A combat skill of 95 against 10 is what sets persons 2 and 3 apart as notable; nothing else
    // about them differs from person 1.
    P(2).m_nCombatSkill = 95;
    P(3).m_nCombatSkill = 95;
    // Taking the persons one by one shows the result: 1 stands alone, 2 goes before his equal to
    // give 2, 1, and 3 goes before both to give 3, 2, 1.
    m_list.SortByJobRankDesc();
    // The notable persons, reversed, then the others in order.
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 2, 1}));
    m_list.Clear(false);
    for (int32_t nID : {1, 2, 3})
        m_list.Add(&P(nID));
    // Ascending is the exact mirror of the descending result, ties included, so this order is not
    // stable in the way the key orders are.
    m_list.SortByJobRankAsc();
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(PersonListSortTest, GroupPlacements)
{
    MakePersons(4);
    // Married B and D.
    P(2).m_nSpouseID = 20;
    P(4).m_nSpouseID = 40;
    // The group put in front keeps its order and the rest follows reversed: 2 and 4 stay as they
    // are, while 1 and 3 become 3, 1.
    m_list.SortMarriedFirst();
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 4, 3, 1}));
    // This starts from 2, 4, 3, 1, not from the first listing. The unmarried 3, 1 now lead in
    // their present order and the married 2, 4 are turned round to 4, 2.
    m_list.SortMarriedLast();
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 4, 2}));

    // Trait holders A and C.
    m_list.Clear(false);
    for (int32_t nID : {1, 2, 3})
        m_list.Add(&P(nID));
    P(1).m_dwTraits = 0x8;
    P(3).m_dwTraits = 0x80 | 0x100 | 0x8;
    // Person 3 comes before person 1 although he stood behind him, so trait holders do not keep
    // their order the way the married do in SortMarriedFirst.
    m_list.SortTraitHoldersFirst();
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 2}));
    // Only person 3 has all three trait bits. The others are reversed from the present 3, 1, 2,
    // which makes 2, 1 in front of him.
    m_list.SortThreeTraitsLast();
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1, 3}));

    m_list.Clear(false);
    for (int32_t nID : {1, 2, 3, 4})
        m_list.Add(&P(nID));
    P(1).m_bMale = 1;
    P(2).m_bMale = 0;
    P(3).m_bMale = 1;
    P(4).m_bMale = 0;
    m_list.SortBySexFemalesFirst();
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 4, 3, 1}));
    P(3).m_dwAbilities = 0x40;
    // Starting from 2, 4, 3, 1, the one holder moves to the front and the remaining 2, 4, 1 follow
    // reversed as 1, 4, 2.
    m_list.SortAbilityHoldersFirst(0x40);
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 4, 2}));
}

TEST_F(PersonListSortTest, RulerFamilyOrders)
{
    MakePersons(4);
    // The ruler is known to the campaign but is not put in the list, so the first sort also has to
    // bring him in.
    CPerson* pRuler = m_campaign.AddPerson(9);
    P(3).m_nFatherID = 9;
    // The ruler leads, his child follows, and the persons not related to him keep their order.
    m_list.SortByRulerFamily(pRuler, true);
    EXPECT_EQ(Order(), (std::vector<int32_t>{9, 3, 1, 2, 4}));
    // Takes the ruler out again so that the next order must add him too. Deleting him here would
    // leave pRuler dangling for the calls below.
    m_list.Remove(pRuler, false);
    // From 3, 1, 2, 4 the unrelated come first reversed, then the child and the ruler last.
    m_list.SortByRulerFamily(pRuler, false);
    EXPECT_EQ(Order(), (std::vector<int32_t>{4, 2, 1, 3, 9}));
    // Without a ruler there is no family to place, so the list has to stay exactly as the last
    // sort left it.
    m_list.SortByRulerFamily(nullptr, true);
    EXPECT_EQ(Order(), (std::vector<int32_t>{4, 2, 1, 3, 9}));
}

TEST_F(PersonListSortTest, SpouseNames)
{
    MakePersons(3);
    // The spouses exist only in the campaign, so their names have to be found through the spouse
    // id and not among the listed persons.
    CPerson* pSpouseA = m_campaign.AddPerson(11);
    CPerson* pSpouseB = m_campaign.AddPerson(12);
    pSpouseA->m_wstrName.SetText(u"Zed");
    pSpouseB->m_wstrName.SetText(u"Amy");
    P(1).m_nSpouseID = 11;
    P(2).m_nSpouseID = 12;
    // Amy comes before Zed, and person 3, who has no spouse, goes to the end.
    m_list.SortBySpouseNameAsc();
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1, 3}));
    // Here the person without a spouse comes first, so having none acts like the highest name in
    // both directions.
    m_list.SortBySpouseNameDesc();
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 2}));
}

// The preparation screen's cavalry and rifle buttons: the cavalry a person leads outside the Bexa
// edition (none unless his own type is cavalry), the cavalry and riflemen he keeps in it; equal
// keys keep their order.
TEST_F(PersonListSortTest, CavalryAndRifleOrdersReadTheTroopsOfTheirType)
{
    MakePersons(3);
    const int32_t aUnitType[] = {2, 0, 2};
    const int32_t aTroops[] = {20, 70, 50};
    const int32_t aKeptCavalry[] = {5, 40, 10};
    const int32_t aKeptRiflemen[] = {30, 30, 60};
    for (int32_t i = 0; i < 3; ++i)
    {
        P(i + 1).m_nUnitType = aUnitType[i];
        P(i + 1).m_nTroops = aTroops[i];
        P(i + 1).m_nTroopsType2 = aKeptCavalry[i];
        P(i + 1).m_nTroopsType3 = aKeptRiflemen[i];
    }
    // The keys are 20, 0 and 50: person 2 leads 70 troops, but they are not cavalry, and the 40 he
    // keeps do not count in this edition.
    m_list.SortByCavalry();
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 2}));
    // The list already stands as 3, 1, 2. Persons 1 and 2 keep 30 riflemen each and so must stay
    // in that order.
    m_list.SortByRifle();
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 2}));
    {
        // Overrides the fixture's edition until the closing brace. The kept cavalry of 5, 40 and
        // 10 now decides, which moves person 2 from last to first.
        CEditionScope bexa(EDITION_FLAG_BEXA);
        m_list.SortByCavalry();
        EXPECT_EQ(Order(), (std::vector<int32_t>{2, 3, 1}));
    }
}

TEST_F(PersonListSortTest, OwnUnitStrengthComparesTheTruncatedKey)
{
    MakePersons(2);
    for (int32_t nID : {1, 2})
    {
        // The same unit type and default skills for both leave the troop number as the only source
        // of a difference in strength.
        P(nID).m_nUnitType = 0;
        P(nID).m_tblSkills.SetDefaults(false);
    }
    P(1).m_nTroops = 10;
    P(2).m_nTroops = 10;
    // Equal strengths: the second is inserted after the first whichever way.
    m_list.SortByOwnUnitStrength(true);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2}));
    P(2).m_nTroops = 30;
    // True puts the strongest first, so 30 troops now beat 10; false below turns that round.
    m_list.SortByOwnUnitStrength(true);
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1}));
    m_list.SortByOwnUnitStrength(false);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2}));
}

namespace
{
class PersonListMoreOrdersTest : public PersonListSortTest
{
protected:
    // Every order below re-sorts the persons 1..n as they were first listed.
    std::vector<int32_t> Sorted(const std::function<void(CPersonList&)>& sort, int32_t nCount)
    {
        // Starting anew each time matters because many of these orders reverse a group, which
        // makes their result depend on the order before the sort.
        m_list.Clear(false);
        for (int32_t nID = 1; nID <= nCount; ++nID)
            m_list.Add(&P(nID));
        sort(m_list);
        return Order();
    }
    void GiveMission(int32_t nPersonID, int32_t nJobID, DWORD dwType, DWORD dwResult, int32_t nMonth)
    {
        // A mission needs both halves: the record kept by the campaign and its id in the person's
        // job list. Each id must be used once, as a second use would replace the first record.
        m_campaign.m_missions[nJobID] = {dwType, dwResult, CDate(1600, nMonth, 1, 0, 0)};
        P(nPersonID).m_lstJobs.Add(nJobID);
    }
};
constexpr DWORD MISSION_DONE = 0x2;
constexpr DWORD MISSION_FAILED = 0x10;
} // namespace

TEST_F(PersonListMoreOrdersTest, GroupOrdersBothWays)
{
    MakePersons(4);
    // Special traits: A one, B two, C three, D none. Abilities and sex: A and C.
    P(1).m_dwTraits = 0x8;
    P(2).m_dwTraits = 0x80 | 0x100;
    P(3).m_dwTraits = 0x8 | 0x80 | 0x4000000;
    for (int32_t nID : {1, 3})
    {
        P(nID).m_dwAbilities = 0x40;
        P(nID).m_bMale = 1;
    }
    for (int32_t nID : {2, 4})
        P(nID).m_bMale = 0;
    using L = CPersonList;
    struct SCase
    {
        const char* pName;
        std::function<void(CPersonList&)> sort;
        std::vector<int32_t> expected;
    };
    // Every case starts from 1, 2, 3, 4. Most orders keep the leading group as listed and reverse
    // the trailing one, as in "ability first", where 1, 3 stay and 2, 4 become 4, 2; the trait
    // orders do not all follow this.
    const SCase cases[] = {
        {"trait holders first", &L::SortTraitHoldersFirst, {3, 2, 1, 4}},
        {"trait holders last", &L::SortTraitHoldersLast, {4, 1, 2, 3}},
        {"two traits first", &L::SortTwoTraitsFirst, {2, 1, 3, 4}},
        {"two traits last", &L::SortTwoTraitsLast, {4, 3, 1, 2}},
        {"three traits first", &L::SortThreeTraitsFirst, {3, 1, 2, 4}},
        {"three traits last", &L::SortThreeTraitsLast, {4, 2, 1, 3}},
        {"ability first", [](L& l) { l.SortAbilityHoldersFirst(0x40); }, {1, 3, 4, 2}},
        {"ability last", [](L& l) { l.SortAbilityHoldersLast(0x40); }, {2, 4, 3, 1}},
        {"males first", &L::SortBySexMalesFirst, {1, 3, 4, 2}},
        {"females first", &L::SortBySexFemalesFirst, {2, 4, 3, 1}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Sorted(c.sort, 4), c.expected) << c.pName;
}

TEST_F(PersonListMoreOrdersTest, LocationsByCastleNameWithThePostedApart)
{
    MakePersons(4);
    // Castle ids start at 1, so the first name is only a filler that lets the id index the array.
    const char* names[] = {"", "Bay", "Ash", "Cove"};
    for (int32_t nCastle = 1; nCastle <= 3; ++nCastle)
    {
        SPersonCastleInfo info;
        info.nID = nCastle;
        info.name = names[nCastle];
        m_campaign.AddCastle(info);
    }
    // The persons are in Bay, Ash, Cove and Ash. Ids and names sort differently, so an order by
    // castle id would put person 1 first and fail, and persons 2 and 4 share a castle to test the
    // tie.
    const int32_t castles[] = {1, 2, 3, 2};
    for (int32_t nID = 1; nID <= 4; ++nID)
        m_campaign.Place(P(nID), castles[nID - 1], -1);
    // A rules, C governs his castle: only they are posted.
    P(1).m_dwJob = PERSON_JOB_RULER;
    m_campaign.m_governors[3] = 3;
    EXPECT_EQ(Sorted([](CPersonList& l) { l.SortByLocationAsc(false); }, 4), (std::vector<int32_t>{2, 4, 1, 3}));
    EXPECT_EQ(Sorted([](CPersonList& l) { l.SortByLocationDesc(false); }, 4), (std::vector<int32_t>{3, 1, 2, 4}));
    // The unposted come first reversed (ascending) or last in order (descending).
    EXPECT_EQ(Sorted([](CPersonList& l) { l.SortByLocationAsc(true); }, 4), (std::vector<int32_t>{4, 2, 1, 3}));
    EXPECT_EQ(Sorted([](CPersonList& l) { l.SortByLocationDesc(true); }, 4), (std::vector<int32_t>{3, 1, 2, 4}));
}

TEST_F(PersonListMoreOrdersTest, TroopOrdersOfAUnitType)
{
    MakePersons(4);
    using L = CPersonList;
    CheckKeyOrder(
        "troops of type 2",
        [](CPerson& p, int32_t k)
        {
            p.m_nUnitType = 2;
            p.m_nTroops = k;
        },
        nullptr, &L::SortByTroopsType2Desc);
    CheckKeyOrder(
        "strength of type 0",
        [](CPerson& p, int32_t k)
        {
            p.m_nUnitType = 0;
            p.m_nTroops = k * 10;
            p.m_tblSkills.SetDefaults(false);
        },
        nullptr, [](L& l) { l.SortByUnitTypeStrengthDesc(0); });
    // Another unit type is weighed with each person's own troops all the same.
    EXPECT_EQ(Sorted([](L& l) { l.SortByUnitTypeStrengthDesc(3); }, 4), (std::vector<int32_t>{4, 1, 3, 2}));
}

TEST_F(PersonListMoreOrdersTest, MissionsCountTheSuccessesAndTheLatestOfEqualDatesIsTheFirst)
{
    MakePersons(2);
    // The latest date is shared by missions 12 and 13, of kinds 0x8 and 0x4. The first one listed
    // wins, so 0x8 is expected below.
    GiveMission(1, 11, 0x20, MISSION_DONE, 1);
    GiveMission(1, 12, 0x8, MISSION_FAILED, 3);
    GiveMission(1, 13, 0x4, 0x8, 3);
    // A mission the campaign no longer keeps is counted but never the latest.
    P(1).m_lstJobs.Add(99);
    // The count goes by the ids in the job list, so it includes 99, which has no record.
    EXPECT_EQ(P(1).GetMissionCount(), 4);
    EXPECT_EQ(P(1).CountSuccessfulMissions(), 2);
    SPersonMission latest;
    ASSERT_TRUE(P(1).GetLatestMission(latest));
    EXPECT_EQ(latest.dwMissionType, 0x8u);
    EXPECT_FALSE(P(2).GetLatestMission(latest));
    EXPECT_EQ(P(2).CountSuccessfulMissions(), 0);
}

TEST_F(PersonListMoreOrdersTest, MissionOrders)
{
    MakePersons(5);
    // Shares of success: A 1/2, B none, C 1/1, D 1/2.
    GiveMission(1, 11, 0x20, MISSION_DONE, 1);
    GiveMission(1, 12, 0x8, MISSION_FAILED, 3);
    GiveMission(3, 31, 0x10, MISSION_DONE, 2);
    GiveMission(4, 41, 0x2, MISSION_DONE, 2);
    GiveMission(4, 42, 0x2, MISSION_FAILED, 4);
    // Having no missions ranks like a share of nothing, below one half. Persons 1 and 4 tie at one
    // half and keep their order in both directions.
    EXPECT_EQ(Sorted(&CPersonList::SortByMissionSuccessAsc, 4), (std::vector<int32_t>{2, 1, 4, 3}));
    EXPECT_EQ(Sorted(&CPersonList::SortByMissionSuccessDesc, 4), (std::vector<int32_t>{3, 1, 4, 2}));
    // A away on a mission of kind 0x8, C on one of 0x10, E away without one; B and D at home.
    for (int32_t nID : {1, 3, 5})
        P(nID).m_nAwayState = 4;
    // Those at home lead reversed as 4, 2, whatever missions they once had. Person 1 counts with
    // 0x8, the kind of his latest mission, not with the older 0x20, and so comes before 0x10.
    // Person 5 is last here and in the descending order too.
    EXPECT_EQ(Sorted(&CPersonList::SortByCurrentMissionAsc, 5), (std::vector<int32_t>{4, 2, 1, 3, 5}));
    EXPECT_EQ(Sorted(&CPersonList::SortByCurrentMissionDesc, 5), (std::vector<int32_t>{3, 1, 2, 4, 5}));
}
