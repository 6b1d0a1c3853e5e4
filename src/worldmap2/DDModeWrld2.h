// The world map of the Bexa edition's sub-campaign: the part's map of territories with their clan
// flags (bright where the player holds land or borders an enemy), the territory panel, the clan
// panel with the player's totals, the capital's buildings with their upgrade buttons, the gold
// coins, the ninja row, the merchant, the season and year, and the story's pop-ups one at a time.
// The rules are CWorld2Campaign's and CWorld2Economy's; the screen shows what they decide.
//
// Input: a click on a territory's region or flag shows its panel; the upgrade buttons build and
// improve the capital's buildings (the city hall's, once built, opens the merchant); the
// merchant's unit-type buttons pay the rest of a batch's price (right click: one gold); Rest plays
// a month; a click on the start picture lets it fade.
#pragma once

#include "shell/DDMode.h"
#include "worldmap/WorldInfo.h"
#include "worldmap2/World2Event.h"
#include "worldmap2/World2Tables.h"

#include <memory>
#include <vector>

class CCampaignData;
class CDDRolloverCmdBtn;
class CDDSprite;
class CPerson;
class CNation;
class CTerritory;
class CWorld2Campaign;
class CWorld2Economy;

class CDDModeWrld2 : public CDDMode
{
public:
    // Ninja icons are this plus the person's id; coins are numbered from COIN_BASE.
    static constexpr int32_t NINJA_ICON_BASE = 1078;
    static constexpr int32_t COIN_BASE = 1179;
    // The pile shows at most this many coins: their ids stop below the capital's sprites (1235 on)
    // and the upgrade buttons, which a click must still find. The clan panel tells the whole sum.
    static constexpr int32_t COIN_MAX = 1235 - COIN_BASE;

    explicit CDDModeWrld2(CDDInterModeData* pRecord);
    ~CDDModeWrld2() override;

    void SignalModeChange(int32_t nMode) override;
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;
    void* GetEscMenuData() override { return m_pCampaignData; }

    void ApplyStartInfo();
    // The screen's own reading of a played visit or a part's end: the end picture opens at once,
    // the story's pop-ups and questions wait their turn.
    void ShowEvents(const std::vector<SWorld2Event>& events);
    // A month as the Rest button plays it, and the screen brought up to date.
    void PlayTurn();
    void LoadInterfaceImages();
    void LoadStatusIcons();
    void LoadTerritoryPictures();
    void LoadCastleRegionImages();
    void LoadBattleRegionImages();
    void LoadClanFlags();
    void LoadMerchantImages();
    void LoadBackgrounds();
    void CreateStatusSprites();
    void ShowYear();
    void UpdateCapitalIcons();
    void RefreshTerritoryLists();
    void SetTerritoryFlag(int32_t nTerritoryID);
    void BuildTerritoryInfoPanel();
    void ShowTerritoryValues(const CTerritory& territory);
    void FadeSprite();
    void AnimateIcon();
    void BuildClanInfoPanel();
    void ShowPlayerTotals();
    // The nation panel (DDModeWrld2NationInfo.cpp): a right click on a territory shows its owner's
    // name, ruler and forces over all his castles; a click on the panel puts it away.
    void BuildNationInfoPanel();
    void ShowNationInfo(const CNation* pNation);
    void HideNationInfo();
    // The mini map (DDModeWrld2MiniMap.cpp): its pictures, its tiles and frame, and the tiles in
    // their owners' colours.
    void LoadMiniMap();
    void CreateTerritoryMarkers();
    void ShowTerritoryMarkers();
    void BuildUpgradePanel();
    void ShowUpgradeLabels(int32_t nButtonID);
    // One upgrade by its button: the building rises, its icon and label follow its level.
    void ShowBuildingUpgrade(int32_t nButtonID);
    void ShowFarmUpgrade() { ShowBuildingUpgrade(1250); }
    void ShowBarrackUpgrade() { ShowBuildingUpgrade(1251); }
    void ShowBlacksmithUpgrade() { ShowBuildingUpgrade(1249); }
    // With bRaise the mine rises a level; either way the gold factor follows its level.
    void ShowGoldMineUpgrade(bool bRaise);
    void ShowNinjaUpgrade(bool bSpecial);
    void ShowCityHallUpgrade();
    void ShowNinjaTeam();
    void ShowNinjaIcons(const CPerson& person, const CPoint2i& at);
    void CreateGoldCoins(const CPoint2i& at);
    void LayoutListSprites();
    void BuildMerchantPanel();
    void ShowMerchantPanel(bool bShow);
    void ShowMerchantOffer(int32_t nButtonID);
    void ShowSubCampaignStartPicture();
    // The part's end picture at once and, queued, the questions that follow it.
    void ShowSubCampaignEnd(const std::vector<SWorld2Event>& events);
    // The next part's record (mode 6) and the campaign-end record (mode 15).
    void BuildNextSubCampaignInfo();
    void BuildCampaignEndInfo();
    // The first campaign of a saved list becomes this screen's; false when the file cannot be read.
    bool LoadCampaignFromSaveSlot(const char* pPath);
    // The part's background and its regions placed where its map puts them (level 1: part 1).
    void BuildLevelScreen(uint32_t dwPart);
    void BuildLevel1Screen() { BuildLevelScreen(WORLD2_PART_1); }
    void BuildLevel2Screen() { BuildLevelScreen(WORLD2_PART_2); }
    void BuildLevel3Screen() { BuildLevelScreen(WORLD2_PART_3A); }
    void BuildLevel4Screen() { BuildLevelScreen(WORLD2_PART_4); }
    void FadeOutStartPicture();

