/*
 * Does matrix and vector arithmetic for row vectors, maps points between object space and a
 * viewport, and turns a picture file into a device texture. The matrix builders fill the caller's
 * matrix and return that same pointer. Projecting and un-projecting share one combined matrix and
 * one point transform, the latter going through the inverse. The installed picture reader is the
 * one thing kept between calls, and must be set before a texture can be loaded.
 */
#include "platform/D3DX.h"

#include "platform/MatrixInverse.h"

#include <cmath>

namespace
{
D3DXPictureReader s_pPictureReader = nullptr;

D3DXVECTOR3 Subtract(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return D3DXVECTOR3{a.x - b.x, a.y - b.y, a.z - b.z};
}

D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return D3DXVECTOR3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero-length vector comes back unchanged, which avoids dividing by zero.
D3DXVECTOR3 Normalised(const D3DXVECTOR3& v)
{
    float fLength = std::sqrt(Dot(v, v));
    return fLength > 0.0f ? D3DXVECTOR3{v.x / fLength, v.y / fLength, v.z / fLength} : v;
}

// (x, y, z, 1) x m, divided by its w; false when w is 0.
bool TransformCoord(const D3DXVECTOR3& v, const D3DXMATRIX& m, D3DXVECTOR3& out)
{
    // The sums are taken in double to lose little precision before the division by w. All four are
    // finished before out is written, so out may be the same object as v.
    double r[4];
    for (int c = 0; c < 4; ++c)
        r[c] = static_cast<double>(v.x) * m.m[0][c] + static_cast<double>(v.y) * m.m[1][c] +
               static_cast<double>(v.z) * m.m[2][c] + m.m[3][c];
    if (r[3] == 0.0)
        return false;
    out =
        D3DXVECTOR3{static_cast<float>(r[0] / r[3]), static_cast<float>(r[1] / r[3]), static_cast<float>(r[2] / r[3])};
    return true;
}

// A null matrix counts as the identity. With row vectors the world matrix has to stand leftmost,
// then view, then projection.
D3DXMATRIX WorldViewProjection(const D3DXMATRIX* pProjection, const D3DXMATRIX* pView, const D3DXMATRIX* pWorld)
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    if (pWorld)
        m = *pWorld;
    if (pView)
        D3DXMatrixMultiply(&m, &m, pView);
    if (pProjection)
        D3DXMatrixMultiply(&m, &m, pProjection);
    return m;
}
} // namespace

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* pOut)
{
    *pOut = D3DXMATRIX();
    for (int i = 0; i < 4; ++i)
        pOut->m[i][i] = 1.0f;
    return pOut;
}

D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* pOut, const D3DXMATRIX* pA, const D3DXMATRIX* pB)
{
    // Collected in a local so that pOut may also be pA or pB; WorldViewProjection relies on this
    // when it multiplies m in place.
    D3DXMATRIX product;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            float fSum = 0.0f;
            for (int k = 0; k < 4; ++k)
                fSum += pA->m[r][k] * pB->m[k][c];
            product.m[r][c] = fSum;
        }
    *pOut = product;
    return pOut;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* pOut, float sx, float sy, float sz)
{
    D3DXMatrixIdentity(pOut);
    pOut->m[0][0] = sx;
    pOut->m[1][1] = sy;
    pOut->m[2][2] = sz;
    return pOut;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* pOut, float x, float y, float z)
{
    D3DXMatrixIdentity(pOut);
    // The offsets go in the last row, where the vector's w of 1 picks them up: x = 1 moved by 10
    // gives 1 * 1 + 1 * 10 = 11.
    pOut->m[3][0] = x;
    pOut->m[3][1] = y;
    pOut->m[3][2] = z;
    return pOut;
}

// Expects a unit quaternion, as nothing here normalises it. A quarter turn about z has z = w =
// 0.7071, giving m[0][0] = 0 and m[0][1] = 1, so the x axis turns onto the y axis.
D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* pOut, const D3DXQUATERNION* pQ)
{
    float x = pQ->x, y = pQ->y, z = pQ->z, w = pQ->w;
    D3DXMatrixIdentity(pOut);
    // The rotation's matrix for column vectors, transposed for row vectors.
    pOut->m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    pOut->m[0][1] = 2.0f * (x * y + z * w);
    pOut->m[0][2] = 2.0f * (x * z - y * w);
    pOut->m[1][0] = 2.0f * (x * y - z * w);
    pOut->m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    pOut->m[1][2] = 2.0f * (y * z + x * w);
    pOut->m[2][0] = 2.0f * (x * z + y * w);
    pOut->m[2][1] = 2.0f * (y * z - x * w);
    pOut->m[2][2] = 1.0f - 2.0f * (x * x + y * y);
    return pOut;
}

D3DXMATRIX* D3DXMatrixLookAtRH(D3DXMATRIX* pOut, const D3DXVECTOR3* pEye, const D3DXVECTOR3* pAt,
                               const D3DXVECTOR3* pUp)
{
    // The camera's axes: z back from the target, x to the right, y up.
    D3DXVECTOR3 zAxis = Normalised(Subtract(*pEye, *pAt));
    // The order of the cross product makes the axes right-handed: up (0, 1, 0) and z (0, 0, 1)
    // give x (1, 0, 0).
    D3DXVECTOR3 xAxis = Normalised(Cross(*pUp, zAxis));
    // Needs no normalising, being the product of two perpendicular unit vectors.
    D3DXVECTOR3 yAxis = Cross(zAxis, xAxis);
    D3DXMatrixIdentity(pOut);
    const D3DXVECTOR3 axes[3] = {xAxis, yAxis, zAxis};
    for (int c = 0; c < 3; ++c)
    {
        pOut->m[0][c] = axes[c].x;
        pOut->m[1][c] = axes[c].y;
        pOut->m[2][c] = axes[c].z;
        // Moves the eye to the origin. With the eye at (0, 0, 5) looking at the origin, the target
        // lands at z = -5.
        pOut->m[3][c] = -Dot(axes[c], *pEye);
    }
    return pOut;
}

