// fuzz-libs: models
// Name-list texts as the data folder holds them: every section is drawn from in the generation's
// order, and every draw of a long list ends at the end of the text.
#include "FuzzInput.h"
#include "foundation/RandStream.h"
#include "persons/NameListFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    MATH_SeedRandomStream(0, input.nSelector + 1u);
    CNameListFile file;
    file.OpenText(std::string(reinterpret_cast<const char*>(input.pData), input.nSize));
    const bool bReject = (input.nSelector & 1) != 0;
    std::string name;
    for (const char* pHeader : {NAMELIST_PERSONAL_MALE, NAMELIST_PERSONAL_FEMALE, NAMELIST_FAMILY_MALE,
                                NAMELIST_FAMILY_FEMALE, NAMELIST_OTHER_MALE})
        if (file.Draw(pHeader, bReject, name) == CNameListFile::DRAW_NAME && name.size() >= NAMELIST_LINE_LIMIT)
            __builtin_trap();
    return 0;
}
