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
// Fills the management frame with captions, figures, plots and building symbols, and takes them
// out again. BuildCityManagementPanel runs the steps in order: captions first, then the figure
// rows, then the plots with their symbols, and a refresh at the end. Plot and symbol sprites carry
// the slot number in their ids, which is how clicks, orders and demolitions find them. Their ids
// are noted in m_CityPanelSpriteIDs, and ClearCityPanelContents removes what is noted there, so it
// has to run before the panel is built again.
constexpr int32_t CITY_PANEL_ROW_SET = 3018;
constexpr int32_t SMALL_ROW_SET = 3019;
constexpr const char* CITY_PANEL_ROW_PATH = "images\\cmn\\cmn_textsprite.bmp";
constexpr const char* SMALL_ROW_PATH = "images\\cmn\\cmn_textsprite_sml.bmp";
constexpr const char* SLOT_PATH = "images\\wrld\\wrld_icon_develop_facilities.BMP";
// Cell columns of a building's symbol picture: one look while under construction, one when
// finished.
constexpr int32_t SYMBOL_BUILDING = 0;
constexpr int32_t SYMBOL_FINISHED = 1;

// One caption of the panel, placed relative to the management frame. pToolTip may be null as well,
// as it is for the policy caption and the "/ " cells.
struct SPanelLabel
{
    int32_t nSpriteID;
    CPoint2i at;
    int32_t nTextID;
    const char* pKey; // null: a "/ " cell
    const char* pToolTip;
};
// The rows run light infantry, heavy infantry, archers, cavalry. The value builders below follow
// this order, not that of the category numbers.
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
// Column heads of the soldier and supply tables, the policy caption and the building list. The
// building rows run from y 213 to 346 in steps of 19, and HIGHLIGHT_ROWS in
// DDModeWrldCityPanelInput.cpp repeats those heights by building type: moving a row here means
// moving it there too, or the highlight will stand beside the wrong building.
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
    {104136, CPoint2i(466, 14), 59, "LOCALTEXT_CITY_MANAGEMENT_MODIFIER_LABEL",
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
    {104143, CPoint2i(466, 121), 66, "LOCALTEXT_CITY_MANAGEMENT_MODIFIER_LABEL",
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

// The buildings in the panel's order: their type, the symbol's image set and its tool tip.
struct SBuilding
{
    int32_t nType;
    int32_t nSymbolSet;
    const char* pToolTip;
};
// Looked up by type, so the order has no effect on the symbols. It does match BUILD_BUTTON_TYPES
// in the input code, and a type that can be built needs an entry here to get a symbol.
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

// Returns a pointer into the static table, or null for a type not listed. In that case the plot
// still shows as built but carries no symbol.
const SBuilding* FindBuilding(int32_t nType)
{
    for (const SBuilding& building : BUILDINGS)
        if (building.nType == nType)
            return &building;
    return nullptr;
}

} // namespace

CDDSprite* CDDModeWrld::NewCityPanelLabel(int32_t nSpriteID, int32_t nSetID, const CPoint2i& offset, int32_t nDepth,
                                          const char* pLabelKey, const char* pToolTipKey)
{
    return AddCityPanelItem(nSpriteID, nSetID, offset.x, offset.y, nDepth, nSpriteID, pLabelKey, CPoint2i(0, 0),
                            pToolTipKey);
}

// pCastle has to be the selected castle: the plots are read from pCastle, but the figure rows are
// taken from m_pSelectedCastle. Nothing old is removed here, so OpenCityPanel calls
// ClearCityPanelContents first. Without the frame sprite nothing is built.
void CDDModeWrld::BuildCityManagementPanel(CCastle* pCastle)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pCastle || !pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE))
        return;
    // Image sets are not among the things ClearCityPanelContents removes, so a later build finds
    // them loaded and skips this.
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
        // A "/ " cell has no template to take its text from. It gets an empty block first, because
        // SetPanelText writes only into a label that is already there; a failed row is skipped.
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
    // Comes last, since it refreshes the rows the calls above have built.
    UpdateDevelopmentValues();
}

// The value builders of the panel: the figure rows (DDModeWrldCityRows.cpp) for the castle shown.
void CDDModeWrld::NewTroopRowSeparators()
{
    BuildCityPanelSeparators();
}

