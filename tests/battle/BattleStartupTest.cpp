// The start of a battle on the data tree: a whole start of a two-army field battle, the battle date,
// the formation files and sets, the castle roles, the opening messages, and the starts that stop
// with an error instead of a battle on empty data.
#include "BattleSetups.h"
#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/SysClock.h"
#include "shell/FilePath.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Battles are built from set-ups and started, either whole through Init or step by step through
// InitBattlefield, InitArmyData, InitTime and InitWeather, and the tests then look at the state
// each step leaves. The field comes first, since the clock and the weather are kept in it. The
// set-ups come from the shared fixture or are filled by hand with an empty prebuilt field where no
// map is needed. The starts share process-wide state: the frame counter, the current field, the
// edition flags and the calendar source. This fixed seed makes the random draws repeatable.
constexpr DWORD SEED = 20261214;

class BattleStartupTest : public CSharedTreeTest
{
protected:
    // Runs the call with the working folder an empty one, so that no file of the tree is found.
    template <class TCall> static auto InEmptyFolder(TCall call)
    {
        // The folder has a fixed name and stays behind; creating it again when it exists is no
        // error.
        const std::filesystem::path empty = std::filesystem::temp_directory_path() / "battle_startup_empty_folder";
        std::filesystem::create_directories(empty);
        std::filesystem::current_path(empty);
        // The cache is cleared after both changes of folder. Otherwise a path found in the tree
        // could still be answered from the empty folder, or a miss there could be remembered back
        // in the tree.
        PLAT_ClearPathCache();
        // The result is kept in a variable so that the working folder is put back before the
        // caller goes on.
        auto result = call();
        std::filesystem::current_path(s_tree);
        PLAT_ClearPathCache();
        return result;
    }
};

// Sets the edition flag word for the life of the object.
class CEditionFlags
{
public:
    // Takes the old word before setting the new one, and the destructor puts it back even when a
    // failed assertion leaves the test early. The word is global, so a value left behind would
    // reach the tests that follow. Objects in nested scopes unwind in the right order.
    explicit CEditionFlags(DWORD dwFlags) : m_dwSaved(g_dwEditionFlags) { g_dwEditionFlags = dwFlags; }
    ~CEditionFlags() { g_dwEditionFlags = m_dwSaved; }

private:
    DWORD m_dwSaved;
};
} // namespace

TEST_F(BattleStartupTest, AWholeStartSettlesBothArmiesOnPassableGround)
{
    // The fixture owns the generals and the set-up only points at them, so it is declared before
    // the battle and is destroyed after it.
    CBattleSetupFixture fixture;
    CBattleInfo setup;
    fixture.Make(SBattleSetupChoice(), setup);
    CBattle battle(&setup);
    // The seed has to be given before Init, which makes the random draws of the start.
    battle.SetSeed(SEED);
    ASSERT_TRUE(battle.Init()) << battle.GetStartError();
    EXPECT_TRUE(battle.GetStartError().empty());
    EXPECT_EQ(g_nFrame, 0);
    EXPECT_GT(battle.GetTerrainObjDB().GetCount(), 0);
    ASSERT_EQ(battle.GetArmyList().GetCount(), 2);
    // No local army: the first army of the list watches.
    EXPECT_EQ(battle.GetObserverArmyIndex(), 0);
    CBattlefield& field = *battle.GetBattlefield();
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
    {
        CArmy* pArmy = battle.GetArmy(nArmy);
        ASSERT_NE(pArmy, nullptr);
        EXPECT_EQ(pArmy->m_DivList.GetCount(), 12);
        // Each army carries its own table of the battle's armies by slot. The whole table is
        // compared, so a slot without an army has to agree with the battle too.
        for (int32_t nIndex = 0; nIndex < CArmy::MAX_ARMIES; ++nIndex)
            EXPECT_EQ(pArmy->m_apArmies[nIndex], battle.GetArmy(nIndex));
        EXPECT_GT(pArmy->m_nStartStrength, 0) << "the army's combat values are set";
        // Goes down from division to battalion to unit, since the ground under each single soldier
        // counts: a division's own position may be passable while a man at its edge stands in an
        // obstacle.
        for (CDivision* pDivision : pArmy->m_DivList)
            for (CBattalion* pBattalion : pDivision->m_BattList)
                for (CUnit* pUnit : pBattalion->m_Units)
                    EXPECT_TRUE(field.GetPathController().IsPassableWorld(pUnit->GetPosition()))
                        << "army " << nArmy << " division " << pDivision->m_nDivNo;
    }
    EXPECT_NE(field.GetWeather().m_UpcomingStates.GetCount(), 0);
    EXPECT_NE(CUnit::GetBattleProjectiles(), nullptr) << "the units shoot into the battle's projectiles";
}

