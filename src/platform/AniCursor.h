// Animated cursor files (".ani"): a RIFF "ACON" form holding an "anih" header, optional "rate"
// and "seq " chunks, and the frames, each a cursor or icon resource, inside a LIST "fram".
// The reader checks every size and count against the bytes it holds and fails cleanly; the writer
// makes the files of our data tree (32-bit frames with their mask).
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <string>
#include <vector>

// One picture of a cursor: top-down pixels, 0xAARRGGBB (blue, green, red, alpha bytes in memory).
struct SAniFrame
{
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nHotSpotX = 0;
    int32_t nHotSpotY = 0;
    std::vector<uint32_t> aPixels;
};

class CAniCursor
{
public:
    // Largest picture side and counts a file may hold; more is taken for a broken file.
    static constexpr int32_t MAX_SIDE = 256;
    static constexpr uint32_t MAX_FRAMES = 1024;
    static constexpr uint32_t MAX_STEPS = 4096;
    // The rates count in jiffies of 1/60 s.
    static constexpr uint32_t JIFFIES_PER_SECOND = 60;

    // Replaces what the cursor holds by the file's contents; on failure the cursor is left empty
    // and GetReadError says why.
    bool Read(const BYTE* pData, size_t nSize);
    bool ReadFile(const char* pPath);
    // The ".ani" bytes of the cursor; false when it holds no frame or its steps are inconsistent.
    bool Write(std::vector<BYTE>& aBytes) const;

    void Clear();
    const std::string& GetReadError() const { return m_readError; }

    // Building a cursor: frames, then the steps (frame index and rate in jiffies each).
    void AddFrame(const SAniFrame& frame) { m_aFrames.push_back(frame); }
    void AddStep(uint32_t nFrame, uint32_t nJiffies);
    void SetDefaultRate(uint32_t nJiffies) { m_nDefaultRate = nJiffies; }

    size_t GetFrameCount() const { return m_aFrames.size(); }
    const SAniFrame& GetFrame(size_t nIndex) const { return m_aFrames[nIndex]; }
    size_t GetStepCount() const { return m_aStepFrames.size(); }
    uint32_t GetStepFrame(size_t nStep) const { return m_aStepFrames[nStep]; }
    uint32_t GetStepRate(size_t nStep) const { return m_aStepRates[nStep]; }
    uint32_t GetDefaultRate() const { return m_nDefaultRate; }
    bool IsAnimated() const { return m_aStepFrames.size() > 1; }

    // The step shown nElapsed ms after the animation began (the sequence repeats).
    size_t GetStepAt(DWORD nElapsedMs) const;
    static DWORD JiffiesToMs(uint32_t nJiffies);

private:
    bool Fail(const char* pWhy);
    bool ReadHeader(const BYTE* pData, size_t nSize);
    bool ReadDwordChunk(const BYTE* pData, size_t nSize, std::vector<uint32_t>& aOut, const char* pName);
    bool ReadFrameList(const BYTE* pData, size_t nSize);
    bool ReadIconResource(const BYTE* pData, size_t nSize, SAniFrame& frame);
    bool ReadDib(const BYTE* pData, size_t nSize, SAniFrame& frame);
    bool FinishSteps(bool bHasRate, bool bHasSequence);

    std::vector<SAniFrame> m_aFrames;
    std::vector<uint32_t> m_aStepFrames;
    std::vector<uint32_t> m_aStepRates;
    uint32_t m_nDefaultRate = 0;
    // What the header announced, checked against the chunks that follow.
    uint32_t m_nHeaderFrames = 0;
    uint32_t m_nHeaderSteps = 0;
    std::string m_readError;
};
