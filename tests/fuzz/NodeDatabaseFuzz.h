// What the node-database targets share: a small controller whose graph the tables are read
// against (a 24 x 24 grid with a wall and its nodes), and the check that a table that reads writes
// bytes that read again to the same bytes.
#pragma once

#include "FuzzInput.h"
#include "battlefield/BattlePathController.h"

#include <functional>
#include <memory>
#include <vector>

// Built once; each run reads the controller back from its node section, which is quicker.
inline std::unique_ptr<CBattlePathController> FUZZ_MakeNodeController()
{
    static const std::vector<BYTE> section = []
    {
        CBattlePathController controller;
        controller.m_bWriteProgressFiles = false;
        controller.Init(240, 240, 10, 10, 0, 1, 0, nullptr, 0.0, 0.0);
        for (int32_t x = 0; x < 24; ++x)
            for (int32_t y = 0; y < 24; ++y)
                controller.SetCellCost(CPoint2i(x, y), x == 12 && y > 3 && y < 20 ? 255 : 1);
        controller.BuildNodeGraph(false, nullptr, nullptr);
        controller.BuildPreComputedPaths();
        controller.m_nNodeDBMode = 2;
        CFileStream out;
        out.OpenMemoryForWrite();
        controller.WriteNodeSection(out);
        return out.GetMemory();
    }();
    auto pController = std::make_unique<CBattlePathController>();
    CFileStream in;
    in.OpenMemoryForRead(section.data(), static_cast<DWORD>(section.size()));
    pController->ReadNodeSection(in);
    return pController;
}

using FuzzTableRead = std::function<bool(CBattlePathController&, CFileStream&)>;
using FuzzTableWrite = std::function<void(const CBattlePathController&, CFileStream&)>;

// Reads a database file into the controller, asks the routes a few questions, and checks that
// what reads writes again unchanged.
inline void FUZZ_ReadNodeDatabase(const uint8_t* pData, size_t nSize, const FuzzTableRead& read,
                                  const FuzzTableWrite& write)
{
    auto pController = FUZZ_MakeNodeController();
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    if (!read(*pController, stream))
        return;
    CPt2iList route;
    pController->GetUnitPath(CPoint2i(3, 12), CPoint2i(20, 12), false, &route, 4);
    pController->GetUnitPath(CPoint2i(11, 3), CPoint2i(13, 21), false, &route, 4);
    volatile bool bFree = pController->IsLineFreeFromNode(1, CPoint2i(20, 20));
    (void)bFree;
    CFileStream first;
    first.OpenMemoryForWrite();
    write(*pController, first);
    auto pCopy = FUZZ_MakeNodeController();
    CFileStream again;
    again.OpenMemoryForRead(first.GetMemory().data(), static_cast<DWORD>(first.GetMemory().size()));
    if (!read(*pCopy, again) || again.GetPosition() != first.GetMemory().size())
        __builtin_trap();
    CFileStream second;
    second.OpenMemoryForWrite();
    write(*pCopy, second);
    if (second.GetMemory() != first.GetMemory())
        __builtin_trap();
}
