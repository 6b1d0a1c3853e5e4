// The confirmations about a person on a small campaign: the marks on his portrait (family, reward
// stars), the cost line and the card with its target, and the forecast the governor's question
// shows (who would follow him, the soldiers on each side).
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignFixture.h"
#include "campaigndialogs/DDDlgConfirmWithPersonInfo.h"
#include "campaigndialogs/DDDlgSuccessorSel.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "events/PersonPortraitCard.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace portrait_confirmations_test
{
constexpr int32_t PC_NATION = 1;
constexpr int32_t PC_RULER = 10001;
constexpr int32_t PC_GENERAL = 10003;
// The ids 10010 to 10012 and 10014 are added by SetUp. The ruler and the general are only looked
// up, so FillFixtureCampaign has to supply them and must not take one of the added ids itself.
constexpr int32_t PC_SPOUSE = 10010;
constexpr int32_t PC_SON = 10011;
constexpr int32_t PC_BROTHER = 10012;
// SetUp adds no person under this id. It serves as the shared father id that makes the ruler and
// 10012 children of one man.
constexpr int32_t PC_GRANDFATHER = 10013;
constexpr int32_t PC_STRAY = 10014;
constexpr int32_t PC_OUTPOST = 103;

// Surrounds the fixture campaign's ruler with one relative for each kind of portrait mark, plus a
// child of his who serves no nation. The dialogs are given pointers to these persons, and
// m_campaign, being a member, outlives the dialogs a test body creates.
struct PortraitConfirmationsTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        FillFixtureCampaign(m_campaign);
        CPerson* pRuler = m_campaign.FindPerson(PC_RULER);
        pRuler->m_nFatherID = PC_GRANDFATHER;
        pRuler->m_nSpouseID = PC_SPOUSE;
        // Marriage is entered on both persons, the ruler's side just above. A child needs only its
        // own father id.
        AddFixturePerson(m_campaign, PC_SPOUSE, PC_NATION, 101, PERSON_JOB_GENERAL)->m_nSpouseID = PC_RULER;
        AddFixturePerson(m_campaign, PC_SON, PC_NATION, 101, PERSON_JOB_GENERAL)->m_nFatherID = PC_RULER;
        AddFixturePerson(m_campaign, PC_BROTHER, PC_NATION, 101, PERSON_JOB_GENERAL)->m_nFatherID = PC_GRANDFATHER;
        // Nation and base are both -1. The father id still names the ruler, so the tests can show
        // that blood alone gives neither a mark nor a place among the counted children.
        AddFixturePerson(m_campaign, PC_STRAY, -1, -1, PERSON_JOB_GENERAL)->m_nFatherID = PC_RULER;
        // Linking comes after the last id is written. A test that adds a person or changes an id
        // later has to run both calls again, as the derived fixture and the successor test do.
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
    }
    // The lookup is dereferenced unchecked, so the id must exist. The reference is to the
    // campaign's own person, and changes made through it are seen by dialogs built afterwards.
    CPerson& P(int32_t nID) { return *m_campaign.FindPerson(nID); }
    // Position, texts and pictures are the same for each dialog built here, so two results can
    // differ only through the person, the cost or the flags.
    std::unique_ptr<CDDDlgConfirmWithPortrait> Ask(CPerson& person, int32_t nCost,
                                                   int32_t dwFlags = CONFIRM_FLAGS_YES_NO)
    {
        return std::make_unique<CDDDlgConfirmWithPortrait>(
            &person, CPoint2i(213, 171), CPoint2i(36, 65), "", CPoint2i(65, 27), CPoint2i(333, 298), CPoint2i(433, 298),
            "LOCALTEXT_Jusk_CMN_CASTLE_NEW_GOVERNOR_WARNING", nCost, dwFlags, true, false, true);
    }
    // Widening char by char is enough because std::to_string gives nothing but ASCII digits and a
    // minus sign for an integer.
    static std::u16string Number(int32_t nValue)
    {
        const std::string text = std::to_string(nValue);
        return std::u16string(text.begin(), text.end());
    }
    static std::u16string Text(const CDDDialog& dialog, int32_t nID)
    {
        const CTextBlock* pBlock = dialog.GetTextBlock(nID);
        return pBlock ? std::u16string(pBlock->GetText()) : u"<none>";
    }

    CCampaignData m_campaign;
};

