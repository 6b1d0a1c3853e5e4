// Where a dialog's texts lie over one another or leave the screen: each visible text's box is
// measured in its own font (wrapped to its block's width, placed by its alignment) and compared
// with every other's. The answer names each fault with the texts it concerns; empty when none.
#pragma once

#include "foundation/Rect2i.h"
#include "shell/TextFitting.h"
#include "ui/DDDialog.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>
#include <vector>

// Pixels two boxes may share before their letters meet.
constexpr int32_t TEXT_OVERLAP_TOLERANCE = 4;

struct STextBox
{
    int32_t nID = -1;
    CRect2i box;
    std::string text;
};

inline std::vector<STextBox> TEST_TextBoxes(const CDDDialog& dialog)
{
    std::vector<STextBox> boxes;
    for (const auto& [nID, pBlock] : dialog.m_TextBlocks)
    {
        if (!pBlock || !pBlock->IsVisible() || pBlock->GetTextLength() == 0)
            continue;
        CTextBlock measured;
        measured.CopyFrom(*pBlock);
        const CSize2i size = GAME_GetTextBlockSize(&measured, pBlock->m_nWidth);
        int32_t x = pBlock->m_nX;
        if (pBlock->m_nAlignment == TEXT_ALIGN_CENTRE && pBlock->m_nWidth > 0)
            x += (pBlock->m_nWidth - size.cx) / 2;
        STextBox entry;
        entry.nID = nID;
        entry.box = CRect2i(x, pBlock->m_nY, x + size.cx, pBlock->m_nY + size.cy);
        for (const char16_t c : pBlock->GetTextString())
            entry.text += c < 128 ? static_cast<char>(c) : '?';
        boxes.push_back(entry);
    }
    return boxes;
}

inline std::vector<std::string> TEST_TextOverlaps(const CDDDialog& dialog, int32_t nScreenWidth = 1024,
                                                  int32_t nScreenHeight = 768)
{
    std::vector<std::string> faults;
    const std::vector<STextBox> boxes = TEST_TextBoxes(dialog);
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const CRect2i& a = boxes[i].box;
        if (a.left < 0 || a.top < 0 || a.right > nScreenWidth || a.bottom > nScreenHeight)
            faults.push_back("\"" + boxes[i].text + "\" leaves the screen");
        for (size_t j = i + 1; j < boxes.size(); ++j)
        {
            const CRect2i& b = boxes[j].box;
            // A line's box holds the font's leading above and below its letters: boxes of lines
            // set one under another may touch by a few pixels without their letters meeting.
            const int32_t nWide = std::min(a.right, b.right) - std::max(a.left, b.left);
            const int32_t nHigh = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (nWide > TEXT_OVERLAP_TOLERANCE && nHigh > TEXT_OVERLAP_TOLERANCE)
                faults.push_back("\"" + boxes[i].text + "\" lies over \"" + boxes[j].text + "\"");
        }
    }
    return faults;
}
