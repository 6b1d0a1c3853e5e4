// The block of the unit-type panel that tells the player whom he is equipping and how well that
// officer leads each kind of troops, so that he can pick the unit type the officer is best at: his
// portrait right of the type buttons, his name and his four skills right of it, and the caption of
// his soldiers over their slider.
#include "worldmap/DDModeWrld.h"

#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
constexpr const char* UNIT_SELECTION_CELL_PATH = "images\\options\\options_btn_MenuItem.bmp";
constexpr int32_t UNIT_SELECTION_CELL_SET = 3017;
// The unit types as the panel's type buttons number them.
constexpr int32_t UNIT_SELECTION_TYPE_SPEARMEN = 0;
constexpr int32_t UNIT_SELECTION_TYPE_SWORDSMEN = 1;
constexpr int32_t UNIT_SELECTION_TYPE_CAVALRY = 2;
constexpr int32_t UNIT_SELECTION_TYPE_ARCHERS = 4;
// The officer's portrait stands between the type buttons and his name.
const CPoint2i UNIT_SELECTION_PORTRAIT_AT(127, 3);
constexpr int32_t UNIT_SELECTION_PANEL_WIDTH = 590;

struct SUnitSelectionCell
{
    int32_t nOffset;
    int32_t x, y;
    // The caption's key; null for a value the officer fills.
    const char* pKey;
};
// The captions and the officer's values, each caption left of its value.
const SUnitSelectionCell UNIT_SELECTION_CELLS[] = {
    {CDDModeWrld::UNIT_SELECTION_UNIT_TYPE, 3, 3, "LOCALTEXT_ARMY_SELECTION_UNIT_TYPE"},
    {1, 191, 3, "LOCALTEXT_ARMY_SELECTION_NAME"},
    {CDDModeWrld::UNIT_SELECTION_NAME, 328, 3, nullptr},
    {3, 191, 22, "LOCALTEXT_ARMY_SELECTION_CAVALRY_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_CAVALRY, 328, 22, nullptr},
    {5, 385, 22, "LOCALTEXT_ARMY_SELECTION_SWORDMEN_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_SWORDSMEN, 522, 22, nullptr},
    {7, 191, 41, "LOCALTEXT_ARMY_SELECTION_SPEARMEN_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_SPEARMEN, 328, 41, nullptr},
    {9, 385, 41, "LOCALTEXT_ARMY_SELECTION_ARCHERS_SKILL"},
    {CDDModeWrld::UNIT_SELECTION_ARCHERS, 522, 41, nullptr},
    {CDDModeWrld::UNIT_SELECTION_NO_OF_SOLDIER, 172, 69, "LOCALTEXT_ARMY_SELECTION_NO_OF_SOLDIER"},
};

// A value runs to the next caption of its line, or to the panel's edge.
int32_t UnitSelectionValueWidth(const SUnitSelectionCell& cell)
{
    int32_t nRight = UNIT_SELECTION_PANEL_WIDTH - 4;
    for (const SUnitSelectionCell& other : UNIT_SELECTION_CELLS)
        if (other.y == cell.y && other.x > cell.x && other.x - 4 < nRight)
            nRight = other.x - 4;
    return nRight - cell.x;
}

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

void CDDModeWrld::BuildArmySelectionLabels(CDDSprite* pPanel)
{
    BuildUnitSelectionInfo(pPanel);
}

void CDDModeWrld::BuildUnitSelectionInfo(CDDSprite* pPanel)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pPanel)
        return;
    if (!pScene->GetImageSet(UNIT_SELECTION_CELL_SET))
        pScene->NewImageSet(GAME_GetEditionPath(UNIT_SELECTION_CELL_PATH), UNIT_SELECTION_CELL_SET, 1, 3, nullptr,
                            true);
    for (const SUnitSelectionCell& cell : UNIT_SELECTION_CELLS)
    {
        const int32_t nID = UNIT_SELECTION_FIRST + cell.nOffset;
        CDDSprite* pCell = pScene->NewOverlaySlaveSprite1(pPanel, UNIT_SELECTION_CELL_SET, nID, cell.x, cell.y, 2);
        if (!pCell)
            continue;
        // The cell only carries its text: the panel's picture is its background.
        pCell->m_bNoHitTest = true;
        pCell->SetTranslucent(true, false);
        pCell->SetAlpha(0.0f);
        if (cell.pKey)
            AttachLabel(pCell, nID, cell.pKey);
        else
        {
            pCell->m_nWidth = UnitSelectionValueWidth(cell);
            AttachValue(pCell, nID, 0, TEXT_ALIGN_LEFT, pCell->m_nWidth);
        }
    }
}

void CDDModeWrld::ShowUnitSelectionGeneral(CPerson* pPerson)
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
    ShowUnitSelectionPortrait(pPerson);
}

void CDDModeWrld::ShowUnitSelectionPortrait(CPerson* pPerson)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pPanel = pScene ? pScene->GetSprite(UNIT_TYPE_PANEL_SPRITE) : nullptr;
    if (!pPanel)
        return;
    // Only the officer being equipped shows his face; the others chosen keep theirs hidden.
    for (const SArmyOfficerOrder& officer : m_ChosenOfficers)
        if (CDDSprite* pOther = pScene->GetSprite(UNIT_SELECTION_PORTRAIT_BASE + officer.nPersonID))
            pOther->SetVisible(false);
    if (!pPerson || pPerson->GetID() < 0 || pPerson->GetID() >= PORTRAIT_FAMILY_SIZE)
        return;
    const int32_t nID = UNIT_SELECTION_PORTRAIT_BASE + pPerson->GetID();
    CDDSprite* pPortrait = pScene->GetSprite(nID);
    if (!pPortrait)
    {
        CDDImageSet* pSet = GetSmallPortraitImageSet(*pPerson);
        pPortrait = pSet ? pScene->NewOverlaySlaveSprite1(pPanel, pSet->GetID(), nID, UNIT_SELECTION_PORTRAIT_AT.x,
                                                          UNIT_SELECTION_PORTRAIT_AT.y, 2)
                         : nullptr;
    }
    if (!pPortrait)
        return;
    pPortrait->m_bNoHitTest = true;
    pPortrait->SetVisible(pPanel->IsVisible());
}