TEST_F(PortraitConfirmationsTest, EachPersonWearsTheMarkOfHisPlaceInTheRulingFamily)
{
    using M = EFamilyMark;
    const struct
    {
        int32_t nID;
        EFamilyMark mark;
    } cases[] = {{PC_RULER, M::Ruler},         {PC_SPOUSE, M::Spouse}, {PC_SON, M::Child},
                 {PC_BROTHER, M::OtherMember}, {PC_GENERAL, M::None},  {PC_STRAY, M::None}};
    // The four family icons follow ICON_BASE + 4 in the order of the marks' values, offset by one:
    // a mark of value 2 belongs to icon 1, which is sprite ICON_BASE + 5. ICON_BASE itself is the
    // reward stars' sprite.
    constexpr int32_t RULER_ICON = CDDDlgConfirmWithPortrait::ICON_BASE + 4;
    for (const auto& c : cases)
    {
        EXPECT_EQ(GAME_GetFamilyMark(P(c.nID)), c.mark) << c.nID;
        auto pDialog = Ask(P(c.nID), CDDDlgConfirmWithPortrait::NO_COST);
        // Looking at the four icons each time also catches a second mark beside the right one. For
        // None, which the general and the stray have, the four must be missing.
        for (int32_t nIcon = 0; nIcon < 4; ++nIcon)
            EXPECT_EQ(pDialog->GetSprite(RULER_ICON + nIcon) != nullptr,
                      c.mark != M::None && nIcon == static_cast<int32_t>(c.mark) - 1)
                << c.nID << " icon " << nIcon;
    }
}

TEST_F(PortraitConfirmationsTest, RewardStarsShowTheirCountUpToFive)
{
    // The column is the star count less one, held at 4: 3 stars give column 2, while 5 and 7 both
    // give column 4. With 0 stars there is no sprite, which the table writes as -1.
    const struct
    {
        int32_t nStars;
        int32_t nColumn; // -1: no stars
    } cases[] = {{0, -1}, {1, 0}, {3, 2}, {5, 4}, {7, 4}};
    for (const auto& c : cases)
    {
        // The count has to be set before the dialog is built, as the sprite is checked straight
        // after construction. The same general is used throughout, so each case overwrites the
        // count of the one before.
        P(PC_GENERAL).GetReward().m_nStars = c.nStars;
        auto pDialog = Ask(P(PC_GENERAL), CDDDlgConfirmWithPortrait::NO_COST);
        const CDDSprite* pStars = pDialog->GetSprite(CDDDlgConfirmWithPortrait::ICON_BASE);
        // For the case of 0 stars a null sprite is the right result and passes this check, hence
        // the test of the pointer before it is used below.
        ASSERT_EQ(pStars != nullptr, c.nColumn >= 0) << c.nStars;
        if (pStars)
        {
            EXPECT_EQ(pStars->m_nColumn, c.nColumn) << c.nStars;
            // A mark moves with the portrait it is pinned to.
            EXPECT_EQ(pStars->GetParent(), pDialog->GetSprite(CDDDlgConfirmWithPortrait::SPRITE_PORTRAIT));
        }
    }
}

TEST_F(PortraitConfirmationsTest, TheCostLineStandsBesideItsLabelAndIsLeftOutWithoutACost)
{
    // NO_COST stands for "no cost line", and it removes the label together with the value, so no
    // label is left standing alone.
    auto pNone = Ask(P(PC_GENERAL), CDDDlgConfirmWithPortrait::NO_COST);
    EXPECT_EQ(pNone->GetTextBlock(CDDDlgConfirmWithPortrait::TEXT_COST_LABEL), nullptr);
    EXPECT_EQ(pNone->GetTextBlock(CDDDlgConfirmWithPortrait::TEXT_COST), nullptr);
    auto pCost = Ask(P(PC_GENERAL), 300);
    const CTextBlock* pLabel = pCost->GetTextBlock(CDDDlgConfirmWithPortrait::TEXT_COST_LABEL);
    const CTextBlock* pValue = pCost->GetTextBlock(CDDDlgConfirmWithPortrait::TEXT_COST);
    ASSERT_NE(pLabel, nullptr);
    ASSERT_NE(pValue, nullptr);
    EXPECT_EQ(Text(*pCost, CDDDlgConfirmWithPortrait::TEXT_COST), u"300");
    EXPECT_EQ(pValue->m_nY, pLabel->m_nY);
    // Both blocks share one y, and the value has to begin more than 5 pixels to the right of the
    // label's start.
    EXPECT_GT(pValue->m_nX, pLabel->m_nX + 5);
}

