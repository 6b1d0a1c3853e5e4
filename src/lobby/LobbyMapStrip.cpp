/*
 * Pages a window of picture ids around a ring of maps, storing only the leftmost id.
 */
#include "lobby/LobbyMapStrip.h"

#include <algorithm>

CLobbyMapStrip::CLobbyMapStrip(int32_t nMapCount) : m_nMapCount(std::max(nMapCount, 0)) {}

void CLobbyMapStrip::PreviousPage()
{
    if (!ArePageButtonsShown())
        return;
    const int32_t nFirst = m_nFirstVisibleID;
    // With 12 maps (ids 9 to 20), going back from 9 gives 9 - 5 + 12 = 16, which shows 16 to 20.
    m_nFirstVisibleID = nFirst >= LOBBY_MAP_FIRST_ID + LOBBY_MAP_STRIP_SLOTS
                            ? nFirst - LOBBY_MAP_STRIP_SLOTS
                            : nFirst - LOBBY_MAP_STRIP_SLOTS + m_nMapCount;
}

void CLobbyMapStrip::NextPage()
{
    if (!ArePageButtonsShown())
        return;
    // With 12 maps the pages start at 9, 14, 19 and then 9 again; the one at 19 shows 19, 20, 9,
    // 10, 11.
    m_nFirstVisibleID = m_nFirstVisibleID < GetLastMapID() - LOBBY_MAP_STRIP_SLOTS
                            ? m_nFirstVisibleID + LOBBY_MAP_STRIP_SLOTS
                            : LOBBY_MAP_FIRST_ID;
}

std::vector<int32_t> CLobbyMapStrip::GetVisibleIDs() const
{
    std::vector<int32_t> ids;
    int32_t nID = m_nFirstVisibleID;
    for (int32_t i = 0; i < std::min(m_nMapCount, LOBBY_MAP_STRIP_SLOTS); ++i)
    {
        ids.push_back(nID);
        nID = nID == GetLastMapID() ? LOBBY_MAP_FIRST_ID : nID + 1;
    }
    return ids;
}
