// The world map's notices in a real window over the data tree's own pictures: the campaign raises
// one event of each kind a month can raise (a disloyal general leaves for the enemy, a citizen and
// a daughter married abroad present items, a notable enemy falls, one of the player's notables is
// taken, a castle rises and comes over to the player, a child is born to his ruler) and the map
// shows their notices one by one in that order, each put away by the player. The pictures are saved
// in <build>/tests/screenshots/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaigndialogs/PersonNameLookup.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/ArmyOrder.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "events/DlgAINinjaMissionResult.h"
#include "events/DlgBabyBorn.h"
#include "events/DlgCannotJoinArmy.h"
#include "events/DlgCapitalMoved.h"
#include "events/DlgGeneralEvent.h"
#include "events/DlgMoraleBoost.h"
#include "events/DlgNationColorChange.h"
#include "events/DlgNationEliminated.h"
#include "events/DlgNewNation.h"
#include "events/DlgPersonDeath.h"
#include "events/DlgRebellion.h"
#include "events/DlgSpecialItem.h"
#include "events/DlgStoryEvent.h"
#include "frontend/NewCampaign.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "support/PersonSheetRows.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int32_t NOTICES_CAMPAIGN = 0;
constexpr int32_t NOTICES_PLAYER = 1;
constexpr int32_t NOTICES_ENEMY = 2;

struct EventNoticesWindowTest : TGameWindowTest<FrontendTest>
{
    // The persons' names as the program's start-up looks them up.
    void SetUp() override
    {
        TGameWindowTest<FrontendTest>::SetUp();
        GAME_InstallPersonNameLookup();
    }
    void TearDown() override
    {
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        TGameWindowTest<FrontendTest>::TearDown();
    }
    // The start campaign's world map for the player, as the game starts it, with the help pages
    // read and the opening dialog put away; with bDropQueued the notices the start queued go too.
    // Null when the map did not open.
    CDDModeWrld* OpenQuietMap(bool bDropQueued)
    {
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(NOTICES_CAMPAIGN);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, NOTICES_PLAYER, 2);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, NOTICES_CAMPAIGN);
        if (GAME_Init(pRecord, MODE_WRLD) < 0)
            return nullptr;
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        if (!pMap)
            return nullptr;
        if (bDropQueued)
        {
            for (CDDDialog* pDialog : pMap->m_DialogQueue)
                delete pDialog;
            pMap->m_DialogQueue.clear();
        }
        Play(3);
        while (Dialog())
            g_pCurrentMode->CloseDialog();
        return pMap;
    }
    // The first person of the nation who is at home with the job, not its ruler.
    static CPerson* FindAtHome(CCampaignData& campaign, int32_t nNationID, int32_t dwJob)
    {
        for (CPerson* pPerson : campaign.GetPersonList())
            if (pPerson && pPerson->m_bAlive && pPerson->GetNationID() == nNationID && pPerson->GetJob() == dwJob &&
                pPerson->m_nWorldArmyID == -1 && pPerson->GetCastle() && pPerson->IsAdult())
                return pPerson;
        return nullptr;
    }
    // An army of one free general of the nation's capital, formed by the castle's own order; null
    // when the capital has no such general.
    static CWorldArmy* FormArmyAtCapital(CCampaignData& campaign, int32_t nNationID)
    {
        CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(nNationID);
        if (!pCapital)
            return nullptr;
        for (CPerson* pPerson : pCapital->m_GeneralList)
            if (pPerson && pPerson->GetJob() == PERSON_JOB_GENERAL && !pCapital->MustCommandArmy(*pPerson) &&
                pCapital->GetArmyJoinFlags(*pPerson, nullptr) == ARMY_JOIN_FREE)
            {
                SArmyOrder order;
                order.officers = {{pPerson->GetID(), 0, 1}};
                order.nMarshalID = pPerson->GetID();
                CWorldArmy* pArmy = nullptr;
                return pCapital->FormArmy(order, &pArmy) == EArmyOrderResult::Done ? pArmy : nullptr;
            }
        return nullptr;
    }
    // What the open notice is, by its class and kind.
    static std::string Describe(CDDDialog* pDialog)
    {
        if (auto* pGift = dynamic_cast<CDlgSpecialItem*>(pDialog))
            return pGift->m_pPerson ? "item from her" : "item";
        if (auto* pEvent = dynamic_cast<CDlgGeneralEvent*>(pDialog))
            return "general event " + std::to_string(pEvent->GetKind());
        if (auto* pDeath = dynamic_cast<CDlgPersonDeath*>(pDialog))
            return pDeath->IsCaptureNotice() ? "captured" : "death " + std::to_string(pDeath->GetCause());
        if (dynamic_cast<CDlgRebellion*>(pDialog))
            return "rebellion";
        if (dynamic_cast<CDlgBabyBorn*>(pDialog))
            return "birth";
        if (dynamic_cast<CDlgNewNation*>(pDialog))
            return "new nation";
        if (dynamic_cast<CDlgNationColorChange*>(pDialog))
            return "colour";
        if (dynamic_cast<CDlgCapitalMoved*>(pDialog))
            return "capital moved";
        if (dynamic_cast<CDlgNationEliminated*>(pDialog))
            return "eliminated";
        if (dynamic_cast<CDlgAINinjaMissionResult*>(pDialog))
            return "agents";
        if (auto* pStory = dynamic_cast<CDlgStoryEvent*>(pDialog))
            return "story event " + std::to_string(pStory->GetTextCount());
        return pDialog ? "another dialog" : "none";
    }
};
} // namespace

