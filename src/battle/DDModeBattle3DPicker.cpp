// What lies under the cursor in the battle screen's scene: the ground (in battlefield points), the
// billboard, the overlay sprite, the minimap's point, and whether a soldier stands in the box the
// player drags.
#include "battle/DDModeBattle3DInput.h"

#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "foundation/Plane.h"
#include "ui/DDSprite.h"
#include "units/Unit.h"

CPoint2i CScenePicker::GetGroundPoint(CPoint2i ptScreen)
{
    if (!m_pScene)
        return CPoint2i(0, 0);
    return m_pScene->ScreenToField(ptScreen, false, false, 0) - m_pScene->m_rcField.GetTopLeft();
}

int32_t CScenePicker::GetBillboardID(CPoint2i ptScreen)
{
    const CBillboardInst* pInst = m_pScene ? m_pScene->PickBillboardInst(ptScreen) : nullptr;
    return pInst ? pInst->m_nId : -1;
}

bool CScenePicker::GetSpriteAt(CPoint2i ptScreen, SPickedSprite& sprite)
{
    const CDDSprite* pSprite = m_pScene ? m_pScene->GetSpriteAtPoint(ptScreen, false, nullptr, true, false) : nullptr;
    if (!pSprite)
        return false;
    sprite.nID = pSprite->m_nID;
    sprite.dwFlags = pSprite->m_dwFlags;
    return true;
}

bool CScenePicker::IsUnitInBox(const CUnit& unit, const CRect2i& rcBox)
{
    if (!m_pScene)
        return false;
    m_pScene->SetSelectionRect(static_cast<float>(rcBox.left), static_cast<float>(rcBox.top),
                               static_cast<float>(rcBox.right), static_cast<float>(rcBox.bottom));
    CPlane planes[4];
    m_pScene->GetSelectionPlanes(planes);
    const CPoint2i position = unit.GetPosition() + m_pScene->m_rcField.GetTopLeft();
    const CVector3f point(static_cast<float>(position.x), static_cast<float>(unit.GetAltitude()),
                          static_cast<float>(position.y));
    // The side the planes turn inward is the side of the ray through the box's middle.
    const C3DRay middle =
        m_pScene->GetScreenRay(CPoint2i((rcBox.left + rcBox.right) / 2, (rcBox.top + rcBox.bottom) / 2));
    const CVector3f inside(middle.origin.x + middle.step.x * 0.5f, middle.origin.y + middle.step.y * 0.5f,
                           middle.origin.z + middle.step.z * 0.5f);
    for (const CPlane& plane : planes)
    {
        const int nSide = plane.ClassifyPoint(point);
        if (nSide != CPlane::ON_PLANE && nSide != plane.ClassifyPoint(inside))
            return false;
    }
    return true;
}

bool CScenePicker::GetMiniMapFieldPoint(CPoint2i ptScreen, CPoint2i& ptField)
{
    if (!m_pScene || !m_pScene->m_bHasMiniMap || !m_pScene->m_rcMiniMap.Contains(ptScreen))
        return false;
    ptField =
        m_pScene->MiniMapPointToField(m_pScene->ScreenToMiniMap(ptScreen, true)) - m_pScene->m_rcField.GetTopLeft();
    return true;
}
