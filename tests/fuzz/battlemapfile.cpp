// fuzz-libs: models
// Battle map files (".ted", versions 14 to 36): a map that reads answers a few route questions
// without reading past its grid, and a map that fails is left reset.
#include "FuzzInput.h"
#include "battlefield/BattlefieldInfo.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    auto pInfo = std::make_unique<CBattlefieldInfo>();
    if (!pInfo->Read(stream))
    {
        if (pInfo->m_nVersion != -1 || pInfo->m_PathController.GetGraph().GetVertexCount() != 0)
            __builtin_trap();
        return 0;
    }
    CBattlePathController& controller = pInfo->m_PathController;
    const CSize2i grid = controller.GetGridSize();
    volatile bool bBlocked = controller.IsLineBlocked(CPoint2i(0, 0), CPoint2i(grid.cx - 1, grid.cy - 1), false);
    (void)bBlocked;
    CPt2iList nodes;
    controller.GetNodePositions(CPoint2i(grid.cx / 2, grid.cy / 2), &nodes);
    pInfo->SetScenarioID(-1, "bttl_data_TerrainData_Cirn_C3");
    return 0;
}
