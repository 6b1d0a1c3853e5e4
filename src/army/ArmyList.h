// The battle's list of armies.
#pragma once

#include <cstdint>
#include <vector>

class CArmy;

// The armies of a battle in the order they were added; at most one per army index 0..3 is looked
// up. The list owns its armies only as far as Clear(true) deletes them.
class CArmyList
{
public:
    CArmyList() = default;
    // Frees the entries only.
    virtual ~CArmyList() = default;
    CArmyList(const CArmyList&) = delete;
    CArmyList& operator=(const CArmyList&) = delete;

    void Add(CArmy* pArmy);
    // Deletes every army first when asked, then empties the list.
    void Clear(bool bDeleteArmies);
    // The step of every army in list order.
    void Action();
    // The first army of the index, or null.
    CArmy* GetArmy(int32_t nArmyIndex) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_Armies.size()); }

    std::vector<CArmy*>::const_iterator begin() const { return m_Armies.begin(); }
    std::vector<CArmy*>::const_iterator end() const { return m_Armies.end(); }

private:
    std::vector<CArmy*> m_Armies;
};
