// The tournament (mode 23): a round of battles between the player's nation and the other nations of
// the start list's first campaign. The player picks his nation, then an opponent, and attacks; every
// battle goes through the preparation screen, the battle and the results screen, which hands the
// campaign back here. A nation whose capital is spent drops out; the player wins when every other
// nation is out and loses when his own is; both end on the campaign-end screen. Between battles he
// may rest his army once (the capitals take on soldiers) or start the tournament again. The running
// tournament is saved after each battle and taken up again from the main menu.
#pragma once

#include "campaign/TournamentInfo.h"
#include "foundation/Point2i.h"
#include "shell/DDMode.h"

#include <string>
#include <vector>

class CCampaignData;
class CDDRolloverCmdBtn;
class CDDSprite;
class CTctcInfo;
class CWorldArmyList;

class CDDModeTournament : public CDDMode
{
public:
    static constexpr int32_t BUTTON_RETURN = 0;
    static constexpr int32_t BUTTON_ATTACK = 1;
    static constexpr int32_t BUTTON_REST = 2;
    static constexpr int32_t BUTTON_RESET = 3;
    // Flag button 4 + nation id, its greyed cover 505 + nation id; the banners.
    static constexpr int32_t FIRST_FLAG_BUTTON = 4;
    static constexpr int32_t LAST_FLAG_BUTTON = 504;
    static constexpr int32_t FIRST_FLAG_COVER = 505;
    static constexpr int32_t PLAYER_BANNER = 1006;
    static constexpr int32_t OPPONENT_BANNER = 1007;
    // The text blocks of a nation's panel: base + nation id.
    static constexpr int32_t TEXT_NAME_LABEL = 4;
    static constexpr int32_t TEXT_NAME = 505;
    static constexpr int32_t TEXT_LEADER_LABEL = 1006;
    static constexpr int32_t TEXT_LEADER = 1507;
    static constexpr int32_t TEXT_GENERALS_LABEL = 2008;
    static constexpr int32_t TEXT_SOLDIERS_LABEL = 2509;
    static constexpr int32_t TEXT_GENERALS = 3010;
    static constexpr int32_t TEXT_SOLDIERS = 3511;
    static constexpr int32_t TEXT_TOOLTIP = 4012;
    static constexpr int32_t ACTION_NONE = -1;
    static constexpr int32_t ACTION_MAIN_MENU = 0;
    static constexpr int32_t GAME_KIND_TOURNAMENT = 4;

    // Takes the campaign of a tournament payload over (back from a battle: the capitals take on
    // soldiers, the computer's persons train, and the tournament is saved); without one, the saved
    // tournament or a new one from the start list.
    explicit CDDModeTournament(CDDInterModeData* pRecord);
    ~CDDModeTournament() override;

    // CDDMode
    void SignalModeChange(int32_t nMode) override;
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;
    void* GetEscMenuData() override { return m_Info.m_pCampaignData; }
    virtual void StartPopUpAnimation();
    virtual void HandlePopUpFinished();

    void BuildNationPanels();
    void UpdateNationPanels();
    void ShowAllNationButtons();
    void ShowNationBanner(int32_t nNationID);
    void UpdateTooltip(const CPoint2i& point);
    void ResetTournament();
    void BuildCampaignEndPayload();
    // The battle's set-up for the preparation screen (DDModeTournamentBattle.cpp).
    void HandleEngagementData();
    static std::string GetBattleTerrainName(bool bCastleBattle, int32_t nOpponentNationID);
    // The map the running edition's tree plays for the named one (the same name where it has it).
    static std::string GetPlayedMapName(const std::string& name);

    // The nations that take part, in list order; whether one is out (its capital spent).
    std::vector<int32_t> GetParticipatingNations() const;
    bool IsNationOut(int32_t nNationID) const;
    CCampaignData* GetCampaignData() const { return m_Info.m_pCampaignData; }
    int32_t GetOpponentNationID() const { return m_nOpponentNationID; }
    int32_t GetEliminatedNations() const { return m_nEliminatedNations; }
    bool IsTournamentWon() const { return m_bTournamentWon; }
    // The save list written after every battle and read when the tournament is entered.
    static std::string GetSaveListPath();

    CDDRolloverCmdBtn* m_pReturnBtn = nullptr;
    CDDRolloverCmdBtn* m_pAttackBtn = nullptr;
    CDDRolloverCmdBtn* m_pResetBtn = nullptr;
    CDDRolloverCmdBtn* m_pRestBtn = nullptr;
    int32_t m_nOpponentNationID = -1;
    int32_t m_nEliminatedNations = 0;
    CDDSprite* m_pPlayerBanner = nullptr;
    CDDSprite* m_pOpponentBanner = nullptr;
    DWORD m_dwPopUpStartTime = 0;
    int32_t m_nPendingAction = ACTION_NONE;
    int32_t m_aPopUpDurations[3] = {};
    bool m_bPopUpFinished = false;
    CTournamentInfo m_Info;
    bool m_bTournamentWon = false;
    // A save list was there but held no tournament that could be read.
    bool m_bSaveListDamaged = false;

private:
    void TakeStartCampaign(bool bFresh);
    void SaveTournament();
    // Tells the player that the saved tournament was lost and a new one begins.
    void ShowSaveListDamaged();
    void CreateButtons();
    CDDRolloverCmdBtn* CreateButton(int32_t nID, const char* pImage, int32_t nImageSet, const CPoint2i& at,
                                    const char* pLabelTag);
    void CreateBanners();
    void BuildNationPanel(int32_t nNationID, const CPoint2i& origin);
    void RefreshNationTexts(int32_t nNationID);
    void ShowJoinedEnemies();
    void CheckTournamentEnd();
    void ClickNation(int32_t nNationID);
    void SetTooltip(const char* pTag);
    CPoint2i GetPanelOrigin(int32_t nNationID, CPoint2i& running, int32_t nPanel) const;
    // The tournament's battle: the sides (the weaker nation defends its capital) and the record.
    CTctcInfo* BuildBattleRecord();
    void DeleteScene();
};
