#include "platform/MovieWriter.h"

#include "platform/PathResolver.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <string>

struct CMovieWriter::SEncoder
{
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pCodec = nullptr;
    AVStream* pStream = nullptr;
    SwsContext* pScaler = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;
    bool bFileOpen = false;
    bool bHeaderWritten = false;
    int64_t nNextPts = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;

    ~SEncoder()
    {
        sws_freeContext(pScaler);
        av_frame_free(&pFrame);
        av_packet_free(&pPacket);
        avcodec_free_context(&pCodec);
        if (pFormat && bFileOpen)
            avio_closep(&pFormat->pb);
        avformat_free_context(pFormat);
    }
};

CMovieWriter::CMovieWriter() = default;

CMovieWriter::~CMovieWriter() = default;

bool CMovieWriter::Open(const char* pPath, int32_t nWidth, int32_t nHeight, int32_t nFramesPerSecond)
{
    m_pEncoder.reset();
    if (!pPath || nWidth < 2 || nHeight < 2 || (nWidth | nHeight) & 1 || nFramesPerSecond < 1)
        return false;
    av_log_set_level(AV_LOG_QUIET);
    auto pEncoder = std::make_unique<SEncoder>();
    SEncoder& e = *pEncoder;
    std::string path = PLAT_ResolvePath(pPath);
    if (avformat_alloc_output_context2(&e.pFormat, nullptr, nullptr, path.c_str()) < 0 || !e.pFormat)
        return false;
    const AVCodec* pCodec = avcodec_find_encoder(e.pFormat->oformat->video_codec);
    if (!pCodec)
        return false;
    e.pStream = avformat_new_stream(e.pFormat, nullptr);
    e.pCodec = avcodec_alloc_context3(pCodec);
    if (!e.pStream || !e.pCodec)
        return false;
    e.pCodec->width = nWidth;
    e.pCodec->height = nHeight;
    e.pCodec->time_base = AVRational{1, nFramesPerSecond};
    e.pCodec->framerate = AVRational{nFramesPerSecond, 1};
    e.pCodec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.pCodec->gop_size = 12;
    e.pCodec->max_b_frames = 0;
    e.pCodec->bit_rate = 4000000;
    if (e.pFormat->oformat->flags & AVFMT_GLOBALHEADER)
        e.pCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(e.pCodec, pCodec, nullptr) < 0 ||
        avcodec_parameters_from_context(e.pStream->codecpar, e.pCodec) < 0)
        return false;
    e.pStream->time_base = e.pCodec->time_base;

    std::string url = "file:" + path;
    if (avio_open(&e.pFormat->pb, url.c_str(), AVIO_FLAG_WRITE) < 0)
        return false;
    e.bFileOpen = true;
    if (avformat_write_header(e.pFormat, nullptr) < 0)
        return false;
    e.bHeaderWritten = true;

    e.pFrame = av_frame_alloc();
    e.pPacket = av_packet_alloc();
    if (!e.pFrame || !e.pPacket)
        return false;
    e.pFrame->format = AV_PIX_FMT_YUV420P;
    e.pFrame->width = nWidth;
    e.pFrame->height = nHeight;
    if (av_frame_get_buffer(e.pFrame, 0) < 0)
        return false;
    e.pScaler = sws_getContext(nWidth, nHeight, AV_PIX_FMT_BGRA, nWidth, nHeight, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                               nullptr, nullptr, nullptr);
    if (!e.pScaler)
        return false;
    e.nWidth = nWidth;
    e.nHeight = nHeight;
    m_pEncoder = std::move(pEncoder);
    return true;
}

bool CMovieWriter::WriteFrame(const BYTE* pPixels)
{
    if (!m_pEncoder || !pPixels)
        return false;
    SEncoder& e = *m_pEncoder;
    if (av_frame_make_writable(e.pFrame) < 0)
        return false;
    const uint8_t* aSource[4] = {pPixels, nullptr, nullptr, nullptr};
    int aSourceStride[4] = {e.nWidth * 4, 0, 0, 0};
    sws_scale(e.pScaler, aSource, aSourceStride, 0, e.nHeight, e.pFrame->data, e.pFrame->linesize);
    e.pFrame->pts = e.nNextPts++;
    if (avcodec_send_frame(e.pCodec, e.pFrame) < 0)
        return false;
    return Drain(false);
}

// Moves the encoder's finished packets into the file.
bool CMovieWriter::Drain(bool bFinal)
{
    SEncoder& e = *m_pEncoder;
    for (;;)
    {
        int nResult = avcodec_receive_packet(e.pCodec, e.pPacket);
        if (nResult == AVERROR(EAGAIN))
            return !bFinal;
        if (nResult == AVERROR_EOF)
            return bFinal;
        if (nResult < 0)
            return false;
        av_packet_rescale_ts(e.pPacket, e.pCodec->time_base, e.pStream->time_base);
        e.pPacket->stream_index = e.pStream->index;
        if (av_interleaved_write_frame(e.pFormat, e.pPacket) < 0)
            return false;
    }
}

bool CMovieWriter::Close()
{
    if (!m_pEncoder)
        return false;
    SEncoder& e = *m_pEncoder;
    bool bOk = avcodec_send_frame(e.pCodec, nullptr) >= 0 && Drain(true);
    bOk = av_write_trailer(e.pFormat) >= 0 && bOk;
    bOk = avio_closep(&e.pFormat->pb) >= 0 && bOk;
    e.bFileOpen = false;
    m_pEncoder.reset();
    return bOk;
}
