// Marriage, wounds, assassination, titles and death of the persons of a campaign, and what each
// does to the family, the castle and the nation.
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "persons/PersonCauses.h"
#include "persons/SpecialItem.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// Builds a small campaign of two nations, each with its ruler seated in its capital and the first
// with a second castle, and puts persons through weddings, wounds, killings, assassination, titles
// and problem reports. Each case sets fields on the persons directly, makes one call or a few,
// then reads the result back from the persons and from the campaign's own records of deaths,
// successions, armies and friendliness. The campaign is shared state within a case but is built
// anew for the next. A killed person may be deleted, so a case looks him up by ID before it
// touches his pointer again.
class PersonLifeEventsTest : public ::testing::Test
{
protected:
    PersonLifeEventsTest()
    {
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_campaign.AddWorldCastle(CASTLE, NATION);
        m_campaign.AddWorldNation(OTHER_NATION, OTHER_CAPITAL, OTHER_RULER);
        m_pRuler = m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
        m_pOtherRuler = m_campaign.AddPlaced(OTHER_RULER, OTHER_CAPITAL, PERSON_JOB_RULER);
    }

    // AddPlaced gives a man, so the sex is changed afterwards. The age is set through the birth
    // year: 40 in the campaign's year Y means born in Y - 40.
    CPerson* Woman(int32_t nID, int32_t nCastleID, int32_t nAge)
    {
        CPerson* pPerson = m_campaign.AddPlaced(nID, nCastleID);
        pPerson->m_bMale = 0;
        pPerson->m_nBirthYear = m_campaign.GetCurrentYear() - nAge;
        return pPerson;
    }
    // Looks in both the held IDs and the lookup by ID, so a false answer means that neither still
    // knows the person.
    bool IsHeld(int32_t nID) const
    {
        const std::vector<int32_t> ids = m_campaign.HeldIDs();
        return std::find(ids.begin(), ids.end(), nID) != ids.end() || m_campaign.FindPerson(nID) != nullptr;
    }

    // Declared before the campaign, so the edition is in force when the campaign is built and is
    // still in force while it is destroyed.
    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
    // Plain pointers to persons placed in the campaign. They dangle once a case has the ruler
    // deleted, as killing a computer nation's ruler does.
    CPerson* m_pRuler = nullptr;
    CPerson* m_pOtherRuler = nullptr;
};
} // namespace

TEST_F(PersonLifeEventsTest, MarriageChecks)
{
    CPerson* pMan = m_campaign.AddPlaced(1, CASTLE);
    struct SCase
    {
        int32_t nManAge, nWomanAge, nExpected;
    };
    // The cases sit on both sides of each limit. A gap of 25 years passes (40 and 15, 50 and 25)
    // and 26 fails (41 and 15). At 51 and 26 the gap is still 25, so the man's age alone is
    // refused. A girl of 14 gets two flags at once, so the result is a set of bits and must be
    // compared whole.
    const SCase cases[] = {
        {40, 15, MARRIAGE_ALLOWED},
        {50, 25, MARRIAGE_ALLOWED},
        {51, 26, MARRIAGE_TOO_OLD},
        {41, 15, MARRIAGE_AGE_GAP},
        {30, 14, MARRIAGE_TOO_YOUNG | MARRIAGE_NOT_AVAILABLE},
    };
    int32_t nID = 10;
    for (const SCase& c : cases)
    {
        pMan->m_nBirthYear = m_campaign.GetCurrentYear() - c.nManAge;
        // A new woman with her own ID for each case, so nothing carries over from the one before;
        // the man is the same and just changes his age.
        CPerson* pWoman = Woman(++nID, CASTLE, c.nWomanAge);
        EXPECT_EQ(pMan->CheckMarriage(pWoman), c.nExpected) << c.nManAge << " " << c.nWomanAge;
    }
    pMan->m_nBirthYear = m_campaign.GetCurrentYear() - 30;
    CPerson* pOther = m_campaign.AddPlaced(2, CASTLE);
    EXPECT_EQ(pMan->CheckMarriage(pOther), MARRIAGE_SAME_SEX);
    // The checks do not stop at the first objection: a man paired with himself collects both
    // flags.
    EXPECT_EQ(pMan->CheckMarriage(pMan), MARRIAGE_SAME_SEX | MARRIAGE_SAME_PERSON);
    pOther->m_nSpouseID = 5;
    pOther->m_bMale = 0;
    EXPECT_EQ(pMan->CheckMarriage(pOther), MARRIAGE_MARRIED);
    EXPECT_EQ(pMan->CheckMarriage(nullptr), MARRIAGE_ALLOWED);
}

