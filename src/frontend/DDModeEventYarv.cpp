/*
 * Stages a story event between missions: a panel describes the situation, up to four portraits
 * speak in balloons, and the player answers with one of two buttons. The last mission's number
 * selects a table row, which gives the text tags and speakers. Init builds panel, portraits and
 * balloons unseen; AnimateText, run from SpecificAction, fades in the panel and then the speakers.
 * A click stores the choice in the campaign data before anything else, then the portraits fade and
 * the campaign moves on to the debriefing. Until that hand-over m_Info holds the campaign data.
 */
#include "frontend/DDModeEventYarv.h"

#include "frontend/DDModeDebriefYarv.h"

#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/Window.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Added once per animation pass. From 0, thirty passes reach 0.9999 and the thirty-first goes
// above 1, which is when the panel counts as standing.
constexpr float EVENT_PANEL_STEP = 0.03333f;
constexpr float EVENT_PORTRAIT_STEP = 0.025f;
// Marks a description time not yet taken and the delay of a silent slot. As a delay it is the
// largest DWORD, so no elapsed time gets past it.
constexpr DWORD EVENT_NOT_YET = static_cast<DWORD>(-1);
constexpr int32_t EVENT_BUTTON_SET = 1;
constexpr int32_t EVENT_LEFT_BALLOON_SET = 10;
constexpr int32_t EVENT_RIGHT_BALLOON_SET = 9;
// The first of four consecutive set numbers, one per slot: 20 to 23. Other image sets of this
// scene must stay out of that range.
constexpr int32_t EVENT_PORTRAIT_SET = 20;
// The person who speaks only while he serves the player's nation.
constexpr int32_t EVENT_CONDITIONAL_SPEAKER = 10283;
// Waiting times counted from the moment the panel stands. PlayConversation deals them out in order
// to the slots that have a speaker, so with all four present the third slot starts first, at 0,
// and the second last, at 5000. There must be at least SPEECH_SLOTS entries.
constexpr DWORD EVENT_DELAYS[] = {1500, 5000, 0, 3500};

struct SEventSpeech
{
    int32_t nPerson;
    int32_t nLine;
};
// nEvent is the mission just played, while nTextNumber goes into the text tags. The two are not in
// step: mission 25 uses texts 6 and mission 26 texts 5.
struct SEventEntry
{
    int32_t nEvent;
    int32_t nTextNumber;
    SEventSpeech speech[CDDModeEventYarv::SPEECH_SLOTS];
};
// By the mission before the event: the number of its texts and the speakers of its four slots.
constexpr SEventEntry EVENT_TABLE[] = {
    {3, 1, {{10060, 1}, {10173, 2}, {10153, 3}, {10211, 4}}},
    {8, 2, {{10159, 1}, {10173, 2}, {10153, 3}, {10211, 4}}},
    {11, 3, {{10159, 1}, {10173, 2}, {10060, 3}, {10283, 4}}},
    {16, 4, {{10128, 1}, {10310, 2}, {10159, 3}, {10283, 4}}},
    {25, 6, {{10310, 1}, {10159, 2}, {10283, 3}, {10128, 4}}},
    {26, 5, {{10128, 1}, {10159, 2}, {10060, 3}, {10310, 4}}},
};
// Where the event's 10283 speaks only for the player's nation.
constexpr int32_t EVENT_CONDITIONAL_EVENTS[] = {16, 25};

// Where one slot's portrait, balloon and speech go. The balloon's depth is one more than its
// portrait's, and CreateSpeaker puts the text one above the balloon. bLeftBalloon picks the
// balloon's image set.
struct SSpeakerPlace
{
    CPoint2i portrait;
    int32_t nPortraitDepth;
    bool bLeftBalloon;
    CPoint2i balloon;
    int32_t nBalloonDepth;
    CPoint2i text;
};
const SSpeakerPlace EVENT_PLACES[CDDModeEventYarv::SPEECH_SLOTS] = {
    {CPoint2i(-61, 209), 2, true, CPoint2i(135, 382), 3, CPoint2i(67, 11)},
    {CPoint2i(-61, 441), 3, true, CPoint2i(135, 622), 4, CPoint2i(67, 11)},
    {CPoint2i(797, 97), 2, false, CPoint2i(231, 262), 3, CPoint2i(28, 15)},
    {CPoint2i(797, 348), 3, false, CPoint2i(231, 502), 4, CPoint2i(28, 15)},
};

