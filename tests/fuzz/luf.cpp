// Font look-up files: any text gives a font that measures and wraps without overrunning.
#include "ui/GameFont.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CGameFont font;
    font.ParseLookup(reinterpret_cast<const char*>(pData), nSize);
    const WCHAR text[] = u"Wrap  these words,\r\nplease: abcdefghijklmnopqrstuvwxyz 0123456789";
    WCHAR buffer[24];
    for (int32_t nWidth : {0, 1, 40, 200})
    {
        font.WrapText(text, buffer, 23, nWidth);
        font.GetTextSize(buffer, 1);
    }
    font.SetKind(2);
    font.WrapText(text, buffer, 1, 10);
    return 0;
}