TEST_F(EventNoticesWindowTest, TheMonthsNoticesComeOneByOneInTheOrderRaised)
{
    CDDModeWrld* pMap = OpenQuietMap(true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CNation& player = *campaign.FindNation(NOTICES_PLAYER);
    CNation& enemy = *campaign.FindNation(NOTICES_ENEMY);
    player.m_setAtWar.insert(NOTICES_ENEMY);
    enemy.m_setAtWar.insert(NOTICES_PLAYER);

    // A disloyal listed general leaves; the nation's people present what lies in its castles.
    CPerson* pDeserter = FindAtHome(campaign, NOTICES_PLAYER, PERSON_JOB_GENERAL);
    ASSERT_NE(pDeserter, nullptr);
    pDeserter->m_bListed = true;
    pDeserter->m_nLoyalty = 5;
    ASSERT_TRUE(campaign.TryGeneralLeaves(player));
    ASSERT_TRUE(campaign.TryCitizenGift(player, 0));
    // Peace again, and a daughter of the ruler married into the other nation sends a gift.
    player.m_setAtWar.erase(NOTICES_ENEMY);
    enemy.m_setAtWar.erase(NOTICES_PLAYER);
    CPerson* pDaughter = FindAtHome(campaign, NOTICES_ENEMY, PERSON_JOB_GENERAL);
    ASSERT_NE(pDaughter, nullptr);
    pDaughter->m_nFatherID = player.GetRulerID(false);
    pDaughter->m_bMale = 0;
    pDaughter->m_nSpouseID = enemy.GetRulerID(false);
    ASSERT_TRUE(campaign.TryDaughterGift(player, 100));
    // A notable of the enemy falls in battle; one of the player's is taken.
    CPerson* pFallen = FindAtHome(campaign, NOTICES_ENEMY, PERSON_JOB_GOVERNOR);
    ASSERT_NE(pFallen, nullptr);
    pFallen->m_bListed = true;
    pFallen->Kill(9, -1, true);
    CPerson* pTaken = FindAtHome(campaign, NOTICES_PLAYER, PERSON_JOB_GOVERNOR);
    ASSERT_NE(pTaken, nullptr);
    pTaken->m_bListed = true;
    pMap->OnPersonCaptured(pTaken);
    // An enemy castle's governor rises and brings his castle over; a child is born to the ruler.
    CPerson* pRebel = FindAtHome(campaign, NOTICES_ENEMY, PERSON_JOB_GOVERNOR);
    ASSERT_NE(pRebel, nullptr);
    campaign.Rebel(*pRebel->GetCastle(), *pRebel, &player);
    CPerson* pBaby = player.GetRuler(false)->CreateChild(0);
    ASSERT_NE(pBaby, nullptr);
    pMap->OnBabyBorn(pBaby);

    const std::vector<std::string> expected = {"general event 0", "item",      "item from her", "death 9",
                                               "captured",        "rebellion", "birth"};
    const char* shots[] = {"NoticeGeneralLeft.png", "NoticeCitizenGift.png", "NoticeDaughterGift.png",
                           "NoticeDeath.png",       "NoticeCaptured.png",    "NoticeRebellion.png",
                           "NoticeBirth.png"};
    std::vector<std::string> shown;
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const STestFrame frame = Play(4);
        shown.push_back(Describe(Dialog()));
        TEST_SaveFrame(frame, "screenshots", shots[i]);
        Key(VK_ESCAPE);
        Play(1);
    }
    EXPECT_EQ(shown, expected);
    Play(3);
    EXPECT_EQ(Dialog(), nullptr) << "nothing more waits";
}

