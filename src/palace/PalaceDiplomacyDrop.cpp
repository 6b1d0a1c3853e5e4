// Dragging a messenger on the diplomacy tab: the flags light up under the pointer (never the
// player's own), a press on a chosen person that moves picks up his portrait, and dropping it on a
// nation's flag, one of its castles or armies (in the lists or on the map) chooses that target and
// opens the menu of the actions the panel's buttons would offer for it. The option chosen is the
// same as pressing that button and OK: one path carries out both.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/FileCatalogue.h"
#include "ui/LocalTextManager.h"

namespace
{
const CPoint2i DIPLODROP_MENU_AT(213, 171);
const CPoint2i DIPLODROP_OPTIONS_AT(273, 281);
const CPoint2i DIPLODROP_OK_AT(333, 298);
const CPoint2i DIPLODROP_CANCEL_AT(433, 298);
const CPoint2i DIPLODROP_MESSAGE_AT(65, 27);
constexpr int32_t DIPLODROP_ROW_GAP = 28;
constexpr int32_t DIPLODROP_LABELS_OK_CANCEL = 0x1800;
constexpr int32_t DIPLODROP_FLAG_LIT = 1;

// The menu's title by the target's kind: its nation, one of its castles, one of its armies.
const char* DiplodropTitle(bool bCastle, bool bArmy)
{
    return bArmy     ? "LOCALTEXT_PALACE_DIPLOMACYMODE_ARMY_ACTION_MAIN_MSG"
           : bCastle ? "LOCALTEXT_PALACE_DIPLOMACYMODE_CASTLE_ACTION_MAIN_MSG"
                     : "LOCALTEXT_PALACE_DIPLOMACYMODE_NATION_ACTION_MAIN_MSG";
}
} // namespace

void CDDDlgPalace::DiplomacyMouseMove(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    // The player's own flag is drawn faint and takes no hover look.
    const bool bFaint = pHit && pHit->IsTranslucent() && pHit->GetAlpha() < 1.0f;
    HoverNationFlag(bFaint ? nullptr : pHit);
    DragPersonPortraits(point);
}

void CDDDlgPalace::ShowOnlyNationOnMap(int32_t nNationID)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
        if (pCastle->GetNationID() != nNationID)
            for (const int32_t nBase : {CASTLE_FLAG_BASE, MAP_GOVERNOR_PORTRAIT_BASE})
                if (CDDSprite* pSprite = GetSprite(nBase + pCastle->m_nCastleID))
                    pSprite->SetVisible(false);
    for (const CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
        if (pArmy->GetNationID() != nNationID)
            if (CDDSprite* pIcon = GetSprite(ARMY_ICON_BASE + pArmy->GetID()))
                pIcon->SetVisible(false);
}

void CDDDlgPalace::DropOnDiplomacyTarget(const CPoint2i& point)
{
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pMessenger =
        pCampaign && m_pDraggedSprite ? pCampaign->FindPerson(m_pDraggedSprite->m_nID - DRAG_PORTRAIT_BASE) : nullptr;
    if (m_pDraggedSprite)
        m_pDraggedSprite->SetVisible(false);
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    DropDraggedSprite();
    if (!pMessenger || !pHit || !m_pPlayerNation)
        return;
    // Whoever is sent on such an errand counts as one of the nation's agents from now on. Only that
    // mark is added: the person's other categories stay as they were.
    pMessenger->m_dwCategory |= PERSON_CATEGORY_RECRUITED;
    const int32_t nID = pHit->m_nID;
    const CCastle* pCastle = nID >= CASTLE_ROW_BASE && nID < CASTLE_ROW_BASE + OBJECT_RANGE
                                 ? pCampaign->FindCastle(nID - CASTLE_ROW_BASE)
                                 : FindHoveredCastle(pHit);
    const CWorldArmy* pArmy =
        nID >= ARMY_ROW_BASE && nID < ARMY_ROW_BASE + ARMY_RANGE     ? pCampaign->FindWorldArmy(nID - ARMY_ROW_BASE)
        : nID >= ARMY_ICON_BASE && nID < ARMY_ICON_BASE + ARMY_RANGE ? pCampaign->FindWorldArmy(nID - ARMY_ICON_BASE)
                                                                     : nullptr;
    const CNation* pNation = nID >= NATION_FLAG_BASE && nID < NATION_FLAG_BASE + OBJECT_RANGE
                                 ? pCampaign->FindNation(nID - NATION_FLAG_BASE)
                             : pArmy   ? pCampaign->FindNation(pArmy->GetNationID())
                             : pCastle ? pCampaign->FindNation(pCastle->GetNationID())
                                       : nullptr;
    if (!pNation)
        return;
    if (pNation == m_pPlayerNation)
    {
        ShowPictureMessage(pArmy     ? "LOCALTEXT_PALACE_MISSION_OWN_ARMY"
                           : pCastle ? "LOCALTEXT_PALACE_MISSION_OWN_CASTLE"
                                     : "LOCALTEXT_PALACE_DIPLOMACY_OWN_NATION",
                           -1, false);
        return;
    }
    // A castle found on the map becomes the map's chosen castle, and its trade routes are shown.
    const bool bCastleRow = nID >= CASTLE_ROW_BASE && nID < CASTLE_ROW_BASE + OBJECT_RANGE;
    if (pCastle && !pArmy && !bCastleRow)
    {
        m_nSelectedCastleID = pCastle->m_nCastleID;
        PaintTradeRoutes();
    }
    // The drop chooses the messenger and the target as the panel's clicks would.
    m_lstSelectedPersonIDs.assign(1, pMessenger->GetID());
    m_nSelectedNationSpriteID = NATION_FLAG_BASE + pNation->GetID();
    m_nSelectedCastleSpriteID = pCastle && !pArmy ? CASTLE_ROW_BASE + pCastle->m_nCastleID : -1;
    m_nSelectedArmySpriteID = pArmy ? ARMY_ROW_BASE + pArmy->GetID() : -1;
    m_nSelectedActionSpriteID = -1;
    OpenDiplomacyDropMenu(pCastle && !pArmy, pArmy != nullptr);
}

