/*
 * Takes over a finished battle's record and runs the parts of the results screen that do not
 * depend on the edition. The constructor moves the record's contents into m_AfbtInfo. From then on
 * the campaign pointer is either freed by Release or set to null when SignalModeChange passes it
 * to the next mode, so it has one owner at a time. Sprites belong to the scene; the sprite lists
 * only name them, and ShowTab changes sides by showing and hiding whole lists. A mouse press notes
 * the dragged medal or the pressed tab here, and the derived screen acts on the release.
 */
#include "afterbattle/DDModeAfbt.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/MissionInfo.h"
#include "campaign/TournamentInfo.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiSetupArmy.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
const char* const AFBT_START_LIST = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";
constexpr int32_t SOUND_VICTORY = 47;
constexpr int32_t SOUND_DEFEAT = 48;
constexpr int32_t MUSIC_VOLUME = 10000;
constexpr int32_t MUSIC_PAN = 10000;
constexpr DWORD MUSIC_FLAGS = 1;
constexpr int32_t TOTALS_ROW_STEP = 15;
constexpr int32_t TOTALS_COLUMN_X = 190;
// The second army of a side stands 95 pixels below the first.
constexpr int32_t SECOND_ARMY_Y = 95;
constexpr int32_t TEXT_OWN_TOTALS = 7;
constexpr int32_t TEXT_ALLY_TOTALS = 17;
constexpr int32_t TEXT_ENEMY_TOTALS = 32;
constexpr int32_t STATUS_ICON_DEPTH = 300;
// The person card opened on a general of the results.
const char* const CARD_BACKGROUND = "images\\cmn\\dlgPersonalInfo_bkgnd.bmp";
const CPoint2i CARD_AT(213, 171);
constexpr int32_t CARD_CIVILIZATION = 1;

// Starts again from begin() after each removal, so no iterator has to survive a change of the
// list.
void EmptyList(CDDSpriteList& list)
{
    while (!list.IsEmpty())
        list.Remove(*list.begin());
}

// Pads to five places: 42 becomes three spaces and the two digits. Longer numbers keep all their
// digits, so 123456 takes six places. The longest int32_t, -2147483648, has 11 characters and fits
// the buffer with its terminating zero.
std::u16string FormatNumber(int32_t nValue)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%5d", nValue);
    // Widening character by character is enough here, since "%5d" yields only blanks, digits and a
    // minus sign.
    return std::u16string(text, text + std::char_traits<char>::length(text));
}
} // namespace

// Takes ownership of pRecord, which may be null, and deletes it together with its payload.
CDDModeAfbt::CDDModeAfbt(CDDInterModeData* pRecord)
{
    LOG_Message(100, "CDDModeAfbt::CDDModeAfbt()\n");
    SetModeType(MODE_AFBT);
    CDDInterModeDataObj* pPayload = pRecord ? pRecord->TakeData() : nullptr;
    // The cast gives null both for a missing payload and for one of another type. Either way the
    // screen goes on with the default m_AfbtInfo and only logs the fact.
    if (auto* pInfo = dynamic_cast<CAfbtInfo*>(pPayload))
    {
        // The division results, the campaign data and the persons the record owns are the screen's
        // from now on; the divisions themselves went with the battle.
        m_AfbtInfo.SetEqualTo(*pInfo);
        // The payload is deleted below, so it has to let go of everything m_AfbtInfo has taken
        // over first; otherwise the screen would be left with pointers to freed records.
        pInfo->ReleaseMovedRecords();
        pInfo->m_OwnResults.m_pCommander = nullptr;
        m_AfbtInfo.ForgetDivisions();
    }
    else
        LOG_Message(100, "CDDModeAfbt: the hand-over holds no after-battle record\n");
    delete pPayload;
    delete pRecord;
    // A network battle keeps no campaign of its own: its results stand on the start list's first.
    // A quick battle may have none: the screen then skips every campaign step.
    const bool bNetwork = m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK;
    // A start list that does not load leaves the pointer null, and the test below then skips the
    // campaign steps just as for a quick battle.
    if (bNetwork && !m_AfbtInfo.m_pCampaignData)
        m_AfbtInfo.m_pCampaignData = LoadStartListCampaign(NETWORK_RESULTS_CAMPAIGN);
    if (CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData)
    {
        if (!bNetwork)
            pCampaign->m_bLastBattleLocalArmyOnField = m_AfbtInfo.m_bVictory != 0;
        // The items the fallen leave behind are looked for among the campaign's.
        if (const CSpecialItemList* pItems = pCampaign->GetSpecialItems())
            m_CampaignItems = *pItems;
    }
    // Stands outside the campaign test, so it also runs without a campaign, and comes after the
    // network campaign has been put in place.
    CountVictoriesAndDefeats();
}

