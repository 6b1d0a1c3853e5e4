// The host screen's strip of battle maps: five pictures at a time, paged five at a time, wrapping
// from the last map to the first. Map i has the picture id i + 9; the last map's id is L.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

constexpr int32_t LOBBY_MAP_FIRST_ID = 9;
constexpr int32_t LOBBY_MAP_STRIP_SLOTS = 5;

class CLobbyMapStrip
{
public:
    explicit CLobbyMapStrip(int32_t nMapCount);

    bool ArePageButtonsShown() const { return m_nMapCount > LOBBY_MAP_STRIP_SLOTS; }
    // The picture in the leftmost slot; -1 without maps.
    int32_t GetFirstVisibleID() const { return m_nMapCount > 0 ? m_nFirstVisibleID : -1; }
    int32_t GetLastMapID() const { return LOBBY_MAP_FIRST_ID + m_nMapCount - 1; }
    // The previous and next page; nothing changes without the page buttons.
    void PreviousPage();
    void NextPage();
    // The pictures shown, left to right: the first visible and the ones after it, wrapping after
    // the last map to the first.
    std::vector<int32_t> GetVisibleIDs() const;

private:
    int32_t m_nMapCount = 0;
    int32_t m_nFirstVisibleID = LOBBY_MAP_FIRST_ID;
};
