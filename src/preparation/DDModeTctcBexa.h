// The preparation screen of the Cirn, Bexa and Dolv editions: the battle map's picture with the
// army's division slots and detachments, the strip of the player's generals along the top (sorted
// and paged), the weather report and the time of day, the initial behaviour of the divisions, the
// dialogs that greet the player, dropping generals into slots under the slot rules, and OK.
#pragma once

#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DDDialogList.h"
#include "preparation/DDModeTctc.h"
#include "units/UnitGroupInfo.h"

class CDate;
class CDDRolloverCmdBtn;

class CDDModeTctcBexa : public CDDModeTctc
{
public:
    // Sprite ids of this layout (the base's ids are in DDModeTctc.h).
    static constexpr int32_t SPRITE_OK = 7;
    static constexpr int32_t SPRITE_LEAVE = 3;
    static constexpr int32_t SPRITE_NEXT_FORMATION = 5;
    static constexpr int32_t SPRITE_PREVIOUS_FORMATION = 6;
    static constexpr int32_t SPRITE_FIRST_SLOT_ICON = 98;
    static constexpr int32_t SPRITE_FIRST_DETACHMENT_ICON = 110;
    // The arrows under the detachments' slots, one a slot, in the slots' order.
    static constexpr int32_t SPRITE_FIRST_DETACHMENT_ARROW = 10;
    static constexpr int32_t SPRITE_FIRST_DOT = 147;
    static constexpr int32_t SPRITE_FIRST_ROSTER = 4128;
    static constexpr int32_t SPRITE_NEXT_PAGE = 455375;
    static constexpr int32_t SPRITE_PREVIOUS_PAGE = 455376;
    static constexpr int32_t SPRITE_CAST_FOG = 755395;
    static constexpr int32_t SPRITE_BEHAVIOUR = 755498;
    static constexpr int32_t SPRITE_ATTACK_TIME = 755499;
    static constexpr int32_t SPRITE_HELP = 755500;
    static constexpr int32_t TEXT_HELP_LABEL = 25;
    static constexpr int32_t SPRITE_SORT_RIFLE = 755502;
    static constexpr int32_t SPRITE_SORT_BRAVERY = 755503;
    static constexpr int32_t SPRITE_SORT_CAVALRY = 755504;
    static constexpr int32_t SPRITE_SORT_INFANTRY = 755505;
    // The battle map's picture.
    // The bar along the bottom of the screen where the tips show.
    static inline const CPoint2i TOOLTIP_AT = CPoint2i(40, 732);
    static constexpr int32_t PREVIEW_X = 34;
    static constexpr int32_t PREVIEW_Y = 168;
    // Text blocks of the weather report and the buttons' labels (their ids tell their state).
    static constexpr int32_t TEXT_FOG_LABEL = 27;
    static constexpr int32_t TEXT_FOG_CHANCE = 28;
    static constexpr int32_t TEXT_RAIN_LABEL = 29;
    static constexpr int32_t TEXT_RAIN_CHANCE = 30;
    static constexpr int32_t TEXT_SNOW_LABEL = 31;
    static constexpr int32_t TEXT_SNOW_CHANCE = 32;
    static constexpr int32_t TEXT_FIRST_BEHAVIOUR = 15;
    static constexpr int32_t TEXT_FIRST_ATTACK_TIME = 21;
    // Weather codes of the record.
    static constexpr int32_t WEATHER_CLEAR = 0;
    static constexpr int32_t WEATHER_DENSE_FOG = 1;
    static constexpr int32_t WEATHER_SNOW = 2;
    static constexpr int32_t WEATHER_RAIN = 3;
    static constexpr int32_t WEATHER_LIGHT_FOG = 4;
    static constexpr int32_t WEATHER_BATTLE_DECIDES = 5;
    // Initial behaviour codes of a division.
    static constexpr int32_t BEHAVIOUR_AGGRESSIVE = 2;
    static constexpr int32_t BEHAVIOUR_STAND_GROUND = 128;
    static constexpr int32_t BEHAVIOUR_DEFEND = 512;
    // The slot icons' pictures: aggressive, defend, stand ground of the standard, reserve and
    // headquarters slots.
    static constexpr int32_t SET_STANDARD_AGGRESSIVE = 2146;
    static constexpr int32_t SET_RESERVE_AGGRESSIVE = 2149;
    static constexpr int32_t SET_HQ_AGGRESSIVE = 2152;
    static constexpr int32_t SET_PLAIN_SLOT = 2096;
    static constexpr int32_t SET_PLAIN_HQ_SLOT = 2097;
    static constexpr int32_t SET_PLAIN_RESERVE_SLOT = 2098;
    // The arrows down, up, left and right, their faded forms, and the delay markers left, right,
    // up and down, from image set 9 on.
    static constexpr int32_t SET_ARROW_DOWN = 9;
    static constexpr int32_t SET_ARROW_UP = 10;
    static constexpr int32_t SET_ARROW_LEFT = 11;
    static constexpr int32_t SET_ARROW_RIGHT = 12;
    static constexpr int32_t SET_DELAY_LEFT = 17;
    static constexpr int32_t SET_DELAY_RIGHT = 18;
    static constexpr int32_t SET_DELAY_UP = 19;
    static constexpr int32_t SET_DELAY_DOWN = 20;
    // The picture of detachment slot k's arrow (k 0-2 left strikes, 3-5 right strikes, 6 and 7
    // the delays) for an army facing direction d of 8.
    static int32_t GetDetachmentArrowSet(int32_t nDirection, int32_t k);
    // The general strip.
    static constexpr int32_t SUBORDINATE_LIMIT = 24;
    // The image sets of the portraits: the big one of the strip and the small one that is dragged
    // and marks the general's slot on the map, per general record.
    static constexpr int32_t SET_FIRST_BIG_PORTRAIT = 5000;
    static constexpr int32_t SET_FIRST_SMALL_PORTRAIT = 5100;

