// The after-battle results screen of the edition without a flag. It shows the Cirn screen's tabs,
// army totals and reward medals, but lays the division panels out as a tree: the commander's
// division alone at the top centre and the others in one row centred under it. Under each
// general's portrait stand four figures of his division's battle, with their captions once at the
// left of the row. A fallen general's portrait carries a red cross. The special items won stand as
// buttons under their caption at the left. No captives are asked about; a network game goes back
// to the connection screen.
#pragma once

#include "afterbattle/DDModeAfbtBexa.h"

#include <string>

class CDDModeAfbtJusk : public CDDModeAfbtBexa
{
public:
    // The four figures of division d (each + d): merit, flags taken, heads taken, casualties.
    static constexpr int32_t OWN_FIGURE_IDS[4] = {135, 161, 187, 213};
    static constexpr int32_t ENEMY_FIGURE_IDS[4] = {432, 458, 484, 510};
    static constexpr int32_t OWN_FIGURE_CAPTION_IDS[4] = {53, 54, 55, 56};
    static constexpr int32_t ENEMY_FIGURE_CAPTION_IDS[4] = {350, 351, 352, 353};
    static constexpr int32_t FIGURE_ROWS = 4;
    static constexpr int32_t FIGURE_ROW_STEP = 15;
    static constexpr int32_t FIGURE_CAPTION_Y = 327;
    // The red cross over a fallen general's portrait: one per portrait (+ portrait index).
    static constexpr int32_t SPRITE_FIRST_KILLED_MARKER = 8517;
    static constexpr int32_t SET_KILLED_MARKER = 524;
    static constexpr int32_t FILE_KILLED_MARKER = 132;
    static constexpr int32_t SET_ITEM_BUTTON = 539;
    // The general tree's lines of each side (+ division slot): the piece above a general of the
    // row, the short line right of it (a division left of the commander's), the one left of it.
    static constexpr int32_t TREE_PIECE_IDS[4] = {25021, 25135, 25249, 25363};
    static constexpr int32_t TREE_RIGHT_LINE_IDS[4] = {25047, 25161, 25275, 25389};
    static constexpr int32_t TREE_LEFT_LINE_IDS[4] = {25073, 25187, 25301, 25415};
    static constexpr int32_t SET_TREE_PIECE = 527;
    static constexpr int32_t SET_TREE_SHORT_LINE = 529;
    // The family marks: ruler, spouse, child, another member (each + the portrait's icon base).
    static constexpr int32_t FAMILY_MARK_SPRITES[4] = {27525, 28034, 28543, 29052};
    static constexpr int32_t FAMILY_MARK_SETS[4] = {535, 536, 537, 538};
    // The item buttons: four in the first row, three in each after.
    static constexpr int32_t FIRST_ROW_ITEMS = 4;
    static constexpr int32_t ITEMS_PER_ROW = 3;

    explicit CDDModeAfbtJusk(CDDInterModeData* pRecord);

    // CDDMode
    int32_t Init() override;

    // CDDModeAfbt
    CPoint2i GetPanelPosition(int32_t n, int32_t nCount) override { return GetJuskPanelPosition(n, nCount); }
    CPoint2i GetPanelOffset() override { return CPoint2i(-10, -23); }
    void BuildOwnGeneralsPanel() override { BuildFigures(true); }
    void BuildEnemyGeneralsPanel() override { BuildFigures(false); }
    void ShowOwnSidePanel(bool bShow) override { ShowFigures(true, bShow); }
    void ShowEnemySidePanel(bool bShow) override { ShowFigures(false, bShow); }
    void ChooseRewardItems() override;
    // The Cirn marks, and outside a network game the ruling family's mark at the top left.
    void DecorateGeneralPortrait(CDDSprite* pPortrait, int32_t nIconBase, CPerson* pPerson, bool bShowUnitType,
                                 bool bShowGauge) override;
    // The trees of the sides, then every division's page of battalion rows, hidden.
    void BuildArmyPanels() override;
    // The lines a side's division pages share (built before the pages that take them).
    void BuildOwnDivisionConnectors() { BuildDivisionConnectors(0); }
    void BuildAllyDivisionConnectors() { BuildDivisionConnectors(1); }
    void BuildEnemyDivisionConnectors() { BuildDivisionConnectors(2); }
    void BuildEnemy2DivisionConnectors() { BuildDivisionConnectors(3); }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    // The items won as buttons from (40, 460) under their caption, hidden until the own side
    // shows; each button's user word is its item's id.
    void BuildRewardPanel();
    // The picture of an item's button: its icon's name with "Mini" before the extension.
    static std::string GetItemButtonPicture(const std::string& iconFile);
    // Where item button i stands when the buttons are w x h.
    static CPoint2i GetItemButtonPosition(int32_t i, int32_t nWidth, int32_t nHeight);

