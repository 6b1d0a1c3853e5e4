// One battle without a window: what the 3-D battle screen owns of the simulation. It starts from a
// battle set-up and a seed (or a replay), builds the battlefield, the armies and their AI, steps the
// battle (ProcessFrame), carries out the pending order records at their step, decides the end and
// hands over the results, and records or plays back replays. It draws nothing, plays nothing and
// reads no input: the screen reads it and makes order records, the runner and the tests use it
// alone. The step is the only writer of battle state.
//
// Like the screen, a battle uses the thread's step counter and random streams: one battle at a
// time on a thread.
#pragma once

#include "army/ArmyList.h"
#include "battlefield/TerrainRectDB.h"
#include "divisions/BattleInfo.h"
#include "divisions/FormationSet.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "platform/WinTypes.h"
#include "units/OrderInformation.h"
#include "units/PopupMsgDataSet.h"
#include "units/ProjectileList.h"
#include "units/ReplayBttlData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAfbtInfo;
class CArmy;
class CBattlefield;
class CBattlefieldProjectileField;
class CDivision;
class COrder;
class CPerson;
class CPersonList;
class CSoundX;
class CTerrain;

// The army overview the camera starts from: facing as the local army faces, over its division 0.
// The screen adds its view corner, its widest zoom and the tilt.
struct SBattleOverviewView
{
    bool m_bSet = false;
    COrientation m_Facing;
    CPoint2i m_ptCentre = CPoint2i(0, 0);
};

class CBattle
{
public:
    // --- Constants ---
    static constexpr int32_t MAX_ARMIES = CBattleInfo::ARMY_COUNT;
    // The battle clock moves one hour in this many steps.
    static constexpr int32_t HOUR_STEPS = 1200;
    // A step is this long in battle time (the default step interval).
    static constexpr DWORD STEP_MS = 20;
    // The earliest execution step of an order made now: the current step plus this, plus the network
    // delay in a network battle.
    static constexpr int32_t ORDER_LEAD_STEPS = 2;
    static constexpr int32_t MP_ORDER_DELAY = 5;
    // The end dialog opens no earlier than this long after the end was first seen.
    static constexpr DWORD END_DIALOG_DELAY_MS = 15000;
    // Formation files of the file catalogue.
    static constexpr int32_t DEFAULT_FORMATION_FILE_ID = 3725;
    static constexpr int32_t LOCAL_FORMATION_FILE_ID = 3726;
    static constexpr int32_t RECORDER_FORMATION_FILE_ID = 3727;
    static constexpr int32_t COMPUTER_FORMATION_FILE_ID = 3728;
    static constexpr int32_t TERRAIN_OBJECT_DB_FILE_ID = 3724;
    // The bit of the edition flag word that records the local army's formations at the end.
    static constexpr DWORD FORMATION_RECORDER_FLAG = 0x1;

    // What a pass of the end tests saw.
    enum EEndSighting
    {
        END_NONE = 0,
        // Every hostile army (or every friendly one) has left the field: the battle is over at once.
        END_SIDE_GONE,
        END_VICTORY,
        END_DEFEAT,
    };

