/*
 * Runs the display through OpenGL: it makes the window, picks a screen mode, creates the context,
 * shows frames and keeps textures under the program's own ids. CreateAppWindow must come before
 * CreateDisplay, which needs the window and leaves a current context that the drawing and texture
 * methods rely on. The 2-D picture lives in an image buffer in memory and is drawn over the frame
 * by SendFrame, or by Present if SendFrame was not called. Maps lead from ids or object keys to GL
 * names, and m_nBoundTexture remembers the last binding, so whatever deletes a name must also
 * correct that member.
 */
#include "ui/GLRenderer.h"

#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "platform/DisplayModes.h"
#include "platform/GLContext.h"
#include "platform/Window.h"
#include "ui/DDDialog.h"
#include "ui/GLTextureSide.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cstring>
#include <vector>

namespace
{
constexpr const char* GL_WINDOW_CLASS = "OpenGL";
// OpenGL windows need both clip styles, so that drawing does not run over sibling or child
// windows.
constexpr DWORD GL_STYLE_FULL_SCREEN = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD GL_STYLE_WINDOWED = GL_STYLE_FULL_SCREEN | WS_BORDER | WS_SYSMENU;

// One descriptor for the whole program, filled by the first display.
PIXELFORMATDESCRIPTOR s_PixelFormat;
bool s_bPixelFormatFilled = false;

// Only the first call has an effect; later displays ask for a format with the colour depth of the
// first. Double buffering is requested because Present shows a frame by swapping buffers.
void FillPixelFormat(BYTE nColourBits)
{
    if (s_bPixelFormatFilled)
        return;
    s_bPixelFormatFilled = true;
    s_PixelFormat.nSize = 40;
    s_PixelFormat.nVersion = 1;
    s_PixelFormat.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    s_PixelFormat.iPixelType = PFD_TYPE_RGBA;
    s_PixelFormat.cColorBits = nColourBits;
    s_PixelFormat.cDepthBits = 24;
    s_PixelFormat.iLayerType = PFD_MAIN_PLANE;
}

struct SModeChoice
{
    // The two modes below mean something only when this is true.
    bool bFound = false;
    DEVMODEA best;
    DEVMODEA minimum;
};

// Among the modes of exactly this size, an accepted depth and a refresh rate no higher than the
// current one: the highest depth at its highest rate, and the lowest depth at its lowest rate.
SModeChoice ChooseModes(const CIntList* pDepths, int32_t nWidth, int32_t nHeight)
{
    // Suppose the screen runs at 75 Hz and depths 16 and 32 are accepted. From 16 bits at 60 Hz,
    // 32 at 60, 32 at 75, 32 at 85 and 16 at 75, the best is 32 at 75 and the minimum 16 at 60;
    // the 85 Hz mode is passed over.
    SModeChoice choice;
    DEVMODEA current;
    if (!pDepths || !PLAT_EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &current))
        return choice;
    DEVMODEA mode;
    for (DWORD n = 0; PLAT_EnumDisplaySettings(n, &mode); ++n)
    {
        if (mode.dmPelsWidth != static_cast<DWORD>(nWidth) || mode.dmPelsHeight != static_cast<DWORD>(nHeight) ||
            !pDepths->Contains(static_cast<int32_t>(mode.dmBitsPerPel)) ||
            mode.dmDisplayFrequency > current.dmDisplayFrequency)
            continue;
        if (!choice.bFound)
        {
            choice.bFound = true;
            choice.best = choice.minimum = mode;
            continue;
        }
        const DEVMODEA& b = choice.best;
        if (mode.dmBitsPerPel > b.dmBitsPerPel ||
            (mode.dmBitsPerPel == b.dmBitsPerPel && mode.dmDisplayFrequency > b.dmDisplayFrequency))
            choice.best = mode;
        const DEVMODEA& m = choice.minimum;
        if (mode.dmBitsPerPel < m.dmBitsPerPel ||
            (mode.dmBitsPerPel == m.dmBitsPerPel && mode.dmDisplayFrequency < m.dmDisplayFrequency))
            choice.minimum = mode;
    }
    return choice;
}