TEST_F(PortraitConfirmationsTest, TheCardNamesItsTargetAndHisCastle)
{
    CDDDlgConfirmWithPortrait::SCard card;
    card.ptPanel = CPoint2i(130, 50);
    card.pPanelPicture = "Cirn\\images\\wrld\\dlgEventWithOptions_DialogRight.bmp";
    card.pCardTag = "LOCALTEXT_STD_WRLD_VISITORDLG_BASICQUESTION_NINJA";
    // This constructor takes the card where the other takes a cost. The card's target has not been
    // set at this point, and the card's panel and text must appear without a target panel.
    CDDDlgConfirmWithPortrait alone(&P(PC_GENERAL), CPoint2i(213, 171), CPoint2i(36, 65), "", CPoint2i(65, 27),
                                    CPoint2i(333, 298), CPoint2i(433, 298), "LOCALTEXT_STD_WRLD_VISITORDLG_MAIN_MSG",
                                    card, CONFIRM_FLAGS_YES_NO, true, true, false);
    EXPECT_NE(alone.GetSprite(CDDDlgConfirmWithPortrait::SPRITE_CARD_PANEL), nullptr);
    EXPECT_NE(alone.GetTextBlock(CDDDlgConfirmWithPortrait::TEXT_CARD), nullptr);
    EXPECT_EQ(alone.GetSprite(CDDDlgConfirmWithPortrait::SPRITE_TARGET_PANEL), nullptr);
    EXPECT_EQ(alone.GetTextBlock(CDDDlgConfirmWithPortrait::TEXT_TARGET_FIRST + 2), nullptr);
    // The same card is used again with only the target and his portrait's place added, so what
    // appears in the second dialog and not in the first comes from the target.
    card.pTarget = &P(PC_RULER);
    card.ptTargetPortrait = CPoint2i(260, 170);
    CDDDlgConfirmWithPortrait aimed(&P(PC_GENERAL), CPoint2i(213, 171), CPoint2i(36, 65), "", CPoint2i(65, 27),
                                    CPoint2i(333, 298), CPoint2i(433, 298), "LOCALTEXT_STD_WRLD_VISITORDLG_MAIN_MSG",
                                    card, CONFIRM_FLAGS_YES_NO, true, true, false);
    EXPECT_EQ(aimed.GetTarget(), &P(PC_RULER));
    EXPECT_NE(aimed.GetSprite(CDDDlgConfirmWithPortrait::SPRITE_TARGET_PANEL), nullptr);
    EXPECT_NE(aimed.GetSprite(CDDDlgConfirmWithPortrait::SPRITE_TARGET_PORTRAIT), nullptr);
    // The target's name has the id two past TEXT_TARGET_FIRST, the same id that gave no block on
    // the card without a target.
    EXPECT_EQ(Text(aimed, CDDDlgConfirmWithPortrait::TEXT_TARGET_FIRST + 2), std::u16string(P(PC_RULER).GetName()));
    EXPECT_FALSE(Text(aimed, CDDDlgConfirmWithPortrait::TEXT_TARGET_FIRST + 4).empty());
}

// Adds a second castle and makes the ruler's brother its governor, so that the forecast has a man
// to weigh and two castles to count soldiers in.
struct PersonInfoConfirmationTest : PortraitConfirmationsTest
{
    void SetUp() override
    {
        PortraitConfirmationsTest::SetUp();
        // An outpost of the player's nation under a loyal governor, and soldiers in both castles.
        auto* pOutpost = new CCastle();
        pOutpost->m_nCastleID = PC_OUTPOST;
        pOutpost->m_strName = "Outpost";
        pOutpost->m_nOwnerNationID = PC_NATION;
        m_campaign.AddCastle(pOutpost);
        // The base fixture had put him in castle 101. Only the id changes here; the calls that
        // follow bring the links up to date.
        P(PC_BROTHER).m_nBaseCityID = PC_OUTPOST;
        // The base SetUp has already linked the campaign once, but the outpost and the governor's
        // new base came after that, so both steps are repeated.
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
        m_castles.Add(m_campaign.FindCastle(101));
        m_castles.Add(pOutpost);
    }
    // This hides the base fixture's Ask, so tests of this fixture build the dialog with the
    // forecast. The tag is more than a text: it also decides whether forces are weighed.
    std::unique_ptr<CDDDlgConfirmWithPersonInfo> Ask(CPerson& person, const char* pTag)
    {
        return std::make_unique<CDDDlgConfirmWithPersonInfo>(&person, m_castles, CPoint2i(213, 171), "", "", "",
                                                             CPoint2i(65, 27), CPoint2i(333, 298), CPoint2i(433, 298),
                                                             pTag, false, CONFIRM_FLAGS_YES_NO, true, false);
    }
    CCastleList m_castles;
};

