// What came of a guest's attempt on the player's ruler: killed by charm or by force, or stopped by
// the guards, by a body double or by the ruler himself. It only closes: the dead are dead already.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CDlgAssassinationResult : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_RESULT = 0;

    explicit CDlgAssassinationResult(int32_t nResult);
    // The result text's tag for the attempt's result bits.
    static const char* GetResultKey(int32_t nResult);
};
