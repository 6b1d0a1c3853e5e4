// A world army as the player sees it on the map: its symbol in its nation's colour facing where it
// walks (a ship while it is embarked), its flag, the badge of its strength and morale, the counter
// of armies sharing its cell, the mark of an army the computer leads for the player, the relation
// ring of the selected army and the blinking dots of the selected castle's armies on the mini-map.
// The sprites are made once per army and only moved and switched afterwards, so that the walk can
// refresh an army after every step.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "foundation/Orientation.h"
#include "foundation/SysClock.h"
#include "nations/Nation.h"
#include "shell/Game.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

#include <algorithm>

namespace
{
constexpr int32_t ARMY_DOT_DEPTH = 25375;
constexpr int32_t ARMY_SYMBOL_DEPTH_BAND = 18483;
constexpr int32_t ARMY_MARKER_DEPTH = 19283;
constexpr int32_t STATUS_ICON_DEPTH = 25000;
constexpr int32_t STACK_COUNTER_SET = 2433;
constexpr int32_t COMPUTER_CONTROL_SET = 2434;
constexpr int32_t SELECTED_CASTLE_MARKER_SET = 203224;
constexpr int32_t PROXIMITY_MARKER_SET = 203225;
// Relation markers cycle their frames this often while their army is selected.
constexpr DWORD MARKER_FRAME_MS = 149;
// The mini-map dots of the selected castle's armies switch on this frame of the eight.
constexpr int32_t BLINK_FRAME = 7;
// A land army's strength that fills its badge; a fleet's is that of 24 ship divisions.
constexpr double FULL_LAND_STRENGTH = 3000.0;
constexpr int32_t SHIP_DIVISION_TYPE = 8;
constexpr int32_t SHIP_DIVISIONS = 24;
// Terrain codes of the influence map: ports, then open water.
constexpr int32_t FIRST_PORT_CODE = 47;
constexpr int32_t LAST_PORT_CODE = 58;
constexpr int32_t FIRST_DEEP_WATER_CODE = 60;
constexpr int32_t LAST_WATER_CODE = 64;
const CPoint2i STACK_COUNTER_AT(20, 25);
const CPoint2i COMPUTER_CONTROL_AT(30, 15);
const CPoint2i MARKER_AT(8, -2);
const CPoint2i STATUS_ICON_AT(0, -55);
const CPoint2i RESUPPLY_ICON_AT(0, -45);
const CPoint2i SELECTED_CASTLE_MARKER_AT(3, -55);
const CPoint2i PROXIMITY_MARKER_AT(8, -40);

// Status icons of a land army: sprite base and image set; the editions without an edition flag
// have only the delay icon.
struct SStatusIcon
{
    int32_t nSpriteBase;
    int32_t nSetID;
    const char* pToolTip;
};
const SStatusIcon STATUS_ICONS[] = {
    {1544440, 203131, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_DELAY_ICON"},
    {1554441, 203132, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_BURNSUPPLY_ICON"},
    {1564442, 203133, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_FALSENEWS_ICON"},
    {1574443, 203134, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_RESUPPLY_ICON"},
    {1584444, 203135, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_RECRUIT_ICON"},
};
// The relation markers (own, military ally, at war, any other) and their image sets.
const int32_t RELATION_SETS[4] = {203136, 203138, 203142, 203140};
const int32_t SECOND_RELATION_MARKER_BASES[4] = {1604446, 1624448, 1664452, 1644450};
const int32_t SECOND_RELATION_SETS[4] = {203137, 203139, 203143, 203141};

bool IsBexaFamily()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}

// The civilization whose army symbols the edition draws when the base castle's own has none.
int32_t EditionCivilization()
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
    case EDITION_DOLV:
        return 6;
    case EDITION_BEXA:
        return 9;
    default:
        return 1;
    }
}

CDDSprite* NewHiddenField(CDDScrollScene& scene, int32_t nSetID, int32_t nID, int32_t nDepth)
{
    CDDSprite* pSprite = scene.NewFieldSprite1(nSetID, nID, CDDModeWrld::OFF_SCREEN, CDDModeWrld::OFF_SCREEN, nDepth);
    if (pSprite)
        pSprite->SetVisible(false);
    return pSprite;
}

CPoint2i MiniMapPoint(const CDDScrollScene& scene, const CPoint2i& mapPoint)
{
    return scene.MiniMapToScreen(scene.FieldToMiniMap(mapPoint));
}

void PlaceCentred(CDDSprite* pSprite, const CPoint2i& point)
{
    if (pSprite)
        pSprite->SetPosition(point.x, point.y, true);
}

void Show(CDDSprite* pSprite, bool bShow)
{
    if (pSprite)
        pSprite->SetVisible(bShow);
}

// One frame on, wrapping over the set's columns, at most every MARKER_FRAME_MS; the sprite's second
// user word keeps the time of its last frame.
void StepMarker(CDDSprite& sprite, DWORD dwNow)
{
    if (dwNow - static_cast<DWORD>(sprite.m_nUserData2) > MARKER_FRAME_MS)
    {
        const int32_t nColumns = sprite.GetImageSet() ? std::max(1, sprite.GetImageSet()->GetColumns()) : 1;
        sprite.SetCellColumn((sprite.m_nColumn + 1) % nColumns);
        sprite.m_nUserData2 = static_cast<int32_t>(dwNow);
    }
    sprite.SetVisible(true);
}

void StopMarker(CDDSprite* pSprite)
{
    if (!pSprite)
        return;
    pSprite->m_nUserData2 = 0;
    pSprite->SetVisible(false);
}

void CreateLandMarkers(CDDScrollScene& scene, int32_t a, const CDDSprite& symbol, const CDDSprite* pKindSprite)
{
    // The rings and battle sprites lie just under and over the army's sea symbol.
    const int32_t nRingDepth = pKindSprite ? pKindSprite->m_nDepth : symbol.m_nDepth;
    NewHiddenField(scene, 203128, a + CDDModeWrld::MORALE_UPPER_SPRITE_BASE, nRingDepth - 1);
    NewHiddenField(scene, 203129, a + CDDModeWrld::MORALE_LOWER_SPRITE_BASE, nRingDepth + 1);
    const bool bJusk = GAME_GetEdition() == EDITION_JUSK;
    for (const SStatusIcon& icon : STATUS_ICONS)
        if (!bJusk || icon.nSpriteBase == STATUS_ICONS[0].nSpriteBase)
            if (CDDSprite* pIcon = NewHiddenField(scene, icon.nSetID, a + icon.nSpriteBase, STATUS_ICON_DEPTH))
                if (const CTextBlock* pTip = DLG_GetTextTemplate(icon.pToolTip))
                    scene.NewToolTip(pIcon, pTip, 28, 744);
    for (int32_t r = 0; r < 4; ++r)
    {
        NewHiddenField(scene, RELATION_SETS[r], a + CDDModeWrld::ARMY_RELATION_SPRITE_BASES[r], nRingDepth - 1);
        if (bJusk)
            NewHiddenField(scene, SECOND_RELATION_SETS[r], a + SECOND_RELATION_MARKER_BASES[r], nRingDepth + 1);
    }
    if (bJusk)
    {
        NewHiddenField(scene, 203216, a + 1524400, nRingDepth - 1);
        NewHiddenField(scene, 203217, a + 1534401, nRingDepth + 1);
    }
    if (!scene.GetSprite(a + CDDModeWrld::SELECTED_CASTLE_ARMY_SPRITE_BASE))
        NewHiddenField(scene, SELECTED_CASTLE_MARKER_SET, a + CDDModeWrld::SELECTED_CASTLE_ARMY_SPRITE_BASE,
                       symbol.m_nDepth + 500);
    NewHiddenField(scene, PROXIMITY_MARKER_SET, a + CDDModeWrld::ARMY_PROXIMITY_SPRITE_BASE, symbol.m_nDepth + 1);
}
} // namespace

int32_t CDDModeWrld::GetArmyFacingRow(int32_t nDirection)
{
    return ((nDirection % FACINGS) + FACINGS) % FACINGS;
}

int32_t CDDModeWrld::GetArmyFlagFacingRow(int32_t nDirection)
{
    // The pennant has fewer looks than the symbol: north-east and south share the neighbouring rows.
    static constexpr int32_t FLAG_ROWS[FACINGS] = {1, 1, 2, 3, 3, 5, 6, 7};
    return FLAG_ROWS[((nDirection % FACINGS) + FACINGS) % FACINGS];
}

int32_t CDDModeWrld::GetArmyBadgeRow(double dStrengthRatio)
{
    // Row 0 is full strength; each row below it a tenth less, row 9 under a fifth.
    static constexpr double LOWER_BOUNDS[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};
    for (int32_t nRow = 0; nRow < 9; ++nRow)
        if (dStrengthRatio >= LOWER_BOUNDS[nRow])
            return nRow;
    return 9;
}

int32_t CDDModeWrld::GetArmyBadgeColumn(int32_t nMorale)
{
    return nMorale >= 80 ? 4 : nMorale >= 60 ? 3 : nMorale >= 40 ? 2 : nMorale >= 20 ? 1 : 0;
}

int32_t CDDModeWrld::GetArmyRelationMarker(const CWorldArmy& army) const
{
    const CNation* pPlayer = m_pCampaignData ? m_pCampaignData->FindNation(GetPlayerNationID()) : nullptr;
    const CNation* pNation = army.GetNation();
    if (!pPlayer || !pNation || pNation == pPlayer)
        return pNation == pPlayer ? ARMY_RELATION_SPRITE_BASES[0] : ARMY_RELATION_SPRITE_BASES[3];
    if (pPlayer->HasMilitaryTreatyWith(pNation))
        return ARMY_RELATION_SPRITE_BASES[1];
    if (pPlayer->IsAtWarWithNation(pNation))
        return ARMY_RELATION_SPRITE_BASES[2];
    return ARMY_RELATION_SPRITE_BASES[3];
}

bool CDDModeWrld::IsArmySelected(const CWorldArmy& army) const
{
    return m_bArmySelected && m_nSelectedArmyID == army.GetID();
}

bool CDDModeWrld::IsArmyOfSelectedCastle(const CWorldArmy& army) const
{
    const CCastle* pCastle = m_pCampaignData ? m_pCampaignData->GetCastleList().FindByID(m_nSelectedCastleID) : nullptr;
    if (!pCastle || army.GetBaseCastleID() != pCastle->m_nCastleID)
        return false;
    const CNation* pPlayer = m_pCampaignData->FindNation(GetPlayerNationID());
    return pCastle->GetNationID() == GetPlayerNationID() || pCastle->IsVisibleTo(pPlayer);
}

bool CDDModeWrld::IsArmyOfVisibleHoverCastle(const CWorldArmy* pArmy) const
{
    const CCastle* pHover =
        pArmy && m_pCampaignData ? m_pCampaignData->GetCastleList().FindByID(m_nHoverCastleID) : nullptr;
    if (!pHover || pArmy->GetBaseCastleID() != pHover->m_nCastleID)
        return false;
    // The player knows whose armies these are only at his own castles and those his agents watch.
    return pHover->GetNationID() == GetPlayerNationID() ||
           pHover->IsSpiedOnBy(m_pCampaignData->FindNation(GetPlayerNationID()));
}

void CDDModeWrld::UpdateArmiesOfCastles(int32_t nFirstCastleID, int32_t nSecondCastleID)
{
    if (!m_pCampaignData)
        return;
    for (const CWorldArmy* pArmy : m_pCampaignData->m_WorldArmyList)
        if (!pArmy->IsFleet() && pArmy->GetBaseCastleID() != -1 &&
            (pArmy->GetBaseCastleID() == nFirstCastleID || pArmy->GetBaseCastleID() == nSecondCastleID))
            UpdateArmySprite(*pArmy);
}

CDDSprite* CDDModeWrld::GetWorldArmySprite(const CWorldArmy* pArmy) const
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pArmy)
        return nullptr;
    return pScene->GetSprite(pArmy->GetID() + (pArmy->IsFleet() ? FLEET_SPRITE_BASE : EMBARKED_SYMBOL_SPRITE_BASE));
}

