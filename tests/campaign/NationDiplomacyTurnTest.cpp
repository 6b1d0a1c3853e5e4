// A computer nation's diplomacy toward the player's nation on a small campaign: its offers wait
// for the player's answer or are answered by the computer, the player's answer holds, and the
// January care for a ruler's heirs.
#include "CampaignFixture.h"

#include "campaign/CampaignInterface.h"
#include "campaign/NationDiplomacyTurn.h"
#include "nations/Treaty.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int32_t PLAYER = 1;
constexpr int32_t COMPUTER = 2;
constexpr DWORD FEATURE_RULER_HEIRS = 0x8;

class COfferRecorder : public CEmptyCampaignInterface
{
public:
    void OnDiplomacyNotice(const SDiplomacyNotice& notice) override { m_notices.push_back(notice); }
    std::vector<SDiplomacyNotice> m_notices;
    bool OnTreatyOffer(const STreatyOffer& offer) override
    {
        m_offers.push_back(offer);
        return m_bComputerAnswers;
    }
    std::vector<STreatyOffer> m_offers;
    bool m_bComputerAnswers = false;
};

class NationDiplomacyTurnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_campaign);
        m_campaign.SetCampaignInterface(&m_told, false);
        m_campaign.m_Date = CDate(1550, 0, 1, 0, 0);
        MATH_SeedRandomStream(0, 7);
    }
    void TearDown() override
    {
        m_campaign.SetCampaignInterface(nullptr, false);
        g_dwFeatureFlags = GAME_FEATURE_FLAGS;
    }
    CNation& N(int32_t nID) { return *m_campaign.FindNation(nID); }
    CPerson& Child(int32_t nID, int32_t nPopularity)
    {
        CPerson* pChild = AddFixturePerson(m_campaign, nID, COMPUTER, 102, PERSON_JOB_RULER_SPOUSE);
        pChild->m_nBirthYear = 1540;
        pChild->m_nFatherID = 10002;
        pChild->m_nPopularity = nPopularity;
        return *pChild;
    }

    CCampaignData m_campaign;
    COfferRecorder m_told;
};

TEST_F(NationDiplomacyTurnTest, AnOfferWaitsForThePlayersAnswer)
{
    CNationDiplomacyTurn(m_campaign).OfferTreatyToPlayer(TREATY_OFFER_POLITICAL, N(COMPUTER), &N(PLAYER), 3);
    ASSERT_EQ(m_told.m_offers.size(), 1u);
    const STreatyOffer& offer = m_told.m_offers.front();
    EXPECT_EQ(offer.nType, TREATY_OFFER_POLITICAL);
    EXPECT_EQ(offer.nFromNationID, COMPUTER);
    EXPECT_EQ(offer.nToNationID, PLAYER);
    EXPECT_EQ(offer.nReason, 3);
    EXPECT_FALSE(N(PLAYER).HasPoliticalTreatyWith(&N(COMPUTER)));
    // An offer of nothing, a war and an unknown type are no offers.
    for (const int32_t nType : {int32_t{TREATY_OFFER_NOTHING}, 5, 9})
        CNationDiplomacyTurn(m_campaign).OfferTreatyToPlayer(nType, N(COMPUTER), &N(PLAYER), 0);
    EXPECT_EQ(m_told.m_offers.size(), 1u);
}

TEST_F(NationDiplomacyTurnTest, ThePlayersYesSignsAndHisNoIsRemembered)
{
    STreatyOffer offer;
    offer.nType = TREATY_OFFER_POLITICAL;
    offer.nFromNationID = COMPUTER;
    offer.nToNationID = PLAYER;
    m_campaign.AnswerTreatyOffer(offer, false);
    EXPECT_FALSE(N(PLAYER).HasPoliticalTreatyWith(&N(COMPUTER)));
    EXPECT_TRUE(N(COMPUTER).m_AIData.m_listRecentRefusals.Contains(PLAYER));
    m_campaign.AnswerTreatyOffer(offer, true);
    EXPECT_TRUE(N(PLAYER).HasPoliticalTreatyWith(&N(COMPUTER)));
    EXPECT_TRUE(N(COMPUTER).HasPoliticalTreatyWith(&N(PLAYER)));
}

// Headless the player's nation weighs the offer as a computer nation would, at once.
TEST_F(NationDiplomacyTurnTest, TheComputerAnswersInThePlayersPlace)
{
    m_told.m_bComputerAnswers = true;
    N(PLAYER).DeclareWar(&N(COMPUTER), 0, 0, nullptr, nullptr);
    ASSERT_TRUE(N(COMPUTER).IsAtWarWithNation(&N(PLAYER)));
    // Rulers who are friends although at war: the computer in the player's place takes the peace.
    N(PLAYER).GetRulerNoCheck()->m_Memory.m_lstFriendIDs.Add(10002);
    N(COMPUTER).GetRulerNoCheck()->m_Memory.m_lstFriendIDs.Add(10001);
    CNationDiplomacyTurn(m_campaign).OfferTreatyToPlayer(TREATY_OFFER_PEACE, N(COMPUTER), &N(PLAYER), 7);
    EXPECT_FALSE(N(COMPUTER).IsAtWarWithNation(&N(PLAYER)));
    EXPECT_FALSE(N(PLAYER).IsAtWarWithNation(&N(COMPUTER)));
}

