// The view after a walking army: with the follow option on, an army the player's nation sees is
// not left to walk off screen. The view slides toward it a stride a frame while the army waits,
// and the army walks on once the view has caught up with it (or stands at the map's edge with the
// army in view).
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "shell/OptionsInfo.h"
#include "ui/DDScrollScene.h"

#include <cstdlib>

namespace
{
// How far the army may stand from the view's centre before the view moves, and its stride.
constexpr int32_t FOLLOW_SLACK = 61;
constexpr int32_t FOLLOW_STRIDE = 60;
// How far the player's nation sees armies: its castles' and armies' range.
constexpr int32_t SIGHT_RANGE_BEXA_FAMILY = 100;
constexpr int32_t SIGHT_RANGE = 500;

// The view's offset on one axis toward the army: none while the army is near the centre, or in
// view with the view against the map's edge on that side.
int32_t FollowOffset(int32_t nArmy, int32_t nCentre, bool bOnScreen, bool bAtEdge)
{
    if (std::abs(nArmy - nCentre) < FOLLOW_SLACK || (bOnScreen && bAtEdge))
        return 0;
    return nArmy < nCentre ? -FOLLOW_STRIDE : FOLLOW_STRIDE;
}
} // namespace

bool CDDModeWrld::IsFollowingArmy(const CWorldArmy& army) const
{
    if (!g_pOptionsInfo || !g_pOptionsInfo->m_bScrollArmyToArmy || !m_pCampaignData)
        return false;
    const CNation* pPlayer = m_pCampaignData->FindNation(GetPlayerNationID());
    const int32_t nRange = (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) ? SIGHT_RANGE_BEXA_FAMILY : SIGHT_RANGE;
    return pPlayer && pPlayer->IsArmyInSight(&army, nRange, true, true, true);
}

bool CDDModeWrld::FollowMovingArmy(const CWorldArmy& army)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !IsFollowingArmy(army))
        return false;
    const CRect2i& view = pScene->m_rcView;
    const CRect2i& field = pScene->m_rcField;
    const CPoint2i at = army.GetPosition(true);
    const CPoint2i centre = view.GetCenter();
    const bool bOnScreen = view.Contains(at);
    const bool bAtHorizontalEdge = at.x < centre.x ? view.left <= field.left : view.right >= field.right;
    const bool bAtVerticalEdge = at.y < centre.y ? view.top <= field.top : view.bottom >= field.bottom;
    const CPoint2i offset(FollowOffset(at.x, centre.x, bOnScreen, bAtHorizontalEdge),
                          FollowOffset(at.y, centre.y, bOnScreen, bAtVerticalEdge));
    if (offset.x == 0 && offset.y == 0)
        return false;
    const CPoint2i before = view.GetTopLeft();
    pScene->Scroll(offset);
    // A view that could not move (held by the map's edge) does not keep the army waiting.
    return pScene->m_rcView.GetTopLeft() != before;
}
