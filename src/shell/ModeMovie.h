// A screen's movie: at most one, started by PlayMovie and ended exactly once by StopMovie, which
// restores the display and tells the screen through its movie-finished handler. The screen keeps
// one of these and hands it the frame, Esc, left clicks and paints.
#pragma once

#include "platform/WinTypes.h"
#include "platform/WinWindow.h"

class CMovieWindow;
class CRenderer;

// What a movie needs of the screen that plays it.
class CMovieHost
{
public:
    virtual ~CMovieHost() = default;
    // The renderer, or null when none exists.
    virtual CRenderer* GetMovieRenderer() = 0;
    // The palette of the screen's scene (256 entries) for a palettised display; null when none.
    virtual const DWORD* GetScenePalette() = 0;
    // Called once per PlayMovie, when the movie ended, was stopped or could not be opened.
    virtual int32_t HandleMovieFinished() = 0;
};

class CModeMovie
{
public:
    explicit CModeMovie(CMovieHost& host);
    ~CModeMovie();
    CModeMovie(const CModeMovie&) = delete;
    CModeMovie& operator=(const CModeMovie&) = delete;

    // Plays the movie of the file id; a left click stops it when bClickStops. A movie that cannot
    // be opened ends at once (StopMovie runs) and false is returned.
    bool PlayMovie(int32_t nFileId, bool bClickStops);
    // Without a movie 0; otherwise stops it, restores the display and returns the result of the
    // screen's movie-finished handler.
    int32_t StopMovie();
    // Makes sure the display has 24 or 32 bits (else 16); 0 when it had already.
    int32_t SetMovieColourDepth();

    // The screen's per-frame work: a movie that has reached its end is stopped.
    void Action();
    // The movie's share of a window message: Esc stops a playing movie (true: the screen does not
    // treat the key further); a left click stops it when allowed; a paint shows the loading
    // screen behind the movie.
    bool HandleMessage(UINT nMessage, WPARAM wParam, LPARAM lParam);

    bool IsPlaying() const { return m_pMovie != nullptr; }
    CMovieWindow* GetMovie() const { return m_pMovie; }

    CMovieWindow* m_pMovie = nullptr;
    int32_t m_nColourDepth = 0;
    BYTE m_bMovieDepthChanged = 0;
    BYTE m_bMovieClickStops = 0;

private:
    CMovieHost& m_host;
};
