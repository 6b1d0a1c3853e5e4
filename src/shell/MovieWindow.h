// A full-motion movie played in the middle of the 1024 x 768 main window, with its sound track
// played through the sound manager. The movie's length and position count in milliseconds. The
// picture follows one clock for the whole movie: the sound played while the sound track plays
// (and, after it ends, the program's clock from there), or the program's clock (SYS_GetTime) for
// a movie played silently (no sound track, no sound manager or no sound output). The decoded
// frames go to the frame sink of the platform's movie player (PLAT_SetMovieFrameSink).
#pragma once

#include "platform/MoviePlayer.h"
#include "platform/WinTypes.h"
#include "shell/MovieSoundTrack.h"

#include <memory>

class CMovieWindow
{
public:
    CMovieWindow();
    ~CMovieWindow();
    CMovieWindow(const CMovieWindow&) = delete;
    CMovieWindow& operator=(const CMovieWindow&) = delete;

    // Creates the movie window, opens the movie of the file id, places it in the middle of the
    // main window, hides the mouse cursor and starts playing, its sound through the program's
    // sound manager when there is one. False when the movie cannot be opened (the window stays
    // until Stop).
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
    // Whether the picture follows the sound track's clock.
    bool IsOnSoundClock() const { return m_bSoundClock; }

    // The movie file's path for an id, from the table the movie player uses in each edition.
    static const char* GetMovieFileName(int32_t nFileId);

private:
    // The time the player is served at: the start plus the movie time of the clock followed.
    DWORD GetMovieClock();

    std::unique_ptr<CMoviePlayer> m_pWindow;
    // Declared after the player, which it reads: it is destroyed first.
    CMovieSoundTrack m_soundTrack;
    bool m_bSoundClock = false;
    bool m_bSoundRunning = false; // the sound track still gives the time
    DWORD m_nStartMs = 0;
    LONG m_nSoundMs = 0;      // sound played when last seen playing
    DWORD m_nSoundSeenMs = 0; // the program's clock then
    LONG m_nLength = 0;
    RECT m_rcWindow;
    bool m_bCursorHidden = false;
};
