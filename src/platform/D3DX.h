// The helpers of the 3-D device's utility library the renderer uses: matrices (identity,
// product, scaling, translation, rotation by a quaternion, right-handed look-at and perspective),
// un-projecting a screen point, and a texture made from a picture file. Pictures are read by the
// reader the layer above installs (the program's own image loader).
#pragma once

#include "platform/Direct3D9.h"

#include <vector>

using D3DXMATRIX = D3DMATRIX;

struct D3DXVECTOR3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// x, y, z, then w.
struct D3DXQUATERNION
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* pOut);
// a x b: a's transform first.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* pOut, const D3DXMATRIX* pA, const D3DXMATRIX* pB);
D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* pOut, float sx, float sy, float sz);
D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* pOut, float x, float y, float z);
D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* pOut, const D3DXQUATERNION* pQ);
// The view from the eye towards the target, looking down -z.
D3DXMATRIX* D3DXMatrixLookAtRH(D3DXMATRIX* pOut, const D3DXVECTOR3* pEye, const D3DXVECTOR3* pAt,
                               const D3DXVECTOR3* pUp);
// Vertical field of view in radians; depth 0 at the near plane, 1 at the far one.
D3DXMATRIX* D3DXMatrixPerspectiveFovRH(D3DXMATRIX* pOut, float fFovY, float fAspect, float fNear, float fFar);
// Null (out unchanged) for a singular matrix.
D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* pOut, float* pDeterminant, const D3DXMATRIX* pM);
// The point of the viewport (x, y from its top-left, z its depth) in object space; a null world
// is the identity. Null when the transforms cannot be inverted.
D3DXVECTOR3* D3DXVec3Unproject(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DVIEWPORT9* pViewport,
                               const D3DXMATRIX* pProjection, const D3DXMATRIX* pView, const D3DXMATRIX* pWorld);
// The other way: object space to the viewport.
D3DXVECTOR3* D3DXVec3Project(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DVIEWPORT9* pViewport,
                             const D3DXMATRIX* pProjection, const D3DXMATRIX* pView, const D3DXMATRIX* pWorld);

// A texture of the picture in the file; D3DERR_NOTAVAILABLE when no reader is installed or the
// file cannot be read.
HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* pDevice, const char* pPath, IDirect3DTexture9** ppTexture);

// Reads a picture file into 0xAARRGGBB pixels, rows top-down; false when it cannot.
using D3DXPictureReader = bool (*)(const char* pPath, UINT& nWidth, UINT& nHeight, std::vector<DWORD>& aPixels);
void PLAT_SetPictureReader(D3DXPictureReader pReader);
