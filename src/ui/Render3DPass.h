// What the renderers' 3-D pass is handed, as plain data: the view (camera, fog, lights), each mesh
// instance as arrays of positions, normals, texture coordinates and corner indices with its
// surfaces and the blend between two animation frames, and each billboard as a textured quad.
// The 3-D engine's scenes implement C3DPassSource and hand their instances and billboards to the
// renderer through it, so the renderers never see the engine's own classes.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Plane.h"
#include "foundation/Quaternion.h"
#include "foundation/Rect2f.h"
#include "foundation/Rect2i.h"
#include "foundation/Vector3f.h"
#include "platform/WinTypes.h"

#include <vector>

class CRenderer;
class IDirect3DIndexBuffer9;
class IDirect3DVertexBuffer9;

// The buffers a mesh keeps on the Direct3D-like device: its faces' vertex indices in 16 bits, one
// buffer of positions and one of normals per frame and the texture coordinates, all read by vertex
// index. The renderer that owns that device draws such a mesh from them instead of from the draw
// data's arrays, when the mesh's normals follow its vertices.
class C3DMeshDeviceBuffers
{
public:
    virtual ~C3DMeshDeviceBuffers() = default;
    virtual bool AreBuffersReady() const = 0;
    // Every corner of the faces names its vertex's own normal (one per vertex): only then do the
    // normals read by vertex index light the faces as their corners give them.
    virtual bool AreNormalsByVertex() const = 0;
    virtual IDirect3DIndexBuffer9* GetIndexBuffer() const = 0;
    // Null outside the mesh's frames.
    virtual IDirect3DVertexBuffer9* GetFrameVertexBuffer(int32_t nFrame) const = 0;
    virtual IDirect3DVertexBuffer9* GetFrameNormalBuffer(int32_t nFrame) const = 0;
    virtual IDirect3DVertexBuffer9* GetTexCoordBuffer() const = 0;
    // The triangles the index buffer holds: the face groups' one after another.
    virtual int32_t GetIndexedFaceCount() const = 0;
    virtual int32_t GetGroupCount() const = 0;
    // 0 for a group the mesh does not have.
    virtual int32_t GetGroupFaceCount(int32_t nGroup) const = 0;
};

// The surface of a face group or of a billboard: lighting colours (red, green, blue, alpha), the
// colour set before the faces, texture filters and wrap (the engine's material codes) and the
// texture id (-1: untextured).
struct S3DSurface
{
    float afAmbient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float afDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float afSpecular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float afEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float afColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float fShininess = 0.0f;
    int32_t nMagFilter = 1;
    int32_t nMinFilter = 5;
    int32_t nWrapMode = 1;
    int32_t nTextureId = -1;
};

// Faces drawn with one surface: indices into the mesh's faces.
struct S3DFaceGroup
{
    S3DSurface surface;
    const int32_t* pFaces = nullptr;
    int32_t nFaces = 0;
    // Non-zero: the key under which the renderer may record the group's geometry once (static
    // geometry that never changes); 0: sent every time.
    UINT nListKey = 0;
};

// One mesh instance. Face f's corner c uses vertex index pVertexIndex[f * stride + c] (the stride
// counts int32 values), and likewise the normal and texture-coordinate indices (-1: none).
struct S3DMeshDraw
{
    CVector3f vPosition;
    CQuaternion qRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fScale = 1.0f;
    // Frame F and the frame P it blends from with (1 - t) P + t F; equal pointers draw F alone.
    const CVector3f* pVertices = nullptr;
    const CVector3f* pNormals = nullptr;
    const CVector3f* pPrevVertices = nullptr;
    const CVector3f* pPrevNormals = nullptr;
    int32_t nVertexCount = 0;
    int32_t nNormalCount = 0;
    float fTween = 1.0f;
    // The instance's frame numbers: F's and the one it comes from. An instance between two frames
    // (the numbers differ, whatever the blend) is never culled, nor one that asks never to be.
    int32_t nFrame = 0;
    int32_t nPrevFrame = 0;
    bool bNeverCulled = false;
    // Frame F's bounds for culling.
    CVector3f vMin;
    CVector3f vMax;
    // Texture coordinates as u, v pairs; null without any.
    const float* pTexCoords = nullptr;
    int32_t nTexCoordCount = 0;
    const int32_t* pVertexIndex = nullptr;
    const int32_t* pNormalIndex = nullptr;
    const int32_t* pTexCoordIndex = nullptr;
    int32_t nIndexStride = 9;
    int32_t nFaceCount = 0;
    std::vector<S3DFaceGroup> groups;
    // The mesh's own device buffers, when it keeps them (null: draw from the arrays).
    const C3DMeshDeviceBuffers* pDeviceBuffers = nullptr;

    bool IsBlending() const { return pPrevVertices != pVertices && fTween != 1.0f; }
    bool IsBetweenFrames() const { return nFrame != nPrevFrame; }
};

