// The frame's hover of the map's castles in the Yarv and Jusk editions. There a castle is not
// highlighted the moment the pointer crosses it: the pointer has to rest on its governor's portrait
// a moment, or on one of its flags for most of a second, so that a pointer passing over the map on
// its way elsewhere leaves the map as it was. The governor's mini portrait beside the pointer
// follows the highlighted castle.
#include "palace/DDDlgPalace.h"

#include "foundation/SysClock.h"
#include "ui/DDSprite.h"

namespace
{
// How long the pointer rests on each kind of the castle's sprites before the castle lights up.
constexpr DWORD CASTLEHOVER_PORTRAIT_MS = 45;
constexpr DWORD CASTLEHOVER_FLAG_MS = 900;
constexpr int32_t CASTLEHOVER_MARK_BASE = 304558;
} // namespace

int32_t CDDDlgPalace::GetRestedMapCastle(int32_t nSpriteID, DWORD dwRestedMs)
{
    const struct
    {
        int32_t nBase;
        DWORD dwMs;
    } kinds[] = {{CASTLEHOVER_MARK_BASE, CASTLEHOVER_FLAG_MS},
                 {CASTLE_FLAG_BASE, CASTLEHOVER_FLAG_MS},
                 {MAP_GOVERNOR_PORTRAIT_BASE, CASTLEHOVER_PORTRAIT_MS},
                 {MAP_CITY_FLAG_BASE, CASTLEHOVER_FLAG_MS}};
    for (const auto& kind : kinds)
    {
        const int32_t nCastleID = nSpriteID - kind.nBase;
        if (nCastleID >= 0 && nCastleID < OBJECT_RANGE)
            return dwRestedMs > kind.dwMs ? nCastleID : -1;
    }
    return -1;
}

void CDDDlgPalace::UpdateHoveredMapCastle()
{
    const CDDSprite* pHit = GetSpriteAtPoint(m_ptMouse, false, false, false);
    const int32_t nHitID = pHit ? pHit->m_nID : -1;
    const DWORD dwNow = SYS_GetTime();
    if (nHitID != m_nRestingSpriteID)
    {
        m_nRestingSpriteID = nHitID;
        m_dwRestingSince = dwNow;
    }
    const int32_t nOld = m_nHighlightedCastleID;
    // The governor beside the pointer stands for the castle it came from.
    const bool bOnFollowingPortrait =
        nHitID >= MAP_GOVERNOR_MINI_BASE && nHitID < MAP_GOVERNOR_MINI_BASE + OBJECT_RANGE;
    if (!pHit)
        m_nHighlightedCastleID = -1;
    else if (!bOnFollowingPortrait)
        m_nHighlightedCastleID = GetRestedMapCastle(nHitID, dwNow - m_dwRestingSince);
    // A drag in hand keeps the panels as they stand until it is dropped.
    if (m_nHighlightedCastleID != nOld && !m_pDraggedSprite && m_lstTempSpriteIDs.empty())
        ShowTabPanels(true, false);
}
