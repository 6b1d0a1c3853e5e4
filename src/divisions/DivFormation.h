// The division formation: four battalion slots around the division, and the list that keeps the
// division formations of a formation set.
#pragma once

#include "divisions/Formation.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"

#include <list>

class CDivFormation : public CFormation
{
public:
    static constexpr int32_t SLOT_COUNT = 4;
    static constexpr int32_t WRITE_VERSION = 3;
    // Only this formation spreads with the division's scale; every other keeps its own size.
    static constexpr int32_t SCALED_FORMATION_ID = 5;

    explicit CDivFormation(int32_t nID);

    bool Write(CFileStream& stream) override;
    bool Read(CFileStream& stream) override;

    // The slot's offset turned to the facing; (0, 0) for a slot outside 0..3.
    CPoint2i GetSlotOffset(int32_t nSlot, const COrientation& facing, float fScale) const;
    // The same, by a turn made once for every slot laid out to one facing.
    CPoint2i GetSlotOffset(int32_t nSlot, const CSlotTurn& turn, float fScale) const;
    // The slot's own facing added to the given one; the given facing for a slot outside 0..3.
    COrientation GetSlotFacing(int32_t nSlot, const COrientation& facing) const;
    // The first child id, 0 without children.
    int32_t GetFirstChildID() const;

    CPoint2i m_aptSlot[SLOT_COUNT];
    COrientation m_aSlotFacing[SLOT_COUNT];
    int32_t m_anSlotValue[SLOT_COUNT] = {1, 1, 1, 1};
};

// Slot i of a fresh formation: x = (-1)^i x ((i + 1) / 2) x 100, y = 0.
CPoint2i FORMATION_GetDefaultSlotPoint(int32_t nSlot);

class CDivFormationList : public CFormationList
{
public:
    static constexpr int32_t WRITE_VERSION = 2;
    static constexpr int32_t DEFAULT_FORMATION_ID = 8;

    // A list that owns its formations deletes them with itself; a view (bOwnsFormations false),
    // as the collect operations fill, only forgets them.
    explicit CDivFormationList(bool bOwnsFormations = true) : m_bOwnsFormations(bOwnsFormations) {}
    ~CDivFormationList() override;

    void DeleteAll(bool bDeleteFormations);
    void AddTail(CDivFormation* pFormation);
    int32_t GetCount() const { return static_cast<int32_t>(m_formations.size()); }
    std::list<CDivFormation*>::const_iterator begin() const { return m_formations.begin(); }
    std::list<CDivFormation*>::const_iterator end() const { return m_formations.end(); }

    CDivFormation* GetFormation(int32_t nID) const;
    // Uniform over the list on the default stream; null when empty.
    CDivFormation* GetRandomFormation() const;
    // The id after / before the formation with this id, wrapping; -1 on an empty list.
    int32_t GetNextID(int32_t nID) const;
    int32_t GetPreviousID(int32_t nID) const;
    // 8 when the list has it, else the first id, else -1.
    int32_t GetDefaultID() const;
    // Appends, without ownership, every formation that holds every bit of the mask (and is a root
    // when asked).
    void CollectByFlags(DWORD dwMask, CDivFormationList& out, bool bRootsOnly) const;
    // Appends, without ownership, the formations that stand on their own (no parent): the ones a
    // commander may order a division into.
    void GetStandardFormations(CDivFormationList& out) const { CollectByFlags(0, out, true); }
    // A random formation matching the mask; the first formation when none does; null when empty.
    CDivFormation* GetRandomFormationForUnitTypes(DWORD dwMask) const;
    // Every formation's child ids become exactly the formations whose parent it is.
    void RebuildChildLists();

    // Rebuilds the child lists, then version 2, count and the records.
    bool Write(CFileStream& stream);
    // Appends the formations read. False on an unknown version (nothing read) or a record that
    // does not read whole (the list stops there).
    bool Read(CFileStream& stream);

private:
    std::list<CDivFormation*> m_formations;
    bool m_bOwnsFormations = true;
};
