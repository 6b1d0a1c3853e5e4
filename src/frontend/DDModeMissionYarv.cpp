/*
 * Runs one mission briefing from loading the campaign to handing it to the next screen. Init takes
 * the campaign from the payload or reads it from the save slot, builds the scene, cuts the text
 * into pages and writes the automatic save. UpdateOverlays then fades the strip in, and the text
 * and jump indicator appear once it is opaque. Clicks and keys mostly do not change the mode
 * themselves: they set m_nPendingAction, which AnimatePopUp carries out through SignalModeChange.
 * That method passes the campaign on, so nothing may rely on m_Info's campaign after it.
 */
#include "frontend/DDModeMissionYarv.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/CampaignSaveFile.h"
#include "campaign/DebriefInfo.h"
#include "campaign/EventInfo.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DDDlgSaveGame.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/SaveSlotFiles.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "frontend/CampaignInfo.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "shell/TextFitting.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/RenderObjFactory.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/SaveSlotDescription.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace
{
constexpr int32_t MISSION_YARV_BUTTON_SET = 1;
// The notice that a saved mission does not read: the common message background, in mid-screen.
constexpr int32_t MISSION_YARV_NOTICE_BACKGROUND_FILE_ID = 3723;
const CPoint2i MISSION_YARV_NOTICE_AT(213, 171);
const CPoint2i MISSION_YARV_NOTICE_TEXT_AT(65, 27);
constexpr int32_t MISSION_YARV_STRIP_SET = 51013;
constexpr int32_t MISSION_YARV_PICTURE_SET = 51014;
constexpr int32_t MISSION_YARV_BORDER_SET = 51016;
constexpr int32_t MISSION_YARV_ARMY_SET = 51017;
constexpr int32_t MISSION_YARV_JUMP_SET = 51018;
constexpr int32_t MISSION_YARV_JUMP_COLUMNS = 6;
constexpr int32_t MISSION_YARV_PAGE_WIDTH = 650;
constexpr int32_t MISSION_YARV_PAGE_HEIGHT = 120;
// Both fades are alpha steps for one UpdateOverlays call, not for a time span. From 0 to 1 the
// strip takes about 40 calls (1 / 0.025) and the border layer 23 (1 / 0.045, rounded up).
constexpr float MISSION_YARV_STRIP_FADE = 0.025f;
constexpr float MISSION_YARV_LAYER_FADE = 0.045f;
const CPoint2i MISSION_YARV_DESCRIPTION_AT(118, 628);
const CPoint2i MISSION_YARV_LABEL_AT(2, 2);
// The campaign's last missions after which a story event comes before the next debriefing.
// Adds the step to the alpha, kept within 0 and 1; the new alpha.
float MISSION_YARV_Fade(CDDSprite* pSprite, float fStep)
{
    if (!pSprite)
        return 0.0f;
    // The clamp makes a full fade end on exactly 1, which the strip test in UpdateOverlays depends
    // on. A null sprite counts as fully transparent.
    const float fAlpha = std::clamp(pSprite->GetAlpha() + fStep, 0.0f, 1.0f);
    pSprite->SetAlpha(fAlpha);
    return fAlpha;
}

// Translucent drawing is switched on and the alpha set to 0, so the sprite starts unseen and
// MISSION_YARV_Fade can bring it in. Accepts null, so the result of a sprite creation can be
// passed straight in.
void MISSION_YARV_MakeTranslucent(CDDSprite* pSprite)
{
    if (!pSprite)
        return;
    pSprite->SetTranslucent(true, false);
    pSprite->SetAlpha(0.0f);
}
} // namespace

CDDModeMissionYarv::CDDModeMissionYarv(CDDInterModeData* pRecord) : CDDModeMission(pRecord)
{
    // This briefing does not slide in; its own AnimatePopUp runs a pending action without waiting
    // for a movement.
    m_bOpening = false;
}

int32_t CDDModeMissionYarv::GetMission() const
{
    return m_Info.m_pCampaignData ? m_Info.m_pCampaignData->m_nMissionNumber : 1;
}

std::string CDDModeMissionYarv::GetBackgroundPath()
{
    return GAME_GetEditionPath("images\\mission\\mission_Bkgnd_start.BMP");
}

