// Markers met by units: checkpoints reached in order and special items picked up by commanders,
// the campaign's mission events they raise, and the army's next checkpoint.
#include "units/Unit.h"

#include "battlefield/BattlefieldFixtures.h"
#include "battlefield/Terrain.h"
#include "foundation/Edition.h"
#include "support/EditionScope.h"
#include "units/CampaignLink.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

namespace
{
// The type flag that makes a terrain object a marker; a checkpoint that has been reached loses it.
constexpr DWORD MARKER_BIT = 0x200;

// A campaign that records what it is asked and answers with fixed values, so a test can see both
// which calls were made and where their results went.
class CPickupCampaign : public CCampaignLink
{
public:
    int32_t GetMissionNumber() const override { return 14; }
    bool GiveSpecialItemToNation(int32_t nItemType, int32_t nNation) override
    {
        // Recorded before the answer, so a refused item would show up in the list as well.
        m_aGiven.emplace_back(nItemType, nNation);
        return m_bHasItem;
    }
    int32_t EvaluateMissionEvent(const CUnitMissionEvent& event) override
    {
        m_aEvents.push_back(event);
        // The size is taken after the push, so the first event returns 701. Finding 701 in the
        // division's collected list proves that this very result was passed on.
        return 700 + static_cast<int32_t>(m_aEvents.size());
    }

    bool m_bHasItem = true;
    std::vector<std::pair<int32_t, int32_t>> m_aGiven;
    std::vector<CUnitMissionEvent> m_aEvents;
};

// The shared setting is an army that marches to checkpoints, with a commander but no campaign.
// Tests that need a campaign attach one to the commander, and one test clears the army's flag.
class UnitPickupsTest : public ::testing::Test
{
protected:
    UnitPickupsTest() : owners(9, 2, 0), edition(EDITION_FLAG_YARV)
    {
        MakeOpenField(field, 120, 120);
        owners.army.m_GroupInfo.m_dwFlags = CBattlefieldArmy::UNIT_GROUP_CHECKPOINT;
        commander.m_nPersonID = 42;
        owners.division.m_pCommander = &commander;
    }

    // Flag and name are set before the object is added, so the field never sees a half-made
    // marker. The fixture keeps no owning pointer and does not delete the object.
    CTerrain* AddMarker(const char* szName, const CPoint2i& pt)
    {
        auto* pMarker = new CTerrain(TERRAIN_BUILT_IN_TYPE, 1, COrientation(), pt, CPoint2i(-1000, -1000));
        pMarker->m_dwTypeFlags = MARKER_BIT;
        pMarker->m_strRecordName = szName;
        field.AddTerrainObject(pMarker);
        field.FinalizeTerrain();
        return pMarker;
    }

    // A unit that has just stepped onto the point.
    std::unique_ptr<CUnit> MakeWalker(int32_t nUnitNo, const CPoint2i& pt)
    {
        // Units are returned to the test as locals, so they are destroyed before the field and the
        // owners they point to.
        auto pUnit = owners.MakeUnit(nUnitNo, 1, pt, &field);
        StepTo(*pUnit, pt);
        return pUnit;
    }
    static void StepTo(CUnit& unit, const CPoint2i& pt)
    {
        unit.SetPosition(pt, false);
        // Written after SetPosition, so that the 3 units of difference remain whatever that call
        // does to the previous position. Without a difference the unit counts as standing and
        // takes no marker.
        unit.m_ptPrevPosition = pt + CPoint2i(3, 0);
    }

    CBattlefield field;
    SUnitOwners owners;
    CTestCommander commander;
    CEditionScope edition;
};
} // namespace

