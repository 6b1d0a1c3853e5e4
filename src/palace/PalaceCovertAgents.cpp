// The covert missions view of the Yarv palace and of the palace without a flag, reached from the
// cities with Shift+Tab: the player's agents in a table of their own (name, age, castle, combat
// skill, missions done of missions sent, the mission under way, where he is). An agent at home is
// picked and his portrait carried onto another nation's castle or army on the map; the drop opens
// the missions against it, as an agent dropped from the overview does.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/PersonMission.h"
#include "shell/EditionPaths.h"

#include <algorithm>
#include <iterator>

namespace
{
// Sprites and text blocks of one agent are found again by base plus person ID, so the ranges must
// not meet. The name, cell and arrival text bases lie 50001 apart: person 7 has his name at
// 2477968 and his age at 2527969. CovertLeftButtonDown takes this base off a sprite's ID to get
// the person back.
constexpr int32_t AGENT_ROW_BASE = 254054;
constexpr int32_t AGENT_TINY_PORTRAIT_BASE = 961086;
constexpr int32_t AGENT_NAME_BASE = 2477961;
// The three status arrays run in parallel and are indexed by the icon number chosen in
// UpdateNinjaRows: 0 on his way back, 1 in a castle, 2 with an army.
constexpr int32_t AGENT_STATUS_ICON_BASES[3] = {8756751, 8806752, 8856753};
constexpr int32_t AGENT_STATUS_SETS[3] = {203108, 203109, 203110};
constexpr const char* AGENT_STATUS_PICTURES[3] = {"images\\wrld\\dlgPalace_icon_arrivingPerson.bmp",
                                                  "images\\wrld\\dlgPalace_icon_inCity.bmp",
                                                  "images\\wrld\\dlgPalace_icon_inArmy.bmp"};
constexpr int32_t AGENT_ARRIVAL_TEXT_BASE = 2777967;
constexpr int32_t AGENT_COUNT_LABEL = 1084;
constexpr int32_t AGENT_COUNT_VALUE = 1085;
constexpr int32_t AGENT_BACKGROUND = 7706626;
constexpr int32_t AGENT_BACKGROUND_SET = 203143;
constexpr const char* AGENT_BACKGROUND_PICTURE = "images\\wrld\\dlgArmyManagement_tab_bkgrnd.BMP";
constexpr int32_t AGENT_ROW_SET = 22;
constexpr const char* AGENT_ROW_PICTURE = "images\\wrld\\dlgPalace_panel_info_slot_medium.BMP";
constexpr int32_t AGENT_MARKER_SET = 213202;
constexpr int32_t AGENT_ROWS_IN_VIEW = 12;
constexpr int32_t AGENT_ROW_DEPTH = 5;
constexpr int32_t AGENT_CELL_DEPTH = 7;
constexpr int32_t AGENT_ICON_DEPTH = 6;
// Icons that don't apply are put at this depth as well as made invisible.
constexpr int32_t AGENT_HIDDEN_DEPTH = -5;
constexpr int32_t AGENT_CHOSEN = 2;
constexpr float AGENT_AWAY_ALPHA = 0.5f;
// Used for the status icon alone; whether a row is dimmed is decided by IsAliveAdult.
constexpr int32_t AGENT_ADULT_AGE = 15;
const CPoint2i AGENT_LIST_AT(15, 406);
const CPoint2i AGENT_HEADINGS_AT(22, 406);
// The name heading stands over the names, right of the portraits.
constexpr int32_t AGENT_NAME_HEADING_DX = 30;
// Measured from the dialog's top left corner, as are the heading positions; UpdateNinjaRows adds
// GetTopLeft() itself.
constexpr int32_t AGENT_ROWS_TOP = 426;
const CPoint2i AGENT_COUNT_AT(22, 385);
constexpr int32_t AGENT_COUNT_GAP = 10;
const CPoint2i AGENT_NAME_AT(30, 3);
const CPoint2i AGENT_PORTRAIT_AT(1, 1);
constexpr int32_t AGENT_CELL_DY = 2;
constexpr int32_t AGENT_ARRIVAL_DX = 35;
// Compared with the squared distance, which spares a square root: the pointer must travel at least
// 4 pixels. A move of (3, 2) gives 13 and is still a click, (4, 0) gives 16 and starts the drag.
constexpr int32_t AGENT_DRAG_THRESHOLD_SQUARED = 16;

// The columns: heading text block, cell base, x from the row's left edge.
enum EAgentColumn
{
    // The values index AGENT_COLUMN_TABLE and choose the case in GetNinjaCellText, so a new column
    // needs its entry at the same place in the table and a case there.
    AGENT_AGE,
    AGENT_LOCATION,
    AGENT_COMBAT,
    AGENT_RECORD,
    AGENT_MISSION,
    AGENT_COLUMNS
};
struct SAgentColumn
{
    int32_t nHeadingID;
    const char* pHeading;
    // The person ID is added to this to get the ID of his cell in the column.
    int32_t nCellBase;
    int32_t nX;
};
constexpr int32_t AGENT_NAME_HEADING = 8756737;
constexpr int32_t AGENT_STATUS_HEADING = 8756743;
// Where the status icon stands in the row; the heading is set 20 further left.
constexpr int32_t AGENT_STATUS_X = 520;
const SAgentColumn AGENT_COLUMN_TABLE[AGENT_COLUMNS] = {
    {8756738, "LOCALTEXT_Jusk_PALACE_NINJAMODE_HEADING_AGE", 2527962, 135},
    {8756739, "LOCALTEXT_Jusk_PALACE_NINJAMODE_HEADING_LOCATION", 2577963, 175},
    {8756740, "LOCALTEXT_Jusk_PALACE_NINJAMODE_HEADING_COMBAT", 2627964, 285},
    {8756741, "LOCALTEXT_Jusk_PALACE_NINJAMODE_HEADING_RECORD", 2677965, 335},
    {8756742, "LOCALTEXT_Jusk_PALACE_NINJAMODE_HEADING_MISSION", 2727966, 395},
};

// The first kind bit set names the mission.
struct SAgentMissionText
{
    DWORD dwBit;
    const char* pTag;
};
// The order decides when several bits are set, and it does not follow the bit values: 0x18 gives
// the assassination text, because 0x10 stands before 0x8.
const SAgentMissionText AGENT_MISSION_TEXTS[] = {
    {0x1, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_CASTLE_SPY"},
    {0x2, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_CASTLE_DAMAGE"},
    {0x10, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_CASTLE_ASSASSINATION"},
    {0x8, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_CASTLE_RUMOUR"},
    {0x20, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_ARMY_DELAY"},
    {0x40, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_ARMY_FALSE_NEWS"},
    {0x200, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_ARMY_ASSASSINATION"},
    {0x100, "LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_ARMY_BURN_SUPPLIES"},
};

// Zero and negative states count as being at home. The same number is what the row shows beside
// the arriving icon.
bool AgentIsAway(const CPerson& agent)
{
    return agent.m_nAwayState > 0;
}

// Looks through the officers of every army in the campaign by person ID and stops at the first
// that holds him. UpdateNinjaRows asks this for rows in view whose agent isn't already shown as
// returning.
bool AgentIsInArmy(const CCampaignData& campaign, const CPerson& agent)
{
    for (const CWorldArmy* pArmy : campaign.m_WorldArmyList)
        if (pArmy->m_Officers.FindByID(agent.GetID()))
            return true;
    return false;
}
} // namespace

// A null result means no listed bit was set; GetNinjaCellText then leaves the mission cell empty.
const CTextBlock* CDDDlgPalace::GetNinjaMissionText(DWORD dwKindBits)
{
    for (const SAgentMissionText& text : AGENT_MISSION_TEXTS)
        if ((dwKindBits & text.dwBit) != 0)
            return DLG_GetTextTemplate(text.pTag);
    return nullptr;
}

// Creates the fixed parts of the view, all hidden. ShowCovertMissionsPanel later finds them by ID
// and skips those that are absent, so a text without a template costs one heading and not the
// view.
void CDDDlgPalace::InitCovertMissionsPanel()
{
    CDDImageSet* pList = GetImageSet(AGENT_BACKGROUND_SET);
    if (!pList)
        pList = NewImageSet(GAME_GetEditionPath(AGENT_BACKGROUND_PICTURE), AGENT_BACKGROUND_SET, 1, 1, false);
    if (CDDSprite* pBackground = NewSprite2(pList, AGENT_BACKGROUND, AGENT_LIST_AT.x, AGENT_LIST_AT.y, 1))
        pBackground->SetVisible(false);
    const auto newText = [this](int32_t nID, const char* pTag, const CPoint2i& at)
    {
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag))
            if (CTextBlock* pText = NewTextBlock(nID, pTemplate, at))
            {
                pText->m_nDepth = AGENT_CELL_DEPTH;
                pText->SetVisible(false);
            }
    };
    newText(AGENT_NAME_HEADING, "LOCALTEXT_Jusk_PALACE_NINJAMODE_HEADING_NAME",
            CPoint2i(AGENT_HEADINGS_AT.x + AGENT_NAME_HEADING_DX, AGENT_HEADINGS_AT.y));
    for (const SAgentColumn& column : AGENT_COLUMN_TABLE)
        newText(column.nHeadingID, column.pHeading, CPoint2i(AGENT_HEADINGS_AT.x + column.nX, AGENT_HEADINGS_AT.y));
    newText(AGENT_STATUS_HEADING, "LOCALTEXT_Jusk_PALACE_NINJAMODE_HEADING_STATUS",
            CPoint2i(AGENT_HEADINGS_AT.x + AGENT_STATUS_X - 20, AGENT_HEADINGS_AT.y));
    newText(AGENT_COUNT_LABEL, "LOCALTEXT_Jusk_PALACE_NINJAMODE_COUNT_LABEL", AGENT_COUNT_AT);
    newText(AGENT_COUNT_VALUE, "LOCALTEXT_PALACE_TREATYMODE_VALUE", AGENT_COUNT_AT);
    // The value is made at the label's own place and moved here, because the label's width is
    // known only once its text block exists. A label 100 wide puts the value 110 right of the
    // label's left edge.
    if (const CTextBlock* pLabel = GetTextBlock(AGENT_COUNT_LABEL))
        if (CTextBlock* pValue = GetTextBlock(AGENT_COUNT_VALUE))
            pValue->m_nX = pLabel->m_nX + pLabel->m_nWidth + AGENT_COUNT_GAP;
    // Loaded before any row exists, since NewNinjaRowCells only looks these sets up by number and
    // doesn't load them.
    for (int32_t i = 0; i < 3; ++i)
        if (!GetImageSet(AGENT_STATUS_SETS[i]))
            NewImageSet(GAME_GetEditionPath(AGENT_STATUS_PICTURES[i]), AGENT_STATUS_SETS[i], 1, 1, true);
    // The marker that makes the view current: never drawn, never hit.
    if (CDDSprite* pMarker =
            NewSprite2(NewImageSet(GAME_GetEditionPath(AGENT_BACKGROUND_PICTURE), AGENT_MARKER_SET, 1, 1, false),
                       PALACE_TAB_NINJA, 0, 0, 0))
    {
        pMarker->SetVisible(false);
        pMarker->m_bNoHitTest = true;
    }
}

void CDDDlgPalace::ListPlayersAgents()
{
    // Emptied before the checks, so without a campaign or a player nation the view has no agents
    // rather than those of an earlier list.
    m_PersonList.Clear(false);
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !m_pPlayerNation)
        return;
    // Agents who are away or not yet grown stay in the list; UpdateNinjaRows dims them instead.
    for (CPerson* pPerson : pCampaign->GetPersonList())
        if (pPerson->IsNinja() && pPerson->m_bAlive && pPerson->GetNationID() == m_pPlayerNation->GetID())
            m_PersonList.Add(pPerson);
    SortPersonList(m_nPersonSortOrder);
}

// The person list has to be filled and the scroll position and selection reset before the panel is
// shown, because ShowCovertMissionsPanel draws the rows straight from these members. Selected rows
// are indexes into the list and would point at other agents once it is rebuilt.
bool CDDDlgPalace::EnterNinjaTab()
{
    m_nMapViewMode = 0;
    if (m_pPlayerNation)
        m_nSelectedNationID = m_pPlayerNation->GetID();
    ListPlayersAgents();
    RefreshCityList(m_nCastleSortOrder);
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_nPendingPersonID = -1;
    ShowPlayersInfo(false);
    ShowCovertMissionsPanel(true);
    return false;
}

// Rows are reached through m_PersonList, when hiding too. The panel must therefore be hidden while
// the list still holds the agents that were shown; rows of persons no longer in it are not
// touched.
void CDDDlgPalace::ShowCovertMissionsPanel(bool bShow)
{
    if (CDDSprite* pBackground = GetSprite(AGENT_BACKGROUND))
        pBackground->SetVisible(bShow);
    for (int32_t nID : {AGENT_NAME_HEADING, AGENT_STATUS_HEADING})
        if (CTextBlock* pHeading = GetTextBlock(nID))
            pHeading->SetVisible(bShow);
    for (const SAgentColumn& column : AGENT_COLUMN_TABLE)
        if (CTextBlock* pHeading = GetTextBlock(column.nHeadingID))
            pHeading->SetVisible(bShow);
    UpdateNinjaRows(bShow);
}

// Called from UpdateNinjaRows the first time an agent has no row sprite. The row starts hidden at
// 0, 0 and gets its place from that same pass. Null when the sprite can't be made, and then no
// cells are made either.
CDDSprite* CDDDlgPalace::NewNinjaRow(CPerson& agent)
{
    CDDImageSet* pSlots = GetImageSet(AGENT_ROW_SET);
    if (!pSlots)
        pSlots = NewImageSet(GAME_GetEditionPath(AGENT_ROW_PICTURE), AGENT_ROW_SET, 1, 3, true);
    CDDSprite* pRow = NewSprite2(pSlots, AGENT_ROW_BASE + agent.GetID(), 0, 0, AGENT_ROW_DEPTH);
    if (!pRow)
        return nullptr;
    pRow->SetVisible(false);
    NewNinjaRowCells(agent, *pRow);
    return pRow;
}

// The portrait and the name are attached to the row as slave sprite and label, and UpdateNinjaRows
// never places them. The other cells, the icons and the arrival count are separate objects that it
// must find by ID, move and hide along with the row.
void CDDDlgPalace::NewNinjaRowCells(CPerson& agent, CDDSprite& row)
{
    const int32_t n = agent.GetID();
    // Left out of hit tests so that a click on the portrait finds the row, whose ID leads to the
    // agent.
    if (CDDSprite* pPortrait = NewSlaveSprite2(&row, GetTinyPortraitImageSet(agent), AGENT_TINY_PORTRAIT_BASE + n,
                                               AGENT_PORTRAIT_AT.x, AGENT_PORTRAIT_AT.y, 1))
        pPortrait->m_bNoHitTest = true;
    if (CTextBlock* pName = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_TREATYMODE_CELL"),
                                              AGENT_NAME_BASE + n, AGENT_NAME_AT, row.m_nDepth + 1))
    {
        pName->SetText(agent.GetLocalizedName());
        row.SetLabel(pName);
    }
    const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_TREATYMODE_CELL");
    for (const SAgentColumn& column : AGENT_COLUMN_TABLE)
        if (CTextBlock* pCell = pTemplate ? NewTextBlock(column.nCellBase + n, pTemplate, CPoint2i(0, 0)) : nullptr)
        {
            pCell->m_nDepth = AGENT_CELL_DEPTH;
            pCell->SetVisible(false);
        }
    // All three icons are made at once, and UpdateNinjaRows switches between them as the agent's
    // whereabouts change.
    for (int32_t i = 0; i < 3; ++i)
        if (CDDSprite* pIcon =
                NewSprite2(GetImageSet(AGENT_STATUS_SETS[i]), AGENT_STATUS_ICON_BASES[i] + n, 0, 0, AGENT_HIDDEN_DEPTH))
        {
            pIcon->m_bNoHitTest = true;
            pIcon->SetVisible(false);
        }
    if (CTextBlock* pCount = pTemplate ? NewTextBlock(AGENT_ARRIVAL_TEXT_BASE + n, pTemplate, CPoint2i(0, 0)) : nullptr)
    {
        pCount->m_nDepth = AGENT_CELL_DEPTH;
        pCount->SetVisible(false);
    }
}

// Builds the text afresh from the agent at each call. An agent without a castle, or a column
// number outside the enum, gives an empty string.
std::u16string CDDDlgPalace::GetNinjaCellText(const CPerson& agent, int32_t nColumn) const
{
    switch (nColumn)
    {
    case AGENT_AGE:
        return PalaceNumber(agent.GetAge());
    case AGENT_LOCATION:
    {
        const CCastle* pCastle = agent.GetCastle();
        return pCastle ? PalaceWiden(pCastle->GetName()) : std::u16string();
    }
    case AGENT_COMBAT:
        return PalaceNumber(agent.GetCombatSkill(true));
    case AGENT_RECORD:
        // Three successes in five missions read "3 / 5".
        return PalaceNumber(agent.CountSuccessfulMissions()) + u" / " + PalaceNumber(agent.GetMissionCount());
    case AGENT_MISSION:
    {
        // The latest mission is asked for only while he is away; at home its record may still
        // exist, but the cell says he is available.
        if (!AgentIsAway(agent))
            return PalaceTagText("LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_AVAILABLE");
        SPersonMission latest;
        const CTextBlock* pText = agent.GetLatestMission(latest) ? GetNinjaMissionText(latest.dwMissionType) : nullptr;
        return pText ? pText->GetTextString() : std::u16string();
    }
    default:
        return std::u16string();
    }
}

// Brings the whole table in line with the list, the scroll position and the selection, making rows
// that are still lacking. It visits every listed agent, not just the twelve in view, because rows
// scrolled out have to be hidden. Call it after any change to those three.
void CDDDlgPalace::UpdateNinjaRows(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    for (int32_t k = 0; pCampaign && k < m_PersonList.GetCount(); ++k)
    {
        // The list counts from 1, while k and the selected rows count from 0.
        CPerson* pAgent = m_PersonList.GetAt(k + 1);
        const int32_t n = pAgent->GetID();
        CDDSprite* pRow = GetSprite(AGENT_ROW_BASE + n);
        if (!pRow)
            pRow = NewNinjaRow(*pAgent);
        if (!pRow)
            continue;
        // Translucency is more than looks: CovertLeftButtonDown refuses a translucent row, so this
        // line also decides who can be picked.
        const bool bOpaque = pAgent->IsAliveAdult() && !AgentIsAway(*pAgent);
        pRow->SetTranslucent(!bOpaque, true);
        pRow->SetAlpha(bOpaque ? 1.0f : AGENT_AWAY_ALPHA);
        // The selection holds list indexes, not places on the screen, so the highlight stays with
        // the agent when the table scrolls.
        const bool bChosen =
            std::find(m_lstSelectedRows.begin(), m_lstSelectedRows.end(), k) != m_lstSelectedRows.end();
        pRow->SetCellColumn(bOpaque && bChosen ? AGENT_CHOSEN : 0);
        // With a scroll position of 5, agent 7 stands in row 2, agent 3 would stand in row -2 and
        // is hidden, and agent 17 in row 12 is just past the last visible row, 11.
        const int32_t nRow = k - m_nListScrollPos;
        const bool bVisible = bShow && nRow >= 0 && nRow < AGENT_ROWS_IN_VIEW;
        pRow->SetPosition(GetTopLeft().x + AGENT_HEADINGS_AT.x,
                          GetTopLeft().y + AGENT_ROWS_TOP + nRow * pRow->m_nHeight, false);
        pRow->SetVisible(bVisible);
        for (int32_t c = 0; c < AGENT_COLUMNS; ++c)
            if (CTextBlock* pCell = GetTextBlock(AGENT_COLUMN_TABLE[c].nCellBase + n))
            {
                // Cells out of view keep their old text and place; both are renewed when the row
                // comes back into view.
                if (bVisible)
                {
                    pCell->SetText(GetNinjaCellText(*pAgent, c));
                    pCell->m_nX = pRow->m_nX + AGENT_COLUMN_TABLE[c].nX;
                    pCell->m_nY = pRow->m_nY + AGENT_CELL_DY;
                }
                pCell->SetVisible(bVisible);
            }
        // Where he is: on his way back (with the turns left), with an army, or in a castle.
        const int32_t nIcon = !bVisible                                                     ? -1
                              : AgentIsAway(*pAgent) && pAgent->GetAge() >= AGENT_ADULT_AGE ? 0
                              : AgentIsInArmy(*pCampaign, *pAgent)                          ? 2
                                                                                            : 1;
        // At most one icon shows. For a row out of view nIcon is -1, which matches none, so all
        // three are hidden. An away agent younger than 15 isn't given the arriving icon but the
        // army or castle one.
        for (int32_t i = 0; i < 3; ++i)
            if (CDDSprite* pIcon = GetSprite(AGENT_STATUS_ICON_BASES[i] + n))
            {
                pIcon->SetPosition(pRow->m_nX + AGENT_STATUS_X, pRow->m_nY + 1, false);
                pIcon->SetDepth(i == nIcon ? AGENT_ICON_DEPTH : AGENT_HIDDEN_DEPTH);
                pIcon->SetVisible(i == nIcon);
            }
        if (CTextBlock* pCount = GetTextBlock(AGENT_ARRIVAL_TEXT_BASE + n))
        {
            pCount->SetText(PalaceNumber(pAgent->m_nAwayState));
            pCount->m_nX = pRow->m_nX + AGENT_STATUS_X + AGENT_ARRIVAL_DX;
            pCount->m_nY = pRow->m_nY + AGENT_CELL_DY;
            // The number belongs to the arriving icon and goes with it, so it is hidden for rows
            // out of view as well.
            pCount->SetVisible(nIcon == 0);
        }
    }
    for (int32_t nID : {AGENT_COUNT_LABEL, AGENT_COUNT_VALUE})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(bShow);
    // Counts the whole list, including agents who are away or scrolled out of view.
    if (CTextBlock* pValue = GetTextBlock(AGENT_COUNT_VALUE))
        pValue->SetText(PalaceNumber(m_PersonList.GetCount()));
}

// Picks the agent whose row lies under the pointer and notes the point, from which
// DragAgentPortrait measures. A press on anything else, or on a dimmed row, leaves the earlier
// selection as it is.
void CDDDlgPalace::CovertLeftButtonDown(const CPoint2i& point)
{
    const CDDSprite* pHit = GetSpriteAtPoint(point, true, false, false);
    // Another sprite gives a number that should match no listed agent. The ID is compared before
    // pHit is read, since pHit is null when nothing was hit.
    const int32_t nID = pHit ? pHit->m_nID - AGENT_ROW_BASE : -1;
    for (int32_t k = 0; k < m_PersonList.GetCount(); ++k)
        if (m_PersonList.GetAt(k + 1)->GetID() == nID && !pHit->IsTranslucent())
        {
            // One agent goes at a time: picking him drops the one picked before.
            m_lstSelectedRows = {k};
            m_lstSelectedPersonIDs = {nID};
            // This arms the drag; no portrait appears until the pointer has moved far enough.
            m_ptDragStart = point;
            UpdateNinjaRows(true);
            return;
        }
}

// Called as the pointer moves. It starts the drag once the threshold is passed and from then on
// keeps the portrait at the pointer.
void CDDDlgPalace::DragAgentPortrait(const CPoint2i& point)
{
    if (m_ptDragStart.x != NO_DRAG && !m_pDraggedSprite && m_lstSelectedPersonIDs.size() == 1)
    {
        const CPoint2i d = point - m_ptDragStart;
        CCampaignData* pCampaign = GetCampaign();
        CPerson* pAgent = pCampaign ? pCampaign->FindPerson(m_lstSelectedPersonIDs.front()) : nullptr;
        // The agent is looked up again by ID and checked anew for nation, calling and
        // IsActiveAdult, so the drag doesn't rest on what held when he was picked.
        if (d.x * d.x + d.y * d.y >= AGENT_DRAG_THRESHOLD_SQUARED && pAgent && m_pPlayerNation &&
            pAgent->GetNationID() == m_pPlayerNation->GetID() && pAgent->IsNinja() && pAgent->IsActiveAdult())
        {
            // Clearing the start point lets one press begin one drag at most.
            m_ptDragStart = CPoint2i(NO_DRAG, NO_DRAG);
            // A portrait sprite from an earlier drag of the same agent is used again, which keeps
            // its ID from being given out twice.
            CDDSprite* pPortrait = GetSprite(DRAG_PORTRAIT_BASE + pAgent->GetID());
            if (!pPortrait)
                pPortrait = NewSprite2(GetTinyPortraitImageSet(*pAgent), DRAG_PORTRAIT_BASE + pAgent->GetID(), 0, 0,
                                       DRAG_DEPTH);
            if (pPortrait)
            {
                // The portrait stays under the pointer, and without this a hit test there could
                // find it instead of what lies beneath.
                pPortrait->m_bNoHitTest = true;
                // The person ID travels with the sprite, so whoever handles the drop can tell
                // which agent is carried.
                pPortrait->m_nUserData1 = pAgent->GetID();
                m_pDraggedSprite = pPortrait;
            }
        }
    }
    // Also reached by the very move that starts the drag, so a portrait made at 0, 0 goes to the
    // pointer at once.
    if (m_pDraggedSprite)
        MoveDraggedSprite(m_pDraggedSprite, point);
}

void CDDDlgPalace::CovertLeftButtonUp(const CPoint2i& point)
{
    // DropDraggedSprite runs only if DropAgentOnTarget returns false; after a drop it accepts, the
    // dragged sprite is not touched here. Without a drag the release does nothing, and the picked
    // agent stays selected.
    if (m_pDraggedSprite && !DropAgentOnTarget(point))
        DropDraggedSprite();
}
