/*
 * Turns a mode number into a running screen in two lookups: number and edition give a class name
 * from a fixed table, and the name gives a builder from a registry filled at run time.
 * GAME_InitMode joins the two, publishes the built screen in g_pCurrentMode and runs its Init. The
 * Esc menus have a registry of their own, but their class names come from a switch. Builders have
 * to be registered before GAME_InitMode asks for them.
 */
#include "shell/ModeFactory.h"

#include "foundation/Log.h"
#include "platform/MessageBox.h"
#include "shell/DDMode.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeNumbers.h"

#include <map>
#include <string>

namespace
{
// Sizes the class table and bounds the validity check, so raising it also calls for a new table
// row; a row left out is filled with nulls and builds nothing.
constexpr int32_t MAX_MODE_NUMBER = MODE_TOURNAMENT;

// The class of each number per edition, in the columns Cirn, Bexa, Dolv, Yarv, Jusk (null: nothing
// is built); 0, 3 and 19 have none.
const char* const MODE_CLASSES[MAX_MODE_NUMBER + 1][NUM_EDITIONS] = {
    /* 0 */ {nullptr, nullptr, nullptr, nullptr, nullptr},
    /* 1 */ {"CDDModeLogo", "CDDModeLogo", "CDDModeLogo", "CDDModeLogo", "CDDModeLogo"},
    /* 2 */ {"CDDModeIntro", "CDDModeIntro", "CDDModeIntro", "CDDModeIntro", "CDDModeIntro"},
    /* 3 */ {nullptr, nullptr, nullptr, nullptr, nullptr},
    /* 4 */ {"CDDModeBattle3D", "CDDModeBattle3D", "CDDModeBattle3D", "CDDModeBattle3D", "CDDModeBattle3D"},
    /* 5 */ {"CDDModeTctcBexa", "CDDModeTctcBexa", "CDDModeTctcBexa", "CDDModeTctcYarv", "CDDModeTctcJusk"},
    /* 6 */ {"CDDModeWrld", "CDDModeWrld", "CDDModeWrld", "CDDModeWrld", "CDDModeWrld"},
    /* 7 */ {"CDDModeAfbtBexa", "CDDModeAfbtBexa", "CDDModeAfbtBexa", "CDDModeAfbtYarv", "CDDModeAfbtJusk"},
    /* 8 */ {"CDDModeCLoad", "CDDModeCLoad", "CDDModeCLoad", "CDDModeCLoad", "CDDModeCLoad"},
    /* 9 */ {"CDDModeDual", "CDDModeDual", "CDDModeDual", "CDDModeDual", "CDDModeDual"},
    /* 10 */ {"CDDModeCredits", "CDDModeCredits", "CDDModeCredits", "CDDModeCredits", "CDDModeCredits"},
    /* 11 */ {"CDDModeCMenuJusk", "CDDModeCMenuBexa", "CDDModeCMenuJusk", "CDDModeCMenuYarv", "CDDModeCMenuJusk"},
    /* 12 */ {"CDDModeDMenu", "CDDModeDMenu", "CDDModeDMenu", "CDDModeDMenu", "CDDModeDMenu"},
    /* 13 */ {"CDDModeMenuBexa", "CDDModeMenuBexa", "CDDModeMenuBexa", "CDDModeMenuYarv", "CDDModeMenuJusk"},
    /* 14 */ {"CDDModeExit", "CDDModeExit", "CDDModeExit", "CDDModeExit", "CDDModeExit"},
    /* 15 */
    {"CDDModeCmpgnEndYarv", "CDDModeCmpgnEndYarv", "CDDModeCmpgnEndYarv", "CDDModeCmpgnEndYarv", "CDDModeCmpgnEndJusk"},
    /* 16 */
    {"CDDModeMultiConnect", "CDDModeMultiConnect", "CDDModeMultiConnect", "CDDModeMultiConnect", "CDDModeMultiConnect"},
    /* 17 */
    {"CDDModeMultiCreateGame", "CDDModeMultiCreateGame", "CDDModeMultiCreateGame", "CDDModeMultiCreateGame",
     "CDDModeMultiCreateGame"},
    /* 18 */ {"CDDModeMultiSetup", "CDDModeMultiSetup", "CDDModeMultiSetup", "CDDModeMultiSetup", "CDDModeMultiSetup"},
    /* 19 */ {nullptr, nullptr, nullptr, nullptr, nullptr},
    /* 20 */
    {"CDDModeMissionJusk", "CDDModeMissionYarv", "CDDModeMissionJusk", "CDDModeMissionYarv", "CDDModeMissionJusk"},
    /* 21 */ {"CDDModeEventYarv", "CDDModeEventYarv", "CDDModeEventYarv", "CDDModeEventYarv", nullptr},
    /* 22 */ {"CDDModeDebriefYarv", "CDDModeDebriefYarv", nullptr, "CDDModeDebriefYarv", nullptr},
    /* 23 */ {"CDDModeTournament", "CDDModeTournament", nullptr, "CDDModeTournament", nullptr},
};

// The line logged before an edition-dependent screen is built.
const char* BuildAnnouncement(const char* pClassName)
{
    // Keyed by std::string so that names compare by text, not by pointer. A name without an entry,
    // such as CDDModeLogo, gives null, and GAME_InitMode then logs no extra line.
    static const std::map<std::string, const char*> s_lines = {
        {"CDDModeTctcBexa", "Calling new CDDModeTctcBexa()\n"},
        {"CDDModeTctcYarv", "Calling new CDDModeTctcYarv()\n"},
        {"CDDModeTctcJusk", "Calling new CDDModeTctcJusk()\n"},
        {"CDDModeAfbtBexa", "Calling new CDDModeAfbtBexa()\n"},
        {"CDDModeAfbtYarv", "Calling new CDDModeAfbtYarv()\n"},
        {"CDDModeAfbtJusk", "Calling new CDDModeAfbtJusk()\n"},
        {"CDDModeCMenuBexa", "Calling new CDDModeCMenuBexa()\n"},
        {"CDDModeCMenuYarv", "Calling new CDDModeCMenuYarv()\n"},
        {"CDDModeCMenuJusk", "Calling CDDModeCMenuJusk()\n"},
        {"CDDModeDebriefYarv", "Calling new CDDModeDebriefYarv()\n"},
    };
    auto it = s_lines.find(pClassName);
    return it == s_lines.end() ? nullptr : it->second;
}

// The map is constructed on first use, because registrations run at file scope in other source
// files, possibly before this file's own globals are constructed.
std::map<std::string, ModeBuilder>& ModeBuilders()
{
    static std::map<std::string, ModeBuilder> s_builders;
    return s_builders;
}

std::map<std::string, EscMenuBuilder>& EscMenuBuilders()
{
    static std::map<std::string, EscMenuBuilder> s_builders;
    return s_builders;
}

void ShowInvalidMode()
{
    PLAT_MessageBox(nullptr, "Invalid Mode specified", "Error", MB_OK | MB_ICONERROR);
}
} // namespace

