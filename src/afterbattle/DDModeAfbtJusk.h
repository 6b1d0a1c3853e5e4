// The after-battle results screen of the edition without a flag. It shows the Cirn screen's tabs,
// army totals and reward medals, but lays the division panels out as a tree: the commander's
// division alone at the top centre and the others in one row centred under it. Under each
// general's portrait stand four figures of his division's battle, with their captions once at the
// left of the row. No captives are asked about; a network game goes back to the connection screen.
#pragma once

#include "afterbattle/DDModeAfbtBexa.h"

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

private:
    // Moves the enemy's header right, off the commander's panel.
    void ClearCommandersPanel();
    void BuildFigures(bool bOwnSide);
    void ShowFigures(bool bOwnSide, bool bShow);
};
