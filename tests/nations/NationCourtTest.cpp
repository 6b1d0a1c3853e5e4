// The nation's court: its ruling family and the marriages it arranges with another nation's, the
// requests the player's messenger brings, and the diagnosis of the nation's problems.
#include "NationFixtures.h"

#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Each of these bits is tested by at least one case of the diagnosis table below. A case names one
// bit and masks the returned word with it, so other bits raised by the same set-up don't disturb
// the result.
constexpr DWORD CAPITAL_IN_DANGER = 0x800;
constexpr DWORD MANY_RIOTS = 0x1000;
constexpr DWORD INCOME_TOO_LOW = 0x8000;
constexpr DWORD LOCAL_ARMY_WEAK = 0x10000;
constexpr DWORD CENTRAL_ARMY_WEAK = 0x20000;
constexpr DWORD PEOPLE_UNHAPPY = 0x100000;
constexpr DWORD RULER_LOW_POPULARITY = 0x200000;
constexpr DWORD SURROUNDED_BY_TRAITOR = 0x400000;
constexpr DWORD HAVE_ALLIES = 0x2000000;
constexpr DWORD HAVE_MARRIAGE_CANDIDATE = 0x8000000;
constexpr DWORD ALLIES_ALLIED_WITH_ENEMY = 0x10000000;
constexpr DWORD ALLIES_AT_WAR = 0x40000000;

// Three nations 1..3, each with a married ruler of id 100 + its id and a capital of id 10 x its id.
class NationCourtTest : public ::testing::Test
{
protected:
    // The campaign gets plain pointers, while m_nations and m_persons own the objects. Because
    // these are held through unique_ptr, the references and pointers handed out here stay valid
    // when the vectors grow.
    void SetUp() override
    {
        for (int32_t nID = 1; nID <= 3; ++nID)
        {
            m_nations.push_back(MakeNation(nID, &m_campaign));
            m_campaign.m_nations.Add(m_nations.back().get());
            CPerson& ruler = AddPerson(100 + nID, nID, true, 1500);
            ruler.m_dwJob = PERSON_JOB_RULER;
            // Spouses 201 to 203 are ids without a person behind them. The id alone makes the
            // ruler a married man, which keeps him out of the marriage candidates. A test that
            // needs the spouse herself adds a person with that id.
            ruler.m_nSpouseID = 200 + nID;
            N(nID).m_pRuler = &ruler;
            m_campaign.AddCastle(10 * nID, nID);
            N(nID).m_nCapitalID = 10 * nID;
        }
        MATH_SeedRandomStream(0, 4321);
    }

    // Ids start at 1 and the vector at 0, so nID must lie in 1..3. An id of 0 or less would wrap
    // to a huge index.
    CNation& N(int32_t nID) { return *m_nations[static_cast<size_t>(nID - 1)]; }
    // Creates a grown-up, then overwrites sex and birth year. Ids are not checked for duplicates,
    // so the caller has to pick a free one where the id matters.
    CPerson& AddPerson(int32_t nID, int32_t nNationID, bool bMale, int32_t nBirthYear)
    {
        m_persons.push_back(MakeAdult(nID, nNationID));
        CPerson& person = *m_persons.back();
        person.m_bMale = bMale;
        person.m_nBirthYear = nBirthYear;
        m_campaign.m_persons.push_back(&person);
        return person;
    }
    // Each nation keeps its own set of enemies, so both have to be written or the war would stand
    // on one side alone. Treaties and friendliness are left as they are.
    static void War(CNation& a, CNation& b)
    {
        a.m_setAtWar.insert(b.m_nID);
        b.m_setAtWar.insert(a.m_nID);
    }
    static void Ally(CNation& a, CNation& b)
    {
        a.m_setMilitaryTreaties.insert(b.m_nID);
        b.m_setMilitaryTreaties.insert(a.m_nID);
    }

    // Members are built in this order and destroyed in reverse. The edition scope therefore covers
    // the whole life of the campaign, and the campaign outlives the nations that were given a
    // pointer to it.
    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CNationTestCampaign m_campaign;
    std::vector<std::unique_ptr<CNation>> m_nations;
    std::vector<std::unique_ptr<CPerson>> m_persons;
};

