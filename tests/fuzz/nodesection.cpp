// fuzz-libs: models
// The node section of a battle map: grid, node graph, temporary and linked nodes, entry points and
// the databases of its mode. A section that reads answers a route request, leaves the graph as it
// was, and writes bytes that read again to the same bytes.
#include "FuzzInput.h"
#include "battlefield/BattlePathController.h"

#include <vector>

namespace
{
std::vector<BYTE> Written(const CBattlePathController& controller)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    controller.WriteNodeSection(out);
    return out.GetMemory();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CBattlePathController controller;
    controller.m_bWriteProgressFiles = false;
    if (!controller.ReadNodeSection(stream))
        return 0;
    const std::vector<BYTE> first = Written(controller);
    CFileStream again;
    again.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    CBattlePathController copy;
    if (!copy.ReadNodeSection(again) || again.GetPosition() != first.size() || Written(copy) != first)
        __builtin_trap();
    // Routes only on small graphs: a request adds nodes that test lines to every other node. The
    // section's own temporary nodes go first, as after any request.
    controller.RemoveTemporaryNodes();
    const CSize2i grid = controller.GetGridSize();
    if (controller.GetGraph().GetVertexCount() <= 64 && grid.cx <= 64 && grid.cy <= 64)
    {
        const int32_t nBefore = controller.GetGraph().GetVertexCount();
        CPt2iList route;
        controller.GetUnitPath(CPoint2i(0, 0), CPoint2i(grid.cx - 1, grid.cy - 1), false, &route, 4);
        if (controller.GetGraph().GetVertexCount() != nBefore || !controller.m_TempNodes.IsEmpty())
            __builtin_trap();
    }
    return 0;
}
