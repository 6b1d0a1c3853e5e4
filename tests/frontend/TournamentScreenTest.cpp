// The tournament screen headless, on our data tree: the player picks his nation and an opponent on
// the flags, rests once, and attacks; the battle's record describes the two capitals' armies and
// carries the campaign on. A campaign handed back after the battle is saved and taken up again from
// the menu (unless the campaign-end screen asks for a new tournament); a nation whose capital is
// spent is out, and the tournament ends when only the player's nation is left or his own is out.
#include "FrontendFixture.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/TournamentInfo.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "foundation/FileStream.h"
#include "frontend/DDModeTournament.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "preparation/TctcInfo.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/CmpgnEndInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
// The campaign's nations that take part, in the campaign's order (nation 9, Tessary, never does).
const std::vector<int32_t> TOURNAMENT_TEST_NATIONS = {1, 2, 3, 4, 5, 6, 8, 7};

struct TournamentScreenTest : FrontendTest
{
    static CDDModeTournament* Screen() { return dynamic_cast<CDDModeTournament*>(g_pCurrentMode); }
    static CCampaignData* Campaign() { return Screen() ? Screen()->GetCampaignData() : nullptr; }

    // The screen built and initialised; with bPass one pass of the logic follows.
    void Open(CTournamentInfo* pInfo, bool bPass = true)
    {
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        ASSERT_GE(GAME_InitMode(MODE_TOURNAMENT, pRecord), 0);
        ASSERT_NE(Screen(), nullptr);
        if (bPass)
            Pass();
    }
    static int32_t Number(int32_t nID)
    {
        const std::u16string text = Text(nID);
        return std::stoi(std::string(text.begin(), text.end()));
    }
    static std::vector<int32_t> Stocks(CCampaignData& campaign, int32_t nNationID)
    {
        std::vector<int32_t> stocks;
        for (int32_t nCategory = 0; nCategory < 4; ++nCategory)
            stocks.push_back(*Capital(campaign, nNationID)->GetCategoryStock(nCategory));
        return stocks;
    }
    void OpenFromMenu(bool bRestart = false)
    {
        auto* pInfo = new CTournamentInfo;
        pInfo->m_bRestart = bRestart;
        Open(pInfo);
    }
    static const CDDSprite* Sprite(int32_t nID) { return Scene() ? Scene()->GetSprite(nID) : nullptr; }
    static bool Shown(int32_t nID)
    {
        const CDDSprite* pSprite = Sprite(nID);
        return pSprite && pSprite->IsVisible();
    }
    static void ClickFlag(int32_t nNationID) { ClickSprite(Sprite(CDDModeTournament::FIRST_FLAG_BUTTON + nNationID)); }
    static std::u16string Text(int32_t nID)
    {
        const CTextBlock* pBlock = Scene() ? Scene()->GetTextBlock(nID) : nullptr;
        return pBlock ? pBlock->GetTextString() : u"<none>";
    }
    static CCastle* Capital(CCampaignData& campaign, int32_t nNationID)
    {
        const CNation* pNation = campaign.FindNation(nNationID);
        return pNation ? pNation->GetCapital() : nullptr;
    }
    static void EmptyCapital(CCampaignData& campaign, int32_t nNationID)
    {
        CCastle* pCapital = Capital(campaign, nNationID);
        ASSERT_NE(pCapital, nullptr) << nNationID;
        for (int32_t nCategory = 0; nCategory < 4; ++nCategory)
            *pCapital->GetCategoryStock(nCategory) = 0;
    }
    // The player takes nation 1 and challenges nation 2; the battle's record is handed over.
    CTctcInfo* Attack()
    {
        ClickFlag(1);
        ClickFlag(2);
        EXPECT_TRUE(Shown(CDDModeTournament::BUTTON_ATTACK));
        ClickSprite(Sprite(CDDModeTournament::BUTTON_ATTACK));
        EXPECT_TRUE(IsPending(MODE_TCTC));
        return g_pCurrentMode ? dynamic_cast<CTctcInfo*>(g_pCurrentMode->GetInterModeData()->m_pData) : nullptr;
    }
    static int32_t SavedCampaigns(int32_t& nVersion)
    {
        CFileStream stream;
        nVersion = -1;
        const std::string path = CDDModeTournament::GetSaveListPath();
        if (!stream.Open(path.c_str(), "rb") || !stream.ReadValue(nVersion))
            return -1;
        stream.Close();
        CCampaignDataList list;
        return list.ReadFile(path.c_str()) ? list.GetCount() : -1;
    }
};

