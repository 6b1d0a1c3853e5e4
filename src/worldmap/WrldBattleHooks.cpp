/*
 * Keeps three independent builder pointers for the screens that engagements lead to. Each lives in
 * a static behind an accessor returning a reference, so registering writes the very slot that the
 * getter reads.
 */
#include "worldmap/WrldBattleHooks.h"

namespace
{
CommandBattleDialogBuilder& CommandBattleDialog()
{
    // Null until a builder registers, so callers must test what the getter returns.
    static CommandBattleDialogBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}

EngagementRecordBuilder& EngagementRecord()
{
    static EngagementRecordBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}

BattleReportDialogBuilder& BattleReportDialog()
{
    static BattleReportDialogBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterCommandBattleDialog(CommandBattleDialogBuilder pBuilder)
{
    // A later registration replaces the earlier one, and registering null removes it.
    CommandBattleDialog() = pBuilder;
}

CommandBattleDialogBuilder WRLD_GetCommandBattleDialogBuilder()
{
    return CommandBattleDialog();
}

void WRLD_RegisterEngagementRecordBuilder(EngagementRecordBuilder pBuilder)
{
    EngagementRecord() = pBuilder;
}

EngagementRecordBuilder WRLD_GetEngagementRecordBuilder()
{
    return EngagementRecord();
}

void WRLD_RegisterBattleReportDialog(BattleReportDialogBuilder pBuilder)
{
    BattleReportDialog() = pBuilder;
}

BattleReportDialogBuilder WRLD_GetBattleReportDialogBuilder()
{
    return BattleReportDialog();
}
