// What a battalion as a whole is doing: the action type, the point it goes to, the facing it takes
// there and the formation whose id goes into the orders made from it. The battalion's order handling
// sets it from every order it starts; the battalion's step and the orders to its units read it.
#pragma once

#include "units/Action.h"

class CFormation;
class COrder;

class CBattAction : public CAction
{
public:
    // Type -1, no target point, facing 0, no formation.
    CBattAction() = default;
    CBattAction(const CBattAction& other) = default;
    CBattAction& operator=(const CBattAction& other) = default;
    ~CBattAction() override = default;

    // The action's type, target point and facing, and the formation that goes with them.
    void SetFrom(const CAction& action, CFormation* pFormation);
    // Fills the order with the type, target point, formation id and facing as stored, no action type
    // and no target army or division. False, the order untouched, without a formation.
    bool ToOrder(int32_t nLine, const char* pFile, COrder& order) const;

    // Not owned.
    CFormation* m_pFormation = nullptr;
    // Written once, never read.
    int32_t m_nReserved = 0;
};