TEST_F(TournamentScreenTest, ANewTournamentShowsEveryNationAndWaitsForThePlayersChoice)
{
    OpenFromMenu();
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_EQ(Campaign()->m_nPlayerNationID, -1);
    EXPECT_EQ(Screen()->GetParticipatingNations(), TOURNAMENT_TEST_NATIONS);
    for (int32_t nNation : TOURNAMENT_TEST_NATIONS)
    {
        EXPECT_TRUE(Shown(CDDModeTournament::FIRST_FLAG_BUTTON + nNation)) << nNation;
        EXPECT_FALSE(Shown(CDDModeTournament::FIRST_FLAG_COVER + nNation)) << nNation;
        // Every capital starts the tournament with 200, 1000, 120 and 200 soldiers of the four kinds
        // (its generals' own men besides).
        EXPECT_EQ(Stocks(*Campaign(), nNation), (std::vector<int32_t>{200, 1000, 120, 200})) << nNation;
        EXPECT_GE(Number(CDDModeTournament::TEXT_SOLDIERS + nNation), 1520) << nNation;
        EXPECT_NE(Text(CDDModeTournament::TEXT_NAME + nNation), u"") << nNation;
        // The ruler by his own name, as the world map names him.
        const std::u16string ruler = Text(CDDModeTournament::TEXT_LEADER + nNation);
        EXPECT_FALSE(ruler.empty() || ruler.find(u"Unknown") != std::u16string::npos) << nNation;
    }
    EXPECT_EQ(Screen()->GetEliminatedNations(), 0);
    EXPECT_TRUE(Shown(CDDModeTournament::BUTTON_RETURN));
    EXPECT_TRUE(Shown(CDDModeTournament::BUTTON_RESET));
    EXPECT_FALSE(Shown(CDDModeTournament::BUTTON_ATTACK));
    EXPECT_FALSE(Shown(CDDModeTournament::BUTTON_REST));
    EXPECT_EQ(Text(CDDModeTournament::TEXT_TOOLTIP), u"Choose the nation you will lead through the tournament.");
}

TEST_F(TournamentScreenTest, ThePlayersOwnNationIsNoOpponentAndRestServesOnce)
{
    OpenFromMenu();
    ClickFlag(3);
    EXPECT_EQ(Campaign()->m_nPlayerNationID, 3);
    EXPECT_TRUE(Shown(CDDModeTournament::PLAYER_BANNER));
    EXPECT_TRUE(Shown(CDDModeTournament::BUTTON_REST));
    Send(WM_MOUSEMOVE, 0, At(5, 5));
    EXPECT_EQ(Text(CDDModeTournament::TEXT_TOOLTIP), u"Choose the nation your army will challenge.");
    ClickFlag(3);
    EXPECT_EQ(Screen()->GetOpponentNationID(), 3);
    EXPECT_FALSE(Shown(CDDModeTournament::BUTTON_ATTACK)) << "the own nation cannot be attacked";
    ClickFlag(5);
    EXPECT_TRUE(Shown(CDDModeTournament::BUTTON_ATTACK));
    EXPECT_TRUE(Shown(CDDModeTournament::OPPONENT_BANNER));

    // Rest: every capital still in takes 40 + 160 + 20 + 20 soldiers, and the button goes.
    std::vector<int32_t> before;
    for (int32_t nNation : TOURNAMENT_TEST_NATIONS)
        before.push_back(Number(CDDModeTournament::TEXT_SOLDIERS + nNation));
    ClickSprite(Sprite(CDDModeTournament::BUTTON_REST));
    EXPECT_FALSE(Shown(CDDModeTournament::BUTTON_REST));
    for (size_t i = 0; i < TOURNAMENT_TEST_NATIONS.size(); ++i)
        EXPECT_EQ(Number(CDDModeTournament::TEXT_SOLDIERS + TOURNAMENT_TEST_NATIONS[i]), before[i] + 240)
            << TOURNAMENT_TEST_NATIONS[i];

    // Reset: a new tournament, no player nation, the banners and Rest away.
    ClickSprite(Sprite(CDDModeTournament::BUTTON_RESET));
    EXPECT_EQ(Campaign()->m_nPlayerNationID, -1);
    EXPECT_EQ(Screen()->GetOpponentNationID(), -1);
    EXPECT_FALSE(Shown(CDDModeTournament::PLAYER_BANNER));
    EXPECT_FALSE(Shown(CDDModeTournament::BUTTON_ATTACK));
    EXPECT_EQ(Number(CDDModeTournament::TEXT_SOLDIERS + 3), before[2]);
}

