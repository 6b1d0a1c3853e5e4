// The 3-D device in a real window (the test command gives a virtual display): draws that would
// read past a buffer or happen outside a scene are refused, declarations need their end marker,
// and a lost device is reset only when it is ready, with every state back at its default.
#include "platform/Direct3D9.h"
#include "platform/Window.h"
#include "support/Display.h"
#include "ui/TestWndProc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Gives each test a fresh 64 x 48 window with a Direct3D device on it, and checks the device's
// refusals by their result codes. One test binds a declaration, a vertex buffer and an index
// buffer that are just large enough for one triangle, then shifts the draw arguments past their
// ends. The other takes the device through loss, a refused reset and a successful one. SetUp
// builds class, window, Direct3D object and device in that order, and TearDown takes them down in
// reverse.
class Direct3D9Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_TRUE(PLAT_RegisterClass("Device test", TestWndProc, nullptr, 0));
        m_hWnd = PLAT_CreateWindow(0, "Device test", "Device test", WS_BORDER, 0, 0, 64, 48, nullptr);
        ASSERT_NE(m_hWnd, nullptr) << PLAT_GetVideoError();
        m_pD3D = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(m_pD3D, nullptr);
        m_Parameters.Windowed = TRUE;
        m_Parameters.EnableAutoDepthStencil = TRUE;
        ASSERT_EQ(m_pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, m_hWnd, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                       &m_Parameters, &m_pDevice),
                  D3D_OK);
        // CreateDevice writes the size it chose back into m_Parameters, which the reset test later
        // copies.
        EXPECT_EQ(m_Parameters.BackBufferWidth, 64u); // the window's drawing area
    }
    void TearDown() override
    {
        PLAT_SafeRelease(m_pDevice);
        PLAT_SafeRelease(m_pD3D);
        // TearDown also runs after SetUp has stopped early, so the window may never have been
        // made.
        if (m_hWnd)
            PLAT_DestroyWindow(m_hWnd);
        PLAT_UnregisterClass("Device test", nullptr);
    }

    HWND m_hWnd = nullptr;
    IDirect3D9* m_pD3D = nullptr;
    IDirect3DDevice9* m_pDevice = nullptr;
    D3DPRESENT_PARAMETERS m_Parameters;
};
} // namespace