const char* CDDModeMissionYarv::GetDescriptionText(int32_t nMission)
{
    // Built once and kept for the program's life, because the callers get bare pointers into these
    // strings. Entry n - 1 belongs to mission n, so mission 7 reads s_tags[6], the tag with
    // MISSION07.
    static const std::vector<std::string> s_tags = []
    {
        std::vector<std::string> tags;
        for (int32_t n = 1; n <= MISSION_YARV_LAST; ++n)
        {
            char szTag[64];
            std::snprintf(szTag, sizeof(szTag), "LOCALTEXT_Yarv_MISSION%02d_DESCRIPTION", n);
            tags.emplace_back(szTag);
        }
        return tags;
    }();
    if (nMission == MISSION_YARV_START)
        return "LOCALTEXT_Yarv_MISSION_START_DESCRIPTION";
    // A number outside 1 to 30, such as 0, falls back to the first mission's text, so the index
    // below stays in range and the result is never null.
    if (nMission < 1 || nMission > MISSION_YARV_LAST)
        return s_tags.front().c_str();
    return s_tags[nMission - 1].c_str();
}

// Several missions share a place, and a number without an entry, such as 12, gives (0, 0). The
// same fallback holds for the army layer's table.
CPoint2i CDDModeMissionYarv::GetButtonPosition(int32_t nMission)
{
    static const std::map<int32_t, CPoint2i> s_places = {
        {-1, {655, 382}}, {1, {655, 382}},  {2, {663, 340}},  {3, {663, 340}},  {5, {663, 340}},
        {14, {663, 340}}, {4, {680, 370}},  {15, {680, 370}}, {6, {644, 363}},  {7, {594, 362}},
        {8, {602, 392}},  {9, {288, 390}},  {10, {288, 390}}, {11, {565, 392}}, {17, {648, 316}},
        {18, {617, 331}}, {19, {626, 314}}, {20, {610, 310}}, {23, {578, 314}}};
    auto it = s_places.find(nMission);
    return it == s_places.end() ? CPoint2i(0, 0) : it->second;
}

CPoint2i CDDModeMissionYarv::GetBorderLayerPosition(int32_t nMission)
{
    const bool bInSeries = nMission == MISSION_YARV_START || (nMission >= 1 && nMission <= MISSION_YARV_LAST);
    return bInSeries ? CPoint2i(100, 55) : CPoint2i(0, 0);
}

CPoint2i CDDModeMissionYarv::GetArmyLayerPosition(int32_t nMission)
{
    static const std::map<int32_t, CPoint2i> s_places = {
        {-1, {438, 23}},  {1, {420, 42}},   {2, {343, 2}},    {3, {577, 97}},   {7, {577, 97}},   {4, {341, 6}},
        {5, {265, 30}},   {6, {224, 10}},   {8, {314, 6}},    {9, {400, 3}},    {10, {521, 64}},  {11, {521, 61}},
        {12, {410, 58}},  {13, {271, 6}},   {14, {455, 7}},   {15, {316, 4}},   {16, {289, 6}},   {17, {226, 118}},
        {18, {188, 106}}, {19, {319, 4}},   {20, {289, 4}},   {21, {490, 124}}, {22, {490, 124}}, {23, {271, 126}},
        {24, {517, 115}}, {25, {506, 117}}, {26, {506, 117}}, {27, {323, 67}},  {28, {323, 67}},  {29, {175, 4}}};
    auto it = s_places.find(nMission);
    return it == s_places.end() ? CPoint2i(0, 0) : it->second;
}

// The result is part of a picture's file name in CreateLayers: -1 gives start, 7 gives 07 and 12
// gives 12.
std::string CDDModeMissionYarv::GetMissionString(int32_t nMission)
{
    if (nMission == MISSION_YARV_START)
        return "start";
    char szNumber[16];
    std::snprintf(szNumber, sizeof(szNumber), "%02d", nMission);
    return szNumber;
}

int32_t CDDModeMissionYarv::GetNextModeAfterMission(int32_t nLastMission)
{
    // The story event stands at the series' branch points, the campaign's own rule.
    return CCampaignData::HasMissionStoryEvent(nLastMission) ? MODE_EVENT : MODE_DEBRIEF;
}

