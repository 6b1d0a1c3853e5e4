// The chance events of the player's nation: who counts as a disloyal general and where he goes,
// when a citizen presents an item and what lies on offer, which of the ruler's daughters may send
// one and her chance, and the heart a nation loses with its ruler.
#include "CampaignFixture.h"

#include "campaign/CampaignInterface.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Fixture: nation 1 (capital 101, ruler 10001, general 10003), nation 2 (capital 102, ruler 10002).
constexpr int32_t GEN_EVT_GENERAL = 10003;
// The id lies outside the fixture's own persons, so a test that needs her adds her itself with
// AddFixturePerson.
constexpr int32_t GEN_EVT_DAUGHTER = 10050;

// Keeps each notice of a general event in the order told, so a test can check both that nothing
// was announced and what was.
class CGeneralEventsTold : public CEmptyCampaignInterface
{
public:
    void OnGeneralEvent(const SGeneralEventNotice& notice) override { m_Notices.push_back(notice); }
    std::vector<SGeneralEventNotice> m_Notices;
};

class CampaignGeneralEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.SetCampaignInterface(&m_Told, false);
        CPerson& general = *m_Campaign.FindPerson(GEN_EVT_GENERAL);
        // Loyalty 10 is the highest that still counts as disloyal. With the listing below, the
        // general starts each test as a deserter unless the test changes him.
        general.m_nLoyalty = 10;
        general.m_bListed = true;
    }
    // m_Told is declared after m_Campaign and so is destroyed first; detaching it here keeps the
    // campaign from holding a pointer to a recorder that is gone.
    void TearDown() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    CNation& Nation(int32_t nID) { return *m_Campaign.FindNation(nID); }
    // Each nation keeps its own set of enemies, so the war is entered on both sides.
    void DeclareWar()
    {
        Nation(1).m_setAtWar.insert(2);
        Nation(2).m_setAtWar.insert(1);
    }
    // Items are numbered by their place in the list, so the order of the calls decides the index a
    // test expects. The type grows with the list's count, which gives each item its own: 40, then
    // 41, then 42. An item not in play is on offer in the nation of its castle.
    CSpecialItem* AddItem(int32_t nCastleID, bool bInPlay)
    {
        auto* pItem = new CSpecialItem();
        pItem->m_nType = 40 + m_Campaign.m_SpecialItemList.GetCount();
        pItem->m_pCampaign = &m_Campaign;
        pItem->PlaceAtCastle(nCastleID);
        pItem->m_bAvailable = bInPlay;
        m_Campaign.m_SpecialItemList.Add(pItem);
        return pItem;
    }
    // A daughter of nation 1's ruler, married into nation 2.
    CPerson& AddDaughter()
    {
        CPerson* pDaughter = AddFixturePerson(m_Campaign, GEN_EVT_DAUGHTER, 2, 102, PERSON_JOB_RULER_SPOUSE);
        pDaughter->m_nFatherID = 10001;
        pDaughter->m_bMale = 0;
        pDaughter->m_nSpouseID = 10002;
        // The father's and spouse's ids must be set before this, since the conversion turns the
        // ids present at the time into pointers.
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        return *pDaughter;
    }

    CCampaignData m_Campaign;
    CGeneralEventsTold m_Told;
};

struct SDeserterCase
{
    int32_t nLoyalty;
    int32_t dwJob;
    bool bListed;
    bool bDeserts;
};