TEST_F(Direct3D9Test, DrawsThatWouldReadPastTheirBuffersAreRefused)
{
    // Three vertices of one stream; four 16-bit indices.
    const D3DVERTEXELEMENT9 aElements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END()};
    IDirect3DVertexDeclaration9* pDecl = nullptr;
    ASSERT_EQ(m_pDevice->CreateVertexDeclaration(aElements, &pDecl), D3D_OK);
    IDirect3DVertexBuffer9* pVertices = nullptr;
    // 36 bytes hold exactly three vertices of 12 bytes, and the 8 bytes below exactly four 16-bit
    // indices, so one step too far leaves the buffer.
    ASSERT_EQ(m_pDevice->CreateVertexBuffer(36, 0, 0, D3DPOOL_MANAGED, &pVertices, nullptr), D3D_OK);
    IDirect3DIndexBuffer9* pIndices = nullptr;
    ASSERT_EQ(m_pDevice->CreateIndexBuffer(8, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &pIndices, nullptr), D3D_OK);
    void* pData = nullptr;
    ASSERT_EQ(pIndices->Lock(0, 0, &pData, 0), D3D_OK);
    const uint16_t anIndices[4] = {0, 1, 2, 3};
    memcpy(pData, anIndices, sizeof(anIndices));
    ASSERT_EQ(pIndices->Unlock(), D3D_OK);
    // Offset 4 plus 8 bytes ends at 12, past the 8-byte buffer.
    EXPECT_EQ(pIndices->Lock(4, 8, &pData, 0), D3DERR_INVALIDCALL);
    m_pDevice->SetVertexDeclaration(pDecl);
    m_pDevice->SetStreamSource(0, pVertices, 0, 12);
    m_pDevice->SetIndices(pIndices);

    // These are the arguments of the first case below, which succeeds, so the missing scene is the
    // only reason to refuse.
    EXPECT_EQ(m_pDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1), D3DERR_INVALIDCALL)
        << "outside a scene";
    ASSERT_EQ(m_pDevice->BeginScene(), D3D_OK);
    struct SCase
    {
        int32_t nBase;
        UINT nStart, nTriangles;
        HRESULT hr;
    };
    // The vertex count passed is 3 throughout, so the outcome turns on the base, the start index
    // and the triangle count. Start 1 reads indices 1, 2, 3, and vertex 3 would begin at byte 36,
    // the buffer's end; start 2 needs a fifth index.
    const SCase aCases[] = {
        {0, 0, 1, D3D_OK},              // vertices 0, 1, 2
        {0, 1, 1, D3DERR_INVALIDCALL},  // vertex 3 lies past the stream
        {0, 2, 1, D3DERR_INVALIDCALL},  // the indices run past their buffer
        {-1, 0, 1, D3DERR_INVALIDCALL}, // vertex -1
        {0, 0, 0, D3D_OK},              // nothing to draw
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(m_pDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, c.nBase, 0, 3, c.nStart, c.nTriangles), c.hr)
            << c.nBase << " " << c.nStart;
    // A second BeginScene is refused but leaves the first scene open, so EndScene still succeeds.
    EXPECT_EQ(m_pDevice->BeginScene(), D3DERR_INVALIDCALL);
    EXPECT_EQ(m_pDevice->EndScene(), D3D_OK);

    // A declaration must end within its longest length.
    D3DVERTEXELEMENT9 aEndless[80];
    // 80 elements without an end marker exceed the 64 that Direct3D 9 allows, so the search for
    // the marker has to give up before the array ends.
    for (D3DVERTEXELEMENT9& element : aEndless)
        element = aElements[0];
    IDirect3DVertexDeclaration9* pEndless = nullptr;
    EXPECT_EQ(m_pDevice->CreateVertexDeclaration(aEndless, &pEndless), D3DERR_INVALIDCALL);
    EXPECT_EQ(pEndless, nullptr);
    pDecl->Release();
    pVertices->Release();
    pIndices->Release();
}

TEST_F(Direct3D9Test, ALostDeviceResetsOnlyWhenReadyAndStartsAfresh)
{
    // Clockwise culling and a view scaled by 2 both differ from the defaults, so the checks after
    // the reset can tell a cleared state from a kept one.
    m_pDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    D3DMATRIX view;
    view.m[0][0] = view.m[1][1] = view.m[2][2] = view.m[3][3] = 2.0f;
    m_pDevice->SetTransform(D3DTS_VIEW, &view);
    EXPECT_EQ(m_pDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

    // With false the device is lost and not yet ready, so even Reset is refused; with true it
    // reports that it waits for a reset.
    m_pDevice->SimulateDeviceLoss(false);
    EXPECT_EQ(m_pDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(m_pDevice->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    D3DPRESENT_PARAMETERS parameters = m_Parameters;
    EXPECT_EQ(m_pDevice->Reset(&parameters), D3DERR_DEVICELOST);
    m_pDevice->SimulateDeviceLoss(true);
    EXPECT_EQ(m_pDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    ASSERT_EQ(m_pDevice->Reset(&parameters), D3D_OK);
    EXPECT_EQ(m_pDevice->TestCooperativeLevel(), D3D_OK);
    DWORD dwCull = 0;
    m_pDevice->GetRenderState(D3DRS_CULLMODE, &dwCull);
    // The defaults are counter-clockwise culling and an identity view, whose first element is 1.
    EXPECT_EQ(dwCull, D3DCULL_CCW);
    m_pDevice->GetTransform(D3DTS_VIEW, &view);
    EXPECT_EQ(view.m[0][0], 1.0f);
    EXPECT_EQ(m_pDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}
