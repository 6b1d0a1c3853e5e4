// fuzz-libs: shell
// Start-up's small files, chosen by the first byte: the input parameters (text) and the text-tag
// index, which the program reads from a file only (written here into the working folder).
#include "FuzzInput.h"
#include "shell/InputParams.h"
#include "shell/TextStartup.h"

#include <cstdio>
#include <string>

namespace
{
void ReadTagIndex(const SFuzzSelected& input)
{
    const char* pPath = "fuzz_text_defs.map";
    FILE* pFile = fopen(pPath, "wb");
    if (!pFile)
        return;
    fwrite(input.pData, 1, input.nSize, pFile);
    fclose(pFile);
    CStrToIntMap tags;
    GAME_ReadTextDefinitions(tags, pPath);
    int32_t nIndex = 0;
    for (const auto& [tag, nValue] : tags)
        if (!tags.Get(tag.c_str(), nIndex) || nIndex != nValue)
            __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    if (input.nSelector % 2 == 0)
    {
        CInputParams params;
        params.ReadText(std::string(reinterpret_cast<const char*>(input.pData), input.nSize).c_str());
    }
    else
        ReadTagIndex(input);
    return 0;
}
