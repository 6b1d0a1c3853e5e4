// The missions of the series as the debriefing knows them: each mission's picture, battle map,
// whether its battle is fought at a castle, who attacks and who defends (the player is always
// nation 1), the date it is fought, its conversation and the special items its battle brings.
#include "frontend/DDModeDebriefYarv.h"

#include "campaign/CampaignData.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"

#include <algorithm>
#include <cstdio>

namespace
{
// One mission's row. nAttacker and nDefender are the nations that fight; nTableNation is a
// separate entry and need not be either of them: mission 12 sets nation 1 against 4 and holds 8
// there. The dates need not follow the mission numbers: mission 26 lies in month 6 of 219, mission
// 27 in month 5.
struct SDebriefMission
{
    int32_t nBackground;
    const char* pMap;
    bool bCastle;
    int32_t nAttacker;
    int32_t nDefender;
    int32_t nTableNation;
    // A negative year marks a row without a date; SetMissionDate then leaves the campaign's date
    // alone.
    int32_t nYear;
    int32_t nMonth;
};

// Missions 1 to 30, in order.
constexpr SDebriefMission DEBRIEF_MISSIONS[] = {
    {1, "Field4", false, 1, 7, 7, 184, 6},  {2, "Castle3", true, 1, 3, 3, 189, 0},
    {3, "Field9", false, 2, 1, 2, 196, 6},  {3, "Castle1", true, 3, 1, 3, 198, 0},
    {5, "Field6", false, 1, 2, 2, 199, 3},  {2, "Castle9", true, 8, 1, 8, 200, 0},
    {1, "Field5", false, 8, 1, 8, 201, 8},  {2, "Castle2", true, 1, 3, 3, 196, 8},
    {1, "Field14", false, 1, 4, 4, 199, 0}, {1, "Field6", false, 1, 2, 2, 199, 3},
    {2, "Castle2", true, 8, 1, 8, 199, 8},  {1, "Field15", false, 1, 4, 8, 200, 0},
    {5, "Field2", false, 8, 1, 8, 207, 6},  {1, "Field7", false, 8, 1, 8, 208, 6},
    {5, "Valley2", false, 8, 1, 8, 208, 7}, {5, "River6", false, 1, 8, 8, 208, 9},
    {5, "Field10", false, 1, 6, 6, 209, 3}, {2, "Field11", false, 1, 6, 6, 212, 9},
    {1, "Field8", false, 1, 8, 8, 218, 7},  {1, "Field18", false, 1, 8, 8, 219, 3},
    {2, "Castle6", true, 1, 8, 8, 212, 3},  {5, "Field2", false, 1, 8, 8, 215, 6},
    {1, "Field6", false, 1, 8, 8, 217, 8},  {2, "Castle6", true, 6, 1, 8, 219, 0},
    {3, "Field7", false, 1, 8, 8, 219, 4},  {5, "Field12", false, 8, 1, 8, 219, 6},
    {1, "Field13", false, 1, 8, 8, 219, 5}, {1, "Castle3", true, 1, 8, 8, 220, 3},
    {2, "Castle8", true, 1, 8, 8, 220, 0},  {2, "Castle7", true, 1, 8, 8, 220, 6},
};
// Any other mission: the first picture, the first field, nation 1 on both sides, 2 in the table.
constexpr SDebriefMission DEBRIEF_OTHER_MISSION = {1, "Field4", false, 1, 1, 2, -1, -1};

// Row 0 holds mission 1, so mission 30 reads index 29. The table needs a row for each number from
// FIRST_MISSION to LAST_MISSION, or this would read past its end. Both results are constants, so
// the reference stays valid.
const SDebriefMission& DebriefMission(int32_t nMission)
{
    return nMission >= CDDModeDebriefYarv::FIRST_MISSION && nMission <= CDDModeDebriefYarv::LAST_MISSION
               ? DEBRIEF_MISSIONS[nMission - 1]
               : DEBRIEF_OTHER_MISSION;
}

// A conversation's line: 'D' the description (0 itself, 2 and 3 its further parts), or a speaker
// with the side of his portrait and the line's number.
struct SDebriefLine
{
    int32_t nSpeaker; // 0 for a description line
    // Only 'L' is tested for: a speaker's line with another letter gets its portrait on the right.
    // Description lines are told apart by speaker 0, not by their 'D'.
    char cSide;       // 'L', 'R', or the description's part
    int32_t nNumber;
};
constexpr SDebriefLine DEBRIEF_D = {0, 'D', 0};
constexpr SDebriefLine DEBRIEF_D2 = {0, 'D', 2};
constexpr SDebriefLine DEBRIEF_D3 = {0, 'D', 3};

struct SDebriefConversation
{
    int32_t nMission;
    std::vector<SDebriefLine> lines;
};
// Missions without an entry get their description alone. Keep one entry for each mission: the
// search in BuildMissionTexts runs to the end, so a second entry would replace the first. The
// vectors are built during static initialisation, so constructors of static objects elsewhere must
// not rely on them.
const SDebriefConversation DEBRIEF_CONVERSATIONS[] = {
    {2,
     {DEBRIEF_D,
      {10273, 'R', 1},
      {10282, 'L', 2},
      {10309, 'R', 3},
      {10282, 'L', 4},
      {10309, 'R', 5},
      DEBRIEF_D2,
      {10060, 'L', 6},
      {10033, 'R', 7},
      {10147, 'L', 8},
      {10147, 'L', 9},
      {10060, 'R', 10},
      DEBRIEF_D3}},
    {3,
     {DEBRIEF_D, {10060, 'R', 1}, {10257, 'L', 2}, {10173, 'R', 3}, {10257, 'L', 4}, {10173, 'R', 5}, {10257, 'L', 6}}},
    {4, {DEBRIEF_D, {10173, 'R', 1}, {10060, 'L', 2}}},
    {8, {DEBRIEF_D, {10060, 'R', 1}, {10173, 'L', 2}}},
    {10, {DEBRIEF_D, {10257, 'R', 1}}},
    {11, {DEBRIEF_D, {10257, 'R', 1}, {10060, 'L', 2}}},
    {21, {DEBRIEF_D, {10060, 'R', 1}}},
    {22, {DEBRIEF_D, {10257, 'R', 1}}},
    {23, {DEBRIEF_D, {10128, 'R', 1}, {10257, 'R', 2}, {10060, 'R', 3}}},
    {24, {DEBRIEF_D, {10060, 'R', 1}}},
    {26, {DEBRIEF_D, {10147, 'R', 1}, {-2, 'R', 2}, {10147, 'R', 3}}},
    {29, {DEBRIEF_D, {10152, 'R', 1}, {10159, 'R', 2}}},
};
const CPoint2i DEBRIEF_LEFT_PORTRAIT(-28, -60);
const CPoint2i DEBRIEF_RIGHT_PORTRAIT(797, -60);

// Numbers are padded to two digits: mission 2, CONVERSATION and 10 give
// LOCALTEXT_Yarv_DEBRIEF02_CONVERSATION_10. Number 0 leaves the suffix off, so the first
// description of mission 2 is LOCALTEXT_Yarv_DEBRIEF02_DESCRIPTION.
std::string DebriefTag(int32_t nMission, const char* pKind, int32_t nNumber)
{
    char tag[96];
    std::snprintf(tag, sizeof(tag), "LOCALTEXT_Yarv_DEBRIEF%.2d_%s", nMission, pKind);
    std::string text = tag;
    if (nNumber > 0)
    {
        std::snprintf(tag, sizeof(tag), "_%.2d", nNumber);
        text += tag;
    }
    return text;
}

// The special items of a mission's battle, by the mission and the one before it.
void AddDebriefItems(int32_t nMission, int32_t nPrevious, CIntList& items)
{
    // A mission without a case adds nothing, and an empty list makes BuildMissionBattle leave the
    // record's item list and title untouched.
    switch (nMission)
    {
    case 2:
        items.Add(27);
        break;
    case 7:
        // The way to mission 7 decides the item: 29 after mission 12, 4 after mission 6, none
        // after another one.
        if (nPrevious == 12)
            items.Add(29);
        else if (nPrevious == 6)
            items.Add(4);
        break;
    case 9:
        items.Add(12);
        items.Add(4);
        break;
    case 10:
        // Item 30 comes only straight after mission 9; otherwise the battle brings 12 and 4, the
        // pair that mission 9 itself has.
        if (nPrevious == 9)
            items.Add(30);
        else
        {
            items.Add(12);
            items.Add(4);
        }
        break;
    case 13:
        items.Add(7);
        break;
    case 17:
    case 21:
        items.Add(16);
        break;
    case 19:
        items.Add(35);
        break;
    case 23:
        items.Add(36);
        break;
    case 24:
        items.Add(37);
        break;
    case 25:
        if (nPrevious == 24)
            items.Add(17);
        break;
    case 26:
        items.Add(28);
        // Item 28 comes in either case; mission 27 just before adds item 2 to it.
        if (nPrevious == 27)
            items.Add(2);
        break;
    default:
        break;
    }
}
} // namespace

