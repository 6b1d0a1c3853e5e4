// The after-battle rules without a screen: medals, panel layout, items won, captives, the nations'
// statistics, the next screen, the victories counted and the result handed back to the world map.
#include "afterbattle/AfbtRules.h"
#include "worldmap/WorldBattleResult.h"

#include "campaign/CampaignData.h"
#include "divisions/AfbtInfo.h"
#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/PersonRecordList.h"
#include "persons/SpecialItem.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiSetupArmy.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{
// The vector owns the person and the caller only borrows the pointer. When the vector grows it
// moves its unique_ptrs, not the persons, so pointers handed out earlier stay good until the
// vector dies at the end of the test.
CPerson* NewPerson(std::vector<std::unique_ptr<CPerson>>& owned, int32_t nID, int32_t nNation, bool bAlive)
{
    owned.push_back(std::make_unique<CPerson>(true));
    CPerson* pPerson = owned.back().get();
    pPerson->m_nID = nID;
    pPerson->m_nNationID = nNation;
    pPerson->m_bAlive = bAlive;
    return pPerson;
}

// Ownership works as for the persons above. The tests give each item a type number of its own, so
// the type serves as the item's identity in the comparisons.
CSpecialItem* NewItem(std::vector<std::unique_ptr<CSpecialItem>>& owned, int32_t nType, int32_t nOwner)
{
    owned.push_back(std::make_unique<CSpecialItem>());
    owned.back()->m_nType = nType;
    owned.back()->m_nOwnerID = nOwner;
    return owned.back().get();
}

// Reads the list from index 0 upwards, so comparing the result with a vector checks the order of
// the items as well as which ones are there.
std::vector<int32_t> TypesOf(const CSpecialItemList& list)
{
    std::vector<int32_t> types;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        types.push_back(list.GetAt(i)->m_nType);
    return types;
}
} // namespace

// The score is divided by the price of a medal, the fraction is dropped and the result is capped
// at five. With no flags 30000 / 5000 gives 6, cut to 5; with the Cirn flag 2500 / 1000 gives 2.
// There is no lower limit: -2500 / 1000 comes back as -2, so a caller must be ready for a count
// below zero.
TEST(AfbtRulesTest, RewardCountByEditionAndScore)
{
    struct SCase
    {
        DWORD dwFlags;
        int32_t nScore;
        int32_t nExpected;
    } cases[] = {
        {0, 4999, 0}, // no flags: 5000 a medal
        {0, 5000, 1},
        {0, 30000, 5},                      // capped at five
        {EDITION_FLAG_DOLV, 9999, 1},       // Dolv counts as the others
        {EDITION_FLAG_CIRN, 2500, 2},       // 1000 a medal
        {EDITION_FLAG_CIRN | 0x8, 2500, 5}, // the choice bit: 500 a medal
        {EDITION_FLAG_BEXA, 999, 0},
        {EDITION_FLAG_YARV, 3000, 3},
        {EDITION_FLAG_CIRN, -2500, -2}, // a negative score makes no medal
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CAfbtRules::ComputeRewardCount(c.nScore, c.dwFlags), c.nExpected)
            << "flags " << std::hex << c.dwFlags << std::dec << " score " << c.nScore;
}

// Panels run left to right, then down: x is 12 + 336 * (n % 3) and y is 180 + 132 * (n / 3). Panel
// 7 stands in column 1 of row 2, at 12 + 336 = 348 and 180 + 264 = 444.
TEST(AfbtRulesTest, TwelvePanelsFillFourRowsOfThree)
{
    const CPoint2i expected[] = {{12, 180}, {348, 180}, {684, 180}, {12, 312}, {348, 312}, {684, 312},
                                 {12, 444}, {348, 444}, {684, 444}, {12, 576}, {348, 576}, {684, 576}};
    for (int32_t n = 0; n < 12; ++n)
    {
        EXPECT_EQ(CAfbtRules::GetPanelPosition(n).x, expected[n].x) << n;
        EXPECT_EQ(CAfbtRules::GetPanelPosition(n).y, expected[n].y) << n;
    }
}