TEST_F(NationCourtTest, TheFamiliesOfferTheirUnmarriedGrownUpsAndAMarriageEndsAWarOrMakesAllies)
{
    // The diagnosis cases below call a woman born in 1518 thirty years old, which puts the
    // campaign in 1548. The daughter is then 23, the son 6 and the prince 24.
    CPerson& daughter = AddPerson(111, 1, false, 1525);
    daughter.m_nFatherID = 101;
    CPerson& son = AddPerson(112, 1, true, 1542);
    son.m_nFatherID = 101;
    CPerson& prince = AddPerson(121, 2, true, 1524);
    prince.m_nFatherID = 102;
    // The list is emptied first so that nation 2 is its one entry. The tie counted after the
    // wedding links the bride's family to the nation the prince comes from.
    prince.m_Memory.m_lstFormerNationIDs.RemoveAll();
    prince.m_Memory.m_lstFormerNationIDs.Add(2);

    CPersonList family;
    // Positions in a person list count from 1. The ruler comes first and the daughter second,
    // while the six-year-old son is left out because the fifth argument is false.
    N(1).CollectRulerFamily(true, 0, family, false, false, false);
    ASSERT_EQ(family.GetCount(), 2);
    EXPECT_EQ(family.GetAt(1)->m_nID, 101);
    EXPECT_EQ(family.GetAt(2)->m_nID, 111);
    family.Clear(false);
    // Now the first argument is off and the fifth on. Just the count is checked, not who the two
    // members are.
    N(1).CollectRulerFamily(false, 0, family, false, true, false);
    EXPECT_EQ(family.GetCount(), 2) << "the child counts when asked for";

    // The married ruler and the child are no candidates: the daughter is, whichever sex is drawn.
    for (int32_t nSeed : {1, 2, 3, 4})
    {
        // Several seeds are tried because the sex to look for is drawn. Whatever the draw, the
        // calling nation's candidate must come first in the pair and the other nation's second, so
        // callers can rely on the order.
        MATH_SeedRandomStream(0, nSeed);
        CPersonList pair;
        N(1).ArrangeMarriagePair(&N(2), pair);
        ASSERT_EQ(pair.GetCount(), 2);
        EXPECT_EQ(pair.GetAt(1), &daughter);
        EXPECT_EQ(pair.GetAt(2), &prince);
    }
    // A family without candidates adds nobody.
    CPersonList kept;
    // The list starts with one entry to show that a failed arrangement neither clears it nor adds
    // half a pair. Nation 3 has just its married ruler, so no pair can be formed.
    kept.Add(&son);
    N(3).ArrangeMarriagePair(&N(1), kept);
    EXPECT_EQ(kept.GetCount(), 1);

    // A refused marriage costs friendliness and marries nobody.
    N(2).m_mapFriendliness.Set(1, 50);
    // A chance of 0.0 forces the refusal. It takes 15 points from the refusing nation's
    // friendliness, 50 down to 35, and leaves the spouse id at -1, the mark of an unmarried
    // person.
    EXPECT_FALSE(N(2).SignMarriageAlliance(&N(1), 0.0, nullptr, &prince, &daughter, 0.0));
    EXPECT_EQ(N(2).GetFriendliness(&N(1)), 35);
    EXPECT_EQ(prince.m_nSpouseID, -1);
    // With a partner missing, even a chance of 1.0 signs nothing.
    EXPECT_FALSE(N(2).SignMarriageAlliance(&N(1), 1.0, nullptr, &prince, nullptr, 0.0));

    // At war, the marriage brings peace on both sides; the tie then counts for the bride's family.
    War(N(1), N(2));
    // The same couple as in the refusal, now with a certain chance. The steps build on each other:
    // the tie counted below exists because this wedding took place.
    EXPECT_TRUE(N(2).SignMarriageAlliance(&N(1), 1.0, nullptr, &prince, &daughter, 0.0));
    EXPECT_EQ(prince.m_nSpouseID, 111);
    EXPECT_EQ(daughter.m_nSpouseID, 121);
    EXPECT_FALSE(N(1).IsAtWarWithNation(&N(2)));
    EXPECT_FALSE(N(2).IsAtWarWithNation(&N(1)));
    EXPECT_EQ(N(1).CountMarriageTiesWith(&N(2)), 1);
    EXPECT_EQ(N(1).CountMarriageTiesWith(&N(3)), 0);
    // A child's marriage ties no nation to the family.
    AddPerson(132, 3, false, 1541).m_Memory.m_lstFormerNationIDs.AddTail(3);
    // The spouse id is written by hand on the son alone, without signing a marriage, since this
    // step is about how ties are counted. It is put back to -1 below because he marries for real
    // in the next step.
    son.m_nSpouseID = 132;
    EXPECT_EQ(N(1).CountMarriageTiesWith(&N(3)), 0);
    son.m_nSpouseID = -1;

    // Between neutral nations it makes them allies.
    CPerson& bride = AddPerson(131, 3, false, 1526);
    bride.m_nMotherID = 203;
    bride.m_nFatherID = 103;
    // Moving his birth year from 1542 to 1520 turns the son from 6 to 28, so that he can marry.
    son.m_nBirthYear = 1520;
    // The groom is passed before the bride whichever nation they belong to. In the earlier wedding
    // he came from the signing nation, here he comes from the other one.
    EXPECT_TRUE(N(3).SignMarriageAlliance(&N(1), 1.0, nullptr, &son, &bride, 0.0));
    EXPECT_TRUE(N(1).HasMilitaryTreatyWith(&N(3)));
    EXPECT_TRUE(N(3).HasMilitaryTreatyWith(&N(1)));
}

