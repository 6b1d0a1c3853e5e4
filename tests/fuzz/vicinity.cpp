// fuzz-libs: models
// The vicinity database file (.tnv) beside a battle map, read against a small node graph.
#include "NodeDatabaseFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FUZZ_ReadNodeDatabase(
        pData, nSize, [](CBattlePathController& c, CFileStream& s) { return c.ReadVicinityDB(s, true); },
        [](const CBattlePathController& c, CFileStream& s) { c.WriteVicinityDB(s, true); });
    return 0;
}