TEST_F(PersonLifeEventsTest, WeddingsMoveTheBride)
{
    CPerson* pMan = m_campaign.AddPlaced(1, CASTLE);
    CPerson* pWoman = Woman(2, CAPITAL, 20);
    pWoman->m_dwJob = PERSON_JOB_NINJA;
    // Marry is called on the bride here and on the groom below. Either way it is the woman who
    // moves, and her job survives the move.
    pWoman->Marry(pMan);
    EXPECT_EQ(pMan->m_nSpouseID, 2);
    EXPECT_EQ(pWoman->m_nSpouseID, 1);
    EXPECT_EQ(pWoman->m_nBaseCityID, CASTLE);
    EXPECT_EQ(pWoman->m_dwJob, PERSON_JOB_NINJA);
    EXPECT_EQ(pWoman->m_dateMarried.GetYear(), m_campaign.GetCurrentYear());

    // A ruler takes his bride to his court.
    CPerson* pBride = Woman(3, CASTLE, 20);
    m_pRuler->Marry(pBride);
    EXPECT_EQ(pBride->m_nBaseCityID, CAPITAL);
    EXPECT_EQ(m_pRuler->m_nSpouseID, 3);

    // Two rulers stay unmarried with their wedding dates.
    m_pOtherRuler->m_bMale = 0;
    // The wedding above left him married to person 3. Without this reset the -1 expected below
    // could not show that Marry set no link.
    m_pRuler->m_nSpouseID = -1;
    m_pRuler->Marry(m_pOtherRuler);
    EXPECT_EQ(m_pRuler->m_nSpouseID, -1);
    EXPECT_EQ(m_pOtherRuler->m_nSpouseID, -1);
    EXPECT_EQ(m_pOtherRuler->m_dateMarried.GetYear(), m_campaign.GetCurrentYear());
}

TEST_F(PersonLifeEventsTest, SpouseTeachesAndAMissingSpouseWidows)
{
    CPerson* pMan = m_campaign.AddPlaced(1, CASTLE);
    // No person 77 exists in the campaign, so the lesson finds no teacher and drops the stale link
    // instead.
    pMan->m_nSpouseID = 77;
    pMan->LearnFromSpouse();
    EXPECT_EQ(pMan->m_nSpouseID, -1);
}

TEST_F(PersonLifeEventsTest, WoundsAndSurvival)
{
    CPerson* pGeneral = m_campaign.AddPlaced(1, CASTLE);
    m_campaign.m_worldCastles[CASTLE].nFullStrength = 40;
    pGeneral->m_nTroops = 40;
    // A share of 0.3 of 40 troops is 12, which leaves 28. The return value tells whether he is
    // still alive.
    EXPECT_TRUE(pGeneral->TakeDamage(0.3, false));
    EXPECT_EQ(pGeneral->m_nTroops, 28);

    // Luck 100 never dies of wounds: the last troop survives.
    pGeneral->m_nLuck = 100;
    EXPECT_TRUE(pGeneral->TakeDamage(1.0, true));
    EXPECT_EQ(pGeneral->m_nTroops, 1);
    EXPECT_TRUE(pGeneral->m_bAlive);

    // Without luck, over a few seeds: a death with kill now deletes him, else he lives on one troop.
    for (DWORD nSeed = 1; nSeed <= 6; ++nSeed)
    {
        CPerson* pPerson = m_campaign.AddPlaced(static_cast<int32_t>(10 + nSeed), CASTLE);
        pPerson->m_nTroops = 5;
        pPerson->m_nLuck = -200;
        // Seeding before each blow makes the draw repeatable. Which seeds kill is left open; what
        // must hold is that the return value agrees with the campaign's lookup. After a false
        // return pPerson points to a deleted person, so his troops are read just in the living
        // branch.
        MATH_SeedRandomStream(0, nSeed);
        const bool bAlive = pPerson->TakeDamage(1.0, true);
        EXPECT_EQ(bAlive, m_campaign.FindPerson(static_cast<int32_t>(10 + nSeed)) != nullptr);
        if (bAlive)
        {
            EXPECT_EQ(pPerson->m_nTroops, 1);
        }
    }
}

