// The 3-D device drawn with OpenGL's fixed-function pipeline. Matrices of row vectors load into
// OpenGL unchanged (OpenGL reads them column by column); the projection's depth from 0 to 1 is
// turned into OpenGL's -1 to 1. Key frames are tweened on the processor before the vertices are
// sent, and range fog gets each vertex's distance from the eye as its fog coordinate.
#include "platform/Direct3D9.h"

#include "platform/WindowGL.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Draws indexed triangle lists, clears, shows frames and makes textures, all through an OpenGL
// context that MakeCurrent has to select first. A draw checks its indices and streams, then
// ApplyState sends the stored viewport, matrices, material, fog and render states, with
// ApplyLights in its middle, and last the vertices go out one at a time. This state is sent again
// before every draw, so Clear may change the depth mask without putting it back. A lost device
// (m_hrLost) makes valid draws and clears succeed without effect, while Present reports the loss.
struct SVec3
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// With row vectors the product applies a first and b second, so callers pass world before view and
// projection before the depth change.
D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DMATRIX out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            float fSum = 0.0f;
            for (int k = 0; k < 4; ++k)
                fSum += a.m[r][k] * b.m[k][c];
            out.m[r][c] = fSum;
        }
    return out;
}

// Takes w as 1 and drops the fourth column, which suits world and view matrices but not a
// projection.
SVec3 TransformPoint(const SVec3& p, const D3DMATRIX& m)
{
    return SVec3{p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
                 p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
                 p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

// A t of 0 gives a and 1 gives b; 10 and 20 at 0.25 give 12.5. t is not clamped, and a blended
// normal may come out shorter than its ends.
SVec3 Blend(const SVec3& a, const SVec3& b, float t)
{
    return SVec3{a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t, a.z * (1.0f - t) + b.z * t};
}

void ColourArray(const D3DCOLORVALUE& c, float af[4])
{
    af[0] = c.r;
    af[1] = c.g;
    af[2] = c.b;
    af[3] = c.a;
}

// Unpacks 0xAARRGGBB into the red, green, blue, alpha order OpenGL reads: 0x80FF0000 becomes 1, 0,
// 0 and about 0.5.
void ArgbArray(D3DCOLOR c, float af[4])
{
    af[0] = ((c >> 16) & 0xFF) / 255.0f;
    af[1] = ((c >> 8) & 0xFF) / 255.0f;
    af[2] = (c & 0xFF) / 255.0f;
    af[3] = ((c >> 24) & 0xFF) / 255.0f;
}

// Whatever is not one of the two exponential modes ends as linear, so the caller has to test for
// D3DFOG_NONE itself.
GLenum FogMode(DWORD dwMode)
{
    if (dwMode == D3DFOG_EXP)
        return GL_EXP;
    return dwMode == D3DFOG_EXP2 ? GL_EXP2 : GL_LINEAR;
}

int ElementFloats(BYTE nType)
{
    return nType == D3DDECLTYPE_FLOAT2 ? 2 : 3;
}

// Where each value of a vertex comes from: element index in the declaration, or -1.
struct SLayout
{
    // Slot 0 is the frame drawn and slot 1 the frame tweened towards; the slot is the element's
    // UsageIndex.
    int nPosition[2] = {-1, -1};
    int nNormal[2] = {-1, -1};
};
} // namespace

// Expects the context to be current already, and leaves the modelview matrix holding world times
// view, ready for untransformed vertices.
void IDirect3DDevice9::ApplyState()
{
    auto State = [this](D3DRENDERSTATETYPE state) { return m_RenderStates[state]; };
    int32_t nWindowWidth = 0, nWindowHeight = 0;
    PLAT_GetWindowGLSize(m_pGL, nWindowWidth, nWindowHeight);
    // OpenGL counts rows from the bottom of the window: in a window 600 high, a viewport at Y 100
    // with height 200 starts at 600 - 100 - 200 = 300.
    glViewport(static_cast<GLint>(m_Viewport.X),
               nWindowHeight - static_cast<GLint>(m_Viewport.Y) - static_cast<GLint>(m_Viewport.Height),
               static_cast<GLsizei>(m_Viewport.Width), static_cast<GLsizei>(m_Viewport.Height));
    glDepthRange(m_Viewport.MinZ, m_Viewport.MaxZ);

    // Depth 0..1 becomes -1..1: z' = 2 z - w.
    D3DMATRIX depthRange;
    // The entries not set here must start at zero. With w 1, a depth of 0 goes to -1, 0.5 to 0 and
    // 1 to 1.
    depthRange.m[0][0] = depthRange.m[1][1] = depthRange.m[3][3] = 1.0f;
    depthRange.m[2][2] = 2.0f;
    depthRange.m[3][2] = -1.0f;
    D3DMATRIX projection = Multiply(m_Projection, depthRange);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&projection.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    // ApplyLights loads the view over the modelview matrix, so GL_MODELVIEW must be selected
    // before it and world times view loaded after it.
    ApplyLights();
    D3DMATRIX worldView = Multiply(m_World, m_View);
    glLoadMatrixf(&worldView.m[0][0]);

    bool bLighting = State(D3DRS_LIGHTING) != FALSE;
    if (bLighting)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    float afAmbient[4];
    ArgbArray(State(D3DRS_AMBIENT), afAmbient);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, afAmbient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    // With colour material on, the current colour would replace parts of the material set below.
    glDisable(GL_COLOR_MATERIAL);
    float af[4];
    ColourArray(m_Material.Diffuse, af);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, af);
    ColourArray(m_Material.Ambient, af);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, af);
    ColourArray(m_Material.Specular, af);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, af);
    ColourArray(m_Material.Emissive, af);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, af);
    // OpenGL accepts a shininess from 0 to 128 and would reject a larger one, keeping the earlier
    // value.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m_Material.Power < 128.0f ? m_Material.Power : 128.0f);
    // Unlit vertices without colours of their own are white.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // Normals scaled by the world matrix or shortened by tweening change the brightness unless
    // they are brought back to unit length.
    if (State(D3DRS_NORMALIZENORMALS))
        glEnable(GL_NORMALIZE);
    else
        glDisable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);

    // Both wind triangles as the viewer sees them: culling clockwise ones is OpenGL's culling of
    // back faces when front faces run counter-clockwise.
    DWORD dwCull = State(D3DRS_CULLMODE);
    if (dwCull == D3DCULL_NONE)
        glDisable(GL_CULL_FACE);
    else
    {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // D3DCULL_CCW makes clockwise the front, so counter-clockwise triangles are the ones
        // dropped.
        glFrontFace(dwCull == D3DCULL_CW ? GL_CCW : GL_CW);
    }
    if (State(D3DRS_ZENABLE) != D3DZB_FALSE)
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    else
        glDisable(GL_DEPTH_TEST);
    glDepthMask(State(D3DRS_ZWRITEENABLE) ? GL_TRUE : GL_FALSE);

    // Table fog takes precedence when both modes are set.
    DWORD dwTableFog = State(D3DRS_FOGTABLEMODE), dwVertexFog = State(D3DRS_FOGVERTEXMODE);
    if (State(D3DRS_FOGENABLE) && (dwTableFog != D3DFOG_NONE || dwVertexFog != D3DFOG_NONE))
    {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, static_cast<GLint>(FogMode(dwTableFog != D3DFOG_NONE ? dwTableFog : dwVertexFog)));
        // Render states are DWORDs; these three carry the bits of a float, not a whole number to
        // convert.
        glFogf(GL_FOG_DENSITY, D3D_BitsFloat(State(D3DRS_FOGDENSITY)));
        glFogf(GL_FOG_START, D3D_BitsFloat(State(D3DRS_FOGSTART)));
        glFogf(GL_FOG_END, D3D_BitsFloat(State(D3DRS_FOGEND)));
        ArgbArray(State(D3DRS_FOGCOLOR), af);
        af[3] = 1.0f;
        glFogfv(GL_FOG_COLOR, af);
        // The same test as bRangeFog in DrawIndexedPrimitive, which sends the coordinates. Change
        // both together, or OpenGL would read a fog coordinate that the vertices never set.
        bool bRange = dwTableFog == D3DFOG_NONE && State(D3DRS_RANGEFOGENABLE);
        glFogi(GL_FOG_COORD_SRC, bRange ? GL_FOG_COORD : GL_FRAGMENT_DEPTH);
    }
    else
        glDisable(GL_FOG);
    // Triangles are drawn untextured and opaque; Clear turns on the scissor test it needs by
    // itself.
    for (GLenum nCap : {GL_TEXTURE_2D, GL_BLEND, GL_ALPHA_TEST, GL_SCISSOR_TEST})
        glDisable(nCap);
}

