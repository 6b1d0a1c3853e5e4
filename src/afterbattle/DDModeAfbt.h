// The after-battle results screen (mode 7), the part every edition shares: the battle's
// after-battle record (taken over from the battle, with the campaign data and the division
// results), the side tabs, the reward medals the player drags onto his generals' portraits, the
// special items won, the shared operations that apply the battle to the persons and show the
// armies' totals, and the release of what the screen still owns. The editions build the screen
// (Init and the panel hooks) on top of it.
//
// Without campaign data (a network battle, a quick battle that kept none) the screen skips every
// step that needs the campaign and leaves for the main menu.
#pragma once

#include "afterbattle/AfbtRules.h"
#include "divisions/AfbtInfo.h"
#include "foundation/IntList.h"
#include "foundation/UIntMap.h"
#include "persons/SpecialItemList.h"
#include "shell/DDMode.h"
#include "ui/DDSprite.h"

class CMultiSetupArmy;
class CDDCmdBtn;
class CTextBlock;
class CPerson;

class CDDModeAfbt : public CDDMode
{
public:
    // The side tabs.
    static constexpr int32_t TAB_OWN = 2;
    static constexpr int32_t TAB_ALLY = 3;
    static constexpr int32_t TAB_ENEMY = 4;
    static constexpr int32_t TAB_SECOND_ENEMY = 5;
    static constexpr int32_t SIDES = 4;
    static constexpr int32_t SPRITE_LISTS = 10;
    // Sprite lists: reward medals, item buttons, portraits (drop targets), then one per side.
    static constexpr int32_t LIST_REWARDS = 0;
    static constexpr int32_t LIST_ITEMS = 1;
    static constexpr int32_t LIST_PORTRAITS = 2;
    static constexpr int32_t LIST_OWN_SIDE = 6;
    static constexpr int32_t LIST_ALLY_SIDE = 7;
    static constexpr int32_t LIST_ENEMY_SIDE = 8;
    static constexpr int32_t LIST_SECOND_ENEMY_SIDE = 9;
    // Sprite ids.
    static constexpr int32_t SPRITE_OK = 0;
    static constexpr int32_t SPRITE_FIRST_REWARD = 25477;
    static constexpr int32_t SPRITE_LAST_REWARD = 25481;
    static constexpr int32_t SPRITE_FIRST_ITEM = 25483;
    // Portraits of division d: 13 + d own, 38 + d ally, 63 + d enemy, 88 + d second enemy.
    static constexpr int32_t SPRITE_FIRST_PORTRAIT = 13;
    static constexpr int32_t SPRITE_LAST_PORTRAIT = 112;
    static constexpr int32_t PORTRAITS_PER_SIDE = 25;
    // Text blocks shown with the reward medals and with the item buttons.
    static constexpr int32_t TEXT_REWARDS = 644;
    static constexpr int32_t TEXT_ITEMS = 1850;
    // The caption template of every total, and the font of the numbers.
    static constexpr int32_t TEXT_TOTAL_TEMPLATE = 4232;
    static constexpr int32_t FONT_NUMBERS = 28;
    static constexpr int32_t GAME_TYPE_QUICK = 0;
    static constexpr int32_t GAME_TYPE_CAMPAIGN = 1;
    static constexpr int32_t GAME_TYPE_NETWORK = 2;
    static constexpr int32_t GAME_TYPE_MISSION = 3;
    static constexpr int32_t GAME_TYPE_TOURNAMENT = 4;

    explicit CDDModeAfbt(CDDInterModeData* pRecord);
    ~CDDModeAfbt() override;

    // CDDMode
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;
    // The tournament takes its campaign back (every edition's results screen hands it over), and
    // so does the mission series' briefing.
    void SignalModeChange(int32_t nMode) override;
    void* GetEscMenuData() override { return m_AfbtInfo.m_pCampaignData; }