void CDDModeMissionYarv::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    if (g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(MISSION_YARV_MUSIC_SOUND_ID, true);
    // A payload already handed over, as when HandleDialogClosing passes on a loaded mission, must
    // not be replaced by one built from the old campaign.
    const bool bHeld = m_pInterModeData && m_pInterModeData->m_pData;
    // TakeCampaignData moves the campaign out of m_Info into the new payload. For other modes the
    // campaign stays where it is.
    if (!bHeld && nMode == MODE_EVENT)
        HandOver(new CEventInfo(m_Info.TakeCampaignData()));
    else if (!bHeld && nMode == MODE_DEBRIEF)
        HandOver(new CDebriefInfo(m_Info.TakeCampaignData()));
    CDDModeMission::SignalModeChange(nMode);
}

bool CDDModeMissionYarv::LoadCampaignFromSlot()
{
    // Whatever campaign is still held is deleted first, so a failed read leaves m_Info without one
    // instead of with a stale one.
    delete m_Info.TakeCampaignData();
    if (!m_Info.m_pSaveSlotRef)
        return false;
    CFileStream stream;
    if (!FILE_OpenFile(stream, m_Info.m_pSaveSlotRef->nFileID, "rb"))
    {
        LOG_Message(100, "CDDModeMissionYarv: the saved mission (file id %d) cannot be opened\n",
                    m_Info.m_pSaveSlotRef->nFileID);
        return false;
    }
    CCampaignDataList list;
    if (!list.Read(stream) || list.GetCount() == 0)
        return false;
    // An id of -1 means that no campaign was named; the first one in the slot is then taken. The
    // count was checked above, so begin() can be read.
    if (m_Info.m_nCampaignID == -1)
        m_Info.m_nCampaignID = (*list.begin())->GetCampaignID();
    CCampaignData* pCampaign = list.Find(m_Info.m_nCampaignID);
    // Removing with false releases the campaign without deleting it. It has to leave the local
    // list before that list goes out of scope, since m_Info keeps the pointer.
    if (pCampaign)
        list.Remove(m_Info.m_nCampaignID, false);
    m_Info.m_pCampaignData = pCampaign;
    return pCampaign != nullptr;
}

int32_t CDDModeMissionYarv::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    // Worked out before the load is tried, because it separates the two failures below: a slot
    // that could not be read ends in a notice, no campaign and no slot in E_FAIL.
    const bool bFromSlot = !m_Info.m_pCampaignData && m_Info.m_pSaveSlotRef;
    if (!m_Info.m_pCampaignData && !LoadCampaignFromSlot())
    {
        LOG_Message(75, "CDDModeMissionYarv: no campaign to brief\n");
        if (!bFromSlot)
            return E_FAIL;
        // A save that does not read is the player's loss, not the program's end: he is told so and
        // goes back to the main menu.
        m_bSaveUnreadable = true;
        const std::string notice = FILE_GetFileName(MISSION_YARV_NOTICE_BACKGROUND_FILE_ID);
        NewDialog(new CDDDlgClickableMessage(MISSION_YARV_NOTICE_AT, "LOCALTEXT_Yarv_MISSION_SAVE_UNREADABLE",
                                             notice.c_str(), MISSION_YARV_NOTICE_TEXT_AT));
        // Success is returned with a scene that has no background, buttons or pages. The notice is
        // all there is to use, and closing it makes HandleDialogClosing go to the main menu.
        return 0;
    }
    const std::string background = GetBackgroundPath();
    if (!pScene->NewBackground(background.c_str()))
        return E_FAIL;
    if (g_pSoundManager)
    {
        g_pSoundManager->NewSound(GAME_GetEditionPath("Sound\\mission\\music\\mission_bkgnd_track1.wav"),
                                  MISSION_YARV_MUSIC_SOUND_ID);
        g_pSoundManager->Play(MISSION_YARV_MUSIC_SOUND_ID, 1, 10000, 10000, CPoint2i());
    }
    // The background picture is also laid down as a sprite with the pop-up's id. AnimatePopUp
    // looks for that sprite and carries out no action until it exists.
    m_pScene->NewImageSetSprite(background.c_str(), MISSION_YARV_SPRITE_POPUP, MISSION_YARV_SPRITE_POPUP, 1, 1, 0, 0, 1,
                                false);
    // The order matters from here on: the text block must exist and SplitDescription must have
    // filled m_Pages before ShowNextPage can put the first page into the block. m_Pages then holds
    // the pages still to come.
    CreateButtons();
    CreateStrip();
    CreateDescriptionText();
    SplitDescription();
    ShowNextPage();
    CreateLayers();
    AutoSave();
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    LOG_Message(200, "CDDModeMissionYarv: the briefing of mission %d opens with %d page(s) to come\n", GetMission(),
                m_Pages.GetCount());
    return 0;
}

