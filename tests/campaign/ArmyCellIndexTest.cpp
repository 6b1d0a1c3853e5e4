// The campaign's index of the world armies in each cell of the land grid: entries, cycling, removal
// of armies that moved, and the creation and removal of armies.
#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "nations/Nation.h"

#include "persons/Person.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A campaign on a land grid of 10 x 10 cells of 60 x 40 units.
class ArmyCellIndexTest : public ::testing::Test
{
protected:
    // Cells are numbered row by row, ten to a row: the point (130, 90) lies in column 130 / 60 = 2
    // and row 90 / 40 = 2, which is cell 22, the one used throughout these tests.
    ArmyCellIndexTest() { m_campaign.m_PathMapInfo.Init(600, 400, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0); }

    // Makes an army with the next fresh id and enters it in the index. The position has to be set
    // before the entry, because the cell number -1 has the index work out the cell from it.
    CWorldArmy* ArmyAt(const CPoint2i& point)
    {
        CWorldArmy* pArmy = m_campaign.CreateWorldArmy(-1);
        pArmy->m_ptPosition = point;
        m_campaign.AddArmyToCellIndex(pArmy, -1);
        return pArmy;
    }

    // Gives the ids in the cell's own order, which the cycling test relies on, and an empty list
    // for a cell without armies.
    std::vector<int32_t> IdsInCell(int32_t nCell)
    {
        CWorldArmyList list;
        std::vector<int32_t> ids;
        if (m_campaign.GetArmiesInCell(nCell, list))
            for (CWorldArmy* pArmy : list)
                ids.push_back(pArmy->m_nArmyID);
        return ids;
    }

    CCampaignData m_campaign;
};

class CRemovedArmiesInterface : public CCampaignInterface
{
public:
    void OnPersonDeath(CPerson*, int32_t) override {}
    void OnPersonComingOfAge(CPerson*) override {}
    void OnBabyBorn(CPerson*) override {}
    // The id is noted rather than the pointer, since the army is on its way out when this is
    // called.
    void OnWorldArmyRemoved(CWorldArmy* pArmy) override { m_removed.push_back(pArmy->m_nArmyID); }
    void OnPersonCaptured(CPerson*) override {}
    void OnRebellion(const SRebellionNotice&) override {}
    bool OnPlayerEngagement(const CWorldArmyList&, const CWorldArmyList&, const CCastle*) override { return false; }
    std::vector<int32_t> m_removed;
};
} // namespace

TEST_F(ArmyCellIndexTest, AnArmyStandsOnceInItsCellAndItsCellGoesWithIt)
{
    CWorldArmy* pArmy = ArmyAt(CPoint2i(130, 90));
    // ArmyAt has already entered the army, so this second entry must leave a single one.
    m_campaign.AddArmyToCellIndex(pArmy, -1);
    EXPECT_EQ(IdsInCell(22), std::vector<int32_t>({1}));
    m_campaign.RemoveArmyFromCellIndex(pArmy, -1);
    CWorldArmyList out;
    EXPECT_FALSE(m_campaign.GetArmiesInCell(22, out));
    // When its last army leaves, the cell itself drops out of the index instead of staying as an
    // empty list.
    EXPECT_EQ(m_campaign.GetArmyCellCount(), 0);
}

TEST_F(ArmyCellIndexTest, CyclingRotatesTheArmiesOfACell)
{
    struct SCase
    {
        int32_t nTarget; // 0: none
        bool bBackwards;
        std::vector<int32_t> expected;
    };
    // Each case starts from {1, 2, 3}. Forward moves the first to the end, {2, 3, 1}; backward
    // moves the last to the front, {3, 1, 2}. A target is turned to the front with the circular
    // order kept, so 3 gives {3, 1, 2} and 1, already in front, changes nothing.
    const SCase cases[] = {{0, false, {2, 3, 1}}, {0, true, {3, 1, 2}}, {3, false, {3, 1, 2}}, {1, false, {1, 2, 3}}};
    for (const SCase& c : cases)
    {
        CCampaignData& campaign = m_campaign;
        // Clearing the index leaves the armies in the campaign, so later cases find them by id.
        // Entering them again in the order 1, 2, 3 undoes the previous case's rotation.
        campaign.ClearArmyCellIndex();
        std::vector<CWorldArmy*> armies;
        for (int32_t nID = 1; nID <= 3; ++nID)
        {
            CWorldArmy* pArmy = campaign.m_WorldArmyList.FindByID(nID);
            if (!pArmy)
                pArmy = ArmyAt(CPoint2i(130, 90));
            campaign.AddArmyToCellIndex(pArmy, 22);
            armies.push_back(pArmy);
        }
        // The target is an id counted from 1, the vector counts from 0.
        campaign.CycleArmiesInCell(22, c.nTarget ? armies[static_cast<size_t>(c.nTarget - 1)] : nullptr, c.bBackwards);
        EXPECT_EQ(IdsInCell(22), c.expected) << c.nTarget << " " << c.bBackwards;
    }
    // A cell without armies and a target of another cell change nothing.
    CWorldArmy* pElsewhere = ArmyAt(CPoint2i(10, 10));
    // The last case above left cell 22 at {1, 2, 3}, and the new army at (10, 10) stands in cell
    // 0.
    m_campaign.CycleArmiesInCell(55, nullptr, false);
    m_campaign.CycleArmiesInCell(22, pElsewhere, false);
    EXPECT_EQ(IdsInCell(22), std::vector<int32_t>({1, 2, 3}));
}

