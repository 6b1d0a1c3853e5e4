/*
 * Builds armies from a set-up held by a fixture and checks the state the constructor leaves
 * behind: the division list and its order, positions and facings, the commander, the army
 * formation, the random draws and the unit-type table. A test fills in generals, a formation id or
 * an edition first and then calls Build, because the set-up is read while the army is being built.
 * The entry tests instead turn an army that is already built and ask it directly for the entry of
 * a division number. The unit-type tests write a file into a temporary working folder before
 * building, so that the load finds it.
 */
#include "ArmyFixtures.h"

#include "foundation/FileStream.h"
#include "shell/FilePath.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace
{
// Keeps the order of the list, so a comparison with the result checks the order of the divisions
// as well as which ones exist.
std::vector<int32_t> DivisionNumbers(const CArmy& army)
{
    std::vector<int32_t> numbers;
    for (const CDivision* pDivision : army.m_DivList)
        numbers.push_back(pDivision->m_nDivNo);
    return numbers;
}

// The edition flag word without the bits that move reinforcement entries toward the middle.
constexpr DWORD EDITION_WITH_EDGE_ENTRIES = GAME_EDITION_FLAGS & ~0x700000u;
} // namespace

TEST(ArmyConstruction, GeneralsInSlots0And3And20GiveThoseDivisionsLastCreatedFirst)
{
    SArmyOnField setup;
    setup.AddGenerals({0, 3, 20});
    auto pArmy = setup.Build();

    EXPECT_EQ(DivisionNumbers(*pArmy), (std::vector<int32_t>{20, 3, 0}));
    EXPECT_EQ(pArmy->m_nDivisionCount, 3);
    // The entry is asked of the finished army and compared with where the division stands. This
    // shows only that construction uses GetExtraDivisionEntry; the coordinates themselves are
    // checked in EntriesOfAnArmyFacingAlongAnAxis.
    CPoint2i entry;
    COrientation facing;
    pArmy->GetExtraDivisionEntry(20, entry, facing);
    const CDivision* pDivision20 = pArmy->m_DivList.GetDivision(20, false, false);
    EXPECT_EQ(pDivision20->m_Position, entry);
    EXPECT_EQ(pDivision20->m_Facing.GetAngle(), facing.GetAngle());
    // The extra division enters in division formation 8, the formation-line ones in their slot's.
    EXPECT_EQ(pDivision20->m_pFormation->m_nID, SArmyOnField::DIV_FORMATION_ID);
}

TEST(ArmyConstruction, FormationSlotDivisionsStandAtTheirSlotsAndDivisionZeroGivesTheCommander)
{
    SArmyOnField setup;
    setup.info.m_Orientation = COrientation(16, 4); // facing east
    CPerson* pGeneral = setup.AddGeneral(0);
    setup.AddGenerals({4});
    auto pArmy = setup.Build();

    const CArmyFormation* pFormation = pArmy->m_pArmyFormation;
    ASSERT_NE(pFormation, nullptr);
    const CDivision* pDivision4 = pArmy->m_DivList.GetDivision(4, false, false);
    // The slot offset is turned by the army's facing and added to the army position at scale 1.0.
    // COrientation(16, 4) is step 4 of 16, 4 * 22.5 = 90 degrees, which is the angle expected of
    // the army below.
    EXPECT_EQ(pDivision4->m_Position,
              setup.info.m_ptPosition + pFormation->GetSlotOffset(4, COrientation(16, 4), 1.0f));
    EXPECT_EQ(pDivision4->m_Facing.GetAngle(), pFormation->GetSlotFacing(4, COrientation(16, 4)).GetAngle());
    EXPECT_EQ(pArmy->m_pCommander, pGeneral);
    EXPECT_EQ(pArmy->m_DivList.GetDivision(0, false, false)->m_pGeneral, pGeneral);
    EXPECT_FLOAT_EQ(pArmy->m_Orientation.GetAngle(), 90.0f);
}

