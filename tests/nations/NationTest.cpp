/*
 * Checks a single nation's rules: friendliness and relations, technology points, offices, ratings,
 * gold and the visit to the emperor. Each test builds its own nations, most of them around a test
 * campaign that supplies castles, persons, the date and prepared random draws. The nation under
 * test reads those and writes its results back, for example gold into its capital's castle. Many
 * checks stand on a limit or take away the capital, ruler, castles or campaign, to fix what is
 * returned then. Where the nation draws from the shared random stream, the test seeds it first, so
 * a run can be repeated.
 */
#include "NationFixtures.h"

#include <gtest/gtest.h>

// An index outside the colours gives an empty text, an unknown clan a fixed name. The clan numbers
// have gaps: 23 and 61 have names while 24 between them has none, so a plain range check would not
// do.
TEST(NationTest, NamesOfColoursAndClans)
{
    EXPECT_STREQ(CNation::GetColorName(0), "Red");
    EXPECT_STREQ(CNation::GetColorName(10), "White");
    EXPECT_STREQ(CNation::GetColorName(17), "PaleBlue");
    EXPECT_STREQ(CNation::GetColorName(18), "");
    EXPECT_STREQ(CNation::GetColorName(-1), "");
    EXPECT_STREQ(CNation::GetDefaultClanName(0), "Pelvoran");
    EXPECT_STREQ(CNation::GetDefaultClanName(23), "Drevok");
    EXPECT_STREQ(CNation::GetDefaultClanName(61), "Pellovrask");
    EXPECT_STREQ(CNation::GetDefaultClanName(24), "Unknown Nation");
    EXPECT_STREQ(CNation::GetDefaultClanName(-1), "Unknown Nation");
    // A nation made without any setup must already have usable defaults: a name, one closed and
    // one vacant post, and the top bit of its learned abilities.
    CNation nation;
    EXPECT_STREQ(nation.GetName().GetText(), "UnknownNation");
    EXPECT_STREQ(nation.m_strPeopleName.GetText(), "UnknownNationians");
    EXPECT_EQ(nation.m_nArmyType, 0x6423);
    EXPECT_EQ(nation.m_dwLearnedAbilities, 0x80000000u);
    EXPECT_EQ(nation.m_Government.GetPostHolder(31), CGovernment::POST_CLOSED);
    EXPECT_EQ(nation.m_Government.GetPostHolder(32), CGovernment::POST_VACANT);
}

// An adjustment starts from the acting nation's own value, clamps the sum to 0..100 and writes it
// to both sides. The acting nation alone keeps a record of the cause.
TEST(NationTest, FriendlinessIsSharedByBothSidesAndRecordedWithItsCause)
{
    CNationTestCampaign campaign;
    campaign.m_date = CDate(1552, 4, 1, 0, 0);
    auto pA = MakeNation(1, &campaign);
    auto pB = MakeNation(2, &campaign);
    auto pC = MakeNation(3, &campaign);
    EXPECT_EQ(pA->GetFriendliness(pA.get()), 100);
    EXPECT_EQ(pA->GetFriendliness(pB.get()), 50) << "nothing stored";

    // A pair with nothing stored moves from the 50 it reports, both ways.
    pA->AdjustFriendliness(pC.get(), 10, FRIEND_CAUSE_TRADE_TIES);
    EXPECT_EQ(pA->GetFriendliness(pC.get()), 60);
    EXPECT_EQ(pC->GetFriendliness(pA.get()), 60);
    // A stored 0 (a saved campaign's sworn enemies) is a value, not nothing.
    pA->m_mapFriendliness.Set(3, 0);
    // Nation 1 now stores 0 while nation 3 still has 60. The result of 10 on nation 3's side shows
    // that nation 1's value is the base, and that 0 is not replaced by the default of 50.
    pA->AdjustFriendliness(pC.get(), 10, FRIEND_CAUSE_TRADE_TIES);
    EXPECT_EQ(pC->GetFriendliness(pA.get()), 10);

    // The two sides end equal even when they differed, clamped at 100; the amount asked is recorded.
    pA->m_mapFriendliness.Set(2, 80);
    // 80 + 30 is cut to 100 and written over nation 2's 20. The next change, 100 - 150, stops at
    // 0.
    pB->m_mapFriendliness.Set(1, 20);
    pA->AdjustFriendliness(pB.get(), 30, FRIEND_CAUSE_ALLIANCE);
    EXPECT_EQ(pA->GetFriendliness(pB.get()), 100);
    EXPECT_EQ(pB->GetFriendliness(pA.get()), 100);
    pA->AdjustFriendliness(pB.get(), -150, FRIEND_CAUSE_ATTACK);
    EXPECT_EQ(pB->GetFriendliness(pA.get()), 0);
    // A change toward itself leaves no record, which is why four records are expected below after
    // five calls.
    pA->AdjustFriendliness(pA.get(), 10, FRIEND_CAUSE_DRIFT);

    const auto& records = pA->m_AIData.m_CauseEffects.GetRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].m_nCause, static_cast<int32_t>(FRIEND_CAUSE_ALLIANCE));
    EXPECT_EQ(records[2].m_nAmount, 30);
    EXPECT_EQ(records[2].m_nOtherNationID, 2);
    EXPECT_EQ(records[2].m_dateCause.GetYear(), 1552);
    EXPECT_EQ(records[2].m_dateEffect.GetMonth(), 4);
    // The sum uses the amounts asked for, 30 - 150 = -120, and not the movement after clamping,
    // which was 20 - 100 = -80. Causes are flags, so two can be summed in one call.
    EXPECT_EQ(pA->m_AIData.SumCauseEffects(0, FRIEND_CAUSE_ALLIANCE | FRIEND_CAUSE_ATTACK, CDate(), 2), -120);
    EXPECT_EQ(pB->m_AIData.m_CauseEffects.GetCount(), 0);
}