void CDDModeWrld::CreateWorldArmySprites(const CWorldArmy& army)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    CDDScrollScene& scene = *pScene;
    const int32_t a = army.GetID();
    const int32_t nColor = std::max(0, GetNationColorIndex(army.GetNationID()));
    const CPoint2i p = army.GetPosition(true);
    const CPoint2i m = MiniMapPoint(scene, p);
    scene.NewSprite1(ARMY_DOT_SET_BASE + nColor, a + ARMY_DOT_SPRITE_BASE, m.x, m.y, ARMY_DOT_DEPTH);
    NewHiddenField(scene, STACK_COUNTER_SET, a + ARMY_STACK_SPRITE_BASE, ARMY_MARKER_DEPTH);
    NewHiddenField(scene, COMPUTER_CONTROL_SET, a + ARMY_COMPUTER_SPRITE_BASE, ARMY_MARKER_DEPTH);
    if (army.IsFleet())
    {
        if (CDDSprite* pFleet = scene.NewFieldSprite1(FLEET_SET_BASE + nColor, a + FLEET_SPRITE_BASE, p.x, p.y,
                                                      p.y + ARMY_SYMBOL_DEPTH_BAND))
            scene.NewFieldSlaveSprite1(pFleet, ARMY_STATUS_SET, a + ARMY_BADGE_SPRITE_BASE, 15, 40, 1);
        return;
    }
    const CCastle* pBase = army.GetBaseCastle();
    int32_t nCivilization = pBase ? pBase->GetCivilization() : 0;
    if (!scene.GetImageSet(ArmySymbolSetID(nCivilization, nColor, army.m_bNationalArmy)))
        nCivilization = EditionCivilization();
    CDDSprite* pSymbol = scene.NewFieldSprite1(ArmySymbolSetID(nCivilization, nColor, army.m_bNationalArmy),
                                               a + ARMY_SYMBOL_SPRITE_BASE, p.x, p.y, p.y + ARMY_SYMBOL_DEPTH_BAND);
    if (!pSymbol)
        return;
    scene.NewFieldSlaveSprite1(pSymbol, ARMY_FLAG_SET_BASE + army.GetNationID(), a + ARMY_FLAG_SPRITE_BASE, -25, -40,
                               1);
    UpdateArmyFlagSprite(army);
    scene.NewFieldSlaveSprite1(pSymbol, ARMY_STATUS_SET, a + ARMY_BADGE_SPRITE_BASE, 16, 60, 1);
    const int32_t nSeaSet = (army.m_bNationalArmy ? IMPERIAL_SEA_SYMBOL_SET_BASE : SEA_SYMBOL_SET_BASE) + nColor;
    CDDSprite* pEmbarked = scene.NewFieldSprite1(nSeaSet, a + EMBARKED_SYMBOL_SPRITE_BASE, p.x, p.y, -1);
    if (pEmbarked)
    {
        scene.NewFieldSlaveSprite1(pEmbarked, ARMY_STATUS_SET, a + EMBARKED_BADGE_SPRITE_BASE, 16, 50, 1);
        pEmbarked->SetVisible(false);
    }
    CreateLandMarkers(scene, a, *pSymbol, GetWorldArmySprite(&army));
}

