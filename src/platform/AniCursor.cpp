/*
 * Turns the bytes of an animated cursor into top-down 32-bit frames plus a list of steps, and
 * turns such a cursor back into bytes. Reading walks the RIFF chunks once: the header comes first
 * because its counts decide how long the rate and sequence chunks must be and how many frames are
 * taken, and the steps are completed after the walk. The helpers that decode chunks leave a reason
 * in the shared error text, and the outer read then empties the cursor and keeps that reason.
 * Writing needs at least one frame and one step, and builds each chunk with a size field that is
 * filled in once its body is complete. Playback maps elapsed time to a step by adding up the
 * rates, each converted to milliseconds.
 */
#include "platform/AniCursor.h"

#include "platform/File.h"

#include <algorithm>
#include <cstring>

namespace
{
// Nine 32-bit words; the writer emits exactly this many, and the reader accepts a longer header
// but not a shorter one.
constexpr uint32_t ANIH_SIZE = 36;
constexpr uint32_t ANI_FLAG_ICON = 0x1;     // the frames are cursor or icon resources
constexpr uint32_t ANI_FLAG_SEQUENCE = 0x2; // a "seq " chunk orders the steps
// A four-byte tag followed by a 32-bit body size; the size does not count these eight bytes.
constexpr size_t CHUNK_HEADER = 8;
constexpr size_t ICON_DIR_SIZE = 6;
constexpr size_t ICON_ENTRY_SIZE = 16;
constexpr uint32_t BITMAP_HEADER_SIZE = 40;
constexpr uint16_t ICON_TYPE_ICON = 1;
constexpr uint16_t ICON_TYPE_CURSOR = 2;
// The largest file we read whole: far beyond any cursor, small enough to hold in memory.
constexpr int64_t MAX_FILE_SIZE = 64 * 1024 * 1024;

// Builds the value byte by byte, low byte first, so neither the alignment of the pointer nor the
// byte order of the machine matters. The caller must have checked that the bytes exist.
uint16_t Get16(const BYTE* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Get32(const BYTE* p)
{
    // Each byte is widened to unsigned before its shift; a plain int would have its sign bit
    // reached by the shift of 24.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
// Compares exactly four bytes without a terminator, which is why three-letter tags carry a
// trailing space, as in "seq ". The caller must guarantee four readable bytes.
bool IsTag(const BYTE* p, const char* pTag)
{
    return std::memcmp(p, pTag, 4) == 0;
}

// Keeps the low 16 bits of the value and drops the rest, low byte first. Put32 relies on this
// order when it writes its low half before its high half.
void Put16(std::vector<BYTE>& a, uint32_t n)
{
    a.push_back(static_cast<BYTE>(n));
    a.push_back(static_cast<BYTE>(n >> 8));
}
void Put32(std::vector<BYTE>& a, uint32_t n)
{
    Put16(a, n & 0xFFFF);
    Put16(a, n >> 16);
}
void PutTag(std::vector<BYTE>& a, const char* pTag)
{
    a.insert(a.end(), pTag, pTag + 4);
}
// Writes the size of the chunk whose size field is at nSizeAt, and the pad byte RIFF wants.
void EndChunk(std::vector<BYTE>& a, size_t nSizeAt)
{
    // The size counts the body only. For the header chunk the size field stands at 16 and the data
    // then ends at 56, so 56 - 16 - 4 gives 36.
    uint32_t nSize = static_cast<uint32_t>(a.size() - nSizeAt - 4);
    for (int i = 0; i < 4; ++i)
        a[nSizeAt + i] = static_cast<BYTE>(nSize >> (8 * i));
    // The pad byte is added after the size was computed, so the chunk's own size leaves it out,
    // while an enclosing chunk that is ended later counts it.
    if (nSize & 1)
        a.push_back(0);
}
// Starts a chunk with a size of 0 and returns where that size field lies, for EndChunk to fill in.
// An index is returned because a pointer would dangle once the vector grows.
size_t BeginChunk(std::vector<BYTE>& a, const char* pTag)
{
    PutTag(a, pTag);
    size_t nSizeAt = a.size();
    Put32(a, 0);
    return nSizeAt;
}

size_t RowStride(int32_t nWidth, uint32_t nBits)
{
    // Rows are padded to whole 32-bit words. A 1-bit row of 33 pixels gives (33 + 31) / 32 = 2
    // words, so 8 bytes; a 24-bit row of 5 pixels needs 15 bytes and takes 16.
    return ((static_cast<size_t>(nWidth) * nBits + 31) / 32) * 4;
}

// Walks the chunks of a RIFF body; false when a chunk claims more bytes than are left.
template <typename Visit> bool ForEachChunk(const BYTE* pData, size_t nSize, Visit visit)
{
    size_t nPos = 0;
    // The position never passes the size, so this subtraction cannot wrap. A tail shorter than a
    // chunk header is ignored and does not count as an error.
    while (nSize - nPos >= CHUNK_HEADER)
    {
        const BYTE* pChunk = pData + nPos;
        size_t nChunk = Get32(pChunk + 4);
        // Compares with the bytes left after the header rather than adding the claimed size to the
        // position, so a huge size cannot overflow the test.
        if (nChunk > nSize - nPos - CHUNK_HEADER)
            return false;
        // A visitor that returns false also ends the walk with false. Callers tell this from an
        // overrun by whether an error text was set.
        if (!visit(pChunk, pChunk + CHUNK_HEADER, nChunk))
            return false;
        // A 5-byte chunk at position 0 ends at 13, and its pad byte moves the next chunk to 14.
        nPos += CHUNK_HEADER + nChunk;
        if ((nChunk & 1) && nPos < nSize)
            ++nPos; // the pad byte; a file may end without it
    }
    return true;
}
} // namespace

// Also wipes the error text, so a failure message must be stored after this call, as Fail does.
void CAniCursor::Clear()
{
    m_aFrames.clear();
    m_aStepFrames.clear();
    m_aStepRates.clear();
    m_nDefaultRate = 0;
    m_nHeaderFrames = 0;
    m_nHeaderSteps = 0;
    m_readError.clear();
}

// Both lists grow together, because a step is one index into each. The frame index is not checked
// here; Write refuses a cursor whose step names a frame it does not hold.
void CAniCursor::AddStep(uint32_t nFrame, uint32_t nJiffies)
{
    m_aStepFrames.push_back(nFrame);
    m_aStepRates.push_back(nJiffies);
}

bool CAniCursor::Fail(const char* pWhy)
{
    // The text is copied before Clear because the pointer may lead into m_readError itself, which
    // Clear empties.
    std::string why = pWhy;
    Clear();
    m_readError = why;
    return false;
}

bool CAniCursor::ReadFile(const char* pPath)
{
    Clear();
    HANDLE hFile = PLAT_OpenFile(pPath, FILEOPEN_READ_EXISTING);
    if (hFile == INVALID_HANDLE_VALUE)
        return Fail("the file cannot be opened");
    int64_t nSize = PLAT_GetFileSize(hFile);
    // The upper limit also guarantees that the size fits the DWORD passed to the read call below.
    if (nSize < 0 || nSize > MAX_FILE_SIZE)
    {
        PLAT_CloseFile(hFile);
        return Fail("the file's size cannot be read or is too large");
    }
    std::vector<BYTE> aBytes(static_cast<size_t>(nSize));
    DWORD nRead = 0;
    // An empty file skips the read call, since an empty vector may have no buffer. It passes the
    // count test with 0 == 0 and is then refused by Read as too short.
    bool bRead = aBytes.empty() || PLAT_ReadFile(hFile, aBytes.data(), static_cast<DWORD>(nSize), &nRead);
    PLAT_CloseFile(hFile);
    if (!bRead || nRead != aBytes.size())
        return Fail("the file cannot be read");
    return Read(aBytes.data(), aBytes.size());
}

bool CAniCursor::Read(const BYTE* pData, size_t nSize)
{
    Clear();
    if (!pData || nSize < 12)
        return Fail("shorter than a RIFF header");
    if (!IsTag(pData, "RIFF") || !IsTag(pData + 8, "ACON"))
        return Fail("not a RIFF ACON file");
    size_t nRiff = Get32(pData + 4);
    // The RIFF size counts everything after the first eight bytes, including the four of the
    // "ACON" tag, hence the minimum of 4. Bytes in the buffer beyond that size are not looked at.
    if (nRiff < 4 || nRiff > nSize - 8)
        return Fail("the RIFF size is larger than the file");

    // These flags reject duplicates and, after the walk, tell which chunks were present. The
    // sequence flag in the header is not consulted: a "seq " chunk counts whenever it is there.
    bool bHeader = false, bFrames = false, bRate = false, bSequence = false;
    const char* pProblem = nullptr;
    bool bChunksFit =
        ForEachChunk(pData + 12, nRiff - 4,
                     [&](const BYTE* pChunk, const BYTE* pBody, size_t nBody)
                     {
                         if (IsTag(pChunk, "anih"))
                         {
                             if (bHeader)
                                 return (pProblem = "two anih chunks"), false;
                             bHeader = true;
                             return ReadHeader(pBody, nBody);
                         }
                         // Rates, sequence and frames are all checked against the header's counts,
                         // which are still 0 until it has been read, so none of them may come
                         // before it.
                         if (!bHeader && (IsTag(pChunk, "rate") || IsTag(pChunk, "seq ") || IsTag(pChunk, "LIST")))
                         {
                             // Skip lists that are not frames (names, authors) wherever they stand.
                             if (IsTag(pChunk, "LIST") && nBody >= 4 && !IsTag(pBody, "fram"))
                                 return true;
                             return (pProblem = "a chunk before the anih header"), false;
                         }
                         if (IsTag(pChunk, "rate"))
                         {
                             if (bRate)
                                 return (pProblem = "two rate chunks"), false;
                             bRate = true;
                             // The chunk fills the member directly; a failure later in the walk
                             // still leaves no half-read cursor, because each failing exit below
                             // goes through Fail.
                             return ReadDwordChunk(pBody, nBody, m_aStepRates, "rate");
                         }
                         if (IsTag(pChunk, "seq "))
                         {
                             if (bSequence)
                                 return (pProblem = "two seq chunks"), false;
                             bSequence = true;
                             return ReadDwordChunk(pBody, nBody, m_aStepFrames, "seq");
                         }
                         if (IsTag(pChunk, "LIST") && nBody >= 4 && IsTag(pBody, "fram"))
                         {
                             if (bFrames)
                                 return (pProblem = "two frame lists"), false;
                             bFrames = true;
                             // The list body starts with its "fram" tag, so the frame chunks begin
                             // four bytes in.
                             return ReadFrameList(pBody + 4, nBody - 4);
                         }
                         return true; // chunks we do not use
                     });
    // The specific reasons are tested first. A refusing visitor also makes bChunksFit false, so
    // testing that first would report every such refusal as a chunk running past the end.
    if (pProblem)
        return Fail(pProblem);
    if (!m_readError.empty())
        return Fail(std::string(m_readError).c_str());
    if (!bChunksFit)
        return Fail("a chunk runs past the end of the file");
    if (!bHeader)
        return Fail("no anih header");
    if (!bFrames)
        return Fail("no frame list");
    return FinishSteps(bRate, bSequence);
}

bool CAniCursor::ReadHeader(const BYTE* pData, size_t nSize)
{
    // Two sizes must reach the minimum: the length of the chunk and the size word stored at the
    // start of the header itself.
    if (nSize < ANIH_SIZE || Get32(pData) < ANIH_SIZE)
        return Fail("the anih header is too short");
    m_nHeaderFrames = Get32(pData + 4);
    m_nHeaderSteps = Get32(pData + 8);
    m_nDefaultRate = Get32(pData + 28);
    uint32_t nFlags = Get32(pData + 32);
    // Bounding both counts here bounds the rate and step lists and the number of frames decoded
    // later.
    if (m_nHeaderFrames == 0 || m_nHeaderFrames > MAX_FRAMES)
        return Fail("the frame count is out of range");
    if (m_nHeaderSteps == 0 || m_nHeaderSteps > MAX_STEPS)
        return Fail("the step count is out of range");
    if (!(nFlags & ANI_FLAG_ICON))
        return Fail("the frames are not cursor resources");
    return true;
}

bool CAniCursor::ReadDwordChunk(const BYTE* pData, size_t nSize, std::vector<uint32_t>& aOut, const char* pName)
{
    // A header with 10 steps needs exactly 40 bytes. Since this holds for rates and sequence
    // alike, the two lists end up equally long.
    if (nSize != static_cast<size_t>(m_nHeaderSteps) * 4)
    {
        // Only the text is set here; Read sees it after the walk and empties the cursor.
        m_readError = std::string("the ") + pName + " chunk does not hold one entry per step";
        return false;
    }
    aOut.clear();
    for (size_t i = 0; i < m_nHeaderSteps; ++i)
        aOut.push_back(Get32(pData + 4 * i));
    return true;
}

bool CAniCursor::ReadFrameList(const BYTE* pData, size_t nSize)
{
    bool bFit = ForEachChunk(pData, nSize,
                             [&](const BYTE* pChunk, const BYTE* pBody, size_t nBody)
                             {
                                 if (!IsTag(pChunk, "icon"))
                                     return true;
                                 // Tested before the frame is decoded, so a file cannot make the
                                 // reader hold more frames than its header announced.
                                 if (m_aFrames.size() >= m_nHeaderFrames)
                                     return (m_readError = "more frames than the header announces"), false;
                                 SAniFrame frame;
                                 if (!ReadIconResource(pBody, nBody, frame))
                                     return false;
                                 m_aFrames.push_back(std::move(frame));
                                 return true;
                             });
    // An empty error text means that no frame was refused, so the walk itself must have stopped at
    // a chunk too large for the list.
    if (!bFit && m_readError.empty())
        m_readError = "a frame runs past the end of its list";
    if (bFit && m_aFrames.size() != m_nHeaderFrames)
    {
        m_readError = "fewer frames than the header announces";
        return false;
    }
    return bFit;
}

bool CAniCursor::ReadIconResource(const BYTE* pData, size_t nSize, SAniFrame& frame)
{
    if (nSize < ICON_DIR_SIZE + ICON_ENTRY_SIZE)
        return (m_readError = "a frame is shorter than its directory"), false;
    uint16_t nType = Get16(pData + 2);
    uint16_t nImages = Get16(pData + 4);
    if (Get16(pData) != 0 || (nType != ICON_TYPE_ICON && nType != ICON_TYPE_CURSOR) || nImages == 0)
        return (m_readError = "a frame is not a cursor or icon resource"), false;
    // The whole directory must fit even though only its first entry is used.
    if (ICON_DIR_SIZE + ICON_ENTRY_SIZE * static_cast<size_t>(nImages) > nSize)
        return (m_readError = "a frame's directory runs past the frame"), false;
    // The first picture of the directory is the one shown.
    const BYTE* pEntry = pData + ICON_DIR_SIZE;
    size_t nBytes = Get32(pEntry + 8);
    size_t nOffset = Get32(pEntry + 12);
    // The offset counts from the start of the resource. Testing it first keeps the subtraction
    // from wrapping: in a 100-byte frame with offset 22, at most 78 bytes of picture are accepted.
    if (nOffset > nSize || nBytes > nSize - nOffset)
        return (m_readError = "a frame's picture runs past the frame"), false;
    static const BYTE PNG_SIGNATURE[4] = {0x89, 'P', 'N', 'G'};
    if (nBytes >= 4 && std::memcmp(pData + nOffset, PNG_SIGNATURE, 4) == 0)
        return (m_readError = "a frame is a PNG picture, which is not read"), false;
    if (!ReadDib(pData + nOffset, nBytes, frame)) // its own header gives the size
        return false;
    // Only cursor entries hold a hot spot in these two fields; in an icon entry they mean
    // something else, so an icon gets its centre, 16,16 for a 32 by 32 picture.
    if (nType == ICON_TYPE_CURSOR)
    {
        frame.nHotSpotX = Get16(pEntry + 4);
        frame.nHotSpotY = Get16(pEntry + 6);
    }
    else
    {
        frame.nHotSpotX = frame.nWidth / 2;
        frame.nHotSpotY = frame.nHeight / 2;
    }
    // A hot spot outside the picture is put on its edge.
    frame.nHotSpotX = std::min(frame.nHotSpotX, frame.nWidth - 1);
    frame.nHotSpotY = std::min(frame.nHotSpotY, frame.nHeight - 1);
    return true;
}

// Decodes an uncompressed bitmap whose header is followed by the palette, the colour rows and the
// 1-bit mask rows. It fills the frame's size and pixels, while the hot spot is left to the caller,
// which needs that size to limit it.
bool CAniCursor::ReadDib(const BYTE* pData, size_t nSize, SAniFrame& frame)
{
    if (nSize < BITMAP_HEADER_SIZE)
        return (m_readError = "a frame's bitmap header is cut short"), false;
    size_t nHeader = Get32(pData);
    int32_t nWidth = static_cast<int32_t>(Get32(pData + 4));
    int32_t nDoubleHeight = static_cast<int32_t>(Get32(pData + 8));
    uint32_t nBits = Get16(pData + 14);
    uint32_t nCompression = Get32(pData + 16);
    uint32_t nColoursUsed = Get32(pData + 32);
    if (nHeader < BITMAP_HEADER_SIZE || nHeader > nSize)
        return (m_readError = "a frame's bitmap header size is wrong"), false;
    if (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 24 && nBits != 32)
        return (m_readError = "a frame has an unknown colour depth"), false;
    if (nCompression != 0)
        return (m_readError = "a frame is compressed"), false;
    // The stored height covers the colour rows and the mask rows together, so 64 means a picture
    // 32 high. Negative heights fail the test below.
    int32_t nHeight = nDoubleHeight / 2;
    if (nWidth < 1 || nWidth > MAX_SIDE || nDoubleHeight < 2 || nHeight > MAX_SIDE)
        return (m_readError = "a frame's size is out of range"), false;

    size_t nPalette = 0;
    if (nBits <= 8)
    {
        // A stored count of 0 means the full palette for the depth, such as 16 entries at 4 bits.
        // Deeper pictures keep a palette size of 0, and their pixels follow the header directly.
        nPalette = nColoursUsed ? nColoursUsed : (1u << nBits);
        if (nPalette > (1u << nBits))
            return (m_readError = "a frame's palette is too large"), false;
    }
    size_t nColourOffset = nHeader;
    size_t nPixelOffset = nColourOffset + 4 * nPalette;
    size_t nColourStride = RowStride(nWidth, nBits);
    size_t nMaskStride = RowStride(nWidth, 1);
    size_t nColourBytes = nColourStride * static_cast<size_t>(nHeight);
    size_t nMaskBytes = nMaskStride * static_cast<size_t>(nHeight);
    if (nPixelOffset > nSize || nColourBytes > nSize - nPixelOffset)
        return (m_readError = "a frame's pixels run past the frame"), false;
    // The check above ensures that neither subtraction wraps. Only 32-bit pictures may lack the
    // mask, since they can carry transparency in their fourth byte.
    bool bHasMask = nMaskBytes <= nSize - nPixelOffset - nColourBytes;
    if (!bHasMask && nBits != 32)
        return (m_readError = "a frame's mask runs past the frame"), false;

    const BYTE* pPalette = pData + nColourOffset;
    const BYTE* pPixels = pData + nPixelOffset;
    const BYTE* pMask = pPixels + nColourBytes;
    frame.nWidth = nWidth;
    frame.nHeight = nHeight;
    frame.aPixels.assign(static_cast<size_t>(nWidth) * nHeight, 0);
    bool bAnyAlpha = false;
    for (int32_t y = 0; y < nHeight; ++y)
    {
        const BYTE* pRow = pPixels + nColourStride * static_cast<size_t>(nHeight - 1 - y); // rows are bottom-up
        for (int32_t x = 0; x < nWidth; ++x)
        {
            // Pixels of 24 bits or fewer start opaque but do not set bAnyAlpha, so the mask still
            // decides about them.
            uint32_t b, g, r, a = 0xFF;
            if (nBits == 32 || nBits == 24)
            {
                const BYTE* p = pRow + x * (nBits / 8);
                b = p[0], g = p[1], r = p[2];
                // One nonzero alpha byte anywhere makes the whole picture use its own alpha, and
                // the mask is then ignored.
                if (nBits == 32)
                    a = p[3], bAnyAlpha = bAnyAlpha || a != 0;
            }
            else
            {
                uint32_t nBitPos = static_cast<uint32_t>(x) * nBits;
                // Pixels are packed from the high bits down. At 4 bits, x = 2 starts at bit 8 and
                // takes the upper half of byte 1 with a shift of 4; x = 3 takes the lower half
                // with a shift of 0.
                uint32_t nIndex = (pRow[nBitPos / 8] >> (8 - nBits - nBitPos % 8)) & ((1u << nBits) - 1);
                // A palette may be shorter than the depth allows, so an index can lie beyond it
                // and would read pixel data as a colour.
                if (nIndex >= nPalette)
                    return (m_readError = "a frame uses a colour outside its palette"), false;
                b = pPalette[4 * nIndex], g = pPalette[4 * nIndex + 1], r = pPalette[4 * nIndex + 2];
            }
            frame.aPixels[static_cast<size_t>(y) * nWidth + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Without alpha of its own the mask decides: a set mask bit is transparent (the inverting
    // pixels of monochrome cursors cannot be shown in colour and become transparent too).
    if (!bAnyAlpha && bHasMask)
    {
        for (int32_t y = 0; y < nHeight; ++y)
        {
            const BYTE* pRow = pMask + nMaskStride * static_cast<size_t>(nHeight - 1 - y);
            for (int32_t x = 0; x < nWidth; ++x)
            {
                uint32_t& pixel = frame.aPixels[static_cast<size_t>(y) * nWidth + x];
                bool bTransparent = (pRow[x / 8] >> (7 - x % 8)) & 1;
                // The OR is needed for 32-bit pictures whose alpha was 0 throughout; without it
                // their visible pixels would stay transparent.
                pixel = bTransparent ? 0 : (pixel | 0xFF000000u);
            }
        }
    }
    else if (!bAnyAlpha)
    {
        // Reached only by a 32-bit picture with neither alpha nor mask; it is shown opaque, as it
        // would otherwise be invisible.
        for (uint32_t& pixel : frame.aPixels)
            pixel |= 0xFF000000u;
    }
    return true;
}

// Runs after the whole walk because the sequence may stand before the frame list, so its indices
// can only be checked once every frame is loaded. On success each step has one frame index and one
// rate.
bool CAniCursor::FinishSteps(bool bHasRate, bool bHasSequence)
{
    if (bHasSequence)
    {
        for (uint32_t nFrame : m_aStepFrames)
            if (nFrame >= m_aFrames.size())
                return Fail("the sequence names a frame that does not exist");
    }
    else
    {
        // Without a sequence the frames are shown once each, in order.
        if (m_nHeaderSteps != m_nHeaderFrames)
            return Fail("without a sequence the step count must be the frame count");
        for (uint32_t i = 0; i < m_nHeaderFrames; ++i)
            m_aStepFrames.push_back(i);
    }
    if (!bHasRate)
        m_aStepRates.assign(m_aStepFrames.size(), m_nDefaultRate);
    return true;
}

// Rounds down, so 1 jiffy gives 16 ms and 10 give 166. The product is formed in 64 bits and capped
// at the largest DWORD.
DWORD CAniCursor::JiffiesToMs(uint32_t nJiffies)
{
    // A rate of 0 would freeze the time line; it counts as one jiffy.
    uint64_t nMs = (static_cast<uint64_t>(std::max<uint32_t>(nJiffies, 1)) * 1000) / JIFFIES_PER_SECOND;
    return static_cast<DWORD>(std::min<uint64_t>(nMs, 0xFFFFFFFFu));
}

size_t CAniCursor::GetStepAt(DWORD nElapsedMs) const
{
    // With fewer than two steps there is nothing to choose, and an empty list would make the cycle
    // 0 and the modulo below a division by zero.
    if (m_aStepRates.size() < 2)
        return 0;
    uint64_t nCycle = 0;
    for (uint32_t nRate : m_aStepRates)
        nCycle += JiffiesToMs(nRate);
    // With rates of 6 and 3 jiffies the steps last 100 and 50 ms, a cycle of 150. At 420 ms the
    // remainder is 120; taking off the first 100 leaves 20, which falls in step 1.
    uint64_t nTime = nElapsedMs % nCycle;
    for (size_t i = 0; i < m_aStepRates.size(); ++i)
    {
        uint64_t nStep = JiffiesToMs(m_aStepRates[i]);
        if (nTime < nStep)
            return i;
        nTime -= nStep;
    }
    return m_aStepRates.size() - 1;
}

bool CAniCursor::Write(std::vector<BYTE>& aBytes) const
{
    aBytes.clear();
    // All checks come before the first byte is written, so a refused cursor leaves the output
    // empty. The list lengths must match because rates and sequence are written under one step
    // count.
    if (m_aFrames.empty() || m_aStepFrames.empty() || m_aStepFrames.size() != m_aStepRates.size())
        return false;
    for (uint32_t nFrame : m_aStepFrames)
        if (nFrame >= m_aFrames.size())
            return false;
    for (const SAniFrame& frame : m_aFrames)
        if (frame.nWidth < 1 || frame.nWidth > MAX_SIDE || frame.nHeight < 1 || frame.nHeight > MAX_SIDE ||
            frame.aPixels.size() != static_cast<size_t>(frame.nWidth) * frame.nHeight)
            return false;

    PutTag(aBytes, "RIFF");
    // A placeholder for the RIFF size at position 4, filled in by the last EndChunk call.
    Put32(aBytes, 0);
    PutTag(aBytes, "ACON");
    size_t nAt = BeginChunk(aBytes, "anih");
    // The counts come from the lists themselves, not from the header values of an earlier read, so
    // a cursor built by hand is written the same way. The sequence flag is always set because a
    // "seq " chunk is always written.
    uint32_t aHeader[9] = {ANIH_SIZE,
                           static_cast<uint32_t>(m_aFrames.size()),
                           static_cast<uint32_t>(m_aStepFrames.size()),
                           0,
                           0,
                           0,
                           0,
                           m_nDefaultRate,
                           ANI_FLAG_ICON | ANI_FLAG_SEQUENCE};
    for (uint32_t n : aHeader)
        Put32(aBytes, n);
    EndChunk(aBytes, nAt);
    nAt = BeginChunk(aBytes, "rate");
    for (uint32_t n : m_aStepRates)
        Put32(aBytes, n);
    EndChunk(aBytes, nAt);
    nAt = BeginChunk(aBytes, "seq ");
    for (uint32_t n : m_aStepFrames)
        Put32(aBytes, n);
    EndChunk(aBytes, nAt);

    // The list keeps its own position because nAt is reused for each frame inside it.
    size_t nListAt = BeginChunk(aBytes, "LIST");
    PutTag(aBytes, "fram");
    for (const SAniFrame& frame : m_aFrames)
    {
        size_t nColourBytes = static_cast<size_t>(frame.nWidth) * 4 * frame.nHeight;
        size_t nMaskStride = RowStride(frame.nWidth, 1);
        // A 32 by 32 frame takes 40 + 4096 + 128 = 4264 bytes: the header, the colour rows and the
        // mask rows of 4 bytes each.
        uint32_t nImage = static_cast<uint32_t>(BITMAP_HEADER_SIZE + nColourBytes + nMaskStride * frame.nHeight);
        nAt = BeginChunk(aBytes, "icon");
        Put16(aBytes, 0);
        Put16(aBytes, ICON_TYPE_CURSOR);
        Put16(aBytes, 1);
        aBytes.push_back(static_cast<BYTE>(frame.nWidth & 0xFF)); // 256 is written as 0
        aBytes.push_back(static_cast<BYTE>(frame.nHeight & 0xFF));
        aBytes.push_back(0);
        aBytes.push_back(0);
        Put16(aBytes, static_cast<uint32_t>(frame.nHotSpotX));
        Put16(aBytes, static_cast<uint32_t>(frame.nHotSpotY));
        Put32(aBytes, nImage);
        // The picture follows the directory and its single entry directly, at offset 22.
        Put32(aBytes, ICON_DIR_SIZE + ICON_ENTRY_SIZE);
        // The height is doubled to count the mask rows, and the fourth word packs one plane in its
        // low half and 32 bits per pixel in its high half, where ReadDib finds the depth at offset
        // 14.
        uint32_t aInfo[10] = {BITMAP_HEADER_SIZE,
                              static_cast<uint32_t>(frame.nWidth),
                              static_cast<uint32_t>(2 * frame.nHeight),
                              1 | (32u << 16),
                              0,
                              0,
                              0,
                              0,
                              0,
                              0};
        for (uint32_t n : aInfo)
            Put32(aBytes, n);
        // Frames are held top-down but stored bottom-up, so the last row goes first. The mask rows
        // below follow the same order.
        for (int32_t y = frame.nHeight - 1; y >= 0; --y)
            for (int32_t x = 0; x < frame.nWidth; ++x)
                Put32(aBytes, frame.aPixels[static_cast<size_t>(y) * frame.nWidth + x]);
        for (int32_t y = frame.nHeight - 1; y >= 0; --y)
        {
            std::vector<BYTE> aRow(nMaskStride, 0);
            // Only an alpha of exactly 0 sets the mask bit. A wholly transparent frame offers
            // ReadDib no alpha to find, and these bits are what keep it transparent when read
            // back.
            for (int32_t x = 0; x < frame.nWidth; ++x)
                if ((frame.aPixels[static_cast<size_t>(y) * frame.nWidth + x] >> 24) == 0)
                    aRow[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            aBytes.insert(aBytes.end(), aRow.begin(), aRow.end());
        }
        EndChunk(aBytes, nAt);
    }
    // Inner chunks are ended before outer ones, so the list size covers all frames and the RIFF
    // size, written last, covers everything after its own field.
    EndChunk(aBytes, nListAt);
    EndChunk(aBytes, 4);
    return true;
}