// Sets the best mode of the choice full-screen, else its minimum; the mode set, or null when the
// display takes neither.
const DEVMODEA* SetFullScreenMode(const SModeChoice& choice, int32_t nWidth, int32_t nHeight)
{
    // The pointer returned leads into the caller's choice, so it must not outlive that object.
    const DEVMODEA* pSet = &choice.best;
    if (PLAT_ChangeDisplaySettings(pSet, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL)
    {
        LOG_Message(100, "Changed Display to %d by %d at %d bpp and %d hz\n", nWidth, nHeight,
                    static_cast<int>(pSet->dmBitsPerPel), static_cast<int>(pSet->dmDisplayFrequency));
        return pSet;
    }
    pSet = &choice.minimum;
    if (PLAT_ChangeDisplaySettings(pSet, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL)
    {
        LOG_Message(100, "Changed Display to minimum settings: %d by %d at %d bpp and %d hz\n", nWidth, nHeight,
                    static_cast<int>(pSet->dmBitsPerPel), static_cast<int>(pSet->dmDisplayFrequency));
        return pSet;
    }
    return nullptr;
}

bool HasExtension(const char* pName)
{
    // The extension string belongs to the current context, so one must exist; a null string counts
    // as not having the extension.
    const char* pExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return pExtensions && strstr(pExtensions, pName);
}
} // namespace

CGLRenderer::CGLRenderer()
{
    // These are the starting options. With full-size textures on and m_bNoTextureCompression off,
    // textures keep their size and are compressed where the driver can do it.
    m_bFogEnabled = true;
    m_bSortBillboardsByView = true;
    m_bAnisotropicFiltering = true;
    m_bFullSizeTextures = true;
    m_bDustEffects = true;
    m_bFireEffects = true;
    m_bPrecipitationEffects = true;
    m_bNoTextureCompression = false;
}

CGLRenderer::~CGLRenderer()
{
    // Only the image buffer is freed here; the context and the window are given up in Shutdown.
    FreeImageBuffer();
}

HRESULT CGLRenderer::CreateAppWindow(HINSTANCE hInstance, int32_t, WNDPROC pProc, const char* pTitle, bool bFullScreen)
{
    // The instance, window procedure and title are kept because ChangeColourDepthDisplayMode must
    // make the window a second time from them.
    m_hInstance = hInstance;
    m_pWndProc = pProc;
    m_Title = pTitle ? pTitle : "";
    if (!PLAT_RegisterClass(GL_WINDOW_CLASS, pProc, hInstance, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW))
        return E_FAIL;
    HWND hWnd = PLAT_CreateWindow(WS_EX_APPWINDOW, GL_WINDOW_CLASS, pTitle,
                                  bFullScreen ? GL_STYLE_FULL_SCREEN : GL_STYLE_WINDOWED, 0, 0, 1024, 768, hInstance);
    if (!hWnd)
        return E_FAIL;
    m_hWnd = hWnd;
    return S_OK;
}

// Works in a fixed order: screen mode, pixel format, context, then GL state and image buffer. A
// pixel format must be set on the window before a context can be made for it, and no GL call works
// until that context is current. A failure returns at once and does not undo the steps before it.
HRESULT CGLRenderer::CreateDisplay(CIntList* pDepths, int32_t nWidth, int32_t nHeight, bool bFullScreen)
{
    m_bFullScreen = bFullScreen;
    // This depth holds for a window and for the scaled picture, as neither sets a new screen mode.
    int32_t nDepth = 24;
    if (bFullScreen)
    {
        SModeChoice choice = ChooseModes(pDepths, nWidth, nHeight);
        if (const DEVMODEA* pSet = choice.bFound ? SetFullScreenMode(choice, nWidth, nHeight) : nullptr)
            nDepth = static_cast<int32_t>(pSet->dmBitsPerPel);
        else if (PLAT_ShowScaledFullScreen(m_hWnd, nWidth, nHeight))
            // Most screens today lack the mode: the picture is scaled onto the desktop's.
            LOG_Message(200, "The display has no %d by %d mode: the picture is shown scaled to the screen\n", nWidth,
                        nHeight);
        else
            return E_FAIL;
    }
    FillPixelFormat(static_cast<BYTE>(nDepth));
    int nFormat = PLAT_ChoosePixelFormat(m_hWnd, &s_PixelFormat);
    if (nFormat == 0 || !PLAT_SetPixelFormat(m_hWnd, nFormat, &s_PixelFormat))
        return E_FAIL;
    // A display made again (the battle's own resolution) replaces the context it had.
    if (m_hRC)
    {
        // The context is released before it is deleted, and the remembered binding is reset
        // because it belonged to the old context.
        PLAT_MakeCurrent(nullptr, nullptr);
        PLAT_DeleteGLContext(m_hRC);
        m_hRC = nullptr;
        m_nBoundTexture = 0;
    }
    m_hRC = PLAT_CreateGLContext(m_hWnd);
    if (!m_hRC || !PLAT_MakeCurrent(m_hWnd, m_hRC))
        return E_FAIL;

    m_nWidth = nWidth;
    m_nHeight = nHeight;
    PLAT_ShowWindow(m_hWnd, SW_SHOW);
    PLAT_SetForegroundWindow(m_hWnd);
    PLAT_SetFocus(m_hWnd);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    // The size is stored before this point and the format is set before CreateImageBuffer, which
    // works out the buffer's dimensions and pitch from them.
    SetScreenRect();
    SetDisplayFormat(nDepth);
    CreateImageBuffer();
    return S_OK;
}

// Chooses the pixel layout of the image buffer, not of the screen: 16, 24 and 32 bits all give
// B8G8R8. A value of 8 leaves the format as it was, and any other value gives B8G8R8A8.
void CGLRenderer::SetDisplayFormat(int32_t nBits)
{
    if (nBits == 16 || nBits == 24 || nBits == 32)
        m_nDisplayFormat = IMAGE_FORMAT_B8G8R8;
    else if (nBits != 8)
        m_nDisplayFormat = IMAGE_FORMAT_B8G8R8A8;
}

int32_t CGLRenderer::GetBitDepth()
{
    // This is the depth of the image buffer's format, which can differ from the depth of the
    // screen mode.
    return static_cast<int32_t>(CMyImage::GetBPPForImageFormat(static_cast<DWORD>(m_nDisplayFormat)));
}

// Replaces the buffer with one of the current size and format, so pointers to the old buffer or
// its pixels are dead afterwards. The pitch has no padding: at 3 bytes per pixel, a width of 1024
// gives 3072 bytes per row.
void CGLRenderer::CreateImageBuffer()
{
    if (m_bHasImageBuffer)
        delete m_pImageBuffer;
    m_bHasImageBuffer = true;
    m_pImageBuffer = new CMyImage;
    int32_t nBytes = GetBitDepth() / 8;
    m_pImageBuffer->Create(m_nHeight, m_nWidth, m_nWidth * nBytes, static_cast<DWORD>(m_nDisplayFormat));
}

HRESULT CGLRenderer::Shutdown()
{
    // A null mode returns the screen to the settings stored for the desktop. The context then goes
    // before the window it was made for, and the window before its class, which cannot be
    // unregistered while a window still uses it.
    if (m_bFullScreen)
        PLAT_ChangeDisplaySettings(nullptr, 0);
    if (m_hRC)
    {
        PLAT_MakeCurrent(nullptr, nullptr);
        PLAT_DeleteGLContext(m_hRC);
        m_hRC = nullptr;
    }
    PLAT_DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    bool bUnregistered = PLAT_UnregisterClass(GL_WINDOW_CLASS, m_hInstance);
    if (!bUnregistered)
        m_hInstance = nullptr;
    return bUnregistered ? 1 : 0;
}

HRESULT CGLRenderer::ChangeColourDepthDisplayMode(int32_t nBits, bool)
{
    if (GetBitDepth() == nBits)
        return S_OK;
    // Shutting down takes the window with it, so the window is made again before the display.
    Shutdown();
    HRESULT hr = CreateAppWindow(m_hInstance, SW_SHOW, m_pWndProc, m_Title.c_str(), m_bFullScreen);
    if (FAILED(hr))
        return hr;
    // The list holds just the requested depth, so in full screen ChooseModes cannot settle on
    // another one. Size and full-screen flag are members that Shutdown leaves alone.
    CIntList depths;
    depths.Add(nBits);
    return CreateDisplay(&depths, m_nWidth, m_nHeight, m_bFullScreen);
}

bool CGLRenderer::IsHardwareAccelerated()
{
    const char* pVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    const char* pVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Only this exact pair of vendor and version counts as software rendering; a missing string
    // counts as accelerated. The strings come from the current context, so the display must exist
    // first.
    bool bSystemSoftware =
        pVendor && pVersion && strcmp(pVendor, "Microsoft Corporation") == 0 && strcmp(pVersion, "1.1.0") == 0;
    return !bSystemSoftware;
}

void CGLRenderer::DrawImageBufferOnFrame()
{
    if (!m_bPresentImageBuffer || !m_pImageBuffer || !m_pImageBuffer->GetPixels())
        return;
    // With the identity matrices that ResetState sets, (-1, 1) is the top-left corner of the
    // viewport. The negative zoom then draws the rows downwards, so the buffer's first row ends up
    // at the top.
    glRasterPos4f(-1.0f, 1.0f, 0.0f, 1.0f);
    glPixelZoom(1.0f, -1.0f);
    // Rows are packed without padding, while GL by default expects each to start on a multiple of
    // 4 bytes. A row of 1366 pixels at 3 bytes is 4098 bytes long; the default would step 4100 and
    // slant the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum nFormat = m_pImageBuffer->GetFormat() == IMAGE_FORMAT_B8G8R8A8 ? GL_BGRA : GL_BGR;
    glDrawPixels(m_pImageBuffer->GetWidth(), m_pImageBuffer->GetHeight(), nFormat, GL_UNSIGNED_BYTE,
                 m_pImageBuffer->GetPixels());
}

// Lets the caller finish a frame early. The flag makes a second call do nothing and tells Present
// that the image buffer is already on the frame, so the buffer is drawn once per frame however the
// two are combined.
HRESULT CGLRenderer::SendFrame()
{
    if (m_bFrameSent)
        return S_OK;
    DrawImageBufferOnFrame();
    // A software rasterizer's threads start on the frame here rather than at the swap.
    glFlush();
    m_bFrameSent = true;
    return S_OK;
}

HRESULT CGLRenderer::Present()
{
    if (!m_bFrameSent)
        DrawImageBufferOnFrame();
    // Cleared for the next frame; if it stayed set, neither SendFrame nor Present would draw the
    // image buffer again.
    m_bFrameSent = false;
    PLAT_SwapBuffers(m_hWnd);
    return S_OK;
}

// The colour argument is ignored: the frame is cleared to the value last given to glClearColor,
// which this renderer sets to black, and depth is cleared with it.
HRESULT CGLRenderer::Clear(DWORD)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return S_OK;
}