// Reads the list into a local object and takes the one campaign out of it. Null means that the
// file did not read or does not hold the id.
CCampaignData* CDDModeAfbt::LoadStartListCampaign(int32_t nCampaignID)
{
    CIntSet wanted;
    wanted.insert(nCampaignID);
    CCampaignDataList list;
    if (!list.ReadFile(GAME_GetEditionPath(AFBT_START_LIST), &wanted))
        return nullptr;
    CCampaignData* pCampaign = list.Find(nCampaignID);
    // The local list is destroyed on return. The campaign is taken out of it first, so that it
    // outlives the list and passes to the caller.
    if (pCampaign)
        list.Remove(nCampaignID, false);
    return pCampaign;
}

// The derived part is already gone at this point, so the call names the class outright. A second
// Release does no harm, because the first leaves null pointers and empty lists behind.
CDDModeAfbt::~CDDModeAfbt()
{
    // The editions' destructors have released; a base without them still frees what it holds.
    CDDModeAfbt::Release();
}

// Moves the campaign into the next mode's record before the base class handles the change. A
// campaign that is not moved stays in m_AfbtInfo and is freed by Release.
void CDDModeAfbt::SignalModeChange(int32_t nMode)
{
    if (m_bAcceptsModeChange && nMode == MODE_TOURNAMENT && m_AfbtInfo.m_pCampaignData)
    {
        // The tournament takes its campaign back with the battle's game kind.
        auto* pTournament = new CTournamentInfo;
        pTournament->m_pCampaignData = m_AfbtInfo.m_pCampaignData;
        pTournament->m_nGameKind = m_AfbtInfo.m_nGameType;
        // Without this Release would delete the campaign that the tournament now holds.
        m_AfbtInfo.m_pCampaignData = nullptr;
        HandOver(pTournament);
    }
    // The game type is tested as well as the mode: a battle of another type that leaves for the
    // mission mode does not hand its campaign on here.
    if (m_bAcceptsModeChange && nMode == MODE_MISSION && m_AfbtInfo.m_pCampaignData &&
        m_AfbtInfo.m_nGameType == GAME_TYPE_MISSION)
        HandMissionSeriesOn();
    CDDMode::SignalModeChange(nMode);
}

// Needs a campaign, which the caller has checked. The outcome is entered while m_AfbtInfo still
// holds the pointer; after that the pointer moves to the mission record and is cleared here.
void CDDModeAfbt::HandMissionSeriesOn()
{
    // The mission fought becomes the series' previous one, with its outcome; the briefing takes
    // the campaign on towards the next mission.
    m_AfbtInfo.m_pCampaignData->EndMissionBattle(m_AfbtInfo.m_bVictory != 0);
    auto* pMission = new CMissionInfo;
    pMission->m_pCampaignData = m_AfbtInfo.m_pCampaignData;
    pMission->m_nGameType = GAME_TYPE_MISSION;
    m_AfbtInfo.m_pCampaignData = nullptr;
    HandOver(pMission);
}

