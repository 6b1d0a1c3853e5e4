// The battle preparation screen (mode 5), the part every edition shares: its copy of the tactics
// record, the battle map, the player's formation set and working army formation, the roster of
// generals and the 20 division slots; placing, picking up and automatically deploying generals,
// the on-map handles that turn, move and re-form a division, the computer's deployment of the
// armies it plays, and the hand-over of the battle set-up to the 3-D battle (mode 4).
//
// The editions build the screen (Init and the layout hooks) on top of it.
#pragma once

#include "divisions/ArmyFormation.h"
#include "divisions/FormationSet.h"
#include "foundation/Rect2i.h"
#include "persons/PersonList.h"
#include "preparation/DeploymentOrigin.h"
#include "preparation/TctcInfo.h"
#include "preparation/TctcNetworkExchange.h"
#include "shell/DDMode.h"

#include <memory>
#include <string>

class CArmyInfo;
class CBattleInfo;
class CBattlefield;
class CDDCmdBtn;
class CDDSprite;
class CPerson;

// One division slot: its marker on the map preview, the portrait of the general placed in it, its
// rectangle on the screen, its own number and the placed general's person id.
struct CDivisionSlotEntry
{
    CDDSprite* m_pIconSprite = nullptr;
    CDDSprite* m_pPortraitSprite = nullptr;
    CRect2i m_Rect;
    int32_t m_nIndex = -1;
    int32_t m_nPersonID = -1;
};

// One general of the roster: his portrait in the roster and the portrait that follows the mouse
// (and stands on the map once placed), the person, his home point and his state: 0 in the roster,
// 1 dragged, s + 2 placed in division slot s.
struct CGeneralEntry
{
    CDDSprite* m_pRosterSprite = nullptr;
    CDDSprite* m_pDragSprite = nullptr;
    CPerson* m_pPerson = nullptr;
    int32_t m_nReserved = 0;
    CPoint2i m_ptHome{-1000, -1000};
    int32_t m_nState = 0;
};

// The four handles shown below the selected division on the map preview.
struct CMapWidget
{
    CDDSprite* m_pRotate = nullptr;
    CDDSprite* m_pMove = nullptr;
    CDDSprite* m_pPrevious = nullptr;
    CDDSprite* m_pNext = nullptr;
    CPoint2i m_ptAt{-1000, -1000};
    CDivisionSlotEntry* m_pSlot = nullptr;
};

class CDDModeTctc : public CDDMode
{
public:
    static constexpr int32_t SLOT_COUNT = 20;
    static constexpr int32_t FORMATION_SLOTS = CArmyFormation::SLOT_COUNT;
    static constexpr int32_t ROSTER_SIZE = 24;
    static constexpr int32_t ROSTER_PAGE = 11;
    static constexpr int32_t DOTS_PER_SLOT = 80;
    static constexpr int32_t MAX_DETACHMENTS = 3;
    // The state of a roster entry placed in slot s is s + STATE_PLACED.
    static constexpr int32_t STATE_ROSTER = 0;
    static constexpr int32_t STATE_DRAGGED = 1;
    static constexpr int32_t STATE_PLACED = 2;
    // The detachment slots.
    static constexpr int32_t FIRST_LEFT_STRIKE = 12;
    static constexpr int32_t FIRST_RIGHT_STRIKE = 15;
    static constexpr int32_t LEFT_DELAY = 18;
    static constexpr int32_t RIGHT_DELAY = 19;
    // Sprite ids the base relies on.
    static constexpr int32_t SPRITE_DELETE_FORMATION = 1;
    static constexpr int32_t SPRITE_AUTO_DEPLOY = 9;
    static constexpr int32_t SPRITE_MAP_PREVIEW = 19;
    static constexpr int32_t SPRITE_FIRST_PORTRAIT = 72;
    static constexpr int32_t SPRITE_LAST_PORTRAIT = 96;
    static constexpr int32_t SPRITE_MOVE_HANDLE = 119;
    static constexpr int32_t SPRITE_ROTATE_HANDLE = 120;
    static constexpr int32_t SPRITE_PREVIOUS_HANDLE = 121;
    static constexpr int32_t SPRITE_NEXT_HANDLE = 122;
    static constexpr int32_t TEXT_FORMATION_DESCRIPTION = 4;
    static constexpr int32_t SET_REWARD_BADGE = 2110;
    static constexpr int32_t SPRITE_FIRST_REWARD_BADGE = 204195;
    // File ids of the formation sets.
    static constexpr int32_t FILE_DEFAULT_FORMATIONS = 3725;
    static constexpr int32_t FILE_CURRENT_FORMATIONS = 3726;
    static constexpr int32_t FILE_DATABASE_FORMATIONS = 3727;
    static constexpr int32_t FILE_TACTICS_AUTOSAVE = 10152;
    // The highest formation id of an army whose database has no army formation.
    static constexpr int32_t DEFAULT_HIGHEST_FORMATION_ID = 10500;

