// The OpenGL renderer's 3-D pass: the view, fog and lights of a 3-D scene, its mesh instances
// (display lists for static geometry, blending between two animation frames), its billboards and
// the textures of billboard cells. The projection, the view and the view volume come from the
// same maths the scenes pick with, so what is drawn and what is picked agree.
#include "foundation/Log.h"
#include "foundation/Matrix3f.h"
#include "foundation/SysClock.h"
#include "foundation/ViewProjection.h"
#include "ui/GLRenderer.h"
#include "ui/IndexRange.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float RADIANS_TO_DEGREES = 57.29577951308232f;
constexpr float DEGREES_TO_RADIANS = 0.017453292519943295f;

GLint MinFilter(int32_t nCode)
{
    static const GLint anFilters[6] = {GL_NEAREST,
                                       GL_LINEAR,
                                       GL_NEAREST_MIPMAP_NEAREST,
                                       GL_NEAREST_MIPMAP_LINEAR,
                                       GL_LINEAR_MIPMAP_NEAREST,
                                       GL_LINEAR_MIPMAP_LINEAR};
    return nCode >= 0 && nCode < 6 ? anFilters[nCode] : GL_LINEAR;
}

GLint WrapMode(int32_t nCode)
{
    if (nCode == 0)
        return GL_REPEAT;
    return nCode == 1 ? GL_CLAMP_TO_EDGE : GL_CLAMP;
}

void SetFrontMaterial(const S3DSurface& surface)
{
    glColor4fv(surface.afColour);
    glMaterialfv(GL_FRONT, GL_SPECULAR, surface.afSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, surface.fShininess);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, surface.afDiffuse);
    glMaterialfv(GL_FRONT, GL_AMBIENT, surface.afAmbient);
    glMaterialfv(GL_FRONT, GL_EMISSION, surface.afEmission);
}

bool IsSameMaterial(const S3DSurface& a, const S3DSurface& b)
{
    return a.fShininess == b.fShininess && std::equal(a.afAmbient, a.afAmbient + 4, b.afAmbient) &&
           std::equal(a.afDiffuse, a.afDiffuse + 4, b.afDiffuse) &&
           std::equal(a.afSpecular, a.afSpecular + 4, b.afSpecular) &&
           std::equal(a.afEmission, a.afEmission + 4, b.afEmission) &&
           std::equal(a.afColour, a.afColour + 4, b.afColour);
}

// Sides of a cell texture: powers of two from 1.
int32_t CellSide(int32_t n)
{
    int32_t nSide = 1;
    while (nSide < n)
        nSide *= 2;
    return nSide;
}

CVector3f Blend(const CVector3f& a, const CVector3f& b, float t)
{
    return CVector3f((1.0f - t) * a.x + t * b.x, (1.0f - t) * a.y + t * b.y, (1.0f - t) * a.z + t * b.z);
}
} // namespace

void CGLRenderer::SetFog(const S3DView& view)
{
    const float afColour[4] = {view.abFogColour[0] / 255.0f, view.abFogColour[1] / 255.0f, view.abFogColour[2] / 255.0f,
                               1.0f};
    glFogfv(GL_FOG_COLOR, afColour);
    if (view.nFogMode < 0)
        return;
    if (view.nFogMode == 0 || view.nFogMode == 1)
    {
        glFogi(GL_FOG_MODE, view.nFogMode == 0 ? GL_EXP : GL_EXP2);
        glFogf(GL_FOG_DENSITY, view.fFogDensity);
        glHint(GL_FOG_HINT, GL_DONT_CARE);
    }
    else if (view.nFogMode == 2)
    {
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, view.fFogStart);
        glFogf(GL_FOG_END, view.fFogEnd);
    }
}