TEST_F(EventNoticesWindowTest, ThePlayersArmyTakesHeartOnTheMapOnlyOnceHeHasReadHisOfficersWords)
{
    CDDModeWrld* pMap = OpenQuietMap(true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    // A beaten army of each nation, at morale 20, led by an officer with the morale ability.
    const auto raise = [&](int32_t nNationID)
    {
        CWorldArmy* pArmy = FormArmyAtCapital(campaign, nNationID);
        if (pArmy && pArmy->GetCommander())
        {
            pArmy->GetCommander()->m_dwTraits |= 0x20000000;
            pArmy->GetCommander()->m_nEventCooldown = 0;
            pArmy->AddMorale(20 - pArmy->GetMorale());
        }
        return pArmy;
    };
    CWorldArmy* pOwn = raise(NOTICES_PLAYER);
    CWorldArmy* pEnemy = raise(NOTICES_ENEMY);
    ASSERT_TRUE(pOwn && pEnemy && pOwn->GetCommander() && pEnemy->GetCommander());
    pMap->CreateMissingArmySprites();
    const auto animated = [&](const CWorldArmy* pArmy)
    {
        const std::vector<int32_t>& list = pMap->m_AnimatedArmies;
        return std::find(list.begin(), list.end(), pArmy->GetID()) != list.end();
    };

    CWorldArmyTurn(campaign).TryMoraleBoost(pEnemy);
    EXPECT_EQ(pEnemy->GetMorale(), 50);
    EXPECT_TRUE(animated(pEnemy)) << "nobody is told of another nation's boost: its army takes heart at once";
    Play(2);
    EXPECT_EQ(Dialog(), nullptr);

    CWorldArmyTurn(campaign).TryMoraleBoost(pOwn);
    EXPECT_EQ(pOwn->GetMorale(), 50);
    EXPECT_FALSE(animated(pOwn)) << "the army waits for its notice";
    const STestFrame frame = Play(4);
    auto* pNotice = dynamic_cast<CDlgMoraleBoost*>(Dialog());
    ASSERT_NE(pNotice, nullptr);
    EXPECT_EQ(pNotice->m_pPerson, pOwn->GetCommander());
    EXPECT_EQ(pNotice->GetBoostedArmyID(), pOwn->GetID());
    TEST_SaveFrame(frame, "screenshots", "NoticeMoraleBoost.png");
    EXPECT_FALSE(animated(pOwn));
    Key(VK_ESCAPE);
    Play(2);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(animated(pOwn)) << "read, the notice lets the army take heart";
}

TEST_F(EventNoticesWindowTest, AnOfficerChosenWhileServingInAnArmyIsRefusedWithHisReason)
{
    CDDModeWrld* pMap = OpenQuietMap(true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(NOTICES_PLAYER);
    ASSERT_NE(pCapital, nullptr);
    // One of the capital's generals leads an army already.
    CWorldArmy* pArmy = FormArmyAtCapital(campaign, NOTICES_PLAYER);
    ASSERT_TRUE(pArmy && pArmy->GetCommander());
    pMap->CreateMissingArmySprites();

    // The player opens the capital's army panel by its castle panel and presses that general's row.
    pMap->SelectCastle(pCapital->m_nCastleID);
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Send(WM_CHAR, 'c', 0);
    Play(25);
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::OPEN_ARMY_PANEL_BUTTON));
    Play(3);
    ASSERT_TRUE(pMap->m_bArmyPanelOpen);
    int32_t nRow = -1;
    for (int32_t r = 0; r < CDDModeWrld::ARMY_VISIBLE_ROWS * 4 && nRow == -1; ++r)
    {
        if (r > 0 && r % CDDModeWrld::ARMY_VISIBLE_ROWS == 0)
            ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON));
        const CDDSprite* pRow = SHEET_RowSprite(*pMap, r % CDDModeWrld::ARMY_VISIBLE_ROWS);
        if (pRow && pMap->GetPersonAtRow(pRow->m_nID) == pArmy->GetCommander())
            nRow = pRow->m_nID;
    }
    ASSERT_NE(nRow, -1) << "the commander has no row";
    ClickSprite(pMap->GetScrollScene()->GetSprite(nRow));
    const STestFrame frame = Play(3);
    auto* pRefusal = dynamic_cast<CDlgCannotJoinArmy*>(Dialog());
    ASSERT_NE(pRefusal, nullptr) << "no message says why";
    const CTextBlock* pReason = pRefusal->GetTextBlock(CDlgCannotJoinArmy::TEXT_FIRST_REASON);
    ASSERT_NE(pReason, nullptr);
    const CTextBlock* pExpected =
        DLG_GetTextTemplate("LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_PERSON_CANNOT_JOIN_ARMY_NOT_IN_CITY");
    ASSERT_NE(pExpected, nullptr);
    // The words as the message wraps them into its width.
    std::u16string shown = pReason->GetTextString();
    std::replace(shown.begin(), shown.end(), u'\n', u' ');
    EXPECT_EQ(shown, pExpected->GetTextString());
    EXPECT_TRUE(pMap->m_ChosenOfficers.empty()) << "he is not chosen";
    TEST_SaveFrame(frame, "screenshots", "ArmyPanelCannotJoin.png");
    Click(400, 300);
    Play(2);
    EXPECT_EQ(Dialog(), nullptr) << "a click puts the message away";
    EXPECT_TRUE(pMap->m_bArmyPanelOpen);
}