// Several relations can hold at once, and the test fixes which one wins: war comes before a
// military treaty, and it also hides friendliness.
TEST(NationTest, RelationLevelsFollowWarTreatiesAndFriendliness)
{
    auto pR = MakeNation(1);
    auto pEnemy = MakeNation(2);
    auto pAlly = MakeNation(3);
    auto pFriendOfEnemy = MakeNation(4);
    auto pNeutral = MakeNation(5);
    pR->m_setAtWar.insert(2);
    pR->m_setMilitaryTreaties.insert(2);
    pR->m_setMilitaryTreaties.insert(3);
    // The treaty with the enemy is stored on nation 4's side alone. That is enough to make it a
    // friend of the enemy in nation 1's eyes.
    pFriendOfEnemy->m_setPoliticalTreaties.insert(2);
    pR->m_mapFriendliness.Set(5, 71);
    pR->m_setAtWar.insert(5);
    EXPECT_EQ(pR->GetRelationLevel(pEnemy.get()), RELATION_AT_WAR) << "war before the treaty";
    EXPECT_EQ(pR->GetRelationLevel(pAlly.get()), RELATION_MILITARY_ALLY);
    EXPECT_EQ(pR->GetRelationLevel(pFriendOfEnemy.get()), RELATION_FRIEND_OF_ENEMY);
    EXPECT_EQ(pR->GetRelationLevel(pR.get()), RELATION_SELF);
    EXPECT_EQ(pR->GetRelationLevel(nullptr), RELATION_NONE);
    EXPECT_EQ(pR->GetRelationFlag(nullptr), 64);
    // With the war gone, the stored 71 counts at last. One point less, 70, is neutral again.
    pR->m_setAtWar.erase(5);
    EXPECT_EQ(pR->GetRelationLevel(pNeutral.get()), RELATION_FRIENDLY) << "friendliness above 70, not at war";
    pR->m_mapFriendliness.Set(5, 70);
    EXPECT_EQ(pR->GetRelationLevel(pNeutral.get()), RELATION_NEUTRAL);
    EXPECT_FALSE(pR->IsAtWarWith(1));
    EXPECT_FALSE(pR->IsFriendlyToID(1));
}

