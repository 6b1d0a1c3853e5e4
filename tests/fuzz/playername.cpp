// fuzz-libs: lobby_records
// The player-name file as it lies on the disk: a name read is one the name field takes, and is
// written back as the same bytes.
#include "FuzzInput.h"
#include "lobby/PlayerNameFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    uint32_t nVersion = 0;
    std::u16string name;
    if (!CPlayerNameFile::ReadPlayerName(stream, nVersion, name))
    {
        if (!name.empty())
            __builtin_trap();
        return 0;
    }
    if (name.size() > static_cast<size_t>(PLAYER_NAME_MAX_CHARS))
        __builtin_trap();
    for (char16_t ch : name)
        if (!CPlayerNameFile::IsNameChar(ch))
            __builtin_trap();
    CFileStream written;
    written.OpenMemoryForWrite();
    if (!CPlayerNameFile::WritePlayerName(written, nVersion, name))
        __builtin_trap();
    const std::vector<BYTE>& bytes = written.GetMemory();
    if (bytes.size() > nSize || !std::equal(bytes.begin(), bytes.end(), pData))
        __builtin_trap();
    return 0;
}