void CGLRenderer::SetLights(const S3DView& view, bool bFlat)
{
    float c[3] = {view.abLightColour[0] / 255.0f, view.abLightColour[1] / 255.0f, view.abLightColour[2] / 255.0f};
    float fShare = bFlat ? 0.8f : 0.4f;
    const float afAmbient[4] = {fShare * c[0], fShare * c[1], fShare * c[2], fShare};
    float afPosition[4] = {0.0f, -1.0f, 0.0f, 0.0f};
    if (!bFlat)
    {
        afPosition[0] = view.vLightDirection.x;
        afPosition[1] = view.vLightDirection.y;
        afPosition[2] = view.vLightDirection.z;
    }
    const float afDiffuse[4] = {c[0], c[1], c[2], 1.0f};
    const float afNone[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, afPosition);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, afAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, afDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, afNone);
}

void CGLRenderer::SetCameraMatrix(float fEyeX, float fEyeY, float fEyeZ, float fTargetX, float fTargetY, float fTargetZ,
                                  float fUpX, float fUpY, float fUpZ)
{
    SetCameraLookAt(CVector3f(fEyeX, fEyeY, fEyeZ), CVector3f(fTargetX, fTargetY, fTargetZ),
                    CVector3f(fUpX, fUpY, fUpZ));
}

void CGLRenderer::SetCameraLookAt(const CVector3f& eye, const CVector3f& target, const CVector3f& up)
{
    glMultMatrixd(CViewProjection::LookAt(eye, target, up).m);
}

void CGLRenderer::ExtractFrustumPlanes(CPlane* pPlanes)
{
    if (!pPlanes)
        return;
    CMatrix4d projection, view;
    glGetDoublev(GL_PROJECTION_MATRIX, projection.m);
    glGetDoublev(GL_MODELVIEW_MATRIX, view.m);
    CViewProjection::ExtractFrustumPlanes(projection, view, pPlanes);
}

CVector3f& CGLRenderer::ScreenToWorld(CVector3f& out, CPoint2i ptScreen, double dDepth, CScene* pScene)
{
    C3DPassSource* pSource = pScene ? pScene->Get3DPassSource() : nullptr;
    if (!pSource)
        return out;
    S3DView view;
    pSource->Get3DView(view);
    CViewProjection projection(m_dFieldOfView, m_nWidth, m_nHeight);
    projection.SetCamera(view.vEye, view.vTarget, view.vUp);
    out = projection.ScreenToWorld(ptScreen, dDepth);
    return out;
}

bool CGLRenderer::IsSoftwareRasterizer()
{
    const char* pName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!pName)
        return false;
    for (const char* pSoftware : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (strstr(pName, pSoftware))
            return true;
    return false;
}

