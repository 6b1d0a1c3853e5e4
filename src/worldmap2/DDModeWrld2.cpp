/*
 * Runs the sub-campaign's world map as a game mode: it takes a campaign out of the hand-over
 * record, shows it and passes it on when the mode changes. The constructor reads the record and
 * ApplyStartInfo builds the rules objects; Init then builds the scene over them. After that
 * SpecificAction drives fades, end conditions and queued dialogs, while clicks reach ClickAt and
 * from there PlayTurn, the attack, the trade or a mode change. The campaign has one owner at a
 * time, and the world and economy objects refer to it, so they are dropped before it is deleted or
 * handed over.
 */
#include "worldmap2/DDModeWrld2.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/WorldArmy.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgClickableImage.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "platform/Window.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/CmpgnEndInfo.h"
#include "worldmap/WrldSubCampaignHook.h"
#include "worldmap2/World2Campaign.h"
#include "worldmap2/World2Economy.h"
#include "worldmap2/World2SubCampaign.h"
#include "worldmap2/World2Tables.h"

#include <algorithm>

namespace
{
// Button ids are also the sprite ids that ClickAt compares with the sprite under the mouse, so
// they must differ from those of the other clickable sprites.
constexpr int32_t BUTTON_ATTACK = 1;
constexpr int32_t BUTTON_REST = 2;
constexpr int32_t BUTTON_RESET = 3;
constexpr int32_t BUTTON_SET = 1630;
constexpr int32_t TOOLTIP_TEXT = 4017;
constexpr int32_t START_PICTURE_SPRITE = 1360;
constexpr int32_t START_PICTURE_SET = 1614;
constexpr int32_t START_TEXT = 4092;
constexpr int32_t BUTTON_TEMPLE = 4;
constexpr int32_t BUTTON_SPA = 5;
constexpr int32_t TEMPLE_SET = 1634;
constexpr int32_t SPA_SET = 1635;
constexpr int32_t MUSIC_SOUND_ID = 46;
const char* const MUSIC_PATH = "Sound\\cmn\\Music\\wrld2_bkgnd_track1.wav";
constexpr DWORD MUSIC_LOOPED = 1;
constexpr int32_t MUSIC_FULL_VOLUME = 10000;
constexpr int32_t MUSIC_CENTRE_PAN = 10000;
constexpr int32_t NINJA_MISSION_TURNS = 3;
const CPoint2i DIALOG_AT(213, 171);
const CPoint2i DIALOG_TEXT_AT(20, 20);
const CPoint2i BUTTON_LABEL_AT(0, 3);
// Taken off the alpha at each step: from 1.0 the caption goes at the 34th step (alpha 0.49), the
// picture reaches 0 at the 67th and is hidden at the 68th.
constexpr float START_PICTURE_FADE = 0.015f;
// Payload kinds of the hand-over record.
constexpr int32_t INFO_NEW_GAME = 2;
constexpr int32_t INFO_RETURN = 3;
constexpr int32_t INFO_LOAD = 4;
constexpr int32_t INFO_NEXT_PART = 5;

CDDMode* BuildWrld2(CDDInterModeData* pRecord)
{
    return new CDDModeWrld2(pRecord);
}
// Registers the mode under its class name while statics are constructed, so the factory can build
// it without this file being called directly.
const SModeClassRegistration s_wrld2Registration("CDDModeWrld2", BuildWrld2);

// The record of a new sub-campaign that the first world map hands over: the gold a visit brings is
// the treasury over a thousand.
CDDInterModeDataObj* NewSubCampaignRecord(int32_t nTreasury)
{
    // The record carries the new campaign and the treasury; the constructor below later takes the
    // campaign out and keeps m_nValue1 as the visit value for the gold income.
    auto* pInfo = new CWorld2Info;
    pInfo->m_nType = INFO_NEW_GAME;
    pInfo->m_pCampaign = WORLD2_NewSubCampaign();
    pInfo->m_nValue1 = nTreasury;
    return pInfo;
}
const SSubCampaignRegistration s_subCampaignRegistration(NewSubCampaignRecord);

void DisbandPendingArmies(CCampaignData& campaign)
{
    campaign.DisbandAllWorldArmies();
}
} // namespace