// Slots 12 to 14 are filled too but leave no division. The number 12 is not refused as such, since
// an army with only slots 0 and 12 does get division 12 in a later test; here twelve divisions
// already exist.
TEST(ArmyConstruction, FifteenGeneralsGiveDivisions0To11Only)
{
    SArmyOnField setup;
    for (int32_t nSlot = 0; nSlot < 15; ++nSlot)
        setup.AddGeneral(nSlot);
    auto pArmy = setup.Build();

    EXPECT_EQ(DivisionNumbers(*pArmy), (std::vector<int32_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(pArmy->m_nDivisionCount, 12);
}

TEST(ArmyConstruction, WithoutDivisionZeroTheArmyHasNoCommander)
{
    SArmyOnField setup;
    setup.AddGenerals({2});
    auto pArmy = setup.Build();
    EXPECT_EQ(pArmy->m_pCommander, nullptr);
}

TEST(ArmyConstruction, AGeneralIdNotInThePersonListGivesADivisionWithoutGeneral)
{
    SArmyOnField setup;
    // The id goes straight into the set-up, without AddGeneral, so no person is created for it.
    // The slot still counts as taken: the division is built and its general is null, which users
    // of m_pGeneral must expect.
    setup.info.SetGeneralID(5, 9999);
    auto pArmy = setup.Build();
    ASSERT_EQ(pArmy->m_DivList.GetCount(), 1);
    EXPECT_EQ(pArmy->m_DivList.GetDivision(5, false, false)->m_pGeneral, nullptr);
}

TEST(ArmyConstruction, AnUnknownFormationIdFallsBackToTheFirstAndTheSetUpCarriesItsId)
{
    SArmyOnField setup;
    setup.formations.m_ArmyFormations.AddTail(new CArmyFormation(7));
    setup.info.m_nArmyFormationID = 55;
    auto pArmy = setup.Build();
    EXPECT_EQ(pArmy->m_pArmyFormation, *setup.formations.m_ArmyFormations.begin());
    // Build writes to the set-up it is given: the unknown 55 is replaced by the id of the
    // formation actually used.
    EXPECT_EQ(setup.info.m_nArmyFormationID, SArmyOnField::ARMY_FORMATION_ID);
}

TEST(ArmyConstruction, FormationIdMinus2PicksAFormationOfTheList)
{
    SArmyOnField setup;
    for (int32_t nID = 2; nID <= 4; ++nID)
        setup.formations.m_ArmyFormations.AddTail(new CArmyFormation(nID));
    setup.info.m_nArmyFormationID = -2;
    auto pArmy = setup.Build();
    ASSERT_NE(pArmy->m_pArmyFormation, nullptr);
    // Which formation is picked is left open. Looking its id up in the list must return the same
    // object, which proves that the army points into the set's list and not at a copy.
    EXPECT_EQ(setup.formations.m_ArmyFormations.GetFormation(pArmy->m_pArmyFormation->m_nID), pArmy->m_pArmyFormation);
}

TEST(ArmyConstruction, AnEmptyFormationListPlacesTheDivisionsAtTheArmyPosition)
{
    SArmyOnField setup;
    // With no formation there are no slot offsets, so both divisions end up on the same point.
    setup.formations.m_ArmyFormations.DeleteAll(true);
    setup.AddGenerals({0, 1});
    auto pArmy = setup.Build();
    EXPECT_EQ(pArmy->m_pArmyFormation, nullptr);
    for (const CDivision* pDivision : pArmy->m_DivList)
        EXPECT_EQ(pDivision->m_Position, setup.info.m_ptPosition);
}

TEST(ArmyConstruction, TheLocalHumanArmyStartsWithAnEmptyOwnFormationListOthersShareTheSet)
{
    SArmyOnField computer;
    auto pComputerArmy = computer.Build();
    EXPECT_EQ(pComputerArmy->m_ArmyFormationList.GetCount(), computer.formations.m_ArmyFormations.GetCount());
    EXPECT_EQ(pComputerArmy->m_pArmyFormationList, &computer.formations.m_ArmyFormations);

    SArmyOnField human;
    human.info.m_Player.m_eType = CPlayer::PLAYER_HUMAN;
    human.info.m_Player.m_nPlayerID = g_nLocalPlayerID;
    auto pHumanArmy = human.Build();
    EXPECT_EQ(pHumanArmy->m_ArmyFormationList.GetCount(), 0);
    EXPECT_TRUE(pHumanArmy->IsLocalHumanArmy());
}

TEST(ArmyConstruction, SameSetUpAndSeedDrawTheSamePlanVariantThenAILevel)
{
    SArmyOnField setup;
    MATH_SeedRandomStream(0, 4242);
    // The expected values are drawn here by hand, in the order the constructor must draw them: 1
    // to 3 for the plan variant, then 1 to 5 for the level, both from stream 0. Swapping the two
    // draws, or putting another draw on that stream ahead of them, changes the results for a given
    // seed.
    const int32_t nVariant = MATH_RandomInRange(1, 3, 0, __FILE__, __LINE__);
    const int32_t nLevel = MATH_RandomInRange(1, 5, 0, __FILE__, __LINE__);
    for (int32_t nRun = 0; nRun < 2; ++nRun)
    {
        // The stream is seeded again before each build because the draws above, and the previous
        // build, have moved it on.
        MATH_SeedRandomStream(0, 4242);
        auto pArmy = setup.Build();
        EXPECT_EQ(pArmy->m_nPlanVariant, nVariant);
        EXPECT_EQ(pArmy->m_nAILevel, nLevel);
    }
}

TEST(ArmyConstruction, StartsWithTheValuesOfABattleNotBegun)
{
    SArmyOnField setup;
    setup.info.m_nNationID = 6;
    setup.info.m_eCivilization = 3;
    auto pArmy = setup.Build(1);
    EXPECT_EQ(pArmy->m_nNationID, 6);
    EXPECT_EQ(pArmy->m_eCivilization, 3);
    EXPECT_EQ(pArmy->m_ptPosition, setup.info.m_ptPosition);
    EXPECT_EQ(pArmy->m_nAIPlanMode, CArmy::AIPLAN_FORMATION);
    EXPECT_EQ(pArmy->m_nStance, CArmy::STANCE_NONE);
    EXPECT_EQ(pArmy->m_nAITick, 0);
    EXPECT_TRUE(pArmy->m_bInBattle);
    EXPECT_TRUE(pArmy->m_bAIActive);
    EXPECT_TRUE(pArmy->m_bHasFlags);
    EXPECT_EQ(pArmy->m_nVictorArmyIndex, -1);
    EXPECT_DOUBLE_EQ(pArmy->m_dEngagementLevel, -1.0);
    // The point (-1000, -1000) stands for no position; GetExtraDivisionEntry gives the same point
    // when it has no entry.
    EXPECT_EQ(pArmy->m_ptArmyCentre, CPoint2i(-1000, -1000));
    EXPECT_EQ(pArmy->m_aOrders[0].m_nType, ORDER_UNSET);
    EXPECT_EQ(pArmy->m_aOrders[1].GetTargetPoint(), CPoint2i(-1000, -1000));
    EXPECT_EQ(pArmy->m_aSectorOwnStrength[71], -1);
    EXPECT_FLOAT_EQ(pArmy->m_aSectorOwnShare[0], -1.0f);
    EXPECT_EQ(pArmy->m_aFrontRow[5], -1);
    for (const CArmy* pOther : pArmy->m_apArmies)
        EXPECT_EQ(pOther, nullptr);
}

TEST(ArmyConstruction, WithoutTheUnitTypeFileTheTableIsNotLoadedAndTheUnitsGetNone)
{
    SArmyOnField setup;
    auto pArmy = setup.Build();
    EXPECT_FALSE(pArmy->m_bUnitTypesLoaded);
    EXPECT_EQ(pArmy->GetUnitTypeTable(), nullptr);
}

TEST(ArmyExtraDivisions, EntriesOfAnArmyFacingAlongAnAxis)
{
    CEditionScope edition(EDITION_WITH_EDGE_ENTRIES);
    SArmyOnField setup; // 6000 by 4000
    auto pArmy = setup.Build();
    struct SCase
    {
        float fFacing;
        int32_t nDivNo;
        CPoint2i expected;
        float fExpectedFacing;
    };
    // Entries lie 600 outside the field. Division 13 of an army facing 90 enters at x = 4800,
    // eight tenths of 6000, and y = -600. A half turn mirrors the point: division 12 goes from
    // (-600, 550) at facing 0 to (6600, 6000 wide and 4000 high, 4000 - 550 = 3450) at 180. In
    // these cases divisions 18, 19, 21, 22 and 23 keep the army's facing, while the others turn
    // into the field.
    const SCase cases[] = {
        {90.0f, 13, {4800, -600}, 180.0f},  {0.0f, 12, {-600, 550}, 90.0f},     {0.0f, 14, {-600, 1050}, 90.0f},
        {0.0f, 16, {6600, 800}, 270.0f},    {180.0f, 12, {6600, 3450}, 270.0f}, {270.0f, 17, {1450, -600}, 180.0f},
        {0.0f, 18, {-600, 2000}, 0.0f},     {90.0f, 19, {3000, 4600}, 90.0f},   {180.0f, 20, {6600, 800}, 270.0f},
        {270.0f, 21, {6600, 3000}, 270.0f}, {0.0f, 22, {3000, 4600}, 0.0f},     {90.0f, 23, {-600, 3000}, 90.0f},
        {0.0f, 24, {6600, 3200}, 270.0f},
    };
    for (const SCase& c : cases)
    {
        // One army serves all cases, since the entry follows the army's present orientation and
        // not the one it was built with.
        pArmy->m_Orientation.SetAngle(c.fFacing);
        CPoint2i entry;
        COrientation facing;
        pArmy->GetExtraDivisionEntry(c.nDivNo, entry, facing);
        EXPECT_EQ(entry, c.expected) << "division " << c.nDivNo << " facing " << c.fFacing;
        EXPECT_FLOAT_EQ(facing.GetAngle(), c.fExpectedFacing) << "division " << c.nDivNo << " facing " << c.fFacing;
    }
}

TEST(ArmyExtraDivisions, EditionsWithCentredEntriesTakeTheInnerFractions)
{
    // Sets one of the three bits that EDITION_WITH_EDGE_ENTRIES clears. Division 13 then enters at
    // six tenths of the width, 3600, instead of 4800; the distance outside the field stays 600.
    CEditionScope edition(EDITION_WITH_EDGE_ENTRIES | 0x100000);
    SArmyOnField setup;
    auto pArmy = setup.Build();
    pArmy->m_Orientation.SetAngle(90.0f);
    CPoint2i entry;
    COrientation facing;
    pArmy->GetExtraDivisionEntry(13, entry, facing);
    EXPECT_EQ(entry, CPoint2i(3600, -600));
}

TEST(ArmyExtraDivisions, ADiagonalFacingOrANumberOutside12To24GivesNoPosition)
{
    SArmyOnField setup;
    auto pArmy = setup.Build();
    // Step 6 of 16 is 135 degrees, which differs from the army's 45, so a facing written by the
    // call would show. The entry likewise starts at (1, 1), so the no-position point must come
    // from the call itself.
    const COrientation unchanged(16, 6);
    pArmy->m_Orientation.SetAngle(45.0f);
    for (int32_t nDivNo = 12; nDivNo <= 24; ++nDivNo)
    {
        CPoint2i entry(1, 1);
        COrientation facing = unchanged;
        pArmy->GetExtraDivisionEntry(nDivNo, entry, facing);
        EXPECT_EQ(entry, CPoint2i(-1000, -1000)) << nDivNo;
        EXPECT_FLOAT_EQ(facing.GetAngle(), unchanged.GetAngle()) << nDivNo;
    }
    // Back on an axis, so that only the division number can be the reason for getting no position.
    pArmy->m_Orientation.SetAngle(0.0f);
    for (int32_t nDivNo : {11, 25, -1})
    {
        CPoint2i entry;
        COrientation facing;
        pArmy->GetExtraDivisionEntry(nDivNo, entry, facing);
        EXPECT_EQ(entry, CPoint2i(-1000, -1000)) << nDivNo;
    }
}

TEST(ArmyExtraDivisions, AnArmyFacingDiagonallyBuildsItsExtraDivisionsWithoutPosition)
{
    SArmyOnField setup;
    setup.info.m_Orientation.SetAngle(45.0f);
    setup.AddGenerals({0, 12});
    auto pArmy = setup.Build();
    EXPECT_EQ(pArmy->m_DivList.GetDivision(12, false, false)->m_Position, CPoint2i(-1000, -1000));
}

namespace
{
// Writes the edition's unit-type file of the working folder: the 81 records, with record nOther (if
// any) of another version.
void WriteUnitTypeFile(int32_t nOther)
{
    // The path is resolved against the working folder, so a caller creates its CTempFolder first.
    // A failed ASSERT in this helper leaves only the helper; the calling test runs on.
    const std::filesystem::path path = FILE_GetPath(UNIT_GetUnitTypeFilePath().c_str());
    std::filesystem::create_directories(path.parent_path());
    CFileStream stream;
    ASSERT_TRUE(stream.Open(path.string().c_str(), "wb"));
    for (int32_t i = 0; i < CUnitTypeTable::RECORD_COUNT; ++i)
    {
        CUnitType record;
        record.m_nID = i;
        // The attack value tells the records apart: record 80 carries 1080.
        record.m_nAttack = 1000 + i;
        if (i == nOther)
        {
            // Only the version number is written for this record, with none of its fields after
            // it.
            const int32_t nOtherVersion = CUnitType::WRITE_VERSION + 1;
            ASSERT_TRUE(stream.WriteValue(nOtherVersion));
        }
        else
            ASSERT_TRUE(record.Write(stream));
    }
}
} // namespace

TEST(ArmyUnitTypes, AWholeFileIsTheArmysTable)
{
    CTempFolder folder;
    WriteUnitTypeFile(-1);
    SArmyOnField setup;
    auto pArmy = setup.Build();
    EXPECT_TRUE(pArmy->m_bUnitTypesLoaded);
    ASSERT_NE(pArmy->GetUnitTypeTable(), nullptr);
    EXPECT_EQ(pArmy->GetUnitTypeTable()->GetRecord(80)->m_nAttack, 1080);
}

TEST(ArmyUnitTypes, ARecordOfAnotherVersionFailsTheLoadAndKeepsTheBuiltInRecords)
{
    CTempFolder folder;
    // The last record is the odd one, so 80 readable records come before it and the load fails
    // only at the very end.
    WriteUnitTypeFile(80);
    SArmyOnField setup;
    auto pArmy = setup.Build();
    EXPECT_FALSE(pArmy->m_bUnitTypesLoaded);
    EXPECT_EQ(pArmy->GetUnitTypeTable(), nullptr);
    // Record 0 of the file carries attack 1000. Finding the default value here shows that a failed
    // load leaves none of its values in that record. The member is read directly because
    // GetUnitTypeTable gives null after a failed load.
    EXPECT_EQ(pArmy->m_aUnitTypes.GetRecord(0)->m_nAttack, CUnitType().m_nAttack);
}
