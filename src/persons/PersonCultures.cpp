/*
 * Turns a culture number, a sex or a plain list index into a fixed file or folder name by table
 * lookup. Culture numbers start at 1 and the tables at 0, so a lookup subtracts one after the
 * shared range check.
 */
#include "persons/PersonCultures.h"

namespace
{
const char* const CULTURE_NAME_LISTS[PERSON_LAST_CULTURE] = {
    "name list quesmiran.txt", "name list belvaskor.txt", "name list malvorran.txt",
    "name list halvennic.txt", "name list kessolani.txt", "name list drovanic.txt",
    "name list pelks.txt",     "name list torvic.txt",    "name list wessvaran.txt"};
// The lists that only regions name.
const char* const REGION_ONLY_NAME_LISTS[PERSON_NUM_NAME_LIST_FILES - PERSON_LAST_CULTURE] = {
    "name list sollvadic.txt", "name list vexmor.txt", "name list morvish.txt"};
// Entry 0 belongs to culture 1, in the same order as the name lists. An entry too few would still
// compile and leave a null pointer at the end.
const char* const PORTRAIT_CULTURES[PERSON_LAST_CULTURE] = {"quesmir",  "belvaskor", "malvorra", "halvenna", "kessolan",
                                                            "drovaine", "ostragund", "vorsk",    "wessvaro"};

bool IsCulture(int32_t nCulture)
{
    return nCulture >= PERSON_FIRST_CULTURE && nCulture <= PERSON_LAST_CULTURE;
}
} // namespace

const char* PERSON_GetCultureNameListFile(int32_t nCulture)
{
    return IsCulture(nCulture) ? CULTURE_NAME_LISTS[nCulture - 1] : "";
}

const char* PERSON_GetPortraitCultureFolder(int32_t nCulture)
{
    return PORTRAIT_CULTURES[IsCulture(nCulture) ? nCulture - 1 : 0];
}

const char* PERSON_GetSexFolder(bool bMale)
{
    return bMale ? "male" : "female";
}

const char* PERSON_GetNameListFileByIndex(int32_t nIndex)
{
    // Indexes 0 to 8 reach the cultures' lists and 9 to 11 the region-only ones, so index 9 reads
    // entry 0 of the second table.
    if (nIndex >= 0 && nIndex < PERSON_LAST_CULTURE)
        return CULTURE_NAME_LISTS[nIndex];
    if (nIndex >= PERSON_LAST_CULTURE && nIndex < PERSON_NUM_NAME_LIST_FILES)
        return REGION_ONLY_NAME_LISTS[nIndex - PERSON_LAST_CULTURE];
    return nullptr;
}
