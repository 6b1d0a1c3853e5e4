// The battalion formation: twenty unit slots around the battalion, the first the leader's, and the
// list that keeps the battalion formations of a formation set.
#pragma once

#include "divisions/Formation.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"

#include <list>

class CBattFormation : public CFormation
{
public:
    static constexpr int32_t SLOT_COUNT = 20;
    static constexpr int32_t WRITE_VERSION = 5;

    explicit CBattFormation(int32_t nID);

    bool Write(CFileStream& stream) override;
    // False, slots untouched, on a version other than 5.
    bool Read(CFileStream& stream) override;

    // The extent of the slots' x (width) or y (depth) coordinates plus 10; the facing is not used.
    int32_t GetWidth(const COrientation& facing = COrientation()) const;
    int32_t GetDepth(const COrientation& facing = COrientation()) const;
    // The slot's offset turned to the facing and scaled; (0, 0) for a slot outside 0..19.
    CPoint2i GetSlotOffset(int32_t nSlot, const COrientation& facing, float fScale) const;
    // The same, by a turn made once for every slot laid out to one facing.
    CPoint2i GetSlotOffset(int32_t nSlot, const CSlotTurn& turn, float fScale) const;
    // The slot's own facing added to the given one; the given facing for a slot outside 0..19.
    COrientation GetSlotFacing(int32_t nSlot, const COrientation& facing) const;

    int32_t m_nDepth = 0;
    int32_t m_nWidth = 0;
    CPoint2i m_aptSlot[SLOT_COUNT];
    COrientation m_aSlotFacing[SLOT_COUNT];
};

// The list holds its formations' pointers; the formation set that owns the list deletes them.
class CBattFormationList : public CFormationList
{
public:
    static constexpr int32_t WRITE_VERSION = 2;

    explicit CBattFormationList(bool bOwnsFormations = true) : m_bOwnsFormations(bOwnsFormations) {}
    ~CBattFormationList() override;

    void DeleteAll(bool bDeleteFormations);
    void AddTail(CBattFormation* pFormation);
    int32_t GetCount() const { return static_cast<int32_t>(m_formations.size()); }
    std::list<CBattFormation*>::const_iterator begin() const { return m_formations.begin(); }
    std::list<CBattFormation*>::const_iterator end() const { return m_formations.end(); }
    CBattFormation* GetFormation(int32_t nID) const;

    virtual bool Write(CFileStream& stream);
    // Appends the formations read. False on an unknown version (nothing read) or a record that
    // does not read whole (the list stops there).
    virtual bool Read(CFileStream& stream);

private:
    std::list<CBattFormation*> m_formations;
    bool m_bOwnsFormations = true;
};
