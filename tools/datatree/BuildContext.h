// What every step of the data-tree builder shares: where the sources are, when the builder itself
// was made, and the incremental rule (an output newer than its inputs and the builder is kept).
// Outputs are named as the program names them (Windows-style paths relative to the game folder,
// which is the working folder while the builder runs).
#pragma once

#include "foundation/Edition.h"

#include <filesystem>
#include <string>
#include <vector>

class CBuildContext
{
public:
    CBuildContext(std::filesystem::path dataDir, std::filesystem::file_time_type builderTime, bool bForce);

    // A source file under data/.
    std::filesystem::path Source(const std::string& relative) const { return m_dataDir / relative; }
    // True when every output exists and is newer than every input and than the builder; counts
    // the step as skipped then.
    bool IsUpToDate(const std::vector<std::string>& outputs, const std::vector<std::filesystem::path>& inputs);
    // The output's path on disk, its folders created, matched against folders already there
    // whatever their case, so that the tree keeps one spelling.
    static std::string PrepareOutput(const std::string& treePath);
    static bool WriteBytes(const std::string& treePath, const std::vector<uint8_t>& bytes);

    void CountWritten(int n = 1) { m_nWritten += n; }
    int GetWritten() const { return m_nWritten; }
    int GetSkipped() const { return m_nSkipped; }
    // Failures are reported at the end; the builder then exits with an error.
    void Fail(const std::string& what);
    const std::vector<std::string>& GetFailures() const { return m_failures; }

private:
    std::filesystem::path m_dataDir;
    std::filesystem::file_time_type m_builderTime;
    bool m_bForce = false;
    int m_nWritten = 0;
    int m_nSkipped = 0;
    std::vector<std::string> m_failures;
};

