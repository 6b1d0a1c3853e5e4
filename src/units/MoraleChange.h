// How a unit's morale moves. A gain counts in full, raised by the command factor of its battalion's
// leader (c); a loss is damped by c, by the unit's condition and by the command of its leaders
// (h: half the unit's command factor), and deepens in poor light. The callers that change the
// morale of many units under the same leaders look their command factor up once.
#pragma once

#include "foundation/FlagWords.h"

#include <algorithm>

namespace MoraleChange
{
constexpr double MORALE_MAX = 3000.0;
constexpr double POOR_LIGHT = 0.35;
// The Yarv, Bexa and Cirn editions weigh the general less in a unit's command factor.
constexpr DWORD EDITIONS_OWN = 0x700000;
} // namespace MoraleChange

// The general's weight in the command factor that damps a loss.
inline double MORALE_GeneralWeight()
{
    return (g_dwEditionFlags & MoraleChange::EDITIONS_OWN) != 0 ? 0.3 : 0.7;
}

// The morale after a gain (dDelta at least 0).
inline double MORALE_AfterGain(double dMorale, double dDelta, double c)
{
    return std::min(MoraleChange::MORALE_MAX, std::max(0.0, dMorale + dDelta * (c + 0.5)));
}

// The morale after a loss (dDelta below 0); h is half the unit's command factor under the
// general's weight above, dLight the army's light factor.
inline double MORALE_AfterLoss(double dMorale, double dDelta, double c, double h, double dConditionFactor,
                               double dLight)
{
    double dChange;
    if (dDelta >= -200.0)
    {
        const double t = 0.45 * dDelta * (1.0 - c) + 0.45 * dDelta * (2.2 - dConditionFactor) + 0.1 * dDelta;
        dChange = (1.25 - h) * t;
    }
    else
        dChange = 0.2 * dDelta * (1.0 - c) + 0.3 * dDelta * (2.2 - dConditionFactor) + 0.5 * dDelta;
    if (dLight < MoraleChange::POOR_LIGHT)
        dChange = dChange * (1.25 - h) * (1.75 - dLight);
    return std::min(MoraleChange::MORALE_MAX, std::max(0.0, dMorale + dChange));
}