// Undoes the raster position and the flipped zoom left by DrawImageBufferOnFrame and turns on
// culling. Depth test, textures and lighting are not switched on here, so the 3-D drawing has to
// enable what it needs after ResetState.
bool CGLRenderer::Begin3D()
{
    m_b3DMode = true;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glRasterPos4f(0.0f, 0.0f, 0.0f, 1.0f);
    glPixelZoom(1.0f, 1.0f);
    glEnable(GL_CULL_FACE);
    glViewport(0, 0, m_nWidth, m_nHeight);
    return true;
}

// Returns to the plain 2-D state. The identity matrices matter to DrawImageBufferOnFrame, whose
// raster position passes through them, and the modelview matrix is left as the current one.
void CGLRenderer::ResetState()
{
    m_b3DMode = false;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (GLenum nCap : {GL_CULL_FACE, GL_TEXTURE_2D, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_BLEND, GL_FOG, GL_SCISSOR_TEST,
                        GL_LIGHTING, GL_LIGHT0, GL_RESCALE_NORMAL})
        glDisable(nCap);
    glRasterPos4f(0.0f, 0.0f, 0.0f, 1.0f);
    glPixelZoom(1.0f, 1.0f);
}

HRESULT CGLRenderer::RestoreSurfaces()
{
    return S_OK;
}

