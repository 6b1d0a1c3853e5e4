// The results screen of the edition without a flag, without a window: the factory builds it, the
// commander's panel stands alone at the top centre with the others in a row centred under it, four
// figures stand under each portrait with their captions once at the left of the row, the tabs
// swap the sides' figures, and OK goes on by the game type (a network game to the connection
// screen).
#include "AfterBattleFixture.h"

#include "afterbattle/DDModeAfbtJusk.h"
#include "campaign/WorldArmy.h"
#include "campaign/WrldInfluenceMap.h"
#include "dialogs/DDDlgConfirm.h"
#include "persons/PersonRecordList.h"
#include "persons/SpecialItem.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/MultiSetupArmy.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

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

TEST_F(AfterBattleJuskTest, TheMedalsFollowTheMeritWithOrWithoutACampaignTheItemsNeedOne)
{
    for (const auto& [nGameType, bCampaign] : {std::pair{CDDModeAfbt::GAME_TYPE_CAMPAIGN, true}, std::pair{0, false},
                                               std::pair{CDDModeAfbt::GAME_TYPE_NETWORK, false}})
    {
        SRecordChoice choice;
        choice.nGameType = nGameType;
        choice.bCampaign = bCampaign;
        choice.nMeritScore = 25000;
        CDDModeAfbtJusk* pScreen = OpenJusk(choice);
        ASSERT_NE(pScreen, nullptr) << nGameType;
        EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 5) << nGameType;
        EXPECT_NE(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 4), nullptr) << nGameType;
        // The next game type's screen opens afresh: this one goes with its record.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

TEST_F(AfterBattleJuskTest, TheGeneralTreesLinesJoinTheRowTowardTheCommandersColumn)
{
    CDDModeAfbtJusk* pScreen = OpenJusk();
    ASSERT_NE(pScreen, nullptr);
    const CBattleResultsArmy& own = pScreen->GetAfbtInfo().m_OwnResults;
    const int32_t nCount =
        static_cast<int32_t>(std::count_if(std::begin(own.m_apDivisionResults), std::end(own.m_apDivisionResults),
                                           [](const auto* pDivision) { return pDivision; }));
    ASSERT_GE(nCount, 3);
    const CPoint2i commander = CDDModeAfbtJusk::GetJuskPanelPosition(0, nCount);
    EXPECT_EQ(Sprite(CDDModeAfbtJusk::TREE_PIECE_IDS[0]), nullptr) << "the commander has no line above him";
    int32_t n = 0;
    int32_t nLeft = 0;
    int32_t nRight = 0;
    for (int32_t s = 0; s < CAfbtInfo::DIVISIONS; ++s)
    {
        if (!own.m_apDivisionResults[s])
            continue;
        const CPoint2i at = CDDModeAfbtJusk::GetJuskPanelPosition(n++, nCount);
        if (s == 0)
            continue;
        const CDDSprite* pPiece = Sprite(CDDModeAfbtJusk::TREE_PIECE_IDS[0] + s);
        ASSERT_NE(pPiece, nullptr) << s;
        EXPECT_EQ(pPiece->GetPosition(), at + CPoint2i(32, -22)) << s;
        EXPECT_TRUE(pPiece->IsVisible()) << "the own tree is shown first";
        const CDDSprite* pRight = Sprite(CDDModeAfbtJusk::TREE_RIGHT_LINE_IDS[0] + s);
        const CDDSprite* pLeft = Sprite(CDDModeAfbtJusk::TREE_LEFT_LINE_IDS[0] + s);
        EXPECT_EQ(pRight != nullptr, at.x < commander.x) << s;
        EXPECT_EQ(pLeft != nullptr, at.x > commander.x) << s;
        if (pRight)
        {
            EXPECT_EQ(pRight->GetPosition(), at + CPoint2i(35, -22)) << s;
        }
        if (pLeft)
        {
            EXPECT_EQ(pLeft->GetPosition(), at + CPoint2i(-42, -22)) << s;
        }
        nLeft += pRight ? 1 : 0;
        nRight += pLeft ? 1 : 0;
    }
    EXPECT_GT(nLeft, 0);
    EXPECT_GT(nRight, 0);
    // The enemy's tree waits hidden for its tab.
    for (int32_t s = 1; s < CAfbtInfo::DIVISIONS; ++s)
    {
        if (const CDDSprite* pPiece = Sprite(CDDModeAfbtJusk::TREE_PIECE_IDS[2] + s))
        {
            EXPECT_FALSE(pPiece->IsVisible()) << s;
        }
    }
}