// The steps, each writing its part of the tree.
// The texts, their tag index and the name lookup file; the persons' names come from the name lists
// and the campaign start list, so this step runs after the campaigns.
void DT_BuildTexts(CBuildContext& context);
void DT_BuildStartupFiles(CBuildContext& context);
void DT_BuildFonts(CBuildContext& context);
void DT_BuildImages(CBuildContext& context);
// The battle preparation screen's pictures.
void DT_BuildTctcImages(CBuildContext& context);
void DT_BuildAfbtImages(CBuildContext& context);
void DT_BuildTournamentImages(CBuildContext& context);
void DT_BuildLobbyImages(CBuildContext& context);
void DT_BuildDebriefImages(CBuildContext& context);
void DT_BuildEventScreenImages(CBuildContext& context);
// After every picture it copies is built.
void DT_BuildYarvAfbtImages(CBuildContext& context);
// The results screen's pictures of the edition without a flag, drawn for the other editions.
void DT_BuildJuskAfbtImages(CBuildContext& context);
void DT_BuildDialogImages(CBuildContext& context);
void DT_BuildCampaignDialogImages(CBuildContext& context);
void DT_BuildWorldMapDialogImages(CBuildContext& context);
// The campaign menu's panels, the briefing's map and the nations' castle and panel flags.
void DT_BuildCampaignMenuImages(CBuildContext& context);
// The mission series' menu and briefing (MissionSeriesImageBuilder.cpp).
void DT_BuildMissionSeriesImages(CBuildContext& context);
// The Bexa edition's campaign menu (BexaCampaignMenuImageBuilder.cpp).
void DT_BuildBexaCampaignMenuImages(CBuildContext& context);
// The briefing of the edition without a flag (JuskBriefingImageBuilder.cpp).
void DT_BuildJuskBriefingImages(CBuildContext& context);
void DT_BuildCmpgnEndImages(CBuildContext& context);
// The person card's background, icons and buttons.
void DT_BuildPersonCardImages(CBuildContext& context);
void DT_BuildOtherEditionImages(CBuildContext& context);
// The Bexa edition's second world map (World2ImageBuilder.cpp).
void DT_BuildWorld2Images(CBuildContext& context);
// The second world map's mini map: its frame, its provinces' sheet and their shrink data.
void DT_BuildWorld2MiniMap(CBuildContext& context);
// The files the other editions' battles and quick battles read: the Cirn files under their roots
// and the pictures only they show. Not part of the program's own tree (it runs the Cirn edition);
// the builder's --other-editions and the edition tests add them.
void DT_BuildOtherEditionBattleFiles(CBuildContext& context);
// The palace pictures only the Yarv edition and the edition without a flag show
// (PalaceTreatyImageBuilder.cpp); part of the other editions' files.
void DT_BuildOtherEditionPalaceImages(CBuildContext& context);
void DT_BuildGovernorPanelImages(CBuildContext& context);
// The general-info pop-up's pictures only the Bexa edition shows (PersonCardImageBuilder.cpp); part
// of the other editions' files.
void DT_BuildOtherEditionGeneralInfoImages(CBuildContext& context);
void DT_BuildSounds(CBuildContext& context);
void DT_BuildBattleSounds(CBuildContext& context);
void DT_BuildMovie(CBuildContext& context);
void DT_BuildCursors(CBuildContext& context);
void DT_BuildFormations(CBuildContext& context);
// The marker files of the field battle maps by ground and season.
void DT_BuildFieldBattleMarkers(CBuildContext& context);
void DT_BuildUnitTypes(CBuildContext& context);
void DT_BuildBattleMaps(CBuildContext& context);
void DT_BuildTerrainObjectDB(CBuildContext& context);
// The meshes and textures of the battlefield's structures and camps.
void DT_BuildStructureMeshes(CBuildContext& context);
// The armies' camp flags of the running edition (CampFlagBuilder.cpp), and those of the other
// editions, which their battle files add.
void DT_BuildCampFlags(CBuildContext& context);
void DT_BuildOtherEditionFlags(CBuildContext& context);
// The rings under selected soldiers and the selected divisions' markers.
void DT_BuildSelectionMarks(CBuildContext& context);
// The passing looks of the battle: dust, smoke, flames, muzzle smoke, splashes, burn marks.
void DT_BuildEffectImages(CBuildContext& context);
// The pictures of the plants in the battle maps' woods (TerrainIconBuilder.cpp).
void DT_BuildTerrainIcons(CBuildContext& context);
// The signs of the soldiers' emotions that float over their heads.
void DT_BuildEmotionImages(CBuildContext& context);
// The model that stands for every soldier in the unit-model mode, and its texture.
void DT_BuildUnitModel(CBuildContext& context);
// The path of a battle map without its extension: the terrain folder and the map's full name.
std::string DT_BattleMapBase(const std::string& suffix);
// Name lists, portraits and banners of persons.
void DT_BuildPersonData(CBuildContext& context);
// The source in data/ of a name list of the tree ("name list torvic.txt" comes from
// persons/names/torvic.txt).
std::filesystem::path DT_NameListSource(const CBuildContext& context, const std::string& treeFileName);
void DT_BuildPortraits(CBuildContext& context);
// The world map's path-map picture.
void DT_BuildWorldMap(CBuildContext& context);
// The world map screen's background and mini-map painted from the path-map grid, the mini-map's
// frame and the info slot (WorldMapPictureBuilder.cpp).
void DT_BuildWorldMapPictures(CBuildContext& context);
void DT_BuildWorldMapStatusPictures(CBuildContext& context);
// The world map's city icons, castle names, army symbols, dots, badges and nation flags
// (WorldMapIconBuilder.cpp).
void DT_BuildWorldMapIcons(CBuildContext& context);
// The clouds that drift over the world map (WorldMapCloudBuilder.cpp).
void DT_BuildWorldMapClouds(CBuildContext& context);
// The world map's panels, their plots and building symbols, and the buttons of the strip
// (WorldMapPanelBuilder.cpp).
void DT_BuildWorldMapPanels(CBuildContext& context);
void DT_BuildWorldMapArmyMenu(CBuildContext& context);
// The world map's army panel: frame, tabs, table rows, buttons and sliders (ArmyPanelImageBuilder.cpp).
void DT_BuildArmyPanelImages(CBuildContext& context);
// The palace: background with the realm's map, panels, tabs, rows, buttons and map icons
// (PalaceImageBuilder.cpp).
void DT_BuildPalaceImages(CBuildContext& context);
// The palace's cities, marriage and learning pages (PalaceTabImageBuilder.cpp).
void DT_BuildPalaceTabImages(CBuildContext& context);
// The special items' icons in their three sizes and the palace's items panel
// (PalaceItemImageBuilder.cpp).
void DT_BuildPalaceItemImages(CBuildContext& context);
void DT_BuildPalaceRankingImages(CBuildContext& context);
void DT_BuildPalaceMapDetailImages(CBuildContext& context);
// The short arrows of the messenger panel's castle and army lists (PalaceMessengerImageBuilder.cpp).
void DT_BuildPalaceMessengerImages(CBuildContext& context);
// The attitude panel under the city information pop-up (PalaceInfoPopupImageBuilder.cpp).
void DT_BuildPalaceInfoPopupImages(CBuildContext& context);
// The markers of armies and castles on the world map and its sheet of nation-coloured tiles.
void DT_BuildWorldMapMarkers(CBuildContext& context);
void DT_BuildWorldMapSwitches(CBuildContext& context);
// The terrain colour maps, the highway vertex bitmaps and the caches the world map reads, from the
// path-map picture and the start list: after both.
void DT_BuildWorldMapData(CBuildContext& context);
// The campaign start list from data/wrld/campaigns.txt (CampaignBuilder.cpp).
void DT_BuildCampaigns(CBuildContext& context);
// The start list at the path, the first nation numbered as the given one (the nation an edition's
// quick battle gives the player), with the rulers' families or without them.
// How an edition's start list is made: the nation its player rules (the start's nation 1 is
// renumbered to it), whether the rulers start with their families, and the year every campaign of
// the list begins in (0: each campaign's own), for an edition whose new campaign sets its own year:
// the persons' birth years and the children's due years count from it.
struct SStartListKind
{
    int32_t nPlayerNationID = 1;
    bool bRulersFamilies = true;
    int32_t nYear = 0;
};
void DT_BuildStartList(CBuildContext& context, const std::string& path, const SStartListKind& kind);
// How the start list of an edition with its own is made (Bexa, Yarv and the edition without a flag).
SStartListKind DT_EditionStartListKind(EEdition edition);
// The battle runner's sample set-ups, after the person data.
void DT_BuildSampleSetups(CBuildContext& context);
// The sample replays, recorded by the battle runner from the sample set-ups.
void DT_BuildSampleReplays(CBuildContext& context);
// The battle screen's unit sheets and their colour conversion table.
void DT_BuildUnitSheets(CBuildContext& context);
// The battle screen's HUD pictures and its marker meshes.
void DT_BuildHudImages(CBuildContext& context);
void DT_BuildPortraitIconImages(CBuildContext& context);
void DT_BuildHelpImages(CBuildContext& context);
// The battle screen's ground texture and sky-box faces (top, bottom, north, east, south, west).
void DT_BuildTerrainTextures(CBuildContext& context);
// The file name (in the terrain folder) of the ground texture of a kind of ground: grass, earth,
// sand or snow.
std::string DT_GroundTextureName(const std::string& ground);
// A formation's name from the name of its source line: each "%d" becomes the id, every other
// character is kept as written; cut to what a formation holds.
std::string DT_FormationName(const std::string& pattern, int id);

// The world map's story-event file from data/wrld/events.txt (EventDBBuilder.cpp).
void DT_BuildEventDB(CBuildContext& context);
// The story-event dialogs' sheets and boxes (EventPictureBuilder.cpp).
void DT_BuildEventPictures(CBuildContext& context);
void DT_BuildEventNoticePictures(CBuildContext& context);
// The bonus mark under a special item's icon on the gift notices (SpecialItemBonusMarkBuilder.cpp).
void DT_BuildSpecialItemBonusMark(CBuildContext& context);

// Runs every step into the working folder; false when any failed.
bool DT_BuildTree(CBuildContext& context);
