// Writes a movie file from 32-bit pictures: the data tree's movies and the tests' small movies.
// The container follows the file's extension (".avi", ".mpg") with that container's usual
// picture codec; MPEG files need one of the standard frame rates (24, 25, 30).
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

    // Creates the file (the path is resolved); width and height even.
    bool Open(const char* pPath, int32_t nWidth, int32_t nHeight, int32_t nFramesPerSecond);
    // One picture of the opened size: top-down, 4 bytes a pixel (blue, green, red, unused).
    bool WriteFrame(const BYTE* pPixels);
    // Writes what the encoder still holds and ends the file; false when the file is not whole.
    bool Close();

private:
    struct SEncoder;
    bool Drain(bool bFinal);

    std::unique_ptr<SEncoder> m_pEncoder;
};