TEST_F(EventNoticesWindowTest, TheChangesAmongTheNationsAreToldAsTheyHappen)
{
    CDDModeWrld* pMap = OpenQuietMap(true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CNation& player = *campaign.FindNation(NOTICES_PLAYER);

    // The enemy's agent goes against the player's capital.
    CPerson* pAgent = FindAtHome(campaign, NOTICES_ENEMY, PERSON_JOB_GENERAL);
    ASSERT_NE(pAgent, nullptr);
    CJob* pJob = campaign.CreateJob(*pAgent, NINJA_ACTION_CASTLE_SPY, player.m_nCapitalID, -1);
    ASSERT_NE(pJob, nullptr);
    pJob->ExecuteMission();
    SDiplomacyNotice mission;
    mission.nKind = DIPLOMACY_NOTICE_AGENT_MISSION;
    mission.nNationID = NOTICES_ENEMY;
    mission.pJob = pJob;
    pMap->OnDiplomacyNotice(mission);
    // The enemy's capital falls to the player: its court moves to another of its castles.
    const int32_t nEnemyCapital = campaign.FindNation(NOTICES_ENEMY)->m_nCapitalID;
    ASSERT_GT(campaign.GetCastleCount(NOTICES_ENEMY), 2);
    CWorldArmyTurn(campaign).ChangeCityClan(*campaign.FindCastle(nEnemyCapital), NOTICES_PLAYER, true);
    // A governor of the enemy rises and founds a nation of his own: it takes its colour at once,
    // and its notice comes before the news already waiting.
    CPerson* pRebel = FindAtHome(campaign, NOTICES_ENEMY, PERSON_JOB_GOVERNOR);
    ASSERT_NE(pRebel, nullptr);
    campaign.Rebel(*pRebel->GetCastle(), *pRebel, nullptr);
    // At the round's end another nation took a new colour.
    pMap->OnNationColoursChanged({NOTICES_ENEMY});
    // The enemy's castles go over to the player one by one, its capital last, until it is gone.
    while (campaign.FindNation(NOTICES_ENEMY))
    {
        CCastle* pNext = nullptr;
        for (CCastle* pCastle : campaign.GetCastleList())
            if (pCastle->GetNationID() == NOTICES_ENEMY && (!pNext || pNext->IsCapital()))
                pNext = pCastle;
        ASSERT_NE(pNext, nullptr);
        CWorldArmyTurn(campaign).ChangeCityClan(*pNext, NOTICES_PLAYER, true);
    }

    // At the round's end the story events raised are carried out: the enemy's court moved (the
    // player reads nothing of it) and then one about the player's own capital, which he reads.
    auto pStory = std::make_unique<CWrldEventData>();
    pStory->m_nEventID = WRLD_EVENT_ID_CAPITAL_MOVED;
    pStory->m_nSubjectType = WRLD_EVENT_SUBJECT_NATION;
    pStory->m_nSubjectID = NOTICES_PLAYER;
    pStory->m_nNationID1 = NOTICES_PLAYER;
    pStory->m_nCastleID1 = player.m_nCapitalID;
    campaign.m_EventRecordQueue.Push(std::move(pStory));
    EXPECT_EQ(campaign.RunStoryEvents(), 1);

    const std::vector<std::string> expected = {"new nation", "agents",     "capital moved", "rebellion",
                                               "colour",     "eliminated", "story event 1"};
    const char* shots[] = {"NoticeNewNation.png",   "NoticeAgents.png", "NoticeCapitalMoved.png",
                           "NoticeRebelNation.png", "NoticeColour.png", "NoticeEliminated.png",
                           "NoticeStoryEvent.png"};
    std::vector<std::string> shown;
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const STestFrame frame = Play(4);
        shown.push_back(Describe(Dialog()));
        TEST_SaveFrame(frame, "screenshots", shots[i]);
        Key(VK_ESCAPE);
        Play(1);
    }
    EXPECT_EQ(shown, expected);
    Play(3);
    EXPECT_EQ(Dialog(), nullptr) << "nothing more waits";
}

