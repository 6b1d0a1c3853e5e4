// The formation recorder: when it records, the chain of recorded formations and their conditions,
// which divisions count as placed, the slot points relative to the army, the filler slots and the
// slot a missing division borrows from the division nearest its former place.
#include "ArmyAIFixtures.h"

#include "divisions/ArmyFormation.h"
#include "foundation/FlagWords.h"

#include <iterator>
#include <vector>

namespace
{
constexpr int32_t FILLER_FORMATION_ID = 16;
constexpr int32_t FILLER_ACTION_TYPE = 2;
constexpr DWORD EDITION_BITS = EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN | EDITION_FLAG_DOLV;

// The edition word for one test: the recorder on or off, another edition; restored afterwards.
struct SEditionWord
{
    explicit SEditionWord(bool bRecorderOn, DWORD dwEdition = EDITION_FLAG_CIRN) : dwSaved(g_dwEditionFlags)
    {
        g_dwEditionFlags = (g_dwEditionFlags & ~(EDITION_BITS | CArmy::PROGRAM_FLAG_FORMATION_RECORDER)) | dwEdition |
                           (bRecorderOn ? CArmy::PROGRAM_FLAG_FORMATION_RECORDER : 0);
    }
    ~SEditionWord() { g_dwEditionFlags = dwSaved; }
    DWORD dwSaved;
};

std::vector<CArmyFormation*> Recorded(const CArmy& army)
{
    return std::vector<CArmyFormation*>(army.m_ArmyFormationList.begin(), army.m_ArmyFormationList.end());
}

CArmyFormation& Last(const CArmy& army)
{
    return **std::prev(army.m_ArmyFormationList.end());
}
} // namespace

class CFormationRecorderTest : public CArmyAITest
{
protected:
    // A human army whose own list starts empty, its divisions where the test puts them, all facing
    // the army's way.
    CArmy& BuildRecording(std::initializer_list<int32_t> slots, std::initializer_list<CPoint2i> positions)
    {
        CArmy& army = Build(0, slots, true);
        army.m_ArmyFormationList.DeleteAll(false);
        auto it = positions.begin();
        for (int32_t nSlot : slots)
        {
            CDivision* pDivision = Division(army, nSlot);
            pDivision->m_Position = *it++;
            pDivision->m_Facing = army.m_Orientation;
            pDivision->m_Action.m_Facing = army.m_Orientation;
        }
        return army;
    }
};

TEST_F(CFormationRecorderTest, TheFirstAITickOfAHumanArmyRecordsOnlyWhileTheRecorderIsOn)
{
    for (bool bOn : {false, true})
    {
        SEditionWord word(bOn);
        CArmy& army = BuildRecording({0, 1, 2}, {CPoint2i(2100, 3000), CPoint2i(2400, 3000), CPoint2i(2700, 3000)});
        army.m_nAITick = 1;
        army.AIMain();
        EXPECT_EQ(army.m_ArmyFormationList.GetCount(), bOn ? 1 : 0) << bOn;
        EXPECT_TRUE(army.RecordFormation(0));
        EXPECT_EQ(army.m_ArmyFormationList.GetCount(), bOn ? 2 : 0) << bOn;
    }
}

