/*
 * Holds the timestamp rule, the output writing and the failure list that the build steps share,
 * and runs those steps in a fixed order. A typical step asks IsUpToDate first, and on false makes
 * its output, writes it through WriteBytes or at the path from PrepareOutput, and counts it as
 * written. An error does not stop the run: Fail gathers the messages, and DT_BuildTree turns them
 * into its result at the end.
 */
#include "BuildContext.h"

#include "EditionPaths.h"

#include "platform/PathResolver.h"

#include <cstdio>
#include <fstream>
#include <system_error>

CBuildContext::CBuildContext(std::filesystem::path dataDir, std::filesystem::file_time_type builderTime, bool bForce)
    : m_dataDir(std::move(dataDir)), m_builderTime(builderTime), m_bForce(bForce)
{
}

// Compares each output with the newest of the builder and all inputs. With the builder from 10:00
// and inputs from 9:00 and 11:00, an output from 11:01 is kept and one from 11:00 is made again,
// since a tie counts as stale.
bool CBuildContext::IsUpToDate(const std::vector<std::string>& outputs,
                               const std::vector<std::filesystem::path>& inputs)
{
    if (m_bForce)
        return false;
    std::error_code ec;
    std::filesystem::file_time_type newestInput = m_builderTime;
    for (const std::filesystem::path& input : inputs)
    {
        // An input whose time cannot be read makes the step run, so the step itself meets the
        // missing source and can report it.
        auto time = std::filesystem::last_write_time(input, ec);
        if (ec)
            return false;
        newestInput = std::max(newestInput, time);
    }
    for (const std::string& output : outputs)
    {
        auto time = std::filesystem::last_write_time(PLAT_ResolvePath(output.c_str()), ec);
        if (ec || time <= newestInput)
            return false;
    }
    // Counts files, not calls: a step with three outputs adds 3.
    m_nSkipped += static_cast<int>(outputs.size());
    return true;
}

std::string CBuildContext::PrepareOutput(const std::string& treePath)
{
    std::string path = PLAT_ResolvePath(treePath.c_str());
    // Only the folders above the last name are created. DT_BuildTree relies on this: its path
    // ending in "folder" makes the data folder and nothing inside it.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
    {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        // The resolver keeps listings of the folders it has seen; new ones must be seen again.
        PLAT_ClearPathCache();
    }
    return path;
}

// Returns false without recording a failure; the caller passes its own message to Fail, as
// DT_BuildStartList does.
bool CBuildContext::WriteBytes(const std::string& treePath, const std::vector<uint8_t>& bytes)
{
    std::string path = PrepareOutput(treePath);
    // The bytes go to a neighbouring name first, so an interrupted write leaves the previous
    // output and its time as they were.
    std::string temporary = path + ".part";
    {
        // The inner block closes the stream before the rename, which Windows normally refuses for
        // an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    std::error_code ec;
    // Replaces an output that already exists.
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

void CBuildContext::Fail(const std::string& what)
{
    // Printed at once as well as kept, so the message appears beside the step that caused it.
    fprintf(stderr, "datatree: %s\n", what.c_str());
    m_failures.push_back(what);
}

bool DT_BuildTree(CBuildContext& context)
{
    // The first step to write into a folder fixes its spelling for the whole tree; the edition's
    // data folder is "data", as most of the game's names spell it, whichever step writes first.
    CBuildContext::PrepareOutput(DT_EditionPath("data\\folder"));
    DT_BuildStartupFiles(context);
    DT_BuildFonts(context);
    DT_BuildImages(context);
    DT_BuildTctcImages(context);
    DT_BuildAfbtImages(context);
    DT_BuildTournamentImages(context);
    DT_BuildLobbyImages(context);
    DT_BuildDebriefImages(context);
    DT_BuildEventScreenImages(context);
    DT_BuildDialogImages(context);
    DT_BuildCampaignDialogImages(context);
    DT_BuildWorldMapDialogImages(context);
    DT_BuildCampaignMenuImages(context);
    DT_BuildMissionSeriesImages(context);
    DT_BuildBexaCampaignMenuImages(context);
    DT_BuildJuskBriefingImages(context);
    DT_BuildCmpgnEndImages(context);
    DT_BuildPersonCardImages(context);
    DT_BuildOtherEditionImages(context);
    DT_BuildWorld2Images(context);
    DT_BuildWorld2MiniMap(context);
    DT_BuildSounds(context);
    DT_BuildBattleSounds(context);
    DT_BuildMovie(context);
    DT_BuildCursors(context);
    DT_BuildFormations(context);
    DT_BuildUnitTypes(context);
    DT_BuildTerrainObjectDB(context);
    DT_BuildStructureMeshes(context);
    DT_BuildCampFlags(context);
    DT_BuildBattleMaps(context);
    DT_BuildFieldBattleMarkers(context);
    DT_BuildPersonData(context);
    DT_BuildSampleSetups(context);
    DT_BuildSampleReplays(context);
    DT_BuildUnitSheets(context);
    DT_BuildHudImages(context);
    DT_BuildPortraitIconImages(context);
    DT_BuildHelpImages(context);
    DT_BuildSelectionMarks(context);
    DT_BuildEffectImages(context);
    DT_BuildTerrainIcons(context);
    DT_BuildEmotionImages(context);
    DT_BuildUnitModel(context);
    DT_BuildTerrainTextures(context);
    DT_BuildWorldMap(context);
    DT_BuildWorldMapPictures(context);
    DT_BuildWorldMapStatusPictures(context);
    DT_BuildWorldMapIcons(context);
    DT_BuildWorldMapClouds(context);
    DT_BuildWorldMapPanels(context);
    DT_BuildWorldMapArmyMenu(context);
    DT_BuildArmyPanelImages(context);
    DT_BuildPalaceImages(context);
    DT_BuildPalaceTabImages(context);
    DT_BuildPalaceItemImages(context);
    DT_BuildPalaceRankingImages(context);
    DT_BuildPalaceMapDetailImages(context);
    DT_BuildPalaceMessengerImages(context);
    DT_BuildPalaceInfoPopupImages(context);
    DT_BuildWorldMapMarkers(context);
    DT_BuildWorldMapSwitches(context);
    // Draws the persons' names from the lists in the tree's data\cmn folder, so it must stay after
    // DT_BuildPersonData.
    DT_BuildCampaigns(context);
    DT_BuildWorldMapData(context);
    DT_BuildTexts(context);
    DT_BuildEventDB(context);
    DT_BuildEventPictures(context);
    DT_BuildEventNoticePictures(context);
    DT_BuildSpecialItemBonusMark(context);
    DT_BuildYarvAfbtImages(context);
    DT_BuildJuskAfbtImages(context);
    // Failures recorded in the context before this call count too.
    return context.GetFailures().empty();
}