// The month's chance events as the turn raises them: rounds ended with Enter as a player does,
// with a disloyal listed general at home while the player is at war, his people content, and a
// daughter of his ruler married into a neighbour at peace with him. Each kind shows at least once;
// within a month the general's leaving comes before the citizen's gift, and what the notices say
// the campaign did.
TEST_F(EventNoticesWindowTest, TheTurnRaisesEachKindOfChanceEventAndShowsThemInOrder)
{
    // One month in ten draws the rare events, and the general leaves only while he is at home: six
    // years give him room to (the rounds end as soon as every kind has shown).
    constexpr int32_t TURN_ROUNDS = 72;
    constexpr int32_t TURN_ROUND_FRAMES = 20000;
    constexpr int32_t TURN_AFTER_ROUND_FRAMES = 10;
    CDDModeWrld* pMap = OpenQuietMap(false);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CNation& player = *campaign.FindNation(NOTICES_PLAYER);
    // The war is with a third nation; the daughter's nation stays at peace with the player.
    CNation* pEnemy = nullptr;
    for (CNation* pNation : campaign.m_NationList)
        if (pNation && pNation->GetID() != NOTICES_PLAYER && pNation->GetID() != NOTICES_ENEMY &&
            pNation->GetCapital() && !pEnemy)
            pEnemy = pNation;
    ASSERT_NE(pEnemy, nullptr);
    CNation& neighbour = *campaign.FindNation(NOTICES_ENEMY);
    CPerson* pDeserter = FindAtHome(campaign, NOTICES_PLAYER, PERSON_JOB_GENERAL);
    ASSERT_NE(pDeserter, nullptr);
    pDeserter->m_bListed = true;
    const int32_t nDeserterID = pDeserter->GetID();
    CPerson* pDaughter = FindAtHome(campaign, NOTICES_ENEMY, PERSON_JOB_GENERAL);
    ASSERT_NE(pDaughter, nullptr);
    pDaughter->m_nFatherID = player.GetRulerID(false);
    pDaughter->m_bMale = 0;
    pDaughter->m_nSpouseID = neighbour.GetRulerID(false);

    // What each month showed, in the order shown.
    std::vector<std::vector<std::string>> months;
    std::vector<std::string> shots;
    auto lookAtDialog = [&]()
    {
        CDDDialog* pDialog = Dialog();
        if (!pDialog)
            return;
        const STestFrame frame = Play(3);
        const std::string what = Describe(pDialog);
        if (auto* pGift = dynamic_cast<CDlgSpecialItem*>(pDialog); pGift && pGift->m_pPerson)
        {
            // Hers or another daughter's married abroad.
            EXPECT_TRUE(pGift->m_pPerson->IsChildOf(player.GetRulerID(false)));
        }
        months.back().push_back(what);
        const std::string shot = what == "general event 0" ? "TurnGeneralLeft.png"
                                 : what == "item"          ? "TurnCitizenGift.png"
                                 : what == "item from her" ? "TurnDaughterGift.png"
                                                           : "";
        if (!shot.empty() && std::find(shots.begin(), shots.end(), shot) == shots.end())
        {
            TEST_SaveFrame(frame, "screenshots", shot);
            shots.push_back(shot);
        }
        Key(VK_ESCAPE);
        Play(1);
        if (Dialog() == pDialog)
            g_pCurrentMode->CloseDialog();
    };
    auto seen = [&](const std::string& what)
    {
        for (const auto& month : months)
            if (std::find(month.begin(), month.end(), what) != month.end())
                return true;
        return false;
    };
    for (int32_t nRound = 0; nRound < TURN_ROUNDS && !(seen("general event 0") && seen("item from her")); ++nRound)
    {
        // The month's conditions hold whatever the months before brought.
        player.m_setAtWar.insert(pEnemy->GetID());
        pEnemy->m_setAtWar.insert(NOTICES_PLAYER);
        player.m_setAtWar.erase(NOTICES_ENEMY);
        neighbour.m_setAtWar.erase(NOTICES_PLAYER);
        neighbour.m_mapFriendliness.Set(static_cast<DWORD>(NOTICES_PLAYER), 0);
        for (CPerson* pPerson : campaign.GetPersonList())
            if (pPerson && pPerson->GetNationID() == NOTICES_PLAYER)
                pPerson->m_nLoyalty = pPerson->GetID() == nDeserterID ? 5 : 99;
        months.emplace_back();
        Key(VK_RETURN);
        ASSERT_TRUE(pMap->m_bEndTurnRequested);
        // The round is drawn one pass in eight (each pass drawn would be nine tenths of the
        // test's time); a notice is drawn when it comes.
        for (int32_t n = 0; pMap->m_bEndTurnRequested && n < TURN_ROUND_FRAMES; ++n)
        {
            Run(1, n % 8 == 0);
            lookAtDialog();
        }
        ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
        for (int32_t n = 0; n < TURN_AFTER_ROUND_FRAMES; ++n)
        {
            Run(1);
            lookAtDialog();
        }
    }
    EXPECT_TRUE(seen("general event 0")) << "no general left in " << months.size() << " months";
    EXPECT_TRUE(seen("item")) << "no citizen's gift";
    EXPECT_TRUE(seen("item from her")) << "no daughter's gift";
    for (const auto& month : months)
    {
        const auto left = std::find(month.begin(), month.end(), "general event 0");
        const auto gift = std::find(month.begin(), month.end(), "item");
        if (left != month.end() && gift != month.end())
        {
            EXPECT_LT(left - month.begin(), gift - month.begin()) << "the gift came before the general left";
        }
    }
    // The general serves the strongest enemy now, in its capital.
    const CPerson* pLeft = campaign.FindPerson(nDeserterID);
    ASSERT_NE(pLeft, nullptr);
    EXPECT_NE(pLeft->GetNationID(), NOTICES_PLAYER);
}