// Takes over the record and deletes it on both paths. Without a CWorld2Info payload the screen is
// left with no campaign, world or economy, which is why later methods test those pointers for
// null.
CDDModeWrld2::CDDModeWrld2(CDDInterModeData* pRecord)
{
    SetModeType(MODE_WRLD);
    auto* pInfo = pRecord ? dynamic_cast<CWorld2Info*>(pRecord->m_pData) : nullptr;
    if (!pInfo)
    {
        LOG_Message(75, "Error: invalid prevmodedata passed in\n");
        delete pRecord;
        return;
    }
    m_Info.CopyFrom(*pInfo);
    // Set by hand after CopyFrom, so that this screen holds the very campaign the record brought,
    // whatever CopyFrom does with the pointer.
    m_Info.m_pCampaign = pInfo->m_pCampaign;
    // The campaign passes to this screen; the record's copy must not free it.
    pInfo->m_pCampaign = nullptr;
    m_nVisitValue = m_Info.m_nValue1;
    // pInfo belongs to the record, so everything needed from it has to be read before this point.
    delete pRecord;
    ApplyStartInfo();
}

CDDModeWrld2::~CDDModeWrld2()
{
    Release();
}

// Frees in the reverse order of construction: the economy was built on the world, and the world on
// the campaign. The destructor calls this too, so each pointer and the list are emptied, and a
// second call finds nothing left to delete.
void CDDModeWrld2::Release()
{
    // Dialogs still queued belong to this list; one that was opened has already left it.
    for (CDDDialog* pDialog : m_lstPendingEventDialogs)
        delete pDialog;
    m_lstPendingEventDialogs.clear();
    delete m_pScene;
    m_pScene = nullptr;
    m_pEconomy.reset();
    m_pWorld.reset();
    delete m_pCampaignData;
    m_pCampaignData = nullptr;
}

void CDDModeWrld2::ApplyStartInfo()
{
    // The campaign moves out of m_Info, so that from here m_pCampaignData is its one owner in this
    // screen.
    m_pCampaignData = m_Info.m_pCampaign;
    m_Info.m_pCampaign = nullptr;
    if (m_Info.m_nType == INFO_LOAD)
    {
        // A campaign the record brought is no longer wanted: the saved one replaces it.
        delete m_pCampaignData;
        // m_nValue2 is the file number of the saved game. A failed load leaves m_pCampaignData
        // null, and the check below then leaves the screen without world and economy.
        LoadCampaignFromSaveSlot(FILE_GetFileName(m_Info.m_nValue2));
    }
    if (!m_pCampaignData)
        return;
    // The world must exist first, because the economy is built on a reference to it. A record of
    // kind INFO_NEXT_PART or INFO_LOAD needs nothing beyond these two objects and keeps its
    // campaign as it came.
    m_pWorld = std::make_unique<CWorld2Campaign>(*m_pCampaignData);
    m_pEconomy = std::make_unique<CWorld2Economy>(*m_pWorld);
    if (m_Info.m_nType == INFO_NEW_GAME)
    {
        m_lstMapTerritoryIDs.clear();
        if (m_pCampaignData->GetTerritoryList().IsEmpty())
            m_pWorld->CreateTerritories({});
        // Flags of 0 mean that no part has been begun, so a new game starts at part 1; a campaign
        // that already carries a part bit keeps it.
        if (m_pWorld->SubCampaignFlags() == 0)
            m_pWorld->SubCampaignFlags() = WORLD2_PART_1;
        m_pCampaignData->PrepareNewGame(true, false);
    }
    else if (m_Info.m_nType == INFO_RETURN)
    {
        m_pCampaignData->PrepareNewGame(false, false);
        DisbandPendingArmies(*m_pCampaignData);
    }
}