TEST_F(UnitPickupsTest, CheckpointsCountOnlyInOrder)
{
    CTerrain* pFirst = AddMarker("M1Chkpnt01_obj", CPoint2i(200, 200));
    CTerrain* pSecond = AddMarker("M1Chkpnt02_obj", CPoint2i(800, 800));
    // Number 0 makes the unit the leader. It stands 10 units from the second marker and far from
    // the first.
    auto pLeader = MakeWalker(0, CPoint2i(800, 810));
    ASSERT_TRUE(pLeader->IsDivisionLeader());
    // The second before the first: nothing, and the marker stays.
    EXPECT_FALSE(pLeader->CheckTerrainPickups());
    EXPECT_EQ(field.GetMarkers().GetCount(), 2);
    EXPECT_EQ(pLeader->m_dwState & (CUnit::STATE_CHECKPOINT_1 | CUnit::STATE_CHECKPOINT_2), 0u);

    StepTo(*pLeader, CPoint2i(210, 200));
    EXPECT_TRUE(pLeader->CheckTerrainPickups());
    EXPECT_EQ(pLeader->m_dwState & CUnit::STATE_CHECKPOINT_1, CUnit::STATE_CHECKPOINT_1);
    EXPECT_FALSE(field.GetMarkers().Contains(pFirst));
    // The object is still read after it has left the marker list: reaching a checkpoint takes it
    // out of the list and clears its flag but does not destroy it.
    EXPECT_EQ(pFirst->m_dwTypeFlags & MARKER_BIT, 0u);
    ASSERT_EQ(owners.army.m_GroupInfo.m_lstValues.GetCount(), 1);
    int32_t nPersonID = 0;
    // Positions in this list start at 1, so this is the first and only value, the person ID of the
    // commander whose unit got there.
    EXPECT_TRUE(owners.army.m_GroupInfo.m_lstValues.GetAt(1, nPersonID));
    EXPECT_EQ(nPersonID, 42);
    EXPECT_EQ(owners.army.m_Checkpoint, pSecond->GetPosition());
    EXPECT_FALSE(owners.army.m_bFinalCheckpoint);

    StepTo(*pLeader, CPoint2i(800, 790));
    EXPECT_TRUE(pLeader->CheckTerrainPickups());
    // The state holds only the latest checkpoint: the bit of the first is cleared when the second
    // is set.
    EXPECT_EQ(pLeader->m_dwState & (CUnit::STATE_CHECKPOINT_1 | CUnit::STATE_CHECKPOINT_2), CUnit::STATE_CHECKPOINT_2);
    EXPECT_TRUE(owners.army.m_bFinalCheckpoint);
    EXPECT_EQ(owners.division.m_nMoraleChange, 10000);
    // With no checkpoint left, the army's next one goes back to the default point.
    EXPECT_EQ(owners.army.m_Checkpoint, CPoint2i());
    EXPECT_TRUE(field.GetMarkers().IsEmpty());
    // Outside a campaign no mission event goes to the division.
    EXPECT_TRUE(owners.division.m_aCollected.empty());
}

TEST_F(UnitPickupsTest, AnOrdinaryUnitOrAStandingOneLeavesMarkersInPlace)
{
    AddMarker("M1Chkpnt01_obj", CPoint2i(200, 200));
    AddMarker("M1SpItem00_obj", CPoint2i(600, 600));
    // Five units from the marker, near enough for a leader, so it is the unit's number that keeps
    // the marker in place.
    auto pSoldier = MakeWalker(3, CPoint2i(200, 205));
    EXPECT_FALSE(pSoldier->CheckTerrainPickups());
    StepTo(*pSoldier, CPoint2i(600, 605));
    EXPECT_FALSE(pSoldier->CheckTerrainPickups());
    EXPECT_EQ(field.GetMarkers().GetCount(), 2);
    // A leader that did not move in the last step takes nothing either.
    auto pLeader = MakeWalker(0, CPoint2i(200, 205));
    // Undoes the step that MakeWalker made; apart from that, this leader could take the
    // checkpoint.
    pLeader->m_ptPrevPosition = pLeader->GetPosition();
    EXPECT_FALSE(pLeader->CheckTerrainPickups());
    EXPECT_EQ(field.GetMarkers().GetCount(), 2);
}

TEST_F(UnitPickupsTest, ACheckpointInACampaignRaisesItsMissionEvent)
{
    CPickupCampaign campaign;
    commander.m_pCampaign = &campaign;
    AddMarker("M1Chkpnt01_obj", CPoint2i(200, 200));
    auto pLeader = MakeWalker(0, CPoint2i(200, 205));
    EXPECT_TRUE(pLeader->CheckTerrainPickups());
    ASSERT_EQ(campaign.m_aEvents.size(), 1u);
    EXPECT_EQ(campaign.m_aEvents[0].m_nMission, 14);
    // The event carries the army's group flags, and phase 1 goes with the first checkpoint. Item
    // events below have phase 0.
    EXPECT_EQ(campaign.m_aEvents[0].m_dwFlags, CBattlefieldArmy::UNIT_GROUP_CHECKPOINT);
    EXPECT_EQ(campaign.m_aEvents[0].m_nPhase, 1);
    EXPECT_EQ(owners.division.m_aCollected, std::vector<int32_t>{701});
}