    // The hooks, in their order.
    virtual void BuildPanelButtons(const CPoint2i& point) = 0;
    virtual void BuildArmyPanels() = 0;
    virtual void BuildOwnGeneralsPanel() = 0;
    virtual void BuildAllyGeneralsPanel() = 0;
    virtual void BuildEnemyGeneralsPanel() = 0;
    virtual void BuildSecondEnemyGeneralsPanel() = 0;
    virtual void ShowOwnSidePanel(bool bShow) = 0;
    virtual void ShowOwnSidePanel2(bool bShow) = 0;
    virtual void ShowEnemySidePanel(bool bShow) = 0;
    virtual void ShowEnemySidePanel2(bool bShow) = 0;
    virtual void ChooseRewardItems() = 0;
    virtual CPoint2i GetPanelPosition(int32_t n, int32_t nCount) = 0;
    virtual CPoint2i GetPanelOffset() = 0;
    virtual CPoint2i GetPanelSpacing() = 0;
    virtual void HandleKey(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    virtual void DecorateGeneralPortrait(CDDSprite* pPortrait, int32_t nIconBase, CPerson* pPerson, bool bShowUnitType,
                                         bool bShowGauge) = 0;
    virtual void OpenGeneralInfo(CPerson* pPerson);

    // The shared operations.
    void ApplyBattleResults() { CAfbtRules::ApplyBattleResults(m_AfbtInfo); }
    void CountVictoriesAndDefeats() { CAfbtRules::CountVictoriesAndDefeats(m_AfbtInfo); }
    // The campaign of the id from the edition's campaign start list, the caller's to delete; null
    // when the list does not read or lacks it. A network game's results stand on campaign 0.
    static CCampaignData* LoadStartListCampaign(int32_t nCampaignID);
    static constexpr int32_t NETWORK_RESULTS_CAMPAIGN = 0;
    void ComputeRewardButtonCount();
    void PlayResultMusic();
    CDDCmdBtn* GetTabButton(int32_t nTab) const;
    void BuildOwnTotals(const CPoint2i& point);
    void BuildAllyTotals(const CPoint2i& point);
    void BuildEnemyTotals(int32_t nSlot, const CPoint2i& point);
    void ShowOwnArmyPanel(bool bShow) { ShowSpriteList(LIST_OWN_SIDE, bShow); }
    void ShowAllyArmyPanel(bool bShow);
    void ShowEnemyArmyPanel(bool bShow) { ShowSpriteList(LIST_ENEMY_SIDE, bShow); }
    void ShowEnemy2ArmyPanel(bool bShow);
    void ShowRewardButtons(bool bShow);
    void ShowRewardItemPanel(bool bShow);
    // Every dead owner's item of the enemy (own) commanders' nations, from the campaign's items.
    CSpecialItemList CollectEnemySideItems() const;
    CSpecialItemList CollectOwnSideItems() const;
    // The player's army profile of a network battle (its file) read into the profile given: false
    // outside a network battle, without a profile, or when it does not read.
    bool LoadMultiSetupArmy(CMultiSetupArmy& profile) const;
    // A status icon (image set, last cell) on every portrait of the person, ids first + portrait - 13.
    void AddPortraitStatusIcons(CPerson* pPerson, int32_t nImageSetID, int32_t nFirstID, int32_t nLastID);

    // A side's division panel k (0-24): its sprites and text blocks shown or hidden; the side's
    // current panel becomes k, or -1 when hidden. Sides 0 own, 1 ally, 2 enemy, 3 second enemy.
    void ShowDivisionPanel(int32_t nSide, bool bShow, int32_t k);
    void ShowOwnDivisionPage(bool bShow, int32_t k) { ShowDivisionPanel(0, bShow, k); }
    void ShowAllyDivisionPage(bool bShow, int32_t k);
    void ShowEnemyDivisionPage(bool bShow, int32_t k) { ShowDivisionPanel(2, bShow, k); }
    void ShowEnemy2DivisionPage(bool bShow, int32_t k);
    int32_t GetCurrentDivisionPanel(int32_t nSide) const { return m_anCurrentPanel[nSide]; }

    // Shows the side of the tab (its sprites and panels) or hides it.
    void ShowTab(int32_t nTab, bool bShow);
    // The general of a portrait: the division general of the portrait's side and division.
    CPerson* GetPortraitPerson(const CDDSprite& portrait) const;

    const CAfbtInfo& GetAfbtInfo() const { return m_AfbtInfo; }
    CCampaignData* GetCampaignData() const { return m_AfbtInfo.m_pCampaignData; }
    // The special items the campaign holds; the screens read them, the campaign owns them.
    void SetCampaignItems(const CSpecialItemList& items) { m_CampaignItems = items; }
    int32_t GetRewardCount() const { return m_nRewardCount; }
    int32_t GetCurrentTab() const { return m_nCurrentTab; }
    const CSpecialItemList& GetRewardItems() const { return m_lstRewardItems; }
    const CDDSpriteList& GetSpriteList(int32_t n) const { return m_aSpriteLists[n]; }

protected:
    // The mission fought is noted in the campaign, which goes to the briefing in a mission record.
    void HandMissionSeriesOn();
    // A number in the totals' style ("%5d", font 28) at the point.
    void AddNumber(int32_t nID, int32_t nValue, const CPoint2i& point);
    // A copy of the local text block of the index at the point; null when the text file lacks it.
    CTextBlock* AddText(int32_t nID, int32_t nTextIndex, const CPoint2i& point);
    void ShowSpriteList(int32_t nList, bool bShow);
    void ShowArmyTotals(const CBattleResultsArmy& results, int32_t nFirstID, const CPoint2i& point);
    // The medal goes back where it was dragged from.
    void ReturnDraggedReward();
    // Left button down: a medal taken, a tab or OK pressed.
    void HandleLeftButtonDown(const CPoint2i& point);

    CAfbtInfo m_AfbtInfo;
    BYTE m_bSecondEnemyPresent = 0;
    BYTE m_bAllyPresent = 0;
    int32_t m_nCurrentTab = TAB_OWN;
    int32_t m_nPressedTab = -1;
    int32_t m_anCurrentPanel[SIDES] = {-1, -1, -1, -1};
    int32_t m_nRewardCount = 0;
    int32_t m_nDraggedRewardID = -1;
    int32_t m_nDraggedItemID = -1;
    CPerson* m_pRewardedPerson = nullptr;
    CDDSprite* m_pRewardedPortrait = nullptr;
    CPoint2i m_ptRewardDragStart;
    CPerson* m_pItemPerson = nullptr;
    CPoint2i m_ptItemDragStart;
    CDDCmdBtn* m_pOKButton = nullptr;
    // Tabs 2, 3, 4 and 5.
    CDDCmdBtn* m_apTabButtons[SIDES] = {};
    CDDCmdBtn* m_pCurrentTabButton = nullptr;
    CDDSpriteList m_aSpriteLists[SPRITE_LISTS];
    CDDSpriteList m_aDivisionPanelSprites[SIDES][PORTRAITS_PER_SIDE];
    CIntList m_aDivisionPanelTexts[SIDES][PORTRAITS_PER_SIDE];
    CUIntMap m_mapMarkerToPortrait;
    CSpecialItemList m_lstRewardItems;
    CSpecialItemList m_CampaignItems;
};
