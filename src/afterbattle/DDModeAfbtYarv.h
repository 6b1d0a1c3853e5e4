// The after-battle results screen of the Yarv edition. It shows what the Cirn screen shows (a tab
// per side with its totals, a panel per division, the reward medals, the items won) in the Yarv
// frame: the tabs carry the mission's picture, or the nations' banners in a tournament; a tool-tip
// line names what lies under the mouse; medals are handed out in every kind of battle; the
// battle statistics belong to the missions; and OK goes on to the next mission, the tournament or
// the campaign's end. No captives are asked about. A general's portrait carries his family icon and
// a bar of how much of his division is left; a general who rose a level (or just took a medal)
// gets an arrow that bobs beside his panel; after the missions where enemy officers change sides
// the player is shown who joins him.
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
    // The panel behind a general's text, and the arrow of a general who rose a level (+ p - 13).
    static constexpr int32_t SPRITE_FIRST_GENERAL_PANEL = 29663;
    static constexpr int32_t SPRITE_FIRST_LEVEL_UP_ARROW = 29764;
    static constexpr int32_t SPRITE_LAST_LEVEL_UP_ARROW = 29863;
    // Icons on portrait p, each + p - 7: family (ruler, spouse, child, other relative), strength.
    static constexpr int32_t SPRITE_FIRST_FAMILY_ICONS[4] = {27525, 28034, 28543, 29052};
    static constexpr int32_t SPRITE_FIRST_STRENGTH_BAR = 29966;
    static constexpr int32_t SPRITE_MOVIE_BACKGROUND = 30067;
    // The cover under the portraits of division d: own side + d, first enemy + d.
    static constexpr int32_t SPRITE_FIRST_OWN_COVER = 29865;
    static constexpr int32_t SPRITE_FIRST_ENEMY_COVER = 29890;
    static constexpr int32_t SET_PORTRAIT_COVER = 544;
    // The four captions of a mission's statistics line; their counts follow the Cirn screen's ids.
    static constexpr int32_t TEXT_FIRST_STATISTICS_CAPTION = 1854;
    static constexpr int32_t SET_GENERAL_PANEL = 542;
    static constexpr int32_t SET_LEVEL_UP_ARROW = 543;
    static constexpr int32_t SET_STRENGTH_BAR = 545;
    static constexpr int32_t SET_FIRST_FAMILY_ICON = 535;
    static constexpr int32_t STRENGTH_ROWS = 20;
    // The arrows step to their next picture every this many frames.
    static constexpr int32_t ARROW_FRAMES = 3;

    explicit CDDModeAfbtYarv(CDDInterModeData* pRecord);

    // CDDMode
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    // CDDModeAfbt
    void ChooseRewardItems() override;
    CPoint2i GetPanelPosition(int32_t n, int32_t nCount) override;
    void DecorateGeneralPortrait(CDDSprite* pPortrait, int32_t nIconBase, CPerson* pPerson, bool bShowUnitType,
                                 bool bShowGauge) override;

    // The tool-tip line's text for the sprite under the point.
    virtual void UpdateTooltips(const CPoint2i& point);
    // The battle's counts of the player's nation, in the missions.
    void ShowBattleStatistics();
    // The tab picture of a side: the mission's, or the nation's banner in a tournament.
    std::string GetTabPicture(int32_t nColourIndex) const;
    // In a tournament: the nation's banner (image set SET_FIRST_NATION_BANNER + nation id) becomes
    // the own tab's picture for the player's nation, the enemy tab's for any other.
    void SetNationBanner(int32_t nNationID);
    static constexpr int32_t SET_FIRST_NATION_BANNER = 548;
    // The screen OK leads to by the game type; -1: the screen stays.
    int32_t GetNextMode() const;
    // After missions 5, 8 and 12 the enemy officers who join the player, shown after the items.
    void OfferMissionDefectors();
    // The arrow of portrait index i (portrait id - 13) at panel n: for a general who rose a level
    // or the one who just took a medal; null for any other.
    CDDSprite* NewLevelUpArrow(const CPerson* pGeneral, int32_t nIndex, int32_t n);
    // The strength bar's row: 0 for a full division, the last row for an empty one.
    static int32_t GetStrengthRow(int32_t nSoldiers, int32_t nFullStrength, int32_t nRows);

    // Where panel n stands: three to a row from (11, 171).
    static CPoint2i GetYarvPanelPosition(int32_t n);

protected:
    void LeaveScreen() override;
    void AddPanelExtras(CPerson* pGeneral, int32_t nIndex, int32_t n, int32_t nList) override;
    void LoadPanelIconSets() override;
    // The question whether a general takes a medal, and the word that he can take none.
    CDDDialog* NewRewardQuestion() override;
    CDDDialog* NewRewardRefusal() override;

private:
    void CreateControls();
    void CreateTabs();
    void QueueItemsWon();
    void AddFamilyIcon(CDDSprite& portrait, int32_t nIconBase, const CPerson& person);
    void AddStrengthBar(CDDSprite& portrait, int32_t nIconBase, const CPerson& person);
    void AddPortraitCover(int32_t nIndex);
    // Puts count i after its caption so that it ends at the limit, or further right when the caption
    // leaves it no room; returns where the count ends.
    int32_t PlaceStatisticsValue(int32_t i, int32_t nCaptionEnd, int32_t nLimit, int32_t nValue);
    // Every arrow hides while a dialog is open; the visible ones step through their pictures.
    void AnimateLevelUpArrows();
    int32_t SideColourIndex(const CPersonList& persons, int32_t nCommanderID) const;

    // Arrows that a dialog hid, to be shown again when it closes.
    bool m_bArrowsHiddenByDialog = false;
};