// Builds the scene before anything that adds sprites to it, then settles gold and events. The last
// steps may play a month at once, so the buttons, markers and pictures that PlayTurn refreshes
// have to be made earlier.
int32_t CDDModeWrld2::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (m_pWorld)
    {
        m_pWorld->BuildTerritoryNeighbours();
        // Collects the territories of the current part's map; the search keeps an id from entering
        // the list twice.
        for (const SWorld2MapEntry& entry : WORLD2_MapOfPart(m_pWorld->SubCampaignFlags()))
            if (std::find(m_lstMapTerritoryIDs.begin(), m_lstMapTerritoryIDs.end(), entry.nTerritoryID) ==
                m_lstMapTerritoryIDs.end())
                m_lstMapTerritoryIDs.push_back(entry.nTerritoryID);
    }
    LoadInterfaceImages();
    LoadBackgrounds();
    ShowYear();
    CreateButtons();
    CreateShrineButtons();
    if (m_pEconomy)
    {
        // Called without raising the mine: it sets m_dGoldFactor from the mine's level, which the
        // income on the next line depends on.
        ShowGoldMineUpgrade(false);
        m_nGoldIncome = ComputeGoldIncome(m_nVisitValue, m_dGoldFactor, WORLD2_IsLowIncome());
        m_pEconomy->AddGold(m_nGoldIncome);
        // The field changes its meaning here: it held this visit's income and now holds the whole
        // stock, income included, before the coins are laid out.
        m_nGoldIncome = m_pEconomy->GetGold();
        CreateGoldCoins(CPoint2i(606, 370));
        ShowNinjaTeam();
    }
    // The tip's text is the tournament's ("choose the nation ..."), which means nothing on this map:
    // the block is there for the screen's tips but not shown.
    if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_Yarv_TOURNAMENT_TOOLTIP_SELECT_PLAYER_NATION"))
        if (CTextBlock* pText = m_pScene->NewTextBlock(TOOLTIP_TEXT, pTip, CPoint2i(10, 710)))
            pText->SetVisible(false);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    if (m_Info.m_nType != INFO_LOAD)
        ShowSubCampaignStartPicture();
    // A new sub-campaign's castles take their first turn's economy before the first month.
    if (m_Info.m_nType == INFO_NEW_GAME && m_pCampaignData)
        m_pCampaignData->GetCastleList().ProcessTurn(-1, 1.0);
    // A saved campaign that already stands at its goal goes through PlayTurn as well. The end
    // picture is opened from there, and m_bSubCampaignEndShown, which is set with it, is what lets
    // SignalModeChange prepare the next part.
    if (m_pWorld &&
        (m_Info.m_nType == INFO_RETURN || m_Info.m_nType == INFO_NEXT_PART || m_pWorld->IsSubCampaignGoalReached()))
        PlayTurn();
    PlayMusic();
    ShowPlayerTotals();
    return 0;
}

void CDDModeWrld2::PlayMusic()
{
    if (!g_pSoundManager)
        return;
    // Empties the manager before loading the track, so a sound wanted on this map has to be loaded
    // after this call.
    g_pSoundManager->FreeAllSounds();
    // A missing file is told by the sound manager; the map stays silent.
    if (g_pSoundManager->NewSound(GAME_GetEditionPath(MUSIC_PATH), MUSIC_SOUND_ID))
        g_pSoundManager->Play(MUSIC_SOUND_ID, MUSIC_LOOPED, MUSIC_FULL_VOLUME, MUSIC_CENTRE_PAN, CPoint2i(0, 0));
}

// Plays one visit and then redraws whatever it may have changed. PlayVisit fills the event list in
// both cases; its result picks between the ordinary events and the end of the part.
void CDDModeWrld2::PlayTurn()
{
    if (!m_pWorld)
        return;
    std::vector<SWorld2Event> events;
    if (m_pWorld->PlayVisit(events))
        ShowEvents(events);
    else
        ShowSubCampaignEnd(events);
    ShowYear();
    RefreshTerritoryLists();
    ShowTerritoryMarkers();
    UpdateCapitalIcons();
    ShowPlayerTotals();
    // At the goal Reset takes the place of Attack and Rest, so no further month can be started by
    // button. The buttons are tested for null because they are missing when their picture set
    // could not be loaded.
    if (m_pResetButton && m_pWorld->IsSubCampaignGoalReached())
    {
        m_pResetButton->SetVisible(true);
        for (CDDRolloverCmdBtn* pButton : {m_pAttackButton, m_pRestButton})
            if (pButton)
                pButton->SetVisible(false);
    }
}

