/*
 * Encodes pictures and optional PCM sound through the FFmpeg functions reached by MovieLib and
 * multiplexes both into one container file. Open builds the whole encoder state before it stores
 * it in the writer, so a failed Open leaves the writer closed. WriteFrame and WriteSound each feed
 * their own codec and then use Drain to move finished packets into the shared container. Time
 * comes only from two running counters, one in pictures and one in sound frames. Close must come
 * last, as it alone flushes the codecs and writes the trailer.
 */
#include "platform/MovieWriter.h"

#include "platform/PathResolver.h"

#include "platform/MovieLibraryFunctions.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// Moves a codec's finished packets into the file.
bool Drain(AVFormatContext* pFormat, AVPacket* pPacket, AVCodecContext* pCodec, AVStream* pStream, bool bFinal)
{
    for (;;)
    {
        int nResult = MovieLib().avcodec_receive_packet(pCodec, pPacket);
        // The codec wants more input: the normal end of a drain between frames, but a failure once
        // the flush has begun. The end-of-stream result below is judged the other way round.
        if (nResult == AVERROR(EAGAIN))
            return !bFinal;
        if (nResult == AVERROR_EOF)
            return bFinal;
        if (nResult < 0)
            return false;
        // The container may have replaced the stream's time base when the header was written. With
        // 1/90000, picture 1 at 25 a second becomes 3600.
        MovieLib().av_packet_rescale_ts(pPacket, pCodec->time_base, pStream->time_base);
        pPacket->stream_index = pStream->index;
        // This call takes over the packet's data and leaves the packet blank, so one packet serves
        // every round and both tracks.
        if (MovieLib().av_interleaved_write_frame(pFormat, pPacket) < 0)
            return false;
    }
}
} // namespace

struct CMovieWriter::SEncoder
{
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pCodec = nullptr;
    AVStream* pStream = nullptr;
    SwsContext* pScaler = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;
    AVCodecContext* pSoundCodec = nullptr;
    AVStream* pSoundStream = nullptr;
    AVFrame* pSoundFrame = nullptr;
    // Counted in sample frames, not bytes or single samples, to match the sound codec's time base
    // of 1/rate.
    int64_t nNextSoundPts = 0;
    int32_t nSoundChannels = 0;
    bool bFileOpen = false;
    bool bHeaderWritten = false;
    int64_t nNextPts = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;

    // Also runs after an Open that stopped halfway, when some pointers are still null, which the
    // free functions accept. The file is closed before the format context that holds its handle is
    // freed.
    ~SEncoder()
    {
        MovieLib().sws_freeContext(pScaler);
        MovieLib().av_frame_free(&pFrame);
        MovieLib().av_frame_free(&pSoundFrame);
        MovieLib().av_packet_free(&pPacket);
        MovieLib().avcodec_free_context(&pCodec);
        MovieLib().avcodec_free_context(&pSoundCodec);
        if (pFormat && bFileOpen)
            MovieLib().avio_closep(&pFormat->pb);
        MovieLib().avformat_free_context(pFormat);
    }
};

// Constructor and destructor are defined here because the unique_ptr needs the complete SEncoder,
// which the header only declares.
CMovieWriter::CMovieWriter() = default;

CMovieWriter::~CMovieWriter() = default;