TEST_F(BattleStartupTest, TheStartMakesItsFieldCurrentCollectsTheMapNodesAndLooksOverTheLocalArmy)
{
    struct SCase
    {
        const char* szName;
        int32_t nLocalArmy;
    } cases[] = {{"computers only", -1}, {"army 1 local", 1}};
    for (const SCase& c : cases)
    {
        CBattleSetupFixture fixture;
        CBattleInfo setup;
        SBattleSetupChoice choice;
        choice.nLocalArmy = c.nLocalArmy;
        fixture.Make(choice, setup);
        {
            // The battle lives in a block of its own so that its destructor has run before the
            // global field pointer is checked below.
            CBattle battle(&setup);
            battle.SetSeed(SEED);
            // Any value but 0 would do: it shows that Init resets the counter and does not merely
            // find it at 0.
            g_nFrame = 77;
            ASSERT_TRUE(battle.Init()) << c.szName << ": " << battle.GetStartError();
            EXPECT_EQ(g_nFrame, 0) << c.szName;
            CBattlefield& field = *battle.GetBattlefield();
            EXPECT_EQ(g_pBattlefield, &field) << c.szName;
            // Every node of the map's graph, each once.
            CPt2iList nodes;
            // The map's side is 112 * 64 = 7168 world units, so this point lies far outside it and
            // cannot coincide with a node.
            ASSERT_TRUE(field.GetPathController().GetNodePositions(CPoint2i(-100000, -100000), &nodes));
            ASSERT_GT(nodes.GetCount(), 0) << c.szName;
            EXPECT_EQ(field.GetBattlefieldInfo().m_NodePositionList.GetCount(), nodes.GetCount()) << c.szName;
            const SBattleOverviewView& view = battle.GetArmyOverviewView();
            // The opening view is set only for a local army. With army 1 local it takes that
            // army's facing, angle 0 in the fixture, and centres on the position of its division
            // 0.
            EXPECT_EQ(view.m_bSet, c.nLocalArmy >= 0) << c.szName;
            if (c.nLocalArmy >= 0)
            {
                const CArmy& army = *battle.GetArmy(c.nLocalArmy);
                EXPECT_EQ(view.m_Facing.GetAngle(), army.m_Orientation.GetAngle()) << c.szName;
                EXPECT_EQ(view.m_ptCentre, army.GetDivision(0, false)->GetPosition()) << c.szName;
            }
        }
        EXPECT_EQ(g_pBattlefield, nullptr) << c.szName << ": the battle takes its field with it";
    }
}

TEST_F(BattleStartupTest, TheSameSeedStartsTheSameBattle)
{
    // A seed of 0 gives none: the battle then draws it from the calendar clock.
    auto start = [](DWORD dwSeed, std::vector<CPoint2i>& positions, int32_t& nWeather)
    {
        CBattleSetupFixture fixture;
        CBattleInfo setup;
        fixture.Make(SBattleSetupChoice(), setup);
        // Asks for random weather, so that the weather's choice is part of what two starts have to
        // agree on.
        setup.m_nSetupValueA = CBattle::WEATHER_RANDOM;
        CBattle battle(&setup);
        if (dwSeed != 0)
            battle.SetSeed(dwSeed);
        // A failed assertion leaves only this lambda, not the test, and needs a function that
        // returns nothing. That is why the results go out through references.
        ASSERT_TRUE(battle.Init()) << battle.GetStartError();
        // Positions are gathered in the order of the field's unit list, so the comparison covers
        // the order in which units were made as well as their places.
        for (CBattlefieldUnit* pUnit : battle.GetBattlefield()->GetUnitList())
            positions.push_back(pUnit->GetPosition());
        nWeather = battle.GetWeatherKind();
    };
    std::vector<CPoint2i> first, second, byCalendar;
    int32_t nFirstWeather = -1, nSecondWeather = -1, nCalendarWeather = -1;
    start(SEED, first, nFirstWeather);
    start(SEED, second, nSecondWeather);
    // Two starts that both failed would give two empty lists, which are equal; this check rules
    // that out.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // Without campaign data there are no weather chances: a random weather is clear.
    EXPECT_EQ(nFirstWeather, CBattle::WEATHER_CLEAR);
    EXPECT_EQ(nSecondWeather, CBattle::WEATHER_CLEAR);

    // The clock now gives the same number as the explicit seed, so the start without a seed has to
    // end in the same positions. The source is global and is set back right after the start,
    // before the check that could fail.
    SYS_SetCalendarSource([]() -> DWORD { return SEED; });
    start(0, byCalendar, nCalendarWeather);
    SYS_SetCalendarSource(nullptr);
    EXPECT_EQ(byCalendar, first) << "a battle without a seed is not seeded by the calendar clock";
}

