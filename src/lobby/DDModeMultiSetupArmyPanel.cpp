// The set-up lobby's army panel: twelve portrait holders in two rows of six, and on each holder in
// use the card of the general who holds it (his portrait and name, the strength of his division
// and the grade of his unit type). The army decides who holds which holder; the panel only shows it.
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "lobby/DDModeMultiSetup.h"
#include "lobby/LobbyScreenParts.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/GradeIcon.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr int32_t PANEL_FIRST_HOLDER = 31;
constexpr int32_t PANEL_HOLDER_SET = 7;
constexpr int32_t PANEL_HOLDER_DEPTH = 9;
constexpr int32_t PANEL_CARD_OFFSET = 44;
constexpr int32_t PANEL_STRENGTH_OFFSET = 200107;
constexpr int32_t PANEL_UNIT_TYPE_OFFSET = 100105;
// A card's portrait is loaded under this plus the general's id, and goes with the card.
constexpr int32_t PANEL_CARD_SET_BASE = 200000;
constexpr int32_t PANEL_UNIT_TYPE_SET = 50037;
constexpr int32_t PANEL_STRENGTH_SET = 50040;
constexpr int32_t PANEL_STRENGTH_ROWS = 30;
constexpr int32_t PANEL_NAME_FONT = 30;
const CPoint2i PANEL_FIRST_HOLDER_AT(66, 321);
// The generals button, on which a card is dropped to dismiss its general.
constexpr int32_t PANEL_GENERALS_BUTTON = 30;
constexpr int32_t PANEL_DRAG_DEPTH = 20;
constexpr int32_t PANEL_COMMANDER_MARK = 300110;
constexpr int32_t PANEL_COMMANDER_SET = 50043;

std::string PanelSmallPortrait(CPerson& general)
{
    std::string path = general.GetPortraitFileName(true);
    const size_t nDot = path.rfind('.');
    return nDot == std::string::npos ? path + "Small" : path.substr(0, nDot) + "Small" + path.substr(nDot);
}

// What a card shows of its general: his portrait and his name. A new general may take the id
// (and so the card's sprite id) of one who left; his card is then made anew.
std::u16string PanelCardLook(CPerson& general)
{
    std::u16string look;
    for (char c : PanelSmallPortrait(general))
        look += static_cast<char16_t>(static_cast<unsigned char>(c));
    look += u'|';
    if (const WCHAR* pName = general.GetName())
        look += pName;
    return look;
}
} // namespace

void CDDModeMultiSetup::BuildArmyPanel()
{
    CScene& scene = *m_pScene;
    CDDImageSet* pHolders = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\dlgCityMain_icon_PortraitHolder.bmp"),
                                              PANEL_HOLDER_SET, 1, 1, nullptr, true);
    scene.NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_unit_types.bmp"), PANEL_UNIT_TYPE_SET, 5, 4, nullptr, true);
    scene.NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_bigRuler.bmp"), PANEL_COMMANDER_SET, 1, 1, nullptr,
                      true);
    scene.NewImageSet(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcMoraleStrengthBar.bmp"),
                      PANEL_STRENGTH_SET, PANEL_STRENGTH_ROWS, 5, nullptr, true);
    if (!pHolders)
        return;
    for (int32_t i = 0; i < LOBBY_HOLDER_COUNT; ++i)
    {
        const int32_t nColumn = i % 6, nRow = i / 6;
        scene.NewSprite2(pHolders, PANEL_FIRST_HOLDER + i,
                         PANEL_FIRST_HOLDER_AT.x + nColumn * (pHolders->GetCellWidth() + 6),
                         PANEL_FIRST_HOLDER_AT.y + nRow * (pHolders->GetCellHeight() + 12), PANEL_HOLDER_DEPTH);
    }
}

