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
// dialogs) and DDDlgPalaceMarriage.cpp (the couple's markers and the empty confirmed operations);
// the tabs have files of their own (Palace*.cpp).
#pragma once

#include "campaign/TreatyOptionRequest.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "nations/NationList.h"
#include "palace/PalaceTradeRoutes.h"
#include "persons/PersonList.h"
#include "persons/SpecialItemList.h"
#include "ui/DDDialog.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCampaignData;
class CCastle;
class CDDDlgConfirm;
class CDDDlgMessageWithOptions;
class CJob;
class CPalaceMapOverlay;
class CDDModeWrld;
class CNation;
class CWrldNegotiationAnswer;
class CPerson;
class CSpecialItem;
class CTextBlock;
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
// The court ranking's rows (+ rank index 0..48).
constexpr int32_t PALACE_TAB_RANKING_ROW_BASE = 10067531;

class CDDDlgPalace : public CDDDialog
{
public:
    // The world map recognises its open palace by this dialog kind.
    static constexpr int32_t DIALOG_KIND = 22;
    // The kinds of the child dialogs whose closing the palace reads.
    static constexpr int32_t KIND_CONFIRM = 2;
    static constexpr int32_t KIND_HELP = 56;
    // The ids of the confirmations the palace opens (and the empty confirmed operations).
    static constexpr int32_t DLG_ID_CITY_TRANSFER = 3026;
    static constexpr int32_t CONFIRM_MARRIAGE = 3117;
    static constexpr int32_t CONFIRM_NOTHING_FIRST = 5138;
    static constexpr int32_t CONFIRM_NOTHING_LAST = 5140;
    // Sprites of the frame.
    static constexpr int32_t ACTION_PANEL_SPRITE = 9714864;
    static constexpr int32_t INFO_POPUP_SPRITE = 9714828;
    static constexpr int32_t BIG_FLAG_SPRITE = 10117581;
    static constexpr int32_t ADVISOR_BUTTON = 10117582;
    // The advisor (PalaceAdvisor.cpp): his button, and his word on the tab's subject.
    void InitAdvisorButton();
    bool PressAdvisorButton(const CPoint2i& point);
    // True when the release asked him (the release goes no further).
    bool ReleaseAdvisorButton(const CPoint2i& point);
    void AskAdvisor();
    bool ShowAdvisorDialog(CPerson* pAdvisor, const CPoint2i& position, DWORD dwProblems, int32_t nParam,
                           DWORD dwTopic);
    static DWORD GetAdvisorTopic(int32_t nTab);
    static constexpr int32_t TRANSFER_BUTTON = 10117583;
    static constexpr int32_t LIST_UP_ARROW = 254052;
    static constexpr int32_t LIST_DOWN_ARROW = 254053;
    // The map panel: its picture, the view buttons and the per-castle sprites (+ castle id).
    static constexpr int32_t MAP_SPRITE = 9714865;
    static constexpr int32_t MAP_VIEW_NATION_BUTTON = 22;
    static constexpr int32_t MAP_VIEW_CITY_BUTTON = 23;
    static constexpr int32_t MAP_VIEW_ARMIES_BUTTON = 25;
    static constexpr int32_t CASTLE_FLAG_BASE = 305059;
    // The governor's portrait on the map, where one is drawn (+ castle id).
    static constexpr int32_t MAP_GOVERNOR_PORTRAIT_BASE = 710079;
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
    // The tab's sheets drawn again after a page key.
    void ShowTurnedPage();
    // The arrow sprite the scroll keys press on the current tab, -1 for none.
    int32_t GetListArrowOfKeys(bool bUp) const;
    static int32_t GetRowsOfArrowKey();
    bool KeysScrollCityTable() const;

    // The frame and the per-frame update (DDDlgPalaceLayout.cpp).
    void InitImagesAndSprites();
    void FadeInfoPopup();
    // Queues a dialog to open once no child dialog is open; the palace owns it until then.
    void QueueDialog(CDDDialog* pDialog) { m_lstPendingDialogs.push_back(pDialog); }
    // The dialog at once when none is open, else after those waiting.
    void ShowOrQueue(CDDDialog* pDialog)
    {
        if (m_pSubDialog)
            QueueDialog(pDialog);
        else
            SetSubDialog(pDialog);
    }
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
    // A tab that lists the player's own persons starts on them: the nation's view, the list rebuilt
    // from its top, nothing chosen.
    void ListPlayersPersonsAnew();
    void ShowPersonnelPanel(bool bShow);
    void UpdatePersonRows(bool bShow);
    // Whether the person's row is drawn faint on the current tab (not to be picked or dragged).
    bool IsPersonRowDimmed(const CPerson& person) const;
    CDDSprite* GetPersonRow(const CPerson& person);
    CDDImageSet* GetPortraitSet(CPerson& person, int32_t nBase, const char* pSize);
    // The person's portrait in each size, loaded on first use (the default face when his own is
    // missing).
    static constexpr int32_t SMALL_PORTRAIT_SET_BASE = 100038;
    static constexpr int32_t FULL_PORTRAIT_SET_BASE = 150039;
    // The city view's governor portraits on the map, in place of the castle flags.
    CPerson* GetMapGovernor(const CCastle& castle) const;
    CDDImageSet* GetMapGovernorImageSet(CPerson* pPerson);
    void NewMapGovernorPortrait(const CCastle& castle, const CPoint2i& at);
    void ShowMapGovernorPortraits(bool bShow);
    CDDImageSet* GetTinyPortraitImageSet(CPerson& person)
    {
        return GetPortraitSet(person, TINY_PORTRAIT_SET_BASE, "Tiny");
    }
    CDDImageSet* GetMiniPortraitImageSet(CPerson& person)
    {
        return GetPortraitSet(person, MINI_PORTRAIT_SET_BASE, "Mini");
    }
    CDDImageSet* GetSmallPortraitImageSet(CPerson& person)
    {
        return GetPortraitSet(person, SMALL_PORTRAIT_SET_BASE, "Small");
    }
    CDDImageSet* GetPortraitImageSet(CPerson& person) { return GetPortraitSet(person, FULL_PORTRAIT_SET_BASE, ""); }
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
    // A portrait's decorations: stars, job kind, family mark, and a large one's unit grade shown
    // on hover (PalacePortraitDecorations.cpp). The index is the portrait's place in its id range.
    void DecoratePortrait(CDDSprite* pParent, int32_t nIndex, const CPerson& person);
    void DecorateMiniPortrait(CDDSprite* pParent, int32_t nIndex, const CPerson* pPerson);
    // 0 the ruler, 1 his spouse, 2 his child, 3 another of the ruling family; -1 none of them.
    static int32_t GetFamilyMarkKind(const CPerson& person);
    CDDSprite* PlaceDecoration(CDDSprite* pParent, int32_t nID, int32_t nSet, const char* pPath, int32_t nRows,
                               int32_t nColumns, const CPoint2i& at);
    void DecorateWith(CDDSprite* pParent, int32_t nIndex, const CPerson& person, bool bLarge);
    // The person card from a right click on a list row (PalacePersonCard.cpp).
    void OnRButtonDown(LPARAM lParam);
    CPerson* FindPersonRowAt(const CPoint2i& point) const;
    // The person whose portrait (or a mark on it) lies under the point.
    CPerson* FindPortraitPersonAt(const CPoint2i& point) const;
    // The persons his card may page through.
    void CollectCardBrowse(const CPerson& person, CPersonList& browse) const;
    // A card asked for is waiting in the queue or open; it is not dereferenced.
    bool IsPersonCardWaiting() const;
    const CDDDialog* m_pWaitingCard = nullptr;
    bool ShowPersonCard(CPerson& person);

