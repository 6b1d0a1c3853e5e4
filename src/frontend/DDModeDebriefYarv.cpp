/*
 * Runs the mission series' debriefing as a sequence driven by SpecificAction. Init first moves the
 * campaign on to its next mission, then builds the sprites and queues the conversation, since both
 * depend on the mission number. AnimateIntro advances one stage at a time and finally sets
 * m_bShowNextDialog, which lets SpecificAction open the first queued dialog. HandleDialogClosing
 * sets the same flag again after a dialog, and asks for MODE_TCTC once the queue is empty.
 */
#include "frontend/DDModeDebriefYarv.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgWithContinuedText.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "platform/Window.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"

#include <algorithm>
#include <filesystem>

namespace
{
// Alpha change per call of AnimateIntro: the picture takes about twenty calls to vanish, the
// titles about forty to appear.
constexpr float DEBRIEF_FADE_STEP = 0.05f;
constexpr float DEBRIEF_TITLE_STEP = 0.025f;
constexpr DWORD DEBRIEF_TITLE_DELAY_MS = 1000;
// Marks that the picture has not finished fading; m_dwFadeDoneTime starts with this value.
constexpr DWORD DEBRIEF_NOT_YET = static_cast<DWORD>(-1);
const CPoint2i DEBRIEF_DIALOG_AT(0, 568);
const CRect2i DEBRIEF_TEXT_RECT(225, 641, 800, 739);
const CPoint2i DEBRIEF_MARKER_AT(793, 154);
} // namespace

CDDModeDebriefYarv::CDDModeDebriefYarv(CDDInterModeData* pRecord) : CDDModeDebrief(pRecord) {}

CDDModeDebriefYarv::~CDDModeDebriefYarv()
{
    // Dialogs already popped have left the queue, so this concerns only those that were never
    // opened.
    m_DialogQueue.DeleteAll(true);
}

int32_t CDDModeDebriefYarv::GetMission() const
{
    const CCampaignData* pCampaign = m_Info.m_pCampaignData;
    return pCampaign ? pCampaign->m_nMissionNumber : -1;
}

std::string CDDModeDebriefYarv::GetMediumPortrait(CPerson* pPerson)
{
    const char* pFile = pPerson ? pPerson->GetPortraitFileName(false) : nullptr;
    const std::string file = pFile ? pFile : "";
    // The name must be longer than its four-character extension, or cutting that off would leave
    // nothing to build on.
    if (file.size() <= 4)
        return std::string();
    // For example "abc.bmp" loses its last four characters and becomes "abcMedium.bmp".
    const std::string medium = file.substr(0, file.size() - 4) + "Medium.bmp";
    std::error_code error;
    // With the error code passed in, a failed file query counts as a missing picture instead of
    // throwing.
    return std::filesystem::exists(FILE_GetPath(medium.c_str()), error) ? medium : std::string();
}

int32_t CDDModeDebriefYarv::Init()
{
    // A last mission number of -1 means none has been fought yet, so the campaign keeps its
    // present mission. This step must come before anything that calls GetMission.
    CCampaignData* pCampaign = GetCampaignData();
    // After a mission fought the chain names the next; a lost mission or the last one ends the
    // series, and the player goes back to the main menu instead of a mission that does not exist.
    if (pCampaign && pCampaign->m_nLastMissionNumber != -1 && !pCampaign->TakeNextMission())
    {
        m_bSeriesOver = true;
        LOG_Message(200, "CDDModeDebriefYarv: the mission series ends after mission %d (step %d)\n",
                    pCampaign->m_nLastMissionNumber, pCampaign->m_nMissionNumber);
    }
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    // The blurred picture lies at the back, to be revealed as the sharp SPRITE_PICTURE above it
    // fades. If it cannot be loaded the sharp one serves as background too, and Init fails only
    // when neither loads.
    if (!pScene->NewBackground(GetBlurredBackgroundPath().c_str()) &&
        !pScene->NewBackground(GetBackgroundPath().c_str()))
        return E_FAIL;
    if (g_pSoundManager)
    {
        g_pSoundManager->NewSound(GAME_GetEditionPath("Sound\\cmn\\music\\debrief_tctc_bkgnd_track1.wav"), MUSIC_SOUND);
        g_pSoundManager->Play(MUSIC_SOUND, 1, 10000, 10000, CPoint2i());
    }
    CreateSprites();
    ShowConversation();
    LOG_Message(200, "CDDModeDebriefYarv: the debriefing of mission %d opens, %d dialogs\n", GetMission(),
                m_DialogQueue.GetCount());
    return 0;
}

