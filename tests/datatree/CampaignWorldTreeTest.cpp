// The data tree's start campaign answers its castles, persons and world armies itself: a castle
// knows it is its nation's capital and that the ruler leads it, a person finds his nation's ruler and
// his castle's nation, a new army finds its nation and its cell and counts for its castle, and a
// death runs through the campaign: an officer's army goes with its last officer, and a dead ruler
// gets a successor at the capital.
#include "SharedTreeTest.h"

#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonWorld.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Each test works on its own campaign 0, parsed afresh from the bytes of the start list into
// m_List and reached through m_pCampaign. The first test only asks questions. The other two change
// the campaign, by raising an army or by killing a person, and then check that the lists, the cell
// index and the offices have followed. gtest builds a new fixture for each test, so a death in one
// campaign does not reach the next.
class CampaignWorldTreeTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        std::ifstream in(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)), std::ios::binary);
        // The empty braces make the end-of-stream iterator. A file that did not open yields an
        // empty string here, which the next check catches.
        m_Bytes.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(m_Bytes.empty());
        CFileStream stream;
        ASSERT_TRUE(stream.OpenMemoryForRead(m_Bytes.data(), static_cast<DWORD>(m_Bytes.size())));
        CIntSet wanted;
        // This is the id that Find asks for below; the two have to change together.
        wanted.insert(0);
        ASSERT_TRUE(m_List.Read(stream, &wanted));
        m_pCampaign = m_List.Find(0);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use
        // m_pCampaign without checking it again.
        ASSERT_NE(m_pCampaign, nullptr);
    }

    // A general of the castle who holds no office, or null.
    static CPerson* PlainGeneral(const CCastle& castle)
    {
        // The first match in list order is taken. The job must be exactly that of a general, so a
        // ruler or other office holder on the same list is passed over.
        for (CPerson* pPerson : castle.m_GeneralList)
            if (pPerson->GetJob() == PERSON_JOB_GENERAL && pPerson->IsAliveAdult())
                return pPerson;
        return nullptr;
    }

    std::string m_Bytes;
    CCampaignDataList m_List;
    CCampaignData* m_pCampaign = nullptr;
};
} // namespace

TEST_F(CampaignWorldTreeTest, CastlesAndPersonsAskTheCampaignTheyAreIn)
{
    CCampaignData& campaign = *m_pCampaign;
    for (const CNation* pNation : campaign.m_NationList)
    {
        const CCastle* pCapital = campaign.FindCastle(pNation->m_nCapitalID);
        ASSERT_NE(pCapital, nullptr);
        // The castle keeps the campaign as its CCastleCampaign base. The cast converts the address
        // to that base, which need not equal the address of the whole campaign object.
        EXPECT_EQ(pCapital->m_pCampaignData, static_cast<CCastleCampaign*>(&campaign));
        EXPECT_TRUE(pCapital->IsCapital()) << pCapital->GetName();
        CPerson* pRuler = pNation->GetRulerNoCheck();
        ASSERT_NE(pRuler, nullptr);
        EXPECT_EQ(pCapital->GetLeader(), pRuler) << pCapital->GetName();
        CCastleList* pCastles = campaign.GetNationCastles(pNation->GetID());
        ASSERT_NE(pCastles, nullptr);
        // The list and the counter are two ways to the same number and must agree. It is at least
        // 1, since the capital itself belongs to the nation.
        EXPECT_EQ(pCastles->GetCount(), campaign.GetCastleCount(pNation->GetID()));
        EXPECT_GE(pCastles->GetCount(), 1);

        CPersonWorld* pWorld = pRuler->GetWorld();
        ASSERT_NE(pWorld, nullptr);
        EXPECT_EQ(pWorld->GetRuler(pNation->GetID(), false), pRuler);
        EXPECT_EQ(pWorld->GetCastleNationID(pRuler->m_nBaseCityID), pNation->GetID());
        EXPECT_TRUE(pWorld->IsHomeAtCastle(pRuler->GetID(), pCapital->m_nCastleID));
        // The answer is a bit, 1 shifted by the relation, and not the relation's own number.
        EXPECT_EQ(pWorld->GetRelationFlag(pNation->GetID(), pNation->GetID()), 1 << RELATION_SELF);
        CPersonList family;
        pWorld->CollectRulerFamily(pNation->GetID(), family, true, false, true);
        // The ruler's place in the collected list is checked, not just his presence, so the order
        // of collecting matters.
        EXPECT_EQ(family.GetAt(1), pRuler);
    }
    // Unknown ids answer with nothing.
    EXPECT_EQ(campaign.GetNationCastles(999), nullptr);
    EXPECT_EQ(campaign.GetNationRuler(999, false), nullptr);
    EXPECT_EQ(campaign.GetCastleNationID(99999), -1);
    // "Nothing" differs by query: null for a list or a person, -1 for a nation id, but bit 6
    // (0x40) for a relation, so testing this answer for zero does not detect an unknown nation.
    EXPECT_EQ(campaign.GetRelationFlag(999, 1), 0x40);
}