// Three things bar a person from a medal: being dead, having five stars already, and having got a
// medal in this battle.
TEST(AfbtRulesTest, OneMedalABattleAndNoneAtFiveStars)
{
    std::vector<std::unique_ptr<CPerson>> owned;
    CPerson* pFresh = NewPerson(owned, 1, 1, true);
    CPerson* pFourStars = NewPerson(owned, 2, 1, true);
    // Stars set this way count as earned earlier. They raise the total but not the battle's own
    // count, which is why this person may still receive a medal below.
    pFourStars->AdjustRewardStars(4);
    CPerson* pFiveStars = NewPerson(owned, 3, 1, true);
    pFiveStars->AdjustRewardStars(5);
    CPerson* pDead = NewPerson(owned, 4, 1, false);
    EXPECT_TRUE(CAfbtRules::CanReceiveMedal(*pFresh));
    EXPECT_TRUE(CAfbtRules::CanReceiveMedal(*pFourStars));
    EXPECT_FALSE(CAfbtRules::CanReceiveMedal(*pFiveStars));
    EXPECT_FALSE(CAfbtRules::CanReceiveMedal(*pDead));

    CAfbtRules::GiveMedal(*pFourStars);
    EXPECT_EQ(pFourStars->GetRewardStars(), 5);
    // A medal raises two counters: the total goes from 4 to 5 and the battle's count from 0 to 1.
    EXPECT_EQ(pFourStars->GetReward().GetBattleStars(), 1);
    CAfbtRules::GiveMedal(*pFresh);
    // With one star of five and alive, this person can be refused below only because of the medal
    // just given.
    EXPECT_EQ(pFresh->GetRewardStars(), 1);
    // A second medal in the same battle is refused.
    EXPECT_FALSE(CAfbtRules::CanReceiveMedal(*pFresh));
}