TEST_F(PersonLifeEventsTest, KillingARulerTakesHisConsortAndRunsTheSuccession)
{
    CPerson* pConsort = Woman(2, CAPITAL, 40);
    pConsort->m_dwJob = PERSON_JOB_RULER_SPOUSE;
    m_pRuler->m_nSpouseID = 2;
    pConsort->m_nSpouseID = RULER;
    CPerson* pHeir = m_campaign.AddPlaced(3, CASTLE);
    pHeir->m_nFatherID = RULER;
    auto* pItem = new CSpecialItem();
    pItem->m_nOwnerID = RULER;
    m_campaign.m_items.Add(pItem);

    // The 5 is an away state, which takes effect when the cause is KILL_CAUSE_NONE; with a real
    // cause he dies all the same. The consort goes first, so her entry comes before his in the
    // list of deaths. His item outlives him: it loses its owner and falls to the castle where he
    // sat.
    EXPECT_EQ(m_pRuler->Kill(KILL_CAUSE_NATURAL, 5, true), 0);
    EXPECT_FALSE(IsHeld(RULER));
    EXPECT_FALSE(IsHeld(2));
    ASSERT_EQ(m_campaign.m_deaths.size(), 2u);
    // The consort is removed, not marked dead; the ruler's death is told with its cause.
    EXPECT_EQ(m_campaign.m_deaths[0], std::make_pair(2, int32_t(KILL_CAUSE_NONE)));
    EXPECT_EQ(m_campaign.m_deaths[1], std::make_pair(RULER, int32_t(KILL_CAUSE_NATURAL)));
    EXPECT_EQ(m_campaign.m_successions, std::vector<int32_t>{RULER});
    EXPECT_EQ(m_campaign.m_successorCandidates, std::vector<int32_t>{3});
    EXPECT_EQ(m_campaign.m_nations[NATION].nRulerID, 3);
    EXPECT_EQ(m_campaign.m_nRulerFlagClears, 1);
    EXPECT_EQ(pItem->m_nOwnerID, -1);
    EXPECT_EQ(pItem->m_nCastleID, CAPITAL);
}

TEST_F(PersonLifeEventsTest, ThePlayersDeadRulerStaysForTheEnd)
{
    // This flag is what keeps the dead ruler in the campaign. Even with the kill-now argument true
    // he is marked dead rather than deleted, so the old pointer stays valid and his year and cause
    // of death can still be read.
    m_campaign.m_worldNations[NATION].bPlayer = true;
    m_pRuler->Kill(KILL_CAUSE_BATTLE, -1, true);
    EXPECT_EQ(m_campaign.m_nDeadPlayerRulerID, RULER);
    ASSERT_EQ(m_campaign.FindPerson(RULER), m_pRuler);
    EXPECT_FALSE(m_pRuler->m_bAlive);
    EXPECT_EQ(m_pRuler->m_nDeathValue, m_campaign.GetCurrentYear());
    EXPECT_EQ(m_pRuler->m_nKillCause, KILL_CAUSE_BATTLE);
}

TEST_F(PersonLifeEventsTest, AnOfficerKilledLeavesNoEmptiedArmyBehind)
{
    CPerson* pOfficer = m_campaign.AddPlaced(1, CASTLE);
    CPerson* pComrade = m_campaign.AddPlaced(2, CASTLE);
    m_campaign.m_armies.push_back({CASTLE, {1}});
    // He serves in two armies. The first has nobody else and is deleted with him; the second keeps
    // person 2 and stays.
    m_campaign.m_armies.push_back({CAPITAL, {1, 2}});
    CPerson* pWidow = Woman(3, CASTLE, 30);
    pOfficer->m_nSpouseID = 3;
    pWidow->m_nSpouseID = 1;

    pOfficer->Kill(KILL_CAUSE_BATTLE, -1, true);
    EXPECT_FALSE(IsHeld(1));
    EXPECT_EQ(m_campaign.m_nArmiesDeleted, 1);
    ASSERT_EQ(m_campaign.m_armies.size(), 1u);
    EXPECT_EQ(m_campaign.m_armies[0].officers, std::vector<int32_t>{2});
    EXPECT_EQ(pWidow->m_nSpouseID, -1);
    EXPECT_TRUE(pComrade->m_bAlive);
}

TEST_F(PersonLifeEventsTest, AwayIsNotDead)
{
    CPerson* pPerson = m_campaign.AddPlaced(1, CASTLE);
    // With no cause given, the second argument becomes his away state and nothing else befalls
    // him.
    pPerson->Kill(KILL_CAUSE_NONE, 3, true);
    EXPECT_EQ(pPerson->m_nAwayState, 3);
    EXPECT_TRUE(pPerson->m_bAlive);
    EXPECT_EQ(m_campaign.FindPerson(1), pPerson);
}

