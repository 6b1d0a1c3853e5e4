/*
 * Builds the briefing's scene and turns mouse messages into the choice of a nation, a difficulty,
 * the start or the way back. Init lays out the scene, and SpecificHandleMessage then works on its
 * sprites by id. Castle, flag sprite and image set are tied by fixed offsets on the castle id, so
 * a hit sprite leads back to its castle and owner. A flag's columns 0, 1 and 2 stand for plain,
 * hovered and marked. In EDITION_JUSK, Init, AnimatePopUp, StartGame and GoBack branch to the
 * sliding pop-up instead.
 */
#include "frontend/DDModeMissionJusk.h"

#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "campaign/EventInfo.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/CodePage1252.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "frontend/CampaignInfo.h"
#include "frontend/NationNameText.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "persons/Person.h"
#include "platform/Window.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "shell/TextStartup.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr int32_t OK_SET = 1;
constexpr int32_t RETURN_SET = 2;
constexpr int32_t PORTRAIT_SET = 507;
// The nation's id is added, so nation 3 uses set 50511. Ids 0 to 502 stay below RADIO_SET.
constexpr int32_t NATION_FLAG_SET_BASE = 50508;
constexpr int32_t RADIO_SET = 51011;
// Castle 7 gets image set 13, and GetFlagCastle subtracts the same offset to find it again. The
// last castle with a flag, 500, takes set 506, just below PORTRAIT_SET.
constexpr int32_t FLAG_SET_OFFSET = 6; // castle id + 6
constexpr int32_t FLAG_DEPTH = 10;
constexpr int32_t START_SOUND_ID = 20;
constexpr int32_t OK_LABEL_TEXT = 14;
constexpr int32_t DIFFICULTY_TITLE_TEXT = 29;
const CPoint2i OK_AT(815, 720);
const CPoint2i RETURN_AT(916, 0);
const CPoint2i NATION_FLAG_AT(685, 44);
const CPoint2i PORTRAIT_AT(727, 112);
const CPoint2i RULER_TEXT_AT(695, 385);
constexpr int32_t RULER_TEXT_WIDTH = 283;
constexpr int32_t RULER_TEXT_HEIGHT = 155;
// The world map's extent and the briefing map's rectangle.
constexpr float WORLD_WIDTH = 12960.0f;
constexpr float WORLD_HEIGHT = 6160.0f;
const CPoint2i MAP_TOP_LEFT(15, 15);
const CPoint2i MAP_BOTTOM_RIGHT(620, 450);

// The clan panel's five rows: label text and tag, value text.
struct SPanelRow
{
    int32_t nLabel;
    const char* pTag;
    int32_t nValue;
};
// The rows run from top to bottom, at y 588, 607, 626, 645 and 664. SelectNation fills the value
// texts by the same ids.
const SPanelRow PANEL_ROWS[] = {
    {3, "LOCALTEXT_MISSION_CLAN_NAME_LABEL", MISSION_TEXT_NATION_NAME},
    {5, "LOCALTEXT_MISSION_CLAN_NUM_CITY_LABEL", MISSION_TEXT_CASTLES},
    {7, "LOCALTEXT_MISSION_CLAN_NUM_GENERALS_LABEL", MISSION_TEXT_GENERALS},
    {9, "LOCALTEXT_MISSION_CLAN_NUM_SOLDIERS_LABEL", MISSION_TEXT_SOLDIERS},
    {11, "LOCALTEXT_MISSION_CLAN_NUM_SUPPLIES_LABEL", MISSION_TEXT_SUPPLIES},
};
constexpr int32_t PANEL_LABEL_X = 691;
constexpr int32_t PANEL_VALUE_X = 856;
constexpr int32_t PANEL_FIRST_Y = 588;
constexpr int32_t PANEL_ROW_STEP = 19;
constexpr int32_t PANEL_VALUE_FONT = 28;

