/*
 * Keeps one current interface pointer that is never null, so callers can use the returned
 * reference unchecked.
 */
#include "ui/UIShellInterface.h"

namespace
{
CUIShellInterface s_defaultInterface;
CUIShellInterface* s_pInterface = &s_defaultInterface;
} // namespace

void UI_SetShellInterface(CUIShellInterface* pInterface)
{
    s_pInterface = pInterface ? pInterface : &s_defaultInterface;
}

CUIShellInterface& UI_GetShellInterface()
{
    return *s_pInterface;
}
