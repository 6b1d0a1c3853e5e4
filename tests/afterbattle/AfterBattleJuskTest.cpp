// The results screen of the edition without a flag, without a window: the factory builds it, the
// commander's panel stands alone at the top centre with the others in a row centred under it, four
// figures stand under each portrait with their captions once at the left of the row, the tabs
// swap the sides' figures, and OK goes on by the game type (a network game to the connection
// screen).
#include "AfterBattleFixture.h"

#include "afterbattle/DDModeAfbtJusk.h"
#include "ui/TextBlock.h"

using namespace afbt;

namespace
{
constexpr DWORD JUSK = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;

struct AfterBattleJuskTest : AfterBattleTest
{
    // The record is made in the edition, so that its generals' faces are the edition's.
    CDDModeAfbtJusk* OpenJusk(SRecordChoice choice = {})
    {
        UseEdition(JUSK);
        return dynamic_cast<CDDModeAfbtJusk*>(Open(Record(choice)));
    }
    static const CTextBlock* TextBlock(int32_t nID) { return g_pCurrentMode->GetScene()->GetTextBlock(nID); }
    static bool Shown(int32_t nID)
    {
        const CTextBlock* pText = TextBlock(nID);
        return pText && pText->IsVisible();
    }
};

struct SJuskPanelCase
{
    int32_t n;
    int32_t nCount;
    CPoint2i expected;
};
} // namespace

TEST(AfterBattleJuskRules, PanelsStandInATreeCentredUnderTheCommander)
{
    const SJuskPanelCase cases[] = {
        {0, 1, {480, 52}},  {0, 7, {480, 52}},  {1, 2, {480, 225}}, {1, 3, {441, 225}},
        {2, 3, {518, 225}}, {1, 4, {403, 225}}, {2, 4, {480, 225}}, {3, 4, {557, 225}},
        {1, 5, {364, 225}}, {4, 5, {595, 225}}, {1, 12, {95, 225}}, {11, 12, {865, 225}},
    };
    for (const SJuskPanelCase& c : cases)
    {
        const CPoint2i at = CDDModeAfbtJusk::GetJuskPanelPosition(c.n, c.nCount);
        EXPECT_EQ(at.x, c.expected.x) << c.n << " of " << c.nCount;
        EXPECT_EQ(at.y, c.expected.y) << c.n << " of " << c.nCount;
    }
}