void CDDModeWrld::RemoveArmySprites(const CWorldArmy& army)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    const int32_t a = army.GetID();
    // Children (flag, badges) go with their parents.
    for (int32_t nBase :
         {ARMY_SYMBOL_SPRITE_BASE, EMBARKED_SYMBOL_SPRITE_BASE, FLEET_SPRITE_BASE, ARMY_DOT_SPRITE_BASE,
          ARMY_STACK_SPRITE_BASE, ARMY_COMPUTER_SPRITE_BASE, MORALE_UPPER_SPRITE_BASE, MORALE_LOWER_SPRITE_BASE,
          SELECTED_CASTLE_ARMY_SPRITE_BASE, ARMY_PROXIMITY_SPRITE_BASE, 1524400, 1534401})
        pScene->RemoveSprite(a + nBase, true);
    for (const SStatusIcon& icon : STATUS_ICONS)
        pScene->RemoveSprite(a + icon.nSpriteBase, true);
    for (int32_t r = 0; r < 4; ++r)
    {
        pScene->RemoveSprite(a + ARMY_RELATION_SPRITE_BASES[r], true);
        pScene->RemoveSprite(a + SECOND_RELATION_MARKER_BASES[r], true);
    }
    m_mapArmyDrawnPoints.erase(a);
}

