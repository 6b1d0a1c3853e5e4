// What a person's list shows of one of his missions: its kind, how it ended and when it was
// carried out. The campaign keeps the missions themselves; a person knows them by id.
#pragma once

#include "foundation/Date.h"
#include "platform/WinTypes.h"

struct SPersonMission
{
    // The result kinds that count as a success: the mission done, done in part, or done unseen.
    static constexpr DWORD SUCCESS_RESULTS = 0xe;

    DWORD dwMissionType = 0;
    DWORD dwResultType = 0;
    CDate dateExecuted;

    bool IsSuccess() const { return (dwResultType & SUCCESS_RESULTS) != 0; }
};