void GAME_RegisterModeClass(const char* pClassName, ModeBuilder pBuilder)
{
    if (!pClassName)
        return;
    if (pBuilder)
        ModeBuilders()[pClassName] = pBuilder;
    else
        ModeBuilders().erase(pClassName);
}

void GAME_RegisterEscMenuClass(const char* pClassName, EscMenuBuilder pBuilder)
{
    if (!pClassName)
        return;
    if (pBuilder)
        EscMenuBuilders()[pClassName] = pBuilder;
    else
        EscMenuBuilders().erase(pClassName);
}

bool GAME_IsModeClassRegistered(const char* pClassName)
{
    return pClassName && ModeBuilders().count(pClassName) != 0;
}

ModeBuilder GAME_GetModeBuilder(const char* pClassName)
{
    if (!pClassName)
        return nullptr;
    // Unlike the index operator, find adds no entry for an unknown name, which would then count as
    // registered.
    auto it = ModeBuilders().find(pClassName);
    return it == ModeBuilders().end() ? nullptr : it->second;
}

std::vector<std::string> GAME_GetModeClassNames()
{
    std::vector<std::string> names;
    for (const auto& entry : ModeBuilders())
        names.push_back(entry.first);
    return names;
}

// File-scope registrations run once at start-up, so they do not come back after this; a class has
// to be registered again by a call.
void GAME_ClearModeClasses()
{
    ModeBuilders().clear();
    EscMenuBuilders().clear();
}

bool GAME_IsValidModeNumber(int32_t nMode)
{
    // Starting at MODE_LOGO keeps out 0 and negative numbers, so a number that passes can index
    // MODE_CLASSES.
    return nMode >= MODE_LOGO && nMode <= MAX_MODE_NUMBER && nMode != MODE_BTTL && nMode != 19;
}