TEST_F(BattleStartupTest, TheSetUpHandsTheCampaignDataAndThePrebuiltBattlefieldOver)
{
    CBattleInfo setup;
    // Both objects are made with plain new and not deleted here: the battle takes them over from
    // the set-up.
    auto* pCampaign = new CCampaignData();
    auto* pField = new CBattlefield();
    setup.m_pCampaignData = pCampaign;
    setup.m_pBattlefield = pField;
    {
        // The constructor moves the two pointers out of the caller's set-up and leaves null there,
        // so that there is one holder and the set-up can go without freeing them.
        CBattle battle(&setup);
        EXPECT_EQ(setup.m_pCampaignData, nullptr);
        EXPECT_EQ(setup.m_pBattlefield, nullptr);
        EXPECT_EQ(battle.m_BattleInfo.m_pCampaignData, pCampaign);
        EXPECT_TRUE(pCampaign->m_dwStateFlags & CCampaignData::STATE_IN_BATTLE);
        // With a prebuilt field at hand, this step uses that object itself. It moves on from the
        // battle's copy of the set-up into the battle, and the copy's pointer becomes null.
        ASSERT_TRUE(battle.InitBattlefield());
        EXPECT_EQ(battle.GetBattlefield(), pField);
        EXPECT_EQ(battle.m_BattleInfo.m_pBattlefield, nullptr);
        // An early release must clear the pointers as well as free the objects, because the
        // destructor runs over the same members at the end of the block.
        battle.Release();
        EXPECT_EQ(battle.GetBattlefield(), nullptr);
        EXPECT_EQ(battle.m_BattleInfo.m_pCampaignData, nullptr);
        // The destructor releases again: nothing is left to free twice.
    }
}

TEST_F(BattleStartupTest, TheBattleDateComesFromTheCampaignTheNetworkOrTheDefault)
{
    struct SCase
    {
        const char* szName;
        bool bCampaign;
        int32_t nKind;
        CDate expected;
    };
    // The two dates differ in each part, so the result tells where a part came from. The campaign
    // row expects 1410-6-15 14:30: day and minute from 9:30 in the campaign, the hour 14 from the
    // set-up. The network row takes the set-up's date whole although campaign data is there, and
    // without campaign data the set-up's date is not used at all.
    const CDate campaignDate(1410, 6, 15, 9, 30);
    const CDate setupDate(1405, 2, 3, 14, 0);
    const SCase cases[] = {
        {"no campaign data", false, 0, CDate(2006, 1, 8, 1, 0)},
        {"campaign: its date at the set-up's hour", true, 0, CDate(1410, 6, 15, 14, 30)},
        {"network battle: the set-up's date", true, CBattleInfo::KIND_NETWORK, setupDate},
    };
    for (const SCase& c : cases)
    {
        CBattleInfo setup;
        setup.m_nBattleKind = c.nKind;
        setup.m_Date = setupDate;
        if (c.bCampaign)
        {
            setup.m_pCampaignData = new CCampaignData();
            setup.m_pCampaignData->m_Date = campaignDate;
        }
        // An empty prebuilt field spares the loading of a map; the clock needs only the object.
        setup.m_pBattlefield = new CBattlefield();
        CBattle battle(&setup);
        ASSERT_TRUE(battle.InitBattlefield());
        ASSERT_TRUE(battle.InitTime());
        const CDate& clock = battle.GetBattlefield()->m_BattleClock;
        // Equality is tested as neither later nor earlier.
        EXPECT_FALSE(clock.IsLaterThan(c.expected) || clock.IsEarlierThan(c.expected)) << c.szName;
        EXPECT_EQ(clock.GetHour(), c.expected.GetHour()) << c.szName;
        // At the start no battle time has passed, so the stored start and the running clock are
        // the same.
        EXPECT_FALSE(battle.GetBattlefield()->m_BattleStart.IsLaterThan(clock) ||
                     battle.GetBattlefield()->m_BattleStart.IsEarlierThan(clock))
            << c.szName;
    }
}

