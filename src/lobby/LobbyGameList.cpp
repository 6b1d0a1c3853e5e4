/*
 * Tracks which six of the found games are in view, and checks two inputs of the search: the typed
 * port and a host's map name. A game is named by its index in the list, and the top row's index is
 * the only scroll state.
 */
#include "lobby/LobbyGameList.h"

#include "divisions/BattleMapCatalogue.h"
#include "foundation/Log.h"
#include "shell/MultiplayerGameInfo.h"

#include <algorithm>

namespace
{
constexpr DWORD GAME_LIST_DEFAULT_PORT = 8080;
constexpr DWORD GAME_LIST_MAX_PORT = 65535;
} // namespace

void CLobbyGameList::SetGameCount(int32_t nFound)
{
    m_nGameCount = std::clamp(nFound, 0, LOBBY_GAME_LIST_MAX);
    m_nFirstVisible = 0;
}

bool CLobbyGameList::ScrollUp()
{
    if (!AreArrowsShown() || m_nFirstVisible == 0)
        return false;
    --m_nFirstVisible;
    return true;
}

bool CLobbyGameList::ScrollDown()
{
    // With 8 games the top row stops at 2, since 2 + 6 reaches the count and game 7 is in the last
    // row.
    if (!AreArrowsShown() || m_nFirstVisible + LOBBY_GAME_LIST_ROWS >= m_nGameCount)
        return false;
    ++m_nFirstVisible;
    return true;
}

int32_t CLobbyGameList::GetRowOf(int32_t nGame) const
{
    if (nGame < 0 || nGame >= m_nGameCount || nGame < m_nFirstVisible ||
        nGame >= m_nFirstVisible + LOBBY_GAME_LIST_ROWS)
        return -1;
    // With game 2 on top, game 7 is in row 5, while game 8 gives -1 above.
    return nGame - m_nFirstVisible;
}

DWORD CLobbyGameList::GetSearchPort(const std::u16string& portText)
{
    if (portText.empty())
        return GAME_LIST_DEFAULT_PORT;
    DWORD nPort = 0;
    for (char16_t ch : portText)
    {
        // The port box takes digits only; a value beyond a port's range asks on the default one.
        if (ch < u'0' || ch > u'9')
            return GAME_LIST_DEFAULT_PORT;
        nPort = nPort * 10 + static_cast<DWORD>(ch - u'0');
        // Checking after each digit keeps the number from overflowing: the largest value reached
        // is 65535 * 10 + 9.
        if (nPort > GAME_LIST_MAX_PORT)
            return GAME_LIST_DEFAULT_PORT;
    }
    return nPort;
}

void CLobbyGameList::DropForeignMapName(CMultiplayerGameInfo& game)
{
    const char* pName = game.m_mapName.GetText();
    if (!pName || !*pName || BATTLE_IsPlainMapName(pName))
        return;
    LOG_Message(75, "A host's game names a battle map outside the terrain folder; the name is dropped\n");
    game.m_mapName.SetText("");
}
