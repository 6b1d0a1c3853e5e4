// The real-time battle screen (mode 4): it owns the battle of a set-up or a replay, shows its field
// as a 3-D scene (the ground of the battle map and its sky) with every unit as a billboard in its
// nation's colour, facing and animation, and steps the battle in real time: a pass is due once per
// step interval and runs its steps (1 to 10) at once, then the end tests. A played-back replay
// that has ended, a battle that is over, and a start that fails all return to the main menu.
//
// The screen only reads the battle while it draws; it draws on no battle random stream.
#pragma once

#include "battle/Battle.h"
#include "battle/BattleChat.h"
#include "battle/BattleCommandPanels.h"
#include "battle/BattleFlagTextures.h"
#include "battle/DDModeBattle3DStructureLooks.h"
#include "battle/DDModeBattle3DTables.h"
#include "battle/EffectBillboardPools.h"
#include "shell/DDMode.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class C3DScrollScene;
class CBattleInputHost;
class CBattleLockstep;
class CDDModeBattle3DPeerLink;
class CDDModeBattle3DNetworkStart;
class CArmy;
class CBattleSoundView;
class CBillboardInst;
class CDDImageSet;
class CDDModeBattle3DInput;
class CDDSprite;
class CDivision;
class CDlgBttlArmyPopupMsg;
class CPopupMsgDataSet;
class CPerson;
class CFormationOrderPanel;
class CDDModeBattle3DEffectView;
class CScenePicker;
class CSysTimerRegistry;
class CMesh;
class CMaterial;
class CMeshInst;
class CTerrain;
class CWaterWave;
class CColorConversionDB;
class CTextBlock;
class CUnit;

class CDDModeBattle3D : public CDDMode
{
public:
    static constexpr int32_t MAX_STEPS_PER_PASS = 10;
    // A network pass waits the host's time between frames, up to this much more or less.
    static constexpr int32_t NETWORK_PASS_JITTER_MS = 50;
    // Scene ids of the ground and the sky.
    static constexpr int32_t TERRAIN_MESH_ID = 35100;
    static constexpr int32_t SKY_MESH_ID = 35104;
    static constexpr int32_t SKY_TEXTURE_BASE = 33981000;
    // The ground's grid: this many world units a square.
    static constexpr int32_t TERRAIN_GRID_STEP = 128;
    // Every this many steps the log gets the step and the battle's hash (for a comparison with the
    // battle runner).
    static constexpr int32_t HASH_LOG_STEPS = 250;
    // The minimap: its image sets, sprites and square on the screen.
    static constexpr int32_t MINIMAP_SET_ID = 244;
    static constexpr int32_t MINIMAP_FRAME_SET_ID = 245;
    static constexpr int32_t MINIMAP_SPRITE_ID = 301;
    static constexpr int32_t MINIMAP_FRAME_SPRITE_ID = 302;
    static constexpr int32_t MINIMAP_LEFT = 40;
    static constexpr int32_t MINIMAP_TOP = 40;
    static constexpr int32_t MINIMAP_SIDE = 120;
    // The battle clock under the minimap, below the corners of the minimap turned with the view
    // (half its diagonal under its middle); the speed beside it while the battle runs faster.
    static constexpr int32_t CLOCK_TEXT_ID = 22512;
    static constexpr int32_t CLOCK_FONT_ID = 0;
    static constexpr int32_t CLOCK_TOP = MINIMAP_TOP + MINIMAP_SIDE / 2 + (MINIMAP_SIDE * 1415 + 1999) / 2000 + 6;
    static constexpr int32_t SPEED_TEXT_ID = 5;
    static constexpr int32_t SPEED_LEFT = MINIMAP_LEFT + 70;
    // The HUD beside the minimap: the wind indicator at its top right, the weather dial under it.
    static constexpr int32_t HUD_LEFT = MINIMAP_LEFT + MINIMAP_SIDE + 8;
    static constexpr int32_t HUD_TOP = MINIMAP_TOP;
    static constexpr int32_t WEATHER_TOP = 70;
    static constexpr int32_t WIND_FRAME_SET_ID = 860;
    static constexpr int32_t WIND_ARROW_SET_ID = 861;
    static constexpr int32_t TIMER_SET_ID = 862;
    static constexpr int32_t CHECKPOINT_SET_ID = 863;
    static constexpr int32_t WEATHER_BACK_SET_ID = 878;
    static constexpr int32_t WEATHER_DIAL_SET_ID = 879;
    static constexpr int32_t END_BUTTON_SET_ID = 4;
    static constexpr int32_t END_BUTTON_SPRITE_ID = 4;
    static constexpr int32_t WIND_FRAME_SPRITE_ID = 22508;
    static constexpr int32_t WIND_ARROW_SPRITE_ID = 22509;
    static constexpr int32_t TIMER_SPRITE_ID = 22510;
    static constexpr int32_t TIMER_TEXT_ID = 22;
    // The chat's input line and its caret; its lines take ids 9 to 33.
    static constexpr int32_t CHAT_CARET_TEXT_ID = 35;
    static constexpr int32_t CHAT_INPUT_TEXT_ID = 36;
    static constexpr int32_t CHAT_FONT_ID = 0;
    static constexpr int32_t CHECKPOINT_SPRITE_ID = 22511;
    static constexpr int32_t CHECKPOINT_DEPTH = 25575;
    static constexpr int32_t WEATHER_BACK_SPRITE_ID = 23120;
    static constexpr int32_t WEATHER_DIAL_SPRITE_ID = 23121;
    static constexpr int32_t DEST_MARKER_TOP_ID = 45113;
    static constexpr int32_t DEST_MARKER_BOTTOM_ID = 45114;
    static constexpr int32_t WIND_MARKER_TOP_ID = 45115;
    static constexpr int32_t WIND_MARKER_BOTTOM_ID = 45116;

