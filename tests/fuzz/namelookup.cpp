// fuzz-libs: shell
// The name lookup file ("cmn_data_mgl_lookup.txt") as the start-up reads it: every name section is
// walked whole and every message kind's sub-section looked up, and every name handed out lies
// within the text and within the reader's line limit.
#include "FuzzInput.h"
#include "shell/NameLookupFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    const std::string text(reinterpret_cast<const char*>(input.pData), input.nSize);
    CNameLookupFile file;
    file.OpenText(text);
    file.CheckVersion("unknown version\n");
    size_t nNames = 0;
    for (ENameSection eSection :
         {NAME_SECTION_CITY, NAME_SECTION_NATION, NAME_SECTION_PERSON, NAME_SECTION_SPECIALITEM})
        file.ForEachName(eSection,
                         [&](const std::string& name, int32_t)
                         {
                             if (name.size() > NAME_LOOKUP_LINE_LIMIT || name.size() > text.size())
                                 __builtin_trap();
                             // A scan ends with the text: never more entries than its lines.
                             if (++nNames > text.size())
                                 __builtin_trap();
                             return true;
                         });
    int32_t nIndex = 0;
    for (int32_t nKind = -1; nKind <= NUM_EVENT_MESSAGE_KINDS; ++nKind)
        file.FindEventMessage(nKind, static_cast<int32_t>(input.nSelector) - 1, nIndex);
    return 0;
}
