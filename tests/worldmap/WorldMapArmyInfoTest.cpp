// The selected army's info panel and the castle's shortcuts, on the world map built as the game
// builds it and driven by clicks: an army of twenty officers shows all twenty through the officer
// row's arrows, twelve at a time, the castle's persons on their way to it after them, faint; the
// castle's own-choice button raises an army there as a computer castle raises one; the mini-map's
// spy switch marks the castles the player's agents watch.
#include "PlayerArmy.h"
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <set>
#include <vector>

namespace
{
// Quesmir (nation 1): its capital Quesmir Hold (castle 1) lies on the small test field.
constexpr int32_t INFO_NATION = 1;
constexpr int32_t INFO_CAPITAL_ID = 1;
constexpr int32_t TWENTY_OFFICERS = 20;

struct WorldMapArmyInfoTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(WORLD_TEST_CAMPAIGN);
        ASSERT_NE(pCampaign, nullptr);
        FRONTEND_PrepareNewCampaign(*pCampaign, INFO_NATION, 2);
        m_pMap = Open(Record(CWorldInfo::NewCampaign(pCampaign, WORLD_TEST_CAMPAIGN)));
        ASSERT_NE(m_pMap, nullptr);
        m_pCampaign = m_pMap->GetCampaignData();
        m_pCapital = m_pCampaign->FindCastle(INFO_CAPITAL_ID);
        ASSERT_NE(m_pCapital, nullptr);
        m_pMap->GetScrollScene()->CenterOn(m_pCapital->GetMapPoint());
        Send(WM_MOUSEMOVE, 0, At(500, 40));
    }
    CDDSprite* Sprite(int32_t nID) const { return m_pMap->GetScrollScene()->GetSprite(nID); }
    // The persons whose portraits the officer row shows now.
    std::vector<const CPerson*> ShownOfficers() const
    {
        std::vector<const CPerson*> shown;
        for (const CDDModeWrld::SOfficerSlot& slot : m_pMap->m_aOfficerSlots)
            if (slot.pSprite && slot.pSprite->IsVisible())
                shown.push_back(slot.pPerson);
        return shown;
    }
    // An army of the capital with exactly nOfficers officers (persons of the campaign that lead no
    // other army are drafted to make up the number).
    CWorldArmy* RaiseArmyOf(int32_t nOfficers)
    {
        CWorldArmy* pArmy = WORLD_TEST_RaisePlayersArmy(*m_pCapital);
        if (!pArmy)
            return nullptr;
        for (CPerson* pPerson : m_pCampaign->GetPersonList())
        {
            if (pArmy->m_Officers.GetCount() >= nOfficers)
                break;
            if (pPerson && pPerson->m_nWorldArmyID <= 0 && pPerson->GetID() >= 0 &&
                pPerson->GetID() < CDDModeWrld::PORTRAIT_FAMILY_SIZE && !pArmy->m_Officers.FindByID(pPerson->GetID()))
                pArmy->AddOfficer(pPerson, false, false);
        }
        while (pArmy->m_Officers.GetCount() > nOfficers)
        {
            CPerson* pLast = nullptr;
            for (CPerson* pOfficer : pArmy->m_Officers)
                pLast = pOfficer;
            if (!pLast || pLast == pArmy->GetCommander())
                break;
            pArmy->RemoveOfficer(pLast, false);
        }
        m_pMap->CreateMissingArmySprites();
        return pArmy;
    }

    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pCampaign = nullptr;
    CCastle* m_pCapital = nullptr;
};