TEST_F(PersonLifeEventsTest, WoundingAListSkipsThoseAnEarlierDeathTookAway)
{
    CPerson* pConsort = Woman(2, CAPITAL, 40);
    pConsort->m_dwJob = PERSON_JOB_RULER_SPOUSE;
    m_pRuler->m_nSpouseID = 2;
    CPerson* pHeir = m_campaign.AddPlaced(3, CAPITAL);
    pHeir->m_nFatherID = RULER;
    CPersonList list;
    // The order matters: the ruler stands before his consort, so his death deletes her while the
    // list still holds her pointer. The pass must notice this before it reaches her.
    for (CPerson* pPerson : {m_pRuler, pConsort, pHeir})
    {
        pPerson->m_nTroops = 1;
        pPerson->m_nLuck = -300;
        list.Add(pPerson);
    }
    // Must follow the loop, which gave him -300 like the others. At 100 no wound kills him, so he
    // keeps his one troop.
    pHeir->m_nLuck = 100;
    m_campaign.m_worldCastles[CAPITAL].nFullStrength = 40;
    MATH_SeedRandomStream(0, 3);
    // The ruler dies (luck far below any draw) and takes his consort; the heir survives his wound.
    EXPECT_TRUE(list.ApplyDamageToAll(1.0, 1));
    EXPECT_EQ(m_campaign.FindPerson(RULER), nullptr);
    EXPECT_EQ(m_campaign.FindPerson(2), nullptr);
    EXPECT_EQ(pHeir->m_nTroops, 1);
}

TEST_F(PersonLifeEventsTest, Assassinations)
{
    CPerson* pAssassin = m_campaign.AddPlaced(1, OTHER_CAPITAL, PERSON_JOB_NINJA);
    pAssassin->m_nNationID = OTHER_NATION;
    CPerson* pTarget = m_campaign.AddPlaced(2, CASTLE);
    // Charm: a woman of charisma 90 and political skill 50 charms a man of intelligence 10.
    pAssassin->m_bMale = 0;
    pAssassin->m_nCharisma = 90;
    pAssassin->m_nPoliticalSkill = 50;
    pTarget->m_nIntelligence = 10;
    const int32_t nHonour = m_pOtherRuler->m_nHonour = 50;
    std::map<int32_t, int32_t> outcome;
    // The outcome maps a person's ID to his cause of death. The call records the deaths there and
    // leaves both persons in place, which is why the duel below can use them again.
    const int32_t nResult = pAssassin->TryToAssassinateThisPerson(pTarget, &outcome);
    EXPECT_EQ(nResult,
              ASSASSINATION_TARGET_KILLED | ASSASSINATION_CAUGHT | ASSASSINATION_CHARMED | ASSASSINATION_FRIENDLINESS);
    EXPECT_EQ(outcome, (std::map<int32_t, int32_t>{{1, KILL_CAUSE_ASSASSIN_CAUGHT}, {2, KILL_CAUSE_ASSASSINATED}}));
    EXPECT_EQ((m_campaign.m_friendliness[{NATION, OTHER_NATION}]), -100);
    EXPECT_EQ(m_pOtherRuler->m_nHonour, nHonour - 2);
    EXPECT_TRUE(pAssassin->GetMemory().m_lstEnemyIDs.Contains(OTHER_RULER));

    // A duel: far the better fighter always wins.
    pTarget->m_nIntelligence = 99;
    pAssassin->m_nCharisma = 10;
    pAssassin->m_nCombatSkill = 1;
    pTarget->m_nCombatSkill = 150;
    // Removes the charm's entry for person 2, so that the map compared below holds the duel's
    // result alone.
    outcome.clear();
    EXPECT_TRUE(pAssassin->TryToAssassinateThisPerson(pTarget, &outcome) & ASSASSINATION_CAUGHT);
    EXPECT_EQ(outcome, (std::map<int32_t, int32_t>{{1, KILL_CAUSE_ASSASSIN_CAUGHT}}));
}