// The difficulty buttons: sprite, level, label text and tag, and where each stands.
struct SRadio
{
    int32_t nSprite;
    int32_t nLevel;
    int32_t nText;
    const char* pTag;
    int32_t y;
};
// The three sprite ids are consecutive, from hard (519) to easy (521); the button-down handler
// tests them as one range.
const SRadio RADIOS[] = {
    {MISSION_SPRITE_EASY, MISSION_DIFFICULTY_EASY, 28, "LOCALTEXT_STD_CMENU_RADIO_BUTTON_DIFFICULTY_EASY_LABEL", 550},
    {MISSION_SPRITE_NORMAL, MISSION_DIFFICULTY_NORMAL, 27, "LOCALTEXT_STD_CMENU_RADIO_BUTTON_DIFFICULTY_NORMAL_LABEL",
     580},
    {MISSION_SPRITE_HARD, MISSION_DIFFICULTY_HARD, 26, "LOCALTEXT_STD_CMENU_RADIO_BUTTON_DIFFICULTY_HARD_LABEL", 610},
};
constexpr int32_t RADIO_X = 50;
constexpr int32_t RADIO_LABEL_X = 80;
constexpr int32_t RADIO_LABEL_DY = 5;
constexpr int32_t RADIO_DEPTH = 3;

bool IsFlagSprite(const CDDSprite* pSprite)
{
    return pSprite && pSprite->m_nID >= MISSION_FIRST_FLAG_SPRITE && pSprite->m_nID <= MISSION_LAST_FLAG_SPRITE;
}

bool HasText(const char* pTag)
{
    // An index of 0 or below counts as no text, as do a null or empty tag and a missing text
    // manager.
    return pTag && *pTag && g_pLocalTextManager && g_pLocalTextManager->GetTextIndex(pTag) > 0;
}

int32_t RoundHalfUp(float v)
{
    // Halves go up for negative values too: -2.5 gives -2 and 2.5 gives 3. A plain cast would cut
    // towards zero instead.
    return static_cast<int32_t>(std::floor(v + 0.5f));
}
} // namespace

CDDModeMissionJusk::CDDModeMissionJusk(CDDInterModeData* pRecord) : CDDModeMission(pRecord)
{
    m_bOpening = true;
}

CPoint2i CDDModeMissionJusk::GetCastleScreenPoint(const CPoint2i& mapPoint)
{
    // The two axes are scaled separately, 605 pixels for the world's width and 435 for its height.
    // World point (2592, 1232) lies a fifth of the way along both, so it lands 121 and 87 pixels
    // in, at (136, 102).
    const float f = static_cast<float>(MAP_BOTTOM_RIGHT.x - MAP_TOP_LEFT.x) / WORLD_WIDTH;
    const float g = static_cast<float>(MAP_BOTTOM_RIGHT.y - MAP_TOP_LEFT.y) / WORLD_HEIGHT;
    return CPoint2i(MAP_TOP_LEFT.x + RoundHalfUp(static_cast<float>(mapPoint.x) * f),
                    MAP_TOP_LEFT.y + RoundHalfUp(static_cast<float>(mapPoint.y) * g));
}

int32_t CDDModeMissionJusk::Init()
{
    if (IsPopUpEdition())
        return InitPopUp();
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    // The scene is already in m_pScene at this point, so after a failure DeleteScene still frees
    // it.
    if (!pScene->NewBackground(GAME_GetEditionPath("images\\mission\\mission_BkgndAllies.BMP")))
        return E_FAIL;
    // Must be set before CreateDifficulty, which reads it to decide which button starts out
    // pressed.
    m_nDifficulty = MISSION_DIFFICULTY_NORMAL;
    CreateButtons();
    if (m_Info.m_pCampaignData)
    {
        CreateCastleFlags();
        CreateClanPanel();
    }
    else
        LOG_Message(100, "CDDModeMission: the briefing has no campaign; only Return leads on\n");
    CreateDifficulty();
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    LOG_Message(200, "CDDModeMission: the briefing opens on campaign %d\n", m_Info.m_nCampaignID);
    // The action is only noted here. The next AnimatePopUp carries it out, so no mode change is
    // asked for while Init is still running.
    if (IsMissionSeriesReturn())
        m_nPendingAction = MISSION_ACTION_STORY_EVENT;
    return 0;
}

