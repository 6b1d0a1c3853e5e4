#include "ui/JpegDecode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C"
{
#include <jpeglib.h>
}

namespace
{
// The library's error manager extended by the place to return to.
struct SJpegErrorManager
{
    jpeg_error_mgr base;
    jmp_buf jumpBack;
};

[[noreturn]] void OnJpegError(j_common_ptr pInfo)
{
    longjmp(reinterpret_cast<SJpegErrorManager*>(pInfo->err)->jumpBack, 1);
}

// Corrupt data only gives warnings in libjpeg (it fills what is missing with grey); a damaged
// picture is a failed load for us, so warnings end the decode as errors do.
void OnJpegMessage(j_common_ptr pInfo, int nLevel)
{
    if (nLevel < 0)
        longjmp(reinterpret_cast<SJpegErrorManager*>(pInfo->err)->jumpBack, 1);
}

void OnJpegOutput(j_common_ptr) {}

// All state that must survive a longjmp lives in the caller's frame or on the heap, never in
// locals of this function that change after setjmp.
bool DecodeInto(jpeg_decompress_struct* pInfo, SJpegErrorManager* pError, const BYTE* pData, size_t nSize,
                SJpegPicture* pPicture)
{
    if (setjmp(pError->jumpBack))
        return false;
    jpeg_mem_src(pInfo, const_cast<unsigned char*>(pData), static_cast<unsigned long>(nSize));
    if (jpeg_read_header(pInfo, TRUE) != JPEG_HEADER_OK)
        return false;
    pInfo->out_color_space = JCS_RGB;
    if (static_cast<uint64_t>(pInfo->image_width) * pInfo->image_height > JPEG_MAX_PIXELS)
        return false;
    jpeg_start_decompress(pInfo);
    if (pInfo->output_components != 3)
        return false;
    size_t nPitch = 3u * pInfo->output_width;
    pPicture->nWidth = pInfo->output_width;
    pPicture->nHeight = pInfo->output_height;
    pPicture->pPixels = new BYTE[nPitch * pInfo->output_height]();
    while (pInfo->output_scanline < pInfo->output_height)
    {
        JSAMPROW row = pPicture->pPixels + nPitch * pInfo->output_scanline;
        if (jpeg_read_scanlines(pInfo, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(pInfo);
    return true;
}
} // namespace

bool JPEG_DecodeRgb(const BYTE* pData, size_t nSize, SJpegPicture* pPicture)
{
    if (!pData || !nSize || !pPicture)
        return false;
    *pPicture = SJpegPicture();
    jpeg_decompress_struct info;
    SJpegErrorManager error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = OnJpegError;
    error.base.emit_message = OnJpegMessage;
    error.base.output_message = OnJpegOutput;
    jpeg_create_decompress(&info);
    bool bOk = DecodeInto(&info, &error, pData, nSize, pPicture);
    jpeg_destroy_decompress(&info);
    if (!bOk)
    {
        delete[] pPicture->pPixels;
        *pPicture = SJpegPicture();
    }
    return bOk;
}

namespace
{
bool EncodeInto(jpeg_compress_struct* pInfo, SJpegErrorManager* pError, const BYTE* pRgb, DWORD nWidth, DWORD nHeight,
                int nQuality, unsigned char** ppBuffer, unsigned long* pnSize)
{
    if (setjmp(pError->jumpBack))
        return false;
    jpeg_mem_dest(pInfo, ppBuffer, pnSize);
    pInfo->image_width = nWidth;
    pInfo->image_height = nHeight;
    pInfo->input_components = 3;
    pInfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(pInfo);
    jpeg_set_quality(pInfo, nQuality, TRUE);
    jpeg_start_compress(pInfo, TRUE);
    while (pInfo->next_scanline < pInfo->image_height)
    {
        JSAMPROW row = const_cast<BYTE*>(pRgb) + static_cast<size_t>(3) * nWidth * pInfo->next_scanline;
        jpeg_write_scanlines(pInfo, &row, 1);
    }
    jpeg_finish_compress(pInfo);
    return true;
}
} // namespace

bool JPEG_EncodeRgb(const BYTE* pRgb, DWORD nWidth, DWORD nHeight, int nQuality, BYTE** ppOut, size_t* pnOutSize)
{
    if (!pRgb || !ppOut || !pnOutSize || !nWidth || !nHeight)
        return false;
    jpeg_compress_struct info;
    SJpegErrorManager error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = OnJpegError;
    error.base.emit_message = OnJpegMessage;
    error.base.output_message = OnJpegOutput;
    jpeg_create_compress(&info);
    unsigned char* pBuffer = nullptr;
    unsigned long nSize = 0;
    bool bOk = EncodeInto(&info, &error, pRgb, nWidth, nHeight, nQuality, &pBuffer, &nSize);
    jpeg_destroy_compress(&info);
    if (bOk)
    {
        *ppOut = new BYTE[nSize];
        memcpy(*ppOut, pBuffer, nSize);
        *pnOutSize = nSize;
        free(pBuffer);
    }
    // After a failed encode the library may already have replaced the buffer: leave it.
    return bOk;
}