    // The ruler's retirement from his card (PalaceRetirement.cpp): the card with the personnel
    // actions where one is registered, and its closing, which ends the reign on the world map.
    static CDDDialog* NewPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign);
    bool HandleRetirementClosing(CDDDialog* pChild);

    // The dismissal and execution from a person's card (PalacePersonnelOutcomes.cpp): when the
    // card closes the palace's lists drop the person (his row's cells go), a rebel is set up as a
    // ruler of his own, and the result is queued; its closing brings the current tab's lists up
    // to date. The card's person and his spouse are remembered when it opens: the person may be
    // gone when it closes.
    static constexpr int32_t RESULT_FIRED = 4405;
    static constexpr int32_t RESULT_EXECUTED = 4406;
    static constexpr int32_t RESULT_FLED = 4407;
    static constexpr int32_t RESULT_REBELLED = 4408;
    int32_t m_nCardPersonID = -1;
    int32_t m_nCardSpouseID = -1;
    bool HandlePersonnelCardClosing(CDDDialog* pChild);
    bool HandlePersonnelResultClosing(CDDDialog* pChild);
    void RemoveCardPersonFromPanels(int32_t nPersonID);
    // Drops from the person list whoever the campaign no longer holds (an execution frees the
    // person), without reading them.
    void ForgetPersonsGoneFromCampaign();
    void RefreshAfterPersonnelAct(bool bExecution, int32_t nPersonID);
    void QueuePersonnelResult(const char* pTag, int32_t nID);

    void DragPersonPortraits(const CPoint2i& point);
    void MoveDraggedSprite(CDDSprite* pSprite, const CPoint2i& point);
    // The chosen persons' portraits picked up: the first leads, the others fan out behind it.
    void StartPortraitDrag();
    void UpdateHoverChildren();
    void HoverCastleAtPoint(const CPoint2i& point);
    // The castle whose flag or map portrait the sprite is; null for any other sprite.
    const CCastle* FindHoveredCastle(const CDDSprite* pHit) const;
    // Puts the dragged portrait back under its row and forgets it.
    void DropDraggedSprite();

    // The answers of the child dialogs (DDDlgPalaceOutcomes.cpp).
    void OpenTransferConfirmation(int32_t nCastleID);
    void OpenMarriageConfirmation(int32_t nAskedID, int32_t nProposerID);
    void AddTransferDestination(CDDDlgConfirm& question) const;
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
    static constexpr int32_t DLG_ID_ASSIGN_GOVERNOR = 3167;
    static constexpr int32_t DLG_ID_ASSIGN_GOVERNOR_RULER = 3168;
    static constexpr int32_t DLG_ID_GOVERNOR_WARNING = 5135;
    static constexpr int32_t RESULT_CLOSES_PALACE = 2928;
    bool EnterCitiesTab();
    void OnCitiesTabLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void OnCitiesTabLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void InitCityTablePanel();
    void ShowCityTable(bool bShow);
    // The nation's cities in the key's order (0 name, 1 governor, 2 kind, 3 persons, 4 soldiers,
    // 5 buildings, 6 food made, 7-11 troops made, 12 food held, 13-17 troops held), the way the
    // key's flag chooses (set: descending); the key is remembered.
    void RefreshCityList(int32_t nSortOrder);
    void HandleCityTableButtonUp(const CPoint2i& point);
    // The city table's arrows: a page of rows each, while a row is left to show beyond the first.
    static constexpr int32_t PALACE_BTN_CITY_UP = 4045;
    static constexpr int32_t PALACE_BTN_CITY_DOWN = 4046;
    static constexpr int32_t PALACE_BTN_CITY_OK = TRANSFER_BUTTON;
    static constexpr int32_t PALACE_CITY_TABLE_VISIBLE_ROWS = 9;
    static constexpr int32_t CITY_SORT_KEYS = 18;
    void ScrollCityTableUp(int32_t nStep);
    void ScrollCityTableDown(int32_t nStep);
    // The sort key of the heading under the point, -1 for none (the name heading is key 0).
    int32_t FindCityHeadingAt(const CPoint2i& point) const;
    // A release over the heading the press was on flips its key's direction and sorts by it.
    void HandleCityTableHeadingClick(const CPoint2i& point);
    // A press on the city table (overview and cities tab): a row is pressed, the OK button takes its look.
    void OnCityTableLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    // The city table's rows and pages (PalaceCityRows.cpp). A page tab is this base + the page (1-3),
    // a sub-page tab (pages 2 and 3: made in a month, held) this base + the sub-page (1-2).
    static constexpr int32_t CITY_PAGE_TAB_BASE = 7706616;
    static constexpr int32_t CITY_SUBPAGE_TAB_BASE = 7706620;
    void InitCityTableTabs(const CPoint2i& origin);
    void InitCityTableHeadings(const CPoint2i& origin);
    void ShowCityTablePages(bool bShow);
    // A press on a page or sub-page tab turns the table to it; false for any other sprite.
    bool PressCityTablePageTab(int32_t nSpriteID);
    void UpdateCityRows(bool bShow);
    CDDSprite* NewCityRow(const CCastle& castle);
    void NewCityRowCells(const CCastle& castle, int32_t nPage);
    void NewCityRowPage1(const CCastle& castle);
    void NewCityRowPage2(const CCastle& castle);
    void NewCityRowPage3(const CCastle& castle);
    void UpdateCityRowCells(bool bVisible, const CCastle& castle, const CDDSprite& row, int32_t nPage);
    void UpdateCityRowPage1(bool bVisible, const CCastle& castle, const CDDSprite& row);
    void UpdateCityRowPage2(bool bVisible, const CCastle& castle, const CDDSprite& row);
    void UpdateCityRowPage3(bool bVisible, const CCastle& castle, const CDDSprite& row);
    // What the table's column (an index of its columns) tells of the castle; "?" for a foreign one.
    std::u16string GetCityRowValue(const CCastle& castle, int32_t nColumn) const;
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
    // Sends a general to the castle (PalaceGeneralTransfer.cpp): one who might refuse is first put
    // to the player as a warning (and nothing moves); without a warning, or once it is confirmed,
    // the campaign sends him, and he may still refuse and rise. True when he went. Sent to his own
    // castle an official becomes one of its generals (the same warning first); with bToArmy he
    // joins the chosen army instead. A person in another's place is refused: nothing names one.
    static constexpr int32_t DLG_ID_GENERAL_WARNING = 5137;
    bool TransferGeneral(CCastle* pCastle, CPerson* pPerson, CPerson* pReplaced, bool bWarn, bool bToArmy,
                         bool bArmyCommander, bool bNotice);
    // The closing of a general's warning: Yes sends him; false for any other dialog.
    bool HandleTransferWarningClosing(CDDDialog* pChild);
    // The warnings waiting to be answered, each with the move it stopped.
    struct SGeneralMove
    {
        const CDDDialog* pWarning = nullptr;
        int32_t nCastleID = -1;
        int32_t nPersonID = -1;
        bool bNotice = false;
    };
    std::vector<SGeneralMove> m_lstGeneralMoves;
    // A picture with one text: shown now, or queued (first or last) when a dialog is open.
    void ShowPictureMessage(const char* pTag, int32_t nID, bool bFirst);
    // The same picture with a second line under the text naming the person (in the text's font).
    void ShowPictureMessageNaming(const char* pTag, int32_t nID, CPerson& person, bool bFirst);
    void ShowPictureMessageWith(const char* pTag, int32_t nID, CPerson* pNamed, bool bFirst);
    CDDDialog* NewPictureMessage(const char* pTag, int32_t nID, CPerson* pNamed);
    // The news that a person refused a move and rose (PalaceRisingNews.cpp), told in the words of
    // the post he held: dwJob is the post the governor change took him from, or the job he held
    // when sent as a general. Shown before anything queued; its closing ends the palace's session.
    static constexpr int32_t TRANSFER_NOTICE_RESULT = 2945;
    static int32_t GetRisingNewsID(int32_t dwJob, bool bTransfer);
    static bool IsRisingNewsID(int32_t nID);
    void ShowRisingNews(int32_t dwJob, bool bTransfer);
    // The closing of the dialogs of the cities, learning, marriage and missions tabs; false when
    // the dialog is none of theirs.
    bool HandleGoverningDialogClosing(CDDDialog* pChild);
    void ShowGoverningPanels(bool bShow);

    // The assign-governor panel of the cities tab in the Yarv, Dolv and Jusk editions
    // (PalaceGovernorCandidates.cpp): the nation's governor candidates in a sortable, scrolled list
    // (name, city, status), the chosen one's figures beside it. A candidate is dragged onto a city,
    // or chosen with a city and OK; the appointment is the cities tab's. The rows in view where the
    // panel takes the person list's place (the Dolv palace shows fewer, left of the map).
    static constexpr int32_t PALACE_CANDIDATE_VISIBLE_ROWS = 9;
    static constexpr int32_t CANDIDATE_UPPER_PANEL = 9064804;
    static constexpr int32_t CANDIDATE_LOWER_PANEL = 9064805;
    static constexpr int32_t CANDIDATE_SCROLL_UP = 9064806;
    static constexpr int32_t CANDIDATE_SCROLL_DOWN = 9064807;
    static constexpr int32_t CANDIDATE_NAME_HEADING = 9064808;
    static constexpr int32_t CANDIDATE_STATUS_HEADING = 9064810;
    static constexpr int32_t CANDIDATE_ROW_BASE = 9064811;
    static constexpr int32_t CANDIDATE_TINY_PORTRAIT_BASE = 1161591;
    static constexpr int32_t CANDIDATE_CITY_CELL_BASE = 9164813;
    static constexpr int32_t CANDIDATE_STATUS_ICON_BASE = 9664824;
    static constexpr int32_t CANDIDATE_ARRIVAL_CELL_BASE = 9214814;
    static constexpr int32_t CANDIDATE_DRAG_PORTRAIT_BASE = 660075;
    static constexpr int32_t CANDIDATE_DETAILS_PORTRAIT_BASE = 1462665;
    // The status icons' image sets: on his way, with an army, at home.
    static constexpr int32_t CANDIDATE_ICON_ARRIVING = 205731;
    static constexpr int32_t CANDIDATE_ICON_IN_ARMY = 205732;
    static constexpr int32_t CANDIDATE_ICON_IN_CITY = 205733;
    static bool HasAssignGovernorPanel();
    // True where the panel stands in the person list's place (Yarv, Jusk); the Dolv palace keeps
    // the list on the tab and sets the panel beside the map.
    static bool CandidatesTakeThePersonListsPlace();
    static int32_t GetVisibleCandidateRows();
    void InitAssignGovernorPanel();
    void NewGovernorCandidateRows();
    void CollectGovernorCandidates();
    // The candidate's status icon (and the turns until he arrives); the icon's image set.
    int32_t UpdateCandidateStatus(CPerson& person);
    void ShowGovernorCandidateDetails(CPerson& person, bool bShow);
    void UpdateGovernorCandidateRows();
    // A row's cells (portrait, name, city, status, turns) placed on it and shown with it.
    void PlaceGovernorCandidateCells(CPerson& person, const CDDSprite& row, bool bInView);
    void LayoutGovernorCandidateRows();
    // Key 0 name, 1 city, 2 status, in the key's direction.
    void SortGovernorCandidates(int32_t nKey);
    void HandleCandidateHeadingClick(const CPoint2i& point);
    void ShowCitiesTabPanel(bool bShow);
    void CitiesMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // The panel's part of a press and of a release; the press is false when it was none of the panel's.
    bool PressGovernorCandidatePanel(const CPoint2i& point);
    void ReleaseGovernorCandidatePanel(const CPoint2i& point);
    void HideGovernorCandidatePanel();
    CPersonList m_lstGovernorCandidates;
    int32_t m_nCandidateScrollPos = 0;
    bool m_abCandidateSortFlags[3] = {true, true, true};
    int32_t m_nCandidateSortOrder = 0;
    int32_t m_nPressedCandidateID = -1;
    int32_t m_nChosenCandidateID = -1;

    // The list areas' release and the city transfer view (PalaceCityTransfer.cpp): a drag ends on
    // the tab's target (a rank, a city's government, a city); true when the release ended a drag.
    bool HandleListButtonUp(const CPoint2i& point);
    bool EnterCityTransferTab();
    void OnMainTabLButtonDownWithCityTable(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    // A world point on the government page's small map.
    CPoint2i WorldToInfoMapPoint(const CPoint2i& worldPoint) const;
    static const CRect2i INFO_MAP_RECT;
    // The world point on a map drawn into the rectangle, scaled as the world map's background.
    CPoint2i WorldToRectPoint(const CPoint2i& worldPoint, const CRect2i& rect) const;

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
    static constexpr int32_t MARRIAGE_UP_ARROW = 8914793;
    static constexpr int32_t MARRIAGE_DOWN_ARROW = 8914794;
    static constexpr int32_t MARRIAGE_NAME_HEADING = 9717509;
    static constexpr int32_t MARRIAGE_AGE_HEADING = 9717511;
    static constexpr int32_t MARRIAGE_SEX_HEADING = 9717513;
    static constexpr int32_t MARRIAGE_POPULARITY_HEADING = 9717514;
    static constexpr int32_t MARRIAGE_AGE_CELL_BASE = 3582692;
    // Moves the candidates in view by the rows, within the list.
    void ScrollMarriageCandidates(int32_t nRows);
    bool EnterMarriageTab();
    void InitMarriagePanel();
    void ShowMarriagePanel(bool bShow);
    // A flag of the row chose whose candidates the marriage tab lists.
    void ChooseMarriageNation(int32_t nNationID);
    void ReleaseMarriageFlagArrows(const CPoint2i& point);
    void RebuildMarriageCandidates(int32_t nSortKey);
    // The candidates' column headings and cells.
    static constexpr int32_t MARRIAGE_SORT_FLAGS = 8;
    BYTE m_abMarriageSortFlags[MARRIAGE_SORT_FLAGS] = {0, 1, 1, 1, 1, 1, 1, 1};
    int32_t m_nMarriageSortOrder = 2;
    void InitMarriageHeadings();
    void ShowMarriageHeadings(bool bShow);
    bool PressMarriageHeading(CDDSprite* pHit);
    void ReleaseMarriageHeading(const CPoint2i& point);
    void SortMarriageCandidates(int32_t nSortKey);
    void ShowMarriageRowCells(CPerson& person, const CDDSprite& row, bool bShow);
    int32_t GetMarriageRowsTop() const;
    void UpdateMarriageCandidateRows(bool bShow);
    void MarriageLeftButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    // The court-rank editions' marriage form: the ruler's family as a column of buttons, the
    // chosen one the suitor, his portrait dragged onto a candidate's row to ask
    // (PalaceMarriageFamily.cpp).
    static constexpr int32_t MARRIAGE_FAMILY_NAME_HEADING = 8914791;
    static constexpr int32_t MARRIAGE_FAMILY_SPOUSE_HEADING = 8914792;
    static constexpr int32_t MARRIAGE_FAMILY_ROWS = 20;
    void InitMarriageFamilyPanel();
    void ShowMarriageFamily(bool bShow);
    int32_t GetMarriageFamilyRowsInView() const;
    bool PickMarriageFamilyButton(const CDDSprite* pHit, const CPoint2i& point);
    void StartMarriageFamilyDrag(const CPoint2i& point);
    bool PressMarriageFamilyHeading(CDDSprite* pHit);
    void ReleaseMarriageFamilyHeading(const CPoint2i& point);
    void SortMarriageFamily(int32_t nSortKey);
    int32_t m_nMarriageSuitorID = -1;
    int32_t m_nMarriageFamilySortKey = 0;
    // The family's scrolling: the first member in view, the arrows beside the rows and the wheel
    // over them (false when the wheel was elsewhere).
    static constexpr int32_t MARRIAGE_FAMILY_UP_ARROW = 8714788;
    static constexpr int32_t MARRIAGE_FAMILY_DOWN_ARROW = 8714789;
    int32_t m_nMarriageFamilyScrollPos = 0;
    void ShowMarriageFamilyArrows(bool bShow, int32_t nInView);
    void ScrollMarriageFamily(int32_t nRows);
    bool PressMarriageFamilyArrow(CDDSprite* pHit);
    void ReleaseMarriageFamilyArrows(const CPoint2i& point);
    bool WheelMarriageFamily(const CPoint2i& point, int32_t nDelta);
    void MarriageLeftButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void DropOnMarriageCandidate(const CPoint2i& point);
    // The refusals of a match, else the marriage question; bDropped for a portrait let go on a row.
    void CheckMarriageMatch(CPerson* pSuitor, CPerson* pCandidate, bool bDropped = false);
    // The candidates' rows (PalaceMarriageRows.cpp): six in view over the information box, five
    // over the taller couple panel of the court-rank editions.
    static constexpr int32_t MARRIAGE_VISIBLE_ROWS = 6;
    static constexpr int32_t MARRIAGE_ROWS_OVER_COUPLE = 5;
    static int32_t GetMarriageRowsInView();
    static constexpr int32_t MARRIAGE_TINY_PORTRAIT_BASE = 9767518;
    static constexpr int32_t MARRIAGE_MINI_PORTRAIT_BASE = 9817519;
    static constexpr int32_t MARRIAGE_ARRIVING_ICON_BASE = 9917521;
    static constexpr int32_t MARRIAGE_IN_CITY_ICON_BASE = 9967522;
    static constexpr int32_t MARRIAGE_IN_ARMY_ICON_BASE = 10017523;
    static constexpr int32_t MARRIAGE_ARRIVAL_TEXT_BASE = 3782696;
    // The family's marriage list: the ruler and his relatives of the nation, without the unborn and
    // without those any post may take (they are no family of his court).
    void CollectRulerFamilyForMarriage(CNation* pNation);
    void LayOutMarriageRows();
    void ShowVisibleMarriageRows();
    CDDSprite* NewMarriageRow(CPerson& person);
    void NewMarriageRowCells(CPerson& person);
    void UpdateMarriageRowIcons(const CPerson& person, const CDDSprite& row, bool bShow);
    // The information box (PalaceMarriageInfo.cpp): the suitor beside the candidate, and the
    // button that asks for the match once both are shown.
    static constexpr int32_t MARRIAGE_INFO_BOX = 10067524;
    static constexpr int32_t MARRIAGE_SUITOR_PORTRAIT = 10067525;
    static constexpr int32_t MARRIAGE_CANDIDATE_PORTRAIT = 10067526;
    static constexpr int32_t MARRIAGE_SUITOR_VALUE_BASE = 3832877;
    static constexpr int32_t MARRIAGE_CANDIDATE_VALUE_BASE = 3832886;
    // The box is the couple panel's place in the editions of the court ranks.
    static bool HasMarriageInfoBox();
    void InitMarriageInfoBox();
    void ShowMarriageInfoBox(bool bShow);
    void ShowCandidateInfo();
    void ShowSuitorInfo();
    void ShowMarriageInfoValues(CPerson* pPerson, int32_t nValueBase, int32_t nPortraitID, const CPoint2i& portraitAt);
    void UpdateMarriageAskButton();
    // A person's end seen from the palace (DDDlgPalaceMarriage.cpp): his row dimmed (crossed out
    // for a death), then the campaign's own operation.
    void KillPersonFromPalace(CPerson* pPerson, int32_t nCause, int32_t nSuccessor);

    // The covert missions: an agent dropped on another nation's castle or army (PalaceCovertMissions.cpp).
    static constexpr int32_t MENU_CASTLE_MISSION = 3054;
    static constexpr int32_t MENU_ARMY_MISSION = 3061;
    // True when the dragged portrait is an agent's and the drop asked for a mission or refused it.
    bool DropAgentOnTarget(const CPoint2i& point);
    void CarryOutCovertMission(CDDDialog* pMenu);

    // The map's tinted overlays and their toggles (DDDlgPalaceOverlays.cpp, PalaceMapOverlay.h).
    static constexpr int32_t RELATIONS_TOGGLE = 27;
    static constexpr int32_t INFLUENCE_TOGGLE = 28;
    static constexpr int32_t INFLUENCE_OVERLAY_SPRITE = 31;
    static constexpr int32_t RELATIONS_OVERLAY_SPRITE = 32;
    void InitMapOverlayToggles();
    bool IsOverlayTogglePressed(int32_t nToggleID) const;
    // Presses the toggle (releasing the other) or releases it, and shows the map accordingly.
    void OnMapOverlayToggle(int32_t nToggleID);
    std::unique_ptr<CPalaceMapOverlay> NewMapOverlayPainter() const;
    // The overlay's sprite over the map; made (hidden, unpainted) on first use when asked.
    CDDSprite* GetMapOverlay(int32_t nSpriteID, bool bCreate);
    void PaintInfluenceMap();
    // 0 when the relations overlay's picture does not exist; a nation not in the campaign leaves
    // the picture as it was.
    int32_t PaintRelationsMap(int32_t nNationID, bool bByFriendliness);
    void ShowMapOverlays(bool bShow, bool bRefresh);
    int32_t GetRelationsOverlayNation() const;
    // The relations of the highlighted castle's nation, by friendliness while Ctrl is held.
    void RepaintRelationsForHighlight(bool bByFriendliness);
    // The trade routes and the relations put away, the relations toggle released: the treasures
    // tab opens on the plain map (a nation's treaties say nothing of its items).
    void ReleaseMapOverlays();
    int32_t m_nOverlayPaintCount = 0;
    int32_t m_nRelationsPaintedFor = -1;
    bool m_bRelationsByFriendliness = false;

    // The trade routes over the map (PalaceTradeRoutes.cpp): shown with the map, repainted when
    // the view or its choice changes.
    static constexpr int32_t TRADE_ROUTE_OVERLAY_SPRITE = 30;
    void InitTradeRouteOverlay();
    // Shown with the map; repainted first when the view or its choice changed since the last painting.
    void ShowTradeRouteOverlay(bool bShow);
    std::array<int32_t, 4> GetTradeRouteChoice() const;
    // The view's trading castles and the nation whose partners they trade with.
    std::vector<CCastle*> GetTradeRouteSources(int32_t& nHomeNationID) const;
    void PaintTradeRoutes();
    CPalaceTradeRoutes m_TradeRoutes;
    int32_t m_nTradeRoutePaintCount = 0;
    std::array<int32_t, 4> m_aTradeRoutesPaintedFor = {-2, -2, -2, -2};

    // What each tab does with the moving mouse (DDDlgPalaceHover.cpp).
    void MapHoverMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void MarriageMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void SpecialItemsMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // The learning buttons: learned ones pressed, the one under the mouse lit unless its branch is closed.
    void UpdateTechTreeRollover(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // A nation flag under the mouse is lit (unless it is the chosen one); leaving it puts it back.
    void HoverNationFlag(const CDDSprite* pHit);
    int32_t m_nHoverFlagSpriteID = -1;
    int32_t m_nPrevHoverFlagSpriteID = -1;

    // The couple panel of the marriage page (DDDlgPalaceCouple.cpp): the chosen suitor and his
    // spouse (+ person id for their portraits).
    static constexpr int32_t COUPLE_PANEL_SPRITE = 8914790;
    static constexpr int32_t COUPLE_PORTRAIT_BASE = 1412664;
    CDDSprite* InitCouplePanel();
    // Nothing for no person; hiding hides the person's part and his spouse's.
    void ShowCouplePanel(CPerson* pPerson, bool bShow);
    void ShowCoupleMember(CPerson* pPerson, int32_t nSide, bool bShow);
    // The panel of the suitor last picked, the one shown before put away.
    void ShowPendingCouple(bool bShow);
    int32_t m_nCouplePanelPersonID = -1;

    // The rings that mark castles and armies on the map (DDDlgPalaceHighlights.cpp).
    static constexpr int32_t ARMY_RING_BASE = 1565198;
    void HighlightNationCastles(const CNation* pNation, bool bShow);
    void HighlightCastle(const CCastle* pCastle, bool bShow, bool bAtPortrait);
    void HighlightArmy(const CWorldArmy* pArmy, bool bShow);
    // The rings of the tab's choice: the picked city, else the chosen army, else the nation's castles.
    void UpdateMapHighlight(bool bShow);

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
    // The portraits that follow the dragged one when several persons are chosen, in list order.
    std::vector<int32_t> m_lstDragFanIDs;
    bool m_bPickRemoves = false;
    int32_t m_nHoverGroupSpriteID = -1;
    int32_t m_nPersonSortOrder = 0;
    int32_t m_nCastleSortOrder = 0;
    // One direction per city sort key (set: descending); the name starts ascending.
    bool m_abCastleSortFlags[CITY_SORT_KEYS] = {false, true, true, true, true, true, true, true, true,
                                                true,  true, true, true, true, true, true, true, true};
    int32_t m_nPressedCityHeading = -1;
    std::deque<CDDDialog*> m_lstPendingDialogs; // owned until opened
    int32_t m_nSpreadSheetPage = -1;
    int32_t m_nCityTablePage = -1;
    int32_t m_nCityTableSubPage = -1;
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

    // The order of the person lists (PalacePersonSorts.cpp): a direction flag per sort key.
    static constexpr int32_t PERSON_SORT_KEYS = 46;
    bool m_abPersonSortFlags[PERSON_SORT_KEYS] = {};
    void ResetPersonSortFlags();

    void SortPersonList(int32_t nSortOrder);
    bool IsFirstListedPersonKnown() const;
    // True when the heading's click sorted the list (a hidden figure flips the flag only).
    bool ClickSpreadSheetHeading(int32_t nButtonID);
    void HandleSpreadSheetHeadingClick(const CPoint2i& point);
    // The spreadsheet's frame (PalaceSpreadSheetPanel.cpp): its page tabs, the headings of the page
    // shown, and each row's cells of every page, shown on their own page only.
    void InitSpreadSheetPanel();
    void InitSpreadSheetHeadings();
    // Cuts the text, with a dot, to one line of the width.
    static void FitToOneLine(CTextBlock* pText, int32_t nWidth);
    void ShowSpreadSheetFrame(bool bShow);
    // A page tab pressed turns to its page, a heading takes its pressed look; false for neither.
    bool PressSpreadSheetControl(const CPoint2i& point);
    // The release sorts by the pressed heading under it; every heading goes back to its plain look.
    void ReleaseSpreadSheetHeading(const CPoint2i& point);
    // The person's row with its cells of every page, made on first need.
    CDDSprite* NewPersonRow(CPerson& person);
    void NewPersonRowCells(CPerson& person, int32_t nPage);
    void NewPersonRowPage1(CPerson& person);
    void NewPersonRowPage2(CPerson& person);
    void NewPersonRowPage3(CPerson& person);
    void NewPersonRowPage4(CPerson& person);
    void NewPersonRowPage5(CPerson& person);
    void UpdatePersonRowCells(bool bShow, CPerson& person, const CDDSprite& row, int32_t nPage);
    // The status column's icons of the row: on his way, at home or with an army.
    void NewPersonStatusIcons(CDDSprite& row, CPerson& person);
    void UpdatePersonStatusIcons(bool bShow, const CPerson& person, const CDDSprite& row);
    // The status column's place in the row on the page shown.
    int32_t m_nSheetStatusX = 0;
    void UpdatePersonRowPage1(bool bShow, CPerson& person, const CDDSprite& row);
    void UpdatePersonRowPage2(bool bShow, CPerson& person, const CDDSprite& row);
    void UpdatePersonRowPage3(bool bShow, CPerson& person, const CDDSprite& row);
    void UpdatePersonRowPage4(bool bShow, CPerson& person, const CDDSprite& row);
    void UpdatePersonRowPage5(bool bShow, CPerson& person, const CDDSprite& row);
    // What a column (by its heading button) says of the person (PalaceSpreadSheetCells.cpp).
    std::u16string GetSpreadSheetCellText(int32_t nButtonID, CPerson& person) const;
    // A person in one of the player's castles or in one he spies on: all his figures are shown.
    bool IsPersonKnown(const CPerson& person) const;
    static const char* GetJobTag(const CPerson& person);

    // The diplomacy tab (PalaceDiplomacy.cpp): the messenger is the first picked person, the target
    // the nation whose flag is pressed; an action button and OK send him.
    static constexpr int32_t MESSENGER_PANEL_SPRITE = 9714866;
    static constexpr int32_t NATION_FLAG_BASE = 9714876;
    static constexpr int32_t FLAGS_LEFT_BUTTON = 9714870;
    static constexpr int32_t FLAGS_RIGHT_BUTTON = 9714871;
    static constexpr int32_t MESSENGER_OK_BUTTON = 9717386;
    static constexpr int32_t ACTION_BUTTON_BASE = 9717389;
    static constexpr int32_t ACTION_GROUP_STEP = 11;
    static constexpr int32_t ACTION_BUTTON_FIRST = 9717388;
    static constexpr int32_t ACTION_BUTTON_LAST = 9717485;
    static constexpr int32_t TARGET_LINE_SPRITE = 10067530;
    static constexpr int32_t TARGET_KIND_TEXT = 3482577;
    static constexpr int32_t TARGET_NAME_TEXT = 3482578;
    static constexpr int32_t TARGET_RELATION_TEXT = 3482579;
    // The nation action groups: an enemy, a friend, a nation the player could declare war on.
    static constexpr int32_t GROUP_NATION_ENEMY = 0;
    static constexpr int32_t GROUP_NATION_FRIEND = 1;
    static constexpr int32_t GROUP_NATION_NEUTRAL = 2;
    // The nation actions by their button: negotiate, and the three requests about a third nation.
    static constexpr int32_t ACTION_NEGOTIATE = 0;
    static constexpr int32_t ACTION_REQUEST_WAR = 1;
    static constexpr int32_t ACTION_REQUEST_ATTACK = 2;
    static constexpr int32_t ACTION_REQUEST_ALLY = 3;
    // The child dialogs of a request: its list of nations, then the question.
    static constexpr int32_t KIND_MESSAGE_WITH_OPTIONS = 13;
    static constexpr int32_t KIND_TREATIES = 52;
    static constexpr int32_t MENU_REQUEST_ATTACK = 4423;
    static constexpr int32_t MENU_REQUEST_ALLY = 4427;
    static constexpr int32_t MENU_REQUEST_WAR = 4624;
    static constexpr int32_t CONFIRM_REQUEST_WAR = 3903;
    static constexpr int32_t CONFIRM_REQUEST_ATTACK = 3904;
    static constexpr int32_t CONFIRM_REQUEST_ALLY = 3905;

    void InitDiplomacyPanel();
    bool EnterDiplomacyTab();
    void ShowDiplomacyPanel(bool bShow);
    // Leaving the tab forgets the nation, the castle and the action chosen.
    void ForgetDiplomacyChoices();
    void LayOutNationFlags(int32_t nFirst);
    void DiplomacyLeftButtonDown(const CPoint2i& point);
    void DiplomacyLeftButtonUp(const CPoint2i& point);
    // Dragging a messenger onto a target (PalaceDiplomacyDrop.cpp): the drop opens the menu of the
    // actions the panel offers for that target; its option is carried out as that button and OK.
    static constexpr int32_t MENU_DIPLOMACY_DROP = 3883;
    void DiplomacyMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // Hides the map's castles and armies of every other nation (the map's refresh brings them back).
    void ShowOnlyNationOnMap(int32_t nNationID);
    void DropOnDiplomacyTarget(const CPoint2i& point);
    // Whether the menu of a dropped portrait offers the action (its own rule for corruption).
    bool IsActionOfferedOnDrop(int32_t nGroup, int32_t nIndex, const CCastle* pCastle) const;
    void OpenDiplomacyDropMenu(bool bCastle, bool bArmy);
    void OnDiplomacyDropMenuClosed(const CDDDlgMessageWithOptions& menu);
    // The action index behind each option of the open drop menu.
    std::vector<int32_t> m_lstDropMenuActions;
    // Shows the action group that fits the messenger and the chosen nation; false hides them all.
    void UpdateMessengerActions(bool bShow);
    // The nation group the player's relation to the nation calls for; -1 for his own or none.
    int32_t GetNationActionGroup(const CNation* pNation) const;
    CPerson* GetMessenger() const;
    CNation* GetDiplomacyNation() const;
    // OK: the chosen action for the chosen nation.
    void StartMessengerAction();
    void RequestAllyOption(CNation* pAsked, CPerson* pMessenger);
    void RequestDeclareWarOption(CNation* pAsked, CPerson* pMessenger);
    void RequestJointAttackOption(CNation* pAsked, CPerson* pMessenger);
    void OpenTreatyRequestMenu(ETreatyOptionRequest eKind, CNation* pAsked, CPerson* pMessenger);
    void OnTreatyRequestMenuClosed(const CDDDlgMessageWithOptions& menu);
    void CarryOutTreatyRequest(int32_t nConfirmID);
    void OpenNegotiation(CNation* pOther, CPerson* pMessenger);
    void OnNegotiationClosed(const CDDDialog* pChild);
    // The editions of the court ranks send agents as envoys; the negotiation decides their end.
    void EndAgentEnvoy(CPerson& agent, CNation* pOther, const CWrldNegotiationAnswer& answer);
    // The diplomacy tab's part of a child dialog's closing: request lists, questions, negotiations.
    void HandleDiplomacyClosing(CDDDialog* pChild);
    // After a messenger's errand: his choice and the actions put away, the list refreshed.
    void EndMessengerErrand();

    // The messenger's missions against a castle of the chosen nation (PalaceMessengerMissions.cpp):
    // the nation's castles as rows, the actions its relation allows, a question, the job's result.
    static constexpr int32_t CASTLE_ROW_BASE = 9715384;
    static constexpr int32_t GROUP_CASTLE_ENEMY = 3;
    static constexpr int32_t GROUP_CASTLE_ALLY = 4;
    static constexpr int32_t GROUP_CASTLE_NEUTRAL = 5;
    // The army groups: an enemy's army, a friend's (delay only), one the player could declare war on.
    static constexpr int32_t GROUP_ARMY_ENEMY = 6;
    static constexpr int32_t GROUP_ARMY_FRIEND = 7;
    static constexpr int32_t GROUP_ARMY_NEUTRAL = 8;
    static constexpr int32_t ACTION_GROUPS = 9;
    // The castle actions by their button (an ally's castle offers the rumour alone).
    static constexpr int32_t ACTION_SPY = 0;
    static constexpr int32_t ACTION_DAMAGE = 1;
    static constexpr int32_t ACTION_RUMOUR = 2;
    static constexpr int32_t ACTION_CORRUPTION = 3;
    // The missions' questions.
    static constexpr int32_t CONFIRM_CORRUPTION_RULER = 3881;
    static constexpr int32_t CONFIRM_CORRUPTION_GOVERNOR = 3882;
    static constexpr int32_t CONFIRM_SPY = 3893;
    static constexpr int32_t CONFIRM_DAMAGE = 3894;
    static constexpr int32_t CONFIRM_RUMOUR = 3895;
    // The army actions by their button, and their questions.
    static constexpr int32_t ACTION_DELAY = 0;
    static constexpr int32_t ACTION_FALSE_NEWS = 1;
    static constexpr int32_t ACTION_BURN_SUPPLIES = 2;
    static constexpr int32_t CONFIRM_DELAY = 3898;
    static constexpr int32_t CONFIRM_FALSE_NEWS = 3899;
    static constexpr int32_t CONFIRM_BURN_SUPPLIES = 3900;
    // The chosen nation's armies as rows (+ world army id), beside its castles; each list has its
    // arrows when it holds more rows than it shows.
    static constexpr int32_t ARMY_ROW_BASE = 9715885;
    static constexpr int32_t CASTLE_LIST_UP = 9715380;
    static constexpr int32_t CASTLE_LIST_DOWN = 9715381;
    static constexpr int32_t ARMY_LIST_UP = 9715382;
    static constexpr int32_t ARMY_LIST_DOWN = 9715383;
    static constexpr int32_t TARGET_ROWS_IN_VIEW = 3;
    static int32_t GetActionCount(int32_t nGroup);
    static const char* GetActionTag(int32_t nGroup, int32_t nIndex);
    static const char* GetCastleActionTag(int32_t nGroup, int32_t nIndex);
    // Whether the button is offered for the castle (corruption needs someone to corrupt and a
    // messenger who knows how).
    bool IsActionOffered(int32_t nGroup, int32_t nIndex, const CCastle* pCastle) const;
    CCastle* GetTargetCastle() const;
    int32_t GetCastleActionGroup(const CCastle* pCastle) const;
    void ShowTargetCastleRows(bool bShow);
    void StartCastleMission(CPerson* pMessenger, CCastle* pCastle);
    static bool IsMissionConfirmation(int32_t nID);
    void CarryOutMessengerMission(int32_t nConfirmID);
    // The mission's result, or its refusal, as a picture; the errand ends either way.
    void ShowMessengerResult(const CPerson* pMessenger, const CJob* pJob);
    // The question whether the messenger shall go on the mission against the castle or army.
    void ConfirmCastleAction(CPerson* pMessenger, CCastle* pCastle, int32_t nConfirmID);
    void ConfirmArmyAction(CPerson* pMessenger, CWorldArmy* pArmy, int32_t nConfirmID);
    int32_t m_nSelectedCastleSpriteID = -1;

    // The action buttons, one group per target and relation (PalaceActionButtons.cpp): each group
    // is built from its origin and shown alone; a button shows column 1 while chosen.
    void InitNationActionButtonsEnemy(const CPoint2i& origin);
    void InitNationActionButtonsFriend(const CPoint2i& origin);
    void InitNationActionButtonsNeutral(const CPoint2i& origin);
    void InitCastleActionButtonsEnemy(const CPoint2i& origin);
    void InitCastleActionButtonsAlly(const CPoint2i& origin);
    void InitCastleActionButtonsNeutral(const CPoint2i& origin);
    void InitArmyActionButtonsEnemy(const CPoint2i& origin);
    void InitArmyActionButtonsFriend(const CPoint2i& origin);
    void InitArmyActionButtonsNeutral(const CPoint2i& origin);
    void ShowNationActionButtonsEnemy(bool bShow);
    void ShowNationActionButtonsFriend(bool bShow);
    void ShowNationActionButtonsNeutral(bool bShow);
    void ShowCastleActionButtonsEnemy(bool bShow, const CPerson* pMessenger, const CCastle* pCastle);
    void ShowCastleActionButtonsAlly(bool bShow);
    void ShowCastleActionButtonsNeutral(bool bShow, const CPerson* pMessenger, const CCastle* pCastle);
    void ShowArmyActionButtonsEnemy(bool bShow);
    void ShowArmyActionButtonsFriend(bool bShow);
    void ShowArmyActionButtonsNeutral(bool bShow);
    // Every action button back to its plain look (clear), or all to the chosen look.
    void ResetActionButtons(bool bClear);
    // Whether the chosen action button belongs to the group shown for the current target.
    bool IsDiplomacyActionChosen() const;
    void InitActionButtonGroup(int32_t nGroup, const CPoint2i& origin);
    void ShowActionButtonGroup(int32_t nGroup, bool bShow, const CPerson* pMessenger, const CCastle* pCastle);
    // The group shown for the current target: the army chosen, else the castle, else the nation.
    int32_t GetCurrentActionGroup() const;

    // The city information pop-up (PalaceCityInfoPopup.cpp): the castle's owner, name, governor,
    // supplies and soldiers, and the owner's friendliness toward the selected nation with its causes.
    // It fills the pop-up for the castle and moves it to the position; showing it is the hover's.
    static constexpr int32_t CITY_INFO_FIRST_TEXT = 9714829;
    static constexpr int32_t CITY_INFO_CAUSES_HEADING = 9714841;
    static constexpr int32_t CITY_INFO_FIRST_CAUSE = 9714842;
    static constexpr int32_t CITY_INFO_CAUSES = 11;
    static constexpr int32_t CITY_INFO_CAUSES_SPRITE = 9714867;
    // The owner nation's causes of friendliness toward the other nation that meet the mask, summed.
    int32_t SumFriendlinessCauses(const CNation& owner, int32_t nOtherID, DWORD dwMask) const;
    void UpdateCityInfoPopup(const CCastle* pCastle, const CPoint2i& position);
    // Gives the pop-up's lines and causes' panel the background's alpha as it fades.
    void SetCityInfoAlpha(float fAlpha);

    // The chosen nation's castle and army lists (PalaceTargetLists.cpp).
    void InitTargetListArrows();
    // Flags, action buttons and OK on a press; true when the press was theirs.
    bool PressMessengerControls(const CPoint2i& point);
    // A castle row or an army row chosen (a second press lets it go), or a list's arrow pressed.
    void PressTargetCastleList(const CPoint2i& point);
    void PressTargetArmyList(const CPoint2i& point);
    // A list's arrow released over itself moves its rows by one.
    void ReleaseTargetCastleList(const CPoint2i& point);
    void ReleaseTargetArmyList(const CPoint2i& point);
    void UpdateTargetCastleRowVisibility();
    // The chosen nation's armies as rows, made on first need; false hides them all.
    void UpdateNationArmyRows(bool bShow);
    CWorldArmy* GetTargetArmy() const;
    int32_t GetArmyActionGroup(const CWorldArmy* pArmy) const;
    void StartArmyMission(CPerson* pMessenger, CWorldArmy* pArmy);
    int32_t m_nSelectedArmySpriteID = -1;
    int32_t m_nCastleListScrollPos = 0;
    int32_t m_nArmyListScrollPos = 0;
    // The chosen nation's castles and armies in list order (ids; the campaign owns them).
    std::vector<int32_t> m_lstTargetCastles;
    std::vector<int32_t> m_lstTargetArmies;

    std::vector<int32_t> m_lstNationFlags;
    int32_t m_nFirstNationFlag = 0;
    // The flag row's slide after an arrow: where it ends, how far is left, and which way.
    bool m_bNationFlagRowShown = false;
    bool m_bNationFlagsScrolling = false;
    bool m_bNationFlagsScrollBack = false;
    int32_t m_nNationFlagScrollPixels = 0;
    int32_t m_nNationFlagTarget = -1;
    void StartNationFlagScroll(int32_t nDelta);
    void StepNationFlagScroll();
    // Each flag shows exactly while it overlaps the row's window; the player's own is faint on the
    // diplomacy tab.
    void UpdateNationFlagVisibility();
    CRect2i GetNationFlagRowRect() const;
    int32_t GetNationFlagStep() const;
    int32_t m_nSelectedNationSpriteID = -1;
    int32_t m_nSelectedActionSpriteID = -1;
    // The third nation of a request, while its question is open.
    int32_t m_nParam3 = -1;
    // The requests' nation lists, by option (the palace asks, the list remembers the ids).
    std::vector<int32_t> m_lstRequestNationIDs;
    // The last request's outcome, as the result picture told it.
    STreatyOptionOutcome m_LastRequestOutcome;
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
    CPersonList m_lstMarriageCandidates;
    int32_t m_nMarriageCandidateID = -1;
    int32_t m_nMarriageScrollPos = 0;
    int32_t m_nMarriageNationID = -1;
    // The mission an open menu is about: the agent and the target castle or army.
    int32_t m_nMissionAgentID = -1;
    int32_t m_nMissionTargetID = -1;

    // The special-items tab (PalaceSpecialItems*.cpp): the row of the nation's unowned items, the
    // picked general's five equipment slots, his skills with the bonuses his items add; an item is
    // dragged from the row onto the slots to give it, back onto the row to take it back.
    static constexpr int32_t ITEM_PANEL_SPRITE = 9714868;
    static constexpr int32_t ITEM_ROW_LEFT_ARROW = 9714872;
    static constexpr int32_t ITEM_ROW_RIGHT_ARROW = 9714873;
    static constexpr int32_t ITEM_ROW_ICON_BASE = 8911273;
    static constexpr int32_t ITEM_TYPE_RANGE = 501;
    static constexpr int32_t ITEM_SLOT_FIRST = 8911774;
    static constexpr int32_t ITEM_SLOT_COUNT = 5;
    static constexpr int32_t ITEM_DRAG_ICON = 8913284;
    static constexpr int32_t ITEM_GENERAL_PORTRAIT = 8912281;
    static constexpr int32_t ITEM_FIRST_STAT_TEXT = 3832849;
    static constexpr int32_t ITEM_LAST_STAT_TEXT = 3832871;
    static constexpr int32_t ITEM_DESCRIPTION_TEXT = 3832873;
    static constexpr int32_t ITEM_EMPTY_SLOT_SET = 204212;
    static constexpr int32_t ITEM_TINY_SET_BASE = 204213;
    static constexpr int32_t ITEM_MINI_SET_BASE = 204715;
    static constexpr int32_t ITEM_FULL_SET_BASE = 205217;
    static constexpr int32_t ITEM_ICONS_IN_VIEW = 6;
    static const CRect2i ITEM_ROW_RECT;
    static const CRect2i ITEM_EQUIPMENT_RECT;
    // The item list of the editions without the equipment panel: its header, card, scroll and
    // sort buttons and rows (+ item type); the program builds none of them, it only looks them up.
    static constexpr int32_t ITEM_LIST_HEADER = 8911267;
    static constexpr int32_t ITEM_CARD = 8911268;
    static constexpr int32_t ITEM_LIST_UP = 8911269;
    static constexpr int32_t ITEM_LIST_DOWN = 8911270;
    static constexpr int32_t ITEM_SORT_BY_NAME = 8911271;
    static constexpr int32_t ITEM_SORT_BY_OWNER = 8911272;
    static constexpr int32_t ITEM_LIST_ROW_BASE = 8911780;
    static constexpr int32_t ITEM_LIST_ROWS_IN_VIEW = 15;
    static constexpr int32_t ITEM_LIST_ROW_SET = 204209;

    void InitSpecialItemsPanel();
    void NewEquipmentSlots();
    int32_t GetItemTinyImageSet(CSpecialItem* pItem);
    int32_t GetItemMiniImageSet(CSpecialItem* pItem);
    int32_t GetItemImageSet(CSpecialItem* pItem);
    bool EnterSpecialItemsTab();
    void ShowSpecialItemsPanel(bool bShow);
    void ShowSpecialItemTexts(bool bShow);
    // The row of unowned items (PalaceSpecialItemsRow.cpp).
    void RebuildItemRow();
    void LayOutItemRow(int32_t nFirst);
    void ScrollItemRow(int32_t nCount);
    // One frame of a running scroll of the row.
    void StepItemRowScroll();
    // Shows each sprite of the list only where it overlaps the rectangle.
    void ClipSpriteListToRect(const std::vector<CDDSprite*>& sprites, const CRect2i& rect);
    // Dragging, dropping and the general's equipment (PalaceSpecialItemsDrop.cpp).
    void OnSpecialItemsLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void OnSpecialItemsLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void DropSpecialItem(const CPoint2i& point);
    int32_t FindFreeEquipmentSlot(CPerson* pPerson, CSpecialItem* pItem);
    void ShowGeneralEquipment(CPerson* pPerson);
    void ShowGeneralItemStats(CPerson* pPerson);
    void SetItemDescriptionText(CSpecialItem* pItem);
    // The item list's layout, scrolling and sorts (PalaceSpecialItemsList.cpp).
    void LayOutItemListRows();
    void ScrollItemList();
    void OnItemSortButtonUp(const CPoint2i& point);
    void SortItemList(int32_t nKey);
    // The item card (PalaceSpecialItemsCard.cpp): the item's large picture, its holder and his items.
    void ShowItemDetails(CSpecialItem* pItem, bool bShow);
    void ShowCardPortrait(CPerson* pPerson, bool bShow);
    void ShowCardItems(CPerson* pPerson, bool bShow);
    void ShowPersonOnItemCard(CPerson* pPerson, bool bShow);
    // Whether the text, wrapped to the card's info box, fits in it without the details button.
    static bool TextFitsItemInfoBox(const CTextBlock* pText);

    // The items of the nation the tab works on (a view: the campaign owns them).
    CSpecialItemList m_lstItems;
    // The row's icons in row order (the dialog owns them).
    std::vector<CDDSprite*> m_lstItemIcons;
    int32_t m_nFirstItemIcon = 0;
    int32_t m_nItemIconTarget = -1;
    bool m_bItemIconsScrolling = false;
    bool m_bItemIconsScrollBack = false;
    int32_t m_nItemIconScrollPixels = 0;
    CDDSprite* m_pDraggedItemSprite = nullptr;
    // The sprite a drag of an item started from.
    int32_t m_nDraggedItemSourceID = -1;
    int32_t m_nShownSpecialItemType = -1;
    int32_t m_nItemScrollPos = 0;
    bool m_abItemSortFlags[2] = {true, true};
    int32_t m_nItemSortOrder = 0;
    // The court ranking (PalaceRanking.cpp): the ranks of the nation with their holders, and the
    // grant of a rank by a portrait dropped on its row.
    static constexpr int32_t RANKING_BACKGROUND_SPRITE = 9714874;
    // The question that asks to grant the rank (its tag and its id), and the rank a question's id
    // asks about; empty and -1 for a rank that is granted without asking or not at all.
    static std::string GetRankConfirmationTag(int32_t nRank);
    static int32_t GetRankConfirmationID(int32_t nRank);
    static int32_t GetRankOfConfirmation(int32_t nID);
    void InitRankingBackground();
    bool EnterRankingTab();
    int32_t UpdateRankingList(bool bShow);
    void UpdateRankingRowTexts(int32_t nRank, const CPoint2i& at, bool bShow);
    // The holder of the rank in the table that records it (the court's for its ranks), or null.
    CPerson* GetRankHolder(int32_t nRank) const;
    // The rank whose row is under the point, -1 for none.
    int32_t FindRankRowAt(const CPoint2i& point) const;
    void DropPersonOnRank(const CPoint2i& point);
    bool HandleRankingDialogClosing(CDDDialog* pChild);

    // The treaty mode of the Yarv edition and the edition without a flag (PalaceTreatyMode.cpp):
    // every nation in a sortable list, the chosen one's figures, and the treaty it is offered.
    static bool HasTreatyMode();
    void InitTreatyModePanel();
    void InitTreatyModeHeadings();
    void InitNationInfoBlocks();
    bool EnterTreatiesTab();
    void ShowTreatiesPanel(bool bShow, bool bKeepToggle);
    void NewNationRow(const CNation& nation);
    // Twelve rows from the list's scroll position, the chosen nation's row marked.
    void UpdateNationRows(bool bShow);
    // The chosen nation's figures (m_nRelationsNationID); nothing shown without one.
    void UpdateNationInfo(bool bShow);
    void FillNationInfo(CNation& nation);
    void ShowRelationMiniFlag(int32_t nSpriteID, const CNation& nation, const CPoint2i& at);
    // Sorts the listed nations by a column (0 name, 1 ruler, 2 cities, 3 generals, 4 armies) in
    // the column's direction; another key sorts by name.
    void RefreshNationList(int32_t nKey);
    void ChooseTreatyNation(int32_t nNationID);
    void TreatiesLeftButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void TreatiesLeftButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // A released heading turns its column's direction and sorts by it.
    void SortTreatyNationList(const CPoint2i& point);
    // The chosen nation's treaties dialog with the prime minister as envoy; for the player's own
    // nation a picture that says no treaty can be made.
    void OpenTreatyWithChosenNation();
    CNationList m_lstListedNations;
    bool m_abNationSortFlags[5] = {true, true, true, true, true};
    int32_t m_nNationSortOrder = 0;

    // The visit to the emperor (PalaceEmperor.cpp): asked when the view is entered, carried out by
    // the nation's own visit when the player says Yes.
    static constexpr int32_t EMPEROR_GIFT = 1000;
    static constexpr int32_t DLG_ID_EMPEROR_NO_GOLD = 3170;
    static constexpr int32_t DLG_ID_EMPEROR_VISITED = 3171;
    static constexpr int32_t CONFIRM_GIFT_TO_EMPEROR = 3172;
    bool EnterVisitEmperorTab();
    void ConfirmVisitEmperor();
    void GiftToEmperor();
    void ShowEmperorPicture(const char* pTag, int32_t nID);
    bool HandleEmperorDialogClosing(CDDDialog* pChild);

    // The covert missions view of the same editions (PalaceCovertAgents.cpp): the player's agents
    // in a table; one picked at home is carried onto a castle or an army of the map.
    void InitCovertMissionsPanel();
    void ListPlayersAgents();
    bool EnterNinjaTab();
    void ShowCovertMissionsPanel(bool bShow);
    CDDSprite* NewNinjaRow(CPerson& agent);
    void NewNinjaRowCells(CPerson& agent, CDDSprite& row);
    // Twelve agents from the scroll position, an agent away drawn faint with his mission named.
    void UpdateNinjaRows(bool bShow);
    std::u16string GetNinjaCellText(const CPerson& agent, int32_t nColumn) const;
    // The text naming the first kind of the bits (null for none).
    static const CTextBlock* GetNinjaMissionText(DWORD dwKindBits);
    void CovertLeftButtonDown(const CPoint2i& point);
    void DragAgentPortrait(const CPoint2i& point);
    void CovertLeftButtonUp(const CPoint2i& point);

    // The nations tab (PalaceNations.cpp): the persons and castles of a nation chosen by its flag.
    bool EnterNationsTab();
    void OnNationsTabLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered);
    void OnNationsTabLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // The row of flags (the diplomacy tab's): shown from the first flag in view, the chosen pressed.
    void ShowNationFlagRow(bool bShow);
    void UpdateNationCastleRows(bool bShow);
    void ChooseNationFlag(CDDSprite* pFlag);

    // The details beside the map of the selected city or army (PalaceMapDetails.cpp): each hides
    // every city's (or army's) details, then fills and shows the selection's when show is true.
    void ShowCityViewDetails(bool bShow);
    void ShowCityGovernorDetails(bool bShow);
    void ShowArmyDetails(bool bShow);
    // The box of a view (0 city, 1 city details, 2 army), built on first use; its rows with it.
    void ShowMapDetailsBox(int32_t nBox, bool bShow, bool bRows);
    void SetMapDetailsText(int32_t nTextID, const std::u16string& text, bool bFitName);
    // The person's mini portrait in the slot, or the empty portrait for none; the slot's user
    // value is his id, -1 for none.
    void ShowMapDetailsPortrait(int32_t nSlotID, CPerson* pPerson, bool bShow);
    void HideMapDetailsSprites(int32_t nFlagBase, int32_t nBackBase, int32_t nPortraitBase, bool bArmies);
    // The ruler for his nation's capital, else the city's governor; null for none.
    CPerson* GetCityPersonInCharge(const CCastle& castle) const;
    // How many turns the army's supplies last, times 100, at most 600.
    static int32_t GetArmySupplyPercent(const CWorldArmy& army);

    // The nations tab's panel (PalaceNationListPanel.cpp): the flags and the chosen nation's
    // castles, the diplomacy tab's panel without the messenger's part.
    void ShowNationListPanel(bool bShow, bool bToggle);
    // The rows' cells of the treaty mode's nations, and the chosen nation's castle and army rows
    // (null when the row cannot be made).
    void NewNationRowCells(const CNation& nation);
    CDDSprite* NewNationCastleRow(const CCastle& castle);
    CDDSprite* NewNationArmyRow(const CWorldArmy& army);

    // The covert castle view of the Yarv edition and the edition without a flag
    // (PalaceCovertCastles.cpp): the capital's agents, ten rows from the scroll position, each
    // with one mark per mission kind he is able to do. No input of the palace leads there.
    static constexpr int32_t COVERT_CASTLE_BOX = 1973238;
    static constexpr int32_t COVERT_CASTLE_ROW_BASE = 1312161;
    static constexpr int32_t COVERT_CASTLE_UP = 1623225;
    static constexpr int32_t COVERT_CASTLE_DOWN = 1623226;
    static constexpr int32_t COVERT_CASTLE_ROWS = 10;
    static constexpr int32_t COVERT_CASTLE_MARKS = 8;
    static const int32_t COVERT_CASTLE_MARK_BASES[COVERT_CASTLE_MARKS];
    bool EnterNinjaCastlesTab();
    void InitCovertCastlePanel();
    void ShowCovertCastlePanel(bool bShow);
    // Fills the rows from the scroll position; the number of the capital's agents.
    int32_t FillCovertCastleRows();
    int32_t m_nNinjaCastleSpriteBase = -1;
    // Row key (row sprite id - COVERT_CASTLE_ROW_BASE) -> the agent's id, whose marks the row shows.
    std::map<int32_t, int32_t> m_mapNinjaCastleSprites;
    int32_t m_nCovertCastleScrollPos = 0;

    // The item list of the Yarv edition and the edition without a flag (PalaceSpecialItemsListPanel.cpp):
    // its header, card, buttons and rows, built when the tab is first entered, and the picks on it.
    static constexpr int32_t ITEM_DETAILS_BUTTON = 9714827;
    static constexpr int32_t ITEM_LIST_DRAG_BASE = 8913786;
    static bool HasItemList();
    void InitItemListPanel();
    void NewItemListRow(CSpecialItem& item);
    void ShowItemListPanel(bool bShow);
    // A press on a card icon or a row; a release on a row or a person row; true when it was theirs.
    bool PressItemList(const CPoint2i& point);
    bool ReleaseItemList(const CPoint2i& point);
    void ShowItemOnCard(CSpecialItem& item);
    // The whole description of the item on the card, in a picture of its own.
    void ShowItemDescription();
    CDDSprite* m_pItemDetailsButton = nullptr;
    // The gift of a row's item to a person (PalaceSpecialItemsGift.cpp): the drag, the drop on his
    // row or card portrait with its refusals or its question, and Yes.
    static constexpr int32_t CONFIRM_GIVE_ITEM = 3084;
    static constexpr int32_t DLG_ID_GIFT_THANKS = 3086;
    static constexpr int32_t DLG_ID_GIFT_REFUSED = 3089;
    void DragItemListRow(const CPoint2i& point);
    CPerson* FindGiftReceiverAt(const CPoint2i& point) const;
    void DropItemOnPerson(const CPoint2i& point);
    bool HandleItemGiftClosing(CDDDialog* pChild);
    bool GiveItemToPerson(int32_t nPersonID, int32_t nType);

    // The government view (PalaceGovernment.cpp): the offices, a page of the capital's generals and
    // the chosen army's officers as cards; a card dropped on a seat enlists, makes a general or
    // appoints. Entered through its enter operation only (no tab button leads to it).
    bool EnterGovernmentTab();
    void InitGovernmentPanel();
    void ShowGovernmentPanel(bool bShow);
    void UpdateGovernmentPanel(bool bShow);
    void OnGovernmentTabLButtonDown(const CPoint2i& point);
    void OnGovernmentTabLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // The person joins the chosen army (as commander on seat 0); becomes a general at home (not
    // the ruler), warned of first when he might rise over it.
    void SendPersonToArmy(int32_t nPersonID, int32_t nSlot);
    void MakePersonGeneral(int32_t nPersonID, int32_t nSlot);
    // The player nation's armies left without officers go, the chosen one too.
    void RemoveEmptyArmies();
    // The person's card and its translucent copy, made on first need, hidden.
    void RefreshPersonCards(CPerson& person);
    std::vector<CWorldArmy*> GetGovernmentArmies() const;
    CWorldArmy* GetSelectedGovernmentArmy() const;
    CPerson* GetOfficeHolderOfSeat(int32_t k) const;
    void CollectGovernmentGenerals(CPersonList& out) const;
    void PlaceGovernmentCard(CPerson& person, int32_t nSeatID, bool bShow);
    void HideGovernmentCards();
    // The note that the chosen army stands away from the capital, in place of its seats.
    void ShowGovernmentArmyAway(bool bShow);
    // The small map of an army away from the capital, with the capital and the army marked; null
    // hides it.
    void ShowGovernmentSmallMap(const CWorldArmy* pArmy);
    CDDSprite* NewGovernmentSmallMap();
    int32_t FindGovernmentSeatAt(const CPoint2i& point, int32_t nFirstID, int32_t nCount) const;
    bool DropCardOnArmySeat(CPerson& person, const CPoint2i& point, const CDDSprite* pUnder);
    bool DropCardOnGeneralSeat(CPerson& person, const CPoint2i& point, const CDDSprite* pUnder);
    void DropCardOnOffice(CPerson& person, const CPoint2i& point);
    void PressGovernmentButton(const CPoint2i& point);
    void TurnGovernmentPage(int32_t nStep);

private:
    // The first-visit help page of the palace or of a tab, once each.
    void ShowFirstVisitHelp(int32_t nHelpType);
    // The first-visit help page of each tab; -1 for a tab without one.
    static int32_t TabHelpPage(int32_t nTab);
    // A help page closed: after the general page comes the current tab's own.
    bool HandleHelpClosing(const CDDDialog* pChild);
    void ShowCastleSprites(bool bShow);
    void ShowMapButtons(bool bShow);
    void ShowListArrows(bool bShow);
    void PaintPersonRow(CDDSprite& row, CPerson& person, int32_t nRow);
};
