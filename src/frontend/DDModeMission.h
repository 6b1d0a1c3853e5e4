// The mission briefing, between the campaign menu and the world map: the campaign's map with a
// flag on every castle; a click on a castle picks its owner as the player's nation and shows that
// nation's ruler, flag, name and strength; the player chooses a difficulty and starts the game.
// Starting reads the campaign afresh from the start list, makes it the player's and hands it to
// the world map; Return goes back to the campaign menu. This is the part every edition's briefing
// shares: the payloads it takes and hands on.
#pragma once

#include "frontend/MissionInfo.h"
#include "shell/DDMode.h"

// What the briefing does once its pop-up has left (m_nPendingAction).
constexpr int32_t MISSION_ACTION_NONE = -1;
constexpr int32_t MISSION_ACTION_CAMPAIGN_MENU = 0;
constexpr int32_t MISSION_ACTION_WORLD_MAP = 1;
constexpr int32_t MISSION_ACTION_ESC_MENU = 2;
constexpr int32_t MISSION_ACTION_STORY_EVENT = 3;

constexpr int32_t MISSION_DIFFICULTY_EASY = 1;
constexpr int32_t MISSION_DIFFICULTY_NORMAL = 2;
constexpr int32_t MISSION_DIFFICULTY_HARD = 3;

class CDDModeMission : public CDDMode
{
public:
    // Takes the campaign menu's record over (the campaign changes hands); the record is deleted.
    explicit CDDModeMission(CDDInterModeData* pRecord);
    ~CDDModeMission() override;

    // Builds the payload of the screen asked for (see the .cpp), then asks for it.
    void SignalModeChange(int32_t nMode) override;
    int32_t SpecificAction() override;
    void Release() override;
    void* GetEscMenuData() override { return &m_Info; }

    CMissionInfo* GetMissionInfo() { return &m_Info; }
    // The campaign of the start list to play: the one the campaign menu chose (1 when none) in
    // the flagged editions, 0 in the others.
    virtual int32_t GetSelectedCampaign() const;
    virtual void AnimatePopUp() = 0;
    virtual void StartGame() = 0;
    virtual void GoBack() = 0;

    DWORD m_dwPopUpStartTime = 0;
    bool m_bOpening = false;
    CMissionInfo m_Info;
    int32_t m_nPendingAction = MISSION_ACTION_NONE;
    bool m_bArrivalSoundPlayed = false;
    int32_t m_nSelectedFlag = -1;
    int32_t m_nHoveredFlag = -1;
    int32_t m_nDifficulty = MISSION_DIFFICULTY_NORMAL;

protected:
    // The world map's payload: the chosen campaign read afresh and made the player's.
    void BuildWorldMapHandOver();
    void DeleteScene();
};