TEST(AfbtRulesTest, FiveOrFewerItemsAreAllWon)
{
    std::vector<std::unique_ptr<CSpecialItem>> owned;
    CSpecialItemList collection;
    for (int32_t i = 0; i < 3; ++i)
        collection.Add(NewItem(owned, 10 + i, -1));
    CSpecialItemList rewards;
    // The chosen items are moved, not copied: they leave the collection as they enter the rewards.
    // Up to five items pass over whole and in their old order.
    CAfbtRules::ChooseRewardItems(collection, rewards);
    EXPECT_EQ(TypesOf(rewards), (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(collection.GetCount(), 0);
}

TEST(AfbtRulesTest, SevenItemsGiveFiveDistinctDrawnFromTheCampaignStream)
{
    std::vector<std::unique_ptr<CSpecialItem>> owned;
    // Each call builds a new collection of types 20 to 26, returns the types chosen and hands the
    // remaining ones out through left. The items themselves pile up in owned until the test ends.
    auto draw = [&owned](DWORD dwSeed, std::vector<int32_t>& left)
    {
        CSpecialItemList collection;
        for (int32_t i = 0; i < 7; ++i)
            collection.Add(NewItem(owned, 20 + i, -1));
        // The campaign stream gets the seed under test, which makes the draw repeatable. Stream 0
        // is seeded just before the call as well, and its call count must still be 0 afterwards.
        MATH_SeedRandomStream(CAfbtRules::CAMPAIGN_STREAM, dwSeed);
        MATH_SeedRandomStream(0, 77);
        CSpecialItemList rewards;
        CAfbtRules::ChooseRewardItems(collection, rewards);
        // The battle's stream is not drawn.
        EXPECT_EQ(MATH_GetRandomCallCount(), 0);
        left = TypesOf(collection);
        return TypesOf(rewards);
    };
    std::vector<int32_t> left;
    const std::vector<int32_t> first = draw(1234, left);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 5u);
    // The two not chosen stay in the collection, with their owners.
    ASSERT_EQ(left.size(), 2u);
    // Five chosen and two left make seven distinct types only if no item got lost and none stands
    // in both lists.
    std::set<int32_t> all(first.begin(), first.end());
    all.insert(left.begin(), left.end());
    EXPECT_EQ(all.size(), 7u);
    std::vector<int32_t> leftAgain;
    // The same seed must give the same items in the same order, since whole vectors are compared.
    EXPECT_EQ(draw(1234, leftAgain), first);
    // Other seeds scatter differently (at least one of a few).
    bool bDiffers = false;
    // A single other seed could give the same draw by chance, so one difference among the three is
    // enough. Once one is found, the || skips the remaining draws.
    for (DWORD dwSeed : {5u, 99u, 4242u})
        bDiffers = bDiffers || draw(dwSeed, leftAgain) != first;
    EXPECT_TRUE(bDiffers);
}

// An item is collected when its owner is in the person list, is dead and belongs to one of the two
// nations asked for. The item's own nation is not set here, so the owner's nation decides.
TEST(AfbtRulesTest, ItemsOfTheFallenOfEachNationOnce)
{
    std::vector<std::unique_ptr<CPerson>> persons;
    CPersonList list;
    list.Add(NewPerson(persons, 1, 5, false)); // fallen of nation 5
    list.Add(NewPerson(persons, 2, 5, true));  // living of nation 5
    list.Add(NewPerson(persons, 3, 6, false)); // fallen of nation 6
    list.Add(NewPerson(persons, 4, 7, false)); // fallen of nation 7
    std::vector<std::unique_ptr<CSpecialItem>> owned;
    CSpecialItemList items;
    items.Add(NewItem(owned, 31, 1));
    items.Add(NewItem(owned, 32, 2));
    items.Add(NewItem(owned, 33, 3));
    items.Add(NewItem(owned, 34, 4));
    items.Add(NewItem(owned, 35, -1)); // nobody's
    items.Add(NewItem(owned, 36, 99)); // an owner the campaign does not know
    // Only item 31 qualifies: the owner of 32 lives, those of 33 and 34 are of other nations, 35
    // has no owner and the owner of 36 is not in the list. The -1 stands for no second nation.
    EXPECT_EQ(TypesOf(CAfbtRules::CollectSideItems(items, list, 5, -1)), (std::vector<int32_t>{31}));
    EXPECT_EQ(TypesOf(CAfbtRules::CollectSideItems(items, list, 5, 6)), (std::vector<int32_t>{31, 33}));
    // The same nation given for both sides must not collect its items twice.
    EXPECT_EQ(TypesOf(CAfbtRules::CollectSideItems(items, list, 5, 5)), (std::vector<int32_t>{31}));
    // Item 35 has owner -1, and this must not be taken for a match with nation -1.
    EXPECT_EQ(CAfbtRules::CollectSideItems(items, list, -1, -1).GetCount(), 0);
}

// At most one fewer than the living enemies are asked about, so at least one of them is left out.
// The dead do not raise the limit: 2 living and 3 dead still give 1. With nobody living the result
// is 0 and does not fall to -1.
TEST(AfbtRulesTest, CaptiveBudgetIsOneFewerThanTheLiving)
{
    std::vector<std::unique_ptr<CPerson>> owned;
    // Every one would be asked about: listed, and sure to die of his wounds.
    auto captive = [&owned](int32_t nID, bool bAlive)
    {
        CPerson* pPerson = NewPerson(owned, nID, 0, bAlive);
        pPerson->m_bListed = true;
        pPerson->m_nLuck = -1000;
        return pPerson;
    };
    struct SCase
    {
        int32_t nLiving;
        int32_t nDead;
        size_t nExpected;
    } cases[] = {{1, 0, 0}, {2, 0, 1}, {2, 3, 1}, {4, 0, 3}, {0, 2, 0}};
    for (const SCase& c : cases)
    {
        CPersonList enemies;
        // The dead go in first, so the selection has to pass over them to reach the living.
        for (int32_t i = 0; i < c.nDead; ++i)
            enemies.Add(captive(100 + i, false));
        for (int32_t i = 0; i < c.nLiving; ++i)
            enemies.Add(captive(200 + i, true));
        EXPECT_EQ(CAfbtRules::SelectCapturedPersons(enemies).size(), c.nExpected)
            << c.nLiving << " living, " << c.nDead << " dead";
    }
    // Generated persons and those who survive their wounds are not asked about.
    CPersonList enemies;
    // Four living persons give a limit of 3. The generated and the lucky one count towards that
    // number but use up none of it. Were they left out of the count, the limit would be 1 and
    // person 303 would be missing; did they use it up, only 302 would be asked about.
    CPerson* pGenerated = captive(300, true);
    pGenerated->m_bListed = false;
    CPerson* pLucky = captive(301, true);
    pLucky->m_nLuck = 100;
    enemies.Add(pGenerated);
    enemies.Add(pLucky);
    enemies.Add(captive(302, true));
    enemies.Add(captive(303, true));
    const std::vector<CPerson*> asked = CAfbtRules::SelectCapturedPersons(enemies);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]->m_nID, 302);
    EXPECT_EQ(asked[1]->m_nID, 303);
}