void CDDModeWrld2::ChooseAttackTarget(int32_t nTerritoryID)
{
    // The stored target and the Attack button change together: the button shows when the territory
    // can be attacked and the part is still open; otherwise the target becomes -1 and the button
    // is hidden.
    const bool bCan = m_pWorld && m_pWorld->CanAttack(nTerritoryID) && !m_pWorld->IsSubCampaignGoalReached();
    m_nAttackTargetID = bCan ? nTerritoryID : -1;
    if (m_pAttackButton)
        m_pAttackButton->SetVisible(bCan);
}

void CDDModeWrld2::AttackChosenTerritory()
{
    if (!m_pWorld || m_nAttackTargetID == -1)
        return;
    const SWorld2AttackResult result = m_pWorld->Attack(m_nAttackTargetID);
    LOG_Message(200, "CDDModeWrld2: the attack on territory %d was %s\n", m_nAttackTargetID,
                !result.bFought ? "not made"
                : result.bWon   ? "won"
                                : "beaten off");
    // Cleared after the log line, which still needs the id, and before the month is played, so the
    // button does not keep offering a target chosen on the old map.
    ChooseAttackTarget(-1);
    // The march takes the month: the map plays it, or ends the part when its castle was taken.
    PlayTurn();
}

void CDDModeWrld2::ShowSubCampaignEnd(const std::vector<SWorld2Event>& events)
{
    ShowEvents(events);
}

// Turns the rules' events into dialogs, in their order. A question becomes a confirm dialog,
// anything else a picture closed by a click; an event whose dialog cannot be built is skipped.
void CDDModeWrld2::ShowEvents(const std::vector<SWorld2Event>& events)
{
    for (const SWorld2Event& event : events)
    {
        const char* pPicture = FILE_GetFileName(event.nFileID);
        CDDDialog* pDialog = nullptr;
        if (event.bQuestion)
            pDialog = CDDDlgConfirm::CDDDlgConfirmWithMessageKey(
                DIALOG_AT, pPicture, FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), DIALOG_TEXT_AT, CPoint2i(333, 298), CPoint2i(433, 298),
                event.strTextKey.c_str(), false, 3, true);
        else
            pDialog = CDDDlgClickableImage::ConstructLayout5(DIALOG_AT, event.strTextKey.c_str(), pPicture,
                                                             DIALOG_TEXT_AT, false);
        if (!pDialog)
            continue;
        if (!event.strDialogIDKey.empty() && g_pLocalTextManager)
            pDialog->m_nDialogID = g_pLocalTextManager->GetTextIndex(event.strDialogIDKey.c_str());
        // The end picture opens straight away and the others wait for SpecificAction. The flag is
        // set here, after the dialog was made, so the next part cannot be prepared from a goal
        // whose end picture was never opened.
        if (event.bPartEnd)
        {
            NewDialog(pDialog);
            m_bSubCampaignEndShown = true;
        }
        else
            m_lstPendingEventDialogs.push_back(pDialog);
    }
}