TEST_F(WorldMapArmyInfoTest, AnArmyOfTwentyOfficersShowsThemAllThroughTheRowsArrows)
{
    CWorldArmy* pArmy = RaiseArmyOf(TWENTY_OFFICERS);
    ASSERT_NE(pArmy, nullptr);
    ASSERT_EQ(pArmy->m_Officers.GetCount(), TWENTY_OFFICERS);
    m_pMap->PickWorldArmy(pArmy->GetID());
    CDDSprite* pNext = Sprite(CDDModeWrld::NEXT_OFFICERS_BUTTON);
    CDDSprite* pPrevious = Sprite(CDDModeWrld::PREVIOUS_OFFICERS_BUTTON);
    ASSERT_NE(pNext, nullptr);
    ASSERT_NE(pPrevious, nullptr);
    EXPECT_TRUE(pNext->IsVisible());
    EXPECT_TRUE(pPrevious->IsVisible());

    const std::vector<const CPerson*> first = ShownOfficers();
    EXPECT_EQ(first.size(), 12u);
    // The previous arrow on the first page does nothing.
    ClickSprite(pPrevious);
    EXPECT_EQ(ShownOfficers(), first);
    ClickSprite(pNext);
    const std::vector<const CPerson*> second = ShownOfficers();
    EXPECT_EQ(second.size(), 8u);
    EXPECT_EQ(pNext->m_nColumn, 0) << "the arrow comes up with the button";
    // Past the last page there is nothing more.
    ClickSprite(pNext);
    EXPECT_EQ(ShownOfficers(), second);

    std::set<const CPerson*> seen(first.begin(), first.end());
    seen.insert(second.begin(), second.end());
    std::set<const CPerson*> officers(pArmy->m_Officers.begin(), pArmy->m_Officers.end());
    EXPECT_EQ(seen, officers) << "every officer shows on one of the two pages";
    ClickSprite(pPrevious);
    EXPECT_EQ(ShownOfficers(), first);

    // Put away with the panel, the row and its arrows go.
    m_pMap->ShowArmyInfoPanel(false);
    EXPECT_TRUE(ShownOfficers().empty());
    EXPECT_FALSE(pNext->IsVisible());
}

TEST_F(WorldMapArmyInfoTest, APersonOnHisWayToTheArmyShowsFaintAfterItsOfficers)
{
    CWorldArmy* pArmy = RaiseArmyOf(3);
    ASSERT_NE(pArmy, nullptr);
    CPersonList present;
    m_pCapital->CollectPersons(present, false, true, -1, true, false, true);
    CPerson* pComing = nullptr;
    for (CPerson* pPerson : present)
        if (pPerson && !pArmy->m_Officers.FindByID(pPerson->GetID()) && pPerson->m_nWorldArmyID <= 0)
            pComing = pPerson;
    ASSERT_NE(pComing, nullptr);
    pComing->m_nWorldArmyID = pArmy->GetID();
    m_pMap->PickWorldArmy(pArmy->GetID());
    const std::vector<const CPerson*> shown = ShownOfficers();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back(), pComing);
    const CDDSprite* pPortrait = m_pMap->m_aOfficerSlots[3].pSprite;
    EXPECT_TRUE(pPortrait->IsTranslucent());
    EXPECT_FLOAT_EQ(pPortrait->GetAlpha(), 0.5f);
    EXPECT_FALSE(m_pMap->m_aOfficerSlots[0].pSprite->IsTranslucent()) << "an officer who is there shows whole";
}

TEST_F(WorldMapArmyInfoTest, TheCastlesOwnChoiceButtonRaisesAnArmyThere)
{
    m_pCapital->m_Resource.m_nSoldiers0 = 2000;
    m_pCapital->m_Resource.m_nSupplies = 5000;
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    CDDSprite* pButton = Sprite(CDDModeWrld::AUTO_ARMY_BUTTON);
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(pButton->IsVisible());
    const int32_t nArmiesBefore = m_pCapital->m_WorldArmyList.CountOfKind(CWorldArmy::KIND_LAND);
    const int32_t nSuppliesBefore = m_pCapital->m_Resource.m_nSupplies;
    ClickSprite(pButton);
    ASSERT_EQ(m_pCapital->m_WorldArmyList.CountOfKind(CWorldArmy::KIND_LAND), nArmiesBefore + 1);
    const CWorldArmy* pArmy = m_pCapital->m_WorldArmyList.GetAt(m_pCapital->m_WorldArmyList.GetCount());
    ASSERT_NE(pArmy, nullptr);
    EXPECT_GT(pArmy->GetSoldiers(-1), 0);
    EXPECT_GT(pArmy->m_Officers.GetCount(), 0);
    EXPECT_FALSE(pArmy->m_bComputerControlled) << "the player's castle raised it for him";
    EXPECT_GT(pArmy->m_nSupplies, 0);
    EXPECT_LT(m_pCapital->m_Resource.m_nSupplies, nSuppliesBefore) << "its food came from the castle";
    EXPECT_NE(Sprite(pArmy->GetID() + CDDModeWrld::ARMY_SYMBOL_SPRITE_BASE), nullptr) << "it stands on the map";

    // A foreign castle offers no such button.
    for (const CCastle* pCastle : m_pCampaign->GetCastleList())
        if (pCastle->GetNationID() != INFO_NATION)
        {
            m_pMap->SelectCastle(pCastle->m_nCastleID);
            EXPECT_FALSE(pButton->IsVisible());
            break;
        }
}