// May run more than once, since a derived Release and the base destructor both end up here. The
// scene goes first, and every pointer to one of its sprites is cleared after it.
void CDDModeAfbt::Release()
{
    delete m_pScene;
    m_pScene = nullptr;
    m_pOKButton = nullptr;
    m_pCurrentTabButton = nullptr;
    for (CDDCmdBtn*& pButton : m_apTabButtons)
        pButton = nullptr;
    // The lists only name sprites of the scene, which is gone.
    for (CDDSpriteList& list : m_aSpriteLists)
        EmptyList(list);
    for (auto& side : m_aDivisionPanelSprites)
        for (CDDSpriteList& list : side)
            EmptyList(list);
    // Frees every sound the shared manager holds, not just the result music.
    if (g_pSoundManager)
        g_pSoundManager->FreeAllSounds();
    // The battle's captains and the persons of a battle without campaign go with the record; the
    // campaign is freed here unless it was handed on.
    delete m_AfbtInfo.m_pCampaignData;
    m_AfbtInfo.m_pCampaignData = nullptr;
}

// Keys do nothing unless an edition overrides this; the message still goes on to the base mode.
void CDDModeAfbt::HandleKey(HWND, UINT, WPARAM, LPARAM) {}

// GetPortraitPerson can return null for a portrait, and such a call is ignored. The network test
// covers the own generals too, so this version opens no card at all in a network game.
void CDDModeAfbt::OpenGeneralInfo(CPerson* pPerson)
{
    // The opponent's persons are not the player's to look at in a network game.
    if (!pPerson || m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK)
        return;
    // The card only shows: nothing is recruited from the field of battle.
    CDDDlgPersonnelInfo::SOptions options;
    options.pCampaign = m_AfbtInfo.m_pCampaignData;
    options.nCivilization = CARD_CIVILIZATION;
    options.bShowFamilyIcon = true;
    NewDialog(new CDDDlgPersonnelInfo(GAME_GetEditionPath(CARD_BACKGROUND), CARD_AT, pPerson, options));
}

// Works from the own army's score alone, together with the edition's flags. The result stays in
// m_nRewardCount, so this has to run before anything that reads the count.
void CDDModeAfbt::ComputeRewardButtonCount()
{
    m_nRewardCount = CAfbtRules::ComputeRewardCount(m_AfbtInfo.m_OwnResults.m_nScore, g_dwEditionFlags);
}

void CDDModeAfbt::PlayResultMusic()
{
    if (!g_pSoundManager)
        return;
    // Clears what is still loaded before the result track is added, so the track does not play
    // over older sounds.
    g_pSoundManager->FreeAllSounds();
    const bool bVictory = m_AfbtInfo.m_bVictory == 1;
    const std::string path = GAME_GetEditionPath(bVictory ? "sound\\bttl\\music\\bttl_bkgnd_trackAfbtVictory.wav"
                                                          : "sound\\bttl\\music\\bttl_bkgnd_trackAfbtLost.wav");
    const int32_t nId = bVictory ? SOUND_VICTORY : SOUND_DEFEAT;
    // A track that does not load is simply not played; the screen works without music.
    if (g_pSoundManager->NewSound(path.c_str(), nId))
        g_pSoundManager->Play(nId, MUSIC_FLAGS, MUSIC_VOLUME, MUSIC_PAN, CPoint2i(0, 0));
}

// Tab numbers start at 2, so the array index is the tab number less 2: TAB_ENEMY, 4, is entry 2.
// Null comes back for an absent ally or second enemy and for any other number, such as the -1 that
// m_nPressedTab holds when no tab is pressed. Callers rely on that instead of checking the range.
CDDCmdBtn* CDDModeAfbt::GetTabButton(int32_t nTab) const
{
    switch (nTab)
    {
    case TAB_OWN:
        return m_apTabButtons[0];
    case TAB_ALLY:
        return m_bAllyPresent ? m_apTabButtons[1] : nullptr;
    case TAB_ENEMY:
        return m_apTabButtons[2];
    case TAB_SECOND_ENEMY:
        return m_bSecondEnemyPresent ? m_apTabButtons[3] : nullptr;
    default:
        return nullptr;
    }
}

