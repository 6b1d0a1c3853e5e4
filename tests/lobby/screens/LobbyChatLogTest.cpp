// The lobby's chat as it reaches the log: a flood of chat lines within one second writes a few
// lines, and the first line of a later second says how many went without one, so that a peer who
// chats as fast as the line carries cannot fill the host's disk with the log.
#include "frontend/FrontendFixture.h"

#include "foundation/Log.h"
#include "shell/DPlayManager.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiSetupInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t LOBBY_CHAT_BOX = 100104;
constexpr int32_t CHAT_FLOOD = 10000;

HRESULT ChatLogNetworkMessage(void* pContext, DWORD dwMessageID, void* pMessage)
{
    return g_pCurrentMode ? g_pCurrentMode->HandleNetworkMessage(pContext, dwMessageID, pMessage) : 0;
}

// A lobby hosted on a free port of the loopback address, which no other machine sees.
CDDInterModeData* NewHostRecord()
{
    GAME_SetDPlayModeHandler(ChatLogNetworkMessage);
    if (!g_pDPlayManager && FAILED(GAME_InitDirectPlay()))
        return nullptr;
    g_pDPlayManager->SetDeviceHostName("127.0.0.1");
    auto* pInfo = new CMultiSetupInfo;
    pInfo->m_bIsHost = true;
    pInfo->m_gameInfo.m_nGold = 6000;
    MULTI_CopyText(pInfo->m_szSessionName, u"Chat flood", 51);
    MULTI_CopyText(pInfo->m_szPlayerName, u"Hosta", 10);
    MULTI_CopyText(pInfo->m_szPort, u"0", 9);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = pInfo;
    return pRecord;
}

size_t CountOf(const std::string& text, const std::string& what)
{
    size_t nCount = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++nCount;
    return nCount;
}

struct LobbyChatLogTest : FrontendTest
{
};

TEST_F(LobbyChatLogTest, TenThousandChatLinesAddABoundedNumberOfLogLines)
{
    LOG_Open("result.txt");
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    CDDInterModeData* pRecord = NewHostRecord();
    ASSERT_NE(pRecord, nullptr);
    ASSERT_GE(GAME_Init(pRecord, MODE_MULTISETUP), 0);
    ASSERT_NE(g_pCurrentMode, nullptr);
    ClickSprite(g_pCurrentMode->GetScene()->GetSprite(LOBBY_CHAT_BOX));
    for (int32_t i = 0; i < CHAT_FLOOD; ++i)
    {
        Send(WM_CHAR, 'a', 0);
        Send(WM_CHAR, '\r', 0);
    }
    // A second later one more line, which tells of the rest.
    Pass(1000);
    Send(WM_CHAR, 'b', 0);
    Send(WM_CHAR, '\r', 0);
    GAME_Release();
    GAME_FreeDirectPlay();
    LOG_Close();
    const std::string log = folder.ReadBytes("result.txt");
    const size_t nLines = CountOf(log, "a chat line of 1 characters");
    EXPECT_GE(nLines, 2u) << "the first lines of each second are written";
    EXPECT_LE(nLines, 30u) << "a flood is not";
    EXPECT_EQ(CountOf(log, "more chat lines went without a line each"), 1u) << log.substr(0, 2000);
    EXPECT_LT(log.size(), 20000u);
}
} // namespace
