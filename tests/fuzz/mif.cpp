// Our own image files: a record that reads must describe its pixels whole, so drawing all of it
// stays inside its buffer.
#include "foundation/FileStream.h"
#include "ui/MyImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    stream.OpenMemoryForRead(pData, static_cast<DWORD>(nSize));
    CMyImage image;
    if (!image.Read(stream) || !image.m_pPixels || image.m_nWidth > 4096 || image.m_nHeight > 4096)
        return 0;
    std::vector<BYTE> buffer(static_cast<size_t>(image.m_nWidth) * image.m_nHeight * 4 + 4);
    float fOpacity = 0.5f;
    for (int32_t nStyle : {DRAW_STYLE_COPY, DRAW_STYLE_COLORKEY, DRAW_STYLE_ALPHA_MIRRORED, DRAW_STYLE_TRANSLUCENT})
        image.Draw(buffer.data(), IMAGE_FORMAT_B8G8R8A8, image.m_nWidth * 4, 0, 0, image.m_nWidth, image.m_nHeight,
                   nStyle, &fOpacity);
    CFileStream out;
    out.OpenMemoryForWrite();
    image.Write(out);
    return 0;
}
