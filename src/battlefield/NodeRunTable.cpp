/*
 * Stores columns of values as runs, each packed with its length into one 32-bit word laid out by
 * m_eKind. Reset sizes the table, StartRow opens a row, and only then do AppendRun and
 * AppendColumn add to it; runs for an absent row or list are dropped. The four switches at the end
 * must agree on the layout, or stored runs would be misread.
 */
#include "battlefield/NodeRunTable.h"

void CNodeRunTable::Reset(int32_t nRows, int32_t nLists)
{
    m_rows.clear();
    m_nLists = nLists > 0 ? nLists : 0;
    m_rows.resize(nRows > 0 ? static_cast<std::size_t>(nRows) : 0);
}

bool CNodeRunTable::HasRow(int32_t nRow) const
{
    return nRow >= 0 && nRow < GetRowCount() && m_rows[nRow].bPresent;
}

void CNodeRunTable::StartRow(int32_t nRow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return;
    m_rows[nRow].bPresent = true;
    // Starting a row again discards the runs it had.
    m_rows[nRow].lists.assign(static_cast<std::size_t>(m_nLists), {});
}

void CNodeRunTable::AppendRun(int32_t nRow, int32_t nList, uint32_t nRun)
{
    if (!HasRow(nRow) || nList < 0 || nList >= m_nLists)
        return;
    m_rows[nRow].lists[nList].push_back(nRun);
}

void CNodeRunTable::AppendColumn(int32_t nRow, int32_t nList, const std::vector<uint32_t>& values)
{
    std::size_t i = 0;
    while (i < values.size())
    {
        uint32_t nLength = 1;
        // A stretch longer than the length field can hold is split: 300 equal values under
        // KIND_VICINITY become runs of 255 and 45.
        while (i + nLength < values.size() && values[i + nLength] == values[i] && nLength < GetMaxRunLength())
            ++nLength;
        AppendRun(nRow, nList, MakeRun(values[i], nLength));
        i += nLength;
    }
}

int32_t CNodeRunTable::GetRunCount(int32_t nRow, int32_t nList) const
{
    if (!HasRow(nRow) || nList < 0 || nList >= m_nLists)
        return 0;
    return static_cast<int32_t>(m_rows[nRow].lists[nList].size());
}

uint32_t CNodeRunTable::GetRun(int32_t nRow, int32_t nList, int32_t nRun) const
{
    // GetRunCount answers 0 for a bad row or list, so this one test covers all three indexes.
    if (nRun < 0 || nRun >= GetRunCount(nRow, nList))
        return 0;
    return m_rows[nRow].lists[nList][nRun];
}

bool CNodeRunTable::FindRun(int32_t nRow, int32_t nList, int32_t nOffset, uint32_t* pRun) const
{
    if (!HasRow(nRow) || nList < 0 || nList >= m_nLists || nOffset < 0)
        return false;
    // The walk ends with the list: a list whose runs are shorter than the column answers nothing.
    int64_t nCovered = 0;
    for (uint32_t nRun : m_rows[nRow].lists[nList])
    {
        nCovered += GetRunLength(nRun);
        // With runs of 3 and 4, offset 2 falls in the first, offset 3 in the second, and offset 7
        // in none.
        if (nCovered > nOffset)
        {
            if (pRun)
                *pRun = nRun;
            return true;
        }
    }
    return false;
}

uint32_t CNodeRunTable::GetRunLength(uint32_t nRun) const
{
    switch (m_eKind)
    {
    case KIND_LINE_IS_FREE:
        // Value 1 with length 5 is packed as 11, and 11 shifted right by one gives 5 again.
        return (nRun >> 1) & 0x7FFF;
    case KIND_VICINITY:
        return (nRun >> 16) & 0xFF;
    default:
        return (nRun >> 10) & 0x3FF;
    }
}

uint32_t CNodeRunTable::GetRunValue(uint32_t nRun) const
{
    switch (m_eKind)
    {
    case KIND_LINE_IS_FREE:
        return nRun & 1;
    case KIND_VICINITY:
        return nRun & 0x1FF;
    default:
        return nRun & 0x3FF;
    }
}

uint32_t CNodeRunTable::MakeRun(uint32_t nValue, uint32_t nLength) const
{
    switch (m_eKind)
    {
    case KIND_LINE_IS_FREE:
        return (nValue & 1) | ((nLength & 0x7FFF) << 1);
    case KIND_VICINITY:
        return (nValue & 0x1FF) | ((nLength & 0xFF) << 16);
    default:
        return (nValue & 0x3FF) | ((nLength & 0x3FF) << 10);
    }
}

// Each limit equals the length mask in MakeRun. A longer run would lose its high bits: 256 under
// KIND_VICINITY would be stored as length 0.
uint32_t CNodeRunTable::GetMaxRunLength() const
{
    switch (m_eKind)
    {
    case KIND_LINE_IS_FREE:
        return 0x7FFF;
    case KIND_VICINITY:
        return 0xFF;
    default:
        return 0x3FF;
    }
}