TEST_F(CampaignGeneralEventsTest, OnlyAListedGeneralOfLoyaltyTenOrLessDeserts)
{
    // Each refusal breaks one condition and keeps the others: loyalty 11 is one too many, then the
    // listing is missing, then the job is not a general's.
    const SDeserterCase cases[] = {
        {10, PERSON_JOB_GENERAL, true, true},   {0, PERSON_JOB_GENERAL, true, true},
        {11, PERSON_JOB_GENERAL, true, false},  {10, PERSON_JOB_GENERAL, false, false},
        {10, PERSON_JOB_GOVERNOR, true, false}, {10, PERSON_JOB_VISITOR, true, false},
    };
    CPerson& general = *m_Campaign.FindPerson(GEN_EVT_GENERAL);
    for (const SDeserterCase& c : cases)
    {
        general.m_nLoyalty = c.nLoyalty;
        general.m_dwJob = c.dwJob;
        general.m_bListed = c.bListed;
        EXPECT_EQ(m_Campaign.FindDisloyalGeneral(Nation(1)) == &general, c.bDeserts)
            << "loyalty " << c.nLoyalty << " job " << c.dwJob << " listed " << c.bListed;
    }
}

TEST_F(CampaignGeneralEventsTest, TheDeserterJoinsTheEnemyAtItsCapitalKeepingHisJob)
{
    CPerson& general = *m_Campaign.FindPerson(GEN_EVT_GENERAL);
    EXPECT_FALSE(m_Campaign.SendGeneralToStrongestEnemy(general, Nation(1))) << "no enemy";
    EXPECT_EQ(general.GetNationID(), 1);
    EXPECT_EQ(general.m_nBaseCityID, 101);
    // Brenn becomes the only enemy, so it is the strongest without any comparison of strength.
    DeclareWar();
    ASSERT_TRUE(m_Campaign.SendGeneralToStrongestEnemy(general, Nation(1)));
    EXPECT_EQ(general.GetNationID(), 2);
    EXPECT_EQ(general.m_nBaseCityID, 102);
    EXPECT_EQ(general.GetJob(), PERSON_JOB_GENERAL);
    EXPECT_EQ(m_Campaign.FindDisloyalGeneral(Nation(1)), nullptr);
}

TEST_F(CampaignGeneralEventsTest, ACitizenPresentsAnItemOnOfferWhenTheDrawIsBelowTheLoyalty)
{
    m_Campaign.FindPerson(GEN_EVT_GENERAL)->m_nLoyalty = 60;
    // The draw of 10 is well below the loyalty of 60, so only the lack of an item can refuse the
    // gift.
    EXPECT_FALSE(m_Campaign.TryCitizenGift(Nation(1), 10)) << "nothing on offer";
    // The three items take the indices 0, 1 and 2, and only the last is on offer in nation 1;
    // hence the index 2 in the notice.
    AddItem(101, true);  // in play already
    AddItem(102, false); // another nation's
    CSpecialItem* pOffered = AddItem(101, false);
    EXPECT_FALSE(m_Campaign.TryCitizenGift(Nation(1), 60)) << "draw not below the average loyalty";
    EXPECT_TRUE(m_Told.m_Notices.empty());
    ASSERT_TRUE(m_Campaign.TryCitizenGift(Nation(1), 59));
    EXPECT_TRUE(pOffered->IsInNation(1));
    // Giving the item puts it in play and so takes it off the offer, which is why the last call
    // fails even with a draw of 1.
    EXPECT_TRUE(pOffered->m_bAvailable);
    ASSERT_EQ(m_Told.m_Notices.size(), 1u);
    EXPECT_EQ(m_Told.m_Notices[0].eKind, GENERAL_EVENT_CITIZEN_GIFT);
    EXPECT_EQ(m_Told.m_Notices[0].nItemIndex, 2);
    EXPECT_FALSE(m_Campaign.TryCitizenGift(Nation(1), 1)) << "the only item on offer was given";
}

