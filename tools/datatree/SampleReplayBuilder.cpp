// The sample replays of the replay folder ("data\bttl3d\replays\<name>.rpd"), recorded by the battle
// runner from the sample set-ups: a field battle, a castle assault and four armies with reserves,
// so that the main menu's replay picker has battles to show. The armies are the computer's, so a
// replay holds the set-up and the seed; the battle is fought again when it is played.
#include "BattleRun.h"
#include "BuildContext.h"
#include "battle/BattleSetupFile.h"

#include "shell/FilePath.h"
#include "units/ReplayBttlData.h"

namespace
{
struct SSampleReplay
{
    const char* szName;
    const char* szSetup;
    DWORD dwSeed;
};

const SSampleReplay REPLAYS[] = {
    {"field_battle", "field_duel", 7},
    {"castle_assault", "castle_assault", 7},
    {"four_armies_reserves", "four_armies_reserves", 7},
};
} // namespace

void DT_BuildSampleReplays(CBuildContext& context)
{
    for (const SSampleReplay& replay : REPLAYS)
    {
        const std::string setup =
            std::string(CBattleSetupFile::SAMPLE_FOLDER) + replay.szSetup + CBattleSetupFile::EXTENSION;
        const std::string output = CReplayBttlData::GetReplayPath(replay.szName);
        if (output.empty() || context.IsUpToDate({output}, {std::filesystem::path(FILE_GetPath(setup.c_str()))}))
            continue;
        SBattleRunOptions options;
        options.strSetupPath = setup;
        options.dwSeed = replay.dwSeed;
        // Fought to its end, so that the replay keeps the step and the result where it ended.
        options.nSteps = -1;
        options.strRecordName = replay.szName;
        SBattleRunResult result;
        std::string strError;
        if (!BR_RunBattle(options, result, strError))
            return context.Fail("cannot record the sample replay " + output + ": " + strError);
        context.CountWritten();
    }
}