TEST_F(BattleStartupTest, TheWeatherStartsFromTheKindTheClimateAndTheHour)
{
    struct SCase
    {
        const char* szName;
        int32_t nKind;
        int32_t nClimate;
        int32_t nHour;
        int32_t nExpectedKind;
    };
    const SCase cases[] = {
        {"snow", CBattle::WEATHER_SNOW, 2, 10, CBattle::WEATHER_SNOW},
        {"random on a clear climate", CBattle::WEATHER_RANDOM, 1, 10, CBattle::WEATHER_CLEAR},
        {"clear, after sunset", CBattle::WEATHER_CLEAR, 2, 22, CBattle::WEATHER_CLEAR},
    };
    for (const SCase& c : cases)
    {
        CBattleInfo setup;
        setup.m_nSetupValueA = c.nKind;
        // The hour comes from this date and the day from the campaign's. Both name the same day,
        // so the sunset hour asked of the set-up's date below is also that of the battle's day.
        setup.m_Date = CDate(1410, 6, 15, c.nHour, 0);
        setup.m_pCampaignData = new CCampaignData();
        setup.m_pCampaignData->m_Date = CDate(1410, 6, 15, 0, 0);
        setup.m_pBattlefield = new CBattlefield();
        // The climate is written into the prebuilt field before the battle takes it over, so it is
        // in place when the weather is settled.
        setup.m_pBattlefield->GetBattlefieldInfo().m_nWeatherMode = c.nClimate;
        CBattle battle(&setup);
        battle.SetSeed(SEED);
        // The order matters: the field holds the clock and the weather, and the weather's schedule
        // is counted from the hour that the clock step has set.
        ASSERT_TRUE(battle.InitBattlefield());
        ASSERT_TRUE(battle.InitTime());
        ASSERT_TRUE(battle.InitWeather());
        EXPECT_EQ(battle.GetWeatherKind(), c.nExpectedKind) << c.szName;
        const CWeatherParams& weather = battle.GetBattlefield()->GetWeather();
        const bool bSnow = c.nExpectedKind == CBattle::WEATHER_SNOW;
        EXPECT_EQ(weather.m_Current.m_fPrecipitation, bSnow ? 0.8f : 0.0f) << c.szName;
        if (c.nClimate == 1)
        {
            // The limits are widened by a thousandth for float rounding: the density may lie from
            // 0.0000999 to 0.000125125.
            EXPECT_GE(weather.m_Current.m_fFogDensity, 0.0001f * 0.999f) << c.szName;
            EXPECT_LE(weather.m_Current.m_fFogDensity, 0.000125f * 1.001f) << c.szName;
        }
        // The first scheduled state, then one an hour up to the first hour after sunset.
        const int32_t nSunset = setup.m_Date.GetSunsetHour();
        // If sunset were at 20, a start at 10 would give 20 - 10 + 1 = 11 hourly states, 12 with
        // the first one. A start at 22 is past sunset, gives none, and leaves the first state
        // alone.
        const int32_t nHourly = c.nHour <= nSunset ? nSunset - c.nHour + 1 : 0;
        ASSERT_EQ(weather.m_UpcomingStates.GetCount(), 1 + nHourly) << c.szName;
        // The list counts from 1, so this is its first state and the loop below begins at 2.
        const CWeatherState& first = *weather.m_UpcomingStates.GetAt(1);
        EXPECT_GE(first.m_nStep, 100) << c.szName;
        EXPECT_LE(first.m_nStep, 500) << c.szName;
        EXPECT_EQ(first.m_fPrecipitation, bSnow ? 0.8f : 0.0f) << c.szName;
        // The spacing is measured from the first state's drawn step, not from step 0: the second
        // state comes one hour of steps after it, the third two hours.
        for (int32_t n = 2; n <= weather.m_UpcomingStates.GetCount(); ++n)
            EXPECT_EQ(weather.m_UpcomingStates.GetAt(n)->m_nStep, first.m_nStep + (n - 1) * CBattle::HOUR_STEPS)
                << c.szName;
    }
}

