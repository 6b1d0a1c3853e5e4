// The arrows and bullets in flight on the battle screen: every pass each projectile of the battle
// takes an instance of its kind, in the order they fly, placed where it is and turned the way it
// flies; the instances that no projectile takes are hidden, so an ended flight's look returns to
// the pool at once. When the pool is full a projectile flies without a look. Drawing only reads
// the battle.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"

#include "engine3d/3DScrollScene.h"
#include "engine3d/MeshInst.h"
#include "foundation/Matrix3f.h"
#include "foundation/Quaternion.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float DEGREES_TO_RADIANS = 0.0174533f;
} // namespace

CMeshInst* CDDModeBattle3D::GetProjectileInst(int32_t nInstId, bool bBullet)
{
    if (CMeshInst* pInst = m_p3DScene->GetMeshInst(nInstId))
        return pInst;
    // The two looks share one mesh each; a made instance stays for the next projectile.
    const int32_t nIndex = bBullet ? BTTL3D::BULLET_INST_BASE - BTTL3D::STRUCTURE_MESH_BASE
                                   : BTTL3D::ARROW_INST_BASE - BTTL3D::STRUCTURE_MESH_BASE;
    CMeshInst* pInst = CreateStructureMeshInst(nIndex, nInstId, bBullet ? "MeshObjBullet.obj" : "MeshObjArrow.obj",
                                               bBullet ? "MeshTex_bullet.bmp" : "MeshTex_arrow.bmp");
    if (pInst)
    {
        // Drawn larger than life, so that a volley shows from the camera's height.
        pInst->m_fScale = 2.5f;
        m_ProjectileInstIds.push_back(nInstId);
    }
    return pInst;
}

void CDDModeBattle3D::UpdateProjectileBillboards()
{
    const CProjectileList& projectiles = m_pBattle->GetProjectiles();
    m_ProjectileKinds.clear();
    for (int32_t i = 0; i < projectiles.GetCount(); ++i)
    {
        const CProjectile* pProjectile = projectiles.GetAt(i);
        m_ProjectileKinds.push_back(pProjectile && pProjectile->IsInFlight() ? pProjectile->m_eKind : -1);
    }
    const std::vector<int32_t> ids = BTTL3D::AssignProjectileInsts(m_ProjectileKinds, BTTL3D::PROJECTILE_POOL);
    for (int32_t nId : m_ProjectileInstIds)
        if (CMeshInst* pInst = m_p3DScene->GetMeshInst(nId))
            pInst->m_bVisible = 0;
    m_nProjectilesShown = 0;
    const CRect2i& rcField = m_p3DScene->m_rcField;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        const CProjectile* pProjectile = projectiles.GetAt(static_cast<int32_t>(i));
        if (ids[i] < 0 || m_ProjectileKinds[i] < 0)
            continue;
        CMeshInst* pInst = GetProjectileInst(ids[i], pProjectile->m_eKind == CProjectile::KIND_BULLET);
        if (!pInst)
            continue;
        const CPoint2i pos = pProjectile->GetPosition();
        pInst->m_vPosition =
            CVector3f(static_cast<float>(rcField.left + pos.x), static_cast<float>(pProjectile->m_fHeight),
                      static_cast<float>(rcField.top + pos.y));
        // Turned the way it flies, nose up while it climbs and down as it falls.
        const float fFacing = BTTL3D::GetStepFacing(pProjectile->GetStep());
        const float fPitch =
            static_cast<float>(std::atan2(pProjectile->m_fVSpeed, std::max(1.0, pProjectile->m_fHSpeed)));
        CMatrix3f rotation;
        MATH_EulerToMatrix(rotation, fPitch, -fFacing * DEGREES_TO_RADIANS, 0.0f);
        pInst->m_qRotation.SetFromMatrix(rotation);
        pInst->m_bVisible = 1;
        ++m_nProjectilesShown;
    }
}
