// The division panel that Ctrl with the right button opens at a soldier or at a general's portrait:
// the general of the soldier's division with the division's bars (morale and strength, the
// leader's health, fatigue) or, in the editions without them, the picture of its current order,
// and six lines of its numbers (morale, fatigue, readiness, units, strength, hit points). It shows
// the division as it stood when opened and closes at a press of either button.
#pragma once

#include "foundation/Point2i.h"
#include "ui/DDDialog.h"

#include <array>
#include <cstdint>

class CDivision;
class CUnit;

namespace BTTL3D
{
// The panel's size, which its place on the screen is reckoned from.
constexpr int32_t DIVISION_INFO_WIDTH = 554;
constexpr int32_t DIVISION_INFO_HEIGHT = 185;
constexpr int32_t DIVISION_INFO_LINES = 6;
// Where the panel stands on a screen of the size: centred a little high in the editions with the
// Yarv, Bexa or Cirn flag, at a fixed point in the others.
CPoint2i GetDivisionInfoPosition(bool bFlagged, CPoint2i screen);
// The health bar's column from the leader's hit points (1000 fill it, column 0); the last column
// without a leader.
int32_t GetInfoHealthColumn(bool bHasLeader, int32_t nHitPoints, int32_t nColumns);
// The six numbers the panel lists, in its order.
std::array<int32_t, DIVISION_INFO_LINES> GetDivisionInfoValues(CDivision& division);
} // namespace BTTL3D

class CDlgBttlDivisionInfo : public CDDDialog
{
public:
    static constexpr int32_t STAMP_ID = 6;
    static constexpr int32_t PORTRAIT_ID = 12;
    // The general's marks take the image sets and sprites from this id on.
    static constexpr int32_t ICON_FIRST_ID = 13;
    static constexpr int32_t ORDER_SET_FIRST = 20;
    static constexpr int32_t ORDER_ICON_ID = 20;
    static constexpr int32_t STRENGTH_BAR_ID = 22;
    static constexpr int32_t HEALTH_BAR_ID = 23;
    static constexpr int32_t FATIGUE_BAR_ID = 24;
    static constexpr int32_t STRENGTH_BAR_SET = 29;
    static constexpr int32_t HEALTH_BAR_SET = 30;
    static constexpr int32_t FATIGUE_BAR_SET = 31;
    static constexpr int32_t LABEL_FIRST_ID = 1001;

    // The panel on the background (a path used as given) at the position, for the unit's division.
    CDlgBttlDivisionInfo(CUnit* pUnit, const char* pBackground, const CPoint2i& position);
    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    // Adds the general, the bars or the order icon and the lines; nothing for a unit without a
    // division. Returns 0.
    int32_t BuildPanel(CUnit* pUnit);

private:
    CDDSprite* AddPortrait(CDivision& division, CPoint2i ptPortrait);
    void AddBars(CDivision& division, CDDSprite& portrait, bool bAnyLeader);
    void AddStrengthBar(CDivision& division, CDDSprite& portrait, CPoint2i ptBar, int32_t nRows);
    void AddLines(CDivision& division);
};
