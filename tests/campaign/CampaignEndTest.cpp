// The campaign's end on a small campaign: when it is over (the player's nation fell, his ruler
// died with no choice waiting, the land is united), who may continue it after the ruler whose
// reign ended, and the successor who takes the throne at the capital.
#include "CampaignFixture.h"

#include "campaign/CampaignInterface.h"
#include "foundation/RandStream.h"
#include "persons/HistoryRecord.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

#include <gtest/gtest.h>

#include <vector>

namespace campaign_end_test
{
constexpr int32_t END_PLAYER = 1;
constexpr int32_t END_OTHER = 2;
constexpr int32_t END_RULER = 10001;
constexpr int32_t END_GENERAL = 10003;
constexpr int32_t END_CAPITAL = 101;
constexpr int32_t END_OTHER_CAPITAL = 102;
constexpr int32_t END_BORDER_CASTLE = 103;

// Asks the player for the successor on the map, as the world map does.
class CEndSuccessionAsker : public CEmptyCampaignInterface
{
public:
    bool OnSuccessorChoice(int32_t, int32_t, const std::vector<int32_t>&) override { return true; }
};

class CampaignEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_campaign);
        m_campaign.m_Date = CDate(1550, 5, 1, 0, 0);
        auto* pBorder = new CCastle();
        pBorder->m_nCastleID = END_BORDER_CASTLE;
        pBorder->m_strName = "Border Keep";
        pBorder->m_nOwnerNationID = END_PLAYER;
        pBorder->m_ptMapPosition = CPoint2i(900, 300);
        m_campaign.AddCastle(pBorder);
        MATH_SeedRandomStream(0, 3);
    }
    void TearDown() override { m_campaign.SetCampaignInterface(nullptr, false); }
    // A grown child of the ruler with the popularity, at the castle.
    CPerson* Child(int32_t nID, bool bMale, int32_t nPopularity, int32_t nCastleID = END_CAPITAL)
    {
        CPerson* pChild = AddFixturePerson(m_campaign, nID, END_PLAYER, nCastleID, PERSON_JOB_GENERAL);
        pChild->m_nBirthYear = 1525;
        pChild->m_nFatherID = END_RULER;
        pChild->m_bMale = bMale ? 1 : 0;
        pChild->m_nPopularity = nPopularity;
        return pChild;
    }
    void Link()
    {
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
    }
    static std::vector<int32_t> IDs(const CPersonList& list)
    {
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : list)
            ids.push_back(pPerson->GetID());
        return ids;
    }
    CPerson* Ruler() const { return m_campaign.FindNation(END_PLAYER)->GetRulerNoCheck(); }
    void GiveCastle(int32_t nCastleID, int32_t nNationID)
    {
        m_campaign.FindCastle(nCastleID)->m_nOwnerNationID = nNationID;
        m_campaign.SetOwnerPointers();
    }

    CCampaignData m_campaign;
};

using EEnd = CCampaignData::ECampaignEnd;

TEST_F(CampaignEndTest, TheCampaignEndsWhenTheNationFallsTheRulerDiesOrTheLandIsUnited)
{
    Child(20001, true, 100);
    Link();
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::None);

    // The land united: the other nation's castle is the player's, and with it its army's base.
    GiveCastle(END_OTHER_CAPITAL, END_PLAYER);
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::LandUnited);
    // A castle without a lord still stands against the union.
    GiveCastle(END_BORDER_CASTLE, -1);
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::None);
    GiveCastle(END_BORDER_CASTLE, END_PLAYER);
    GiveCastle(END_OTHER_CAPITAL, END_OTHER);

    // The nation fell: one castle left is enough to go on.
    GiveCastle(END_CAPITAL, END_OTHER);
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::None);
    GiveCastle(END_BORDER_CASTLE, END_OTHER);
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::NationFell);
}

TEST_F(CampaignEndTest, TheRulersDeathEndsTheCampaignUnlessTheSuccessorIsChosenOnTheMap)
{
    Child(20001, true, 100);
    Link();
    // Chosen on the map: the campaign waits for the choice and goes on after it.
    CEndSuccessionAsker asker;
    m_campaign.SetCampaignInterface(&asker, false);
    Ruler()->Kill(KILL_CAUSE_NATURAL, -1, true);
    EXPECT_EQ(m_campaign.GetFallenPlayerPersonID(), END_RULER);
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::None);
    ASSERT_TRUE(m_campaign.AppointSuccessor(20001));
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::RulerDied);
    EXPECT_TRUE(m_campaign.ReleaseFallenPlayerRuler());
    EXPECT_EQ(m_campaign.FindPerson(END_RULER), nullptr);
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::None);
    EXPECT_FALSE(m_campaign.ReleaseFallenPlayerRuler());
}

