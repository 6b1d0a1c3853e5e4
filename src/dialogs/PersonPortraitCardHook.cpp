/*
 * Holds one builder pointer in a function-local static, ready even for registrations made during
 * static initialisation; the last one registered wins.
 */
#include "dialogs/PersonPortraitCardHook.h"

namespace
{
PersonPortraitCardBuilder& PortraitCardBuilder()
{
    static PersonPortraitCardBuilder s_pPortraitCardBuilder = nullptr;
    return s_pPortraitCardBuilder;
}
} // namespace

void DLG_RegisterPersonPortraitCard(PersonPortraitCardBuilder pBuilder)
{
    PortraitCardBuilder() = pBuilder;
}

PersonPortraitCardBuilder DLG_GetPersonPortraitCardBuilder()
{
    return PortraitCardBuilder();
}