TEST_F(AfterBattleJuskTest, ANetworkBattlesOKTakesTheSurvivorsAndTheScoreIntoTheArmyProfile)
{
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_NETWORK;
    choice.bCampaign = false;
    choice.nMeritScore = 1800;
    choice.bVictory = 0;
    UseEdition(JUSK);
    CAfbtInfo* pRecord = Record(choice);
    // Division 3's leader fell: he does not come to the next lobby.
    pRecord->m_OwnResults.m_apDivisionResults[3]->m_bCommanderFallen = 1;
    ASSERT_NE(Open(pRecord), nullptr);
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    ASSERT_TRUE(IsPending(MODE_MCONN));
    auto pGenerals = std::make_unique<CPersonRecordList>();
    CPersonList& generals = pGenerals->m_List;
    CMultiSetupArmy profile(std::move(pGenerals));
    CFileStream in;
    ASSERT_TRUE(FILE_OpenFile(in, CMultiSetupArmy::FILE_ID, "rb"));
    ASSERT_TRUE(profile.Read(in));
    std::vector<int32_t> ids;
    for (const CPerson* pGeneral : generals)
        ids.push_back(pGeneral->GetID());
    EXPECT_EQ(ids, (std::vector<int32_t>{OWN_LORD, OWN_LORD + 7})) << "the generals of divisions 0 and 7";
    EXPECT_EQ(profile.m_nBonusGold, 1800);
    EXPECT_TRUE(profile.m_bBonusGoldPending);
    EXPECT_EQ(profile.m_anReserved[CMultiSetupArmy::DEFEATS], 1);
}

TEST_F(AfterBattleJuskTest, TheArmysMeritIsTheSumOfItsDivisionsOnce)
{
    UseEdition(JUSK);
    CAfbtInfo* pRecord = Record();
    // A merit the army's record came with is not the battle's: the divisions' are summed anew.
    pRecord->m_OwnResults.m_Reward.m_anCounters[0] = 999;
    pRecord->m_aEnemyResults[0].m_Reward.m_anCounters[0] = 999;
    ASSERT_NE(Open(pRecord), nullptr);
    const CAfbtInfo& info = dynamic_cast<CDDModeAfbt*>(g_pCurrentMode)->GetAfbtInfo();
    for (const CBattleResultsArmy* pArmy : {&info.m_OwnResults, &info.m_aEnemyResults[0]})
    {
        int32_t nDivisionCounts = 0;
        for (const CBattleResultsDiv* pDivision : pArmy->m_apDivisionResults)
            if (pDivision)
                nDivisionCounts += pDivision->m_Reward.m_anCounters[0];
        EXPECT_EQ(pArmy->m_Reward.m_anCounters[0], nDivisionCounts);
    }
}

