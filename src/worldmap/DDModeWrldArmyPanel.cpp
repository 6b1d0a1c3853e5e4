// The army-management panel of a castle: over the map, the castle's persons in a table of twelve
// rows whose columns come in five tabs (standing and politics, military skills, fame, and two of
// special abilities). A click on a column header sorts the table by that column, a second click
// the other way round. Below the table the officers of the army being raised are equipped
// (DDModeWrldArmyForming.cpp).
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonJobText.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace
{
// Numbers of the looks in a three-look picture, as SetCellColumn takes them: 0 is the plain look,
// 2 the look of the current tab and of a chosen officer's row.
constexpr int32_t ARMY_PANEL_LOOK_NORMAL = 0;
constexpr int32_t ARMY_PANEL_LOOK_PRESSED = 2;
constexpr const char* ARMY_PANEL_FRAME_PATH = "images\\wrld\\dlgArmyManagement_frame.bmp";
constexpr const char* TAB_PATH = "images\\wrld\\dlgArmyManagement_tab_top.BMP";
constexpr const char* PAGE_PATH = "images\\wrld\\dlgArmyManagement_tab_bkgrnd.BMP";
constexpr const char* ROW_PATH = "images\\cmn\\cmn_info_slot.bmp";
constexpr const char* STATUS_ICON_PATH = "images\\wrld\\wrld_person_status.bmp";
// The table's own picture sets: the page, the tabs and the rows under 3061 to 3063.
constexpr int32_t TAB_SET = 3062;
constexpr int32_t PAGE_SET = 3061;
constexpr int32_t ROW_SET = 3063;
constexpr int32_t STATUS_ICON_SET = 203320;
// The status mark stands at the left edge of its column and its text right after it.
constexpr int32_t STATUS_ICON_X = 1;
constexpr int32_t STATUS_TEXT_X = 15;
constexpr int32_t STATUS_ICON_Y = 2;
// Tab k stands at 18 + (k - 1) * (120 + 6) in the frame: the first at 18, the second at 144, the
// fifth at 522.
constexpr int32_t TAB_WIDTH = 120;
constexpr int32_t TAB_GAP = 6;
constexpr int32_t PAGE_X = 9;
constexpr int32_t PAGE_Y = 30;
// Row i of the window lies 22 + 19 * i below the page's top edge, so row 0 stands at 22 and row 3
// at 79.
constexpr int32_t ROW_HEIGHT = 19;
// The first row lies this far below the page's top edge, under the headers.
constexpr int32_t FIRST_ROW_OFFSET = 22;
constexpr int32_t CELL_FONT = 0;
// Added to the row sprite's own depth for the status text, and passed as the depth of the status
// marks.
constexpr int32_t CELL_DEPTH = 3;
// A cell's text stands this far inside its column and below its row's top edge.
constexpr int32_t CELL_MARGIN = 4;
constexpr int32_t CELL_DY = 1;
// With CELL_DY this fills a row exactly: 1 + 18 = 19, the row's height. Change the three together,
// or the text of neighbouring rows overlaps.
constexpr int32_t CELL_HEIGHT = 18;
// A header's heading is the text block of the header's id less this (134 to 184).
constexpr int32_t HEADING_TEXT_OFFSET = 104084;
// The fame page names each person's spouse in its eighth column.
constexpr int32_t SPOUSE_PAGE = 3;
// Counted from 0. It must follow the spouse's place in the third list of TabColumns, since the row
// builder and ShowPersonColumns treat the cell at this place as the one with a portrait.
constexpr int32_t SPOUSE_COLUMN = 7;
// How opaque the row of a person away from the city is drawn; PlacePersonRow sets the other rows
// back to 1.
constexpr float UNAVAILABLE_ALPHA = 0.72f;

// What a column shows of a person.
using CCellValue = std::function<std::u16string(const CPerson&, const CDDModeWrld&)>;

// The figures and the ability marks are written in the figures' font, the words in the cells' own.
constexpr int32_t FIGURE_FONT = 28;

// One column of a tab. The heading, the tool tip, the cell's text and the sorting are all taken
// from this record, so a new column needs just an entry in TabColumns and a width at the same
// place in HeaderPictureWidths. The entries are brace-initialised, so the order of the fields
// matters.
struct SColumn
{
    // The header's sprite ID. It must differ over all five tabs, because FindHeader takes the
    // first match, and it also yields the heading's text block: 104218 - 104084 = 134.
    int32_t nHeaderID;
    // The key of the heading's text. ArmyColumnToolTipKey finds the tool tip by the same key, so a
    // changed caption needs a changed entry there.
    const char* pCaption;
    // Index into m_abSortFlag and the key given to SortByColumnKey. Columns that recur on several
    // tabs, such as name (0), family (10) and status (11), share one key and therefore one sort
    // direction.
    int32_t nSortKey;
    // Run anew whenever BuildSpreadsheetRowPage fills the cell, so a row placed again shows the
    // person's present figures.
    CCellValue value;
    int32_t nFont = CELL_FONT;
};

// The digits and the minus sign are ASCII, so widening them one by one gives the right UTF-16
// text.
std::u16string CellNumber(int32_t n)
{
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

// A stored name is plain ASCII.
std::u16string Narrow(const char* p)
{
    std::u16string text;
    // A null pointer gives an empty text. The cast through unsigned char keeps a byte above 127
    // from being sign-extended: 0xE9 becomes 0x00E9, not 0xFFE9.
    for (; p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

// The height of one line in the block's font; any height (-1) where no font is loaded, since an
// unmeasured text cannot be told to fit.
int32_t OneLineHeight(const CTextBlock& text)
{
    // A negative font number stands for no font and is not looked up.
    const CGameFont* pFont = text.m_nFontID < 0 ? nullptr : FONT_GetManager().GetFont(text.m_nFontID);
    return pFont ? static_cast<int32_t>(pFont->GetHeight()) : -1;
}

// A key without a text gives an empty string, so the cell stays blank.
std::u16string ArmyPanelKeyText(const char* pKey)
{
    const CTextBlock* pText = DLG_GetTextTemplate(pKey);
    return pText ? pText->GetTextString() : std::u16string();
}

std::u16string Name(const CPerson& person)
{
    // The localized name comes first; where it is null or empty, the stored full name is used
    // instead. The cast lets a const person call GetLocalizedName.
    const WCHAR* pName = const_cast<CPerson&>(person).GetLocalizedName();
    return pName && *pName ? std::u16string(pName) : Narrow(person.GetFullName());
}

std::u16string YesOrBlank(bool b)
{
    return b ? ArmyPanelKeyText("LOCALTEXT_ARMY_VALUE_YES") : std::u16string();
}

// Builds a column for the skill with one division type. The type is captured by value, because the
// function object lives on in the static table after this call has returned. For example, the key
// 17 column shows GetDivisionTypeSkill(2).
SColumn Skill(int32_t nHeaderID, const char* pCaption, int32_t nKey, int32_t nDivisionType)
{
    return {nHeaderID, pCaption, nKey,
            [nDivisionType](const CPerson& p, const CDDModeWrld&)
            { return CellNumber(p.GetDivisionTypeSkill(nDivisionType)); },
            FIGURE_FONT};
}

// The headings of the ability columns, in the order of their sort keys (28 on).
constexpr int32_t FIRST_ABILITY_SORT_KEY = 28;
// Thirteen entries for the sort keys 28 to 40, found by key - 28. ABILITY_TIPS is read with the
// same index, so an entry added or moved here must be added or moved there too.
const char* const ABILITY_CAPTIONS[] = {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_WIND_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_FIRE_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_MORALE_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_FEAR_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_DRUMS_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_FALSE_COMMAND_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LURE_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_PARALYZE_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_VICTORY_MORALE_BOOST_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_PROPAGANDA_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_RUMOUR_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SABOTAGE_LABEL",
                                        "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_TRICK_LABEL"};
// What each ability's tool tip is named after, in the same order.
const char* const ABILITY_TIPS[] = {
    "BATTLE_SKILLS_WIND",      "BATTLE_SKILLS_FIRE",     "BATTLE_SKILLS_MORALE",
    "BATTLE_SKILLS_FEAR",      "BATTLE_SKILLS_DRUMS",    "BATTLE_SKILLS_FALSE_COMMAND",
    "BATTLE_SKILLS_LURE",      "BATTLE_SKILLS_PARALYZE", "WORLD_SKILLS_VICTORY_MORALE_BOOST",
    "WORLD_SKILLS_PROPAGANDA", "WORLD_SKILLS_RUMOUR",    "WORLD_SKILLS_SABOTAGE",
    "WORLD_SKILLS_TRICK"};

const char* AbilityCaption(int32_t nKey)
{
    // Key 33 gives index 5, the false command. A key outside 28 to 40 is drawn to the nearer end,
    // so the array is not read out of bounds.
    const int32_t n =
        std::clamp(nKey - FIRST_ABILITY_SORT_KEY, 0, static_cast<int32_t>(std::size(ABILITY_CAPTIONS)) - 1);
    return ABILITY_CAPTIONS[n];
}

// The sort key alone decides the caption, the bit tested in the person's ability flags and the
// sorting. The cell holds the word for yes when the bit is set and is blank otherwise.
SColumn Ability(int32_t nHeaderID, int32_t nKey)
{
    return {nHeaderID, AbilityCaption(nKey), nKey,
            [nKey](const CPerson& p, const CDDModeWrld&)
            { return YesOrBlank((p.GetAbilityFlags() & CPersonList::GetColumnKeyAbilityBit(nKey)) != 0); },
            FIGURE_FONT};
}

// The first column of each tab. The row builder relies on that place: it leaves room for the
// person's portrait in column 0 and aligns its text to the left.
SColumn NameColumn(int32_t nHeaderID)
{
    return {nHeaderID, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NAME_LABEL", 0,
            [](const CPerson& p, const CDDModeWrld&) { return Name(p); }};
}

SColumn FamilyColumn(int32_t nHeaderID)
{
    return {nHeaderID, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_RULER_FAMILY_LABEL", 10,
            [](const CPerson& p, const CDDModeWrld& screen)
            {
                // The ruler is looked up afresh for each cell. The pointer comparison marks the
                // ruler himself, IsCloseRelativeOf his kin; without campaign data or a ruler the
                // cell is blank.
                const CCampaignData* pData = screen.GetCampaignData();
                const CPerson* pRuler = pData ? pData->GetNationRuler(screen.GetPlayerNationID(), false) : nullptr;
                return pRuler && (pRuler == &p || p.IsCloseRelativeOf(*pRuler)) ? std::u16string(u"X")
                                                                                : std::u16string();
            }};
}

SColumn SexColumn(int32_t nHeaderID)
{
    return {nHeaderID, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SEX", 45,
            [](const CPerson& p, const CDDModeWrld&) {
                return ArmyPanelKeyText(p.m_bMale ? "LOCALTEXT_STD_MALE_ABBREVIATION"
                                                  : "LOCALTEXT_STD_FEMALE_ABBREVIATION");
            }};
}

// Must stay the last column of each tab. The loops over ordinary cells stop one short of the end
// and leave that cell to CreateSpreadsheetStatusCell and UpdateSpreadsheetStatusCell.
SColumn StatusColumn(int32_t nHeaderID)
{
    return {nHeaderID, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_STATUS_LABEL", 11,
            [](const CPerson& p, const CDDModeWrld& screen) { return screen.GetSpreadsheetStatusText(p); }};
}

// The columns of each tab, left to right.
const std::vector<SColumn>& TabColumns(int32_t nTab)
{
    // Built once, at the first call, so the references handed out stay valid. The order here fixes
    // three things: the widths in HeaderPictureWidths go by position, the first column carries the
    // portrait and the last one the status. The tabs have 11, 10, 9, 10 and 7 columns, and the
    // cell IDs are worked out from these counts.
    static const std::vector<SColumn> tabs[CDDModeWrld::ARMY_TAB_COUNT] = {
        {NameColumn(104218),
         {104219, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_JOB_LABEL", 2,
          [](const CPerson& p, const CDDModeWrld& s)
          {
              const CCampaignData* pData = s.GetCampaignData();
              // The job's text depends on the castle list as well as on the person; without
              // campaign data null is passed for the list.
              const CTextBlock* pJob =
                  DLG_GetTextTemplate(GAME_GetPersonJobTextIndex(&p, pData ? &pData->GetCastleList() : nullptr));
              return pJob ? pJob->GetTextString() : std::u16string();
          }},
         {104220, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_AGE_LABEL", 4,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.GetAge()); }, FIGURE_FONT},
         {104221, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_POLICAL_SKILL_LABEL", 5,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.m_nPoliticalSkill); }, FIGURE_FONT},
         {104222, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_INTELLIGENCE_LABEL", 12,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.GetIntelligence(true)); }, FIGURE_FONT},
         {104223, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_POPULARITY_LABEL", 6,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.GetPopularity()); }, FIGURE_FONT},
         {104224, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOYALTY_LABEL", 8,
          [](const CPerson& p, const CDDModeWrld&)
          { return p.IsRuler() ? std::u16string(u"--") : CellNumber(p.GetLoyalty()); },
          FIGURE_FONT},
         {104225, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOCATION_LABEL", 9,
          [](const CPerson& p, const CDDModeWrld&)
          {
              // A person with no castle gets a blank location.
              const CCastle* pCastle = p.GetCastle();
              return pCastle ? CDDModeWrld::GetCastleDisplayName(*pCastle) : std::u16string();
          }},
         FamilyColumn(104226),
         SexColumn(104227),
         StatusColumn(104228)},
        {NameColumn(104230),
         {104231, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LEADERSHIP_LABEL", 18,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.GetLeadership(true)); }, FIGURE_FONT},
         {104232, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_COMBAT_SKILL_LABEL", 26,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.GetCombatSkill(true)); }, FIGURE_FONT},
         Skill(104233, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LINF_SKILL_LABEL", 14, 0),
         Skill(104234, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_HINF_SKILL_LABEL", 13, 1),
         Skill(104235, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_ARC_SKILL_LABEL", 15, 4),
         Skill(104236, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_CAV_SKILL_LABEL", 17, 2),
         FamilyColumn(104237),
         SexColumn(104238),
         StatusColumn(104239)},
        {NameColumn(104241),
         {104242, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_BRAVERY_LABEL", 19,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.GetReward().GetScore(true)); }, FIGURE_FONT},
         {104243, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_BATTLES_LABEL", 20,
          [](const CPerson& p, const CDDModeWrld&)
          { return CellNumber(p.GetReward().m_nBattlesA + p.GetReward().m_nBattlesB); },
          FIGURE_FONT},
         {104244, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_FLAGS_LABEL", 21,
          [](const CPerson& p, const CDDModeWrld&) { return CellNumber(p.GetReward().m_anCounters[8]); }, FIGURE_FONT},
         {104245, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_HEADS_LABEL", 22,
          [](const CPerson& p, const CDDModeWrld&)
          { return CellNumber(p.GetReward().m_anCounters[11] + p.GetReward().m_anCounters[12]); },
          FIGURE_FONT},
         FamilyColumn(104246),
         SexColumn(104247),
         {104248, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SPOUSE_LABEL", 27,
          [](const CPerson& p, const CDDModeWrld& s)
          {
              // A spouse ID of -1 means unmarried. That and an ID that FindPerson does not know
              // both leave the text empty.
              const CCampaignData* pData = s.GetCampaignData();
              const CPerson* pSpouse = pData && p.m_nSpouseID != -1 ? pData->FindPerson(p.m_nSpouseID) : nullptr;
              return pSpouse ? Name(*pSpouse) : std::u16string();
          }},
         StatusColumn(104249)},
        {NameColumn(104251), Ability(104252, 28), Ability(104253, 29), Ability(104254, 30), Ability(104255, 31),
         Ability(104256, 32), Ability(104257, 33), Ability(104258, 34), Ability(104259, 35), StatusColumn(104260)},
        {NameColumn(104262), Ability(104263, 36), Ability(104264, 37), Ability(104265, 38), Ability(104266, 39),
         Ability(104267, 40), StatusColumn(104268)},
    };
    // Tabs are numbered from 1. A number outside 1 to 5 is drawn to the nearest tab, so 0 gives
    // the first and 9 the fifth.
    return tabs[std::clamp(nTab, 1, CDDModeWrld::ARMY_TAB_COUNT) - 1];
}

// Each tab's label and tool tip, by their numbers in the text table.
struct SArmyTabTexts
{
    int32_t nLabel;
    int32_t nToolTip;
};
// Entry k - 1 belongs to tab k: the third tab takes label 4515 and tool tip 4559.
const SArmyTabTexts ARMY_TAB_TEXTS[CDDModeWrld::ARMY_TAB_COUNT] = {
    {3768, 4246}, {3769, 4247}, {4515, 4559}, {4516, 4557}, {4517, 4558}};

// Finds a text by its number, where the column headings are found by key. Null without a text
// manager, which the tab builder takes as no tool tip.
const CTextBlock* ArmyTabText(int32_t nIndex)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nIndex) : nullptr;
}

// The tool tip of a column is named after the column's subject.
std::string ArmyColumnToolTipKey(const char* pCaption)
{
    // The headings that are not abilities, each with the ending of its tool tip's key; the
    // abilities are looked up in their own two arrays below.
    static const std::pair<const char*, const char*> s_aHeadingTips[] = {
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NAME_LABEL", "NAME"},
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_JOB_LABEL", "JOB"},
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_AGE_LABEL", "AGE"},
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_POLICAL_SKILL_LABEL", "POLITIC"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_INTELLIGENCE_LABEL", "INTELLIGENCE"},
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_POPULARITY_LABEL", "POPULARITY"},
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOYALTY_LABEL", "LOYALTY"},
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOCATION_LABEL", "LOCATION"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_RULER_FAMILY_LABEL", "RULER_FAMILY"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SEX", "SEX"},
        {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_STATUS_LABEL", "STATUS"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LEADERSHIP_LABEL", "LEADERSHIP"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_COMBAT_SKILL_LABEL", "COMBAT_SKILL"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LINF_SKILL_LABEL", "LINF_SKILL"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_HINF_SKILL_LABEL", "HINF_SKILL"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_ARC_SKILL_LABEL", "ARC_SKILL"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_CAV_SKILL_LABEL", "CAV_SKILL"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_BRAVERY_LABEL", "BRAVERY"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_BATTLES_LABEL", "BATTLE"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_FLAGS_LABEL", "FLAG"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_HEADS_LABEL", "HEAD"},
        {"LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SPOUSE_LABEL", "SPOUSE"}};
    // Made a std::string so that the comparisons below go by content and not by address. A null
    // caption becomes an empty one, which matches no heading.
    const std::string caption = pCaption ? pCaption : "";
    const char* pSuffix = nullptr;
    // The loop runs to its end and keeps the last match; as the headings differ from one another,
    // there is at most one.
    for (const auto& [pHeading, pTip] : s_aHeadingTips)
        pSuffix = caption == pHeading ? pTip : pSuffix;
    for (size_t i = 0; i < std::size(ABILITY_CAPTIONS); ++i)
        pSuffix = caption == ABILITY_CAPTIONS[i] ? ABILITY_TIPS[i] : pSuffix;
    // The wind heading gives
    // LOCALTEXT_STD_TOOLTIP_PALACE_PERSONAL_SPREAD_SHEET_BATTLE_SKILLS_WIND. A heading in neither
    // table gives an empty key.
    return pSuffix ? std::string("LOCALTEXT_STD_TOOLTIP_PALACE_PERSONAL_SPREAD_SHEET_") + pSuffix : std::string();
}

// The header pictures: one set a width from 3020 on, the width in the file's name; three looks
// side by side, so that a header is a third of its picture wide.
constexpr int32_t HEADER_FIRST_SET = 3020;
// A picture's place in this list decides its set number, so the order matters as much as the
// values. Width 62 is set 3020, 117 is 3038 and 303 is 3056. The 41 entries reach up to 3060, and
// 3061 is PAGE_SET: one more entry would run into the page's picture.
constexpr int32_t HEADER_PICTURE_WIDTHS[] = {62,  64,  74,  78,  82,  84,  93,  96,  104, 106, 108, 110, 120, 152,
                                             160, 172, 224, 264, 117, 123, 132, 135, 138, 141, 144, 147, 150, 159,
                                             165, 189, 195, 210, 240, 243, 255, 273, 303, 312, 324, 336, 396};
constexpr int32_t HEADER_LOOKS = 3;
// The first header stands this far inside the page; the others follow without a gap.
constexpr int32_t HEADER_FIRST_X = 3;
constexpr int32_t HEADER_Y = 2;
constexpr int32_t HEADING_X = 1;

// Each tab's header pictures by their widths, left to right.
const std::vector<int32_t>& HeaderPictureWidths(int32_t nTab)
{
    // One width per column of TabColumns, in the same order. Each list adds up to 1677, which is
    // 559 pixels on the screen after the division by three, so the headers of all tabs end at the
    // same right edge. Keep that sum, and keep the widths divisible by three, when a column
    // changes.
    static const std::vector<int32_t> s_aTabs[CDDModeWrld::ARMY_TAB_COUNT] = {
        {303, 243, 117, 117, 117, 117, 117, 240, 96, 93, 117},
        {303, 135, 144, 195, 210, 189, 195, 96, 93, 117},
        {336, 165, 165, 144, 147, 120, 120, 336, 144},
        {303, 132, 117, 150, 132, 144, 273, 123, 165, 138},
        {396, 210, 243, 210, 243, 210, 165}};
    return s_aTabs[std::clamp(nTab, 1, CDDModeWrld::ARMY_TAB_COUNT) - 1];
}

// The width on the screen is a third of the picture's: the first column of tab 1 is 303 / 3 = 101
// wide. A column outside the tab has width 0.
int32_t ColumnWidth(int32_t nTab, int32_t nColumn)
{
    const std::vector<int32_t>& widths = HeaderPictureWidths(nTab);
    return nColumn >= 0 && nColumn < static_cast<int32_t>(widths.size()) ? widths[nColumn] / HEADER_LOOKS : 0;
}

// The left edge inside the page is the first header's offset plus the widths of the columns before
// it. Column 2 of tab 1 stands at 3 + 101 + 81 = 185. Headers, cells and status marks all take
// their place from here, which keeps them in line.
int32_t ColumnX(int32_t nTab, int32_t nColumn)
{
    int32_t x = HEADER_FIRST_X;
    for (int32_t c = 0; c < nColumn; ++c)
        x += ColumnWidth(nTab, c);
    return x;
}

// The header picture of a column and the set it is loaded as.
std::pair<std::string, int32_t> HeaderPicture(int32_t nTab, int32_t nColumn)
{
    // The column must exist in the tab: there is no range check here, unlike in ColumnWidth.
    const int32_t nWidth = HeaderPictureWidths(nTab)[nColumn];
    // The width must be listed in HEADER_PICTURE_WIDTHS. The end position of a failed search would
    // yield 3020 + 41 = 3061, the set of the page.
    const auto* pAt = std::find(std::begin(HEADER_PICTURE_WIDTHS), std::end(HEADER_PICTURE_WIDTHS), nWidth);
    return {"images\\cmn\\cmn_btn_" + std::to_string(nWidth) + ".bmp",
            HEADER_FIRST_SET + static_cast<int32_t>(pAt - std::begin(HEADER_PICTURE_WIDTHS))};
}

// The builders of a row's cells, page by page.
using CRowBuilder = void (CDDModeWrld::*)(CPerson&, int32_t);
// Indexed by tab number less one. BuildPersonRows runs through all five, PlacePersonRow calls the
// one of the current tab.
constexpr CRowBuilder ROW_BUILDERS[CDDModeWrld::ARMY_TAB_COUNT] = {
    &CDDModeWrld::BuildPersonRowTab1, &CDDModeWrld::BuildSpreadsheetRowPage2, &CDDModeWrld::BuildSpreadsheetRowPage3,
    &CDDModeWrld::BuildSpreadsheetRowPage4, &CDDModeWrld::BuildSpreadsheetRowPage5};

// The position of the first entry of the person in the list, -1 when none.
int32_t FirstIndexOf(const CPersonList& list, int32_t nPersonID)
{
    // The index returned counts from 0 while GetAt counts from 1, hence the + 1. The list may hold
    // a person twice, but his sprites exist once under his ID, so the table code uses this to let
    // the first entry own the row.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const CPerson* pPerson = list.GetAt(i + 1); pPerson && pPerson->GetID() == nPersonID)
            return i;
    return -1;
}

// The header's tab and column; false for a sprite that is no header.
bool FindHeader(int32_t nHeaderID, int32_t& nTab, int32_t& nColumn)
{
    // The two output parameters are the loop counters themselves and hold the match on return:
    // 104232 gives tab 2, column 2, with tabs counted from 1 and columns from 0. After a failed
    // search their values mean nothing.
    for (nTab = 1; nTab <= CDDModeWrld::ARMY_TAB_COUNT; ++nTab)
    {
        const std::vector<SColumn>& columns = TabColumns(nTab);
        for (nColumn = 0; nColumn < static_cast<int32_t>(columns.size()); ++nColumn)
            if (columns[nColumn].nHeaderID == nHeaderID)
                return true;
    }
    return false;
}
} // namespace

// Null entries in the castle's list are passed over, and no castle at all counts as 0.
int32_t CDDModeWrld::CountAppointablePersons(const CCastle* pCastle) const
{
    if (!pCastle)
        return 0;
    int32_t nCount = 0;
    for (const CPerson* pPerson : pCastle->m_PersonList)
        nCount += pPerson && pPerson->IsAppointable() ? 1 : 0;
    return nCount;
}

void CDDModeWrld::OpenArmyPanel()
{
    // An open panel is left as it is; going on would throw away the officers already chosen.
    if (!m_pSelectedCastle || !m_pScene || m_bArmyPanelOpen)
        return;
    // The panel is the player's at his own castles only.
    if (m_pSelectedCastle->GetNationID() != GetPlayerNationID())
        return;
    // A city panel that is still sliding is not told to close.
    if (m_bCityPanelOpen && !m_bCityPanelMoving)
        CloseCityPanel();
    LOG_Message(200, "CDDModeWrld: the army panel of castle %d opens\n", m_pSelectedCastle->m_nCastleID);
    // Set before the table is built: RefreshArmyPanelTab, reached through SetArmyPanelTab below,
    // does nothing while this is false.
    m_bArmyPanelOpen = true;
    m_bEscMenuAllowed = 0;
    // Every opening starts a fresh army: no officers, no supplies and -1 for the edited officer,
    // marshal, army and dragged slider, meaning none.
    m_ChosenOfficers.clear();
    m_nEditedOfficerID = -1;
    m_nMarshalID = -1;
    m_nArmySupplies = 0;
    m_bArmySuppliesChosen = false;
    m_nEditedArmyID = -1;
    m_nDraggedSliderID = -1;
    // The order matters. The rows need the list and hang on the page sprite that the panel
    // creates, and SetArmyPanelTab places and shows rows that must exist by then. The tab last
    // used is kept from one opening to the next.
    BuildPersonList();
    BuildArmyManagementPanel();
    BuildPersonRows();
    SetArmyPanelTab(m_nArmyPanelTab);
    RefreshArmyCreationControls();
    if (CDDSprite* pCover = m_pScene->GetSprite(SECTION_COVER_SPRITE))
        pCover->SetVisible(true);
}

void CDDModeWrld::CloseArmyPanel()
{
    if (!m_bArmyPanelOpen || !m_pScene)
        return;
    // Cleared first, so a table refresh during the rest of the closing returns at once and a
    // second close does nothing.
    m_bArmyPanelOpen = false;
    m_bEscMenuAllowed = 1;
    ResetArmyManagement();
    if (CDDSprite* pCover = m_pScene->GetSprite(SECTION_COVER_SPRITE))
        pCover->SetVisible(false);
    ShowFlipButtons(m_pSelectedCastle);
}

void CDDModeWrld::BuildPersonList()
{
    // Emptied before the castle is tested, so without a selected castle the table is empty and
    // scrolled to the top.
    m_PersonList.Clear(false);
    m_nPersonListTop = 0;
    if (!m_pSelectedCastle)
        return;
    CollectCastleGenerals(m_pSelectedCastle, m_PersonList);
    m_PersonList.SortByJobRankDesc();
    // A new castle's table starts in order of rank, the rank's next click reversing it.
    m_nSortKey = SORT_KEY_JOB_RANK;
    // HandleSortButton turns the flag before it sorts, so the next click on the rank column sorts
    // with the flag true. The flags of the other columns keep their state.
    m_abSortFlag[SORT_KEY_JOB_RANK] = false;
}

void CDDModeWrld::BuildArmyManagementPanel()
{
    CDDScrollScene* pScene = GetScrollScene();
    // A frame from an earlier opening goes first, since the new one takes the same sprite ID.
    m_pScene->RemoveSprite(ARMY_PANEL_FRAME_SPRITE, true);
    const CDDSprite* pStrip = pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE);
    // Ten more than the depth of the city management strip, or than SCROLL_OVERLAY_DEPTH where
    // there is no strip.
    const int32_t nDepth = (pStrip ? pStrip->m_nDepth : SCROLL_OVERLAY_DEPTH) + 10;
    CDDSprite* pFrame =
        pScene->NewOverlayImageSprite(GAME_GetEditionPath(ARMY_PANEL_FRAME_PATH), ARMY_PANEL_FRAME_SET,
                                      ARMY_PANEL_FRAME_SPRITE, 1, 1, ARMY_PANEL_X, ARMY_PANEL_Y, nDepth, true);
    // The tabs, the page and the creation controls are built on the frame, so without it none of
    // them is made.
    if (!pFrame)
    {
        LOG_Message(100, "CDDModeWrld: the army panel's frame is missing\n");
        return;
    }
    BuildArmyManagementTabs(pFrame);
    BuildArmyCreationPanel(pFrame);
}

// Gives the header sprites their headings and tool tips. BuildArmyManagementTabs must have created
// the headers before; one that is missing is passed over.
void CDDModeWrld::BuildSpreadsheetHeadings()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    for (int32_t nTab = 1; nTab <= ARMY_TAB_COUNT; ++nTab)
    {
        const std::vector<SColumn>& columns = TabColumns(nTab);
        for (int32_t c = 0; c < static_cast<int32_t>(columns.size()); ++c)
        {
            CDDSprite* pHeader = pScene->GetSprite(columns[c].nHeaderID);
            if (!pHeader)
                continue;
            AttachLabel(pHeader, columns[c].nHeaderID - HEADING_TEXT_OFFSET, columns[c].pCaption);
            if (CRenderObj* pLabel = pHeader->GetLabel())
            {
                // The narrow headers need nearly all their width for a word.
                pLabel->m_nX = HEADING_X;
                pLabel->m_nY = 0;
                // The sex column of tab 1 is 93 / 3 = 31 wide, which leaves its heading 29 pixels.
                pLabel->m_nWidth = ColumnWidth(nTab, c) - 2 * HEADING_X;
            }
            // What the column tells, for a heading that can only be a word or two.
            if (const CTextBlock* pTip = DLG_GetTextTemplate(ArmyColumnToolTipKey(columns[c].pCaption).c_str()))
                pScene->NewToolTip(pHeader, pTip, 28, 744);
        }
    }
}

void CDDModeWrld::BuildArmyManagementTabs(CDDSprite* pFrame)
{
    CDDScrollScene* pScene = GetScrollScene();
    for (int32_t k = 1; k <= ARMY_TAB_COUNT; ++k)
    {
        // The page has the ID ARMY_PAGE_SPRITE itself and tab k the number k above it;
        // RefreshArmyPanelTab finds the tabs by the same sum.
        CDDSprite* pTab =
            pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(TAB_PATH), TAB_SET, ARMY_PAGE_SPRITE + k,
                                                  1, 3, 18 + (k - 1) * (TAB_WIDTH + TAB_GAP), 6, 2, true);
        if (pTab)
            pTab->SetLabel(
                DLG_CopyTextBlock(ArmyTabText(ARMY_TAB_TEXTS[k - 1].nLabel), 130, CPoint2i(0, 0), pTab->m_nDepth + 1));
        if (CRenderObj* pLabel = pTab ? pTab->GetLabel() : nullptr)
        {
            pLabel->m_nX = 4;
            pLabel->m_nY = 2;
        }
        if (const CTextBlock* pTip = pTab ? ArmyTabText(ARMY_TAB_TEXTS[k - 1].nToolTip) : nullptr)
            pScene->NewToolTip(pTab, pTip, 28, 744);
    }
    CDDSprite* pPage = pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(PAGE_PATH), PAGE_SET,
                                                             ARMY_PAGE_SPRITE, 1, 1, PAGE_X, PAGE_Y, 1, true);
    // The headers are slaves of the page, so without it there is nothing to put them on.
    if (!pPage)
        return;
    for (int32_t nTab = 1; nTab <= ARMY_TAB_COUNT; ++nTab)
    {
        const std::vector<SColumn>& columns = TabColumns(nTab);
        for (int32_t c = 0; c < static_cast<int32_t>(columns.size()); ++c)
        {
            // Headers of one width share their picture's set, loaded once.
            const auto [path, nSet] = HeaderPicture(nTab, c);
            if (!pScene->GetImageSet(nSet))
                pScene->NewImageSet(GAME_GetEditionPath(path.c_str()), nSet, 1, HEADER_LOOKS, nullptr, true);
            // The headers of all five tabs are created here, lying over one another on the page;
            // RefreshArmyPanelTab then leaves those of the current tab visible.
            pScene->NewOverlaySlaveSprite1(pPage, nSet, columns[c].nHeaderID, ColumnX(nTab, c), HEADER_Y, 2);
        }
    }
    // Has to come after the loop, because it looks the headers up by their IDs.
    BuildSpreadsheetHeadings();
}

// Sets the tab and redraws even when the number does not change, which OpenArmyPanel uses to show
// the table for the first time.
void CDDModeWrld::SetArmyPanelTab(int32_t nTab)
{
    m_nArmyPanelTab = std::clamp(nTab, 1, ARMY_TAB_COUNT);
    RefreshArmyPanelTab();
}

void CDDModeWrld::NextArmyPanelTab()
{
    // Wraps round: after tab 5 comes tab 1, and PrevArmyPanelTab goes from 1 back to 5.
    SetArmyPanelTab(m_nArmyPanelTab >= ARMY_TAB_COUNT ? 1 : m_nArmyPanelTab + 1);
}

void CDDModeWrld::PrevArmyPanelTab()
{
    SetArmyPanelTab(m_nArmyPanelTab <= 1 ? ARMY_TAB_COUNT : m_nArmyPanelTab - 1);
}

// Brings the whole table into line with the current tab, the list's order and the scroll position.
// Switching a tab and sorting both end here.
void CDDModeWrld::RefreshArmyPanelTab()
{
    if (!m_pScene || !m_bArmyPanelOpen)
        return;
    for (int32_t k = 1; k <= ARMY_TAB_COUNT; ++k)
        if (CDDSprite* pTab = m_pScene->GetSprite(ARMY_PAGE_SPRITE + k))
            pTab->SetCellColumn(k == m_nArmyPanelTab ? ARMY_PANEL_LOOK_PRESSED : ARMY_PANEL_LOOK_NORMAL);
    // The other pages put away first, then the current one's headers shown and its rows placed.
    void (CDDModeWrld::*const apShowPage[ARMY_TAB_COUNT])(bool) = {
        &CDDModeWrld::ShowSpreadsheetPage1, &CDDModeWrld::ShowSpreadsheetPage2, &CDDModeWrld::ShowSpreadsheetPage3,
        &CDDModeWrld::ShowSpreadsheetPage4, &CDDModeWrld::ShowSpreadsheetPage5};
    for (int32_t nTab = 1; nTab <= ARMY_TAB_COUNT; ++nTab)
        if (nTab != m_nArmyPanelTab)
            (this->*apShowPage[nTab - 1])(false);
    // Just the headers are shown at this point. The cells follow in ScrollPersonList, which first
    // puts the rows in their places and fills them.
    ShowSpreadsheetPage(m_nArmyPanelTab, true);
    // Scrolling to the present top moves nothing by itself, but it places, fills and shows the
    // rows of the window again.
    ScrollPersonList(m_nPersonListTop);
}

void CDDModeWrld::ShowSpreadsheetPage(int32_t nPage, bool bShow)
{
    if (!m_pScene || nPage < 1 || nPage > ARMY_TAB_COUNT)
        return;
    for (const SColumn& column : TabColumns(nPage))
        if (CDDSprite* pHeader = m_pScene->GetSprite(column.nHeaderID))
        {
            pHeader->SetVisible(bShow);
            // Whether shown or hidden, a header goes back to its plain look, so no pressed header
            // is left over from the click that led here.
            pHeader->SetCellColumn(ARMY_PANEL_LOOK_NORMAL);
        }
}

// This and its four sisters switch a tab's headers and cells together. They share one signature so
// that RefreshArmyPanelTab can call them through a table by tab number.
void CDDModeWrld::ShowSpreadsheetPage1(bool bShow)
{
    ShowSpreadsheetPage(1, bShow);
    ShowPersonColumns1(bShow);
}

void CDDModeWrld::ShowSpreadsheetPage2(bool bShow)
{
    ShowSpreadsheetPage(2, bShow);
    ShowPersonColumns2(bShow);
}

void CDDModeWrld::ShowSpreadsheetPage3(bool bShow)
{
    ShowSpreadsheetPage(3, bShow);
    ShowPersonColumns3(bShow);
}

void CDDModeWrld::ShowSpreadsheetPage4(bool bShow)
{
    ShowSpreadsheetPage(4, bShow);
    ShowPersonColumns4(bShow);
}

void CDDModeWrld::ShowSpreadsheetPage5(bool bShow)
{
    ShowSpreadsheetPage(5, bShow);
    ShowPersonColumns5(bShow);
}

// The column is counted through all tabs, not within the page; callers add
// GetSpreadsheetFirstColumn. That keeps the IDs apart: person 40 on page 3 and person 41 on page 2
// both start from 228, and just the different column numbers separate their cells. The spouse cell
// of person 40 is 228 + 28 * SPREADSHEET_COLUMN_STEP.
int32_t CDDModeWrld::GetSpreadsheetCellID(int32_t nPersonID, int32_t nPage, int32_t nColumn)
{
    return nPersonID + 186 + (nPage - 1) + SPREADSHEET_COLUMN_STEP * nColumn;
}

// The running number of a page's first column: 0, 11, 21, 30 and 40 for pages 1 to 5. A column
// added to one tab moves the cell IDs of the tabs after it.
int32_t CDDModeWrld::GetSpreadsheetFirstColumn(int32_t nPage)
{
    int32_t nFirst = 0;
    for (int32_t nEarlier = 1; nEarlier < std::clamp(nPage, 1, ARMY_TAB_COUNT); ++nEarlier)
        nFirst += GetSpreadsheetColumnCount(nEarlier);
    return nFirst;
}

// Counts the status column too; loops over the ordinary cells take one off.
int32_t CDDModeWrld::GetSpreadsheetColumnCount(int32_t nPage)
{
    return static_cast<int32_t>(TabColumns(nPage).size());
}

// Shows or hides the ordinary cells of one tab for the whole list. Even when showing, the cells of
// persons outside the window are hidden, so one call after a scroll also clears the rows that have
// left it.
void CDDModeWrld::ShowPersonColumns(int32_t nTab, bool bShow)
{
    if (!m_pScene || nTab < 1 || nTab > ARMY_TAB_COUNT)
        return;
    const int32_t nFirst = GetSpreadsheetFirstColumn(nTab);
    // Without the status cell, which UpdateSpreadsheetStatusCell shows together with its mark.
    const int32_t nCells = GetSpreadsheetColumnCount(nTab) - 1;
    for (const CPerson* pPerson : m_PersonList)
    {
        if (!pPerson)
            continue;
        // A person listed twice has the row of his first entry.
        const int32_t r = FirstIndexOf(m_PersonList, pPerson->GetID());
        // With the window's top at 10, the entries from index 10 up to 10 + ARMY_VISIBLE_ROWS - 1
        // are visible.
        const bool bShown = bShow && r >= m_nPersonListTop && r < m_nPersonListTop + ARMY_VISIBLE_ROWS;
        for (int32_t c = 0; c < nCells; ++c)
            if (CTextBlock* pCell = m_pScene->GetTextBlock(GetSpreadsheetCellID(pPerson->GetID(), nTab, nFirst + c)))
                pCell->SetVisible(bShown);
        if (nTab != SPOUSE_PAGE)
            continue;
        CDDSprite* pSpouse = m_pScene->GetSprite(SPREADSHEET_SPOUSE_PORTRAIT_BASE + pPerson->m_nSpouseID);
        // An unmarried person has no cell in this column, because the row builder removes it. The
        // portrait is shown just where the name's cell exists and the spouse ID is not -1.
        const bool bSpouseCell =
            m_pScene->GetTextBlock(GetSpreadsheetCellID(pPerson->GetID(), nTab, nFirst + SPOUSE_COLUMN)) != nullptr;
        if (pSpouse && bSpouseCell && pPerson->m_nSpouseID != -1)
            pSpouse->SetVisible(bShown);
    }
}

void CDDModeWrld::ShowPersonColumns1(bool bShow)
{
    ShowPersonColumns(1, bShow);
}

void CDDModeWrld::ShowPersonColumns2(bool bShow)
{
    ShowPersonColumns(2, bShow);
}

void CDDModeWrld::ShowPersonColumns3(bool bShow)
{
    ShowPersonColumns(3, bShow);
}

void CDDModeWrld::ShowPersonColumns4(bool bShow)
{
    ShowPersonColumns(4, bShow);
}

void CDDModeWrld::ShowPersonColumns5(bool bShow)
{
    ShowPersonColumns(5, bShow);
}

void CDDModeWrld::ScrollPersonList(int32_t nTop)
{
    // The last top that still fills the window: 30 persons in twelve rows give 18, twelve or fewer
    // give 0, and then the list does not scroll.
    const int32_t nLargest = std::max(0, m_PersonList.GetCount() - ARMY_VISIBLE_ROWS);
    m_nPersonListTop = std::clamp(nTop, 0, nLargest);
    const CDDSprite* pPage = m_pScene ? m_pScene->GetSprite(ARMY_PAGE_SPRITE) : nullptr;
    if (!pPage)
        return;
    // Rows outside the window are not moved, as they are hidden below. With the top at 10, entry
    // 15 stands 22 + 5 * 19 = 117 under the page's top edge. The second entry of a person listed
    // twice is not placed, so its slot stays empty.
    for (int32_t i = m_nPersonListTop; i < std::min(m_nPersonListTop + ARMY_VISIBLE_ROWS, m_PersonList.GetCount()); ++i)
        if (CPerson* pPerson = m_PersonList.GetAt(i + 1); pPerson && FirstIndexOf(m_PersonList, pPerson->GetID()) == i)
            PlacePersonRow(*pPerson, pPage->m_nY + FIRST_ROW_OFFSET + (i - m_nPersonListTop) * ROW_HEIGHT);
    // These two calls must follow the placing: PlacePersonRow refills the cells and leaves them
    // hidden, and here the rows, marks and cells of the window become visible.
    ShowGeneralListRows(true);
    ShowPersonColumns(m_nArmyPanelTab, true);
    // An arrow is shown while there is something to scroll to in its direction; in a short list
    // both are hidden.
    if (CDDSprite* pUp = m_pScene->GetSprite(ARMY_SCROLL_UP_BUTTON))
        pUp->SetVisible(m_nPersonListTop > 0);
    if (CDDSprite* pDown = m_pScene->GetSprite(ARMY_SCROLL_DOWN_BUTTON))
        pDown->SetVisible(m_nPersonListTop < nLargest);
}

// Goes through the whole list, so rows that have left the window are hidden along with their marks
// and status texts.
void CDDModeWrld::ShowGeneralListRows(bool bShow)
{
    if (!m_pScene)
        return;
    for (int32_t i = 0; i < m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = m_PersonList.GetAt(i + 1);
        CDDSprite* pRow = pPerson ? m_pScene->GetSprite(SPREADSHEET_ROW_BASE + pPerson->GetID()) : nullptr;
        // A person listed twice has the row of his first entry only.
        if (!pRow || FirstIndexOf(m_PersonList, pPerson->GetID()) != i)
            continue;
        const bool bShown = bShow && i >= m_nPersonListTop && i < m_nPersonListTop + ARMY_VISIBLE_ROWS;
        pRow->SetVisible(bShown);
        UpdateSpreadsheetStatusCell(*pPerson, bShown);
    }
}

void CDDModeWrld::PlacePersonRow(CPerson& person, int32_t y)
{
    CDDSprite* pRow = m_pScene ? m_pScene->GetSprite(SPREADSHEET_ROW_BASE + person.GetID()) : nullptr;
    if (!pRow)
        return;
    // Moves the row and its cells on all five tabs; the builder called at the end then refills the
    // current tab's cells at the same height.
    SetSpreadsheetRowY(person, y);
    const bool bChosen =
        std::any_of(m_ChosenOfficers.begin(), m_ChosenOfficers.end(),
                    [&](const SArmyOfficerOrder& officer) { return officer.nPersonID == person.GetID(); });
    pRow->SetCellColumn(bChosen ? ARMY_PANEL_LOOK_PRESSED : ARMY_PANEL_LOOK_NORMAL);
    // Those who serve in another army or are on the road cannot be chosen: their rows are dim.
    const CWorldArmy* pEdited = m_pCampaignData ? m_pCampaignData->FindWorldArmy(m_nEditedArmyID) : nullptr;
    // Of the join flags just ARMY_JOIN_NOT_IN_CITY dims a row; a person barred for another reason
    // keeps a row of full strength.
    const bool bAway =
        m_pSelectedCastle && (m_pSelectedCastle->GetArmyJoinFlags(person, pEdited) & ARMY_JOIN_NOT_IN_CITY) != 0;
    pRow->SetTranslucent(bAway, true);
    // The row sprite is used again for each placing, so the full alpha must be set back explicitly
    // once a person has returned.
    pRow->SetAlpha(bAway ? UNAVAILABLE_ALPHA : 1.0f);
    (this->*ROW_BUILDERS[std::clamp(m_nArmyPanelTab, 1, ARMY_TAB_COUNT) - 1])(person, y);
}

void CDDModeWrld::BuildPersonRows()
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pPage = pScene ? pScene->GetSprite(ARMY_PAGE_SPRITE) : nullptr;
    // The rows are slaves of the page, so the panel has to be built first.
    if (!pPage)
        return;
    for (int32_t i = 0; i < m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = m_PersonList.GetAt(i + 1);
        // Row sprites are numbered SPREADSHEET_ROW_BASE plus the person's ID, and GetPersonAtRow
        // reads just this range back. A person with an ID outside it gets no row.
        if (!pPerson || pPerson->GetID() < 0 || pPerson->GetID() >= PORTRAIT_FAMILY_SIZE)
            continue;
        const int32_t nRowID = SPREADSHEET_ROW_BASE + pPerson->GetID();
        CDDSprite* pRow = pScene->GetSprite(nRowID);
        // A row that exists already is kept, which also covers a person listed twice. The height
        // of a new one is provisional: entry 14 starts in slot 2, at 22 + 2 * 19 = 60, until
        // ScrollPersonList places it.
        if (!pRow)
            pRow =
                pScene->NewOverlayImageSetSlaveSprite(pPage, GAME_GetEditionPath(ROW_PATH), ROW_SET, nRowID, 1, 3, 0,
                                                      FIRST_ROW_OFFSET + (i % ARMY_VISIBLE_ROWS) * ROW_HEIGHT, 2, true);
        if (!pRow)
            continue;
        // All five pages' cells stand ready; the page switch and the scroll step show them.
        for (const CRowBuilder build : ROW_BUILDERS)
            (this->*build)(*pPerson, pRow->m_nY);
        // ScrollPersonList decides which rows are seen, through ShowGeneralListRows.
        pRow->SetVisible(false);
    }
}

// Removes the text cells of the listed persons, status cells included. Their IDs are worked out
// from m_PersonList, so it must run before the list is cleared or filled anew; the row sprites
// themselves are not touched.
void CDDModeWrld::RemovePersonRows()
{
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson)
        {
            RemoveSpreadsheetRowPage1(*pPerson);
            RemoveSpreadsheetRowPage2(*pPerson);
            RemoveSpreadsheetRowPage3(*pPerson);
            RemoveSpreadsheetRowPage4(*pPerson);
            RemoveSpreadsheetRowPage5(*pPerson);
        }
}

// Returns the small portrait of a person in the given row, making it the first time with its left
// edge at dx. Null means that this row has no such portrait, and callers then reckon with a width
// of 0.
CDDSprite* CDDModeWrld::MakeRowPortrait(CPerson& person, CDDSprite& row, int32_t nSpriteID, int32_t dx)
{
    CDDScrollScene* pScene = GetScrollScene();
    // A sprite ID exists once, so a portrait that already hangs on another row is not taken over
    // and this row goes without.
    if (CDDSprite* pPortrait = pScene->GetSprite(nSpriteID))
        return pPortrait->GetParent() == &row ? pPortrait : nullptr;
    CDDImageSet* pSet = GetRowPortraitImageSet(person);
    CDDSprite* pPortrait = pSet ? pScene->NewOverlaySlaveSprite1(&row, pSet->GetID(), nSpriteID, dx, 1, 1) : nullptr;
    if (!pPortrait)
        return nullptr;
    if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_TINY_PORTRAIT"))
        pScene->NewToolTip(pPortrait, pTip, 28, 744);
    return pPortrait;
}

// Fills one tab's cells of a row, creating what is missing and refreshing what is there.
// BuildPersonRows uses it to prepare all tabs, PlacePersonRow to update the current one. The cells
// are left hidden for ShowPersonColumns to show.
void CDDModeWrld::BuildSpreadsheetRowPage(int32_t nPage, CPerson& person, int32_t y)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pRow = pScene ? pScene->GetSprite(SPREADSHEET_ROW_BASE + person.GetID()) : nullptr;
    const CDDSprite* pPage = pScene ? pScene->GetSprite(ARMY_PAGE_SPRITE) : nullptr;
    if (!pRow || !pPage || nPage < 1 || nPage > ARMY_TAB_COUNT)
        return;
    const int32_t nDepth = pRow->m_nDepth + 1;
    const CDDSprite* pPortrait = MakeRowPortrait(person, *pRow, SPREADSHEET_TINY_PORTRAIT_BASE + person.GetID(), 1);
    const int32_t nPortraitWidth = pPortrait ? pPortrait->m_nWidth : 0;
    const std::vector<SColumn>& columns = TabColumns(nPage);
    const int32_t nFirst = GetSpreadsheetFirstColumn(nPage);
    for (int32_t c = 0; c + 1 < static_cast<int32_t>(columns.size()); ++c)
    {
        const int32_t nCellID = GetSpreadsheetCellID(person.GetID(), nPage, nFirst + c);
        // The name starts 5 pixels after the portrait; the other cells start at the ordinary
        // margin.
        int32_t nLeft = c == 0 ? nPortraitWidth + 5 : CELL_MARGIN;
        if (nPage == SPOUSE_PAGE && c == SPOUSE_COLUMN)
        {
            // The spouse's face before his name; an unmarried person has no cell here.
            CPerson* pSpouse =
                m_pCampaignData && person.m_nSpouseID != -1 ? m_pCampaignData->FindPerson(person.m_nSpouseID) : nullptr;
            // The portrait hangs on the row, so its place is the column's left edge plus the
            // margin.
            const CDDSprite* pFace =
                pSpouse ? MakeRowPortrait(*pSpouse, *pRow, SPREADSHEET_SPOUSE_PORTRAIT_BASE + pSpouse->GetID(),
                                          ColumnX(nPage, c) + CELL_MARGIN)
                        : nullptr;
            // Removing the cell also takes away a name left from an earlier filling, and
            // ShowPersonColumns reads the missing cell as unmarried.
            if (!pSpouse)
            {
                pScene->RemoveTextBlock(nCellID, true);
                continue;
            }
            // Independent like the status marks, so that showing the row on another tab does not
            // bring the spouse's face with it; ShowPersonColumns shows it on the fame tab.
            if (CDDSprite* pShown = pScene->GetSprite(SPREADSHEET_SPOUSE_PORTRAIT_BASE + pSpouse->GetID()))
            {
                pShown->m_bIndependent = true;
                pShown->SetVisible(false);
            }
            nLeft = CELL_MARGIN + (pFace ? pFace->m_nWidth : 0) + 7;
        }
        // What is left between the left offset and the right margin: the job column of tab 1 has
        // 81 - 4 - 4 = 73 pixels.
        const int32_t nWidth = ColumnWidth(nPage, c) - nLeft - CELL_MARGIN;
        CTextBlock* pCell = pScene->GetTextBlock(nCellID);
        // Font, alignment and height are set once at creation. Position, width, depth and text are
        // set at each call, since the row may have moved and the values changed.
        if (!pCell)
        {
            pCell = pScene->NewTextBlockFromText(nCellID, columns[c].nFont, u"", CPoint2i(0, 0));
            if (!pCell)
                continue;
            pCell->m_nAlignment =
                c == 0 || (nPage == SPOUSE_PAGE && c == SPOUSE_COLUMN) ? TEXT_ALIGN_LEFT : TEXT_ALIGN_CENTRE;
            pCell->m_nHeight = CELL_HEIGHT;
        }
        // Cells are text blocks of the scene and not slaves of the row, so the page's position is
        // added here and SetSpreadsheetRowY has to move them itself.
        pCell->m_nX = pPage->m_nX + ColumnX(nPage, c) + nLeft;
        pCell->m_nY = y + CELL_DY;
        pCell->m_nWidth = nWidth;
        pCell->m_nDepth = nDepth;
        pCell->SetText(columns[c].value(person, *this));
        // One line per cell: a long value is shortened to its column's width.
        GAME_FitTextToWidth(pCell, nWidth, OneLineHeight(*pCell), 1);
        pCell->SetVisible(false);
    }
    // Makes the tab's last cell and the row's marks, which the loop above has left out.
    CreateSpreadsheetStatusCell(nPage, person);
}

// This and the four builders for pages 2 to 5 fix the page number, so that ROW_BUILDERS can hold
// them under one signature.
void CDDModeWrld::BuildPersonRowTab1(CPerson& person, int32_t y)
{
    BuildSpreadsheetRowPage(1, person, y);
}

void CDDModeWrld::BuildSpreadsheetRowPage2(CPerson& person, int32_t y)
{
    BuildSpreadsheetRowPage(2, person, y);
}

void CDDModeWrld::BuildSpreadsheetRowPage3(CPerson& person, int32_t y)
{
    BuildSpreadsheetRowPage(3, person, y);
}

void CDDModeWrld::BuildSpreadsheetRowPage4(CPerson& person, int32_t y)
{
    BuildSpreadsheetRowPage(4, person, y);
}

void CDDModeWrld::BuildSpreadsheetRowPage5(CPerson& person, int32_t y)
{
    BuildSpreadsheetRowPage(5, person, y);
}

void CDDModeWrld::SetSpreadsheetRowY(const CPerson& person, int32_t y)
{
    CDDSprite* pRow = m_pScene ? m_pScene->GetSprite(SPREADSHEET_ROW_BASE + person.GetID()) : nullptr;
    if (!pRow)
        return;
    pRow->SetY(y);
    // The hidden tabs are moved as well, so their cells are at the right height whichever tab
    // comes next.
    for (int32_t nPage = 1; nPage <= ARMY_TAB_COUNT; ++nPage)
    {
        const int32_t nFirst = GetSpreadsheetFirstColumn(nPage);
        // The status cell is placed with its status.
        for (int32_t c = 0; c + 1 < GetSpreadsheetColumnCount(nPage); ++c)
            if (CTextBlock* pCell = m_pScene->GetTextBlock(GetSpreadsheetCellID(person.GetID(), nPage, nFirst + c)))
                pCell->m_nY = y + CELL_DY;
    }
}

// Runs over the full column count, so unlike the loops that fill and move cells it takes the
// status cell too.
void CDDModeWrld::RemoveSpreadsheetRowPage(int32_t nPage, const CPerson& person)
{
    if (!m_pScene || nPage < 1 || nPage > ARMY_TAB_COUNT)
        return;
    const int32_t nFirst = GetSpreadsheetFirstColumn(nPage);
    for (int32_t c = 0; c < GetSpreadsheetColumnCount(nPage); ++c)
        m_pScene->RemoveTextBlock(GetSpreadsheetCellID(person.GetID(), nPage, nFirst + c), true);
}

void CDDModeWrld::RemoveSpreadsheetRowPage1(const CPerson& person)
{
    RemoveSpreadsheetRowPage(1, person);
}

void CDDModeWrld::RemoveSpreadsheetRowPage2(const CPerson& person)
{
    RemoveSpreadsheetRowPage(2, person);
}

void CDDModeWrld::RemoveSpreadsheetRowPage3(const CPerson& person)
{
    RemoveSpreadsheetRowPage(3, person);
}

void CDDModeWrld::RemoveSpreadsheetRowPage4(const CPerson& person)
{
    RemoveSpreadsheetRowPage(4, person);
}

void CDDModeWrld::RemoveSpreadsheetRowPage5(const CPerson& person)
{
    RemoveSpreadsheetRowPage(5, person);
}

// Makes the three marks of a person and the status text of one tab, all hidden. The marks are
// shared by all tabs and found again at later calls, while each tab has a status text of its own.
// Place and content come from UpdateSpreadsheetStatusCell.
void CDDModeWrld::CreateSpreadsheetStatusCell(int32_t nPage, const CPerson& person)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pRow = pScene ? pScene->GetSprite(SPREADSHEET_ROW_BASE + person.GetID()) : nullptr;
    if (!pRow)
        return;
    // One mark per whereabouts, each showing its own look of the marks' picture.
    const std::pair<int32_t, int32_t> marks[] = {{SPREADSHEET_TRAVELLING_ICON_BASE, ARMY_STATUS_LOOK_TRAVELLING},
                                                 {SPREADSHEET_AT_CASTLE_ICON_BASE, ARMY_STATUS_LOOK_AT_CASTLE},
                                                 {SPREADSHEET_IN_ARMY_ICON_BASE, ARMY_STATUS_LOOK_IN_ARMY}};
    for (const auto& [nBase, nLook] : marks)
    {
        CDDSprite* pMark = pScene->GetSprite(nBase + person.GetID());
        if (!pMark)
            pMark = pScene->NewOverlayImageSetSlaveSprite(pRow, GAME_GetEditionPath(STATUS_ICON_PATH), STATUS_ICON_SET,
                                                          nBase + person.GetID(), 1, 3, STATUS_ICON_X, STATUS_ICON_Y,
                                                          CELL_DEPTH, true);
        if (!pMark)
            continue;
        pMark->SetCellColumn(nLook);
        pMark->m_bNoHitTest = true;
        // The row shown does not show its marks: only the mark of the person's case is shown.
        pMark->m_bIndependent = true;
        pMark->SetVisible(false);
    }
    // Tested after the marks, which do not depend on the page.
    if (nPage < 1 || nPage > ARMY_TAB_COUNT)
        return;
    // The status cell has the tab's last running column number: on tab 2 that is 11 + 10 - 1 = 20.
    const int32_t nCellID = GetSpreadsheetCellID(
        person.GetID(), nPage, GetSpreadsheetFirstColumn(nPage) + GetSpreadsheetColumnCount(nPage) - 1);
    CTextBlock* pText = pScene->GetTextBlock(nCellID);
    if (!pText)
        pText = pScene->NewTextBlockFromText(nCellID, CELL_FONT, u"", CPoint2i(0, 0));
    if (!pText)
        return;
    pText->m_nHeight = CELL_HEIGHT;
    pText->m_nDepth = pRow->m_nDepth + CELL_DEPTH;
    pText->SetVisible(false);
}

// Shows a person's status on the current tab, or hides it with bShow false. ShowGeneralListRows
// calls it once the row has its height, which the text takes over.
void CDDModeWrld::UpdateSpreadsheetStatusCell(const CPerson& person, bool bShow)
{
    const CDDSprite* pRow = m_pScene ? m_pScene->GetSprite(SPREADSHEET_ROW_BASE + person.GetID()) : nullptr;
    const CDDSprite* pPage = m_pScene ? m_pScene->GetSprite(ARMY_PAGE_SPRITE) : nullptr;
    if (!pRow || !pPage)
        return;
    const ESpreadsheetStatus eStatus = GetSpreadsheetStatus(person).eStatus;
    // Whoever is neither travelling nor in an army gets the mark for being at a castle.
    const int32_t nShownBase = eStatus == ESpreadsheetStatus::Travelling ? SPREADSHEET_TRAVELLING_ICON_BASE
                               : eStatus == ESpreadsheetStatus::InArmy   ? SPREADSHEET_IN_ARMY_ICON_BASE
                                                                         : SPREADSHEET_AT_CASTLE_ICON_BASE;
    const int32_t nPage = std::clamp(m_nArmyPanelTab, 1, ARMY_TAB_COUNT);
    const int32_t nStatusColumn = GetSpreadsheetColumnCount(nPage) - 1;
    // The status column lies elsewhere on each tab: at 3 + 520 = 523 in the page on tab 1, at 3 +
    // 504 = 507 on tab 5. That is why the shared marks are moved at each update.
    const int32_t x = pPage->m_nX + ColumnX(nPage, nStatusColumn);
    for (int32_t nBase :
         {SPREADSHEET_TRAVELLING_ICON_BASE, SPREADSHEET_AT_CASTLE_ICON_BASE, SPREADSHEET_IN_ARMY_ICON_BASE})
        if (CDDSprite* pMark = m_pScene->GetSprite(nBase + person.GetID()))
        {
            const bool bShown = bShow && nBase == nShownBase;
            if (bShown)
                pMark->SetX(x + STATUS_ICON_X);
            pMark->SetVisible(bShown);
        }
    CTextBlock* pShownText = nullptr;
    // The status texts of all five tabs are hidden first, so nothing remains from the tab shown
    // before; the current tab's text is remembered and filled below.
    for (int32_t k = 1; k <= ARMY_TAB_COUNT; ++k)
    {
        const int32_t nLast = GetSpreadsheetFirstColumn(k) + GetSpreadsheetColumnCount(k) - 1;
        if (CTextBlock* pText = m_pScene->GetTextBlock(GetSpreadsheetCellID(person.GetID(), k, nLast)))
        {
            pText->SetVisible(false);
            pShownText = k == nPage ? pText : pShownText;
        }
    }
    if (!pShownText)
        return;
    // The mark tells where the person is; the text after it, the turns of a person on the road.
    pShownText->m_nX = x + STATUS_TEXT_X;
    pShownText->m_nY = pRow->m_nY + CELL_DY;
    // On tab 1 the column is 39 wide, which leaves 39 - 15 - 1 = 23 pixels for the text.
    pShownText->m_nWidth = ColumnWidth(nPage, nStatusColumn) - STATUS_TEXT_X - 1;
    pShownText->m_nAlignment = TEXT_ALIGN_LEFT;
    pShownText->SetText(GetSpreadsheetStatusTurns(person));
    GAME_FitTextToWidth(pShownText, pShownText->m_nWidth, OneLineHeight(*pShownText), 1);
    pShownText->SetVisible(bShow);
}

// Finds the person whose row was hit. It climbs from the sprite through its parents until it meets
// a row, and returns null when there is none, as for the page or a header.
CPerson* CDDModeWrld::GetPersonAtRow(int32_t nSpriteID) const
{
    // The portraits and marks of a row answer for it.
    for (const CDDSprite* pSprite = m_pScene ? m_pScene->GetSprite(nSpriteID) : nullptr; pSprite;
         pSprite = pSprite->GetParent())
    {
        const int32_t nPersonID = pSprite->m_nID - SPREADSHEET_ROW_BASE;
        // Both tests are needed: the number must lie in the range of the rows, and the sprite must
        // be a direct slave of the page, which a portrait or mark inside a row is not.
        if (nPersonID >= 0 && nPersonID < PORTRAIT_FAMILY_SIZE && pSprite->GetParent() &&
            pSprite->GetParent()->m_nID == ARMY_PAGE_SPRITE)
            return m_PersonList.FindByID(nPersonID);
    }
    return nullptr;
}

CPerson* CDDModeWrld::GetPersonInWindowRow(int32_t nRow) const
{
    // With the top at 10, window row 3 is index 13 and so GetAt(14). Rows outside the window or
    // past the end of the list give null.
    const int32_t nIndex = m_nPersonListTop + nRow;
    return nRow >= 0 && nRow < ARMY_VISIBLE_ROWS && nIndex < m_PersonList.GetCount() ? m_PersonList.GetAt(nIndex + 1)
                                                                                     : nullptr;
}

void CDDModeWrld::HandleSortButton(int32_t nHeaderID)
{
    int32_t nTab = 0;
    int32_t nColumn = 0;
    // With an empty list, or a sprite that is no header, the sort flags stay untouched.
    if (m_PersonList.GetCount() == 0 || !FindHeader(nHeaderID, nTab, nColumn))
        return;
    const std::vector<SColumn>& columns = TabColumns(nTab);
    // Indexes m_abSortFlag right here, before SortPersonList checks the range, so the keys in
    // TabColumns must lie below SORT_KEY_COUNT.
    const int32_t nKey = columns[nColumn].nSortKey;
    const bool bWasSet = m_abSortFlag[nKey];
    // Turned before sorting, and SortPersonList hands on its opposite. From false, the first click
    // sets true and SortByColumnKey gets false; the second click sets false and it gets true.
    m_abSortFlag[nKey] = !bWasSet;
    // Leaving a column's second-click order: every other column of the tab starts again from its
    // first-click order.
    if (bWasSet)
        for (const SColumn& column : columns)
            if (column.nSortKey != nKey)
                m_abSortFlag[column.nSortKey] = true;
    SortPersonList(nKey);
}

// Sorts by the present flag without turning it, so it can also be called to repeat an order. A key
// out of range leaves the list and m_nSortKey as they were.
void CDDModeWrld::SortPersonList(int32_t nKey)
{
    if (nKey < 0 || nKey >= SORT_KEY_COUNT)
        return;
    CPerson* pRuler = m_pCampaignData ? m_pCampaignData->GetNationRuler(GetPlayerNationID(), false) : nullptr;
    m_PersonList.SortByColumnKey(nKey, !m_abSortFlag[nKey], pRuler, m_pCampaignData->GetCurrentYear());
    m_nSortKey = nKey;
    // The order has changed under the rows, so they are placed again. The scroll position stays,
    // and the window shows whoever now stands at those places.
    RefreshArmyPanelTab();
}
