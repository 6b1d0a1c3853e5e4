#include "worldmap/WrldEventHooks.h"

namespace
{
EventDialogBuilder& Builder()
{
    static EventDialogBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterEventDialogBuilder(EventDialogBuilder pBuilder)
{
    Builder() = pBuilder;
}

EventDialogBuilder WRLD_GetEventDialogBuilder()
{
    return Builder();
}
