// Writes a movie file from 32-bit pictures and, when asked, a sound track of 16-bit samples: the
// data tree's movies and the tests' small movies. The container follows the file's extension
// (".avi", ".mpg") with that container's usual picture codec; MPEG files need one of the standard
// frame rates (24, 25, 30). The sound is stored uncompressed (PCM), so it plays back exactly as
// written; a container that cannot hold PCM cannot have a sound track.
#pragma once

#include "platform/WinTypes.h"

#include <memory>

class CMovieWriter
{
public:
    CMovieWriter();
    ~CMovieWriter();
    CMovieWriter(const CMovieWriter&) = delete;
    CMovieWriter& operator=(const CMovieWriter&) = delete;

    // Creates the file (the path is resolved); width and height even. With nSoundChannels 1 or 2
    // the movie has a sound track at nSoundRate samples a second.
    bool Open(const char* pPath, int32_t nWidth, int32_t nHeight, int32_t nFramesPerSecond, int32_t nSoundChannels = 0,
              int32_t nSoundRate = 0);
    // One picture of the opened size: top-down, 4 bytes a pixel (blue, green, red, unused).
    bool WriteFrame(const BYTE* pPixels);
    // The next nFrames frames of the sound track, channels interleaved. Written in step with the
    // pictures (a picture's time of sound after each picture), the file interleaves them well.
    bool WriteSound(const int16_t* pSamples, int32_t nFrames);
    // Writes what the encoder still holds and ends the file; false when the file is not whole.
    bool Close();

private:
    struct SEncoder;
    static bool OpenSoundTrack(SEncoder& e, int32_t nChannels, int32_t nRate);

    std::unique_ptr<SEncoder> m_pEncoder;
};