// OpenGL multiplies a light's position by the modelview matrix at the moment it is set, so the
// view has to be loaded before the loop. It is left loaded for the caller to replace.
void IDirect3DDevice9::ApplyLights()
{
    // Lights are placed in the world: they go through the view alone.
    glLoadMatrixf(&m_View.m[0][0]);
    for (DWORD i = 0; i < 8; ++i)
    {
        GLenum nLight = GL_LIGHT0 + i;
        auto it = m_Lights.find(i);
        // A light needs both a description and its enable flag; otherwise its slot is switched
        // off, so that nothing stays lit from an earlier draw.
        if (it == m_Lights.end() || !m_LightEnabled[i])
        {
            glDisable(nLight);
            continue;
        }
        const D3DLIGHT9& light = it->second;
        float af[4];
        ColourArray(light.Diffuse, af);
        glLightfv(nLight, GL_DIFFUSE, af);
        ColourArray(light.Specular, af);
        glLightfv(nLight, GL_SPECULAR, af);
        ColourArray(light.Ambient, af);
        glLightfv(nLight, GL_AMBIENT, af);
        if (light.Type == D3DLIGHT_DIRECTIONAL)
        {
            // OpenGL wants the way towards the light.
            const float afPosition[4] = {-light.Direction.x, -light.Direction.y, -light.Direction.z, 0.0f};
            // The w of 0 marks a direction rather than a place: a light shining along (0, -1, 0)
            // is set as (0, 1, 0, 0).
            glLightfv(nLight, GL_POSITION, afPosition);
            glLightf(nLight, GL_CONSTANT_ATTENUATION, 1.0f);
            glLightf(nLight, GL_LINEAR_ATTENUATION, 0.0f);
            glLightf(nLight, GL_QUADRATIC_ATTENUATION, 0.0f);
        }
        else
        {
            const float afPosition[4] = {light.Position.x, light.Position.y, light.Position.z, 1.0f};
            glLightfv(nLight, GL_POSITION, afPosition);
            glLightf(nLight, GL_CONSTANT_ATTENUATION, light.Attenuation0);
            glLightf(nLight, GL_LINEAR_ATTENUATION, light.Attenuation1);
            glLightf(nLight, GL_QUADRATIC_ATTENUATION, light.Attenuation2);
        }
        // A cutoff of 180 means no cone, so a light that is not directional shines all round.
        glLightf(nLight, GL_SPOT_CUTOFF, 180.0f);
        glEnable(nLight);
    }
}