bool CDDModeMissionJusk::IsPopUpEdition()
{
    return GAME_GetEdition() == EDITION_JUSK;
}

bool CDDModeMissionJusk::IsMissionSeriesReturn() const
{
    return m_Info.m_pCampaignData && m_Info.m_nGameType == CCampaignInfo::GAME_TYPE_MISSIONS;
}

void CDDModeMissionJusk::AnimatePopUp()
{
    // The series test is repeated because GoOnWithMissionSeries uses the campaign without a null
    // check.
    if (m_nPendingAction == MISSION_ACTION_STORY_EVENT && IsMissionSeriesReturn())
        GoOnWithMissionSeries();
    else if (IsPopUpEdition())
        SlidePopUp();
}

void CDDModeMissionJusk::GoOnWithMissionSeries()
{
    // Cleared before anything else, so a later AnimatePopUp does not try to take the campaign a
    // second time.
    m_nPendingAction = MISSION_ACTION_NONE;
    CCampaignData* pCampaign = m_Info.TakeCampaignData();
    const int32_t nPrevious = pCampaign->m_nLastMissionNumber;
    // Both conditions are needed: a mission with a story event that was lost goes to the
    // debriefing like any other.
    const bool bStory = CCampaignData::HasMissionStoryEvent(nPrevious) && pCampaign->m_bLastBattleWon;
    LOG_Message(200, "CDDModeMission: the mission series goes on after mission %d to the %s\n", nPrevious,
                bStory ? "story event" : "debriefing");
    if (bStory)
        HandOver(new CEventInfo(pCampaign));
    else
        HandOver(new CDebriefInfo(pCampaign));
    // The payload has to be handed over before this call, since the base class builds one only for
    // the world map and the campaign menu.
    SignalModeChange(bStory ? MODE_EVENT : MODE_DEBRIEF);
}

void CDDModeMissionJusk::CreateButtons()
{
    CDDImageSet* pOk =
        m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), OK_SET, 1, 3, nullptr, true);
    // Without its picture there is no button, and the label and tooltip are left out with it.
    if (CDDRolloverCmdBtn* pButton =
            pOk ? m_pScene->NewRolloverCmb(pOk, MISSION_SPRITE_OK, OK_AT.x, OK_AT.y, 1, false, CPoint2i(0, 3))
                : nullptr)
    {
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_CMN_BTN_OK_LABEL"))
        {
            CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, OK_LABEL_TEXT, CPoint2i(0, 3), pButton->m_nDepth + 1);
            // The label takes the button's full width, so that centring puts the text in the
            // middle of the button.
            pLabel->m_nWidth = pButton->m_nWidth;
            pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
            DLG_SetButtonLabels(pButton, pLabel, pLabel);
            pButton->SetRefPoint(CPoint2i(0, 3));
        }
        if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_MISSION_CHOOSE_NATION"))
            m_pScene->NewToolTip(pButton, pTip, 28, 744);
    }
    // The edition's Return picture has two looks and carries its arrow.
    CDDImageSet* pReturn =
        m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_Return.bmp"), RETURN_SET, 1, 2, nullptr, true);
    if (pReturn)
        m_pScene->NewCmb1(pReturn, MISSION_SPRITE_RETURN, RETURN_AT.x, RETURN_AT.y, 1);
}

