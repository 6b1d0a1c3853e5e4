// The capital's buildings, the gold and the merchant of the second world map.
#include "World2Fixture.h"

#include "worldmap2/World2Economy.h"

namespace
{
// The base set-up has to run first, because the economy is built on the world it makes. The
// helpers follow the capital's pointer unchecked; a failed assertion in SetUp keeps the test body
// from running, so they never meet a null one.
struct World2EconomyTest : World2Test
{
    void SetUp() override
    {
        World2Test::SetUp();
        m_pEconomy = std::make_unique<CWorld2Economy>(*m_pWorld);
        ASSERT_NE(m_pWorld->GetCapital(), nullptr);
    }
    void SetGold(int32_t nGold) { m_pWorld->GetCapital()->m_Resource.m_nGold = nGold; }
    // Goods are read from the castle itself, so a trade is checked by what reached the capital and
    // not by what the economy reports.
    int32_t Stock(EWorld2Good eGood) { return WORLD2_CastleStock(*m_pWorld->GetCapital(), eGood); }

    std::unique_ptr<CWorld2Economy> m_pEconomy;
};
} // namespace

TEST(World2Levels, RatesAndIconsFollowTheLevelBands)
{
    struct SCase
    {
        int32_t nLevel, nColumn;
        double dFarm, dBarracks, dSmith, dGold;
    };
    // The cases take both ends of each band: levels 1 to 2, 3 to 6, 7 to 14, and 15 upward. Level
    // 0 has no column and gives -1 for the rates, but its gold factor is 1.0, since the income is
    // divided by it.
    for (const SCase& c :
         {SCase{0, -1, -1, -1, -1, 1.0}, SCase{1, 0, 15, 100, 10, 0.95}, SCase{2, 0, 15, 100, 10, 0.95},
          SCase{3, 1, 30, 200, 20, 0.85}, SCase{6, 1, 30, 200, 20, 0.85}, SCase{7, 2, 60, 300, 40, 0.75},
          SCase{14, 2, 60, 300, 40, 0.75}, SCase{15, 3, 100, 500, 80, 0.65}, SCase{40, 3, 100, 500, 80, 0.65}})
    {
        EXPECT_EQ(WORLD2_LevelColumn(c.nLevel), c.nColumn) << c.nLevel;
        EXPECT_EQ(WORLD2_ProductionOfLevel(WORLD2_BUILDING_FARM, c.nLevel), c.dFarm) << c.nLevel;
        EXPECT_EQ(WORLD2_ProductionOfLevel(WORLD2_BUILDING_BARRACKS, c.nLevel), c.dBarracks) << c.nLevel;
        EXPECT_EQ(WORLD2_ProductionOfLevel(WORLD2_BUILDING_BLACKSMITH, c.nLevel), c.dSmith) << c.nLevel;
        EXPECT_EQ(WORLD2_GoldFactorOfLevel(c.nLevel), c.dGold) << c.nLevel;
    }
}

TEST(World2Gold, IncomeIsTheVisitsValueOverTheFactorHeldWithinFive)
{
    struct SCase
    {
        int32_t nValue;
        double dFactor;
        bool bLow;
        int32_t nIncome;
    };
    // The value counts in thousands and the fraction is dropped: 2999 gives 2, 3000 gives 3. A low
    // income doubles before the cut, so 1500 gives 3 and not 2. A factor of 0.65 turns 2000 into
    // about 3077, hence 3. The result is held between 0 and 5, as 90000 and -4000 show.
    for (const SCase& c : {SCase{2999, 1.0, false, 2}, SCase{3000, 1.0, false, 3}, SCase{1500, 1.0, true, 3},
                           SCase{2000, 0.65, false, 3}, SCase{90000, 1.0, false, 5}, SCase{-4000, 1.0, false, 0}})
        EXPECT_EQ(ComputeGoldIncome(c.nValue, c.dFactor, c.bLow), c.nIncome) << c.nValue;
}