    explicit CDDModeBattle3D(CDDInterModeData* pRecord);
    ~CDDModeBattle3D() override;

    int32_t Init() override;
    int32_t SpecificAction() override;
    void SignalModeChange(int32_t nMode) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;
    // Once the battle runs, its pass only moves the model and the scene's instances: it can run
    // while the renderer fills the frame before.
    bool StepsWhileFrameFills() const override { return m_bStarted && !IsModeChangePending(); }

    // The pacing: passes at most once per interval, each of nSteps steps (1 to 10).
    void SetStepsPerPass(int32_t nSteps);
    int32_t GetStepsPerPass() const { return m_nStepsPerPass; }
    DWORD GetStepInterval() const { return m_dwStepInterval; }
    // Whether a pass is due at the time (the interval has passed since the last one, and in a
    // network battle with other players the time between frames the host asks for).
    bool IsPassDue(DWORD dwNow) const;
    // Runs one pass now: its steps and the end tests; the units' billboards follow.
    void RunPass(DWORD dwNow);

    // --- The network battle (DDModeBattle3DNetwork.cpp) ---
    // Session messages while the screen is the current one: the lockstep's messages, a player who
    // left, a new host.
    HRESULT HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID dpnidPlayer) override;
    // A network battle of a session: the lockstep with the other players of the set-up.
    void StartLockstep();
    // The set-up's first player record playing that army, or null; the caller holds the set-up's lock.
    const CMultiPlayerInfo* GetPlayerInfoByArmy(int32_t nArmyIndex) const;
    // Whether the set-up lists a player in that session slot (taken under the set-up's lock).
    bool HasPlayerInSlot(int32_t nSlot);
    // The ready handshake's slice of a pass: true once every side is ready; a side that never
    // answers (or leaves) sends this one back to the menu.
    bool IsNetworkReady();
    // One step of a network battle: false when the lockstep holds it back (a frame is missing, or
    // the agreed end step is reached).
    bool RunLockstepStep();
    // A network pass's cost (its own time and the last frame's drawing) goes to the lockstep, which
    // tells the peers, so that the host paces the steps for the slowest side. After a pass that ran
    // its step, the next may not run before the host's target time between frames has passed.
    void ReportPassCost(DWORD dwPassStart, bool bStepped);
    // The earliest time of the next network pass: the time now, the host's target time between
    // frames and up to 50 ms either way (a draw of the looks' generator, never the battle's), so
    // that the quicker side waits for the slower one instead of running ahead into stalls.
    void SetNextNetworkPassTime(DWORD dwNow);
    // 0 until a network pass has set it.
    DWORD GetNextNetworkPassTime() const { return m_dwMPMinTickAllowedToProcessNextFrame; }
    // A network battle ends at the step both sides agreed on; another at once.
    bool IsReadyToHandOver() const;
    // A network battle given on the command line: the session made and the set-up read (false,
    // with a message, when either fails).
    bool StartCommandLineNetworkBattle();
    // The command line's end: the player ends the battle after the steps it gave.
    void EndAfterCommandLineSteps();
    // A test run's bound on the steps (GAME_TEST_BATTLE_STEPS) of a battle fought here: reached, the
    // battle steps no further, and it ends as by the end button.
    bool IsAtTestStepBound() const;
    void EndAtTestStepBound();
    // The command line asked the program to end with the battle (its code says how it went).
    bool QuitsAfterBattle() const;
    // Such a program ends once the other player has left, or after a grace time.
    bool IsTimeToQuit();
    CBattleLockstep* GetLockstep() const { return m_pLockstep.get(); }
    // The player ends the battle (the end button or the end dialog): the beaten armies leave the
    // field, and in a network battle the other player is told to stop his, until he acknowledges.
    void StopArmies();

    // --- The chat of a network battle (DDModeBattle3DChat.cpp) ---
    // 'T' opens the input line; while it is open every key is the chat's. True when the message
    // was the chat's.
    bool HandleChatMessage(UINT nMessage, WPARAM wParam);
    void HandleChatInput(UINT nMessage, WCHAR nChar);
    // Once a pass of a network battle: the received texts join the lines, the caret blinks, the
    // oldest line leaves in its turn.
    void UpdateChatLines();
    const CBattleChat& GetChat() const { return m_Chat; }
    // The line that tells the player of the session's news (a CBattleLockstep notice kind; the
    // name of the player who left or became the host); empty for a player without a name.
    static constexpr int32_t TEXT_NEW_HOST = 3224;
    static constexpr int32_t TEXT_YOU_ARE_HOST = 3225;
    static constexpr int32_t TEXT_PLAYER_LEFT = 3232;
    static constexpr int32_t TEXT_ARMY_TO_COMPUTER = 3300;
    static constexpr size_t MAX_NOTICE_CHARS = 266;
    static std::u16string ComposeNetworkNotice(int32_t nKind, const std::u16string& name);

    // The billboard of a unit, loading its sheet when the scene lacks it; per pass.
    void UpdateUnitBillboard(const CUnit& unit);
    int32_t GetUnitBillboardFileId(const CUnit& unit) const;
    // The billboard type of the unit's sheet (-1 for a sheet without a descriptor).
    int32_t GetUnitBillboardTypeId(const CUnit& unit) const;
    // Civilization 6's soldiers show their wall sheets while on a wall (the look alone: the battle
    // moves them as it moves them).
    void SwitchWallSheet(const CUnit& unit, CBillboardInst& inst);
    // Inside the field or no further than its margin beyond: drawn.
    bool IsUnitOnField(const CUnit& unit) const;
    // How much of the unit the player sees: all in a replay, else what his army makes out, at night less.
    float GetShownVisibility(const CUnit& unit) const;
    // The unit-model mode (DDModeBattle3DUnitModels.cpp): a switch of the program's flag word that
    // draws every soldier as a model instead of a billboard.
    static bool IsUnitModelMode();
    static int32_t GetUnitModelId(const CUnit& unit);
    bool AreUnitsModels() const { return m_bSpritesInitialised; }
    CMeshInst* CreateUnitModel(const CUnit& unit);
    // Places the model (looked up when null) and turns it once its unit has turned.
    void UpdateUnitModel(const CUnit& unit, CMeshInst* pModel);
    void UpdateUnitModelPass(const CUnit& unit);
    // The signs of the units' emotions over their heads (DDModeBattle3DEmotions.cpp): a hidden
    // billboard a unit made at the start, shown while the battle gives the unit an emotion.
    void InitUnitEmotionBillboards();
    static int32_t GetUnitEmotionId(const CUnit& unit);
    bool ShowUnitEmotion(const CUnit& unit, int32_t nKind);
    bool HideUnitEmotion(const CUnit& unit);
    void UpdateUnitEmotion(const CUnit& unit);
    // The selection's marks (DDModeBattle3DHighlights.cpp): the rings under the soldiers of the
    // selected divisions of the local army and the divisions' position and target markers.
    void CreateSelectionMarks();
    void UpdateUnitHighlight(const CUnit& unit);
    void UpdateDivisionMarkers();
    bool IsUnitSelected(const CUnit& unit) const;
    // The battle's sound (DDModeBattle3DSound.cpp): its recordings loaded and the field's sound
    // cells given to the sound manager at the start, the weather's sound every pass, the music
    // once it is due.
    void InitSound();
    void InitTerrainSoundCells();
    void HandleWeatherSound();
    int32_t GetWeatherSoundId() const;
    bool IsBattleMusicDue() const;
    void StartBattleMusic();
    // The music pool for the local army's standing in the fight (the battlefield's mood), or the
    // pool that plays when the mood's pool holds no track of this battle.
    int32_t ChooseBattleMusicPool();
    int32_t GetBattleMusicPool() const { return m_nBattleMusicPool; }
    bool IsBattleMusicStarted() const { return m_bBattleMusicStarted; }
    const CBattleSoundView* GetSoundView() const { return m_pSoundView.get(); }
    // A volley's sound as new projectiles leave (DDModeBattle3DProjectiles.cpp).
    void PlayVolleySound();
    int32_t GetVolleySounds() const { return m_nVolleySounds; }
    // Night and weather (DDModeBattle3DNight.cpp): the enemy's soldiers fade out of the player's
    // sight at night (a look of the screen's own), and heavy weather and darkness are announced.
    void UpdateNightSighting();
    // Carried banners take their bearers' fade, so that a banner fades out with its soldier.
    void CopyCarrierFade();
    float GetFlagFade(int32_t nView) const
    {
        return nView >= 0 && nView < static_cast<int32_t>(m_FlagViews.size())
                   ? m_FlagViews[static_cast<size_t>(nView)].fFade
                   : 1.0f;
    }
    // The Jusk edition's looping looks: every counter of the first animation list steps on by one
    // in ten each pass. The counters are the view's, never the battle's.
    void AdvanceAnimationCounters();
    int32_t AddAnimationCounter(int32_t nList);
    int32_t GetAnimationCounter(int32_t nList, int32_t nIndex) const;
    void AnnounceWeather();
    float GetNightVisibility(const CUnit& unit) const;
    int32_t GetPlayerNation() const;
    int32_t GetWeatherMessage() const { return m_nWeatherMessage; }
    // The battle kind of a network battle.
    static constexpr int32_t NETWORK_BATTLE_KIND = 2;
    // Whether the army is the player's side for civilization 6's sheets.
    BTTL3D::ECivilization6Side GetCivilization6Side(int32_t nArmy) const;
    // Loads the sheet of a billboard file id into the scene (once).
    void LoadBillboard(int32_t nFileId);
    // The nation colour a sheet is recoloured into as it loads (-1: drawn as it is): its
    // descriptor's, or for civilization 6's side sheets the colour of the side's army.
    int32_t GetSheetColour(int32_t nFileId) const;
    // The nation colour of the player's side (the first army civilization 6 counts as his), -1
    // without one.
    int32_t GetOwnSideColour() const;
    // Loads the image set of a file id into the scene (once), recoloured when its descriptor says.
    void LoadImageSet(int32_t nFileId);
    // The battle map's own objects (trees, bushes; DDModeBattle3DTerrainIcons.cpp): the picture of
    // the object's database type made into a billboard type once, one billboard per object, and
    // every pass the column its state shows.
    void LoadTerrainObjectBillboards(const CTerrain& object);
    void CreateTerrainObjBillboards();
    void UpdateTerrainObjBillboards();
    int32_t GetTerrainIconCount() const { return m_nTerrainIcons; }
    // The soldiers' dots on the minimap (DDModeBattle3DMiniMap.cpp): one per unit, placed per pass.
    void CreateMiniMapDots();
    void UpdateMiniMapDot(const CUnit& unit);
    // The nation colour of the unit's dot (0 for an army without one).
    int32_t GetUnitDotColour(const CUnit& unit) const;
    // The markers of the player's reinforcements on the minimap: an arrow at the edge where each
    // division of a number above 11 still waiting to come will march in (20314 + its number, of
    // image set 314 to 317 by the way it faces); a click on one selects the division.
    static constexpr int32_t LAST_FIELD_DIVISION = 11;
    static constexpr int32_t REINFORCEMENT_SPRITE_BASE = 20314;
    static constexpr int32_t REINFORCEMENT_SET_LEFT = 314;
    static constexpr int32_t REINFORCEMENT_SET_RIGHT = 315;
    static constexpr int32_t REINFORCEMENT_SET_UP = 316;
    static constexpr int32_t REINFORCEMENT_SET_DOWN = 317;
    static constexpr int32_t REINFORCEMENT_FILE_TO_SET = 9470;
    static constexpr int32_t REINFORCEMENT_MARKER_SIDE = 16;
    static bool IsReinforcement(const CDivision& division);
    bool GetReinforcementMarkerInfo(const CDivision& division, int32_t& nImageSetId, int32_t& nSpriteId,
                                    CPoint2i& point) const;
    void CreateReinforcementMarkers();
    void UpdateReinforcementMarkers();
    // The unit's number N, which its billboard and its dot are made under.
    static int32_t GetUnitBillboardId(const CUnit& unit);
    // The selection ring's billboard of a soldier of the player's army.
    static int32_t GetUnitHighlightId(const CUnit& unit);

    // The loading screen (DDModeBattle3DLoading.cpp): open from the start of Init; the full bar
    // stands LOADING_HOLD_MS on a screen, and the dialog closes on the first pass after Init.
    static constexpr DWORD LOADING_HOLD_MS = 950;
    static constexpr int32_t LOADING_DONE = 100;
    // The percentages shown after the battle, the scene and the soldiers' sheets are built.
    static constexpr int32_t LOADING_BATTLE_BUILT = 25;
    static constexpr int32_t LOADING_SCENE_BUILT = 35;
    static constexpr int32_t LOADING_SHEETS_LOADED = 70;
    void OpenLoadingDialog();
    void ShowLoadingProgress(int32_t nPercent);
    // The last stage is done: the full bar, its moment, and the dialog asked to close.
    void FinishLoading();
    int32_t GetLoadingPercent() const { return m_nLoadingPercent; }

    // The end of the battle: the next screen by the hand-over's rules (a playback returns to the
    // main menu; the campaign's game flow may ask for the preparation screen again or the menu;
    // otherwise the results), the formations kept, and the change asked for.
    static constexpr int32_t GAME_FLOW_RETRY = 53;
    static constexpr int32_t GAME_FLOW_TO_MENU = 54;
    static constexpr int32_t BATTLE_KIND_RETRIABLE = 3;
    static int32_t GetHandOverMode(bool bPlayback, int32_t nGameFlowValue, int32_t nBattleKind);
    // The mode, or the main menu when the program has no screen for it yet.
    static int32_t GetReachableMode(int32_t nMode);
    void HandOverAtEnd();

    // The morale balance bar of the Bexa edition (DDModeBattle3DMoraleBar.cpp): made at the start,
    // brought up to date every tenth step with the local side's share of the morale; false (and
    // nothing made or changed) in the other editions, and the update for a share above 100.
    static constexpr int32_t MORALE_FRAME_SPRITE_ID = 22513;
    static constexpr int32_t MORALE_HOSTILE_SPRITE_BASE = 22514;
    static constexpr int32_t MORALE_LOCAL_SPRITE_BASE = 22715;
    static constexpr int32_t MORALE_DARK_SPRITE_BASE = 22916;
    static constexpr int32_t MORALE_BAR_STEPS = 10;
    bool CreateMoraleBalanceBar();
    // The order panels' switch takes the bar with them: every sprite of the bar's ids hidden, or
    // its frame and crests shown again (the cells follow the next update).
    static constexpr int32_t MORALE_BAR_FIRST_SPRITE_ID = 22512;
    static constexpr int32_t MORALE_BAR_LAST_SPRITE_ID = 23119;
    void ShowMoraleBalanceBar();
    void HideMoraleBalanceBar();
    bool UpdateMoraleBalanceBar(uint32_t nShare);
    // The local side's share in percent (50 without a local army).
    uint32_t GetLocalMoraleShare() const;

    // The battle's resolution (DDModeBattle3DDisplay.cpp): the options' display mode, 1024 x 768
    // without a list.
    static CPoint2i GetBattleDisplaySize();
    static bool NeedsDisplayChange(const CPoint2i& size);
    // At the start: the display made at the battle's size when it differs; false when that fails
    // (the program then ends). At the end: back at the menus' size.
    bool EnterBattleDisplay();
    void LeaveBattleDisplay();

    // The ids of the passing effects' billboards: cleared by the constructor, filled by Init.
    CEffectBillboardPools& GetEffectPools() { return m_EffectPools; }

    // The pace in milliseconds a step; the options record keeps it too.
    void SetStepInterval(DWORD dwInterval);
    // The player's commands (DDModeBattle3DInputHost.cpp): null until the battle has started.
    CDDModeBattle3DInput* GetInput() const { return m_pInput.get(); }

    CBattle* GetBattle() const { return m_pBattle.get(); }
    // The camera over the local army's first division, looking the way the army faces, from as far
    // out as it goes: where the battle opens, and where the camera's reset button brings it back.
    void SetArmyOverviewView();
    C3DScrollScene* GetScrollScene() const { return m_p3DScene; }
    // The structures' looks (DDModeBattle3DStructures.cpp): the texture ids handed out by file name,
    // the number of structures drawn, and a gate's swing (-1 for an object that is no drawn gate).
    const std::map<std::string, int32_t>& GetMeshTextureIDs() const { return m_MeshTextureIDs; }
    int32_t GetStructureViewCount() const { return static_cast<int32_t>(m_StructureViews.size()); }
    float GetGateAngle(int32_t nIndex) const;
    // The flags' meshes and the camps (DDModeBattle3DFlags.cpp).
    int32_t GetFlagViewCount() const { return static_cast<int32_t>(m_FlagViews.size()); }
    // The meshes of the battalions' banners (motto banners among them), by the banners' objects.
    int32_t GetBannerViewCount() const { return m_nBannerViews; }
    int32_t GetBannerInstId(const CTerrain& banner) const;
    // What the flags' textures are chosen by in the running edition, and the texture of an army's
    // flag 0 or 1: the edition's choice when its file is in the tree, else the army's colour flag.
    BTTL3D::SFlagSetup GetFlagSetup() const;
    BTTL3D::SArmyFlagFacts GetArmyFlagFacts(const CArmy& army) const;
    std::string GetArmyFlagTexture(const CArmy& army, int32_t nFlag) const;
    int32_t GetCampCount() const { return m_nCamps; }
    // The projectiles shown in the last pass (DDModeBattle3DProjectiles.cpp).
    int32_t GetProjectilesShown() const { return m_nProjectilesShown; }
    // The passing looks (DDModeBattle3DEffects.cpp): dust, splashes, smoke, the battle's fires, burn
    // marks and the fog's haze; made once the scene stands, aged every step, placed every pass.
    void InitEffectLooks();
    // The options' dust, fire and fog switches, taken at the start and whenever the Esc menu closes.
    void ApplyEffectSwitches();
    void ProcessEffectLooks();
    void UpdateEffectLooks();
    CDDModeBattle3DEffectView* GetEffectView() const { return m_pEffectView.get(); }

    // The water's waves (DDModeBattle3DWaterWaves.cpp): a billboard lying on the water for every
    // second wave point of each water object, with a wave of the battle's weather that carries it.
    static constexpr int32_t WATER_WAVE_TYPE = 6551;
    static constexpr int32_t WATER_WAVE_POOL = 5;
    struct SWaterWaveFade
    {
        double dAlpha = 0.42;
        double dFadeRate = 1.0;
        float fFacing = 0.0f;
        double dSpeed = 4.0;
        double dGrowth = 1.0;
        double dSize = 8.5;
        double dFadeLimit = 0.01;
        float afVelocity[3] = {0.0f, 10.0f, 0.0f};
        int32_t nMode = 1;
    };
    void CreateWaterWaves();
    // The map's water boxes (DDModeBattle3DWaterBoxes.cpp): each box's surface is a mesh of the
    // scene, id WATER_BOX_MESH_BASE + the box's index, drawn over the ground with its picture (the
    // k-th picture of the boxes is texture (WATER_TEXTURE_BASE + k) x 1500). Drawing only.
    static constexpr int32_t WATER_BOX_MESH_BASE = 15001;
    static constexpr int32_t WATER_TEXTURE_BASE = 21551;
    void InitWaterBoxes();
    // False when the id is taken already or lies outside the wave pools, or the scene cannot make
    // the billboard.
    bool CreateWaterWave(CWaterWave wave, int32_t nBillboardType, int32_t nId, SWaterWaveFade fade);
    // The drops of rain or snow shown in the last pass (DDModeBattle3DWeather.cpp).
    int32_t GetPrecipShown() const { return m_nPrecipShown; }
    // The renderer texture id of a structure texture, loaded once (the default one when it cannot be).
    int32_t GetMeshTextureId(const std::string& strTexture);
    int32_t GetStepCount() const { return m_nSteps; }
    // The frame-rate figures (DDModeBattle3DTimers.cpp): the time between the battle's passes is
    // measured by the profiling timer of that name; every fifth step the figures are read from it
    // into hidden text blocks 6 to 8, the lowest kept from the first step on.
    static constexpr const char* PASS_TIMER_NAME = "TimeBetweenBattleGameActions";
    static constexpr int32_t FPS_TEXT_FIRST_ID = 6;
    static constexpr int32_t FPS_STEPS = 5;
    void UpdateTimerVars();
    void StartPassTimer();
    void StopPassTimer();
    void MeasurePass(DWORD dwNow);
    float GetCurrentFPS() const { return m_fCurrentFPS; }
    float GetAverageFPS() const { return m_fAverageFPS; }
    float GetMinFPS() const { return m_fMinFPS; }
    // How far a height stands above the top of the first object whose footprint holds the point (a
    // water object's surface, a platform's floor); 0 where none stands. Below 0: under that top.
    double GetHeightAboveTerrainTop(const CPoint2i& pt, double dHeight) const;
    // The ground a division's markers stand on (battlefield point): on the walls and towers that
    // stand there in the flagged editions, else the field's ground.
    float GetMarkerGround(const CPoint2i& pt) const;

    // The battle's dialogs (DDModeBattle3DDialogs.cpp): one is open at a time, the others wait in
    // order. The screen owns every waiting dialog; the framework owns the open one.
    static constexpr int32_t RETREAT_DIALOG_ID = 78;
    static constexpr int32_t PAUSE_DIALOG_ID = 79;
    // The division panel (Ctrl with the right button); its closing changes nothing.
    static constexpr int32_t DIVISION_INFO_DIALOG_ID = 80;
    void OpenOrQueueDialog(CDDDialog* pDialog);
    // Per pass: the next waiting dialog opens once none is open.
    void ServiceDialogQueue();
    // Opens the dialog now (none is open).
    void ShowDialog(CDDDialog* pDialog);
    int32_t GetQueuedDialogCount() const { return static_cast<int32_t>(m_DialogQueue.size()); }
    DWORD GetDialogOpenedTime() const { return m_dwDialogOpenedTime; }
    // The victory or defeat dialog, opened once when the battle's end tests show it.
    void OpenEndDialog(bool bVictory, bool bObjectiveRule);
    bool IsEndDialogOpened() const { return m_bEndDialogOpened; }
    // The question before a retreat of the selected divisions; false when it cannot be made.
    bool OpenRetreatConfirmation();
    // The division panel of the soldier, opened or queued.
    void OpenDivisionInfo(CUnit* pUnit);
    // The battle's help pages, sliding in, opened or queued.
    void OpenHelp();
    // The help pages of the player's first battle: opened (or queued behind the loading screen)
    // while the options say they were never shown, then remembered in the options file at once.
    // Without an options record nothing can be remembered, and the help stays closed.
    void ShowFirstBattleHelp();
    // The pause: a picture that waits for any key or click while the battle stands still.
    void OpenPauseDialog();
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    int32_t HandleEscMenuClosing(CDDDialog* pEscMenu) override;
    // The end button's release over it: the battle ends at the player's request.
    bool ReleaseEndButton(CPoint2i ptMouse);
    // The battle ends at the player's request: over and confirmed, the armies standing still.
    void EndAtPlayersRequest();
    // The command panels (DDModeBattle3DCommandPanels.cpp), built once with the scene.
    void InitOrderPanels();
    // The army's buttons and the division's, at the edition's panel origin.
    // Each panel in the running edition's look, at the origin; false when a button could not be made.
    bool InitArmyOrderPanel(CPoint2i origin);
    bool InitDivOrderPanel(CPoint2i origin);
    bool InitArmyOrderPanelCirn(CPoint2i origin);
    bool InitArmyOrderPanelBexa(CPoint2i origin);
    bool InitArmyOrderPanelYarv(CPoint2i origin);
    bool InitArmyOrderPanelJusk(CPoint2i origin);
    bool InitDivOrderPanelCirn(CPoint2i origin);
    bool InitDivOrderPanelBexa(CPoint2i origin);
    bool InitDivOrderPanelYarv(CPoint2i origin);
    bool InitDivOrderPanelJusk(CPoint2i origin);
    // The division orders' text menus (DDModeBattle3DSubmenus.cpp): built hidden in the editions
    // with labelled panels; the abilities button opens the ability menu.
    void InitDivOrderSubmenus();
    void InitSubmenuButtons();
    void InitSubmenuButtonLabels();
    void InitDivOrderSubmenuLabels();
    bool InitArmyPanelOfFamily(BTTL3D::EPanelFamily eFamily, CPoint2i origin);
    bool InitDivPanelOfFamily(BTTL3D::EPanelFamily eFamily, CPoint2i origin);
    CPoint2i GetOrderPanelOrigin() const;
    // The formation-order panels (DDModeBattle3DFormationSquares.cpp), built after the command
    // panels at their origin; a square's picture gets its formation's dots.
    void InitFormationOrderPanels(CPoint2i origin);
    void DrawArmyFormationSquare(CDDImageSet* pImageSet, int32_t nArmyFormationID);
    void DrawDivFormationSquare(CDDImageSet* pImageSet, int32_t nDivFormationID);
    // The generals' pop-up messages (DDModeBattle3DPopups.cpp): the first due message opens as a
    // talk bubble once no dialog is open; an open one closes after its display time.
    bool ShowNextPopup();
    void DisplayPopup(const CPopupMsgDataSet& message);
    // A general's special skill (message 46): its words in a bubble of two seconds, by the skill's
    // text; a dead general's words by a voice of no one in particular; nothing for a text that
    // is no skill's or that only the general's own nation may see.
    void DisplaySkillPopup(const CPopupMsgDataSet& message);
    void ClosePopupAfterItsTime(DWORD dwNow);
    // A closed pop-up that told of lost reserves takes the reserve division's portrait away.
    void CloseLostReserveDivisions(const CDlgBttlArmyPopupMsg& popup);
    // The division a message's subject names (the division itself or its general); null for none.
    CDivision* FindPopupDivision(const void* pSubject) const;
    // The talk bubble of the flagged editions and Dolv; the edition without a flag speaks from the
    // panel's portraits.
    CDlgBttlArmyPopupMsg* NewTalkBubble(const CDivision* pDivision, int32_t nTextIndex) const;
    CDlgBttlArmyPopupMsg* NewPanelPopup(const CDivision* pDivision, int32_t nMessageID, int32_t nTextIndex);
    const CDivision* FindLocalDivisionOf(const CPerson& general) const;
    // The picture of a general's big portrait on the panel.
    std::string GetPanelPortraitFile(CPerson& general) const;
    void ShowPortraitAfterPopup(const CDlgBttlArmyPopupMsg& popup);
    // The special abilities' range ring (DDModeBattle3DAbilityRing.cpp): its pictures and its
    // hidden billboards, which the input places.
    void InitSpecialOrderBillboards();
    // The generals' portraits (DDModeBattle3DPortraits.cpp): built once for the player's army,
    // raised with the selection and their icons brought up to date every pass.
    void InitPortraits();
    void InitHostilePortraits(const CArmy& local);
    void UpdatePortraits();
    void RefreshIconsOnPanelPortrait(CDDSprite* pPortrait, int32_t nSquare, CPerson* pGeneral, bool bBig, int32_t nArmy,
                                     bool bRedCross);
    // The markers of the general over his big portrait: dead, wounded, his skill's readiness.
    void RefreshGeneralMarkers(CDDSprite& portrait, int32_t nSquare, CDivision& division);
    // The portrait's alerts: a badly hurt leader under attack; a general fallen or gone.
    static bool IsDivLeaderUnderAttack(CDivision& division);
    static bool IsDivGeneralDown(CDivision& division);
    // The friendly army's mini portraits (DDModeBattle3DFriendPortraits.cpp): built once when an
    // allied computer army fights beside the player's, and brought up to date every pass.
    void InitFriendPortraits();
    void UpdateFriendPortraits();
    // Whether the division's general is shown with the red cross this pass.
    bool GetRedCrossState(const CDivision& division, bool bFriendArmy) const;
    // Which army's portraits the panel shows: 0 the player's, 1 the friendly army's.
    int32_t GetPortraitPanelArmy() const { return m_nPortraitPanelArmy; }
    void SetPortraitPanelArmy(int32_t nArmy);
    // The smaller signs over the portraits (DDModeBattle3DPortraitBadges.cpp).
    void LoadPortraitBadgeSets();
    void RefreshPortraitBadges(CDDSprite& portrait, int32_t nSquare, bool bBig, CDivision& division, bool bRedCross);
    void RefreshRedCross(CDDSprite& portrait, int32_t nSquare, bool bBig, bool bRedCross);
    void RefreshOrderPicture(CDDSprite& portrait, int32_t nSquare, bool bBig, int32_t nOrderType);
    void RefreshOrderPlate(CDDSprite& portrait, int32_t nSquare, int32_t nOrderType);
    void MakeSmallFlag(CDDSprite& portrait, int32_t nSquare, const CPerson* pGeneral);
    void MakeRelationIcon(CDDSprite& portrait, int32_t nSquare, bool bBig, const CPerson* pGeneral);
    void RefreshEmotionIcon(CDDSprite& portrait, int32_t nSquare, CDivision& division);
    // The icons over the portraits ('I'): shown with their portrait, or all hidden.
    static constexpr int32_t PORTRAIT_ICON_FIRST = 22317;
    static constexpr int32_t PORTRAIT_ICON_LAST = 22343;
    void ShowPortraitIcons(bool bShow);