void CDDModeMultiSetup::PlacePortrait(CPerson& general, int32_t nHolder)
{
    const CDDSprite* pHolder = m_pScene->GetSprite(PANEL_FIRST_HOLDER + std::max(0, nHolder));
    if (!pHolder)
        return;
    const int32_t nCardID = general.GetID() + PANEL_CARD_OFFSET;
    CDDSprite* pCard = m_pScene->GetSprite(nCardID);
    if (!pCard)
    {
        CDDImageSet* pSet = m_pScene->NewImageSet(PanelSmallPortrait(general).c_str(),
                                                  PANEL_CARD_SET_BASE + general.GetID(), 1, 1, nullptr, false);
        pCard = pSet
                    ? m_pScene->NewPortraitSprite(
                          pSet, nCardID, general.GetName(), PANEL_NAME_FONT, 0, 0, pHolder->m_nDepth + 5,
                          CPoint2i((pSet->GetCellWidth() - pHolder->m_nWidth) / 2 + 2, pSet->GetCellHeight() + 2), true)
                    : nullptr;
        if (!pCard)
            return;
        // The name stands under the portrait, as wide as the holder.
        if (auto* pName = dynamic_cast<CTextBlock*>(pCard->GetLabel()))
        {
            pName->m_nWidth = pHolder->m_nWidth - 4;
            pName->m_nAlignment = TEXT_ALIGN_CENTRE;
        }
        m_CardIDs.push_back(nCardID);
        m_CardLooks[nCardID] = PanelCardLook(general);
        UpdatePortraitStatus(pCard, general);
    }
    // The card and its name fill the holder from its top, centred across it.
    pCard->SetPosition(pHolder->m_nX + (pHolder->m_nWidth - pCard->m_nWidth) / 2, pHolder->m_nY + 6, false);
    pCard->SetVisible(true);
    pCard->SetChildrenVisible(true);
}

void CDDModeMultiSetup::UpdatePortraitStatus(CDDSprite* pCard, CPerson& general)
{
    const int32_t nID = general.GetID();
    const int32_t nType = general.GetUnitType();
    CDDSprite* pBar = m_pScene->GetSprite(nID + PANEL_STRENGTH_OFFSET);
    if (!pBar)
        pBar = m_pScene->NewSlaveSprite1(pCard, PANEL_STRENGTH_SET, nID + PANEL_STRENGTH_OFFSET, 2,
                                         pCard->m_nHeight - 8, 1);
    if (pBar)
    {
        // A full division shows the first row, an empty one the last; the lobby's generals are fresh.
        const int32_t nFull = nType >= 0 ? CCastle::GetDivisionFullStrength(nType) : 0;
        const double dShare =
            nFull > 0 ? std::min(1.0, static_cast<double>(general.GetUnitTroopCount(nType)) / nFull) : 0.0;
        pBar->SetCellColumn(0);
        pBar->SetCellRow(PANEL_STRENGTH_ROWS - 1 -
                         static_cast<int32_t>(std::floor(dShare * (PANEL_STRENGTH_ROWS - 1))));
    }
    // The commander's card carries the commander's mark.
    CDDSprite* pMark = m_pScene->GetSprite(nID + PANEL_COMMANDER_MARK);
    const bool bCommands = nID == m_Armies.GetLocalArmy().GetCommanderID();
    if (!pMark && bCommands)
        pMark = m_pScene->NewSlaveSprite1(pCard, PANEL_COMMANDER_SET, nID + PANEL_COMMANDER_MARK, pCard->m_nWidth - 16,
                                          -4, 2);
    if (pMark)
        pMark->SetVisible(bCommands);
    if (nType < 0)
        return;
    CDDSprite* pGrade = m_pScene->GetSprite(nID + PANEL_UNIT_TYPE_OFFSET);
    if (!pGrade)
        pGrade = m_pScene->NewSlaveSprite1(pCard, PANEL_UNIT_TYPE_SET, nID + PANEL_UNIT_TYPE_OFFSET, -4, -4, 2);
    if (pGrade && pGrade->GetImageSet())
    {
        const CPoint2i cell = GAME_GetGradeIconCell(nType, general.GetDivisionTypeSkill(nType));
        pGrade->SetCellColumn(std::min(cell.x, pGrade->GetImageSet()->GetColumns() - 1));
        pGrade->SetCellRow(std::min(cell.y, pGrade->GetImageSet()->GetRows() - 1));
    }
}