void CDDModeMissionYarv::CreateButtons()
{
    CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"),
                                              MISSION_YARV_BUTTON_SET, 1, 3, nullptr, true);
    if (!pSet)
        return;
    const bool bYarv = GAME_GetEdition() == EDITION_YARV;
    struct SButton
    {
        int32_t nSprite;
        CPoint2i at;
        int32_t nDepth;
        const char* pTag;
    };
    // All four buttons share one image set of three looks. The sprite id doubles as the id of the
    // label's text block, and HandleRelease tells the buttons apart by it.
    const SButton buttons[] = {
        {MISSION_YARV_SPRITE_OK, CPoint2i(732, 715), 8,
         bYarv ? "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK"},
        {MISSION_YARV_SPRITE_SAVE, CPoint2i(914, 60), 8, "LOCALTEXT_Yarv_BUTTON_LABEL_SAVE"},
        {MISSION_YARV_SPRITE_LOAD, CPoint2i(914, 35), 8, "LOCALTEXT_Yarv_BUTTON_LABEL_LOAD"},
        {MISSION_YARV_SPRITE_TOGGLE_MAP, CPoint2i(914, 10), 8, "LOCALTEXT_Yarv_BUTTON_LABEL_TOGGLE_MAP"},
    };
    for (const SButton& b : buttons)
    {
        CDDRolloverCmdBtn* pButton =
            m_pScene->NewRolloverCmb(pSet, b.nSprite, b.at.x, b.at.y, b.nDepth, false, MISSION_YARV_LABEL_AT);
        if (!pButton)
            continue;
        // A button whose tag has no template still works, just without a caption. The label is one
        // step above the button in depth and as wide as it, so that centring fits the picture.
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(b.pTag))
        {
            CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, b.nSprite, MISSION_YARV_LABEL_AT, pButton->m_nDepth + 1);
            pLabel->m_nWidth = pButton->m_nWidth;
            pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
            DLG_SetButtonLabels(pButton, pLabel, pLabel);
            pButton->SetRefPoint(MISSION_YARV_LABEL_AT);
        }
        if (b.nSprite == MISSION_YARV_SPRITE_OK)
            m_pOkButton = pButton;
    }
}

void CDDModeMissionYarv::CreateStrip()
{
    CDDSprite* pStrip =
        m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\mission\\mission_dialog_bkgnd.bmp"),
                                    MISSION_YARV_STRIP_SET, MISSION_YARV_SPRITE_STRIP, 1, 1, 0, 568, 6, false);
    MISSION_YARV_MakeTranslucent(pStrip);
    const std::string picture = std::string(GAME_GetEditionPath("images\\mission\\")) + GetMissionPictureName();
    // The picture is attached to the strip as a slave sprite, so it is made only when the strip
    // exists. Both start transparent and fade with the same step.
    if (pStrip)
        if (CDDImageSet* pSet = m_pScene->NewImageSet(picture.c_str(), MISSION_YARV_PICTURE_SET, 1, 1, nullptr, true))
            MISSION_YARV_MakeTranslucent(
                m_pScene->NewSlaveSprite2(pStrip, pSet, MISSION_YARV_SPRITE_PICTURE, 821, -70, 1));
    if (CDDSprite* pJump =
            m_pScene->NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\cmn_dialog_jump.bmp"), MISSION_YARV_JUMP_SET,
                                        MISSION_YARV_SPRITE_JUMP, 1, MISSION_YARV_JUMP_COLUMNS, 775, 721, 9, true))
        pJump->SetVisible(false);
}

