// The army set-up of the preparation screen and its strip of generals: the battle's persons from
// the lords' world armies, the player's lord and his subordinates in the general records, their
// portraits along the top of the screen (11 a page), the four sort orders and the page arrows.
#include "preparation/DDModeTctcBexa.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int32_t PORTRAIT_WIDTH = 80;
constexpr int32_t STRIP_STEP = 5;
constexpr int32_t STRIP_FIRST_X = 44;
// This offset is for the places after the first, which stand at 85 * place + 46: place 1 is at x
// 131 and place 10 at 896. Place 0 has its own x of 44, so the first gap is 7 pixels wide and the
// later ones 5.
constexpr int32_t STRIP_NEXT_X = 46;
constexpr int32_t STRIP_Y = 17;
constexpr int32_t STRIP_DEPTH = 200;
constexpr int32_t NAME_FONT = 30;
// Where every opener places the general-info pop-up, and the person card.
const CPoint2i GENERAL_INFO_AT(162, 88);
const CPoint2i PERSON_CARD_AT(213, 171);
constexpr const char* PERSON_CARD_BACKGROUND = "images\\cmn\\dlgPersonalInfo_bkgnd.bmp";
constexpr int32_t PERSON_CARD_CIVILIZATION = 1;
constexpr int32_t STRIP_SET_NEXT_PAGE = 2135;
constexpr int32_t STRIP_SET_PREVIOUS_PAGE = 2136;
// A sort button's label is a little wider than the button, centred under it.
constexpr int32_t SORT_LABEL_OVERHANG = 10;
// This path also serves the small portraits: LoadPortraitImages puts "Tiny" before its extension,
// so both pictures must exist for the fallback to work.
constexpr const char* DEFAULT_PORTRAIT = "images\\cmn\\portraits\\cmn_icon_Portrait0.bmp";

// One sort button of the strip with its label and tip. CreatePageAndSortButtons stores nOrder in
// the sprite's m_nUserData1, and ClickSortButton hands it from there to SortGeneralList, so the
// codes must match the cases of that switch.
struct SSortButton
{
    int32_t nSprite;
    int32_t nImageSet;
    const char* pFile;
    CPoint2i at;
    int32_t nTextID;
    const char* pTag;
    int32_t nOrder;
    const char* pTip;
};
const SSortButton SORT_BUTTONS[] = {
    {CDDModeTctcBexa::SPRITE_SORT_BRAVERY,
     2160,
     "images\\tctc\\tctc_icon_bravery.bmp",
     {606, 150},
     37,
     "LOCALTEXT_STD_TCTC_BUTTON_LABEL_SORT_BY_BRAVERY",
     2,
     "LOCALTEXT_STD_TOOLTIP_TCTC_SORTING_BTN_BRAVERY"},
    {CDDModeTctcBexa::SPRITE_SORT_CAVALRY,
     2161,
     "images\\tctc\\tctc_icon_cavalry.bmp",
     {740, 150},
     36,
     "LOCALTEXT_STD_TCTC_BUTTON_LABEL_SORT_BY_CAVALRY",
     0,
     "LOCALTEXT_STD_TOOLTIP_TCTC_SORTING_BTN_CAVALRY"},
    {CDDModeTctcBexa::SPRITE_SORT_INFANTRY,
     2162,
     "images\\tctc\\tctc_icon_infantry.bmp",
     {673, 150},
     38,
     "LOCALTEXT_STD_TCTC_BUTTON_LABEL_SORT_BY_INFANTRY",
     3,
     "LOCALTEXT_STD_TOOLTIP_TCTC_SORTING_BTN_INFANTRY"},
};

// The picture beside the portrait with that size word ("<base>Tiny.bmp").
std::string SizedPortraitPath(const std::string& path, const char* pSize)
{
    // The size word goes in before the last dot, so "a\\b.bmp" with "Tiny" gives "a\\bTiny.bmp". A
    // path without a dot gets the word at its end.
    const size_t nDot = path.rfind('.');
    return nDot == std::string::npos ? path + pSize : path.substr(0, nDot) + pSize + path.substr(nDot);
}

} // namespace

