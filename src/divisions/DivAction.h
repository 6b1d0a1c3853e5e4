// What a division is doing now: the action type, the point it goes to, the facing it takes there
// and the division formation it adopts. The division's order handling writes it when it adopts an
// order and turns it back into an order when it needs one.
#pragma once

#include "units/Action.h"

class CDivFormation;
class COrder;

class CDivAction : public CAction
{
public:
    CDivAction() = default;
    ~CDivAction() override = default;

    // Fills the order with the action's type, target point, formation id and facing, no action type
    // and no target army or division; the order's army-order flag and version stay. An action
    // without a formation (which its callers never have) changes nothing.
    void ToOrder(int32_t nLine, const char* pFile, COrder* pOrder) const;

    // Not owned. Set by whoever gives the action its type.
    CDivFormation* m_pFormation = nullptr;
};