// Takes just the font from the template and starts empty, since the text comes page by page from
// ShowNextPage. The block stays hidden until the strip behind it is opaque.
void CDDModeMissionYarv::CreateDescriptionText()
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(GetDescriptionText(GetMission()));
    m_pDescriptionText = pTemplate ? m_pScene->NewTextBlockFromText(MISSION_YARV_TEXT_DESCRIPTION, pTemplate->m_nFontID,
                                                                    u"", CPoint2i(0, 0))
                                   : nullptr;
    if (!m_pDescriptionText)
        return;
    m_pDescriptionText->m_nX = MISSION_YARV_DESCRIPTION_AT.x;
    m_pDescriptionText->m_nY = MISSION_YARV_DESCRIPTION_AT.y;
    m_pDescriptionText->m_nWidth = MISSION_YARV_PAGE_WIDTH;
    m_pDescriptionText->m_nHeight = MISSION_YARV_PAGE_HEIGHT;
    m_pDescriptionText->m_nDepth = 8;
    m_pDescriptionText->SetVisible(false);
}

void CDDModeMissionYarv::SplitDescription()
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(GetDescriptionText(GetMission()));
    CGameFont* pFont = pTemplate ? UI_GetFont(pTemplate->m_nFontID) : nullptr;
    // The pages are cut for the same font, width and height that CreateDescriptionText gives the
    // block. If one side changes alone, lines run out of the box or pages break too early.
    if (pTemplate && pFont)
        GAME_SplitTextToPages(pTemplate->GetText(), pFont, MISSION_YARV_PAGE_WIDTH, MISSION_YARV_PAGE_HEIGHT, m_Pages);
}

bool CDDModeMissionYarv::ShowNextPage()
{
    // With three pages, Init shows the first, two clicks show the second and third, and the next
    // click gets false, on which HandleRelease starts the game.
    if (m_Pages.IsEmpty())
        return false;
    const CMyWideString page = m_Pages.PopFront();
    if (m_pDescriptionText)
        m_pDescriptionText->SetText(page.GetText());
    return true;
}

void CDDModeMissionYarv::CreateLayers()
{
    const int32_t nMission = GetMission();
    const CPoint2i border = GetBorderLayerPosition(nMission);
    // The border map starts transparent and is faded by the toggle button. The army layer below
    // keeps full alpha and is one step higher in depth.
    MISSION_YARV_MakeTranslucent(m_pScene->NewImageSetSprite(
        GAME_GetEditionPath("images\\mission\\Mission_border_map_Layer.BMP"), MISSION_YARV_BORDER_SET,
        MISSION_YARV_SPRITE_BORDER_LAYER, 1, 1, border.x, border.y, 5, true));
    const std::string armies = "images\\mission\\Mission_army_movement_layer_" + GetMissionString(nMission) + ".BMP";
    const CPoint2i army = GetArmyLayerPosition(nMission);
    m_pScene->NewImageSetSprite(GAME_GetEditionPath(armies.c_str()), MISSION_YARV_ARMY_SET,
                                MISSION_YARV_SPRITE_ARMY_LAYER, 1, 1, army.x, army.y, 6, true);
}

bool CDDModeMissionYarv::CanSaveGame() const
{
    const CCampaignData* pCampaign = m_Info.m_pCampaignData;
    // The player's nation must be found in the campaign, since SaveGame fills the slot's
    // description from it.
    return pCampaign && pCampaign->FindNation(pCampaign->m_nPlayerNationID) != nullptr;
}

bool CDDModeMissionYarv::SaveGame(int32_t nSlot, const char* pSlotName)
{
    if (!CanSaveGame())
        return false;
    CCampaignData& campaign = *m_Info.m_pCampaignData;
    // The slot shows what a world-map save shows: the date, the flag, the ruler and the mission.
    CSavedGameSlotInfo info;
    WRLD_FillSlotInfo(info, campaign, campaign.m_nPlayerNationID, pSlotName);
    // The save dialog writes the slot: the one shown, or for the automatic save one unseen.
    std::unique_ptr<CDDDlgSaveGameYarv> pUnseen;
    // The cast gives null both when no dialog is open and when another kind is, and either way a
    // temporary dialog does the writing. The unique_ptr keeps that one alive until SaveToSlot has
    // returned.
    auto* pDialog = dynamic_cast<CDDDlgSaveGameYarv*>(m_pDialog);
    if (!pDialog)
    {
        pUnseen = std::make_unique<CDDDlgSaveGameYarv>(this, false);
        pDialog = pUnseen.get();
    }
    pDialog->SetName(pSlotName);
    return pDialog->SaveToSlot(nSlot, info,
                               [&campaign](CFileStream& stream) { return CAMPAIGN_WriteSavedGame(campaign, stream); });
}

