// The army formation: twelve division slots around the army's anchor point, three army-wide values,
// and the edition's tables of castle and field-special formations.
#pragma once

#include "divisions/Formation.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

class CArmyFormation : public CFormation
{
public:
    static constexpr int32_t SLOT_COUNT = 12;
    static constexpr int32_t WRITE_VERSION = 15;
    // The margin a formation keeps from the battlefield's edges.
    static constexpr int32_t FIT_MARGIN = 3000;

    explicit CArmyFormation(int32_t nID);

    bool Write(CFileStream& stream) override;
    bool Read(CFileStream& stream) override;

    void SetSlotPoint(int32_t nSlot, const CPoint2i& point);
    // True when the angle stored is above -1000; false for a slot outside 0..11.
    bool SetSlotFacing(int32_t nSlot, const COrientation& facing);
    // The slot's offset for the army's facing and scale; (0, 0) for a slot outside 0..11.
    CPoint2i GetSlotOffset(int32_t nSlot, const COrientation& armyFacing, float fScale) const;
    COrientation GetSlotFacing(int32_t nSlot, const COrientation& armyFacing) const;
    // The first slot that places the division, -1 when none does.
    int32_t GetSlotOfDivision(int32_t nDivision) const;
    // Every slot placed from the anchor lies inside the rectangle shrunk by the margin.
    bool FitsInRect(const COrientation& armyFacing, const CPoint2i& anchor, float fScale, const CRect2i& rect) const;
    // The slots and the child ids always; unless bSlotsOnly, first the identity and plan members.
    void CopyFrom(const CArmyFormation& other, bool bSlotsOnly);
    // The edition's two special sets: its castle formations and its field formations of their own.
    // Id -1 asks about this formation's own id.
    bool IsCastleFormation(int32_t nID = -1) const;
    bool IsFieldSpecialFormation(int32_t nID = -1) const;
    // Appends the id to the formations that may follow this one.
    void AddNextFormationID(int32_t nID) { m_ChildIDs.AddTail(nID); }

    CPoint2i m_aptSlot[SLOT_COUNT];
    COrientation m_aSlotFacing[SLOT_COUNT];
    int32_t m_anSlotValueA[SLOT_COUNT] = {};
    int32_t m_anSlotOrderFlags[SLOT_COUNT] = {};
    BYTE m_abySlotDivision[SLOT_COUNT] = {};
    int32_t m_anSlotParams[SLOT_COUNT][4] = {};
    int32_t m_anSlotValueC[SLOT_COUNT] = {};
    int32_t m_anSlotValueD[SLOT_COUNT] = {};
    int32_t m_nArmyValue = -1;
    COrientation m_BaseFacing;
    int32_t m_nBattlefieldID = -1;

private:
    bool ReadSlots(CFileStream& stream);
};

// The edition's id sets (tested at every call).
bool FORMATION_IsCastleFormationID(int32_t nID);
bool FORMATION_IsFieldSpecialFormationID(int32_t nID);
bool FORMATION_IsReservedFormationID(int32_t nID);
bool FORMATION_IsRandomFormationID(int32_t nID);
bool FORMATION_IsCastleBattlefieldID(int32_t nBattlefieldID);
bool FORMATION_IsSpecialBattlefieldID(int32_t nBattlefieldID);
// The army formation a castle or special battlefield prescribes for an army slot; -1 for others.
int32_t FORMATION_GetDefaultFormationID(int32_t nBattlefieldID, int32_t nArmySlot);
