/*
 * Routes name requests through one replaceable function pointer, which starts as the headless
 * lookup and is never null, so PERSON_GetNameText calls it unchecked.
 */
#include "persons/PersonNameText.h"

#include "foundation/CodePage1252.h"

#include <cctype>

namespace
{
void HeadlessNameLookup(const char* pKey, const CPerson*, WCHAR* pOut, size_t nOutChars)
{
    if (nOutChars == 0)
        return;
    bool bNumberOnly = pKey && *pKey;
    for (const char* p = pKey; p && *p; ++p)
        bNumberOnly = bNumberOnly && isdigit(static_cast<unsigned char>(*p));
    // "12" gives "Unknown", while "Bran2" is shown as it is.
    const char* pText = (!pKey || !*pKey || bNumberOnly) ? "Unknown" : pKey;
    size_t n = 0;
    // One unit stays free for the terminator: a buffer of 5 turns "Aldric" into "Aldr".
    for (; pText[n] && n + 1 < nOutChars; ++n)
        pOut[n] = CP1252_ToWide(static_cast<unsigned char>(pText[n]));
    pOut[n] = 0;
}

PFN_PERSON_NAME_TEXT g_pfnLookup = HeadlessNameLookup;
} // namespace

void PERSON_SetNameTextLookup(PFN_PERSON_NAME_TEXT pfnLookup)
{
    g_pfnLookup = pfnLookup ? pfnLookup : HeadlessNameLookup;
}

void PERSON_GetNameText(const char* pKey, const CPerson* pPerson, WCHAR* pOut, size_t nOutChars)
{
    g_pfnLookup(pKey, pPerson, pOut, nOutChars);
}