// Returns null for a mission without an event, and so also for the -1 that GetEvent gives without
// campaign data. Callers must test for it.
const SEventEntry* FindEvent(int32_t nEvent)
{
    for (const SEventEntry& entry : EVENT_TABLE)
        if (entry.nEvent == nEvent)
            return &entry;
    return nullptr;
}

// Number 3 and OPTION_LEFT give LOCALTEXT_Yarv_EVENT03_OPTION_LEFT.
std::string EventTag(int32_t nNumber, const char* pKind)
{
    char tag[96];
    std::snprintf(tag, sizeof(tag), "LOCALTEXT_Yarv_EVENT%.2d_%s", nNumber, pKind);
    return tag;
}
} // namespace

// Takes over pRecord and deletes it whatever it holds, so the caller must not use it afterwards. A
// null record or one with other data is only logged; the screen then goes on without what TakeFrom
// would have brought.
CDDModeEvent::CDDModeEvent(CDDInterModeData* pRecord)
{
    auto* pInfo = pRecord ? dynamic_cast<CEventInfo*>(pRecord->m_pData) : nullptr;
    if (pInfo)
        m_Info.TakeFrom(*pInfo);
    else
        LOG_Message(75, "Error: invalid prevmodedata passed in\n");
    // Has to come after TakeFrom, which still reads the data reached through the record.
    delete pRecord;
    SetModeType(MODE_EVENT);
}

CDDModeEvent::~CDDModeEvent()
{
    delete m_pScene;
    m_pScene = nullptr;
}

// Unlike the destructor this also deletes the campaign data still held by m_Info. m_pScene is set
// to null so that the destructor can follow without deleting the scene twice.
void CDDModeEvent::Release()
{
    delete m_pScene;
    m_pScene = nullptr;
    delete m_Info.TakeCampaignData();
}

int32_t CDDModeEvent::GetEvent() const
{
    return m_Info.m_pCampaignData ? m_Info.m_pCampaignData->m_nLastMissionNumber : -1;
}

