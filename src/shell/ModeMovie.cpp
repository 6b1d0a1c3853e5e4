/*
 * Runs one movie for a screen and puts the display back afterwards. PlayMovie saves the colour
 * depth and opens the movie; a failed opening, the end seen by Action, Esc, an allowed click or a
 * new PlayMovie all lead to StopMovie, which restores the display and calls the host's handler.
 */
#include "shell/ModeMovie.h"

#include "platform/VirtualKeys.h"
#include "shell/MovieWindow.h"
#include "ui/Renderer.h"

CModeMovie::CModeMovie(CMovieHost& host) : m_host(host) {}

CModeMovie::~CModeMovie()
{
    // The screen is going: the movie closes without a finished call to a half-destroyed screen.
    delete m_pMovie;
    m_pMovie = nullptr;
}

bool CModeMovie::PlayMovie(int32_t nFileId, bool bClickStops)
{
    if (m_pMovie)
        StopMovie(); // one movie at a time; the earlier one ends as if stopped
    m_pMovie = new CMovieWindow;
    m_bMovieClickStops = bClickStops ? 1 : 0;
    m_bMovieDepthChanged = 0;
    CRenderer* pRenderer = m_host.GetMovieRenderer();
    m_nColourDepth = pRenderer ? pRenderer->GetBitDepth() : 0;
    // An 8-bit display is the one case that is switched. If no mode can be set the flag stays 0,
    // so StopMovie leaves the depth alone.
    if (m_nColourDepth == 8 && SetMovieColourDepth() >= 0)
        m_bMovieDepthChanged = 1;
    if (pRenderer)
        pRenderer->ShowLoading(false);
    if (m_pMovie->Play(nFileId))
        return true;
    StopMovie();
    return false;
}

int32_t CModeMovie::SetMovieColourDepth()
{
    CRenderer* pRenderer = m_host.GetMovieRenderer();
    if (!pRenderer)
        return E_FAIL;
    int32_t nDepth = pRenderer->GetBitDepth();
    if (nDepth == 24 || nDepth == 32)
        return 0;
    // The first depth the display accepts wins; 16 bits is tried after both fail, and its result
    // is returned as it is.
    for (int32_t nBits : {24, 32})
    {
        HRESULT hr = pRenderer->ChangeColourDepthDisplayMode(nBits, false);
        if (hr >= 0)
            return hr;
    }
    return pRenderer->ChangeColourDepthDisplayMode(16, false);
}

int32_t CModeMovie::StopMovie()
{
    if (!m_pMovie)
        return 0;
    CMovieWindow* pMovie = m_pMovie;
    m_pMovie = nullptr; // cleared first, so the handler may start the next movie
    pMovie->Stop();
    delete pMovie;
    CRenderer* pRenderer = m_host.GetMovieRenderer();
    if (pRenderer && m_bMovieDepthChanged)
        pRenderer->ChangeColourDepthDisplayMode(m_nColourDepth, false);
    m_bMovieDepthChanged = 0;
    // Checked after the depth is restored, since the return to 8 bits is what can make the display
    // palettized again.
    if (pRenderer && pRenderer->IsPalettized())
    {
        const DWORD* pPalette = m_host.GetScenePalette();
        if (pPalette)
            pRenderer->SetPalette(pPalette, true);
    }
    // Comes last because the handler may start another movie, whose saved depth and flags must not
    // be overwritten here.
    return m_host.HandleMovieFinished();
}

void CModeMovie::Action()
{
    if (m_pMovie && m_pMovie->IsFinished())
        StopMovie();
}

bool CModeMovie::HandleMessage(UINT nMessage, WPARAM wParam, LPARAM)
{
    if (!m_pMovie)
        return false;
    switch (nMessage)
    {
    case WM_KEYDOWN:
        if ((wParam & 0xFF) != VK_ESCAPE)
            return false;
        StopMovie();
        return true;
    case WM_LBUTTONDOWN:
        if (m_bMovieClickStops)
            StopMovie();
        // False even after stopping, so the screen still gets the click.
        return false;
    case WM_PAINT:
        if (CRenderer* pRenderer = m_host.GetMovieRenderer())
            pRenderer->ShowLoading(false);
        return false;
    default:
        return false;
    }
}
