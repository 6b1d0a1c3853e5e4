// The movie window of the platform: opens an AVI or MPEG file, tells its length and position in
// milliseconds, plays and stops it. Decoded frames are drawn centred on black into a frame of
// the main window's size (32-bit blue-green-red-alpha), which is handed to whoever presents it.
// The sound track, when the movie has one, is decoded on request into 16-bit samples for the
// sound layer to play. The player keeps no clock of its own: its caller passes the time with Play
// and Service (the sound's clock or the program's), so that the picture follows it and tests can
// set it.
#pragma once

#include "platform/SoundMixer.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

struct AVPacket;

constexpr int32_t MOVIE_FRAME_WIDTH = 1024;
constexpr int32_t MOVIE_FRAME_HEIGHT = 768;

// Receives every new frame: MOVIE_FRAME_WIDTH x MOVIE_FRAME_HEIGHT pixels, top-down, 4 bytes
// each (blue, green, red, alpha 255), rows of 4 x width bytes. The buffer is the player's.
using MovieFrameSink = void (*)(const BYTE* pPixels, int32_t nWidth, int32_t nHeight, void* pContext);
// The presenter of the window registers here once; players made afterwards hand it their frames.
void PLAT_SetMovieFrameSink(MovieFrameSink pSink, void* pContext);

class CMoviePlayer
{
public:
    CMoviePlayer();
    ~CMoviePlayer();
    CMoviePlayer(const CMoviePlayer&) = delete;
    CMoviePlayer& operator=(const CMoviePlayer&) = delete;

    // Opens the file (the path is resolved); false when it is missing, not a movie, or holds no
    // picture that can be decoded.
    bool Open(const char* pPath);
    void Close();
    bool IsOpen() const;

    // In milliseconds; 0 while nothing is open.
    LONG GetLength() const;
    // Milliseconds since Play, at most the length; the length once the last picture has had its
    // time (also when the pictures end before the length, or cannot be decoded any more).
    LONG GetPosition(DWORD nNowMs) const;
    // The movie's picture size, and where it stands in the frame (centred; scaled down to fit
    // when it is larger than the frame).
    RECT GetSourceRect() const;
    RECT GetPlacement() const;

    void Play(DWORD nNowMs);
    void Stop();
    bool IsPlaying() const { return m_bPlaying; }

    // Decodes up to the picture due at nNowMs, draws it and hands the frame to the sink; true
    // when a new picture was drawn.
    bool Service(DWORD nNowMs);

    // The sound track: 16-bit PCM at the track's own rate, its first one or two channels. Null
    // when the movie has no sound track that can be decoded.
    const SWaveFormat* GetSoundFormat() const;
    // The caller plays the sound track: from now on its packets are kept for ReadSound while the
    // pictures are read (without it they are skipped).
    void EnableSound(bool bEnable);
    // Decodes the next samples of the sound track into pDestination (whole frames, at most
    // nBytes); fewer at its end, 0 after it.
    DWORD ReadSound(BYTE* pDestination, DWORD nBytes);
    // The frame as last drawn (black before the first picture).
    const BYTE* GetFrame() const { return m_aFrame.data(); }
    void SetFrameSink(MovieFrameSink pSink, void* pContext);

private:
    struct SDecoder;
    bool OpenSound();
    bool DecodeNext();
    // The next packet of the stream into pPacket, from the packets kept for it or from the file
    // (keeping or skipping the other stream's); false at the file's end.
    bool ReadPacket(int nStream, AVPacket* pPacket);
    // Decodes the next block of sound samples into the pending bytes; false at the track's end.
    bool DecodeSound();
    void DrawPicture();
    LONG PictureTime() const;

    std::unique_ptr<SDecoder> m_pDecoder;
    std::vector<BYTE> m_aFrame;
    LONG m_nLength = 0;
    bool m_bPlaying = false;
    bool m_bEnded = false; // no picture is left
    LONG m_nEndTime = 0;   // when the last picture's time is over
    DWORD m_nStartMs = 0;
    MovieFrameSink m_pSink = nullptr;
    void* m_pSinkContext = nullptr;
};
