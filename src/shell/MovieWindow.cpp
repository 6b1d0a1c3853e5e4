#include "shell/MovieWindow.h"

#include "foundation/SysClock.h"
#include "platform/SystemCursor.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/GameFlags.h"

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
    m_pWindow = std::make_unique<CMoviePlayer>();
    if (!m_pWindow->Open(FILE_GetPath(GetMovieFileName(nFileId))))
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
    DWORD nNow = SYS_GetTime();
    m_pWindow->Play(nNow);
    m_pWindow->Service(nNow); // the first picture at once
    return true;
}

void CMovieWindow::Stop()
{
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
    DWORD nNow = SYS_GetTime();
    m_pWindow->Service(nNow);
    return m_pWindow->GetPosition(nNow) >= m_nLength;
}
