// The armies' flag cloths of every edition, drawn by code in the style of the colour flags of the
// structures' builder: the pole's wood at the left and the cloth in a colour, here with the sign
// of a clan or family on a shield in the middle. The Cirn edition dresses its armies in the clans'
// camp flags (JPEG): the thirteen clans of its table, a flag for each nation colour (for the clans
// outside the table) and the last one, the Ossrel flag. The other editions' battles read their own
// names: the Yarv clans and mission enemies, the plain yellow flag of the clans outside the
// tables, and the ruling families' two flags in the Bexa edition and the edition without a flag.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "JpegWriter.h"
#include "NationFlagColours.h"
#include "PictureFile.h"

#include "nations/Nation.h"
#include "shell/NationColorName.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr int CAMP_FLAG_WIDTH = 64;
constexpr int CAMP_FLAG_HEIGHT = 32;
constexpr int POLE_WIDTH = 6;

// The nation colours as the flags show them.
constexpr uint32_t COLOUR_RGB[NUM_NATION_COLORS] = {0xC02020, 0xE07820, 0xE0C820, 0x20A890, 0x2040C0, 0x7030A0,
                                                    0xE070B0, 0x7A4A20, 0x20C8E0, 0x202020, 0xF0F0F0, 0x30A030,
                                                    0x4A5A2A, 0x30C0B0, 0x9A3A20, 0x7A9A6A, 0xD8C8A0, 0xA0C0E0};

// The Cirn clans of nations 1 to 13, each in a colour of its own.
struct SClanFlag
{
    const char* szBase;
    int nColour;
};
const SClanFlag CIRN_CLANS[] = {
    {"MeshTex_clan_Vrass_Tembrel_campFlag", 0}, {"MeshTex_clan_Drath_Drath_campFlag", 4},
    {"MeshTex_clan_Horsk_Vemm_campFlag", 11},   {"MeshTex_clan_Olbrek_Temmar_campFlag", 2},
    {"MeshTex_clan_Gurrek_Pauv_campFlag", 5},   {"MeshTex_clan_Vrass_Kolmin_campFlag", 1},
    {"MeshTex_clan_Fesk_Borvil_campFlag", 9},   {"MeshTex_clan_Vrass_Orbek_campFlag", 3},
    {"MeshTex_clan_Gurrek_Bromm_campFlag", 7},  {"MeshTex_clan_HennOrvic_campFlag", 6},
    {"MeshTex_clan_Irrin_Venk_campFlag", 8},    {"MeshTex_clan_Ostrel_Druv_campFlag", 14},
    {"MeshTex_clan_Harth_Kestil_campFlag", 12},
};
// The Yarv clans of nations 1 to 8.
const SClanFlag YARV_CLANS[] = {
    {"MeshTex_clan_Vrass_Tembrel_campflag.bmp", 0}, {"MeshTex_clan_Gurrek_Pauv_campFlag.bmp", 5},
    {"MeshTex_clan_Horsk_Vemm_campFlag.BMP", 11},   {"MeshTex_clan_Grurek_Bromm_campFlag.BMP", 7},
    {"MeshTex_clan_Olbrek_Umbrin_campFlag.BMP", 2}, {"MeshTex_clan_Vrass_Orbek_campFlag.BMP", 3},
    {"MeshTex_clan_Ossrel_Bandit_campflag.BMP", 9}, {"MeshTex_clan_Drahth_Drahth_campFlag.BMP", 4},
};
// The last clan flag of the Cirn choice, the plain flag of the other editions, a mission battle's
// friends' flag and the Bexa flag of nation 7's own banner.
constexpr const char* LAST_CLAN_FLAG = "MeshTex_clan_Ossrel_campFlag.jpg";
constexpr const char* PLAIN_FLAG = "MeshTex_NewFlag_Yellow.bmp";
constexpr const char* MISSION_FRIENDS_FLAG = "MeshTex_campflag_vrass_dembrel.bmp";
constexpr const char* OWN_BANNER_FLAG = "MeshTex_FlagBig1_Olbrek_Drav.BMP";
constexpr int OSSREL_COLOUR = 16;
constexpr int YELLOW = 2;
// The missions with an enemy flag of their own: 2 ("...bmp") and 3 to 30 ("...BMP").
constexpr int FIRST_MISSION = 2;
constexpr int LAST_MISSION = 30;
// The families whose flags the Bexa edition and the edition without a flag may show: the clans'
// names by nation id (the families of quick and network battles).
constexpr int CLAN_NAMES = 24;
constexpr int EXTRA_CLAN_ID = 61;