TEST_F(PersonLifeEventsTest, TitlesByFavourSkipTheRanksHeld)
{
    m_campaign.m_worldNations[NATION].nFavour = 80;
    m_pRuler->m_nTitleRank = 47;
    m_pOtherRuler->m_nTitleRank = 21;
    // Walking down from his rank, the first grantable rank whose requirement the favour meets.
    EXPECT_EQ(m_pRuler->GetPromotionRank(), 30);
    CPerson* pGeneral = m_campaign.AddPlaced(1, CASTLE);
    EXPECT_EQ(pGeneral->GetPromotionRank(), -1);
    EXPECT_EQ(CPerson::GetRankRequirement(0), 99999);
    EXPECT_EQ(CPerson::GetRankRequirement(1), 100);
    EXPECT_EQ(CPerson::GetRankRequirement(31), 70);
    EXPECT_EQ(CPerson::GetRankRequirement(32), 65);
    EXPECT_EQ(CPerson::GetRankRequirement(40), 60);
}

TEST_F(PersonLifeEventsTest, CharmByCharismaPoliticsAndSex)
{
    CPerson* pA = m_campaign.AddPlaced(1, CASTLE);
    CPerson* pB = m_campaign.AddPlaced(2, CASTLE);
    struct SCase
    {
        int32_t nCharisma, nPolitics, nIntelligence, bMale;
        bool bCharmed;
    };
    // Sex alone does not decide: a man with 99 in both values charms a target of intelligence 1,
    // while a woman of charisma 50 without political skill fails even against intelligence 0.
    for (const SCase& c : {SCase{90, 50, 10, 0, true}, SCase{80, 50, 10, 1, false}, SCase{99, 99, 1, 1, true},
                           SCase{50, 0, 0, 0, false}})
    {
        pA->m_nCharisma = c.nCharisma;
        pA->m_nPoliticalSkill = c.nPolitics;
        pA->m_bMale = c.bMale;
        pB->m_nIntelligence = c.nIntelligence;
        EXPECT_EQ(pB->IsCharmedBy(*pA), c.bCharmed) << c.nCharisma << " " << c.bMale;
    }
}

// An official reports a problem of his nation now and then (a draw below his rank, then one in
// twelve), once per problem while the nation remembers it; the messenger editions and the ruler
// never do.
TEST_F(PersonLifeEventsTest, ProblemReportsByRankOncePerProblem)
{
    CPerson* pMinister = m_campaign.AddPlaced(1, CAPITAL, PERSON_JOB_PRIME_MINISTER);
    CWorldCampaign::SWorldNation& nation = m_campaign.WorldNation(NATION);
    nation.dwProblems = 0x800;
    MATH_SeedRandomStream(0, 9);
    auto reportsIn = [&](CPerson* pPerson, int32_t nMonths)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < nMonths; ++i)
            n += pPerson->CheckForProblemReport() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(reportsIn(pMinister, 400), 0) << "the messenger editions report nothing";
    // Replaces the fixture's edition until the end of the case. The silent run has to come first,
    // since a report made before it would already be remembered.
    CEditionScope jusk(0);
    EXPECT_EQ(reportsIn(m_pRuler, 400), 0) << "the ruler reports to nobody";
    EXPECT_EQ(reportsIn(pMinister, 400), 1) << "a problem is reported once";
    EXPECT_EQ(nation.reportedProblems.GetCount(), 1);
    EXPECT_TRUE(nation.reportedProblems.Contains(0x800));
    EXPECT_TRUE(nation.reporters.Contains(1));

    // Each new problem is reported; the seventh report clears the nation's memory of them.
    int32_t nReports = 1;
    // Starts at one for the report above. Each round shifts to a bit not yet reported, from 0x1000
    // for the second report to 0x20000 for the seventh. The counts run 2 to 6 and then 0, as 7 % 7
    // is 0.
    for (DWORD dwProblem = 0x1000; nReports < 7; dwProblem <<= 1)
    {
        nation.dwProblems = dwProblem;
        // Ends just because the problem is new: one the nation still remembers would never be
        // reported, and the loop would spin for ever.
        while (!pMinister->CheckForProblemReport())
            ;
        ++nReports;
        EXPECT_EQ(nation.reportedProblems.GetCount(), nReports % 7) << nReports;
        EXPECT_EQ(nation.reporters.GetCount(), nReports % 7) << nReports;
    }
    nation.dwProblems = 0;
    EXPECT_EQ(reportsIn(pMinister, 400), 0) << "no problem, no report";

    // A person without a nation of the campaign reports nothing.
    pMinister->m_nNationID = 7;
    // The seventh report wiped the memory, so 0x800 could be reported again; the missing nation is
    // what keeps him silent.
    nation.dwProblems = 0x800;
    EXPECT_EQ(reportsIn(pMinister, 400), 0);
}