HRESULT CGLRenderer::SetPalette(const DWORD*, bool)
{
    return S_OK;
}

bool CGLRenderer::IsGLRenderer()
{
    return true;
}

HRESULT CGLRenderer::FadeImageBuffer(DWORD, float)
{
    return S_OK;
}

// Nothing has to be copied in advance: the buffer's pixels go straight to the frame in
// DrawImageBufferOnFrame.
HRESULT CGLRenderer::DrawImageBuffer()
{
    return S_OK;
}

// Textures by id.

UINT CGLRenderer::GetTextureName(int32_t nTextureId) const
{
    // An unknown id gives 0, a name glGenTextures does not hand out, and find keeps the lookup
    // from adding an entry.
    auto it = m_Textures.find(static_cast<UINT>(nTextureId));
    return it == m_Textures.end() ? 0 : it->second;
}

// Leaves the new texture bound, and the callers count on this: their uploads go to whatever
// texture is bound.
UINT CGLRenderer::NewTextureName(int32_t nTextureId)
{
    GLuint nName = 0;
    glGenTextures(1, &nName);
    m_Textures[static_cast<UINT>(nTextureId)] = nName;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, nName);
    m_nBoundTexture = nName;
    return nName;
}

// Fills the bound texture with all its levels. With full-size textures off, each side is halved
// first but kept at 1 or more, so 256 by 1 becomes 128 by 1.
void CGLRenderer::BuildMipmaps(const CMyImage& picture, bool bAlpha)
{
    GLenum nFormat = bAlpha ? GL_BGRA : GL_BGR;
    GLint nComponents = bAlpha ? 4 : 3;
    int32_t w = picture.GetWidth();
    int32_t h = picture.GetHeight();
    const BYTE* pData = picture.GetPixels();
    // Declared outside the block because pData may point into it until the last level is built.
    std::vector<BYTE> aHalf;
    if (!m_bFullSizeTextures)
    {
        int32_t wHalf = w / 2 > 0 ? w / 2 : 1;
        int32_t hHalf = h / 2 > 0 ? h / 2 : 1;
        aHalf.resize(static_cast<size_t>(wHalf) * static_cast<size_t>(hHalf) * static_cast<size_t>(nComponents));
        gluScaleImage(nFormat, w, h, GL_UNSIGNED_BYTE, pData, wHalf, hHalf, GL_UNSIGNED_BYTE, aHalf.data());
        w = wHalf;
        h = hHalf;
        pData = aHalf.data();
    }
    GLint nPlain = bAlpha ? GL_RGBA : GL_RGB;
    if (!m_bNoTextureCompression && HasExtension("GL_EXT_texture_compression_s3tc"))
    {
        GLint nCompressed = bAlpha ? GL_COMPRESSED_RGBA_S3TC_DXT3_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
        gluBuild2DMipmaps(GL_TEXTURE_2D, nCompressed, w, h, nFormat, GL_UNSIGNED_BYTE, pData);
        GLint bIsCompressed = 0;
        // The driver may accept the request and still store plain pixels, so the result is checked
        // and, when not compressed, built again in the plain format.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &bIsCompressed);
        if (bIsCompressed)
            return;
    }
    gluBuild2DMipmaps(GL_TEXTURE_2D, nPlain, w, h, nFormat, GL_UNSIGNED_BYTE, pData);
}