void CGLRenderer::ApplyTexture(int32_t nTextureId, int32_t nMagFilter, int32_t nMinFilter, int32_t nWrapMode)
{
    UINT nName = GetTextureName(nTextureId);
    glEnable(GL_TEXTURE_2D);
    if (nName != m_nBoundTexture)
    {
        glBindTexture(GL_TEXTURE_2D, nName);
        m_nBoundTexture = nName;
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nMagFilter == 0 ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(nMinFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(nWrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(nWrapMode));
    if (m_bAnisotropicFiltering && m_fMaxAnisotropy > 1.0f)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, m_fMaxAnisotropy);
}

void CGLRenderer::SendFaces(const S3DMeshDraw& mesh, const S3DFaceGroup& group, bool bTextured)
{
    bool bBlend = mesh.IsBlending();
    glBegin(GL_TRIANGLES);
    for (int32_t i = 0; i < group.nFaces; ++i)
    {
        int32_t nFace = group.pFaces[i];
        if (!IsInside(nFace, mesh.nFaceCount))
            continue;
        const int32_t* pV = mesh.pVertexIndex + static_cast<ptrdiff_t>(nFace) * mesh.nIndexStride;
        const int32_t* pN = mesh.pNormalIndex + static_cast<ptrdiff_t>(nFace) * mesh.nIndexStride;
        const int32_t* pT = mesh.pTexCoordIndex + static_cast<ptrdiff_t>(nFace) * mesh.nIndexStride;
        // A face that points outside the arrays is skipped, never read past them.
        bool bValid = true;
        for (int c = 0; c < 3; ++c)
            bValid = bValid && IsInside(pV[c], mesh.nVertexCount) && IsInside(pN[c], mesh.nNormalCount);
        if (!bValid)
            continue;
        for (int c = 0; c < 3; ++c)
        {
            CVector3f normal = mesh.pNormals[pN[c]];
            CVector3f vertex = mesh.pVertices[pV[c]];
            if (bBlend)
            {
                normal = Blend(mesh.pPrevNormals[pN[c]], normal, mesh.fTween);
                vertex = Blend(mesh.pPrevVertices[pV[c]], vertex, mesh.fTween);
            }
            glNormal3f(normal.x, normal.y, normal.z);
            if (bTextured && mesh.pTexCoords && IsInside(pT[c], mesh.nTexCoordCount))
                glTexCoord2f(mesh.pTexCoords[2 * pT[c]], mesh.pTexCoords[2 * pT[c] + 1]);
            glVertex3f(vertex.x, vertex.y, vertex.z);
        }
    }
    glEnd();
}

void CGLRenderer::DrawMeshInst(const S3DMeshDraw& mesh, CPlane* pPlanes)
{
    if (!mesh.pVertices || !mesh.pNormals || IsMeshInstCulled(mesh, pPlanes))
        return;
    glPushMatrix();
    glTranslatef(mesh.vPosition.x, mesh.vPosition.y, mesh.vPosition.z);
    float fAngle = 0.0f;
    CVector3f axis;
    mesh.qRotation.ToAxisAngle(fAngle, axis);
    glRotatef(fAngle * RADIANS_TO_DEGREES, axis.x, axis.y, axis.z);
    bool bBlend = mesh.IsBlending();
    if (mesh.fScale != 1.0f)
        glScalef(mesh.fScale, mesh.fScale, mesh.fScale);
    if (mesh.fScale != 1.0f || bBlend)
        glEnable(GL_RESCALE_NORMAL);
    for (const S3DFaceGroup& group : mesh.groups)
    {
        const S3DSurface& surface = group.surface;
        bool bTextured = m_bTexturesEnabled && surface.nTextureId != -1;
        if (bTextured)
            ApplyTexture(surface.nTextureId, surface.nMagFilter, surface.nMinFilter, surface.nWrapMode);
        else
            glDisable(GL_TEXTURE_2D);
        SetFrontMaterial(surface);
        if (!bBlend && group.nListKey != 0 && m_bDisplayListsEnabled)
        {
            auto it = m_DisplayLists.find(group.nListKey);
            if (it != m_DisplayLists.end())
                glCallList(it->second);
            else
            {
                UINT nList = glGenLists(1);
                m_DisplayLists[group.nListKey] = nList;
                glNewList(nList, GL_COMPILE_AND_EXECUTE);
                SendFaces(mesh, group, bTextured);
                glEndList();
            }
        }
        else
            SendFaces(mesh, group, bTextured);
        if (bTextured)
            glDisable(GL_TEXTURE_2D);
    }
    // Rescaling stays on for every group of the instance, and off after it.
    glDisable(GL_RESCALE_NORMAL);
    glPopMatrix();
}

void CGLRenderer::SetBillboardDepthWrite(const S3DBillboardDraw& billboard)
{
    // Sorted by view the billboards write no depth at all; otherwise only those above the fallen.
    if (!m_bSortBillboardsByView)
        glDepthMask(billboard.bUnderneath ? GL_FALSE : GL_TRUE);
}

void CGLRenderer::DrawBillboard(const S3DBillboardDraw& billboard, COrientation viewFacing)
{
    glPushMatrix();
    glTranslatef(billboard.vPosition.x, billboard.vPosition.y, billboard.vPosition.z);
    float ax = 0.0f, ay = 0.0f, az = 0.0f;
    billboard.qRotation.ToMatrix().ToEulerAngles(ax, ay, az);
    ay -= viewFacing.GetAngle() * DEGREES_TO_RADIANS;
    if (billboard.nRotationAxes & 1)
        glRotatef(ax * RADIANS_TO_DEGREES, 1.0f, 0.0f, 0.0f);
    if (billboard.nRotationAxes & 2)
        glRotatef(ay * RADIANS_TO_DEGREES, 0.0f, 1.0f, 0.0f);
    if (billboard.nRotationAxes & 4)
        glRotatef(az * RADIANS_TO_DEGREES, 0.0f, 0.0f, 1.0f);
    // The scales are applied to the quad's corners rather than through the matrix, so that the
    // quad drawn is the quad the scene picks (the x and y scales stretch only the right and upper
    // edges).
    const S3DSurface& surface = billboard.surface;
    SetBillboardDepthWrite(billboard);
    if (GetTextureName(surface.nTextureId) == 0)
    {
        LOG_Message(100, "Error in GLRenderer::Render - couldn't find texname\n");
        glDisable(GL_TEXTURE_2D);
    }
    else
        ApplyTexture(surface.nTextureId, surface.nMagFilter, surface.nMinFilter, surface.nWrapMode);
    ApplyBillboardMaterial(surface);

    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f, u0 = 0.0f, u1 = 0.0f;
    billboard.GetScaledQuad(x0, x1, y0, y1, u0, u1);
    // Seen from both sides: a mirrored quad turns its winding round.
    GLboolean bCulling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    glNormal3f(0.0f, 0.0f, -1.0f);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(u0, billboard.fVLower);
    glVertex3f(x0, y0, 0.0f);
    glTexCoord2f(u1, billboard.fVLower);
    glVertex3f(x1, y0, 0.0f);
    glTexCoord2f(u0, billboard.fVUpper);
    glVertex3f(x0, y1, 0.0f);
    glTexCoord2f(u1, billboard.fVUpper);
    glVertex3f(x1, y1, 0.0f);
    glEnd();
    if (bCulling)
        glEnable(GL_CULL_FACE);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
}

namespace
{
// Standing upright and turned only toward the view: its corners can be reckoned here.
bool IsUpright(const S3DBillboardDraw& billboard)
{
    const CQuaternion& q = billboard.qRotation;
    return billboard.nRotationAxes == 2 && q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
}

bool IsSameSurface(const S3DSurface& a, const S3DSurface& b)
{
    return a.nTextureId == b.nTextureId && a.nMagFilter == b.nMagFilter && a.nMinFilter == b.nMinFilter &&
           a.nWrapMode == b.nWrapMode && IsSameMaterial(a, b);
}
} // namespace

void CGLRenderer::DrawBillboards(const S3DBillboardDraw* pBillboards, int32_t nCount, COrientation viewFacing)
{
    // The soldiers of one sheet share its texture and, unhurt and fully seen, their surface: a
    // run of them costs one texture bind and one material instead of one each.
    if (!m_bBatchBillboards)
    {
        CRenderer::DrawBillboards(pBillboards, nCount, viewFacing);
        return;
    }
    const GLboolean bCulling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    m_bInBillboardRun = true;
    m_bBillboardMaterialKnown = false;
    int32_t i = 0;
    while (i < nCount)
    {
        const S3DBillboardDraw& first = pBillboards[i];
        if (!IsUpright(first) || GetTextureName(first.surface.nTextureId) == 0)
        {
            DrawBillboard(first, viewFacing);
            ++i;
            continue;
        }
        int32_t j = i + 1;
        while (j < nCount && IsUpright(pBillboards[j]) && IsSameSurface(first.surface, pBillboards[j].surface) &&
               pBillboards[j].bUnderneath == first.bUnderneath)
            ++j;
        DrawBillboardBatch(pBillboards + i, j - i, viewFacing);
        i = j;
    }
    m_bInBillboardRun = false;
    m_bBillboardMaterialKnown = false;
    glDisable(GL_TEXTURE_2D);
    if (bCulling)
        glEnable(GL_CULL_FACE);
}

void CGLRenderer::ApplyBillboardMaterial(const S3DSurface& surface)
{
    if (m_bInBillboardRun && m_bBillboardMaterialKnown && IsSameMaterial(surface, m_BillboardMaterial))
        return;
    SetFrontMaterial(surface);
    m_BillboardMaterial = surface;
    m_bBillboardMaterialKnown = m_bInBillboardRun;
}

void CGLRenderer::DrawBillboardBatch(const S3DBillboardDraw* pBillboards, int32_t nCount, COrientation viewFacing)
{
    const S3DSurface& surface = pBillboards[0].surface;
    SetBillboardDepthWrite(pBillboards[0]);
    ApplyTexture(surface.nTextureId, surface.nMagFilter, surface.nMinFilter, surface.nWrapMode);
    ApplyBillboardMaterial(surface);
    // The turn toward the view, as DrawBillboard makes it with the matrix: a quad corner (x, y)
    // stands at (c x, y, -s x) from the billboard's place, its face toward (-s, 0, -c).
    const float fTurn = -viewFacing.GetAngle() * DEGREES_TO_RADIANS;
    const float c = std::cos(fTurn), s = std::sin(fTurn);
    // Culling is off for the whole run (DrawBillboards), and texturing stays on to its end.
    glNormal3f(-s, 0.0f, -c);
    for (int32_t i = 0; i < nCount; ++i)
    {
        const S3DBillboardDraw& b = pBillboards[i];
        float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f, u0 = 0.0f, u1 = 0.0f;
        b.GetScaledQuad(x0, x1, y0, y1, u0, u1);
        const CVector3f& p = b.vPosition;
        AddQuadCorner(u0, b.fVLower, p.x + c * x0, p.y + y0, p.z - s * x0);
        AddQuadCorner(u1, b.fVLower, p.x + c * x1, p.y + y0, p.z - s * x1);
        AddQuadCorner(u1, b.fVUpper, p.x + c * x1, p.y + y1, p.z - s * x1);
        AddQuadCorner(u0, b.fVUpper, p.x + c * x0, p.y + y1, p.z - s * x0);
    }
    DrawQuadCorners();
}

void CGLRenderer::AddQuadCorner(float u, float v, float x, float y, float z)
{
    m_QuadCorners.insert(m_QuadCorners.end(), {u, v, x, y, z});
}

void CGLRenderer::DrawQuadCorners()
{
    constexpr size_t CORNER_FLOATS = 5;
    if (m_QuadCorners.size() >= 4 * CORNER_FLOATS)
    {
        glInterleavedArrays(GL_T2F_V3F, 0, m_QuadCorners.data());
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(m_QuadCorners.size() / CORNER_FLOATS));
        // The arrays are this draw's alone: the rest of the renderer hands its corners one by one.
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    m_QuadCorners.clear();
}

void CGLRenderer::CreateCellTextures(S3DCellSheet& sheet, CMyImage* pImage)
{
    if (!pImage || !sheet.pTextureRects || pImage->GetWidth() <= 0 || pImage->GetHeight() <= 0)
        return;
    // One texture for every cell: the whole picture, and the cells keep their coordinates.
    if (sheet.bOneTexture)
    {
        CreateTextureFromImage(pImage, sheet.nFirstTexture);
        return;
    }
    int32_t nWidth = pImage->GetWidth(), nHeight = pImage->GetHeight();
    int32_t nCell = 0;
    for (CRect2f& rect : *sheet.pTextureRects)
    {
        int32_t nTextureId = sheet.nFirstTexture + nCell++;
        int32_t left = static_cast<int32_t>(std::lround(std::fmin(rect.left, rect.right) * nWidth));
        int32_t right = static_cast<int32_t>(std::lround(std::fmax(rect.left, rect.right) * nWidth));
        int32_t top = static_cast<int32_t>(std::lround(std::fmin(rect.top, rect.bottom) * nHeight));
        int32_t bottom = static_cast<int32_t>(std::lround(std::fmax(rect.top, rect.bottom) * nHeight));
        // The cell is clipped to the picture; an empty cell keeps its coordinates and no texture.
        left = left < 0 ? 0 : left;
        top = top < 0 ? 0 : top;
        right = right > nWidth ? nWidth : right;
        bottom = bottom > nHeight ? nHeight : bottom;
        int32_t w = right - left, h = bottom - top;
        if (w <= 0 || h <= 0)
            continue;
        int32_t tw = CellSide(w), th = CellSide(h);
        CMyImage cell;
        cell.Create(th, tw, tw * 4, IMAGE_FORMAT_B8G8R8A8);
        CRect2i rcSource(left, top, right, bottom);
        CRect2i rcDest(0, 0, w, h);
        float fOpacity = 1.0f;
        pImage->Draw2(cell.GetPixels(), cell.GetFormat(), cell.GetPitch(), &rcSource, &rcDest, DRAW_STYLE_COPY,
                      &fOpacity);
        if (pImage->GetFormat() != IMAGE_FORMAT_B8G8R8A8)
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x)
                    cell.GetPixels()[y * cell.GetPitch() + x * 4 + 3] = 255;
        NewTextureName(nTextureId);
        BuildMipmaps(cell, true);
        float fU = static_cast<float>(w) / tw, fV = static_cast<float>(h) / th;
        bool bFlippedU = rect.left > rect.right, bFlippedV = rect.top > rect.bottom;
        rect.left = bFlippedU ? fU : 0.0f;
        rect.right = bFlippedU ? 0.0f : fU;
        rect.top = bFlippedV ? fV : 0.0f;
        rect.bottom = bFlippedV ? 0.0f : fV;
    }
}