TEST_F(CampaignEndTest, TheFinalRulerIsTheFallenRulerElseTheLivingOne)
{
    Child(20001, true, 100);
    Link();
    ASSERT_NE(m_campaign.FindFinalRuler(), nullptr);
    EXPECT_EQ(m_campaign.FindFinalRuler()->GetID(), END_RULER);
    // Without a screen to ask, the nation's rule crowns the son at once; the report still speaks
    // of the father.
    Ruler()->Kill(KILL_CAUSE_BATTLE, -1, true);
    ASSERT_NE(Ruler(), nullptr);
    EXPECT_EQ(Ruler()->GetID(), 20001);
    EXPECT_EQ(m_campaign.CheckCampaignEnd(), EEnd::RulerDied);
    ASSERT_NE(m_campaign.FindFinalRuler(), nullptr);
    EXPECT_EQ(m_campaign.FindFinalRuler()->GetID(), END_RULER);
    EXPECT_FALSE(m_campaign.FindFinalRuler()->m_bAlive);
}

struct SSuccessorCase
{
    const char* pName;
    bool bEveryone;
    std::vector<int32_t> expected;
};

TEST_F(CampaignEndTest, TheThreeMostPopularOfTheFamilyAreOfferedLeastPopularFirst)
{
    // Four sons with popularities 10, 40, 20 and 30, a daughter of 35 and the ruler's wife of 50.
    Child(20001, true, 10);
    Child(20002, true, 40);
    Child(20003, true, 20);
    Child(20004, true, 30);
    Child(20005, false, 35);
    CPerson* pWife = AddFixturePerson(m_campaign, 20006, END_PLAYER, END_CAPITAL, PERSON_JOB_RULER_SPOUSE);
    pWife->m_bMale = 0;
    pWife->m_nPopularity = 50;
    pWife->m_nSpouseID = END_RULER;
    m_campaign.FindPerson(END_RULER)->m_nSpouseID = pWife->GetID();
    Link();
    const SSuccessorCase cases[] = {
        {"men only", false, {20003, 20004, 20002}},
        {"everyone, the wife and the daughter too", true, {20005, 20002, 20006}},
    };
    for (const SSuccessorCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CCampaignData::SCampaignEndSuccessorRules rules;
        rules.bEveryone = c.bEveryone;
        rules.bSpouseIncluded = c.bEveryone;
        CPersonList candidates;
        m_campaign.CollectCampaignEndSuccessors(*Ruler(), rules, candidates);
        EXPECT_EQ(IDs(candidates), c.expected);
    }
    // A wife of little following is not among the three.
    pWife->m_nPopularity = 5;
    CCampaignData::SCampaignEndSuccessorRules rules;
    CPersonList candidates;
    m_campaign.CollectCampaignEndSuccessors(*Ruler(), rules, candidates);
    EXPECT_EQ(IDs(candidates), (std::vector<int32_t>{20004, 20005, 20002}));
}

TEST_F(CampaignEndTest, WithoutFamilyTheCapitalsMostPopularAreOfferedAndATakenOverNationHasNone)
{
    m_campaign.FindPerson(END_GENERAL)->m_nPopularity = 300;
    for (int32_t i = 0; i < 3; ++i)
        AddFixturePerson(m_campaign, 30001 + i, END_PLAYER, END_CAPITAL, PERSON_JOB_GENERAL)->m_nPopularity =
            100 * (i + 1);
    // One elsewhere is not of the court.
    AddFixturePerson(m_campaign, 30009, END_PLAYER, END_BORDER_CASTLE, PERSON_JOB_GENERAL)->m_nPopularity = 900;
    Link();
    CCampaignData::SCampaignEndSuccessorRules rules;
    CPersonList candidates;
    m_campaign.CollectCampaignEndSuccessors(*Ruler(), rules, candidates);
    const std::vector<int32_t> ids = IDs(candidates);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], 30002);
    EXPECT_TRUE((ids[1] == 30003 && ids[2] == END_GENERAL) || (ids[1] == END_GENERAL && ids[2] == 30003));

    rules.bCapitalFallback = false;
    m_campaign.CollectCampaignEndSuccessors(*Ruler(), rules, candidates);
    EXPECT_EQ(candidates.GetCount(), 0);

    Ruler()->m_nKillCause = KILL_CAUSE_TAKEOVER;
    rules.bCapitalFallback = true;
    m_campaign.CollectCampaignEndSuccessors(*Ruler(), rules, candidates);
    EXPECT_EQ(candidates.GetCount(), 0);
}

