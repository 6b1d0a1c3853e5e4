// The 3-D device's objects and state: creation, loss and reset, transforms, render states,
// lights, material, declarations and buffers. Drawing with OpenGL is in Direct3DDraw.cpp.
#include "platform/Direct3D9.h"

#include "platform/WindowGL.h"

#include <cstring>

namespace
{
constexpr UINT MAX_STREAMS = IDirect3DDevice9::STREAM_COUNT;
// The end marker must be among the first 64 entries, so a declaration holds at most 63 elements.
constexpr size_t MAX_DECLARATION = 64;

// D3DMATRIX starts out all zero, so only the diagonal needs setting.
D3DMATRIX Identity()
{
    D3DMATRIX m;
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

// CreateVertexDeclaration refuses a list that holds an element of any other type.
bool IsKnownElementType(BYTE nType)
{
    return nType == D3DDECLTYPE_FLOAT2 || nType == D3DDECLTYPE_FLOAT3;
}
} // namespace

DWORD D3D_FloatBits(float f)
{
    // Copies the bits instead of converting the value: 1.0f becomes 0x3F800000, where a cast would
    // give 1.
    DWORD dw = 0;
    memcpy(&dw, &f, sizeof(dw));
    return dw;
}

float D3D_BitsFloat(DWORD dw)
{
    float f = 0.0f;
    memcpy(&f, &dw, sizeof(f));
    return f;
}

IDirect3D9* Direct3DCreate9(UINT nSdkVersion)
{
    return nSdkVersion == D3D_SDK_VERSION ? new IDirect3D9 : nullptr;
}

HRESULT IDirect3D9::CreateDevice(UINT nAdapter, DWORD dwDeviceType, HWND hFocusWindow, DWORD,
                                 D3DPRESENT_PARAMETERS* pParameters, IDirect3DDevice9** ppDevice)
{
    if (!ppDevice)
        return D3DERR_INVALIDCALL;
    *ppDevice = nullptr;
    // From here on a failure leaves the caller's device pointer null.
    if (!pParameters || nAdapter != D3DADAPTER_DEFAULT || dwDeviceType != D3DDEVTYPE_HAL)
        return D3DERR_INVALIDCALL;
    // The parameters' window wins over the focus window.
    HWND hWnd = pParameters->hDeviceWindow ? pParameters->hDeviceWindow : hFocusWindow;
    SWindowGL* pGL = PLAT_AcquireWindowGL(hWnd);
    if (!pGL)
        return D3DERR_NOTAVAILABLE;
    // Stored before the device copies the parameters, so that the device knows its window and a
    // later Reset without one can fall back to it.
    pParameters->hDeviceWindow = hWnd;
    *ppDevice = new IDirect3DDevice9(pGL, *pParameters);
    // The caller learns the sizes the back buffer took.
    *pParameters = (*ppDevice)->m_Parameters;
    return D3D_OK;
}

IDirect3DDevice9::IDirect3DDevice9(SWindowGL* pGL, const D3DPRESENT_PARAMETERS& parameters)
    : m_pGL(pGL), m_Parameters(parameters)
{
    SetDefaults();
}

// Setting each binding to null gives back the reference the device holds on it. The window's
// context, acquired in CreateDevice, is released last.
IDirect3DDevice9::~IDirect3DDevice9()
{
    SetVertexDeclaration(nullptr);
    SetIndices(nullptr);
    for (UINT i = 0; i < MAX_STREAMS; ++i)
        SetStreamSource(i, nullptr, 0, 0);
    PLAT_ReleaseWindowGL(m_pGL);
}

// Shared by the constructor and Reset; m_pGL and m_Parameters must be set before it runs. Width
// and height are filled in separately, so a caller may fix one and leave the other at 0.
void IDirect3DDevice9::SetDefaults()
{
    // A back buffer without a size takes the window's drawing area.
    int32_t nWidth = 0, nHeight = 0;
    PLAT_GetWindowGLSize(m_pGL, nWidth, nHeight);
    if (m_Parameters.BackBufferWidth == 0)
        m_Parameters.BackBufferWidth = static_cast<UINT>(nWidth);
    if (m_Parameters.BackBufferHeight == 0)
        m_Parameters.BackBufferHeight = static_cast<UINT>(nHeight);
    m_World = m_View = m_Projection = Identity();
    // Replaces the whole map, so a state set earlier but not listed here is forgotten and reads as
    // 0 again. Depth testing starts on only if the parameters asked for a depth buffer.
    m_RenderStates = {
        {D3DRS_ZENABLE, m_Parameters.EnableAutoDepthStencil ? D3DZB_TRUE : D3DZB_FALSE},
        {D3DRS_ZWRITEENABLE, TRUE},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_FOGENABLE, FALSE},
        {D3DRS_FOGCOLOR, 0},
        {D3DRS_FOGTABLEMODE, D3DFOG_NONE},
        {D3DRS_FOGSTART, D3D_FloatBits(0.0f)},
        {D3DRS_FOGEND, D3D_FloatBits(1.0f)},
        {D3DRS_FOGDENSITY, D3D_FloatBits(1.0f)},
        {D3DRS_RANGEFOGENABLE, FALSE},
        {D3DRS_LIGHTING, TRUE},
        {D3DRS_AMBIENT, 0},
        {D3DRS_FOGVERTEXMODE, D3DFOG_NONE},
        {D3DRS_NORMALIZENORMALS, FALSE},
        {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
        {D3DRS_TWEENFACTOR, D3D_FloatBits(0.0f)},
    };
    // Has to follow the size defaults above, or a back buffer given as 0 would yield an empty
    // viewport.
    m_Viewport = D3DVIEWPORT9{0, 0, m_Parameters.BackBufferWidth, m_Parameters.BackBufferHeight, 0.0f, 1.0f};
    m_Lights.clear();
    m_LightEnabled.clear();
    m_Material = D3DMATERIAL9();
    SetVertexDeclaration(nullptr);
    SetIndices(nullptr);
    for (UINT i = 0; i < MAX_STREAMS; ++i)
        SetStreamSource(i, nullptr, 0, 0);
    // A reset in the middle of a scene also ends it, so the next BeginScene succeeds.
    m_bInScene = false;
}

HRESULT IDirect3DDevice9::TestCooperativeLevel() const
{
    return m_hrLost;
}

// After a call with false, Reset keeps failing until a later call passes true.
void IDirect3DDevice9::SimulateDeviceLoss(bool bCanReset)
{
    m_hrLost = bCanReset ? D3DERR_DEVICENOTRESET : D3DERR_DEVICELOST;
}

// On success the caller must set transforms, render states, lights, material, streams, indices and
// declaration again, as SetDefaults clears them all. A refused reset changes nothing.
HRESULT IDirect3DDevice9::Reset(D3DPRESENT_PARAMETERS* pParameters)
{
    if (!pParameters)
        return D3DERR_INVALIDCALL;
    if (m_hrLost == D3DERR_DEVICELOST)
        return D3DERR_DEVICELOST;
    // Saved before the parameters are overwritten, so that a null window in the new ones keeps the
    // present window.
    HWND hWnd = m_Parameters.hDeviceWindow;
    m_Parameters = *pParameters;
    if (!m_Parameters.hDeviceWindow)
        m_Parameters.hDeviceWindow = hWnd;
    SetDefaults();
    *pParameters = m_Parameters;
    m_hrLost = D3D_OK;
    ++m_nResetCount;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::BeginScene()
{
    // Scenes do not nest: a second BeginScene without an EndScene between them is refused.
    if (m_bInScene)
        return D3DERR_INVALIDCALL;
    m_bInScene = true;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::EndScene()
{
    if (!m_bInScene)
        return D3DERR_INVALIDCALL;
    m_bInScene = false;
    return D3D_OK;
}

// The matrix is copied, so the caller may reuse its own at once. An unknown state or a null matrix
// leaves the stored transforms alone.
HRESULT IDirect3DDevice9::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* pMatrix)
{
    if (!pMatrix)
        return D3DERR_INVALIDCALL;
    switch (state)
    {
    case D3DTS_WORLD:
        m_World = *pMatrix;
        return D3D_OK;
    case D3DTS_VIEW:
        m_View = *pMatrix;
        return D3D_OK;
    case D3DTS_PROJECTION:
        m_Projection = *pMatrix;
        return D3D_OK;
    default:
        return D3DERR_INVALIDCALL;
    }
}

HRESULT IDirect3DDevice9::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* pMatrix) const
{
    if (!pMatrix)
        return D3DERR_INVALIDCALL;
    switch (state)
    {
    case D3DTS_WORLD:
        *pMatrix = m_World;
        return D3D_OK;
    case D3DTS_VIEW:
        *pMatrix = m_View;
        return D3D_OK;
    case D3DTS_PROJECTION:
        *pMatrix = m_Projection;
        return D3D_OK;
    default:
        return D3DERR_INVALIDCALL;
    }
}

// Any state number and value is accepted and stored, and GetRenderState reads it back.
HRESULT IDirect3DDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD dwValue)
{
    m_RenderStates[state] = dwValue;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::GetRenderState(D3DRENDERSTATETYPE state, DWORD* pValue) const
{
    if (!pValue)
        return D3DERR_INVALIDCALL;
    // Looks the state up without inserting it, as this method is const; a state never set reads as
    // 0.
    auto it = m_RenderStates.find(state);
    *pValue = it == m_RenderStates.end() ? 0 : it->second;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetViewport(const D3DVIEWPORT9* pViewport)
{
    // MinZ equal to MaxZ is allowed and puts everything at one depth. A refused viewport leaves
    // the previous one in force.
    if (!pViewport || pViewport->Width == 0 || pViewport->Height == 0 || pViewport->MinZ > pViewport->MaxZ)
        return D3DERR_INVALIDCALL;
    m_Viewport = *pViewport;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::GetViewport(D3DVIEWPORT9* pViewport) const
{
    if (!pViewport)
        return D3DERR_INVALIDCALL;
    *pViewport = m_Viewport;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetLight(DWORD nIndex, const D3DLIGHT9* pLight)
{
    if (!pLight || (pLight->Type != D3DLIGHT_DIRECTIONAL && pLight->Type != D3DLIGHT_POINT))
        return D3DERR_INVALIDCALL;
    // Replaces the light's values but not its enabled flag, so a light that is on stays on and a
    // new one stays off until LightEnable.
    m_Lights[nIndex] = *pLight;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::LightEnable(DWORD nIndex, BOOL bEnable)
{
    // A light enabled before it was set is the default white directional light.
    if (bEnable && m_Lights.find(nIndex) == m_Lights.end())
    {
        // Its type is already directional by default, and its specular and ambient colours stay
        // black.
        D3DLIGHT9 light;
        light.Diffuse = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 0.0f};
        light.Direction = D3DVECTOR{0.0f, 0.0f, 1.0f};
        m_Lights[nIndex] = light;
    }
    // Any nonzero BOOL counts as on. Switching off an index that was never set records the flag
    // without making a light.
    m_LightEnabled[nIndex] = bEnable != FALSE;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetMaterial(const D3DMATERIAL9* pMaterial)
{
    if (!pMaterial)
        return D3DERR_INVALIDCALL;
    m_Material = *pMaterial;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateVertexDeclaration(const D3DVERTEXELEMENT9* pElements,
                                                  IDirect3DVertexDeclaration9** ppDecl)
{
    if (!ppDecl)
        return D3DERR_INVALIDCALL;
    *ppDecl = nullptr;
    if (!pElements)
        return D3DERR_INVALIDCALL;
    std::vector<D3DVERTEXELEMENT9> aElements;
    for (size_t i = 0;; ++i)
    {
        // A list without its end marker is refused rather than read on.
        if (i == MAX_DECLARATION)
            return D3DERR_INVALIDCALL;
        const D3DVERTEXELEMENT9& element = pElements[i];
        // Must be tested before the checks below, because the end marker's stream 0xFF and its
        // unused type would both fail them.
        if (element.Stream == 0xFF)
            break;
        if (element.Stream >= MAX_STREAMS || !IsKnownElementType(element.Type))
            return D3DERR_INVALIDCALL;
        // Elements are copied, so the caller's array need not outlive this call. Their offsets and
        // usages are taken as given.
        aElements.push_back(element);
    }
    *ppDecl = new IDirect3DVertexDeclaration9(std::move(aElements));
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetVertexDeclaration(IDirect3DVertexDeclaration9* pDecl)
{
    // The new reference is taken before the old one is dropped. In the other order, setting the
    // declaration already in place could destroy it when the device holds its last reference.
    if (pDecl)
        pDecl->AddRef();
    PLAT_SafeRelease(m_pDeclaration);
    m_pDeclaration = pDecl;
    return D3D_OK;
}

// The length is in bytes and the memory starts as zeros. Usage, vertex format and pool have no
// effect.
HRESULT IDirect3DDevice9::CreateVertexBuffer(UINT nLength, DWORD, DWORD, DWORD, IDirect3DVertexBuffer9** ppBuffer,
                                             void*)
{
    if (!ppBuffer)
        return D3DERR_INVALIDCALL;
    *ppBuffer = nullptr;
    if (nLength == 0)
        return D3DERR_INVALIDCALL;
    *ppBuffer = new IDirect3DVertexBuffer9(nLength);
    return D3D_OK;
}

// The length is in bytes, not indices: six 16-bit indices need 12. The format is kept with the
// buffer, since the bytes alone do not tell the index width.
HRESULT IDirect3DDevice9::CreateIndexBuffer(UINT nLength, DWORD, D3DFORMAT dwFormat, DWORD,
                                            IDirect3DIndexBuffer9** ppBuffer, void*)
{
    if (!ppBuffer)
        return D3DERR_INVALIDCALL;
    *ppBuffer = nullptr;
    if (nLength == 0 || (dwFormat != D3DFMT_INDEX16 && dwFormat != D3DFMT_INDEX32))
        return D3DERR_INVALIDCALL;
    *ppBuffer = new IDirect3DIndexBuffer9(nLength, dwFormat);
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetStreamSource(UINT nStream, IDirect3DVertexBuffer9* pBuffer, UINT nOffset, UINT nStride)
{
    if (nStream >= MAX_STREAMS)
        return D3DERR_INVALIDCALL;
    // Referenced before the old buffer is released, for the same reason as in
    // SetVertexDeclaration. A null buffer unbinds the stream; offset and stride are stored without
    // comparing them to the buffer's size.
    if (pBuffer)
        pBuffer->AddRef();
    PLAT_SafeRelease(m_aStreams[nStream].pBuffer);
    m_aStreams[nStream] = SStream{pBuffer, nOffset, nStride};
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetIndices(IDirect3DIndexBuffer9* pIndices)
{
    // The same order again, so that setting the current index buffer once more keeps it alive.
    if (pIndices)
        pIndices->AddRef();
    PLAT_SafeRelease(m_pIndices);
    m_pIndices = pIndices;
    return D3D_OK;
}

HRESULT CDirect3DBuffer::Lock(UINT nOffset, UINT nSize, void** ppData, DWORD)
{
    if (!ppData)
        return D3DERR_INVALIDCALL;
    *ppData = nullptr;
    // Size 0 means the whole buffer only at offset 0; at offset 16 it stays an empty range.
    if (nSize == 0 && nOffset == 0)
        nSize = GetSize();
    // The offset is checked first so that the subtraction cannot go below zero. Adding offset and
    // size instead could wrap: 16 + 0xFFFFFFF8 gives 8 in 32 bits. In a buffer of 100 bytes,
    // offset 60 allows 40 bytes and refuses 41. A second Lock before Unlock is refused too.
    if (m_bLocked || nOffset > GetSize() || nSize > GetSize() - nOffset)
        return D3DERR_INVALIDCALL;
    m_bLocked = true;
    *ppData = m_aData.data() + nOffset;
    return D3D_OK;
}

// Lock hands out the buffer's own memory, so there is nothing to copy back here; only the flag is
// cleared.
HRESULT CDirect3DBuffer::Unlock()
{
    if (!m_bLocked)
        return D3DERR_INVALIDCALL;
    m_bLocked = false;
    return D3D_OK;
}

// OpenGL calls go to whichever context is current, so drawing code needs this first and must stop
// when it returns null.
SWindowGL* IDirect3DDevice9::MakeCurrent()
{
    return PLAT_MakeWindowGLCurrent(m_pGL) ? m_pGL : nullptr;
}