TEST_F(CampaignGeneralEventsTest, TheDaughtersChanceWeighsFriendlinessAndWholeCollectionsOfItems)
{
    // The values fit 15 + 0.85 * friendliness - 15 for each full 37 items: 36 items cost nothing,
    // 37 take 57.5 down to 42.5, and 74 take 100 down to 70.
    const struct
    {
        int32_t nFriendliness;
        int32_t nItems;
        double dChance;
    } cases[] = {{50, 0, 57.5}, {50, 36, 57.5}, {50, 37, 42.5}, {0, 0, 15.0}, {100, 74, 70.0}, {100, 20, 100.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CCampaignData::GetDaughterGiftChance(c.nFriendliness, c.nItems), c.dChance)
            << c.nFriendliness << " " << c.nItems;
}

struct SDaughterCase
{
    const char* pName;
    int32_t nDraw;
    bool bMale;
    int32_t nSpouseID;
    int32_t nNationID;
    bool bAtWar;
    bool bSends;
};

TEST_F(CampaignGeneralEventsTest, AMarriedDaughterAbroadInPeaceSendsWhenTheDrawIsAboveHerChance)
{
    // The friendliness between the two nations is 50 (none stored): a chance of 57.5.
    const SDaughterCase cases[] = {
        {"above the chance", 58, false, 10002, 2, false, true},
        {"at the chance", 57, false, 10002, 2, false, false},
        {"a son", 100, true, 10002, 2, false, false},
        {"unmarried", 100, false, -1, 2, false, false},
        {"at home", 100, false, 10002, 1, false, false},
        {"her nation at war", 100, false, 10002, 2, true, false},
    };
    for (const SDaughterCase& c : cases)
    {
        // Each case gets a campaign of its own, because it adds a person under the same id and may
        // start a war.
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        // The castle follows from the nation: 101 for nation 1, 102 for nation 2. Her links are
        // set as ids only and not converted to pointers, unlike in AddDaughter, so the choice has
        // to work from the ids.
        CPerson* pDaughter = AddFixturePerson(campaign, GEN_EVT_DAUGHTER, c.nNationID, 100 + c.nNationID, 0);
        pDaughter->m_nFatherID = 10001;
        pDaughter->m_bMale = c.bMale ? 1 : 0;
        pDaughter->m_nSpouseID = c.nSpouseID;
        if (c.bAtWar)
        {
            campaign.FindNation(1)->m_setAtWar.insert(2);
            campaign.FindNation(2)->m_setAtWar.insert(1);
        }
        CPersonList daughters;
        campaign.CollectGiftingDaughters(*campaign.FindNation(1), c.nDraw, daughters);
        EXPECT_EQ(daughters.GetCount(), c.bSends ? 1 : 0) << c.pName;
    }
}

TEST_F(CampaignGeneralEventsTest, TheDaughtersGiftComesFromHerNationsOffer)
{
    AddDaughter();
    // The giver comes first and the receiver second; -1 means that nothing was given.
    EXPECT_EQ(m_Campaign.GiveOfferedItem(Nation(2), Nation(1)), -1) << "nothing on offer in her nation";
    AddItem(101, false); // her father's nation's own
    CSpecialItem* pHers = AddItem(102, false);
    // The result is the item's index in the list: her father's nation's item holds 0, hers 1.
    EXPECT_EQ(m_Campaign.GiveOfferedItem(Nation(2), Nation(1)), 1);
    EXPECT_TRUE(pHers->IsInNation(1));
    EXPECT_EQ(pHers->m_nCastleID, 101) << "kept at the receiver's capital";
}

TEST_F(CampaignGeneralEventsTest, ANationLosesHeartWithItsRuler)
{
    CPerson& general = *m_Campaign.FindPerson(GEN_EVT_GENERAL);
    CPerson& ruler = *m_Campaign.FindPerson(10001);
    general.m_tblAttributes.m_nBaseValue5 = 80;
    m_Campaign.OnPersonDeath(ruler, 0);
    EXPECT_EQ(general.m_tblAttributes.m_nBaseValue5, 80) << "cause 0 is no death";
    // The general can still be read after this call, and he still loses heart when the ruler dies
    // below.
    m_Campaign.OnPersonDeath(general, 7);
    EXPECT_EQ(general.m_tblAttributes.m_nBaseValue5, 80) << "a general's death";
    m_Campaign.OnPersonDeath(ruler, 7);
    EXPECT_EQ(general.m_tblAttributes.m_nBaseValue5, 40);
}
} // namespace