// An empty or missing picture makes no texture at all. Otherwise the picture is stretched to the
// sides TextureSide gives, with an alpha channel if it has one already or uses a colour key, and
// with 3 bytes per pixel if not.
void CGLRenderer::CreateTextureFromImage(CMyImage* pImage, int32_t nTextureId)
{
    if (!pImage || pImage->GetWidth() <= 0 || pImage->GetHeight() <= 0)
        return;
    NewTextureName(nTextureId);
    bool bAlpha = pImage->GetFormat() == IMAGE_FORMAT_B8G8R8A8 || pImage->IsColorKeyEnabled();
    int32_t w = TextureSide(pImage->GetWidth());
    int32_t h = TextureSide(pImage->GetHeight());
    CMyImage picture;
    picture.Create(h, w, w * (bAlpha ? 4 : 3), bAlpha ? IMAGE_FORMAT_B8G8R8A8 : IMAGE_FORMAT_B8G8R8);
    int32_t nStyle = DRAW_STYLE_COPY;
    if (bAlpha && pImage->GetFormat() != IMAGE_FORMAT_B8G8R8A8)
        nStyle = DRAW_STYLE_COLORKEY; // key pixels stay transparent
    float fOpacity = 1.0f;
    pImage->Draw2(picture.GetPixels(), picture.GetFormat(), picture.GetPitch(), 0, 0, pImage->GetWidth(),
                  pImage->GetHeight(), 0, 0, w, h, nStyle, &fOpacity);
    BuildMipmaps(picture, bAlpha);
}

