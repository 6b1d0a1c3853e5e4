// The succession of the player's ruler on a small campaign: his screen lets him choose among the
// grown men of the family, the round waits for the choice, and the one chosen takes the throne as
// the nation's own heir would; without a screen the nation's rule chooses at once.
#include "CampaignFixture.h"

#include "campaign/CampaignInterface.h"
#include "campaign/CampaignRound.h"
#include "persons/PersonList.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace succession_test
{
constexpr int32_t SUCCESSION_PLAYER = 1;
constexpr int32_t SUCCESSION_RULER = 10001;
constexpr int32_t SUCCESSION_CAPITAL = 101;
constexpr int32_t ELDER_SON = 20001;
constexpr int32_t YOUNGER_SON = 20002;
constexpr int32_t DAUGHTER = 20003;
constexpr int32_t BOY = 20004;
constexpr int32_t TITLE_OF_THE_RULER = 3;

class CSuccessionAsker : public CEmptyCampaignInterface
{
public:
    bool OnSuccessorChoice(int32_t nNationID, int32_t nFormerRulerID, const std::vector<int32_t>& candidateIDs) override
    {
        m_nNationID = nNationID;
        m_nFormerRulerID = nFormerRulerID;
        m_candidates = candidateIDs;
        return m_bAsks;
    }
    bool m_bAsks = true;
    int32_t m_nNationID = -1;
    int32_t m_nFormerRulerID = -1;
    std::vector<int32_t> m_candidates;
};

class PlayerSuccessionTest : public ::testing::Test
{
protected:
    void SetUp() override { Build(m_campaign, m_asker); }
    static void Build(CCampaignData& campaign, CSuccessionAsker& asker)
    {
        FillFixtureCampaign(campaign);
        campaign.m_Date = CDate(1550, 5, 1, 0, 0);
        Child(campaign, ELDER_SON, 1522, true, 101);
        // The younger son serves in the other nation's castle: he comes to the capital.
        Child(campaign, YOUNGER_SON, 1526, true, 102);
        Child(campaign, DAUGHTER, 1524, false, 101);
        Child(campaign, BOY, 1544, true, 101);
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        campaign.FindPerson(SUCCESSION_RULER)->m_nTitleRank = TITLE_OF_THE_RULER;
        campaign.SetCampaignInterface(&asker, false);
        MATH_SeedRandomStream(0, 5);
    }
    void TearDown() override { m_campaign.SetCampaignInterface(nullptr, false); }
    static CPerson* Child(CCampaignData& campaign, int32_t nID, int32_t nBirthYear, bool bMale, int32_t nCastleID)
    {
        CPerson* pChild = AddFixturePerson(campaign, nID, SUCCESSION_PLAYER, nCastleID, PERSON_JOB_GENERAL);
        pChild->m_nBirthYear = nBirthYear;
        pChild->m_nFatherID = SUCCESSION_RULER;
        pChild->m_bMale = bMale ? 1 : 0;
        return pChild;
    }
    static const CPerson* Ruler(CCampaignData& campaign)
    {
        return campaign.FindNation(SUCCESSION_PLAYER)->GetRulerNoCheck();
    }
    const CPerson* Ruler() { return Ruler(m_campaign); }
    static void RulerDies(CCampaignData& campaign) { campaign.FindPerson(SUCCESSION_RULER)->Kill(0, -1, true); }
    void RulerDies() { RulerDies(m_campaign); }

    CCampaignData m_campaign;
    CSuccessionAsker m_asker;
};

TEST_F(PlayerSuccessionTest, ThePlayerIsAskedAmongTheGrownSonsAndTheRoundWaits)
{
    RulerDies();
    EXPECT_EQ(m_asker.m_nNationID, SUCCESSION_PLAYER);
    EXPECT_EQ(m_asker.m_nFormerRulerID, SUCCESSION_RULER);
    // Neither the daughter nor the boy: the nation's own rule weighs grown men only.
    EXPECT_EQ(m_asker.m_candidates, (std::vector<int32_t>{ELDER_SON, YOUNGER_SON}));
    EXPECT_TRUE(m_campaign.HasPendingSuccession());
    EXPECT_EQ(Ruler(), nullptr);
    CCampaignRound round(m_campaign);
    EXPECT_EQ(round.Step(), CCampaignRound::EStep::WaitingForPlayer);
}

TEST_F(PlayerSuccessionTest, TheChosenSonTakesTheThroneAtTheCapitalWithHisFathersTitle)
{
    RulerDies();
    // Nobody outside the candidates may be chosen; nothing changes.
    EXPECT_FALSE(m_campaign.AppointSuccessor(DAUGHTER));
    EXPECT_FALSE(m_campaign.AppointSuccessor(10003));
    EXPECT_TRUE(m_campaign.HasPendingSuccession());
    ASSERT_TRUE(m_campaign.AppointSuccessor(YOUNGER_SON));
    EXPECT_FALSE(m_campaign.HasPendingSuccession());
    ASSERT_NE(Ruler(), nullptr);
    EXPECT_EQ(Ruler()->GetID(), YOUNGER_SON);
    EXPECT_EQ(Ruler()->m_nBaseCityID, SUCCESSION_CAPITAL);
    EXPECT_EQ(Ruler()->m_nTitleRank, TITLE_OF_THE_RULER);
    // Once chosen, no second choice.
    EXPECT_FALSE(m_campaign.AppointSuccessor(ELDER_SON));
}

TEST_F(PlayerSuccessionTest, WithoutAScreenOrAChoiceTheNationsRuleChooses)
{
    m_asker.m_bAsks = false;
    RulerDies();
    EXPECT_FALSE(m_campaign.HasPendingSuccession());
    ASSERT_NE(Ruler(), nullptr);
    const int32_t nByRule = Ruler()->GetID();
    EXPECT_TRUE(nByRule == ELDER_SON || nByRule == YOUNGER_SON);

    // The player who leaves the choice to the nation gets the same heir.
    CCampaignData other;
    CSuccessionAsker asker;
    Build(other, asker);
    RulerDies(other);
    ASSERT_TRUE(other.HasPendingSuccession());
    ASSERT_TRUE(other.AppointSuccessor(-1));
    ASSERT_NE(Ruler(other), nullptr);
    EXPECT_EQ(Ruler(other)->GetID(), nByRule);
    other.SetCampaignInterface(nullptr, false);
}
} // namespace succession_test