// glClear ignores the viewport, so each area is cut to it and cleared through the scissor box. The
// last parameter is not used.
HRESULT IDirect3DDevice9::Clear(DWORD dwCount, const D3DRECT* pRects, DWORD dwFlags, D3DCOLOR colour, float fZ, DWORD)
{
    if ((dwCount > 0 && !pRects) || !MakeCurrent())
        return D3DERR_INVALIDCALL;
    if (m_hrLost != D3D_OK)
        return D3D_OK;
    float af[4];
    ArgbArray(colour, af);
    glClearColor(af[0], af[1], af[2], af[3]);
    glClearDepth(fZ);
    // glClear obeys the depth mask, which a draw with depth writes off may have left closed.
    glDepthMask(GL_TRUE);
    GLbitfield nMask = ((dwFlags & D3DCLEAR_TARGET) ? GL_COLOR_BUFFER_BIT : 0) |
                       ((dwFlags & D3DCLEAR_ZBUFFER) ? GL_DEPTH_BUFFER_BIT : 0);
    int32_t nWindowWidth = 0, nWindowHeight = 0;
    PLAT_GetWindowGLSize(m_pGL, nWindowWidth, nWindowHeight);
    // Only the viewport, or the rectangles within it, are cleared.
    auto ClearRect = [&](LONG x1, LONG y1, LONG x2, LONG y2)
    {
        LONG left = std::max<LONG>(x1, static_cast<LONG>(m_Viewport.X));
        LONG top = std::max<LONG>(y1, static_cast<LONG>(m_Viewport.Y));
        LONG right = std::min<LONG>(x2, static_cast<LONG>(m_Viewport.X + m_Viewport.Width));
        LONG bottom = std::min<LONG>(y2, static_cast<LONG>(m_Viewport.Y + m_Viewport.Height));
        // A rectangle outside the viewport, or one turned inside out, clears nothing; glScissor
        // would reject a negative size.
        if (left >= right || top >= bottom)
            return;
        glEnable(GL_SCISSOR_TEST);
        // Flipped to rows from the bottom: in a window 600 high, rows 100 to 300 give y 300 and
        // height 200.
        glScissor(left, nWindowHeight - bottom, right - left, bottom - top);
        glClear(nMask);
        glDisable(GL_SCISSOR_TEST);
    };
    if (dwCount == 0)
        ClearRect(0, 0, nWindowWidth, nWindowHeight);
    for (DWORD i = 0; i < dwCount; ++i)
        ClearRect(pRects[i].x1, pRects[i].y1, pRects[i].x2, pRects[i].y2);
    return D3D_OK;
}

