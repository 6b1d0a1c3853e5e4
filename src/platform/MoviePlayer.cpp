#include "platform/MoviePlayer.h"

#include "platform/PathResolver.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <climits>
#include <string>

namespace
{
MovieFrameSink s_pDefaultSink = nullptr;
void* s_pDefaultSinkContext = nullptr;

// Bounds that keep a broken file from holding the main loop: packets read for one picture,
// decoding errors before the movie counts as ended, pictures decoded in one call.
constexpr int MAX_PACKETS_PER_PICTURE = 4096;
constexpr int MAX_DECODE_ERRORS = 64;
constexpr int MAX_PICTURES_PER_SERVICE = 120;
constexpr int32_t MAX_PICTURE_SIDE = 16384;
constexpr LONG DEFAULT_PICTURE_MS = 40;

void QuietLibraries()
{
    // The player reports failures through its results; the libraries' own chatter stays out.
    static bool s_bDone = false;
    if (!s_bDone)
        av_log_set_level(AV_LOG_QUIET);
    s_bDone = true;
}

LONG ClampToLong(int64_t n) { return static_cast<LONG>(std::clamp<int64_t>(n, 0, INT32_MAX)); }

// The picture's rectangle in the frame: centred, scaled down (keeping its shape) when too large.
RECT PlacePicture(int32_t nWidth, int32_t nHeight)
{
    int32_t nDrawWidth = nWidth, nDrawHeight = nHeight;
    if (nWidth > MOVIE_FRAME_WIDTH || nHeight > MOVIE_FRAME_HEIGHT)
    {
        double dScale = std::min(static_cast<double>(MOVIE_FRAME_WIDTH) / nWidth,
                                 static_cast<double>(MOVIE_FRAME_HEIGHT) / nHeight);
        nDrawWidth = std::clamp(static_cast<int32_t>(nWidth * dScale), 1, MOVIE_FRAME_WIDTH);
        nDrawHeight = std::clamp(static_cast<int32_t>(nHeight * dScale), 1, MOVIE_FRAME_HEIGHT);
    }
    RECT rc;
    rc.left = (MOVIE_FRAME_WIDTH - nDrawWidth) / 2;
    rc.top = (MOVIE_FRAME_HEIGHT - nDrawHeight) / 2;
    rc.right = rc.left + nDrawWidth;
    rc.bottom = rc.top + nDrawHeight;
    return rc;
}

void FillBlack(std::vector<BYTE>& aFrame)
{
    for (size_t i = 0; i + 3 < aFrame.size(); i += 4)
    {
        aFrame[i] = aFrame[i + 1] = aFrame[i + 2] = 0;
        aFrame[i + 3] = 0xFF;
    }
}
} // namespace

void PLAT_SetMovieFrameSink(MovieFrameSink pSink, void* pContext)
{
    s_pDefaultSink = pSink;
    s_pDefaultSinkContext = pContext;
}

struct CMoviePlayer::SDecoder
{
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pCodec = nullptr;
    SwsContext* pScaler = nullptr;
    AVPacket* pPacket = nullptr;
    AVFrame* pNext = nullptr; // decoded, not due yet
    AVFrame* pDue = nullptr;  // the latest picture due, to be drawn
    bool bNextValid = false;
    bool bDueValid = false;
    bool bDrained = false;
    int nStream = -1;
    AVRational timeBase = {1, 1000};
    int64_t nStartPts = 0;
    LONG nPictureMs = DEFAULT_PICTURE_MS;
    LONG nNextTime = 0;
    LONG nLastTime = 0;
    int nPictures = 0;
    int nErrors = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    RECT drawn = {}; // where the last picture went; the rest of the frame is black

    ~SDecoder()
    {
        sws_freeContext(pScaler);
        av_frame_free(&pNext);
        av_frame_free(&pDue);
        av_packet_free(&pPacket);
        avcodec_free_context(&pCodec);
        avformat_close_input(&pFormat);
    }
};

CMoviePlayer::CMoviePlayer()
    : m_aFrame(static_cast<size_t>(MOVIE_FRAME_WIDTH) * MOVIE_FRAME_HEIGHT * 4),
      m_pSink(s_pDefaultSink),
      m_pSinkContext(s_pDefaultSinkContext)
{
    FillBlack(m_aFrame);
}

CMoviePlayer::~CMoviePlayer() = default;

void CMoviePlayer::SetFrameSink(MovieFrameSink pSink, void* pContext)
{
    m_pSink = pSink;
    m_pSinkContext = pContext;
}

bool CMoviePlayer::IsOpen() const { return m_pDecoder != nullptr; }