TEST_F(BattleStartupTest, FormationFilesAndSetsByPlayerEditionAndPlayback)
{
    struct SFileCase
    {
        const char* szName;
        int32_t nLocalArmy;
        bool bDefaultList;
        int32_t nExpected;
    };
    // The list switch counts only when there is a local player: the last row has it off, as the
    // second does, and still gets the default file.
    const SFileCase fileCases[] = {
        {"local player on the default list", 1, true, CBattle::DEFAULT_FORMATION_FILE_ID},
        {"local player on his own list", 1, false, CBattle::LOCAL_FORMATION_FILE_ID},
        {"no local player", -1, false, CBattle::DEFAULT_FORMATION_FILE_ID},
    };
    for (const SFileCase& c : fileCases)
    {
        CBattleSetupFixture fixture;
        CBattleInfo setup;
        SBattleSetupChoice choice;
        choice.nLocalArmy = c.nLocalArmy;
        choice.nDivisions = 1;
        fixture.Make(choice, setup);
        // The switch is set in all slots, so the case does not depend on which army is local.
        for (CArmyInfo& info : setup.m_aArmies)
            info.m_bShouldUseDefaultArmyFormList = c.bDefaultList;
        CBattle battle(&setup);
        EXPECT_EQ(battle.GetLocalFormationFileID(), c.nExpected) << c.szName;
    }
    {
        // Only the bit 0x2 is forced on here and off in the next block; the other edition bits
        // stay as the build has them. The blocks end each change before the next begins.
        CEditionFlags flags(GAME_EDITION_FLAGS | 0x2);
        EXPECT_EQ(CBattle::GetComputerFormationFileID(), CBattle::COMPUTER_FORMATION_FILE_ID);
    }
    {
        CEditionFlags flags(GAME_EDITION_FLAGS & ~DWORD{0x2});
        EXPECT_EQ(CBattle::GetComputerFormationFileID(), CBattle::DEFAULT_FORMATION_FILE_ID);
    }

    // Slot 1 is the local human, slot 3 another human, slots 0 and 2 computers.
    CBattleSetupFixture fixture;
    CBattleInfo setup;
    SBattleSetupChoice choice;
    choice.nArmies = 4;
    choice.nLocalArmy = 1;
    choice.nDivisions = 1;
    fixture.Make(choice, setup);
    setup.m_aArmies[3].m_Player.m_eType = CPlayer::PLAYER_HUMAN;
    CBattle battle(&setup);
    // The addresses are compared, since what matters is which of the battle's sets an army uses.
    // The choice needs only the set-up, so the battle is not started.
    EXPECT_EQ(&battle.GetArmyFormationSet(0), &battle.m_ComputerFormationSet);
    EXPECT_EQ(&battle.GetArmyFormationSet(1), &battle.m_LocalHumanPlayerFormationSet);
    EXPECT_EQ(&battle.GetArmyFormationSet(3), &battle.m_ComputerFormationSet) << "no network session here";
    // The switch is turned on in the battle's own copy of the set-up, and the sets are chosen anew
    // at each call. In playback each human slot, local or not, gets the replay's set of the same
    // slot, while the computers keep theirs.
    battle.m_BattleInfo.m_bPlayReplay = 1;
    for (int32_t nSlot = 0; nSlot < CBattle::MAX_ARMIES; ++nSlot)
    {
        const bool bHuman = nSlot == 1 || nSlot == 3;
        EXPECT_EQ(&battle.GetArmyFormationSet(nSlot),
                  bHuman ? &battle.m_ReplayData.m_aFormationSet[nSlot] : &battle.m_ComputerFormationSet)
            << "playback, slot " << nSlot;
    }
}