// Unlike AddText, this still shows something when the template is missing: it falls back to a
// plain block in the number font.
void CDDModeAfbt::AddNumber(int32_t nID, int32_t nValue, const CPoint2i& point)
{
    if (!m_pScene)
        return;
    const CTextBlock* pTemplate =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(TEXT_TOTAL_TEMPLATE) : nullptr;
    CTextBlock* pBlock = pTemplate ? m_pScene->NewTextBlock(nID, pTemplate, point)
                                   : m_pScene->NewTextBlockFromText(nID, FONT_NUMBERS, u"", point);
    if (!pBlock)
        return;
    pBlock->SetText(FormatNumber(nValue));
    // Set after the block is made, because a block copied from the template brings the template's
    // font along.
    pBlock->m_nFontID = FONT_NUMBERS;
}

CTextBlock* CDDModeAfbt::AddText(int32_t nID, int32_t nTextIndex, const CPoint2i& point)
{
    const CTextBlock* pTemplate = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nTextIndex) : nullptr;
    return m_pScene && pTemplate ? m_pScene->NewTextBlock(nID, pTemplate, point) : nullptr;
}

// Places four numbers 15 pixels apart under the ids first, +1, +2 and +4; +3 is left out. The own
// side starts at id 7 and so uses 7, 8, 9 and 11. With point.y at 89 the rows stand at 89, 104,
// 119 and 134.
void CDDModeAfbt::ShowArmyTotals(const CBattleResultsArmy& results, int32_t nFirstID, const CPoint2i& point)
{
    const int32_t x = point.x + GetPanelSpacing().x + TOTALS_COLUMN_X;
    // The army's size, its killed, its lost, (a free row), its merit.
    AddNumber(nFirstID, results.m_nKilled + results.m_nLost + results.m_nSurvivors, CPoint2i(x, point.y));
    AddNumber(nFirstID + 1, results.m_nKilled, CPoint2i(x, point.y + TOTALS_ROW_STEP));
    AddNumber(nFirstID + 2, results.m_nLost, CPoint2i(x, point.y + 2 * TOTALS_ROW_STEP));
    AddNumber(nFirstID + 4, results.m_nScore, CPoint2i(x, point.y + 3 * TOTALS_ROW_STEP));
}

void CDDModeAfbt::BuildOwnTotals(const CPoint2i& point)
{
    ShowArmyTotals(m_AfbtInfo.m_OwnResults, TEXT_OWN_TOTALS, point);
}

// Takes the same point as the own totals and moves down by itself: a point with y 89 puts the
// ally's first row at 184.
void CDDModeAfbt::BuildAllyTotals(const CPoint2i& point)
{
    if (m_bAllyPresent)
        ShowArmyTotals(m_AfbtInfo.m_aAllyResults[0], TEXT_ALLY_TOTALS, CPoint2i(point.x, point.y + SECOND_ARMY_Y));
}

// Slot 0 uses the ids from 32 at the point itself, slot 1 the ids from 37 and 95 pixels lower. Any
// other slot is ignored, which keeps the array access in range.
void CDDModeAfbt::BuildEnemyTotals(int32_t nSlot, const CPoint2i& point)
{
    if (nSlot < 0 || nSlot > 1)
        return;
    ShowArmyTotals(m_AfbtInfo.m_aEnemyResults[nSlot], TEXT_ENEMY_TOTALS + 5 * nSlot,
                   CPoint2i(point.x, point.y + SECOND_ARMY_Y * nSlot));
}