// Each division is entered once, for its own side, and the other side's figures follow from it:
// the losses of one side are the kills of the other, and its special merit is the merit against
// the other. The player's 40 + 10 lost are thus the opponent's 50 killed.
TEST(AfbtRulesTest, NationStatisticsOfEachSide)
{
    SAfbtBattleStatistics stats;
    stats.AddDivision(true, 40, 3);
    stats.AddDivision(true, 10, 0);
    stats.AddDivision(false, 25, 7);
    EXPECT_EQ(stats.m_Player.m_nUnitsLost, 50);
    EXPECT_EQ(stats.m_Player.m_nSpecialMerit, 3);
    EXPECT_EQ(stats.m_Player.m_nUnitsKilled, 25);
    EXPECT_EQ(stats.m_Player.m_nSpecialMeritsAgainst, 7);
    EXPECT_EQ(stats.m_Opponent.m_nUnitsLost, 25);
    EXPECT_EQ(stats.m_Opponent.m_nSpecialMerit, 7);
    EXPECT_EQ(stats.m_Opponent.m_nUnitsKilled, 50);
    EXPECT_EQ(stats.m_Opponent.m_nSpecialMeritsAgainst, 3);

    // Normally the player's nation comes from the campaign and the opponent is whichever battle
    // side is not the player. In mission 29 nation 1 replaces the campaign's nation 3: with sides
    // 4 and 1 the player is found on side B, so the opponent is 4.
    struct SCase
    {
        int32_t nPlayer, nMission, nSideA, nSideB, nExpectedPlayer, nExpectedOpponent;
    } cases[] = {
        {3, 0, 3, 8, 3, 8},  // side B is the opponent
        {3, 0, 8, 3, 3, 8},  // side B is the player: side A
        {3, 29, 1, 4, 1, 4}, // mission 29 plays nation 1
        {3, 29, 4, 1, 1, 4},
    };
    for (const SCase& c : cases)
    {
        CCampaignData campaign;
        campaign.m_nPlayerNationID = c.nPlayer;
        campaign.m_nMissionNumber = c.nMission;
        campaign.m_nLastBattleNationSideA = c.nSideA;
        campaign.m_nLastBattleNationSideB = c.nSideB;
        // Starting at -1 makes a result that was never written fail the comparison.
        int32_t nPlayer = -1, nOpponent = -1;
        CAfbtRules::GetStatisticsNations(campaign, nPlayer, nOpponent);
        EXPECT_EQ(nPlayer, c.nExpectedPlayer);
        EXPECT_EQ(nOpponent, c.nExpectedOpponent);
    }
}

// Game types 1, 3 and 4 lead to a screen of their own only with a campaign, and type 3 also
// depends on the edition: the mission screen with the Cirn flag, the menu with the Yarv flag. The
// other types tried here, -1 among them, end at the menu.
TEST(AfbtRulesTest, NextScreenByGameTypeAndCampaign)
{
    struct SCase
    {
        int32_t nGameType;
        bool bCampaign;
        DWORD dwFlags;
        int32_t nExpected;
    } cases[] = {
        {0, true, EDITION_FLAG_CIRN, MODE_MENU},       {0, false, EDITION_FLAG_CIRN, MODE_MENU},
        {1, true, EDITION_FLAG_CIRN, MODE_WRLD},       {1, false, EDITION_FLAG_CIRN, MODE_MENU},
        {2, false, EDITION_FLAG_CIRN, MODE_MENU},      {3, true, EDITION_FLAG_CIRN, MODE_MISSION},
        {3, true, EDITION_FLAG_YARV, MODE_MENU},       {3, false, EDITION_FLAG_BEXA, MODE_MENU},
        {4, true, EDITION_FLAG_CIRN, MODE_TOURNAMENT}, {4, false, EDITION_FLAG_CIRN, MODE_MENU},
        {-1, true, EDITION_FLAG_CIRN, MODE_MENU},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CAfbtRules::GetNextMode(c.nGameType, c.bCampaign, c.dwFlags), c.nExpected)
            << "game type " << c.nGameType << (c.bCampaign ? " with" : " without") << " campaign";
}

