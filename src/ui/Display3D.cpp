// The 3-D side of the display: fog, lights and camera on the device, the view volume and
// screen-to-world from the device's transforms, mesh instances drawn from their plain draw data
// with the program-wide tweening, the 3-D pass, and textures made from picture files.
#include "ui/Display.h"

#include "foundation/SysClock.h"
#include "ui/IndexRange.h"
#include "ui/Scene.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
constexpr int32_t TWEEN_STEPS = 10;
constexpr D3DCOLOR PASS_CLEAR_COLOUR = 0xFFFF0000;

D3DXVECTOR3 ToD3DX(const CVector3f& v)
{
    return D3DXVECTOR3{v.x, v.y, v.z};
}

D3DCOLORVALUE Colour(const float af[4])
{
    return D3DCOLORVALUE{af[0], af[1], af[2], af[3]};
}

// One corner of a mesh face as the device's streams hold it.
struct SCornerIndices
{
    int32_t nVertex = 0;
    int32_t nNormal = 0;
    int32_t nTexCoord = -1;
};

// The corners of every valid face of the instance's groups, in the order the groups give them;
// a face that points outside the arrays is left out.
std::vector<SCornerIndices> CollectCorners(const S3DMeshDraw& mesh)
{
    std::vector<SCornerIndices> aCorners;
    for (const S3DFaceGroup& group : mesh.groups)
        for (int32_t i = 0; i < group.nFaces && group.pFaces; ++i)
        {
            int32_t nFace = group.pFaces[i];
            if (!IsInside(nFace, mesh.nFaceCount) || !mesh.pVertexIndex)
                continue;
            ptrdiff_t nBase = static_cast<ptrdiff_t>(nFace) * mesh.nIndexStride;
            SCornerIndices aFace[3];
            bool bValid = true;
            for (int c = 0; c < 3; ++c)
            {
                aFace[c].nVertex = mesh.pVertexIndex[nBase + c];
                aFace[c].nNormal = mesh.pNormalIndex ? mesh.pNormalIndex[nBase + c] : -1;
                aFace[c].nTexCoord = mesh.pTexCoordIndex ? mesh.pTexCoordIndex[nBase + c] : -1;
                bValid = bValid && IsInside(aFace[c].nVertex, mesh.nVertexCount) &&
                         (!mesh.pNormals || IsInside(aFace[c].nNormal, mesh.nNormalCount));
            }
            if (bValid)
                aCorners.insert(aCorners.end(), aFace, aFace + 3);
        }
    return aCorners;
}
} // namespace

void CDisplay::SetFog(const S3DView& view)
{
    if (!m_pDevice)
        return;
    m_pDevice->SetRenderState(D3DRS_FOGENABLE, TRUE);
    m_pDevice->SetRenderState(D3DRS_FOGCOLOR,
                              D3DCOLOR_XRGB(view.abFogColour[0], view.abFogColour[1], view.abFogColour[2]));
    if (view.nFogMode < 0)
        return;
    if (view.nFogMode == 0 || view.nFogMode == 1)
    {
        m_pDevice->SetRenderState(D3DRS_FOGTABLEMODE, view.nFogMode == 0 ? D3DFOG_EXP : D3DFOG_EXP2);
        m_pDevice->SetRenderState(D3DRS_FOGDENSITY, D3D_FloatBits(view.fFogDensity));
    }
    else if (view.nFogMode == 2)
    {
        // Linear fog is reckoned per vertex by its distance from the eye; the table must not
        // hold another mode from an earlier scene.
        m_pDevice->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
        m_pDevice->SetRenderState(D3DRS_RANGEFOGENABLE, TRUE);
        m_pDevice->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
        m_pDevice->SetRenderState(D3DRS_FOGSTART, D3D_FloatBits(view.fFogStart));
        m_pDevice->SetRenderState(D3DRS_FOGEND, D3D_FloatBits(view.fFogEnd));
    }
}