void CDDModeMissionYarv::AutoSave()
{
    // Without the player's nation there is nothing a load could go on with.
    if (!CanSaveGame())
        return;
    const bool bSaved = SaveGame(CSaveSlotFiles::AUTO_SAVE_SLOT, CSavedGameSlotInfo::AUTO_SAVE_NAME);
    // A failed automatic save is just logged; the briefing goes on.
    LOG_Message(200, "CDDModeMissionYarv: automatic save of mission %d %s\n", GetMission(),
                bSaved ? "written" : "failed");
}

void CDDModeMissionYarv::UpdateOverlays()
{
    if (!m_pScene)
        return;
    // Without a strip sprite the fade returns 0, so the text stays hidden and clicks beside the
    // buttons turn no page; the OK button still leads on.
    const float fStrip = MISSION_YARV_Fade(m_pScene->GetSprite(MISSION_YARV_SPRITE_STRIP),
                                           m_bDialogShown ? MISSION_YARV_STRIP_FADE : -MISSION_YARV_STRIP_FADE);
    MISSION_YARV_Fade(m_pScene->GetSprite(MISSION_YARV_SPRITE_PICTURE),
                      m_bDialogShown ? MISSION_YARV_STRIP_FADE : -MISSION_YARV_STRIP_FADE);
    CDDSprite* pJump = m_pScene->GetSprite(MISSION_YARV_SPRITE_JUMP);
    if (fStrip >= 1.0f)
    {
        if (m_pDescriptionText)
            m_pDescriptionText->SetVisible(true);
        if (pJump)
            pJump->SetVisible(true);
    }
    MISSION_YARV_Fade(m_pScene->GetSprite(MISSION_YARV_SPRITE_BORDER_LAYER),
                      m_bMapLayerShown ? MISSION_YARV_LAYER_FADE : -MISSION_YARV_LAYER_FADE);
    if (pJump && pJump->IsVisible())
        pJump->SetCellColumn((pJump->m_nColumn + 1) % MISSION_YARV_JUMP_COLUMNS);
}

int32_t CDDModeMissionYarv::SpecificAction()
{
    UpdateOverlays();
    return CDDModeMission::SpecificAction();
}

// Signals nothing itself: the next AnimatePopUp reads the pending action and picks the mode.
// Calling it twice before then does no harm, as it sets the same values again.
void CDDModeMissionYarv::StartGame()
{
    m_nPendingAction = MISSION_ACTION_STORY_EVENT;
    m_dwPopUpStartTime = 0;
    m_bOpening = false;
    m_bDialogShown = false;
}

void CDDModeMissionYarv::AnimatePopUp()
{
    if (!m_pScene || !m_pScene->GetSprite(MISSION_YARV_SPRITE_POPUP))
        return;
    // Cleared as it is read, so one request leads to one mode change or one menu.
    const int32_t nAction = std::exchange(m_nPendingAction, MISSION_ACTION_NONE);
    switch (nAction)
    {
    case MISSION_ACTION_CAMPAIGN_MENU:
        SignalModeChange(MODE_CMENU);
        break;
    case MISSION_ACTION_WORLD_MAP:
        SignalModeChange(MODE_WRLD);
        break;
    case MISSION_ACTION_ESC_MENU:
        OpenEscMenu(true, false, 1);
        break;
    case MISSION_ACTION_STORY_EVENT:
    {
        const CCampaignData* pCampaign = m_Info.m_pCampaignData;
        // The choice hangs on the last mission played, not on the one being briefed. Without a
        // campaign the number of a series not yet begun is used.
        SignalModeChange(GetNextModeAfterMission(pCampaign ? pCampaign->m_nLastMissionNumber : MISSION_YARV_START));
        break;
    }
    default:
        break;
    }
}