void CDDModeMultiSetup::RefreshPortraits()
{
    if (!m_pScene)
        return;
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    // Cards of generals who left go; the others move to their holders.
    for (auto it = m_CardIDs.begin(); it != m_CardIDs.end();)
    {
        CPerson* pGeneral = army.GetGenerals().FindByID(*it - PANEL_CARD_OFFSET);
        if (pGeneral && m_CardLooks[*it] == PanelCardLook(*pGeneral))
        {
            ++it;
            continue;
        }
        m_pScene->RemoveSprite(*it, true);
        m_pScene->RemoveImageSet(PANEL_CARD_SET_BASE + *it - PANEL_CARD_OFFSET, true);
        m_CardLooks.erase(*it);
        it = m_CardIDs.erase(it);
    }
    for (int32_t i = 0; i < LOBBY_HOLDER_COUNT; ++i)
        if (CPerson* pGeneral = army.GetGenerals().FindByID(army.GetHolders().GetPersonInHolder(i)))
        {
            PlacePortrait(*pGeneral, i);
            if (CDDSprite* pCard = m_pScene->GetSprite(pGeneral->GetID() + PANEL_CARD_OFFSET))
                UpdatePortraitStatus(pCard, *pGeneral);
        }
}

void CDDModeMultiSetup::PickUpCard(const CPoint2i& point)
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    m_nDraggedCard = -1;
    if (!pLocal || pLocal->m_bFlag || m_pDialog)
        return;
    for (int32_t nCard : m_CardIDs)
        if (CLobbyScreenParts::IsOn(m_pScene, nCard, point))
        {
            m_nDraggedCard = nCard;
            m_pScene->GetSprite(nCard)->SetDepth(PANEL_DRAG_DEPTH);
            return;
        }
}

void CDDModeMultiSetup::DragCard(const CPoint2i& point)
{
    if (CDDSprite* pCard = m_nDraggedCard != -1 ? m_pScene->GetSprite(m_nDraggedCard) : nullptr)
        pCard->SetPosition(point.x, point.y, true);
}

bool CDDModeMultiSetup::DropCard(const CPoint2i& point)
{
    if (m_nDraggedCard == -1)
        return false;
    const int32_t nDragged = m_nDraggedCard - PANEL_CARD_OFFSET;
    m_nDraggedCard = -1;
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    int32_t nTarget = -1;
    for (int32_t nCard : m_CardIDs)
        if (nCard - PANEL_CARD_OFFSET != nDragged && CLobbyScreenParts::IsOn(m_pScene, nCard, point))
            nTarget = nCard - PANEL_CARD_OFFSET;
    bool bChanged = false;
    if (nTarget != -1)
        bChanged = army.DropCardOn(nDragged, nTarget);
    else if (CLobbyScreenParts::IsOn(m_pScene, PANEL_GENERALS_BUTTON, point))
        bChanged = army.DismissGeneral(nDragged);
    if (CDDSprite* pCard = m_pScene->GetSprite(nDragged + PANEL_CARD_OFFSET))
        pCard->SetDepth(PANEL_HOLDER_DEPTH + 5);
    LOG_Message(200, "CDDModeMultiSetup: a card dropped (%s), %d generals, commander %d\n",
                bChanged ? "the army changed" : "nothing changed", army.GetGenerals().GetCount(),
                army.GetCommanderID());
    UpdateGoldText();
    if (bChanged)
        m_pSession->GetMessenger().SendArmy(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
    return true;
}
