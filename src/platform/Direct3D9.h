// Our 3-D device, written for what the Direct3D renderer asks of it and drawn with OpenGL's
// fixed-function pipeline into the device window's context: transforms (matrices of row vectors,
// depth from 0 to 1), the render states it sets (culling, depth, fog by table or by vertex with
// range fog, lighting, ambient colour, normal normalisation, tweening between two key frames),
// one directional or point light per index, a material, vertex declarations over several
// streams, vertex and index buffers in memory, indexed triangle lists, scenes, presentation, and
// a device that can be lost and reset.
//
// Tests lose the device with SimulateDeviceLoss.
#pragma once

#include "platform/PlatObject.h"
#include "platform/WinWindow.h"

#include <cstddef>
#include <map>
#include <vector>

constexpr HRESULT D3D_OK = S_OK;
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017Cu);
constexpr HRESULT D3DERR_DEVICELOST = static_cast<HRESULT>(0x88760868u);
constexpr HRESULT D3DERR_DEVICENOTRESET = static_cast<HRESULT>(0x88760869u);
constexpr HRESULT D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086Au);
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);

constexpr UINT D3D_SDK_VERSION = 32;
constexpr UINT D3DADAPTER_DEFAULT = 0;
constexpr DWORD D3DDEVTYPE_HAL = 1;
constexpr DWORD D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x00000020;
constexpr DWORD D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x00000040;

using D3DFORMAT = DWORD;
constexpr D3DFORMAT D3DFMT_UNKNOWN = 0;
constexpr D3DFORMAT D3DFMT_A8R8G8B8 = 21;
constexpr D3DFORMAT D3DFMT_X8R8G8B8 = 22;
constexpr D3DFORMAT D3DFMT_D24S8 = 75;
constexpr D3DFORMAT D3DFMT_INDEX16 = 101;
constexpr D3DFORMAT D3DFMT_INDEX32 = 102;

constexpr DWORD D3DSWAPEFFECT_DISCARD = 1;
constexpr DWORD D3DPOOL_DEFAULT = 0;
constexpr DWORD D3DPOOL_MANAGED = 1;
constexpr DWORD D3DUSAGE_WRITEONLY = 0x00000008;

constexpr DWORD D3DCLEAR_TARGET = 0x00000001;
constexpr DWORD D3DCLEAR_ZBUFFER = 0x00000002;
constexpr DWORD D3DCLEAR_STENCIL = 0x00000004;

constexpr DWORD D3DPT_TRIANGLELIST = 4;