// nList is not checked here; it must be one of the LIST_ constants, below SPRITE_LISTS.
void CDDModeAfbt::ShowSpriteList(int32_t nList, bool bShow)
{
    for (CDDSprite* pSprite : m_aSpriteLists[nList])
        pSprite->SetVisible(bShow);
}

void CDDModeAfbt::ShowAllyArmyPanel(bool bShow)
{
    if (m_bAllyPresent)
        ShowSpriteList(LIST_ALLY_SIDE, bShow);
}

void CDDModeAfbt::ShowEnemy2ArmyPanel(bool bShow)
{
    if (m_bSecondEnemyPresent)
        ShowSpriteList(LIST_SECOND_ENEMY_SIDE, bShow);
}

// A medal that has been given has left LIST_REWARDS, so returning to the own tab does not bring it
// back.
void CDDModeAfbt::ShowRewardButtons(bool bShow)
{
    ShowSpriteList(LIST_REWARDS, bShow);
    if (CTextBlock* pText = m_pScene ? m_pScene->GetTextBlock(TEXT_REWARDS) : nullptr)
        pText->SetVisible(bShow);
}

void CDDModeAfbt::ShowDivisionPanel(int32_t nSide, bool bShow, int32_t k)
{
    if (nSide < 0 || nSide >= SIDES || k < 0 || k >= PORTRAITS_PER_SIDE || !m_pScene)
        return;
    for (CDDSprite* pSprite : m_aDivisionPanelSprites[nSide][k])
        pSprite->SetVisible(bShow);
    // The panel's texts are kept as ids and looked up each time; an id the scene does not know is
    // passed over.
    for (int32_t nID : m_aDivisionPanelTexts[nSide][k])
        if (CTextBlock* pText = m_pScene->GetTextBlock(nID))
            pText->SetVisible(bShow);
    // Hiding any panel sets the side's current one to -1, whichever was showing. To change from
    // panel 2 to panel 4, hide 2 first and then show 4; the other way round the side would count
    // as having none.
    m_anCurrentPanel[nSide] = bShow ? k : -1;
}

void CDDModeAfbt::ShowAllyDivisionPage(bool bShow, int32_t k)
{
    if (m_bAllyPresent)
        ShowDivisionPanel(1, bShow, k);
}

void CDDModeAfbt::ShowEnemy2DivisionPage(bool bShow, int32_t k)
{
    if (m_bSecondEnemyPresent)
        ShowDivisionPanel(3, bShow, k);
}

void CDDModeAfbt::ShowRewardItemPanel(bool bShow)
{
    ShowSpriteList(LIST_ITEMS, bShow);
    if (CTextBlock* pText = m_pScene ? m_pScene->GetTextBlock(TEXT_ITEMS) : nullptr)
        pText->SetVisible(bShow);
}

// The file is opened only for a network battle and read only if it opens. Callers use the profile
// only when this returns true.
bool CDDModeAfbt::LoadMultiSetupArmy(CMultiSetupArmy& profile) const
{
    if (m_AfbtInfo.m_nGameType != GAME_TYPE_NETWORK)
        return false;
    CFileStream stream;
    return FILE_OpenFile(stream, CMultiSetupArmy::FILE_ID, "rb") && profile.Read(stream);
}

// Looks up the commanders' nations and leaves the choice of items to the rules. A commander who is
// absent or not found is passed as nation -1.
CSpecialItemList CDDModeAfbt::CollectEnemySideItems() const
{
    const CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    if (!pCampaign)
        return {};
    const CPerson* pFirst = m_AfbtInfo.m_aEnemyPersons[0].FindByID(m_AfbtInfo.m_aEnemyCommanderIDs[0]);
    const CPerson* pSecond =
        m_bSecondEnemyPresent ? m_AfbtInfo.m_aEnemyPersons[1].FindByID(m_AfbtInfo.m_aEnemyCommanderIDs[1]) : nullptr;
    return CAfbtRules::CollectSideItems(m_CampaignItems, pCampaign->GetPersonList(),
                                        pFirst ? pFirst->GetNationID() : -1, pSecond ? pSecond->GetNationID() : -1);
}

