// A full-motion movie played in the middle of the 1024 x 768 main window. The movie's length and
// position count in milliseconds; the clock is SYS_GetTime, so tests can set it. The decoded
// frames go to the frame sink of the platform's movie player (PLAT_SetMovieFrameSink).
#pragma once

#include "platform/MoviePlayer.h"
#include "platform/WinTypes.h"

#include <memory>

class CMovieWindow
{
public:
    CMovieWindow();
    ~CMovieWindow();
    CMovieWindow(const CMovieWindow&) = delete;
    CMovieWindow& operator=(const CMovieWindow&) = delete;

    // Creates the movie window, opens the movie of the file id, places it in the middle of the
    // main window, hides the mouse cursor and starts playing. False when the movie cannot be
    // opened (the window stays until Stop).
    bool Play(int32_t nFileId);
    // Stops and closes the movie, and shows the mouse cursor again when Play hid it.
    void Stop();
    // Plays on to the time now and tells whether the position has reached the length; true when
    // nothing plays.
    bool IsFinished();

    LONG GetLength() const { return m_nLength; }
    // Where the movie stands in the main window.
    const RECT& GetWindowRect() const { return m_rcWindow; }
    // The window's player; null before Play and after Stop.
    CMoviePlayer* GetPlayer() const { return m_pWindow.get(); }

    // The movie file's path for an id, from the table the movie player uses in each edition.
    static const char* GetMovieFileName(int32_t nFileId);

private:
    std::unique_ptr<CMoviePlayer> m_pWindow;
    LONG m_nLength = 0;
    RECT m_rcWindow;
    bool m_bCursorHidden = false;
};
