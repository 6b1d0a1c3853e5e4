// What the renderer's 3-D pass draws of a scene, handed over as plain data: the view, the mesh
// instances in drawing order with their frames, faces and surfaces, and the culled and sorted
// billboards as textured quads.
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardType.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/MyDXMesh.h"
#include "ui/RenderShapes.h"
#include "ui/Renderer.h"

#include <algorithm>

namespace
{
// Texture coordinates go to the renderer as u, v pairs, and a face's indices as rows of int32.
static_assert(sizeof(CTexCoord) == 2 * sizeof(float));
static_assert(sizeof(CFace) % sizeof(int32_t) == 0);

// Keys of recorded static geometry: one range per instance, never reused within the program, so
// that a renderer's lists outlive no scene they could be confused with.
UINT s_nNextListKey = 1;

void CopyRgba(float* pTo, const float* pFrom)
{
    std::copy(pFrom, pFrom + 4, pTo);
}

S3DSurface SurfaceOf(const CMaterial& material)
{
    S3DSurface surface;
    CopyRgba(surface.afAmbient, material.m_afAmbient);
    CopyRgba(surface.afDiffuse, material.m_afDiffuse);
    CopyRgba(surface.afSpecular, material.m_afSpecular);
    CopyRgba(surface.afEmission, material.m_afEmission);
    CopyRgba(surface.afColour, material.m_afColour);
    surface.fShininess = material.m_fShininess;
    surface.nMagFilter = material.m_nMagFilter;
    surface.nMinFilter = material.m_nMinFilter;
    surface.nWrapMode = material.m_nWrapMode;
    surface.nTextureId = material.m_nTextureId;
    return surface;
}

// The device buffers of a mesh that keeps them, made at its first drawing on the scene's device
// (once: a mesh whose buffers failed is drawn from its arrays).
const C3DMeshDeviceBuffers* DeviceBuffersOf(CMesh* pMesh, IDirect3DDevice9* pDevice)
{
    // Without the device (the OpenGL renderer) no mesh keeps buffers: no cast is needed.
    auto* pDXMesh = pDevice ? dynamic_cast<CMyDXMesh*>(pMesh) : nullptr;
    if (!pDXMesh)
        return nullptr;
    if (!pDXMesh->m_bBuffersTried)
    {
        pDXMesh->m_bBuffersTried = true;
        pDXMesh->CreateBuffers(pDevice);
    }
    return pDXMesh->AreBuffersReady() ? pDXMesh : nullptr;
}

// The instance's frames, faces and surfaces; false when it has nothing to draw.
bool DescribeMeshInst(CMeshInst& inst, S3DMeshDraw& draw)
{
    CMesh* pMesh = inst.m_pMesh;
    CFrameData* pFrame = pMesh ? pMesh->GetFrame(inst.m_nFrameB) : nullptr;
    if (!pFrame || pFrame->m_aVertices.empty() || pFrame->m_aNormals.empty())
        return false;
    CFrameData* pPrev = pMesh->GetFrame(inst.m_nFrameA);
    // Only frames of equal counts blend.
    if (!pPrev || pPrev->m_aVertices.size() != pFrame->m_aVertices.size() ||
        pPrev->m_aNormals.size() != pFrame->m_aNormals.size())
        pPrev = pFrame;
    if (!pFrame->m_bBoundsValid)
        pFrame->ComputeBounds(pFrame->GetVertexCount());

    draw.vPosition = inst.m_vPosition;
    draw.qRotation = inst.m_qRotation;
    draw.fScale = inst.m_fScale;
    draw.pVertices = pFrame->m_aVertices.data();
    draw.pNormals = pFrame->m_aNormals.data();
    draw.pPrevVertices = pPrev->m_aVertices.data();
    draw.pPrevNormals = pPrev->m_aNormals.data();
    draw.nVertexCount = static_cast<int32_t>(pFrame->m_aVertices.size());
    draw.nNormalCount = static_cast<int32_t>(pFrame->m_aNormals.size());
    draw.fTween = pPrev == pFrame ? 1.0f : inst.m_fBlendWeight;
    draw.nFrame = inst.m_nFrameB;
    draw.nPrevFrame = inst.m_nFrameA;
    draw.bNeverCulled = inst.m_bNeverCulled != 0;
    draw.vMin = pFrame->m_vMin;
    draw.vMax = pFrame->m_vMax;
    draw.pTexCoords = pMesh->m_aTexCoords.empty() ? nullptr : &pMesh->m_aTexCoords[0].u;
    draw.nTexCoordCount = static_cast<int32_t>(pMesh->m_aTexCoords.size());
    draw.nFaceCount = static_cast<int32_t>(pMesh->m_aFaces.size());
    draw.nIndexStride = static_cast<int32_t>(sizeof(CFace) / sizeof(int32_t));
    if (draw.nFaceCount > 0)
    {
        draw.pVertexIndex = pMesh->m_aFaces[0].m_anVertex;
        draw.pNormalIndex = pMesh->m_aFaces[0].m_anNormal;
        draw.pTexCoordIndex = pMesh->m_aFaces[0].m_anTexCoord;
    }

    int32_t nGroups = static_cast<int32_t>(pMesh->m_aGroups.size());
    bool bLists = inst.m_bStatic && !draw.IsBlending();
    if (bLists && (inst.m_nListKey == 0 || inst.m_nListGroups != nGroups))
    {
        inst.m_nListKey = s_nNextListKey;
        inst.m_nListGroups = nGroups;
        s_nNextListKey += static_cast<UINT>(nGroups);
    }
    int32_t nMaterials = static_cast<int32_t>(pMesh->m_aMaterials.size());
    draw.groups.resize(pMesh->m_aGroups.size());
    for (int32_t k = 0; k < nGroups; ++k)
    {
        const CFaceGroup& group = pMesh->m_aGroups[k];
        S3DFaceGroup& out = draw.groups[k];
        if (nMaterials == 1)
            out.surface = SurfaceOf(inst.m_material);
        else if (group.m_nMaterial >= 0 && group.m_nMaterial < nMaterials)
            out.surface = SurfaceOf(pMesh->m_aMaterials[group.m_nMaterial]);
        else
            out.surface = S3DSurface();
        out.pFaces = group.m_anFaces.data();
        out.nFaces = static_cast<int32_t>(group.m_anFaces.size());
        out.nListKey = bLists ? inst.m_nListKey + static_cast<UINT>(k) : 0;
    }
    return true;
}

void MultiplyRgba(float* pColour, const float* pFactor)
{
    for (int i = 0; i < 4; ++i)
        pColour[i] *= pFactor[i];
}
} // namespace

