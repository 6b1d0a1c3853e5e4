// The set-up lobby's army panel: twelve portrait holders in two rows of six, and on each holder in
// use the card of the general who holds it (his portrait and name, the strength of his division
// and the grade of his unit type). The army decides who holds which holder; the panel only shows it.
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "lobby/DDModeMultiSetup.h"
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

std::string PanelSmallPortrait(CPerson& general)
{
    std::string path = general.GetPortraitFileName(true);
    const size_t nDot = path.rfind('.');
    return nDot == std::string::npos ? path + "Small" : path.substr(0, nDot) + "Small" + path.substr(nDot);
}
} // namespace

void CDDModeMultiSetup::BuildArmyPanel()
{
    CScene& scene = *m_pScene;
    CDDImageSet* pHolders = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\dlgCityMain_icon_PortraitHolder.bmp"),
                                              PANEL_HOLDER_SET, 1, 1, nullptr, true);
    scene.NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_unit_types.bmp"), PANEL_UNIT_TYPE_SET, 5, 4, nullptr, true);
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
        if (army.GetGenerals().FindByID(*it - PANEL_CARD_OFFSET))
        {
            ++it;
            continue;
        }
        m_pScene->RemoveSprite(*it, true);
        m_pScene->RemoveImageSet(PANEL_CARD_SET_BASE + *it - PANEL_CARD_OFFSET, true);
        it = m_CardIDs.erase(it);
    }
    for (int32_t i = 0; i < LOBBY_HOLDER_COUNT; ++i)
        if (CPerson* pGeneral = army.GetGenerals().FindByID(army.GetHolders().GetPersonInHolder(i)))
            PlacePortrait(*pGeneral, i);
}
