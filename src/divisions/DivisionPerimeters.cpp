// The division's six perimeters, laid out by its type toward its order's target. The army's
// intelligence pass recomputes them and then sorts the battle's units into their lists.
#include "divisions/Division.h"

#include "battlefield/Battlefield.h"
#include "divisions/DivisionCodes.h"
#include "foundation/Log.h"

namespace
{
using SLayout = CDivision::SPerimeterLayout;

// The perimeters nearer the division lean on those computed before them, so the far view comes first.
constexpr int32_t PERIMETER_ORDER[CDivision::PERIMETER_COUNT] = {3, 0, 1, 2, 4, 5};

constexpr SLayout Dir(int32_t nDirection, double dPush, bool bAlone = false)
{
    SLayout layout;
    layout.m_nDirection = nDirection;
    layout.m_dPush = dPush;
    layout.m_bAlone = bAlone;
    return layout;
}

constexpr SLayout Grow(double a, double b, double c)
{
    SLayout layout;
    layout.m_bGrow = true;
    layout.m_adGrow[0] = a;
    layout.m_adGrow[1] = b;
    layout.m_adGrow[2] = c;
    return layout;
}

// Rows in perimeter order 0..5: near ahead, ring, behind, far ahead, one flank, the other flank.
constexpr SLayout LAYOUT_PLAIN[CDivision::PERIMETER_COUNT] = {Dir(0, 1.0),       Grow(1.3, 1.2, 1.1), Dir(4, 1.0),
                                                              Dir(0, 2.0, true), Dir(6, 0.5),         Dir(2, 0.5)};
constexpr SLayout LAYOUT_MISSILE[CDivision::PERIMETER_COUNT] = {Dir(0, 1.5),       Grow(1.4, 1.2, 1.1), Dir(4, 1.0),
                                                                Dir(0, 2.0, true), Dir(6, 0.5),         Dir(2, 0.5)};
constexpr SLayout LAYOUT_MISSILE_SKIRMISH[CDivision::PERIMETER_COUNT] = {
    Dir(0, 0.5), Grow(1.0, 1.2, 1.1), Dir(4, 1.5), Dir(0, 0.7, true), Dir(6, 2.0), Dir(2, 2.0)};
constexpr SLayout LAYOUT_MOUNTED[CDivision::PERIMETER_COUNT] = {Dir(0, 1.5),       Grow(1.3, 1.3, 1.3), Dir(4, 1.0),
                                                                Dir(0, 3.0, true), Dir(6, 0.5),         Dir(2, 0.5)};

const SLayout* ChooseLayouts(int32_t nDivType, int32_t nOrderType)
{
    switch (nDivType)
    {
    case -1:
    case 0:
    case 1:
        return LAYOUT_PLAIN;
    case 2:
    case 5:
    case 6:
        return nOrderType == ORDER_TYPE_SKIRMISH ? LAYOUT_MISSILE_SKIRMISH : LAYOUT_MISSILE;
    case 3:
    case 4:
        return LAYOUT_MOUNTED;
    default:
        return nullptr;
    }
}

bool IsEmptyRect(const CRect2i& rc)
{
    return rc.left == rc.right && rc.top == rc.bottom;
}
} // namespace

bool CDivision::GetPerimeterLayouts(int32_t nDivType, int32_t nOrderType, SPerimeterLayout aLayouts[PERIMETER_COUNT])
{
    const SLayout* pChosen = ChooseLayouts(nDivType, nOrderType);
    if (!pChosen)
        return false;
    for (int32_t k = 0; k < PERIMETER_COUNT; ++k)
        aLayouts[k] = pChosen[k];
    return true;
}

void CDivision::SetPerimeters(CRect2i base)
{
    // Every list is emptied, the flanks' too: a unit seen beside the division at an earlier pass
    // must not count as still there when this pass does not sort it in again.
    for (int32_t k = 0; k < PERIMETER_COUNT; ++k)
    {
        for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        {
            m_aHostileUnits[k][p].RemoveAll();
            m_aFriendlyUnits[k][p].RemoveAll();
        }
    }
    if (IsEmptyRect(base))
        base = GetConcentrationRect();
    SPerimeterLayout aLayouts[PERIMETER_COUNT];
    if (!GetPerimeterLayouts(m_nDivType, m_Order.m_nType, aLayouts))
    {
        LOG_Message(75, "CDivision::SetPerimeters - Err wrong batt type div\n");
        return;
    }
    for (int32_t k : PERIMETER_ORDER)
    {
        const SPerimeterLayout& layout = aLayouts[k];
        CRect2i rc;
        if (layout.m_bGrow)
            GetScaledPerimeter(rc, layout.m_adGrow[0], layout.m_adGrow[1], layout.m_adGrow[2], base);
        else
            GetDirectionalPerimeter(rc, COrientation(8, layout.m_nDirection), layout.m_dPush, layout.m_bAlone, base);
        CBattlefield::SplitRectIntoFlanks(rc, m_Facing, &m_aPerimeters[k][0], &m_aPerimeters[k][1],
                                          &m_aPerimeters[k][2]);
    }
}
