// fuzz-libs: models
// The unit-group record of an army's set-up and of a campaign army: a record that reads is copied
// and written again unchanged.
#include "FuzzInput.h"
#include "units/UnitGroupInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CUnitGroupInfo group;
    if (!group.Read(stream))
        return 0;
    CUnitGroupInfo copy;
    copy = group;
    if (FUZZ_Written(copy) != FUZZ_Written(group))
        __builtin_trap();
    FUZZ_ExpectStableRewrite(group, [] { return std::make_unique<CUnitGroupInfo>(); });
    return 0;
}