bool C3DScene::DescribeBillboard(const CBillboardInst& inst, S3DBillboardDraw& draw)
{
    const CBillboardType* pType = inst.m_pType;
    if (!pType)
        return false;
    int32_t nFrame = pType->GetFrameIndex(inst.m_nFrameRow, inst.m_nFrameColumn);
    if (!pType->HasFrame(nFrame))
        return false;
    const CRect2i& rect = pType->m_aFrameRects[nFrame];
    draw.vPosition = inst.m_vPosition;
    draw.qRotation = inst.m_qRotation;
    draw.nRotationAxes = inst.m_nFlags & 7;
    draw.fScale = inst.m_fScale;
    draw.fScaleX = inst.m_fScaleX;
    draw.fScaleY = inst.m_fScaleY;
    draw.bMirrored = inst.m_bMirrored != 0;
    // The layers below the rest (the fallen) come first and stay under what follows.
    draw.bUnderneath = inst.m_nLayer < 0;
    draw.fLeft = static_cast<float>(rect.left + pType->m_ptPivot.x);
    draw.fRight = static_cast<float>(rect.right + pType->m_ptPivot.x);
    draw.fLower = static_cast<float>(rect.top + pType->m_ptPivot.y);
    draw.fUpper = static_cast<float>(rect.bottom + pType->m_ptPivot.y);
    if (nFrame < static_cast<int32_t>(pType->m_aTextureRects.size()))
    {
        const CRect2f& tex = pType->m_aTextureRects[nFrame];
        draw.fU0 = tex.left;
        draw.fU1 = tex.right;
        draw.fVLower = tex.top;
        draw.fVUpper = tex.bottom;
    }
    draw.surface = SurfaceOf(inst.m_material);
    draw.surface.nTextureId = inst.GetTexture();
    if (inst.m_bUseColourFactor)
        for (float* pColour :
             {draw.surface.afAmbient, draw.surface.afDiffuse, draw.surface.afSpecular, draw.surface.afEmission})
            MultiplyRgba(pColour, inst.m_afColourFactor);
    return true;
}

