// The chat of a network battle on screen ('T' opens the input line, Enter sends it) and the end of
// the armies when the player ends the battle.
#include "army/Army.h"
#include "battle/BattleLockstep.h"
#include "battle/DDModeBattle3D.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/SysClock.h"
#include "shell/Game.h"
#include "ui/GameFont.h"
#include "ui/LocalTextManager.h"
#include "ui/RenderObjFactory.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

namespace
{
// Connects the chat state in m_Chat with the network session and the scene's text blocks. Key
// messages pass through HandleChatMessage to HandleChatInput, which lets m_Chat edit the line and
// sends a finished one over the lockstep; UpdateChatLines brings in received chat and session
// notices. Both then call PlaceChatLines, which makes the text blocks match m_Chat's list.
// StopArmies stands apart from the chat: it takes beaten armies off the field and passes stop
// messages to remote players.
constexpr int32_t CHAT_LINE_HEIGHT = 20;
constexpr int32_t CHAT_LEFT = 5;
constexpr int32_t CHAT_DEPTH = 0x7fff;
} // namespace

// Runs when the player ends the battle, from the end dialog or the end button. Without a lockstep,
// defeated armies leave at once; with one, a call before the end step changes no army here but can
// still send the messages.
void CDDModeBattle3D::StopArmies()
{
    // In a network battle the beaten armies leave the field at the agreed end step, which both
    // sides reach with the same battle.
    const bool bAtEnd = !m_pLockstep || m_pLockstep->HasReachedEndStep();
    for (CArmy* pArmy : m_pBattle->GetArmyList())
    {
        if (bAtEnd && pArmy->m_bDefeated)
            pArmy->m_bInBattle = false;
        // Sent for every army in the list, defeated or not, and whether or not the end step is
        // reached.
        if (m_pLockstep && m_pLockstep->HasRemotePlayers())
            m_pLockstep->SendStopArmyTo(pArmy->m_nArmyIndex);
    }
}

// Without the font the width is 0, which puts the caret at the left edge of the input line.
int32_t CDDModeBattle3D::GetChatTextWidth(const std::u16string& text)
{
    const CGameFont* pFont = UI_GetFont(CHAT_FONT_ID);
    return pFont ? pFont->GetTextSize(text.c_str(), 1).cx : 0;
}

// Finds the block or makes it on first use. pText counts only when the block is made, so callers
// whose text changes must call SetText afterwards.
CTextBlock* CDDModeBattle3D::GetChatBlock(int32_t nID, const char16_t* pText)
{
    CTextBlock* pBlock = m_p3DScene->GetTextBlock(nID);
    if (!pBlock)
        pBlock = m_p3DScene->NewTextBlockFromText(nID, CHAT_FONT_ID, pText, CPoint2i(CHAT_LEFT, 0));
    if (pBlock)
        pBlock->m_nDepth = CHAT_DEPTH;
    return pBlock;
}

void CDDModeBattle3D::ShowChatInput()
{
    CTextBlock* pInput = GetChatBlock(CHAT_INPUT_TEXT_ID, u"");
    CTextBlock* pCaret = GetChatBlock(CHAT_CARET_TEXT_ID, u"_");
    if (!pInput || !pCaret)
        return;
    const std::u16string shown = m_Chat.GetShownInput();
    pInput->SetText(shown);
    pInput->SetVisible(m_Chat.IsInputOpen());
    // The caret stands right behind the text: with the input at x 5 and text 60 pixels wide it
    // goes to x 65.
    pCaret->m_nX = pInput->m_nX + GetChatTextWidth(shown);
    pCaret->m_nY = pInput->m_nY;
    pCaret->SetVisible(m_Chat.IsInputOpen() && m_Chat.IsCaretVisible());
}

void CDDModeBattle3D::OpenChatInput()
{
    // m_Chat must be opened first, because ShowChatInput reads the text and the visibility from
    // it.
    m_Chat.OpenInput(m_LocalPlayerName);
    ShowChatInput();
}

// Returns true when the chat has used the message up. Without a lockstep the chat takes nothing,
// so 'T' stays free for other uses.
bool CDDModeBattle3D::HandleChatMessage(UINT nMessage, WPARAM wParam)
{
    if (!m_pLockstep || !m_p3DScene)
        return false;
    if (!m_Chat.IsInputOpen())
    {
        if (nMessage != WM_CHAR || (wParam != 'T' && wParam != 't'))
            return false;
        // The 'T' that opens the line ends here and is not passed on as its first letter.
        OpenChatInput();
        return true;
    }
    // While the player types, his keys are the chat's alone.
    if (nMessage == WM_CHAR)
        HandleChatInput(nMessage, static_cast<WCHAR>(wParam));
    // Key-down and key-up are claimed too, although only WM_CHAR edits the line; mouse messages
    // still pass.
    return nMessage == WM_CHAR || nMessage == WM_KEYDOWN || nMessage == WM_KEYUP;
}

