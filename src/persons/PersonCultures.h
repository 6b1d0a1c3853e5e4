// The cultures of persons (1 to 9) and what each selects: the name-list file, the three-name
// pattern, the portrait folder; and the folders and files of the portrait tree.
#pragma once

#include <cstdint>

constexpr int32_t PERSON_FIRST_CULTURE = 1;
constexpr int32_t PERSON_LAST_CULTURE = 9;
// The culture that names its persons by personal, family and other name.
constexpr int32_t PERSON_THREE_NAME_CULTURE = 1;

// "name list quesmiran.txt" ... for cultures 1 to 9; "" for any other value.
const char* PERSON_GetCultureNameListFile(int32_t nCulture);
// "quesmir" ... for cultures 1 to 9; "quesmir" for any other value.
const char* PERSON_GetPortraitCultureFolder(int32_t nCulture);
// "male" or "female".
const char* PERSON_GetSexFolder(bool bMale);

// Every name-list file that a culture or a region names, for the data tree and its tests.
constexpr int32_t PERSON_NUM_NAME_LIST_FILES = 12;
const char* PERSON_GetNameListFileByIndex(int32_t nIndex);

// The mood folders of adults.
constexpr const char* PORTRAIT_MOOD_HAPPY = "happyFriendly";
constexpr const char* PORTRAIT_MOOD_RULER_CHILD = "rulerChild";
// The portrait tree under a root folder, and the default portraits.
constexpr const char* PORTRAIT_FOLDER = "images\\cmn\\portraits\\";
constexpr const char* PORTRAIT_GUEST_FOLDER = "!Guests";
constexpr const char* PORTRAIT_CHILD_FOLDER = "children";
constexpr const char* PORTRAIT_DEFAULT_FORMAT = "images\\cmn\\portraits\\cmn_icon_Portrait%d.bmp";
constexpr const char* PORTRAIT_CHILD_DEFAULT = "images\\cmn\\portraits\\cmn_icon_PortraitChild.bmp";
constexpr int32_t PORTRAIT_NUM_GUEST_DEFAULTS = 12;
