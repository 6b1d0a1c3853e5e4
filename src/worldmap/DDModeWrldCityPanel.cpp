// The castle's management panel, built afresh each time it is shown: the soldiers of each kind in
// the castle's armies, in reserve and at most, with what the castle recruits a month; the supplies
// and what they grow by; the castle's policy; the building plots of the castle in their places
// (free, or holding a building's symbol) and the buildings with what stands of each. Starting a
// building here is the castle's own order, as a computer castle's is.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleDevelopmentTypes.h"
#include "castles/Territory.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

#include <cstdio>

namespace
{
constexpr int32_t CITY_PANEL_ROW_SET = 3018;
constexpr int32_t SMALL_ROW_SET = 3019;
constexpr const char* CITY_PANEL_ROW_PATH = "images\\cmn\\cmn_textsprite.bmp";
constexpr const char* SMALL_ROW_PATH = "images\\cmn\\cmn_textsprite_sml.bmp";
constexpr const char* SLOT_PATH = "images\\wrld\\wrld_icon_develop_facilities.BMP";
constexpr int32_t CITY_PANEL_VALUE_FONT = 0;
constexpr int32_t CITY_PANEL_VALUE_WIDTH = 60;
constexpr int32_t SYMBOL_BUILDING = 0;
constexpr int32_t SYMBOL_FINISHED = 1;

struct SPanelLabel
{
    int32_t nSpriteID;
    CPoint2i at;
    int32_t nTextID;
    const char* pKey; // null: a "/ " cell
    const char* pToolTip;
};
const SPanelLabel SOLDIER_LABELS[] = {
    {104130, CPoint2i(28, 34), 53, "LOCALTEXT_CITY_MANAGEMENT_LIGHT_INFANTRY_LABLE",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_SPEARMEN_LABEL"},
    {104131, CPoint2i(28, 53), 54, "LOCALTEXT_CITY_MANAGEMENT_HEAVY_INFANTRY_LABLE",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_SWORDSMEN_LABEL"},
    {104132, CPoint2i(28, 72), 55, "LOCALTEXT_CITY_MANAGEMENT_ARCHER_LABLE",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_ARCHERS_LABEL"},
    {104133, CPoint2i(28, 91), 56, "LOCALTEXT_CITY_MANAGEMENT_CAVALRY_LABLE",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_CAVALRY_LABEL"},
};
const SPanelLabel FIGURE_LABELS[] = {
    {104138, CPoint2i(140, 14), 61, "LOCALTEXT_CITY_MANAGEMENT_ARMY_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_ARMY_LABEL"},
    {104139, CPoint2i(199, 14), 62, nullptr, nullptr},
    {104140, CPoint2i(209, 14), 63, "LOCALTEXT_CITY_MANAGEMENT_RESERVE_ARMY_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_RESERVE_ARMY_LABEL"},
    {104141, CPoint2i(284, 14), 64, nullptr, nullptr},
    {104142, CPoint2i(295, 14), 65, "LOCALTEXT_CITY_MANAGEMENT_MAX_ARMY_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_MAX_ARMY_LABEL"},
    {104137, CPoint2i(387, 14), 60, "LOCALTEXT_CITY_MANAGEMENT_RECRUIT_RATE_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_RECRUIT_RATE_LABEL"},
    {104136, CPoint2i(494, 14), 59, "LOCALTEXT_CITY_MANAGEMENT_MODIFIER_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_MODIFIER_LABEL"},
    {104135, CPoint2i(28, 142), 58, "LOCALTEXT_CITY_MANAGEMENT_SUPPLIES_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_SUPPLIES_LABEL"},
    {104145, CPoint2i(140, 121), 69, "LOCALTEXT_CITY_MANAGEMENT_SUPPLIES_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_SUPPLIES_LABEL"},
    {104147, CPoint2i(209, 121), 70, "LOCALTEXT_CITY_MANAGEMENT_MAX_SUPPLIES_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_MAX_SUPPLIES_LABEL"},
    {104146, CPoint2i(199, 121), 68, nullptr, nullptr},
    {104144, CPoint2i(387, 121), 67, "LOCALTEXT_CITY_MANAGEMENT_PRODUCTION_RATE_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_PRODUCTION_RATE_LABEL"},
    {104143, CPoint2i(494, 121), 66, "LOCALTEXT_CITY_MANAGEMENT_MODIFIER_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_MODIFIER_LABEL"},
    {104188, CPoint2i(28, 402), 111, "LOCALTEXT_CITY_MANAGEMENT_CASTLE_POLICY_LABEL", nullptr},
    {104189, CPoint2i(404, 213), 112, "LOCALTEXT_CITY_MANAGEMENT_BARRACK_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_BARRACK_LABEL"},
    {104190, CPoint2i(404, 232), 113, "LOCALTEXT_CITY_MANAGEMENT_BLACKSMITH_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_BLACKSMITH_LABEL"},
    {104191, CPoint2i(404, 251), 114, "LOCALTEXT_CITY_MANAGEMENT_RESEARCH_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_RESEARCH_LABEL"},
    {104192, CPoint2i(404, 270), 115, "LOCALTEXT_CITY_MANAGEMENT_FARM_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_FARM_LABEL"},
    {104193, CPoint2i(404, 289), 116, "LOCALTEXT_CITY_MANAGEMENT_HOTEL_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_HOTEL_LABEL"},
    {104194, CPoint2i(404, 308), 117, "LOCALTEXT_CITY_MANAGEMENT_LUMBERMILL_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_LUMBERMILL_LABEL"},
    {104195, CPoint2i(404, 327), 118, "LOCALTEXT_CITY_MANAGEMENT_MARKET_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_MARKET_LABEL"},
    {104196, CPoint2i(404, 346), 119, "LOCALTEXT_CITY_MANAGEMENT_STABLE_LABEL",
     "LOCALTEXT_STD_TOOLTIP_WRLD_CITY_MANAGEMENT_STABLE_LABEL"},
};

// The value cells' columns (army, reserve, most, recruited a month, buildings' share) and the
// separators between the first three.
constexpr int32_t VALUE_COLUMNS[] = {140, 209, 295, 387, 494};
constexpr int32_t SEPARATOR_COLUMNS[] = {199, 284};
constexpr int32_t SOLDIER_ROW_Y[] = {34, 53, 72, 91};
constexpr int32_t SUPPLY_ROW_Y = 142;
// The soldier rows' resource categories: light infantry, heavy infantry, archers, cavalry.
constexpr int32_t SOLDIER_CATEGORIES[] = {1, 0, 3, 2};
constexpr int32_t FIRST_SOLDIER_VALUE = 104150;
constexpr int32_t FIRST_SEPARATOR = 104170;
constexpr int32_t FIRST_SUPPLY_VALUE = 104178;
constexpr int32_t FIRST_DEVELOPMENT_VALUE = 104197;
constexpr int32_t FIRST_VALUE_TEXT = 120;
constexpr int32_t DEVELOPMENT_VALUE_X = 500;

// The buildings in the panel's order: their type, the symbol's image set and its tool tip.
struct SBuilding
{
    int32_t nType;
    int32_t nSymbolSet;
    const char* pToolTip;
};
const SBuilding BUILDINGS[] = {
    {1, 203243, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_BARRACK"},
    {9, 203245, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_BLACKSMITH"},
    {12, 203247, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_RESEARCH"},
    {8, 203248, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_FARM"},
    {13, 203250, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_HOTEL"},
    {14, 203252, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_LUMBERMILL"},
    {3, 203254, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_MARKET"},
    {4, 203256, "LOCALTEXT_STD_TOOLTIP_WRLD_FACILITY_SYMBOL_STABLE"},
};

const SBuilding* FindBuilding(int32_t nType)
{
    for (const SBuilding& building : BUILDINGS)
        if (building.nType == nType)
            return &building;
    return nullptr;
}

std::string Format(const char* pFormat, int32_t a, int32_t b = 0)
{
    char szText[64];
    std::snprintf(szText, sizeof(szText), pFormat, a, b);
    return szText;
}
} // namespace

CDDSprite* CDDModeWrld::NewCityPanelLabel(int32_t nSpriteID, int32_t nSetID, const CPoint2i& offset, int32_t nDepth,
                                          const char* pLabelKey, const char* pToolTipKey)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pFrame = pScene ? pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE) : nullptr;
    if (!pFrame)
        return nullptr;
    CDDSprite* pRow = pScene->NewOverlaySlaveSprite1(pFrame, nSetID, nSpriteID, offset.x, offset.y, nDepth);
    if (!pRow)
        return nullptr;
    m_CityPanelSpriteIDs.push_back(nSpriteID);
    // Only the label shows: the row's picture is the place it takes and where its tip answers.
    pRow->SetTranslucent(true, false);
    pRow->SetAlpha(0.0f);
    if (pLabelKey)
        AttachLabel(pRow, nSpriteID, pLabelKey);
    if (const CTextBlock* pTip = pToolTipKey ? DLG_GetTextTemplate(pToolTipKey) : nullptr)
        pScene->NewToolTip(pRow, pTip, 28, 744);
    return pRow;
}

void CDDModeWrld::BuildCityManagementPanel(CCastle* pCastle)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pCastle || !pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE))
        return;
    if (!pScene->GetImageSet(CITY_PANEL_ROW_SET))
        pScene->NewImageSet(GAME_GetEditionPath(CITY_PANEL_ROW_PATH), CITY_PANEL_ROW_SET, 1, 1, nullptr, false);
    if (!pScene->GetImageSet(SMALL_ROW_SET))
        pScene->NewImageSet(GAME_GetEditionPath(SMALL_ROW_PATH), SMALL_ROW_SET, 1, 1, nullptr, false);
    for (const SPanelLabel& label : SOLDIER_LABELS)
        NewCityPanelLabel(label.nSpriteID, CITY_PANEL_ROW_SET, label.at, 1, label.pKey, label.pToolTip);
    for (const SPanelLabel& label : FIGURE_LABELS)
    {
        CDDSprite* pRow = NewCityPanelLabel(label.nSpriteID, label.pKey ? CITY_PANEL_ROW_SET : SMALL_ROW_SET, label.at,
                                            1, label.pKey, label.pToolTip);
        if (pRow && !label.pKey)
        {
            AttachValue(pRow, label.nTextID, 0, TEXT_ALIGN_LEFT, 20);
            SetPanelText(label.nSpriteID, "/ ");
        }
    }
    NewTroopRowSeparators();
    NewTroopRowValues1();
    NewTroopRowValues2();
    NewTroopRowValues3();
    NewTroopRowValues4();
    NewSupplyValues();
    NewDevelopmentBonusValues();
    BuildDevelopmentSlotIcons(pCastle);
    UpdateDevelopmentValues();
}

void CDDModeWrld::NewTroopRowSeparators()
{
    for (int32_t nRow = 0; nRow < 4; ++nRow)
        for (int32_t k = 0; k < 2; ++k)
        {
            const int32_t nID = FIRST_SEPARATOR + nRow * 2 + k;
            CDDSprite* pCell = NewCityPanelLabel(
                nID, SMALL_ROW_SET, CPoint2i(SEPARATOR_COLUMNS[k], SOLDIER_ROW_Y[nRow]), 1, nullptr, nullptr);
            AttachValue(pCell, nID, CITY_PANEL_VALUE_FONT, TEXT_ALIGN_LEFT, 20);
            SetPanelText(nID, "/ ");
        }
}

// The value cells of one soldier row; their texts are written by UpdateDevelopmentValues.
static void NewTroopRowValues(CDDModeWrld& mode, int32_t nRow)
{
    for (int32_t c = 0; c < 5; ++c)
    {
        const int32_t nID = FIRST_SOLDIER_VALUE + nRow * 5 + c;
        CDDSprite* pCell = mode.NewCityPanelLabel(nID, SMALL_ROW_SET, CPoint2i(VALUE_COLUMNS[c], SOLDIER_ROW_Y[nRow]),
                                                  1, nullptr, nullptr);
        mode.AttachValue(pCell, FIRST_VALUE_TEXT + nRow * 5 + c, CITY_PANEL_VALUE_FONT, TEXT_ALIGN_LEFT,
                         CITY_PANEL_VALUE_WIDTH);
    }
}

void CDDModeWrld::NewTroopRowValues1()
{
    NewTroopRowValues(*this, 0);
}
void CDDModeWrld::NewTroopRowValues2()
{
    NewTroopRowValues(*this, 1);
}
void CDDModeWrld::NewTroopRowValues3()
{
    NewTroopRowValues(*this, 2);
}
void CDDModeWrld::NewTroopRowValues4()
{
    NewTroopRowValues(*this, 3);
}

void CDDModeWrld::NewSupplyValues()
{
    // Supplies, most supplies, grown a month, the buildings' share.
    const int32_t anColumns[] = {140, 209, 387, 494};
    for (int32_t c = 0; c < 4; ++c)
    {
        CDDSprite* pCell = NewCityPanelLabel(FIRST_SUPPLY_VALUE + c, SMALL_ROW_SET,
                                             CPoint2i(anColumns[c], SUPPLY_ROW_Y), 1, nullptr, nullptr);
        AttachValue(pCell, FIRST_VALUE_TEXT + 20 + c, CITY_PANEL_VALUE_FONT, TEXT_ALIGN_LEFT, CITY_PANEL_VALUE_WIDTH);
    }
}

void CDDModeWrld::NewDevelopmentBonusValues()
{
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(BUILDINGS)); ++i)
    {
        CDDSprite* pCell = NewCityPanelLabel(FIRST_DEVELOPMENT_VALUE + i, SMALL_ROW_SET,
                                             CPoint2i(DEVELOPMENT_VALUE_X, 213 + 19 * i), 1, nullptr, nullptr);
        AttachValue(pCell, FIRST_VALUE_TEXT + 30 + i, CITY_PANEL_VALUE_FONT, TEXT_ALIGN_LEFT, CITY_PANEL_VALUE_WIDTH);
    }
}

void CDDModeWrld::UpdateDevelopmentValues()
{
    const CCastle* pCastle = m_pCampaignData ? m_pCampaignData->FindCastle(m_nSelectedCastleID) : nullptr;
    if (!pCastle)
        return;
    for (int32_t nRow = 0; nRow < 4; ++nRow)
    {
        const int32_t nCategory = SOLDIER_CATEGORIES[nRow];
        const int32_t nReserve = pCastle->GetResourceTotal(nCategory, false, false, false, false);
        const int32_t anValues[] = {pCastle->GetResourceTotal(nCategory, true, true, false, false) - nReserve, nReserve,
                                    pCastle->GetResourceCapacity(nCategory, true)};
        for (int32_t c = 0; c < 3; ++c)
            SetPanelText(FIRST_SOLDIER_VALUE + nRow * 5 + c, Format("%d", anValues[c]).c_str());
        SetPanelText(FIRST_SOLDIER_VALUE + nRow * 5 + 3,
                     Format("+%d", pCastle->GetOutputWithGovernor(nCategory)).c_str());
        SetPanelText(FIRST_SOLDIER_VALUE + nRow * 5 + 4,
                     Format("+%d", pCastle->GetDevelopmentBonus(nCategory)).c_str());
    }
    SetPanelText(FIRST_SUPPLY_VALUE,
                 Format("%d", pCastle->GetResourceTotal(CASTLE_CATEGORY_SUPPLIES, false, false, false, false)).c_str());
    SetPanelText(FIRST_SUPPLY_VALUE + 1,
                 Format("%d", pCastle->GetResourceCapacity(CASTLE_CATEGORY_SUPPLIES, true)).c_str());
    SetPanelText(FIRST_SUPPLY_VALUE + 2,
                 Format("+%d", pCastle->GetOutputWithGovernor(CASTLE_CATEGORY_SUPPLIES)).c_str());
    SetPanelText(FIRST_SUPPLY_VALUE + 3, Format("+%d", pCastle->GetDevelopmentBonus(CASTLE_CATEGORY_SUPPLIES)).c_str());
    // Each building: how many stand finished, and how many are still being built.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(BUILDINGS)); ++i)
    {
        const int32_t nType = BUILDINGS[i].nType;
        const int32_t nFinished = pCastle->CountDevelopments(nType, DEVELOPMENT_FINISHED);
        SetPanelText(FIRST_DEVELOPMENT_VALUE + i,
                     Format("+%d (%d)", nFinished, pCastle->CountDevelopments(nType, 0) - nFinished).c_str());
    }
}

void CDDModeWrld::BuildDevelopmentSlotIcons(CCastle* pCastle)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pFrame = pScene ? pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE) : nullptr;
    if (!pFrame || !pCastle)
        return;
    if (!pScene->GetImageSet(SLOT_SET))
        pScene->NewImageSet(GAME_GetEditionPath(SLOT_PATH), SLOT_SET, 1, 6, nullptr, false);
    const CDDImageSet* pSet = pScene->GetImageSet(SLOT_SET);
    const CPoint2i half = pSet ? CPoint2i(pSet->GetCellWidth() / 2, pSet->GetCellHeight() / 2) : CPoint2i(0, 0);
    const int32_t nSlots = std::min(pCastle->GetMaxDevelopments(), SLOT_SPRITE_COUNT);
    for (int32_t nSlot = 0; nSlot < nSlots; ++nSlot)
    {
        const CTerritory* pDevelopment = pCastle->FindDevelopmentInSlot(nSlot);
        const CPoint2i at = CCastle::GetDevelopmentSlotPanelPosition(*pCastle, nSlot) - half;
        CDDSprite* pSlot = pScene->NewOverlaySlaveSprite1(pFrame, SLOT_SET, FIRST_SLOT_SPRITE + nSlot, at.x, at.y, 1);
        if (!pSlot)
            continue;
        m_CityPanelSpriteIDs.push_back(FIRST_SLOT_SPRITE + nSlot);
        pSlot->SetCellColumn(pDevelopment ? SLOT_BUILT : SLOT_FREE);
        const char* pTip = pDevelopment ? "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_CASTLE_DEVELOP_BUILDING_BLOCK_DESTROY"
                                        : "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_CASTLE_DEVELOP_BUILDING_BLOCK";
        if (const CTextBlock* pText = DLG_GetTextTemplate(pTip))
            pScene->NewToolTip(pSlot, pText, 28, 744);
        if (pDevelopment)
            NewFacilitySymbol(pDevelopment->m_nDevelopmentType, pDevelopment);
    }
}

CDDSprite* CDDModeWrld::NewFacilitySymbol(int32_t nType, const CTerritory* pDevelopment)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pSlot = pScene && pDevelopment ? pScene->GetSprite(FIRST_SLOT_SPRITE + pDevelopment->m_nSubID) : nullptr;
    const SBuilding* pBuilding = FindBuilding(nType);
    if (!pSlot || !pBuilding)
        return nullptr;
    const int32_t nID = FIRST_FACILITY_SYMBOL + pDevelopment->m_nSubID;
    pScene->RemoveSprite(nID, true);
    CDDSprite* pSymbol = pScene->NewOverlaySlaveSprite1(pSlot, pBuilding->nSymbolSet, nID, 0, 0, 1);
    if (!pSymbol)
        return nullptr;
    m_CityPanelSpriteIDs.push_back(nID);
    // Centred on its plot; the plot under it takes the clicks.
    pSymbol->SetPosition(pSlot->m_nX + pSlot->m_nWidth / 2, pSlot->m_nY + pSlot->m_nHeight / 2, true);
    pSymbol->m_bNoHitTest = true;
    pSymbol->SetCellColumn(pDevelopment->m_bUnderConstruction ? SYMBOL_BUILDING : SYMBOL_FINISHED);
    if (const CTextBlock* pText = DLG_GetTextTemplate(pBuilding->pToolTip))
        pScene->NewToolTip(pSymbol, pText, 28, 744);
    return pSymbol;
}

void CDDModeWrld::RemoveFacilitySymbol(int32_t nCastleID, int32_t nSlot)
{
    if (m_pScene && nCastleID == m_nSelectedCastleID)
        m_pScene->RemoveSprite(FIRST_FACILITY_SYMBOL + nSlot, true);
}

void CDDModeWrld::ClearCityManagementPanel()
{
    if (m_pScene)
        for (int32_t nID : m_CityPanelSpriteIDs)
            m_pScene->RemoveSprite(nID, true);
    m_CityPanelSpriteIDs.clear();
    m_pSelectedBlockSprite = nullptr;
}

CTerritory* CDDModeWrld::StartCityDevelopment(CCastle* pCastle, int32_t nType, const CDate&, int32_t nSlot, bool bFree)
{
    if (!pCastle)
        return nullptr;
    CTerritory* pDevelopment = pCastle->OrderDevelopment(nType, nSlot, bFree);
    if (pDevelopment)
    {
        NewFacilitySymbol(nType, pDevelopment);
        UpdateDevelopmentValues();
        return pDevelopment;
    }
    if (!bFree && !pCastle->IsComputerControlled())
        NewDialog(new CDDDlgClickableMessage(
            CPoint2i(213, 171), "LOCALTEXT_CIRN_WRLD_CITY_MANAGEMENT_NOT_ENOUGH_SUPPLIES_FOR_BUILDING_MSG",
            GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), CPoint2i(65, 27)));
    return nullptr;
}
