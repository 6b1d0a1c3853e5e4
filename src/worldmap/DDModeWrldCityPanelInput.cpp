// The player at his castle's management panel: the panel slides up over the map (the status area
// riding on it) and back; a free plot chosen offers the eight buildings, a built one the
// demolition; the three policy buttons set the castle's policy. Every change is the castle's own
// operation; the panel only shows what came of it.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleDevelopmentTypes.h"
#include "castles/Territory.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "foundation/SysClock.h"
#include "nations/Nation.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <algorithm>

namespace
{
constexpr int32_t CITY_INPUT_LOOK_NORMAL = 0;
constexpr int32_t CITY_INPUT_LOOK_ROLLOVER = 1;
constexpr int32_t CITY_INPUT_LOOK_PRESSED = 2;
constexpr float INACTIVE_ALPHA = 0.35f;
// The building each build button orders, in the buttons' id order.
constexpr int32_t BUILD_BUTTON_TYPES[] = {1, 9, 12, 8, 13, 14, 3, 4};
// The panel rows of the building types, beside which the highlight stands.
struct SHighlightRow
{
    int32_t nType;
    int32_t y;
};
constexpr SHighlightRow HIGHLIGHT_ROWS[] = {{1, 213},  {9, 232},  {12, 251}, {8, 270},
                                            {13, 289}, {14, 308}, {3, 327},  {4, 346}};
constexpr int32_t HIGHLIGHT_X = 400;
// The status area's height: it rides on top of the panel.
constexpr int32_t CITY_INPUT_STATUS_AREA_HEIGHT = 177;

bool Hits(const CDDSprite* pSprite, const CPoint2i& point)
{
    return pSprite && pSprite->IsVisible() && pSprite->GetRect().Contains(point);
}

bool IsBuildButton(int32_t nID)
{
    return nID >= CDDModeWrld::FIRST_BUILD_BUTTON &&
           nID < CDDModeWrld::FIRST_BUILD_BUTTON + CDDModeWrld::BUILD_BUTTON_COUNT;
}

bool IsSlot(int32_t nID)
{
    return nID >= CDDModeWrld::FIRST_SLOT_SPRITE &&
           nID < CDDModeWrld::FIRST_SLOT_SPRITE + CDDModeWrld::SLOT_SPRITE_COUNT;
}

void SetButtonActive(CDDSprite* pButton, bool bActive)
{
    if (!pButton)
        return;
    pButton->SetTranslucent(!bActive, true);
    pButton->SetAlpha(bActive ? 1.0f : INACTIVE_ALPHA);
    pButton->SetCellColumn(CITY_INPUT_LOOK_NORMAL);
}
} // namespace

void CDDModeWrld::OpenCityPanel()
{
    if (m_bCityPanelMoving || m_bCityPanelOpen || !m_pSelectedCastle || !m_pScene)
        return;
    // Only the player's own castles are his to rule; another's shows its figures in the strip.
    if (m_pSelectedCastle->GetNationID() != GetPlayerNationID())
        return;
    if (m_bArmyPanelOpen)
    {
        // The army panel slides out first; its end opens this one.
        m_bOpenCityPanelNext = true;
        m_bArmyPanelOpen = false;
        return;
    }
    LOG_Message(200, "CDDModeWrld: the management panel of castle %d opens\n", m_pSelectedCastle->m_nCastleID);
    m_dwCityPanelTime = SYS_GetTime();
    m_bCityPanelOpen = true;
    m_bCityPanelMoving = true;
    // Esc closes the panel while it is up, instead of calling the game's menu.
    m_bEscMenuAllowed = 0;
    // The status area's buttons wait while the panel slides; they come back when it rests.
    for (int32_t nID : {OPEN_CITY_PANEL_BUTTON, CLOSE_CITY_PANEL_BUTTON, PREVIOUS_CASTLE_BUTTON, NEXT_CASTLE_BUTTON,
                        AUTO_ARMY_BUTTON})
        if (CDDSprite* pButton = m_pScene->GetSprite(nID))
            pButton->SetVisible(false);
    const CNation* pPlayer = m_pCampaignData->FindNation(GetPlayerNationID());
    if (m_pSelectedCastle->IsVisibleTo(pPlayer))
    {
        ClearCityPanelContents();
        BuildCityManagementPanel(m_pSelectedCastle);
    }
    for (int32_t i = 0; i < BUILD_BUTTON_COUNT; ++i)
        SetButtonActive(m_pScene->GetSprite(FIRST_BUILD_BUTTON + i), false);
    SetPolicyButtons(m_pSelectedCastle);
    if (CDDSprite* pCover = m_pScene->GetSprite(SECTION_COVER_SPRITE))
        pCover->SetVisible(true);
    UpdateDevelopmentValues();
}

