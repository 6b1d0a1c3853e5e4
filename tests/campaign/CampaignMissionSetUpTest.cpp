// What a scripted mission sets up besides its generals: the battle conditions of each army (who
// holds out, who races the clock, whose named leader must live, whom a victory drives off), the
// officer who comes to help, and the soldiers of the capitals taking part, which a campaign begun at
// a later mission replaces by the stock it starts with. Only the mission campaign's edition plays
// the scripts; every edition gives an army without conditions the "no checks" flag.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/MissionEvent.h"
#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace
{
constexpr DWORD SETUP_MISSIONS_EDITION = EDITION_FLAG_YARV;
constexpr DWORD SETUP_CIRN_EDITION = EDITION_FLAG_CIRN;

// Each row gives the record an army brings (dwFlagsBefore, nTimeBefore) and the record expected
// once the conditions are set (dwFlags, nTime, drivenOff).
struct SSetUpConditionCase
{
    const char* pName;
    DWORD dwEdition;
    int32_t nMission;
    int32_t nArmy;
    // The record as the army brings it.
    DWORD dwFlagsBefore;
    // A limit of -1 means that none was brought. The rows rely on this to tell a kept limit, such
    // as 120, from one filled in.
    int32_t nTimeBefore;
    DWORD dwFlags;
    int32_t nTime;
    // Army indexes expected in the group's m_lstDivisions, compared in order. An empty list means
    // that a victory drives nobody off.
    std::vector<int32_t> drivenOff;
};

// The flag bits are 0x1 no checks, 0x2 hold out, 0x4 race the clock and 0x40 a leader who must
// live. 0x1 stands in only when neither the script nor the army gives a condition: in mission 5,
// flags 0 become 0x1, while 0x2 stays 0x2 and has its limit of -1 raised to 300.
const SSetUpConditionCase SETUP_CONDITION_CASES[] = {
    {"mission 1, the first army checks nothing", SETUP_MISSIONS_EDITION, 1, 0, 0, -1, 0x1, -1, {}},
    {"mission 6, the holder holds 200 and drives army 0 off", SETUP_MISSIONS_EDITION, 6, 1, 0, -1, 0x2, 200, {0}},
    {"mission 6, the assailant checks nothing", SETUP_MISSIONS_EDITION, 6, 0, 0, -1, 0x1, -1, {}},
    {"mission 15, the second army keeps its leader alive", SETUP_MISSIONS_EDITION, 15, 1, 0, -1, 0x40, -1, {}},
    {"mission 17 races the clock", SETUP_MISSIONS_EDITION, 17, 0, 0, -1, 0x4, 300, {}},
    {"mission 27 races the clock", SETUP_MISSIONS_EDITION, 27, 0, 0, -1, 0x4, 300, {}},
    {"mission 24, the holder holds 600", SETUP_MISSIONS_EDITION, 24, 1, 0, -1, 0x2, 600, {}},
    {"mission 5 has no script: no checks, no limit", SETUP_MISSIONS_EDITION, 5, 0, 0, -1, 0x1, -1, {}},
    {"a mission outside the chain has none", SETUP_MISSIONS_EDITION, 31, 1, 0, -1, 0x1, -1, {}},
    {"a hold-out brought without a limit gets 300", SETUP_MISSIONS_EDITION, 5, 2, 0x2, -1, 0x2, 300, {}},
    {"a limit brought along is kept", SETUP_MISSIONS_EDITION, 5, 2, 0x4, 120, 0x4, 120, {}},
    {"an objective needs no limit", SETUP_MISSIONS_EDITION, 5, 2, 0x40, -1, 0x40, -1, {}},
    {"another edition: the holder of mission 6 checks nothing", SETUP_CIRN_EDITION, 6, 1, 0, -1, 0x1, -1, {}},
    {"another edition keeps a hold-out, with 300", SETUP_CIRN_EDITION, 6, 1, 0x2, -1, 0x2, 300, {}},
};

TEST(CampaignMissionSetUpTest, EachArmyTakesTheConditionsOfItsMissionAndSlot)
{
    for (const SSetUpConditionCase& c : SETUP_CONDITION_CASES)
    {
        CEditionScope edition(c.dwEdition);
        // A new record for each row, because only the flags and the limit are set below. A shared
        // one would carry army 0 in its driven-off list from the mission 6 row into the rows after
        // it.
        CUnitGroupInfo group;
        group.m_dwFlags = c.dwFlagsBefore;
        group.m_nFrameLimit = c.nTimeBefore;
        CCampaignData::SetArmyBattleConditions(c.nMission, c.nArmy, group);
        EXPECT_EQ(group.m_dwFlags, c.dwFlags) << c.pName;
        EXPECT_EQ(group.m_nFrameLimit, c.nTime) << c.pName;
        EXPECT_EQ(std::vector<int32_t>(group.m_lstDivisions.begin(), group.m_lstDivisions.end()), c.drivenOff)
            << c.pName;
    }
    // An army index beyond the four slots is left as it came.
    CEditionScope edition(SETUP_MISSIONS_EDITION);
    CUnitGroupInfo untouched;
    // Slots run from 0 to 3, so 4 is the first index outside. The flags stay 0 here and do not
    // become 0x1, so this call does not put in the "no checks" flag for such an index.
    CCampaignData::SetUpMissionUnitGroup(6, 4, untouched);
    EXPECT_EQ(untouched.m_dwFlags, 0u);
    EXPECT_EQ(untouched.m_nFrameLimit, -1);
    // The battle screen tells hold-outs and clock races by these bits.
    EXPECT_EQ(GetMissionUnitGroupMask(), 0x2u | 0x4u);
}

TEST(CampaignMissionSetUpTest, OnlyTheEighthPhaseOfTheSixthMissionBringsHelp)
{
    struct SCase
    {
        int32_t nMission;
        int32_t nPhase;
        bool bHelp;
    };
    // The three refusals are neighbours of the one hit: the phase before it, then the missions
    // before and after it in the same phase.
    for (const SCase& c : {SCase{6, 8, true}, SCase{6, 7, false}, SCase{5, 8, false}, SCase{7, 8, false}})
    {
        // The caller owns the returned list, hence the unique_ptr. No help is told by a null
        // pointer and not by an empty list, so a caller has to test the pointer before reading it.
        std::unique_ptr<CIntList> pIDs(CCampaignData::GetMissionReinforcementIDs(c.nMission, c.nPhase));
        ASSERT_EQ(pIDs != nullptr, c.bHelp) << c.nMission << "/" << c.nPhase;
        if (pIDs)
        {
            EXPECT_EQ(std::vector<int32_t>(pIDs->begin(), pIDs->end()), std::vector<int32_t>{10283});
        }
    }
}

TEST(CampaignMissionSetUpTest, MissionNamesAndTheDefaultEventRecord)
{
    EXPECT_STREQ(GetMissionNameKey(1), "LOCALTEXT_Yarv_MISSION01_NAME");
    EXPECT_STREQ(GetMissionNameKey(30), "LOCALTEXT_Yarv_MISSION30_NAME");
    // Missions 0 and 31 lie just outside the range 1 to 30. The answer there is an empty string,
    // never null, because EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(GetMissionNameKey(0), "");
    EXPECT_STREQ(GetMissionNameKey(31), "");
    const CMissionEvent event;
    EXPECT_EQ(event.m_nMissionNumber, -1);
    EXPECT_EQ(event.m_nTargetID, -1);
    // The default is -100 because 0, -1 and -2 are values that the mission scripts answer to, so
    // an event whose value was never set cannot pass for one of those.
    EXPECT_EQ(event.m_nValue, -100);
    EXPECT_EQ(event.m_sExtra, -1);
    EXPECT_EQ(event.m_dwFlags, 0u);
}

// The soldiers by kind 0-3 (the stocks of division types 1, 0, 2 and 4).
using SSetUpSoldiers = std::array<int32_t, 4>;
// Soldiers are added by kind but read by division type, and the first two are crossed: kind 0 is
// type 1 and kind 1 is type 0. Keep this order, or the expected arrays below no longer line up.
SSetUpSoldiers SetUpSoldiersOf(const CCastle& castle)
{
    return {castle.GetSoldiersOfDivType(1), castle.GetSoldiersOfDivType(0), castle.GetSoldiersOfDivType(2),
            castle.GetSoldiersOfDivType(4)};
}

constexpr int32_t SETUP_CORVEL = 8;
constexpr int32_t SETUP_CORVEL_KEEP = 108;
// Four different amounts, so that soldiers booked under the wrong kind show up in the comparison.
constexpr SSetUpSoldiers SETUP_SOLDIERS_BEFORE = {10, 20, 30, 40};

struct SSetUpSoldierCase
{
    const char* pName;
    DWORD dwEdition;
    int32_t nMission;
    // The mission fought before, which can change the amounts where two roads lead to one mission.
    // -1 marks a campaign begun at nMission.
    int32_t nLastMission;
    // Aldmar is nation 1, Brenn nation 2, Corvel nation 8; each capital holds 10, 20, 30, 40.
    SSetUpSoldiers aldmar;
    SSetUpSoldiers brenn;
    SSetUpSoldiers corvel;
};

// After an earlier mission the script's amounts come on top of the stock: in mission 3 Aldmar gets
// 40, 200, 60, 40, so 10, 20, 30, 40 become 50, 220, 90, 80. In a campaign begun at the mission
// the old stock is gone: Aldmar's 80, 200, 0, 200 at mission 1 become 280, 1000, 20, 500 at
// mission 3, a base of 200, 800, 20, 300 that all three capitals share.
const SSetUpSoldierCase SETUP_SOLDIER_CASES[] = {
    {"mission 3 after mission 2",
     SETUP_MISSIONS_EDITION,
     3,
     2,
     {50, 220, 90, 80},
     {210, 320, 30, 140},
     {10, 20, 30, 40}},
    {"mission 6 after mission 5",
     SETUP_MISSIONS_EDITION,
     6,
     5,
     {90, 100, 70, 120},
     {10, 20, 30, 40},
     {210, 320, 70, 140}},
    {"mission 26 after mission 27",
     SETUP_MISSIONS_EDITION,
     26,
     27,
     {70, 320, 70, 80},
     {10, 20, 30, 40},
     {210, 320, 270, 140}},
    {"mission 26 after mission 25",
     SETUP_MISSIONS_EDITION,
     26,
     25,
     {70, 320, 70, 80},
     {10, 20, 30, 40},
     {210, 320, 830, 140}},
    {"mission 28 after mission 29",
     SETUP_MISSIONS_EDITION,
     28,
     29,
     {110, 420, 230, 240},
     {10, 20, 30, 40},
     {210, 520, 330, 340}},
    {"mission 28 after mission 27",
     SETUP_MISSIONS_EDITION,
     28,
     27,
     {50, 120, 70, 140},
     {10, 20, 30, 40},
     {110, 320, 70, 340}},
    {"mission 1 adds nothing", SETUP_MISSIONS_EDITION, 1, 0, {10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}},
    // A campaign begun here: every capital starts from its own stock, plus the later missions' base.
    {"begun at mission 1",
     SETUP_MISSIONS_EDITION,
     1,
     -1,
     {80, 200, 0, 200},
     {160, 2000, 80, 800},
     {160, 2000, 80, 800}},
    {"begun at mission 3",
     SETUP_MISSIONS_EDITION,
     3,
     -1,
     {280, 1000, 20, 500},
     {360, 2800, 100, 1100},
     {360, 2800, 100, 1100}},
    {"outside the chain nothing is added",
     SETUP_MISSIONS_EDITION,
     31,
     30,
     {10, 20, 30, 40},
     {10, 20, 30, 40},
     {10, 20, 30, 40}},
    {"another edition adds nothing", SETUP_CIRN_EDITION, 3, -1, {10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}},
};

struct SSetUpMissionCampaign
{
    CCampaignData campaign;
    SSetUpMissionCampaign(int32_t nLastMission)
    {
        FillFixtureCampaign(campaign);
        // The third nation has to be in the lists before the owner pointers are set and the IDs
        // are turned into pointers, so that its castle is linked like the others.
        AddFixtureNation(campaign, SETUP_CORVEL, "Corvel", 2, SETUP_CORVEL_KEEP, 10008);
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        campaign.m_nLastMissionNumber = nLastMission;
        // AddResource adds to what a castle holds, so the capitals end at exactly 10, 20, 30, 40
        // only if they start without soldiers. The test below asserts this before it runs the
        // mission.
        for (int32_t nKeep : {ALDMAR_KEEP, BRENN_KEEP, SETUP_CORVEL_KEEP})
            for (int32_t nKind = 0; nKind < 4; ++nKind)
                campaign.FindCastle(nKeep)->AddResource(SETUP_SOLDIERS_BEFORE[static_cast<size_t>(nKind)], nKind,
                                                        false);
    }
    // FindCastle's result is used without a null check, so pass only the three keeps filled by the
    // constructor.
    SSetUpSoldiers Of(int32_t nKeep) { return SetUpSoldiersOf(*campaign.FindCastle(nKeep)); }
};

TEST(CampaignMissionSetUpTest, TheMissionsCapitalsGetTheirSoldiers)
{
    for (const SSetUpSoldierCase& c : SETUP_SOLDIER_CASES)
    {
        CEditionScope edition(c.dwEdition);
        SSetUpMissionCampaign m(c.nLastMission);
        // Checks the starting stock first, since the expected sums mean nothing if it is off.
        // Being an ASSERT, it ends the whole test and not just this row.
        ASSERT_EQ(m.Of(ALDMAR_KEEP), SETUP_SOLDIERS_BEFORE) << c.pName;
        m.campaign.SetUpMissionCastles(c.nMission, true);
        EXPECT_EQ(m.Of(ALDMAR_KEEP), c.aldmar) << c.pName;
        EXPECT_EQ(m.Of(BRENN_KEEP), c.brenn) << c.pName;
        EXPECT_EQ(m.Of(SETUP_CORVEL_KEEP), c.corvel) << c.pName;
    }
}

TEST(CampaignMissionSetUpTest, TheEasyDifficultyStrengthensOnlyThePlayersCapital)
{
    for (int32_t nPlayer : {ALDMAR, BRENN})
    {
        // The bit 0x8 beside the edition's flag selects the easy difficulty.
        CEditionScope edition(SETUP_MISSIONS_EDITION | 0x8);
        // Any last mission other than -1 would do in principle, but -1 stands for a campaign begun
        // here, where starting stocks replace the soldiers and would hide the bonus.
        SSetUpMissionCampaign m(7);
        m.campaign.m_nPlayerNationID = nPlayer;
        // Mission 8 gives nation 1 nothing and names neither Brenn nor Corvel.
        m.campaign.AddMissionSoldiers(8, false);
        // The easy bonus is 100, 200, 40, 80 on top of 10, 20, 30, 40. It follows
        // m_nPlayerNationID, so in the second pass Brenn gets it and Aldmar keeps its old stock.
        const SSetUpSoldiers strengthened = {110, 220, 70, 120};
        EXPECT_EQ(m.Of(ALDMAR_KEEP), nPlayer == ALDMAR ? strengthened : SETUP_SOLDIERS_BEFORE) << nPlayer;
        EXPECT_EQ(m.Of(BRENN_KEEP), nPlayer == BRENN ? strengthened : SETUP_SOLDIERS_BEFORE) << nPlayer;
        EXPECT_EQ(m.Of(SETUP_CORVEL_KEEP), SETUP_SOLDIERS_BEFORE) << nPlayer;
    }
}
} // namespace