void CDDModeMissionJusk::CreateCastleFlags()
{
    // A castle without an owner gets no flag and so cannot be clicked. A null entry is caught by
    // the same owner test, before its id is used for the image set.
    for (const CCastle* pCastle : m_Info.m_pCampaignData->m_CastleList)
    {
        const CNation* pOwner = pCastle ? pCastle->GetNation() : nullptr;
        const int32_t nSprite = pCastle ? pCastle->m_nCastleID + MISSION_FIRST_FLAG_SPRITE : -1;
        if (!pOwner || nSprite < MISSION_FIRST_FLAG_SPRITE || nSprite > MISSION_LAST_FLAG_SPRITE)
            continue; // sprites past 505 would take the portrait's and the panel's ids
        char path[128];
        // The flag id is padded to three digits: flag 7 reads cmn_btn_NationFlag007Tiny.bmp.
        std::snprintf(path, sizeof(path), "%simages\\cmn\\nationflags\\cmn_btn_NationFlag%.3dTiny.bmp",
                      GAME_GetEditionDir(), pOwner->m_nNationFlagID);
        // Each castle gets a set of its own even where one nation owns several and the picture is
        // the same, because the set's id is what identifies the castle later.
        CDDImageSet* pSet = m_pScene->NewImageSet(path, pCastle->m_nCastleID + FLAG_SET_OFFSET, 1, 3, nullptr, true);
        if (!pSet)
            continue;
        const CPoint2i at = GetCastleScreenPoint(pCastle->GetMapPoint());
        // The flag's foot stands on the castle.
        CDDSprite* pFlag = m_pScene->NewSprite2(pSet, nSprite, at.x, at.y, FLAG_DEPTH);
        // Done after creation because the size comes from the sprite. A flag of 16 by 20 for the
        // point (136, 102) moves to (128, 82), centred above it.
        if (pFlag)
            pFlag->SetPosition(at.x - pFlag->m_nWidth / 2, at.y - pFlag->m_nHeight, false);
    }
}

void CDDModeMissionJusk::CreateClanPanel()
{
    // The ruler's text and the values below start empty; they stay so until SelectNation finds a
    // nation to show.
    if (CTextBlock* pRuler = m_pScene->NewTextBlockFromText(MISSION_TEXT_RULER, 0, u"", RULER_TEXT_AT))
    {
        pRuler->m_nWidth = RULER_TEXT_WIDTH;
        pRuler->m_nHeight = RULER_TEXT_HEIGHT;
        pRuler->m_nDepth = 20;
    }
    int32_t y = PANEL_FIRST_Y;
    for (const SPanelRow& row : PANEL_ROWS)
    {
        m_pScene->NewTextBlock(row.nLabel, DLG_GetTextTemplate(row.pTag), CPoint2i(PANEL_LABEL_X, y));
        m_pScene->NewTextBlockFromText(row.nValue, row.nValue == MISSION_TEXT_NATION_NAME ? 0 : PANEL_VALUE_FONT, u"",
                                       CPoint2i(PANEL_VALUE_X, y));
        y += PANEL_ROW_STEP;
    }
}

void CDDModeMissionJusk::CreateDifficulty()
{
    m_pScene->NewTextBlock(DIFFICULTY_TITLE_TEXT, DLG_GetTextTemplate("LOCALTEXT_STD_CMENU_TITLE_DIFFICULTY_LABEL"),
                           CPoint2i(RADIO_X, 530));
    CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath("Images\\wrld\\wrld_btn_selection_button.BMP"),
                                              RADIO_SET, 1, 2, nullptr, true);
    for (const SRadio& radio : RADIOS)
    {
        // If the picture fails to load, the labels still appear but there is nothing to press, and
        // m_nDifficulty keeps its value.
        if (CDDSprite* pRadio =
                pSet ? m_pScene->NewSprite2(pSet, radio.nSprite, RADIO_X, radio.y, RADIO_DEPTH) : nullptr)
            pRadio->SetCellColumn(radio.nLevel == m_nDifficulty ? 1 : 0);
        m_pScene->NewTextBlock(radio.nText, DLG_GetTextTemplate(radio.pTag),
                               CPoint2i(RADIO_LABEL_X, radio.y + RADIO_LABEL_DY));
    }
}

CCastle* CDDModeMissionJusk::GetFlagCastle(const CDDSprite* pSprite) const
{
    // Accepts null, so callers can pass the result of a sprite lookup or hit test straight in.
    if (!IsFlagSprite(pSprite) || !m_Info.m_pCampaignData || !pSprite->GetImageSet())
        return nullptr;
    return m_Info.m_pCampaignData->m_CastleList.FindByID(pSprite->GetImageSet()->GetID() - FLAG_SET_OFFSET);
}