// Colours are 0xAARRGGBB.
using D3DCOLOR = DWORD;
constexpr D3DCOLOR D3DCOLOR_ARGB(DWORD a, DWORD r, DWORD g, DWORD b)
{
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
constexpr D3DCOLOR D3DCOLOR_XRGB(DWORD r, DWORD g, DWORD b)
{
    return D3DCOLOR_ARGB(0xFF, r, g, b);
}

struct D3DCOLORVALUE
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

struct D3DVECTOR
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Points are row vectors multiplied from the left: p' = p x M, so M's last row is the
// translation, and W x V x P applies the world transform first.
struct D3DMATRIX
{
    float m[4][4] = {};
};

using D3DTRANSFORMSTATETYPE = DWORD;
constexpr D3DTRANSFORMSTATETYPE D3DTS_VIEW = 2;
constexpr D3DTRANSFORMSTATETYPE D3DTS_PROJECTION = 3;
constexpr D3DTRANSFORMSTATETYPE D3DTS_WORLD = 256;

using D3DRENDERSTATETYPE = DWORD;
constexpr D3DRENDERSTATETYPE D3DRS_ZENABLE = 7;
constexpr D3DRENDERSTATETYPE D3DRS_ZWRITEENABLE = 14;
constexpr D3DRENDERSTATETYPE D3DRS_CULLMODE = 22;
constexpr D3DRENDERSTATETYPE D3DRS_FOGENABLE = 28;
constexpr D3DRENDERSTATETYPE D3DRS_FOGCOLOR = 34;
constexpr D3DRENDERSTATETYPE D3DRS_FOGTABLEMODE = 35;
constexpr D3DRENDERSTATETYPE D3DRS_FOGSTART = 36; // floats are passed by their bits
constexpr D3DRENDERSTATETYPE D3DRS_FOGEND = 37;
constexpr D3DRENDERSTATETYPE D3DRS_FOGDENSITY = 38;
constexpr D3DRENDERSTATETYPE D3DRS_RANGEFOGENABLE = 48;
constexpr D3DRENDERSTATETYPE D3DRS_LIGHTING = 137;
constexpr D3DRENDERSTATETYPE D3DRS_AMBIENT = 139;
constexpr D3DRENDERSTATETYPE D3DRS_FOGVERTEXMODE = 140;
constexpr D3DRENDERSTATETYPE D3DRS_NORMALIZENORMALS = 143;
constexpr D3DRENDERSTATETYPE D3DRS_VERTEXBLEND = 151;
constexpr D3DRENDERSTATETYPE D3DRS_TWEENFACTOR = 170;

// Culling removes the triangles whose corners run that way round on the screen.
constexpr DWORD D3DCULL_NONE = 1;
constexpr DWORD D3DCULL_CW = 2;
constexpr DWORD D3DCULL_CCW = 3;
constexpr DWORD D3DZB_FALSE = 0;
constexpr DWORD D3DZB_TRUE = 1;
constexpr DWORD D3DFOG_NONE = 0;
constexpr DWORD D3DFOG_EXP = 1;
constexpr DWORD D3DFOG_EXP2 = 2;
constexpr DWORD D3DFOG_LINEAR = 3;
constexpr DWORD D3DVBF_DISABLE = 0;
constexpr DWORD D3DVBF_TWEENING = 255;

// A float render state as the DWORD that carries its bits.
DWORD D3D_FloatBits(float f);
float D3D_BitsFloat(DWORD dw);

constexpr DWORD D3DLIGHT_POINT = 1;
constexpr DWORD D3DLIGHT_DIRECTIONAL = 3;

struct D3DLIGHT9
{
    DWORD Type = D3DLIGHT_DIRECTIONAL;
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Ambient;
    D3DVECTOR Position;
    // The way the light travels (a directional light).
    D3DVECTOR Direction;
    float Range = 0.0f;
    float Attenuation0 = 0.0f;
    float Attenuation1 = 0.0f;
    float Attenuation2 = 0.0f;
};

struct D3DMATERIAL9
{
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Ambient;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Emissive;
    float Power = 0.0f;
};

struct D3DVIEWPORT9
{
    DWORD X = 0;
    DWORD Y = 0;
    DWORD Width = 0;
    DWORD Height = 0;
    float MinZ = 0.0f;
    float MaxZ = 1.0f;
};

struct D3DPRESENT_PARAMETERS
{
    // 0: the device window's drawing area.
    UINT BackBufferWidth = 0;
    UINT BackBufferHeight = 0;
    D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
    UINT BackBufferCount = 0;
    DWORD SwapEffect = 0;
    HWND hDeviceWindow = nullptr;
    BOOL Windowed = FALSE;
    BOOL EnableAutoDepthStencil = FALSE;
    D3DFORMAT AutoDepthStencilFormat = D3DFMT_UNKNOWN;
    DWORD Flags = 0;
    UINT FullScreen_RefreshRateInHz = 0;
    UINT PresentationInterval = 0;
};

// One element of a vertex declaration: where in which stream a value lies and what it is.
struct D3DVERTEXELEMENT9
{
    WORD Stream = 0;
    WORD Offset = 0;
    BYTE Type = 0;
    BYTE Method = 0;
    BYTE Usage = 0;
    BYTE UsageIndex = 0;
};
constexpr BYTE D3DDECLTYPE_FLOAT2 = 1;
constexpr BYTE D3DDECLTYPE_FLOAT3 = 2;
constexpr BYTE D3DDECLTYPE_UNUSED = 17;
constexpr BYTE D3DDECLMETHOD_DEFAULT = 0;
constexpr BYTE D3DDECLUSAGE_POSITION = 0;
constexpr BYTE D3DDECLUSAGE_NORMAL = 3;
constexpr BYTE D3DDECLUSAGE_TEXCOORD = 5;
// The element that ends a declaration.
constexpr D3DVERTEXELEMENT9 D3DDECL_END()
{
    return D3DVERTEXELEMENT9{0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0};
}

struct D3DRECT
{
    LONG x1 = 0;
    LONG y1 = 0;
    LONG x2 = 0;
    LONG y2 = 0;
};

class IDirect3DDevice9;
struct SWindowGL;

// Memory the device draws from: vertices or indices.
class CDirect3DBuffer : public CPlatObject
{
public:
    // The bytes from the offset (0 and 0: the whole buffer); the range must lie inside it.
    HRESULT Lock(UINT nOffset, UINT nSize, void** ppData, DWORD dwFlags);
    HRESULT Unlock();
    UINT GetSize() const { return static_cast<UINT>(m_aData.size()); }
    const BYTE* GetData() const { return m_aData.data(); }

protected:
    explicit CDirect3DBuffer(UINT nLength) : m_aData(nLength, 0) {}

private:
    std::vector<BYTE> m_aData;
    bool m_bLocked = false;
};

class IDirect3DVertexBuffer9 : public CDirect3DBuffer
{
private:
    friend class IDirect3DDevice9;
    explicit IDirect3DVertexBuffer9(UINT nLength) : CDirect3DBuffer(nLength) {}
};

class IDirect3DIndexBuffer9 : public CDirect3DBuffer
{
public:
    D3DFORMAT GetFormat() const { return m_dwFormat; }

private:
    friend class IDirect3DDevice9;
    IDirect3DIndexBuffer9(UINT nLength, D3DFORMAT dwFormat) : CDirect3DBuffer(nLength), m_dwFormat(dwFormat) {}
    D3DFORMAT m_dwFormat = D3DFMT_INDEX16;
};

class IDirect3DVertexDeclaration9 : public CPlatObject
{
public:
    const std::vector<D3DVERTEXELEMENT9>& GetElements() const { return m_aElements; }

private:
    friend class IDirect3DDevice9;
    explicit IDirect3DVertexDeclaration9(std::vector<D3DVERTEXELEMENT9> aElements) : m_aElements(std::move(aElements))
    {
    }
    std::vector<D3DVERTEXELEMENT9> m_aElements;
};

// A picture on the device, 32-bit colour.
class IDirect3DTexture9 : public CPlatObject
{
public:
    UINT GetWidth() const { return m_nWidth; }
    UINT GetHeight() const { return m_nHeight; }
    UINT GetName() const { return m_nName; }

private:
    friend class IDirect3DDevice9;
    IDirect3DTexture9(IDirect3DDevice9* pDevice, UINT nWidth, UINT nHeight, UINT nName);
    ~IDirect3DTexture9() override;
    IDirect3DDevice9* m_pDevice = nullptr; // a reference
    UINT m_nWidth = 0;
    UINT m_nHeight = 0;
    UINT m_nName = 0;
};

class IDirect3D9;

class IDirect3DDevice9 : public CPlatObject
{
public:
    // Streams a vertex declaration may read: two key frames of positions and of normals, the
    // texture coordinates, and room to spare.
    static constexpr UINT STREAM_COUNT = 8;

    HRESULT TestCooperativeLevel() const;
    // Puts every state back to its starting value; refused while the device is lost and not
    // ready to be reset.
    HRESULT Reset(D3DPRESENT_PARAMETERS* pParameters);
    HRESULT Present(const RECT* pSource, const RECT* pDest, HWND hOverride, const void* pDirtyRegion);
    HRESULT BeginScene();
    HRESULT EndScene();
    // Clears the viewport, or the rectangles of it when some are given.
    HRESULT Clear(DWORD dwCount, const D3DRECT* pRects, DWORD dwFlags, D3DCOLOR colour, float fZ, DWORD dwStencil);

    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* pMatrix);
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* pMatrix) const;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD dwValue);
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* pValue) const;
    HRESULT SetViewport(const D3DVIEWPORT9* pViewport);
    HRESULT GetViewport(D3DVIEWPORT9* pViewport) const;
    HRESULT SetLight(DWORD nIndex, const D3DLIGHT9* pLight);
    HRESULT LightEnable(DWORD nIndex, BOOL bEnable);
    HRESULT SetMaterial(const D3DMATERIAL9* pMaterial);

    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* pElements, IDirect3DVertexDeclaration9** ppDecl);
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* pDecl);
    HRESULT CreateVertexBuffer(UINT nLength, DWORD dwUsage, DWORD dwFVF, DWORD dwPool,
                               IDirect3DVertexBuffer9** ppBuffer, void* pShared);
    HRESULT CreateIndexBuffer(UINT nLength, DWORD dwUsage, D3DFORMAT dwFormat, DWORD dwPool,
                              IDirect3DIndexBuffer9** ppBuffer, void* pShared);
    HRESULT SetStreamSource(UINT nStream, IDirect3DVertexBuffer9* pBuffer, UINT nOffset, UINT nStride);
    HRESULT SetIndices(IDirect3DIndexBuffer9* pIndices);
    // Triangles of indices from nStartIndex, each index moved by nBaseVertex; every vertex they
    // name must lie inside every stream the declaration reads.
    HRESULT DrawIndexedPrimitive(DWORD dwType, int32_t nBaseVertex, UINT nMinIndex, UINT nNumVertices, UINT nStartIndex,
                                 UINT nPrimitiveCount);
    // A 32-bit texture of the pixels (0xAARRGGBB, rows top-down).
    HRESULT CreateTextureFromPixels(UINT nWidth, UINT nHeight, const DWORD* pPixels, IDirect3DTexture9** ppTexture);

    // Tests: the device is lost (the screen went elsewhere), and, when bCanReset, ready to be
    // reset; Reset ends the loss.
    void SimulateDeviceLoss(bool bCanReset);
    int32_t GetResetCount() const { return m_nResetCount; }
    int32_t GetPresentCount() const { return m_nPresentCount; }
    // The context the device draws with, made current; null when the window is gone.
    SWindowGL* MakeCurrent();