LRESULT CDDModeEvent::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeEvent::SpecificHandleMessage\n");
    // Stores the answer as 1 for left and 2 for right. Without campaign data there is nowhere to
    // keep it, and the click just goes on to the base class.
    if (nMessage == WM_LBUTTONUP && m_pScene && m_Info.m_pCampaignData)
    {
        const CPoint2i point = DLG_PointOf(lParam);
        for (int32_t nButton : {BUTTON_LEFT, BUTTON_RIGHT})
        {
            const CDDSprite* pButton = m_pScene->GetSprite(nButton);
            if (pButton && pButton->ContainsPoint(point, false, false, false))
                m_Info.m_pCampaignData->m_nMissionEventChoice = nButton == BUTTON_LEFT ? 1 : 2;
        }
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeEvent::SignalModeChange(int32_t nMode)
{
    // Once changes are no longer accepted, a repeated signal must not touch the campaign data
    // again; several fading portraits may each send one.
    if (!m_bAcceptsModeChange)
        return;
    GAME_SetCursorStyle(2, true);
    // Settles who owns the campaign before the mode ends: the menu needs none, so it is deleted;
    // the debriefing receives it inside a new CDebriefInfo. For another mode it stays with m_Info.
    if (nMode == MODE_MENU)
        delete m_Info.TakeCampaignData();
    else if (nMode == MODE_DEBRIEF)
        HandOver(new CDebriefInfo(m_Info.TakeCampaignData()));
    if (g_pRenderer)
        g_pRenderer->ShowLoading(true);
    CDDMode::SignalModeChange(nMode);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

CDDModeEventYarv::CDDModeEventYarv(CDDInterModeData* pRecord) : CDDModeEvent(pRecord) {}

CDDModeEventYarv::~CDDModeEventYarv() = default;

std::string CDDModeEventYarv::GetBackgroundPath(int32_t)
{
    return GAME_GetEditionPath("images\\event\\event_Bkgnd01.bmp");
}

bool CDDModeEventYarv::HasOptions(int32_t nEvent)
{
    return FindEvent(nEvent) != nullptr;
}

std::string CDDModeEventYarv::GetLeftOptionText(int32_t nEvent)
{
    const SEventEntry* pEntry = FindEvent(nEvent);
    return pEntry ? EventTag(pEntry->nTextNumber, "OPTION_LEFT") : "LOCALTEXT_Yarv_EVENT_DEFAULT_OPTION_LEFT";
}

std::string CDDModeEventYarv::GetRightOptionText(int32_t nEvent)
{
    const SEventEntry* pEntry = FindEvent(nEvent);
    return pEntry ? EventTag(pEntry->nTextNumber, "OPTION_RIGHT") : "LOCALTEXT_Yarv_EVENT_DEFAULT_OPTION_RIGHT";
}

std::string CDDModeEventYarv::GetDescriptionText(int32_t nEvent)
{
    const SEventEntry* pEntry = FindEvent(nEvent);
    return pEntry ? EventTag(pEntry->nTextNumber, "DESCRIPTION") : std::string();
}

std::string CDDModeEventYarv::GetSpeakerPortrait(int32_t nPersonID) const
{
    return CDDModeDebriefYarv::GetMediumPortrait(GetCampaignData() ? GetCampaignData()->FindPerson(nPersonID)
                                                                   : nullptr);
}

// Works out who speaks in each slot, with which text and after what wait. The first loop resets
// the slots and lists candidates; the second picks those with a portrait. Init needs the result
// before it calls CreateSpeaker.
void CDDModeEventYarv::PlayConversation(int32_t nEvent)
{
    const SEventEntry* pEntry = FindEvent(nEvent);
    const CCampaignData* pCampaign = GetCampaignData();
    // Being 10283 is not enough to be left out; the event must be listed too. After mission 11 he
    // speaks whatever his nation, after 16 and 25 only when he serves the player's.
    const bool bConditional = std::find(std::begin(EVENT_CONDITIONAL_EVENTS), std::end(EVENT_CONDITIONAL_EVENTS),
                                        nEvent) != std::end(EVENT_CONDITIONAL_EVENTS);
    for (int32_t k = 0; k < SPEECH_SLOTS; ++k)
    {
        m_aSpeakerCandidates[k].Clear();
        m_aSpeechTags[k].clear();
        m_aSpeakerIDs[k] = -1;
        m_aSpeechDelays[k] = EVENT_NOT_YET;
        if (!pEntry)
            continue;
        const int32_t nPerson = pEntry->speech[k].nPerson;
        const CPerson* pPerson = pCampaign ? pCampaign->FindPerson(nPerson) : nullptr;
        // He speaks in these events only while he serves the player's nation.
        const bool bServes = pPerson && pPerson->GetNationID() == pCampaign->m_nPlayerNationID;
        if (!(bConditional && nPerson == EVENT_CONDITIONAL_SPEAKER && !bServes))
            m_aSpeakerCandidates[k].Add(nPerson);
        char kind[32];
        std::snprintf(kind, sizeof(kind), "CONVERSATION_%.2d", pEntry->speech[k].nLine);
        m_aSpeechTags[k] = EventTag(pEntry->nTextNumber, kind);
    }
    // The index advances only for slots that get a speaker, so a silent slot leaves no gap. If
    // 10283 is missing after mission 25 and the others have portraits, slots 0, 1 and 3 wait 1500,
    // 5000 and 0.
    size_t nDelay = 0;
    for (int32_t k = 0; k < SPEECH_SLOTS; ++k)
        for (int32_t nCandidate : m_aSpeakerCandidates[k])
            if (!GetSpeakerPortrait(nCandidate).empty())
            {
                m_aSpeakerIDs[k] = nCandidate;
                m_aSpeechDelays[k] = EVENT_DELAYS[nDelay++];
                break;
            }
}

bool CDDModeEventYarv::HasSpeakers() const
{
    return std::any_of(std::begin(m_aSpeakerIDs), std::end(m_aSpeakerIDs), [](int32_t n) { return n != -1; });
}

void CDDModeEventYarv::CreateAnswerButton(int32_t nID, int32_t x, const std::string& tag)
{
    // The first button loads the image set and the second finds it here, so both share one.
    CDDImageSet* pSet = m_pScene->GetImageSet(EVENT_BUTTON_SET);
    if (!pSet)
        pSet = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok_large.bmp"), EVENT_BUTTON_SET, 1, 3,
                                     nullptr, true);
    CDDRolloverCmdBtn* pButton = pSet ? m_pScene->NewRolloverCmb(pSet, nID, x, 730, 1, false, CPoint2i(2, 2)) : nullptr;
    const CTextBlock* pTemplate = pButton ? DLG_GetTextTemplate(tag.c_str()) : nullptr;
    // Without a text template the button stays in place, only unlabelled.
    if (!pTemplate)
        return;
    CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nID, CPoint2i(0, 3), pButton->m_nDepth + 1);
    // The label must be as wide as the button for the centred alignment to centre it there.
    pLabel->m_nWidth = pButton->m_nWidth;
    pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
    DLG_SetButtonLabels(pButton, pLabel, pLabel);
    pButton->SetRefPoint(CPoint2i(0, 3));
}