void CDDModeDebriefYarv::CreateSprites()
{
    struct SDebriefSprite
    {
        int32_t nID;
        std::string path;
        int32_t nColumns;
        CPoint2i at;
        int32_t nDepth;
    };
    const std::string names = GAME_GetEditionPath("images\\debrief\\");
    // Each row uses its id for both the image set and the sprite. The map and the arrows have five
    // columns, which StepColumn later walks through as animation frames.
    const SDebriefSprite sprites[] = {
        {SPRITE_PICTURE, GetBackgroundPath(), 1, CPoint2i(0, 0), 1},
        {SPRITE_MAP, GetMissionMapPath(), 5, CPoint2i(202, 189), 2},
        {SPRITE_GREEN_ARROW, GAME_GetEditionPath("Images\\Debrief\\debrief_arrow_green.bmp"), 5, CPoint2i(182, 338), 3},
        {SPRITE_RED_ARROW, GAME_GetEditionPath("Images\\Debrief\\debrief_arrow_red.bmp"), 5, CPoint2i(510, 169), 3},
        {SPRITE_NAME, names + GetMissionNameImage(GetMission()), 1, CPoint2i(0, 25), 3},
        {SPRITE_ENGLISH_NAME, names + GetMissionEnglishNameImage(GetMission()), 1, CPoint2i(0, 178), 3},
    };
    for (const SDebriefSprite& s : sprites)
        m_pScene->NewImageSetSprite(s.path.c_str(), s.nID, s.nID, 1, s.nColumns, s.at.x, s.at.y, s.nDepth, true);
    if (CDDSprite* pPicture = m_pScene->GetSprite(SPRITE_PICTURE))
    {
        pPicture->SetTranslucent(true, false);
        pPicture->SetAlpha(1.0f);
    }
    // Hidden until AnimateIntro reaches their stage; the map comes before the arrows.
    for (int32_t nID : {SPRITE_MAP, SPRITE_GREEN_ARROW, SPRITE_RED_ARROW})
        if (CDDSprite* pSprite = m_pScene->GetSprite(nID))
            pSprite->SetVisible(false);
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\debrief\\debrief_bkgnd_symbol.bmp"), SPRITE_SYMBOL,
                                SPRITE_SYMBOL, 1, 1, 0, 5, 2, true);
    // The symbol can be centred only now, because GetSymbolX needs the widths of both loaded
    // sprites.
    if (CDDSprite* pSymbol = m_pScene->GetSprite(SPRITE_SYMBOL))
        pSymbol->SetPosition(GetSymbolX(), 5, false);
    // Starting at alpha 0 lets AnimateIntro raise all three together.
    for (int32_t nID : {SPRITE_NAME, SPRITE_ENGLISH_NAME, SPRITE_SYMBOL})
        if (CDDSprite* pSprite = m_pScene->GetSprite(nID))
        {
            pSprite->SetTranslucent(true, false);
            pSprite->SetAlpha(0.0f);
        }
    // The confirm button stays hidden: the dialogs lead on.
    CDDImageSet* pOk = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), SPRITE_CONFIRM + 1, 1,
                                             3, nullptr, true);
    m_pConfirmBtn = pOk ? m_pScene->NewRolloverCmb(pOk, SPRITE_CONFIRM, 732, 715, 5, false, CPoint2i(0, 3)) : nullptr;
    if (m_pConfirmBtn)
        m_pConfirmBtn->SetVisible(false);
}

int32_t CDDModeDebriefYarv::GetSymbolX()
{
    const CDDSprite* pName = m_pScene ? m_pScene->GetSprite(SPRITE_NAME) : nullptr;
    const CDDSprite* pSymbol = m_pScene ? m_pScene->GetSprite(SPRITE_SYMBOL) : nullptr;
    // The name stands at x 0, so half its width is its centre. A name 600 wide and a symbol 100
    // wide give 300 - 50 = 250. If either sprite is missing the symbol stays at 0.
    return pName && pSymbol ? pName->m_nWidth / 2 - pSymbol->m_nWidth / 2 : 0;
}

