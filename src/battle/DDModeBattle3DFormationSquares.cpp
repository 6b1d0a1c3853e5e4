// The formation-order panels' scene objects, built once with the command panels from the local
// player's formation set: a border, a square per formation with the formation drawn into its own
// copy of the square picture, and the page buttons; all hidden until the input opens a panel.
// A playback builds none: nobody gives its armies orders.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"

#include "battle/BattleCommandPanels.h"
#include "battle/FormationOrderPanel.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/FlagWords.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/ImageSet.h"
#include "ui/Renderer.h"

#include <string>

namespace
{
// Both panels use the same four pictures; the set and sprite IDs from each panel's GetIds() decide
// what they are registered as.
const char* const BORDER_IMAGE = "images\\bttl\\interface\\bttl_icon_IfcFormOrderBorder.bmp";
const char* const SQUARE_IMAGE = "images\\bttl\\interface\\bttl_btn_IfcFormOrderSq.bmp";
const char* const PREV_PAGE_IMAGE = "images\\bttl\\interface\\bttl_btn_IfcFormOrderPrevPage.bmp";
const char* const NEXT_PAGE_IMAGE = "images\\bttl\\interface\\bttl_btn_IfcFormOrderNextPage.bmp";

// Returns the set already held under nSetID, so pPath and nColumns count only on the first call
// for an ID. The army border relies on this: it is loaded once to be measured and found again when
// its panel is built.
CDDImageSet* LoadPanelImage(C3DScrollScene& scene, const char* pPath, int32_t nSetID, int32_t nColumns)
{
    if (CDDImageSet* pSet = scene.GetImageSet(nSetID))
        return pSet;
    return scene.NewImageSet(std::string(GAME_GetEditionPath(pPath)).c_str(), nSetID, 1, nColumns, nullptr, false);
}

// A null set gives no button and a null result. The callers here ignore the result, so a picture
// that failed to load costs its own button and the rest of the panel is still built.
CDDCmdBtn* NewHiddenButton(C3DScrollScene& scene, CDDImageSet* pSet, int32_t nID, CPoint2i at, int32_t nDepth)
{
    CDDCmdBtn* pButton = pSet ? scene.NewOverlayCmb1(pSet, nID, at.x, at.y, nDepth) : nullptr;
    if (pButton)
        pButton->SetVisible(false);
    return pButton;
}
} // namespace

void CDDModeBattle3D::InitFormationOrderPanels(CPoint2i origin)
{
    if (!m_p3DScene || !m_pInput || m_pBattle->IsPlayback())
        return;
    const CFormationSet& set = m_pBattle->m_LocalHumanPlayerFormationSet;
    // The order of these lists matters: a formation's index in its list becomes the number of its
    // square.
    std::vector<int32_t> armyIDs;
    CArmyFormationList regular(false);
    set.m_ArmyFormations.GetRegularFormations(regular);
    for (const CArmyFormation* pFormation : regular)
        armyIDs.push_back(pFormation->m_nID);
    // The division panel offers the formations that stand on their own (no parent).
    std::vector<int32_t> divIDs;
    CDivFormationList standard(false);
    set.m_DivFormations.GetStandardFormations(standard);
    for (const CDivFormation* pFormation : standard)
        divIDs.push_back(pFormation->m_nID);
    // The border is measured once, from the army panel's set, and that size positions both panels.
    // If it cannot be loaded the size is 0 by 0 and building goes on.
    const CDDImageSet* pArmyBorder =
        LoadPanelImage(*m_p3DScene, BORDER_IMAGE, CFormationOrderPanel::ARMY_IDS.nBorderSetID, 1);
    const CPoint2i borderSize =
        pArmyBorder ? CPoint2i(pArmyBorder->GetCellWidth(), pArmyBorder->GetCellHeight()) : CPoint2i(0, 0);
    BuildFormationPanel(m_pInput->m_ArmyFormationPanel, armyIDs, origin, borderSize, true);
    BuildFormationPanel(m_pInput->m_DivFormationPanel, divIDs, origin, borderSize, false);
}

