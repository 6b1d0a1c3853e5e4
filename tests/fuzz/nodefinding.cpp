// fuzz-libs: models
// The node-finding database file (.tnf) beside a battle map, read against a small node graph.
#include "NodeDatabaseFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FUZZ_ReadNodeDatabase(
        pData, nSize, [](CBattlePathController& c, CFileStream& s) { return c.ReadNodeFindingDB(s, true); },
        [](const CBattlePathController& c, CFileStream& s) { c.WriteNodeFindingDB(s, true); });
    return 0;
}
