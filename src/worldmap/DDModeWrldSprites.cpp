#include "worldmap/DDModeWrld.h"

int32_t CDDModeWrld::InitSprites()
{
    return 0;
}
