// The order of the palace's person lists: each column heading of the spreadsheet (and of the agents'
// list) sorts by its key, one way at the first click and the other at the next. The sorts are the
// person list's own (the army panel's columns use the same keys); the palace keeps one direction
// flag per key, and a heading turned to its first-click order sets the other headings of its page
// back to theirs. A heading that reads a figure the player may not see (of a person in a foreign
// castle he does not spy on) flips its flag but leaves the list as it was.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <iterator>

namespace
{
// What a heading needs before it sorts: nothing (names, places, sex), the figures of a person the
// player may see, or (job and age) only in the editions that hide them.
enum class EPalaceHeadingCheck
{
    None,
    Known,
    KnownOrEdition,
};

struct SPalaceHeading
{
    int32_t nButtonID;
    int32_t nKey;
    // The page whose headings a first-click turn sets back (0: none; 6: the agents' Status, which
    // sets back the first page's but the sex).
    int32_t nGroup;
    EPalaceHeadingCheck eCheck;
};

constexpr int32_t PALACE_AGENT_STATUS_GROUP = 6;
constexpr int32_t PALACE_KEY_SEX = 45;
constexpr int32_t PALACE_KEY_RULER_FAMILY = 10;
constexpr int32_t PALACE_KEY_NAME = 0;
constexpr int32_t PALACE_KEY_NONE = 1;
constexpr int32_t PALACE_KEY_AGENT_COMBAT = 41;

using enum EPalaceHeadingCheck;
constexpr SPalaceHeading PALACE_HEADINGS[] = {
    // The first page: person, post and standing.
    {7706658, 0, 1, None},
    {7706659, 2, 1, KnownOrEdition},
    {7706660, 4, 1, KnownOrEdition},
    {7706661, 5, 1, Known},
    {7706662, 12, 1, Known},
    {7706663, 6, 1, Known},
    {7706664, 8, 1, Known},
    {7706665, 9, 1, None},
    {7706666, 10, 1, Known},
    {7706667, 45, 1, None},
    {7706668, 11, 1, Known},
    // The second: command and the arms.
    {7706670, 0, 2, None},
    {7706671, 18, 2, Known},
    {7706672, 26, 2, Known},
    {7706673, 14, 2, Known},
    {7706674, 13, 2, Known},
    {7706675, 15, 2, Known},
    {7706676, 17, 2, Known},
    {7706677, 10, 2, Known},
    {7706678, 45, 2, None},
    {7706679, 11, 2, Known},
    // The third: deeds and family.
    {7706681, 0, 3, None},
    {7706682, 19, 3, Known},
    {7706683, 20, 3, Known},
    {7706684, 21, 3, Known},
    {7706685, 22, 3, Known},
    {7706686, 10, 3, Known},
    {7706687, 45, 3, None},
    {7706688, 27, 3, Known},
    {7706689, 11, 3, Known},
    // The fourth: battle skills; the fifth: skills on the world map.
    {7706691, 0, 4, None},
    {7706692, 28, 4, Known},
    {7706693, 29, 4, Known},
    {7706694, 30, 4, Known},
    {7706695, 31, 4, Known},
    {7706696, 32, 4, Known},
    {7706697, 33, 4, Known},
    {7706698, 34, 4, Known},
    {7706699, 35, 4, Known},
    {7706700, 11, 4, Known},
    {7706702, 0, 5, None},
    {7706703, 36, 5, Known},
    {7706704, 37, 5, Known},
    {7706705, 38, 5, Known},
    {7706706, 39, 5, Known},
    {7706707, 40, 5, Known},
    {7706708, 11, 5, Known},
    // The agents' list.
    {8756737, 0, 0, None},
    {8756738, 4, 0, Known},
    {8756739, 9, 0, None},
    {8756740, 41, 0, Known},
    {8756741, 42, 0, Known},
    {8756742, 43, 0, Known},
    {8756743, 11, PALACE_AGENT_STATUS_GROUP, Known},
};

const SPalaceHeading* PalaceFindHeading(int32_t nButtonID)
{
    for (const SPalaceHeading& heading : PALACE_HEADINGS)
        if (heading.nButtonID == nButtonID)
            return &heading;
    return nullptr;
}

// Whether the list may be sorted by the key at all (the orders the table knows).
// The keys no army-panel column has: the palace's own headings (and callers) sort by them with the
// person list's sorts, first-click order when the flag is clear.
bool PalaceSortByOwnKey(CPersonList& list, int32_t nKey, bool bFirstClick)
{
    const bool f = bFirstClick;
    switch (nKey)
    {
    case 3:
        f ? list.SortByBackgroundDesc() : list.SortByBackgroundAsc();
        return true;
    case 7:
        f ? list.SortByVirtueDesc() : list.SortByVirtueAsc();
        return true;
    case 16:
        f ? list.SortByDivisionSkillDesc(3) : list.SortByDivisionSkillAsc(3);
        return true;
    case 23:
        f ? list.SortTraitHoldersLast() : list.SortTraitHoldersFirst();
        return true;
    case 24:
        f ? list.SortTwoTraitsLast() : list.SortTwoTraitsFirst();
        return true;
    case 25:
        f ? list.SortThreeTraitsLast() : list.SortThreeTraitsFirst();
        return true;
    case 41:
        f ? list.SortByCombatSkillDesc(false) : list.SortByCombatSkillAsc(false);
        return true;
    case 42:
        f ? list.SortByMissionSuccessDesc() : list.SortByMissionSuccessAsc();
        return true;
    case 43:
        f ? list.SortByCurrentMissionDesc() : list.SortByCurrentMissionAsc();
        return true;
    default:
        return false;
    }
}

bool PalaceIsSortKey(int32_t nKey)
{
    return nKey >= 0 && nKey <= CDDDlgPalace::PERSON_SORT_KEYS - 1 && nKey != 44;
}
} // namespace

