/*
 * Sets up the game's text manager at start-up and turns names and event ids into text indices,
 * blocks or strings. GAME_InitLocalText creates the manager, fills the tag index and the four name
 * maps, lends it raw pointers to them, and then reads the texts. The city, nation, person and
 * special item lookups use the manager's maps when they are installed and otherwise scan the name
 * lookup file. Event messages are looked up in that file each time. GAME_FreeLocalText ends the
 * manager and the tag index, while the name maps stay for the next start-up.
 */
#include "shell/TextStartup.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/MissingData.h"
#include "foundation/StreamLimits.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/NameLookupFile.h"
#include "ui/FontManager.h"
#include "ui/LocalTextManager.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <strings.h>

namespace
{
// The position in this table is the font ID, so inserting or moving a name shifts the IDs after
// it. An entry missing at the end would be a null pointer, which Widen would read through.
const char* const FONT_STYLE_NAMES[NUM_FONT_STYLES] = {"Default",
                                                       "MenuUp",
                                                       "MenuDown",
                                                       "ExitUp",
                                                       "ExitDn",
                                                       "ExitTitle",
                                                       "CMenuDesc",
                                                       "CMenuTitle",
                                                       "CMenuDescSubtitle",
                                                       "CMenuOKCancel",
                                                       "TctcOKCancel",
                                                       "WrldDefaultTitle",
                                                       "BttlPanelTabLabelUp",
                                                       "BttlPanelTabLabelDn",
                                                       "CLoadSlotNameDn",
                                                       "CLoadSlotNameUp",
                                                       "CLoadSlotNameGreyedOut",
                                                       "OptionsSlotNameDn",
                                                       "OptionsSlotNameUp",
                                                       "OptionsSlotNameGreyedOut",
                                                       "Tooltip",
                                                       "PalaceDefault",
                                                       "New_FontDef",
                                                       "Talk_Dialog",
                                                       "MultiplayChatYellow",
                                                       "MultiplayChatRed",
                                                       "MultiplayChatWhite",
                                                       "DialogText11",
                                                       "BookAntiqua_italic",
                                                       "CmpgnEnd",
                                                       "Portrait"};

const WCHAR UNKNOWN_TEXT[] = u"Unknown";
const WCHAR EMPTY_TEXT[] = u"";

// Owned by the program: the index goes with the text manager, the name maps live to the end.
std::unique_ptr<CStrToIntMap> s_pTextDefinitions;
// Slots 0 to 3 hold the city, nation, person and special item names, in the order of the loader
// and installer tables in GAME_InitLocalText.
std::unique_ptr<CStrToIntMap> s_apNameMaps[4];

// Entries of the text-tag index take at least a terminator and the index.
constexpr DWORD MIN_TEXT_DEFINITION_BYTES = 1 + 4;

// Adds the section's names to what the map already holds; when the file cannot be opened the map
// is left as it was.
void LoadNames(ENameSection eSection, CStrToIntMap& map)
{
    CNameLookupFile file;
    if (!file.Open(FILE_GetPath(FILE_GetFileName(FILEID_NAME_LOOKUP)).c_str()))
        return;
    file.ForEachName(eSection,
                     [&map](const std::string& name, int32_t nIndex)
                     {
                         map.Set(name.c_str(), nIndex);
                         return true;
                     });
}

// The first entry of the section whose name matches, case ignored; false when none does or the
// file is missing or of an unknown version.
bool ScanForName(ENameSection eSection, const char* pName, int32_t& nIndex)
{
    CNameLookupFile file;
    if (!file.Open(FILE_GetPath(FILE_GetFileName(FILEID_NAME_LOOKUP)).c_str()))
        return false;
    bool bFound = false;
    file.ForEachName(eSection,
                     [&](const std::string& name, int32_t nEntryIndex)
                     {
                         // A null name is compared as an empty one. Returning true moves on to the
                         // next entry, and returning false after a match ends the walk, so a later
                         // duplicate cannot replace the first. Without a match nIndex keeps the
                         // caller's value.
                         if (strcasecmp(name.c_str(), pName ? pName : "") != 0)
                             return true;
                         nIndex = nEntryIndex;
                         bFound = true;
                         return false;
                     });
    return bFound;
}

// Each byte becomes one character of the same value. The step through unsigned char matters where
// char is signed: byte 0xE9 becomes 0x00E9, where a direct cast would give 0xFFE9. The text must
// not be null.
std::u16string Widen(const char* pText)
{
    std::u16string text;
    for (const char* p = pText; *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}
} // namespace

// The edition directory is joined without a separator, so it has to bring its own. The result
// still goes through FILE_GetPath before it is opened.
std::string GAME_GetTextDefinitionsPath()
{
    return std::string(GAME_GetEditionDir()) + "data\\cmn\\cmn_data_EnglishTextDefs.map";
}

// The stream holds a count, then for each entry a tag string and its 32-bit index. Entries go into
// the map as they are read and the map is not cleared first, so false does not mean untouched: if
// a file of three entries ends inside entry 1, entry 0 stays in the map.
bool GAME_ReadTextDefinitions(CStrToIntMap& map, const char* pPath)
{
    CFileStream stream;
    if (!stream.Open(FILE_GetPath(pPath).c_str(), "rb"))
        return false;
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, MIN_TEXT_DEFINITION_BYTES, "text-tag index"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        CMyString tag;
        int32_t nIndex = 0;
        if (!tag.Read(stream) || !stream.ReadValue(nIndex))
        {
            LOG_Message(100, "The text-tag index %s ends inside entry %d of %d\n", pPath, i, nCount);
            return false;
        }
        map.Set(tag.GetText(), nIndex);
    }
    return true;
}