CSpecialItemList CDDModeAfbt::CollectOwnSideItems() const
{
    const CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    if (!pCampaign)
        return {};
    const CPerson* pFirst = m_AfbtInfo.m_OwnPersons.FindByID(m_AfbtInfo.m_nOwnCommanderID);
    const CPerson* pSecond =
        m_bAllyPresent ? m_AfbtInfo.m_aAllyPersons[0].FindByID(m_AfbtInfo.m_aAllyCommanderIDs[0]) : nullptr;
    return CAfbtRules::CollectSideItems(m_CampaignItems, pCampaign->GetPersonList(),
                                        pFirst ? pFirst->GetNationID() : -1, pSecond ? pSecond->GetNationID() : -1);
}

// Goes through all portrait ids from 13 to 112 and picks those whose m_nUserData1 is the person's
// id. The icon's id keeps the portrait's distance from 13: with nFirstID 200, portrait 38 gets
// icon 225.
void CDDModeAfbt::AddPortraitStatusIcons(CPerson* pPerson, int32_t nImageSetID, int32_t nFirstID, int32_t)
{
    if (!pPerson || !m_pScene)
        return;
    CDDImageSet* pSet = m_pScene->GetImageSet(nImageSetID);
    for (int32_t nPortrait = SPRITE_FIRST_PORTRAIT; nPortrait <= SPRITE_LAST_PORTRAIT; ++nPortrait)
    {
        CDDSprite* pPortrait = m_pScene->GetSprite(nPortrait);
        if (!pPortrait || pPortrait->m_nUserData1 != pPerson->m_nID || !pSet)
            continue;
        const int32_t nID = nFirstID + (nPortrait - SPRITE_FIRST_PORTRAIT);
        // The icon is already there, so a repeated call does not add a second one to the portrait.
        if (m_pScene->GetSprite(nID))
            continue;
        if (CDDSprite* pIcon = m_pScene->NewSlaveSprite2(pPortrait, pSet, nID, 1, 1, STATUS_ICON_DEPTH))
        {
            pIcon->SetCellColumn(pSet->GetColumns() - 1);
            m_aSpriteLists[LIST_ENEMY_SIDE].Add(pIcon);
        }
    }
}

// Reads side and division back out of the sprite id. Sprite 70 gives index 57; 57 / 25 is 2, the
// first enemy, and 57 % 25 is division 7. Ids outside the 100 portraits give null, as does a
// division whose general is not found.
CPerson* CDDModeAfbt::GetPortraitPerson(const CDDSprite& portrait) const
{
    const int32_t nIndex = portrait.m_nID - SPRITE_FIRST_PORTRAIT;
    if (nIndex < 0 || nIndex >= SIDES * PORTRAITS_PER_SIDE)
        return nullptr;
    const int32_t d = nIndex % PORTRAITS_PER_SIDE;
    switch (nIndex / PORTRAITS_PER_SIDE)
    {
    case 0:
        return m_AfbtInfo.m_OwnPersons.FindByID(m_AfbtInfo.m_aOwnDivGeneralIDs[d]);
    case 1:
        return m_AfbtInfo.m_aAllyPersons[0].FindByID(m_AfbtInfo.m_aAllyDivGeneralIDs[0][d]);
    case 2:
        return m_AfbtInfo.m_aEnemyPersons[0].FindByID(m_AfbtInfo.m_aEnemyDivGeneralIDs[0][d]);
    default:
        return m_AfbtInfo.m_aEnemyPersons[1].FindByID(m_AfbtInfo.m_aEnemyDivGeneralIDs[1][d]);
    }
}