TEST_F(WorldMapArmyInfoTest, TheSpySwitchMarksTheCastlesTheAgentsWatch)
{
    // One of the capital's persons, an agent, spied on a foreign castle this month.
    const CCastle* pWatched = nullptr;
    const CCastle* pUnwatched = nullptr;
    for (const CCastle* pCastle : m_pCampaign->GetCastleList())
    {
        if (pCastle->GetNationID() == INFO_NATION)
            continue;
        if (!pWatched)
            pWatched = pCastle;
        else if (!pUnwatched)
            pUnwatched = pCastle;
    }
    ASSERT_NE(pWatched, nullptr);
    ASSERT_NE(pUnwatched, nullptr);
    ASSERT_GT(m_pCapital->m_PersonList.GetCount(), 0);
    CPerson* pAgent = *m_pCapital->m_PersonList.begin();
    pAgent->m_dwCategory |= PERSON_CATEGORY_RECRUITED;
    pAgent->m_nLoyalty = 50;
    CJob* pJob = m_pCampaign->CreateJob(*pAgent, 0x1, pWatched->m_nCastleID, -1);
    ASSERT_NE(pJob, nullptr);
    pJob->m_dwResultType = 4;
    pJob->m_dateExecuted = m_pCampaign->m_Date;
    pAgent->m_lstJobs.Add(pJob->m_nID);
    ASSERT_TRUE(pWatched->IsSpiedOnBy(m_pCampaign->FindNation(INFO_NATION)));
    ASSERT_FALSE(pUnwatched->IsSpiedOnBy(m_pCampaign->FindNation(INFO_NATION)));

    CDDSprite* pSwitch = Sprite(CDDModeWrld::SPY_SWITCH_BUTTON);
    ASSERT_NE(pSwitch, nullptr);
    ClickSprite(pSwitch);
    EXPECT_EQ(pSwitch->m_nColumn, 2) << "a pressed switch is an on switch";
    const CDDSprite* pMark = Sprite(pWatched->m_nCastleID + CDDModeWrld::SPY_MARK_SPRITE_BASE);
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(pMark->IsVisible());
    const CDDSprite* pFlag = Sprite(pWatched->m_nCastleID + CDDModeWrld::CASTLE_FLAG_SPRITE_BASE);
    ASSERT_NE(pFlag, nullptr);
    EXPECT_EQ(pMark->GetPosition(), pFlag->GetPosition() + CPoint2i(-20, 60));
    EXPECT_EQ(Sprite(pUnwatched->m_nCastleID + CDDModeWrld::SPY_MARK_SPRITE_BASE), nullptr);
    ClickSprite(pSwitch);
    EXPECT_EQ(pSwitch->m_nColumn, 0);
    EXPECT_FALSE(pMark->IsVisible());
}
} // namespace

namespace
{
TEST_F(WorldMapArmyInfoTest, ANationWhoseNameTheTextsDoNotKnowGoesByItsRulersName)
{
    CNation* pNation = m_pCampaign->FindNation(INFO_NATION);
    ASSERT_NE(pNation, nullptr);
    EXPECT_FALSE(CDDModeWrld::GetNationDisplayName(*pNation).empty());
    CPerson* pRuler = pNation->GetRuler(false);
    ASSERT_NE(pRuler, nullptr);
    ASSERT_NE(pRuler->GetLocalizedName(), nullptr);
    // Not the name the campaign writes, which no reader of the texts would know.
    pNation->m_strName = CMyString("Nowhere Known");
    EXPECT_EQ(CDDModeWrld::GetNationDisplayName(*pNation), std::u16string(pRuler->GetLocalizedName()));
    // The army info panel names an army's nation alike.
    CWorldArmy* pArmy = RaiseArmyOf(1);
    ASSERT_NE(pArmy, nullptr);
    EXPECT_EQ(m_pMap->GetArmyInfoValues(*pArmy)[0], std::u16string(pRuler->GetLocalizedName()));
}
} // namespace