void CDDModeBattle3D::HandleChatInput(UINT nMessage, WCHAR nChar)
{
    if (nMessage != WM_CHAR || !m_pLockstep || !m_Chat.IsInputOpen())
        return;
    const int32_t nRight = g_pRenderer ? g_pRenderer->GetWidth() : GAME_SCREEN_WIDTH;
    std::u16string sent;
    // A true result means a line is ready in sent. The width measure goes in as a callback, so
    // m_Chat needs no font of its own.
    if (m_Chat.HandleChar(
            nChar, [this](const std::u16string& text) { return GetChatTextWidth(text); }, nRight, CHAT_LEFT,
            SYS_GetTime(), sent))
        m_pLockstep->SendChat(sent);
    ShowChatInput();
    // The key may have closed the input, and the lines hidden behind it must then show again.
    PlaceChatLines();
}

std::u16string CDDModeBattle3D::ComposeNetworkNotice(int32_t nKind, const std::u16string& name)
{
    auto text = [](int32_t nBlock)
    {
        const CTextBlock* pBlock = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nBlock) : nullptr;
        return pBlock && pBlock->GetText() ? std::u16string(pBlock->GetText()) : std::u16string();
    };
    std::u16string notice;
    switch (nKind)
    {
    case CBattleLockstep::NOTICE_PLAYER_LEFT:
        // A player without a name is not told of.
        if (name.empty())
            return notice;
        notice = name + u" " + text(TEXT_PLAYER_LEFT) + u" " + text(TEXT_ARMY_TO_COMPUTER);
        break;
    case CBattleLockstep::NOTICE_LOCAL_HOST:
        notice = text(TEXT_YOU_ARE_HOST);
        break;
    case CBattleLockstep::NOTICE_NEW_HOST:
        notice = text(TEXT_NEW_HOST) + u" " + name;
        break;
    default:
        break;
    }
    // The limit counts UTF-16 units and applies to the joined text, name included.
    if (notice.size() > MAX_NOTICE_CHARS)
        notice.resize(MAX_NOTICE_CHARS);
    return notice;
}

void CDDModeBattle3D::UpdateChatLines()
{
    if (!m_pLockstep || !m_p3DScene)
        return;
    const DWORD dwNow = SYS_GetTime();
    for (const std::u16string& text : m_pLockstep->TakeReceivedChat())
        m_Chat.AddLine(text, dwNow);
    // The session's news (a player left, a new host) reach the player among the chat's lines.
    for (const CBattleLockstep::SNotice& notice : m_pLockstep->GetNotices())
    {
        const auto name = m_PeerNames.find(notice.idPlayer);
        // An unknown player gives an empty name, so a "player left" notice about him comes back
        // empty and is skipped.
        const std::u16string text =
            ComposeNetworkNotice(notice.eKind, name != m_PeerNames.end() ? name->second : std::u16string());
        if (!text.empty())
            m_Chat.AddLine(text, dwNow);
    }
    // Cleared after the loop so that the next call doesn't add the same news again.
    m_pLockstep->GetNotices().clear();
    m_Chat.Update(dwNow);
    // Refreshed on each call while the input is open, so a change in the caret's visibility
    // reaches the screen.
    if (m_Chat.IsInputOpen())
        ShowChatInput();
    PlaceChatLines();
}

void CDDModeBattle3D::PlaceChatLines()
{
    for (int32_t nID : m_Chat.TakeRemovedIDs())
        m_p3DScene->RemoveTextBlock(nID, true);
    int32_t nRow = 0;
    for (const CBattleChat::SLine& line : m_Chat.GetLines())
    {
        CTextBlock* pBlock = GetChatBlock(line.nID, line.text.c_str());
        if (!pBlock)
            continue;
        pBlock->SetText(line.text);
        pBlock->m_nX = CHAT_LEFT;
        // The row advances only for a line that has its block, so lines stand at 0, 20, 40 without
        // gaps.
        pBlock->m_nY = CHAT_LINE_HEIGHT * nRow++;
        // The first row shares its place with the input line, so the lines give way while the
        // player types.
        pBlock->SetVisible(!m_Chat.IsInputOpen());
    }
}