namespace
{
// A mission's script puts a ruler in: the named person takes the throne, the old ruler becomes a
// general and hands his emblem on; a nation that does not exist gets nobody.
TEST(CampaignMissionSetUpTest, ANewRulerTakesTheThroneAndTheOldOneBecomesAGeneral)
{
    struct SCase
    {
        const char* pName;
        int32_t nPersonID;
        int32_t nNationID;
        bool bInstalled;
    };
    const SCase cases[] = {
        {"the general named", ALDMAR_GENERAL, ALDMAR, true},
        {"a nation that does not exist", ALDMAR_GENERAL, 99, false},
    };
    for (const SCase& c : cases)
    {
        // Installing a ruler changes jobs and ranks, so each case starts from its own campaign.
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        // A recognisable rank on the old ruler. Finding 12 on the new one afterwards shows that it
        // was handed over.
        campaign.FindPerson(ALDMAR_RULER)->m_nTitleRank = 12;
        ASSERT_EQ(campaign.InstallRuler(c.nPersonID, c.nNationID), c.bInstalled) << c.pName;
        const CPerson* pOld = campaign.FindPerson(ALDMAR_RULER);
        const CPerson* pNew = campaign.FindPerson(ALDMAR_GENERAL);
        const CPerson* pRuler = campaign.FindNation(ALDMAR)->GetRuler(false);
        ASSERT_NE(pRuler, nullptr) << c.pName;
        if (!c.bInstalled)
        {
            // A refused call must leave the throne of the existing nation alone, even though the
            // person named does exist.
            EXPECT_EQ(pRuler, pOld) << c.pName;
            continue;
        }
        EXPECT_EQ(pRuler, pNew) << c.pName;
        EXPECT_EQ(pNew->GetJob(), PERSON_JOB_RULER) << c.pName;
        EXPECT_EQ(pOld->GetJob(), PERSON_JOB_GENERAL) << c.pName;
        EXPECT_EQ(pNew->m_nTitleRank, 12) << c.pName;
    }
}
} // namespace
