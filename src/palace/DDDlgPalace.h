// The palace: the full-screen dialog in which the player governs his nation, opened over the world
// map by the P key or the strip's palace button. Seven tab buttons along the bottom choose what the
// action panel shows; the realm's map stays above them. Every panel is built once when the palace
// opens and is only shown, hidden, moved and refilled afterwards. An action that changes the
// campaign is first put to the player in a child dialog; when that closes, HandleDialogClosing
// carries it out through the campaign model's own operations and refreshes the panels.
//
// The class is split over the files of this folder: DDDlgPalace.cpp (life and tabs),
// DDDlgPalaceInput.cpp (keys, clicks, tab order, scrolling), DDDlgPalaceLayout.cpp (the frame and the
// per-frame update), DDDlgPalaceMap.cpp (the map panel and the overview's panels),
// DDDlgPalaceRows.cpp (the person rows), DDDlgPalaceSelection.cpp (picking rows and castles),
// DDDlgPalaceHover.cpp (hover and dragging), DDDlgPalaceOutcomes.cpp (the answers of the child
// dialogs) and DDDlgPalaceMarriage.cpp (the couple's markers and the empty confirmed operations).
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "persons/PersonList.h"
#include "ui/DDDialog.h"

#include <deque>
#include <vector>

class CCampaignData;
class CCastle;
class CDDModeWrld;
class CNation;
class CPerson;
class CWorldArmy;

// The palace's tab and button ids; each is the sprite id of its button where one is built.
constexpr int32_t PALACE_TAB_MAIN = 7706599;
constexpr int32_t PALACE_TAB_CITY_TRANSFER = 7706600;
constexpr int32_t PALACE_TAB_MARRIAGE = 7706601;
constexpr int32_t PALACE_TAB_NINJA = 7706602;
constexpr int32_t PALACE_TAB_CITIES = 7706603;
constexpr int32_t PALACE_TAB_SPECIAL_ITEMS = 7706604;
constexpr int32_t PALACE_TAB_TREATIES = 7706605;
constexpr int32_t PALACE_TAB_VISIT_EMPEROR = 7706606;
constexpr int32_t PALACE_TAB_DIPLOMACY = 7706607;
constexpr int32_t PALACE_TAB_RANKING = 7706608;
constexpr int32_t PALACE_TAB_TECH_TREE = 7706609;
constexpr int32_t PALACE_TAB_NATIONS = 7706610;
constexpr int32_t PALACE_TAB_NINJA_CASTLES = 12;
constexpr int32_t PALACE_TAB_GOVERNMENT = 13;
constexpr int32_t PALACE_BTN_RETURN = 15;