bool CMoviePlayer::Open(const char* pPath)
{
    Close();
    if (!pPath || !*pPath)
        return false;
    QuietLibraries();
    auto pDecoder = std::make_unique<SDecoder>();
    // Only files: a name must never reach the network or another protocol.
    std::string url = "file:" + PLAT_ResolvePath(pPath);
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "protocol_whitelist", "file", 0);
    int nResult = avformat_open_input(&pDecoder->pFormat, url.c_str(), nullptr, &pOptions);
    av_dict_free(&pOptions);
    if (nResult < 0 || avformat_find_stream_info(pDecoder->pFormat, nullptr) < 0)
        return false;
    const AVCodec* pCodec = nullptr;
    pDecoder->nStream = av_find_best_stream(pDecoder->pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &pCodec, 0);
    if (pDecoder->nStream < 0 || !pCodec)
        return false;
    AVStream* pStream = pDecoder->pFormat->streams[pDecoder->nStream];
    pDecoder->pCodec = avcodec_alloc_context3(pCodec);
    if (!pDecoder->pCodec || avcodec_parameters_to_context(pDecoder->pCodec, pStream->codecpar) < 0 ||
        avcodec_open2(pDecoder->pCodec, pCodec, nullptr) < 0)
        return false;
    pDecoder->nWidth = pDecoder->pCodec->width;
    pDecoder->nHeight = pDecoder->pCodec->height;
    if (pDecoder->nWidth < 1 || pDecoder->nHeight < 1 || pDecoder->nWidth > MAX_PICTURE_SIDE ||
        pDecoder->nHeight > MAX_PICTURE_SIDE)
        return false;
    pDecoder->pPacket = av_packet_alloc();
    pDecoder->pNext = av_frame_alloc();
    pDecoder->pDue = av_frame_alloc();
    if (!pDecoder->pPacket || !pDecoder->pNext || !pDecoder->pDue)
        return false;

    pDecoder->timeBase = pStream->time_base;
    pDecoder->nStartPts = pStream->start_time != AV_NOPTS_VALUE ? pStream->start_time : 0;
    AVRational rate = av_guess_frame_rate(pDecoder->pFormat, pStream, nullptr);
    if (rate.num > 0 && rate.den > 0)
        pDecoder->nPictureMs = std::max<LONG>(1, ClampToLong(av_rescale(1000, rate.den, rate.num)));

    if (pStream->duration != AV_NOPTS_VALUE && pStream->duration > 0)
        m_nLength = ClampToLong(av_rescale_q(pStream->duration, pStream->time_base, AVRational{1, 1000}));
    else if (pDecoder->pFormat->duration != AV_NOPTS_VALUE && pDecoder->pFormat->duration > 0)
        m_nLength = ClampToLong(pDecoder->pFormat->duration / (AV_TIME_BASE / 1000));
    else
        m_nLength = INT32_MAX; // the movie ends with its last picture

    m_pDecoder = std::move(pDecoder);
    m_bEnded = false;
    m_bPlaying = false;
    FillBlack(m_aFrame);
    return true;
}

void CMoviePlayer::Close()
{
    m_pDecoder.reset();
    m_nLength = 0;
    m_bPlaying = false;
    m_bEnded = false;
    m_nEndTime = 0;
}

LONG CMoviePlayer::GetLength() const { return m_pDecoder ? m_nLength : 0; }

LONG CMoviePlayer::GetPosition(DWORD nNowMs) const
{
    if (!m_pDecoder)
        return 0;
    if (!m_bPlaying)
        return m_bEnded ? m_nLength : 0;
    LONG nElapsed = ClampToLong(static_cast<DWORD>(nNowMs - m_nStartMs));
    if (m_bEnded && nElapsed >= m_nEndTime)
        return m_nLength;
    return std::min(m_nLength, nElapsed);
}

RECT CMoviePlayer::GetSourceRect() const
{
    RECT rc;
    if (m_pDecoder)
        rc.right = m_pDecoder->nWidth, rc.bottom = m_pDecoder->nHeight;
    return rc;
}

RECT CMoviePlayer::GetPlacement() const
{
    return m_pDecoder ? PlacePicture(m_pDecoder->nWidth, m_pDecoder->nHeight) : RECT{};
}

void CMoviePlayer::Play(DWORD nNowMs)
{
    if (!m_pDecoder)
        return;
    m_bPlaying = true;
    m_nStartMs = nNowMs;
}

void CMoviePlayer::Stop() { m_bPlaying = false; }