// False does not always mean that there is no texture: a failed load that is not quiet leaves a
// black one under the id. Only a quiet failure makes nothing. A null or empty alpha path means
// colour alone.
bool CGLRenderer::LoadTexture(const char* pColourPath, int32_t nTextureId, int32_t, const char* pAlphaPath, bool bQuiet)
{
    bool bWithAlpha = pAlphaPath && *pAlphaPath;
    CMyImage picture;
    HRESULT hr = bWithAlpha ? picture.LoadBmpWithAlpha(pColourPath, pAlphaPath) : picture.LoadBmp(pColourPath);
    if (SUCCEEDED(hr))
    {
        CreateTextureFromImage(&picture, nTextureId);
        return true;
    }
    if (bQuiet)
        return false;
    // The texture is still made, black, so the scene keeps a name to bind.
    CMyImage black;
    black.Create(32, 32, 32 * 3, IMAGE_FORMAT_B8G8R8);
    if (bWithAlpha)
        LOG_Message(75, "Unable to load specified texture: (%s,%s)\n", pColourPath, pAlphaPath);
    else
        LOG_Message(75, "Unable to load specified texture: (%s)\n", pColourPath ? pColourPath : "");
    CreateTextureFromImage(&black, nTextureId);
    return false;
}

// The name is made before the file is read, so a failed load leaves the id with an empty texture.
// Levels are built by hand rather than by BuildMipmaps because each needs its own transparent
// border.
void CGLRenderer::CreateTextureFromFile(const char* pPath, int32_t nTextureId)
{
    NewTextureName(nTextureId);
    CMyImage source;
    if (FAILED(source.LoadBmp(pPath)))
        return;
    int32_t w = TextureSide(source.GetWidth());
    int32_t h = TextureSide(source.GetHeight());
    CMyImage picture;
    picture.Create(h, w, w * 4, IMAGE_FORMAT_B8G8R8A8);
    float fOpacity = 1.0f;
    source.Draw2(picture.GetPixels(), picture.GetFormat(), picture.GetPitch(), 0, 0, source.GetWidth(),
                 source.GetHeight(), 0, 0, w, h, DRAW_STYLE_COPY, &fOpacity);

    GLint nInternal = GL_RGBA;
    if (!m_bNoTextureCompression && HasExtension("GL_EXT_texture_compression_s3tc"))
        nInternal = GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    std::vector<BYTE> aLevel;
    // Starting at -1 skips the upload of the first size, so a 64 by 16 picture has 32 by 8 as its
    // level 0.
    int32_t nLevel = m_bFullSizeTextures ? 0 : -1;
    // Each side halves until it reaches 1 and then stays there: 64 by 16 goes on to 32 by 8, 16 by
    // 4, 8 by 2, 4 by 1, 2 by 1 and 1 by 1. The last size must be uploaded too, as mipmapping
    // needs the full chain.
    for (int32_t lw = w, lh = h;; lw = lw > 1 ? lw / 2 : 1, lh = lh > 1 ? lh / 2 : 1, ++nLevel)
    {
        aLevel.assign(static_cast<size_t>(lw) * static_cast<size_t>(lh) * 4, 0);
        // Every level is scaled from the whole picture, not from the level before, whose cleared
        // border would otherwise spread inwards. Levels with a side of 2 or less are all border
        // and so wholly transparent.
        gluScaleImage(GL_BGRA, w, h, GL_UNSIGNED_BYTE, picture.GetPixels(), lw, lh, GL_UNSIGNED_BYTE, aLevel.data());
        // A one-pixel transparent border on every level.
        for (int32_t y = 0; y < lh; ++y)
            for (int32_t x = 0; x < lw; ++x)
                if (x == 0 || y == 0 || x == lw - 1 || y == lh - 1)
                    aLevel[(static_cast<size_t>(y) * static_cast<size_t>(lw) + static_cast<size_t>(x)) * 4 + 3] = 0;
        if (nLevel >= 0)
        {
            glTexImage2D(GL_TEXTURE_2D, nLevel, nInternal, lw, lh, 0, GL_BGRA, GL_UNSIGNED_BYTE, aLevel.data());
            GLint bIsCompressed = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, nLevel, GL_TEXTURE_COMPRESSED, &bIsCompressed);
            // The choice falls on level 0 and holds for the rest, since all levels of a texture
            // must share one internal format.
            if (nLevel == 0 && nInternal != GL_RGBA && !bIsCompressed)
            {
                nInternal = GL_RGBA;
                glTexImage2D(GL_TEXTURE_2D, 0, nInternal, lw, lh, 0, GL_BGRA, GL_UNSIGNED_BYTE, aLevel.data());
            }
        }
        if (lw == 1 && lh == 1)
            break;
    }
}