void CDisplay::SetLights(const S3DView& view, bool bFlat)
{
    if (!m_pDevice)
        return;
    D3DLIGHT9 light;
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = D3DCOLORVALUE{view.abLightColour[0] / 255.0f, view.abLightColour[1] / 255.0f,
                                  view.abLightColour[2] / 255.0f, 1.0f};
    // The scene's direction points towards the light, as the OpenGL renderer reads it; the
    // device's light travels the other way. Read as it stands, the battle's sun would light the
    // ground from below.
    const CVector3f towards = bFlat ? CVector3f(0.0f, -1.0f, 0.0f) : view.vLightDirection;
    light.Direction = D3DVECTOR{-towards.x, -towards.y, -towards.z};
    m_pDevice->SetLight(0, &light);
    float fShare = bFlat ? 0.8f : 0.4f;
    m_pDevice->SetRenderState(D3DRS_AMBIENT, D3DCOLOR_XRGB(static_cast<DWORD>(view.abLightColour[0] * fShare),
                                                           static_cast<DWORD>(view.abLightColour[1] * fShare),
                                                           static_cast<DWORD>(view.abLightColour[2] * fShare)));
    m_pDevice->SetRenderState(D3DRS_LIGHTING, TRUE);
    m_pDevice->LightEnable(0, TRUE);
}

void CDisplay::SetCameraMatrix(float fEyeX, float fEyeY, float fEyeZ, float fTargetX, float fTargetY, float fTargetZ,
                               float fUpX, float fUpY, float fUpZ)
{
    SetCameraLookAt(CVector3f(fEyeX, fEyeY, fEyeZ), CVector3f(fTargetX, fTargetY, fTargetZ),
                    CVector3f(fUpX, fUpY, fUpZ));
}

void CDisplay::SetCameraLookAt(const CVector3f& eye, const CVector3f& target, const CVector3f& up)
{
    if (!m_pDevice)
        return;
    D3DXVECTOR3 vEye = ToD3DX(eye), vTarget = ToD3DX(target), vUp = ToD3DX(up);
    D3DXMATRIX view;
    D3DXMatrixLookAtRH(&view, &vEye, &vTarget, &vUp);
    m_pDevice->SetTransform(D3DTS_VIEW, &view);
}

void CDisplay::ExtractFrustumPlanes(CPlane* pPlanes)
{
    if (!pPlanes || !m_pDevice)
        return;
    D3DXMATRIX view, projection, c;
    m_pDevice->GetTransform(D3DTS_VIEW, &view);
    m_pDevice->GetTransform(D3DTS_PROJECTION, &projection);
    D3DXMatrixMultiply(&c, &view, &projection);
    // Columns of view x projection: left c4 + c1, right c4 - c1, top c4 - c2, bottom c4 + c2,
    // near c3 (depth starts at 0 on the near plane), far c4 - c3.
    const int anColumn[6] = {0, 0, 1, 1, 2, 2};
    const float afSign[6] = {1.0f, -1.0f, -1.0f, 1.0f, 1.0f, -1.0f};
    const float afFourth[6] = {1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f};
    for (int i = 0; i < 6; ++i)
    {
        float p[4];
        for (int r = 0; r < 4; ++r)
            p[r] = afFourth[i] * c.m[r][3] + afSign[i] * c.m[r][anColumn[i]];
        pPlanes[i] = CPlane(CVector3f(p[0], p[1], p[2]), -p[3]);
        pPlanes[i].Normalize();
    }
}

