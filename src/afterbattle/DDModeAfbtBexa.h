// The after-battle results screen of the Cirn, Bexa and Dolv editions: a tab per side with its
// banner and army totals, a panel per division (the general's portrait with his name, reward
// stars and unit type, and a text panel of his level, merit and the division's deeds), the reward
// medals of a campaign engagement, the nations' battle statistics, the captured enemies the
// player decides about, and the hand-back to the campaign.
#pragma once

#include "afterbattle/DDModeAfbt.h"
#include "dialogs/DDDialogList.h"
#include "persons/PersonList.h"

#include <string>
#include <vector>

class CDDModeAfbtBexa : public CDDModeAfbt
{
public:
    // Captive decisions: the choices of the captured-person question.
    static constexpr int32_t CAPTIVE_KILL = 1;
    static constexpr int32_t CAPTIVE_HIRE = 2;
    static constexpr int32_t CAPTIVE_RELEASE = 3;
    static constexpr int32_t FILE_BKGND_VICTORY = 218;
    static constexpr int32_t FILE_BKGND_DEFEAT = 219;
    static constexpr int32_t SPRITE_FIRST_INFO_PANEL = 29764;
    static constexpr int32_t SPRITE_FIRST_DEAD_ICON = 29562;
    static constexpr int32_t SPRITE_FIRST_HIRED_ICON = 29663;
    static constexpr int32_t SPRITE_FIRST_STARS = 26507;
    static constexpr int32_t SPRITE_FIRST_UNIT_TYPE = 25489;
    static constexpr int32_t SET_DEAD_ICON = 541;
    static constexpr int32_t SET_HIRED_ICON = 542;
    // The generals panel's value text blocks of own division d: level, merit, flags taken,
    // special merit and losses (each + d); the enemy's in ENEMY_VALUE_IDS.
    static constexpr int32_t OWN_VALUE_IDS[5] = {2370, 135, 161, 187, 213};
    static constexpr int32_t ENEMY_VALUE_IDS[5] = {2396, 432, 458, 484, 510};
    static constexpr int32_t OWN_CAPTION_IDS[5] = {2268, 1864, 1965, 2066, 2167};
    static constexpr int32_t ENEMY_CAPTION_OFFSET = 50;
    static constexpr int32_t TEXT_FIRST_STATISTIC = 1858;

    explicit CDDModeAfbtBexa(CDDInterModeData* pRecord);
    ~CDDModeAfbtBexa() override;

    // CDDMode
    int32_t Init() override;
    void SignalModeChange(int32_t nMode) override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    int32_t HandleMovieFinished() override;
    void Release() override;

    // CDDModeAfbt
    void BuildPanelButtons(const CPoint2i& point) override;
    void BuildArmyPanels() override;
    void BuildOwnGeneralsPanel() override;
    void BuildAllyGeneralsPanel() override {}
    void BuildEnemyGeneralsPanel() override;
    void BuildSecondEnemyGeneralsPanel() override {}
    void ShowOwnSidePanel(bool bShow) override;
    void ShowOwnSidePanel2(bool) override {}
    void ShowEnemySidePanel(bool bShow) override;
    void ShowEnemySidePanel2(bool) override {}
    void ChooseRewardItems() override;
    CPoint2i GetPanelPosition(int32_t n, int32_t) override { return CAfbtRules::GetPanelPosition(n); }
    CPoint2i GetPanelOffset() override;
    CPoint2i GetPanelSpacing() override { return CPoint2i(32, 0); }
    void DecorateGeneralPortrait(CDDSprite* pPortrait, int32_t nIconBase, CPerson* pPerson, bool bShowUnitType,
                                 bool bShowGauge) override;
    // The general-info pop-up of a general of the own, first enemy or first allied side, paging
    // through his side's persons; the other sides' generals show less.
    void OpenGeneralInfo(CPerson* pPerson) override;

    void CheckGeneralsLevelUp();
    // The tip of the tag on the status line while the mouse is over the sprite.
    void AddToolTip(CDDSprite* pSprite, const char* pTag);
    void CollectCaptiveDecisions();
    // The enemy persons the player is asked about after a victory (the question's queue).
    void AskCapturedPersonnel();
    // The items won from the enemy, shown in the list dialog when there are any (queued).
    void QueueRewardItemsList();
    // The text index of the captured-person question: the id word of its dialogs.
    static int32_t GetCapturedQuestionIndex();
    // The player's answer about a captive: 1 kill, 2 hire, 3 release.
    void DecideCaptive(CPerson* pPerson, int32_t nChoice);
    // A medal dropped at the point: on a living own general who may take one, the question;
    // anywhere else it goes back.
    void DropReward(const CPoint2i& point);
    // The answer to the reward question.
    void ConfirmReward(bool bYes);
    void ShowBattleStatistics();