TEST(World2Gold, CoinsLieInShrinkingRows)
{
    EXPECT_EQ(WORLD2_CoinRows(25), (std::vector<int32_t>{10, 9, 6}));
    // Rows of 10 down to 1 hold 55 coins; the 5 left over go into an eleventh row.
    EXPECT_EQ(WORLD2_CoinRows(60), (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 5}));
    EXPECT_TRUE(WORLD2_CoinRows(0).empty());
    const std::vector<SWorld2CoinPlace> places = WORLD2_LayOutCoins(std::vector<int32_t>(12, 35), CPoint2i(606, 370));
    ASSERT_EQ(places.size(), 12u);
    // The first coin lies 20 pixels below the given point, and coins in a row stand 20 apart: the
    // tenth is at 606 + 9 * 20 = 786. The depth runs on from row to row, 106 for the first coin
    // and 117 for the twelfth.
    EXPECT_EQ(places[0].pt, CPoint2i(606, 390));
    EXPECT_EQ(places[0].nDepth, 106);
    EXPECT_EQ(places[1].pt, CPoint2i(626, 390));
    EXPECT_EQ(places[9].pt, CPoint2i(786, 390));
    // The second row: 12 pixels higher, half a step to the right.
    EXPECT_EQ(places[10].pt, CPoint2i(616, 378));
    EXPECT_EQ(places[11].nDepth, 117);
}

TEST_F(World2EconomyTest, UpgradesRaiseTheBuildingAndSetTheRateOfItsLevel)
{
    // With false the call only returns the factor; the mine rises with true, which is why a single
    // such call below leaves it at level 1.
    EXPECT_EQ(m_pEconomy->UpgradeGoldMine(false), 1.0) << "a mine at level 0 keeps the factor";
    EXPECT_EQ(m_pEconomy->UpgradeProduction(WORLD2_BUILDING_FARM), 1);
    EXPECT_EQ(WORLD2_CastleProduction(*m_pWorld->GetCapital(), WORLD2_GOOD_CAVALRY), 15.0);
    for (int32_t i = 0; i < 2; ++i)
        m_pEconomy->UpgradeProduction(WORLD2_BUILDING_BARRACKS);
    // The third upgrade reaches level 3, where the second band begins, so the rate goes from 100
    // to 200. The return value is the new level.
    EXPECT_EQ(m_pEconomy->UpgradeProduction(WORLD2_BUILDING_BARRACKS), 3);
    EXPECT_EQ(WORLD2_CastleProduction(*m_pWorld->GetCapital(), WORLD2_GOOD_SOLDIERS), 200.0);
    EXPECT_EQ(m_pEconomy->UpgradeGoldMine(true), 0.95);
    EXPECT_EQ(m_pEconomy->GetLevel(WORLD2_BUILDING_GOLD_MINE), 1);
    EXPECT_EQ(WORLD2_NationProduction(*m_pCampaign, 7, WORLD2_GOOD_CAVALRY, true), 15.0);
}

TEST_F(World2EconomyTest, TheCityHallCostsOneGold)
{
    SetGold(0);
    EXPECT_FALSE(m_pEconomy->BuyCityHall());
    EXPECT_EQ(m_pEconomy->GetLevel(WORLD2_BUILDING_CITY_HALL), 0);
    SetGold(1);
    EXPECT_TRUE(m_pEconomy->BuyCityHall());
    EXPECT_EQ(m_pEconomy->GetGold(), 0);
    EXPECT_EQ(m_pEconomy->GetLevel(WORLD2_BUILDING_CITY_HALL), 1);
    // The purse is filled again so that the refusal can only come from the hall already standing;
    // a refused purchase takes no gold.
    SetGold(3);
    EXPECT_FALSE(m_pEconomy->BuyCityHall()) << "bought once";
    EXPECT_EQ(m_pEconomy->GetGold(), 3);
}

TEST_F(World2EconomyTest, TheMerchantSellsBatchesForTheirPrice)
{
    // Soldiers one gold at a time: the second payment completes a batch of 50.
    SetGold(5);
    EXPECT_TRUE(m_pEconomy->TradeSoldiers(true));
    EXPECT_EQ(m_pWorld->MerchantPaid(), 1);
    EXPECT_EQ(Stock(WORLD2_GOOD_SOLDIERS), 0);
    EXPECT_TRUE(m_pEconomy->TradeSoldiers(true));
    EXPECT_EQ(Stock(WORLD2_GOOD_SOLDIERS), 50);
    EXPECT_EQ(m_pWorld->MerchantPaid(), 0);
    EXPECT_EQ(m_pEconomy->GetGold(), 3);
    // Four gold paid towards horses, then the rest for rifles: one gold back, ten rifles.
    SetGold(10);
    // The paid sum is one pot for all goods. Four coins leave 6 in the purse; ten rifles cost 3,
    // so the merchant owes one back and the purse ends at 7. No horses come of the coins first
    // paid towards them.
    for (int32_t i = 0; i < 4; ++i)
        m_pEconomy->TradeHorses(true);
    EXPECT_TRUE(m_pEconomy->TradeRifles(false));
    EXPECT_EQ(m_pEconomy->GetGold(), 7);
    EXPECT_EQ(Stock(WORLD2_GOOD_RIFLES), 10);
    EXPECT_EQ(Stock(WORLD2_GOOD_CAVALRY), 0);
    EXPECT_EQ(m_pWorld->MerchantPaid(), 0);
}