void CDDModeMissionYarv::HandleRelease(const CPoint2i& point)
{
    CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, true, nullptr, false, false);
    const int32_t nHit = pHit ? pHit->m_nID : -1;
    if (nHit == MISSION_YARV_SPRITE_OK && m_pOkButton)
    {
        m_pOkButton->SetActive(false);
        StartGame();
    }
    else if (nHit == MISSION_YARV_SPRITE_TOGGLE_MAP)
    {
        m_bMapLayerShown = !m_bMapLayerShown;
        // Returns at once so that showing or hiding the map cannot also turn a page.
        return;
    }
    else if (nHit == MISSION_YARV_SPRITE_SAVE && pHit->IsVisible())
    {
        NewDialog(new CDDDlgSaveGameYarv(this, true));
    }
    else if (nHit == MISSION_YARV_SPRITE_LOAD)
    {
        auto* pLoad = new CDDDlgLoadGameYarv(true);
        pLoad->m_nLoadKind = m_Info.m_nGameType;
        NewDialog(pLoad);
    }
    // A click on a button must not count as a click on the text. The text has to be visible as
    // well, so clicks made while the strip is still fading in skip no page.
    const bool bOnButton = pHit && (pHit->m_dwFlags & RENDER_FLAG_BUTTON);
    if (m_pDescriptionText && m_pDescriptionText->IsVisible() && !bOnButton && !ShowNextPage())
        StartGame();
}

LRESULT CDDModeMissionYarv::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    // Pressing the mouse anywhere sets the OK button's state by whether the point lies on it, so a
    // press elsewhere switches it off.
    if (nMessage == WM_LBUTTONDOWN && m_pOkButton)
        m_pOkButton->SetActive(m_pOkButton->GetRect().Contains(point));
    else if (nMessage == WM_LBUTTONUP && m_pScene && !GetDialog())
        HandleRelease(point);
    else if (nMessage == WM_KEYDOWN && wParam == 27 && !GetDialog())
        m_nPendingAction = MISSION_ACTION_ESC_MENU;
    return CDDModeMission::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDModeMissionYarv::HandleDialogClosing(CDDDialog* pDialog)
{
    // No campaign was loaded in this case, so the load dialog's result is not looked at and the
    // main menu follows whichever dialog closes.
    if (m_bSaveUnreadable)
    {
        SignalModeChange(MODE_MENU);
        return CDDModeMission::HandleDialogClosing(pDialog);
    }
    auto* pLoad = dynamic_cast<CDDDlgLoadGame*>(pDialog);
    // Stays null unless a load dialog closes with a game chosen. The object then belongs to this
    // method, which must either hand it over or delete it.
    CDDInterModeDataObj* pLoaded = pLoad && pLoad->m_bGameChosen ? pLoad->GetMissionInfo() : nullptr;
    if (pLoaded)
    {
        if (g_pSoundManager)
            g_pSoundManager->StopAndFreeSound(MISSION_YARV_MUSIC_SOUND_ID, true);
        if (m_Info.m_nGameType == CCampaignInfo::GAME_TYPE_MISSIONS && dynamic_cast<CMissionInfo*>(pLoaded))
        {
            // The payload is handed over before the mode change, so that SignalModeChange finds it
            // held and builds none of its own.
            HandOver(pLoaded);
            m_Info.Clear();
            SignalModeChange(MODE_MISSION);
        }
        else
        {
            LOG_Message(100, "CDDModeMissionYarv: the loaded game is not a mission of the series\n");
            delete pLoaded;
        }
    }
    else if (pDialog && pDialog->m_nDialogID == 75)
    {
        StartGame();
    }
    return CDDModeMission::HandleDialogClosing(pDialog);
}

namespace
{
CDDMode* BuildMissionYarv(CDDInterModeData* pRecord)
{
    return new CDDModeMissionYarv(pRecord);
}
const SModeClassRegistration s_missionYarvRegistration("CDDModeMissionYarv", BuildMissionYarv);
// A mission of the series chosen in a load dialog opens its briefing, which reads the slot's
// campaign itself.
const bool s_bLoadedMissionBuilderRegistered = []
{
    DLG_SetLoadedMissionBuilder(
        [](int32_t nFileID) -> CDDInterModeDataObj*
        {
            auto* pMission = new CMissionInfo;
            pMission->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
            // Just the slot's file id is set and no campaign, which is what makes Init take the
            // LoadCampaignFromSlot path.
            pMission->m_pSaveSlotRef = new SSaveSlotRef;
            pMission->m_pSaveSlotRef->nFileID = nFileID;
            return pMission;
        });
    return true;
}();
} // namespace