bool CMovieWriter::Open(const char* pPath, int32_t nWidth, int32_t nHeight, int32_t nFramesPerSecond,
                        int32_t nSoundChannels, int32_t nSoundRate)
{
    m_pEncoder.reset();
    // The OR has its lowest bit set when either size is odd: 640 x 481 is refused. YUV420P stores
    // colour at half the width and height, hence the even sizes.
    if (!pPath || nWidth < 2 || nHeight < 2 || (nWidth | nHeight) & 1 || nFramesPerSecond < 1)
        return false;
    if (nSoundChannels < 0 || nSoundChannels > 2 || (nSoundChannels > 0 && nSoundRate < 1))
        return false;
    if (!PLAT_LoadMovieLibrary())
        return false;
    MovieLib().av_log_set_level(AV_LOG_QUIET);
    auto pEncoder = std::make_unique<SEncoder>();
    SEncoder& e = *pEncoder;
    std::string path = PLAT_ResolvePath(pPath);
    if (MovieLib().avformat_alloc_output_context2(&e.pFormat, nullptr, nullptr, path.c_str()) < 0 || !e.pFormat)
        return false;
    const AVCodec* pCodec = MovieLib().avcodec_find_encoder(e.pFormat->oformat->video_codec);
    if (!pCodec)
        return false;
    e.pStream = MovieLib().avformat_new_stream(e.pFormat, nullptr);
    e.pCodec = MovieLib().avcodec_alloc_context3(pCodec);
    if (!e.pStream || !e.pCodec)
        return false;
    e.pCodec->width = nWidth;
    e.pCodec->height = nHeight;
    e.pCodec->time_base = AVRational{1, nFramesPerSecond};
    e.pCodec->framerate = AVRational{nFramesPerSecond, 1};
    e.pCodec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.pCodec->gop_size = 12;
    // Without B-frames the packets leave the codec in display order.
    e.pCodec->max_b_frames = 0;
    e.pCodec->bit_rate = 4000000;
    // Must be set before the codec is opened: its headers then go into the stream parameters
    // copied below instead of into the packets.
    if (e.pFormat->oformat->flags & AVFMT_GLOBALHEADER)
        e.pCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (MovieLib().avcodec_open2(e.pCodec, pCodec, nullptr) < 0 ||
        MovieLib().avcodec_parameters_from_context(e.pStream->codecpar, e.pCodec) < 0)
        return false;
    e.pStream->time_base = e.pCodec->time_base;
    // Every stream has to exist before the container header is written.
    if (nSoundChannels > 0 && !OpenSoundTrack(e, nSoundChannels, nSoundRate))
        return false;

    // The prefix keeps a colon in the path from being read as a protocol name.
    std::string url = "file:" + path;
    if (MovieLib().avio_open(&e.pFormat->pb, url.c_str(), AVIO_FLAG_WRITE) < 0)
        return false;
    e.bFileOpen = true;
    if (MovieLib().avformat_write_header(e.pFormat, nullptr) < 0)
        return false;
    e.bHeaderWritten = true;

    e.pFrame = MovieLib().av_frame_alloc();
    e.pPacket = MovieLib().av_packet_alloc();
    if (!e.pFrame || !e.pPacket)
        return false;
    e.pFrame->format = AV_PIX_FMT_YUV420P;
    e.pFrame->width = nWidth;
    e.pFrame->height = nHeight;
    if (MovieLib().av_frame_get_buffer(e.pFrame, 0) < 0)
        return false;
    // Source and target sizes are equal, so this only converts the colour format.
    e.pScaler = MovieLib().sws_getContext(nWidth, nHeight, AV_PIX_FMT_BGRA, nWidth, nHeight, AV_PIX_FMT_YUV420P,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr);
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
    // The codec may still refer to the buffer of the previous picture; this gives the frame a
    // buffer of its own before it is overwritten.
    if (MovieLib().av_frame_make_writable(e.pFrame) < 0)
        return false;
    const uint8_t* aSource[4] = {pPixels, nullptr, nullptr, nullptr};
    int aSourceStride[4] = {e.nWidth * 4, 0, 0, 0};
    MovieLib().sws_scale(e.pScaler, aSource, aSourceStride, 0, e.nHeight, e.pFrame->data, e.pFrame->linesize);
    e.pFrame->pts = e.nNextPts++;
    if (MovieLib().avcodec_send_frame(e.pCodec, e.pFrame) < 0)
        return false;
    return Drain(e.pFormat, e.pPacket, e.pCodec, e.pStream, false);
}