// The steps build on each other: the persons must be in m_lstGenerals before the own army's lord
// can be looked up there, and m_nOwnArmy must be set before the records and the default formation
// are chosen by it.
void CDDModeTctcBexa::LoadArmySetup()
{
    m_lstGenerals.Clear(false);
    if (m_TctcInfo.m_pCampaignData && m_TctcInfo.m_nGameType != GAME_TYPE_NETWORK)
    {
        // Without the world armies the set-up ends here, and the own army, the general records and
        // the formations are left as they were.
        if (!LoadWorldArmyPersons())
            return;
    }
    else if (m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK && m_TctcInfo.m_nPersonListFileID != -1)
        LoadNetworkPersons();
    else
        LOG_Message(100, "CDDModeTctcBexa: a battle without a campaign brings no persons to this screen\n");
    m_nOwnArmy = FindOwnArmy();
    for (int32_t j = 0; j < SLOT_COUNT; ++j)
        m_aDivisionSlots[j].m_nIndex = j;
    CollectGeneralRecords();
    LoadFormations();
    m_nProfileNumber = 1;
    if (m_pBattlefield)
        m_pBattlefield->SetMapID(m_TctcInfo.m_nBattleMapID);
    // A castle's or a siege's formation is the map's: the player's own formations are not offered.
    if (!IsFormationLocked())
        LoadCustomFormations();
}

// Gathers the officers of each lord's world army into m_lstGenerals and keeps the armies' unit
// groups for the battle set-up. A false return can come after an earlier army has already added
// its officers.
bool CDDModeTctcBexa::LoadWorldArmyPersons()
{
    const CWorldArmyList& armies = m_TctcInfo.m_pCampaignData->m_WorldArmyList;
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        // An id of -1 marks an army without a lord; it brings no officers, and its unit groups
        // stay untouched.
        if (m_TctcInfo.m_aLordID[i] == -1)
            continue;
        CWorldArmy* pArmy = armies.FindByCommander(m_TctcInfo.m_aLordID[i]);
        // A lord who commands no world army gets the first one of the campaign's list, so the
        // failure below is left for an empty list.
        if (!pArmy && armies.GetCount() > 0)
            pArmy = *armies.begin();
        if (!pArmy)
        {
            LOG_Message(100, "CDDModeTctcBexa: the campaign has no world army for lord %d\n", m_TctcInfo.m_aLordID[i]);
            return false;
        }
        // Both lords may end up with the same world army through the fallback above; the test by
        // id keeps each officer in the list once.
        for (CPerson* pPerson : pArmy->m_Officers)
            if (pPerson && !m_lstGenerals.FindByID(pPerson->GetID()))
                m_lstGenerals.Add(pPerson);
        // FillBattleArmyInfo and FillBattleInfoFormations pass these groups on to the battle.
        m_aUnitGroupInfo[i] = pArmy->m_UnitGroupInfo;
    }
    return true;
}

// Fills the general records from m_lstGenerals: the lord in record 0, his subordinates from record
// 1 on without gaps. Other code relies on both: the sorting leaves record 0 alone, and
// ShowNextPage takes an empty record as the end of the strip.
void CDDModeTctcBexa::CollectGeneralRecords()
{
    // The old persons are dropped before the lord is looked up, so a missing lord leaves an empty
    // strip and a count of 0, not the generals of an earlier set-up.
    for (CGeneralEntry& entry : m_aGeneralEntries)
        entry.m_pPerson = nullptr;
    m_nGeneralCount = 0;
    CPerson* pLord = FindGeneral(m_TctcInfo.m_aLordID[m_nOwnArmy]);
    if (!pLord)
        return;
    m_aGeneralEntries[0].m_pPerson = pLord;
    CPersonList subordinates;
    m_lstGenerals.CollectTopFollowers(pLord->GetID(), SUBORDINATE_LIMIT, &subordinates);
    // The count includes the lord: 12 subordinates make 13, which is more than one page of 11 and
    // keeps the page arrows undimmed.
    m_nGeneralCount = subordinates.GetCount() + 1;
    // This is the same order as sort code 3, the infantry button, which is the one drawn pressed
    // when the screen opens.
    if (m_pLayout->bStrongestFirst)
        subordinates.SortByOwnUnitStrength(true);
    int32_t k = 1;
    for (CPerson* pPerson : subordinates)
        if (k < ROSTER_SIZE)
            m_aGeneralEntries[k++].m_pPerson = pPerson;
    // The records still point to these persons, so the list lets go of them without deleting them.
    subordinates.Clear(false);
}

