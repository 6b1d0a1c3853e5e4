// A list of unit pointers, kept by the battlefield, battalions, divisions, armies and units. It
// owns nothing unless told to: the lists of an object's attackers only point at their units.
// The queries the battle asks of it join when the unit itself does.
#pragma once

#include <cstdint>
#include <list>

class CUnit;

class CUnitList
{
public:
    using const_iterator = std::list<CUnit*>::const_iterator;

    CUnitList();
    CUnitList(const CUnitList& other) = default;
    CUnitList& operator=(const CUnitList& other) = default;
    virtual ~CUnitList();

    // Appends without looking for the unit: a unit may be in the list twice.
    void AddTail(CUnit* pUnit) { m_lstUnits.push_back(pUnit); }
    void Append(const CUnitList& other);
    // Removes the first entry of the unit; false when it is not there.
    bool Remove(const CUnit* pUnit);
    // Empties the list without deleting the units.
    void RemoveAll() { m_lstUnits.clear(); }
    bool Contains(const CUnit* pUnit) const;
    // Every entry, living or not.
    int32_t GetCount() const { return static_cast<int32_t>(m_lstUnits.size()); }
    bool IsEmpty() const { return m_lstUnits.empty(); }
    const_iterator begin() const { return m_lstUnits.begin(); }
    const_iterator end() const { return m_lstUnits.end(); }

private:
    std::list<CUnit*> m_lstUnits;
};
