// A message box hook that shows nothing and answers OK, so that a test of the whole program never
// waits on a box.
#pragma once

#include "platform/MessageBox.h"

inline int QuietBox(const char*, const char*, UINT)
{
    return IDOK;
}