void CDDModeWrld2::CreateButtons()
{
    CDDImageSet* pSet =
        m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), BUTTON_SET, 1, 3, nullptr, true);
    // Makes one button from the shared picture set, or returns null if the set or the sprite is
    // missing. A missing text template still gives a button, just without a label.
    auto make = [&](int32_t nID, const CPoint2i& at, const char* pTag) -> CDDRolloverCmdBtn*
    {
        CDDRolloverCmdBtn* pButton =
            pSet ? m_pScene->NewRolloverCmb(pSet, nID, at.x, at.y, -1, false, CPoint2i(2, 2)) : nullptr;
        if (!pButton)
            return nullptr;
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag))
        {
            CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nID, BUTTON_LABEL_AT, pButton->m_nDepth + 1);
            // The label takes the button's width, since centring works within the text block's own
            // width.
            pLabel->m_nWidth = pButton->m_nWidth;
            pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
            DLG_SetButtonLabels(pButton, pLabel, pLabel);
            pButton->SetRefPoint(BUTTON_LABEL_AT);
        }
        return pButton;
    };
    m_pResetButton = make(BUTTON_RESET, CPoint2i(785, 735), "LOCALTEXT_Yarv_TOURNAMENT_BUTTON_LABEL_RESET");
    m_pAttackButton = make(BUTTON_ATTACK, CPoint2i(565, 735), "LOCALTEXT_Yarv_TOURNAMENT_BUTTON_LABEL_ATTACK");
    m_pRestButton = make(BUTTON_REST, CPoint2i(675, 735), "LOCALTEXT_Yarv_TOURNAMENT_BUTTON_LABEL_REST");
    // The same rule as in PlayTurn, applied at the start for a campaign that is already won. Rest
    // also needs a player nation; an id of -1 means there is none.
    const bool bWon = m_pWorld && m_pWorld->IsSubCampaignGoalReached();
    if (m_pResetButton)
        m_pResetButton->SetVisible(bWon);
    if (m_pAttackButton)
        m_pAttackButton->SetVisible(false);
    if (m_pRestButton)
        m_pRestButton->SetVisible(!bWon && m_pCampaignData && m_pCampaignData->GetPlayerNationID() != -1);
}

void CDDModeWrld2::CreateShrineButtons()
{
    // The temple's and the spa's buttons wait, hidden, beside the capital's buildings.
    auto make = [&](int32_t nID, int32_t nSetID, const char* pFile, const CPoint2i& at) -> CDDRolloverCmdBtn*
    {
        const std::string path = GAME_GetEditionPath((std::string("images\\wrld2\\") + pFile).c_str());
        // Unlike the three command buttons, these two each have a picture set of their own, and
        // therefore separate set ids.
        CDDImageSet* pSet = m_pScene->NewImageSet(path.c_str(), nSetID, 1, 3, nullptr, true);
        CDDRolloverCmdBtn* pButton =
            pSet ? m_pScene->NewRolloverCmb(pSet, nID, at.x, at.y, -1, false, CPoint2i(0, 0)) : nullptr;
        if (pButton)
            pButton->SetVisible(false);
        return pButton;
    };
    m_pTempleButton = make(BUTTON_TEMPLE, TEMPLE_SET, "bexa_wrld_interface_temple_btn.BMP", CPoint2i(577, 11));
    m_pSpaButton = make(BUTTON_SPA, SPA_SET, "bexa_wrld_interface_spa_btn.BMP", CPoint2i(567, 76));
}

void CDDModeWrld2::ShowSubCampaignStartPicture()
{
    if (!m_pWorld)
        return;
    // Shows at most one picture: the first part in table order whose bit is set in the campaign's
    // flags and whose picture has not been shown yet.
    for (const SWorld2Part& part : WORLD2_Parts())
    {
        if (!(m_pWorld->SubCampaignFlags() & part.dwBit) || (m_pWorld->StartPicturesShown() & part.dwBit))
            continue;
        // Marked before the picture is loaded, so a part whose picture is missing is not tried
        // again.
        m_pWorld->StartPicturesShown() |= part.dwBit;
        // The first two characters of the table's path are skipped before the edition's folder is
        // applied, so an entry must have at least two. BuildLevelScreen treats the background path
        // the same way.
        std::string path = GAME_GetEditionPath(part.pStartPicture + 2);
        CDDImageSet* pSet = m_pScene->NewImageSet(path.c_str(), START_PICTURE_SET, 1, 1, nullptr, false);
        CDDSprite* pSprite = pSet ? m_pScene->NewSprite2(pSet, START_PICTURE_SPRITE, 0, 0, 32667) : nullptr;
        if (!pSprite)
            return;
        pSprite->SetTranslucent(true, true);
        pSprite->SetAlpha(1.0f);
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(m_pWorld->GetSubCampaignStartTextKey()))
            if (CTextBlock* pText = m_pScene->NewTextBlock(START_TEXT, pTemplate, CPoint2i(98, 610)))
            {
                // The caption runs from x 98 to 939 and lies one depth step above the picture at
                // 32667, so the picture does not cover it.
                pText->m_nWidth = 841;
                pText->m_nDepth = 32668;
            }
        return;
    }
}