protected:
    bool HandleBattleEscKey() override;

private:
    // The screen's 3-D scene, empty; the loading screen is drawn in it.
    void CreateScene();
    bool ChangeDisplay(const CPoint2i& size);
    bool InitScene();
    void DrawLoadingProgress();
    void BuildTerrain();
    // The colour and lighting values of the source (ambient, diffuse, specular, shininess, emission,
    // colour: 21 floats) into the destination; its filters, wrapping and texture stay.
    static void CopyMaterialColors(CMaterial* pDest, const CMaterial* pSource);
    void BuildSky();
    bool LoadGroundTexture();
    void InitMiniMap();
    std::string GetMiniMapFileName() const;
    void UpdateClock();
    // The map's water, the structures' icons and the soldiers' sheets loaded (InitSprites then
    // makes their billboards and their emotions' signs).
    void InitImageSets();
    void InitSprites();
    void CreateUnitBillboards();
    void TurnUnitModel(const CUnit& unit, CMeshInst& model);
    // The HUD (DDModeBattle3DHud.cpp).
    int32_t GetHudDepth() const;
    bool InitWindIndicator();
    bool InitWeatherIndicator();
    void UpdateWindIndicator();
    void UpdateWeatherIndicator();
    void InitMissionTimer();
    void UpdateMissionTimer();
    void UpdateCheckpointMarker();
    // The next checkpoint's minimap marker, hidden; null when it cannot be made.
    CDDSprite* CreateCheckpointMarker();
    void InitEndButton();
    // The camera buttons (DDModeBattle3DCameraButtons.cpp), from the right-hand panel's corner.
    void InitCameraButtons(CPoint2i ptPanel);
    // A marker mesh of the id into the member; false when it existed already or cannot be made.
    bool CreateMarker(int32_t nId, bool bTop, bool bWind, CMeshInst*& pMember);
    // The destination marker's and the wind arrow's two meshes; the lower one only after its top.
    bool CreateDestinationMarkerTop();
    bool CreateDestinationMarkerBottom();
    bool CreateWindMarkerTop();
    bool CreateWindMarkerBottom();
    // The player's commands: made once the scene stands; their view follows every pass.
    void CreateInput();
    void UpdateInputView();
    // The structures (DDModeBattle3DStructures.cpp): made once the scene stands, followed every pass.
    struct SStructureView
    {
        int32_t nIndex = -1;
        int32_t nInstId = -1;
        int32_t nSecondInstId = -1;
        BTTL3D::SStructureLook look;
        float fGateAngle = 0.0f;
    };
    void CreateTerrainObjects();
    // One structure's mesh (a gate's two leaves), or null for an object drawn without one.
    CMeshInst* CreateTerrainObjMeshInst(int32_t nIndex, const CTerrain& object);
    void UpdateTerrainObjMeshInsts();
    const CTerrain* GetStructureObject(int32_t nIndex) const;
    CMesh* GetStructureMesh(const char* szMesh, int32_t nMeshId);
    CMeshInst* CreateMeshInst(int32_t nIndex, int32_t nInstId, const char* szMesh, const char* szTexture);
    void PlaceStructureInst(CMeshInst& inst, const CPoint2i& ptMap, float fFacing, float fDrop);
    void UpdateGateLeaves(SStructureView& view, const CTerrain& gate);
    struct SFlagView
    {
        int32_t nIndex = -1;
        int32_t nInstId = -1;
        float fX = 0.0f;
        float fY = 0.0f;
        float fZ = 0.0f;
        // A carried banner shows as far as its bearer does (the night's fade).
        float fFade = 1.0f;
    };
    void InitFlags();
    void UpdateProjectileBillboards();
    void UpdateWeatherObjBillboards();
    CMeshInst* GetProjectileInst(int32_t nInstId, bool bBullet);
    void CreateCamps();
    void UpdateFlagMeshInsts();
    CMesh* GetFlagMesh(const std::string& strMesh, int32_t nMeshId);
    // The battalions' banners and the generals' motto banners the battle raised, each a waving
    // mesh in its general's cloth that follows its bearer with the flags (DDModeBattle3DBanners.cpp).
    void DressBattalionBanners();
    std::string GetBannerTexture(const CTerrain& banner, const CUnit& bearer) const;
    // Where a flag's mesh stands: a carried banner at its bearer's height in the editions that
    // raise soldiers onto walls, every other flag on the ground.
    float GetBannerHeight(const CTerrain& flag, const CPoint2i& ptScene) const;
    // A number from the screen's own generator of looks, both bounds included.
    int32_t DrawLooksNumber(int32_t nLow, int32_t nHigh);
    // Leaves for the main menu with a message in the log (a start that failed).
    void FailStart(const char* szWhy);
    void OpenChatInput();
    void ShowChatInput();
    void PlaceChatLines();
    CTextBlock* GetChatBlock(int32_t nID, const char16_t* pText);
    static int32_t GetChatTextWidth(const std::u16string& text);

    // First, so that it goes last: the set-up's player list refers to its player records.
    std::unique_ptr<CDDModeBattle3DNetworkStart> m_pNetworkStart;
    std::unique_ptr<CBattleInfo> m_pSetup;
    std::unique_ptr<CBattle> m_pBattle;
    std::unique_ptr<CDDModeBattle3DPeerLink> m_pPeerLink;
    // Declared after the battle and the link it uses, so that it goes first.
    std::unique_ptr<CBattleLockstep> m_pLockstep;
    bool m_bNetworkReady = false;
    DWORD m_dwMPMinTickAllowedToProcessNextFrame = 0;
    bool m_bNetworkPaceLogged = false;
    bool m_bEndStepHashLogged = false;
    CBattleChat m_Chat;
    // The local player's name as the session knows it: the chat's prefix.
    std::u16string m_LocalPlayerName;
    // The other players' names by their session ids, for the session's news.
    std::map<DPNID, std::u16string> m_PeerNames;
    std::unique_ptr<CColorConversionDB> m_pColourTable;
    C3DScrollScene* m_p3DScene = nullptr; // the same object as m_pScene
    CTextBlock* m_pClockText = nullptr;   // the scene's
    int32_t m_nStepsPerPass = 1;
    DWORD m_dwStepInterval = CBattle::STEP_MS;
    DWORD m_dwLastStepTime = 0;
    DWORD m_dwBattleClock = 0;
    int32_t m_nSteps = 0;
    bool m_bStarted = false;
    bool m_bMissionTimerShown = false;
    bool m_bGroundTextured = false;
    int32_t m_nLoadingPercent = 0;
    CEffectBillboardPools m_EffectPools;
    bool m_bDisplayChanged = false;
    CMeshInst* m_pDestMarkerTop = nullptr; // the scene's
    CMeshInst* m_pDestMarkerBottom = nullptr;
    CMeshInst* m_pWindMarkerTop = nullptr;
    CMeshInst* m_pWindMarkerBottom = nullptr;
    std::unique_ptr<CBattleInputHost> m_pInputHost;
    std::unique_ptr<CScenePicker> m_pPicker;
    std::unique_ptr<CDDModeBattle3DInput> m_pInput;
    std::vector<SStructureView> m_StructureViews;
    std::map<std::string, int32_t> m_MeshTextureIDs;
    std::vector<SFlagView> m_FlagViews;
    int32_t m_nBannerViews = 0;
    int32_t m_nCamps = 0;
    int32_t m_nTerrainIcons = 0;
    // The pass timer's registry when the screen made it (none was installed), and the last pass's time.
    std::unique_ptr<CSysTimerRegistry> m_pTimerRegistry;
    DWORD m_dwPreviousPassTime = 0;
    float m_fCurrentFPS = 0.0f;
    float m_fAverageFPS = 0.0f;
    float m_fMinFPS = 0.0f;
    std::vector<int32_t> m_ProjectileInstIds;
    std::vector<int32_t> m_ProjectileKinds;
    int32_t m_nProjectilesShown = 0;
    std::vector<int32_t> m_PrecipInstIds;
    int32_t m_nPrecipShown = 0;
    DWORD m_dwLooksSeed = 1;
    // Structure meshes that failed to load: logged once.
    std::set<std::string> m_FailedMeshes;
    std::unique_ptr<CBattleSoundView> m_pSoundView;
    std::unique_ptr<CDDModeBattle3DEffectView> m_pEffectView;
    // By unit number: the enemy's visibility at night (empty until the first night pass).
    std::vector<float> m_NightVisibility;
    // The two animation lists: the counters of the looks that loop by themselves.
    std::vector<int32_t> m_AnimationLists[2];
    bool m_bNightFadeActive = false;
    int32_t m_nProjectilesInFlight = 0;
    int32_t m_nVolleySounds = 0;
    int32_t m_nWeatherMessage = -1;
    bool m_bBattleMusicStarted = false;
    int32_t m_nBattleMusicPool = -1;
    // The local army's divisions that have markers.
    std::vector<int32_t> m_MarkedDivisions;
    // Sheets that failed to load: not tried again every pass.
    std::set<int32_t> m_FailedSheets;
    // Set once a unit is drawn as a model (the unit-model mode).
    bool m_bSpritesInitialised = false;
    // The battle's dialogs waiting to open, oldest first.
    std::deque<std::unique_ptr<CDDDialog>> m_DialogQueue;
    DWORD m_dwDialogOpenedTime = 0;
    bool m_bEndDialogOpened = false;
    // What closing the end dialog does (DDModeBattle3DDialogs.cpp).
    void CloseEndDialog(int32_t nDialogID, int32_t nAnswer, int32_t nOptions);
    void ConfirmRetreat();
    void ShowEndButton(bool bShow);
    CDDImageSet* GetPanelImageSet(int32_t nSetID);
    void LoadPortraitIconSets();
    // The big portraits made, by division number: their top when not raised.
    std::map<int32_t, int32_t> m_PortraitTops;
    // The friendly army's mini portraits made, by division number.
    std::vector<int32_t> m_FriendPortraits;
    int32_t m_nPortraitPanelArmy = 0;
    // The player's portraits hidden while the panel shows the friendly army's.
    std::vector<int32_t> m_PortraitsGivenUp;
    // The portraits whose family sign has been worked out.
    std::set<int32_t> m_RelationIconsDone;
    void BuildFormationPanel(CFormationOrderPanel& panel, const std::vector<int32_t>& formationIDs, CPoint2i origin,
                             CPoint2i borderSize, bool bArmy);
    bool BuildPanelButtons(BTTL3D::EPanelFamily eFamily, const std::vector<BTTL3D::SPanelButton>& buttons,
                           CPoint2i origin, bool bLatching);
};

// The log dump's name of the player in a session slot of a network battle.
std::string BTTL3D_GetPlayerDumpFileName(int32_t nSlot);