    // --- Lifetime (BattleLifetime.cpp) ---
    // Copies the set-up (the campaign data and a prebuilt battlefield move with it: the caller's
    // record no longer holds them) and finds the local army: the last human local player's slot,
    // none in a replay playback. Without a set-up the battle has no armies.
    explicit CBattle(CBattleInfo* pSetup);
    ~CBattle();
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    // --- Start-up (BattleStartup.cpp) ---
    // The model half of the screen's start-up: replay or seed, battlefield, time, weather, army data,
    // terrain object database, settling, AI and reserves, start messages. False, with the reason in
    // the log and in GetStartError, when the replay, the battle map, a formation file or the terrain
    // object database cannot be read: never a battle on empty data.
    bool Init();
    const std::string& GetStartError() const { return m_strStartError; }
    // Seeds the battle with this value instead of the clock (the runner, the tests); before Init.
    void SetSeed(DWORD dwSeed);
    // What builds the army of a slot (slot, battlefield, formation set, set-up record, whether it
    // holds the castle): a CArmy unless the caller hands another maker before Init (a test's army
    // that notes the orders it gives, a benchmark's with more divisions than a set-up holds). The
    // army is added to the battlefield as every army is.
    using ArmyMaker = std::function<CArmy*(int32_t, CBattlefield*, CFormationSet&, CArmyInfo&, bool)>;
    void SetArmyMaker(ArmyMaker maker) { m_ArmyMaker = std::move(maker); }
    bool InitBattlefield();
    bool InitTime();
    bool InitWeather();
    bool InitArmyData();
    // Plants the two flags of every army (BattleFlags.cpp).
    void InitFlags();
    // The assailants' climbers of a castle battle take up their ladders (BattleLadders.cpp).
    void HandOutSiegeLadders();
    // The first unit of every battalion takes up its banner, and a general's leading battalion
    // his motto banner when he owns a motto treasure (BattleBanners.cpp).
    void RaiseBattalionBanners();
    // The extra flags of the motto banner a general carries, 0 when he owns no motto treasure.
    static DWORD GetMottoFlags(const CPerson& general);
    // Every army that does not hold the castle pitches its camp behind its first division
    // (BattleCamps.cpp).
    void CreateCamps();
    // The castle holder's pots of boiling oil on the wall flag points, when his nation knows them;
    // each step a tipped pot pours another flame, up to MAX_OIL_POT_FLAMES (BattleOilPots.cpp).
    void PlaceOilPots();
    void CreateOilPotFlames();
    static constexpr int32_t MAX_OIL_POT_FLAMES = 25;
    struct SOilPot
    {
        CTerrain* pPot = nullptr; // owned by the battlefield
        int32_t nFlames = 0;
    };
    const std::vector<SOilPot>& GetOilPots() const { return m_OilPots; }
    // Where a camp stands from its army's first division, by the army's facing in 8 directions.
    static CPoint2i GetCampOffset(int32_t nDirection8);
    // The armies get the sound manager; the weather recordings are drawn (BattleSound.cpp).
    void InitSound();
    // The sound manager the armies and their divisions play through: the screen's, set before
    // Init; none headless. Not owned.
    void SetSoundManager(CSoundX* pSound) { m_pSoundX = pSound; }
    // The file id of the recording drawn for weather sound 0 (wind), 1 (rain) or 2 (snow); -1 for
    // another number or before the start.
    int32_t GetWeatherSoundFileID(int32_t nSound) const;
    // The step counter from 0, this battle's field the thread's current one, the army overview and
    // the map's node cells for the screen.
    void InitMisc();
    void SetArmyOverviewView();
    // The mission's script (BattleMissionEvents.cpp): told of the battle's start once the local
    // army stands; of the first army to lose its objective (its defeat code; the answer goes to
    // the result); and asked on each pass whether a step of the game flow ends the battle.
    bool EvaluateBattleStartMissionEvent();
    bool EvaluateBattleEndMissionEvent(int32_t nDefeatCode, int32_t* pResult);
    bool CheckEventEndsBattle();
    const SBattleOverviewView& GetArmyOverviewView() const { return m_OverviewView; }
    void SettleArmies();
    // The first army in the list when there is no local army: the end tests and the start messages
    // look from its side.
    int32_t GetObserverArmyIndex() const;
    void PostBattleStartMessages();
    bool AreCastleDefencesIntact();

    // --- AI set-up and reserves (BattleAISetup.cpp) ---
    bool InitAI();
    bool InitReserveDivisions();
    // A pop-up message for the screen: appended to m_PopupMsgList.
    void PostPopupMessage(int32_t nMessageID, int32_t nValue, void* pObject, int32_t nExtra);

    // --- The step (BattleStep.cpp) ---
    // One simulation step: clock, counter, weather, terrain objects, orders, projectiles, the
    // edition's duties, the sunset retreat, the AI passes of armies, divisions, battalions and units,
    // and last the units' heights and walking speeds.
    void ProcessFrame();
    void ProcessWeather();
    void ProcessProjectiles();
    // After sunset, while the hostile armies are not all beaten, divisions of armies 0 and 2 give up
    // one in a hundred per step.
    void ProcessSunsetRetreat();
    // The end tests of a pass at the given clock time; sets m_bBattleOver, m_dwEndDialogTime and
    // m_bEndDialogShown as the screen's pass does (the dialog itself is the screen's).
    EEndSighting CheckEnd(DWORD dwNow);
    // A playback's own end tests look for no victory or defeat; this is the one the recorded
    // battle's end tests saw at this point (CheckEnd outside a playback), without changing anything:
    // where the runner stops a playback. A replay that keeps its end gives its recorded end from
    // its recorded step on and none before. END_NONE outside a playback.
    EEndSighting SeePlaybackEnd() const;
    // A playback of a replay that keeps its end has reached the recorded battle's last step: the
    // step runs no further, and the end tests see the recorded end.
    bool IsPlaybackAtEnd() const;
    bool AreAllHostileArmiesGone() const;
    bool AreAllFriendlyArmiesGone() const;
    bool AreAllHostileArmiesBeaten() const;
    bool IsObjectiveLost() const;
    void FindStrongestArmy();
    // The local army's formations added to the recorder's database (file 3727), written through a
    // temporary name; false with a log line when it cannot be read or written.
    bool RecordFormations();
    // The formations at a normal hand-over: with the edition flag bit FORMATION_RECORDER_FLAG the
    // recorder's database, else the local player's set written to his own formation file (3726),
    // each through a temporary name. A playback writes nothing. False with a log line when a write
    // fails.
    bool SaveFormations();
    // Every unit's position, facing, health, morale and action, every battalion's and division's
    // order and state, the armies, the terrain objects, the weather and the random streams.
    uint64_t Hash() const;

