#include "worldmap/DDModeWrld.h"

int32_t CDDModeWrld::InitImageSets()
{
    return 0;
}