TEST_F(CFormationRecorderTest, RecordingsChainByIdAndTheEarlierGainsTheSituationAsItsCondition)
{
    SEditionWord word(true);
    CArmy& army = BuildRecording({0, 1, 2}, {CPoint2i(2100, 3000), CPoint2i(2400, 3000), CPoint2i(2700, 3000)});
    army.m_nRecordFormationBaseID = 500;
    army.m_pBattlefield->SetMapID(40);
    army.m_pArmyFormation->m_dwFlagMask = 0x30;
    Division(army, 2)->m_pGeneral->m_nUnitType = 3;
    Division(army, 1)->m_pGeneral->m_nUnitType = 4;
    ASSERT_TRUE(army.RecordFormation(0));
    army.m_nSituationCode = 0x1000123;
    army.m_Situation.m_dwSituationFlags = 0x55;
    army.m_Situation.m_fMinRatioB = 0.25f;
    army.m_Situation.m_nMaxValueG = 777;
    army.m_Situation.m_bCondFlag = 1;
    army.m_Situation.m_nTargetFormationID = 9;
    ASSERT_TRUE(army.RecordFormation(0));

    const std::vector<CArmyFormation*> formations = Recorded(army);
    ASSERT_EQ(formations.size(), 2u);
    const CArmyFormation& first = *formations[0];
    const CArmyFormation& second = *formations[1];
    EXPECT_EQ(first.m_nID, 501);
    EXPECT_STREQ(first.GetName(), "Recorded Formation 501");
    EXPECT_EQ(first.m_nParentID, -1);
    EXPECT_EQ(first.m_nSizeClass, 0);
    EXPECT_EQ(second.m_nID, 502);
    EXPECT_STREQ(second.GetName(), "Recorded Formation 502");
    EXPECT_EQ(second.m_nParentID, 501);
    EXPECT_EQ(second.m_nSizeClass, 1);
    EXPECT_EQ(first.m_ChildIDs.GetCount(), 1);
    EXPECT_TRUE(first.m_ChildIDs.Contains(502));
    EXPECT_EQ(second.m_ChildIDs.GetCount(), 0);
    for (const CArmyFormation* pFormation : formations)
    {
        EXPECT_FLOAT_EQ(pFormation->m_fFactor, 0.8f);
        EXPECT_EQ(pFormation->m_dwFlagMask, 0x30u);
        EXPECT_EQ(pFormation->m_nBattlefieldID, 40);
        // Troop codes by the place in the division list (2, 1, 0), -1 past its end.
        EXPECT_EQ(pFormation->m_anSlotParams[0][3], 3);
        EXPECT_EQ(pFormation->m_anSlotParams[1][0], 4);
        EXPECT_EQ(pFormation->m_anSlotParams[2][2], 0);
        EXPECT_EQ(pFormation->m_anSlotParams[3][1], CArmy::NO_TROOP_CODE);
    }

    // The second recording adds one condition to the first: from it to the second, in the situation
    // of the moment, the code taken from the army's code.
    EXPECT_TRUE(second.m_BattleConditions.IsEmpty());
    ASSERT_EQ(first.m_BattleConditions.GetCount(), 1);
    const CBattleConditionFormation& condition = **first.m_BattleConditions.begin();
    EXPECT_EQ(condition.m_nSourceFormationID, 501);
    EXPECT_EQ(condition.m_nTargetFormationID, 502);
    EXPECT_EQ(condition.m_dwSituationFlags, 0x1000123);
    EXPECT_FLOAT_EQ(condition.m_fMinRatioB, 0.25f);
    EXPECT_EQ(condition.m_nMaxValueG, 777);
    EXPECT_EQ(condition.m_bCondFlag, 1);
    EXPECT_EQ(condition.m_nID, 1);

    // The army holds what it recorded and deletes it with itself.
    EXPECT_EQ(std::vector<CArmyFormation*>(army.m_RecordedFormations.begin(), army.m_RecordedFormations.end()),
              formations);
}

TEST_F(CFormationRecorderTest, AWingDivisionTurnedAwayFromTheBattleIsNotRecordedOffCastleMaps)
{
    SEditionWord word(true);
    CArmy& army = BuildRecording({0, 1}, {CPoint2i(2100, 3000), CPoint2i(2400, 3000)});
    CDivision* pDivision = Division(army, 1);
    const int32_t nOwnFormationID = pDivision->GetFormationID();
    ASSERT_NE(nOwnFormationID, FILLER_FORMATION_ID);
    const struct
    {
        int32_t nFirstBand;
        float fTurn;
        int32_t nMapID;
        bool bRecorded;
    } cases[] = {
        {4, 79.0f, -1, true},  {4, 80.0f, -1, false},  {4, 200.0f, -1, false}, {4, 201.0f, -1, true},
        {0, 160.0f, -1, true}, {0, 161.0f, -1, false}, {0, 280.0f, -1, false}, {0, 281.0f, -1, true},
        {2, 180.0f, -1, true}, {4, 200.0f, 5, true},   {0, 200.0f, 5, true},
    };
    for (const auto& c : cases)
    {
        army.m_ArmyFormationList.DeleteAll(false);
        army.m_pBattlefield->SetMapID(c.nMapID);
        pDivision->m_Position = army.GetSectorRect(c.nFirstBand, c.nFirstBand + 1, 3, 3).GetCenter();
        pDivision->m_Facing.SetAngle(c.fTurn);
        army.RecordFormation(0);
        const CArmyFormation& formation = Last(army);
        EXPECT_EQ(formation.m_anSlotValueA[1], c.bRecorded ? nOwnFormationID : FILLER_FORMATION_ID)
            << c.nFirstBand << " " << c.fTurn << " " << c.nMapID;
    }
}