std::string CDDModeDebriefYarv::GetBackgroundPath()
{
    char relative[64];
    std::snprintf(relative, sizeof(relative), "images\\debrief\\debrief_Bkgnd%.2d.bmp",
                  DebriefMission(GetMission()).nBackground);
    return GAME_GetEditionPath(relative);
}

std::string CDDModeDebriefYarv::GetBlurredBackgroundPath()
{
    const std::string plain = GetBackgroundPath();
    // Cuts the four characters of ".bmp" before adding the new ending: debrief_Bkgnd05.bmp becomes
    // debrief_Bkgnd05_blurred.bmp. GetBackgroundPath must therefore keep an extension of that
    // length.
    return plain.substr(0, plain.size() - 4) + "_blurred.bmp";
}

std::string CDDModeDebriefYarv::GetMissionMapPath()
{
    char relative[64];
    std::snprintf(relative, sizeof(relative), "Images\\debrief\\debrief_map_mission%d.bmp", GetMission());
    return GAME_GetEditionPath(relative);
}

std::string CDDModeDebriefYarv::GetMissionNameImage(int32_t nMission)
{
    return nMission >= FIRST_MISSION && nMission <= LAST_MISSION ? "mission" + std::to_string(nMission) + "_name.bmp"
                                                                 : std::string();
}

