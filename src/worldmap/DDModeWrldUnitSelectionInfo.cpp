// The block of the army panel that tells the player whom he is equipping and how well that officer
// leads each kind of troops, so that he can pick the unit type the officer is best at. Its cells
// have ids of their own: the panel's title, officer, troop and supply texts already use the ids
// next to the army frame's.
#include "worldmap/DDModeWrld.h"

#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
constexpr const char* UNIT_SELECTION_CELL_PATH = "images\\cmn\\cmn_cell_clear.bmp";
constexpr int32_t UNIT_SELECTION_CELL_SET = 203304;
constexpr int32_t UNIT_SELECTION_Y = 322;
constexpr int32_t UNIT_TYPE_CAPTION_Y = 348;
// The unit types as the panel's type buttons number them.
constexpr int32_t UNIT_SELECTION_TYPE_SPEARMEN = 0;
constexpr int32_t UNIT_SELECTION_TYPE_SWORDSMEN = 1;
constexpr int32_t UNIT_SELECTION_TYPE_CAVALRY = 2;
constexpr int32_t UNIT_SELECTION_TYPE_ARCHERS = 4;

struct SUnitSelectionCell
{
    int32_t nOffset;
    int32_t x, nWidth;
    // The caption's key; null for a value the officer fills.
    const char* pKey;
};
const SUnitSelectionCell UNIT_SELECTION_CELLS[] = {
    {CDDModeWrld::UNIT_SELECTION_UNIT_TYPE, 18, 90, "LOCALTEXT_ARMY_SELECTION_UNIT_TYPE"},
    {0, 18, 70, "LOCALTEXT_ARMY_SELECTION_NAME"},
    {CDDModeWrld::UNIT_SELECTION_NAME, 92, 210, nullptr},
    {2, 310, 80, "LOCALTEXT_ARMY_SELECTION_CAVALRY_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_CAVALRY, 392, 36, nullptr},
    {4, 436, 104, "LOCALTEXT_ARMY_SELECTION_SWORDMEN_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_SWORDSMEN, 542, 36, nullptr},
    {6, 586, 100, "LOCALTEXT_ARMY_SELECTION_SPEARMEN_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_SPEARMEN, 688, 36, nullptr},
    {8, 732, 80, "LOCALTEXT_ARMY_SELECTION_ARCHERS_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_ARCHERS, 814, 36, nullptr},
};

std::u16string UnitSelectionNumber(int32_t n)
{
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

std::u16string UnitSelectionName(CPerson& person)
{
    const WCHAR* pName = person.GetLocalizedName();
    if (pName && *pName)
        return pName;
    std::u16string text;
    for (const char* p = person.GetFullName(); p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}
} // namespace

void CDDModeWrld::BuildArmySelectionLabels(CDDSprite* pFrame)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pFrame)
        return;
    for (const SUnitSelectionCell& cell : UNIT_SELECTION_CELLS)
    {
        const int32_t nID = UNIT_SELECTION_FIRST + cell.nOffset;
        // The unit type's caption opens the row of its buttons, under the officer's.
        const int32_t y = cell.nOffset == UNIT_SELECTION_UNIT_TYPE ? UNIT_TYPE_CAPTION_Y : UNIT_SELECTION_Y;
        CDDSprite* pCell = pScene->NewOverlayImageSetSlaveSprite(
            pFrame, GAME_GetEditionPath(UNIT_SELECTION_CELL_PATH), UNIT_SELECTION_CELL_SET, nID, 1, 1,
            cell.x - UNIT_TYPE_PANEL_X, y - UNIT_TYPE_PANEL_Y, 2, true);
        if (!pCell)
            continue;
        pCell->m_bNoHitTest = true;
        if (cell.pKey)
            AttachLabel(pCell, nID, cell.pKey);
        else
            AttachValue(pCell, nID, 0, TEXT_ALIGN_LEFT, cell.nWidth);
    }
}

void CDDModeWrld::ShowOfficerCaptions(CPerson* pPerson)
{
    // Without an officer being equipped the block stands empty: no figures of someone not chosen.
    SetPanelText(UNIT_SELECTION_FIRST + UNIT_SELECTION_NAME, pPerson ? UnitSelectionName(*pPerson) : std::u16string());
    const struct
    {
        int32_t nOffset;
        int32_t nDivisionType;
    } skills[] = {{UNIT_SELECTION_CAVALRY, UNIT_SELECTION_TYPE_CAVALRY},
                  {UNIT_SELECTION_SWORDSMEN, UNIT_SELECTION_TYPE_SWORDSMEN},
                  {UNIT_SELECTION_SPEARMEN, UNIT_SELECTION_TYPE_SPEARMEN},
                  {UNIT_SELECTION_ARCHERS, UNIT_SELECTION_TYPE_ARCHERS}};
    for (const auto& skill : skills)
        SetPanelText(UNIT_SELECTION_FIRST + skill.nOffset,
                     pPerson ? UnitSelectionNumber(pPerson->GetDivisionTypeSkill(skill.nDivisionType))
                             : std::u16string());
}