class CDDDlgPalace : public CDDDialog
{
public:
    // The world map recognises its open palace by this dialog kind.
    static constexpr int32_t DIALOG_KIND = 22;
    // The kinds of the child dialogs whose closing the palace reads.
    static constexpr int32_t KIND_CONFIRM = 2;
    static constexpr int32_t KIND_HELP = 56;
    // The ids of the confirmations the palace opens (and the empty confirmed operations).
    static constexpr int32_t CONFIRM_CITY_TRANSFER = 3026;
    static constexpr int32_t CONFIRM_MARRIAGE = 3117;
    static constexpr int32_t CONFIRM_NOTHING_FIRST = 5138;
    static constexpr int32_t CONFIRM_NOTHING_LAST = 5140;
    // Sprites of the frame.
    static constexpr int32_t ACTION_PANEL_SPRITE = 9714864;
    static constexpr int32_t INFO_POPUP_SPRITE = 9714828;
    static constexpr int32_t BIG_FLAG_SPRITE = 10117581;
    static constexpr int32_t ADVISOR_BUTTON = 10117582;
    static constexpr int32_t TRANSFER_BUTTON = 10117583;
    static constexpr int32_t LIST_UP_ARROW = 254052;
    static constexpr int32_t LIST_DOWN_ARROW = 254053;
    // The map panel: its picture, the view buttons and the per-castle sprites (+ castle id).
    static constexpr int32_t MAP_SPRITE = 9714865;
    static constexpr int32_t MAP_VIEW_NATION_BUTTON = 22;
    static constexpr int32_t MAP_VIEW_CITY_BUTTON = 23;
    static constexpr int32_t MAP_VIEW_ARMIES_BUTTON = 25;
    static constexpr int32_t CASTLE_FLAG_BASE = 305059;
    static constexpr int32_t CASTLE_RING_BASE = 305560;
    static constexpr int32_t ARMY_ICON_BASE = 1563697;
    static constexpr int32_t OBJECT_RANGE = 501;
    static constexpr int32_t ARMY_RANGE = 1501;
    // The person rows (+ person id): the row slot and the portrait that a drag carries.
    static constexpr int32_t PERSON_ROW_BASE = 4047;
    static constexpr int32_t PERSON_RANGE = 50001;
    static constexpr int32_t DRAG_PORTRAIT_BASE = 356563;
    static constexpr int32_t LARGE_PORTRAIT_BASE = 1212143;
    static constexpr int32_t LARGE_PORTRAIT_LAST = 1512666;
    static constexpr int32_t MINI_PORTRAIT_BASE = 306562;
    static constexpr int32_t MINI_PORTRAIT_LAST = 710077;
    // The couple's markers of the marriage widgets (+ person id).
    static constexpr int32_t FAMILY_CELL_BASE = 104049;
    static constexpr int32_t SPOUSE_MARKER_BASE = 1111590;
    static constexpr int32_t SPOUSE_NAME_BASE = 1522265;
    static constexpr int32_t PROSPECT_BUTTON_BASE = 8914795;
    static constexpr int32_t PROSPECT_NAME_BASE = 2831995;
    static constexpr int32_t PROSPECT_PORTRAIT_BASE = 1061589;
    static constexpr int32_t HIDDEN_MINI_PORTRAIT_BASE = 610074;
    static constexpr int32_t MARRIAGE_PANEL_SPRITE = 8914789;
    // The portrait image sets (+ person id) of the three sizes.
    static constexpr int32_t TINY_PORTRAIT_SET_BASE = 36;
    static constexpr int32_t MINI_PORTRAIT_SET_BASE = 50037;
    // Players information: the nation's name and its five figures.
    static constexpr int32_t INFO_NATION_NAME_TEXT = 3432036;
    static constexpr int32_t INFO_FIRST_VALUE_TEXT = 3432030;
    static constexpr int32_t INFO_FIRST_LABEL_TEXT = 3432021;
    // Rows shown at once by a person list, and where the map panel lies on the screen.
    static constexpr int32_t LIST_PAGE_ROWS = 12;
    static constexpr int32_t DRAG_DEPTH = 32766;
    static const CRect2i MAP_RECT;

    // Opens for the world map's player nation; the owner holds the campaign.
    CDDDlgPalace(const CPoint2i& position, CDDModeWrld* pOwner);
    ~CDDDlgPalace() override;

    HRESULT Init() override;
    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The tab model. The current tab is the first button that shows its pressed look, -1 none.
    int32_t GetCurrentTab() const;
    void LeaveCurrentTab(bool bAlsoGovernmentArmies, bool bReleaseButton);
    // Runs the tab's enter operation; its result goes to the tab's button-down handler.
    bool EnterTab(int32_t nTab);
    bool EnterMainTab();
    bool EnterEmptyTab(int32_t nTab);
    void UpdatePlayersInfo();
    void RefreshCurrentTab(int32_t nUnused1, int32_t nUnused2);
    void OnWorldArmyRemoved(CWorldArmy* pArmy);

