// A movie's sound track played through the sound layer: a streaming sound on the sound manager's
// device whose source is the sound the movie player decodes, at the music category's volume.
// While it plays, the samples it has played are the movie's clock.
#pragma once

#include "platform/WinTypes.h"

#include <memory>

class CMoviePlayer;
class CSound;
class CSoundX;

class CMovieSoundTrack
{
public:
    CMovieSoundTrack();
    ~CMovieSoundTrack();
    CMovieSoundTrack(const CMovieSoundTrack&) = delete;
    CMovieSoundTrack& operator=(const CMovieSoundTrack&) = delete;

    // Starts the sound of the player's movie, which must outlive the track. False, with nothing
    // started, when the movie has no sound track, the sound manager has not started or its device
    // has no output that plays the sound in time (the movie then plays silently on the program's
    // clock).
    bool Start(CMoviePlayer& player, CSoundX& sound);
    // Every frame: refills the blocks played.
    void Service();
    bool IsPlaying() const;
    // Milliseconds of sound played since Start.
    LONG GetPlayedMs() const;
    void Stop();

private:
    std::unique_ptr<CSound> m_pSound;
};