void CDDModeWrld::UpdateArmySprite(const CWorldArmy& army)
{
    // The walk refreshes an army after each step: it faces the way it has just come from.
    auto drawn = m_mapArmyDrawnPoints.find(army.GetID());
    const CPoint2i now = army.GetPosition(true);
    if (drawn != m_mapArmyDrawnPoints.end() && drawn->second != now)
        UpdateArmySpriteFacing(army, COrientation(drawn->second, now).GetDirection(FACINGS));
    else
        UpdateArmySpriteFacing(army, -1);
}

void CDDModeWrld::UpdateArmySprite(const CWorldArmy& army, const COrientation& facing)
{
    UpdateArmySpriteFacing(army, facing.GetDirection(FACINGS));
}

void CDDModeWrld::UpdateArmySpriteFacing(const CWorldArmy& army, int32_t nDirection)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    CDDScrollScene& scene = *pScene;
    const int32_t a = army.GetID();
    if (!scene.GetSprite(a + ARMY_STACK_SPRITE_BASE))
    {
        // An army raised or taken over since the map was drawn.
        CreateArmySprites(army);
        if (!scene.GetSprite(a + ARMY_STACK_SPRITE_BASE))
            return;
    }
    const CPoint2i p = army.GetPosition(true);
    m_mapArmyDrawnPoints[a] = p;
    CWorldArmyList inCell;
    m_pCampaignData->GetArmiesInCell(m_pCampaignData->GetArmyCellIndex(&army), inCell);
    const bool bFirst = inCell.GetCount() == 0 || inCell.GetFirst() == &army;
    const DWORD dwNow = SYS_GetTime();

    CDDSprite* pStack = scene.GetSprite(a + ARMY_STACK_SPRITE_BASE);
    PlaceCentred(pStack, p + STACK_COUNTER_AT);
    pStack->SetCellColumn(std::clamp(inCell.GetCount() - 2, 0, 9));
    pStack->SetVisible(bFirst && inCell.GetCount() > 1);
    CDDSprite* pComputer = scene.GetSprite(a + ARMY_COMPUTER_SPRITE_BASE);
    PlaceCentred(pComputer, p + COMPUTER_CONTROL_AT);
    Show(pComputer, army.m_bComputerControlled && army.GetNationID() == GetPlayerNationID());
    // An army of the other side in sight close by: the marker in the colour of this army's side.
    if (CDDSprite* pProximity = scene.GetSprite(a + ARMY_PROXIMITY_SPRITE_BASE))
    {
        const bool bNear = army.IsNearOtherSideArmy();
        Show(pProximity, bNear);
        if (bNear)
            pProximity->SetCellColumn(army.m_nSide != 0 ? 2 : 0);
    }

    CDDSprite* pSymbol = army.IsFleet() ? UpdateFleetSymbol(army, bFirst) : UpdateLandSymbol(army, bFirst, dwNow);
    if (CDDSprite* pDot = scene.GetSprite(a + ARMY_DOT_SPRITE_BASE))
    {
        pDot->MoveTo(MiniMapPoint(scene, p), false);
        if (army.IsFleet() || !IsArmyOfSelectedCastle(army))
            pDot->SetVisible(true);
        else if (m_nFrameCounter == BLINK_FRAME)
            pDot->SetVisible(!pDot->IsVisible());
    }
    if (pSymbol && !army.IsFleet())
        FaceArmySymbol(army, *pSymbol, nDirection);
    UpdateArmyBadge(army, pSymbol);
}

