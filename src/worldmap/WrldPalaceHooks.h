// The palace stands above the world map, so its layer registers the one builder the map calls to
// open it (the P key, the strip's palace button); without it the map opens no palace.
#pragma once

#include <cstdint>

class CDDDialog;
class CDDModeWrld;

class CWorldArmy;

using PalaceDialogBuilder = CDDDialog* (*)(CDDModeWrld& map);
// What the open palace hears of the campaign: a person died (its lists are rebuilt), an army went
// away (its panels are rebuilt without it).
using PalacePersonDeathNotice = void (*)(CDDDialog& palace);
using PalaceArmyRemovedNotice = void (*)(CDDDialog& palace, CWorldArmy* pArmy);
// The castle the closing palace names (its selected one), -1 for none: the map centres on it.
using PalaceNamedCastle = int32_t (*)(const CDDDialog& palace);

struct SPalaceHooks
{
    PalaceDialogBuilder pBuilder = nullptr;
    PalacePersonDeathNotice pPersonDied = nullptr;
    PalaceArmyRemovedNotice pArmyRemoved = nullptr;
    PalaceNamedCastle pNamedCastle = nullptr;
};

void WRLD_RegisterPalaceHooks(const SPalaceHooks& hooks);
const SPalaceHooks& WRLD_GetPalaceHooks();

struct SPalaceRegistration
{
    explicit SPalaceRegistration(const SPalaceHooks& hooks) { WRLD_RegisterPalaceHooks(hooks); }
};
