// The campaign's world map (mode 6): the whole world as one large picture seen through a view that
// scrolls and zooms, the castles and armies of every nation on it in their colours, a mini-map
// and the panel strip below. The screen owns the campaign it was handed and shows and asks; every
// rule of the campaign (the month, the nations' turns, orders) is the campaign model's, which the
// screen calls.
#pragma once

#include "campaign/ArmyMoveOrder.h"
#include "campaign/CampaignInterface.h"
#include "campaign/MapLoadProgress.h"
#include "campaign/WrldAnimatedObj.h"
#include "castles/ArmyOrder.h"
#include "dialogs/GameSaver.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/Point2i.h"
#include "foundation/UIntMap.h"
#include "persons/PersonList.h"
#include "shell/DDMode.h"
#include "worldmap/WorldInfo.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CCampaignData;
class CCastle;
class CCastleList;
class CDDImageSet;
class CDDScrollScene;
class CDDSprite;
class CHexagon2i;
class CNation;
class CTerritory;
class CTextBlock;
class CWrldStoryAnswer;
class CDate;
class CPt2iList;
struct SWrldEventDialogRequest;
struct SWrldNoticeRequest;
struct SWrldCampaignDialogRequest;
class COrientation;
class CWorldArmy;
class CWorldArmyList;
class CSavedGameSlotInfo;