void CDDDlgPalace::ResetPersonSortFlags()
{
    std::fill(std::begin(m_abPersonSortFlags), std::end(m_abPersonSortFlags), true);
    m_abPersonSortFlags[PALACE_KEY_NAME] = false;
    m_abPersonSortFlags[PALACE_KEY_AGENT_COMBAT] = false;
}

void CDDDlgPalace::SortPersonList(int32_t nSortOrder)
{
    const int32_t nOrder = PalaceIsSortKey(nSortOrder) ? nSortOrder : PALACE_KEY_NAME;
    m_nPersonSortOrder = nOrder;
    if (nOrder == PALACE_KEY_NONE)
        return;
    const CCampaignData* pCampaign = GetCampaign();
    CPerson* pRuler = m_pPlayerNation ? m_pPlayerNation->GetRuler(false) : nullptr;
    // The family comes first only when its head is listed.
    if (nOrder == PALACE_KEY_RULER_FAMILY && (!pRuler || !m_PersonList.FindByID(pRuler->GetID())))
        return;
    const int32_t nYear = pCampaign ? pCampaign->GetCurrentYear() : 0;
    // The key's flag clear is its first-click order.
    const bool bFirstClick = !m_abPersonSortFlags[nOrder];
    if (!m_PersonList.SortByColumnKey(nOrder, bFirstClick, pRuler, nYear) &&
        !PalaceSortByOwnKey(m_PersonList, nOrder, bFirstClick))
        m_abPersonSortFlags[nOrder] ? m_PersonList.SortByNameDesc() : m_PersonList.SortByNameAsc();
}

bool CDDDlgPalace::IsFirstListedPersonKnown() const
{
    const CPerson* pFirst = m_PersonList.GetAt(1);
    return pFirst && IsPersonKnown(*pFirst);
}

bool CDDDlgPalace::ClickSpreadSheetHeading(int32_t nButtonID)
{
    const SPalaceHeading* pHeading = PalaceFindHeading(nButtonID);
    if (!pHeading || m_PersonList.GetCount() == 0)
        return false;
    bool& bFlag = m_abPersonSortFlags[pHeading->nKey];
    bFlag = !bFlag;
    if (!bFlag && pHeading->nGroup > 0)
        for (const SPalaceHeading& other : PALACE_HEADINGS)
        {
            const int32_t nOtherGroup = pHeading->nGroup == PALACE_AGENT_STATUS_GROUP ? 1 : pHeading->nGroup;
            const bool bSexKept = pHeading->nGroup == PALACE_AGENT_STATUS_GROUP && other.nKey == PALACE_KEY_SEX;
            if (other.nGroup == nOtherGroup && other.nKey != pHeading->nKey && !bSexKept)
                m_abPersonSortFlags[other.nKey] = true;
        }
    // Our edition shows job and age of any person; the other figures only where the player sees.
    const bool bAllowed = pHeading->eCheck == None || pHeading->eCheck == KnownOrEdition || IsFirstListedPersonKnown();
    if (!bAllowed)
        return false;
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    UpdatePersonRows(false);
    RefreshPersonList(pHeading->nKey);
    UpdatePersonRows(true);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    return true;
}

void CDDDlgPalace::HandleSpreadSheetHeadingClick(const CPoint2i& point)
{
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    if (pSprite && pSprite->m_nColumn == 2)
        ClickSpreadSheetHeading(pSprite->m_nID);
}