// Call only for a slot with a speaker, and after Init has loaded the two balloon sets; without its
// set the portrait appears but has no balloon.
void CDDModeEventYarv::CreateSpeaker(int32_t nSlot)
{
    const SSpeakerPlace& place = EVENT_PLACES[nSlot];
    const std::string portrait = GetSpeakerPortrait(m_aSpeakerIDs[nSlot]);
    if (CDDSprite* pPortrait =
            m_pScene->NewImageSetSprite(portrait.c_str(), EVENT_PORTRAIT_SET + nSlot, FIRST_PORTRAIT + nSlot, 1, 1,
                                        place.portrait.x, place.portrait.y, place.nPortraitDepth, true))
    {
        // Portraits start fully transparent, and AnimateText raises their alpha once the slot's
        // delay is over.
        pPortrait->SetTranslucent(true, false);
        pPortrait->SetAlpha(0.0f);
    }
    CDDImageSet* pBalloonSet =
        m_pScene->GetImageSet(place.bLeftBalloon ? EVENT_LEFT_BALLOON_SET : EVENT_RIGHT_BALLOON_SET);
    CDDSprite* pBalloon = pBalloonSet ? m_pScene->NewSprite2(pBalloonSet, FIRST_BALLOON + nSlot, place.balloon.x,
                                                             place.balloon.y, place.nBalloonDepth)
                                      : nullptr;
    if (!pBalloon)
        return;
    pBalloon->SetVisible(false);
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(m_aSpeechTags[nSlot].c_str()))
    {
        CTextBlock* pText = DLG_CopyTextBlock(pTemplate, FIRST_PORTRAIT + nSlot, place.text, pBalloon->m_nDepth + 1);
        pText->m_nWidth = 580;
        pText->m_nHeight = 68;
        pBalloon->SetLabel(pText);
    }
}

int32_t CDDModeEventYarv::Init()
{
    const int32_t nEvent = GetEvent();
    auto* pScene = new CDDStaticScene;
    // Stored before anything can fail, so that after an E_FAIL below the destructor still deletes
    // the scene.
    m_pScene = pScene;
    if (!pScene->NewBackground(GetBackgroundPath(nEvent).c_str()))
        return E_FAIL;
    if (g_pSoundManager)
    {
        g_pSoundManager->NewSound(GAME_GetEditionPath("Sound\\event\\music\\event_bkgnd_track1.wav"), MUSIC_SOUND);
        g_pSoundManager->Play(MUSIC_SOUND, 1, 10000, 10000, CPoint2i());
    }
    CreateAnswerButton(BUTTON_LEFT, 229, GetLeftOptionText(nEvent));
    CreateAnswerButton(BUTTON_RIGHT, 572, GetRightOptionText(nEvent));
    if (CDDSprite* pPanel = m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\event\\event_text_Bkgnd.bmp"),
                                                        SPRITE_PANEL, SPRITE_PANEL, 1, 1, 0, 0, 1, true))
    {
        pPanel->SetTranslucent(true, false);
        pPanel->SetAlpha(0.0f);
    }
    if (CTextBlock* pText = m_pScene->NewTextBlock(
            TEXT_DESCRIPTION, DLG_GetTextTemplate(GetDescriptionText(nEvent).c_str()), CPoint2i(212, 59)))
    {
        pText->m_nDepth = 2;
        pText->SetVisible(false);
    }
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\event\\event_word_balloon_left.bmp"), EVENT_LEFT_BALLOON_SET, 1,
                          1, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\event\\event_word_balloon_right.bmp"), EVENT_RIGHT_BALLOON_SET,
                          1, 1, nullptr, true);
    // The balloon sets above and the speaker IDs filled in here must both exist before
    // CreateSpeaker runs.
    PlayConversation(nEvent);
    for (int32_t k = 0; k < SPEECH_SLOTS; ++k)
        if (m_aSpeakerIDs[k] != -1)
            CreateSpeaker(k);
    LOG_Message(200, "CDDModeEventYarv: the story event after mission %d opens\n", nEvent);
    return 0;
}