// The cloth: the pole, the colour and a shield whose sign (a ring, a disc, a bar or a lozenge)
// tells one clan of a colour from another; the second flag of a family adds a pale band.
CCanvas CampFlag(uint32_t rgb, int nSign, bool bBand)
{
    CCanvas c(CAMP_FLAG_WIDTH, CAMP_FLAG_HEIGHT, DT_Rgb(rgb));
    const SColor field = DT_Rgb(rgb);
    const SColor light = DT_Mix(field, DT_Rgb(0xF8F0D8), 0.6f);
    c.VerticalGradient(POLE_WIDTH, 0, CAMP_FLAG_WIDTH, CAMP_FLAG_HEIGHT, field, DT_Mix(field, DT_Rgb(0x000000), 0.3f));
    if (bBand)
        for (int y = 2; y < 6; ++y)
            for (int x = POLE_WIDTH; x < CAMP_FLAG_WIDTH; ++x)
                c.Set(x, y, light);
    const float cx = (POLE_WIDTH + CAMP_FLAG_WIDTH) * 0.5f, cy = CAMP_FLAG_HEIGHT * 0.5f;
    c.Emblem(cx, cy, CAMP_FLAG_HEIGHT * 0.7f, DT_Rgb(0xE8D090), DT_Mix(field, DT_Rgb(0xFFFFFF), 0.25f));
    const SColor mark = DT_Mix(field, DT_Rgb(0x000000), 0.5f);
    switch (nSign % 4)
    {
    case 0:
        c.Ring(cx, cy - 1.0f, 4.0f, 1.5f, mark);
        break;
    case 1:
        c.FillCircle(cx, cy - 1.0f, 3.0f, mark);
        break;
    case 2:
        c.Line(cx - 4.0f, cy - 1.0f, cx + 4.0f, cy - 1.0f, 2.0f, mark);
        break;
    default:
        c.FillPolygon({{cx, cy - 6.0f}, {cx + 4.0f, cy - 1.0f}, {cx, cy + 4.0f}, {cx - 4.0f, cy - 1.0f}}, mark);
        break;
    }
    for (int y = 0; y < CAMP_FLAG_HEIGHT; ++y)
        for (int x = 0; x < POLE_WIDTH; ++x)
            c.Set(x, y, DT_Rgb(0x5A3E20));
    c.Grain(0.05f, static_cast<uint32_t>(rgb ^ static_cast<uint32_t>(nSign)));
    return c;
}

bool IsJpegName(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string end = path.substr(path.size() - 4);
    for (char& ch : end)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return end == ".jpg";
}

// Writes the flag at the tree path, JPEG or bitmap as its name says, unless it is up to date (the
// sources its colour comes from older than it).
void BuildFlag(CBuildContext& context, const std::string& treePath, uint32_t rgb, int nSign, bool bBand = false,
               const std::vector<std::filesystem::path>& inputs = {})
{
    if (context.IsUpToDate({treePath}, inputs))
        return;
    const CCanvas canvas = CampFlag(rgb, nSign, bBand);
    if (!IsJpegName(treePath))
    {
        DT_SavePicture(context, treePath, canvas);
        return;
    }
    if (!DT_SaveJpeg(canvas, CBuildContext::PrepareOutput(treePath)))
        return context.Fail("cannot write " + treePath);
    context.CountWritten();
}

// A ruling family's two flags under the root, in a colour and sign taken from its clan number.
void BuildFamilyFlags(CBuildContext& context, const std::string& terrain, const std::string& family, int nClan)
{
    const uint32_t rgb = COLOUR_RGB[(nClan * 5) % NUM_NATION_COLORS];
    BuildFlag(context, terrain + "MeshTex_FlagBig1_" + family + "1.bmp", rgb, nClan);
    BuildFlag(context, terrain + "MeshTex_FlagBig1_" + family + "2.bmp", rgb, nClan, true);
}

