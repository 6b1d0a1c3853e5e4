// fuzz-libs: models
// The unit-type file and its records: the first byte chooses the whole table or one record. What
// reads is looked up by civilization and unit type and written again unchanged.
#include "FuzzInput.h"
#include "units/UnitTypeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    if (input.nSelector & 1)
    {
        CUnitType type;
        if (type.Read(stream))
            FUZZ_ExpectStableRewrite(type, [] { return std::make_unique<CUnitType>(); });
        return 0;
    }
    auto pTable = std::make_unique<CUnitTypeTable>();
    if (!pTable->Read(stream))
        return 0;
    for (int32_t nCivilization = 0; nCivilization <= 10; ++nCivilization)
        for (int32_t nType = -1; nType <= 10; ++nType)
            if (const CUnitType* pType = pTable->Find(nCivilization, nType))
                pType->m_strName.GetLength();
    return 0;
}
