// fuzz-libs: foundation
// Colour databases (".cdb"): a database that reads can be searched by name and colour and writes
// again.
#include "FuzzInput.h"
#include "foundation/ColorConversionDB.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CColorConversionDB db;
    if (!db.Read(stream))
        return 0;
    db.FindByName("Purple to Blue");
    for (int32_t i = 0; i < db.GetCount(); ++i)
    {
        const CColorConversion* pEntry = db.GetEntry(i);
        pEntry->GetName();
        pEntry->FindSourceColor(0x800080);
        pEntry->GetTargetColor(pEntry->GetPairCount() - 1);
    }
    FUZZ_ExpectStableRewrite(db, [] { return std::make_unique<CColorConversionDB>(); });
    return 0;
}