// Drops the result, so a caller that has to know about a failed read calls
// GAME_ReadTextDefinitions itself, as GAME_InitLocalText does.
void GAME_LoadTextDefinitions(CStrToIntMap& map)
{
    GAME_ReadTextDefinitions(map, GAME_GetTextDefinitionsPath().c_str());
}

void GAME_LoadCityNames(CStrToIntMap& map)
{
    LoadNames(NAME_SECTION_CITY, map);
}
void GAME_LoadNationNames(CStrToIntMap& map)
{
    LoadNames(NAME_SECTION_NATION, map);
}
void GAME_LoadPersonNames(CStrToIntMap& map)
{
    LoadNames(NAME_SECTION_PERSON, map);
}
void GAME_LoadSpecialItemNames(CStrToIntMap& map)
{
    LoadNames(NAME_SECTION_SPECIALITEM, map);
}

// An ID outside the table gives an empty string, never null, so the result can be used as text
// unchecked.
const char* GAME_GetFontStyleName(int32_t nFontID)
{
    return (nFontID >= 0 && nFontID < NUM_FONT_STYLES) ? FONT_STYLE_NAMES[nFontID] : "";
}

// Does nothing without a text manager, which is why GAME_InitLocalText calls it only after
// creating one.
void GAME_RegisterFontStyleNames()
{
    if (!g_pLocalTextManager)
        return;
    for (int32_t nID = 0; nID < NUM_FONT_STYLES; ++nID)
        g_pLocalTextManager->AddFontName(Widen(FONT_STYLE_NAMES[nID]).c_str(), nID);
}

// Relies on the catalogue numbering both kinds of font file consecutively in font ID order: style
// 3 takes its picture from FILEID_FONT_PICTURE_FIRST + 3 and its description from
// FILEID_FONT_DESCRIPTION_FIRST + 3.
void GAME_FillFontFileMaps(CIntToStrMap& pictures, CIntToStrMap& lookups)
{
    for (int32_t nID = 0; nID < NUM_FONT_STYLES; ++nID)
    {
        // Each call may reuse the catalogue's buffer; the map keeps its own copy first.
        pictures.Set(nID, FILE_GetFileName(FILEID_FONT_PICTURE_FIRST + nID));
        lookups.Set(nID, FILE_GetFileName(FILEID_FONT_DESCRIPTION_FIRST + nID));
    }
}

