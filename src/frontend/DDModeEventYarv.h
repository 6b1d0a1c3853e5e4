// The story event between two missions of the series (mode 21): a picture, the event's description
// fading in, two answers, and up to four speakers whose portraits fade in one after another, each
// followed by his word balloon. The player's answer (1 left, 2 right) is stored in the campaign at
// once; the portraits then fade out and the debriefing (mode 22) picks the next mission by it.
// Without speakers the answer leads on at once. CDDModeEvent is the part every edition shares: the
// payload, the answer and the way on.
#pragma once

#include "campaign/EventInfo.h"
#include "foundation/IntList.h"
#include "shell/DDMode.h"

#include <string>

class CDDModeEvent : public CDDMode
{
public:
    static constexpr int32_t BUTTON_LEFT = 0;
    static constexpr int32_t BUTTON_RIGHT = 1;

    explicit CDDModeEvent(CDDInterModeData* pRecord);
    ~CDDModeEvent() override;

    void SignalModeChange(int32_t nMode) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;
    void* GetEscMenuData() override { return m_Info.m_pCampaignData; }

    virtual std::string GetBackgroundPath(int32_t nEvent) = 0;
    virtual bool HasOptions(int32_t nEvent) = 0;
    virtual std::string GetLeftOptionText(int32_t nEvent) = 0;
    virtual std::string GetRightOptionText(int32_t nEvent) = 0;

    CCampaignData* GetCampaignData() const { return m_Info.m_pCampaignData; }
    // The event shown: the mission before it.
    int32_t GetEvent() const;

    CEventInfo m_Info;
};

class CDDModeEventYarv : public CDDModeEvent
{
public:
    static constexpr int32_t SPEECH_SLOTS = 4;
    static constexpr int32_t SPRITE_PANEL = 3;
    static constexpr int32_t TEXT_DESCRIPTION = 3;
    static constexpr int32_t FIRST_PORTRAIT = 4;
    static constexpr int32_t FIRST_BALLOON = 9;
    static constexpr int32_t MUSIC_SOUND = 44;

    explicit CDDModeEventYarv(CDDInterModeData* pRecord);
    ~CDDModeEventYarv() override;

    void SignalModeChange(int32_t nMode) override;
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    std::string GetBackgroundPath(int32_t nEvent) override;
    bool HasOptions(int32_t nEvent) override;
    std::string GetLeftOptionText(int32_t nEvent) override;
    std::string GetRightOptionText(int32_t nEvent) override;
    virtual void AnimateText();
    virtual std::string GetDescriptionText(int32_t nEvent);
    virtual void PlayConversation(int32_t nEvent);

    bool HasSpeakers() const;

    CIntList m_aSpeakerCandidates[SPEECH_SLOTS];
    std::string m_aSpeechTags[SPEECH_SLOTS];
    int32_t m_aSpeakerIDs[SPEECH_SLOTS] = {-1, -1, -1, -1};
    DWORD m_aSpeechDelays[SPEECH_SLOTS] = {static_cast<DWORD>(-1), static_cast<DWORD>(-1), static_cast<DWORD>(-1),
                                           static_cast<DWORD>(-1)};
    bool m_bAnswered = false;
    DWORD m_dwDescriptionTime = static_cast<DWORD>(-1);

private:
    void CreateAnswerButton(int32_t nID, int32_t x, const std::string& tag);
    void CreateSpeaker(int32_t nSlot);
    // The portrait file of a person who has one ("...Medium.bmp"); empty otherwise.
    std::string GetSpeakerPortrait(int32_t nPersonID) const;
};