TEST_F(NationCourtTest, ARequestWeighsTheMessengerAgainstTheCourtsDiplomatTheNationsAndItsOwnWish)
{
    CNation& asked = N(1);
    CNation& requester = N(2);
    CNation& third = N(3);
    // The ruler never goes himself: his diplomat of intelligence 60 is the best at home.
    asked.m_pRuler->m_nBoldness = 0;
    // The ruler gets an intelligence of 10 so that his diplomat's 60 is the figure the messenger
    // is measured against in the cases below. Both must be in the castle's person list to be found
    // at home.
    asked.m_pRuler->m_nIntelligence = 10;
    m_campaign.m_castlePersons.Add(asked.m_pRuler);
    CPerson& diplomat = AddPerson(150, 1, true, 1510);
    diplomat.m_nIntelligence = 60;
    m_campaign.m_castlePersons.Add(&diplomat);
    EXPECT_EQ(asked.PickMessenger(true, true), &diplomat);
    EXPECT_EQ(asked.PickMessenger(false, false), &diplomat);
    // Willing to ally with anybody.
    asked.m_dwPolicyFlags = 0xF;
    CPerson& messenger = AddPerson(160, 2, true, 1510);

    struct SCase
    {
        const char* pName;
        int32_t nKind;
        int32_t nIntelligence;
        int32_t nFriendToRequester;
        DWORD dwAbilities;
        // Runs after the loop has cleared wars and treaties. The lambdas hold references to the
        // nations of this test, which outlive the table.
        std::function<void()> setUp;
        int32_t nChance;
        int32_t nReason;
    };
    // The cleverness gap counts three times, the friendliness gap once, and the sum is halved.
    // Against the diplomat's 60 and a third nation at 50, the outwitted messenger gets (3 x -20 +
    // 20 + 2) / 2 = -19. With the third liked better it is (3 x 10 - 20 + 2) / 2 = 6. The
    // persuader's ability adds 25 to the plain 26. The result is not held at 0, so a negative
    // chance can come back.
    const SCase cases[] = {
        {"at war with the third already", 0, 70, 50, 0, [&] { War(asked, third); }, 100, -5},
        {"allied with the third already", 2, 70, 50, 0, [&] { Ally(asked, third); }, 100, -5},
        {"an unknown kind", 3, 70, 50, 0, [] {}, -1, -5},
        // (3 x 10 + 20 + 2 x 1 + 0) / 2
        {"a clever messenger from a liked nation", 2, 70, 70, 0, [] {}, 26, 2},
        {"and a persuader", 2, 70, 70, 0x1000, [] {}, 51, 2},
        {"an outwitted messenger", 2, 40, 70, 0, [] {}, -19, 0},
        {"the third liked better", 2, 70, 30, 0, [] {}, 6, 3},
    };
    for (const SCase& c : cases)
    {
        // The set-ups touch just these two nations, so clearing their four sets gives each case a
        // fresh start. Without it the war of the first case would still answer the later ones.
        asked.m_setAtWar.clear();
        third.m_setAtWar.clear();
        asked.m_setMilitaryTreaties.clear();
        third.m_setMilitaryTreaties.clear();
        c.setUp();
        messenger.m_nIntelligence = c.nIntelligence;
        messenger.m_dwAbilities = c.dwAbilities;
        asked.m_mapFriendliness.Set(static_cast<DWORD>(requester.m_nID), static_cast<DWORD>(c.nFriendToRequester));
        // The value -5 is a marker put in before the call. The first three cases expect to find it
        // again, which shows that a request settled without weighing leaves the reason untouched.
        int32_t nReason = -5;
        EXPECT_EQ(asked.GetRequestAcceptanceChance(&requester, &messenger, &third, c.nKind, &nReason, 0, nullptr),
                  c.nChance)
            << c.pName;
        EXPECT_EQ(nReason, c.nReason) << c.pName;
    }
}