void CDDModeWrld2::FadeOutStartPicture()
{
    CDDSprite* pSprite = m_pScene ? m_pScene->GetSprite(START_PICTURE_SPRITE) : nullptr;
    if (!pSprite)
        return;
    // Clamped at 0 so that the last step cannot go negative; the call after that finds alpha 0 and
    // hides the sprite, which ends its hold on clicks.
    if (pSprite->GetAlpha() > 0.0f && pSprite->GetAlpha() <= 1.0f)
        pSprite->SetAlpha(std::max(0.0f, pSprite->GetAlpha() - START_PICTURE_FADE));
    else
        pSprite->SetVisible(false);
    if (CTextBlock* pText = m_pScene->GetTextBlock(START_TEXT))
        pText->SetVisible(pSprite->IsVisible() && pSprite->GetAlpha() > 0.5f);
}

int32_t CDDModeWrld2::SpecificAction()
{
    AnimateIcon();
    FadeSprite();
    if (m_bStartPictureFading)
        FadeOutStartPicture();
    // Once a change is pending the end conditions are no longer tested, so the end is signalled
    // once. The signal may destroy m_pWorld, so nothing below may use it.
    if (m_pWorld && !IsModeChangePending())
    {
        // Tested before the victory: if the home castle is lost, m_bCampaignWon stays false even
        // when the last part's goal is reached.
        if (m_pWorld->IsHomeCastleLost())
            SignalModeChange(MODE_CMPGNEND);
        else if ((m_pWorld->SubCampaignFlags() & WORLD2_PART_4) && m_pWorld->IsSubCampaignGoalReached())
        {
            // Must be set before the signal, because BuildCampaignEndInfo copies it into the end
            // record during that call.
            m_bCampaignWon = true;
            SignalModeChange(MODE_CMPGNEND);
        }
    }
    if (!m_pDialog && !m_lstPendingEventDialogs.empty())
    {
        CDDDialog* pDialog = m_lstPendingEventDialogs.front();
        // Taken off the queue before it is opened, so Release does not delete a dialog that has
        // passed to NewDialog. One opens at a time, when no other dialog stands.
        m_lstPendingEventDialogs.erase(m_lstPendingEventDialogs.begin());
        NewDialog(pDialog);
    }
    return CDDMode::SpecificAction();
}

