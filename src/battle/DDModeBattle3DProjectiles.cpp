// The arrows and bullets in flight on the battle screen: every pass each projectile of the battle
// takes an instance of its kind, in the order they fly, placed where it is and turned the way it
// flies; the instances that no projectile takes are hidden, so an ended flight's look returns to
// the pool at once. When the pool is full a projectile flies without a look. Drawing only reads
// the battle.
#include "battle/BattleScreenAngles.h"
#include "battle/BattleSoundView.h"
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

CMeshInst* CDDModeBattle3D::GetProjectileInst(int32_t nInstId, bool bBullet)
{
    if (CMeshInst* pInst = m_p3DScene->GetMeshInst(nInstId))
        return pInst;
    // The two looks share one mesh each; a made instance stays for the next projectile.
    const int32_t nIndex = bBullet ? BTTL3D::BULLET_INST_BASE - BTTL3D::STRUCTURE_MESH_BASE
                                   : BTTL3D::ARROW_INST_BASE - BTTL3D::STRUCTURE_MESH_BASE;
    CMeshInst* pInst = CreateMeshInst(nIndex, nInstId, bBullet ? "MeshObjBullet.obj" : "MeshObjArrow.obj",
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
    PlayVolleySound();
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
        MATH_EulerToMatrix(rotation, fPitch, -fFacing * SCREEN_DEGREES_TO_RADIANS, 0.0f);
        pInst->m_qRotation.SetFromMatrix(rotation);
        pInst->m_bVisible = 1;
        ++m_nProjectilesShown;
    }
}

int32_t BTTL3D::GetVolleySoundId(bool bBullet, int32_t nDraw)
{
    // A draw in [1, 20] picks one of the four recordings of the kind.
    static constexpr int32_t ARROWS[4] = {1, 2, 3, 4};
    static constexpr int32_t BULLETS[4] = {6, 5, 8, 7};
    const int32_t nIndex = nDraw < 5 ? 0 : nDraw < 10 ? 1 : nDraw < 15 ? 2 : 3;
    return bBullet ? BULLETS[nIndex] : ARROWS[nIndex];
}

void CDDModeBattle3D::PlayVolleySound()
{
    // More projectiles in the air than in the last pass: a volley has left; it is heard where the
    // newest of them flies (the list keeps the order they were shot in).
    int32_t nInFlight = 0, nNewest = -1;
    for (size_t i = 0; i < m_ProjectileKinds.size(); ++i)
        if (m_ProjectileKinds[i] >= 0)
        {
            ++nInFlight;
            nNewest = static_cast<int32_t>(i);
        }
    const bool bVolley = nInFlight > m_nProjectilesInFlight && nNewest >= 0;
    m_nProjectilesInFlight = nInFlight;
    if (!bVolley || !m_pSoundView)
        return;
    const CProjectile* pNewest = m_pBattle->GetProjectiles().GetAt(nNewest);
    if (!pNewest)
        return;
    const bool bBullet = pNewest->m_eKind == CProjectile::KIND_BULLET;
    m_pSoundView->PlaySoundAt(BTTL3D::GetVolleySoundId(bBullet, DrawLooksNumber(1, 20)), pNewest->GetPosition());
    ++m_nVolleySounds;
}
