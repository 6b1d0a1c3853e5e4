// The castle icons of the mini-map's castle switches: a small plate beside every castle the player
// sees, telling at a glance how its stores stand, who governs it (the player's own hand, or the
// computer by its castle's role) or how many soldiers it holds. The classes are read from the
// castle as it is; nothing is changed.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WrldInfluenceMap.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/PathMapInformation.h"
#include "shell/Game.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
constexpr int32_t CASTLE_ICON_TOP_CLASS = 6;
constexpr int32_t CASTLE_ICON_SOLDIER_UNIT = 500;
constexpr int32_t CASTLE_ICON_DEPTH_ABOVE_Y = 18683;
constexpr int32_t CASTLE_ICON_LOOK_NORMAL = 0;
constexpr int32_t CASTLE_ICON_LOOK_PRESSED = 2;
// The two other castle plates, which any icon mode puts away.
constexpr int32_t CASTLE_PRODUCTION_SPRITE_BASE = 94001;
constexpr int32_t CASTLE_ARMY_STATUS_SPRITE_BASE = 94039;
// Control classes: the player's hand, the computer's by the castle's role (attack, defence,
// supply), the computer's without a role.
constexpr DWORD CASTLE_ICON_CONTROL_BIT = 0x80000;
constexpr int32_t CASTLE_ICON_PLAYERS_HAND = 0;
constexpr int32_t CASTLE_ICON_CONTROL_BIT_CLASS = 1;
constexpr int32_t CASTLE_ICON_FIRST_ROLE_CLASS = 3;
// The land ends where the port codes begin.
constexpr int32_t CASTLE_ICON_FIRST_SEA_CODE = CWrldInfluenceMap::TERRAIN_PORT_FIRST;
constexpr int32_t CASTLE_ICON_LAST_SEA_CODE = CWrldInfluenceMap::TERRAIN_WATER_LAST;

// Supplies count in thousands in the editions of the large armies, in five hundreds elsewhere.
int32_t CastleIconSupplyUnit()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV ? 1000 : 500;
}

int32_t CastleIconClass(int32_t nValue, int32_t nUnit)
{
    if (nValue < 0)
        return 0;
    return std::min(nValue / nUnit + 1, CASTLE_ICON_TOP_CLASS);
}

int32_t CastleIconControlClass(const CCastle& castle)
{
    if ((castle.m_dwFlags & CASTLE_ICON_CONTROL_BIT) != 0)
        return CASTLE_ICON_CONTROL_BIT_CLASS;
    if (!castle.IsComputerControlled())
        return CASTLE_ICON_PLAYERS_HAND;
    for (int32_t nRole = 0; nRole < 3; ++nRole)
        if ((castle.m_dwFlags & (1u << nRole)) != 0)
            return CASTLE_ICON_FIRST_ROLE_CLASS + nRole;
    return CASTLE_ICON_TOP_CLASS;
}
} // namespace

int32_t CDDModeWrld::GetCastleOverlayColumn(const CCastle& castle, int32_t nMode)
{
    switch (nMode)
    {
    case CASTLE_ICON_SUPPLIES:
        return CastleIconClass(castle.m_Resource.m_nSupplies, CastleIconSupplyUnit());
    case CASTLE_ICON_CONTROL:
        return CastleIconControlClass(castle);
    case CASTLE_ICON_SOLDIERS:
        return CastleIconClass(castle.GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, true, true, false, false),
                               CASTLE_ICON_SOLDIER_UNIT);
    default:
        return -1;
    }
}

void CDDModeWrld::SetCastleOverlayIcon(const CCastle& castle, int32_t nMode)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    const int32_t n = castle.m_nCastleID;
    // What the player does not see he is not told.
    if (!m_bShowCastleStatus || !castle.IsVisibleTo(m_pCampaignData->FindNation(GetPlayerNationID())))
        nMode = CASTLE_ICON_HIDDEN;
    if (CDDSprite* pIcon = pScene->GetSprite(n + CASTLE_ICON_SPRITE_BASE))
    {
        const int32_t nColumn = GetCastleOverlayColumn(castle, nMode);
        if (nColumn < 0)
            pIcon->SetVisible(false);
        else
        {
            pIcon->SetCellRow(nMode);
            pIcon->SetCellColumn(nColumn);
            pIcon->SetVisible(true);
            pIcon->SetDepth(pIcon->m_nY + CASTLE_ICON_DEPTH_ABOVE_Y);
        }
    }
    for (int32_t nBase : {CASTLE_PRODUCTION_SPRITE_BASE, CASTLE_ARMY_STATUS_SPRITE_BASE})
        if (CDDSprite* pOther = pScene->GetSprite(n + nBase))
            pOther->SetVisible(false);
}

void CDDModeWrld::UpdateCastleIcons(const CCastleList& castles, int32_t nMode)
{
    for (const CCastle* pCastle : castles)
        SetCastleOverlayIcon(*pCastle, nMode);
}

void CDDModeWrld::SwitchCityOverlay(CDDSprite* pButton)
{
    CDDScrollScene* pScene = GetScrollScene();
    constexpr int32_t BUTTONS[] = {CASTLE_SUPPLY_BUTTON, CASTLE_CONTROL_BUTTON, CASTLE_SOLDIERS_BUTTON};
    const auto it = pButton ? std::find(std::begin(BUTTONS), std::end(BUTTONS), pButton->m_nID) : std::end(BUTTONS);
    if (!pScene || !m_pCampaignData || it == std::end(BUTTONS))
        return;
    for (int32_t nID : BUTTONS)
        if (CDDSprite* pOther = pScene->GetSprite(nID); pOther && pOther != pButton)
            pOther->SetCellColumn(CASTLE_ICON_LOOK_NORMAL);
    const bool bOn = pButton->m_nColumn != CASTLE_ICON_LOOK_PRESSED;
    pButton->SetCellColumn(bOn ? CASTLE_ICON_LOOK_PRESSED : CASTLE_ICON_LOOK_NORMAL);
    m_nCastleIconMode = bOn ? static_cast<int32_t>(it - std::begin(BUTTONS)) : CASTLE_ICON_HIDDEN;
    UpdateCastleIcons(m_pCampaignData->GetCastleList(), m_nCastleIconMode);
}

bool CDDModeWrld::AreAllCastlesOnLand() const
{
    if (!m_pCampaignData)
        return true;
    bool bOnLand = true;
    for (const CCastle* pCastle : m_pCampaignData->GetCastleList())
    {
        const int32_t nCode = m_pCampaignData->m_InfluenceMap.GetTerrainAt(
            m_pCampaignData->m_PathMapInfo.WorldToCell(pCastle->GetMapPoint()));
        if (nCode >= CASTLE_ICON_FIRST_SEA_CODE && nCode <= CASTLE_ICON_LAST_SEA_CODE)
            bOnLand = false;
    }
    return bOnLand;
}