TEST(AfbtRulesTest, VictoriesToOneSideDefeatsToTheOther)
{
    std::vector<std::unique_ptr<CPerson>> owned;
    // New persons are made in each round, so their counters start afresh and the defeat is not
    // added to the victory before it.
    for (BYTE bVictory : {BYTE(1), BYTE(0)})
    {
        CAfbtInfo info;
        info.m_bVictory = bVictory;
        CPerson* pOwn = NewPerson(owned, 1, 1, true);
        CPerson* pAlly = NewPerson(owned, 2, 1, true);
        CPerson* pEnemy = NewPerson(owned, 3, 2, true);
        CPerson* pSecondEnemy = NewPerson(owned, 4, 3, false);
        info.m_OwnPersons.Add(pOwn);
        // Allied slot 0 and enemy slots 1 and 2 stay empty and no commander ids are set. The count
        // must therefore visit the slots beyond an empty one and go by the persons alone. The
        // fallen second enemy is counted like the living.
        info.m_aAllyPersons[1].Add(pAlly);
        info.m_aEnemyPersons[0].Add(pEnemy);
        info.m_aEnemyPersons[3].Add(pSecondEnemy);
        CAfbtRules::CountVictoriesAndDefeats(info);
        const int32_t nWon = bVictory ? 1 : 0;
        for (CPerson* pPerson : {pOwn, pAlly})
        {
            EXPECT_EQ(pPerson->GetReward().m_nBattlesA, nWon);
            EXPECT_EQ(pPerson->GetReward().m_nBattlesB, 1 - nWon);
        }
        for (CPerson* pPerson : {pEnemy, pSecondEnemy})
        {
            EXPECT_EQ(pPerson->GetReward().m_nBattlesA, 1 - nWon);
            EXPECT_EQ(pPerson->GetReward().m_nBattlesB, nWon);
        }
        // The persons belong to owned, so each list lets go of them without deleting them before
        // info is destroyed.
        info.m_OwnPersons.Clear(false);
        info.m_aAllyPersons[1].Clear(false);
        info.m_aEnemyPersons[0].Clear(false);
        info.m_aEnemyPersons[3].Clear(false);
    }
}