CDDDialog* CDDModeDebriefYarv::NewConversationDialog(const char* pTextTag, const char* pPortrait,
                                                     const CPoint2i& ptPortrait)
{
    const std::string background = GAME_GetEditionPath("images\\debrief\\debriefing_dialog_bkgnd.bmp");
    const std::string marker = GAME_GetEditionPath("images\\cmn\\cmn_dialog_jump.bmp");
    return new CDDDlgWithContinuedText(DEBRIEF_DIALOG_AT, background.c_str(), pTextTag, DEBRIEF_TEXT_RECT,
                                       marker.c_str(), DEBRIEF_MARKER_AT, 1, 6, pPortrait ? pPortrait : "", ptPortrait,
                                       1, 1);
}

void CDDModeDebriefYarv::ShowConversation()
{
    std::vector<CConversationLine> lines;
    BuildMissionTexts(GetMission(), lines);
    const CCampaignData* pCampaign = GetCampaignData();
    bool bFailed = false;
    // A speaker who is not in the campaign, or who has no medium portrait, marks the whole
    // conversation as failed. Narrator lines (-1) keep an empty portrait and do not count as
    // failures.
    for (const CConversationLine& line : lines)
    {
        std::string portrait;
        if (line.m_nSpeakerID == -2)
            portrait = GAME_GetEditionPath("images\\cmn\\portraits\\cmn_icon_Portrait0Medium.BMP");
        else if (line.m_nSpeakerID != -1)
        {
            CPerson* pSpeaker = pCampaign ? pCampaign->FindPerson(line.m_nSpeakerID) : nullptr;
            portrait = GetMediumPortrait(pSpeaker);
            if (!pSpeaker)
                bFailed = true;
            else if (portrait.empty())
            {
                bFailed = true;
                break;
            }
        }
        m_DialogQueue.Add(NewConversationDialog(line.m_strTextTag.c_str(), portrait.c_str(), line.m_ptPortrait));
    }
    // Without all its speakers the conversation gives way to the order of the mission alone.
    if (bFailed || m_DialogQueue.IsEmpty())
    {
        // Dialogs queued before the failure are deleted first, so the order becomes the only one.
        // The queue must not stay empty: it is the closing of a dialog that leads on to the
        // battle.
        m_DialogQueue.DeleteAll(true);
        const std::string order = GetSpecialOrderText(GetMission());
        m_DialogQueue.Add(NewConversationDialog(order.c_str(), "", CPoint2i(CPoint2i::UNDEFINED, CPoint2i::UNDEFINED)));
    }
}

bool CDDModeDebriefYarv::StepColumn(int32_t nSpriteID)
{
    CDDSprite* pSprite = m_pScene ? m_pScene->GetSprite(nSpriteID) : nullptr;
    // A missing sprite counts as finished, so it cannot hold up the intro.
    if (!pSprite || pSprite->IsLastColumn())
        return false;
    pSprite->SetCellColumn(pSprite->m_nColumn + 1);
    return true;
}

