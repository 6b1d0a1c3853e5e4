// fuzz-libs: models
// The line-is-free database file (.tlf) beside a battle map, read against a small node graph.
#include "NodeDatabaseFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FUZZ_ReadNodeDatabase(
        pData, nSize, [](CBattlePathController& c, CFileStream& s) { return c.ReadLineIsFreeDB(s, true); },
        [](const CBattlePathController& c, CFileStream& s) { c.WriteLineIsFreeDB(s, true); });
    return 0;
}