    // Panel n of a side of nCount divisions: the first at the top centre, the others in a row
    // centred under it.
    static CPoint2i GetJuskPanelPosition(int32_t n, int32_t nCount);
    // Where the figures of panel n begin, under the portrait standing at portraitAt.
    static CPoint2i GetFigureColumn(const CPoint2i& portraitAt, int32_t n);
    // The captions' x left of the row whose leftmost figure column is at x.
    static int32_t GetFigureCaptionX(int32_t nLeftmostColumn);
    // The screen OK leads to by the game type; -1: the screen stays.
    int32_t GetNextMode() const;

protected:
    void LeaveScreen() override;
    // A network battle's survivors and score into the player's army profile; a campaign
    // engagement's persons into the battle's person file.
    void UpdateArmyProfile();
    void SaveBattlePersons();
    void LoadPanelIconSets() override;
    void MarkFallenGeneral(CDDSprite& portrait, int32_t nIndex, int32_t nList) override;
    // A general may be asked again after a medal of this battle until he has five stars; the
    // asking itself counts as the battle's medal.
    bool MayOfferMedal(const CPerson& person) const override { return CAfbtRules::CanReceiveMedalWithoutFlag(person); }
    void MedalOffered(CPerson& person) override { CAfbtRules::OfferMedalWithoutFlag(person); }
    void GiveMedalTo(CPerson& person) override { CAfbtRules::GiveStarWithoutFlag(person); }
    // This edition's small OK carries its word and three cells: the question takes the plain plate
    // of its dialogs for both buttons.
    std::string GetRewardQuestionButton(bool) const override;

private:
    void LoadUnitIconSets();
    // Side 0 own, 1 ally, 2 enemy, 3 second enemy.
    void BuildDivisionPages(int32_t nSide, const CBattleResultsArmy& results);
    // Row k of division slot s's page; w is the slot's icon counter.
    void BuildBattalionRow(int32_t nSide, int32_t s, int32_t k, const CBattleResults& battalion, int32_t& w);
    // nCount units as icons from x on the row's line y0: a ten-icon per ten, then one per unit, each
    // crossed when a cross set is given; x moves on past them.
    void AddTally(CDDSpriteList& page, int32_t nCount, int32_t nUnit, int32_t nCrossSet, int32_t nFirstOverlay,
                  int32_t& x, int32_t y0, int32_t& w);
    void AddPageCount(int32_t nSide, int32_t s, int32_t nID, const char* pTag, int32_t nCount, const CPoint2i& at);
    // The page of the general under the mouse on the side shown, the one shown before hidden.
    void ShowPageUnderMouse(const CPoint2i& point);
    // Moves the enemy's header right, off the commander's panel.
    void ClearCommandersPanel();
    void BuildFigures(bool bOwnSide);
    void ShowFigures(bool bOwnSide, bool bShow);
    // A side's seventeen connectors, hidden, shared by its pages: thirteen pieces of the column down
    // the rows, then the four rows' lines. A page of c rows takes those that join c rows.
    void BuildDivisionConnectors(int32_t nSide);
    // The lines of a side's general tree, hidden, into the side's list: a piece above each general
    // of the row and, beside the commander's column, the short line toward it.
    void BuildTreeConnectors(int32_t nSide, const CBattleResultsArmy& results, int32_t nList);
    void AddPageConnectors(int32_t nSide, int32_t s, int32_t c);

    static constexpr int32_t CONNECTOR_PIECES = 13;
    static constexpr int32_t CONNECTORS = CONNECTOR_PIECES + 4;
    CDDSprite* m_apConnectors[SIDES][CONNECTORS] = {};
};