void C3DScene::Get3DView(S3DView& view)
{
    view.vEye = m_camera.m_vEye;
    view.vTarget = m_camera.m_vLookAt;
    view.vUp = m_camera.m_vUp;
    std::copy(m_abFogColour, m_abFogColour + 3, view.abFogColour);
    view.nFogMode = m_nFogMode;
    view.fFogDensity = m_fFogDensity;
    view.fFogStart = m_fFogStart;
    view.fFogEnd = m_fFogEnd;
    std::copy(m_abLightColour, m_abLightColour + 3, view.abLightColour);
    view.vLightDirection = m_vLightDirection;
    view.viewFacing = m_nSceneType == SCENE_TYPE_3D_SCROLL ? m_orientation : COrientation(16, 0);
}

void C3DScene::DrawMeshes(CRenderer& renderer, CPlane* pPlanes, bool bTransparent)
{
    const CMeshInstList& a = bTransparent ? m_dynamicTransparentInsts : m_dynamicInsts;
    const CMeshInstList& b = bTransparent ? m_staticTransparentInsts : m_staticInsts;
    // Both lists are in drawing order; they are walked as one.
    auto itA = a.begin(), itB = b.begin();
    S3DMeshDraw draw;
    while (itA != a.end() || itB != b.end())
    {
        bool bTakeA = itB == b.end() || (itA != a.end() && !(*itA)->IsDrawnAfter(**itB));
        CMeshInst* pInst = bTakeA ? *itA++ : *itB++;
        if (!bTransparent && pInst->m_bFlashing)
            pInst->UpdateFlash();
        if (!pInst->m_bVisible || !DescribeMeshInst(*pInst, draw))
            continue;
        draw.pDeviceBuffers = DeviceBuffersOf(pInst->m_pMesh, m_pDevice);
        renderer.DrawMeshInst(draw, pPlanes);
    }
}

void C3DScene::PrepareBillboards(const CPlane* pPlanes, bool bSortByView)
{
    CullBillboards(pPlanes);
    if (bSortByView)
        SortBillboardsByView();
    else
        SortRenderList();
}

void C3DScene::DrawBillboards(CRenderer& renderer, COrientation viewFacing)
{
    // Described all first, so that the renderer may draw runs of them at once; the list keeps
    // its room from frame to frame.
    m_BillboardDraws.resize(static_cast<size_t>(std::max(0, m_nVisibleBillboards)));
    size_t nDraws = 0;
    for (int32_t i = 0; i < m_nVisibleBillboards; ++i)
        if (m_apVisibleBillboards[i] && DescribeBillboard(*m_apVisibleBillboards[i], m_BillboardDraws[nDraws]))
            ++nDraws;
    renderer.DrawBillboards(m_BillboardDraws.data(), static_cast<int32_t>(nDraws), viewFacing);
}

void C3DScene::CreateCellTextures(CBillboardType& type, CRenderer& renderer, CMyImage* pImage)
{
    S3DCellSheet sheet;
    sheet.nFirstTexture = type.m_nFirstTexture;
    sheet.bOneTexture = type.m_nTextureMode == BILLBOARD_ONE_TEXTURE;
    sheet.pTextureRects = &type.m_aTextureRects;
    renderer.CreateCellTextures(sheet, pImage);
}

void C3DScrollScene::Get3DView(S3DView& view)
{
    C3DScene::Get3DView(view);
    view.bShowPickRay = m_vPickRayStart != m_vPickRayEnd;
    view.vPickStart = m_vPickRayStart;
    view.vPickEnd = m_vPickRayEnd;
}

void C3DScrollScene::GetOverlay(S3DOverlay& overlay)
{
    overlay.rcSelection = m_rcSelection;
    overlay.fMiniMapAngle = m_orientation.GetAngle();
    overlay.ptMiniMapCentre = m_rcMiniMap.GetCenter();
    overlay.bViewMarker = m_pViewMarker && m_pViewMarker->m_Polygon.GetCount() >= 3;
    overlay.bViewCone = m_bShowViewCone != 0;
    if (overlay.bViewMarker)
        for (int32_t i = 0; i < 3; ++i)
            overlay.aptViewMarker[i] = m_pViewMarker->m_Polygon.GetPoint(i);
}