LRESULT CDDModeWrld2::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The map reacts to the button's release and not while a dialog is open; the message goes on
    // to the base class in either case.
    if (m_pScene && !m_pDialog && (nMessage == WM_LBUTTONUP || nMessage == WM_RBUTTONUP))
        ClickAt(DLG_PointOf(lParam), nMessage == WM_RBUTTONUP);
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeWrld2::ClickAt(const CPoint2i& point, bool bRight)
{
    CDDSprite* pStart = m_pScene->GetSprite(START_PICTURE_SPRITE);
    // The first click on a visible start picture starts its fade and does nothing else. The flag
    // is not reset here, so later clicks pass through even while the picture is still fading.
    if (pStart && pStart->IsVisible() && !m_bStartPictureFading)
    {
        m_bStartPictureFading = true;
        return;
    }
    CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
    // The coins are a picture of the gold: a click on the pile does nothing.
    if (std::find(m_lstGoldCoins.begin(), m_lstGoldCoins.end(), pHit) != m_lstGoldCoins.end())
        return;
    const int32_t nID = pHit ? pHit->m_nID : -1;
    // A command button's id counts only while the button is visible. Of the plain numbers below,
    // the header's wrappers tie 1250 to the farm, 1251 to the barracks and 1249 to the blacksmith.
    if (nID == BUTTON_REST && m_pRestButton && m_pRestButton->IsVisible())
        PlayTurn();
    else if (nID == BUTTON_ATTACK && m_pAttackButton && m_pAttackButton->IsVisible())
        AttackChosenTerritory();
    else if (nID == BUTTON_RESET && m_pResetButton && m_pResetButton->IsVisible())
        SignalModeChange(MODE_WRLD);
    else if (nID == 1248)
        ShowNinjaUpgrade(false);
    else if (nID == 1250 || nID == 1249 || nID == 1251 || nID == 1252)
        ShowBuildingUpgrade(nID);
    else if (nID == 1253)
        ShowCityHallUpgrade();
    else if (nID == 1380)
        ShowMerchantPanel(false);
    else if (const SWorld2Ware* pWare = WORLD2_FindWare(nID); pWare && m_pEconomy)
    {
        // A trade changes the gold, so the offer, the laid-out sprites and the totals are brought
        // up to date after it.
        m_pEconomy->Trade(pWare->eGood, bRight);
        ShowMerchantOffer(nID);
        LayoutListSprites();
        ShowPlayerTotals();
    }
    else if (std::find(m_lstNinjaIcons.begin(), m_lstNinjaIcons.end(), pHit) != m_lstNinjaIcons.end() && m_pEconomy)
    {
        // A click chooses a ninja; a right click on the chosen one sends him out for three months.
        if (bRight && nID == m_nSelectedNinjaID)
            m_pEconomy->AssignPersonToSlot(nID - NINJA_ICON_BASE, NINJA_MISSION_TURNS);
        // Set after the test above, so a right click on another ninja just chooses him and a
        // second one sends him. Icon 1083 stands for person 5 (1083 - 1078).
        m_nSelectedNinjaID = nID;
    }
    else if (nID > WORLD2_REGION_SPRITE_BASE && nID <= WORLD2_FLAG_SPRITE_BASE + WORLD2_TERRITORY_COUNT &&
             m_pCampaignData)
    {
        // Region and flag sprites are numbered by territory id from two bases, so territory 7 is
        // found from either. The flag base is tested first because flag ids lie above the region
        // base too; region ids must not pass the flag base.
        const int32_t nTerritory =
            nID > WORLD2_FLAG_SPRITE_BASE ? nID - WORLD2_FLAG_SPRITE_BASE : nID - WORLD2_REGION_SPRITE_BASE;
        // A click shows the territory, a right click its owner over all his land.
        if (const CTerritory* pTerritory = m_pCampaignData->GetTerritoryList().FindByID(nTerritory))
        {
            if (bRight)
                ShowNationInfo(m_pCampaignData->FindNation(pTerritory->m_nNationID));
            else
            {
                ShowTerritoryValues(*pTerritory);
                ChooseAttackTarget(nTerritory);
            }
        }
    }
    else if (pHit && pHit == m_pNationPanel)
        HideNationInfo();
    else if (pHit && pHit == m_pTerritoryPanel)
        m_bTerritoryPanelFadeIn = false; // a click on the territory panel lets it fade away
    // Comes after the action, so the labels are asked for once an upgrade has been carried out.
    if (pHit)
        ShowUpgradeLabels(nID);
}