bool CDDDlgPalace::IsActionOfferedOnDrop(int32_t nGroup, int32_t nIndex, const CCastle* pCastle) const
{
    // The menu of a dropped portrait offers a castle's corruption to an unmarried woman alone; the
    // errand itself asks later whether there is anyone to corrupt.
    const bool bCastleCorruption = nIndex == ACTION_CORRUPTION && nGroup != GROUP_CASTLE_ALLY &&
                                   nGroup >= GROUP_CASTLE_ENEMY && nGroup <= GROUP_CASTLE_NEUTRAL;
    if (!bCastleCorruption)
        return IsActionOffered(nGroup, nIndex, pCastle);
    const CPerson* pMessenger = GetMessenger();
    return pMessenger && !pMessenger->m_bMale && pMessenger->m_nSpouseID == -1;
}

void CDDDlgPalace::OpenDiplomacyDropMenu(bool bCastle, bool bArmy)
{
    const int32_t nGroup = GetCurrentActionGroup();
    if (nGroup < 0)
        return;
    const CCastle* pCastle = bCastle ? GetTargetCastle() : nullptr;
    CIntList texts;
    m_lstDropMenuActions.clear();
    for (int32_t i = 0; i < GetActionCount(nGroup); ++i)
        if (IsActionOfferedOnDrop(nGroup, i, pCastle))
        {
            texts.Add(g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(GetActionTag(nGroup, i)) : -1);
            m_lstDropMenuActions.push_back(i);
        }
    if (m_lstDropMenuActions.empty())
        return;
    auto* pMenu = new CDDDlgMessageWithOptions(
        DIPLODROP_MENU_AT, DiplodropTitle(bCastle, bArmy), &texts, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
        DIPLODROP_OPTIONS_AT, DIPLODROP_ROW_GAP, nullptr, static_cast<int32_t>(m_lstDropMenuActions.size()),
        DIPLODROP_OK_AT, DIPLODROP_CANCEL_AT, true, true, 0, DIPLODROP_MESSAGE_AT, 1, DIPLODROP_LABELS_OK_CANCEL);
    pMenu->m_nTextID = MENU_DIPLOMACY_DROP;
    ShowDiplomacyPanel(true);
    SetSubDialog(pMenu);
}

void CDDDlgPalace::OnDiplomacyDropMenuClosed(const CDDDlgMessageWithOptions& menu)
{
    const int32_t nOption = menu.m_nChosenOption;
    const int32_t nGroup = GetCurrentActionGroup();
    if (!menu.m_bAccepted || nGroup < 0 || nOption < 1 || nOption > static_cast<int32_t>(m_lstDropMenuActions.size()))
        return;
    // The option is the button it stands for, pressed, then OK.
    m_nSelectedActionSpriteID =
        ACTION_BUTTON_BASE + ACTION_GROUP_STEP * nGroup + m_lstDropMenuActions[static_cast<size_t>(nOption - 1)];
    StartMessengerAction();
}