void CGLRenderer::Render3D(CScene* pScene)
{
    C3DPassSource* pSource = pScene ? pScene->Get3DPassSource() : nullptr;
    if (!pSource)
        return;
    DWORD dwStart = SYS_GetTime();
    S3DView view;
    pSource->Get3DView(view);
    if (m_fMaxAnisotropy == 0.0f)
    {
        m_fMaxAnisotropy = 1.0f;
        const char* pExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        // A rasterizer in software pays for every extra sample: with anisotropic filtering the
        // battle's ground alone took six times as long as without on Mesa's, so it keeps to trilinear.
        if (pExtensions && strstr(pExtensions, "GL_EXT_texture_filter_anisotropic") && !IsSoftwareRasterizer())
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &m_fMaxAnisotropy);
    }

    CViewProjection projection(m_dFieldOfView, m_nWidth, m_nHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection.GetProjection().m);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    Clear(0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    SetCameraLookAt(view.vEye, view.vTarget, view.vUp);
    CPlane aPlanes[6];
    ExtractFrustumPlanes(aPlanes);

    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    bool bFog = m_bFogEnabled;
    if (bFog)
    {
        SetFog(view);
        glEnable(GL_FOG);
    }
    SetLights(view, false);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);

    pSource->DrawMeshes(*this, aPlanes, false);
    glDepthMask(GL_FALSE);
    pSource->DrawMeshes(*this, aPlanes, true);
    // The ground and the sky, most of the frame's pixels, go to the rasterizer now: a rasterizer in
    // software fills them on its threads while this one culls, sorts and sends the billboards and
    // the overlay, instead of after them all at the swap. The pixels are the same.
    glFlush();

    pSource->PrepareBillboards(aPlanes, m_bSortBillboardsByView);
    if (!m_bSortBillboardsByView)
    {
        glDepthMask(GL_TRUE);
        glAlphaFunc(GL_GREATER, 0.25f);
    }
    SetLights(view, true);
    pSource->DrawBillboards(*this, view.viewFacing);
    if (!m_bSortBillboardsByView)
        glDepthMask(GL_FALSE);
    for (GLenum nCap : {GL_BLEND, GL_LIGHT0, GL_LIGHTING, GL_FOG, GL_CULL_FACE, GL_DEPTH_TEST})
        glDisable(nCap);

    if (view.bShowPickRay)
    {
        glDisable(GL_TEXTURE_2D);
        glColor3f(1.0f, 0.0f, 0.0f);
        glLineWidth(1.0f);
        glBegin(GL_LINES);
        glVertex3f(view.vPickStart.x, view.vPickStart.y, view.vPickStart.z);
        glVertex3f(view.vPickEnd.x, view.vPickEnd.y, view.vPickEnd.z);
        glEnd();
        glColor3f(0.6f, 0.0f, 0.0f);
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        glVertex3f(view.vPickStart.x, view.vPickStart.y, view.vPickStart.z);
        glEnd();
    }
    // Depth writes back on, so the next frame's clear reaches the depth buffer.
    glDepthMask(GL_TRUE);
    RenderOrthoInnerLoop(pScene);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    m_dwLast3DRenderTime = SYS_GetTime() - dwStart;
}