// One billboard: a quad in its own x-y plane (pixels of its sheet frame moved by the pivot)
// turned by the rotation and the view, with the frame's texture coordinates.
struct S3DBillboardDraw
{
    CVector3f vPosition;
    CQuaternion qRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Bits 1, 2 and 4: rotate about x, y and z.
    int32_t nRotationAxes = 2;
    float fScale = 1.0f;
    float fScaleX = 1.0f;
    float fScaleY = 1.0f;
    bool bMirrored = false;
    // Left, right (x) and the lower and upper edges (y), pivot included.
    float fLeft = 0.0f;
    float fRight = 0.0f;
    float fLower = 0.0f;
    float fUpper = 0.0f;
    // Texture coordinates: u at left and right, v at the lower and upper edges.
    float fU0 = 0.0f;
    float fU1 = 1.0f;
    float fVLower = 0.0f;
    float fVUpper = 1.0f;
    S3DSurface surface;
    // Drawn under the rest (a fallen soldier): where billboards write depth it writes none, so that
    // nothing drawn after it is hidden behind it.
    bool bUnderneath = false;

    // The quad's x edges and the u at each: a mirrored billboard negates the x extent and swaps
    // the two u coordinates, so its picture is flipped about the pivot.
    void GetEdges(float& x0, float& x1, float& u0, float& u1) const
    {
        x0 = bMirrored ? -fRight : fLeft;
        x1 = bMirrored ? -fLeft : fRight;
        u0 = bMirrored ? fU1 : fU0;
        u1 = bMirrored ? fU0 : fU1;
    }
    // The quad as drawn, the same quad the scene picks: everything scaled by fScale, and the x
    // and y scales stretching only the right and the upper edge (after the mirror).
    void GetScaledQuad(float& x0, float& x1, float& y0, float& y1, float& u0, float& u1) const
    {
        GetEdges(x0, x1, u0, u1);
        x0 *= fScale;
        x1 *= fScale * fScaleX;
        y0 = fLower * fScale;
        y1 = fUpper * fScale * fScaleY;
    }
};

// The view of a 3-D scene this frame.
struct S3DView
{
    CVector3f vEye;
    CVector3f vTarget;
    CVector3f vUp{0.0f, 1.0f, 0.0f};
    BYTE abFogColour[3] = {255, 255, 255};
    int32_t nFogMode = 2;
    float fFogDensity = 0.0f;
    float fFogStart = 0.0f;
    float fFogEnd = 800000.0f;
    BYTE abLightColour[3] = {255, 255, 255};
    CVector3f vLightDirection{0.0f, -1.0f, 0.0f};
    // The facing billboards turn against.
    COrientation viewFacing;
    // A segment to mark (the pick ray) when its ends differ.
    bool bShowPickRay = false;
    CVector3f vPickStart;
    CVector3f vPickEnd;
};

// The sheet of billboard cells a picture is cut into: the renderer makes one texture per cell
// (the first texture id + cell, or the first id alone for every cell in one-texture mode) and
// rewrites each cell's texture coordinates for its own texture.
struct S3DCellSheet
{
    int32_t nFirstTexture = -1;
    bool bOneTexture = false;
    std::vector<CRect2f>* pTextureRects = nullptr;
};

// Overlay sprites that belong to the mini map of a 3-D scene: they turn with the view about the
// mini map's centre.
constexpr DWORD RENDER_FLAG_MINIMAP = 0x800;

// What a 3-D scene's 2-D overlay adds to its objects, in screen pixels (y downwards).
struct S3DOverlay
{
    // The box being dragged, outlined while it is not empty.
    CRect2f rcSelection;
    // The angle (degrees, counter-clockwise on the screen) by which the mini map's sprites and the
    // view marker turn about the mini map's centre.
    float fMiniMapAngle = 0.0f;
    CPoint2i ptMiniMapCentre;
    // The view marker on the mini map: the camera's point and the two far corners, before the turn.
    bool bViewMarker = false;
    // Drawn as a cone fading from the camera's point; otherwise as a white outline.
    bool bViewCone = true;
    CPoint2i aptViewMarker[3];
};

class C3DPassSource
{
public:
    virtual ~C3DPassSource() = default;

    virtual void Get3DView(S3DView& view) = 0;
    // Hands every visible instance of the opaque collections (updated first) or of the
    // transparent ones to the renderer's DrawMeshInst, in the scene's order.
    virtual void DrawMeshes(CRenderer& renderer, CPlane* pPlanes, bool bTransparent) = 0;
    // Culls the billboards against the planes and sorts them along the view or by depth.
    virtual void PrepareBillboards(const CPlane* pPlanes, bool bSortByView) = 0;
    // Hands the prepared billboards to the renderer's DrawBillboard.
    virtual void DrawBillboards(CRenderer& renderer, COrientation viewFacing) = 0;
    // The dragged box, the mini map's turn and the view marker; a scene without them leaves the
    // overlay as it comes.
    virtual void GetOverlay(S3DOverlay& overlay) { (void)overlay; }
};