TEST_F(BattleStartupTest, OnACastleMapTheOddSlotsDefendEvenWhenHuman)
{
    for (const bool bCastleMap : {true, false})
    {
        CBattleSetupFixture fixture;
        CBattleInfo setup;
        SBattleSetupChoice choice;
        choice.nArmies = 4;
        choice.nLocalArmy = 1;
        choice.nDivisions = 2;
        // A castle map by its battlefield id.
        choice.nBattlefieldID = bCastleMap ? 1 : -1;
        // Only the battlefield id differs between the two rounds. The terrain name stays that of
        // the field map, so the castle roles have to follow from the id.
        fixture.Make(choice, setup);
        // The player's own formation lists and the computer's formation database (the tree has both).
        setup.m_aArmies[1].m_bShouldUseDefaultArmyFormList = false;
        // Must stay in force through InitArmyData, which picks the computer's formation file by
        // this bit.
        CEditionFlags flags(GAME_EDITION_FLAGS | 0x2);
        CBattle battle(&setup);
        ASSERT_TRUE(battle.InitBattlefield()) << battle.GetStartError();
        ASSERT_TRUE(battle.InitArmyData()) << battle.GetStartError();
        EXPECT_EQ(battle.GetObserverArmyIndex(), 1);
        for (int32_t nSlot = 0; nSlot < CBattle::MAX_ARMIES; ++nSlot)
        {
            const CArmy* pArmy = battle.GetArmy(nSlot);
            ASSERT_NE(pArmy, nullptr);
            const bool bOdd = nSlot % 2 == 1;
            // The two flags exclude each other: on the castle map slots 1 and 3 carry this one and
            // slots 0 and 2 the other, and on the field map no army has either. Slot 1 is the
            // local human, so being human does not change the role.
            EXPECT_EQ(pArmy->m_bCastleBattle, bCastleMap && bOdd) << "slot " << nSlot;
            EXPECT_EQ(pArmy->m_bCastleBattleOther, bCastleMap && !bOdd) << "slot " << nSlot;
        }
    }
}

TEST_F(BattleStartupTest, StartMessagesByBattleFlagsOpeningSwitchAndOpponent)
{
    CBattleSetupFixture fixture;
    CBattleInfo setup;
    SBattleSetupChoice choice;
    choice.nDivisions = 1;
    fixture.Make(choice, setup);
    // The pointer is kept here because the battle's constructor empties the set-up's. The object
    // stays the same, and the test changes it between the cases.
    auto* pCampaign = new CCampaignData();
    setup.m_pCampaignData = pCampaign;
    CBattle battle(&setup);
    ASSERT_TRUE(battle.InitBattlefield());
    ASSERT_TRUE(battle.InitArmyData()) << battle.GetStartError();
    const int32_t nNation0 = battle.GetArmy(0)->m_nNationID;
    // The opponent is looked up in the campaign data by id. 777 lies below the fixture's ids,
    // which begin at 1000, so he cannot be mistaken for one of the generals.
    auto* pOpponent = new CPerson(true);
    pOpponent->m_nID = 777;
    pOpponent->m_nNationID = nNation0;
    pCampaign->AddPerson(pOpponent);
    ASSERT_EQ(pCampaign->FindPerson(777), pOpponent);

    struct SCase
    {
        const char* szName;
        DWORD dwFlags;
        BYTE bOpening;
        int32_t nOpponentID;
        int32_t nPlayerNation;
        std::vector<int32_t> expected;
    };
    const int32_t nOther = nNation0 + 1;
    // Without a matching opponent the openings give 68, 71, 74 and 77: the first opening with the
    // switch set and clear, then the second. An opponent of the player's own nation turns 68 into
    // 66, one of another nation turns 77 into 76 and the castle's 65 into 64. With several flags
    // the castle comes first, then the first and the second opening.
    const std::vector<SCase> cases = {
        {"no flags", 0, 0, -1, -1, {}},
        {"castle, not his", CBattle::BATTLE_FLAG_CASTLE, 0, -1, -1, {65}},
        {"first opening, switch set, not his", CBattle::BATTLE_FLAG_OPENING_A, 1, -1, -1, {68}},
        {"first opening, switch clear, not his", CBattle::BATTLE_FLAG_OPENING_A, 0, -1, -1, {71}},
        {"second opening, switch set, not his", CBattle::BATTLE_FLAG_OPENING_B, 1, -1, -1, {74}},
        {"all three in order", 0xC02, 0, -1, -1, {65, 71, 77}},
        {"his and own", CBattle::BATTLE_FLAG_OPENING_A, 1, 777, nNation0, {66}},
        {"his, not own", CBattle::BATTLE_FLAG_OPENING_B, 0, 777, nOther, {76}},
        {"castle, his, not own", CBattle::BATTLE_FLAG_CASTLE, 0, 777, nOther, {64}},
    };
    for (const SCase& c : cases)
    {
        // The messages are worked out from the current values at each call, so one started battle
        // serves all the cases.
        battle.m_BattleInfo.m_dwBattleFlags = c.dwFlags;
        battle.m_BattleInfo.m_bBattleFlag = c.bOpening;
        battle.m_BattleInfo.m_nBattleValueB = c.nOpponentID;
        pCampaign->m_nPlayerNationID = c.nPlayerNation;
        EXPECT_EQ(battle.GetBattleStartMessages(), c.expected) << c.szName;
    }
    // The editions without opening messages post none.
    battle.m_BattleInfo.m_dwBattleFlags = 0xC02;
    // Replaces the whole flag word. The battle flags are those that gave three messages above, so
    // the empty list can come only from the edition.
    CEditionFlags yarv(EDITION_FLAG_YARV);
    EXPECT_TRUE(battle.GetBattleStartMessages().empty());
}