TEST_F(AfterBattleJuskTest, OKWaitsForTheMovieOfACampaignEngagementOrAMission)
{
    for (int32_t nGameType : {CDDModeAfbt::GAME_TYPE_CAMPAIGN, CDDModeAfbt::GAME_TYPE_MISSION})
    {
        SRecordChoice choice;
        choice.nGameType = nGameType;
        CDDModeAfbtJusk* pScreen = OpenJusk(choice);
        ASSERT_NE(pScreen, nullptr);
        // The tree holds one movie, of the edition the program runs.
        UseEdition(GAME_EDITION_FLAGS);
        ASSERT_TRUE(pScreen->PlayMovie(FILEID_MOVIE_INTRO, false));
        UseEdition(JUSK);
        ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
        EXPECT_FALSE(g_pCurrentMode->IsModeChangePending()) << "game type " << nGameType << ": the movie plays on";
        pScreen->StopMovie();
        // The next game type's screen opens afresh: this one goes with its record.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

TEST_F(AfterBattleJuskTest, ANetworkCommanderOfNoNationFliesTheNationsOfTheArmyProfile)
{
    UseEdition(JUSK);
    {
        CMultiSetupArmy profile(std::make_unique<CPersonRecordList>());
        profile.m_nNation = 7;
        profile.m_otherNations.Add(9);
        CFileStream out;
        ASSERT_TRUE(FILE_OpenFile(out, CMultiSetupArmy::FILE_ID, "wb"));
        ASSERT_TRUE(profile.Write(out));
    }
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_NETWORK;
    choice.bCampaign = false;
    CAfbtInfo* pRecord = Record(choice);
    pRecord->m_OwnPersons.FindByID(OWN_LORD)->m_nNationID = 0;
    pRecord->m_aEnemyPersons[0].FindByID(ENEMY_LORD)->m_nNationID = -1;
    ASSERT_NE(Open(pRecord), nullptr);
    // Each tab shows the banner of the profile's nation: its picture's pixels are that banner's.
    const struct
    {
        int32_t nSet;
        const char* pBanner;
    } tabs[] = {{547, "images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner007.bmp"},
                {548, "images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner009.bmp"}};
    for (const auto& tab : tabs)
    {
        const CDDImageSet* pSet = g_pCurrentMode->GetScene()->GetImageSet(tab.nSet);
        ASSERT_TRUE(pSet && pSet->GetImage()) << tab.pBanner;
        CMyImage banner;
        ASSERT_EQ(banner.LoadBmp(FILE_GetPath(tab.pBanner).c_str()), 0) << tab.pBanner;
        ASSERT_EQ(banner.GetWidth(), pSet->GetImage()->GetWidth());
        EXPECT_EQ(banner.GetPixelColor(banner.GetWidth() / 6, 20),
                  pSet->GetImage()->GetPixelColor(banner.GetWidth() / 6, 20))
            << tab.pBanner;
    }
}

TEST(AfterBattleJuskRules, ItemButtonsStandFourInTheFirstRowThenThree)
{
    // Buttons 30 x 20: 35 pixels to the next, 25 to the next row.
    const CPoint2i expected[] = {{720, 460}, {755, 460}, {790, 460}, {825, 460},
                                 {720, 485}, {755, 485}, {790, 485}, {720, 510}};
    for (int32_t i = 0; i < 8; ++i)
    {
        const CPoint2i at = CDDModeAfbtJusk::GetItemButtonPosition(i, 30, 20);
        EXPECT_EQ(at.x, expected[i].x) << i;
        EXPECT_EQ(at.y, expected[i].y) << i;
    }
    EXPECT_EQ(CDDModeAfbtJusk::GetItemButtonPicture("images\\cmn\\sword01.bmp"), "images\\cmn\\sword01Mini.bmp");
    EXPECT_EQ(CDDModeAfbtJusk::GetItemButtonPicture("abc"), "Mini.bmp");
}

namespace
{
// Items of the fallen after a battle: how many the enemy's second general and the own side's
// third general carried when they fell, and whether the own army stands in a castle's area.
struct SJuskItemCase
{
    const char* pName;
    int32_t nGameType;
    BYTE bVictory;
    int32_t nEnemyItems;
    int32_t nOwnItems;
    bool bCastle;
    int32_t nExpectedRewards;
};
constexpr int32_t JUSK_SITE_CASTLE = 16;
constexpr int32_t JUSK_FIRST_ENEMY_ITEM = 40;
constexpr int32_t JUSK_FIRST_OWN_ITEM = 70;
} // namespace

TEST_F(AfterBattleJuskTest, TheFallensItemsAreWonLostOrLeftAtTheBattleSite)
{
    const SJuskItemCase cases[] = {
        {"victory, three enemy items", 1, 1, 3, 0, false, 3},
        {"victory, eight enemy items: five chosen", 1, 1, 8, 0, false, 5},
        {"victory, nobody's items", 1, 1, 0, 0, true, 0},
        {"victory, the own fallen's items at the site", 1, 1, 2, 6, true, 2},
        {"victory, no castle around the army", 1, 1, 2, 6, false, 2},
        {"defeat, both sides' items at the site", 1, 0, 4, 4, true, 0},
        {"defeat in a mission: all lost", 3, 0, 4, 4, true, 0},
        {"network battle: nothing changes", 2, 1, 4, 4, true, 0},
    };
    for (const SJuskItemCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        SRecordChoice choice;
        choice.nGameType = c.nGameType;
        choice.bVictory = c.bVictory;
        UseEdition(JUSK);
        CAfbtInfo* pRecord = Record(choice);
        CCampaignData& campaign = *pRecord->m_pCampaignData;
        CPerson* pEnemyFallen = pRecord->m_aEnemyPersons[0].FindByID(ENEMY_LORD + 1);
        CPerson* pOwnFallen = pRecord->m_OwnPersons.FindByID(OWN_LORD + 3);
        ASSERT_TRUE(pEnemyFallen && pOwnFallen);
        pEnemyFallen->m_bAlive = false;
        pOwnFallen->m_bAlive = false;
        std::vector<CSpecialItem*> enemyItems, ownItems;
        for (int32_t i = 0; i < c.nEnemyItems + c.nOwnItems; ++i)
        {
            auto* pItem = new CSpecialItem;
            const bool bEnemy = i < c.nEnemyItems;
            pItem->m_nType = bEnemy ? JUSK_FIRST_ENEMY_ITEM + i : JUSK_FIRST_OWN_ITEM + i;
            pItem->m_nOwnerID = bEnemy ? pEnemyFallen->m_nID : pOwnFallen->m_nID;
            campaign.m_SpecialItemList.Add(pItem);
            (bEnemy ? enemyItems : ownItems).push_back(pItem);
        }
        // An item of a living general is never touched.
        auto* pKept = new CSpecialItem;
        pKept->m_nType = 99;
        pKept->m_nOwnerID = ENEMY_LORD;
        campaign.m_SpecialItemList.Add(pKept);
        if (c.bCastle)
        {
            // One city, so that every cell of the map is its castle's.
            campaign.m_PathMapInfo.Init(600, 400, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
            ASSERT_TRUE(campaign.m_InfluenceMap.Init(&campaign.m_PathMapInfo, &campaign.m_NationList,
                                                     {{JUSK_SITE_CASTLE, CPoint2i(100, 100)}}));
            campaign.m_InfluenceMap.AssignCellOwners();
            CWorldArmy* pArmy = campaign.CreateWorldArmy(7);
            ASSERT_NE(pArmy, nullptr);
            pArmy->AddOfficer(campaign.FindPerson(OWN_LORD), true, false);
            pArmy->m_ptPosition = CPoint2i(300, 200);
        }
        CDDModeAfbtJusk* pScreen = dynamic_cast<CDDModeAfbtJusk*>(Open(pRecord));
        ASSERT_NE(pScreen, nullptr);

        const CSpecialItemList& rewards = pScreen->GetRewardItems();
        ASSERT_EQ(rewards.GetCount(), c.nExpectedRewards);
        std::set<int32_t> rewardTypes;
        for (int32_t i = 0; i < rewards.GetCount(); ++i)
        {
            EXPECT_EQ(rewards.GetAt(i)->m_nNationID, 1);
            EXPECT_EQ(rewards.GetAt(i)->m_nOwnerID, -1);
            rewardTypes.insert(rewards.GetAt(i)->m_nType);
        }
        EXPECT_EQ(static_cast<int32_t>(rewardTypes.size()), c.nExpectedRewards);
        // The enemy's items not won keep their dead owner after a victory.
        if (c.bVictory && c.nGameType != 2)
        {
            for (CSpecialItem* pItem : enemyItems)
            {
                if (!rewardTypes.count(pItem->m_nType))
                {
                    EXPECT_EQ(pItem->m_nOwnerID, pEnemyFallen->m_nID) << pItem->m_nType;
                }
            }
        }
        // The rest of the fallen's items: untouched in a network battle or without a castle, all
        // lost after a mission's defeat, else lost or left at the site's castle, both seen.
        std::vector<CSpecialItem*> scattered = ownItems;
        if (!c.bVictory)
            scattered.insert(scattered.end(), enemyItems.begin(), enemyItems.end());
        int32_t nLost = 0, nLeft = 0;
        for (CSpecialItem* pItem : scattered)
        {
            const bool bUntouched = pItem->m_nOwnerID != -1;
            if (c.nGameType == 2 || !c.bCastle)
            {
                EXPECT_TRUE(bUntouched) << pItem->m_nType;
                continue;
            }
            EXPECT_FALSE(bUntouched) << pItem->m_nType;
            EXPECT_EQ(pItem->m_nNationID, -1) << pItem->m_nType;
            (pItem->m_nCastleID == JUSK_SITE_CASTLE ? nLeft : nLost) += 1;
            if (pItem->m_nCastleID != JUSK_SITE_CASTLE)
            {
                EXPECT_EQ(pItem->m_nCastleID, -1) << pItem->m_nType;
            }
        }
        if (c.nGameType == 3)
        {
            EXPECT_EQ(nLeft, 0);
        }
        else if (c.bCastle && scattered.size() >= 6 && c.nGameType != 2)
        {
            EXPECT_TRUE(nLost > 0 && nLeft > 0) << nLost << " lost, " << nLeft << " left";
        }
        EXPECT_EQ(pKept->m_nOwnerID, ENEMY_LORD);

        // Each item won is a button under the caption, shown with the own side.
        const CDDSpriteList& buttons = pScreen->GetSpriteList(CDDModeAfbt::LIST_ITEMS);
        ASSERT_EQ(buttons.GetCount(), c.nExpectedRewards);
        int32_t i = 0;
        for (const CDDSprite* pButton : buttons)
        {
            EXPECT_EQ(pButton->m_nID, CDDModeAfbt::SPRITE_FIRST_ITEM + i);
            EXPECT_EQ(pButton->m_nUserData1, rewards.GetAt(i)->m_nType);
            EXPECT_TRUE(pButton->IsVisible());
            const CPoint2i at = CDDModeAfbtJusk::GetItemButtonPosition(i, pButton->m_nWidth, pButton->m_nHeight);
            EXPECT_EQ(pButton->GetPosition().x, at.x);
            EXPECT_EQ(pButton->GetPosition().y, at.y);
            ++i;
        }
        EXPECT_EQ(TextBlock(CDDModeAfbt::TEXT_ITEMS) != nullptr, c.nExpectedRewards > 0);
        if (c.nExpectedRewards > 0)
        {
            EXPECT_TRUE(Shown(CDDModeAfbt::TEXT_ITEMS));
            ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
            EXPECT_FALSE(Shown(CDDModeAfbt::TEXT_ITEMS));
            EXPECT_FALSE((*buttons.begin())->IsVisible());
        }
        // No list dialog: the items stand on the screen.
        EXPECT_EQ(pScreen->GetDialog(), nullptr);
        // Put away as the mode change puts a screen away, for the next case.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

// A general below five stars is asked about every medal, one of this battle or not; one with five
// is asked once, and the asking counts as his medal of the battle even when the answer is no.
TEST_F(AfterBattleJuskTest, MedalsGoToAGeneralUntilHeHasFiveStars)
{
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_CAMPAIGN;
    choice.nMeritScore = 25000;
    CDDModeAfbtJusk* pScreen = OpenJusk(choice);
    ASSERT_NE(pScreen, nullptr);
    ASSERT_EQ(pScreen->GetRewardCount(), 5);
    CPerson* pThree = pScreen->GetAfbtInfo().m_OwnPersons.FindByID(OWN_LORD + 3);
    CPerson* pFive = pScreen->GetAfbtInfo().m_OwnPersons.FindByID(OWN_LORD + 7);
    ASSERT_TRUE(pThree && pFive);
    pThree->GetReward().m_nStars = 3;
    pFive->GetReward().m_nStars = 5;
    int32_t nNextMedal = CDDModeAfbt::SPRITE_FIRST_REWARD;
    // Drops the next medal on the general of own division d; the dialog it opens, if any.
    auto drop = [&](int32_t d)
    {
        const CDDSprite* pMedal = Sprite(nNextMedal);
        const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + d);
        const CPoint2i from(pMedal->m_nX + pMedal->m_nWidth / 2, pMedal->m_nY + pMedal->m_nHeight * 2 / 3);
        const CPoint2i to(pPortrait->m_nX + 20, pPortrait->m_nY + 20);
        Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
        Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        return pScreen->GetDialog();
    };
    auto answer = [&](bool bYes)
    {
        ClickSprite(pScreen->GetDialog()->GetSprite(bYes ? CONFIRM_ID_BUTTON_YES : CONFIRM_ID_BUTTON_NO));
        PassFrames(3);
        ASSERT_EQ(pScreen->GetDialog(), nullptr) << (bYes ? "yes" : "no");
        if (bYes)
            ++nNextMedal;
    };
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(drop(3)), nullptr);
    answer(true);
    EXPECT_EQ(pThree->GetRewardStars(), 4);
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(drop(3)), nullptr) << "a second medal of the battle is asked about";
    answer(true);
    EXPECT_EQ(pThree->GetRewardStars(), 5);
    EXPECT_EQ(dynamic_cast<CDDDlgConfirm*>(drop(3)), nullptr) << "five stars and a medal of this battle";
    EXPECT_NE(pScreen->GetDialog(), nullptr);
    Click(400, 300);
    PassFrames(3);

    // Five stars, no medal yet: asked; a no still counts, so the next medal is refused.
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(drop(7)), nullptr);
    EXPECT_EQ(pFive->GetReward().GetBattleStars(), 1);
    answer(false);
    EXPECT_EQ(pFive->GetRewardStars(), 5);
    EXPECT_EQ(dynamic_cast<CDDDlgConfirm*>(drop(7)), nullptr);
    EXPECT_NE(pScreen->GetDialog(), nullptr);
    Click(400, 300);
    PassFrames(3);
    EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 3);
}