// A computer nation's foreign-policy turn tells the player of the declarations of war that concern
// him (one naming neither side is dropped untold) and of the treaties it broke with him.
TEST_F(NationDiplomacyTurnTest, AForeignPolicyTurnTellsThePlayerOfWarsAndBrokenTreaties)
{
    m_campaign.m_TreatyList.AddDeclarationOfWar(COMPUTER, PLAYER, 33, true);
    auto* pElsewhere = new CTreaty();
    pElsewhere->m_nFromNationID = 5;
    pElsewhere->m_nToNationID = 6;
    m_campaign.m_TreatyList.Add(pElsewhere);
    // The broken military treaty still stands (another was signed since), the political one is gone.
    CNation& computer = N(COMPUTER);
    computer.m_setMilitaryTreaties.insert(PLAYER);
    N(PLAYER).m_setMilitaryTreaties.insert(COMPUTER);
    computer.m_setBrokenMilitaryTreaties.insert(PLAYER);
    computer.m_setBrokenPoliticalTreaties.insert(PLAYER);
    for (int32_t i = 0; i < 100 && m_campaign.m_TreatyList.GetCount() > 0; ++i)
        m_campaign.AI_MainNations(COMPUTER);
    EXPECT_EQ(m_campaign.m_TreatyList.GetCount(), 0);
    int32_t nWars = 0;
    int32_t nBreaks = 0;
    for (const SDiplomacyNotice& notice : m_told.m_notices)
    {
        if (notice.nKind == DIPLOMACY_NOTICE_WAR_DECLARED)
        {
            ++nWars;
            EXPECT_EQ(notice.nNationID, COMPUTER);
            EXPECT_EQ(notice.nOtherNationID, PLAYER);
        }
        if (notice.nKind == DIPLOMACY_NOTICE_TREATIES_BROKEN)
        {
            ++nBreaks;
            EXPECT_EQ(notice.kinds.GetCount(), 2);
            EXPECT_TRUE(notice.kinds.Contains(1));
            EXPECT_TRUE(notice.kinds.Contains(2));
        }
    }
    EXPECT_EQ(nWars, 1);
    EXPECT_EQ(nBreaks, computer.IsAtWarWithNation(&N(PLAYER)) ? 0 : 1);
    EXPECT_TRUE(computer.m_setBrokenMilitaryTreaties.empty());
    EXPECT_TRUE(computer.m_setBrokenPoliticalTreaties.empty());
}

// Without the heir feature (as the game runs) the ruler's born children gain popularity, never past
// nine tenths of the ruler's; with it a childless ruler of thirty and more gets a child.
TEST_F(NationDiplomacyTurnTest, ARulersChildrenGrowInFavourOrAnHeirIsBorn)
{
    CPerson& ruler = *N(COMPUTER).GetRulerNoCheck();
    ruler.m_nPopularity = 1000;
    CPerson& young = Child(20001, 0);
    CPerson& near = Child(20002, 895);
    CPerson& above = Child(20003, 950);
    CPerson& unborn = Child(20004, 0);
    unborn.m_nBirthYear = 1551;
    CNationDiplomacyTurn(m_campaign).AI_ProvideRulerHeir(N(COMPUTER));
    EXPECT_GE(young.m_nPopularity, 20);
    EXPECT_LE(young.m_nPopularity, 40);
    EXPECT_EQ(near.m_nPopularity, 900);
    EXPECT_EQ(above.m_nPopularity, 950);
    EXPECT_EQ(unborn.m_nPopularity, 0);

    CPerson* pSpouse = AddFixturePerson(m_campaign, 20005, PLAYER, 101, PERSON_JOB_GENERAL);
    CPerson& playerRuler = *N(PLAYER).GetRulerNoCheck();
    playerRuler.m_nSpouseID = pSpouse->GetID();
    pSpouse->m_nSpouseID = playerRuler.GetID();
    g_dwFeatureFlags |= FEATURE_RULER_HEIRS;
    const int32_t nPersons = m_campaign.GetPersonList().GetCount();
    CNationDiplomacyTurn(m_campaign).AI_ProvideRulerHeir(N(PLAYER));
    EXPECT_EQ(m_campaign.GetPersonList().GetCount(), nPersons + 1);
}

TEST_F(NationDiplomacyTurnTest, ANationWithoutARulerGetsNoHeir)
{
    CPerson& child = Child(20001, 0);
    N(COMPUTER).m_pRuler = nullptr;
    g_dwFeatureFlags |= FEATURE_RULER_HEIRS;
    const int32_t nPersons = m_campaign.GetPersonList().GetCount();
    CNationDiplomacyTurn(m_campaign).AI_ProvideRulerHeir(N(COMPUTER));
    EXPECT_EQ(m_campaign.GetPersonList().GetCount(), nPersons);
    EXPECT_EQ(child.m_nPopularity, 0);
}
} // namespace
