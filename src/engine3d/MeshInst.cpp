/*
 * Derives draw order, flashing and ground rectangle from a placed mesh. GetMeshTexture supplies
 * the second sort key of IsDrawnAfter, so the order follows the mesh and not the instance's own
 * material. UpdateFlash is the one method here that changes the instance; the others only read it.
 */
#include "engine3d/MeshInst.h"

#include "engine3d/Mesh.h"
#include "foundation/MathHelpers.h"
#include "foundation/Rect2iList.h"

CPoint2i CMeshInst::GetMapPoint() const
{
    return CPoint2i(static_cast<int32_t>(m_vPosition.x), static_cast<int32_t>(m_vPosition.z));
}

void CMeshInst::UpdateFlash()
{
    // One direction flag for all four components: a component that turns also turns the ones
    // stepped after it in the same call.
    for (float& fComponent : m_material.m_afEmission)
    {
        if (m_bFlashRising)
        {
            fComponent += 0.1f;
            if (fComponent > 1.0f)
            {
                // The clamp also turns the components still to come: with all four at 0.95 and
                // rising, the first stops at 1.0 and the other three fall to 0.85.
                fComponent = 1.0f;
                m_bFlashRising = 0;
            }
        }
        else
        {
            fComponent -= 0.1f;
            if (fComponent < 0.0f)
            {
                fComponent = 0.0f;
                m_bFlashRising = 1;
            }
        }
    }
}

int32_t CMeshInst::GetMeshTexture() const
{
    return m_pMesh ? m_pMesh->GetMaterialTexture(0) : MATERIAL_NO_TEXTURE;
}

bool CMeshInst::IsDrawnAfter(const CMeshInst& other) const
{
    if (m_nPriority != other.m_nPriority)
        return m_nPriority > other.m_nPriority;
    int32_t nTexture = GetMeshTexture();
    int32_t nOtherTexture = other.GetMeshTexture();
    if (nTexture != nOtherTexture)
        return nTexture > nOtherTexture;
    // Equal keys give false both ways, the strict order a sort needs.
    return m_nId > other.m_nId;
}

void CMeshInst::GetFootprintRects(CRect2iList& rects) const
{
    CFrameData* pFrame = m_pMesh ? m_pMesh->GetFrame(0) : nullptr;
    if (!pFrame || pFrame->m_aVertices.empty())
        return;
    CMatrix3f rotation = m_qRotation.ToMatrix();
    float fMinX = 0.0f, fMaxX = 0.0f, fMinZ = 0.0f, fMaxZ = 0.0f;
    // The first vertex sets all four bounds; starting from 0 would stretch the box of a distant
    // mesh back to the origin.
    bool bFirst = true;
    for (const CVector3f& vertex : pFrame->m_aVertices)
    {
        CVector3f placed = rotation.Transform(vertex) + m_vPosition;
        if (bFirst || placed.x < fMinX)
            fMinX = placed.x;
        if (bFirst || placed.x > fMaxX)
            fMaxX = placed.x;
        if (bFirst || placed.z < fMinZ)
            fMinZ = placed.z;
        if (bFirst || placed.z > fMaxZ)
            fMaxZ = placed.z;
        bFirst = false;
    }
    rects.AddTail(
        CRect2i(MATH_RoundFloat(fMinX), MATH_RoundFloat(fMinZ), MATH_RoundFloat(fMaxX), MATH_RoundFloat(fMaxZ)));
}