const char* GAME_GetModeClassName(int32_t nMode)
{
    if (!GAME_IsValidModeNumber(nMode))
        return nullptr;
    EEdition edition = GAME_GetEdition();
    // In Bexa, number 6 gives CDDModeWrld while g_bFirstWorldMap is set and CDDModeWrld2 when it
    // is not, so the answer can change between calls.
    if (nMode == MODE_WRLD && edition == EDITION_BEXA && !g_bFirstWorldMap)
        return "CDDModeWrld2";
    // The edition's value is the column, so the enum and the table must keep the same order:
    // number 11 in Bexa reads the second column of row 11, CDDModeCMenuBexa.
    return MODE_CLASSES[nMode][edition];
}

int32_t GAME_InitMode(int32_t nMode, CDDInterModeData* pRecord)
{
    LOG_Message(25, "::GAME_InitMode(nNewMode=%d)\n", nMode);
    // Cleared first, so that the failure returns leave no current screen; the previous screen
    // object is not deleted here.
    g_pCurrentMode = nullptr;
    // Without a screen to take it over, the record (and its payload) is freed here; the program
    // then ends through the failure of the next GAME_Action.
    if (!GAME_IsValidModeNumber(nMode))
    {
        ShowInvalidMode();
        delete pRecord;
        return 0;
    }
    const char* pClassName = GAME_GetModeClassName(nMode);
    if (!pClassName)
    {
        delete pRecord; // the edition builds nothing for this number
        return 0;
    }
    auto it = ModeBuilders().find(pClassName);
    // The menu's class is checked beforehand so that the nested call finds a builder; as MODE_MENU
    // is not MODE_WRLD, that call cannot enter this branch again.
    if (it == ModeBuilders().end() && nMode == MODE_WRLD &&
        GAME_IsModeClassRegistered(GAME_GetModeClassName(MODE_MENU)))
    {
        // A campaign begun before the program holds its world map: the record and the campaign it
        // carries are freed, and the player is back in the main menu.
        LOG_Message(200, "Mode %d needs the screen %s, which this program does not hold; back to the main menu\n",
                    nMode, pClassName);
        delete pRecord;
        return GAME_InitMode(MODE_MENU, nullptr);
    }
    if (it == ModeBuilders().end())
    {
        // A screen this program does not hold takes the invalid number's way out.
        LOG_Message(100, "Mode %d needs the screen %s, which this program does not hold\n", nMode, pClassName);
        ShowInvalidMode();
        delete pRecord;
        return 0;
    }
    if (const char* pLine = BuildAnnouncement(pClassName))
        LOG_Message(100, "%s", pLine);
    // The builder takes the record over, so it is not touched again here, even when null comes
    // back. The global is set before Init runs, so code called from Init already finds the new
    // screen there.
    g_pCurrentMode = it->second(pRecord);
    if (!g_pCurrentMode)
        return 0;
    return g_pCurrentMode->Init();
}

// The edition selects first, then the screen sets the context and the data flag: number 7 gives
// context 7 with data in Yarv and Bexa, but context 0 without data in Jusk.
SEscMenuChoice GAME_GetEscMenuChoice(int32_t nMode)
{
    switch (GAME_GetEdition())
    {
    case EDITION_JUSK:
        return {"CDDDlgEscMenuJusk", 0, nMode == MODE_WRLD};
    case EDITION_YARV:
        switch (nMode)
        {
        case MODE_BTTL3D:
        case MODE_TCTC:
        case MODE_WRLD:
        case MODE_DEBRIEF:
            return {"CDDDlgEscMenuYarv", nMode, false};
        case MODE_AFBT:
        case MODE_MISSION:
            return {"CDDDlgEscMenuYarv", nMode, true};
        default:
            return {"CDDDlgEscMenuYarv", 0, false};
        }
    default: // Cirn, Bexa and Dolv
        // Besides the class name, two cases differ from Yarv: the world map gets the data pointer,
        // and MODE_MISSION uses the Jusk dialog with context 0 and no data.
        switch (nMode)
        {
        case MODE_BTTL3D:
        case MODE_TCTC:
        case MODE_DEBRIEF:
            return {"CDDDlgEscMenuBexa", nMode, false};
        case MODE_WRLD:
        case MODE_AFBT:
            return {"CDDDlgEscMenuBexa", nMode, true};
        case MODE_MISSION:
            return {"CDDDlgEscMenuJusk", 0, false};
        default:
            return {"CDDDlgEscMenuBexa", 0, false};
        }
    }
}

EscMenuBuilder GAME_FindEscMenuBuilder(const char* pClassName)
{
    // A std::string must not be built from a null pointer, so null is replaced before the lookup.
    auto it = EscMenuBuilders().find(pClassName ? pClassName : "");
    return it == EscMenuBuilders().end() ? nullptr : it->second;
}
