// What the user-interface framework asks of the application shell above it: the shell's text
// services. The shell installs its own answers at start-up (UI_SetShellInterface); until then, and
// in tests of this layer, the framework leaves texts whole and knows no text keys. The running
// edition the framework reads from the foundation's flag word.
#pragma once

#include "platform/WinTypes.h"

class CTextBlock;

class CUIShellInterface
{
public:
    virtual ~CUIShellInterface() = default;
    // Shortens the block's text until it fits the box (height -1: any height).
    virtual void FitTextToWidth(CTextBlock* /*pBlock*/, int32_t /*nWidth*/, int32_t /*nHeight*/, int32_t /*nDots*/) {}
    // The text key of a name for the running edition; null when the shell knows none.
    virtual const char* MakeTextKey(const char* /*pName*/, bool /*bPlain*/) { return nullptr; }
};

// Null puts the framework's own answers back. The interface is not owned.
void UI_SetShellInterface(CUIShellInterface* pInterface);
CUIShellInterface& UI_GetShellInterface();