void GAME_InitFontFileMaps()
{
    GAME_FillFontFileMaps(FONT_GetManager().GetPictureMap(), FONT_GetManager().GetLookupMap());
}

void GAME_FreeFontFileMaps()
{
    FONT_GetManager().GetPictureMap().Clear();
    FONT_GetManager().GetLookupMap().Clear();
}

void GAME_InitLocalText()
{
    // Start-up may run again: the old manager goes first, because it still points at the tag index
    // that is replaced below. On the first run the pointer is null and the delete does nothing.
    delete g_pLocalTextManager;
    g_pLocalTextManager = new CLocalTextManager(LOCAL_TEXT_CAPACITY);

    s_pTextDefinitions = std::make_unique<CStrToIntMap>();
    // Without the tag index or the texts every screen would show blank or piled-up buttons.
    if (!GAME_ReadTextDefinitions(*s_pTextDefinitions, GAME_GetTextDefinitionsPath().c_str()))
        DATA_ReportMissingFile(GAME_GetTextDefinitionsPath().c_str(), "the index of the text tags");
    // The manager gets a bare pointer, so the index must outlive it. The map is installed even
    // after a failed read and may then be empty or partly filled.
    g_pLocalTextManager->SetTextDefinitionMap(s_pTextDefinitions.get());

    using Loader = void (*)(CStrToIntMap&);
    using Installer = void (CLocalTextManager::*)(CStrToIntMap*);
    // One index ties together the loader, the installer and the slot in s_apNameMaps, so a change
    // of order has to be made in both tables.
    const Loader loaders[4] = {GAME_LoadCityNames, GAME_LoadNationNames, GAME_LoadPersonNames,
                               GAME_LoadSpecialItemNames};
    const Installer installers[4] = {&CLocalTextManager::SetCityNameMap, &CLocalTextManager::SetNationNameMap,
                                     &CLocalTextManager::SetPersonNameMap, &CLocalTextManager::SetSpecialItemNameMap};
    for (int i = 0; i < 4; ++i)
    {
        // A map installed by an earlier start-up stays alive until the process ends.
        if (!s_apNameMaps[i])
            s_apNameMaps[i] = std::make_unique<CStrToIntMap>();
        // On a repeated start-up this removes the names of the previous load, which would
        // otherwise remain beside the new ones.
        s_apNameMaps[i]->Clear();
        loaders[i](*s_apNameMaps[i]);
        (g_pLocalTextManager->*installers[i])(s_apNameMaps[i].get());
    }

    GAME_RegisterFontStyleNames();
    const std::string localText = FILE_GetPath(FILE_GetFileName(FILEID_LOCAL_TEXT));
    std::error_code ec;
    // A missing file makes file_size set the error code and return the largest value, not 0, so
    // both tests are needed to report empty and unreadable files alike. The code is tested after
    // the call has set it.
    if (std::filesystem::file_size(localText, ec) == 0 || ec)
        DATA_ReportMissingFile(FILE_GetFileName(FILEID_LOCAL_TEXT), "the game's texts");
    g_pLocalTextManager->Read(localText.c_str(), 0);
    // Start-up also leaves no current mode, so a mode chosen before this call is lost.
    g_pCurrentMode = nullptr;
}

// The manager is deleted before the index it points at. Setting the pointer to null sends later
// city, nation and person lookups to the file scan.
void GAME_FreeLocalText()
{
    delete g_pLocalTextManager;
    g_pLocalTextManager = nullptr;
    s_pTextDefinitions.reset();
}