// The numbers 1 to 4 in these names are rows from the top, not categories. They show categories 1,
// 0, 3 and 2, the same pairing of soldier kinds as in RESOURCE_LINES of the status area.
void CDDModeWrld::NewTroopRowValues1()
{
    ShowSoldierRowCategory1(m_pSelectedCastle);
}

void CDDModeWrld::NewTroopRowValues2()
{
    ShowSoldierRowCategory0(m_pSelectedCastle);
}

void CDDModeWrld::NewTroopRowValues3()
{
    ShowSoldierRowCategory3(m_pSelectedCastle);
}

void CDDModeWrld::NewTroopRowValues4()
{
    ShowSoldierRowCategory2(m_pSelectedCastle);
}

void CDDModeWrld::NewSupplyValues()
{
    BuildSuppliesRows(m_pSelectedCastle);
}

void CDDModeWrld::NewDevelopmentBonusValues()
{
    BuildDevelopmentRows(m_pSelectedCastle);
}

// Called again whenever a building is ordered or demolished in the panel, so that the figures
// follow the castle without a full rebuild.
void CDDModeWrld::UpdateDevelopmentValues()
{
    RefreshCityPanelRows();
}

// Lays out one sprite for each plot and adds a symbol where something stands or is being built.
void CDDModeWrld::BuildDevelopmentSlotIcons(CCastle* pCastle)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pFrame = pScene ? pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE) : nullptr;
    if (!pFrame || !pCastle)
        return;
    // Six looks side by side: a free plot and a built one, each plain, hovered or chosen. The
    // input code reads the plot's state back from this column.
    if (!pScene->GetImageSet(SLOT_SET))
        pScene->NewImageSet(GAME_GetEditionPath(SLOT_PATH), SLOT_SET, 1, 6, nullptr, false);
    const CDDImageSet* pSet = pScene->GetImageSet(SLOT_SET);
    // The castle gives the middle of a plot, while a sprite is placed by its corner. With a cell
    // 40 wide and 30 high, a plot centred on (200, 100) is drawn from (180, 85). If the picture is
    // not available, no shift is made.
    const CPoint2i half = pSet ? CPoint2i(pSet->GetCellWidth() / 2, pSet->GetCellHeight() / 2) : CPoint2i(0, 0);
    // Capped at the number of ids set aside for plots. A plot beyond that would get an id that
    // IsSlot does not recognise.
    const int32_t nSlots = std::min(pCastle->GetMaxDevelopments(), SLOT_SPRITE_COUNT);
    for (int32_t nSlot = 0; nSlot < nSlots; ++nSlot)
    {
        const CTerritory* pDevelopment = pCastle->FindDevelopmentInSlot(nSlot);
        const CPoint2i at = CCastle::GetDevelopmentSlotPanelPosition(*pCastle, nSlot) - half;
        // The id is the base plus the slot, so the click handler can get the slot back by
        // subtraction.
        CDDSprite* pSlot = pScene->NewOverlaySlaveSprite1(pFrame, SLOT_SET, FIRST_SLOT_SPRITE + nSlot, at.x, at.y, 1);
        if (!pSlot)
            continue;
        m_CityPanelSpriteIDs.push_back(FIRST_SLOT_SPRITE + nSlot);
        // A building under construction already counts as built here; only its symbol tells the
        // two apart.
        pSlot->SetCellColumn(pDevelopment ? SLOT_BUILT : SLOT_FREE);
        const char* pTip = pDevelopment ? "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_CASTLE_DEVELOP_BUILDING_BLOCK_DESTROY"
                                        : "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_CASTLE_DEVELOP_BUILDING_BLOCK";
        if (const CTextBlock* pText = DLG_GetTextTemplate(pTip))
            pScene->NewToolTip(pSlot, pText, 28, 744);
        // Must follow the creation of the plot's sprite, because the symbol is slaved to it and
        // looks it up by id.
        if (pDevelopment)
            NewFacilitySymbol(pDevelopment->m_nDevelopmentType, pDevelopment);
    }
}