TEST_F(UnitPickupsTest, SpecialItemsGoToTheNationOnlyInACampaignAndOnlyForAHumanArmy)
{
    // Clears the checkpoint flag set by the fixture, so only the item rules apply.
    owners.army.m_GroupInfo.m_dwFlags = 0;
    CTerrain* pItem = AddMarker("M1SpItem00_obj", CPoint2i(200, 200));
    auto pLeader = MakeWalker(0, CPoint2i(200, 205));
    // A computer army never picks up an item.
    owners.army.m_bHuman = false;
    EXPECT_FALSE(pLeader->CheckTerrainPickups());
    EXPECT_TRUE(field.GetMarkers().Contains(pItem));
    // Outside a campaign the item disappears and nothing is given.
    owners.army.m_bHuman = true;
    // The result is false although the marker goes, so a caller cannot tell from it whether the
    // item is still there.
    EXPECT_FALSE(pLeader->CheckTerrainPickups());
    EXPECT_FALSE(field.GetMarkers().Contains(pItem));

    CPickupCampaign campaign;
    commander.m_pCampaign = &campaign;
    CTerrain* pSecond = AddMarker("M1SpItem01_obj", CPoint2i(600, 600));
    StepTo(*pLeader, CPoint2i(600, 605));
    EXPECT_TRUE(pLeader->CheckTerrainPickups());
    EXPECT_FALSE(field.GetMarkers().Contains(pSecond));
    ASSERT_EQ(campaign.m_aGiven.size(), 1u);
    // The pair is item type and nation. The same type 30 has to appear in the mission event below.
    EXPECT_EQ(campaign.m_aGiven[0], std::make_pair(30, 1));
    ASSERT_EQ(campaign.m_aEvents.size(), 1u);
    EXPECT_EQ(campaign.m_aEvents[0].m_nItemType, 30);
    EXPECT_EQ(campaign.m_aEvents[0].m_nPhase, 0);
    EXPECT_EQ(owners.division.m_aCollected, std::vector<int32_t>{701});
}

TEST_F(UnitPickupsTest, AnItemTakenByAnArmyThatMarchesToCheckpointsClearsTheNextOne)
{
    AddMarker("M1SpItem00_obj", CPoint2i(200, 200));
    // Any point other than the default will do; it only makes the clearing visible. The field has
    // no checkpoint marker, so there is no next one to put in its place.
    owners.army.m_Checkpoint = CPoint2i(5, 5);
    auto pLeader = MakeWalker(0, CPoint2i(200, 205));
    CPickupCampaign campaign;
    commander.m_pCampaign = &campaign;
    EXPECT_TRUE(pLeader->CheckTerrainPickups());
    EXPECT_EQ(owners.army.m_Checkpoint, CPoint2i());
}

TEST_F(UnitPickupsTest, OtherEditionsAndShortNamesTakeNothing)
{
    // The name lacks the two characters in front of the checkpoint word that the accepted names
    // have, so it is not taken for a checkpoint even in the right edition.
    AddMarker("Chkpnt01", CPoint2i(200, 200));
    auto pLeader = MakeWalker(0, CPoint2i(200, 205));
    EXPECT_FALSE(pLeader->CheckTerrainPickups());
    EXPECT_EQ(field.GetMarkers().GetCount(), 1);

    CTerrain* pMarker = AddMarker("M1Chkpnt01_obj", CPoint2i(600, 600));
    // From here the edition flags are 0. The marker name and the distance of 5 are those that
    // succeed in the campaign test, so the edition makes the difference.
    CEditionScope jusk(0);
    StepTo(*pLeader, CPoint2i(600, 605));
    EXPECT_FALSE(pLeader->CheckTerrainPickups());
    EXPECT_TRUE(field.GetMarkers().Contains(pMarker));
    EXPECT_FALSE(pLeader->NoteNextCheckpoint("M1Chkpnt01_obj"));
}