TEST_F(TournamentScreenTest, AttackHandsTheBattleOfTheTwoCapitalsToThePreparationScreen)
{
    OpenFromMenu();
    CCampaignData* pCampaign = Campaign();
    CTctcInfo* pRecord = Attack();
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nGameType, CDDModeTournament::GAME_KIND_TOURNAMENT);
    EXPECT_EQ(pRecord->m_nNumArmies, 2);
    EXPECT_EQ(pRecord->m_pCampaignData, pCampaign) << "the campaign goes with the battle";
    EXPECT_EQ(Campaign(), nullptr) << "the tournament keeps no claim on it";
    ASSERT_NE(pRecord->m_pPreparedBattlefield, nullptr);
    // The two armies stand in the campaign; the player's is his human slot.
    ASSERT_EQ(pCampaign->m_WorldArmyList.GetCount(), 2);
    const bool bPlayerAttacks = pRecord->m_aNationID[0] == 1;
    const int32_t nPlayerSlot = bPlayerAttacks ? 0 : 1;
    EXPECT_EQ(pRecord->m_aNationID[nPlayerSlot], 1);
    EXPECT_EQ(pRecord->m_aNationID[1 - nPlayerSlot], 2);
    EXPECT_EQ(pRecord->m_PlayerSet.m_aPlayers[nPlayerSlot].m_eType, CPlayer::PLAYER_HUMAN);
    EXPECT_EQ(pRecord->m_PlayerSet.m_aPlayers[1 - nPlayerSlot].m_eType, CPlayer::PLAYER_COMPUTER);
    EXPECT_EQ(pRecord->m_aLordID[nPlayerSlot], pCampaign->FindNation(1)->GetRulerID(false));
    EXPECT_EQ(pRecord->m_PlayerSet.m_aPlayers[0].m_aRelation[1], 3);
    EXPECT_EQ(pRecord->m_PlayerSet.m_aPlayers[0].m_aRelation[0], 1);
    // Our start campaign's capitals field fewer than eight generals: each is weak, so the player
    // (looked at first) defends his capital on a castle map.
    EXPECT_FALSE(bPlayerAttacks);
    EXPECT_EQ(pRecord->m_nEngagementParam1, 1);
    EXPECT_TRUE(pRecord->m_pPreparedBattlefield->IsCastleMap());
    // The deleted record's campaign and battlefield are the preparation screen's: freed here.
    delete pRecord->m_pPreparedBattlefield;
    delete pCampaign;
}