void CDDModeMissionJusk::HighlightNationFlags(int32_t nNationID, int32_t nColumn)
{
    for (int32_t nID = MISSION_FIRST_FLAG_SPRITE; nID <= MISSION_LAST_HIGHLIGHT_FLAG; ++nID)
    {
        CDDSprite* pFlag = m_pScene->GetSprite(nID);
        const CCastle* pCastle = GetFlagCastle(pFlag);
        // Flags of other nations go back to column 0 in the same pass, so one call both marks a
        // nation and unmarks the previous one. With -1 it unmarks them all.
        if (pCastle)
            pFlag->SetCellColumn(nNationID != -1 && pCastle->GetNationID() == nNationID ? nColumn : 0);
    }
}

void CDDModeMissionJusk::SetText(int32_t nID, const std::u16string& text)
{
    if (CTextBlock* pText = m_pScene->GetTextBlock(nID))
        pText->SetText(text);
}

void CDDModeMissionJusk::ShowNationPictures(int32_t nNationID)
{
    // The result is used unchecked: SelectNation has made sure of the campaign, the nation and the
    // scene before it calls this.
    const CNation* pNation = m_Info.m_pCampaignData->m_NationList.FindByID(nNationID);
    const int32_t nFlagSet = NATION_FLAG_SET_BASE + nNationID;
    // The big flag is loaded on the first choice of a nation and stays in the scene, so choosing
    // that nation again reuses it.
    if (!m_pScene->GetImageSet(nFlagSet))
    {
        char path[128];
        std::snprintf(path, sizeof(path), "%simages\\cmn\\nationflags\\cmn_btn_NationFlag%.3dBig.bmp",
                      GAME_GetEditionDir(), pNation->m_nNationFlagID);
        m_pScene->NewImageSet(path, nFlagSet, 1, 1, nullptr, true);
    }
    // The old sprite goes first because the new one takes the same id. If the new picture is
    // missing, no flag is shown rather than the previous nation's.
    m_pScene->RemoveSprite(MISSION_SPRITE_NATION_FLAG, true);
    if (CDDImageSet* pSet = m_pScene->GetImageSet(nFlagSet))
        m_pScene->NewSprite2(pSet, MISSION_SPRITE_NATION_FLAG, NATION_FLAG_AT.x, NATION_FLAG_AT.y, 1);
    // A nation without a ruler keeps the portrait shown before.
    CPerson* pRuler = pNation->GetRulerNoCheck();
    if (!pRuler)
        return;
    std::string portrait = pRuler->GetPortraitFileName(false);
    // The last four characters, the extension, make way for the new ending: ruler.bmp becomes
    // rulerMedium.bmp. A name of four characters or fewer is kept, which also keeps the
    // subtraction from wrapping round.
    portrait = portrait.size() > 4 ? portrait.substr(0, portrait.size() - 4) + "Medium.bmp" : portrait;
    // All portraits share one set id, so the old one must be cleared before the next is loaded.
    // The sprite goes before the set it draws from.
    m_pScene->RemoveSprite(MISSION_SPRITE_PORTRAIT, true);
    m_pScene->RemoveImageSet(PORTRAIT_SET, true);
    if (CDDImageSet* pSet = m_pScene->NewImageSet(portrait.c_str(), PORTRAIT_SET, 1, 1, nullptr, false))
        m_pScene->NewSprite2(pSet, MISSION_SPRITE_PORTRAIT, PORTRAIT_AT.x, PORTRAIT_AT.y, 1);
    // A ruler whose key has no text of its own is introduced by his name.
    const CTextBlock* pDescription =
        HasText(pRuler->GetNameTextKey()) ? DLG_GetTextTemplate(pRuler->GetNameTextKey()) : nullptr;
    const WCHAR* pName = pRuler->GetName();
    // A ruler with neither a description nor a name leaves the text empty instead of showing the
    // previous ruler's.
    SetText(MISSION_TEXT_RULER, pDescription ? pDescription->GetTextString() : std::u16string(pName ? pName : u""));
}