CDDSprite* CDDModeWrld::UpdateFleetSymbol(const CWorldArmy& army, bool bFirst)
{
    CDDScrollScene& scene = *GetScrollScene();
    CDDSprite* pFleet = scene.GetSprite(army.GetID() + FLEET_SPRITE_BASE);
    if (!pFleet)
        return nullptr;
    const CPoint2i p = army.GetPosition(true);
    const CDDImageSet* pSet = pFleet->GetImageSet();
    pFleet->MoveTo(p + (pSet ? pSet->GetOrigin() : CPoint2i(0, 0)), false);
    pFleet->SetDepth(p.y + ARMY_SYMBOL_DEPTH_BAND);
    pFleet->SetVisible(bFirst);
    // An unselected fleet rocks on the swell; the selected one holds still.
    const int32_t nColumns = pSet ? std::max(1, pSet->GetColumns()) : 1;
    pFleet->SetCellColumn(IsArmySelected(army) ? 0 : (pFleet->m_nColumn + 1) % nColumns);
    pFleet->SetCellRow(0);
    return pFleet;
}

CDDSprite* CDDModeWrld::UpdateLandSymbol(const CWorldArmy& army, bool bFirst, DWORD dwNow)
{
    CDDScrollScene& scene = *GetScrollScene();
    const int32_t a = army.GetID();
    CDDSprite* pLand = scene.GetSprite(a + ARMY_SYMBOL_SPRITE_BASE);
    CDDSprite* pEmbarked = scene.GetSprite(a + EMBARKED_SYMBOL_SPRITE_BASE);
    const CPoint2i p = army.GetPosition(true);
    const int32_t nCode = m_pCampaignData->m_InfluenceMap.GetTerrainAt(m_pCampaignData->m_PathMapInfo.WorldToCell(p));
    // On a port the army keeps the look it arrived with.
    const bool bOnPort = nCode >= FIRST_PORT_CODE && nCode <= LAST_PORT_CODE;
    const bool bEmbarked = (nCode >= FIRST_DEEP_WATER_CODE && nCode <= LAST_WATER_CODE) ||
                           (bOnPort && pEmbarked && pEmbarked->IsVisible());
    CDDSprite* pSymbol = bEmbarked && pEmbarked ? pEmbarked : pLand;
    Show(pSymbol == pLand ? pEmbarked : pLand, false);
    if (!pSymbol)
        return nullptr;
    const CDDImageSet* pSet = pSymbol->GetImageSet();
    const CPoint2i at = p + (pSet ? pSet->GetOrigin() : CPoint2i(0, 0));
    // The sea symbols' offset is that of their corner; the land symbols stand centred in the
    // editions that draw them round.
    pSymbol->MoveTo(at, pSymbol == pLand && IsBexaFamily());
    pSymbol->SetDepth(p.y + ARMY_SYMBOL_DEPTH_BAND);
    pSymbol->SetVisible(bFirst);

    // The status icons float over the army's head, the resupply icon a little lower.
    for (const SStatusIcon& icon : STATUS_ICONS)
        PlaceCentred(scene.GetSprite(a + icon.nSpriteBase),
                     p + (icon.nSpriteBase == RESUPPLY_ICON_SPRITE_BASE ? RESUPPLY_ICON_AT : STATUS_ICON_AT));
    PlaceCentred(scene.GetSprite(a + MORALE_UPPER_SPRITE_BASE), p + MARKER_AT);
    PlaceCentred(scene.GetSprite(a + MORALE_LOWER_SPRITE_BASE), p + MARKER_AT);
    const bool bSelected = IsArmySelected(army);
    const int32_t nRelation = GetArmyRelationMarker(army);
    for (int32_t r = 0; r < 4; ++r)
    {
        CDDSprite* pMarker = scene.GetSprite(a + ARMY_RELATION_SPRITE_BASES[r]);
        PlaceCentred(pMarker, IsBexaFamily() ? p : p + MARKER_AT);
        if (pMarker && bSelected && ARMY_RELATION_SPRITE_BASES[r] == nRelation)
            StepMarker(*pMarker, dwNow);
        else
            StopMarker(pMarker);
    }
    if (!bSelected)
        pSymbol->SetCellColumn(0);
    CDDSprite* pCastleMarker = scene.GetSprite(a + SELECTED_CASTLE_ARMY_SPRITE_BASE);
    PlaceCentred(pCastleMarker, p + SELECTED_CASTLE_MARKER_AT);
    if (pCastleMarker && (IsArmyOfSelectedCastle(army) || IsArmyOfVisibleHoverCastle(&army)))
        StepMarker(*pCastleMarker, dwNow);
    else
        StopMarker(pCastleMarker);
    PlaceCentred(scene.GetSprite(a + ARMY_PROXIMITY_SPRITE_BASE), p + PROXIMITY_MARKER_AT);
    return pSymbol;
}