// Two limits are at work for some problems: beyond the upper one the bit is raised, below the
// lower one it is withdrawn, and between them it stays as it came in. Two expectations a case tell
// the three outcomes apart: true and true for raised, false and false for withdrawn, false and
// true for kept.
TEST_F(NationCourtTest, TheDiagnosisRaisesWithdrawsOrKeepsEachProblemBetweenItsLimits)
{
    CNation& nation = N(1);
    CPerson& inCharge = *nation.m_pRuler;
    struct SCase
    {
        const char* pName;
        std::function<void()> setUp;
        DWORD dwBit;
        // The bit after the diagnosis, from a word without it and from a word with it.
        bool bFromClear;
        bool bFromSet;
    };
    // Writes three counts and leaves the other figures alone. Cases that need strengths call this
    // first and then add them to the same entry of nation 1.
    auto figures = [&](int32_t nCastles, int32_t nRioting, int32_t nShort)
    {
        SNationCastleFigures& f = m_campaign.m_figures[1];
        f.nCastles = nCastles;
        f.nRioting = nRioting;
        f.nShortOfGold = nShort;
    };
    // Fills the offices in order from the prime minister on, so the list may hold five loyalties
    // at most. Each case runs twice and adds new persons with the ids from 170 on again, and the
    // offices point to those of the latest run.
    auto officials = [&](std::initializer_list<int32_t> loyalties)
    {
        CPerson** slots[] = {&nation.m_pPrimeMinister, &nation.m_pMinister2, &nation.m_pMinister3, &nation.m_pMinister4,
                             &nation.m_pMinister5};
        int32_t i = 0;
        for (int32_t nLoyalty : loyalties)
        {
            CPerson& official = AddPerson(170 + i, 1, true, 1510);
            official.m_nLoyalty = nLoyalty;
            *slots[i++] = &official;
        }
    };
    // The riot rows show the band: 4 of 10 castles raise the bit, 2 of 10 leave it alone and 0 of
    // 10 withdraw it. Shortage of gold has no kept case here: 3 of 6 raises the bit, 2 of 6
    // withdraws it.
    const SCase cases[] = {
        {"a stronger hostile army near the capital", [&] { m_campaign.m_nHostileStrength = 1000; }, CAPITAL_IN_DANGER,
         true, true},
        {"a hostile army as strong as the capital", [&] { m_campaign.m_nHostileStrength = 999; }, CAPITAL_IN_DANGER,
         false, false},
        {"no capital", [&] { nation.m_nCapitalID = -1; }, CAPITAL_IN_DANGER, false, false},
        {"four castles of ten riot", [&] { figures(10, 4, 0); }, MANY_RIOTS, true, true},
        {"two of ten riot", [&] { figures(10, 2, 0); }, MANY_RIOTS, false, true},
        {"none riots", [&] { figures(10, 0, 0); }, MANY_RIOTS, false, false},
        {"two of six castles short of gold", [&] { figures(6, 0, 2); }, INCOME_TOO_LOW, false, false},
        {"three of six", [&] { figures(6, 0, 3); }, INCOME_TOO_LOW, true, true},
        {"a mean happiness of 49",
         [&]
         {
             // The happiness figure is a sum weighted by population, so the mean is 4900 / 100 =
             // 49. That raises the bit, while the 5100 / 100 = 51 of the next case withdraws it.
             m_campaign.m_figures[1].nPopulation = 100;
             m_campaign.m_figures[1].dWeightedHappiness = 4900.0;
         },
         PEOPLE_UNHAPPY, true, true},
        {"a mean happiness of 51",
         [&]
         {
             m_campaign.m_figures[1].nPopulation = 100;
             m_campaign.m_figures[1].dWeightedHappiness = 5100.0;
         },
         PEOPLE_UNHAPPY, false, false},
        {"field armies over three times the castles' own",
         [&]
         {
             // The field army has 4000 against 3 x 1000 = 3000, so the castles' own troops count
             // as weak. The army's strength is looked up by its id, which is why 7 appears both in
             // the strengths and in the nation's list.
             figures(6, 0, 0);
             m_campaign.m_figures[1].nCastleArmyStrength = 1000;
             m_campaign.m_armyStrengths[7] = 4000;
             nation.m_listArmies.Add(7);
         },
         LOCAL_ARMY_WEAK, true, true},
        {"the same with five castles",
         [&]
         {
             // Same strengths, one castle fewer. With five castles the comparison no longer raises
             // the bit, and a bit already set is withdrawn.
             figures(5, 0, 0);
             m_campaign.m_figures[1].nCastleArmyStrength = 1000;
             m_campaign.m_armyStrengths[7] = 4000;
             nation.m_listArmies.Add(7);
         },
         LOCAL_ARMY_WEAK, false, false},
        {"castle armies over five times the field armies",
         [&]
         {
             // The mirror case: 6000 in the castles against 5 x 1000 = 5000 in the field.
             figures(6, 0, 0);
             m_campaign.m_figures[1].nCastleArmyStrength = 6000;
             m_campaign.m_armyStrengths[7] = 1000;
             nation.m_listArmies.Add(7);
         },
         CENTRAL_ARMY_WEAK, true, true},
        {"a ruler far less popular than the castles' favourites",
         [&]
         {
             // This replaces the popularity of 500 that the loop sets before each run. Ruler and
             // favourite both have to be in the castle's person list, 100 against 2000.
             inCharge.m_nPopularity = 100;
             CPerson& favourite = AddPerson(180, 1, true, 1510);
             favourite.m_nPopularity = 2000;
             m_campaign.m_castlePersons.Add(&favourite);
             m_campaign.m_castlePersons.Add(&inCharge);
         },
         RULER_LOW_POPULARITY, true, true},
        {"four loyal office holders",
         [&] {
             officials({60, 60, 60, 60});
         },
         SURROUNDED_BY_TRAITOR, false, false},
        {"one disloyal of four",
         [&] {
             // One loyalty of 40 among four office holders is enough to raise the bit, while four
             // at 60 withdraw it.
             officials({60, 60, 60, 40});
         },
         SURROUNDED_BY_TRAITOR, true, true},
        {"three disloyal office holders",
         [&] {
             // All three are disloyal, yet the bit is not raised. With three offices filled the
             // word is expected to stay as it was, whichever way the bit stood.
             officials({40, 40, 40});
         },
         SURROUNDED_BY_TRAITOR, false, true},
        {"an ally", [&] { Ally(nation, N(2)); }, HAVE_ALLIES, true, true},
        {"no ally", [] {}, HAVE_ALLIES, false, false},
        {"an ally allied with an enemy", [&] { Ally(nation, N(2)); }, ALLIES_ALLIED_WITH_ENEMY, false, false},
        {"an ally at war with its own ally",
         [&]
         {
             // Nations 2 and 3 end up allied and at war with each other at once. That works
             // because Ally and War write their own sets and don't touch the other's.
             Ally(nation, N(2));
             Ally(N(2), N(3));
             War(N(2), N(3));
         },
         ALLIES_AT_WAR, true, true},
        {"an unmarried woman of 30", [&] { m_campaign.m_castlePersons.Add(&AddPerson(190, 1, false, 1518)); },
         HAVE_MARRIAGE_CANDIDATE, true, true},
        {"an unmarried woman of 46", [&] { m_campaign.m_castlePersons.Add(&AddPerson(190, 1, false, 1502)); },
         HAVE_MARRIAGE_CANDIDATE, false, false},
    };
    // The strength of the capital, castle 10, is set once because the loop doesn't clear it. It is
    // the 999 that the hostile 1000 exceeds and the hostile 999 merely equals.
    m_campaign.m_effectiveStrengths[10] = 999;
    for (const SCase& c : cases)
    {
        // Each case runs from both starting words, since a kept bit can't be told from a raised or
        // withdrawn one by a single run.
        for (const bool bSet : {false, true})
        {
            // Each case starts from a nation without problems.
            m_campaign.m_figures.clear();
            m_campaign.m_armyStrengths.clear();
            // The persons stay owned by m_persons, so emptying this list leaves the ruler and the
            // others usable for the next run.
            m_campaign.m_castlePersons.Clear(false);
            m_campaign.m_nHostileStrength = 0;
            nation.m_listArmies = CIntList();
            nation.m_nCapitalID = 10;
            nation.m_pPrimeMinister = nation.m_pMinister2 = nation.m_pMinister3 = nullptr;
            nation.m_pMinister4 = nation.m_pMinister5 = nullptr;
            for (int32_t nID = 1; nID <= 3; ++nID)
            {
                // The alliance cases write to nations 2 and 3 as well, so all three have to be
                // reset.
                N(nID).m_setAtWar.clear();
                N(nID).m_setMilitaryTreaties.clear();
            }
            // Must come before the set-up, because one case lowers this popularity to 100 and
            // would otherwise affect the cases after it.
            inCharge.m_nPopularity = 500;
            c.setUp();
            const DWORD dwWord = nation.DiagnoseProblems(&inCharge, bSet ? c.dwBit : 0u);
            EXPECT_EQ((dwWord & c.dwBit) != 0, bSet ? c.bFromSet : c.bFromClear)
                << c.pName << (bSet ? " (from set)" : " (from clear)");
        }
    }
    // The fixture remembers the radius it was asked for, so this shows how far around the capital
    // hostile strength was counted.
    EXPECT_EQ(m_campaign.m_nAskedThreatRadius, 300);
    // Without a person in charge the word comes back as it was.
    EXPECT_EQ(nation.DiagnoseProblems(nullptr, 0x12345u), 0x12345u);
}
} // namespace