bool CMovieWriter::OpenSoundTrack(SEncoder& e, int32_t nChannels, int32_t nRate)
{
    // Only 1 means that the container can hold the codec; 0 is a no and a negative result means
    // unknown.
    if (MovieLib().avformat_query_codec(e.pFormat->oformat, AV_CODEC_ID_PCM_S16LE, FF_COMPLIANCE_NORMAL) != 1)
        return false;
    const AVCodec* pCodec = MovieLib().avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    e.pSoundStream = pCodec ? MovieLib().avformat_new_stream(e.pFormat, nullptr) : nullptr;
    e.pSoundCodec = pCodec ? MovieLib().avcodec_alloc_context3(pCodec) : nullptr;
    e.pSoundFrame = MovieLib().av_frame_alloc();
    if (!e.pSoundStream || !e.pSoundCodec || !e.pSoundFrame)
        return false;
    e.pSoundCodec->sample_fmt = AV_SAMPLE_FMT_S16;
    e.pSoundCodec->sample_rate = nRate;
    MovieLib().av_channel_layout_default(&e.pSoundCodec->ch_layout, nChannels);
    e.pSoundCodec->time_base = AVRational{1, nRate};
    if (MovieLib().avcodec_open2(e.pSoundCodec, pCodec, nullptr) < 0 ||
        MovieLib().avcodec_parameters_from_context(e.pSoundStream->codecpar, e.pSoundCodec) < 0)
        return false;
    e.pSoundStream->time_base = e.pSoundCodec->time_base;
    e.nSoundChannels = nChannels;
    return true;
}

bool CMovieWriter::WriteSound(const int16_t* pSamples, int32_t nFrames)
{
    if (!m_pEncoder || !m_pEncoder->pSoundCodec || !pSamples || nFrames < 0)
        return false;
    SEncoder& e = *m_pEncoder;
    // Slices of at most a second keep each encoder frame small.
    for (int32_t nDone = 0; nDone < nFrames;)
    {
        // At 22050 a second, 50000 frames go out as 22050, 22050 and 5900. With nFrames 0 the loop
        // is skipped and the call succeeds.
        int32_t n = std::min(nFrames - nDone, e.pSoundCodec->sample_rate);
        AVFrame* pFrame = e.pSoundFrame;
        // Unref drops the last slice's buffer and resets the fields too, so format, rate, count
        // and layout are set again before a new buffer is requested.
        MovieLib().av_frame_unref(pFrame);
        pFrame->format = AV_SAMPLE_FMT_S16;
        pFrame->sample_rate = e.pSoundCodec->sample_rate;
        pFrame->nb_samples = n;
        if (MovieLib().av_channel_layout_copy(&pFrame->ch_layout, &e.pSoundCodec->ch_layout) < 0 ||
            MovieLib().av_frame_get_buffer(pFrame, 0) < 0)
            return false;
        // Offsets count single samples: in stereo, frame 22050 starts at sample 44100. Widening to
        // size_t comes before the multiplication so that long tracks don't overflow 32 bits.
        memcpy(pFrame->data[0], pSamples + static_cast<size_t>(nDone) * e.nSoundChannels,
               static_cast<size_t>(n) * e.nSoundChannels * sizeof(int16_t));
        pFrame->pts = e.nNextSoundPts;
        e.nNextSoundPts += n;
        if (MovieLib().avcodec_send_frame(e.pSoundCodec, pFrame) < 0 ||
            !Drain(e.pFormat, e.pPacket, e.pSoundCodec, e.pSoundStream, false))
            return false;
        nDone += n;
    }
    return true;
}

bool CMovieWriter::Close()
{
    if (!m_pEncoder)
        return false;
    SEncoder& e = *m_pEncoder;
    // A null frame tells the codec that no more input comes, so Drain can run to the end of the
    // stream.
    bool bOk =
        MovieLib().avcodec_send_frame(e.pCodec, nullptr) >= 0 && Drain(e.pFormat, e.pPacket, e.pCodec, e.pStream, true);
    // bOk stands last so that the sound is flushed even when the pictures failed; the trailer and
    // the file closing below follow the same pattern.
    if (e.pSoundCodec)
        bOk = MovieLib().avcodec_send_frame(e.pSoundCodec, nullptr) >= 0 &&
              Drain(e.pFormat, e.pPacket, e.pSoundCodec, e.pSoundStream, true) && bOk;
    bOk = MovieLib().av_write_trailer(e.pFormat) >= 0 && bOk;
    bOk = MovieLib().avio_closep(&e.pFormat->pb) >= 0 && bOk;
    // Keeps the destructor, run by the reset below, from closing the file again.
    e.bFileOpen = false;
    m_pEncoder.reset();
    return bOk;
}
