// The edition's 15 cursor files written by the test itself: each a one-frame 8 x 8 green cursor,
// under the edition's root folder given.
#pragma once

#include "platform/AniCursor.h"
#include "shell/Cursors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

inline void TEST_WriteCursorFiles(const char* pRoot)
{
    CAniCursor ani;
    SAniFrame frame;
    frame.nWidth = frame.nHeight = 8;
    frame.aPixels.assign(64, 0xFF00FF00u);
    ani.AddFrame(frame);
    ani.AddStep(0, 10);
    std::vector<BYTE> aBytes;
    ASSERT_TRUE(ani.Write(aBytes));
    std::filesystem::path folder = std::filesystem::path(pRoot) / "images" / "cmn" / "cursors";
    std::filesystem::create_directories(folder);
    for (int32_t i = 0; i < NUM_CURSOR_STYLES; ++i)
    {
        std::ofstream file(folder / GAME_GetCursorStyle(i)->pFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    }
}