std::string CDDModeDebriefYarv::GetMissionEnglishNameImage(int32_t nMission)
{
    return nMission >= FIRST_MISSION && nMission <= LAST_MISSION
               ? "mission" + std::to_string(nMission) + "_name_eng.bmp"
               : std::string();
}

std::string CDDModeDebriefYarv::GetMissionTerrainName(int32_t nMission)
{
    // BuildMissionBattle passes this through GetPlayedMapName before it loads the map; mission 1
    // gives bttl_data_TerrainData_Yarv_Field4.
    return std::string("bttl_data_TerrainData_Yarv_") + DebriefMission(nMission).pMap;
}

bool CDDModeDebriefYarv::IsCastleBattleMission(int32_t nMission)
{
    return DebriefMission(nMission).bCastle;
}

// Not to be taken for the opponent: in mission 24 nation 6 attacks nation 1, yet this returns 8.
// The fighting sides come from GetMissionSideNationID.
int32_t CDDModeDebriefYarv::GetMissionNationID(int32_t nMission)
{
    return DebriefMission(nMission).nTableNation;
}

int32_t CDDModeDebriefYarv::GetMissionSideNationID(int32_t nMission, bool bAttacking)
{
    const SDebriefMission& mission = DebriefMission(nMission);
    return bAttacking ? mission.nAttacker : mission.nDefender;
}