void CDDModeTctcBexa::LoadFormations()
{
    CFileStream stream;
    // A file that does not open is not read. Either failure is only logged, and the screen goes on
    // with whatever the set holds.
    if (!FILE_OpenFile(stream, FILE_DEFAULT_FORMATIONS, "rb") || !m_FormationSet.Read(stream))
        LOG_Message(100, "CDDModeTctcBexa: the default formation set does not read\n");
    // This must be read before LoadArmySetup loads the custom formations, so that it marks where
    // the ids of the default set end.
    m_nHighestReadFormationID = m_FormationSet.m_ArmyFormations.GetHighestID();
    // The Yarv edition's lists keep their links as stored.
    if (GAME_GetEdition() != EDITION_YARV)
        m_FormationSet.m_ArmyFormations.ResetLinks();
    // The old conditions go even when no default formation is found for this map and army.
    m_ArmyFormation.m_BattleConditions.DeleteAll(true);
    if (const CArmyFormation* pDefault =
            m_FormationSet.m_ArmyFormations.GetDefaultFormation(m_TctcInfo.m_nBattleMapID, 0, nullptr, m_nOwnArmy))
        CopyArmyFormation(m_ArmyFormation, *pDefault);
}

// Loads the two pictures of one record under ids made from its index: record 3 gets sets 5003 and
// 5103. It must run before CreateRosterEntry, which makes no sprites for a record that lacks
// either set.
void CDDModeTctcBexa::LoadPortraitImages(int32_t nEntry)
{
    CPerson* pPerson = m_aGeneralEntries[nEntry].m_pPerson;
    if (!pPerson || !m_pScene)
        return;
    std::string big = pPerson->GetPortraitFileName(false);
    if (!m_pScene->NewImageSet(big.c_str(), SET_FIRST_BIG_PORTRAIT + nEntry, 1, 1, nullptr, false))
    {
        // The path itself is replaced, so the small picture below is looked for beside the default
        // portrait too, and the two sizes show the same face.
        big = GAME_GetEditionPath(DEFAULT_PORTRAIT);
        m_pScene->NewImageSet(big.c_str(), SET_FIRST_BIG_PORTRAIT + nEntry, 1, 1, nullptr, false);
    }
    // The small picture must fit between the slot markers of a formation on the map.
    if (!m_pScene->NewImageSet(SizedPortraitPath(big, "Tiny").c_str(), SET_FIRST_SMALL_PORTRAIT + nEntry, 1, 1, nullptr,
                               false))
        m_pScene->NewImageSet(SizedPortraitPath(GAME_GetEditionPath(DEFAULT_PORTRAIT), "Tiny").c_str(),
                              SET_FIRST_SMALL_PORTRAIT + nEntry, 1, 1, nullptr, false);
}

// Makes the two sprites of a record: the big portrait of the strip and the small one, hidden at
// first, that stands for the general on the map.
void CDDModeTctcBexa::CreateRosterEntry(int32_t nEntry)
{
    CGeneralEntry& entry = m_aGeneralEntries[nEntry];
    CDDImageSet* pBig = m_pScene->GetImageSet(SET_FIRST_BIG_PORTRAIT + nEntry);
    CDDImageSet* pSmall = m_pScene->GetImageSet(SET_FIRST_SMALL_PORTRAIT + nEntry);
    if (!entry.m_pPerson || !pBig || !pSmall)
        return;
    // The place on the strip is counted within the page: with 11 a page, record 13 takes place 2
    // at x 216, and record 11 takes place 0 like the lord.
    const CPoint2i at = GetGeneralEntryPosition(nEntry % ROSTER_PAGE);
    entry.m_ptHome = at;
    entry.m_pRosterSprite = m_pScene->NewPortraitSprite(pBig, SPRITE_FIRST_ROSTER + nEntry, entry.m_pPerson->GetName(),
                                                        NAME_FONT, at.x, at.y, STRIP_DEPTH, CPoint2i(-1, -1), true);
    if (entry.m_pRosterSprite)
    {
        // Both sprites carry the person's id. The sprite ids come from the record index at
        // creation, and sorting moves the sprites to other records, so afterwards only the
        // person's id still tells whose portrait it is.
        entry.m_pRosterSprite->m_nUserData1 = entry.m_pPerson->GetID();
        AddToolTip(entry.m_pRosterSprite, "LOCALTEXT_STD_TOOLTIP_TCTC_ICON_PORTRAIT");
        entry.m_pRosterSprite->SetVisible(nEntry < ROSTER_PAGE);
    }
    UpdatePortraitIcons(entry.m_pRosterSprite, nEntry, entry.m_pPerson, false);
    entry.m_pDragSprite = m_pScene->NewSprite2(pSmall, SPRITE_FIRST_PORTRAIT + nEntry, at.x, at.y, STRIP_DEPTH);
    if (entry.m_pDragSprite)
    {
        entry.m_pDragSprite->SetVisible(false);
        entry.m_pDragSprite->m_nUserData1 = entry.m_pPerson->GetID();
        SetRewardBadge(entry.m_pDragSprite, nEntry, entry.m_pPerson);
        AddToolTip(entry.m_pDragSprite, "LOCALTEXT_STD_TOOLTIP_TCTC_ICON_MINIPORTRAIT");
    }
}