    explicit CDDModeTctc(CDDInterModeData* pRecord);
    ~CDDModeTctc() override;

    // CDDMode
    void SignalModeChange(int32_t nMode) override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void Release() override;

    // The hooks, in their order.
    virtual void FillBattleArmyInfo(int32_t nArmy, CBattleInfo& info);
    virtual void FillBattleInfoFormations(CBattleInfo& info);
    virtual CPoint2i GetGeneralEntryPosition(int32_t nEntry) = 0;
    virtual void SelectArmyFormation(int32_t nFormationID);
    virtual void CreateDivisionSlots() = 0;
    virtual void CreateInterface() = 0;
    virtual void CreateScene() = 0;
    virtual void LoadArmySetup() = 0;
    virtual void OpenPersonalInfo(CPerson* pPerson) = 0;
    virtual std::u16string GetFormationDescription(int32_t nFormationID) = 0;
    virtual void UpdatePortraitIcons(CDDSprite* pPortrait, int32_t nEntry, CPerson* pPerson, bool bFlag) = 0;
    virtual CPoint2i ComputeDeploymentPosition(const CPoint2i& ptMouse, bool* pbFlag) = 0;
    virtual void UpdateButtonHover(const CPoint2i& ptMouse);
    virtual CPoint2i GetDivisionPosition(int32_t nSlot) = 0;

    // The hand-over (DDModeTctcHandOver.cpp): the battle set-up of the record and the deployment,
    // then given to the battle with the battlefield and the campaign.
    std::unique_ptr<CBattleInfo> BuildBattleSetup();
    // Without the battlefield the battle loads the map itself.
    void HandSetupToBattle(std::unique_ptr<CBattleInfo> pInfo, bool bWithBattlefield = true);
    void FillBattleInfoFromRecord(CBattleInfo& info);
    void FillArmies(CBattleInfo& info);
    // The persons who lead the set-up's divisions: the roster's, or, with a list, that list's, which
    // the armies then own.
    void AddBattlePersons(CBattleInfo& info, CPersonList* pFrom = nullptr);
    CPoint2i GetDeploymentOrigin(int32_t nEdge, const COrientation& facing, bool bNotSlot1) const;
    // Where the army of the slot stands: the start line of its edge and facing, or, for a holder of
    // the castle (an odd slot on a castle map), the middle of the castle's walls.
    CPoint2i GetArmyOrigin(int32_t nArmy) const;

