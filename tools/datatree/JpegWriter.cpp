#include "JpegWriter.h"

#include "Canvas.h"

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace
{
unsigned char ToJpegByte(float v)
{
    float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<unsigned char>(clamped * 255.0f + 0.5f);
}
} // namespace

bool DT_SaveJpeg(const CCanvas& canvas, const std::string& path, int quality)
{
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile)
        return false;
    jpeg_compress_struct info = {};
    jpeg_error_mgr errors = {};
    // The default error handler ends the process, which is what a build tool should do on a
    // libjpeg failure (it only fails on bad parameters or out of memory here).
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, pFile);
    info.image_width = static_cast<JDIMENSION>(canvas.Width());
    info.image_height = static_cast<JDIMENSION>(canvas.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(canvas.Width()) * 3);
    while (info.next_scanline < info.image_height)
    {
        int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < canvas.Width(); ++x)
        {
            SColor c = canvas.Get(x, y);
            row[x * 3 + 0] = ToJpegByte(c.r);
            row[x * 3 + 1] = ToJpegByte(c.g);
            row[x * 3 + 2] = ToJpegByte(c.b);
        }
        JSAMPROW pRow = row.data();
        jpeg_write_scanlines(&info, &pRow, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    bool bWritten = std::ferror(pFile) == 0;
    return std::fclose(pFile) == 0 && bWritten;
}

// The files compiled together with this one use the game's own TRUE and FALSE, not the JPEG
// library's macros.
#undef TRUE
#undef FALSE