// nEntry is a place on the page, not a record index; callers take the remainder by ROSTER_PAGE
// first.
CPoint2i CDDModeTctcBexa::GetGeneralEntryPosition(int32_t nEntry)
{
    // The picture of record 0 stands for the whole strip here: without it the places are laid out
    // for portraits 8 pixels wide.
    const int32_t w = m_pScene && m_pScene->GetImageSet(SET_FIRST_BIG_PORTRAIT) ? PORTRAIT_WIDTH : 8;
    if (nEntry <= 0)
        return CPoint2i(STRIP_FIRST_X, STRIP_Y);
    return CPoint2i((w + STRIP_STEP) * nEntry + STRIP_NEXT_X, STRIP_Y);
}

void CDDModeTctcBexa::CreatePageAndSortButtons()
{
    const bool bOnePage = m_nGeneralCount <= ROSTER_PAGE;
    auto pageButton = [this, bOnePage](int32_t nSet, int32_t nSprite, const CPoint2i& at, const char* pTip)
    {
        CDDImageSet* pSet = m_pScene->GetImageSet(nSet);
        // The arrows' image sets must already be in the scene; an arrow whose set is missing is
        // left out.
        CDDRolloverCmdBtn* pButton =
            pSet ? m_pScene->NewRolloverCmb(pSet, nSprite, at.x, at.y, STRIP_DEPTH, false, CPoint2i(0, 0)) : nullptr;
        AddToolTip(pButton, pTip);
        // Dimming changes only the look of the arrows. What stops the strip from turning past its
        // end are the checks in ShowNextPage and ShowPreviousPage.
        if (pButton && bOnePage)
        {
            pButton->SetTranslucent(true, true);
            pButton->SetAlpha(DIM_ALPHA);
        }
    };
    pageButton(STRIP_SET_NEXT_PAGE, SPRITE_NEXT_PAGE, m_pLayout->ptNextPage,
               "LOCALTEXT_STD_TOOLTIP_TCTC_BTN_NEXT_GENERAL_ARROW");
    pageButton(STRIP_SET_PREVIOUS_PAGE, SPRITE_PREVIOUS_PAGE, m_pLayout->ptPreviousPage,
               "LOCALTEXT_STD_TOOLTIP_TCTC_BTN_PREV_GENERAL_ARROW");
    if (!m_pLayout->bSortButtons)
        return;
    for (const SSortButton& sort : SORT_BUTTONS)
    {
        CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath(sort.pFile), sort.nImageSet, 1, 3, nullptr, true);
        CDDSprite* pSprite =
            pSet ? m_pScene->NewSprite2(pSet, sort.nSprite, sort.at.x, sort.at.y, STRIP_DEPTH) : nullptr;
        if (!pSprite)
            continue;
        pSprite->SetCellColumn(sort.nSprite == m_nSelectedSort ? BUTTON_COLUMN_PRESSED : BUTTON_COLUMN_NORMAL);
        pSprite->m_nUserData1 = sort.nOrder;
        AddToolTip(pSprite, sort.pTip);
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(sort.pTag))
            if (CTextBlock* pLabel = m_pScene->NewTextBlock(
                    sort.nTextID, pTemplate,
                    CPoint2i(sort.at.x - SORT_LABEL_OVERHANG, sort.at.y + pSprite->m_nHeight + 3)))
                pLabel->m_nDepth = STRIP_DEPTH + 1;
    }
}