TEST_F(PersonInfoConfirmationTest, ALoyalRealmLeavesTheGovernorAloneWithHisOwnTroops)
{
    // The whole person list is raised to 100, not just the governor, because a single disloyal
    // person could join him and change both the supporters and the sums below.
    for (CPerson* pPerson : m_campaign.GetPersonList())
        pPerson->m_nLoyalty = 100;
    CPerson& governor = P(PC_BROTHER);
    auto pDialog = Ask(governor, CDDDlgConfirmWithPersonInfo::NEW_GOVERNOR_WARNING);
    const auto& forecast = pDialog->GetForecast();
    EXPECT_EQ(forecast.supporters.GetCount(), 0);
    const int32_t nOwn = governor.GetUnitTroopCount(governor.GetUnitType());
    EXPECT_EQ(forecast.nOpposingSoldiers, nOwn);
    // The two sides add up to the soldiers of both castles. The governor's own troops are within
    // that total, so they are taken from the loyal side and not counted twice.
    EXPECT_EQ(forecast.nLoyalSoldiers, m_castles.GetTotalSoldiers() - nOwn);
    EXPECT_EQ(Text(*pDialog, CDDDlgConfirmWithPersonInfo::TEXT_OPPOSING), Number(nOwn));
    // With no supporters the message about them is left out altogether, not shown empty.
    EXPECT_EQ(pDialog->GetTextBlock(CDDDlgConfirmWithPersonInfo::TEXT_SUPPORT_MESSAGE), nullptr);
    // The person himself stands with his marks and his title.
    EXPECT_NE(pDialog->GetSprite(PC_BROTHER + CDDDlgConfirmWithPersonInfo::PORTRAIT_OFFSET), nullptr);
    EXPECT_NE(pDialog->GetTextBlock(CDDDlgConfirmWithPersonInfo::TEXT_PERSON_TITLE), nullptr);
}

// Both dialogs get the same person and castles and differ only in the tag, so the tag alone
// decides whether the two soldier counts appear.
TEST_F(PersonInfoConfirmationTest, RelievingAGovernorWeighsNoForces)
{
    auto pDemotion = Ask(P(PC_BROTHER), CDDDlgConfirmWithPersonInfo::DEMOTION_WARNING);
    EXPECT_EQ(pDemotion->GetTextBlock(CDDDlgConfirmWithPersonInfo::TEXT_OPPOSING), nullptr);
    EXPECT_EQ(pDemotion->GetTextBlock(CDDDlgConfirmWithPersonInfo::TEXT_LOYAL), nullptr);
    auto pNew = Ask(P(PC_BROTHER), CDDDlgConfirmWithPersonInfo::NEW_GOVERNOR_WARNING);
    EXPECT_NE(pNew->GetTextBlock(CDDDlgConfirmWithPersonInfo::TEXT_OPPOSING), nullptr);
    EXPECT_NE(pNew->GetTextBlock(CDDDlgConfirmWithPersonInfo::TEXT_LOYAL), nullptr);
}

TEST_F(PersonInfoConfirmationTest, APersonWithoutANationShowsNoForecast)
{
    // The tag is the one that shows a forecast for the governor above. Here the person's missing
    // nation suppresses it, while his portrait still stands.
    auto pDialog = Ask(P(PC_STRAY), CDDDlgConfirmWithPersonInfo::NEW_GOVERNOR_WARNING);
    EXPECT_NE(pDialog->GetSprite(PC_STRAY + CDDDlgConfirmWithPersonInfo::PORTRAIT_OFFSET), nullptr);
    EXPECT_EQ(pDialog->GetTextBlock(CDDDlgConfirmWithPersonInfo::TEXT_OPPOSING), nullptr);
}
TEST_F(PortraitConfirmationsTest, ASuccessorsChildrenAreHisLivingChildrenOfHisOwnNation)
{
    // The son counts; a dead daughter and the son serving no nation do not.
    AddFixturePerson(m_campaign, 10015, PC_NATION, 101, PERSON_JOB_GENERAL)->m_nFatherID = PC_RULER;
    m_campaign.SetOwnerPointers();
    m_campaign.ConvertLinkIDsToRealPointers();
    // She has the same father, nation and base as the son who counts, so being dead is the only
    // thing that can exclude her.
    P(10015).m_bAlive = false;
    CPersonList candidates;
    candidates.Add(&P(PC_RULER));
    CDDDlgSuccessorSel choice(candidates, m_campaign);
    // Three persons name the ruler as their father: 10011, 10014 and 10015. The second has no
    // nation and the third is dead, which leaves 1.
    EXPECT_EQ(Text(choice, PC_RULER + CDDDlgSuccessorSel::ID_CHILDREN), Number(1));
    // The candidate belongs to the campaign, so the list is emptied before it goes out of scope.
    candidates.Clear(false);
}
} // namespace portrait_confirmations_test