TEST_F(TournamentScreenTest, ACampaignBackFromBattleIsSavedAndTakenUpAgainFromTheMenu)
{
    OpenFromMenu();
    CTctcInfo* pRecord = Attack();
    ASSERT_NE(pRecord, nullptr);
    CCampaignData* pCampaign = pRecord->m_pCampaignData;
    delete pRecord->m_pPreparedBattlefield;
    pRecord->m_pPreparedBattlefield = nullptr;
    const int32_t nSoldiersBefore = Capital(*pCampaign, 2)->GetTotalSoldiers(false);
    // The shell's part: the tournament that asked for the battle goes with its hand-over record
    // (the campaign stays, the battle's to give back).
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;

    // The results screen hands the campaign back.
    auto* pBack = new CTournamentInfo;
    pBack->m_pCampaignData = pCampaign;
    pBack->m_nGameKind = CDDModeTournament::GAME_KIND_TOURNAMENT;
    Open(pBack);
    ASSERT_EQ(Campaign(), pCampaign);
    EXPECT_EQ(pCampaign->m_WorldArmyList.GetCount(), 0) << "the armies of the battle went home";
    EXPECT_EQ(pCampaign->m_nPlayerNationID, 1);
    EXPECT_EQ(Screen()->GetOpponentNationID(), -1);
    EXPECT_TRUE(Shown(CDDModeTournament::BUTTON_REST)) << "Rest serves again after a battle";
    EXPECT_GT(Capital(*pCampaign, 2)->GetTotalSoldiers(false), nSoldiersBefore) << "the round's soldiers";
    int32_t nVersion = 0;
    EXPECT_EQ(SavedCampaigns(nVersion), 1);
    EXPECT_EQ(nVersion, 201);

    // From the menu the saved tournament goes on; the campaign-end screen's restart begins anew.
    GAME_Release();
    OpenFromMenu();
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_EQ(Campaign()->m_nPlayerNationID, 1);
    GAME_Release();
    OpenFromMenu(true);
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_EQ(Campaign()->m_nPlayerNationID, -1);
}

TEST_F(TournamentScreenTest, ADamagedSaveListIsToldToThePlayerAndANewTournamentBegins)
{
    OpenFromMenu();
    EXPECT_EQ(Dialog(), nullptr) << "no saved tournament yet is no fault";
    // The screen put away (the text start-up stays).
    g_pCurrentMode->Release();
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;
    const std::filesystem::path path(FILE_GetPath(CDDModeTournament::GetSaveListPath().c_str()));
    std::filesystem::create_directories(path.parent_path());
    {
        CFileStream stream;
        ASSERT_TRUE(stream.Open(path.string().c_str(), "wb"));
        ASSERT_TRUE(stream.Write("not a tournament", 16));
    }
    OpenFromMenu();
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_EQ(Campaign()->m_nPlayerNationID, -1) << "a new tournament";
    auto* pNotice = dynamic_cast<CDDDlgClickableMessage*>(Dialog());
    ASSERT_NE(pNotice, nullptr) << "the player is told that his tournament is lost";
    const CTextBlock* pText = pNotice->GetTextBlock(CLICKABLE_MESSAGE_TEXT);
    ASSERT_NE(pText, nullptr);
    EXPECT_NE(pText->GetTextString().find(u"cannot"), std::u16string::npos) << "the saved tournament is named lost";
}