    // Input (DDDlgPalaceInput.cpp).
    void OnLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    int32_t OnLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void OnKeyDown(WPARAM wParam);
    void OnKeyUp(WPARAM wParam);
    void SelectNextTab();
    void SelectPreviousTab();
    void ScrollListUp(int32_t nRows);
    void ScrollListDown(int32_t nRows);
    void NextPage();
    void PreviousPage();

    // The frame and the per-frame update (DDDlgPalaceLayout.cpp).
    void InitImagesAndSprites();
    void FadeInfoPopup();
    // Queues a dialog to open once no child dialog is open; the palace owns it until then.
    void QueueDialog(CDDDialog* pDialog) { m_lstPendingDialogs.push_back(pDialog); }
    void ShowRankingPanel(bool bShow);

    // The map panel and the overview (DDDlgPalaceMap.cpp).
    CPoint2i WorldToMapPoint(const CPoint2i& worldPoint) const;
    void InitMapImagesAndSprites();
    void InitPlayersInfoPanel();
    void ShowTabPanels(bool bShow, bool bRefresh);
    void ShowPlayersInfo(bool bShow);
    void SetMapViewNation();
    void SetMapViewCity();
    void SetMapViewArmies();
    void OnMainTabLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void OnMainTabLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

    // The person rows (DDDlgPalaceRows.cpp).
    void RefreshPersonList(int32_t nSortOrder);
    void ShowPersonnelPanel(bool bShow);
    void UpdatePersonRows(bool bShow);
    CDDSprite* GetPersonRow(const CPerson& person);
    CDDImageSet* GetPortraitSet(CPerson& person, int32_t nBase, const char* pSize);
    // The castle whose persons the list shows, or the nation's: the scope the map view chooses.
    void CollectScopePersons(CPersonList& out) const;

    // Selection (DDDlgPalaceSelection.cpp).
    void HandleListAndMapClick(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bHandled,
                               bool bAllowDeselect);
    bool ClampListScrollPositions();
    void PickPersonRow(CPerson& person, bool bMultiple);
    void ClearSelection();
    bool IsRowSelected(int32_t nRow) const;

    // Hover and dragging (DDDlgPalaceHover.cpp).
    void OnMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void DragPersonPortraits(const CPoint2i& point);
    void MoveDraggedSprite(CDDSprite* pSprite, const CPoint2i& point);
    void UpdateHoverChildren();
    void HoverCastleAtPoint(const CPoint2i& point);
    // Puts the dragged portrait back under its row and forgets it.
    void DropDraggedSprite();

    // The answers of the child dialogs (DDDlgPalaceOutcomes.cpp).
    void OpenTransferConfirmation(int32_t nCastleID);
    void OpenMarriageConfirmation(int32_t nAskedID, int32_t nProposerID);
    void CarryOutCityTransfer();
    void CarryOutMarriage();
    void ShowResultPicture(const std::vector<const char*>& textTags);
    void HideTempSprites();

    // The marriage widgets (DDDlgPalaceMarriage.cpp).
    // The partner's tiny portrait beside each of the couple's rows (or taken away).
    void ShowSpousePortraits(CPerson* pPerson, CPerson* pSpouse, bool bRemove);
    // The person's button of the marriage page, laid out downwards from the position.
    void AddMarriageProspectButton(CPerson* pPerson, CPoint2i& position);
    void PrepareMiniPortrait(CPerson* pPerson);
    void DimPersonRowCells(const CPerson* pPerson);
    void RemovePersonRowCells(int32_t nPersonID);
    int32_t ConfirmedNothingFirst(CPerson* pPerson, int32_t nUnused, int32_t nValue, CCastle* pCastle);
    int32_t ConfirmedNothingSecond(CPerson* pPerson, bool bFlag, int32_t nFirst, int32_t nValue, CCastle* pCastle);
    int32_t ConfirmedNothingThird(CPerson* pPerson, int32_t nValue, int32_t nFirst, int32_t nSecond, int32_t nJob,
                                  CCastle* pCastle);

    CCampaignData* GetCampaign() const;

