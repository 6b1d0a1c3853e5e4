// The after-battle results screen of the Yarv edition. It shows what the Cirn screen shows (a tab
// per side with its totals, a panel per division, the reward medals, the items won) in the Yarv
// frame: the tabs carry the mission's picture, or the nations' banners in a tournament; a tool-tip
// line names what lies under the mouse; medals are handed out in every kind of battle; the
// battle statistics belong to the missions; and OK goes on to the next mission, the tournament or
// the campaign's end. No captives are asked about.
#pragma once

#include "afterbattle/DDModeAfbtBexa.h"

#include <string>

class CDDModeAfbtYarv : public CDDModeAfbtBexa
{
public:
    static constexpr int32_t TEXT_TOOLTIP_LINE = 2423;
    static constexpr int32_t SET_OWN_TAB = 546;
    static constexpr int32_t SET_ENEMY_TAB = 547;
    static constexpr int32_t MISSIONS = 30;
    // The mission whose picture stands in for a number outside the missions.
    static constexpr int32_t FALLBACK_MISSION = 3;
    static constexpr int32_t LAST_MISSION = 30;
    static constexpr int32_t TOURNAMENT_BANNERS = 8;

    explicit CDDModeAfbtYarv(CDDInterModeData* pRecord);

    // CDDMode
    int32_t Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    // CDDModeAfbt
    void ChooseRewardItems() override;
    CPoint2i GetPanelPosition(int32_t n, int32_t nCount) override;

    // The tool-tip line's text for the sprite under the point.
    virtual void UpdateTooltips(const CPoint2i& point);
    // The battle's counts of the player's nation, in the missions.
    void ShowBattleStatistics();
    // The tab picture of a side: the mission's, or the nation's banner in a tournament.
    std::string GetTabPicture(int32_t nColourIndex) const;
    // The screen OK leads to by the game type; -1: the screen stays.
    int32_t GetNextMode() const;

    // Where panel n stands: three to a row from (11, 171).
    static CPoint2i GetYarvPanelPosition(int32_t n);

protected:
    void LeaveScreen() override;

private:
    void CreateControls();
    void CreateTabs();
    void QueueItemsWon();
    int32_t SideColourIndex(const CPersonList& persons, int32_t nCommanderID) const;
};