class CDDModeWrld : public CDDMode, public CCampaignInterface, public CMapLoadProgress, public CGameSaver
{
public:
    // The map view ends this far above the screen's bottom: the panel strip lies below it.
    static constexpr int32_t PANEL_STRIP_HEIGHT = 155;
    // Where sprites wait that are made before they have a place on the map.
    static constexpr int32_t OFF_SCREEN = -1000;
    // The cells of a plot's picture in the castle's panel: free, pointed at, chosen; then the same
    // for a plot with a building.
    static constexpr int32_t SLOT_FREE = 0;
    static constexpr int32_t SLOT_FREE_HOVER = 1;
    static constexpr int32_t SLOT_FREE_CHOSEN = 2;
    static constexpr int32_t SLOT_BUILT = 3;
    static constexpr int32_t SLOT_BUILT_HOVER = 4;
    static constexpr int32_t SLOT_BUILT_CHOSEN = 5;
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
    // The game-status area and its children (DDModeWrldGameStatus.cpp).
    static constexpr int32_t GAME_STATUS_SET = 3009;
    static constexpr int32_t GAME_STATUS_SPRITE = 94080;
    static constexpr int32_t TECH_POINTS_SPRITE = 1705396;
    static constexpr int32_t TECH_NUMBER_SPRITE = 1705397;
    static constexpr int32_t FALL_SPRITE = 1504382;
    static constexpr int32_t WINTER_SPRITE = 1504383;
    static constexpr int32_t SPRING_SPRITE = 1504384;
    static constexpr int32_t SUMMER_SPRITE = 1504385;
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
    // The notices of a death and of a capture, queued (the player's own deaths too: his castles
    // keep no notices of their own).
    // The death notice goes to the queue, or, for one of the player's own, waits at his castle
    // (bAtCastle) until the player opens it there.
    void ShowPersonDeathDialog(CPerson* pPerson, int32_t nCause, bool bAtCastle = false);
    // The notices waiting at the castle move to the end of the queue, in their order; false when
    // none waits there.
    bool ReleaseCastleEventDialogs(int32_t nCastleID);
    bool HasCastleEventDialogs(int32_t nCastleID) const;
    void ShowPersonCapturedDialog(CPerson* pPerson);
    void OnRebellion(const SRebellionNotice& notice) override;
    void OnNationColoursChanged(const std::vector<int32_t>& nationIDs) override;
    void OnPlayerTurnBegins() override;
    // The tactic ability's question and outcome queue their dialogs (DDModeWrldTacticAbility.cpp).
    void AskTacticAbility(CPerson* pPerson, CCastle* pCastle) override;
    void AskDevelopmentAbility(CPerson* pPerson, CCastle* pCastle, int32_t nCost, int32_t nGold) override;
    void AskCapturedPersonnel(CCastle* pCastle, CPerson* pConqueror) override;
    void OnTacticAbilityOutcome(CPerson* pPerson, CCastle* pCastle, bool bTaken) override;
    void OnRoundEnded() override;
    // An engagement of the player's armies: the command-battle question opens and the campaign
    // keeps the engagement waiting for the answer (DDModeWrldBattle.cpp).
    bool OnPlayerEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                            const CCastle* pCastle) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    // The report of an engagement of the player's armies waits in the dialog queue and opens when
    // no other dialog is open (DDModeWrldBattleReport.cpp).
    void OnBattleReport(const SBattleReport& report) override;
    // The loading screen while the campaign's map structures are built: the stage's text, then the
    // lines of a cache file being computed.
    void OnMapLoadStage(const char* pStage) override;
    void OnMapLoadProgress(const char* pText) override;
    // The story events the campaign tells the player (DDModeWrldEvents.cpp): each queues its dialog
    // through the event layer's builder; an offer then waits for the player's answer, which the
    // dialog hands to the campaign when it closes.
    void OnDiplomacyNotice(const SDiplomacyNotice& notice) override;
    bool OnTreatyOffer(const STreatyOffer& offer) override;
    void OnTreatyAnswered(const std::vector<std::string>& resultKeys, bool bRelationsChanged) override;
    void OnGuestOffersService(CPerson* pGuest, int32_t nGold) override;
    bool OnNationOffersToJoin(int32_t nNationID, bool bSurrender) override;
    bool QueueEventDialog(const SWrldEventDialogRequest& request);
    // The talk of a castle's visit (DDModeWrldCastleTalk.cpp): the campaign says who speaks, the
    // map opens his advice or complaint at once. True when a talk opened.
    bool CheckForCastleTalk(int32_t nCastleID);
    bool ShowPersonAdvice(CPerson* pPerson, const CPoint2i& position, DWORD dwProblems, int32_t nCastleID,
                          DWORD dwTalkFlags);
    bool ShowPersonComplaint(CPerson* pPerson, const CPoint2i& position, DWORD dwTopic, int32_t nCastleID);
    // F2: the nation's advisor at court reports its troubles (DDModeWrldAdvisor.cpp). True when he
    // spoke; nothing happens without a player nation or anyone at its court but the ruler.
    bool ShowAdvisor();
    // A castle the player rules himself and that is calm invites its persons' talk.
    bool InvitesCastleTalk(const CCastle& castle) const;
    // The notices of deaths, captures, rebellions, births and the nation's chance events
    // (DDModeWrldEventQueue.cpp) wait in the dialog queue in the order the campaign told them.
    void OnGeneralEvent(const SGeneralEventNotice& notice) override;
    void OnStoryNotice(const SStoryEventNotice& notice) override;
    bool AreEventsSuspended() const override { return m_bEventsSuspended; }
    // A story question closed (DDModeWrldStoryAnswers.cpp): a special point's option goes to the
    // campaign's answer of the point; a Yes to the campaign's answer of the question's group.
    void HandleStoryAnswer(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingAnwerWasYes(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingAnwerWasNo(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingGeneralAnwerWasYes(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingVarosaClanAnwerWasYes(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingHeskClanAnwerWasYes(const CWrldStoryAnswer& answer);
    // The No of each event group, passed on to the campaign.
    void HandleEventDlgConfirmClosingGeneralAnwerWasNo(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingVarosaClanAnwerWasNo(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingHeskClanAnwerWasNo(const CWrldStoryAnswer& answer);
    void HandleEventDlgConfirmClosingUlvrethClanAnwerWasNo(const CWrldStoryAnswer& answer);
    // The changes among the nations: a court moved, a nation fell, a nation rose (its notice before
    // the news already waiting), a computer nation's agents went against the player's nation.
    void OnCapitalMoved(const SCapitalMovedNotice& notice) override;
    void OnCastleChangedHands(CCastle* pCastle, int32_t nFormerNationID) override;
    void OnNationEliminated(CNation* pNation, CNation* pTakeover, bool bMilitary) override;
    void OnNewNation(CNation* pNation, CNation* pOldNation) override;
    void OnTitlePromotion(CPerson* pRuler, int32_t nOldTitle, int32_t nNewTitle, bool bPlayers) override;
    void TellAgentMission(const CJob* pJob);
    // A guest the player received makes an attempt on his ruler (the visitor's dialog hands him over
    // when it closes with that command): the campaign carries it out and the result is told.
    void HandleAssassinationAttempt(CPerson* pAssassin);
    // The campaign's story events (DDModeWrldEventQueue.cpp): the next record taken and carried
    // out, one action on the current record, the current record's values put into the event
    // database's placeholders by their names as the player reads them; a record the player is to
    // read has its texts prepared (the main message and the answers, or what he must do).
    void TriggerNextEvent();
    void ExecuteEventAction(int32_t nAction);
    void SetEventMessageValues();
    void OnStoryEvent(const CWrldEventData& record, const CEventEntry& entry) override;
    // The texts of the last story event the player was to read, formatted; empty when it had none.
    std::vector<std::u16string> m_StoryEventTexts;
    bool QueueNoticeDialog(const SWrldNoticeRequest& request, bool bFirst = false);
    // Whom the player hears of: a notable adult of his nation, a notable person of another nation
    // older than a year; a cause of 0 is no death to tell.
    static bool IsDeathNoticed(const CPerson& person, int32_t nCause, int32_t nPlayerNationID);
    // A notable adult of his nation, alive and no visitor.
    static bool IsCaptureNoticed(const CPerson& person, int32_t nPlayerNationID);
    // A child of his nation's ruler, whoever the other parent is.
    static bool IsBirthNoticed(const CPerson& baby, const CCampaignData& campaign);
    static bool IsComingOfAgeNoticed(const CPerson& person, const CCampaignData& campaign);
    // The campaign dialogs (DDModeWrldTreaty.cpp): N on a castle of another nation opens the
    // negotiation with that nation, through the campaign dialogs' builder. False when nothing
    // opened: no other nation, a dialog already open, the round running, or no builder.
    bool OpenTreatyNegotiation(int32_t nOtherNationID);
    bool OpenTreatyNegotiationAtSelectedCastle();
    // The player's ruler died: the successor dialog is queued and the round waits for his choice.
    bool OnSuccessorChoice(int32_t nNationID, int32_t nFormerRulerID,
                           const std::vector<int32_t>& candidateIDs) override;
    bool QueueCampaignDialog(const SWrldCampaignDialogRequest& request);
    bool QueueCivilRewardDialog(int32_t nNationID, int32_t nRewards);

    // The campaign and its map data: taken from the payload or read, then the map structures of a
    // campaign that comes fresh from a start list or a file. False when the world map cannot run:
    // no campaign, or map data missing or damaged (the reason is logged).
    bool InitData();
    // The statistics folder "stats" of the working folder, made when missing and emptied of its
    // files (a campaign's statistics begin afresh); DDModeWrldStats.cpp.
    static void ClearStatsFolder();
    // The timed world pass of a frame: markers, armies, the fixed 20 ms step.
    void UpdateWorld();
    // Every 20 ms the view moves toward the screen edge the mouse touches.
    void EdgeScroll();
    void BeginPlayerTurn(bool bResetArmies);
    // The view of the player's turn: back where he left it, the header his.
    void ShowPlayerTurn();

    // The end of turn (DDModeWrldEndTurn.cpp): the player ends his turn (the view's centre kept),
    // and each call of ProceddEndTurn is one step of the campaign's round; the frame pass calls it
    // while the round runs and no army walks, and walks the moving army one step a tick.
    void EndPlayerTurn();
    void ProceddEndTurn();
    void AnimateMovingArmy();
    // With the follow option on, the view goes after a walking army the player's nation sees
    // (DDModeWrldFollowView.cpp): true when the view moved this frame, and the army waits for it.
    bool FollowMovingArmy(const CWorldArmy& army);
    bool IsFollowingArmy(const CWorldArmy& army) const;
    // Back from a battle fought during the round: the round goes on where it stopped.
    void ResumeRoundAfterBattle();
    // The view goes with the campaign to the battle and comes back with it: the map reopens where
    // the player left it, at the same zoom, not on the new scene's first corner.
    void KeepViewForBattle();
    void RestoreViewAfterBattle();
    // Sprites for the armies raised since the map was drawn.
    void CreateMissingArmySprites();
    // The round's parts, as the campaign plays them; the production and spending pass itself runs
    // in the campaign, at the round's opening and as a new campaign begins. The persons' step of
    // that pass alone (DDModeWrldPeople.cpp):
    void AI_MainPeople();
    void ApplyDesertion(int32_t nNationID);
    void UpdateNationCastles(int32_t nNationID);
    void ReplanArmyPath(CWorldArmy& army);
    void TryTacticAbility(CPerson* pPerson);
    bool RollCastleTakenByTactic(const CCastle* pCastle) const;
    bool RollTacticAbility(const CCastle* pCastle) const { return RollCastleTakenByTactic(pCastle); }
    // The header of the turn: era, year, whose turn, the month's season and the player's technology
    // (the progress row and the points-to-spend column the indicators show).
    void UpdateTurnHeader();
    void CreateGameStatusArea();
    static int32_t GetSeasonSpriteID(int32_t nMonth);
    static CPoint2i GetTechPointsCells(int32_t nFinePoints, int32_t nPoints, int32_t nSpentPoints);
    static int32_t GetTurnTextX();
    void SetHeaderText(int32_t nTextID, const char* pKey, int32_t x);
    void ShowSeason(int32_t nMonth);
    void ShowTechPoints();
    // Once a campaign, in the player's turn: his ruler has grown old; true when the warning opened.
    bool ShowOldAgeWarning();
    // The previous or next castle of the player's nation, wrapping, centred and selected.
    void CycleCastles(bool bForward);
    // The castle arrow of the Left or Right key, pressed while the key is down.
    void ShowCastleArrowKeyLook(int32_t nKey, bool bPressed);
    void SelectCastle(int32_t nCastleID);

    int32_t GetPlayerNationID() const;
    // The nation whose turn the campaign plays; -1 without a campaign.
    int32_t GetCurrentNationID() const;
    // The scene's hit test with the mark laid over the whole map (the influence overlay) taken out
    // of it, so that a click finds the castle or army under the mark.
    CDDSprite* GetMapSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                                   bool bIncludeParent) const;
    // The world map's music: one of the edition's battle tracks, looped (the look's stream chooses,
    // so that no campaign draw is spent on it). Silent when the sound manager or the file is missing.
    static constexpr int32_t WORLD_MUSIC_SOUND_ID = 46;
    static std::string GetBattleMusicPath(int32_t nIndex);
    static int32_t GetBattleMusicCount();
    void PlayRandomBattleMusic();
    // The game's story events read into the campaign (a new campaign's; a saved one carries its own).
    void LoadEventDatabase();
    CPoint2i GetMiniMapSize() const;
    CDDScrollScene* GetScrollScene() const;
    CCampaignData* GetCampaignData() const { return m_pCampaignData; }
    // A copy of the campaign's current date; the first day of year 1 while the screen holds no
    // campaign.
    CDate GetCampaignDate() const;
    CDate GetCurrentDate() const { return GetCampaignDate(); }
    // Saved games (DDModeWrldSaves.cpp): the campaign into a slot under a name, the automatic save
    // into slot 5 at the end of a turn while the options' switch is on, and the campaign of a
    // load's record read from its slot.
    bool CanSaveCampaign() const;
    bool SaveCampaign(int32_t nSlot, const char* pSlotName);
    // pClosing: the dialog whose closing takes the save that waited.
    bool AutoSave(const CDDDialog* pClosing = nullptr);
    // The month's automatic save put off while the player chooses his ruler's successor or has
    // the month's notices and questions still to read; taken when the last of them closes.
    bool m_bAutoSaveWaiting = false;
    // The clans' story-event checks open nothing while set.
    bool m_bEventsSuspended = false;
    // A dialog waits in the queue or stands open (pClosing, the one closing now, aside).
    bool HasUnreadDialogs(const CDDDialog* pClosing) const;
    void FillSlotInfo(CSavedGameSlotInfo& info, const char* pSlotName) const;
    CCampaignData* ReadSavedCampaign() const;
    // The designers' key (Shift+S): after a Yes, the running campaign is written as a start list
    // of its own, into a file beside the list of the id (GetOwnStartListPath), never over the list
    // the game ships: New campaign goes on offering the shipped campaigns. The status line says
    // where it went. False, with a log line and any earlier file kept, when it cannot be written.
    static constexpr int32_t START_LIST_FILE_ID = 3738;
    static constexpr int32_t START_LIST_QUESTION_DIALOG_KIND = 23;
    bool SaveCampaignAsStartList(int32_t nFileID);
    // The file the start list of the id is written to: its name with "_Saved" before the
    // extension, in the same folder; "" when the id names no file.
    static std::string GetOwnStartListPath(int32_t nFileID);
    void AskToSaveCampaignAsStartList();
    // True when the dialog was the start list's question.
    bool HandleStartListDialogClosing(CDDDialog* pDialog);
    bool CanSaveGame() const override { return CanSaveCampaign(); }
    bool SaveGame(int32_t nSlot, const char* pSlotName) override { return SaveCampaign(nSlot, pSlotName); }
    // The map takes clicks and Enter only while no panel is up or on its way: a panel sliding down
    // still covers the strip. The army panel appears and goes without sliding.
    bool IsNoPanelActive() const { return !m_bCityPanelOpen && !m_bCityPanelMoving && !m_bArmyPanelOpen; }
    bool IsMapFree() const { return IsNoPanelActive(); }
    // A panel that is up and still: its buttons and keys are the player's.
    bool IsCityPanelIdle() const { return m_bCityPanelOpen && !m_bCityPanelMoving; }
    bool IsArmyPanelIdle() const { return m_bArmyPanelOpen && !m_bCityPanelMoving; }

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
    // The campaign's end (DDModeWrldCampaignEnd.cpp). The frame's check: the campaign ends when
    // the player's nation fell, his ruler died or he united the land; true when it ended.
    bool CheckCampaignEnd();
    // Hands the campaign to the campaign-end screen (every caller asks for that screen); the flag
    // tells that the player asked for the end himself (the palace, a person card).
    void RequestModeChange(int32_t nMode, bool bEndRequested);
    void EndCampaign(int32_t nMode, bool bEndRequested) { RequestModeChange(nMode, bEndRequested); }
    bool NationHasCastle(int32_t nNationID) const;
    // The Bexa edition's road to the second world map (DDModeWrldSubCampaign.cpp): W keeps the
    // running campaign in the automatic save slot and hands a new sub-campaign to the second map,
    // the player's treasury going with him. False (and nothing changes) in the other editions, while
    // the campaign cannot be saved or when the save fails.
    bool SetOutForSubCampaign();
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
    // The flags, castles and armies of the nations whose colour changed redrawn.
    void ShowNationColourChanges(const std::vector<int32_t>& nationIDs);
    // Loads (again) the nation's six flag image sets; sprites showing the old sets keep their
    // place and state and show the new ones.
    void LoadNationFlagImages(const CNation& nation);
    void UpdateCastleFlagSprite(const CCastle& castle);
    void UpdateArmyFlagSprite(const CWorldArmy& army);
    void UpdateCastleNationSprites(const CCastle& castle);
    // The castle's flag and mini-map dot, and the flags of the armies based there, in its owner's
    // colours.
    void ShowCastleOwner(const CCastle& castle);
    void CreateCastleSprites(const CCastle& castle);
    // An army's sprites, made when it is raised, loaded or changes hands: every turn's code asks for
    // them by this name, which makes the whole family of the army's sprites.
    void CreateArmySprites(const CWorldArmy& army) { CreateWorldArmySprites(army); }
    void CreateWorldArmySprites(const CWorldArmy& army);
    void RemoveArmySprites(const CWorldArmy& army);
    // The sprite that stands for the army's kind on the map: a land army's sea symbol (whose depth
    // the army's rings take), a fleet's ship; null for no army.
    CDDSprite* GetWorldArmySprite(const CWorldArmy* pArmy) const;
    // The castle's town picture by the castle's name, relative to the edition folder (castle -1:
    // the default town), and with the edition folder in front.
    static std::string GetCityIconFileName(int32_t nCastleID);
    static std::string GetCityIconPath(int32_t nCastleID);
    // 0 below 25000 people, then 1, 2, 3 and 4 from 25000, 50000, 80000 and 150000 (4 for a
    // negative count).
    static int32_t GetCitySizeGrade(int32_t nPopulation);
    static int32_t ArmySymbolSetID(int32_t nCivilization, int32_t nColorIndex, bool bImperial);
    static int32_t GetCastleNameRows();
    static int32_t GetHighestCityIconCastle();

    // A world army on the map (DDModeWrldArmySprites.cpp): its symbol facing where it walks, flag,
    // badge, stack counter, markers and mini-map dot, made once and then only moved and switched.
    static constexpr int32_t ARMY_STACK_SPRITE_BASE = 60232;
    static constexpr int32_t ARMY_COMPUTER_SPRITE_BASE = 70233;
    static constexpr int32_t MORALE_UPPER_SPRITE_BASE = 1504398;
    static constexpr int32_t MORALE_LOWER_SPRITE_BASE = 1514399;
    // The relation ring of the selected army: own, military ally, at war, any other nation.
    static constexpr int32_t ARMY_RELATION_SPRITE_BASES[4] = {1594445, 1614447, 1654451, 1634449};
    static constexpr int32_t SELECTED_CASTLE_ARMY_SPRITE_BASE = 1674454;
    static constexpr int32_t ARMY_PROXIMITY_SPRITE_BASE = 1684539;
    // What befell a land army, over its head (DDModeWrldArmyStatusIcons.cpp).
    static constexpr int32_t DELAY_ICON_SPRITE_BASE = 1544440;
    static constexpr int32_t BURN_SUPPLY_ICON_SPRITE_BASE = 1554441;
    static constexpr int32_t FALSE_NEWS_ICON_SPRITE_BASE = 1564442;
    static constexpr int32_t RESUPPLY_ICON_SPRITE_BASE = 1574443;
    static constexpr int32_t RECRUIT_ICON_SPRITE_BASE = 1584444;
    // One frame of each icon, every 100 ms at most, shown while its counter runs unless a weightier
    // one plays; the counters are the campaign's and the icons never change them.
    // The notice's two sprites show the flag background and the flag of the army's nation.
    void SetNoticeNationImages(const CWorldArmy& army);
    void AnimateArmyStatusIcons(CWorldArmy& army);
    void AnimateArmyDelayIcon(CWorldArmy& army);
    void AnimateArmyBurnSupplyIcon(CWorldArmy& army);
    void AnimateArmyFalseNewsIcon(CWorldArmy& army);
    void AnimateArmyResupplyIcon(CWorldArmy& army);
    void AnimateArmyRecruitIcon(CWorldArmy& army);
    static constexpr int32_t ARMY_HALTED_ROW = 8;
    static constexpr int32_t ARMY_HALTED_FLAG_ROW = 2;
    // Places and switches the army's sprites (made first when it has none); without a facing it
    // faces along its last move since it was drawn. Cheap: the walk calls it after every step.
    void UpdateArmySprite(const CWorldArmy& army);
    void UpdateArmySprite(const CWorldArmy& army, const COrientation& facing);
    bool IsArmySelected(const CWorldArmy& army) const;
    // A castle is selected, the army's home is that castle, and the player sees it or owns it.
    bool IsArmyOfSelectedCastle(const CWorldArmy& army) const;
    // The army's home is the castle under the pointer, and that castle is the player's or one his
    // agents watch: its armies show the castle's mark while he points at it.
    bool IsArmyOfVisibleHoverCastle(const CWorldArmy* pArmy) const;
    // The sprites of the land armies at home in either castle drawn again (-1: none).
    void UpdateArmiesOfCastles(int32_t nFirstCastleID, int32_t nSecondCastleID);
    // The relation ring's sprite base by the army's nation's relation to the player's.
    int32_t GetArmyRelationMarker(const CWorldArmy& army) const;
    // Rows of the symbol and the flag for a direction of eight (0 north, clockwise).
    static int32_t GetArmyFacingRow(int32_t nDirection);
    static int32_t GetArmyFlagFacingRow(int32_t nDirection);
    // The badge: strength row (0 full, 9 under a fifth) and morale column (0 under 20, 4 from 80).
    static int32_t GetArmyBadgeRow(double dStrengthRatio);
    static int32_t GetArmyBadgeColumn(int32_t nMorale);
    // Where each army was last drawn, to face it along its move.
    std::map<int32_t, CPoint2i> m_mapArmyDrawnPoints;

    // The selected army's reach and route (DDModeWrldArmyMarkers.cpp): translucent tiles from
    // pools made with the map.
    static constexpr int32_t REACH_MARKER_FIRST = 90276;
    static constexpr int32_t REACH_MARKER_COUNT = 1000;
    static constexpr int32_t RANGE_MARKER_FIRST = 91277;
    static constexpr int32_t RANGE_MARKER_COUNT = 500;
    static constexpr int32_t ROUTE_MARKER_FIRST = 91778;
    static constexpr int32_t ROUTE_MARKER_COUNT = 1000;
    static constexpr int32_t SUPPLY_MARKER_FIRST = 92779;
    static constexpr int32_t SUPPLY_MARKER_COUNT = 1000;
    static constexpr int32_t PLANNED_ROUTE_SWITCH_SPRITE = 60206;
    // The program flag of the map's hexagon cells: steps, markers and destinations snap to them.
    static constexpr DWORD HEXAGON_GRID_FLAG = 0x800000;
    void CreateMarkerPools();
    // Marks the cells the army reaches with the move points it has left; nothing for an encamped
    // army. Cells beyond the pool stay unmarked.
    void UpdateArmyReachMarkers(const CWorldArmy* pArmy);
    // Tiles along the selected army's route, or in the Yarv and Jusk editions lines (ids from 0 in
    // the scene's own line list, m_nPathMarkerCount of them), which RemoveRouteLines takes away.
    void UpdateArmyRouteMarkers();
    void RemoveRouteLines();
    void HideReachMarkers();
    void HideRouteMarkers();
    // The cells the army can strike at from where it stands.
    void UpdateArmyRangeMarkers(const CWorldArmy* pArmy);
    void HideRangeMarkers();
    // While the supply switch is pressed: a tile on each step of the selected army's path by how
    // long its supplies last there.
    void UpdateArmySupplyMarkers();
    // The army menu's display switches name the pools by what they show of the selected army.
    void ShowMovementRadius() { UpdateArmyReachMarkers(GetSelectedArmy()); }
    void ShowAttackRadius() { UpdateArmyRangeMarkers(GetSelectedArmy()); }
    void ShowArmyRouteMarkers() { UpdateArmyRouteMarkers(); }
    void ShowSelectedArmyPath() { UpdateArmySupplyMarkers(); }
    void HideSupplyMarkers();
    // 11 a turn's supplies or more, 2 over half, 1 over a quarter, 0 at least one, 9 none.
    static int32_t GetSupplyMarkerColumn(int32_t nSupplies, int32_t nUsePerTurn);
    static constexpr int32_t SUPPLY_SWITCH_SPRITE = 60205;
    int32_t m_nSupplyMarkerCount = 0;
    // Danger (an enemy can strike there, or an enemy castle stands near) or plain ground.
    int32_t GetReachMarkerColumn(const CWorldArmy& army, const CPoint2i& point) const;
    CWorldArmy* GetSelectedArmy() const;
    int32_t m_nPathMarkerCount = 0;
    // Gates and villages on the map (DDModeWrldTerritoryMarkers.cpp): a marker over each such
    // territory of the campaign, made anew with the screen's sprites. Their ids are of their own: the
    // castle panel's building symbols take the range above 1694565.
    static constexpr int32_t TERRITORY_MARKER_SPRITE_BASE = 1720000;
    void CreateTerritoryGateSprites();
    void CreateVillageSprites();
    // The buildings' symbols and their fires, and the stones (DDModeWrldDevelopmentSymbols.cpp):
    // made for every building of the campaign, kept in step with it every frame. Their ids are of
    // their own, above the gates' and villages' marks.
    static constexpr int32_t DEVELOPMENT_SYMBOL_SPRITE_BASE = 1740000;
    static constexpr int32_t DEVELOPMENT_FIRE_SPRITE_BASE = 1760000;
    // The picture of a building type's symbol in one of its two looks (research has one); -1 for
    // a type without a symbol.
    static int32_t GetDevelopmentSymbolSet(int32_t nType, int32_t nVariant);
    CDDSprite* CreateDevelopmentSymbol(int32_t nType, const CTerritory& development);
    // One frame of the fire over a raided building (shown while it burns) and its symbol's look.
    void AnimateDevelopmentFire(const CTerritory& development);
    void UpdateFacilitySymbols();
    std::set<int32_t> m_DevelopmentSymbolIDs;
    CDDSprite* CreateStoneSymbol(int32_t nType, const CTerritory& stone);
    void CreateStoneSymbols();
    // Castle marks (DDModeWrldCastleMarkers.cpp): the town by its size, the siege camp, the fire of
    // sabotage.
    static constexpr int32_t SIEGE_BACK_SPRITE_BASE = 1684455;
    static constexpr int32_t SIEGE_FRONT_SPRITE_BASE = 1684493;
    static constexpr int32_t SABOTAGE_SPRITE_BASE = 1710811;
    void UpdateCastleStatusSprites();
    void UpdateCastleStatusMarkers() { UpdateCastleStatusSprites(); }
    // The castle marks that move every frame (DDModeWrldCastleAnimations.cpp): the flames of a
    // revolt, the fire of sabotage, and over the player's castles the exclamation marks of persons
    // the player should hear (a complaint weighs more than a report), on the map and on the
    // mini-map; the mini-map's while the second-marker switch is on.
    static constexpr int32_t REVOLT_MARK_SPRITE_BASE = 93849;
    static constexpr int32_t CASTLE_PERSON_MARK_SPRITE_BASE = 93887;
    static constexpr int32_t CASTLE_PERSON_MINI_MARK_SPRITE_BASE = 93925;
    void AnimateCastleMarks();
    void AnimateCastleRevoltMark(const CCastle& castle);
    void AnimateCastleSabotageMark(const CCastle& castle);
    void UpdateCastlePersonMarkers(const CCastle& castle);
    // The row of the person marks: 1 a complaint, 0 a report; -1 nothing to call the player for.
    int32_t GetCastlePersonMarkerRow(const CCastle& castle) const;
    bool m_bShowSecondCastleMarker = true;

    // The outlines of the hexagon cells over the whole world (DDModeWrldHexGrid.cpp), drawn once
    // when the map works on hexagon cells, in the editions that draw them.
    static constexpr int32_t HEXAGON_LINE_FIRST = 20002;
    struct SHexagonLine
    {
        CPoint2i a;
        CPoint2i b;
    };
    // Four lines per cell (left to top, top to right, right to bottom, bottom to left), block by
    // block; none unless the grid's cells are of 60 degrees and 60 wide.
    static void CollectHexagonGridLines(const CHexagon2i& grid, std::vector<SHexagonLine>& lines);
    void DrawHexagonGridOverlay();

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
    void DriftEffectLevel();
    // The cloud picture of a set (cloud 1's for any other id) and the set of a picture (cloud 1's
    // set for any other path), as edition paths.
    static std::string GetCloudImageFile(int32_t nImageSetID);
    static int32_t GetCloudImageSetID(const std::string& path);
    std::deque<int32_t> m_FreeCloudSpriteIDs;

    // The influence overlay (DDModeWrldInfluence.cpp): every cell of the world's grid painted in a
    // translucent tile of its owner's colour (the influence-zone switch) or of his standing toward
    // the player (the treaty switch), bordered where the owner changes or the sea begins. The
    // campaign says whose each cell is; the screen paints its answer into one picture, again
    // whenever a switch is pressed and when the player's turn begins.
    static constexpr int32_t INFLUENCE_ZONES_BUTTON = 60219;
    static constexpr int32_t TREATY_MAP_BUTTON = 60226;
    static constexpr int32_t INFLUENCE_OVERLAY_SET = 2471;
    static constexpr int32_t INFLUENCE_TILE_SET = 2472;
    // The picture holds a cell in a quarter of its size each way; the sprite stretches it back.
    static constexpr int32_t INFLUENCE_OVERLAY_SCALE = 4;
    static constexpr int32_t INFLUENCE_VIEW_COLOURS = 1;
    static constexpr int32_t INFLUENCE_VIEW_RELATIONS = 2;
    void CreateMiniMapSwitches();
    // A press on one of the mini-map's switches: an overlay switch flips, the other goes off, the
    // overlay is painted and shown while one is on; a castle switch goes to the castle icons.
    // False for any other sprite.
    bool HandleMiniMapSwitch(int32_t nSpriteID);
    void UpdateInfluenceMap();
    // The colour row of each nation in the colour view: its colour index.
    std::map<int32_t, int32_t> GetInfluenceColourRows() const;
    bool IsInfluenceOverlayShown() const;
    int32_t m_nInfluenceDisplayMode = 0;
    // How many times the overlay's picture was painted (a switch left off paints nothing).
    int32_t m_nInfluencePaintCount = 0;

    // The castle icons the mini-map's three castle switches choose (DDModeWrldCastleIcons.cpp): over
    // every castle the player sees, a plate of its supplies, of who governs it or of its soldiers,
    // in seven classes; none over castles out of his sight. Pressing a switch again hides them.
    static constexpr int32_t CASTLE_SUPPLY_BUTTON = 60220;
    static constexpr int32_t CASTLE_CONTROL_BUTTON = 60221;
    static constexpr int32_t CASTLE_SOLDIERS_BUTTON = 60222;
    static constexpr int32_t CASTLE_ICON_SPRITE_BASE = 93963;
    static constexpr int32_t CASTLE_ICON_SUPPLIES = 0;
    static constexpr int32_t CASTLE_ICON_CONTROL = 1;
    static constexpr int32_t CASTLE_ICON_SOLDIERS = 2;
    static constexpr int32_t CASTLE_ICON_HIDDEN = 3;
    // The icon's column for the mode: supplies by the edition's unit, the computer's role or the
    // player's hand, soldiers by 500; -1 for the hidden mode.
    static int32_t GetCastleOverlayColumn(const CCastle& castle, int32_t nMode);
    void SetCastleOverlayIcon(const CCastle& castle, int32_t nMode);
    void UpdateCastleIcons(const CCastleList& castles, int32_t nMode);
    // A castle switch pressed: it flips, the other two go off, every castle shows its icon.
    void SwitchCityOverlay(CDDSprite* pButton);
    // No castle stands on a port or water cell of the influence map.
    bool AreAllCastlesOnLand() const;
    int32_t m_nCastleIconMode = CASTLE_ICON_HIDDEN;
    // Ctrl+E puts the castles' plates away and brings them back, whichever switch is pressed.
    bool m_bShowCastleStatus = true;

    // The battle animations over armies (DDModeWrldBattleAnimations.cpp): an officer's cheer over a
    // beaten army whose morale he lifted plays its two sprites once, a frame every 150 ms; the
    // frame pass steps every army of the lists, kept by id.
    // A morale boost (DDModeWrldMoraleBoost.cpp): the player's own army is told of it first and
    // takes heart on the map when the notice closes; another nation's at once.
    void OnMoraleBoost(CWorldArmy* pArmy, CPerson* pBooster) override;
    void HandleMoraleBoostClosing(CDDDialog* pDialog);
    void StartArmyBattleAnimation(const CWorldArmy& army);
    void AnimateArmyBattleSprites(CWorldArmy* pArmy);
    void AnimateArmyBattleSprites2(CWorldArmy* pArmy);
    void AnimateBattleArmies();
    std::vector<int32_t> m_AnimatedArmies;
    std::vector<int32_t> m_AnimatedArmies2;
    // An animation ends after its cycle (the second pair's always do).
    bool m_bStopArmyAnimations = true;

    // The ring round the castle under the pointer (DDModeWrldCastleHover.cpp), by its standing
    // toward the player: own or military ally, at war, any other (then three markers of the
    // editions' clans, made hidden).
    static constexpr int32_t CITY_SELECTION_MARKER_FIRST = 1504386;
    static constexpr int32_t CITY_SELECTION_SET_FIRST = 3000;
    void CreateCitySelectionMarkers();
    int32_t GetHoverRelationMarker(const CCastle& castle) const;
    // One frame of the ring of the castle under the pointer, else of the selected castle while no
    // army is selected; every ring hidden when there is neither.
    void UpdateHoverCastleRelationMarker();
    int32_t m_nHoverCastleID = -1;

    std::map<int32_t, DWORD> m_mapBaseColors; // nation id -> base colour
    // Nations whose new colour the player is still to be told of (the colour-change notice).
    std::vector<int32_t> m_NationColourNotices;

    CWorldInfo m_WorldInfo;
    CCampaignData* m_pCampaignData = nullptr;
    CWrldNoticeObj m_NoticeObj;
    bool m_bShowNoticeArmies = false;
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
    // The castle selected when the player ended his turn: selected again when his next one begins.
    int32_t m_nCastleSelectedAtEndTurn = -1;
    CCastle* m_pSelectedCastle = nullptr;
    std::deque<CDDDialog*> m_DialogQueue;
    // The month whose seasonal terrain grid the header read last (-1 none).
    int32_t m_nTerrainMonth = -1;
    // Notices waiting at a castle (its id, the notice); the screen owns them until they move to
    // the queue.
    std::vector<std::pair<int32_t, CDDDialog*>> m_CastleEventDialogs;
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

    // The panels below the map (DDModeWrldCityInfo.cpp, DDModeWrldCityPanel.cpp,
    // DDModeWrldCityPanelInput.cpp, DDModeWrldButtons.cpp): the selected castle's figures in the
    // status area, the castle's management panel that slides up over the map above it, the castle
    // buttons and the tool bar's buttons.
    static constexpr int32_t CITY_MANAGEMENT_FRAME_SPRITE = 93781;
    static constexpr int32_t CITY_STATUS_AREA_SPRITE = 93782;
    static constexpr int32_t CITY_MANAGEMENT_FRAME_SET = 2953;
    static constexpr int32_t CITY_STATUS_AREA_SET = 2952;
    static constexpr int32_t CITY_NAME_SPRITE = 1504381;
    static constexpr int32_t CITY_NAME_TEXT = 2350242;
    static constexpr int32_t POLICY_AGGRESSIVE_BUTTON = 94085;
    static constexpr int32_t POLICY_DEFENSIVE_BUTTON = 94086;
    static constexpr int32_t POLICY_MANUAL_BUTTON = 94087;
    static constexpr int32_t OPEN_CITY_PANEL_BUTTON = 94089;
    static constexpr int32_t CLOSE_CITY_PANEL_BUTTON = 94090;
    static constexpr int32_t OPEN_ARMY_PANEL_BUTTON = 94091;
    static constexpr int32_t CLOSE_ARMY_PANEL_BUTTON = 94092;
    static constexpr int32_t AUTO_ARMY_BUTTON = 94093;
    // The castle button that lets the selected castle of the player raise an army of its own
    // choosing, as a computer castle raises one (DDModeWrldAutoArmy.cpp); null, with the reason on
    // the status line, when it raises none.
    void BuildAutoArmyButton(CDDSprite& area);
    CWorldArmy* RaiseArmyAutomatically();
    // The mini-map's spy switch: while pressed, a mark over every castle the player's spies watch.
    static constexpr int32_t SPY_SWITCH_BUTTON = 60225;
    static constexpr int32_t SPY_MARK_SPRITE_BASE = 1544402;
    bool IsSpySwitchOn() const;
    void ToggleSpySwitch();
    void ShowSpyMarks(bool bShow);
    static constexpr int32_t PREVIOUS_CASTLE_BUTTON = 94094;
    static constexpr int32_t NEXT_CASTLE_BUTTON = 94095;
    static constexpr int32_t FIRST_BUILD_BUTTON = 1694543;
    static constexpr int32_t DESTROY_BUTTON = 1694551;
    static constexpr int32_t BUILD_BUTTON_COUNT = 9;
    static constexpr int32_t FIRST_SLOT_SPRITE = 1694554;
    static constexpr int32_t SLOT_SPRITE_COUNT = 10;
    static constexpr int32_t FIRST_FACILITY_SYMBOL = 1694565;
    static constexpr int32_t SLOT_SET = 203241;
    static constexpr int32_t BUILDING_HIGHLIGHT_SPRITE = 1705400;
    static constexpr int32_t SECTION_COVER_SPRITE = 1705401;
    static constexpr int32_t END_TURN_BUTTON = 60214;
    // Beside the turn header: the advisor's report, as F2 gives it.
    static constexpr int32_t ADVISOR_BUTTON = 1710810;
    static constexpr int32_t PALACE_BUTTON = 60215;
    static constexpr int32_t HOME_BUTTON = 60216;
    static constexpr int32_t FIRST_ZOOM_BUTTON = 60227;
    static constexpr int32_t ZOOM_BUTTON_COUNT = 5;
    // The policies the three policy buttons set.
    static constexpr DWORD POLICY_AGGRESSIVE = 0x100001;
    static constexpr DWORD POLICY_DEFENSIVE = 0x100002;
    static constexpr DWORD POLICY_MANUAL = 0;
    // Where the management panel rests, open and closed, and how far it slides each step.
    static constexpr int32_t CITY_PANEL_X = 412;
    static constexpr int32_t CITY_PANEL_OPEN_Y = 267;
    static constexpr int32_t CITY_PANEL_CLOSED_Y = 769;
    static constexpr int32_t CITY_PANEL_SLIDE_STEP = 30;

    void CreatePanelButtons();
    // The palace (DDModeWrldPalace.cpp): its strip button, and the palace opened over the map
    // while nothing else goes on there; false when it did not open.
    void CreatePalaceButton(int32_t x, int32_t y);
    bool IsIdle() const;
    // A closing dialog that is the palace: the map shows what was decided there.
    void OnPalaceClosed(const CDDDialog* pDialog);
    bool OpenPalace();
    // The palace while it is the screen's dialog (null otherwise), and what it is told.
    CDDDialog* GetOpenPalace() const;
    void TellPalacePersonDied();
    void TellPalaceArmyRemoved(CWorldArmy* pArmy);
    void ShowCastlePicture(const CCastle* pCastle);
    // The status area's frame (DDModeWrldCityStatusFrame.cpp): in the editions that dress it, the
    // castle's own frame (null: the plain frame's); the area and its buttons made once.
    static const char* GetCityStatusFramePath(int32_t nCastleID);
    void SetCityStatusFrame(const CCastle* pCastle);
    void BuildCityStatusArea();
    // The symbols of the troop kinds and the supplies and the check box, made once for the panels.
    void BuildUnitSymbolImageSets();
    void BuildCityInfoPanel();
    void UpdateCityInfoPanel(const CCastle* pCastle);
    void ShowForeignCastleInfo(const CCastle* pCastle);
    // No castle chosen: the status area shows neither a name nor the figures of the castle chosen last.
    void ClearCityInfoPanel();
    // The castle buttons that fit the castle (all hidden for null or a foreign castle), the policy
    // button of its policy pressed.
    void ShowFlipButtons(const CCastle* pCastle);
    // The castle buttons by the chosen castle, as the turn sets them.
    void SetTurnButtons(const CCastle* pCastle) { ShowFlipButtons(pCastle); }
    void BuildCityManagementPanel(CCastle* pCastle);
    void BuildDevelopmentSlotIcons(CCastle* pCastle);
    void ClearCityPanelContents();
    CDDSprite* NewCityPanelLabel(int32_t nSpriteID, int32_t nSetID, const CPoint2i& offset, int32_t nDepth,
                                 const char* pLabelKey, const char* pToolTipKey);
    void NewTroopRowSeparators();
    void NewTroopRowValues1();
    void NewTroopRowValues2();
    void NewTroopRowValues3();
    void NewTroopRowValues4();
    void NewSupplyValues();
    void NewDevelopmentBonusValues();
    void UpdateDevelopmentValues();
    CDDSprite* NewFacilitySymbol(int32_t nType, const CTerritory* pDevelopment);
    void RemoveFacilitySymbol(int32_t nCastleID, int32_t nSlot);
    // The player's (or the seeding's) building in a slot: the castle orders it, the panel shows
    // it; a player who cannot pay is told so. The date is the campaign's own.
    CTerritory* StartCityDevelopment(CCastle* pCastle, int32_t nType, const CDate& date, int32_t nSlot, bool bFree);
    void OpenCityPanel();
    void LowerCityPanel();
    // The C key's and the close button's name for lowering the panel.
    void CloseCityPanel() { LowerCityPanel(); }
    // One slide step of the management panel toward where it rests.
    void SlideCityPanel();
    bool IsCityPanelActive() const { return IsCityPanelIdle(); }
    // The panels' share of the left button and the pointer's moves; true when the click was the
    // panel's.
    bool HandleCityPanelClick(const CPoint2i& point);
    // The roll-over looks of the panels' buttons: every one back to its plain look (a chosen unit type
    // keeps its pressed look), then the one under the pointer lit unless it is dimmed.
    void ResetPanelButtonFrames();
    void UpdatePanelButtonFrames(const CPoint2i& point);
    // The building's row highlighted beside the plot under the pointer.
    void HandleCityPanelMouseMove(const CPoint2i& point);
    void SetPolicyButtons(const CCastle* pCastle);
    int32_t HandleLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    int32_t HandleLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    int32_t HandleMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // The end-turn button: the turn ends as the Enter key ends it.
    void OnEndTurnButton();
    // The castle's name as the player reads it.
    // The nation's localised name; by its ruler's name when the text file knows none.
    static std::u16string GetNationDisplayName(const CNation& nation);
    static std::u16string GetCastleDisplayName(const CCastle& castle);
    // The text of a panel cell: the label of the sprite (nothing when either is missing).
    void SetPanelText(int32_t nSpriteID, const std::u16string& text);
    void SetPanelText(int32_t nSpriteID, const char* pText);
    // A panel cell's label: a copy of the key's block, or an empty value text of the font, width
    // and alignment, attached to the sprite.
    void AttachLabel(CDDSprite* pSprite, int32_t nTextID, const char* pKey);
    void AttachValue(CDDSprite* pSprite, int32_t nTextID, int32_t nFont, int32_t nAlignment, int32_t nWidth = 145);
    // A click on the map: the castle whose sprites lie under the point, -1 none.
    int32_t FindCastleAtPoint(const CPoint2i& point) const;

    bool m_bCityPanelMoving = false;
    bool m_bOpenArmyPanelNext = false;
    bool m_bClearCityPanelAtEnd = false;
    DWORD m_dwCityPanelTime = 0;
    CDDSprite* m_pSelectedBlockSprite = nullptr;
    int32_t m_nPressedButtonID = -1;
    // The sprites the management panel's last build made, removed before the next.
    std::vector<int32_t> m_CityPanelSpriteIDs;
    // The figure rows of the management panel (DDModeWrldCityRows.cpp), each cell made once a build
    // and its text written afresh from the castle's own figures. A soldier row pairs the castle's
    // category of a kind with the armies' category of the same soldiers.
    // The six figures of a row: in the castle's armies, kept in the castle, the most it holds, a
    // month's recruits, the governor's and the buildings' shares.
    static std::array<int32_t, 6> GetSoldierRowFigures(const CCastle& castle, int32_t nCastleCategory,
                                                       int32_t nArmyCategory);
    // The five cell texts of a row: "%d" three times, "+%d", "+%d / +%d".
    static std::array<std::string, 5> FormatFigureRow(const std::array<int32_t, 6>& figures);
    // The light infantry, heavy infantry, archers' and cavalry rows; the last cell's text.
    CTextBlock* ShowSoldierRowCategory1(CCastle* pCastle);
    CTextBlock* ShowSoldierRowCategory0(CCastle* pCastle);
    CTextBlock* ShowSoldierRowCategory3(CCastle* pCastle);
    CTextBlock* ShowSoldierRowCategory2(CCastle* pCastle);
    // An item of the panel: a sprite whose label (from the key, at the text's point) alone shows,
    // with its tool tip; null when the frame or the sprite cannot be made.
    CDDSprite* AddCityPanelItem(int32_t nSpriteID, int32_t nSetID, int32_t x, int32_t y, int32_t nDepth,
                                int32_t nTextID, const char* pTextKey, const CPoint2i& textAt, const char* pToolTipKey);
    void SetCityRowCell(int32_t nSpriteID, const CPoint2i& at, int32_t nTextID, int32_t nFont, int32_t nWidth,
                        const std::string& text);
    void BuildCityPanelSeparators();
    void BuildSuppliesRows(CCastle* pCastle);
    // "+standing (being built)" for each kind of building.
    void BuildDevelopmentRows(CCastle* pCastle);
    void RefreshCityPanelRows();
    // The status area's governor (the ruler at the capital) and nation; the figures below them
    // show "??" until they are written.
    void ShowCityPanelHeader(const CCastle* pCastle);

    // The player's hands on his armies (DDModeWrldSelection.cpp, DDModeWrldMoveOrders.cpp): a click
    // on an army picks it; picking one of his own armies that takes his orders arms a move order,
    // whose route follows the pointer until a click on the map gives it (the campaign's move
    // order) and a right click drops it. A refused order leaves the campaign as it was and the
    // status line says why.
    static constexpr int32_t ARMY_SPRITE_FAMILIES[3] = {ARMY_SYMBOL_SPRITE_BASE, EMBARKED_SYMBOL_SPRITE_BASE,
                                                        FLEET_SPRITE_BASE};
    static constexpr int32_t HIGHEST_ARMY_ID = 10000;
    // The army whose sprite lies under the point, -1 none.
    int32_t FindArmyAtPoint(const CPoint2i& point) const;
    // Picks the army as the player's choice: selected, its markers and info shown, a move order
    // armed when it takes his orders. Nothing for an id the campaign lacks.
    void PickWorldArmy(int32_t nArmyID);
    // Selects the army (centring the view on it when asked): its ring, reach, route and supply
    // markers and its figures show. Null only clears the selection: its preview, markers and
    // info go. No order is armed: that is the player's pick's.
    void SelectWorldArmy(CWorldArmy* pArmy, bool bCenter = false);
    void DeselectWorldArmy();
    void ShowSelectedArmyMarkers();
    // While a move order is armed: the route to the map point under the pointer, planned by the
    // campaign without giving it.
    void PreviewMoveOrder(const CPoint2i& screenPoint);
    // A map click while a move order is armed gives the order to the point (onto the castle under
    // it); true when the click was the order's.
    bool CommitMoveOrder(const CPoint2i& screenPoint);
    // The right button drops an armed order without giving it.
    int32_t HandleRButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    void DropMoveOrder();
    // The army whose order was given sets out at once, unless another army is walking.
    void WalkOrderedArmy(CWorldArmy& army);
    // Where an order to the screen point goes: the castle's map point under it, else the centre
    // of the map cell under it.
    CPoint2i GetMoveOrderTarget(const CPoint2i& screenPoint) const;
    // The status line under the map: a key's text, or nothing.
    void SetStatusText(const char* pKey);
    // The key's text followed by a file's path (where something was written).
    void SetStatusTextWithPath(const char* pKey, const std::string& path);
    void ShowStatusLine(const std::u16string& line);
    std::u16string m_strStatusLine;
    // The whole line as said; the slot shows as much of it as fits, the cut marked with dots.
    std::u16string GetStatusText() const { return m_strStatusLine; }
    static const char* GetMoveOrderTextKey(EArmyMoveOrder why);
    // The castles' name labels, shown or hidden each (the T key).
    static constexpr int32_t HIGHEST_CASTLE_NAME_ID = 36;
    void ToggleCastleNames();
    bool m_bMoveMode = false;
    DWORD m_dwArmySelectTime = 0;
    // The cells the picked army reaches this turn, reckoned by the campaign when it was picked.
    CUIntMap m_PickedArmyReach;
    int32_t m_nPickedReachArmyID = -1;
    // The target whose route the preview shows; undefined when none.
    CPoint2i m_ptPreviewTarget = CPoint2i(-999999999, -999999999);

    // The selected army's figures (DDModeWrldArmyInfo.cpp): a panel below the map with its nation,
    // soldiers, morale, supplies and home castle, its commander's portrait and its officers'. What
    // a foreign army hides shows as "?".
    static constexpr int32_t ARMY_INFO_FRAME_SPRITE = 93783;
    static constexpr int32_t ARMY_INFO_FRAME_SET = 2955;
    static constexpr int32_t ARMY_INFO_CELL_SET = 3017;
    static constexpr int32_t ARMY_INFO_FIRST_LABEL = 104206;
    static constexpr int32_t ARMY_INFO_FIRST_VALUE = 104211;
    static constexpr int32_t ARMY_INFO_VALUE_COUNT = 5;
    static constexpr int32_t OFFICER_PORTRAIT_BASE = 304283;
    static constexpr int32_t COMMANDER_PORTRAIT_BASE = 404285;
    static constexpr int32_t PORTRAIT_FAMILY_SIZE = 50000;
    static constexpr int32_t OFFICER_SLOT_COUNT = 24;
    static constexpr int32_t OFFICER_SLOTS_SHOWN = 12;
    static constexpr int32_t NEXT_OFFICERS_BUTTON = 1694541;
    static constexpr int32_t PREVIOUS_OFFICERS_BUTTON = 1694542;
    void BuildArmyInfoPanel();
    // The officer row's next or previous twelve; nothing past either end.
    void PageOfficerSlots(bool bNext);
    // The row's two arrows: built with the panel, pressed on the button's down, turning the row
    // when it comes up over them.
    void BuildOfficerRowArrows(CDDSprite& frame);
    bool HandleOfficerRowPress(CDDSprite& hit);
    void HandleOfficerRowRelease(const CPoint2i& point);
    void ShowOfficerRowArrows(bool bShow);
    void UpdateArmyInfo(const CWorldArmy& army);
    // The five figures as the player reads them: nation, soldiers, morale, supplies, home castle.
    std::vector<std::u16string> GetArmyInfoValues(const CWorldArmy& army) const;
    void ShowArmyInfoPanel(bool bShow);
    // The army menu (DDModeWrldArmyMenu.cpp): order buttons and display switches on the army's
    // panel, shown for the player's own armies; a switch is on while it shows its pressed look.
    static constexpr int32_t ARMY_MENU_MOVE_BUTTON = 60198;
    static constexpr int32_t ARMY_MENU_DISBAND_BUTTON = 60200;
    static constexpr int32_t ARMY_MENU_RETURN_HOME_BUTTON = 60201;
    static constexpr int32_t ARMY_MENU_FORTIFY_BUTTON = 60202;
    static constexpr int32_t ARMY_MENU_REACH_SWITCH = 60203;
    static constexpr int32_t ARMY_MENU_RANGE_SWITCH = 60204;
    static constexpr int32_t ARMY_MENU_CONTROL_SWITCH = 60207;
    static constexpr int32_t ARMY_MENU_REFILL_BUTTON = 60208;
    static constexpr int32_t NEXT_ARMY_IN_CELL_BUTTON = 80234;
    static constexpr int32_t PREVIOUS_ARMY_IN_CELL_BUTTON = 80235;
    static constexpr int32_t DISBAND_QUESTION_DIALOG_KIND = 9;
    void BuildArmyMenu();
    void ShowArmyMenu(const CWorldArmy* pArmy);
    bool IsArmyMenuSwitchOn(int32_t nID) const;
    // A press on the menu: true when the sprite was one of its buttons.
    bool HandleArmyMenuPress(CDDSprite& hit);
    void HandleArmyMenuRelease(const CPoint2i& point);
    void HandleArmyMenuDialogClosing(CDDDialog* pDialog);
    void ToggleMoveMode();
    void ToggleArmyFortified();
    void ToggleArmyControl();
    void ReturnSelectedArmyHome();
    // The selected army of the player opened in its home castle's army panel, its officers chosen,
    // for him to change its officers, troops and commander (the refill button).
    void EditSelectedArmy();
    // Disbanding asks first; the answer disbands the army that was asked about.
    void AskToDisbandSelectedArmy();
    // The player's army of the id is disbanded at the castle the order finds, its selection given
    // up; an order refused is told in the status line and the army stays selected.
    void DisbandArmyOnMap(int32_t nArmyID);
    void CycleArmiesOnCell(bool bForward);
    int32_t m_nDisbandQuestionArmyID = -1;
    // The stone army's button on the menu (DDModeWrldArmyStone.cpp), in one edition only: shown
    // for the player's army that can set the stone now; a press asks, and the answer sets it.
    static constexpr int32_t STONE_BUTTON = 60209;
    static constexpr int32_t STONE_QUESTION_DIALOG_KIND = 10;
    void BuildStoneButton(const CDDSprite& frame);
    void UpdateStoneButton();
    void AskToSetStone();
    // True when the dialog was the stone's question.
    bool HandleStoneDialogClosing(CDDDialog* pDialog);
    int32_t m_nStoneQuestionArmyID = -1;
    // The person card (DDModeWrldPersonCard.cpp): the person whose portrait the sprite is, null
    // for any other sprite; his card opens for the player's own persons only (true when it did).
    CPerson* FindPortraitPerson(int32_t nSpriteID) const;
    bool ShowPortraitPersonCard(int32_t nSpriteID);
    void GetPersonCardBrowseList(CPerson& person, CPersonList& browse) const;
    void ShowPersonInfo(CPerson& person);
    CDDSprite* ShowCommanderPortrait(const CWorldArmy& army);
    void HideCommanderPortrait();
    // The portrait of the army's commander shown or hidden; nothing (and a log line) when the army
    // has no commander among its officers.
    void ShowCommanderMarker(const CWorldArmy& army, bool bShow);
    // The small pictures over a person's portrait (DDModeWrldPortraitBadges.cpp): his reward
    // stars, his kind of office, his place in his ruler's family (on the player's own armies), his
    // loyalty and popularity gauge when asked, his unit's grade (hidden until asked for). Each is
    // made once, a child of the portrait, and shows with it.
    static constexpr int32_t BADGE_GRADE_SPRITE_BASE = 904312;
    static constexpr int32_t BADGE_TYPE_SPRITE_BASE = 1004314;
    static constexpr int32_t BADGE_STARS_SPRITE_BASE = 1104316;
    static constexpr int32_t BADGE_GAUGE_SPRITE_BASE = 1204318;
    static constexpr int32_t BADGE_KIN_SPRITE_BASE = 1254319;
    static constexpr int32_t BADGE_SPOUSE_SPRITE_BASE = 1304320;
    static constexpr int32_t BADGE_CHILD_SPRITE_BASE = 1354321;
    static constexpr int32_t BADGE_RELATIVE_SPRITE_BASE = 1404322;
    void AddPortraitBadges(CDDSprite* pPortrait, CPerson& person, bool bGauge);
    // The family badge's sprite base for the person, -1 when he is of no ruler's family.
    int32_t GetFamilyBadgeBase(const CPerson& person) const;
    int32_t m_nCommanderPortraitID = -1;
    void ShowArmyOfficers(const CWorldArmy* pArmy, bool bShow);
    void ShowOfficerSlots(bool bShow);
    struct SOfficerSlot
    {
        CDDSprite* pSprite = nullptr;
        CPerson* pPerson = nullptr;
    };
    SOfficerSlot m_aOfficerSlots[OFFICER_SLOT_COUNT];
    int32_t m_nOfficerSlotTop = 0;
    // The army-management panel of the selected castle (DDModeWrldArmyPanel.cpp: its frame, tabs,
    // person table and sorting; DDModeWrldArmyForming.cpp: the officers chosen for a new army or
    // the army being edited, their unit types and troops, the marshal and the supplies;
    // DDModeWrldArmyPanelInput.cpp: the clicks and drags). The panel only collects the player's
    // choice: OK hands it to the castle as an army order, which the castle carries out or refuses
    // with its reason, shown in the status line; until then nothing of the campaign changes.
    static constexpr int32_t ARMY_PANEL_FRAME_SPRITE = 93784;
    static constexpr int32_t ARMY_PANEL_FRAME_SET = 203300;
    static constexpr int32_t ARMY_PANEL_X = 7;
    static constexpr int32_t ARMY_PANEL_Y = 96;
    static constexpr int32_t ARMY_PAGE_SPRITE = 104270;
    static constexpr int32_t ARMY_TAB_COUNT = 5;
    static constexpr int32_t ARMY_VISIBLE_ROWS = 12;
    // Every person of the table has his own row and cells, found by his id: the row sprite, its
    // tiny portrait, the tiny portrait of his spouse on the fame page, the three status marks
    // (on the road, at his castle, in an army: one shown at a time) and the cells' text blocks
    // (GetSpreadsheetCellID). Ids below 50000 keep the families apart.
    static constexpr int32_t SPREADSHEET_ROW_BASE = 104277;
    static constexpr int32_t SPREADSHEET_TINY_PORTRAIT_BASE = 154280;
    static constexpr int32_t SPREADSHEET_SPOUSE_PORTRAIT_BASE = 204281;
    static constexpr int32_t SPREADSHEET_TRAVELLING_ICON_BASE = 604289;
    static constexpr int32_t SPREADSHEET_AT_CASTLE_ICON_BASE = 654290;
    static constexpr int32_t SPREADSHEET_IN_ARMY_ICON_BASE = 704291;
    static constexpr int32_t SPREADSHEET_COLUMN_STEP = 50001;
    static constexpr int32_t SPREADSHEET_COLUMN_COUNT = 47;
    // The looks of the status marks' picture, one per mark.
    static constexpr int32_t ARMY_STATUS_LOOK_TRAVELLING = 0;
    static constexpr int32_t ARMY_STATUS_LOOK_AT_CASTLE = 1;
    static constexpr int32_t ARMY_STATUS_LOOK_IN_ARMY = 2;
    // The cell of column k (0 to 46, counted across the five pages) of page p in the row of the
    // person with id P: P + 186 + (p - 1) + 50001 k.
    static int32_t GetSpreadsheetCellID(int32_t nPersonID, int32_t nPage, int32_t nColumn);
    // The first column (k) of a page and the page's column count, its status column last.
    static int32_t GetSpreadsheetFirstColumn(int32_t nPage);
    static int32_t GetSpreadsheetColumnCount(int32_t nPage);
    static constexpr int32_t ARMY_SCROLL_UP_BUTTON = 154278;
    static constexpr int32_t ARMY_SCROLL_DOWN_BUTTON = 154279;
    static constexpr int32_t UNIT_TYPE_BUTTON_FIRST = 904296;
    static constexpr int32_t ARMY_OK_BUTTON = 904303;
    static constexpr int32_t ARMY_CANCEL_BUTTON = 904304;
    static constexpr int32_t ARMY_MARSHAL_BUTTON = 904305;
    static constexpr int32_t TROOP_SLIDER_BAR = 904306;
    static constexpr int32_t SUPPLY_SLIDER_BAR = 904307;
    static constexpr int32_t TROOP_SLIDER_KNOB = 904309;
    static constexpr int32_t SUPPLY_SLIDER_KNOB = 904310;
    static constexpr int32_t ARMY_DISBAND_BUTTON = 904311;
    static constexpr int32_t ARMY_ICON_FIRST = 94096;
    // One icon for each of the castle's armies, at most four.
    static constexpr int32_t ARMY_ICON_COUNT = 4;
    static constexpr int32_t ARMY_TITLE_SPRITE = 1705782;
    static constexpr int32_t ARMY_OFFICERS_TEXT_SPRITE = 1705784;
    static constexpr int32_t ARMY_TROOP_TEXT_SPRITE = 1705785;
    static constexpr int32_t ARMY_SUPPLY_TEXT_SPRITE = 1705786;
    // The soldiers' caption is the last cell of the unit-type panel's block.
    static constexpr int32_t ARMY_TROOP_LABEL_SPRITE = 1705392;
    static constexpr int32_t ARMY_SUPPLY_LABEL_SPRITE = 1705788;
    static constexpr int32_t ARMY_OFFICERS_LABEL_SPRITE = 1705789;
    // Sort keys: one direction flag per key, the keys 0 to 45.
    static constexpr int32_t SORT_KEY_COUNT = 46;
    static constexpr int32_t SORT_KEY_JOB_RANK = 2;

    void OpenArmyPanel();
    void CloseArmyPanel();
    bool IsArmyPanelActive() const { return m_bArmyPanelOpen; }
    void BuildArmyManagementPanel();
    void BuildArmyManagementTabs(CDDSprite* pFrame);
    // The headers' headings and tool tips, over the header buttons the tabs were built with.
    void BuildSpreadsheetHeadings();
    void BuildArmyCreationPanel(CDDSprite* pFrame);
    // The unit-type buttons of the officer being equipped and the captions of his skills.
    // The unit-type selection panel over the army panel: shown while an officer is equipped, with
    // his name and skills, the unit-type buttons and his soldiers' slider.
    static constexpr int32_t UNIT_TYPE_PANEL_SPRITE = 904295;
    static constexpr int32_t UNIT_TYPE_PANEL_X = 14;
    static constexpr int32_t UNIT_TYPE_PANEL_Y = 318;
    void BuildUnitTypeSelection(CDDSprite* pFrame);
    struct SArmyPanelButton
    {
        int32_t nID;
        const char* pPath;
        int32_t nSet;
        int32_t x;
        int32_t y;
        const char* pCaption;
        const char* pToolTip;
    };
    // A three-look button of the army panel with its caption and tool tip, when given.
    CDDSprite* NewArmyPanelButton(CDDSprite* pFrame, const SArmyPanelButton& button);
    // The castle's persons for the table: the active and resting adults who are no guests, in
    // order of job rank, highest first.
    void BuildPersonList();
    // Makes the tab current (1 to 5) and shows its headers and cells.
    void SetArmyPanelTab(int32_t nTab);
    void NextArmyPanelTab();
    void PrevArmyPanelTab();
    void RefreshArmyPanelTab();
    // A page of the table (1 to 5) shown with its headers and its rows' values, or put away; the
    // first shows or hides the headers, each page's own member its rows' cells too.
    void ShowSpreadsheetPage(int32_t nPage, bool bShow);
    void ShowSpreadsheetPage1(bool bShow);
    void ShowSpreadsheetPage2(bool bShow);
    void ShowSpreadsheetPage3(bool bShow);
    void ShowSpreadsheetPage4(bool bShow);
    void ShowSpreadsheetPage5(bool bShow);
    // The cells of a page's columns (its status column aside) shown for the rows inside the window
    // and hidden for every other row; a page put away hides even the window's rows. The fame
    // page's spouse portraits follow its cells.
    void ShowPersonColumns(int32_t nTab, bool bShow);
    void ShowPersonColumns1(bool bShow);
    void ShowPersonColumns2(bool bShow);
    void ShowPersonColumns3(bool bShow);
    void ShowPersonColumns4(bool bShow);
    void ShowPersonColumns5(bool bShow);
    // Keeps the top row within the list (no row beyond the last person), places the persons of
    // the window in the rows, hides the other rows and shows the current page's cells.
    void ScrollPersonList(int32_t nTop);
    // Every row hidden; with show, the rows of the window shown, each with its status.
    void ShowGeneralListRows(bool bShow);
    // The person's row moved to the screen's y, its look saying whether he is chosen or cannot be,
    // and its cells of the current page refreshed.
    void PlacePersonRow(CPerson& person, int32_t y);
    // The rows of the table's persons made (hidden) with the cells of all five pages, once the
    // panel's page stands; and every row's cells removed (the panel's sprites go with its frame).
    void BuildPersonRows();
    void RemovePersonRows();
    // The face of a person at dx in a row (his own, or his spouse's on the fame page), made once:
    // null when it cannot be made or another row holds it.
    CDDSprite* MakeRowPortrait(CPerson& person, CDDSprite& row, int32_t nSpriteID, int32_t dx);
    // Make what is missing of the person's cells of one page at the row's y and refresh their
    // texts; the cells stay hidden for the page switch to show. Page 1 is the general page.
    void BuildSpreadsheetRowPage(int32_t nPage, CPerson& person, int32_t y);
    void BuildPersonRowTab1(CPerson& person, int32_t y);
    void BuildSpreadsheetRowPage2(CPerson& person, int32_t y);
    void BuildSpreadsheetRowPage3(CPerson& person, int32_t y);
    void BuildSpreadsheetRowPage4(CPerson& person, int32_t y);
    void BuildSpreadsheetRowPage5(CPerson& person, int32_t y);
    // The person's row and all his cells but the status cells moved to y (the row's children
    // move with it).
    void SetSpreadsheetRowY(const CPerson& person, int32_t y);
    // The person's cells of one page deleted, its status cell included.
    void RemoveSpreadsheetRowPage(int32_t nPage, const CPerson& person);
    void RemoveSpreadsheetRowPage1(const CPerson& person);
    void RemoveSpreadsheetRowPage2(const CPerson& person);
    void RemoveSpreadsheetRowPage3(const CPerson& person);
    void RemoveSpreadsheetRowPage4(const CPerson& person);
    void RemoveSpreadsheetRowPage5(const CPerson& person);
    // The row's three status marks (made hidden) and the status text of one page; a page outside
    // 1 to 5 makes no text.
    void CreateSpreadsheetStatusCell(int32_t nPage, const CPerson& person);
    // The person's whereabouts under the current page's status header: the mark of his case
    // (on the pages wide enough for it) and its text, shown or hidden; the other pages' status
    // texts and the other marks hidden.
    void UpdateSpreadsheetStatusCell(const CPerson& person, bool bShow);
    // A header's click: its key's direction flips and the list is sorted by it; a second click on
    // the same header reverses, another header starts again from its first-click order.
    void HandleSortButton(int32_t nHeaderID);
    void SortPersonList(int32_t nKey);
    int32_t CountAppointablePersons(const CCastle* pCastle) const;
    // The selected castle's persons who may take an office, counted when it is selected.
    int32_t m_nAppointableCount = 0;
    // The keys beyond those of SpecificHandleMessage (DDModeWrldKeys.cpp); true when the key was
    // taken.
    bool HandleWorldMapKeyDown(int32_t nKey);
    void HandleWorldMapKeyUp(int32_t nKey);
    // The person whose row the sprite is (or whose row holds it, as his portrait does): a person
    // of the table, or null.
    CPerson* GetPersonAtRow(int32_t nSpriteID) const;
    // The person of the window's row r (0 to 11), or null below the list's end.
    CPerson* GetPersonInWindowRow(int32_t nRow) const;

    // Choosing officers (DDModeWrldArmyForming.cpp).
    // A row's person chosen or put aside; a person who cannot join is refused with his reasons.
    void TogglePersonChosen(CPerson& person);
    void SelectChosenOfficer(int32_t nPersonID);
    void SetOfficerUnitType(int32_t nUnitType);
    void SetOfficerTroops(int32_t nTroops);
    void SetArmySupplies(int32_t nSupplies);
    // What the army being formed can still carry from the castle (the supplies knob's full way).
    int32_t GetArmySupplyRoom() const;
    // The officer being equipped becomes the marshal (the ruler or governor among the chosen
    // keeps the command).
    void AssignMarshal();
    // The chosen officers of an army of the castle, for the player to change.
    void OpenArmyForEditing(int32_t nArmyID);
    void CancelArmyChoice();
    // The order of the chosen officers handed to the castle; true when it was carried out.
    bool ConfirmArmyOrder();
    bool DisbandEditedArmy();
    SArmyOrder GetArmyOrder() const;
    SArmyOfficerOrder* FindChosenOfficer(int32_t nPersonID);
    void ShowArmyOrderStatus(const char* pKey);
    // A person who cannot join the army: the status line says so and a message lists every reason
    // (DDModeWrldCannotJoin.cpp).
    void ShowCannotJoinReasons(uint32_t nJoinFlags);
    // The panel's texts, sliders, buttons and army icons after a change of the choice.
    // The unit-type block for the officer being equipped: his name and skills, his unit type's
    // button pressed, his troops and their knob; empty for nobody or a person not chosen.
    void ShowOfficerTroops(CPerson* pOfficer);
    void RefreshArmyCreationControls();
    // The controls of an army's order (OK, Cancel, the marshal, the supplies) shown while an army
    // is being formed or changed, hidden otherwise; Cancel dimmed when asked.
    void SetCreateArmyMode(bool bOn, bool bDimCancel);
    // The controls of an order being formed shown or put away; Cancel faint when asked.
    void SetArmyCreationControls(bool bOn, bool bDimCancel);
    bool m_bCreateArmyMode = false;
    // "%d / %d": the troops of the officer being equipped against a full division of his unit type
    // (nothing while none is), and the supplies given to the army against the castle's.
    void ShowTroopLabel();
    void ShowSuppliesLabel();
    void LayoutArmyIcons();
    void UpdateSlider(int32_t nKnobID);
    // Press, drag and release on the panel; true when the press was the panel's.
    bool HandleArmyPanelPress(const CPoint2i& point);
    void HandleArmyPanelDrag(const CPoint2i& point);
    void HandleArmyPanelRelease(const CPoint2i& point);
    // Where a person of the table is (DDModeWrldPersonSheet.cpp): on the road with the turns left of
    // it (bound for an army that does not yet count him, or away and 15 or older), serving in an
    // army, or at his castle; and the table's text for it.
    enum class ESpreadsheetStatus
    {
        Travelling,
        InArmy,
        AtCastle,
    };
    struct SSpreadsheetStatus
    {
        ESpreadsheetStatus eStatus;
        int32_t nTurns;
    };
    SSpreadsheetStatus GetSpreadsheetStatus(const CPerson& person) const;
    std::u16string GetSpreadsheetStatusText(const CPerson& person) const;
    // The status cell's text after its mark: the turns left on the road, empty for the others.
    std::u16string GetSpreadsheetStatusTurns(const CPerson& person) const;
    // The panel's rules (DDModeWrldUnitSelection.cpp). The button of a unit type (0 to 4), -1 for
    // any other.
    static int32_t GetUnitTypeSpriteID(int32_t nUnitType);
    // The sliders may change a new army, or an edited army that stands at its castle.
    bool CanChangeArmyTroops(const CCastle* pCastle) const;
    // The first chosen officer (but the one excepted) who must lead the army: the ruler or a
    // governor; null when none.
    const CPerson* FindChosenRulerOrGovernor(int32_t nExceptPersonID) const;
    bool HasRulerOrGovernorChosen() const;
    // The castle's persons the table lists, appended to the list; false when there are none.
    bool CollectCastleGenerals(const CCastle* pCastle, CPersonList& list) const;
    // The panel back at its start once it has closed: nothing chosen or edited, no list, no frame.
    void ResetArmyManagement();
    // The officer being equipped, named with his skill for each kind of troops
    // (DDModeWrldUnitSelectionInfo.cpp): cells of their own ids, the value cells at these offsets.
    static constexpr int32_t UNIT_SELECTION_FIRST = 1705381;
    static constexpr int32_t UNIT_SELECTION_UNIT_TYPE = 0;
    static constexpr int32_t UNIT_SELECTION_NAME = 2;
    static constexpr int32_t UNIT_SELECTION_CAVALRY = 4;
    static constexpr int32_t UNIT_SELECTION_SWORDSMEN = 6;
    static constexpr int32_t UNIT_SELECTION_SPEARMEN = 8;
    static constexpr int32_t UNIT_SELECTION_ARCHERS = 10;
    static constexpr int32_t UNIT_SELECTION_NO_OF_SOLDIER = 11;
    // The large portrait of the officer being equipped, his id above this, on the unit-type panel.
    static constexpr int32_t UNIT_SELECTION_PORTRAIT_BASE = 354284;
    void BuildArmySelectionLabels(CDDSprite* pPanel);
    void BuildUnitSelectionInfo(CDDSprite* pPanel);
    // The chosen officers' portraits on the army panel, fourteen to a page, then the edited army's
    // persons on their way to it (DDModeWrldChosenOfficers.cpp): a press on one equips that officer.
    static constexpr int32_t CHOSEN_OFFICER_PORTRAIT_BASE = 254282;
    static constexpr int32_t CHOSEN_PAGE_PREVIOUS_BUTTON = 1705395;
    static constexpr int32_t CHOSEN_PAGE_NEXT_BUTTON = 1705394;
    static constexpr int32_t CHOSEN_PORTRAITS_SHOWN = 14;
    struct SChosenPortrait
    {
        CPerson* pPerson;
        bool bOnTheWay;
    };
    std::vector<SChosenPortrait> GetChosenOfficerRow() const;
    // A person's portrait in a size ("Mini", "Tiny", ...), made from his portrait file on first use
    // and kept in the scene as the set nBase + his id (the default face where his own is missing);
    // null for an id outside the families.
    CDDImageSet* GetPortraitImageSet(CPerson& person, int32_t nBase, const char* pSize);
    CDDImageSet* GetMiniPortraitImageSet(CPerson& person);
    CDDImageSet* GetTinyPortraitImageSet(CPerson& person);
    CDDImageSet* GetSmallPortraitImageSet(CPerson& person);
    // The face a table's row begins with: the tiny portrait is taller than a row, so the rows
    // show the smallest size, made for them.
    CDDImageSet* GetRowPortraitImageSet(CPerson& person);
    void BuildChosenOfficerArrows(CDDSprite* pFrame);
    void UpdateArmyPanelPortraits(bool bShow);
    // The army's forming lays the strip out under this name.
    void ShowChosenOfficerPortraits(bool bShow) { UpdateArmyPanelPortraits(bShow); }
    int32_t GetChosenOfficerPageCount() const;
    void TurnChosenOfficerPage(int32_t nStep);
    // The chosen officer whose portrait the sprite is; -1 for any other sprite.
    int32_t GetChosenOfficerAtPortrait(int32_t nSpriteID) const;
    // The page of the chosen officers' row on show.
    int32_t m_nMarshalPage = 0;
    // Fills the block for the officer, or empties it (null).
    void ShowUnitSelectionGeneral(CPerson* pPerson);
    // The officer's equipping fills the block under this name.
    void ShowOfficerCaptions(CPerson* pPerson) { ShowUnitSelectionGeneral(pPerson); }
    void ShowUnitSelectionPortrait(CPerson* pPerson);

    CPersonList m_PersonList;
    int32_t m_nPersonListTop = 0;
    int32_t m_nArmyPanelTab = 1;
    int32_t m_nSortKey = SORT_KEY_JOB_RANK;
    std::array<bool, SORT_KEY_COUNT> m_abSortFlag = MakeSortFlags();
    std::vector<SArmyOfficerOrder> m_ChosenOfficers;
    int32_t m_nEditedOfficerID = -1;
    int32_t m_nMarshalID = -1;
    int32_t m_nArmySupplies = 0;
    // Until the player moves the supplies knob the army takes all it can carry.
    bool m_bArmySuppliesChosen = false;
    int32_t m_nEditedArmyID = -1;
    int32_t m_nDraggedSliderID = -1;
    // The armies of the castle behind the four army icons, -1 for an empty icon.
    std::array<int32_t, 4> m_anArmyIconIDs = {-1, -1, -1, -1};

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

    // The army's sprites after a move: nDirection of eight, or -1 to keep its facing.
    void UpdateArmySpriteFacing(const CWorldArmy& army, int32_t nDirection);
    CDDSprite* UpdateFleetSymbol(const CWorldArmy& army, bool bFirst);
    CDDSprite* UpdateLandSymbol(const CWorldArmy& army, bool bFirst, DWORD dwNow);
    // One frame of an icon; true when the step ended a cycle of its pictures.
    bool AnimateArmyStatusIcon(const CWorldArmy& army, int32_t nSpriteBase, bool bShown);
    void FaceArmySymbol(const CWorldArmy& army, CDDSprite& symbol, int32_t nDirection);
    void UpdateArmyBadge(const CWorldArmy& army, CDDSprite* pSymbol);
    // Marks the route's steps from marker n on; returns the next free marker.
    int32_t MarkRoute(const CWorldArmy& army, const CPt2iList& route, int32_t n, bool bPlanned);

    static std::array<bool, SORT_KEY_COUNT> MakeSortFlags()
    {
        std::array<bool, SORT_KEY_COUNT> flags;
        flags.fill(true);
        return flags;
    }
    bool m_bInitFailed = false;
    // Where the pointer is is known only once it has moved over this screen: until then the edges
    // do not scroll the map.
    bool m_bPointerSeen = false;
};