// Touches only the given tab, so a change of tabs takes two calls: hide the old one, then show the
// new one. The medals and the won items go with the own side. An unknown tab number does nothing.
void CDDModeAfbt::ShowTab(int32_t nTab, bool bShow)
{
    switch (nTab)
    {
    case TAB_OWN:
        ShowOwnSidePanel(bShow);
        ShowOwnArmyPanel(bShow);
        ShowRewardButtons(bShow);
        ShowRewardItemPanel(bShow);
        break;
    case TAB_ALLY:
        ShowOwnSidePanel2(bShow);
        ShowAllyArmyPanel(bShow);
        break;
    case TAB_ENEMY:
        ShowEnemySidePanel(bShow);
        ShowEnemyArmyPanel(bShow);
        break;
    case TAB_SECOND_ENEMY:
        ShowEnemySidePanel2(bShow);
        ShowEnemy2ArmyPanel(bShow);
        break;
    default:
        break;
    }
}

// Also ends the drag: after it m_nDraggedRewardID is -1 whether or not a medal was found, so later
// mouse moves and releases leave the medals alone.
void CDDModeAfbt::ReturnDraggedReward()
{
    if (CDDSprite* pMedal = m_aSpriteLists[LIST_REWARDS].FindById(m_nDraggedRewardID))
    {
        pMedal->MoveTo(m_ptRewardDragStart, false);
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(pMedal))
            pButton->SetActive(false);
    }
    m_nDraggedRewardID = -1;
}

// Only notes what was pressed. The side shown does not change until the button is released, when
// the derived screen reads m_nPressedTab and the active state of the OK button.
void CDDModeAfbt::HandleLeftButtonDown(const CPoint2i& point)
{
    if (!m_pScene)
        return;
    if (!m_aSpriteLists[LIST_REWARDS].IsEmpty())
    {
        CDDSprite* pTop = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
        if (pTop && pTop->m_nID >= SPRITE_FIRST_REWARD && pTop->m_nID <= SPRITE_LAST_REWARD)
        {
            m_nDraggedRewardID = pTop->m_nID;
            if (auto* pButton = dynamic_cast<CDDCmdBtn*>(pTop))
                pButton->SetActive(true);
            // Kept so that ReturnDraggedReward can put the medal back after a drop that gives it
            // to nobody.
            m_ptRewardDragStart = pTop->GetPosition();
        }
    }
    m_nPressedTab = -1;
    for (int32_t nTab = TAB_OWN; nTab <= TAB_SECOND_ENEMY; ++nTab)
    {
        CDDCmdBtn* pTab = GetTabButton(nTab);
        if (pTab && pTab->ContainsPoint(point, true, false, false))
        {
            // All tabs are switched off before the pressed one is switched on, so that just one of
            // them looks pressed.
            for (int32_t nOther = TAB_OWN; nOther <= TAB_SECOND_ENEMY; ++nOther)
                if (CDDCmdBtn* pOther = GetTabButton(nOther))
                    pOther->SetActive(false);
            pTab->SetActive(true);
            m_nPressedTab = nTab;
        }
    }
    // A press elsewhere switches the button off, so a later release over it does not count as a
    // click.
    if (m_pOKButton)
        m_pOKButton->SetActive(m_pOKButton->ContainsPoint(point, true, false, false));
}

LRESULT CDDModeAfbt::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeAfbt::HandleMessage\n");
    const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    switch (nMessage)
    {
    case WM_MOUSEMOVE:
        // Without a drag the id is -1, no medal is found and nothing moves.
        if (CDDSprite* pMedal = m_aSpriteLists[LIST_REWARDS].FindById(m_nDraggedRewardID))
            pMedal->MoveTo(point, true);
        break;
    case WM_KEYDOWN:
    // Both messages arrive here for a typed character, so an override of HandleKey has to look at
    // nMessage to avoid acting twice.
    case WM_CHAR:
        HandleKey(hWnd, nMessage, wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        HandleLeftButtonDown(point);
        break;
    default:
        break;
    }
    // The base mode gets every message, including those handled above.
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}