    // What differs between the editions that share this screen's rules: where the battle map's
    // picture, the buttons and the page arrows stand, the ids of the slot icons' pictures, and
    // which extras (weather and time of day, sorting, tips, health bars) the screen shows.
    struct SLayout
    {
        CPoint2i ptPreview;
        // The row of the left strikes and the left delay for an army facing east.
        int32_t nDetachmentTopY;
        // A detachment the battle map forbids is hidden, or shown and refused on a drop.
        bool bHideForbiddenDetachments;
        CPoint2i ptOK, ptLeave, ptHelp, ptAutoDeploy, ptNextFormation, ptPreviousFormation, ptBehaviour;
        CPoint2i ptNextPage, ptPreviousPage;
        const char* pNextPageFile;
        const char* pPreviousPageFile;
        int32_t nBehaviourSprite, nHelpSprite;
        // The help button's plate: its image set and, when the screen loads one of its own, the file.
        int32_t nHelpSet;
        const char* pHelpFile;
        int32_t nHelpLabelText;
        const char* pHelpLabelTag;
        // Added to the slot icons' picture ids of the first layout.
        int32_t nSlotPictureShift;
        // The rows of the strength bar's picture.
        int32_t nStrengthBarRows;
        bool bWeatherAndTime, bSortButtons, bToolTips, bHealthBars;
        // The subordinates take the records strongest first, or in the order of their ranks.
        bool bStrongestFirst;
        // Where the tips show.
        CPoint2i ptToolTip;
        // The slot icons carry the divisions' behaviours (and a button sets them), or the plain
        // slot pictures stand there and the formation's own codes go to the battle.
        bool bBehaviourPictures;
        bool bHelpButton;
        // The headquarters takes the army's lord alone, placed there when the screen opens.
        bool bLordHoldsHQ;
    };
    static const SLayout BEXA_LAYOUT;

