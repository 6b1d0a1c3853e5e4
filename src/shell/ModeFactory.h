// Screens are chosen by number: GAME_InitMode turns a mode number and the edition into one
// screen class, makes it current and runs its Init. Each screen class registers its builder under
// its own name; a number whose class is not registered is treated as an invalid number (the
// "Invalid Mode specified" box and no screen), so no stand-in screen is ever shown.
// The same holds for the Esc-menu dialogs, chosen by the current screen and the edition.
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CDDDialog;
class CDDInterModeData;
class CDDMode;

// Builds the screen; its constructor takes the record over (copies or takes its payload, then
// deletes it).
using ModeBuilder = CDDMode* (*)(CDDInterModeData* pRecord);
// Builds an Esc menu: its two switches, the screen's data pointer (campaign data, or the screen
// itself for the Jusk world map), the context number and the load kind its load command uses.
using EscMenuBuilder = CDDDialog* (*)(bool bFirst, bool bSecond, void* pData, int32_t nContext, int32_t nLoadKind);

// Registers (or, with null, removes) the builder of a class; the last registration counts.
void GAME_RegisterModeClass(const char* pClassName, ModeBuilder pBuilder);
void GAME_RegisterEscMenuClass(const char* pClassName, EscMenuBuilder pBuilder);
bool GAME_IsModeClassRegistered(const char* pClassName);
// The builder registered under the class name; null when none is.
ModeBuilder GAME_GetModeBuilder(const char* pClassName);
// The names of every registered screen class, in name order (a test opens each of them).
std::vector<std::string> GAME_GetModeClassNames();
// Forgets every registration (tests start from an empty factory).
void GAME_ClearModeClasses();

// Screen files register themselves with one of these at file scope; the program links the screen
// layers whole so that every registration runs.
struct SModeClassRegistration
{
    SModeClassRegistration(const char* pClassName, ModeBuilder pBuilder)
    {
        GAME_RegisterModeClass(pClassName, pBuilder);
    }
};
struct SEscMenuClassRegistration
{
    SEscMenuClassRegistration(const char* pClassName, EscMenuBuilder pBuilder)
    {
        GAME_RegisterEscMenuClass(pClassName, pBuilder);
    }
};

// 1 to 23 without 3 and 19.
bool GAME_IsValidModeNumber(int32_t nMode);
// The class the number builds in the edition in force; null for an invalid number and for a
// number the edition builds nothing for.
const char* GAME_GetModeClassName(int32_t nMode);
// Builds and initialises the mode; returns its Init result, or 0 when no mode was built (the
// record is then not deleted and the next GAME_Action fails).
int32_t GAME_InitMode(int32_t nMode, CDDInterModeData* pRecord);

// The Esc menu of a screen in the edition in force: its class name and context number.
struct SEscMenuChoice
{
    const char* pClassName;
    int32_t nContext;
    bool bWithData; // the screen's data pointer is passed
};
SEscMenuChoice GAME_GetEscMenuChoice(int32_t nMode);
// The builder registered for a class; null when none.
EscMenuBuilder GAME_FindEscMenuBuilder(const char* pClassName);