// Once a city map is installed the manager's answer is final, even for an unknown name; the file
// is scanned only without a manager or map. A name the scan misses gets the index of the
// placeholder text, or 0 when there is no manager to ask.
int32_t GAME_LookupCityNameId(const CMyString& name)
{
    if (g_pLocalTextManager && g_pLocalTextManager->GetCityNameMap())
        return g_pLocalTextManager->GetCityNameIndex(name.GetText());
    int32_t nIndex = 0;
    if (ScanForName(NAME_SECTION_CITY, name.GetText(), nIndex))
        return nIndex;
    LOG_Message(75, "city name %s not found..\n", name.GetText());
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex("LOCALTEXT_Jusk_CASTLENAME_UNKNOWN") : 0;
}

int32_t GAME_LookupNationNameId(const char* pName)
{
    if (g_pLocalTextManager && g_pLocalTextManager->GetNationNameMap())
    {
        int32_t nIndex = g_pLocalTextManager->GetNationNameIndex(pName);
        // An index below 1 counts as no nation, so the name is tried as a person's next. A result
        // of 0 leads to the person map, while 5 is returned as it is.
        return nIndex < 1 ? g_pLocalTextManager->GetPersonNameIndex(pName) : nIndex;
    }
    int32_t nIndex = 0;
    // The person section is scanned only when the nation section has no match. Each scan opens the
    // file again, so this route costs up to two passes.
    if (ScanForName(NAME_SECTION_NATION, pName, nIndex) || ScanForName(NAME_SECTION_PERSON, pName, nIndex))
        return nIndex;
    return UNKNOWN_NATION_NAME_INDEX;
}

// The result tells whether the name was found, so no index value has to stand for a miss. A null
// name is looked up as an empty one on both routes.
bool GAME_FindPersonNameIndex(const char* pName, int32_t& nIndex)
{
    if (g_pLocalTextManager && g_pLocalTextManager->GetPersonNameMap())
        return g_pLocalTextManager->GetPersonNameMap()->Get(pName ? pName : "", nIndex);
    return ScanForName(NAME_SECTION_PERSON, pName, nIndex);
}

// A miss ends differently on the two routes: with a map installed it is logged and block 0 is
// returned, while a miss in the file scan gives null. Without a manager the answer is null at
// once, since there are no blocks to return.
CTextBlock* GAME_LookupSpecialItemNameId(const char* pName)
{
    if (!g_pLocalTextManager)
        return nullptr;
    int32_t nIndex = 0;
    if (const CStrToIntMap* pMap = g_pLocalTextManager->GetSpecialItemNameMap())
    {
        if (!pMap->Get(pName ? pName : "", nIndex))
        {
            LOG_Message(100, "Warning: Text Block with tag %s not found!\n", pName ? pName : "");
            nIndex = 0;
        }
        return g_pLocalTextManager->GetTextBlock(nIndex);
    }
    if (!ScanForName(NAME_SECTION_SPECIALITEM, pName, nIndex))
        return nullptr;
    return g_pLocalTextManager->GetTextBlock(nIndex);
}

// An unreadable file, a refused version or an unknown event gives "Unknown", but an event whose
// text block does not exist gives an empty string. The result is never to be freed by the caller:
// it is either a constant of this file or text obtained from the manager's block.
const WCHAR* GAME_GetEventMessageText(int32_t nKind, int32_t nEventId)
{
    CNameLookupFile file;
    if (!file.Open(FILE_GetPath(FILE_GetFileName(FILEID_NAME_LOOKUP)).c_str()))
        return UNKNOWN_TEXT;
    if (!file.CheckVersion("unknown mgl lookup file version number..\n"))
        return UNKNOWN_TEXT;
    int32_t nIndex = 0;
    if (!file.FindEventMessage(nKind, nEventId, nIndex))
        return UNKNOWN_TEXT;
    CTextBlock* pBlock = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nIndex) : nullptr;
    return pBlock ? pBlock->GetText() : EMPTY_TEXT;
}