    // The cities tab, its city table and the governors (PalaceCities.cpp, PalaceGovernors.cpp).
    static constexpr int32_t CITY_ROW_BASE = 1538;
    static constexpr int32_t CITY_OK_BUTTON = TRANSFER_BUTTON;
    static constexpr int32_t CONFIRM_ASSIGN_GOVERNOR = 3167;
    static constexpr int32_t CONFIRM_ASSIGN_GOVERNOR_RULER = 3168;
    static constexpr int32_t WARN_GOVERNOR_CHANGE = 5135;
    static constexpr int32_t RESULT_CLOSES_PALACE = 2928;
    bool EnterCitiesTab();
    void OnCitiesTabLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void OnCitiesTabLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void InitCityTablePanel();
    void ShowCityTable(bool bShow);
    void RefreshCityList(int32_t nSortOrder);
    void HandleCityTableButtonUp(const CPoint2i& point);
    // The castle a point on the table or the map names: its row, its flag; null for none.
    CCastle* FindCastleAtPoint(const CPoint2i& point) const;
    void DropPersonsOnCity(const CPoint2i& point);
    void DropPersonOnCityAsGovernor(const CPoint2i& point);
    // The refusals, else the question whether the person shall govern the castle.
    void AskToAssignGovernor(CPerson* pPerson, CCastle* pCastle, bool bFromDrop);
    int32_t GetGovernorTransferCost(const CPerson* pPerson, const CCastle* pFrom, const CCastle* pTo) const;
    // Warns of a risky move and stops (0), else carries it out and reports it (the model's result).
    int32_t ChangeGovernor(CCastle* pCastle, CPerson* pPerson, bool bWarnNew, bool bWarnOld, int32_t nJob,
                           CCastle* pSource, int32_t nCost);
    void CarryOutGovernorAssignment();
    // A picture with one text: shown now, or queued (first or last) when a dialog is open.
    void ShowPictureMessage(const char* pTag, int32_t nID, bool bFirst);
    // The closing of the dialogs of the cities, learning, marriage and missions tabs; false when
    // the dialog is none of theirs.
    bool HandleGoverningDialogClosing(CDDDialog* pChild);
    void ShowGoverningPanels(bool bShow);

    // The technology tree (PalaceTechTree.cpp).
    static constexpr int32_t TECH_BUTTON_BASE = 9717487;
    static constexpr int32_t TECH_BACKGROUND_SPRITE = 9714875;
    static constexpr int32_t TECH_POINTS_TEXT = 3832700;
    // The ability bit whose question has the id, -1 for none.
    static int32_t GetTechBitOfConfirmation(int32_t nID);
    bool EnterTechTreeTab();
    void InitTechTreePanel();
    void ShowTechTreePanel(bool bShow);
    void UpdateTechTreeButtons(DWORD dwFlags);
    void UpdateTechPointsText();
    void OnTechTreeLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void OnTechTreeLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void CarryOutTechLearning(int32_t nID, bool bYes);

    // The marriage tab (PalaceMarriageTab.cpp).
    static constexpr int32_t MARRIAGE_ROW_BASE = 9717517;
    static constexpr int32_t MARRIAGE_OK_BUTTON = 10067527;
    bool EnterMarriageTab();
    void InitMarriagePanel();
    void ShowMarriagePanel(bool bShow);
    void RebuildMarriageCandidates(int32_t nSortKey);
    void UpdateMarriageCandidateRows(bool bShow);
    void MarriageLeftButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void MarriageLeftButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void DropOnMarriageCandidate(const CPoint2i& point);
    // The refusals of a match, else the marriage question.
    void CheckMarriageMatch(CPerson* pSuitor, CPerson* pCandidate);

    // The covert missions: an agent dropped on another nation's castle or army (PalaceCovertMissions.cpp).
    static constexpr int32_t MENU_CASTLE_MISSION = 3054;
    static constexpr int32_t MENU_ARMY_MISSION = 3061;
    // True when the dragged portrait is an agent's and the drop asked for a mission or refused it.
    bool DropAgentOnTarget(const CPoint2i& point);
    void CarryOutCovertMission(CDDDialog* pMenu);