void CDDModeWrld::LowerCityPanel()
{
    if (m_pScene)
        if (CDDSprite* pCover = m_pScene->GetSprite(SECTION_COVER_SPRITE))
            pCover->SetVisible(false);
    if (!m_bCityPanelOpen || m_bCityPanelMoving || !m_pSelectedCastle || !m_pScene)
        return;
    m_dwCityPanelTime = SYS_GetTime();
    m_bCityPanelOpen = false;
    m_bCityPanelMoving = true;
    m_bClearCityPanelAtEnd = true;
    // The status area's buttons wait while the panel slides; they come back when it rests.
    for (int32_t nID : {OPEN_CITY_PANEL_BUTTON, CLOSE_CITY_PANEL_BUTTON, PREVIOUS_CASTLE_BUTTON, NEXT_CASTLE_BUTTON,
                        AUTO_ARMY_BUTTON})
        if (CDDSprite* pButton = m_pScene->GetSprite(nID))
            pButton->SetVisible(false);
    if (CDDSprite* pHighlight = m_pScene->GetSprite(BUILDING_HIGHLIGHT_SPRITE))
        pHighlight->SetVisible(false);
}

void CDDModeWrld::SlideCityPanel()
{
    CDDSprite* pFrame = m_pScene ? m_pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE) : nullptr;
    if (!m_bCityPanelMoving || !pFrame)
        return;
    const int32_t nTarget = m_bCityPanelOpen ? CITY_PANEL_OPEN_Y : CITY_PANEL_CLOSED_Y;
    const int32_t nStep = std::clamp(nTarget - pFrame->m_nY, -CITY_PANEL_SLIDE_STEP, CITY_PANEL_SLIDE_STEP);
    pFrame->SetPosition(pFrame->m_nX, pFrame->m_nY + nStep, false);
    if (CDDSprite* pArea = m_pScene->GetSprite(CITY_STATUS_AREA_SPRITE))
        pArea->SetPosition(pArea->m_nX, pFrame->m_nY - CITY_INPUT_STATUS_AREA_HEIGHT, false);
    if (pFrame->m_nY != nTarget)
        return;
    m_bCityPanelMoving = false;
    LOG_Message(200, "CDDModeWrld: the management panel comes to rest (raised: %s)\n",
                STR_BoolToText(m_bCityPanelOpen));
    if (!m_bCityPanelOpen)
    {
        // The army panel, opened as this one went, keeps Esc for itself.
        m_bEscMenuAllowed = m_bArmyPanelOpen ? 0 : 1;
        if (m_bClearCityPanelAtEnd)
        {
            m_bClearCityPanelAtEnd = false;
            ClearCityPanelContents();
        }
    }
    ShowFlipButtons(m_pSelectedCastle);
}

void CDDModeWrld::SetPolicyButtons(const CCastle* pCastle)
{
    if (!m_pScene || !pCastle)
        return;
    const int32_t nPressed = (pCastle->m_dwFlags & 1) != 0   ? POLICY_AGGRESSIVE_BUTTON
                             : (pCastle->m_dwFlags & 2) != 0 ? POLICY_DEFENSIVE_BUTTON
                                                             : POLICY_MANUAL_BUTTON;
    for (int32_t nID = POLICY_AGGRESSIVE_BUTTON; nID <= POLICY_MANUAL_BUTTON; ++nID)
        if (CDDSprite* pButton = m_pScene->GetSprite(nID))
            pButton->SetCellColumn(nID == nPressed ? CITY_INPUT_LOOK_PRESSED : CITY_INPUT_LOOK_NORMAL);
}

