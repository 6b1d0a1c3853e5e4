/*
 * Derives small display values from a person's record: sprite rows, columns, icon kinds, offsets
 * and a file name. The mark function combines the star count, the family test and the grade cell
 * in one struct, while the gauge functions turn loyalty and popularity into a cell of the picture.
 * Offsets and the file name depend on the running edition alone or on the text passed in, and
 * nothing here changes a person.
 */
#include "persons/PersonDisplay.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/GradeIcon.h"

#include <algorithm>

namespace
{
constexpr int32_t MAX_STARS = 5;
// Loyalty above each bound moves the gauge one column to the right.
constexpr int32_t LOYALTY_BOUNDS[] = {20, 40, 60, 80};

EPersonFamilyIcon GetFamilyIcon(const CPerson& person, const CPersonList* pRulerFamily, const CPerson* pRuler)
{
    if (person.m_dwJob == PERSON_JOB_RULER)
        return PERSON_FAMILY_ICON_RULER;
    // The family is searched by address, so the list must hold this very object and not another
    // record with the same ID. This test comes before the spouse and child tests, so a relative
    // outside the list gets no icon.
    if (!pRulerFamily || std::find(pRulerFamily->begin(), pRulerFamily->end(), &person) == pRulerFamily->end())
        return PERSON_FAMILY_ICON_NONE;
    if (!pRuler)
        return PERSON_FAMILY_ICON_OTHER_MEMBER;
    if (pRuler->m_nSpouseID == person.m_nID)
        return PERSON_FAMILY_ICON_SPOUSE;
    if (person.IsChildOf(pRuler->m_nID))
        return PERSON_FAMILY_ICON_CHILD;
    return PERSON_FAMILY_ICON_OTHER_MEMBER;
}
} // namespace

SPersonPortraitMarks GAME_GetPersonPortraitMarks(const CPerson& person, const CPersonList* pRulerFamily,
                                                 const CPerson* pRuler)
{
    SPersonPortraitMarks marks;
    const int32_t nStars = person.GetRewardStars();
    // Rows count from 0: three stars give row 2, and seven are cut to five and give row 4.
    if (nStars > 0)
        marks.nStarRow = std::min(nStars, MAX_STARS) - 1;
    marks.eFamilyIcon = GetFamilyIcon(person, pRulerFamily, pRuler);
    marks.bUnitTypeIcon = person.IsGeneralWithUnit();
    if (marks.bUnitTypeIcon)
        marks.cellUnitType = GAME_GetGradeIconCell(person.m_nUnitType, person.GetDivisionTypeSkill(person.m_nUnitType));
    return marks;
}

CPoint2i GAME_GetPortraitLabelOffset()
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_BEXA || edition == EDITION_YARV)
        return CPoint2i(4, 83);
    return CPoint2i(-1, -1);
}

CPoint2i GAME_GetUnitTypeIconOffset()
{
    switch (GAME_GetEdition())
    {
    case EDITION_YARV:
        return CPoint2i(54, 92);
    case EDITION_JUSK:
        return CPoint2i(-10, -23);
    default:
        return CPoint2i(-4, 104);
    }
}

std::string GAME_GetDialogPortraitFileName(const std::string& portrait)
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_YARV || edition == EDITION_BEXA || edition == EDITION_CIRN)
        return portrait;
    // The portrait dialogs of the other editions show the battle-size picture beside the file.
    const size_t nKeep = portrait.size() >= 4 ? portrait.size() - 4 : 0;
    // "face.bmp" becomes "faceBttl.bmp"; a name of fewer than four characters, the empty one
    // included, becomes plain "Bttl.bmp".
    return portrait.substr(0, nKeep) + "Bttl.bmp";
}

int32_t GAME_GetPersonGaugeColumn(const CPerson& person)
{
    const int32_t nLoyalty = person.m_nLoyalty;
    // The column is the number of bounds passed: a loyalty of 60 passes 20 and 40 and gives column
    // 2, while 61 gives column 3.
    return static_cast<int32_t>(
        std::count_if(std::begin(LOYALTY_BOUNDS), std::end(LOYALTY_BOUNDS), [&](int32_t n) { return nLoyalty > n; }));
}

int32_t GAME_GetPersonGaugeRow(const CPerson& person, int32_t nRows, int32_t nCurrentRow)
{
    if (nRows != 20 && nRows != 10)
        return nCurrentRow;
    // The product is formed in 64 bits so that a large popularity can't overflow before the
    // division.
    const int32_t nPercent = static_cast<int32_t>(static_cast<int64_t>(person.GetPopularity()) * 100 / MAX_POPULARITY);
    // A step is 5 percent with 20 rows and 10 percent with 10. With 20 rows, 93 percent fails the
    // test above 95 and passes the one above 90, so it lands in row 1; 5 percent or less falls
    // through to row 19.
    const int32_t nStep = 100 / nRows;
    // Row 0 above 100 - step, each further row one step lower, the last row for the rest.
    for (int32_t nRow = 0; nRow < nRows - 1; ++nRow)
        if (nPercent > 100 - nStep * (nRow + 1))
            return nRow;
    return nRows - 1;
}
