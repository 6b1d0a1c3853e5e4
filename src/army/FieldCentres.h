// The centres of the field's units' occupied rectangles, in the field list's order, as the first
// intelligence pass of the armies' turn in a step found them. Each army's pass walks every unit of
// the field to find those near one of its divisions; the armies act one after the other with
// nothing moving a unit in between, except an army's AI turn (its orders), so the later passes of
// the turn read the centres from one compact array instead of every unit's rectangle again.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>
#include <vector>

class CBattlefieldUnitList;

class CFieldCentres
{
public:
    // The thread's table: the armies of a battle act on one thread.
    static CFieldCentres& ForThread();

    // The armies' turn of a step begins or ends: the table holds nothing outside it.
    void OpenTurn();
    void CloseTurn();
    // Something may have moved a unit (an army's AI turn): the centres recorded no longer hold.
    void Forget() { m_pRecorded = nullptr; }

    // Room for a list of so many units, made before the battle steps.
    void Reserve(int32_t nUnits);

    // The recorded centres of the list's units, or null when none hold.
    const CPoint2i* GetCentres(const CBattlefieldUnitList& list) const;
    // Room for the list's centres, to be written in its order by a pass over every unit; null
    // outside a turn (nothing is recorded then). The centres hold once EndRecording is called.
    CPoint2i* BeginRecording(const CBattlefieldUnitList& list);
    void EndRecording(const CBattlefieldUnitList& list);

private:
    bool m_bInTurn = false;
    // The list the centres were recorded for, and its count then.
    const CBattlefieldUnitList* m_pRecorded = nullptr;
    int32_t m_nRecorded = 0;
    std::vector<CPoint2i> m_centres;
};
