/*
 * Answers key queries from a table of 256 flags that the record and clear calls change, or from a
 * replacement function while one is set.
 */
#include "platform/KeyState.h"

#include <array>
#include <cstddef>

namespace
{
std::array<bool, 256> s_aKeyDown{};
KeyStateSource s_pSource = nullptr;

bool IsRecordedDown(int nVirtKey)
{
    return nVirtKey >= 0 && nVirtKey < 256 && s_aKeyDown[static_cast<std::size_t>(nVirtKey)];
}
} // namespace

SHORT PLAT_GetAsyncKeyState(int nVirtKey)
{
    // A replacement gets the code unchecked; without one, a code such as 300 reads as up.
    bool bDown = s_pSource ? s_pSource(nVirtKey) : IsRecordedDown(nVirtKey);
    return bDown ? static_cast<SHORT>(0x8000) : 0;
}

SHORT PLAT_GetKeyState(int nVirtKey)
{
    return PLAT_GetAsyncKeyState(nVirtKey);
}

void PLAT_SetKeyStateSource(KeyStateSource pSource)
{
    s_pSource = pSource;
}

void PLAT_RecordKeyState(int nVirtKey, bool bDown)
{
    if (nVirtKey >= 0 && nVirtKey < 256)
        s_aKeyDown[static_cast<std::size_t>(nVirtKey)] = bDown;
}

void PLAT_ClearKeyStates()
{
    s_aKeyDown.fill(false);
}
