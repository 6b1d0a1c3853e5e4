// January's civil rewards on a small campaign: a token dragged onto an official rewards him (his
// popularity, satisfaction and loyalty rise, the nation's pool pays a hundred), the ruler and an
// official rewarded once are refused, a token dropped elsewhere goes back, and the governors are
// paged by six.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignFixture.h"
#include "campaigndialogs/DDDlgPopularityReward.h"
#include "events/DDDlgClickableImage.h"
#include "platform/WinWindow.h"
#include "ui/DDSprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace civil_reward_test
{
constexpr int32_t REWARD_NATION = 1;
constexpr int32_t REWARD_RULER = 10001;
constexpr int32_t REWARD_MINISTER = 10003;
constexpr int32_t FIRST_GOVERNOR = 10100;

// Order matters: SetUp fills the campaign, a test then adds or changes persons, and only then
// calls Open, which resolves links and gathers the persons. The dialog is built on a nation inside
// m_campaign; each test holds it in a local, so it is destroyed before the campaign.
struct CivilRewardTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        FillFixtureCampaign(m_campaign);
        CPerson* pMinister = m_campaign.FindPerson(REWARD_MINISTER);
        pMinister->m_dwJob = PERSON_JOB_PRIME_MINISTER;
        // Chosen for round results: charisma 50 gives a factor of 0.75 + 50 / 200 = 1, so
        // popularity goes from 200 to 300, and ambition 50 adds 50 / 5 = 10 to the satisfaction of
        // 20.
        pMinister->m_nCharisma = 50;
        pMinister->m_nAmbition = 50;
        pMinister->m_nPopularity = 200;
        pMinister->m_nSatisfaction = 20;
        pMinister->m_nLoyalty = 40;
        m_campaign.FindNation(REWARD_NATION)->m_nRewardPoints = 1050;
    }
    // IDs run on from FIRST_GOVERNOR, so seven governors are 10100 to 10106 and a test can name
    // one by his index. Call it before Open, or they are missing from the dialog's persons.
    void AddGovernors(int32_t nCount)
    {
        for (int32_t i = 0; i < nCount; ++i)
            AddFixturePerson(m_campaign, FIRST_GOVERNOR + i, REWARD_NATION, 101, PERSON_JOB_GOVERNOR);
    }
    std::unique_ptr<CDDDlgPopularityReward> Open(int32_t nRewards)
    {
        // Owner pointers and links are resolved here rather than in SetUp, so that persons and IDs
        // a test has set since, such as a father's ID, are included.
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
        CPersonList persons;
        // Only the nation is filtered here. Persons without office are passed in too, since
        // leaving them out is the dialog's own work and is tested below.
        for (CPerson* pPerson : m_campaign.GetPersonList())
            if (pPerson->m_nNationID == REWARD_NATION)
                persons.Add(pPerson);
        return std::make_unique<CDDDlgPopularityReward>(*m_campaign.FindNation(REWARD_NATION), nRewards, persons);
    }
    static CPoint2i Centre(const CDDSprite& sprite)
    {
        return CPoint2i(sprite.m_nX + sprite.m_nWidth / 2, sprite.m_nY + sprite.m_nHeight / 2);
    }
    static void Send(CDDDialog& dialog, UINT nMessage, const CPoint2i& point)
    {
        bool bPassOn = false;
        // The point is packed as mouse messages carry it, y in the high 16 bits and x in the low:
        // (220, 500) becomes 500 * 65536 + 220 = 32768220. The mask keeps a negative x from
        // overwriting y.
        dialog.SpecificHandleMessage(nullptr, nMessage, 0, static_cast<LPARAM>((point.y << 16) | (point.x & 0xFFFF)),
                                     bPassOn);
    }
    // The token of the index dragged to the point and let go.
    static void Drag(CDDDlgPopularityReward& dialog, int32_t nToken, const CPoint2i& to)
    {
        const CDDSprite* pToken = dialog.GetSprite(CDDDlgPopularityReward::FIRST_TOKEN + nToken);
        // A failed ASSERT leaves only this helper. The calling test runs on, though it is already
        // marked as failed.
        ASSERT_NE(pToken, nullptr);
        Send(dialog, WM_LBUTTONDOWN, Centre(*pToken));
        Send(dialog, WM_MOUSEMOVE, to);
        Send(dialog, WM_LBUTTONUP, to);
    }
    // A person without a portrait yields (-1, -1) instead of a null access, so the test goes on to
    // its own expectations.
    static CPoint2i PortraitOf(const CDDDlgPopularityReward& dialog, int32_t nPersonID)
    {
        const CDDSprite* pPortrait = dialog.GetSprite(nPersonID + CDDDlgPopularityReward::PORTRAIT_OFFSET);
        return pPortrait ? Centre(*pPortrait) : CPoint2i(-1, -1);
    }
    int32_t Pool() { return m_campaign.FindNation(REWARD_NATION)->m_nRewardPoints; }

    CCampaignData m_campaign;
};

