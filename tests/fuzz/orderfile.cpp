// fuzz-libs: battle_model
// The runner's order file: a text either fails to read and leaves the list empty, or reads into
// records that write out, read back into as many records and write the same bytes again.
#include "FuzzInput.h"
#include "battle/BattleOrderFile.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    COrderInfoList list;
    if (!CBattleOrderFile::Parse(std::string_view(reinterpret_cast<const char*>(pData), nSize), list))
    {
        if (!list.IsEmpty())
            __builtin_trap();
        return 0;
    }
    std::string first;
    if (!CBattleOrderFile::Format(list, first))
        __builtin_trap();
    COrderInfoList again;
    std::string second;
    if (!CBattleOrderFile::Parse(first, again) || again.GetCount() != list.GetCount() ||
        !CBattleOrderFile::Format(again, second) || second != first)
        __builtin_trap();
    return 0;
}