bool CDDModeWrld::HandleCityPanelClick(const CPoint2i& point)
{
    CCastle* pCastle = m_pCampaignData->FindCastle(m_nSelectedCastleID);
    const CDDSprite* pFrame = m_pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE);
    if (!pCastle || !Hits(pFrame, point))
        return false;
    // The castle's armies are raised and equipped in the army panel, which takes the panel's place.
    if (Hits(m_pScene->GetSprite(OPEN_ARMY_PANEL_BUTTON), point))
    {
        OpenArmyPanel();
        return true;
    }
    // A build button acts when it shows its roll-over look: only an active one takes it.
    bool bActed = false;
    for (int32_t i = 0; i < BUILD_BUTTON_COUNT && !bActed; ++i)
    {
        const int32_t nID = FIRST_BUILD_BUTTON + i;
        CDDSprite* pButton = m_pScene->GetSprite(nID);
        if (!Hits(pButton, point) || pButton->m_nColumn != CITY_INPUT_LOOK_ROLLOVER || !m_pSelectedBlockSprite)
            continue;
        bActed = true;
        const int32_t nSlot = m_pSelectedBlockSprite->m_nID - FIRST_SLOT_SPRITE;
        const char* pTip = "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_CASTLE_DEVELOP_BUILDING_BLOCK";
        if (nID == DESTROY_BUTTON)
        {
            m_pSelectedBlockSprite->SetCellColumn(SLOT_FREE_CHOSEN);
            RemoveFacilitySymbol(pCastle->m_nCastleID, nSlot);
            pCastle->DestroyDevelopment(nSlot);
            UpdateDevelopmentValues();
        }
        else
        {
            const bool bBuilt = StartCityDevelopment(pCastle, BUILD_BUTTON_TYPES[i], m_pCampaignData->GetCurrentDate(),
                                                     nSlot, false) != nullptr;
            m_pSelectedBlockSprite->SetCellColumn(bBuilt ? SLOT_BUILT : SLOT_FREE);
            if (bBuilt)
                pTip = "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_CASTLE_DEVELOP_BUILDING_BLOCK_DESTROY";
        }
        if (const CTextBlock* pText = DLG_GetTextTemplate(pTip))
            m_pScene->NewToolTip(m_pSelectedBlockSprite, pText, 28, 744);
    }
    if (!bActed && m_pSelectedBlockSprite)
    {
        if (m_pSelectedBlockSprite->m_nColumn == SLOT_FREE_CHOSEN)
            m_pSelectedBlockSprite->SetCellColumn(SLOT_FREE);
        else if (m_pSelectedBlockSprite->m_nColumn == SLOT_BUILT_CHOSEN)
            m_pSelectedBlockSprite->SetCellColumn(SLOT_BUILT);
        m_pSelectedBlockSprite = nullptr;
    }
    for (int32_t i = 0; i < BUILD_BUTTON_COUNT; ++i)
        SetButtonActive(m_pScene->GetSprite(FIRST_BUILD_BUTTON + i), false);
    if (!bActed)
        for (int32_t i = 0; i < SLOT_SPRITE_COUNT; ++i)
        {
            CDDSprite* pSlot = m_pScene->GetSprite(FIRST_SLOT_SPRITE + i);
            if (!Hits(pSlot, point))
                continue;
            const bool bFree = pSlot->m_nColumn == SLOT_FREE_HOVER;
            if (!bFree && pSlot->m_nColumn != SLOT_BUILT_HOVER)
                continue;
            pSlot->SetCellColumn(bFree ? SLOT_FREE_CHOSEN : SLOT_BUILT_CHOSEN);
            m_pSelectedBlockSprite = pSlot;
            // A free plot offers the buildings, a built one only its demolition.
            for (int32_t b = 0; b < BUILD_BUTTON_COUNT; ++b)
                SetButtonActive(m_pScene->GetSprite(FIRST_BUILD_BUTTON + b),
                                (FIRST_BUILD_BUTTON + b == DESTROY_BUTTON) != bFree);
            break;
        }
    for (int32_t nID = POLICY_AGGRESSIVE_BUTTON; nID <= POLICY_MANUAL_BUTTON; ++nID)
        if (Hits(m_pScene->GetSprite(nID), point))
        {
            constexpr DWORD POLICIES[] = {POLICY_AGGRESSIVE, POLICY_DEFENSIVE, POLICY_MANUAL};
            pCastle->SetPolicy(POLICIES[nID - POLICY_AGGRESSIVE_BUTTON]);
            SetPolicyButtons(pCastle);
        }
    return true;
}