TEST_F(BattleStartupTest, APlaybackStartsTheRecordedBattleAgain)
{
    constexpr const char* REPLAY_NAME = "battle_startup_test_playback";
    CBattleSetupFixture fixture;
    std::vector<CPoint2i> recorded;
    const std::string strPath = FILE_GetPath(CReplayBttlData::GetReplayPath(REPLAY_NAME).c_str());
    {
        // The recording battle ends with this block, before the playback starts, because both
        // would set the same global field.
        CBattleInfo setup;
        SBattleSetupChoice choice;
        choice.nLocalArmy = 1;
        choice.nDivisions = 2;
        fixture.Make(choice, setup);
        setup.m_bRecordReplay = 1;
        setup.SetReplayName(REPLAY_NAME);
        CBattle battle(&setup);
        battle.SetSeed(SEED);
        ASSERT_TRUE(battle.Init()) << battle.GetStartError();
        CReplayBttlData& replay = battle.m_ReplayData;
        EXPECT_EQ(replay.m_nRandomSeed, static_cast<int32_t>(SEED));
        EXPECT_EQ(replay.m_nRecorderSlot, 1);
        // The replay has to carry the local player's formations itself, since his own list may
        // have changed by the time it is played.
        EXPECT_GT(replay.m_aFormationSet[1].m_ArmyFormations.GetCount(), 0) << "the local player's set is kept";
        for (CBattlefieldUnit* pUnit : battle.GetBattlefield()->GetUnitList())
            recorded.push_back(pUnit->GetPosition());
        // The replay as the end of the battle writes it: the set-up and the orders carried out.
        replay.SetEqualTo(battle.m_BattleInfo);
        // One order of army 1, division 0, due at frame 5. It is put in by hand because no step of
        // the battle is run.
        auto* pRecord = new COrderInformation();
        pRecord->m_nArmyIndex = 1;
        pRecord->m_nDivNo = 0;
        pRecord->m_nExecFrame = 5;
        pRecord->SetOrder(new COrder(__LINE__, __FILE__, 16, CPoint2i(100, 100), -1, COrientation()));
        replay.m_lstOrderInfo.InsertSorted(pRecord);
        std::filesystem::create_directories(std::filesystem::path(strPath).parent_path());
        CFileStream stream;
        ASSERT_TRUE(stream.Open(strPath.c_str(), "wb"));
        ASSERT_TRUE(replay.Write(stream));
        // Closing writes out what is still buffered, so the playback finds the whole file.
        stream.Close();
    }
    // This set-up names just the replay, with no map and no armies: those have to come from the
    // file.
    CBattleInfo setup;
    setup.m_bPlayReplay = 1;
    setup.m_bReplayLoop = 1;
    setup.SetReplayName(REPLAY_NAME);
    CBattle playback(&setup);
    // A seed that differs from the recorded one, so that the checks can tell which of the two was
    // used.
    playback.SetSeed(SEED + 1);
    ASSERT_TRUE(playback.Init()) << playback.GetStartError();
    // Init has read the replay by now, so the file can go before the checks that might fail.
    std::filesystem::remove(strPath);
    EXPECT_EQ(playback.m_dwRandomSeed, SEED) << "the replay's seed, not one given";
    EXPECT_EQ(playback.m_nLocalArmyIndex, 1);
    EXPECT_TRUE(playback.IsPlayback());
    EXPECT_FALSE(playback.IsRecording());
    EXPECT_EQ(playback.m_BattleInfo.m_bReplayLoop, 1) << "the handed-over loop switch is kept";
    EXPECT_EQ(playback.m_BattleInfo.m_nBattleKind, 0);
    // The recorded order has to be waiting with its frame unchanged; the playback hands it out
    // when the battle reaches frame 5.
    ASSERT_EQ(playback.m_PendingOrderList.GetCount(), 1);
    EXPECT_EQ(playback.m_PendingOrderList.GetFirst()->m_nExecFrame, 5);
    std::vector<CPoint2i> replayed;
    for (CBattlefieldUnit* pUnit : playback.GetBattlefield()->GetUnitList())
        replayed.push_back(pUnit->GetPosition());
    EXPECT_FALSE(recorded.empty());
    // Equal positions in equal order show that the map, armies, formations and seed all came back
    // from the replay.
    EXPECT_EQ(replayed, recorded);
}