// Creates one panel's sprites from the outside in: border, page buttons, then squares. Positions
// build on each other, from the border's corner to the grid's corner to the cells, so a change to
// the border's place moves the whole panel.
void CDDModeBattle3D::BuildFormationPanel(CFormationOrderPanel& panel, const std::vector<int32_t>& formationIDs,
                                          CPoint2i origin, CPoint2i borderSize, bool bArmy)
{
    const CFormationOrderPanel::SIds& ids = panel.GetIds();
    const bool bBasic = BTTL3D::IsBasicPanelLayout(g_dwEditionFlags);
    const int32_t nWidth = g_pRenderer ? g_pRenderer->GetWidth() : GAME_SCREEN_WIDTH;
    const int32_t nDepth = GetHudDepth();
    // Must come before the square loop, which reads the panel's slots and uses them to index this
    // same list.
    panel.SetFormations(formationIDs);
    const CPoint2i at = CFormationOrderPanel::GetBorderPosition(bBasic, origin, borderSize, nWidth);
    CDDImageSet* pBorder = LoadPanelImage(*m_p3DScene, BORDER_IMAGE, ids.nBorderSetID, 1);
    if (CDDSprite* pSprite = pBorder ? m_p3DScene->NewOverlaySprite1(ids.nBorderSetID, ids.nBorderSpriteID, at.x, at.y,
                                                                     nDepth + CFormationOrderPanel::BORDER_DEPTH)
                                     : nullptr)
    {
        pSprite->SetVisible(false);
        // PressFormationPanels tests the mouse against this rectangle to close the panel, so it
        // has to cover exactly the border as drawn.
        panel.m_rcBorder = CRect2i(at.x, at.y, at.x + pBorder->GetCellWidth(), at.y + pBorder->GetCellHeight());
    }
    const CPoint2i inset = CFormationOrderPanel::GetGridInset(bBasic);
    const CPoint2i grid(at.x + inset.x, at.y + inset.y);
    const CPoint2i gap = CFormationOrderPanel::GetCellGap(bBasic);
    // Used here only for the cell size that spaces the grid; the squares get sets of their own
    // below.
    const CDDImageSet* pTemplate = LoadPanelImage(*m_p3DScene, SQUARE_IMAGE, ids.nTemplateSetID, 2);
    const CPoint2i cell = pTemplate ? CPoint2i(pTemplate->GetCellWidth(), pTemplate->GetCellHeight()) : CPoint2i(0, 0);
    const int32_t nButtonDepth = nDepth + CFormationOrderPanel::SQUARE_DEPTH;
    CDDImageSet* pPrev = LoadPanelImage(*m_p3DScene, PREV_PAGE_IMAGE, ids.nPrevPageSetID, 2);
    // Slots count from 0, so CELLS_PER_PAGE - 1 is the last cell of a page. The next-page button
    // shares that cell, 3 pixels below this one: with this button at y 200 and 20 high, the other
    // starts at 223.
    const CPoint2i prevAt =
        CFormationOrderPanel::GetSlotCell(CFormationOrderPanel::CELLS_PER_PAGE - 1, grid, cell, gap);
    NewHiddenButton(*m_p3DScene, pPrev, ids.nPrevPageSpriteID, prevAt, nButtonDepth);
    CDDImageSet* pNext = LoadPanelImage(*m_p3DScene, NEXT_PAGE_IMAGE, ids.nNextPageSetID, 2);
    NewHiddenButton(*m_p3DScene, pNext, ids.nNextPageSpriteID,
                    CPoint2i(prevAt.x, prevAt.y + (pPrev ? pPrev->GetCellHeight() : 0) + 3), nButtonDepth);
    const std::string squarePath(GAME_GetEditionPath(SQUARE_IMAGE));
    for (size_t s = 0; s < panel.m_FormSqSpriteIds.size(); ++s)
    {
        // Turns a slot's sprite ID back into a formation index: with a base of 500, ID 503 gives k
        // = 3, the fourth formation. Slots whose ID lies outside the squares' run, such as empty
        // ones, are skipped. SetFormations must not hand out more square IDs than formationIDs has
        // entries, since k indexes it unchecked.
        const int32_t k = panel.m_FormSqSpriteIds[s] - ids.nSquareSpriteBase;
        if (k < 0 || k >= CFormationOrderPanel::MAX_SQUARES)
            continue;
        // Every square draws into a copy of its own.
        CDDImageSet* pSquare =
            m_p3DScene->NewImageSet(squarePath.c_str(), ids.nSquareSetBase + k, 1, 2, nullptr, false);
        if (!pSquare)
            continue;
        if (bArmy)
            DrawArmyFormationSquare(pSquare, formationIDs[static_cast<size_t>(k)]);
        else
            DrawDivFormationSquare(pSquare, formationIDs[static_cast<size_t>(k)]);
        // The place comes from slot s, the picture and sprite ID from k; the two drift apart once
        // slots without a square lie in between. Squares of later pages are made here too, and
        // ShowFormationPanel reveals just the current page's.
        NewHiddenButton(*m_p3DScene, pSquare, ids.nSquareSpriteBase + k,
                        CFormationOrderPanel::GetSlotCell(static_cast<int32_t>(s), grid, cell, gap), nButtonDepth);
    }
}

// Draws straight into the set's image, so the set must not be shared between formations. The ID is
// looked up in the local player's formation set, the one the panel's list was taken from. Without
// an image nothing is drawn.
void CDDModeBattle3D::DrawArmyFormationSquare(CDDImageSet* pImageSet, int32_t nArmyFormationID)
{
    if (pImageSet && pImageSet->GetImage())
        BTTL3D::DrawArmyFormationDots(*pImageSet->GetImage(), m_pBattle->m_LocalHumanPlayerFormationSet,
                                      nArmyFormationID, BTTL3D::IsBasicPanelLayout(g_dwEditionFlags));
}

void CDDModeBattle3D::DrawDivFormationSquare(CDDImageSet* pImageSet, int32_t nDivFormationID)
{
    if (pImageSet && pImageSet->GetImage())
        BTTL3D::DrawDivFormationDots(*pImageSet->GetImage(), m_pBattle->m_LocalHumanPlayerFormationSet, nDivFormationID,
                                     BTTL3D::IsBasicPanelLayout(g_dwEditionFlags));
}
