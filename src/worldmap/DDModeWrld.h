// The campaign's world map (mode 6): the whole world as one large picture seen through a view that
// scrolls and zooms, the castles and armies of every nation on it in their colours, a mini-map
// and the panel strip below. The screen owns the campaign it was handed and shows and asks; every
// rule of the campaign (the month, the nations' turns, orders) is the campaign model's, which the
// screen calls.
#pragma once

#include "campaign/CampaignInterface.h"
#include "campaign/MapLoadProgress.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/Point2i.h"
#include "shell/DDMode.h"
#include "worldmap/WorldInfo.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class CCampaignData;
class CCastle;
class CDDImageSet;
class CDDScrollScene;
class CNation;
class CWorldArmy;
class CWorldArmyList;

class CDDModeWrld : public CDDMode, public CCampaignInterface, public CMapLoadProgress
{
public:
    // The map view ends this far above the screen's bottom: the panel strip lies below it.
    static constexpr int32_t PANEL_STRIP_HEIGHT = 155;
    static constexpr int32_t STEP_INTERVAL_MS = 20;
    static constexpr int32_t EDGE_SCROLL_PIXELS = 30;
    // Sprites and text blocks of the frame: the mini-map and its frame, the info slot.
    static constexpr int32_t MINIMAP_SPRITE = 0;
    static constexpr int32_t MINIMAP_FRAME_SPRITE = 1;
    // The mini-map's pictures are files 2331 and 2842; their sets take ids of their own, since the
    // map's symbol sets use those numbers.
    static constexpr int32_t MINIMAP_FILE = 2331;
    static constexpr int32_t MINIMAP_FRAME_FILE = 2842;
    static constexpr int32_t MINIMAP_SET = 902331;
    static constexpr int32_t MINIMAP_FRAME_SET = 902842;
    static constexpr int32_t INFO_SLOT_SET = 203226;
    static constexpr int32_t INFO_SLOT_SPRITE = 1694540;
    static constexpr int32_t INFO_SLOT_TEXT = 2350245;
    static constexpr int32_t LOADING_TEXT = 0;
    static constexpr int32_t YEAR_TEXT = 12;
    static constexpr int32_t ERA_TEXT = 13;
    static constexpr int32_t TURN_TEXT = 2350243;
    static constexpr int32_t INFLUENCE_AREA_SPRITE = 90275;

    // Takes the hand-over record's payload into its own copy and deletes the record.
    explicit CDDModeWrld(CDDInterModeData* pRecord);
    ~CDDModeWrld() override;

    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;
    void* GetEscMenuData() override { return m_pCampaignData; }