void CDDModeMissionJusk::SelectNation(int32_t nNationID)
{
    if (nNationID == -1)
        return;
    // Stored ahead of the lookups, so the choice stands even when there is no scene to show it on.
    // This is the value OK tests and BuildWorldMapHandOver passes on.
    m_Info.m_nNationID = nNationID;
    CCampaignData* pCampaign = m_Info.m_pCampaignData;
    const CNation* pNation = pCampaign ? pCampaign->m_NationList.FindByID(nNationID) : nullptr;
    if (!pNation || !m_pScene)
        return;
    ShowNationPictures(nNationID);
    SetText(MISSION_TEXT_NATION_NAME, FRONTEND_GetNationNameText(*pNation));
    int32_t nCastles = 0, nGenerals = 0, nSupplies = 0;
    // Castles and supplies are summed over the whole campaign's list by owner id, so a nation
    // without castles shows 0 for both.
    for (const CCastle* pCastle : pCampaign->m_CastleList)
    {
        if (!pCastle || pCastle->GetNationID() != nNationID)
            continue;
        ++nCastles;
        nSupplies += pCastle->m_Resource.m_nSupplies;
    }
    // A null list counts as no soldiers.
    const CCastleList* pCastles = pCampaign->GetNationCastles(nNationID);
    const int32_t nSoldiers = pCastles ? pCastles->GetTotalForces(true) : 0;
    CPersonList persons;
    SNationPersonFilter filter;
    filter.bAliveAtHome = true;
    pNation->CollectCastlePersons(persons, filter);
    nGenerals = persons.GetCount(false, false);
    persons.Clear(false);
    const std::pair<int32_t, int32_t> numbers[] = {{MISSION_TEXT_CASTLES, nCastles},
                                                   {MISSION_TEXT_GENERALS, nGenerals},
                                                   {MISSION_TEXT_SOLDIERS, nSoldiers},
                                                   {MISSION_TEXT_SUPPLIES, nSupplies}};
    for (const auto& [nText, nValue] : numbers)
    {
        // to_string yields only ASCII digits and perhaps a minus sign, so widening it character by
        // character gives correct UTF-16.
        const std::string digits = std::to_string(nValue);
        SetText(nText, std::u16string(digits.begin(), digits.end()));
    }
}

void CDDModeMissionJusk::StartGame()
{
    if (g_pSoundManager)
    {
        g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_GameStart.wav"), START_SOUND_ID);
        g_pSoundManager->Play(START_SOUND_ID, 0, 10000, 10000, CPoint2i());
    }
    m_nPendingAction = MISSION_ACTION_WORLD_MAP;
    LOG_Message(200, "CDDModeMission: the campaign starts with nation %d at difficulty %d\n", m_Info.m_nNationID,
                m_nDifficulty);
    // The pop-up slides away first.
    if (IsPopUpEdition())
        StartSlideOut(MISSION_ACTION_WORLD_MAP);
    else
        SignalModeChange(MODE_WRLD);
}

void CDDModeMissionJusk::GoBack()
{
    // On MODE_CMENU the base class hands over the game type, so that the campaign menu can open on
    // the same kind of game.
    if (IsPopUpEdition())
        StartSlideOut(MISSION_ACTION_CAMPAIGN_MENU);
    else
        SignalModeChange(MODE_CMENU);
}

void CDDModeMissionJusk::PressDifficulty(const CDDSprite* pRadio)
{
    for (const SRadio& radio : RADIOS)
    {
        CDDSprite* pSprite = m_pScene->GetSprite(radio.nSprite);
        if (!pSprite)
            continue;
        // One pass releases the other buttons and presses the chosen one. Pressing hard sets
        // sprite 519 to column 1, sprites 520 and 521 to column 0, and m_nDifficulty to 3.
        pSprite->SetCellColumn(pSprite == pRadio ? 1 : 0);
        if (pSprite == pRadio)
            m_nDifficulty = radio.nLevel;
    }
}