TEST_F(CivilRewardTest, ATokenOnAnOfficialRaisesHisPopularitySatisfactionAndLoyaltyAndThePoolPays)
{
    auto pDialog = Open(10);
    const CPerson* pMinister = m_campaign.FindPerson(REWARD_MINISTER);
    Drag(*pDialog, 0, PortraitOf(*pDialog, REWARD_MINISTER));
    // Popularity by a hundred times (0.75 + charisma / 200); satisfaction by ambition / 5.
    EXPECT_EQ(pMinister->m_nPopularity, 300);
    EXPECT_EQ(pMinister->m_nSatisfaction, 30);
    EXPECT_GT(pMinister->m_nLoyalty, 40);
    EXPECT_EQ(Pool(), 950);
    // A spent token is hidden, not removed: its sprite can still be fetched by ID, while the token
    // count drops from 10 to 9.
    EXPECT_FALSE(pDialog->GetSprite(CDDDlgPopularityReward::FIRST_TOKEN)->IsVisible());
    EXPECT_EQ(pDialog->GetTokenCount(), 9);
    // A granted reward opens nothing; a sub-dialog is the sign of a refusal, as the next test
    // shows.
    EXPECT_EQ(pDialog->m_pSubDialog, nullptr);
}

TEST_F(CivilRewardTest, TheRulerAndAnOfficialRewardedOnceAreRefusedAndTheTokenKept)
{
    auto pDialog = Open(10);
    Drag(*pDialog, 0, PortraitOf(*pDialog, REWARD_MINISTER));
    // Taken after the first reward, so the comparison below sees only what the second attempt
    // does.
    const int32_t nPopularity = m_campaign.FindPerson(REWARD_MINISTER)->m_nPopularity;
    // Token 1, because token 0 was spent on the first reward.
    Drag(*pDialog, 1, PortraitOf(*pDialog, REWARD_MINISTER));
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(pDialog->m_pSubDialog), nullptr);
    EXPECT_EQ(m_campaign.FindPerson(REWARD_MINISTER)->m_nPopularity, nPopularity);
    EXPECT_TRUE(pDialog->GetSprite(CDDDlgPopularityReward::FIRST_TOKEN + 1)->IsVisible());
    // The refusal read and put away.
    delete pDialog->m_pSubDialog;
    // The delete leaves the dialog's pointer dangling, so it is cleared. The check after the
    // ruler's drag also needs it to start from null, or the old refusal would satisfy it.
    pDialog->SetSubDialog(nullptr);
    const int32_t nRulerPopularity = m_campaign.FindPerson(REWARD_RULER)->m_nPopularity;
    Drag(*pDialog, 1, PortraitOf(*pDialog, REWARD_RULER));
    EXPECT_NE(pDialog->m_pSubDialog, nullptr);
    EXPECT_EQ(m_campaign.FindPerson(REWARD_RULER)->m_nPopularity, nRulerPopularity);
    // 1050 less a single hundred: neither refusal has charged the pool, and the refused token
    // still counts among the nine.
    EXPECT_EQ(Pool(), 950);
    EXPECT_EQ(pDialog->GetTokenCount(), 9);
}

TEST_F(CivilRewardTest, ATokenDroppedOutsideEveryPortraitGoesBack)
{
    auto pDialog = Open(3);
    const CDDSprite* pToken = pDialog->GetSprite(CDDDlgPopularityReward::FIRST_TOKEN + 2);
    // The position is copied because pToken points to the live sprite, which is read again after
    // the drag.
    const CPoint2i before(pToken->m_nX, pToken->m_nY);
    Drag(*pDialog, 2, CPoint2i(220, 500));
    EXPECT_EQ(CPoint2i(pToken->m_nX, pToken->m_nY), before);
    EXPECT_EQ(Pool(), 1050);
    EXPECT_EQ(pDialog->GetSprite(CDDDlgPopularityReward::FIRST_TOKEN + 3), nullptr);
}