TEST(AfterBattleJuskRules, FigureCaptionsStandLeftOfTheRowOrAtTheScreensEdge)
{
    const int32_t cases[][2] = {{451, 351}, {130, 30}, {131, 31}, {129, 30}, {105, 30}, {20, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(CDDModeAfbtJusk::GetFigureCaptionX(c[0]), c[1]) << c[0];
    // The commander's wide portrait puts his figures further right than a general's.
    EXPECT_EQ(CDDModeAfbtJusk::GetFigureColumn(CPoint2i(480, 52), 0).x, 542);
    // ... and beside it, inside the header, not down among the divisions' icons.
    EXPECT_EQ(CDDModeAfbtJusk::GetFigureColumn(CPoint2i(480, 52), 0).y, 90);
    EXPECT_EQ(CDDModeAfbtJusk::GetFigureColumn(CPoint2i(441, 225), 1).x, 451);
    EXPECT_EQ(CDDModeAfbtJusk::GetFigureColumn(CPoint2i(441, 225), 1).y, 327);
}

TEST_F(AfterBattleJuskTest, ThreeDivisionsStandAsATreeWithTheirFigures)
{
    SRecordChoice choice;
    choice.ownDivisions = {0, 1, 2};
    choice.enemyDivisions = {0};
    CDDModeAfbtJusk* pScreen = OpenJusk(choice);
    ASSERT_NE(pScreen, nullptr);
    const CPoint2i portraits[] = {{480, 52}, {441, 225}, {518, 225}};
    for (int32_t d = 0; d < 3; ++d)
    {
        const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + d);
        ASSERT_NE(pPortrait, nullptr) << d;
        EXPECT_EQ(pPortrait->GetPosition().x, portraits[d].x) << d;
        EXPECT_EQ(pPortrait->GetPosition().y, portraits[d].y) << d;
    }
    // Division 1's figures: under its portrait, the casualties (killed 11 + lost 2) in the last row.
    const CTextBlock* pCasualties = TextBlock(CDDModeAfbtJusk::OWN_FIGURE_IDS[3] + 1);
    ASSERT_NE(pCasualties, nullptr);
    EXPECT_EQ(pCasualties->m_nX, 451 + 25);
    EXPECT_EQ(pCasualties->m_nY, 327 + 3 * 15);
    EXPECT_EQ(Text(CDDModeAfbtJusk::OWN_FIGURE_IDS[3] + 1), u"   13");
    EXPECT_EQ(Text(CDDModeAfbtJusk::OWN_FIGURE_IDS[3] + 2), u"   14");
    // The captions once, left of the row, shown with the own side; the enemy's hidden.
    for (int32_t row = 0; row < CDDModeAfbtJusk::FIGURE_ROWS; ++row)
    {
        const CTextBlock* pCaption = TextBlock(CDDModeAfbtJusk::OWN_FIGURE_CAPTION_IDS[row]);
        ASSERT_NE(pCaption, nullptr) << row;
        EXPECT_EQ(pCaption->m_nX, 351) << row;
        EXPECT_EQ(pCaption->m_nY, CDDModeAfbtJusk::FIGURE_CAPTION_Y + 15 * row) << row;
        EXPECT_TRUE(pCaption->IsVisible()) << row;
        EXPECT_TRUE(Shown(CDDModeAfbtJusk::OWN_FIGURE_IDS[row] + 2)) << row;
        EXPECT_FALSE(Shown(CDDModeAfbtJusk::ENEMY_FIGURE_IDS[row])) << row;
    }
    // The enemy has only the commander's division: figures, but no captions.
    for (int32_t nID : CDDModeAfbtJusk::ENEMY_FIGURE_CAPTION_IDS)
        EXPECT_EQ(TextBlock(nID), nullptr) << nID;
    EXPECT_EQ(Text(CDDModeAfbtJusk::ENEMY_FIGURE_IDS[3]), u"   12");

    // The enemy's tab swaps the figures; going back swaps them again.
    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    EXPECT_EQ(pScreen->GetCurrentTab(), CDDModeAfbt::TAB_ENEMY);
    for (int32_t row = 0; row < CDDModeAfbtJusk::FIGURE_ROWS; ++row)
    {
        EXPECT_TRUE(Shown(CDDModeAfbtJusk::ENEMY_FIGURE_IDS[row])) << row;
        EXPECT_FALSE(Shown(CDDModeAfbtJusk::OWN_FIGURE_IDS[row] + 1)) << row;
        EXPECT_FALSE(Shown(CDDModeAfbtJusk::OWN_FIGURE_CAPTION_IDS[row])) << row;
    }
    ClickSprite(Sprite(CDDModeAfbt::TAB_OWN));
    EXPECT_TRUE(Shown(CDDModeAfbtJusk::OWN_FIGURE_CAPTION_IDS[0]));
    EXPECT_FALSE(Shown(CDDModeAfbtJusk::ENEMY_FIGURE_IDS[0]));
}

TEST_F(AfterBattleJuskTest, CaptionsMoveToTheScreensEdgeForAWideRow)
{
    SRecordChoice choice;
    choice.ownDivisions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    ASSERT_NE(OpenJusk(choice), nullptr);
    // Twelve divisions start the row at x 95: its first figures at 105, too near the edge.
    const CDDSprite* pFirst = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + 1);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetPosition().x, 95);
    const CTextBlock* pCaption = TextBlock(CDDModeAfbtJusk::OWN_FIGURE_CAPTION_IDS[0]);
    ASSERT_NE(pCaption, nullptr);
    EXPECT_EQ(pCaption->m_nX, 30);
}

namespace
{
struct SJuskLeaveCase
{
    int32_t nGameType;
    bool bCampaign;
    int32_t nExpectedMode;
};
struct AfterBattleJuskLeaveTest : AfterBattleJuskTest, ::testing::WithParamInterface<SJuskLeaveCase>
{
};
} // namespace

TEST_P(AfterBattleJuskLeaveTest, OKGoesOnByTheGameType)
{
    const SJuskLeaveCase& c = GetParam();
    SRecordChoice choice;
    choice.nGameType = c.nGameType;
    choice.bCampaign = c.bCampaign;
    CDDModeAfbtJusk* pScreen = OpenJusk(choice);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->GetNextMode(), c.nExpectedMode);
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(c.nExpectedMode));
}

// A network game returns to where its players met, not to the main menu; a mission or a campaign
// engagement without its campaign cannot go on and returns to the menu.
INSTANTIATE_TEST_SUITE_P(GameTypes, AfterBattleJuskLeaveTest,
                         ::testing::Values(SJuskLeaveCase{0, true, MODE_MENU}, SJuskLeaveCase{1, true, MODE_WRLD},
                                           SJuskLeaveCase{1, false, MODE_MENU}, SJuskLeaveCase{2, false, MODE_MCONN},
                                           SJuskLeaveCase{3, true, MODE_MISSION}, SJuskLeaveCase{3, false, MODE_MENU},
                                           SJuskLeaveCase{4, true, MODE_TOURNAMENT}));