TEST_F(BattleStartupTest, WhatCannotBeReadStopsTheStartWithAReason)
{
    {
        CBattleSetupFixture fixture;
        CBattleInfo setup;
        SBattleSetupChoice choice;
        choice.szMap = "bttl_data_TerrainData_NoSuchMap";
        fixture.Make(choice, setup);
        CBattle battle(&setup);
        EXPECT_FALSE(battle.Init());
        EXPECT_NE(battle.GetStartError().find("NoSuchMap"), std::string::npos) << battle.GetStartError();
        EXPECT_EQ(battle.GetBattlefield(), nullptr);
        // A failed start counts as well: the second call is refused and does not try to load
        // again.
        EXPECT_FALSE(battle.Init()) << "a battle starts once";
    }
    {
        CBattleInfo setup;
        setup.m_bPlayReplay = 1;
        setup.SetReplayName("NoSuchReplay");
        CBattle battle(&setup);
        EXPECT_FALSE(battle.Init());
        EXPECT_NE(battle.GetStartError().find("NoSuchReplay"), std::string::npos) << battle.GetStartError();
    }
    {
        CBattleSetupFixture fixture;
        CBattleInfo setup;
        SBattleSetupChoice choice;
        choice.nDivisions = 1;
        fixture.Make(choice, setup);
        CBattle battle(&setup);
        // The field is loaded while the tree is still the working folder, so that the formation
        // file is the first thing missing in the next step.
        ASSERT_TRUE(battle.InitBattlefield());
        EXPECT_FALSE(InEmptyFolder([&] { return battle.InitArmyData(); }));
        EXPECT_NE(battle.GetStartError().find("formation file 3725"), std::string::npos) << battle.GetStartError();
        // The error must leave no half-built army in the list.
        EXPECT_EQ(battle.GetArmyList().GetCount(), 0);
    }
    {
        // A playback whose replay holds no formations for the recorder's army.
        CBattleSetupFixture fixture;
        CBattleInfo setup;
        SBattleSetupChoice choice;
        choice.nDivisions = 1;
        choice.nLocalArmy = 0;
        fixture.Make(choice, setup);
        CBattle battle(&setup);
        // Turned on after the constructor and without calling Init, so no replay is ever read.
        // Army 0 is human and therefore looks to the replay's set of slot 0, which is still empty.
        battle.m_BattleInfo.m_bPlayReplay = 1;
        ASSERT_TRUE(battle.InitBattlefield());
        EXPECT_FALSE(battle.InitArmyData());
        EXPECT_NE(battle.GetStartError().find("army 0 has no army formation"), std::string::npos)
            << battle.GetStartError();
    }
}