// Puts a building's symbol on its plot, both when the panel is built and when an order succeeds.
// Returns null if the plot's sprite is not in the scene, the type has no entry in BUILDINGS or the
// sprite can't be made.
CDDSprite* CDDModeWrld::NewFacilitySymbol(int32_t nType, const CTerritory* pDevelopment)
{
    CDDScrollScene* pScene = GetScrollScene();
    // The development's m_nSubID is taken as its slot number, the same number the plot's sprite id
    // was made from.
    CDDSprite* pSlot = pScene && pDevelopment ? pScene->GetSprite(FIRST_SLOT_SPRITE + pDevelopment->m_nSubID) : nullptr;
    const SBuilding* pBuilding = FindBuilding(nType);
    if (!pSlot || !pBuilding)
        return nullptr;
    const int32_t nID = FIRST_FACILITY_SYMBOL + pDevelopment->m_nSubID;
    // Takes away a symbol already on this plot, so that two sprites do not share one id.
    pScene->RemoveSprite(nID, true);
    CDDSprite* pSymbol = pScene->NewOverlaySlaveSprite1(pSlot, pBuilding->nSymbolSet, nID, 0, 0, 1);
    if (!pSymbol)
        return nullptr;
    // The id may be noted twice if a symbol is replaced. Clearing then asks twice for its removal,
    // just as the removal above may ask for an id with no sprite.
    m_CityPanelSpriteIDs.push_back(nID);
    // Centred on its plot; the plot under it takes the clicks.
    pSymbol->SetPosition(pSlot->m_nX + pSlot->m_nWidth / 2, pSlot->m_nY + pSlot->m_nHeight / 2, true);
    // If the symbol took the hit, the mouse would find an id outside the plot range, the plot
    // would not get its hover look, and HandleCityPanelClick, which accepts only hovered plots,
    // could not choose it.
    pSymbol->m_bNoHitTest = true;
    pSymbol->SetCellColumn(pDevelopment->m_bUnderConstruction ? SYMBOL_BUILDING : SYMBOL_FINISHED);
    if (const CTextBlock* pText = DLG_GetTextTemplate(pBuilding->pToolTip))
        pScene->NewToolTip(pSymbol, pText, 28, 744);
    return pSymbol;
}

// Slot numbers repeat from castle to castle, so the castle is compared first: a demolition
// elsewhere must not take the symbol with the same slot off the panel shown. The id stays in
// m_CityPanelSpriteIDs until the next clearing.
void CDDModeWrld::RemoveFacilitySymbol(int32_t nCastleID, int32_t nSlot)
{
    if (m_pScene && nCastleID == m_nSelectedCastleID)
        m_pScene->RemoveSprite(FIRST_FACILITY_SYMBOL + nSlot, true);
}

void CDDModeWrld::ClearCityPanelContents()
{
    if (m_pScene)
        for (int32_t nID : m_CityPanelSpriteIDs)
            m_pScene->RemoveSprite(nID, true);
    m_CityPanelSpriteIDs.clear();
    // This points at one of the plot sprites just removed. Left set, the next click on the panel
    // would use a sprite that is gone.
    m_pSelectedBlockSprite = nullptr;
}

// Orders the building from the castle and shows the result. The date is accepted but not read. The
// new development is returned, or null if the castle refused; the plot's own look is left to the
// caller, which picks it from that result.
CTerritory* CDDModeWrld::StartCityDevelopment(CCastle* pCastle, int32_t nType, const CDate&, int32_t nSlot, bool bFree)
{
    if (!pCastle)
        return nullptr;
    CTerritory* pDevelopment = pCastle->OrderDevelopment(nType, nSlot, bFree);
    if (pDevelopment)
    {
        // The symbol comes before the refresh, and both only after the castle has accepted, so a
        // refused order leaves the panel as it was.
        NewFacilitySymbol(nType, pDevelopment);
        UpdateDevelopmentValues();
        return pDevelopment;
    }
    // The message is for a player's paid order only. A refused free order, or one from a
    // computer-controlled castle, just returns null without a dialog.
    if (!bFree && !pCastle->IsComputerControlled())
        NewDialog(new CDDDlgClickableMessage(
            CPoint2i(213, 171), "LOCALTEXT_CIRN_WRLD_CITY_MANAGEMENT_NOT_ENOUGH_SUPPLIES_FOR_BUILDING_MSG",
            GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), CPoint2i(65, 27)));
    return nullptr;
}
