// What the screens show of a person beside his portrait, worked out from the record: the reward
// stars, the family icon, the unit-type icon and its grade cell, the gauge of loyalty and
// popularity, and the battle-size portrait file. The screens place the sprites; nothing is drawn
// here.
#pragma once

#include "foundation/Point2i.h"

#include <string>

class CPerson;
class CPersonList;

// The icon at the top left of a portrait.
enum EPersonFamilyIcon : int32_t
{
    PERSON_FAMILY_ICON_NONE,
    PERSON_FAMILY_ICON_RULER,
    PERSON_FAMILY_ICON_SPOUSE,
    PERSON_FAMILY_ICON_CHILD,
    PERSON_FAMILY_ICON_OTHER_MEMBER,
};

struct SPersonPortraitMarks
{
    // Row of the gold-star picture (stars - 1, at most 4); -1 without stars.
    int32_t nStarRow = -1;
    EPersonFamilyIcon eFamilyIcon = PERSON_FAMILY_ICON_NONE;
    // A general with a unit shows his unit type and grade.
    bool bUnitTypeIcon = false;
    CPoint2i cellUnitType;
};

// The marks of a portrait. pRulerFamily is the ruling family of the person's nation (null when he
// has no nation), pRuler its ruler (null when it has none).
SPersonPortraitMarks GAME_GetPersonPortraitMarks(const CPerson& person, const CPersonList* pRulerFamily,
                                                 const CPerson* pRuler);
// The offsets of the name label and of the unit-type icon from the portrait, by edition.
CPoint2i GAME_GetPortraitLabelOffset();
CPoint2i GAME_GetUnitTypeIconOffset();
// The portrait file of the portrait dialogs: as it is in the Yarv, Bexa and Cirn editions, else with
// its last four characters replaced by "Bttl.bmp".
std::string GAME_GetDialogPortraitFileName(const std::string& portrait);

// Column of the gauge picture from the loyalty (0..4).
int32_t GAME_GetPersonGaugeColumn(const CPerson& person);
// Row of the gauge picture from the popularity for a picture of 20 or 10 rows; nCurrentRow for a
// picture of any other number of rows.
int32_t GAME_GetPersonGaugeRow(const CPerson& person, int32_t nRows, int32_t nCurrentRow);
