// What the readers' fuzz targets share: a quiet log that still formats every line (a line about a
// broken file must not itself read past a text), and the input cut into a selector and the rest.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LOG_Open("/dev/null");
    LOG_SetThreshold(0);
    return 0;
}

// The input as a memory stream, as the readers see a file or a message.
inline void FUZZ_OpenStream(CFileStream& stream, const uint8_t* pData, size_t nSize)
{
    stream.OpenMemoryForRead(pData, static_cast<DWORD>(nSize));
}

// The first byte chooses what a target tries; the rest is the record.
struct SFuzzSelected
{
    BYTE nSelector = 0;
    const uint8_t* pData = nullptr;
    size_t nSize = 0;
};

inline bool FUZZ_Select(const uint8_t* pData, size_t nSize, SFuzzSelected& out)
{
    if (nSize == 0)
        return false;
    out.nSelector = pData[0];
    out.pData = pData + 1;
    out.nSize = nSize - 1;
    return true;
}

template <class TRecord> std::vector<BYTE> FUZZ_Written(TRecord& record)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    record.Write(out);
    return out.GetMemory();
}

// A record that read writes bytes that read again into a fresh record, which writes the same bytes:
// nothing a reader accepts is lost or changed on the way back out.
template <class TRecord, class TMake> void FUZZ_ExpectStableRewrite(TRecord& record, TMake makeFresh)
{
    const std::vector<BYTE> first = FUZZ_Written(record);
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    auto pCopy = makeFresh();
    if (!pCopy->Read(in) || in.GetPosition() != first.size() || FUZZ_Written(*pCopy) != first)
        __builtin_trap();
}
