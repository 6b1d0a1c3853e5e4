/*
 * Plays a movie file by decoding it with FFmpeg and drawing the pictures into a 32-bit frame of
 * fixed size. Open builds the decoder, Play sets the clock's zero, and repeated Service calls
 * decode up to the present time, draw the latest picture due and hand the frame to the sink. Sound
 * is pulled separately through ReadSound. Both streams come from one file through ReadPacket,
 * which keeps the packets that the other stream will want. Times are in milliseconds, supplied by
 * the caller.
 */
#include "platform/MoviePlayer.h"

#include "platform/PathResolver.h"

#include "platform/MovieLibraryFunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>

namespace
{
// Copied by each player when it is made; a later change does not reach existing players.
MovieFrameSink s_pDefaultSink = nullptr;
void* s_pDefaultSinkContext = nullptr;

// Bounds that keep a broken file from holding the main loop: packets read for one picture,
// decoding errors before the movie counts as ended, pictures decoded in one call.
constexpr int MAX_PACKETS_PER_PICTURE = 4096;
// Counted over the whole movie, not in a row: the 65th refused packet ends it.
constexpr int MAX_DECODE_ERRORS = 64;
constexpr int MAX_PICTURES_PER_SERVICE = 120;
constexpr int32_t MAX_PICTURE_SIDE = 16384;
// Used when the file gives no frame rate.
constexpr LONG DEFAULT_PICTURE_MS = 40;
// Packets of one stream kept while the other is read: about a minute of a usual movie. Past it
// the oldest are dropped, so a file that holds one stream far ahead of the other cannot fill the
// memory.
constexpr size_t MAX_KEPT_PACKETS = 2048;
constexpr int MAX_SOUND_RATE = 384000;

void QuietLibraries()
{
    // The player reports failures through its results; the libraries' own chatter stays out.
    static bool s_bDone = false;
    // The call goes through the function table, so the libraries must be loaded before this runs.
    if (!s_bDone)
        MovieLib().av_log_set_level(AV_LOG_QUIET);
    s_bDone = true;
}

LONG ClampToLong(int64_t n)
{
    // Negative times become 0, and those past about 24.8 days stay at INT32_MAX instead of
    // wrapping.
    return static_cast<LONG>(std::clamp<int64_t>(n, 0, INT32_MAX));
}

// The picture's rectangle in the frame: centred, scaled down (keeping its shape) when too large.
RECT PlacePicture(int32_t nWidth, int32_t nHeight)
{
    int32_t nDrawWidth = nWidth, nDrawHeight = nHeight;
    if (nWidth > MOVIE_FRAME_WIDTH || nHeight > MOVIE_FRAME_HEIGHT)
    {
        // The smaller ratio fits both sides: a picture twice the frame's width but of its height
        // has ratios 0.5 and 1, and is halved. Smaller pictures are not enlarged.
        double dScale = std::min(static_cast<double>(MOVIE_FRAME_WIDTH) / nWidth,
                                 static_cast<double>(MOVIE_FRAME_HEIGHT) / nHeight);
        // A very flat picture could truncate to 0 rows; at least one is kept, as the scaler needs
        // a size.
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

// One sample of a decoded sound frame as a 16-bit value.
int16_t SampleAt(const AVFrame* pFrame, AVSampleFormat eFormat, bool bPlanar, int nChannels, int nChannel, int nIndex)
{
    int nPlane = bPlanar ? nChannel : 0;
    // Planar sound has an array for each channel; packed sound interleaves them, so channel 1 of
    // stereo sample 3 is at 3 * 2 + 1 = 7.
    int nOffset = bPlanar ? nIndex : nIndex * nChannels + nChannel;
    const uint8_t* pData = pFrame->extended_data[nPlane];
    switch (eFormat)
    {
    case AV_SAMPLE_FMT_U8:
        // Unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        return static_cast<int16_t>((pData[nOffset] - 128) * 256);
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const int16_t*>(pData)[nOffset];
    case AV_SAMPLE_FMT_S32:
        // Keeps the upper 16 bits: 0x12345678 becomes 0x1234.
        return static_cast<int16_t>(reinterpret_cast<const int32_t*>(pData)[nOffset] >> 16);
    case AV_SAMPLE_FMT_S64:
        return static_cast<int16_t>(reinterpret_cast<const int64_t*>(pData)[nOffset] >> 48);
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_DBL:
    {
        double v = eFormat == AV_SAMPLE_FMT_FLT ? reinterpret_cast<const float*>(pData)[nOffset]
                                                : reinterpret_cast<const double*>(pData)[nOffset];
        // Clamping would let a NaN through, and its conversion to an integer has no defined value.
        if (!(v == v)) // not a number
            return 0;
        return static_cast<int16_t>(std::lrint(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    default:
        return 0;
    }
}

void FreePackets(std::deque<AVPacket*>& packets)
{
    // By reference, because av_packet_free takes the pointer's address and nulls it.
    for (AVPacket*& pPacket : packets)
        MovieLib().av_packet_free(&pPacket);
    packets.clear();
}

void FillBlack(std::vector<BYTE>& aFrame)
{
    // Pixels are blue, green, red, alpha; black must still be opaque, so alpha is 0xFF.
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

// Holds all that belongs to one open movie, so destroying it closes the movie. pNext is one
// picture decoded ahead; it moves to pDue when its time comes.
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
    // Set once the decoder was told that no more packets come; none may be sent after that.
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

    // The sound track.
    AVCodecContext* pSoundCodec = nullptr;
    AVFrame* pSoundFrame = nullptr;
    AVPacket* pSoundPacket = nullptr;
    int nSoundStream = -1;
    SWaveFormat soundFormat;
    bool bSoundWanted = false;
    bool bSoundDrained = false;
    bool bSoundEnded = false;
    std::vector<BYTE> aSoundPending; // decoded, not read yet
    size_t nSoundPendingPos = 0;

    // Packets read for one stream while the other was wanted.
    std::deque<AVPacket*> keptPictures;
    std::deque<AVPacket*> keptSound;
    // Concerns the file, not a stream: kept packets can still be waiting for either decoder.
    bool bFileEnded = false;

    // Also cleans up after an Open that gave up halfway: FFmpeg's free functions accept what is
    // still null. It calls through the table, so a decoder may exist only once the libraries are
    // loaded.
    ~SDecoder()
    {
        FreePackets(keptPictures);
        FreePackets(keptSound);
        MovieLib().sws_freeContext(pScaler);
        MovieLib().av_frame_free(&pNext);
        MovieLib().av_frame_free(&pDue);
        MovieLib().av_frame_free(&pSoundFrame);
        MovieLib().av_packet_free(&pPacket);
        MovieLib().av_packet_free(&pSoundPacket);
        MovieLib().avcodec_free_context(&pCodec);
        MovieLib().avcodec_free_context(&pSoundCodec);
        MovieLib().avformat_close_input(&pFormat);
    }
};

CMoviePlayer::CMoviePlayer()
    : m_aFrame(static_cast<size_t>(MOVIE_FRAME_WIDTH) * MOVIE_FRAME_HEIGHT * 4), m_pSink(s_pDefaultSink),
      m_pSinkContext(s_pDefaultSinkContext)
{
    FillBlack(m_aFrame);
}

// Stands after SDecoder because deleting the decoder needs the complete type.
CMoviePlayer::~CMoviePlayer() = default;

void CMoviePlayer::SetFrameSink(MovieFrameSink pSink, void* pContext)
{
    m_pSink = pSink;
    m_pSinkContext = pContext;
}

bool CMoviePlayer::IsOpen() const
{
    return m_pDecoder != nullptr;
}

bool CMoviePlayer::Open(const char* pPath)
{
    // The old movie is closed first, so a failed Open leaves the player with none.
    Close();
    if (!pPath || !*pPath || !PLAT_LoadMovieLibrary())
        return false;
    QuietLibraries();
    auto pDecoder = std::make_unique<SDecoder>();
    // Only files: a name must never reach the network or another protocol.
    std::string url = "file:" + PLAT_ResolvePath(pPath);
    AVDictionary* pOptions = nullptr;
    // The prefix covers only the name itself; the whitelist also holds for further inputs that a
    // file refers to.
    MovieLib().av_dict_set(&pOptions, "protocol_whitelist", "file", 0);
    int nResult = MovieLib().avformat_open_input(&pDecoder->pFormat, url.c_str(), nullptr, &pOptions);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    MovieLib().av_dict_free(&pOptions);
    if (nResult < 0 || MovieLib().avformat_find_stream_info(pDecoder->pFormat, nullptr) < 0)
        return false;
    const AVCodec* pCodec = nullptr;
    pDecoder->nStream = MovieLib().av_find_best_stream(pDecoder->pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &pCodec, 0);
    if (pDecoder->nStream < 0 || !pCodec)
        return false;
    AVStream* pStream = pDecoder->pFormat->streams[pDecoder->nStream];
    pDecoder->pCodec = MovieLib().avcodec_alloc_context3(pCodec);
    if (!pDecoder->pCodec || MovieLib().avcodec_parameters_to_context(pDecoder->pCodec, pStream->codecpar) < 0 ||
        MovieLib().avcodec_open2(pDecoder->pCodec, pCodec, nullptr) < 0)
        return false;
    pDecoder->nWidth = pDecoder->pCodec->width;
    pDecoder->nHeight = pDecoder->pCodec->height;
    // DrawPicture checks again, since a stream can change its size later.
    if (pDecoder->nWidth < 1 || pDecoder->nHeight < 1 || pDecoder->nWidth > MAX_PICTURE_SIDE ||
        pDecoder->nHeight > MAX_PICTURE_SIDE)
        return false;
    pDecoder->pPacket = MovieLib().av_packet_alloc();
    pDecoder->pNext = MovieLib().av_frame_alloc();
    pDecoder->pDue = MovieLib().av_frame_alloc();
    if (!pDecoder->pPacket || !pDecoder->pNext || !pDecoder->pDue)
        return false;

    pDecoder->timeBase = pStream->time_base;
    // Some streams do not start at 0; the start is taken off each time stamp.
    pDecoder->nStartPts = pStream->start_time != AV_NOPTS_VALUE ? pStream->start_time : 0;
    AVRational rate = MovieLib().av_guess_frame_rate(pDecoder->pFormat, pStream, nullptr);
    // 25 pictures a second give 40 ms; 24000/1001 gives 41.7, rounded to 42. Rates above 2000
    // would round to 0, hence the lower bound.
    if (rate.num > 0 && rate.den > 0)
        pDecoder->nPictureMs = std::max<LONG>(1, ClampToLong(MovieLib().av_rescale(1000, rate.den, rate.num)));

    // The picture stream's own length comes first, then that of the whole file, which is in
    // microseconds.
    if (pStream->duration != AV_NOPTS_VALUE && pStream->duration > 0)
        m_nLength = ClampToLong(MovieLib().av_rescale_q(pStream->duration, pStream->time_base, AVRational{1, 1000}));
    else if (pDecoder->pFormat->duration != AV_NOPTS_VALUE && pDecoder->pFormat->duration > 0)
        m_nLength = ClampToLong(pDecoder->pFormat->duration / (AV_TIME_BASE / 1000));
    else
        m_nLength = INT32_MAX; // the movie ends with its last picture

    // Handed over only when complete; OpenSound works on the member, so it has to follow.
    m_pDecoder = std::move(pDecoder);
    m_bEnded = false;
    m_bPlaying = false;
    FillBlack(m_aFrame);
    OpenSound(); // a sound track that cannot be decoded leaves the movie silent
    return true;
}

bool CMoviePlayer::OpenSound()
{
    SDecoder& d = *m_pDecoder;
    const AVCodec* pCodec = nullptr;
    // Passing the picture stream makes FFmpeg prefer a sound track that belongs to it.
    int nStream = MovieLib().av_find_best_stream(d.pFormat, AVMEDIA_TYPE_AUDIO, -1, d.nStream, &pCodec, 0);
    if (nStream < 0 || !pCodec)
        return false;
    AVCodecContext* pContext = MovieLib().avcodec_alloc_context3(pCodec);
    if (!pContext || MovieLib().avcodec_parameters_to_context(pContext, d.pFormat->streams[nStream]->codecpar) < 0 ||
        MovieLib().avcodec_open2(pContext, pCodec, nullptr) < 0 || pContext->ch_layout.nb_channels < 1 ||
        pContext->sample_rate < 1 || pContext->sample_rate > MAX_SOUND_RATE)
    {
        MovieLib().avcodec_free_context(&pContext);
        return false;
    }
    // Either one left over from a failure here is freed with the decoder.
    d.pSoundFrame = MovieLib().av_frame_alloc();
    d.pSoundPacket = MovieLib().av_packet_alloc();
    if (!d.pSoundFrame || !d.pSoundPacket)
    {
        MovieLib().avcodec_free_context(&pContext);
        return false;
    }
    // Set only now, because a non-null pSoundCodec is what the other methods take as having sound.
    d.pSoundCodec = pContext;
    d.nSoundStream = nStream;
    SWaveFormat& f = d.soundFormat;
    f.wFormatTag = WAVE_FORMAT_PCM;
    // Of more than two channels only the first two are kept; mono stays mono.
    f.nChannels = static_cast<WORD>(std::min(pContext->ch_layout.nb_channels, 2));
    f.nSamplesPerSec = static_cast<DWORD>(pContext->sample_rate);
    f.wBitsPerSample = 16;
    // Two bytes a sample: stereo at 48000 Hz has blocks of 4 bytes and 192000 bytes a second.
    f.nBlockAlign = static_cast<WORD>(2 * f.nChannels);
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    return true;
}

const SWaveFormat* CMoviePlayer::GetSoundFormat() const
{
    // Points into the decoder, so it is valid only until the movie is closed or another opened.
    return m_pDecoder && m_pDecoder->pSoundCodec ? &m_pDecoder->soundFormat : nullptr;
}

void CMoviePlayer::EnableSound(bool bEnable)
{
    if (!m_pDecoder)
        return;
    // While sound is not wanted, ReadPacket drops its packets; enabling it later does not bring
    // them back.
    m_pDecoder->bSoundWanted = bEnable && m_pDecoder->pSoundCodec;
    if (!m_pDecoder->bSoundWanted)
        FreePackets(m_pDecoder->keptSound);
}

// Gets the next packet of one stream. Both callers take false as the end of their stream and drain
// their decoder.
bool CMoviePlayer::ReadPacket(int nStream, AVPacket* pPacket)
{
    SDecoder& d = *m_pDecoder;
    // Kept packets were read earlier than anything still in the file, so they go first to preserve
    // decoding order.
    std::deque<AVPacket*>& own = nStream == d.nStream ? d.keptPictures : d.keptSound;
    if (!own.empty())
    {
        AVPacket* pKept = own.front();
        own.pop_front();
        MovieLib().av_packet_move_ref(pPacket, pKept);
        MovieLib().av_packet_free(&pKept);
        return true;
    }
    for (int nGuard = 0; nGuard < MAX_PACKETS_PER_PICTURE && !d.bFileEnded; ++nGuard)
    {
        if (MovieLib().av_read_frame(d.pFormat, pPacket) < 0)
        {
            d.bFileEnded = true;
            break;
        }
        if (pPacket->stream_index == nStream)
            return true;
        bool bPicture = pPacket->stream_index == d.nStream;
        // Picture packets are always kept, sound packets only while someone wants them.
        bool bSound = pPacket->stream_index == d.nSoundStream && d.bSoundWanted;
        if (bPicture || bSound)
        {
            std::deque<AVPacket*>& other = bPicture ? d.keptPictures : d.keptSound;
            AVPacket* pKept = MovieLib().av_packet_alloc();
            if (pKept)
            {
                // The move leaves pPacket blank, so the unref below does nothing to it; if the
                // allocation failed, that unref drops the packet.
                MovieLib().av_packet_move_ref(pKept, pPacket);
                other.push_back(pKept);
            }
            if (other.size() > MAX_KEPT_PACKETS)
            {
                MovieLib().av_packet_free(&other.front());
                other.pop_front();
            }
        }
        MovieLib().av_packet_unref(pPacket);
    }
    return false;
}

DWORD CMoviePlayer::ReadSound(BYTE* pDestination, DWORD nBytes)
{
    if (!m_pDecoder || !m_pDecoder->pSoundCodec || !pDestination)
        return 0;
    SDecoder& d = *m_pDecoder;
    // Reading counts as wanting sound, even without EnableSound.
    d.bSoundWanted = true;
    // Only whole blocks are delivered: 1023 bytes with blocks of 4 become 1020.
    nBytes -= nBytes % d.soundFormat.nBlockAlign;
    DWORD nDone = 0;
    while (nDone < nBytes)
    {
        size_t nPending = d.aSoundPending.size() - d.nSoundPendingPos;
        if (nPending == 0)
        {
            // A result shorter than the whole blocks asked for therefore means that the track has
            // ended.
            if (!DecodeSound())
                break;
            continue;
        }
        DWORD nCopy = static_cast<DWORD>(std::min<size_t>(nPending, nBytes - nDone));
        memcpy(pDestination + nDone, d.aSoundPending.data() + d.nSoundPendingPos, nCopy);
        d.nSoundPendingPos += nCopy;
        nDone += nCopy;
    }
    return nDone;
}

// Decodes one frame into aSoundPending as interleaved 16-bit samples. Called only when the old
// contents are used up, since it overwrites them.
bool CMoviePlayer::DecodeSound()
{
    SDecoder& d = *m_pDecoder;
    for (int nGuard = 0; nGuard < MAX_PACKETS_PER_PICTURE && !d.bSoundEnded; ++nGuard)
    {
        // Frames are asked for before packets are sent, because one packet can hold several.
        int nResult = MovieLib().avcodec_receive_frame(d.pSoundCodec, d.pSoundFrame);
        if (nResult == 0)
        {
            const AVFrame* pFrame = d.pSoundFrame;
            int nChannels = pFrame->ch_layout.nb_channels;
            // A frame whose layout or rate changed mid-track is skipped: the sound layer plays one format.
            if (nChannels < d.soundFormat.nChannels ||
                pFrame->sample_rate != static_cast<int>(d.soundFormat.nSamplesPerSec) || pFrame->nb_samples < 1)
            {
                MovieLib().av_frame_unref(d.pSoundFrame);
                continue;
            }
            auto eFormat = static_cast<AVSampleFormat>(pFrame->format);
            bool bPlanar = MovieLib().av_sample_fmt_is_planar(eFormat) != 0;
            // SampleAt switches on packed formats only; the planar layout is passed beside it as a
            // flag.
            AVSampleFormat ePacked = MovieLib().av_get_packed_sample_fmt(eFormat);
            int nOut = d.soundFormat.nChannels;
            // 1024 stereo samples take 1024 * 2 * 2 = 4096 bytes.
            d.aSoundPending.resize(static_cast<size_t>(pFrame->nb_samples) * nOut * 2);
            d.nSoundPendingPos = 0;
            auto* pOut = reinterpret_cast<int16_t*>(d.aSoundPending.data());
            for (int i = 0; i < pFrame->nb_samples; ++i)
                for (int c = 0; c < nOut; ++c)
                    *pOut++ = SampleAt(pFrame, ePacked, bPlanar, nChannels, c, i);
            MovieLib().av_frame_unref(d.pSoundFrame);
            return true;
        }
        // EAGAIN only means that a packet is needed; another result, such as the end after
        // draining, finishes the track.
        if (nResult != AVERROR(EAGAIN) || d.bSoundDrained)
            break;
        if (!ReadPacket(d.nSoundStream, d.pSoundPacket))
        {
            MovieLib().avcodec_send_packet(d.pSoundCodec, nullptr); // hand out what the decoder still holds
            d.bSoundDrained = true;
            continue;
        }
        // The result is not looked at: a packet the decoder refuses is passed over and the next
        // one read.
        MovieLib().avcodec_send_packet(d.pSoundCodec, d.pSoundPacket);
        MovieLib().av_packet_unref(d.pSoundPacket);
    }
    // Stays set until another movie is opened, so later calls return at once.
    d.bSoundEnded = true;
    return false;
}

// Frees the decoder and resets the times; the sink and the last frame stay.
void CMoviePlayer::Close()
{
    m_pDecoder.reset();
    m_nLength = 0;
    m_bPlaying = false;
    m_bEnded = false;
    m_nEndTime = 0;
}

LONG CMoviePlayer::GetLength() const
{
    return m_pDecoder ? m_nLength : 0;
}

LONG CMoviePlayer::GetPosition(DWORD nNowMs) const
{
    if (!m_pDecoder)
        return 0;
    // A movie stopped before its end reports 0, not the place where it stopped.
    if (!m_bPlaying)
        return m_bEnded ? m_nLength : 0;
    // Unsigned subtraction survives the wrap of the clock: from 0xFFFFFF00 to 0x100 is 512 ms.
    LONG nElapsed = ClampToLong(static_cast<DWORD>(nNowMs - m_nStartMs));
    // Once the last picture has had its time, the announced length is reported even if the movie
    // was cut short, so a caller waiting for that length sees the end.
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
    // Only the clock restarts; the decoder is not rewound, so showing the movie from its beginning
    // takes a new Open.
    m_nStartMs = nNowMs;
}

void CMoviePlayer::Stop()
{
    m_bPlaying = false;
}

LONG CMoviePlayer::PictureTime() const
{
    const AVFrame* pFrame = m_pDecoder->pNext;
    int64_t nTs = pFrame->best_effort_timestamp;
    // Without a time stamp the picture's number decides: with two before it and 40 ms each, it is
    // due at 80.
    if (nTs == AV_NOPTS_VALUE)
        return ClampToLong(static_cast<int64_t>(m_pDecoder->nPictures) * m_pDecoder->nPictureMs);
    // With a time base of 1/90000 and a start of 9000, stamp 99000 gives 90000 ticks, or 1000 ms.
    return ClampToLong(MovieLib().av_rescale_q(nTs - m_pDecoder->nStartPts, m_pDecoder->timeBase, AVRational{1, 1000}));
}

// Fills pNext with the next picture; false when there is none (end of file, or too broken).
bool CMoviePlayer::DecodeNext()
{
    SDecoder& d = *m_pDecoder;
    for (int nGuard = 0; nGuard < MAX_PACKETS_PER_PICTURE; ++nGuard)
    {
        int nResult = MovieLib().avcodec_receive_frame(d.pCodec, d.pNext);
        if (nResult == 0)
        {
            // Must come before the count goes up, so that an unstamped first picture gets time 0.
            d.nNextTime = PictureTime();
            ++d.nPictures;
            return true;
        }
        if (nResult != AVERROR(EAGAIN) || d.bDrained)
            return false;
        if (!ReadPacket(d.nStream, d.pPacket))
        {
            MovieLib().avcodec_send_packet(d.pCodec, nullptr); // hand out what the decoder still holds
            d.bDrained = true;
            continue;
        }
        // A refused packet is skipped and decoding goes on with the next until too many have
        // failed.
        if (MovieLib().avcodec_send_packet(d.pCodec, d.pPacket) < 0 && ++d.nErrors > MAX_DECODE_ERRORS)
        {
            MovieLib().av_packet_unref(d.pPacket);
            return false;
        }
        MovieLib().av_packet_unref(d.pPacket);
    }
    return false;
}

// Returns true only when a picture was drawn and the frame handed out.
bool CMoviePlayer::Service(DWORD nNowMs)
{
    if (!m_pDecoder || !m_bPlaying)
        return false;
    SDecoder& d = *m_pDecoder;
    LONG nElapsed = ClampToLong(static_cast<DWORD>(nNowMs - m_nStartMs));
    // Late calls catch up: with pictures at 0, 40, 80, 120 and 160 and 130 ms elapsed, the first
    // four are decoded, only the one at 120 is drawn, and 160 waits.
    for (int nPicture = 0; nPicture < MAX_PICTURES_PER_SERVICE && !m_bEnded; ++nPicture)
    {
        if (!d.bNextValid)
        {
            if (!DecodeNext())
            {
                // The last picture stays its time; a movie cut short ends there, not at the
                // length its header announced.
                m_bEnded = true;
                // A last picture at 960 lasting 40 ms ends the movie at 1000; with no picture at
                // all it ends at once.
                m_nEndTime = d.nPictures > 0 ? d.nLastTime + d.nPictureMs : 0;
                break;
            }
            d.bNextValid = true;
        }
        // The picture stays in pNext with bNextValid set, so a later call does not decode it
        // again.
        if (d.nNextTime > nElapsed)
            break;
        // Due: it replaces an earlier due picture that was never drawn.
        MovieLib().av_frame_unref(d.pDue);
        // The move needs an empty target, hence the unref before it, and leaves pNext blank for
        // the decoder.
        MovieLib().av_frame_move_ref(d.pDue, d.pNext);
        d.bNextValid = false;
        d.bDueValid = true;
        d.nLastTime = d.nNextTime;
    }
    if (!d.bDueValid)
        return false;
    DrawPicture();
    MovieLib().av_frame_unref(d.pDue);
    d.bDueValid = false;
    // The sink gets the player's own buffer, which the next picture overwrites.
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
    // The scaler writes only inside the rectangle, so old pixels around it would remain. The
    // stored rectangle starts empty, which makes the first picture clear the frame as well.
    if (rc.left != d.drawn.left || rc.top != d.drawn.top || rc.right != d.drawn.right || rc.bottom != d.drawn.bottom)
    {
        FillBlack(m_aFrame); // the picture changed its size: clear what the old one covered
        d.drawn = rc;
    }
    int32_t nDrawWidth = rc.right - rc.left, nDrawHeight = rc.bottom - rc.top;
    // Returns the same context while sizes and format are unchanged; otherwise it frees the old
    // one, so the result must replace the stored pointer.
    d.pScaler = MovieLib().sws_getCachedContext(d.pScaler, pPicture->width, pPicture->height,
                                                static_cast<AVPixelFormat>(pPicture->format), nDrawWidth, nDrawHeight,
                                                AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.pScaler)
        return;
    // Starts at the rectangle's top-left pixel, 4 bytes a pixel; the other planes stay null
    // because BGRA has one.
    uint8_t* aDest[4] = {m_aFrame.data() + (static_cast<size_t>(rc.top) * MOVIE_FRAME_WIDTH + rc.left) * 4, nullptr,
                         nullptr, nullptr};
    // The stride is that of the full frame, so each row skips the borders beside the picture.
    int aDestStride[4] = {MOVIE_FRAME_WIDTH * 4, 0, 0, 0};
    MovieLib().sws_scale(d.pScaler, pPicture->data, pPicture->linesize, 0, pPicture->height, aDest, aDestStride);
}