CVector3f& CDisplay::ScreenToWorld(CVector3f& out, CPoint2i ptScreen, double dDepth, CScene*)
{
    if (!m_pDevice)
        return out;
    D3DVIEWPORT9 viewport;
    D3DXMATRIX projection, view, world;
    m_pDevice->GetViewport(&viewport);
    m_pDevice->GetTransform(D3DTS_PROJECTION, &projection);
    m_pDevice->GetTransform(D3DTS_VIEW, &view);
    D3DXMatrixIdentity(&world);
    D3DXVECTOR3 screen{static_cast<float>(ptScreen.x), static_cast<float>(ptScreen.y), static_cast<float>(dDepth)};
    D3DXVECTOR3 result;
    if (D3DXVec3Unproject(&result, &screen, &viewport, &projection, &view, &world))
        out = CVector3f(result.x, result.y, result.z);
    return out;
}

IDirect3DVertexBuffer9* CDisplay::VertexBuffer(IDirect3DVertexBuffer9*& pBuffer, UINT nBytes)
{
    if (pBuffer && pBuffer->GetSize() < nBytes)
        PLAT_SafeRelease(pBuffer);
    if (!pBuffer)
        m_pDevice->CreateVertexBuffer(nBytes, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &pBuffer, nullptr);
    return pBuffer;
}

void CDisplay::PrepareMeshBuffers(const S3DMeshDraw& mesh, UINT& nVertices, UINT& nTriangles)
{
    std::vector<SCornerIndices> aCorners = CollectCorners(mesh);
    nVertices = static_cast<UINT>(aCorners.size());
    nTriangles = nVertices / 3;
    if (nVertices == 0)
        return;
    // Frame 0 is the one the instance blends from, frame 1 the one it blends to; an instance
    // that does not blend has its one frame.
    bool bBlending = mesh.IsBlending() && mesh.pPrevVertices;
    const CVector3f* apVertices[2] = {bBlending ? mesh.pPrevVertices : mesh.pVertices, mesh.pVertices};
    const CVector3f* apNormals[2] = {bBlending ? mesh.pPrevNormals : mesh.pNormals, mesh.pNormals};
    for (int k = 0; k < (bBlending ? 2 : 1); ++k)
    {
        IDirect3DVertexBuffer9* pBuffer = VertexBuffer(m_apFrameBuffers[k], nVertices * 6 * sizeof(float));
        float* pData = nullptr;
        if (!pBuffer || FAILED(pBuffer->Lock(0, nVertices * 6 * sizeof(float), reinterpret_cast<void**>(&pData), 0)))
            continue;
        for (const SCornerIndices& corner : aCorners)
        {
            const CVector3f& v = apVertices[k][corner.nVertex];
            CVector3f n = apNormals[k] ? apNormals[k][corner.nNormal] : CVector3f();
            const float af[6] = {v.x, v.y, v.z, n.x, n.y, n.z};
            memcpy(pData, af, sizeof(af));
            pData += 6;
        }
        pBuffer->Unlock();
    }
    IDirect3DVertexBuffer9* pTexCoords = VertexBuffer(m_pTexCoordBuffer, nVertices * 2 * sizeof(float));
    float* pUV = nullptr;
    if (pTexCoords && SUCCEEDED(pTexCoords->Lock(0, nVertices * 2 * sizeof(float), reinterpret_cast<void**>(&pUV), 0)))
    {
        for (const SCornerIndices& corner : aCorners)
        {
            bool bHas = mesh.pTexCoords && IsInside(corner.nTexCoord, mesh.nTexCoordCount);
            *pUV++ = bHas ? mesh.pTexCoords[2 * corner.nTexCoord] : 0.0f;
            *pUV++ = bHas ? mesh.pTexCoords[2 * corner.nTexCoord + 1] : 0.0f;
        }
        pTexCoords->Unlock();
    }
    if (m_pIndexBuffer && m_pIndexBuffer->GetSize() < nVertices * sizeof(uint32_t))
        PLAT_SafeRelease(m_pIndexBuffer);
    if (!m_pIndexBuffer)
        m_pDevice->CreateIndexBuffer(nVertices * sizeof(uint32_t), D3DUSAGE_WRITEONLY, D3DFMT_INDEX32, D3DPOOL_MANAGED,
                                     &m_pIndexBuffer, nullptr);
    uint32_t* pIndices = nullptr;
    if (m_pIndexBuffer &&
        SUCCEEDED(m_pIndexBuffer->Lock(0, nVertices * sizeof(uint32_t), reinterpret_cast<void**>(&pIndices), 0)))
    {
        for (UINT i = 0; i < nVertices; ++i)
            pIndices[i] = i;
        m_pIndexBuffer->Unlock();
    }
}

