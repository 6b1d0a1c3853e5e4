// fuzz-libs: foundation
// Nearest-vertex tables (".tbl"), bound to a small path map of 1 to 8 x 1 to 8 cells chosen by the
// first byte, and unbound.
#include "FuzzInput.h"
#include "foundation/PathMapInformation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    const int32_t cx = 1 + input.nSelector % 8;
    const int32_t cy = 1 + input.nSelector / 8 % 8;
    CPathMapInformation map;
    map.Init(cx * 10, cy * 10, 10, 10, 1, 1, 0, "", 0.0, 0.0);
    CNearbyVertexTable& table = map.GetNearbyVertices();
    table.Allocate(&map);
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    if (table.Read(stream))
    {
        volatile int32_t nSum = 0;
        for (int32_t i = -1; i <= table.GetCount(); ++i)
            nSum = nSum + table.GetEntry(i);
        FUZZ_Written(table);
    }
    CNearbyVertexTable unbound;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    unbound.Read(stream);
    return 0;
}