void CDDModeDebriefYarv::AnimateIntro()
{
    CDDSprite* pPicture = m_pScene ? m_pScene->GetSprite(SPRITE_PICTURE) : nullptr;
    // First stage: the alpha falls from 1.0 to 0.95 and so on down to 0. At exactly 0 this branch
    // is no longer entered and the later stages get their turn.
    if (pPicture && pPicture->GetAlpha() > 0.0f && pPicture->GetAlpha() <= 1.0f)
    {
        pPicture->SetAlpha(std::max(0.0f, pPicture->GetAlpha() - DEBRIEF_FADE_STEP));
        if (pPicture->GetAlpha() <= 0.0f)
            m_dwFadeDoneTime = SYS_GetTime();
        return;
    }
    // The explicit test for the marker is needed because the unsigned subtraction would wrap: at
    // time 5000 it would give 5001 and pass the delay.
    if (m_dwFadeDoneTime == DEBRIEF_NOT_YET || SYS_GetTime() - m_dwFadeDoneTime < DEBRIEF_TITLE_DELAY_MS)
        return;
    CDDSprite* pSymbol = m_pScene->GetSprite(SPRITE_SYMBOL);
    // The symbol's alpha stands for all three titles, which are set to the same value on each
    // call.
    const float fAlpha = pSymbol ? pSymbol->GetAlpha() : 1.0f;
    if (fAlpha < 1.0f)
    {
        const float fNext = std::min(1.0f, fAlpha + DEBRIEF_TITLE_STEP);
        for (int32_t nID : {SPRITE_SYMBOL, SPRITE_NAME, SPRITE_ENGLISH_NAME})
            if (CDDSprite* pSprite = m_pScene->GetSprite(nID))
                pSprite->SetAlpha(fNext);
        return;
    }
    if (CDDSprite* pMap = m_pScene->GetSprite(SPRITE_MAP))
        pMap->SetVisible(true);
    // With five columns the map takes four steps from its first; the arrows wait until it shows
    // its last.
    if (StepColumn(SPRITE_MAP))
        return;
    bool bMoving = false;
    for (int32_t nID : {SPRITE_GREEN_ARROW, SPRITE_RED_ARROW})
    {
        if (CDDSprite* pArrow = m_pScene->GetSprite(nID))
            pArrow->SetVisible(true);
        // StepColumn stands on the left of the || so that it runs for both arrows. The other way
        // round, a moving green arrow would keep the red one still.
        bMoving = StepColumn(nID) || bMoving;
    }
    // The zero set below marks the intro as finished. AnimateIntro is still called afterwards, and
    // without this test it would keep setting m_bShowNextDialog.
    if (!bMoving && m_dwFadeDoneTime != 0)
    {
        m_bShowNextDialog = true;
        // The intro has run: only the dialogs' closing leads on from here.
        m_dwFadeDoneTime = 0;
    }
}

int32_t CDDModeDebriefYarv::SpecificAction()
{
    // Init only notes that the series is over; the change of mode is signalled from here, before
    // any intro or dialog.
    if (m_bSeriesOver)
    {
        SignalModeChange(MODE_MENU);
        return CDDMode::SpecificAction();
    }
    AnimateIntro();
    // A dialog opens only when one is due, one is queued and none is showing. Clearing the flag
    // makes the next one wait for this one to close.
    if (m_bShowNextDialog && !m_DialogQueue.IsEmpty() && !GetDialog())
    {
        m_bShowNextDialog = false;
        NewDialog(m_DialogQueue.PopFront());
        LOG_Message(200, "CDDModeDebriefYarv: a dialog of the conversation opens, %d to follow\n",
                    m_DialogQueue.GetCount());
    }
    return CDDMode::SpecificAction();
}

int32_t CDDModeDebriefYarv::HandleDialogClosing(CDDDialog* pDialog)
{
    if (pDialog && pDialog->m_nDialogID == DIALOG_TYPE_CONTINUED_TEXT)
    {
        m_bShowNextDialog = true;
        // The dialog now closing was popped when it opened, so an empty queue means it was the
        // last. With three dialogs, the third closing leads on.
        if (m_DialogQueue.IsEmpty())
            SignalModeChange(MODE_TCTC);
    }
    return 0;
}

LRESULT CDDModeDebriefYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeDebriefMenuYarv::HandleMessage\n");
    return CDDModeDebrief::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeDebriefYarv::SignalModeChange(int32_t nMode)
{
    // The music is stopped only when the main menu is requested, and under the same
    // m_bAcceptsModeChange condition as the base class uses, so a refused change leaves it
    // playing.
    if (m_bAcceptsModeChange && nMode == MODE_MENU && g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(MUSIC_SOUND, true);
    CDDModeDebrief::SignalModeChange(nMode);
}

namespace
{
CDDMode* BuildDebriefYarv(CDDInterModeData* pRecord)
{
    return new CDDModeDebriefYarv(pRecord);
}
// Constructing this static object registers the builder under the class name before the program's
// main code runs.
SModeClassRegistration s_debriefRegistration("CDDModeDebriefYarv", BuildDebriefYarv);
} // namespace
