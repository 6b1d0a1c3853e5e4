// A person's portrait as the dialogs show it: the picture labelled with his name and, attached to
// it so that they move and hide with it, his status marks: the reward stars, the mark of the
// ruler or of the ruler's family, and the grade of the troops he leads.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

class CDDDialog;
class CDDSprite;
class CPerson;

// Which family mark a person wears: none, the ruler himself, the ruler's spouse, a child of the
// ruler, or another member of the ruling family.
enum class EFamilyMark
{
    None,
    Ruler,
    Spouse,
    Child,
    OtherMember
};
EFamilyMark GAME_GetFamilyMark(const CPerson& person);

// The marks' image sets take the ids from nIconSetBase on (loaded once per dialog), their sprites
// the ids from nIconSpriteBase on, in the order: stars, (job), unit grade, (status), ruler,
// spouse, child, other member. Returns the portrait, null when it could not be made.
CDDSprite* GAME_AddPersonPortraitToDialog(CDDDialog& dialog, CPerson& person, const CPoint2i& point,
                                          int32_t nPortraitSetID, int32_t nPortraitSpriteID, int32_t nIconSetBase,
                                          int32_t nIconSpriteBase);
// The same card from a smaller picture of the person ("Medium", "Small", "Mini"), for a dialog
// whose corner holds no full-sized card: the marks keep their places in proportion to the picture
// and the name stays within it.
CDDSprite* GAME_AddSizedPersonPortraitToDialog(CDDDialog& dialog, CPerson& person, const CPoint2i& point,
                                               const char* pSize, int32_t nPortraitSetID, int32_t nPortraitSpriteID,
                                               int32_t nIconSetBase, int32_t nIconSpriteBase);
// The marks alone, on a portrait the dialog already shows; nPercent is the portrait's height
// against the full-sized card's, which the marks' places are given for.
void GAME_AddPersonStatusIcons(CDDDialog& dialog, CDDSprite& portrait, const CPerson& person, int32_t nIconSetBase,
                               int32_t nIconSpriteBase, const CPoint2i& ptUnitGrade, int32_t nPercent = 100);
// Where the unit grade stands on a portrait in the running edition.
CPoint2i GAME_GetUnitGradeIconPoint();
