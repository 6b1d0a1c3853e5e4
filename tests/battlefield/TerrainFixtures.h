// Units and armies for the terrain objects' tests: plain values behind the terrain objects' and
// flags' interfaces, on the small fields of BattlefieldFixtures.h.
#pragma once

#include "BattlefieldFixtures.h"
#include "battlefield/Flag.h"
#include "battlefield/TerrainArmy.h"
#include "battlefield/TerrainUnit.h"

#include <cstring>
#include <memory>
#include <vector>

// A unit whose answers are public members, so a test sets its state directly and reads back what a
// terrain object or flag did to it. Calls that change the unit store, add up or count; nothing
// else follows from them. Answers without a member behind them, such as the combat value of 10,
// are the same for each unit.
class CTerrainTestUnit : public CTerrainUnit
{
public:
    CTerrainTestUnit(CBattlefield* pField, int32_t nArmyIndex, CPoint2i pt)
        : m_pField(pField), m_nArmy(nArmyIndex), m_pt(pt)
    {
    }

    // A box of 4 by 4 around the position: a unit at (50, 50) covers (48, 48) to (52, 52).
    CRect2i GetRelativeRect() const override { return CRect2i(-2, -2, 2, 2); }
    int32_t GetArmyIndex() const override { return m_nArmy; }
    CBattlefieldArmy* GetArmy() const override { return m_pArmy; }
    bool IsActive() const override { return m_bActive; }
    DWORD GetUnitFlags() const override { return m_dwUnitFlags; }
    DWORD GetStateFlags() const override { return 0; }
    int32_t GetKindClass() const override { return m_nKind; }
    int32_t GetGroundClass() const override { return m_nGroundClass; }
    bool IsGeneral() const override { return false; }
    bool IsDivisionLeader() const override { return false; }
    bool HasLeaderExemption() const override { return false; }
    int32_t GetCombatValue() const override { return 10; }
    CBattlefieldTerrain* GetStandingObject() const override { return nullptr; }
    CPoint2i GetPosition() const override { return m_pt; }
    // Moves the point only. The previous position and the field's cells stay as they were, and the
    // flag is ignored, so a test that needs the cells to match calls Enter afterwards.
    void SetPosition(const CPoint2i& pt, bool) override { m_pt = pt; }
    CPoint2i GetBattalionPosition() const override { return m_pt; }

    bool IsAlive() const override { return m_bAlive; }
    int32_t GetHealth() const override { return m_nHealth; }
    // Worked out from three members, so clearing one of them is enough to make the unit unable. A
    // unit with health 0 is unable even while m_bAlive is still true.
    bool IsAble() const override { return m_bAlive && m_bActive && m_nHealth > 0; }
    bool IsHeld() const override { return m_bHeld; }
    float GetOpacity() const override { return m_fOpacity; }
    CPoint2i GetPrevPosition() const override { return m_ptPrev; }
    COrientation GetFacing() const override { return m_facing; }
    double GetAltitude() const override { return m_dAltitude; }
    CVector2d GetVelocity() const override { return m_velocity; }
    CVector2d GetPrevVelocity() const override { return m_prevVelocity; }
    DWORD GetActionFlags() const override { return m_dwActionFlags; }
    CTerrain* GetUsedObject() const override { return m_pUsed; }
    void SetUsedObject(CTerrain* pObject) override { m_pUsed = pObject; }
    void AddBurnLevel(int32_t n) override { m_nBurn += n; }
    // The fire object itself is not looked at; a test can tell how often the unit was hit but not
    // by what.
    void OnFire(const CFireObj&) override { ++m_nFireCalls; }
    bool IsEngaged() const override { return m_bEngaged; }
    float GetBattalionThreat() const override { return m_fThreat; }
    void SetCloseToEnemies(bool bClose) override { m_bClose = bClose; }
    bool HasDivision() const override { return m_bHasDivision; }
    void CreditFlagCapture(int32_t nMorale) override
    {
        // Sum and count are kept apart so that a capture worth 0 morale still shows up.
        m_nBattalionMorale += nMorale;
        ++m_nCapturedFlags;
    }

    // Enters the unit in the field's cells at its position.
    void Enter() { m_pField->UpdateUnitCells(GetRelativeRect().GetOffsetBy(m_pt), this); }

    // Must be set before Enter, which calls through it without a null test.
    CBattlefield* m_pField = nullptr;
    // Separate from m_pArmy: the index does not come from the army object, so a test that uses
    // both has to make them agree.
    int32_t m_nArmy = 0;
    CPoint2i m_pt;
    CPoint2i m_ptPrev;
    CBattlefieldArmy* m_pArmy = nullptr;
    bool m_bActive = true;
    bool m_bAlive = true;
    bool m_bHeld = false;
    bool m_bEngaged = false;
    bool m_bClose = false;
    bool m_bHasDivision = true;
    DWORD m_dwUnitFlags = 0;
    DWORD m_dwActionFlags = 0;
    int32_t m_nKind = 2;
    int32_t m_nGroundClass = 1;
    int32_t m_nHealth = 100;
    float m_fOpacity = 1.0f;
    float m_fThreat = 0.0f;
    double m_dAltitude = 0.0;
    COrientation m_facing;
    CVector2d m_velocity;
    CVector2d m_prevVelocity;
    // Points to an object that belongs to the test; the unit never deletes it.
    CTerrain* m_pUsed = nullptr;
    int32_t m_nBurn = 0;
    int32_t m_nFireCalls = 0;
    int32_t m_nBattalionMorale = 0;
    int32_t m_nCapturedFlags = 0;
};