    explicit CDDModeTctcBexa(CDDInterModeData* pRecord);
    ~CDDModeTctcBexa() override;

    int32_t Init() override;
    int32_t SpecificAction() override;
    void SignalModeChange(int32_t nMode) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;

    // The hooks.
    void FillBattleArmyInfo(int32_t nArmy, CBattleInfo& info) override;
    void FillBattleInfoFormations(CBattleInfo& info) override;
    CPoint2i GetGeneralEntryPosition(int32_t nEntry) override;
    void SelectArmyFormation(int32_t nFormationID) override;
    void CreateDivisionSlots() override;
    void CreateInterface() override;
    void CreateScene() override;
    void LoadArmySetup() override;
    void OpenPersonalInfo(CPerson* pPerson) override;
    // The pop-up's pages and edits for a general of the strip: the network game's, or those the
    // campaign allows (level-ups for the player's own persons, troops at his own castle).
    CDDDlgYarvGeneralInfo::SOptions GetGeneralInfoOptions(const CPerson& person) const;
    // The plain person card of the general (the layouts that show it instead of the pop-up): the
    // opponent's card in a network game, else the campaign's; it only shows.
    void OpenPersonCard(CPerson* pPerson);
    std::u16string GetFormationDescription(int32_t nFormationID) override;
    void UpdatePortraitIcons(CDDSprite* pPortrait, int32_t nEntry, CPerson* pPerson, bool bFlag) override;
    CPoint2i ComputeDeploymentPosition(const CPoint2i& ptMouse, bool* pbFlag) override;
    void UpdateButtonHover(const CPoint2i& ptMouse) override;
    CPoint2i GetDivisionPosition(int32_t nSlot) override;

    // Weather and time of day (DDModeTctcBexaWeather.cpp).
    // Sets the date's hour for the time of day, draws the weather code when asked (or when the
    // battle was to decide it) and shows the chances; false, nothing changed, for another time.
    bool UpdateWeather(int32_t nTime, bool bRedraw);
    void ShowWeatherReport();
    // The time of day the attacking computer picks (0 dawn, 1 morning, 3 afternoon).
    int32_t ChooseEnemyAttackTime();
    void CreateCastFogButton();
    // The hour of the attack: the enemy's choice when he attacks, else the morning.
    void ChooseAttackTime();
    void CycleAttackTime();
    void ToggleCastFog();

    // The general strip (DDModeTctcBexaGenerals.cpp).
    void SortGeneralList(int32_t nOrder);
    void ShowNextPage();
    void ShowPreviousPage();
    void ClickSortButton(int32_t nSpriteID);

    // The row of the strength bar's picture for the troops of a division that is full at nFull.
    static int32_t StrengthBarRow(int32_t nTroops, int32_t nFull, int32_t nRows);

    // Slots and behaviours (DDModeTctcBexaLayout.cpp).
    void CreateSlotIcons();
    void SetSlotBehaviourIcons(int32_t nFormationID, int32_t nMode);
    void ReadSlotBehaviours();
    // The behaviour code a slot icon's picture carries; 0 for none of the nine.
    static int32_t BehaviourOfPicture(int32_t nImageSetID);
    // The picture of a behaviour for a slot's kind (headquarters, reserve, standard); -1 for none.
    static int32_t PictureOfBehaviour(int32_t nBehaviour, int32_t nSlot);
    // The same two for this screen's layout, whose pictures may carry other ids.
    int32_t SlotPictureOfBehaviour(int32_t nBehaviour, int32_t nSlot) const;
    int32_t SlotBehaviourOfPicture(int32_t nImageSetID) const;
    const SLayout& GetLayout() const { return *m_pLayout; }
    // Steps the initial-behaviour mode forwards or backwards and redraws the icons.
    void StepBehaviourMode(bool bForwards);