TEST_F(ArmyCellIndexTest, AnArmyThatMovedIsTakenOutWhereverItStands)
{
    CWorldArmy* pMoved = ArmyAt(CPoint2i(130, 90));
    CWorldArmy* pStays = ArmyAt(CPoint2i(130, 90));
    // The position changes without the index being told: (500, 300) is cell 78, while the entry is
    // still in cell 22. Removal with -1 therefore cannot trust the position alone.
    pMoved->m_ptPosition = CPoint2i(500, 300);
    m_campaign.RemoveArmyFromCellIndex(pMoved, -1);
    EXPECT_EQ(IdsInCell(22), std::vector<int32_t>({pStays->m_nArmyID}));
}

TEST_F(ArmyCellIndexTest, ArmiesGetFreshIdsAndAnIdIsNotGivenTwice)
{
    CWorldArmy* pFirst = m_campaign.CreateWorldArmy(-1);
    CWorldArmy* pTenth = m_campaign.CreateWorldArmy(10);
    EXPECT_EQ(pFirst->m_nArmyID, 1);
    EXPECT_EQ(pTenth->m_pCampaignData, &m_campaign);
    // A fresh id follows the highest in use, so after 1 and 10 comes 11 and the gap from 2 to 9 is
    // not filled. Asking for the taken 10 gives null and adds no army.
    EXPECT_EQ(m_campaign.CreateWorldArmy(-1)->m_nArmyID, 11);
    EXPECT_EQ(m_campaign.CreateWorldArmy(10), nullptr);
    EXPECT_EQ(m_campaign.m_WorldArmyList.GetCount(), 3);
}

TEST_F(ArmyCellIndexTest, RemovingAnArmyTellsTheScreenAndLeavesNoTrace)
{
    CRemovedArmiesInterface screen;
    m_campaign.SetCampaignInterface(&screen, false);
    CWorldArmy* pArmy = ArmyAt(CPoint2i(130, 90));
    CWorldArmy* pOther = ArmyAt(CPoint2i(130, 90));
    // An army with officers may not be removed, so this one officer is enough to hold pOther, army
    // 2, in the campaign.
    CPerson officer(true);
    officer.m_nID = 10001;
    pOther->m_Officers.Add(&officer);

    EXPECT_FALSE(m_campaign.RemoveWorldArmy(pOther)) << "an army with officers stays";
    EXPECT_FALSE(m_campaign.RemoveWorldArmy(nullptr));
    // The nation that counts the army among its own forgets it too.
    CNation* pNation = m_campaign.CreateNation(3);
    ASSERT_NE(pNation, nullptr);
    // Both ids are listed to show that only the removed army's id is taken from the nation.
    pNation->m_listArmies.Add(1);
    pNation->m_listArmies.Add(2);
    ASSERT_TRUE(m_campaign.RemoveWorldArmy(pArmy));
    EXPECT_FALSE(pNation->m_listArmies.Contains(1));
    EXPECT_TRUE(pNation->m_listArmies.Contains(2));
    EXPECT_EQ(screen.m_removed, std::vector<int32_t>({1}));
    EXPECT_EQ(m_campaign.m_WorldArmyList.FindByID(1), nullptr);
    EXPECT_EQ(IdsInCell(22), std::vector<int32_t>({2}));
    // The officer and the screen are locals, but the campaign belongs to the fixture and outlives
    // them, so both links are cut before the test ends.
    pOther->m_Officers.Clear(false);
    m_campaign.SetCampaignInterface(nullptr, false);
}

TEST(CampaignInterfaceTest, WithoutAScreenTheCampaignMakesAQuietOneOnce)
{
    CCampaignData campaign;
    // No interface has been set here, so the first call has to supply one, and the second must
    // return the same object.
    CCampaignInterface* pSink = campaign.GetCampaignInterface();
    ASSERT_NE(pSink, nullptr);
    EXPECT_EQ(campaign.GetCampaignInterface(), pSink);
}
