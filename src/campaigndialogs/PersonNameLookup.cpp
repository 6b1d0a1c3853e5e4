#include "campaigndialogs/PersonNameLookup.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"

#include <cstring>

namespace
{
const WCHAR UNKNOWN_NAME[] = u"Unknown";

size_t Length(const WCHAR* pText)
{
    size_t n = 0;
    while (pText[n])
        ++n;
    return n;
}

// Appends as much of the text as the buffer holds, always ending it.
void Append(WCHAR* pOut, size_t nOutChars, const WCHAR* pText)
{
    if (nOutChars == 0)
        return;
    size_t nAt = Length(pOut);
    for (; pText && *pText && nAt + 1 < nOutChars; ++pText)
        pOut[nAt++] = *pText;
    pOut[std::min(nAt, nOutChars - 1)] = 0;
}

// The text of a name's block; null when the name has no entry or its block does not exist.
const WCHAR* FindNameText(const char* pName)
{
    int32_t nIndex = 0;
    if (!g_pLocalTextManager || !GAME_FindPersonNameIndex(pName, nIndex))
        return nullptr;
    const CTextBlock* pBlock = g_pLocalTextManager->GetTextBlock(nIndex);
    if (!pBlock)
        return nullptr;
    return pBlock->GetText() ? pBlock->GetText() : u"";
}

// Family name, then given name; the text variants write them without a blank between.
bool AppendJoinedNames(const CPerson& person, WCHAR* pOut, size_t nOutChars)
{
    const WCHAR* pFamily = FindNameText(person.GetFamilyName());
    const WCHAR* pGiven = FindNameText(person.GetPersonalName());
    if (!pFamily || !pGiven)
        return false;
    Append(pOut, nOutChars, pFamily);
    if (!(g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS))
        Append(pOut, nOutChars, u" ");
    Append(pOut, nOutChars, pGiven);
    return true;
}

// Before the maps exist, the lookup file's own entry of a full name gives way to the joined names,
// except in the Yarv edition, with the text variants, and for the plain rank "Lieutenant" of the
// editions that name captains by it.
bool JoinsBeforeTextStartup(const char* pTag)
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_YARV || (g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS))
        return false;
    const bool bRankEdition = edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
    return !(bRankEdition && strcmp(pTag, "Lieutenant") == 0);
}

void LookUpName(const char* pKey, const CPerson* pPerson, WCHAR* pOut, size_t nOutChars)
{
    GAME_GetPersonNameText(pKey, pPerson, pOut, nOutChars);
}

int32_t LookUpTextIndex(const char* pKey)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pKey) : 0;
}
} // namespace

void GAME_GetPersonNameText(const char* pTag, const CPerson* pPerson, WCHAR* pOut, size_t nOutChars)
{
    if (!pOut || nOutChars == 0)
        return;
    const char* pName = pTag ? pTag : "";
    const bool bOwnName = pPerson && strcmp(pName, pPerson->GetFullName()) == 0;
    const bool bMaps = g_pLocalTextManager && g_pLocalTextManager->GetPersonNameMap();
    if (!bMaps && bOwnName && JoinsBeforeTextStartup(pName) && AppendJoinedNames(*pPerson, pOut, nOutChars))
        return;
    if (const WCHAR* pText = FindNameText(pName))
        return Append(pOut, nOutChars, pText);
    if (bMaps)
        LOG_Message(100, "Warning: Text Block with tag %s not found!\n", pName);
    if (bOwnName && AppendJoinedNames(*pPerson, pOut, nOutChars))
        return;
    pOut[0] = 0;
    Append(pOut, nOutChars, UNKNOWN_NAME);
}

void GAME_InstallPersonNameLookup()
{
    PERSON_SetNameTextLookup(LookUpName);
    PERSON_SetTextIndexLookup(LookUpTextIndex);
}