// A whole point costs 8100 experience and a fine point 90, both rounded down: 8099 gives 0 and 89.
// They stop at 20 and 1800, both reached at 162000, so 180000 earns no more. Negative experience
// counts as none.
TEST(NationTest, EarnedAndSpentTechnologyPoints)
{
    CNation nation;
    const struct
    {
        int32_t nExperience;
        int32_t nPoints;
        int32_t nFinePoints;
    } aCases[] = {{8099, 0, 89},      {8100, 1, 90},         {20 * 8100, 20, 1800},
                  {180000, 20, 1800}, {1800 * 90, 20, 1800}, {-5, 0, 0}};
    for (const auto& c : aCases)
    {
        nation.m_nTechExperience = c.nExperience;
        EXPECT_EQ(nation.GetEarnedTechPoints(false), c.nPoints) << c.nExperience;
        EXPECT_EQ(nation.GetEarnedTechPoints(true), c.nFinePoints) << c.nExperience;
    }
    nation.m_dwLearnedAbilities =
        0x80000000u | NATION_ABILITY_WATCH_TOWER | NATION_ABILITY_BOILING_OIL | NATION_ABILITY_STONE_ARMY;
    // The three abilities cost 2, 9 and 7; the top bit set beside them costs nothing.
    EXPECT_EQ(nation.GetSpentTechPoints(), 2 + 9 + 7);
}

// An amount is divided by the number of castles before it is added: 1001 over two castles gives
// 500, the rest being dropped. The total is held to 0..180000, and the greatest 32-bit amount
// tests that the sum stops at the top.
TEST(NationTest, TechnologyExperienceIsSharedByTheCastlesAndStaysInItsRange)
{
    CNationTestCampaign campaign;
    campaign.m_castles[1].nNationID = 3;
    campaign.m_castles[2].nNationID = 3;
    auto pNation = MakeNation(3, &campaign);
    pNation->AddTechExperience(1001);
    EXPECT_EQ(pNation->m_nTechExperience, 500);
    pNation->AddTechExperience(-5000);
    EXPECT_EQ(pNation->m_nTechExperience, 0);
    pNation->m_nTechExperience = 179999;
    pNation->AddTechExperience(2147483647);
    EXPECT_EQ(pNation->m_nTechExperience, 180000);
    // Without castles the whole amount counts, where the division had no divisor.
    auto pLandless = MakeNation(4, &campaign);
    pLandless->AddTechExperience(700);
    EXPECT_EQ(pLandless->m_nTechExperience, 700);
}

// Learning is partly random, so the tests check what holds for every seed tried instead of one
// fixed result.
TEST(NationTest, TheAILearnsTheFirstAbilityOfAChainThenAtMostOnePerBegunChain)
{
    CNation nation;
    nation.m_nTechExperience = 3 * 8100;
    MATH_SeedRandomStream(0, 11);
    nation.AI_LearnAbilities();
    // The mask keeps the low 18 ability bits. The values allowed below are three bits apart, the
    // first positions of six chains of three, and the equality also proves that exactly one was
    // learned.
    const DWORD dwFirst = nation.m_dwLearnedAbilities & 0x3FFFF;
    EXPECT_TRUE(dwFirst == 0x1 || dwFirst == 0x8 || dwFirst == 0x40 || dwFirst == 0x200 || dwFirst == 0x1000 ||
                dwFirst == 0x8000)
        << dwFirst;

    // With 2 points over what is spent and the first chain begun, only its first position, rarely.
    // With 9 points the cost-9 positions are never taken.
    for (DWORD nSeed = 1; nSeed < 60; ++nSeed)
    {
        CNation two;
        two.m_dwLearnedAbilities = NATION_ABILITY_FOREIGN_POLICY;
        // Foreign policy costs 3, so two of the five points are left. That pays for the watch
        // tower or nothing at all.
        two.m_nTechExperience = (3 + 2) * 8100;
        MATH_SeedRandomStream(0, nSeed);
        two.AI_LearnAbilities();
        EXPECT_EQ(two.m_dwLearnedAbilities & ~(NATION_ABILITY_FOREIGN_POLICY | NATION_ABILITY_WATCH_TOWER), 0u);

        CNation nine;
        nine.m_dwLearnedAbilities =
            NATION_ABILITY_WATCH_TOWER | NATION_ABILITY_SUPPLY_WAGON | NATION_ABILITY_7_STAR_TEMPLE;
        // 2 + 2 + 3 points are already spent and 9 are left, enough to pay for a cost-9 ability.
        // Its absence therefore comes from the choice and not from a lack of points.
        nine.m_nTechExperience = (2 + 2 + 3 + 9) * 8100;
        MATH_SeedRandomStream(0, nSeed);
        nine.AI_LearnAbilities();
        EXPECT_EQ(nine.m_dwLearnedAbilities &
                      (NATION_ABILITY_PRISONER_SOLDIER | NATION_ABILITY_BOILING_OIL | NATION_ABILITY_BATTLE_HEAL),
                  0u);
        // Removes the abilities given at the start, so the count below sees just the new ones.
        // Each group mask covers six bits, and at most one new ability may fall in each.
        const DWORD dwNew = nine.m_dwLearnedAbilities ^
                            (NATION_ABILITY_WATCH_TOWER | NATION_ABILITY_SUPPLY_WAGON | NATION_ABILITY_7_STAR_TEMPLE);
        for (DWORD dwGroup : {0x3Fu, 0xFC0u, 0x3F000u})
            EXPECT_LE(__builtin_popcount(dwNew & dwGroup), 1);
    }
}