void CDDModeTctcBexa::ClickSortButton(int32_t nSpriteID)
{
    CDDSprite* pClicked = m_pScene ? m_pScene->GetSprite(nSpriteID) : nullptr;
    if (!pClicked)
        return;
    // The page must be hidden before the sort, while its records still hold the portraits on the
    // screen. Afterwards the same records may hold other generals, and the old portraits would
    // stay visible.
    ShowGeneralPage(false);
    SortGeneralList(pClicked->m_nUserData1);
    m_nSelectedSort = nSpriteID;
    for (const SSortButton& sort : SORT_BUTTONS)
        if (CDDSprite* pSprite = m_pScene->GetSprite(sort.nSprite))
            pSprite->SetCellColumn(sort.nSprite == nSpriteID ? BUTTON_COLUMN_PRESSED : BUTTON_COLUMN_NORMAL);
    ShowGeneralPage(true);
}

// Reorders the records after the strip is built, without making new sprites. The caller hides and
// shows the page around it. The lord keeps record 0, since both the search and the swap start at
// 1.
void CDDModeTctcBexa::SortGeneralList(int32_t nOrder)
{
    CPerson* pLord = FindGeneral(m_TctcInfo.m_aLordID[m_nOwnArmy]);
    if (!pLord)
        return;
    m_aGeneralEntries[0].m_pPerson = pLord;
    CPersonList subordinates;
    m_lstGenerals.CollectTopFollowers(pLord->GetID(), SUBORDINATE_LIMIT, &subordinates);
    m_nGeneralCount = subordinates.GetCount() + 1;
    switch (nOrder)
    {
    case 0:
        subordinates.SortByCavalry();
        break;
    case 1:
    {
        // The rifle button: by the riflemen kept, except in the editions that order it by bravery.
        const EEdition edition = GAME_GetEdition();
        if (edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV)
            subordinates.SortByBraveryDesc();
        else
            subordinates.SortByRifle();
        break;
    }
    case 2:
        subordinates.SortByBraveryAsc();
        break;
    case 3:
        subordinates.SortByOwnUnitStrength(true);
        break;
    default:
        subordinates.SortByBraveryDesc();
        break;
    }
    // The records follow the order: the k-th person's record changes places with record k.
    int32_t k = 1;
    // With records A, B, C and the wanted order C, A, B, the first step swaps C with A to give C,
    // B, A, the second swaps A with B to give C, A, B, and the third finds B in place.
    for (CPerson* pPerson : subordinates)
    {
        if (k >= ROSTER_SIZE)
            break;
        for (int32_t j = 1; j < ROSTER_SIZE; ++j)
            if (m_aGeneralEntries[j].m_pPerson == pPerson)
            {
                // The whole record moves, so a general keeps his sprites and his state, and one
                // already placed in a slot stays placed.
                std::swap(m_aGeneralEntries[j], m_aGeneralEntries[k]);
                break;
            }
        ++k;
    }
    subordinates.Clear(false);
    for (int32_t i = 0; i < ROSTER_SIZE; ++i)
    {
        CGeneralEntry& entry = m_aGeneralEntries[i];
        if (!entry.m_pPerson)
            continue;
        // Homes belong to the places, not to the generals, so they are dealt out anew once the
        // records have moved.
        entry.m_ptHome = GetGeneralEntryPosition(i % ROSTER_PAGE);
        if (entry.m_pRosterSprite)
            entry.m_pRosterSprite->MoveTo(entry.m_ptHome, false);
        // The small portrait of a general who has left the strip must not jump back to it; only
        // his home changes.
        if (entry.m_pDragSprite && entry.m_nState == STATE_ROSTER)
            entry.m_pDragSprite->MoveTo(entry.m_ptHome, false);
    }
}

void CDDModeTctcBexa::ShowNextPage()
{
    const int32_t nFirst = m_nRosterFirst < 0 ? 0 : m_nRosterFirst;
    // The order of the tests matters: the bound on ROSTER_SIZE comes before the record is read.
    // From the first page of 11, record 11 must hold a person for the strip to turn.
    if (nFirst >= 13 || nFirst + ROSTER_PAGE >= ROSTER_SIZE || !m_aGeneralEntries[nFirst + ROSTER_PAGE].m_pPerson)
        return;
    // ShowGeneralPage is given no page number, so the old page has to be hidden before
    // m_nRosterFirst changes and the new one shown after.
    ShowGeneralPage(false);
    m_nRosterFirst = nFirst + ROSTER_PAGE;
    ShowGeneralPage(true);
}