// A general who fell carries a red cross over his portrait, which shows and hides with his side,
// and a right click on it opens his card as a click on the portrait does.
TEST_F(AfterBattleJuskTest, AFallenGeneralsPortraitCarriesACross)
{
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_CAMPAIGN;
    choice.ownDivisions = {0, 1, 2};
    UseEdition(JUSK);
    CAfbtInfo* pRecord = Record(choice);
    pRecord->m_OwnResults.m_apDivisionResults[2]->m_bCommanderFallen = 1;
    CDDModeAfbtJusk* pScreen = dynamic_cast<CDDModeAfbtJusk*>(Open(pRecord));
    ASSERT_NE(pScreen, nullptr);
    const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + 2);
    const CDDSprite* pCross = Sprite(CDDModeAfbtJusk::SPRITE_FIRST_KILLED_MARKER + 2);
    ASSERT_TRUE(pPortrait && pCross);
    EXPECT_EQ(Sprite(CDDModeAfbtJusk::SPRITE_FIRST_KILLED_MARKER + 1), nullptr);
    EXPECT_EQ(pCross->GetPosition().x, pPortrait->GetPosition().x - 5);
    EXPECT_EQ(pCross->GetPosition().y, pPortrait->GetPosition().y);
    EXPECT_TRUE(pCross->IsVisible());
    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    EXPECT_FALSE(pCross->IsVisible());
    ClickSprite(Sprite(CDDModeAfbt::TAB_OWN));
    EXPECT_TRUE(pCross->IsVisible());
    const CPoint2i at(pCross->m_nX + pCross->m_nWidth / 2, pCross->m_nY + pCross->m_nHeight / 2);
    Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
    EXPECT_NE(pScreen->GetDialog(), nullptr) << "no card for the fallen general";
}

