/*
 * Holds the single notice dialog builder, which reads as null until its layer registers one.
 */
#include "worldmap/WrldNoticeHooks.h"

namespace
{
NoticeDialogBuilder& NoticeBuilder()
{
    static NoticeDialogBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterNoticeDialogBuilder(NoticeDialogBuilder pBuilder)
{
    NoticeBuilder() = pBuilder;
}

NoticeDialogBuilder WRLD_GetNoticeDialogBuilder()
{
    return NoticeBuilder();
}