TEST_F(CampaignEndTest, TheChosenHeirReignsAtTheCapitalAndTheInterimRulerServesThereOverSeveralSeeds)
{
    for (int32_t nSeed : {1, 2, 3, 4})
    {
        SCOPED_TRACE(nSeed);
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        campaign.m_Date = CDate(1550, 5, 1, 0, 0);
        auto* pBorder = new CCastle();
        pBorder->m_nCastleID = END_BORDER_CASTLE;
        pBorder->m_nOwnerNationID = END_PLAYER;
        campaign.AddCastle(pBorder);
        CPerson* pSon = AddFixturePerson(campaign, 20001, END_PLAYER, END_CAPITAL, PERSON_JOB_GENERAL);
        pSon->m_nFatherID = END_RULER;
        pSon->m_nBirthYear = 1525;
        pSon->m_bMale = 1;
        pSon->m_nPopularity = 900;
        // The daughter serves at the border.
        CPerson* pDaughter = AddFixturePerson(campaign, 20002, END_PLAYER, END_BORDER_CASTLE, PERSON_JOB_GENERAL);
        pDaughter->m_nFatherID = END_RULER;
        pDaughter->m_nBirthYear = 1527;
        pDaughter->m_nPopularity = 200;
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        MATH_SeedRandomStream(0, nSeed);

        campaign.FindPerson(END_RULER)->Kill(KILL_CAUSE_NATURAL, -1, true);
        CNation* pNation = campaign.FindNation(END_PLAYER);
        ASSERT_EQ(pNation->GetRulerNoCheck(), pSon) << "the nation's rule crowns the son for the while";
        ASSERT_EQ(campaign.CheckCampaignEnd(), EEnd::RulerDied);
        const int32_t nSonBefore = pSon->GetPopularity();
        const int32_t nDaughterBefore = pDaughter->GetPopularity();

        // The dead ruler himself may not follow; nothing changes.
        EXPECT_FALSE(campaign.ContinueWithSuccessor(*campaign.FindPerson(END_RULER), true));
        EXPECT_NE(campaign.FindPerson(END_RULER), nullptr);

        ASSERT_TRUE(campaign.ContinueWithSuccessor(*pDaughter, true));
        EXPECT_EQ(campaign.FindPerson(END_RULER), nullptr) << "the dead ruler left the campaign";
        EXPECT_EQ(campaign.GetFallenPlayerPersonID(), -1);
        EXPECT_EQ(campaign.CheckCampaignEnd(), EEnd::None);
        EXPECT_EQ(pNation->GetRulerNoCheck(), pDaughter);
        EXPECT_EQ(pDaughter->GetJob(), PERSON_JOB_RULER);
        EXPECT_EQ(pDaughter->GetCastle(), campaign.FindCastle(END_CAPITAL)) << "she came to the capital at once";
        EXPECT_EQ(pDaughter->m_nAwayState, 0);
        ASSERT_NE(pDaughter->m_lstHistoryRefs.FindLatestForNation(END_PLAYER), nullptr) << "her reign is recorded";
        // The son who held the throne serves at the capital as a general.
        EXPECT_TRUE(pSon->m_bAlive);
        EXPECT_EQ(pSon->GetCastle(), campaign.FindCastle(END_CAPITAL));
        EXPECT_NE(pSon->GetJob(), PERSON_JOB_RULER);
        // The court takes to the new ruler: she gains of his following and he loses most of his.
        EXPECT_GT(pDaughter->GetPopularity(), nDaughterBefore);
        EXPECT_LT(pSon->GetPopularity(), nSonBefore / 2);
    }
}

TEST_F(CampaignEndTest, TheReignClosesOnTheCampaignsDate)
{
    Link();
    CPerson* pRuler = Ruler();
    CHistoryRecord* pReign = pRuler->m_lstHistoryRefs.FindLatestForNation(END_PLAYER);
    ASSERT_NE(pReign, nullptr) << "the link check opens a reign for a ruler found without one";
    m_campaign.m_Date = CDate(1553, 2, 1, 0, 0);
    ASSERT_TRUE(m_campaign.CloseReign(*pRuler));
    EXPECT_EQ(pReign->m_dateEnd.GetYear(), 1553);
    EXPECT_EQ(pReign->m_dateEnd.GetMonth(), 2);
    EXPECT_EQ(pReign->m_anReign[CHistoryRecord::REIGN_POPULATION_AT_END],
              m_campaign.FindNation(END_PLAYER)->GetPopulation());
    // A person who never reigned over the nation has no reign to close.
    EXPECT_FALSE(m_campaign.CloseReign(*m_campaign.FindPerson(END_GENERAL)));
}
} // namespace campaign_end_test