namespace
{
TEST_F(NationCourtTest, CastlesNearAnEnemyCastleFormTheFrontLineAndTheWarTargetsAreEnemyCapitals)
{
    CNation& nation = N(1);
    m_campaign.AddCastle(11, 1);
    m_campaign.AddCastle(12, 1);
    // The two times sit on either side of the limit: 3599 puts castle 11 on the front line and
    // 3600 leaves castle 12 inside. The comparison is therefore strict.
    m_campaign.SetMoveTime(11, 20, 3599);
    m_campaign.SetMoveTime(12, 20, 3600);
    nation.AI_DefineFrontLineAndInnerCities();
    EXPECT_EQ(nation.m_listFrontLineCastles.GetCount(), 0) << "at peace every castle is an inner city";
    EXPECT_EQ(nation.m_listInnerCastles.GetCount(), 3);
    War(nation, N(2));
    // The second run must replace both lists and not add to them: castle 11 moves over, and
    // castles 10 and 12 remain as the two inner ones.
    nation.AI_DefineFrontLineAndInnerCities();
    ASSERT_EQ(nation.m_listFrontLineCastles.GetCount(), 1);
    EXPECT_TRUE(nation.m_listFrontLineCastles.Contains(11));
    EXPECT_EQ(nation.m_listInnerCastles.GetCount(), 2);
    EXPECT_FALSE(nation.m_listInnerCastles.Contains(11));

    // Nation 3 enters the war after the front line has been checked, so that test depends on
    // nation 2 alone. From here on there are two enemies to put in order.
    War(nation, N(3));
    // Writes the figure that a nation's intelligence holds about itself. With 100 for nation 2 and
    // 500 for nation 3, capital 20 belongs to the weaker enemy and capital 30 to the stronger.
    const auto power = [](CNation& n, int32_t nPower)
    { n.m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_MILITARY_POWER][RELATION_SELF] = nPower; };
    power(N(2), 100);
    power(N(3), 500);
    struct SCase
    {
        const char* pName;
        DWORD dwPolicy;
        int32_t nKeptEnemy;
        int32_t nFirst;
        int32_t nSecond;
    };
    const SCase cases[] = {
        {"the weakest enemy first", 0, -1, 20, 30},
        {"the strongest first", 0x1000, -1, 30, 20},
        {"the enemy of earlier turns first", 0, 3, 30, 20},
        {"an earlier enemy no longer at war is forgotten", 0, 5, 20, 30},
    };
    for (const SCase& c : cases)
    {
        nation.m_dwPolicyFlags = c.dwPolicy;
        // Set again for each case because the call overwrites it. The last case starts with 5 and
        // ends with 2, the weakest enemy.
        nation.m_Intelligence.m_nTargetEnemyID = c.nKeptEnemy;
        nation.m_Intelligence.m_nSecondTargetEnemyID = -1;
        nation.AI_SetWarTargets();
        EXPECT_EQ(nation.m_nTargetCastleID, c.nFirst) << c.pName;
        EXPECT_EQ(nation.m_nSecondTargetCastleID, c.nSecond) << c.pName;
    }
    EXPECT_EQ(nation.m_Intelligence.m_nTargetEnemyID, 2);
    // Without a capital the targets stay as they were; at peace there are none.
    nation.m_nCapitalID = -1;
    nation.AI_SetWarTargets();
    EXPECT_EQ(nation.m_nTargetCastleID, 20);
    // The capital comes back before peace is made. Otherwise the missing capital would keep the
    // old target of 20 and the -1 expected below could not appear.
    nation.m_nCapitalID = 10;
    nation.m_setAtWar.clear();
    N(2).m_setAtWar.clear();
    N(3).m_setAtWar.clear();
    nation.AI_SetWarTargets();
    EXPECT_EQ(nation.m_nTargetCastleID, -1);
    EXPECT_EQ(nation.m_nSecondTargetCastleID, -1);
}
} // namespace

