// The join screen's list of the games a search found: at most 100, six rows at a time, scrolled
// one game at a time. Games are counted from 0 in the order the search lists them (the most
// recently found first); the screen gives game k the entry sprite k + 9.
#pragma once

#include "platform/WinTypes.h"

#include <string>

class CMultiplayerGameInfo;

constexpr int32_t LOBBY_GAME_LIST_MAX = 100;
constexpr int32_t LOBBY_GAME_LIST_ROWS = 6;

class CLobbyGameList
{
public:
    // A new search found this many games (beyond 100 are not listed); the window shows the first.
    void SetGameCount(int32_t nFound);
    int32_t GetGameCount() const { return m_nGameCount; }
    // The game in the top row; -1 with an empty list.
    int32_t GetFirstVisible() const { return m_nGameCount > 0 ? m_nFirstVisible : -1; }
    // The arrows are shown only when the list is longer than the window.
    bool AreArrowsShown() const { return m_nGameCount > LOBBY_GAME_LIST_ROWS; }
    // One game up or down; false (nothing changed) at either end or without the arrows.
    bool ScrollUp();
    bool ScrollDown();
    // The row (0..5) that shows game k, -1 when it is outside the window.
    int32_t GetRowOf(int32_t nGame) const;

    // The port a search asks on: the port text's value, 8080 when it is empty.
    static DWORD GetSearchPort(const std::u16string& portText);
    // A host's game names its battle map; a name that is not a plain map name of the terrain
    // folder (a path out of it) is dropped, and the game has no map.
    static void DropForeignMapName(CMultiplayerGameInfo& game);

private:
    int32_t m_nGameCount = 0;
    int32_t m_nFirstVisible = 0;
};
