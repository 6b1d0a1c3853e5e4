// The division orders' text menus of the editions with labelled panels, built once with the scene
// and hidden: the special-ability menu that the abilities button opens beside itself (its items
// and the stance items, labelled), and the entries of the division order menu, which stand hidden
// as the anchors the ability menu closes from.
#include "battle/DDModeBattle3D.h"

#include "battle/DDModeBattle3DInput.h"
#include "dialogs/DialogHelpers.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
struct SSubmenuLabel
{
    int32_t nID;
    const char* pTag;
    int32_t nLabelID;
};

// The ability items (22356 + the ability's index) and the stance items; the keys are the same in
// every edition that has the menus.
const SSubmenuLabel ITEM_LABELS[] = {
    {22357, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_WIND", 51},
    {22358, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_FIRE", 52},
    {22359, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_WATER", 53},
    {22360, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_ROCKS", 54},
    {22361, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_MORALE", 55},
    {22362, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_FEAR", 56},
    {22363, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_GOD_OF_WAR", 57},
    {22364, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_FALSE_COMMAND", 58},
    {22365, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_LURE_OUT", 59},
    {22366, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_PARALYZE", 60},
    {22373, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITY_HEAL", 61},
    {22375, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_STANCE_AGGRESSIVE", 63},
    {22376, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_STANCE_DEFENSIVE", 64},
    {22377, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_STANCE_HOLD", 65},
};

// The division order menu's entries (22355 has no label).
const SSubmenuLabel ENTRY_LABELS[] = {
    {22345, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_ATTACK", 40},
    {22346, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_CHARGE", 41},
    {22347, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_MOVE", 42},
    {22348, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_DEFENSE", 43},
    {22349, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_REGROUP", 44},
    {22350, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_STAND_GROUND", 45},
    {22351, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_RETREAT", 46},
    {22352, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_FORMATIONS", 47},
    {22353, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_SPECIAL_ABILITIES", 48},
    {22354, "LOCALTEXT_Yarv_DIVISION_ORDERS_BUTTON_LABEL_STANCES", 49},
};

constexpr int32_t ENTRY_FIRST = 22345;
constexpr int32_t ENTRY_LAST = 22355;
constexpr int32_t ITEM_STANCE_FIRST = 22375;
constexpr int32_t ITEM_STANCE_LAST = 22377;
// Made out of sight; the menu places what it shows.
constexpr int32_t OFF_SCREEN = -10000;
constexpr int32_t SUBMENU_DEPTH = 100;
// The labels stand high enough in our 21-pixel items that the letters below the line stay on them,
// pressed too.
const CPoint2i ITEM_LABEL_OFFSET(15, 3);
const CPoint2i ENTRY_LABEL_OFFSET(20, 3);
} // namespace

void CDDModeBattle3D::InitDivOrderSubmenus()
{
    if (!m_p3DScene || (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0)
        return;
    CDDImageSet* pSet = GetPanelImageSet(BTTL3D::PANEL_ORDER_SET_ID);
    for (int32_t nID = ENTRY_FIRST; nID <= ENTRY_LAST; ++nID)
    {
        CDDSprite* pEntry = m_p3DScene->GetSprite(nID);
        if (!pEntry && pSet)
            pEntry = m_p3DScene->NewSprite2(pSet, nID, OFF_SCREEN, OFF_SCREEN, SUBMENU_DEPTH);
        if (!pEntry)
            continue;
        pEntry->SetVisible(false);
        pEntry->m_dwFlags |= RENDER_FLAG_OVERLAY;
    }
    InitSubmenuButtons();
    InitDivOrderSubmenuLabels();
}

void CDDModeBattle3D::InitSubmenuButtons()
{
    CDDModeBattle3DInput::GetSubmenuImageSet(*m_p3DScene, false);
    CDDImageSet* pRight = CDDModeBattle3DInput::GetSubmenuImageSet(*m_p3DScene, true);
    if (!pRight)
        return;
    auto makeItem = [&](int32_t nID)
    {
        CDDCmdBtn* pItem =
            m_p3DScene->NewRolloverCmb(pRight, nID, OFF_SCREEN, OFF_SCREEN, SUBMENU_DEPTH, false, CPoint2i(0, 0));
        if (!pItem)
            return;
        pItem->SetVisible(false);
        pItem->m_dwFlags |= RENDER_FLAG_OVERLAY;
    };
    for (int32_t nID = CDDModeBattle3DInput::ABILITY_ITEM_FIRST; nID <= CDDModeBattle3DInput::ABILITY_ITEM_LAST; ++nID)
        makeItem(nID);
    for (int32_t nID = ITEM_STANCE_FIRST; nID <= ITEM_STANCE_LAST; ++nID)
        makeItem(nID);
    InitSubmenuButtonLabels();
}

void CDDModeBattle3D::InitSubmenuButtonLabels()
{
    for (const SSubmenuLabel& entry : ITEM_LABELS)
    {
        auto* pItem = dynamic_cast<CDDCmdBtn*>(m_p3DScene->GetSprite(entry.nID));
        const CTextBlock* pTemplate = DLG_GetTextTemplate(entry.pTag);
        if (!pItem || !pTemplate)
            continue;
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, entry.nLabelID, ITEM_LABEL_OFFSET, SUBMENU_DEPTH + 1);
        DLG_SetButtonLabels(pItem, pLabel, pLabel);
        pItem->SetRefPoint(ITEM_LABEL_OFFSET);
    }
}

void CDDModeBattle3D::InitDivOrderSubmenuLabels()
{
    for (const SSubmenuLabel& entry : ENTRY_LABELS)
    {
        CDDSprite* pEntry = m_p3DScene->GetSprite(entry.nID);
        const CTextBlock* pTemplate = DLG_GetTextTemplate(entry.pTag);
        if (pEntry && pTemplate)
            pEntry->SetLabel(DLG_CopyTextBlock(pTemplate, entry.nLabelID, ENTRY_LABEL_OFFSET, SUBMENU_DEPTH + 1));
    }
}