TEST_F(CivilRewardTest, TenTokensAtMostAndGovernorsOnPagesOfSixThatWrap)
{
    // Seven is the smallest number that needs a second page: indices 0 to 5 fill the first and
    // index 6 stands alone on the next.
    AddGovernors(7);
    auto pDialog = Open(20);
    EXPECT_EQ(pDialog->GetTokenCount(), 10);
    EXPECT_EQ(pDialog->GetSprite(CDDDlgPopularityReward::FIRST_TOKEN + 10), nullptr);
    // The general without office is left out.
    EXPECT_EQ(pDialog->m_Persons.GetCount(), 2 + 7);
    ASSERT_EQ(pDialog->GetPageCount(), 2);
    EXPECT_TRUE(pDialog->IsShownOnPage(FIRST_GOVERNOR + 5));
    EXPECT_FALSE(pDialog->IsShownOnPage(FIRST_GOVERNOR + 6));
    const CPoint2i next = Centre(*pDialog->GetSprite(CDDDlgPopularityReward::NEXT_ARROW));
    // From page 0 the first click leads to page 1 and the second wraps to 0. The back arrow below
    // then wraps from 0 to 1.
    for (int32_t nPage : {1, 0})
    {
        Send(*pDialog, WM_LBUTTONDOWN, next);
        Send(*pDialog, WM_LBUTTONUP, next);
        EXPECT_EQ(pDialog->GetPage(), nPage);
    }
    const CPoint2i prev = Centre(*pDialog->GetSprite(CDDDlgPopularityReward::PREV_ARROW));
    Send(*pDialog, WM_LBUTTONDOWN, prev);
    Send(*pDialog, WM_LBUTTONUP, prev);
    EXPECT_EQ(pDialog->GetPage(), 1);
    EXPECT_TRUE(pDialog->IsShownOnPage(FIRST_GOVERNOR + 6));
    EXPECT_FALSE(pDialog->IsShownOnPage(FIRST_GOVERNOR));
    // Only the governors are paged; the ruler stays in view on the second page too.
    EXPECT_TRUE(pDialog->IsShownOnPage(REWARD_RULER));
}

TEST_F(CivilRewardTest, SixGovernorsMakeOnePage)
{
    // The boundary case: a full page of six must not bring an empty second one.
    AddGovernors(6);
    auto pDialog = Open(1);
    EXPECT_EQ(pDialog->GetPageCount(), 1);
}

// Each portrait wears its person's marks: his reward stars (at most the five-star row, none
// without a star) and the ruler's or his family's mark; an official outside the family none.
TEST_F(CivilRewardTest, EachPortraitWearsItsStarsAndFamilyMark)
{
    constexpr int32_t SON = FIRST_GOVERNOR + 50;
    AddGovernors(1);
    CPerson* pSon = AddFixturePerson(m_campaign, SON, REWARD_NATION, 101, PERSON_JOB_GOVERNOR);
    // Set before Open, which turns link IDs into pointers.
    pSon->m_nFatherID = REWARD_RULER;
    m_campaign.FindPerson(REWARD_MINISTER)->GetReward().m_nStars = 7;
    pSon->GetReward().m_nStars = 2;
    auto pDialog = Open(3);
    struct SCase
    {
        const char* pWho;
        int32_t nPersonID;
        // The column is the star count less one, capped at the fifth: two stars give column 1,
        // seven give 4. Without a star there is no sprite at all.
        int32_t nStarColumn;
        int32_t nMark;
    };
    constexpr int32_t NO_STARS = -1;
    constexpr int32_t NO_MARK = -1;
    const SCase cases[] = {
        {"the ruler", REWARD_RULER, NO_STARS, 0},
        {"the minister, seven stars", REWARD_MINISTER, 4, NO_MARK},
        {"the ruler's son", SON, 1, 2},
        {"a governor", FIRST_GOVERNOR, NO_STARS, NO_MARK},
    };
    for (const SCase& c : cases)
    {
        const CDDSprite* pStars = pDialog->GetSprite(c.nPersonID + CDDDlgPopularityReward::ID_STARS);
        if (c.nStarColumn == NO_STARS)
        {
            EXPECT_EQ(pStars, nullptr) << c.pWho;
        }
        else
        {
            ASSERT_NE(pStars, nullptr) << c.pWho;
            EXPECT_EQ(pStars->m_nColumn, c.nStarColumn) << c.pWho;
        }
        // All four marks are tried, so a wrong extra mark fails as well as a lacking one. NO_MARK
        // equals no index, and so demands that all four be absent.
        for (int32_t nMark = 0; nMark < 4; ++nMark)
        {
            const CDDSprite* pMark = pDialog->GetSprite(c.nPersonID + CDDDlgPopularityReward::ID_FIRST_FAMILY_MARK +
                                                        nMark * CDDDlgPopularityReward::FAMILY_MARK_ID_STEP);
            EXPECT_EQ(pMark != nullptr, nMark == c.nMark) << c.pWho << " mark " << nMark;
        }
    }
}
} // namespace civil_reward_test