void CDDModeWrld::FaceArmySymbol(const CWorldArmy& army, CDDSprite& symbol, int32_t nDirection)
{
    CDDSprite* pFlag = GetScrollScene()->GetSprite(army.GetID() + ARMY_FLAG_SPRITE_BASE);
    // The sea symbols have rows only for at rest and under way.
    if (&symbol != GetScrollScene()->GetSprite(army.GetID() + ARMY_SYMBOL_SPRITE_BASE))
        return;
    if (army.m_bEncamped)
    {
        symbol.SetCellRow(ARMY_HALTED_ROW);
        if (pFlag)
            pFlag->SetCellRow(ARMY_HALTED_FLAG_ROW);
        return;
    }
    if (nDirection < 0)
    {
        // A halt lifted leaves the army facing as before it halted.
        if (symbol.m_nRow == ARMY_HALTED_ROW)
            symbol.SetCellRow(0);
        return;
    }
    symbol.SetCellRow(GetArmyFacingRow(nDirection));
    if (pFlag)
        pFlag->SetCellRow(GetArmyFlagFacingRow(nDirection));
}

void CDDModeWrld::UpdateArmyBadge(const CWorldArmy& army, CDDSprite* pSymbol)
{
    if (!pSymbol)
        return;
    const int32_t a = army.GetID();
    const int32_t nBadgeID =
        pSymbol->m_nID == a + EMBARKED_SYMBOL_SPRITE_BASE ? a + EMBARKED_BADGE_SPRITE_BASE : a + ARMY_BADGE_SPRITE_BASE;
    CDDSprite* pBadge = GetScrollScene()->GetSprite(nBadgeID);
    if (!pBadge || !pBadge->IsVisible())
        return;
    double dFull = FULL_LAND_STRENGTH;
    if (army.IsFleet())
        dFull = CCastle::GetDivisionFullStrength(SHIP_DIVISION_TYPE) * SHIP_DIVISIONS *
                CCastle::GetArmyTypeFactor(SHIP_DIVISION_TYPE);
    const double dRatio = dFull > 0.0 ? army.GetStrength(false, false) / dFull : 0.0;
    pBadge->SetCellRow(GetArmyBadgeRow(dRatio));
    pBadge->SetCellColumn(GetArmyBadgeColumn(army.GetMorale()));
}

namespace
{
// The notice's pictures: the flag background of each colour and the flag of each nation.
constexpr int32_t NOTICE_COLOUR_SET_BASE = 2722;
constexpr int32_t NOTICE_FLAG_SET_BASE = 2741;
} // namespace

void CDDModeWrld::SetNoticeNationImages(const CWorldArmy& army)
{
    CDDScrollScene* pScene = GetScrollScene();
    const int32_t nNation = army.GetNationID();
    if (!pScene || nNation < 0)
        return;
    const auto show = [pScene, nNation](CDDSprite* pSprite, int32_t nSet)
    {
        CDDImageSet* pSet = pScene->GetImageSet(nSet);
        if (!pSprite || !pSet)
            return;
        pSprite->m_pImageSet = pSet;
        pSprite->m_nWidth = pSet->GetCellWidth();
        pSprite->m_nHeight = pSet->GetCellHeight();
        pSprite->m_nID = nNation;
    };
    show(m_NoticeObj.m_pColourSprite, NOTICE_COLOUR_SET_BASE + std::max(0, GetNationColorIndex(nNation)));
    show(m_NoticeObj.m_pNationSprite, NOTICE_FLAG_SET_BASE + nNation);
}