void CDisplay::SetSurfaceMaterial(const S3DSurface& surface)
{
    // Lit as the OpenGL renderer lights it (its glow included), so that one scene looks alike on
    // both.
    D3DMATERIAL9 material;
    material.Diffuse = Colour(surface.afDiffuse);
    material.Ambient = Colour(surface.afAmbient);
    material.Specular = Colour(surface.afSpecular);
    material.Emissive = Colour(surface.afEmission);
    material.Power = surface.fShininess;
    m_pDevice->SetMaterial(&material);
}

void CDisplay::SetMeshInstState(const S3DMeshDraw& mesh, int32_t nFrames, int32_t anFrames[2])
{
    const bool bBlending = nFrames > 1;
    D3DXMATRIX scale, rotation, translation, world;
    D3DXMatrixScaling(&scale, mesh.fScale, mesh.fScale, mesh.fScale);
    D3DXQUATERNION q{mesh.qRotation.x, mesh.qRotation.y, mesh.qRotation.z, mesh.qRotation.w};
    D3DXMatrixRotationQuaternion(&rotation, &q);
    D3DXMatrixTranslation(&translation, mesh.vPosition.x, mesh.vPosition.y, mesh.vPosition.z);
    D3DXMatrixMultiply(&world, &scale, &rotation);
    D3DXMatrixMultiply(&world, &world, &translation);
    m_pDevice->SetTransform(D3DTS_WORLD, &world);
    m_pDevice->SetRenderState(D3DRS_NORMALIZENORMALS, mesh.fScale != 1.0f || bBlending);

    SetSurfaceMaterial(mesh.groups.empty() ? S3DSurface() : mesh.groups.front().surface);

    // Every drawn instance moves the blend on a tenth; at a whole step both key frames move on.
    SMeshTweening& t = s_Tweening;
    if (++t.nTenths >= TWEEN_STEPS)
    {
        t.nTenths = 0;
        for (int32_t& nFrame : t.anFrame)
            nFrame = nFrame + 1 >= nFrames ? 0 : nFrame + 1;
    }
    // A frame number left by a mesh with more frames is no frame of this one.
    for (int32_t& nFrame : t.anFrame)
        nFrame = IsInside(nFrame, nFrames) ? nFrame : 0;
    anFrames[0] = t.anFrame[0];
    anFrames[1] = t.anFrame[1];
    m_pDevice->SetRenderState(D3DRS_VERTEXBLEND, D3DVBF_TWEENING);
    m_pDevice->SetRenderState(D3DRS_TWEENFACTOR, D3D_FloatBits(static_cast<float>(t.nTenths) / TWEEN_STEPS));
}