namespace civil_reward_test
{
TEST_F(CivilRewardTest, TheTreesLinesJoinTheOfficialsAndTheVerticalLineShowsWithASecondRow)
{
    AddGovernors(7);
    auto pDialog = Open(1);
    // Gives null where a person has no line, so tests of presence compare the pointer and tests of
    // visibility need the line to exist.
    const auto line = [&](int32_t nPersonID)
    { return pDialog->GetSprite(nPersonID + CDDDlgPopularityReward::LINE_OFFSET); };
    EXPECT_EQ(line(REWARD_RULER), nullptr) << "the ruler heads the tree";
    ASSERT_NE(line(REWARD_MINISTER), nullptr);
    const CDDSprite* pMinister = pDialog->GetSprite(REWARD_MINISTER + CDDDlgPopularityReward::PORTRAIT_OFFSET);
    ASSERT_NE(pMinister, nullptr);
    EXPECT_EQ(line(REWARD_MINISTER)->m_nX + line(REWARD_MINISTER)->m_nWidth, pMinister->m_nX) << "it touches him";
    // The grid's first place and the others of its first row; the second row's first hangs from
    // the vertical line.
    for (int32_t i : {0, 1, 2, 4, 5})
        EXPECT_NE(line(FIRST_GOVERNOR + i), nullptr) << i;
    // Rows hold three, so index 3 opens the second row and has no line sprite of its own.
    EXPECT_EQ(line(FIRST_GOVERNOR + 3), nullptr);
    const CDDSprite* pVertical = pDialog->GetSprite(CDDDlgPopularityReward::GRID_LINE);
    ASSERT_NE(pVertical, nullptr);
    EXPECT_TRUE(pVertical->IsVisible());
    // The second page holds one governor: no second row, no vertical line; his line shows.
    const CPoint2i next = Centre(*pDialog->GetSprite(CDDDlgPopularityReward::NEXT_ARROW));
    Send(*pDialog, WM_LBUTTONDOWN, next);
    Send(*pDialog, WM_LBUTTONUP, next);
    // The same sprite is asked again after paging: it is hidden, since index 6 is alone in the
    // first row of page two.
    EXPECT_FALSE(pVertical->IsVisible());
    EXPECT_TRUE(line(FIRST_GOVERNOR + 6)->IsVisible());
    // Lines of the page left behind still exist but are hidden, which is why visibility is tested
    // here and not null.
    EXPECT_FALSE(line(FIRST_GOVERNOR + 1)->IsVisible());
}

TEST_F(CivilRewardTest, ARightClickOnAPortraitOpensThatPersonsCardAndElsewhereNothing)
{
    AddGovernors(2);
    auto pDialog = Open(2);
    // The empty spot comes first, while no sub-dialog is open; after the governor's card the null
    // check could not hold.
    Send(*pDialog, WM_RBUTTONDOWN, CPoint2i(2, 2));
    EXPECT_EQ(pDialog->m_pSubDialog, nullptr) << "no portrait there";
    Send(*pDialog, WM_RBUTTONDOWN, PortraitOf(*pDialog, FIRST_GOVERNOR));
    EXPECT_NE(pDialog->m_pSubDialog, nullptr) << "the governor's card";
}
} // namespace civil_reward_test