private:
    friend class IDirect3D9;
    friend class IDirect3DTexture9;
    IDirect3DDevice9(SWindowGL* pGL, const D3DPRESENT_PARAMETERS& parameters);
    ~IDirect3DDevice9() override;

    struct SStream
    {
        IDirect3DVertexBuffer9* pBuffer = nullptr; // a reference
        UINT nOffset = 0;
        UINT nStride = 0;
    };
    void SetDefaults();
    // The device's state handed to OpenGL before it draws.
    void ApplyState();
    void ApplyLights();

    SWindowGL* m_pGL = nullptr;
    D3DPRESENT_PARAMETERS m_Parameters;
    HRESULT m_hrLost = D3D_OK;
    bool m_bInScene = false;
    D3DMATRIX m_World;
    D3DMATRIX m_View;
    D3DMATRIX m_Projection;
    std::map<D3DRENDERSTATETYPE, DWORD> m_RenderStates;
    D3DVIEWPORT9 m_Viewport;
    std::map<DWORD, D3DLIGHT9> m_Lights;
    std::map<DWORD, bool> m_LightEnabled;
    D3DMATERIAL9 m_Material;
    IDirect3DVertexDeclaration9* m_pDeclaration = nullptr; // a reference
    SStream m_aStreams[STREAM_COUNT];
    IDirect3DIndexBuffer9* m_pIndices = nullptr; // a reference
    int32_t m_nResetCount = 0;
    int32_t m_nPresentCount = 0;
};

class IDirect3D9 : public CPlatObject
{
public:
    // A device drawing into the window (the parameters' or the focus window). A full-screen
    // device draws into its window as a windowed one does: the window covers the screen.
    HRESULT CreateDevice(UINT nAdapter, DWORD dwDeviceType, HWND hFocusWindow, DWORD dwBehaviour,
                         D3DPRESENT_PARAMETERS* pParameters, IDirect3DDevice9** ppDevice);

private:
    friend IDirect3D9* Direct3DCreate9(UINT nSdkVersion);
    IDirect3D9() = default;
};

// Null for another SDK version.
IDirect3D9* Direct3DCreate9(UINT nSdkVersion);