// Prepares what the next mode receives and then lets the base class change modes. The record has
// to be handed over before that base call.
void CDDModeWrld2::SignalModeChange(int32_t nMode)
{
    // A second signal must stop here: the first may already have given away or deleted the
    // campaign.
    if (IsModeChangePending() || !m_bAcceptsModeChange)
        return;
    if (nMode == MODE_TCTC)
    {
        // The map decides its attacks itself: there is no engagement to set up, and the
        // preparation screen could neither use the campaign nor bring it back. The map stays.
        LOG_Message(200, "CDDModeWrld2: no battle to prepare, the map stays\n");
        return;
    }
    GAME_SetCursorStyle(2, true);
    // The next part is prepared when its goal is reached and the end picture has been opened;
    // otherwise MODE_WRLD goes on without a record from this method.
    if (nMode == MODE_WRLD && m_pWorld && m_pWorld->IsSubCampaignGoalReached() && m_bSubCampaignEndShown)
        BuildNextSubCampaignInfo();
    else if (nMode == MODE_MENU)
    {
        // The menu receives no campaign, so it is deleted here, after the two objects that refer
        // to it.
        m_pEconomy.reset();
        m_pWorld.reset();
        delete m_pCampaignData;
        m_pCampaignData = nullptr;
    }
    else if (nMode == MODE_CMPGNEND)
        BuildCampaignEndInfo();
    // The sub-campaign is over: the next campaign begun from the menus is the first map's, whose
    // record this screen cannot read.
    if (nMode == MODE_MENU || nMode == MODE_CMPGNEND)
        g_bFirstWorldMap = 1;
    if (g_pRenderer)
        g_pRenderer->ShowLoading(true);
    CDDMode::SignalModeChange(nMode);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

void CDDModeWrld2::BuildNextSubCampaignInfo()
{
    if (!m_pWorld)
        return;
    // Has to come before the world is dropped, since the step to the next part is made through it
    // on the campaign that the record then carries.
    m_pWorld->MoveToNextPart();
    auto* pNext = new CWorld2Info;
    // For this kind ApplyStartInfo prepares nothing anew, and Init plays a month as soon as the
    // screen stands.
    pNext->m_nType = INFO_NEXT_PART;
    pNext->m_pCampaign = m_pCampaignData;
    pNext->m_nValue2 = m_Info.m_nValue2;
    // The record carries the campaign on; the screen lets it go.
    m_pEconomy.reset();
    m_pWorld.reset();
    m_pCampaignData = nullptr;
    HandOver(pNext);
}

void CDDModeWrld2::BuildCampaignEndInfo()
{
    if (!m_pCampaignData)
        return;
    DisbandPendingArmies(*m_pCampaignData);
    // Without a world or a capital no record is made, and the campaign stays with this screen
    // until Release deletes it.
    if (!m_pWorld || !m_pWorld->GetCapital())
        return;
    auto* pEnd = new CCmpgnEndInfo;
    pEnd->m_pCampaignData = m_pCampaignData;
    pEnd->m_nGameKind = CCmpgnEndInfo::GAME_KIND_SUB_CAMPAIGN;
    pEnd->m_bVictory = m_bCampaignWon;
    m_pEconomy.reset();
    m_pWorld.reset();
    // Cleared and not deleted, because the end record now carries the campaign; otherwise Release
    // would free it under the next screen.
    m_pCampaignData = nullptr;
    HandOver(pEnd);
}

bool CDDModeWrld2::LoadCampaignFromSaveSlot(const char* pPath)
{
    // Clears the pointer without deleting, so the caller must have freed the old campaign already.
    // On failure it stays null.
    m_pCampaignData = nullptr;
    CCampaignDataList saved;
    if (!pPath || !saved.ReadFile(pPath) || saved.GetCount() == 0)
    {
        LOG_Message(75, "CDDModeWrld2: no campaign could be read from %s\n", pPath ? pPath : "(none)");
        return false;
    }
    CCampaignData* pFirst = *saved.begin();
    const int32_t nID = pFirst->GetCampaignID();
    // Taken out of the local list before that list is destroyed at the end of the method, since
    // the pointer is kept beyond it.
    saved.Remove(nID, false);
    m_pCampaignData = pFirst;
    return true;
}

void CDDModeWrld2::BuildLevelScreen(uint32_t dwPart)
{
    const SWorld2Part* pPart = WORLD2_FindPart(dwPart);
    if (!pPart || !m_pScene)
        return;
    // The cast relies on Init, which creates the scene as a CDDStaticScene.
    static_cast<CDDStaticScene*>(m_pScene)->NewBackground(GAME_GetEditionPath(pPart->pBackground + 2));
    for (const SWorld2MapEntry& entry : WORLD2_MapOfPart(dwPart))
    {
        CDDSprite* pRegion = m_pScene->GetSprite(WORLD2_REGION_SPRITE_BASE + entry.nTerritoryID);
        if (!pRegion)
            continue;
        pRegion->SetPosition(entry.ptPosition.x, entry.ptPosition.y, false);
        pRegion->SetVisible(true);
        if (CDDSprite* pFlag = m_pScene->GetSprite(WORLD2_FLAG_SPRITE_BASE + entry.nTerritoryID))
        {
            // The flag stands 50 to the right of its region's position and 20 above it: a region
            // at (300, 200) has its flag at (350, 180).
            pFlag->SetPosition(entry.ptPosition.x + 50, entry.ptPosition.y - 20, false);
            SetTerritoryFlag(entry.nTerritoryID);
        }
    }
}