    const SAfbtBattleStatistics& GetBattleStatistics() const { return m_Statistics; }
    const std::vector<CPerson*>& GetCaptivesAsked() const { return m_CaptivesAsked; }
    const CIntList& GetKilledCaptiveIDs() const { return m_lstKilledCaptiveIDs; }
    const CIntList& GetHiredCaptiveIDs() const { return m_lstHiredCaptiveIDs; }
    int32_t GetQueuedDialogCount() const { return m_DialogQueue.GetCount(); }
    int32_t GetHiredCaptiveCount() const { return m_lstHiredCaptives.GetCount(); }
    CPerson* GetRewardedPerson() const { return m_pRewardedPerson; }

protected:
    // The portraits and panels of one side: its persons, division generals and results, its
    // first portrait id and its sprite list.
    void BuildSidePanels(const CPersonList& persons, const int32_t (&aGeneralIDs)[CAfbtInfo::DIVISIONS],
                         const CBattleResultsArmy& results, int32_t nFirstPortrait, int32_t nList);
    void BuildGeneralsPanel(bool bOwnSide);
    // The panel behind a general's text beside his portrait: its index (portrait id - 13) and the
    // place of its division's panel.
    CDDSprite* NewRewardPanel(int32_t nIndex, const CPoint2i& panelAt);
    void ShowGeneralsPanel(bool bOwnSide, bool bShow);
    void CreateTabButtons();
    void CreateCaptions();
    void CreateOKButton();
    // Nations of 0 or less taken from the player's army profile where the game wants them.
    void TakeProfileNations(int32_t& nOwnNation, int32_t& nEnemyNation) const;
    // Where a portrait's reward stars stand, clear of its name.
    CPoint2i GetStarsOffset(const CDDSprite& portrait) const;
    // The sides' banners in their players' lobby colours where the game wants them.
    void TakeColourBanners(std::string& ownBanner, std::string& enemyBanner) const;
    // The OK button (three cells of the picture) with its label at the screen's OK place; a press
    // moves it by pressOffset.
    void CreateLabelledOKButton(const std::string& picture, const char* pLabelTag, int32_t nDepth,
                                const CPoint2i& pressOffset);
    // The OK button's word over it, as wide as the button.
    void LabelOKButton(const char* pLabelTag, int32_t nDepth);
    // The scene on the victory or defeat background, with the cursor waiting while the screen is
    // built; false (logged with the screen's name) when the background does not load.
    bool OpenResultScene(const char* pScreenName);
    // The own side's panels shown first, the enemy's hidden, the reward buttons up.
    void ShowOwnSideFirst();
    void LogResultsShown(const char* pScreenName) const;
    void AddDivisionStatistics(bool bOwnSide, const CBattleResultsDiv& result);
    // OK: the screen the game type goes on to.
    virtual void LeaveScreen();
    // What an edition adds to a division's panel once its portrait and text panel stand: the
    // general, his portrait's index (id - 13), the panel number and the side's sprite list.
    virtual void AddPanelExtras(CPerson*, int32_t, int32_t, int32_t) {}
    // The pictures the division panels' icons are cut from.
    virtual void LoadPanelIconSets();
    // The mark over the portrait (index id - 13) of a general who fell, in the side's list.
    virtual void MarkFallenGeneral(CDDSprite& portrait, int32_t nIndex, int32_t nList);
    // The question whether a general takes a medal, and the word that he can take none.
    virtual CDDDialog* NewRewardQuestion();
    virtual CDDDialog* NewRewardRefusal();
    // The picture of the question's yes (or no) button, which the question labels.
    virtual std::string GetRewardQuestionButton(bool bYes) const;
    // Who is asked about a medal, what the asking does to him, and what a yes gives.
    virtual bool MayOfferMedal(const CPerson& person) const { return CAfbtRules::CanReceiveMedal(person); }
    virtual void MedalOffered(CPerson&) {}
    virtual void GiveMedalTo(CPerson& person) { CAfbtRules::GiveMedal(person); }
    int32_t FindCastleAroundOwnArmy() const;
    // The fallen's items after the battle: after a victory the enemy's become rewards (five at
    // most) and the own side's are lost or left at the castle of the battle site; after a defeat
    // both sides' are lost in a mission, else left to chance when bScatterAfterDefeat.
    void DecideFallenItems(bool bScatterAfterDefeat);
    // After a won battle for a castle of another nation, the castle's officers who join the player,
    // listed in a queued dialog.
    void OfferCastleDefectors();

    int32_t m_nFrameCounter = 0;
    CDDDialogList m_DialogQueue;
    CPersonList m_lstHiredCaptives;
    CPersonList m_lstKilledCaptives;
    CPersonList m_lstReleasedCaptives;
    CIntList m_lstKilledCaptiveIDs;
    CIntList m_lstHiredCaptiveIDs;
    std::vector<CPerson*> m_CaptivesAsked;
    SAfbtBattleStatistics m_Statistics;
    int32_t m_nRewardQuestionID = -1;
    // The panel behind each general's text: first sprite id, image set and place beside the portrait.
    int32_t m_nFirstGeneralPanel = SPRITE_FIRST_INFO_PANEL;
    int32_t m_nGeneralPanelSet = 543;
    CPoint2i m_GeneralPanelOffset{80, 0};
};
