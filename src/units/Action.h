// What a battle actor is doing or is to do. CAction (type, target point, facing) is the base of the
// unit's, the battalion's and the division's actions; CUnitAction adds what one unit needs to carry
// its action out: the object it attacks, its move destination and the animation range it plays.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "units/OrderTypes.h"

class CAttackableObj;
class CTerrain;
class CUnit;

class CAction
{
public:
    CAction();
    CAction(const CAction& other) = default;
    CAction& operator=(const CAction& other) = default;
    virtual ~CAction();

    bool Set(int32_t nType, const CPoint2i& ptTarget, const COrientation& facing);
    // Type, target point and facing angle of the other action.
    bool SetEqualTo(const CAction& other);
    CPoint2i GetTargetPoint() const { return m_ptTarget; }
    void SetTargetPoint(const CPoint2i& ptTarget) { m_ptTarget = ptTarget; }
    int32_t GetType() const { return m_nType; }
    void SetType(int32_t nType) { m_nType = nType; }

    CPoint2i m_ptTarget = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    COrientation m_Facing;
    int32_t m_nType = ORDER_UNSET;
};

class CUnitAction : public CAction
{
public:
    static constexpr int32_t NO_TARGET_FRAME = -1000;

    CUnitAction();
    CUnitAction(const CUnitAction& other) = delete;
    CUnitAction& operator=(const CUnitAction& other) = delete;
    ~CUnitAction() override;

    // Makes the object the unit's target (null clears it), moving the unit between the attacker
    // lists of the old and the new target. With bCheckCapacity a target whose close list is full
    // (its kind rating, dead attackers counted) refuses the unit: false, nothing changed. Setting
    // the same target again only renews the step at which it was set.
    bool SetTargetObject(CUnit* pSelf, CAttackableObj* pTarget, bool bClose, bool bCheckCapacity);
    // The target object lies closer than the tolerance to the target point. Only with a target.
    bool IsTargetAtTargetPoint() const;
    // The target object when it is a unit, else null.
    CUnit* GetTargetUnit() const;
    // The target object when it is a terrain object, else null.
    CTerrain* GetTargetTerrain() const;

    bool m_bMove = false;
    bool m_bMoveFlag = false;
    bool m_bAnimate = false;
    bool m_bSpare = false;
    bool m_bActInPlace = false;
    int32_t m_nStepFatigue = 0;
    int8_t m_nAnimFirst = 0;
    int8_t m_nAnimLast = 0;
    CPoint2i m_ptDestination = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    int32_t m_nTargetSetFrame = NO_TARGET_FRAME;
    bool m_bTargetInCloseList = false;
    CAttackableObj* m_pTargetObject = nullptr; // not owned
    int32_t m_nTargetTolerance = 150;
};