// The gift is taken before the outcome is known and cannot push the castle into debt: 1000 asked
// of 600 leaves 0. Success needs a draw above three times the move turns, except that 100 succeeds
// anyway.
TEST(NationTest, TheEmperorsVisitIsPaidWhateverItsOutcome)
{
    CNationTestCampaign campaign;
    campaign.m_castles[9].nNationID = 3;
    campaign.m_castles[9].nGold = 600;
    campaign.m_nMoveTurns = 10;
    auto pNation = MakeNation(3, &campaign);
    pNation->m_nCapitalID = 9;

    // A draw of 30 does not beat three times the ten turns: paid, nothing gained.
    campaign.m_nSeededDraw = 30;
    EXPECT_FALSE(pNation->VisitEmperor(1000));
    EXPECT_EQ(campaign.m_castles[9].nGold, 0);
    EXPECT_EQ(pNation->m_nImperialFavour, 50);
    EXPECT_FALSE(pNation->m_bVisitedEmperor);
    ASSERT_EQ(campaign.m_anDrawRanges.size(), 1u);
    EXPECT_EQ(campaign.m_anDrawRanges[0], std::make_pair(-20, 250));

    // 100 always succeeds; the favour stops at 100.
    campaign.m_nMoveTurns = 50;
    // Three times 50 turns is 150, which a draw of 100 does not beat, so the success here comes
    // from the special rule for 100.
    campaign.m_nSeededDraw = 100;
    pNation->m_nImperialFavour = 99;
    EXPECT_TRUE(pNation->VisitEmperor(1000));
    EXPECT_EQ(pNation->m_nImperialFavour, 100);
    EXPECT_TRUE(pNation->m_bVisitedEmperor);

    // The AI goes in the fourth month when the capital holds more than 2000 and it has not been.
    auto pOther = MakeNation(4, &campaign);
    pOther->m_nCapitalID = 8;
    campaign.AddCastle(8, 4, 2500);
    campaign.m_nMoveTurns = 0;
    campaign.m_nSeededDraw = 1;
    // Months count from 0: 2 is the third month, when nothing happens, and 3 is the fourth, when
    // 1000 is paid out of 2500.
    campaign.m_date = CDate(1550, 2, 1, 0, 0);
    pOther->AI_VisitingEmperor();
    EXPECT_EQ(campaign.m_castles[8].nGold, 2500);
    campaign.m_date = CDate(1550, 3, 1, 0, 0);
    pOther->AI_VisitingEmperor();
    EXPECT_EQ(campaign.m_castles[8].nGold, 1500);
    EXPECT_TRUE(pOther->m_bVisitedEmperor);
    pOther->AI_VisitingEmperor();
    EXPECT_EQ(campaign.m_castles[8].nGold, 1500) << "once";

    // Without a capital nothing is paid and nothing drawn.
    auto pLandless = MakeNation(5, &campaign);
    // The number of draws is compared because an extra draw would shift later random results even
    // if no gold moved.
    const size_t nDraws = campaign.m_anDrawRanges.size();
    EXPECT_FALSE(pLandless->VisitEmperor(1000));
    EXPECT_EQ(campaign.m_anDrawRanges.size(), nDraws);
}