void CDisplay::DrawMeshInst(const S3DMeshDraw& mesh, CPlane* pPlanes)
{
    if (!m_pDevice || !mesh.pVertices || IsMeshInstCulled(mesh, pPlanes))
        return;
    if (CanDrawFromDeviceBuffers(mesh))
        return DrawMeshFromDeviceBuffers(mesh);
    UINT nVertices = 0, nTriangles = 0;
    PrepareMeshBuffers(mesh, nVertices, nTriangles);
    if (nTriangles == 0)
        return;

    const bool bBlending = mesh.IsBlending() && mesh.pPrevVertices;
    int32_t anFrames[2] = {0, 0};
    SetMeshInstState(mesh, bBlending ? 2 : 1, anFrames);
    m_pDevice->SetVertexDeclaration(m_pVertexDecl);
    m_pDevice->SetIndices(m_pIndexBuffer);
    m_pDevice->SetStreamSource(0, m_apFrameBuffers[anFrames[0]], 0, 6 * sizeof(float));
    m_pDevice->SetStreamSource(1, m_apFrameBuffers[anFrames[1]], 0, 6 * sizeof(float));
    m_pDevice->SetStreamSource(2, m_pTexCoordBuffer, 0, 2 * sizeof(float));
    m_pDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, nVertices, 0, nTriangles);
    m_pDevice->SetVertexDeclaration(nullptr);
    m_pDevice->SetRenderState(D3DRS_VERTEXBLEND, D3DVBF_DISABLE);
    m_pDevice->SetRenderState(D3DRS_NORMALIZENORMALS, FALSE);
}

bool CDisplay::CanDrawFromDeviceBuffers(const S3DMeshDraw& mesh) const
{
    const C3DMeshDeviceBuffers* pBuffers = mesh.pDeviceBuffers;
    if (!pBuffers || !pBuffers->AreBuffersReady() || !pBuffers->AreNormalsByVertex() || !m_pDeviceMeshDecl ||
        mesh.nVertexCount <= 0)
        return false;
    // A frame without its positions or normals on the device is drawn from the arrays.
    if (!pBuffers->GetFrameVertexBuffer(mesh.nFrame) || !pBuffers->GetFrameNormalBuffer(mesh.nFrame))
        return false;
    // The coordinates are read by the faces' vertex indices: a mesh with fewer coordinates than
    // vertices is drawn from its arrays.
    const IDirect3DVertexBuffer9* pTexCoords = pBuffers->GetTexCoordBuffer();
    return pTexCoords && pTexCoords->GetSize() >= static_cast<UINT>(mesh.nVertexCount) * 2 * sizeof(float);
}

void CDisplay::DrawMeshFromDeviceBuffers(const S3DMeshDraw& mesh)
{
    const C3DMeshDeviceBuffers& buffers = *mesh.pDeviceBuffers;
    const int32_t nTriangles = buffers.GetIndexedFaceCount();
    if (nTriangles <= 0 || mesh.nVertexCount <= 0)
        return;
    // The instance blends from its previous frame to its frame; without a blend it shows one.
    const bool bBlending = mesh.IsBlending() && buffers.GetFrameVertexBuffer(mesh.nPrevFrame) &&
                           buffers.GetFrameNormalBuffer(mesh.nPrevFrame);
    int32_t anFrames[2] = {0, 0};
    SetMeshInstState(mesh, bBlending ? 2 : 1, anFrames);
    const int32_t anPair[2] = {bBlending ? mesh.nPrevFrame : mesh.nFrame, mesh.nFrame};
    IDirect3DVertexBuffer9* apFrames[2] = {buffers.GetFrameVertexBuffer(anPair[0]),
                                           buffers.GetFrameVertexBuffer(anPair[1])};
    IDirect3DVertexBuffer9* apNormals[2] = {buffers.GetFrameNormalBuffer(anPair[0]),
                                            buffers.GetFrameNormalBuffer(anPair[1])};
    if (!apFrames[0] || !apFrames[1] || !apNormals[0] || !apNormals[1])
        return;
    m_pDevice->SetVertexDeclaration(m_pDeviceMeshDecl);
    m_pDevice->SetIndices(buffers.GetIndexBuffer());
    m_pDevice->SetStreamSource(0, apFrames[anFrames[0]], 0, 3 * sizeof(float));
    m_pDevice->SetStreamSource(1, apFrames[anFrames[1]], 0, 3 * sizeof(float));
    m_pDevice->SetStreamSource(2, buffers.GetTexCoordBuffer(), 0, 2 * sizeof(float));
    m_pDevice->SetStreamSource(3, apNormals[anFrames[0]], 0, 3 * sizeof(float));
    m_pDevice->SetStreamSource(4, apNormals[anFrames[1]], 0, 3 * sizeof(float));
    // The index buffer holds the groups one after another: each is drawn with its own surface.
    int32_t nStart = 0;
    const int32_t nGroups = std::min(buffers.GetGroupCount(), static_cast<int32_t>(mesh.groups.size()));
    for (int32_t g = 0; g < nGroups; ++g)
    {
        // A group without faces draws nothing; none reads past the buffer.
        const int32_t nFaces = std::min(buffers.GetGroupFaceCount(g), nTriangles - nStart);
        if (nFaces <= 0)
            continue;
        SetSurfaceMaterial(mesh.groups[static_cast<size_t>(g)].surface);
        m_pDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, static_cast<UINT>(mesh.nVertexCount),
                                        static_cast<UINT>(3 * nStart), static_cast<UINT>(nFaces));
        nStart += nFaces;
    }
    m_pDevice->SetVertexDeclaration(nullptr);
    m_pDevice->SetRenderState(D3DRS_VERTEXBLEND, D3DVBF_DISABLE);
    m_pDevice->SetRenderState(D3DRS_NORMALIZENORMALS, FALSE);
}