// An army that records what terrain objects and flags ask of it. Morale changes are added up and
// messages are kept in order, but none of this feeds back into the other answers. It holds plain
// pointers to flags and units and frees none of them.
class CTerrainTestArmy : public CTerrainArmy
{
public:
    explicit CTerrainTestArmy(int32_t nIndex) : m_nIndex(nIndex) {}

    int32_t GetArmyIndex() const override { return m_nIndex; }
    // The army itself and its one ally give 1, any other index gives 3. With index 0 and ally 2,
    // asking for 0 or 2 gives 1 and asking for 1 gives 3.
    int32_t GetRelation(int32_t k) const override { return k == m_nIndex || k == m_nAlly ? 1 : 3; }
    bool IsLocalHumanArmy() const override { return false; }
    bool IsEngaged() const override { return false; }
    float GetAdvantageRatio() const override { return 0.5f; }
    DWORD GetUnitGroupFlags() const override { return 0; }
    CPoint2i GetCheckpoint() const override { return CPoint2i(0, 0); }
    void SetCheckpoint(const CPoint2i&) override {}
    bool HasDivisionCommandedBy(const CPerson*) const override { return false; }
    void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>&,
                        std::vector<CBattlefieldUnit*>&) const override
    {
    }

    // The index is tested first because the array has two places. Null therefore means either a
    // number outside 0 and 1 or a flag not yet set.
    CFlag* GetFlag(int32_t n) const override { return (n == 0 || n == 1) ? m_apFlags[n] : nullptr; }
    bool AreFlagsStanding() const override { return m_bFlagsStanding; }
    void SetFlagsStanding(bool b) override { m_bFlagsStanding = b; }
    void AdjustMorale(int32_t n) override
    {
        // The call count catches changes that cancel out: +5 and then -5 leave the sum at 0 but
        // the count at 2.
        m_nMorale += n;
        ++m_nMoraleCalls;
    }
    bool IsBesieger() const override { return m_bBesieger; }
    void AdjustEnemyDivisionMoraleInRect(const CRect2i& rc, int32_t n) override
    {
        // The rectangle is that of the latest call alone, while the morale adds up over all calls.
        m_lastMoraleRect = rc;
        m_nEnemyMorale += n;
    }
    void PostPopupMessage(int32_t nMessage, const CTerrainUnit* pAbout) override
    {
        // Both vectors grow together, so entry i of one belongs to entry i of the other.
        m_messages.push_back(nMessage);
        m_about.push_back(pAbout);
    }
    CTerrainUnit* GetGeneralUnit() const override { return m_pGeneral; }
    // Gives the same general for whichever unit is asked about, so it is also the division general
    // of units from elsewhere.
    CTerrainUnit* GetDivisionGeneralOf(const CTerrainUnit*) const override { return m_pGeneral; }
    DWORD GetGeneralNationAbilities2() const override { return m_dwNationAbilities2; }

    int32_t m_nIndex = 0;
    // With -1 no army from index 0 upwards counts as an ally.
    int32_t m_nAlly = -1;
    CFlag* m_apFlags[2] = {nullptr, nullptr};
    bool m_bFlagsStanding = true;
    bool m_bBesieger = false;
    int32_t m_nMorale = 0;
    int32_t m_nMoraleCalls = 0;
    int32_t m_nEnemyMorale = 0;
    CRect2i m_lastMoraleRect;
    std::vector<int32_t> m_messages;
    std::vector<const CTerrainUnit*> m_about;
    CTerrainUnit* m_pGeneral = nullptr;
    DWORD m_dwNationAbilities2 = 0;
};

// The bytes a writer produces. Its name differs from WrittenBytes of support/RecordBytes.h (the bytes
// of a record) because test files that use either are compiled together.
template <class TWrite> std::vector<BYTE> BytesWrittenBy(TWrite write)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    write(out);
    // Returned by value, so the bytes outlive the stream that produced them.
    return out.GetMemory();
}

// A stream reading the bytes.
inline void OpenBytes(CFileStream& in, const std::vector<BYTE>& bytes)
{
    // The stream gets a pointer into the vector. The callers keep the vector in a named local
    // until they have finished reading, so that pointer stays good.
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
}

// Little-endian pieces of a hand-made record.
struct SBytes
{
    // The record so far. Each method appends here and returns the object itself, so a record reads
    // from left to right in file order.
    std::vector<BYTE> data;
    SBytes& I(int32_t n)
    {
        // Lowest byte first: 300 becomes 2C 01 00 00. The cast to unsigned comes before the shift
        // so that a negative number gives its plain bit pattern; -1 becomes four bytes of FF.
        for (int32_t i = 0; i < 4; ++i)
            data.push_back(static_cast<BYTE>((static_cast<uint32_t>(n) >> (8 * i)) & 0xFF));
        return *this;
    }
    SBytes& B(BYTE b)
    {
        data.push_back(b);
        return *this;
    }
    SBytes& F(float f)
    {
        uint32_t u = 0;
        // Copies the bits instead of converting the value: 90.0f is 0x42B40000 and is stored as 00
        // 00 B4 42. A cast to an integer would store 90.
        std::memcpy(&u, &f, 4);
        return I(static_cast<int32_t>(u));
    }
    // A facing record: version 2 and the angle.
    SBytes& Facing(float f) { return I(2).F(f); }
};