TEST_F(CFormationRecorderTest, SlotPointsAreSeenFromTheArmyAndNarrowedOnlyForOrdinaryFormationsOfTheEditionWithoutFlags)
{
    const struct
    {
        DWORD dwEdition;
        bool bCastleSide;
        float fArmyFacing;
        CPoint2i position;
        CPoint2i expected;
    } cases[] = {
        // 480 right of the army and 300 ahead of it.
        {EDITION_FLAG_CIRN, false, 0.0f, CPoint2i(3480, 2700), CPoint2i(480, -300)},
        {EDITION_FLAG_YARV, false, 0.0f, CPoint2i(3480, 2700), CPoint2i(480, -300)},
        {0, false, 0.0f, CPoint2i(3480, 2700), CPoint2i(300, -300)},
        {0, true, 0.0f, CPoint2i(3480, 2700), CPoint2i(480, -300)},
        // Facing east: ahead is east, right is south.
        {EDITION_FLAG_CIRN, false, 90.0f, CPoint2i(3300, 3480), CPoint2i(480, -300)},
        // Beyond the field's edge the point is first pulled 250 inside it.
        {EDITION_FLAG_CIRN, false, 0.0f, CPoint2i(5990, 3000), CPoint2i(2750, 0)},
    };
    for (const auto& c : cases)
    {
        SEditionWord word(true, c.dwEdition);
        CArmy& army = BuildRecording({0, 1}, {CPoint2i(2100, 3000), c.position});
        army.m_Orientation.SetAngle(c.fArmyFacing);
        army.InitSectors();
        army.m_bCastleBattleOther = c.bCastleSide;
        Division(army, 1)->m_Facing = army.m_Orientation;
        Division(army, 1)->m_Action.m_Facing = army.m_Orientation;
        army.RecordFormation(0);
        EXPECT_EQ(Last(army).m_aptSlot[1], c.expected) << c.dwEdition << " " << c.fArmyFacing;
    }
}

TEST_F(CFormationRecorderTest, SlotsWithoutADivisionAreFilledAroundTheMeanWithTwoDrawsEachXFirst)
{
    for (DWORD dwEdition : {EDITION_FLAG_CIRN, DWORD(0)})
    {
        SEditionWord word(true, dwEdition);
        CArmy& army = BuildRecording({0}, {CPoint2i(2400, 3000)});
        army.m_nRecordFormationBaseID = 500;
        Division(army, 0)->m_Action.SetType(ORDER_DEFEND);
        MATH_SeedRandomStream(0, 77);
        const int32_t nDrawsBefore = MATH_GetRandomCallCount();
        army.RecordFormation(0);
        EXPECT_EQ(MATH_GetRandomCallCount() - nDrawsBefore, 2 * 11);

        // Slot 0 holds the general's division, 600 left of the army; the fillers lie in the
        // 2400 by 800 rectangle around that mean, and are never narrowed.
        const CArmyFormation& formation = Last(army);
        EXPECT_EQ(formation.m_anSlotOrderFlags[0], ORDER_DEFEND);
        CRandStream stream(77, 0);
        for (int32_t j = 1; j < CArmyFormation::SLOT_COUNT; ++j)
        {
            const int32_t x = MATH_ScaleRandomValue(stream.Next(), 1200, 3600);
            const int32_t y = MATH_ScaleRandomValue(stream.Next(), 2600, 3400);
            EXPECT_EQ(formation.m_aptSlot[j], CPoint2i(x - 3000, y - 3000)) << j << " " << dwEdition;
            EXPECT_EQ(formation.m_anSlotValueA[j], FILLER_FORMATION_ID);
            EXPECT_EQ(formation.m_anSlotOrderFlags[j], FILLER_ACTION_TYPE);
            EXPECT_FLOAT_EQ(formation.m_aSlotFacing[j].GetAngle(), 0.0f);
        }
    }
}

TEST_F(CFormationRecorderTest, AMissingDivisionsSlotGoesToTheDivisionNearestItsFormerPlaceOnTheMap)
{
    SEditionWord word(true);
    CArmy& army = BuildRecording({0, 1, 2}, {CPoint2i(2100, 3000), CPoint2i(2400, 3000), CPoint2i(2700, 3000)});
    army.RecordFormation(0);
    // Division 2 falls; division 1 moves next to where it stood; the general rides to the corner
    // nearest the slot's offset taken as a map point.
    Division(army, 2)->m_bEliminated = true;
    Division(army, 1)->m_Position = CPoint2i(2650, 3000);
    Division(army, 1)->m_Action.SetType(ORDER_ATTACK);
    Division(army, 0)->m_Position = CPoint2i(300, 300);
    army.RecordFormation(0);
    const CArmyFormation& formation = Last(army);
    EXPECT_EQ(formation.m_aptSlot[1], CPoint2i(-350, 0));
    EXPECT_EQ(formation.m_aptSlot[2], CPoint2i(-350, 0));
    EXPECT_EQ(formation.m_anSlotOrderFlags[2], ORDER_ATTACK);
}