TEST_F(CampaignWorldTreeTest, AnArmyFindsItsNationAndCellAndLeavesWithItsLastOfficer)
{
    CCampaignData& campaign = *m_pCampaign;
    const CNation* pNation = campaign.m_NationList.GetAt(1);
    ASSERT_NE(pNation, nullptr);
    CCastle* pCapital = campaign.FindCastle(pNation->m_nCapitalID);
    ASSERT_NE(pCapital, nullptr);
    CPerson* pGeneral = PlainGeneral(*pCapital);
    ASSERT_NE(pGeneral, nullptr) << pCapital->GetName();
    // The id is kept because the pointer must not be used once he has been killed; the checks
    // after his death go by id.
    const int32_t nGeneralID = pGeneral->GetID();
    // At least 100 men keep the strength check below from resting on an empty unit: 40 troops
    // become 100, while 250 stay 250.
    pGeneral->m_nUnitType = 0;
    pGeneral->m_nTroops = std::max(pGeneral->m_nTroops, 100);

    CWorldArmy* pArmy = campaign.CreateWorldArmy(-1);
    ASSERT_NE(pArmy, nullptr);
    EXPECT_EQ(pArmy->m_pArmyCampaign, static_cast<CWorldArmyCampaign*>(&campaign));
    // No separate call enters the army in the cell index. After Init alone it must be found in the
    // cell of the point given here.
    ASSERT_TRUE(pArmy->Init(pCapital->m_nCastleID, pCapital->GetMapPoint(), -1, CWorldArmy::KIND_LAND));
    EXPECT_EQ(pArmy->GetNation(), pNation);
    EXPECT_EQ(pArmy->GetBaseCastle(), pCapital);
    const int32_t nCell = campaign.GetArmyCellIndex(pArmy);
    ASSERT_GE(nCell, 0);
    EXPECT_EQ(nCell, campaign.m_PathMapInfo.CellToIndex(campaign.m_PathMapInfo.WorldToCell(pCapital->GetMapPoint())));
    CWorldArmyList inCell;
    ASSERT_TRUE(campaign.GetArmiesInCell(nCell, inCell));
    EXPECT_TRUE(inCell.Contains(pArmy));

    // He is still used after this removal, so it must take him off the list without destroying
    // him.
    pCapital->m_GeneralList.Remove(pGeneral, false);
    pArmy->AddOfficer(pGeneral, true, false);
    EXPECT_TRUE(campaign.IsWorldArmyOfficer(nGeneralID));
    EXPECT_TRUE(campaign.IsWorldArmyCommander(nGeneralID));
    // These exact counts rely on the start campaign having no other army for this castle and
    // nation.
    EXPECT_EQ(campaign.GetArmyOfficerCount(*pCapital), 1);
    EXPECT_EQ(campaign.GetLandArmyCount(*pCapital), 1);
    EXPECT_EQ(campaign.GetNationArmyCount(pNation->GetID()), 1);
    EXPECT_EQ(campaign.GetArmiesSoldierTotal(*pCapital, false), pGeneral->m_nTroops);
    EXPECT_GT(campaign.GetArmiesStrength(*pCapital, false), 0);
    EXPECT_EQ(campaign.FindArmyAtCastle(pCapital->m_nCastleID, nGeneralID, true), pArmy);
    EXPECT_EQ(campaign.FindArmyOfNation(pNation->GetID(), nGeneralID, false), pArmy);
    // The castle's own judgements count the army now.
    EXPECT_EQ(pCapital->GetResourceTotal(1, true, false, false, false) -
                  pCapital->GetResourceTotal(1, false, false, false, false),
              campaign.GetArmySoldiers(*pCapital, 0));

    // His death takes him out of the army, which goes with him, and out of the campaign.
    const int32_t nArmies = campaign.m_WorldArmyList.GetCount();
    // He is the army's one officer, so this single call must also remove the army. Neither
    // pGeneral nor pArmy may be used after it.
    pGeneral->Kill(KILL_CAUSE_DEATH, -1, true);
    EXPECT_EQ(campaign.FindPerson(nGeneralID), nullptr);
    EXPECT_EQ(campaign.m_WorldArmyList.GetCount(), nArmies - 1);
    EXPECT_FALSE(campaign.IsWorldArmyOfficer(nGeneralID));
    EXPECT_EQ(pCapital->m_PersonList.FindByID(nGeneralID), nullptr);
    EXPECT_EQ(pCapital->m_GeneralList.FindByID(nGeneralID), nullptr);
    CWorldArmyList left;
    // The cell held just this army, so the query now returns false.
    EXPECT_FALSE(campaign.GetArmiesInCell(nCell, left));
}

TEST_F(CampaignWorldTreeTest, ADeadRulerHasASuccessorAtTheCapital)
{
    CCampaignData& campaign = *m_pCampaign;
    // With -1 no nation is the player's, so the succession runs for a nation the player does not
    // lead.
    campaign.m_nPlayerNationID = -1;
    CNation* pNation = campaign.m_NationList.GetAt(1);
    ASSERT_NE(pNation, nullptr);
    CPerson* pRuler = pNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    const int32_t nRulerID = pRuler->GetID();
    // Bits 0 and 2 are set beforehand so that the check for 0 below proves a clearing and not a
    // word that was empty all along.
    campaign.m_adwEventFlags[0] = 0x5;
    pRuler->Kill(KILL_CAUSE_DEATH, -1, true);

    EXPECT_EQ(campaign.FindPerson(nRulerID), nullptr);
    const CPerson* pHeir = pNation->GetRulerNoCheck();
    // No turn runs between the death and this check, so the successor must be in office by the
    // time Kill returns.
    ASSERT_NE(pHeir, nullptr);
    EXPECT_NE(pHeir->GetID(), nRulerID);
    EXPECT_EQ(pHeir->GetJob(), PERSON_JOB_RULER);
    EXPECT_EQ(pHeir->m_nBaseCityID, pNation->m_nCapitalID);
    // The heir may not be prime minister as well. A nation with no prime minister also passes,
    // since null differs from pHeir.
    EXPECT_EQ(pNation->GetPrimeMinister(false) == pHeir, false);
    EXPECT_EQ(campaign.m_adwEventFlags[0], 0u) << "the ruler's events are cleared";
    for (const CCastle* pCastle : campaign.m_CastleList)
        EXPECT_EQ(pCastle->m_PersonList.FindByID(nRulerID), nullptr);
}
