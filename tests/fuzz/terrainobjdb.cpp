// fuzz-libs: models
// The terrain-object database (".tom"): a database that reads writes the records it read, and those
// bytes read again into a database that writes the same bytes.
#include "FuzzInput.h"
#include "battlefield/TerrainRectDB.h"

namespace
{
std::vector<BYTE> Written(const CTerrainRectDB& database)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    database.Write(out, database.GetCount());
    return out.GetMemory();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    auto pDatabase = std::make_unique<CTerrainRectDB>();
    if (!pDatabase->Read(stream))
        return 0;
    const std::vector<BYTE> first = Written(*pDatabase);
    CFileStream again;
    again.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    auto pCopy = std::make_unique<CTerrainRectDB>();
    if (!pCopy->Read(again) || again.GetPosition() != first.size() || Written(*pCopy) != first)
        __builtin_trap();
    return 0;
}
