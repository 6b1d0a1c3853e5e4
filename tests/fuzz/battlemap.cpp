// fuzz-libs: engine3d
// The battle map's scene records, chosen by the first byte: the sky box, the water boxes and the
// detail-texture objects with their meshes. What reads writes again, and that reads back to the
// same bytes.
#include "FuzzInput.h"
#include "engine3d/DetailTextureObjList.h"
#include "engine3d/SkyBoxInfo.h"
#include "engine3d/WaterBoxList.h"

namespace
{
template <class TRecord> void ReadAndRewrite(const SFuzzSelected& input)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    TRecord record;
    if (record.Read(stream))
        FUZZ_ExpectStableRewrite(record, [] { return std::make_unique<TRecord>(); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    switch (input.nSelector % 3)
    {
    case 0:
        ReadAndRewrite<CSkyBoxInfo>(input);
        break;
    case 1:
        ReadAndRewrite<CWaterBoxList>(input);
        break;
    default:
        ReadAndRewrite<CDetailTextureObjList>(input);
        break;
    }
    return 0;
}