std::string CDDModeDebriefYarv::GetSpecialOrderText(int32_t nMission)
{
    // Beyond the series there is no order to give; the description of the mission stands in.
    return nMission >= FIRST_MISSION && nMission <= LAST_MISSION
               ? "LOCALTEXT_Yarv_BTTL_POPUP_SPORDER_STOP_ENEMY_COMMUNICATION_SUCCESS_3"
               : DebriefTag(nMission, "DESCRIPTION", 0);
}

void CDDModeDebriefYarv::BuildMissionTexts(int32_t nMission, std::vector<CConversationLine>& lines)
{
    // Cleared before the range check, so a mission outside the series leaves an empty list and not
    // the lines of an earlier call.
    lines.clear();
    if (nMission < FIRST_MISSION || nMission > LAST_MISSION)
        return;
    static const std::vector<SDebriefLine> s_descriptionOnly = {DEBRIEF_D};
    const std::vector<SDebriefLine>* pLines = &s_descriptionOnly;
    for (const SDebriefConversation& conversation : DEBRIEF_CONVERSATIONS)
        if (conversation.nMission == nMission)
            pLines = &conversation.lines;
    for (const SDebriefLine& line : *pLines)
    {
        // A description line keeps the default speaker and portrait of CConversationLine. Mission
        // 4 yields its description, then 10173 on the right with CONVERSATION_01 and 10060 on the
        // left with CONVERSATION_02. The -2 in mission 26 is not 0, so it is passed on as a
        // speaker's ID.
        CConversationLine out;
        if (line.nSpeaker == 0)
            out.m_strTextTag = DebriefTag(nMission, "DESCRIPTION", line.nNumber);
        else
        {
            out.m_nSpeakerID = line.nSpeaker;
            out.m_strTextTag = DebriefTag(nMission, "CONVERSATION", line.nNumber);
            out.m_ptPortrait = line.cSide == 'L' ? DEBRIEF_LEFT_PORTRAIT : DEBRIEF_RIGHT_PORTRAIT;
        }
        lines.push_back(out);
    }
}

// BuildMissionBattle calls this before PrepareMissionPersons, so the persons are prepared with the
// mission's date already in place.
void CDDModeDebriefYarv::SetMissionDate(int32_t nMission)
{
    const SDebriefMission& mission = DebriefMission(nMission);
    CCampaignData* pCampaign = GetCampaignData();
    if (!pCampaign || mission.nYear < 0)
        return;
    // The table's years are those of the series' own start list; a campaign of another calendar
    // (ours begin in the sixteenth century) keeps its year, or every person would be unborn.
    if (GAME_GetEdition() == EDITION_YARV)
        pCampaign->m_Date.SetYear(mission.nYear);
    pCampaign->m_Date.SetMonth(mission.nMonth);
}

void CDDModeDebriefYarv::SetUpSpecialItems(int32_t nMission, int32_t nPreviousMission)
{
    // Adds to whatever the list holds, so the caller clears m_SpecialItemIDs first, as
    // BuildMissionBattle does. The default label is written only when there are items and no label
    // yet; one set earlier stays.
    AddDebriefItems(nMission, nPreviousMission, m_SpecialItemIDs);
    if (!m_SpecialItemIDs.IsEmpty() && m_szSpecialItemsLabel[0] == '\0')
        std::snprintf(m_szSpecialItemsLabel, sizeof(m_szSpecialItemsLabel), "%s",
                      "LOCALTEXT_Yarv_DIALOG_SPECIALITEMS_LIST_LABEL_DEFAULT");
}

void CDDModeDebriefYarv::PrepareMissionPersons(int32_t nMission)
{
    if (CCampaignData* pCampaign = GetCampaignData())
        pCampaign->PrepareMissionPersons(nMission);
}