void CDDModeWrld::ResetPanelButtonFrames()
{
    if (!m_pScene)
        return;
    // The castle panel's buttons wait until it is at rest, the army panel's do not.
    if (m_bCityPanelOpen && !m_bCityPanelMoving)
    {
        for (int32_t i = 0; i < BUILD_BUTTON_COUNT; ++i)
            if (CDDSprite* pButton = m_pScene->GetSprite(FIRST_BUILD_BUTTON + i))
                pButton->SetCellColumn(CITY_INPUT_LOOK_NORMAL);
        for (int32_t i = 0; i < SLOT_SPRITE_COUNT; ++i)
            if (CDDSprite* pSlot = m_pScene->GetSprite(FIRST_SLOT_SPRITE + i))
            {
                if (pSlot->m_nColumn == SLOT_FREE_HOVER)
                    pSlot->SetCellColumn(SLOT_FREE);
                else if (pSlot->m_nColumn == SLOT_BUILT_HOVER)
                    pSlot->SetCellColumn(SLOT_BUILT);
            }
    }
    // The unit type an officer is given keeps its pressed look.
    if (m_bArmyPanelOpen)
        for (int32_t k = 0; k < CCastle::ARMY_UNIT_TYPE_COUNT; ++k)
            if (CDDSprite* pButton = m_pScene->GetSprite(GetUnitTypeSpriteID(k));
                pButton && pButton->m_nColumn != CITY_INPUT_LOOK_PRESSED)
                pButton->SetCellColumn(CITY_INPUT_LOOK_NORMAL);
}

void CDDModeWrld::UpdatePanelButtonFrames(const CPoint2i& point)
{
    ResetPanelButtonFrames();
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pHit = pScene ? pScene->GetSpriteAtPoint(point, true, false, false) : nullptr;
    // A dimmed button is not for the taking: it stays as it is.
    if (!pHit || pHit->IsTranslucent())
        return;
    const int32_t nID = pHit->m_nID;
    if (m_bCityPanelOpen && !m_bCityPanelMoving)
    {
        if (IsBuildButton(nID))
            pHit->SetCellColumn(CITY_INPUT_LOOK_ROLLOVER);
        else if (IsSlot(nID) && pHit->m_nColumn <= SLOT_FREE_HOVER)
            pHit->SetCellColumn(SLOT_FREE_HOVER);
        else if (IsSlot(nID) && (pHit->m_nColumn == SLOT_BUILT || pHit->m_nColumn == SLOT_BUILT_HOVER))
            pHit->SetCellColumn(SLOT_BUILT_HOVER);
    }
    if (m_bArmyPanelOpen && nID >= UNIT_TYPE_BUTTON_FIRST &&
        nID < UNIT_TYPE_BUTTON_FIRST + CCastle::ARMY_UNIT_TYPE_COUNT && pHit->m_nColumn != CITY_INPUT_LOOK_PRESSED)
        pHit->SetCellColumn(CITY_INPUT_LOOK_ROLLOVER);
}

void CDDModeWrld::HandleCityPanelMouseMove(const CPoint2i& point)
{
    CDDSprite* pHit = GetScrollScene()->GetSpriteAtPoint(point, true, false, false);
    if (!pHit)
        return;
    CDDSprite* pHighlight = m_pScene->GetSprite(BUILDING_HIGHLIGHT_SPRITE);
    const CDDSprite* pFrame = m_pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE);
    if (!pHighlight || !pFrame)
        return;
    pHighlight->SetVisible(false);
    const CCastle* pCastle = m_pCampaignData->FindCastle(m_nSelectedCastleID);
    const CTerritory* pDevelopment =
        pCastle && IsSlot(pHit->m_nID) ? pCastle->FindDevelopmentInSlot(pHit->m_nID - FIRST_SLOT_SPRITE) : nullptr;
    if (!pDevelopment)
        return;
    for (const SHighlightRow& row : HIGHLIGHT_ROWS)
        if (row.nType == pDevelopment->m_nDevelopmentType)
        {
            pHighlight->SetPosition(pFrame->m_nX + HIGHLIGHT_X, pFrame->m_nY + row.y, false);
            pHighlight->SetVisible(true);
        }
}