    // --- Pending orders (BattleOrders.cpp) ---
    // The execution step of an order made now.
    int32_t GetNewOrderExecFrame() const;
    // An order record of the local side: into the pending list (a network battle sends it instead,
    // see the lockstep), and a copy into the replay when recording. The battle owns the record.
    void SubmitOrder(COrderInformation* pRecord);
    // A record of a merged network frame: a copy into the pending list, and into the replay when
    // recording.
    void ApplyMergedOrder(const COrderInformation& record);
    void ProcessDispatchedOrders();
    void ExecuteArmyOrder(CArmy* pArmy, COrder* pOrder);

    // --- End and hand-over (BattleHandOver.cpp) ---
    // Writes m_ReplayData, with the battle's set-up, to the replay folder under the set-up's replay
    // name; false (and a log line) when the name is not a plain name or the file cannot be written.
    bool WriteReplay();
    // The after-battle record of the normal end; takes the campaign data from the set-up, and the
    // captains leading battalions, so that every person it names outlives the battle.
    std::unique_ptr<CAfbtInfo> BuildAfbtInfo();
    // Before any other next mode: the battalion commanders who are not their division's general go.
    void DeleteBattalionCommanders();
    // The same commanders leave their battalions and divisions for the list, which owns them from
    // then on.
    void HandOverBattalionCommanders(CPersonList& taker);
    // A looping playback's next set-up: a replay of the folder picked on stream 0; null when the
    // folder holds none.
    std::unique_ptr<CBattleInfo> PickNextLoopReplay();

    // --- Access ---
    CBattlefield* GetBattlefield() const { return m_pBattlefield; }
    CArmyList& GetArmyList() { return m_ArmyList; }
    const CArmyList& GetArmyList() const { return m_ArmyList; }
    CArmy* GetArmy(int32_t nArmyIndex) const { return m_ArmyList.GetArmy(nArmyIndex); }
    CArmy* GetLocalArmy() const { return m_ArmyList.GetArmy(m_nLocalArmyIndex); }
    // The projectiles in flight, in the order they were shot.
    const CProjectileList& GetProjectiles() const { return m_Projectiles; }
    bool IsNetworkBattle() const { return m_BattleInfo.m_nBattleKind == CBattleInfo::KIND_NETWORK; }
    // A network battle with at least one remote player: orders travel through the lockstep and the
    // reserves' times are drawn narrower.
    bool HasRemotePlayers() const { return IsNetworkBattle() && !m_RemotePlayerSlots.empty(); }
    bool IsPlayback() const { return m_BattleInfo.m_bPlayReplay != 0; }
    // A network battle, or the playback of one (a playback is never a network battle itself, but
    // its date and weather come from the set-up as the battle's did).
    bool IsFoughtAsNetworkBattle() const { return IsNetworkBattle() || (IsPlayback() && m_bNetworkReplay); }
    bool IsRecording() const { return m_BattleInfo.m_bRecordReplay != 0 && !IsPlayback(); }

    static_assert(END_DEFEAT == CReplayBttlData::MAX_END_RESULT, "a replay keeps every end sighting");

    // --- Members the battle screen shares (under the screen's names) ---
    CBattleInfo m_BattleInfo;
    // Owned.
    CBattlefield* m_pBattlefield = nullptr;
    CReplayBttlData m_ReplayData;
    CFormationSet m_LocalHumanPlayerFormationSet;
    CFormationSet m_ComputerFormationSet;
    CFormationSet m_aOpponentFormationSets[2];
    CPopupMsgList m_PopupMsgList;
    COrderInfoList m_PendingOrderList;
    // The armies of the battlefield in the order they were added (the battlefield owns them).
    CArmyList m_ArmyList;
    int32_t m_nLocalArmyIndex = -1;
    int32_t m_nMPOrderDelay = MP_ORDER_DELAY;
    // Session slots of the remote players; empty outside a network battle.
    std::vector<int32_t> m_RemotePlayerSlots;
    CArmy* m_pStrongestArmy = nullptr;
    DWORD m_dwRandomSeed = 0;
    SBattleOverviewView m_OverviewView;