// Appointing someone also writes the person's job and commander: the ruler commands the prime
// minister, who commands the other ministers.
TEST(NationTest, OfficeGettersSettersAndHolders)
{
    CNationTestCampaign campaign;
    auto pRuler = MakeAdult(100, 3);
    auto pPrime = MakeAdult(101, 3);
    auto pEconomy = MakeAdult(102, 3);
    // Setting an office by ID looks the person up here, so 102 is found and 555 is not. The
    // setters that take a person need no such entry.
    campaign.m_persons = {pRuler.get(), pPrime.get(), pEconomy.get()};
    auto pNation = MakeNation(3, &campaign);
    pNation->m_pRuler = pRuler.get();

    // Every office but the ruler's is vacant: -1 stands for no person and matches none.
    EXPECT_FALSE(pNation->IsOfficeHolder(-1));
    EXPECT_TRUE(pNation->IsOfficeHolder(100));
    EXPECT_FALSE(pNation->IsOfficeHolder(101));

    pNation->SetPrimeMinister(pPrime.get());
    EXPECT_EQ(pPrime->m_dwJob, PERSON_JOB_PRIME_MINISTER);
    EXPECT_EQ(pPrime->m_nCommanderID, 100);
    pNation->SetMinister3ByID(102);
    EXPECT_EQ(pNation->GetMinister3(false), pEconomy.get());
    EXPECT_EQ(pEconomy->m_dwJob, PERSON_JOB_ECONOMIC_MINISTER);
    EXPECT_EQ(pEconomy->m_nCommanderID, 101);
    EXPECT_TRUE(pNation->IsOfficeHolder(102));
    // Fills the office first, so that the unknown ID afterwards has a holder to remove.
    pNation->SetMinister4(pRuler.get());
    pNation->SetMinister4ByID(555);
    EXPECT_EQ(pNation->GetMinister4(false), nullptr) << "an id not found vacates";

    // A minister appointed while the prime minister's office is vacant has no commander.
    pNation->SetPrimeMinister(nullptr);
    auto pCulture = MakeAdult(103, 3);
    pNation->SetMinister5(pCulture.get());
    EXPECT_EQ(pCulture->m_nCommanderID, -1);

    // Asked for a holder who can act, a dead or absent one is none.
    pEconomy->m_bAlive = false;
    EXPECT_EQ(pNation->GetMinister3(false), pEconomy.get());
    EXPECT_EQ(pNation->GetMinister3(true), nullptr);
    EXPECT_EQ(pNation->GetMinister3ID(true), -1);
    EXPECT_EQ(pNation->GetMinister3ID(false), 102);
    // Being away hides the ruler from the checked getter, but he keeps his office and the
    // unchecked getter still returns him.
    pRuler->m_nAwayState = 2;
    EXPECT_EQ(pNation->GetRuler(true), nullptr);
    EXPECT_EQ(pNation->GetRulerNoCheck(), pRuler.get());
}

// Without castles there is no population to average over, so economy, happiness and castle value
// give 1.0 and military 0.0. A nation without a campaign is treated the same for economy.
TEST(NationTest, RatingsOfANationWithoutCastlesAreDefined)
{
    CNationTestCampaign campaign;
    auto pLandless = MakeNation(3, &campaign);
    EXPECT_DOUBLE_EQ(pLandless->GetEconomyRating(), 1.0);
    EXPECT_DOUBLE_EQ(pLandless->GetHappinessRating(), 1.0);
    EXPECT_DOUBLE_EQ(pLandless->GetCastleValueRatio(), 1.0);
    EXPECT_DOUBLE_EQ(pLandless->GetMilitaryRating(), 0.0);
    CNation alone;
    EXPECT_DOUBLE_EQ(alone.GetEconomyRating(), 1.0);

    // Populations of 1000 and 3000 weigh the castles 1/4 and 3/4. Happiness is 10 + 45 = 55, then
    // scaled from 0.01..100 to 0..1; economy is scaled the same way from 0.001..0.14.
    campaign.AddCastle(1, 4, 0, 1000, 0.07, 40.0, 300.0);
    campaign.AddCastle(2, 4, 0, 3000, 0.0005, 60.0, 5000.0);
    auto pNation = MakeNation(4, &campaign);
    EXPECT_NEAR(pNation->GetEconomyRating(), (0.25 * 0.07 + 0.75 * 0.0005 - 0.001) / 0.139, 1e-12);
    EXPECT_NEAR(pNation->GetHappinessRating(), (55.0 - 0.01) / 99.99, 1e-12);
    EXPECT_DOUBLE_EQ(pNation->GetCastleValueRatio(), 1.0) << "capped";
    pNation->m_Intelligence.m_anStrength[0][RELATION_SELF] = 200000;
    EXPECT_DOUBLE_EQ(pNation->GetMilitaryRating(), 1.0);
}

