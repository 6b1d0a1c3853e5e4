/*
 * Keeps two records of the selection in step: the list of numbers here and the selected mark on
 * each division. Divisions are looked up by number in the army on every call and no pointer is
 * held, so a number whose division is gone resolves to null and is passed over.
 */
#include "battle/DivisionSelection.h"

#include "army/Army.h"
#include "divisions/Division.h"

#include <algorithm>

CDivision* CDivisionSelection::GetDivision(int32_t nDivNo) const
{
    return m_pArmy ? m_pArmy->GetDivision(nDivNo, false) : nullptr;
}

CDivision* CDivisionSelection::GetFirstDivision() const
{
    for (int32_t nDivNo : m_SelectedDivisions)
        if (CDivision* pDivision = GetDivision(nDivNo))
            return pDivision;
    return nullptr;
}

bool CDivisionSelection::Contains(int32_t nDivNo) const
{
    return std::find(m_SelectedDivisions.begin(), m_SelectedDivisions.end(), nDivNo) != m_SelectedDivisions.end();
}

bool CDivisionSelection::SelectDivision(int32_t nDivNo, bool bSelect, bool bExclusive)
{
    // The old selection goes before the lookup, so an exclusive call with an unknown number still
    // leaves the selection empty.
    if (bExclusive)
        DeselectAllDivisions();
    // A number the army does not have changes nothing: it would name no division in an order.
    CDivision* pDivision = GetDivision(nDivNo);
    if (!pDivision)
        return false;
    if (bExclusive || bSelect)
    {
        pDivision->SetSelected(true);
        // Selecting again keeps the division's earlier place in the list.
        if (!Contains(nDivNo))
            m_SelectedDivisions.push_back(nDivNo);
        return true;
    }
    pDivision->SetSelected(false);
    m_SelectedDivisions.erase(std::remove(m_SelectedDivisions.begin(), m_SelectedDivisions.end(), nDivNo),
                              m_SelectedDivisions.end());
    return true;
}

void CDivisionSelection::DeselectAllDivisions()
{
    for (int32_t nDivNo : m_SelectedDivisions)
        if (CDivision* pDivision = GetDivision(nDivNo))
            pDivision->SetSelected(false);
    m_SelectedDivisions.clear();
}
