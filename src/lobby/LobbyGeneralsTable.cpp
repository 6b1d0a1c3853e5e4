/*
 * Builds the rows of generals still on offer by taking the army's generals out of a copy of the
 * pool, then scrolls, sorts and picks among them. Sorting reorders only the shown list, so the
 * pool keeps its order for the next rebuild.
 */
#include "lobby/LobbyGeneralsTable.h"

#include "persons/Person.h"

#include <algorithm>

namespace
{
// Per column: the sort of the first click, the sort of the next, and the sort key it records.
struct SGeneralsTableSort
{
    void (*pFirst)(CPersonList&);
    void (*pNext)(CPersonList&);
    int32_t nKey;
};

// Indexed by column number, so the entries must stay in the order of ELobbyGeneralsColumn; the
// skill numbers do not follow that order. Name and cost start descending, the others ascending.
const SGeneralsTableSort GENERALS_TABLE_SORTS[LOBBY_COLUMN_COUNT] = {
    {[](CPersonList& l) { l.SortByNameDesc(); }, [](CPersonList& l) { l.SortByNameAsc(); }, 0},
    {[](CPersonList& l) { l.SortByOverallRatingDesc(); }, [](CPersonList& l) { l.SortByOverallRatingAsc(); }, 0},
    {[](CPersonList& l) { l.SortByDivisionSkill0Asc(); }, [](CPersonList& l) { l.SortByDivisionSkill0Desc(); }, 14},
    {[](CPersonList& l) { l.SortByDivisionSkill1Asc(); }, [](CPersonList& l) { l.SortByDivisionSkill1Desc(); }, 13},
    {[](CPersonList& l) { l.SortByDivisionSkill4Asc(); }, [](CPersonList& l) { l.SortByDivisionSkill4Desc(); }, 15},
    {[](CPersonList& l) { l.SortByDivisionSkill3Asc(); }, [](CPersonList& l) { l.SortByDivisionSkill3Desc(); }, 16},
    {[](CPersonList& l) { l.SortByDivisionSkill2Asc(); }, [](CPersonList& l) { l.SortByDivisionSkill2Desc(); }, 17},
    {[](CPersonList& l) { l.SortByLeadershipAsc(false); }, [](CPersonList& l) { l.SortByLeadershipDesc(false); }, 18},
};
} // namespace

CLobbyGeneralsTable::CLobbyGeneralsTable(const CPersonList& pool, const CPersonList& chosen, int32_t nGold,
                                         bool bRifleColumn, const std::map<int32_t, int32_t>& sources)
    : m_Sources(sources), m_nGold(nGold), m_bRifleColumn(bRifleColumn)
{
    m_Pool.CopyFrom(pool);
    m_Chosen.CopyFrom(chosen);
    BuildShownList();
}

void CLobbyGeneralsTable::BuildShownList()
{
    m_Shown.CopyFrom(m_Pool);
    for (const CPerson* pChosen : m_Chosen)
    {
        const auto source = m_Sources.find(pChosen->GetID());
        // A chosen general with id 900 copied from person 42 hides 42. A source of -1, as recorded
        // for a random general, means there is no original, so his own id is looked up.
        const int32_t nLookFor = source != m_Sources.end() && source->second != -1 ? source->second : pChosen->GetID();
        if (CPerson* pOffered = m_Pool.FindByID(nLookFor))
            m_Shown.Remove(pOffered, false);
    }
    m_nFirstRow = 0;
}

void CLobbyGeneralsTable::ScrollBy(int32_t nRows)
{
    // With 25 rows the top row goes no further than 15, so a move of 12 from row 10 ends at 15;
    // with ten rows or fewer it stays 0.
    const int32_t nLastFirstRow = std::max(GetRowCount() - LOBBY_TABLE_VISIBLE_ROWS, 0);
    m_nFirstRow = std::clamp(m_nFirstRow + nRows, 0, nLastFirstRow);
}

bool CLobbyGeneralsTable::IsRowVisible(int32_t nRow) const
{
    return nRow >= m_nFirstRow && nRow < m_nFirstRow + LOBBY_TABLE_VISIBLE_ROWS && nRow < GetRowCount();
}

bool CLobbyGeneralsTable::IsAffordable(CPerson& general) const
{
    // A rating equal to the gold is still affordable.
    return general.GetOverallRating() <= m_nGold;
}

void CLobbyGeneralsTable::PickRow(int32_t nPersonID)
{
    CPerson* pGeneral = m_Shown.FindByID(nPersonID);
    // Clicking a general who is too dear, or an id not in the rows, also clears the earlier pick.
    m_nSelectedPersonID = pGeneral && IsAffordable(*pGeneral) ? nPersonID : -1;
}

bool CLobbyGeneralsTable::SortByColumn(int32_t nColumn)
{
    if (nColumn < 0 || nColumn >= LOBBY_COLUMN_COUNT || GetRowCount() == 0 ||
        (nColumn == LOBBY_COLUMN_RIFLES && !m_bRifleColumn))
        return false;
    // The flags start false and flip before the sort is chosen, so the first click uses pFirst.
    // Each column keeps its own flag: leadership, name, then leadership again sorts leadership
    // descending the second time.
    m_abSortFlag[nColumn] = !m_abSortFlag[nColumn];
    const SGeneralsTableSort& sort = GENERALS_TABLE_SORTS[nColumn];
    (m_abSortFlag[nColumn] ? sort.pFirst : sort.pNext)(m_Shown);
    m_nSortKey = sort.nKey;
    return true;
}