    // End of battle.
    bool m_bBattleOver = false;
    bool m_bEndDialogShown = false;
    DWORD m_dwEndDialogTime = 0;
    bool m_bEndConfirmed = false;
    bool m_bEndChecksSuspended = false;
    bool m_bEndByEvent = false;
    bool m_bEndEventChecked = false;
    int32_t m_nCheckpointResult = 0;
    bool m_bCheckpointTested = false;
    EEndSighting m_eEndSighting = END_NONE;
    // The sunset messages, once each per battle.
    bool m_bSunsetWarningPosted = false;
    bool m_bSunsetPosted = false;

    // --- Start-up details ---
    // The terrain object database read at the start (the types of the flags, camps and structures).
    const CTerrainRectDB& GetTerrainObjDB() const { return m_TerrainObjDB; }
    // Frees what the battle owns: the projectiles, the battlefield with its armies, the campaign data
    // and a prebuilt battlefield it took from the set-up. Safe after a start that failed part-way and
    // when called twice.
    void Release();
    // The set-up's weather kind: 0 clear, 1 dense fog, 2 snow, 3 rain, 4 mist, 5 drawn at the start
    // (InitWeather writes the drawn kind back); another value keeps the battle map's own fog.
    static constexpr int32_t WEATHER_CLEAR = 0;
    static constexpr int32_t WEATHER_DENSE_FOG = 1;
    static constexpr int32_t WEATHER_SNOW = 2;
    static constexpr int32_t WEATHER_RAIN = 3;
    static constexpr int32_t WEATHER_MIST = 4;
    static constexpr int32_t WEATHER_RANDOM = 5;
    int32_t& GetWeatherKind() { return m_BattleInfo.m_nSetupValueA; }
    // The set-up's weather kind before the start drew one: what a replay keeps.
    int32_t m_nSetupWeatherKind = -1;
    // The set-up's battle flags that ask for a start message: the castle's, and two that go with the
    // set-up's opening switch (m_bBattleFlag).
    static constexpr DWORD BATTLE_FLAG_CASTLE = 0x2;
    static constexpr DWORD BATTLE_FLAG_OPENING_A = 0x800;
    static constexpr DWORD BATTLE_FLAG_OPENING_B = 0x400;
    // The formation files the start reads: the local player's (the default list or his own), the
    // computer's (the default list, or the database in the edition with the flag bit 0x2).
    int32_t GetLocalFormationFileID() const;
    static int32_t GetComputerFormationFileID();
    // The formation set an army of the slot is built on: in a playback the replay's set of the
    // slot for the recorder's army and the other human players', else the local player's set for
    // the local army; the computer's set for the others.
    CFormationSet& GetArmyFormationSet(int32_t nSlot);
    // The message numbers PostBattleStartMessages posts, in order (none without an army in slot 0).
    std::vector<int32_t> GetBattleStartMessages();
    // --- Sound details ---
    static constexpr int32_t BATTLE_SOUND_VOLUME = 10000;
    static constexpr int32_t WEATHER_SOUNDS = 3;
    // --- Flag details ---
    // The terrain object type of an army's flags by its civilization.
    static int32_t GetFlagTypeID(int32_t nCivilization);
    // Where a flag of the army is planted: a defender's on the battle map's flag point of that
    // index, when the map has one; otherwise no position, so that the army places it.
    CPoint2i GetFlagPoint(const CArmy& army, int32_t nFlagIndex) const;
    // --- AI set-up details ---
    // Every general's rating as the army AI takes it.
    static constexpr int32_t GENERAL_RATING = 5;
    // The reserves' base time in steps for a draw of 1..100, on a castle or a field map, in the
    // Bexa edition or another.
    static int32_t GetReserveBaseTime(bool bCastleMap, bool bBexa, int32_t nDraw);
    // --- Step details ---
    // The roaming model, when the battle map carries one (the scene says so): it wanders towards the
    // nearest division and harms the units it reaches. Its place is battle state; the view draws it.
    bool m_bRoamingModel = false;
    CPoint2i m_ptRoamingModel = CPoint2i(0, 0);
    // It caught nobody in the previous step.
    bool m_bRoamingModelFar = true;
    // --- Order details ---
    // The local records of a network battle that the lockstep sends with the next frame (the
    // outgoing frame data's order list); empty outside a network battle.
    COrderInfoList& GetOutgoingOrderList() { return m_OutgoingOrderList; }

private:
    // The battalion commanders who are not their division's general: deleted, or handed to the
    // taker when one is given.
    void ReleaseBattalionCommanders(CPersonList* pTaker);
    // Start-up.
    bool FailStart(const std::string& strReason);
    bool InitReplayOrSeed();
    bool LoadReplay();
    DWORD ChooseSeed() const;
    bool ReadFormationFile(int32_t nFileID, CFormationSet& set, CFormationSet* pReplayCopy);
    bool CreateArmies();
    // The set's copy in the replay (through its bytes: sets are not copied).
    static bool KeepFormationSetForReplay(CFormationSet& set, CFormationSet& replayCopy);
    bool LoadTerrainObjDB();
    void SetUpProjectiles();
    void PlantArmyFlags(CArmy& army);
    void GiveLadder(const CArmy& army, CUnit& carrier, int32_t nID);
    void RaiseBanner(const CArmy& army, CUnit& bearer, DWORD dwMotto);
    // The id a new terrain object of the battle takes: one above every id on the field.
    int32_t GetNextTerrainID() const;
    bool HasOilPots(const CArmy& army) const;
    void PlaceOilPot(const CArmy& army, const CPoint2i& at);
    std::vector<SOilPot> m_OilPots;
    // The division a unit of the battle belongs to; null for another kind of unit.
    const CDivision* FindDivisionOf(const class CBattlefieldUnit& unit) const;
    CPerson* FindOpponentPerson() const;
    CTerrainRectDB m_TerrainObjDB;
    bool m_bInitStarted = false;
    CSoundX* m_pSoundX = nullptr; // not owned
    int32_t m_anWeatherSoundFileIDs[WEATHER_SOUNDS] = {-1, -1, -1};
    // AI set-up and reserves.
    // The off-map fight of the reserves: its lists, totals, outcomes and arrivals (BattleAISetup.cpp).
    struct SReserveFight;
    void GiveInitialOrders(CArmy& army);
    void GiveInitialOrder(CArmy& army, CDivision& division, int32_t nType);
    // The local army's (the observer's without one), or an ally's.
    bool IsFriendly(const CDivision& division) const;
    bool DoesLocalSideWinTies() const;
    void DrawReserveTimes(SReserveFight& fight) const;
    void SortReserves(SReserveFight& fight) const;
    void FightReserves(SReserveFight& fight);
    void SetArrivalSteps(SReserveFight& fight);
    void PostReserveMessages(const SReserveFight& fight, int32_t nPairing, int32_t nAnnouncement);
    // The step.
    void RunAIPasses();
    // The part of the screen's pass over the units that is battle state: every unit's altitude
    // (falls, climbs, walls, water and the slope that its speed reads) and, for a living unit inside
    // the field, its walking speed. The screen only reads both. And the units' shown emotions run
    // out in the step, so that the battle never depends on whether or how often a screen draws them.
    void UpdateUnitAltitudesAndEmotions();
    void UpdateRoamingModel();
    const CDivision* FindNearestLivingDivision(const CPoint2i& point) const;
    void CreateTerrainObjectFires();
    void LightFires(class CTerrain& object, double dScale, bool bRetryFound);
    void FireTowerVolley(class CTerrain& tower);
    void FireTowerShot(class CTerrain& tower, const class CBattlefieldUnit& target, bool bArrow, int32_t nShotsLeft);
    bool IsSunsetQuiet() const;
    EEndSighting CheckVictoryOrDefeat(DWORD dwNow);
    // What the victory-or-defeat test and the objective rule see, without acting on it.
    EEndSighting SightVictoryOrDefeat() const;
    EEndSighting SightObjectiveEnd() const;
    void CheckObjectiveRule();
    class CCampaignData* GetMissionCampaign() const;
    // Offers the script's code to the local army's commander; true when the army takes it up.
    bool OfferMissionResult(int32_t nResult);
    // The step's draw in 1..100 on the weather's stream.
    int32_t m_nWeatherDraw = 0;
    // The formation set written to the file of the id through a temporary name.
    static bool WriteFormationFile(int32_t nFileID, CFormationSet& set);
    // Pending orders.
    // A copy of the record at the end of the replay's order list, when recording.
    void RecordOrder(const COrderInformation& record);
    void ExecuteDivisionOrder(const COrderInformation& record, COrder* pOrder);
    COrderInfoList m_OutgoingOrderList;

    ArmyMaker m_ArmyMaker;
    bool m_bSeedGiven = false;
    // The replay being played back recorded a network battle.
    bool m_bNetworkReplay = false;
    std::string m_strStartError;
    std::unique_ptr<CBattlefieldProjectileField> m_pProjectileField;
    CProjectileList m_Projectiles;
};