// A division's page of battalions shows while the mouse rests on its general in the tree and goes
// when it leaves: a row per battalion by its slot, the commander's portrait (crossed when he fell),
// the units as icons (a ten-icon per ten, one per unit; the lost crossed in black) and the counts.
TEST_F(AfterBattleJuskTest, ADivisionsPageShowsWhileTheMouseRestsOnItsGeneral)
{
    SRecordChoice choice;
    choice.ownDivisions = {0, 1, 2};
    UseEdition(JUSK);
    CAfbtInfo* pRecord = Record(choice);
    CBattleResultsDiv* pDivision = pRecord->m_OwnResults.m_apDivisionResults[1];
    // Battalions in slots 0 and 2; slot 1 empty. Heavy infantry: 23 standing, 10 lost, none killed.
    for (int32_t k : {0, 2})
    {
        auto* pBattalion = new CBattleResults;
        pBattalion->m_pCommander = pRecord->m_OwnPersons.FindByID(OWN_LORD + (k == 0 ? 1 : 2));
        pBattalion->m_nUnitKind = 1;
        pBattalion->m_nSurvivors = 23;
        pBattalion->m_nLost = 10;
        pBattalion->m_bCommanderFallen = k == 2;
        pDivision->m_apBattalionResults[k] = pBattalion;
    }
    CDDModeAfbtJusk* pScreen = dynamic_cast<CDDModeAfbtJusk*>(Open(pRecord));
    ASSERT_NE(pScreen, nullptr);
    const int32_t s = 1;
    CDDSprite* pRow0 = Sprite(114 + 4 * s + 0);
    CDDSprite* pRow2 = Sprite(114 + 4 * s + 2);
    ASSERT_TRUE(pRow0 && pRow2);
    EXPECT_EQ(Sprite(114 + 4 * s + 1), nullptr);
    EXPECT_EQ(pRow0->GetPosition().x, 232);
    EXPECT_EQ(pRow2->GetPosition().x, 298);
    EXPECT_EQ(pRow2->GetPosition().y - pRow0->GetPosition().y, 2 * 72);
    // The icons of row 0: two tens and three ones standing, one ten lost with its black cross.
    const int32_t w = 80 * s;
    for (int32_t i = 0; i < 6; ++i)
        ASSERT_NE(Sprite(516 + w + i), nullptr) << i;
    const CDDSprite* pFirstTen = Sprite(516 + w);
    const CDDSprite* pSecondTen = Sprite(516 + w + 1);
    const CDDSprite* pFirstOne = Sprite(516 + w + 2);
    const CDDSprite* pLostTen = Sprite(516 + w + 5);
    EXPECT_EQ(pFirstTen->GetPosition().x, 360);
    EXPECT_EQ(pSecondTen->GetPosition().x, 360 + pFirstTen->m_nWidth - 35);
    EXPECT_EQ(pFirstOne->GetPosition().x, 360 + 2 * (pFirstTen->m_nWidth - 35) + 5);
    EXPECT_EQ(pFirstOne->GetPosition().y, pFirstTen->GetPosition().y + 10);
    EXPECT_NE(Sprite(17020 + w + 5), nullptr) << "the lost ten has no cross";
    EXPECT_EQ(Sprite(17020 + w + 4), nullptr) << "a standing unit is crossed";
    EXPECT_EQ(Sprite(9019 + w + 5), nullptr);
    // The row's icons continue the counter: row 2 starts after row 0's six icons.
    EXPECT_NE(Sprite(516 + w + 6), nullptr);
    EXPECT_EQ(Sprite(516 + w + 12), nullptr);
    // The fallen commander of row 2 carries the cross.
    EXPECT_NE(Sprite(8618 + 4 * s + 2), nullptr);
    EXPECT_EQ(Sprite(8618 + 4 * s + 0), nullptr);
    EXPECT_EQ(Text(646 + 12 * s + 1), u"Lost     10");

    EXPECT_FALSE(pRow0->IsVisible());
    const CDDSprite* pGeneral = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + s);
    ASSERT_NE(pGeneral, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pGeneral->m_nX + 20, pGeneral->m_nY + 20));
    EXPECT_EQ(pScreen->GetCurrentDivisionPanel(0), s);
    EXPECT_TRUE(pRow0->IsVisible());
    EXPECT_TRUE(pLostTen->IsVisible());
    EXPECT_TRUE(Shown(646 + 12 * s));
    Send(WM_MOUSEMOVE, 0, At(1000, 600));
    EXPECT_EQ(pScreen->GetCurrentDivisionPanel(0), -1);
    EXPECT_FALSE(pRow0->IsVisible());
    EXPECT_FALSE(Shown(646 + 12 * s));
    // The enemy's tab: an own general's place shows no own page.
    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    Send(WM_MOUSEMOVE, 0, At(pGeneral->m_nX + 20, pGeneral->m_nY + 20));
    EXPECT_EQ(pScreen->GetCurrentDivisionPanel(0), -1);
}

