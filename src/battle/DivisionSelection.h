// The player's selection: the numbers of the selected divisions of the local army, in the order
// they were added, each at most once. Selecting marks the division (and its battalions) selected;
// the screen shows the mark and lets its order panels follow the selection.
#pragma once

#include <cstdint>
#include <vector>

class CArmy;
class CDivision;

class CDivisionSelection
{
public:
    // The army whose divisions are selected (the local army); null selects nothing.
    void SetArmy(CArmy* pArmy) { m_pArmy = pArmy; }
    CArmy* GetArmy() const { return m_pArmy; }

    // Exclusive: the division alone (nothing when the army lacks it; bSelect is not looked at).
    // Otherwise adds or removes the division, when the army has it. True when the division exists.
    bool SelectDivision(int32_t nDivNo, bool bSelect, bool bExclusive);
    void DeselectAllDivisions();

    const std::vector<int32_t>& GetSelectedDivisions() const { return m_SelectedDivisions; }
    bool IsEmpty() const { return m_SelectedDivisions.empty(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_SelectedDivisions.size()); }
    bool Contains(int32_t nDivNo) const;
    // The division of the local army of the number; null when it has none.
    CDivision* GetDivision(int32_t nDivNo) const;
    // The first selected division that the army still has; null when none.
    CDivision* GetFirstDivision() const;

private:
    CArmy* m_pArmy = nullptr; // not owned
    std::vector<int32_t> m_SelectedDivisions;
};