LONG CMoviePlayer::PictureTime() const
{
    const AVFrame* pFrame = m_pDecoder->pNext;
    int64_t nTs = pFrame->best_effort_timestamp;
    if (nTs == AV_NOPTS_VALUE)
        return ClampToLong(static_cast<int64_t>(m_pDecoder->nPictures) * m_pDecoder->nPictureMs);
    return ClampToLong(av_rescale_q(nTs - m_pDecoder->nStartPts, m_pDecoder->timeBase, AVRational{1, 1000}));
}

// Fills pNext with the next picture; false when there is none (end of file, or too broken).
bool CMoviePlayer::DecodeNext()
{
    SDecoder& d = *m_pDecoder;
    for (int nGuard = 0; nGuard < MAX_PACKETS_PER_PICTURE; ++nGuard)
    {
        int nResult = avcodec_receive_frame(d.pCodec, d.pNext);
        if (nResult == 0)
        {
            d.nNextTime = PictureTime();
            ++d.nPictures;
            return true;
        }
        if (nResult != AVERROR(EAGAIN) || d.bDrained)
            return false;
        if (av_read_frame(d.pFormat, d.pPacket) < 0)
        {
            avcodec_send_packet(d.pCodec, nullptr); // hand out what the decoder still holds
            d.bDrained = true;
            continue;
        }
        if (d.pPacket->stream_index == d.nStream && avcodec_send_packet(d.pCodec, d.pPacket) < 0 &&
            ++d.nErrors > MAX_DECODE_ERRORS)
        {
            av_packet_unref(d.pPacket);
            return false;
        }
        av_packet_unref(d.pPacket);
    }
    return false;
}

bool CMoviePlayer::Service(DWORD nNowMs)
{
    if (!m_pDecoder || !m_bPlaying)
        return false;
    SDecoder& d = *m_pDecoder;
    LONG nElapsed = ClampToLong(static_cast<DWORD>(nNowMs - m_nStartMs));
    for (int nPicture = 0; nPicture < MAX_PICTURES_PER_SERVICE && !m_bEnded; ++nPicture)
    {
        if (!d.bNextValid)
        {
            if (!DecodeNext())
            {
                // The last picture stays its time; a movie cut short ends there, not at the
                // length its header announced.
                m_bEnded = true;
                m_nEndTime = d.nPictures > 0 ? d.nLastTime + d.nPictureMs : 0;
                break;
            }
            d.bNextValid = true;
        }
        if (d.nNextTime > nElapsed)
            break;
        // Due: it replaces an earlier due picture that was never drawn.
        av_frame_unref(d.pDue);
        av_frame_move_ref(d.pDue, d.pNext);
        d.bNextValid = false;
        d.bDueValid = true;
        d.nLastTime = d.nNextTime;
    }
    if (!d.bDueValid)
        return false;
    DrawPicture();
    av_frame_unref(d.pDue);
    d.bDueValid = false;
    if (m_pSink)
        m_pSink(m_aFrame.data(), MOVIE_FRAME_WIDTH, MOVIE_FRAME_HEIGHT, m_pSinkContext);
    return true;
}

void CMoviePlayer::DrawPicture()
{
    SDecoder& d = *m_pDecoder;
    const AVFrame* pPicture = d.pDue;
    if (pPicture->width < 1 || pPicture->height < 1 || pPicture->width > MAX_PICTURE_SIDE ||
        pPicture->height > MAX_PICTURE_SIDE)
        return;
    RECT rc = PlacePicture(pPicture->width, pPicture->height);
    if (rc.left != d.drawn.left || rc.top != d.drawn.top || rc.right != d.drawn.right || rc.bottom != d.drawn.bottom)
    {
        FillBlack(m_aFrame); // the picture changed its size: clear what the old one covered
        d.drawn = rc;
    }
    int32_t nDrawWidth = rc.right - rc.left, nDrawHeight = rc.bottom - rc.top;
    d.pScaler = sws_getCachedContext(d.pScaler, pPicture->width, pPicture->height,
                                     static_cast<AVPixelFormat>(pPicture->format), nDrawWidth, nDrawHeight,
                                     AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.pScaler)
        return;
    uint8_t* aDest[4] = {m_aFrame.data() + (static_cast<size_t>(rc.top) * MOVIE_FRAME_WIDTH + rc.left) * 4, nullptr,
                         nullptr, nullptr};
    int aDestStride[4] = {MOVIE_FRAME_WIDTH * 4, 0, 0, 0};
    sws_scale(d.pScaler, pPicture->data, pPicture->linesize, 0, pPicture->height, aDest, aDestStride);
}
