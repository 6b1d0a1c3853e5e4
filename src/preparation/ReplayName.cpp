#include "preparation/ReplayName.h"

#include <cstring>

bool TCTC_IsPlainReplayName(const char* pName)
{
    if (!pName || pName[0] == '\0')
        return false;
    const size_t nLength = strnlen(pName, TCTC_REPLAY_NAME_MAX + 1);
    if (nLength > static_cast<size_t>(TCTC_REPLAY_NAME_MAX))
        return false;
    // A typed name must not reach out of the replay folder.
    return strpbrk(pName, "/\\:") == nullptr && strstr(pName, "..") == nullptr;
}
