// fuzz-libs: ui
// The local text file (UTF-16 blocks with their headers) into a manager of 64 blocks, from the block
// the first byte names: every block it fills can be looked up, by index and through a small tag
// index.
#include "FuzzInput.h"
#include "ui/LocalTextManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CLocalTextManager manager(64);
    CStrToIntMap tags;
    tags.Set("first", 0);
    tags.Set("last", 63);
    tags.Set("beyond", 64);
    manager.SetTextDefinitionMap(&tags);
    manager.ReadFromMemory(input.pData, input.nSize, static_cast<int8_t>(input.nSelector));
    volatile size_t nTotal = 0;
    for (int32_t i = -1; i <= manager.GetCapacity(); ++i)
        if (const CTextBlock* pBlock = manager.GetTextBlock(i))
            nTotal = nTotal + pBlock->GetTextString().size() + std::char_traits<char16_t>::length(pBlock->GetTag());
    for (const char* pTag : {"first", "last", "beyond", "missing"})
        manager.GetTextBlockByTag(pTag);
    return 0;
}