// Without a ruler fixed values apply. With political skill 100 the factor is 0.9 * 0.25 + 0.1 =
// 0.325, and when he is away the first part is cut to a quarter, which gives 0.15625.
TEST(NationTest, RulerFactorsGoldDemandAndCapitalQueries)
{
    CNationTestCampaign campaign;
    auto pNation = MakeNation(3, &campaign);
    EXPECT_DOUBLE_EQ(pNation->GetRulerPoliticalFactor(0), 0.1);
    EXPECT_DOUBLE_EQ(pNation->GetRulerAggressiveness(), 0.5);
    EXPECT_FALSE(pNation->HasHighRankingRuler());
    auto pRuler = MakeAdult(100, 3);
    pRuler->m_nPoliticalSkill = 100;
    pRuler->m_nTitleRank = 5;
    pNation->m_pRuler = pRuler.get();
    EXPECT_DOUBLE_EQ(pNation->GetRulerPoliticalFactor(4), 0.325);
    EXPECT_TRUE(pNation->HasHighRankingRuler());
    pRuler->m_nAwayState = 1;
    EXPECT_DOUBLE_EQ(pNation->GetRulerPoliticalFactor(4), 0.9 * 0.25 * 0.25 + 0.1);

    // The gold demand: 3000 without the other's capital, at least 3000, and 3000 when neither
    // nation has any strength to share it by.
    auto pOther = MakeNation(4, &campaign);
    EXPECT_EQ(pNation->GetGoldDemand(pOther.get()), 3000);
    campaign.AddCastle(7, 4, 40000);
    pOther->m_nCapitalID = 7;
    EXPECT_EQ(pNation->GetGoldDemand(pOther.get()), 3000);
    pNation->m_Intelligence.m_anStrength[4][RELATION_SELF] = 300;
    pOther->m_Intelligence.m_anStrength[4][RELATION_SELF] = 100;
    // The result equals half of the 300 / 400 share of 40000 gold. With 1000 gold the same sum
    // gives 375, so the minimum of 3000 applies.
    EXPECT_EQ(pNation->GetGoldDemand(pOther.get()), 15000);
    campaign.m_castles[7].nGold = 1000;
    EXPECT_EQ(pNation->GetGoldDemand(pOther.get()), 3000);

    // A capital counts only when the nation holds it.
    campaign.AddCastle(8, 5, -1);
    pNation->m_nCapitalID = 8;
    EXPECT_EQ(pNation->GetCapital(), nullptr);
    EXPECT_FALSE(pNation->CanCapitalAfford(0x1));
    // The same castle now belongs to the nation, so it counts as the capital; its gold of -1 still
    // refuses the expense.
    campaign.m_castles[8].nNationID = 3;
    EXPECT_NE(pNation->GetCapital(), nullptr);
    EXPECT_FALSE(pNation->CanCapitalAfford(0x1)) << "in debt";
    campaign.m_castles[8].nGold = 0;
    EXPECT_TRUE(pNation->CanCapitalAfford(0x100));
    EXPECT_FALSE(pNation->CanCapitalAfford(0x4));
}

// A draw of 1..100 below a threshold gives fate 1, otherwise 2. The thresholds are chosen beyond
// the ends of the draw, so each seed must agree.
TEST(NationTest, TheFateOfACapturedCastlesPersonnelFollowsItsGovernor)
{
    CNationTestCampaign campaign;
    auto pNation = MakeNation(3, &campaign);
    campaign.AddCastle(4, 5);
    // Without a governor the threshold is 0: no draw 1..100 is below it.
    for (DWORD nSeed = 1; nSeed < 20; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_EQ(pNation->ChooseCapturedPersonnelFate(4), 2);
    }
    // A governor without honour and of great ambition: at least 100 - 30 + 250 / 5, above every draw.
    auto pGovernor = MakeAdult(50, 5);
    // No honour and high ambition raise the threshold to at least 100 - 30 + 50 = 120, more than
    // the highest draw of 100.
    pGovernor->m_nHonour = 0;
    pGovernor->m_nAmbition = 250;
    pGovernor->m_nPopularity = 0;
    campaign.m_castles[4].pGovernor = pGovernor.get();
    for (DWORD nSeed = 1; nSeed < 20; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_EQ(pNation->ChooseCapturedPersonnelFate(4), 1);
    }
}