    // The overlays and views of the map panel.
    int32_t m_nRelationsNationID = -1;
    int32_t m_nListScrollPos = 0;
    int32_t m_nCityListScrollPos = 0;
    // Row positions (in m_PersonList) and ids of the selected persons.
    std::vector<int32_t> m_lstSelectedRows;
    std::vector<int32_t> m_lstSelectedPersonIDs;
    std::vector<int32_t> m_lstSelectedCityRows;
    std::vector<int32_t> m_lstPickedCastleIDs;
    int32_t m_nMapViewMode = 0;
    CDDModeWrld* m_pModeWrld = nullptr;
    CNation* m_pPlayerNation = nullptr;
    CCastle* m_pCapital = nullptr;
    int32_t m_nSelectedCastleID = -1;
    int32_t m_nSelectedNationID = -1;
    int32_t m_nHighlightedCastleID = -1;
    std::vector<int32_t> m_lstSelectedArmyIDs;
    int32_t m_nArmyCastleID = -1;
    CDDSprite* m_pDraggedSprite = nullptr;
    int32_t m_nSelectedArmyID = -1;
    CPersonList m_lstTransferPersons;
    std::vector<int32_t> m_lstTempSpriteIDs;
    int32_t m_nDraggedSpriteDepth = -1;
    CPoint2i m_ptDragStart = CPoint2i(NO_DRAG, NO_DRAG);
    int32_t m_nPressedRowID = -1;
    bool m_bPickRemoves = false;
    int32_t m_nHoverGroupSpriteID = -1;
    int32_t m_nPersonSortOrder = 0;
    int32_t m_nCastleSortOrder = 0;
    std::deque<CDDDialog*> m_lstPendingDialogs; // owned until opened
    int32_t m_nSpreadSheetPage = -1;
    int32_t m_nCityTablePage = -1;
    bool m_bInfoPopupShown = false;
    // The persons the current tab lists (a view: the campaign owns them).
    CPersonList m_PersonList;
    int32_t m_nPendingPersonID = -1;
    bool m_bShiftDown = false;
    int32_t m_nGovernmentPage = 0;
    // What the open confirmation is about: the asked and the proposing person of a marriage.
    int32_t m_nParam1 = -1;
    int32_t m_nParam2 = -1;

    static constexpr int32_t NO_DRAG = -1000;

    // The cities tab: the listed castles in table order and the chosen one's row.
    std::vector<int32_t> m_lstListedCastleIDs;
    int32_t m_nPendingCastleID = -1;
    // The governor move waiting for the player's answer to its question or warning.
    struct SGovernorMove
    {
        int32_t nCastleID = -1;
        int32_t nPersonID = -1;
        int32_t nJob = 0;
        int32_t nSourceCastleID = -1;
        int32_t nCost = -1;
        bool bWarnNew = true;
        bool bWarnOld = true;
    };
    SGovernorMove m_GovernorMove;
    // The marriage tab: the candidates of the chosen nation, the chosen one, the first row in view.
    CPersonList m_lstMarriageList;
    int32_t m_nMarriageCandidateID = -1;
    int32_t m_nMarriageScrollPos = 0;
    int32_t m_nMarriageNationID = -1;
    // The mission an open menu is about: the agent and the target castle or army.
    int32_t m_nMissionAgentID = -1;
    int32_t m_nMissionTargetID = -1;

private:
    // The first-visit help page of the palace or of a tab, once each.
    void ShowFirstVisitHelp(int32_t nHelpType);
    void ShowCastleSprites(bool bShow);
    void ShowMapButtons(bool bShow);
    void ShowListArrows(bool bShow);
    void PaintPersonRow(CDDSprite& row, CPerson& person, int32_t nRow);
};