    // Deployment editing (DDModeTctcDeployment.cpp).
    void AssignGeneralToSlot(int32_t nEntry, int32_t nSlot);
    void SelectSlotOnMap(int32_t nSlot);
    void CreateMapWidget();
    void RaiseNearestSlot(const CPoint2i& ptMouse);
    int32_t GetSlotAtPoint(const CPoint2i& point) const;
    int32_t CountAssignedGenerals() const;
    int32_t GetDivisionLimit(int32_t nArmy) const;
    bool IsLeftStrikeAllowed(int32_t nArmy) const;
    bool IsLeftDelayAllowed(int32_t nArmy) const;
    bool IsRightStrikeAllowed(int32_t nArmy) const;
    bool IsRightDelayAllowed(int32_t nArmy) const;
    void ShowGeneralPage(bool bShow);
    // The reward stars of a roster portrait: a hidden badge (image set 2110, when the edition
    // loaded it) whose cell shows at most five stars.
    void SetRewardBadge(CDDSprite* pPortrait, int32_t nEntry, const CPerson* pPerson);
    void DimSprite(CDDSprite* pSprite);
    void ShowIndependentChildren(bool bShow, CDDSprite* pSprite);
    std::string GetTerrainPicturePath() const;
    static void CopyArmyFormation(CArmyFormation& target, const CArmyFormation& source);
    // Places the listed roster entries below the division limit into the free slots (sprite 9).
    void AutoDeploy();
    // A click that picks up a roster general or a placed one, or works a handle.
    void PickUp(const CPoint2i& ptMouse);
    // The confirmed deletion of the current custom formation.
    void DeleteCurrentFormation();
    // The file of the player's custom formations for the own army's civilization; empty where the
    // catalogue names none.
    std::string GetCustomFormationPath() const;
    // Rewrites the player's custom formation list when he has one (or, with bCreate, always).
    void SaveCustomFormations(bool bCreate = false);
    // The player's custom formations join the formation set, each after the one it came from.
    void LoadCustomFormations();

    // The computer's deployment (DDModeTctcComputer.cpp).
    int32_t ChooseComputerFormation(int32_t nMapNumber, int32_t nUnused, CPerson* pLord, int32_t nCivilization,
                                    int32_t nArmy);
    static DWORD GetCivilizationMask(int32_t nCivilization);
    void FillDivisions(int32_t nArmy, CBattleInfo& info, bool bBexa);
    void FillDivisionsBexa(int32_t nArmy, int32_t nNationID, CPerson* pCommander, CPersonList& candidates,
                           const CArmyFormation& formation, int32_t nStrikeLeft, int32_t nDelayLeft, int32_t nUnused,
                           CBattleInfo& info);

    // The network battle's exchange with the other players' screens (DDModeTctcNetwork.cpp).
    HRESULT HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID dpnidPlayer) override;
    // The player confirmed his deployment: it goes to the other players, and the screen waits.
    void SubmitNetworkDeployment();
    // Everything came: the remote armies and the host's seeds into the set-up, then the battle.
    void MultiplaySwitchToBattleMode();
    void TakeOverRemoteArmies(CBattleInfo& setup);
    CMultiPlayerInfo* FindPlayerBySlot(int32_t nSlot);
    CMultiPlayerInfo* FindHostPlayer();
    void SendBattleInfo(CBattleInfo* pSetup);
    void SendFormationSet();
    // The messages the network queued, handled on the main thread.
    void ProcessParkedMessage();
    // The network part of a frame: the queue, a partner's leaving, the wait.
    void RunNetworkFrame();
    // The generals of a network battle: every army's, from the lobby's person file.
    void LoadNetworkPersons();
    // A notice of the network game on the screen; the editions show it in their message box.
    virtual void ShowNetworkNotice(const char* pTag);
    bool IsNetworkGame() const { return m_pExchange != nullptr; }

    // What the tests and the editions read.
    CTctcInfo& GetTctcInfo() { return m_TctcInfo; }
    CBattlefield* GetBattlefield() const { return m_pBattlefield; }
    bool HasSetup() const { return m_bHasSetup; }

    int32_t m_nInitBehaviourMode = 0;
    int32_t m_nAttackTimeChoice = 0;
    CUIntMap m_mapEditionValues;
    int32_t m_nDetachmentCount = 0;
    int32_t m_nOwnArmy = 0;
    CTctcInfo m_TctcInfo;
    CArmyFormation m_ArmyFormation{-1};
    CBattlefield* m_pBattlefield = nullptr;
    CPersonList m_lstGenerals;
    CPersonList m_lstBattlePersons;
    CFormationSet m_FormationSet;
    CMapWidget* m_pMapWidget = nullptr;
    bool m_bComputerDeploysOwnArmy = false;
    CDivisionSlotEntry m_aDivisionSlots[SLOT_COUNT];
    CGeneralEntry m_aGeneralEntries[ROSTER_SIZE];
    bool m_bMovingDivision = false;
    bool m_bNextFormationRequested = false;
    bool m_bPrevFormationRequested = false;
    bool m_bFormationModified = false;
    bool m_bMapWidgetShown = false;
    int32_t m_nProfileNumber = 1;
    CArmyFormationList m_lstCustomFormations{false};
    CDDCmdBtn* m_pOKButton = nullptr;
    CDDCmdBtn* m_pLeaveButton = nullptr;
    CDDCmdBtn* m_pReplayButton = nullptr;
    char m_szReplayName[260] = {};
    int32_t m_nDraggedGeneral = -1;
    CDDSprite* m_aUnitDots[FORMATION_SLOTS][DOTS_PER_SLOT] = {};
    bool m_bUseDefaultFormations = true;
    bool m_bOpponentLeft = false;
    bool m_bInputFrozen = false;
    int32_t m_nHoverSpriteID = -1;
    int32_t m_nRosterFirst = -1;
    int32_t m_nGeneralCount = 0;
    CFormationSet m_LearnedFormationSet;
    std::unique_ptr<CTctcNetworkExchange> m_pExchange;
    // The player's confirmed set-up, waiting for the other players'.
    std::unique_ptr<CBattleInfo> m_pNetworkSetup;
    // A partner left: the notice is shown and its closing leads to the main menu.
    bool m_bNetworkAborted = false;