D3DXMATRIX* D3DXMatrixPerspectiveFovRH(D3DXMATRIX* pOut, float fFovY, float fAspect, float fNear, float fFar)
{
    float fYScale = 1.0f / std::tan(fFovY / 2.0f);
    *pOut = D3DXMATRIX();
    pOut->m[0][0] = fYScale / fAspect;
    pOut->m[1][1] = fYScale;
    // With near 1 and far 101 this cell and m[3][2] are both -1.01. A point at z = -1 gets (1.01 -
    // 1.01) / 1 = 0, and one at z = -101 gets (102.01 - 1.01) / 101 = 1. Near and far must differ.
    pOut->m[2][2] = fFar / (fNear - fFar);
    // Makes w the distance in front of the eye, -z, so the later division shrinks far things.
    pOut->m[2][3] = -1.0f;
    pOut->m[3][2] = fNear * fFar / (fNear - fFar);
    return pOut;
}

D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* pOut, float* pDeterminant, const D3DXMATRIX* pM)
{
    // The source is copied out before pOut is written, so both may be the same matrix.
    double m[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = pM->m[r][c];
    double inverse[4][4];
    double dDeterminant = 0.0;
    if (!PLAT_InvertMatrix4(m, inverse, &dDeterminant))
        return nullptr;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            pOut->m[r][c] = static_cast<float>(inverse[r][c]);
    if (pDeterminant)
        *pDeterminant = static_cast<float>(dDeterminant);
    return pOut;
}

D3DXVECTOR3* D3DXVec3Unproject(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DVIEWPORT9* pViewport,
                               const D3DXMATRIX* pProjection, const D3DXMATRIX* pView, const D3DXMATRIX* pWorld)
{
    if (!pOut || !pV || !pViewport || pViewport->Width == 0 || pViewport->Height == 0)
        return nullptr;
    D3DXMATRIX m = WorldViewProjection(pProjection, pView, pWorld), inverse;
    if (!D3DXMatrixInverse(&inverse, nullptr, &m))
        return nullptr;
    float fDepthRange = pViewport->MaxZ - pViewport->MinZ;
    // Undoes the viewport, flipping y because it runs down the screen. In an 800 x 600 viewport at
    // (0, 0), pixel (400, 300) becomes (0, 0) and pixel (0, 0) becomes (-1, 1). An empty depth
    // range gives depth 0 instead of a division by zero.
    D3DXVECTOR3 clip{(pV->x - pViewport->X) * 2.0f / pViewport->Width - 1.0f,
                     1.0f - (pV->y - pViewport->Y) * 2.0f / pViewport->Height,
                     fDepthRange != 0.0f ? (pV->z - pViewport->MinZ) / fDepthRange : 0.0f};
    return TransformCoord(clip, inverse, *pOut) ? pOut : nullptr;
}

D3DXVECTOR3* D3DXVec3Project(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DVIEWPORT9* pViewport,
                             const D3DXMATRIX* pProjection, const D3DXMATRIX* pView, const D3DXMATRIX* pWorld)
{
    // A viewport of zero size is accepted here, unlike in D3DXVec3Unproject, because nothing
    // divides by its width or height.
    if (!pOut || !pV || !pViewport)
        return nullptr;
    D3DXVECTOR3 clip;
    if (!TransformCoord(*pV, WorldViewProjection(pProjection, pView, pWorld), clip))
        return nullptr;
    // For a viewport 800 wide at X = 0, clip x 0.5 gives 1.5 * 800 / 2 = 600.
    pOut->x = pViewport->X + (clip.x + 1.0f) * pViewport->Width / 2.0f;
    pOut->y = pViewport->Y + (1.0f - clip.y) * pViewport->Height / 2.0f;
    pOut->z = pViewport->MinZ + clip.z * (pViewport->MaxZ - pViewport->MinZ);
    return pOut;
}

// Replaces the earlier reader; null removes it, after which loading a texture returns
// D3DERR_NOTAVAILABLE.
void PLAT_SetPictureReader(D3DXPictureReader pReader)
{
    s_pPictureReader = pReader;
}

HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* pDevice, const char* pPath, IDirect3DTexture9** ppTexture)
{
    if (!ppTexture)
        return D3DERR_INVALIDCALL;
    *ppTexture = nullptr;
    if (!pDevice || !pPath)
        return D3DERR_INVALIDCALL;
    UINT nWidth = 0, nHeight = 0;
    std::vector<DWORD> aPixels;
    // The pixel count must match the size the reader reported, since the device is handed only a
    // bare pointer and the dimensions. The product is widened to size_t before multiplying.
    if (!s_pPictureReader || !s_pPictureReader(pPath, nWidth, nHeight, aPixels) ||
        aPixels.size() != static_cast<size_t>(nWidth) * nHeight)
        return D3DERR_NOTAVAILABLE;
    return pDevice->CreateTextureFromPixels(nWidth, nHeight, aPixels.data(), ppTexture);
}
