// The palace stands above the world map, so its layer registers the one builder the map calls to
// open it (the P key, the strip's palace button); without it the map opens no palace.
#pragma once

class CDDDialog;
class CDDModeWrld;

using PalaceDialogBuilder = CDDDialog* (*)(CDDModeWrld& map);

void WRLD_RegisterPalaceBuilder(PalaceDialogBuilder pBuilder);
PalaceDialogBuilder WRLD_GetPalaceBuilder();

struct SPalaceRegistration
{
    explicit SPalaceRegistration(PalaceDialogBuilder pBuilder) { WRLD_RegisterPalaceBuilder(pBuilder); }
};