HRESULT IDirect3DDevice9::Present(const RECT*, const RECT*, HWND, const void*)
{
    if (m_hrLost != D3D_OK)
        return D3DERR_DEVICELOST;
    if (!MakeCurrent())
        return D3DERR_INVALIDCALL;
    PLAT_SwapWindowGL(m_pGL);
    ++m_nPresentCount;
    return D3D_OK;
}

// Checks the index range, then finds the lowest and highest vertex, then checks the streams, and
// only then draws. The unnamed parameters are ignored: the vertex range comes from the indices
// themselves.
HRESULT IDirect3DDevice9::DrawIndexedPrimitive(DWORD dwType, int32_t nBaseVertex, UINT, UINT, UINT nStartIndex,
                                               UINT nPrimitiveCount)
{
    if (dwType != D3DPT_TRIANGLELIST || !m_bInScene || !m_pDeclaration || !m_pIndices)
        return D3DERR_INVALIDCALL;
    UINT nIndexBytes = m_pIndices->GetFormat() == D3DFMT_INDEX32 ? 4 : 2;
    // 64 bits keep three times a large primitive count from wrapping past the next check. Two
    // triangles of 16-bit indices from index 6 need (6 + 6) * 2 = 24 bytes.
    uint64_t nIndexCount = 3ull * nPrimitiveCount;
    if ((static_cast<uint64_t>(nStartIndex) + nIndexCount) * nIndexBytes > m_pIndices->GetSize())
        return D3DERR_INVALIDCALL;
    auto IndexAt = [&](uint64_t i)
    {
        const BYTE* p = m_pIndices->GetData() + (nStartIndex + i) * nIndexBytes;
        uint32_t n = 0;
        // Two bytes copied into the zeroed n give the right value on a little-endian processor.
        memcpy(&n, p, nIndexBytes);
        // Signed, so that a negative base vertex can show up as a vertex below 0 and be refused.
        return static_cast<int64_t>(n) + nBaseVertex;
    };
    // Every vertex named must lie inside every stream the declaration reads.
    const std::vector<D3DVERTEXELEMENT9>& aElements = m_pDeclaration->GetElements();
    // Without indices nHighest stays -1; the stream check and the drawing are then passed over.
    int64_t nLowest = 0, nHighest = -1;
    for (uint64_t i = 0; i < nIndexCount; ++i)
    {
        int64_t n = IndexAt(i);
        nLowest = i == 0 || n < nLowest ? n : nLowest;
        nHighest = n > nHighest ? n : nHighest;
    }
    if (nLowest < 0)
        return D3DERR_INVALIDCALL;
    SLayout layout;
    for (size_t e = 0; e < aElements.size(); ++e)
    {
        const D3DVERTEXELEMENT9& element = aElements[e];
        const SStream& stream = m_aStreams[element.Stream];
        // The first byte after this element in the highest vertex. With stream offset 0, stride
        // 24, element offset 12, three floats and highest vertex 9 it is 9 * 24 + 12 + 12 = 240.
        uint64_t nEnd = stream.nOffset + static_cast<uint64_t>(nHighest) * stream.nStride + element.Offset +
                        4ull * ElementFloats(element.Type);
        if (nIndexCount > 0 && (!stream.pBuffer || nEnd > stream.pBuffer->GetSize()))
            return D3DERR_INVALIDCALL;
        // Read copies three floats, so only FLOAT3 positions and normals enter the layout.
        bool bFloat3 = element.Type == D3DDECLTYPE_FLOAT3;
        if (element.Usage == D3DDECLUSAGE_POSITION && element.UsageIndex < 2 && bFloat3)
            layout.nPosition[element.UsageIndex] = static_cast<int>(e);
        if (element.Usage == D3DDECLUSAGE_NORMAL && element.UsageIndex < 2 && bFloat3)
            layout.nNormal[element.UsageIndex] = static_cast<int>(e);
    }
    if (layout.nPosition[0] < 0)
        return D3DERR_INVALIDCALL;
    // Placed after the checks, so that a bad call fails on a lost device too.
    if (m_hrLost != D3D_OK || nIndexCount == 0)
        return D3D_OK;
    if (!MakeCurrent())
        return D3DERR_INVALIDCALL;

    // memcpy frees the vertex data from any alignment rule. Pass only vertices that went through
    // the range check, and never an element of -1.
    auto Read = [&](int nElement, int64_t nVertex)
    {
        const D3DVERTEXELEMENT9& element = aElements[static_cast<size_t>(nElement)];
        const SStream& stream = m_aStreams[element.Stream];
        SVec3 v;
        memcpy(&v, stream.pBuffer->GetData() + stream.nOffset + nVertex * stream.nStride + element.Offset, sizeof(v));
        return v;
    };
    bool bTween = m_RenderStates[D3DRS_VERTEXBLEND] == D3DVBF_TWEENING;
    float fTween = D3D_BitsFloat(m_RenderStates[D3DRS_TWEENFACTOR]);
    bool bRangeFog = m_RenderStates[D3DRS_FOGENABLE] && m_RenderStates[D3DRS_FOGTABLEMODE] == D3DFOG_NONE &&
                     m_RenderStates[D3DRS_FOGVERTEXMODE] != D3DFOG_NONE && m_RenderStates[D3DRS_RANGEFOGENABLE];
    // Looked up at run time, with the context current; when it is null the vertices go out without
    // fog coordinates.
    auto pFogCoord = reinterpret_cast<PFNGLFOGCOORDFPROC>(PLAT_GetGLProc("glFogCoordf"));
    D3DMATRIX worldView = Multiply(m_World, m_View);

    ApplyState();
    glBegin(GL_TRIANGLES);
    for (uint64_t i = 0; i < nIndexCount; ++i)
    {
        int64_t n = IndexAt(i);
        SVec3 position = Read(layout.nPosition[0], n);
        // Without a normal, lighting leaves only the ambient and emissive parts.
        SVec3 normal = layout.nNormal[0] >= 0 ? Read(layout.nNormal[0], n) : SVec3();
        if (bTween && layout.nPosition[1] >= 0)
            position = Blend(position, Read(layout.nPosition[1], n), fTween);
        if (bTween && layout.nNormal[0] >= 0 && layout.nNormal[1] >= 0)
            normal = Blend(normal, Read(layout.nNormal[1], n), fTween);
        // glVertex3f sends the vertex with whatever normal and fog coordinate are current, so both
        // are set before it.
        glNormal3f(normal.x, normal.y, normal.z);
        if (bRangeFog && pFogCoord)
        {
            // In eye space the eye is the origin, so the distance is the vector's length: (3, 0,
            // 4) is 5 away.
            SVec3 eye = TransformPoint(position, worldView);
            pFogCoord(std::sqrt(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z));
        }
        glVertex3f(position.x, position.y, position.z);
    }
    glEnd();
    return D3D_OK;
}