LRESULT CDDModeMissionJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeMission::HandleMessage\n");
    if (!m_pScene)
        return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
    // Worked out for every message, although lParam holds a point only in the mouse messages; the
    // others fall to the default case, which ignores the hit.
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, true, nullptr, false, false);
    const int32_t nHit = pHit ? pHit->m_nID : -1;
    // Non-null only when a flag was hit, so the branches that test pCastle can use pHit without a
    // check of its own.
    CCastle* pCastle = GetFlagCastle(pHit);
    const bool bButton = nHit == MISSION_SPRITE_OK || nHit == MISSION_SPRITE_RETURN;
    switch (nMessage)
    {
    case WM_MOUSEMOVE:
        // A flag in its last column is marked as part of a nation, and hovering must not replace
        // that mark with the hover look.
        if (IsFlagSprite(pHit) && !pHit->IsLastColumn())
        {
            // Needed when the pointer goes from one flag straight to the next, without passing
            // over empty map where the branch below would reset it.
            if (CDDSprite* pHovered = m_nHoveredFlag != nHit ? m_pScene->GetSprite(m_nHoveredFlag) : nullptr)
                pHovered->SetCellColumn(0);
            m_nHoveredFlag = nHit;
            pHit->SetCellColumn(1);
        }
        else if (!pHit)
        {
            CDDSprite* pHovered = m_pScene->GetSprite(m_nHoveredFlag);
            // A marked flag keeps column 2 when the pointer leaves it; only the hover look is
            // taken back.
            if (pHovered && pHovered->m_nColumn != 2)
                pHovered->SetCellColumn(0);
            m_nHoveredFlag = -1;
        }
        break;
    // A press on OK, Return or a flag changes looks only, and the release acts. The difficulty is
    // the exception and changes at once, if the press hits an opaque part of the button.
    case WM_LBUTTONDOWN:
        // The pop-up's buttons have two looks, the flagged editions' OK three.
        if (bButton)
            pHit->SetCellColumn(nHit == MISSION_SPRITE_OK && !IsPopUpEdition() ? 2 : 1);
        else if (nHit >= MISSION_SPRITE_HARD && nHit <= MISSION_SPRITE_EASY &&
                 !pHit->PtIsTransparent(point.x - pHit->m_nX, point.y - pHit->m_nY))
            PressDifficulty(pHit);
        else if (pCastle)
        {
            // Previews the whole nation while the button is down; m_nNationID does not change
            // until the release.
            pHit->SetCellColumn(2);
            HighlightNationFlags(pCastle->GetNationID(), 2);
        }
        break;
    case WM_LBUTTONUP:
        if (nHit == MISSION_SPRITE_OK)
        {
            // No nation chosen yet: OK waits.
            pHit->SetCellColumn(0);
            if (m_Info.m_nNationID != -1)
                StartGame();
        }
        else if (nHit == MISSION_SPRITE_RETURN)
        {
            pHit->SetCellColumn(0);
            GoBack();
        }
        else if (pCastle && pCastle->GetNationID() != -1)
        {
            SelectNation(pCastle->GetNationID());
            // The old flag is reset before the new nation is marked. If both belong to the same
            // nation, HighlightNationFlags sets it back to column 2; in the reverse order it would
            // end up plain.
            if (CDDSprite* pSelected = m_pScene->GetSprite(m_nSelectedFlag))
                pSelected->SetCellColumn(0);
            HighlightNationFlags(pCastle->GetNationID(), 2);
            // Updated last, since the lines above still need the previous flag's id.
            m_nSelectedFlag = nHit;
        }
        else if (!pHit)
        {
            // Undoes a press that was dragged off its flag. With nation 2 chosen, pressing a flag
            // of nation 5 and letting go where there is no sprite marks nation 2 again and clears
            // nation 5. With none chosen, all marks go.
            const CCastle* pSelected = GetFlagCastle(m_pScene->GetSprite(m_nSelectedFlag));
            HighlightNationFlags(pSelected ? pSelected->GetNationID() : -1, 2);
        }
        break;
    default:
        break;
    }
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

namespace
{
CDDMode* BuildMissionJusk(CDDInterModeData* pRecord)
{
    // The record passes to the base constructor, which deletes it, so the caller must not use it
    // afterwards.
    return new CDDModeMissionJusk(pRecord);
}
// A static object, so the class name is tied to its builder during static initialisation, without
// an explicit call.
SModeClassRegistration s_registration("CDDModeMissionJusk", BuildMissionJusk);
} // namespace