TEST_F(World2EconomyTest, TheMerchantRefusesTheRestWithoutTheGoldButTakesASingleCoinOfNothing)
{
    SetGold(1);
    // Passing false asks for the whole rest of the price at once. If the purse cannot cover it,
    // nothing changes: neither gold, paid sum nor stock.
    EXPECT_FALSE(m_pEconomy->TradeHorses(false));
    EXPECT_EQ(m_pEconomy->GetGold(), 1);
    EXPECT_EQ(m_pWorld->MerchantPaid(), 0);
    EXPECT_EQ(Stock(WORLD2_GOOD_CAVALRY), 0);
    SetGold(0);
    EXPECT_TRUE(m_pEconomy->TradeHorses(true));
    EXPECT_EQ(m_pEconomy->GetGold(), 0);
    EXPECT_EQ(m_pWorld->MerchantPaid(), 1);
}

TEST_F(World2EconomyTest, TheCapitalsNinjasAtHomeMakeTheTeamAndCanBeSentOut)
{
    CCastle* pCapital = m_pWorld->GetCapital();
    // Both persons are created alike and stand in the same castle; only the ability bit tells them
    // apart, so it alone decides who is in the team.
    CPerson* pNinja = AddPerson(10700, 7, 12);
    pNinja->m_dwAbilities |= WORLD2_NINJA_ABILITY;
    CPerson* pGeneral = AddPerson(10701, 7, 12);
    for (CPerson* pPerson : {pNinja, pGeneral})
        pCapital->AddPresentPerson(pPerson);
    const std::vector<CPerson*> team = m_pEconomy->CollectNinjaTeam();
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team.front(), pNinja);
    // The slot number is stored as the person's away state. An ID that belongs to nobody is
    // refused with false.
    EXPECT_TRUE(m_pEconomy->AssignPersonToSlot(pNinja->GetID(), 3));
    EXPECT_EQ(pNinja->m_nAwayState, 3);
    EXPECT_FALSE(m_pEconomy->AssignPersonToSlot(99999, 3));
    // Without the name lists no person can be made: the house still rises, nobody is trained.
    EXPECT_EQ(m_pEconomy->TrainNinja(false), nullptr);
    EXPECT_EQ(m_pEconomy->GetLevel(WORLD2_BUILDING_NINJA_HOUSE), 1);
}

TEST(World2Gold, TheDifficultyCutsTheOneSidesFiguresAndTheEasyOneDoublesTheIncome)
{
    // The flags are global and would carry over into other tests, so they are put back at the end.
    // The loop uses only EXPECT checks, which do not return early and skip that.
    const DWORD dwSaved = g_dwEditionFlags;
    CNation player, computer;
    // Only the player's flag is set; the test relies on a newly made nation counting as run by the
    // computer.
    player.m_bComputerControlled = false;
    struct SCase
    {
        DWORD dwDifficulty;
        double dPlayer, dComputer;
        bool bLowIncome;
    };
    // Bit 0x4 cuts the player's factor to 0.45; bit 0x8 cuts the computer's and also switches on
    // the low income. 0xC does both.
    for (const SCase& c : {SCase{0x0, 1.0, 1.0, false}, SCase{0x4, 0.45, 1.0, false}, SCase{0x8, 1.0, 0.45, true},
                           SCase{0xC, 0.45, 0.45, true}})
    {
        // Only the two difficulty bits are replaced; the other edition flags keep their values.
        g_dwEditionFlags = (dwSaved & ~0xCu) | c.dwDifficulty;
        EXPECT_EQ(WORLD2_ProductionFactor(&player), c.dPlayer) << c.dwDifficulty;
        EXPECT_EQ(WORLD2_ProductionFactor(&computer), c.dComputer) << c.dwDifficulty;
        // Without a nation the factor is 1.0 at each of the four difficulties.
        EXPECT_EQ(WORLD2_ProductionFactor(nullptr), 1.0);
        EXPECT_EQ(WORLD2_IsLowIncome(), c.bLowIncome) << c.dwDifficulty;
    }
    g_dwEditionFlags = dwSaved;
}