// Reads nWidth * nHeight DWORDs, row after row without gaps. Once the output pointer has been
// checked, each failure leaves a null texture there.
HRESULT IDirect3DDevice9::CreateTextureFromPixels(UINT nWidth, UINT nHeight, const DWORD* pPixels,
                                                  IDirect3DTexture9** ppTexture)
{
    if (!ppTexture)
        return D3DERR_INVALIDCALL;
    *ppTexture = nullptr;
    if (!pPixels || nWidth == 0 || nHeight == 0 || nWidth > 8192 || nHeight > 8192)
        return D3DERR_INVALIDCALL;
    if (!MakeCurrent())
        return D3DERR_NOTAVAILABLE;
    GLuint nName = 0;
    glGenTextures(1, &nName);
    glBindTexture(GL_TEXTURE_2D, nName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The default minifying filter wants mipmaps; with the single level made here the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // 0xAARRGGBB in memory is blue, green, red, alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(nWidth), static_cast<GLsizei>(nHeight), 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, pPixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR)
    {
        // No object owns the name yet, so it is given back here.
        glDeleteTextures(1, &nName);
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    *ppTexture = new IDirect3DTexture9(this, nWidth, nHeight, nName);
    return D3D_OK;
}

IDirect3DTexture9::IDirect3DTexture9(IDirect3DDevice9* pDevice, UINT nWidth, UINT nHeight, UINT nName)
    : m_pDevice(pDevice), m_nWidth(nWidth), m_nHeight(nHeight), m_nName(nName)
{
    // Keeps the device alive until the destructor has used it to delete the name.
    m_pDevice->AddRef();
}

IDirect3DTexture9::~IDirect3DTexture9()
{
    // Names belong to a context: deleting this one with another context current could hit a
    // different texture of the same number.
    if (m_pDevice->MakeCurrent())
    {
        GLuint nName = m_nName;
        glDeleteTextures(1, &nName);
    }
    // Comes last, as this may be the final reference to the device.
    m_pDevice->Release();
}
