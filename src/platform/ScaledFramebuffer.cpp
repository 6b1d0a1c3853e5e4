/*
 * Sends an OpenGL program's drawing to an off-screen picture and copies that picture into the
 * window when a frame is shown. Bind makes or reuses the framebuffer, CopyToWindow turns drawing
 * to the window and blits the picture there, and Resume turns drawing back, so a frame runs in
 * that order. Each method first fetches the driver's function table through Calls and does nothing
 * when that gives null. The object names double as state: a framebuffer name of 0 means that
 * drawing goes straight to the window.
 */
#include "platform/ScaledFramebuffer.h"

#include "platform/LetterBox.h"

#include <SDL.h>

#include <GL/gl.h>
#include <GL/glext.h>

namespace
{
// The framebuffer-object calls are past OpenGL 1.1: they come from the driver by name.
struct SFramebufferCalls
{
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;

    bool Complete() const
    {
        return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && GenRenderbuffers && DeleteRenderbuffers &&
               BindRenderbuffer && RenderbufferStorage && FramebufferRenderbuffer && CheckFramebufferStatus &&
               BlitFramebuffer;
    }
};

template <typename Proc> void Load(Proc& pProc, const char* pName)
{
    pProc = reinterpret_cast<Proc>(SDL_GL_GetProcAddress(pName));
}

// The calls of the current context's driver; null when it lacks any of them.
const SFramebufferCalls* Calls()
{
    // Tested before the table is touched: a lookup without a context could fail, and s_bLoaded
    // would then keep the empty table for good.
    if (!SDL_GL_GetCurrentContext())
        return nullptr;
    static SFramebufferCalls s_Calls;
    static bool s_bLoaded = false;
    if (!s_bLoaded)
    {
        // The lookup runs once per process, whatever its result. A driver that lacks one call
        // leaves the table incomplete, and every later Calls gives null as well.
        s_bLoaded = true;
        Load(s_Calls.GenFramebuffers, "glGenFramebuffers");
        Load(s_Calls.DeleteFramebuffers, "glDeleteFramebuffers");
        Load(s_Calls.BindFramebuffer, "glBindFramebuffer");
        Load(s_Calls.GenRenderbuffers, "glGenRenderbuffers");
        Load(s_Calls.DeleteRenderbuffers, "glDeleteRenderbuffers");
        Load(s_Calls.BindRenderbuffer, "glBindRenderbuffer");
        Load(s_Calls.RenderbufferStorage, "glRenderbufferStorage");
        Load(s_Calls.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
        Load(s_Calls.CheckFramebufferStatus, "glCheckFramebufferStatus");
        Load(s_Calls.BlitFramebuffer, "glBlitFramebuffer");
    }
    return s_Calls.Complete() ? &s_Calls : nullptr;
}
} // namespace

bool CScaledFramebuffer::Bind(int32_t nWidth, int32_t nHeight)
{
    const SFramebufferCalls* pGL = Calls();
    if (!pGL || nWidth <= 0 || nHeight <= 0)
        return false;
    // The same size again only binds: the picture's contents and the program's own viewport stay
    // as they were.
    if (m_nFramebuffer && m_nWidth == nWidth && m_nHeight == nHeight)
    {
        pGL->BindFramebuffer(GL_FRAMEBUFFER, m_nFramebuffer);
        return true;
    }
    // The old objects go first, since the Gen calls below overwrite the names and nothing could
    // delete them afterwards.
    Release();
    pGL->GenFramebuffers(1, &m_nFramebuffer);
    pGL->GenRenderbuffers(1, &m_nColour);
    pGL->GenRenderbuffers(1, &m_nDepth);
    // Both attachments below go to whichever framebuffer is bound, so this comes before them.
    pGL->BindFramebuffer(GL_FRAMEBUFFER, m_nFramebuffer);
    // The window's own format: 24-bit colour without alpha, 24-bit depth.
    pGL->BindRenderbuffer(GL_RENDERBUFFER, m_nColour);
    pGL->RenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, nWidth, nHeight);
    pGL->FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_nColour);
    pGL->BindRenderbuffer(GL_RENDERBUFFER, m_nDepth);
    pGL->RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, nWidth, nHeight);
    pGL->FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_nDepth);
    // This only clears the binding point; the two renderbuffers stay attached to the framebuffer.
    pGL->BindRenderbuffer(GL_RENDERBUFFER, 0);
    if (pGL->CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        // Release puts drawing back on the window and zeroes the names, so IsBound is false after
        // a refusal and the caller can go on without scaling.
        Release();
        return false;
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    // A context starts with the viewport on the whole window; the program draws on its picture.
    glViewport(0, 0, nWidth, nHeight);
    return true;
}

void CScaledFramebuffer::Release()
{
    const SFramebufferCalls* pGL = Calls();
    if (!pGL || !m_nFramebuffer)
        return;
    // GL_FRAMEBUFFER sets the read and the draw target together, and name 0 is the window's own
    // framebuffer.
    pGL->BindFramebuffer(GL_FRAMEBUFFER, 0);
    pGL->DeleteFramebuffers(1, &m_nFramebuffer);
    pGL->DeleteRenderbuffers(1, &m_nColour);
    pGL->DeleteRenderbuffers(1, &m_nDepth);
    // Zero names make a second Release do nothing and make the next Bind build everything anew.
    m_nFramebuffer = m_nColour = m_nDepth = 0;
    m_nWidth = m_nHeight = 0;
}

void CScaledFramebuffer::CopyToWindow(int32_t nWindowWidth, int32_t nWindowHeight)
{
    const SFramebufferCalls* pGL = Calls();
    if (!pGL || !m_nFramebuffer)
        return;
    // The copy and the clear must reach every pixel whatever the program left switched on.
    GLboolean bScissor = glIsEnabled(GL_SCISSOR_TEST);
    GLfloat aClearColour[4];
    GLboolean aColourMask[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, aClearColour);
    glGetBooleanv(GL_COLOR_WRITEMASK, aColourMask);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // The draw target changes before the clear, which would otherwise wipe the picture instead of
    // the window.
    pGL->BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    pGL->BindFramebuffer(GL_READ_FRAMEBUFFER, m_nFramebuffer);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // OpenGL counts rows from the bottom, the box from the top.
    CLetterBox box(m_nWidth, m_nHeight, nWindowWidth, nWindowHeight);
    const RECT& rc = box.GetShownRect();
    // Flipping swaps the roles of top and bottom. With a window 1000 high and a box from 100 to
    // 800, the picture's row 0 lands on 1000 - 800 = 200 and its upper edge on 1000 - 100 = 900.
    pGL->BlitFramebuffer(0, 0, m_nWidth, m_nHeight, rc.left, nWindowHeight - rc.bottom, rc.right,
                         nWindowHeight - rc.top, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // From here both targets are the window, until Resume binds the picture to both again.
    pGL->BindFramebuffer(GL_READ_FRAMEBUFFER, 0);

    // The program may have set these once and rely on them, so its next clear must find its own
    // colour and mask.
    glClearColor(aClearColour[0], aClearColour[1], aClearColour[2], aClearColour[3]);
    glColorMask(aColourMask[0], aColourMask[1], aColourMask[2], aColourMask[3]);
    if (bScissor)
        glEnable(GL_SCISSOR_TEST);
}

void CScaledFramebuffer::Resume()
{
    const SFramebufferCalls* pGL = Calls();
    if (pGL && m_nFramebuffer)
        pGL->BindFramebuffer(GL_FRAMEBUFFER, m_nFramebuffer);
}