void CDisplay::DrawBillboard(const S3DBillboardDraw&, COrientation) {}

void CDisplay::Render3D(CScene* pScene)
{
    C3DPassSource* pSource = pScene ? pScene->Get3DPassSource() : nullptr;
    if (!pSource || !m_pDevice)
        return;
    DWORD dwStart = SYS_GetTime();
    S3DView view;
    pSource->Get3DView(view);
    m_pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, PASS_CLEAR_COLOUR, 1.0f, 0);
    SetCameraLookAt(view.vEye, view.vTarget, view.vUp);
    CPlane aPlanes[6];
    ExtractFrustumPlanes(aPlanes);
    m_pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, PASS_CLEAR_COLOUR, 1.0f, 0);
    if (SUCCEEDED(m_pDevice->BeginScene()))
    {
        // Fog switched off in the options goes off here too.
        if (m_bFogEnabled)
            SetFog(view);
        else
            m_pDevice->SetRenderState(D3DRS_FOGENABLE, FALSE);
        SetLights(view, false);
        pSource->DrawMeshes(*this, aPlanes, false);
        SetLights(view, true);
        m_pDevice->EndScene();
    }
    m_dwLast3DRenderTime = SYS_GetTime() - dwStart;
}

bool CDisplay::LoadTexture(const char* pColourPath, int32_t nTextureId, int32_t, const char*, bool)
{
    if (m_D3DTextures.count(nTextureId) || !m_pDevice)
        return false;
    IDirect3DTexture9* pTexture = nullptr;
    if (FAILED(D3DXCreateTextureFromFile(m_pDevice, pColourPath, &pTexture)))
        return false;
    m_D3DTextures[nTextureId] = pTexture;
    return true;
}

void CDisplay::CreateTextureFromFile(const char* pPath, int32_t nTextureId)
{
    // The picture replaces what the id held.
    DeleteTexture(nTextureId, 0);
    LoadTexture(pPath, nTextureId, 0, "", true);
}

void CDisplay::CreateTextureFromImage(CMyImage*, int32_t) {}

UINT CDisplay::CreateObjectTexture(CDDImageSet*, const void*, bool)
{
    return 0;
}

void CDisplay::CreateCellTextures(S3DCellSheet&, CMyImage*) {}

void CDisplay::DeleteTexture(int32_t nTextureId, int32_t)
{
    auto it = m_D3DTextures.find(nTextureId);
    if (it == m_D3DTextures.end())
        return;
    it->second->Release();
    m_D3DTextures.erase(it);
}

void CDisplay::DeleteAllTextures(bool)
{
    for (auto& entry : m_D3DTextures)
        entry.second->Release();
    m_D3DTextures.clear();
}