protected:
    // The screen entered without a set-up says so and goes back where it came from.
    void RefuseWithoutSetup();
    // The battlefield of the record, loaded when the giver did not.
    void PrepareBattlefield();
    SDeploymentMap GetDeploymentMap() const;
    // The side options of the battle map that the army's facing selects.
    int32_t GetSideOptionIndex(int32_t nArmy) const;
    bool IsSideFlagSet(int32_t nArmy, int32_t nFlag) const;
    // Takes the general of a placed portrait back to the hand (no handles shown).
    bool PickUpPlacedGeneral(const CPoint2i& ptMouse);
    bool PickUpRosterGeneral(const CPoint2i& ptMouse);
    void WorkHandle(CDDSprite* pHit);
    void MoveDivision(const CPoint2i& ptMouse);
    void UpdateHover(const CPoint2i& ptMouse);
    void SetSlotDotsState(int32_t nSlot, int32_t nState);
    void DrawFormationSlot(int32_t nSlot, const CPoint2i& origin, const COrientation& facing, float fSpacing,
                           float fScale, const CPoint2i& picture);
    CPerson* FindGeneral(int32_t nPersonID) const;
    void HandleLeftButtonUp(const CPoint2i& ptMouse);

    // The record came with the mode change (or the editions' fixtures).
    bool m_bHasSetup = false;
    // The mode the screen came from, where it returns without a set-up.
    int32_t m_nPreviousMode = 0;
    // The roster persons this screen owns (network games and quick battles whose persons come from
    // no campaign).
    bool m_bOwnsGenerals = false;

private:
    // Computer deployment steps.
    void PlaceStrikeDetachments(int32_t nArmy, CArmyInfo& army, CPersonList& candidates, int32_t& nStrikeLeft,
                                int32_t& nPlaced);
    void PlaceDelayDetachments(int32_t nArmy, CArmyInfo& army, CPersonList& candidates, int32_t& nDelayLeft,
                               int32_t& nPlaced);
    void FillByUnitType(CArmyInfo& army, CPersonList& candidates, const CArmyFormation& formation, int32_t nCount);
    void FillByOrder(CArmyInfo& army, CPersonList& candidates, const CArmyFormation& formation, int32_t nCount);
};