    // The campaign's news for the screen.
    void OnPersonDeath(CPerson* pPerson, int32_t nValue) override;
    void OnPersonComingOfAge(CPerson* pPerson) override;
    void OnBabyBorn(CPerson* pPerson) override;
    void OnWorldArmyRemoved(CWorldArmy* pArmy) override;
    void OnPersonCaptured(CPerson* pPerson) override;
    void OnRebellion(const SRebellionNotice& notice) override;
    // An engagement of the player's armies: the command-battle question opens and the campaign
    // keeps the engagement waiting for the answer (DDModeWrldBattle.cpp).
    bool OnPlayerEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                            const CCastle* pCastle) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    // The loading screen while the campaign's map structures are built: the stage's text, then the
    // lines of a cache file being computed.
    void OnMapLoadStage(const char* pStage) override;
    void OnMapLoadProgress(const char* pText) override;

    // The campaign and its map data: taken from the payload or read, then the map structures of a
    // campaign that comes fresh from a start list or a file. False when the world map cannot run:
    // no campaign, or map data missing or damaged (the reason is logged).
    bool InitData();
    // The timed world pass of a frame: markers, armies, the fixed 20 ms step.
    void UpdateWorld();
    // Every 20 ms the view moves toward the screen edge the mouse touches.
    void EdgeScroll();
    void BeginPlayerTurn(bool bResetArmies);
    void UpdateTurnHeader();
    // The previous or next castle of the player's nation, wrapping, centred and selected.
    void CycleCastles(bool bForward);
    void SelectCastle(int32_t nCastleID);

    int32_t GetPlayerNationID() const;
    CPoint2i GetMiniMapSize() const;
    CDDScrollScene* GetScrollScene() const;
    CCampaignData* GetCampaignData() const { return m_pCampaignData; }
    bool IsMapFree() const { return !m_bCityPanelOpen && !m_bArmyPanelOpen; }

    // The engagement the player commands (DDModeWrldBattle.cpp). The question's kind, by which the
    // screen knows it when it closes.
    static constexpr int32_t COMMAND_BATTLE_DIALOG_KIND = 8;
    // The player answered: he fights it (the battle's hand-over) or lets it be reckoned on the map.
    void HandleCommandBattleAnswer(bool bCommands, int32_t nSelectedArmyID, int32_t nCommanderID);
    // The battle's hand-over: the preparation screen's record of the waiting engagement, and the
    // campaign with it; false (the engagement then reckoned) when the battle cannot be set up.
    bool HandleEngagement();
    // Back from the battle: its outcome closes the waiting engagement (a record that does not match
    // the campaign is refused and the map goes on without it).
    bool ApplyBattleResultToCampaign();
    // The battle map of a castle's engagement and of one in the field at the point.
    std::string GetCastleBattlefieldName(int32_t nCastleID, const CPoint2i& ptEngagement) const;
    std::string GetFieldBattlefieldName(const CPoint2i& pt);

    // Map image sets, nation colours and map sprites
    static constexpr int32_t FACINGS = 8;
    static constexpr int32_t CIVILIZATIONS = 9;
    static constexpr int32_t CITY_SIZE_GRADES = 5;
    // Image sets: fixed ids, or a castle id, nation id or colour index plus a base.
    static constexpr int32_t CITY_ICON_SET_BASE = 3;
    static constexpr int32_t CASTLE_NAMES_SET = 203223;
    static constexpr int32_t ARMY_SYMBOL_SET_BASE = 59;
    static constexpr int32_t IMPERIAL_SYMBOL_SET_BASE = 1195;
    static constexpr int32_t SEA_SYMBOL_SET_BASE = 2312;
    static constexpr int32_t IMPERIAL_SEA_SYMBOL_SET_BASE = 2331;
    static constexpr int32_t FLEET_SET_BASE = 2414;
    static constexpr int32_t ARMY_DOT_SET_BASE = 2870;
    static constexpr int32_t CITY_DOT_SET_BASE = 2934;
    static constexpr int32_t PORT_SET = 2869;
    static constexpr int32_t ARMY_STATUS_SET = 1176;
    static constexpr int32_t CASTLE_FLAG_SET_BASE = 2805;
    static constexpr int32_t ARMY_FLAG_SET_BASE = 2350;
    // Sprites: a castle id or an army id plus a base.
    static constexpr int32_t CITY_ICON_SPRITE_BASE = 2;
    static constexpr int32_t CASTLE_NAME_SPRITE_BASE = 40;
    static constexpr int32_t CITY_DOT_SPRITE_BASE = 90237;
    static constexpr int32_t CASTLE_FLAG_SPRITE_BASE = 30157;
    static constexpr int32_t ARMY_SYMBOL_SPRITE_BASE = 154;
    static constexpr int32_t ARMY_BADGE_SPRITE_BASE = 10155;
    static constexpr int32_t ARMY_FLAG_SPRITE_BASE = 20156;
    static constexpr int32_t EMBARKED_SYMBOL_SPRITE_BASE = 30195;
    static constexpr int32_t EMBARKED_BADGE_SPRITE_BASE = 40196;
    static constexpr int32_t FLEET_SPRITE_BASE = 50197;
    static constexpr int32_t ARMY_DOT_SPRITE_BASE = 80236;

    int32_t InitImageSets();
    int32_t InitSprites();
    // Recolours the set's picture in place from purple to the nation colour; a colour the
    // conversion table lacks leaves it purple.
    void RecolorImageSet(CDDImageSet* pSet, int32_t nColorIndex);
    // The table of every nation's base colour (0x00BBGGRR), rebuilt from the nations' colours.
    void GetBaseColorForClan();
    DWORD GetBaseColor(int32_t nNationID) const;
    // 0 to 17; 10 for a colour outside the table; -1 when there is no such nation.
    int32_t GetNationColorIndex(int32_t nNationID) const;
    // After the campaign hands out the colours again: the nations whose colour changed (or that
    // are new) get their flags reloaded and their castles and armies redrawn.
    void RefreshNationColours();
    // Loads (again) the nation's six flag image sets; sprites showing the old sets keep their
    // place and state and show the new ones.
    void LoadNationFlagImages(const CNation& nation);
    void UpdateCastleFlagSprite(const CCastle& castle);
    void UpdateArmyFlagSprite(const CWorldArmy& army);
    void UpdateCastleNationSprites(const CCastle& castle);
    void CreateCastleSprites(const CCastle& castle);
    void CreateArmySprites(const CWorldArmy& army);
    void RemoveArmySprites(const CWorldArmy& army);
    // The castle's town picture, relative to the edition folder.
    static std::string GetCityIconFileName(int32_t nCastleID);
    // 0 below 25000 people, then 1, 2, 3 and 4 from 25000, 50000, 80000 and 150000 (4 for a
    // negative count).
    static int32_t GetCitySizeGrade(int32_t nPopulation);
    static int32_t ArmySymbolSetID(int32_t nCivilization, int32_t nColorIndex, bool bImperial);
    static int32_t GetCastleNameRows();
    static int32_t GetHighestCityIconCastle();

    // The drifting clouds (DDModeWrldClouds.cpp): the campaign keeps the clouds, the wind and
    // their opacity; the screen gives them sprites from a pool of 50 ids, moves them every frame,
    // removes those that have blown off the map and spreads new ones upwind.
    static constexpr int32_t CLOUD_SPRITE_FIRST = 1504330;
    static constexpr int32_t CLOUD_SPRITE_COUNT = 50;
    static constexpr int32_t CLOUD_SET_FIRST = 203118;
    static constexpr int32_t CLOUD_SET_COUNT = 5;
    void InitClouds();
    // Spreads n clouds around one point upwind of the map; none when the pool lacks the ids or
    // the clouds are too faint to be seen.
    void SpawnClouds(int32_t nCount);
    void UpdateClouds();
    // The clouds thicken or thin by 1 % a frame, toward a random level, within 0.005 and 0.85.
    void StepCloudOpacity();
    // The cloud picture of a set (cloud 1's for any other id) and the set of a picture (cloud 1's
    // set for any other path), as edition paths.
    static std::string GetCloudImagePath(int32_t nImageSetID);
    static int32_t GetCloudImageSetID(const std::string& path);
    std::deque<int32_t> m_FreeCloudSpriteIDs;

    std::map<int32_t, DWORD> m_mapBaseColors; // nation id -> base colour
    // Nations whose new colour the player is still to be told of (the colour-change notice).
    std::vector<int32_t> m_NationColourNotices;

    CWorldInfo m_WorldInfo;
    CCampaignData* m_pCampaignData = nullptr;
    CColorConversionDB m_ColorConversionDB;
    int32_t m_nBkgndWidth = 0;
    int32_t m_nBkgndHeight = 0;
    CPoint2i m_ptViewCenter = CPoint2i(-999999999, -999999999);
    DWORD m_dwLastStepTime = 0;
    DWORD m_dwLastAnimTime = 0;
    DWORD m_dwLastEdgeScrollTime = 0;
    int32_t m_nStepInterval = STEP_INTERVAL_MS;
    int32_t m_nCastleStatusKind = 3;
    bool m_bEndTurnRequested = false;
    CWorldArmy* m_pMovingArmy = nullptr;
    int32_t m_nSelectedCastleID = -1;
    CCastle* m_pSelectedCastle = nullptr;
    std::deque<CDDDialog*> m_DialogQueue;
    int32_t m_nFrameCounter = 0;
    bool m_bCityPanelOpen = false;
    bool m_bArmyPanelOpen = false;
    bool m_bArmySelected = false;
    bool m_bArmyPanelMoving = true;
    bool m_bOpenCityPanelNext = false;
    bool m_bReloadArmyPanel = false;
    int32_t m_nSelectedArmyID = -1;
    bool m_bCtrlDown = false;
    bool m_bShiftDown = false;

private:
    // The frame: background, mini-map, info slot; false when the background does not load.
    bool InitFrame();
    // The world map's help pages, the first time a player begins a campaign.
    void QueueFirstVisitHelp();
    // Shows the player why the world map cannot open and goes back to the main menu.
    void FailToMainMenu(const char* pReason);
    void SetLoadingText(const char* pKey);
    void RemoveLoadingText();
    void SetText(int32_t nTextID, const char* pKey, int32_t x, int32_t y, int32_t nFont);
    void DeleteQueuedDialogs();

    bool m_bInitFailed = false;
    // Where the pointer is is known only once it has moved over this screen: until then the edges
    // do not scroll the map.
    bool m_bPointerSeen = false;
};