void CDDModeTctcBexa::ShowPreviousPage()
{
    if (m_nRosterFirst <= 0)
        return;
    ShowGeneralPage(false);
    // The first record moves in whole pages from 0, so a value above 0 is at least one page and
    // the result does not fall below 0.
    m_nRosterFirst -= ROSTER_PAGE;
    ShowGeneralPage(true);
}

void CDDModeTctcBexa::OpenPersonalInfo(CPerson* pPerson)
{
    if (!pPerson)
        return;
    // The pop-up pages through the generals of the records; it holds them, not owns them.
    CPersonList generals;
    // The pop-up gets the generals in record order: the lord first, then the others as last
    // sorted, including those on hidden pages.
    for (const CGeneralEntry& entry : m_aGeneralEntries)
        if (entry.m_pPerson)
            generals.Add(entry.m_pPerson);
    // The Bexa edition has a pop-up of its own, on the same pages the screen allows.
    if ((g_dwEditionFlags & EDITION_FLAG_BEXA) != 0)
        NewDialog(new CDDDlgBexaGeneralInfo(GENERAL_INFO_AT, pPerson, generals, m_TctcInfo.m_pCampaignData,
                                            GetGeneralInfoOptions(*pPerson).pages));
    else
        NewDialog(new CDDDlgYarvGeneralInfo(GENERAL_INFO_AT, pPerson, generals, m_TctcInfo.m_pCampaignData,
                                            GetGeneralInfoOptions(*pPerson)));
    generals.Clear(false);
}

void CDDModeTctcBexa::OpenPersonCard(CPerson* pPerson)
{
    if (!pPerson)
        return;
    CDDDlgPersonnelInfo::SOptions options;
    const bool bNetwork = m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK;
    // A network game passes no campaign, even when the battle's record holds one.
    options.pCampaign = bNetwork ? nullptr : m_TctcInfo.m_pCampaignData;
    options.bMultiplayer = bNetwork;
    options.nCivilization = PERSON_CARD_CIVILIZATION;
    options.bShowFamilyIcon = true;
    NewDialog(new CDDDlgPersonnelInfo(GAME_GetEditionPath(PERSON_CARD_BACKGROUND), PERSON_CARD_AT, pPerson, options));
}

CDDDlgYarvGeneralInfo::SOptions CDDModeTctcBexa::GetGeneralInfoOptions(const CPerson& person) const
{
    using Pages = CGeneralInfoPages;
    CDDDlgYarvGeneralInfo::SOptions options;
    const CCampaignData* pCampaign = m_TctcInfo.m_pCampaignData;
    if (m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK)
    {
        // The opponent sees nothing of the division's type or the abilities, and moves no troops
        // from a castle.
        options.pages = {true, false, false, true, true, true};
        options.bMultiPlay = true;
        options.bDivisionEditable = true;
        return options;
    }
    // Without a campaign, or for a person of another nation, the level-up page stays off; the
    // other pages keep their defaults.
    options.pages[Pages::SWITCH_LEVEL_UP] = pCampaign && person.GetNationID() == pCampaign->GetPlayerNationID();
    // Troops move between a castle and a division only when the player's own army defends his own
    // castle, where they are.
    const CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_TctcInfo.m_nCastleID) : nullptr;
    const CWorldArmy* pArmy = pCampaign ? pCampaign->FindWorldArmy(m_TctcInfo.m_nEnemyWorldArmyID) : nullptr;
    // Without a campaign both pointers are null, so the tests stop before pCampaign is used. If
    // the player is nation 2, castle 14 and the army must both be of nation 2 and the army based
    // at 14; an army based at castle 9 moves no troops here.
    options.bDivisionEditable = pCastle && pArmy && pCastle->GetNationID() == pCampaign->GetPlayerNationID() &&
                                pArmy->GetNationID() == pCampaign->GetPlayerNationID() &&
                                pArmy->GetBaseCastleID() == m_TctcInfo.m_nCastleID;
    return options;
}
