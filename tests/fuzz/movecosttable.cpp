// fuzz-libs: models
// Move-cost tables of the influence map: the whole table (versions 3 and 4) or one city's blocks, on
// a small grid with one to four cities chosen by the first byte. A table that reads writes bytes
// that read again into a fresh map and are written the same; costs, owners and routes answer.
#include "FuzzInput.h"
#include "campaign/WrldInfluenceMap.h"
#include "foundation/PathMapInformation.h"

#include <memory>

namespace
{
constexpr int32_t GRID_COLUMNS = 8;
constexpr int32_t GRID_ROWS = 6;

std::vector<SWrldCity> Cities(int32_t nCount)
{
    std::vector<SWrldCity> cities;
    for (int32_t i = 0; i < nCount; ++i)
        cities.push_back({100 + i, CPoint2i(10 * i + 5, 5)});
    return cities;
}

std::vector<BYTE> WrittenTable(CWrldInfluenceMap& map)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    map.WriteMoveCostTables(out);
    return out.GetMemory();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CPathMapInformation grid;
    grid.Init(GRID_COLUMNS * 10, GRID_ROWS * 10, 10, 10, 1, 0, 0, nullptr, 0.0, 0.0);
    const int32_t nCities = 1 + (input.nSelector & 3);
    CWrldInfluenceMap map;
    if (!map.Init(&grid, nullptr, Cities(nCities)))
        __builtin_trap();
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    // Bit 2: one city's cost and route blocks, as the per-city files hold them.
    const bool bRead = (input.nSelector & 4)
                           ? map.ReadMoveCostArray(stream, nCities - 1) && map.ReadRoutes(stream, nCities - 1)
                           : map.ReadMoveCostTables(stream);
    if (!bRead)
        return 0;
    const std::vector<BYTE> first = WrittenTable(map);
    CWrldInfluenceMap copy;
    copy.Init(&grid, nullptr, Cities(nCities));
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    if (!copy.ReadMoveCostTables(in) || in.GetPosition() != first.size() || WrittenTable(copy) != first)
        __builtin_trap();
    map.AssignCellOwners();
    volatile uint32_t nSum = 0;
    for (int32_t i = 0; i < nCities; ++i)
        for (int32_t j = 0; j < nCities; ++j)
            for (int32_t nCell : map.GetRoute(i, j))
                nSum = nSum + static_cast<uint32_t>(map.GetCastleIDAt(grid.IndexToCell(nCell), false)) +
                       map.GetMoveCost(100 + j, grid.IndexToCell(nCell));
    return 0;
}