TEST_F(TournamentScreenTest, TheTournamentEndsWhenOnlyOneSideIsLeft)
{
    struct SEndCase
    {
        const char* pName;
        bool bEmptyOthers;
        bool bEmptyOwn;
        bool bEnds;
        bool bWon;
    };
    const SEndCase cases[] = {
        {"every other capital spent: won", true, false, true, true},
        {"the own capital spent: lost", false, true, true, false},
        {"nations left on both sides: it goes on", false, false, false, false},
    };
    for (const SEndCase& c : cases)
    {
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(0);
        ASSERT_NE(pCampaign, nullptr);
        pCampaign->m_nPlayerNationID = 1;
        pCampaign->ReplenishTournamentCapitals(true);
        // A capital emptied in the last battle takes no soldiers of the round and stays out.
        for (int32_t nNation : TOURNAMENT_TEST_NATIONS)
            if (nNation == 1 ? c.bEmptyOwn : c.bEmptyOthers)
                EmptyCapital(*pCampaign, nNation);
        auto* pBack = new CTournamentInfo;
        pBack->m_pCampaignData = pCampaign;
        Open(pBack, false);
        ASSERT_NE(Screen(), nullptr) << c.pName;
        EXPECT_EQ(Screen()->IsTournamentWon(), c.bWon) << c.pName;
        EXPECT_EQ(g_pCurrentMode->IsModeChangePending(), c.bEnds) << c.pName;
        // An ended tournament hands its campaign and outcome to the campaign-end screen.
        const CDDInterModeData* pNext = g_pCurrentMode->GetInterModeData();
        const auto* pEnd = c.bEnds && pNext ? dynamic_cast<const CCmpgnEndInfo*>(pNext->m_pData) : nullptr;
        if (c.bEnds)
        {
            EXPECT_TRUE(IsPending(MODE_CMPGNEND)) << c.pName;
            ASSERT_NE(pEnd, nullptr) << c.pName;
            EXPECT_EQ(pEnd->m_pCampaignData, pCampaign) << c.pName;
            EXPECT_EQ(pEnd->m_nGameKind, CCmpgnEndInfo::GAME_KIND_TOURNAMENT) << c.pName;
            EXPECT_EQ(pEnd->m_bVictory, c.bWon ? 1 : 0) << c.pName;
            EXPECT_EQ(pEnd->m_bEndRequested, 0) << c.pName;
            EXPECT_EQ(Campaign(), nullptr) << c.pName << ": the campaign changed hands";
        }
        if (c.bEmptyOthers)
        {
            EXPECT_EQ(Screen()->GetEliminatedNations(), static_cast<int32_t>(TOURNAMENT_TEST_NATIONS.size()) - 1)
                << c.pName;
            EXPECT_TRUE(Shown(CDDModeTournament::FIRST_FLAG_COVER + 2)) << c.pName;
            EXPECT_FALSE(Shown(CDDModeTournament::FIRST_FLAG_BUTTON + 2)) << c.pName;
            EXPECT_FALSE(Scene()->GetTextBlock(CDDModeTournament::TEXT_SOLDIERS + 2)->IsVisible()) << c.pName;
        }
        GAME_Release();
    }
}

TEST_F(TournamentScreenTest, TheMenusTKeyOpensTheTournament)
{
    ASSERT_GE(GAME_InitMode(MODE_MENU, nullptr), 0);
    for (int i = 0; i < 200 && !IsPending(MODE_TOURNAMENT); ++i)
    {
        Pass();
        Key('T');
    }
    ASSERT_TRUE(PassUntilMode(MODE_TOURNAMENT));
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_EQ(Campaign()->m_nPlayerNationID, -1);
}

TEST_F(TournamentScreenTest, TheBattleMapsAreTheTournamentsOwnTableOnTheMapsOurTreeHolds)
{
    // A castle battle is fought on the opponent's map; the Cirn tree plays its own map for it.
    EXPECT_EQ(CDDModeTournament::GetBattleTerrainName(true, 1), "bttl_data_TerrainData_Yarv_Castle6");
    EXPECT_EQ(CDDModeTournament::GetBattleTerrainName(true, 5), "bttl_data_TerrainData_Yarv_Castle8");
    EXPECT_EQ(CDDModeTournament::GetBattleTerrainName(true, 40), "bttl_data_TerrainData_Yarv_Castle7");
    EXPECT_EQ(CDDModeTournament::GetPlayedMapName("bttl_data_TerrainData_Yarv_Castle6"),
              "bttl_data_TerrainData_Cirn_C6");
    for (int i = 0; i < 40; ++i)
    {
        const std::string field = CDDModeTournament::GetBattleTerrainName(false, 2);
        const std::string played = CDDModeTournament::GetPlayedMapName(field);
        EXPECT_EQ(played.rfind("bttl_data_TerrainData_Cirn_", 0), 0u) << field;
        EXPECT_TRUE(std::filesystem::exists(FILE_GetPath((GAME_GetTerrainDir() + played + ".ted").c_str()))) << played;
    }
}
} // namespace