void CDDModeEventYarv::AnimateText()
{
    // The description panel comes in first; the speakers wait until it stands (the time it did
    // is their clock).
    if (m_dwDescriptionTime == EVENT_NOT_YET)
    {
        CDDSprite* pPanel = m_pScene ? m_pScene->GetSprite(SPRITE_PANEL) : nullptr;
        // Without a panel the value starts above 1, so the first pass already starts the clock and
        // the speakers are not held up.
        const float fAlpha = pPanel ? pPanel->GetAlpha() + EVENT_PANEL_STEP : 1.0f + EVENT_PANEL_STEP;
        if (fAlpha > 1.0f)
        {
            if (pPanel)
                pPanel->SetTranslucent(false, false);
            if (CTextBlock* pText = m_pScene ? m_pScene->GetTextBlock(TEXT_DESCRIPTION) : nullptr)
                pText->SetVisible(true);
            // From here on the first branch is skipped, and the slots' delays count from this
            // time.
            m_dwDescriptionTime = SYS_GetTime();
        }
        if (pPanel)
            pPanel->SetAlpha(std::min(fAlpha, 1.0f));
        // While the panel is coming in nothing below runs, so the portraits of an early answer
        // begin to fade only afterwards.
        return;
    }
    // With nobody to fade out, SpecificHandleMessage itself starts the change to the debriefing.
    if (!HasSpeakers())
        return;
    for (int32_t k = 0; k < SPEECH_SLOTS; ++k)
    {
        CDDSprite* pPortrait = m_pScene->GetSprite(FIRST_PORTRAIT + k);
        CDDSprite* pBalloon = m_pScene->GetSprite(FIRST_BALLOON + k);
        if (!pPortrait)
            continue;
        if (m_bAnswered)
        {
            // After the answer a balloon vanishes at once, while its portrait fades step by step.
            if (pBalloon)
                pBalloon->SetVisible(false);
            if (pPortrait->GetAlpha() < 0.0f)
                continue;
            const float fNext = pPortrait->GetAlpha() - EVENT_PORTRAIT_STEP;
            pPortrait->SetAlpha(std::max(0.0f, fNext));
            if (fNext < 0.0f)
            {
                LOG_Message(200, "CDDModeEventYarv: the portraits have faded, the debriefing follows\n");
                SignalModeChange(MODE_DEBRIEF);
            }
            continue;
        }
        // The unsigned subtraction still gives the right elapsed time when the clock wraps round.
        // A portrait whose delay is not over keeps its alpha.
        if (SYS_GetTime() - m_dwDescriptionTime < m_aSpeechDelays[k] || pPortrait->GetAlpha() >= 1.0f)
            continue;
        const float fNext = pPortrait->GetAlpha() + EVENT_PORTRAIT_STEP;
        if (fNext <= 1.0f)
            pPortrait->SetAlpha(fNext);
        else if (pBalloon)
        {
            pBalloon->SetVisible(true);
            pBalloon->SetAlpha(1.0f);
        }
    }
}

int32_t CDDModeEventYarv::SpecificAction()
{
    AnimateText();
    return CDDMode::SpecificAction();
}

LRESULT CDDModeEventYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_LBUTTONUP && m_pScene)
    {
        // Asks for the sprite found at the point, so a click where another sprite is returned is
        // no answer and takes the ordinary path below.
        const CDDSprite* pHit = m_pScene->GetSpriteAtPoint(DLG_PointOf(lParam), false, nullptr, false, false);
        if (pHit && (pHit->m_nID == BUTTON_LEFT || pHit->m_nID == BUTTON_RIGHT))
        {
            m_bAnswered = true;
            LOG_Message(200, "CDDModeEventYarv: the player answers %s\n",
                        pHit->m_nID == BUTTON_LEFT ? "left" : "right");
            // The answer is stored by the shared handling below before any mode change asks for it.
            const LRESULT nResult = CDDModeEvent::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
            // No portrait will fade here, so the change is signalled directly. It must follow the
            // shared handling, because SignalModeChange gives the campaign data away and the
            // choice could no longer be stored.
            if (!HasSpeakers())
                SignalModeChange(MODE_DEBRIEF);
            return nResult;
        }
    }
    return CDDModeEvent::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeEventYarv::SignalModeChange(int32_t nMode)
{
    // The same test as in the base class, made first so that a refused change leaves the music
    // playing.
    if (m_bAcceptsModeChange && g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(MUSIC_SOUND, true);
    CDDModeEvent::SignalModeChange(nMode);
}

namespace
{
CDDMode* BuildEventYarv(CDDInterModeData* pRecord)
{
    return new CDDModeEventYarv(pRecord);
}
// Set up during static initialisation; it ties the class name to the builder, through which the
// screen is made from its record.
SModeClassRegistration s_eventRegistration("CDDModeEventYarv", BuildEventYarv);
} // namespace