void CGLRenderer::DeleteTexture(int32_t nTextureId, int32_t)
{
    auto it = m_Textures.find(static_cast<UINT>(nTextureId));
    if (it == m_Textures.end())
        return;
    GLuint nName = it->second;
    glDeleteTextures(1, &nName);
    // A deleted name can come back from the next generation: it must be bound anew.
    if (m_nBoundTexture == nName)
        m_nBoundTexture = 0;
    m_Textures.erase(it);
}

void CGLRenderer::DeleteAllTextures(bool bObjectTextures)
{
    // DeleteTexture erases the entry it is given, so the loop takes the first one each time
    // instead of keeping an iterator.
    while (!m_Textures.empty())
        DeleteTexture(static_cast<int32_t>(m_Textures.begin()->first), 0);
    if (bObjectTextures)
        ReleaseObjectTextures(nullptr);
    if (!m_DisplayLists.empty())
    {
        UINT nFirst = m_DisplayLists.begin()->second;
        UINT nLast = nFirst;
        for (const auto& entry : m_DisplayLists)
        {
            nFirst = entry.second < nFirst ? entry.second : nFirst;
            nLast = entry.second > nLast ? entry.second : nLast;
        }
        // One call covers the range from the lowest to the highest list: 5, 9 and 7 give first 5
        // and count 5. Unused numbers in between are ignored by GL, but any other list numbered
        // there would go as well.
        glDeleteLists(nFirst, static_cast<GLsizei>(nLast - nFirst + 1));
        m_DisplayLists.clear();
    }
}

// A null key means the shared default map, which always exists. For an unknown key the result is
// null unless bCreate asks for a new map.
CGLRenderer::CTextureNameMap* CGLRenderer::GetObjectTextureMap(const void* pKey, bool bCreate)
{
    if (!pKey)
        return &m_DefaultObjectTextures;
    auto it = m_ObjectTextureMaps.find(pKey);
    if (it != m_ObjectTextureMaps.end())
        return it->second.get();
    if (!bCreate)
        return nullptr;
    auto& pMap = m_ObjectTextureMaps[pKey];
    // Each map has its own allocation, so a pointer handed out stays good while other keys are
    // added; it dies when ReleaseObjectTextures drops its key.
    pMap = std::make_unique<CTextureNameMap>();
    return pMap.get();
}

// The key is only compared as an address and never followed. A null key releases the textures of
// all objects.
void CGLRenderer::ReleaseObjectTextures(const void* pKey)
{
    auto DeleteName = [this](GLuint nName)
    {
        glDeleteTextures(1, &nName);
        if (m_nBoundTexture == nName)
            m_nBoundTexture = 0;
    };
    if (!pKey)
    {
        for (auto& entry : m_ObjectTextureMaps)
            for (const auto& texture : *entry.second)
                DeleteName(texture.second);
        m_ObjectTextureMaps.clear();
        // The textures of sprites without a key go too: they are known by their image set's id,
        // which the next screen gives its own pictures (the next battle's minimap).
        for (const auto& texture : m_DefaultObjectTextures)
            DeleteName(texture.second);
        m_DefaultObjectTextures.clear();
        for (const auto& entry : m_SingleObjectTextures)
            DeleteName(entry.second);
        m_SingleObjectTextures.clear();
        return;
    }
    auto it = m_ObjectTextureMaps.find(pKey);
    if (it != m_ObjectTextureMaps.end())
    {
        for (const auto& texture : *it->second)
            DeleteName(texture.second);
        m_ObjectTextureMaps.erase(it);
    }
    // A key can have an entry here as well as a map above, so both are looked up.
    auto single = m_SingleObjectTextures.find(pKey);
    if (single != m_SingleObjectTextures.end())
    {
        DeleteName(single->second);
        m_SingleObjectTextures.erase(single);
    }
}