// The marks on portraits name how a person belongs to the ruling family: the ruler by his job, his
// spouse, his child, another close relative, and nobody else.
TEST_F(NationCourtTest, APersonsTieToTheRulingFamily)
{
    // Id 201 is the spouse id that the set-up gave to ruler 101, so this person becomes his wife
    // without further linking.
    CPerson& spouse = AddPerson(201, 1, false, 1502);
    CPerson& daughter = AddPerson(111, 1, false, 1525);
    daughter.m_nFatherID = 101;
    // Both parent ids name the daughter, so he is tied to the ruler through her whichever parent
    // is followed.
    CPerson& grandson = AddPerson(131, 1, true, 1545);
    grandson.m_nFatherID = 111;
    grandson.m_nMotherID = 111;
    CPerson& stranger = AddPerson(150, 1, true, 1510);
    const struct
    {
        const CPerson* pPerson;
        CNation::ERulerFamilyTie expected;
    } cases[] = {
        {N(1).m_pRuler, CNation::FAMILY_TIE_RULER},
        {&daughter, CNation::FAMILY_TIE_CHILD},
        {&stranger, CNation::FAMILY_TIE_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNation::GetRulerFamilyTie(*c.pPerson, &N(1)), c.expected) << c.pPerson->m_nID;
    // Without a nation there is no ruling family to compare with, so even the ruler's daughter
    // gets no tie.
    EXPECT_EQ(CNation::GetRulerFamilyTie(daughter, nullptr), CNation::FAMILY_TIE_NONE);
    // The spouse and a member who is neither spouse nor child, when the family counts them; the
    // spouse outside it bears no mark.
    CPersonList family;
    // The collected family serves as the yardstick. The expected marks follow from who is in it,
    // so a change in who counts as family carries over to these checks.
    N(1).CollectRulerFamily(false, 0, family, true, true, true);
    EXPECT_EQ(CNation::GetRulerFamilyTie(spouse, &N(1)),
              family.FindByID(spouse.m_nID) ? CNation::FAMILY_TIE_SPOUSE : CNation::FAMILY_TIE_NONE);
    if (family.FindByID(grandson.m_nID))
    {
        EXPECT_EQ(CNation::GetRulerFamilyTie(grandson, &N(1)), CNation::FAMILY_TIE_OTHER);
    }
    family.Clear(false);
}
