#include "shell/MovieWindow.h"

#include "foundation/SysClock.h"
#include "platform/SystemCursor.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/SoundX.h"

#include <cstdlib>

CMovieWindow::CMovieWindow() = default;

CMovieWindow::~CMovieWindow()
{
    // A window deleted without Stop must not leave the cursor hidden.
    Stop();
}

const char* CMovieWindow::GetMovieFileName(int32_t nFileId)
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        return FILE_GetCirnFileName(nFileId);
    case EDITION_BEXA:
        return FILE_GetBexaFileName(nFileId);
    case EDITION_YARV:
        return FILE_GetYarvFileName(nFileId);
    default:
        return FILE_GetFileName(nFileId);
    }
}

bool CMovieWindow::Play(int32_t nFileId)
{
    m_soundTrack.Stop(); // it reads the player about to be replaced
    m_bSoundClock = false;
    m_pWindow = std::make_unique<CMoviePlayer>();
    if (!m_pWindow->Open(FILE_GetPath(GetMovieFileName(nFileId)).c_str()))
        return false;
    m_nLength = m_pWindow->GetLength();
    RECT rcSource = m_pWindow->GetSourceRect();
    LONG nWidth = std::abs(rcSource.right - rcSource.left);
    LONG nHeight = std::abs(rcSource.bottom - rcSource.top);
    m_rcWindow.left = (MOVIE_FRAME_WIDTH - nWidth) / 2;
    m_rcWindow.top = (MOVIE_FRAME_HEIGHT - nHeight) / 2;
    m_rcWindow.right = m_rcWindow.left + nWidth;
    m_rcWindow.bottom = m_rcWindow.top + nHeight;
    PLAT_ShowCursor(FALSE);
    m_bCursorHidden = true;
    m_bSoundClock = m_bSoundRunning = g_pSoundManager && m_soundTrack.Start(*m_pWindow, *g_pSoundManager);
    m_nStartMs = m_nSoundSeenMs = SYS_GetTime();
    m_nSoundMs = 0;
    m_pWindow->Play(m_nStartMs);
    m_pWindow->Service(m_nStartMs); // the first picture at once
    return true;
}

DWORD CMovieWindow::GetMovieClock()
{
    DWORD nNow = SYS_GetTime();
    if (!m_bSoundClock)
        return nNow;
    if (m_bSoundRunning)
    {
        m_nSoundMs = m_soundTrack.GetPlayedMs();
        m_nSoundSeenMs = nNow;
        m_bSoundRunning = m_soundTrack.IsPlaying();
        return m_nStartMs + static_cast<DWORD>(m_nSoundMs);
    }
    // The sound track has ended: the movie goes on from there at the program's pace.
    return m_nStartMs + static_cast<DWORD>(m_nSoundMs) + (nNow - m_nSoundSeenMs);
}

void CMovieWindow::Stop()
{
    m_soundTrack.Stop();
    m_bSoundClock = false;
    if (m_pWindow)
    {
        m_pWindow->Stop();
        m_pWindow.reset();
    }
    // Only a hide of our own is undone: a movie that never opened never hid the cursor, and a
    // second show would keep it on screen through the next movie.
    if (m_bCursorHidden)
        PLAT_ShowCursor(TRUE);
    m_bCursorHidden = false;
}

bool CMovieWindow::IsFinished()
{
    if (!m_pWindow)
        return true;
    m_soundTrack.Service();
    DWORD nNow = GetMovieClock();
    m_pWindow->Service(nNow);
    return m_pWindow->GetPosition(nNow) >= m_nLength;
}
