// The palace's yes/no question of its own layout: the default picture, the message by its tag,
// the small Yes and No buttons; its id tells the palace what the answer is about.
#pragma once

#include <cstdint>

class CDDDialog;

CDDDialog* PalaceNewYesNo(const char* pTag, int32_t nID);
