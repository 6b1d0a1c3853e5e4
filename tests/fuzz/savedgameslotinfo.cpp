// fuzz-libs: dialogs
// A saved game's slot description as the load and save dialogs read it from the profile folder: a
// description that reads writes again to bytes that read the same.
#include "dialogs/SavedGameSlotInfo.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CSavedGameSlotInfo info;
    if (!info.Read(stream))
        return 0;
    CSavedGameSlotInfo copy(info);
    volatile int32_t nLength = copy.m_strSlotName.GetLength() + copy.m_wstrRulerName.GetLength();
    (void)nLength;
    FUZZ_ExpectStableRewrite(info, [] { return std::make_unique<CSavedGameSlotInfo>(); });
    return 0;
}