// The ruler's portrait carries the ruling family's mark, a general outside the family none, and
// a network game's generals no family mark at all.
TEST_F(AfterBattleJuskTest, TheRulersPortraitCarriesTheFamilyMark)
{
    for (int32_t nGameType : {CDDModeAfbt::GAME_TYPE_CAMPAIGN, CDDModeAfbt::GAME_TYPE_NETWORK})
    {
        SCOPED_TRACE(nGameType);
        SRecordChoice choice;
        choice.nGameType = nGameType;
        UseEdition(JUSK);
        CAfbtInfo* pRecord = Record(choice);
        pRecord->m_OwnPersons.FindByID(OWN_LORD)->m_dwJob = PERSON_JOB_RULER;
        ASSERT_NE(Open(pRecord), nullptr);
        // The lord's portrait is 13, its icon base 6; the general of division 3 is 16 (base 9).
        const CDDSprite* pRulerMark = Sprite(CDDModeAfbtJusk::FAMILY_MARK_SPRITES[0] + 6);
        if (nGameType == CDDModeAfbt::GAME_TYPE_NETWORK)
        {
            EXPECT_EQ(pRulerMark, nullptr);
        }
        else
        {
            ASSERT_NE(pRulerMark, nullptr);
            EXPECT_TRUE(pRulerMark->IsDescendantOf(Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT)));
            EXPECT_TRUE(pRulerMark->IsVisible());
        }
        for (int32_t nMark : CDDModeAfbtJusk::FAMILY_MARK_SPRITES)
            EXPECT_EQ(Sprite(nMark + 9), nullptr) << nMark;
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}
