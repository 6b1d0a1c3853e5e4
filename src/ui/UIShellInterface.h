// What the user-interface framework asks of the application shell above it: the running edition
// and the shell's text services. The shell installs its own answers at start-up
// (UI_SetShellInterface); until then, and in tests of this layer, the framework answers for the
// edition the program always runs, leaves texts whole and knows no text keys.
#pragma once

#include "platform/WinTypes.h"

class CTextBlock;

// The edition bits the framework itself tests.
constexpr DWORD UI_EDITION_YARV = 0x100000;
constexpr DWORD UI_EDITION_BEXA = 0x200000;
constexpr DWORD UI_EDITION_CIRN = 0x400000;
constexpr DWORD UI_EDITION_DOLV = 0x2000000;
// The flag word the program runs with (the Cirn edition).
constexpr DWORD UI_DEFAULT_EDITION_FLAGS = 0x14C8204;

class CUIShellInterface
{
public:
    virtual ~CUIShellInterface() = default;
    virtual DWORD GetEditionFlags() { return UI_DEFAULT_EDITION_FLAGS; }
    // Shortens the block's text until it fits the box (height -1: any height).
    virtual void FitTextToWidth(CTextBlock* /*pBlock*/, int32_t /*nWidth*/, int32_t /*nHeight*/, int32_t /*nDots*/) {}
    // The text key of a name for the running edition; null when the shell knows none.
    virtual const char* MakeTextKey(const char* /*pName*/, bool /*bPlain*/) { return nullptr; }
};

// Null puts the framework's own answers back. The interface is not owned.
void UI_SetShellInterface(CUIShellInterface* pInterface);
CUIShellInterface& UI_GetShellInterface();