    CWorld2Info m_Info;
    CCampaignData* m_pCampaignData = nullptr;
    std::unique_ptr<CWorld2Campaign> m_pWorld;
    std::unique_ptr<CWorld2Economy> m_pEconomy;
    CDDRolloverCmdBtn* m_pAttackButton = nullptr;
    CDDRolloverCmdBtn* m_pResetButton = nullptr;
    CDDRolloverCmdBtn* m_pRestButton = nullptr;
    CDDRolloverCmdBtn* m_pTempleButton = nullptr;
    CDDRolloverCmdBtn* m_pSpaButton = nullptr;
    CDDSprite* m_pNationPanel = nullptr;
    CDDSprite* m_pTerritoryPanel = nullptr;
    CDDSprite* m_pUpgradePanel = nullptr;
    CDDSprite* m_pMerchantPanel = nullptr;
    std::vector<CDDSprite*> m_lstGoldCoins;
    std::vector<CDDSprite*> m_lstNinjaIcons;
    std::vector<int32_t> m_lstMapTerritoryIDs;
    std::vector<CDDDialog*> m_lstPendingEventDialogs;
    int32_t m_nGoldIncome = 0;
    int32_t m_nVisitValue = 0;
    int32_t m_nSelectedNinjaID = -1;
    CPoint2i m_ptNinjaRow{200, 712};
    bool m_bTerritoryPanelFadeIn = false;
    bool m_bSubCampaignEndShown = false;
    bool m_bStartPictureFading = false;
    bool m_bCampaignWon = false;
    double m_dGoldFactor = 1.0;
    int32_t m_nFrameCounter = 0;
    int32_t m_nShownTerritoryID = -1;
    int32_t m_nAttackTargetID = -1;

private:
    void CreateButtons();
    void CreateShrineButtons();
    void PlayMusic();
    void ClickAt(const CPoint2i& point, bool bRight);
    // A territory clicked becomes the attack's target when the capital can attack it; the Attack
    // button shows while there is one.
    void ChooseAttackTarget(int32_t nTerritoryID);
    void AttackChosenTerritory();
    void SetValueText(int32_t nID, const std::u16string& text);
    void MakeLabelText(int32_t nID, const char* pTag, const CPoint2i& at, int32_t nDepth);
    void MakeValueText(int32_t nID, const CPoint2i& at, int32_t nDepth);
    void SetUpgradeButtonLabel(int32_t nButtonID);
};