TEST(AfbtRulesTest, WorldBattleResultListsEachCommanderOnce)
{
    CAfbtInfo info;
    info.m_bVictory = 1;
    info.m_nOwnCommanderID = 10;
    // An allied army led by the own commander, another ally, two enemies of one commander.
    info.m_aAllyCommanderIDs[0] = 10;
    info.m_aAllyCommanderIDs[1] = 11;
    info.m_aEnemyCommanderIDs[0] = 20;
    info.m_aEnemyCommanderIDs[1] = 20;
    info.m_aEnemyCommanderIDs[2] = 21;
    info.m_nPersonListFileID = 7;
    info.m_nEngagementParam1 = 1;
    info.m_nCastleID = 16;
    info.m_nEngagementParam2 = 2;
    info.m_nEngagementParam3 = 3;
    info.m_mapArmyStrength.Set(5, 500);
    info.m_mapArmySoldiers.Set(5, 900);
    CWorldBattleResult result;
    result.FillFromAfbtInfo(info);
    CIntList killed, hired;
    killed.Add(21);
    hired.Add(20);
    result.SetCaptiveDecisions(killed, hired);
    auto values = [](const CIntList& list) { return std::vector<int32_t>(list.begin(), list.end()); };
    // The own commander comes first, then the allies in slot order. Allied slot 0 repeats 10 and
    // is dropped, just as the second 20 is on the enemy side, and slots left unset add nothing.
    EXPECT_EQ(values(result.m_lstOwnSideCommanderIDs), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(values(result.m_lstEnemySideCommanderIDs), (std::vector<int32_t>{20, 21}));
    EXPECT_EQ(values(result.m_lstKilledCaptiveIDs), (std::vector<int32_t>{21}));
    EXPECT_EQ(values(result.m_lstHiredCaptiveIDs), (std::vector<int32_t>{20}));
    EXPECT_EQ(result.m_nOwnCommanderID, 10);
    EXPECT_EQ(result.m_bVictory, 1);
    EXPECT_EQ(result.m_nPersonListFileID, 7);
    EXPECT_EQ(result.m_nEngagementParam1, 1);
    EXPECT_EQ(result.m_nCastleID, 16);
    EXPECT_EQ(result.m_nEngagementParam2, 2);
    EXPECT_EQ(result.m_nEngagementParam3, 3);
    // Get tells by its return value whether the key was found and writes the number into dwValue,
    // so both are checked for each map.
    DWORD dwValue = 0;
    EXPECT_TRUE(result.m_mapArmyStrength.Get(5, dwValue));
    EXPECT_EQ(dwValue, 500u);
    EXPECT_TRUE(result.m_mapArmySoldiers.Get(5, dwValue));
    EXPECT_EQ(dwValue, 900u);
}

// Scattering takes owner and nation from each item and lets the campaign stream decide whether it
// is laid down at the given castle. Castle -1 means there is none, and the items then keep their
// owner.
TEST(AfbtRulesTest, TheFallensItemsAreLostOrLeftAtTheCastle)
{
    std::vector<std::unique_ptr<CSpecialItem>> owned;
    CSpecialItemList items;
    for (int32_t i = 0; i < 12; ++i)
    {
        CSpecialItem* pItem = NewItem(owned, 40 + i, 7);
        pItem->m_nNationID = 3;
        items.Add(pItem);
    }
    // Without a castle around the army nothing happens.
    CAfbtRules::ScatterItems(items, -1);
    for (int32_t i = 0; i < items.GetCount(); ++i)
        EXPECT_EQ(items.GetAt(i)->m_nOwnerID, 7);
    MATH_SeedRandomStream(CAfbtRules::CAMPAIGN_STREAM, 31);
    MATH_SeedRandomStream(0, 5);
    CAfbtRules::ScatterItems(items, 16);
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
    int32_t nAtCastle = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
    {
        const CSpecialItem& item = *items.GetAt(i);
        EXPECT_EQ(item.m_nOwnerID, -1);
        EXPECT_EQ(item.m_nNationID, -1);
        // The comparison yields 0 or 1, so the sum is the number of items left at castle 16.
        nAtCastle += item.m_nCastleID == 16;
    }
    // Both fates occur among twelve items.
    EXPECT_GT(nAtCastle, 0);
    EXPECT_LT(nAtCastle, 12);
    CAfbtRules::LoseItems(items);
    for (int32_t i = 0; i < items.GetCount(); ++i)
        EXPECT_EQ(items.GetAt(i)->m_nOwnerID, -1);
}

TEST(AfbtRulesTest, TheArmyProfileKeepsTheGeneralsWhoseDivisionLeaderStood)
{
    std::vector<std::unique_ptr<CPerson>> owned;
    CAfbtInfo info;
    // The list order 11, 12, 13, 14 differs on purpose from the division order below, so the
    // expected 13, 11 shows that the divisions set the order.
    for (int32_t nID : {11, 12, 13, 14})
        info.m_OwnPersons.Add(NewPerson(owned, nID, 1, true));
    // Division 0 and 3 stood, division 1's leader fell, division 2 has no result, division 4's
    // general is not of the own list.
    const struct
    {
        int32_t nDivision;
        int32_t nGeneral;
        bool bResult;
        bool bFallen;
    } divisions[] = {
        {0, 13, true, false}, {1, 12, true, true}, {2, 14, false, false}, {3, 11, true, false}, {4, 99, true, false}};
    for (const auto& d : divisions)
    {
        // The general is entered even where no result follows. Division 2 thus names general 14,
        // who is in the own list, and is still passed over because its result is null.
        info.m_aOwnDivGeneralIDs[d.nDivision] = d.nGeneral;
        if (!d.bResult)
            continue;
        info.m_OwnResults.m_apDivisionResults[d.nDivision] = new CBattleResultsDiv;
        info.m_OwnResults.m_apDivisionResults[d.nDivision]->m_bCommanderFallen = d.bFallen ? 1 : 0;
    }
    const std::vector<CPerson*> survivors = CAfbtRules::GetSurvivingGenerals(info);
    std::vector<int32_t> ids;
    for (const CPerson* pSurvivor : survivors)
        ids.push_back(pSurvivor->GetID());
    EXPECT_EQ(ids, (std::vector<int32_t>{13, 11})) << "in division order";

    const struct
    {
        int32_t nScore;
        bool bVictory;
        int32_t nBonus;
    } battles[] = {{2500, true, 2500}, {-40, false, 0}};
    auto pGenerals = std::make_unique<CPersonRecordList>();
    // The reference stays good after the move below: only the unique_ptr changes hands, while the
    // record list it points to stays where it is as long as the profile holds it.
    CPersonList& generals = pGenerals->m_List;
    // This general stands for the army before the battle. Were he not dropped by the first update,
    // the count below would be 3 instead of 2.
    generals.Add(new CPerson(true));
    CMultiSetupArmy profile(std::move(pGenerals));
    profile.m_nGold = 700;
    for (const auto& b : battles)
    {
        // The bonus is replaced and not added up: a victory with 2500 sets 2500, and the defeat
        // with -40 then sets 0, not -40 and not 2460. It is marked as pending even when it is 0.
        CAfbtRules::UpdateArmyProfile(profile, generals, survivors, b.nScore, b.bVictory);
        EXPECT_EQ(generals.GetCount(), 2) << "the old generals leave, the survivors come";
        EXPECT_EQ(profile.m_nChosenGeneral, 13);
        EXPECT_EQ(profile.m_nBonusGold, b.nBonus);
        EXPECT_TRUE(profile.m_bBonusGoldPending);
        EXPECT_EQ(profile.m_nGold, 700) << "the gold left in the lobby stays";
        // Written, the profile lets the battle's persons go.
        generals.Clear(false);
    }
    // These two counters do add up over the battles, one victory and one defeat here, while the
    // chosen general and the bonus are set anew by each update.
    EXPECT_EQ(profile.m_anReserved[CMultiSetupArmy::VICTORIES], 1);
    EXPECT_EQ(profile.m_anReserved[CMultiSetupArmy::DEFEATS], 1);
    info.m_OwnPersons.Clear(false);
}

TEST(AfbtRulesTest, TheBattlesPersonsStopAtTheFirstSlotWithoutACommander)
{
    std::vector<std::unique_ptr<CPerson>> owned;
    CAfbtInfo info;
    info.m_OwnPersons.Add(NewPerson(owned, 1, 1, true));
    // Allied slots 0 and 2 hold persons, but slot 1 has no commander: slot 2 is not reached.
    info.m_aAllyCommanderIDs[0] = 2;
    info.m_aAllyPersons[0].Add(NewPerson(owned, 2, 1, true));
    info.m_aAllyCommanderIDs[2] = 3;
    info.m_aAllyPersons[2].Add(NewPerson(owned, 3, 1, true));
    info.m_aEnemyCommanderIDs[0] = 4;
    info.m_aEnemyPersons[0].Add(NewPerson(owned, 4, 2, false));
    info.m_aEnemyCommanderIDs[1] = 5;
    info.m_aEnemyPersons[1].Add(NewPerson(owned, 5, 2, true));
    // Positions in a person list start at 1, so this is the own person 1, now listed on the enemy
    // side as well. He must still come out only once.
    info.m_aEnemyPersons[1].Add(info.m_OwnPersons.GetAt(1));
    CPersonList persons;
    CAfbtRules::CollectBattlePersons(info, persons);
    std::vector<int32_t> ids;
    for (const CPerson* pPerson : persons)
        ids.push_back(pPerson->GetID());
    // The order is own persons, then allies, then enemies. Person 3 is missing because the walk
    // through the allied slots ended at slot 1; the enemy slots are walked on their own and are
    // not affected.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 4, 5})) << "each once, the fallen too";
    // The collected list only borrows the persons, as do the lists of info. Each is emptied
    // without deleting, including allied slot 2, which the collection never reached but which
    // still holds person 3.
    persons.Clear(false);
    info.m_OwnPersons.Clear(false);
    for (CPersonList& list : info.m_aAllyPersons)
        list.Clear(false);
    for (CPersonList& list : info.m_aEnemyPersons)
        list.Clear(false);
}