// A notable of the player's own dies: his notice waits at his castle, whose mark shows it, until
// the player clicks the castle; then it comes.
TEST_F(EventNoticesWindowTest, AnOwnNotablesDeathWaitsAtHisCastleUntilThePlayerOpensIt)
{
    CDDModeWrld* pMap = OpenQuietMap(false);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CPerson* pFallen = FindAtHome(campaign, NOTICES_PLAYER, PERSON_JOB_GOVERNOR);
    ASSERT_NE(pFallen, nullptr);
    pFallen->m_bListed = true;
    const CCastle* pCastle = pFallen->GetCastle();
    ASSERT_NE(pCastle, nullptr);
    pFallen->Kill(9, -1, true);
    Play(4);
    EXPECT_EQ(Dialog(), nullptr) << "the notice did not wait";
    EXPECT_TRUE(pMap->HasCastleEventDialogs(pCastle->m_nCastleID));
    const CDDSprite* pMark =
        pMap->GetScrollScene()->GetSprite(pCastle->m_nCastleID + CDDModeWrld::CASTLE_PERSON_MARK_SPRITE_BASE);
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(pMark->IsVisible());
    EXPECT_EQ(pMark->m_nRow, 2);

    pMap->GetScrollScene()->CenterOn(pCastle->GetMapPoint());
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Play(2);
    const CPoint2i at = pCastle->GetMapPoint() - pMap->GetScrollScene()->m_rcView.GetTopLeft();
    Click(at.x, at.y);
    const STestFrame frame = Play(4);
    EXPECT_EQ(Describe(Dialog()), "death 9");
    TEST_SaveFrame(frame, "screenshots", "NoticeDeathAtCastle.png");
    EXPECT_FALSE(pMap->HasCastleEventDialogs(pCastle->m_nCastleID));
}