// A clan flag of the table wears the colour of the sample nation whose id chooses it, the colour the
// map, the dialogs and the soldiers show that nation in; a clan of no sample nation keeps its own.
uint32_t ClanFlagRgb(const std::map<int, int>& sampleColours, int nNationID, int nClanColour)
{
    const auto it = sampleColours.find(nNationID);
    return COLOUR_RGB[it != sampleColours.end() ? it->second : nClanColour];
}

// The Yarv start list gives the player's nation the id 7 (the sample's nation 1 under it).
constexpr int YARV_PLAYER_NATION = 7;
constexpr int SAMPLE_PLAYER_NATION = 1;

std::map<int, int> YarvNationColours(const std::map<int, int>& sampleColours)
{
    std::map<int, int> colours;
    for (const auto& [nNationID, nColour] : sampleColours)
        if (nNationID != YARV_PLAYER_NATION)
            colours[nNationID == SAMPLE_PLAYER_NATION ? YARV_PLAYER_NATION : nNationID] = nColour;
    return colours;
}
} // namespace

void DT_BuildCampFlags(CBuildContext& context)
{
    const std::string terrain = DT_EditionPath("terrain\\");
    const std::map<int, int> sampleColours = DT_ReadFlagColours(context);
    const std::vector<std::filesystem::path> inputs = {context.Source("wrld/campaigns.txt")};
    int nSign = 0;
    for (const SClanFlag& clan : CIRN_CLANS)
    {
        const int nNationID = nSign + 1;
        BuildFlag(context, terrain + clan.szBase + ".jpg", ClanFlagRgb(sampleColours, nNationID, clan.nColour), nSign++,
                  false, inputs);
    }
    // The clans outside the table show their army's colour; the last flag stands for the rest.
    for (int nColour = 0; nColour < NUM_NATION_COLORS; ++nColour)
        BuildFlag(context, terrain + "MeshTex_clan_" + CNation::GetColorName(nColour) + "_campFlag.jpg",
                  COLOUR_RGB[nColour], 0);
    BuildFlag(context, terrain + LAST_CLAN_FLAG, COLOUR_RGB[OSSREL_COLOUR], 3);
}

void DT_BuildOtherEditionFlags(CBuildContext& context)
{
    // The Bexa and Dolv clans of the table are the Cirn pictures, which the builder shares.
    for (const char* pRoot : {"Bexa\\", "Dolv\\", "Yarv\\"})
        BuildFlag(context, std::string(pRoot) + "terrain\\" + PLAIN_FLAG, COLOUR_RGB[YELLOW], 1);
    const std::string yarv = "Yarv\\terrain\\";
    const std::map<int, int> yarvColours = YarvNationColours(DT_ReadFlagColours(context));
    const std::vector<std::filesystem::path> inputs = {context.Source("wrld/campaigns.txt")};
    int nSign = 0;
    for (const SClanFlag& clan : YARV_CLANS)
    {
        const int nNationID = nSign + 1;
        BuildFlag(context, yarv + clan.szBase, ClanFlagRgb(yarvColours, nNationID, clan.nColour), nSign++, false,
                  inputs);
    }
    BuildFlag(context, yarv + MISSION_FRIENDS_FLAG, COLOUR_RGB[0], 2);
    for (int nMission = FIRST_MISSION; nMission <= LAST_MISSION; ++nMission)
        BuildFlag(context,
                  yarv + "MeshTex_mission" + std::to_string(nMission) +
                      (nMission == 2 ? "_campFlag.bmp" : "_campFlag.BMP"),
                  COLOUR_RGB[(nMission * 7) % NUM_NATION_COLORS], nMission);
    for (const char* pRoot : {"Bexa\\", ""})
    {
        const std::string terrain = std::string(pRoot) + "terrain\\";
        for (int nClan = 0; nClan < CLAN_NAMES; ++nClan)
            BuildFamilyFlags(context, terrain, CNation::GetDefaultClanName(nClan), nClan);
        BuildFamilyFlags(context, terrain, CNation::GetDefaultClanName(EXTRA_CLAN_ID), EXTRA_CLAN_ID);
    }
    BuildFlag(context, std::string("Bexa\\terrain\\") + OWN_BANNER_FLAG, COLOUR_RGB[YELLOW], 2);
}
