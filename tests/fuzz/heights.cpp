// fuzz-libs: engine3d
// Height maps of the battlefield, chosen by the first byte: the 3-D engine's (a height picture
// stretched over the field) and the base one. A map that reads answers heights anywhere on and off
// the field and writes again.
#include "FuzzInput.h"
#include "engine3d/AltitudeMap3D.h"

namespace
{
template <class TMap> void ReadHeights(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    TMap map;
    if (!map.Read(stream))
        return;
    for (int32_t x : {-100000, -1, 0, 37, 5000, INT32_MAX})
        for (int32_t y : {INT32_MIN, 0, 91, 7000})
        {
            map.GetAltitude(CPoint2i(x, y), true);
            map.GetAltitude(CPoint2i(x, y), false);
            map.TestPoint(CPoint2i(x, y));
        }
    map.GetCellSize();
    FUZZ_Written(map);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    if (input.nSelector % 2 == 0)
        ReadHeights<CAltitudeMap3D>(input);
    else
        ReadHeights<CAltitudeMap>(input);
    return 0;
}