    // Input (DDModeTctcBexaInput.cpp).
    // The dragged general goes into the slot under the point when the rules let him, else back to
    // the strip (with the message of the rule that failed); true when he was placed.
    bool DropGeneral(const CPoint2i& ptMouse);
    // The tag of the first drop rule the slot breaks; null when it breaks none.
    // (nEntry: the general record dropped; the lord's is 0.)
    const char* GetDropRefusal(int32_t nSlot, int32_t nEntry) const;
    // Whether a general may be placed in the slot now.
    bool CanDropInSlot(int32_t nSlot, int32_t nEntry) const;
    // OK: the headquarters must hold a general; then the behaviours are read and the battle asked for.
    bool ConfirmDeployment();
    // The formation as the player changed it becomes a formation of the list (after the one it
    // came from) and the selected one; the list owns it.
    CArmyFormation* AddChangedFormation();
    // The changed formation is kept for this battle, then the asked-for neighbour or OK follows.
    void KeepChangedFormation();
    void SelectNeighbourFormation(bool bNext);
    // A message box of the screen with the text of the tag.
    void ShowMessage(const char* pTag);
    // The screen goes on with the exchange while a network notice stands.
    void ShowNetworkNotice(const char* pTag) override;
    // The screen's help pages, over whatever else is open.
    void OpenHelp();
    // On the player's first visit the help pages open by themselves, once; the options file
    // remembers it.
    void ShowFirstVisitHelp();

    CDDDialogList m_DialogQueue;
    CUnitGroupInfo m_aUnitGroupInfo[CTctcInfo::ARMY_COUNT];
    bool m_bAttackTimeByEnemy = false;
    int32_t m_nWeatherAtEntry = 0;
    // The tag of the last message shown (what the tests read).
    std::string m_strLastMessage;
    // The highest formation id read from the formation set, and the ids read.
    int32_t m_nHighestReadFormationID = 0;
    bool m_bOKPending = false;
    int32_t m_nSelectedSort = SPRITE_SORT_INFANTRY;

protected:
    const SLayout* m_pLayout = &BEXA_LAYOUT;

    // The army the local human player commands (the last local human one, else slot 0).
    int32_t FindOwnArmy() const;
    // The battle's persons from the world armies of the lords; false when the campaign has none.
    bool LoadWorldArmyPersons();
    void CollectGeneralRecords();
    void LoadFormations();
    // The formation the screen opens with.
    int32_t ChooseStartFormation() const;
    void LoadPortraitImages(int32_t nEntry);
    void CreateRosterEntry(int32_t nEntry);
    // The pictures of the portraits' status icons, and the royal-family mark of one portrait.
    void LoadPortraitIconSets();
    // The family mark's sprite id is the base plus the mark's offset.
    void AddFamilyIcon(CDDSprite& portrait, const CPerson& person, int32_t nBase);
    // The tip of the tag shown in the screen's tip bar while the mouse is over the sprite.
    void AddToolTip(CDDSprite* pSprite, const char* pTag);
    void CreatePageAndSortButtons();
    void CreateDetachmentSlots();
    void CreateButtons();
    void CreateAttackTimeButton();
    CDDRolloverCmdBtn* NewScreenButton(int32_t nSet, int32_t nID, const CPoint2i& at);
    void SetButtonLabel(CDDCmdBtn* pButton, int32_t nTextID, const char* pTag, const CPoint2i& offset);
    // The date the weather is read from: the campaign's, else a copy of the record's own.
    CDate* GetWeatherDate();
    // The items won before the battle, then the persons offered as recruits, each in its list
    // dialog queued after whatever the screen opened first.
    void QueueGreetingDialogs();
    void QueueItemsDialog();
    void QueueRecruitDialog();
    void HandleLeftButtonUpHere(const CPoint2i& ptMouse);
    void HandleKeyDown(WPARAM wParam);
    void HandleKeyUp(WPARAM wParam);
    void HandleRightButtonDown(const CPoint2i& ptMouse);
    bool IsFormationLocked() const;
};
