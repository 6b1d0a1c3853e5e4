/*
 * Builds a person's portrait sprite and hangs the status marks on it as slave sprites. A mark's
 * image set and its sprite use the same offset from two separate bases, so a caller must keep both
 * id ranges free. Image sets and sprites are created the first time and found again by id later,
 * after which the cell to show is set anew. The edition flags choose the pictures and some of the
 * places. A static object at the end registers the portrait function with the dialogs' hook.
 */
#include "events/PersonPortraitCard.h"

#include "dialogs/PersonPortraitCardHook.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/PersonWorld.h"
#include "shell/EditionPaths.h"
#include "shell/GradeIcon.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int32_t PORTRAIT_CARD_LABEL_FONT = 30;
// Both the number of columns in the star picture and the limit on the stars shown.
constexpr int32_t PORTRAIT_CARD_MAX_STARS = 5;
constexpr size_t PORTRAIT_CARD_EXTENSION = 4;
// Offsets of each mark's image set and sprite from the bases.
enum
{
    // Offsets 1 and 3 have no mark here; the header keeps them for job and status. The family
    // marks fill 4 to 7.
    CARD_STARS = 0,
    CARD_UNIT_GRADE = 2,
    CARD_RULER = 4
};
// The order must follow EFamilyMark from Ruler on, because the mark's value picks the picture.
const char* const PORTRAIT_CARD_FAMILY_MARKS[] = {
    "images\\cmn\\cmn_icon_bigRuler.bmp", "images\\cmn\\cmn_icon_bigSpouse.bmp", "images\\cmn\\cmn_icon_bigChild.bmp",
    "images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp"};

bool PortraitCardHasOwnLook()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}

// The marks' pictures, once per dialog. Our star picture holds one to five stars side by side.
void PortraitCardLoadMarks(CDDDialog& dialog, int32_t nBase)
{
    // The star set stands for all of them: once nBase is taken, nothing more is loaded. The sets
    // must therefore be loaded together.
    if (dialog.GetImageSet(nBase))
        return;
    dialog.NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_GoldRewardStar.bmp"), nBase + CARD_STARS, 1,
                       PORTRAIT_CARD_MAX_STARS, true);
    // The two pictures differ in width, four columns against five, so the column chosen later is
    // limited by the set actually loaded.
    if (PortraitCardHasOwnLook())
        dialog.NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_unit_types.bmp"), nBase + CARD_UNIT_GRADE, 5, 4, true);
    else
        dialog.NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_icon_DivType.bmp"), nBase + CARD_UNIT_GRADE, 5, 5,
                           true);
    for (int32_t i = 0; i < 4; ++i)
        dialog.NewImageSet(GAME_GetEditionPath(PORTRAIT_CARD_FAMILY_MARKS[i]), nBase + CARD_RULER + i, 1, 1, true);
}

CDDSprite* PortraitCardMark(CDDDialog& dialog, CDDSprite& portrait, int32_t nSetID, int32_t nSpriteID,
                            const CPoint2i& at)
{
    // A sprite that already exists is returned as it is, and the place given in a later call has
    // no effect on it.
    if (CDDSprite* pMark = dialog.GetSprite(nSpriteID))
        return pMark;
    CDDImageSet* pSet = dialog.GetImageSet(nSetID);
    return pSet ? dialog.NewSlaveSprite2(&portrait, pSet, nSpriteID, at.x, at.y, 1) : nullptr;
}
} // namespace

EFamilyMark GAME_GetFamilyMark(const CPerson& person)
{
    // The job settles this before the world or the nation is needed, so a ruler gets his mark even
    // without them.
    if (person.GetJob() == PERSON_JOB_RULER)
        return EFamilyMark::Ruler;
    const CPersonWorld* pWorld = person.GetWorld();
    const int32_t nNation = person.GetNationID();
    if (!pWorld || nNation < 0)
        return EFamilyMark::None;
    CPersonList family;
    pWorld->CollectRulerFamily(nNation, family, true, false, true);
    // Membership is kept as a bool because the list is emptied on the next line.
    const bool bMember = family.FindByID(person.GetID()) != nullptr;
    family.Clear(false);
    if (!bMember)
        return EFamilyMark::None;
    const CPerson* pRuler = pWorld->GetRuler(nNation, false);
    // The family can be known while no ruler is found. The person is still a member, but spouse or
    // child cannot be told.
    if (!pRuler)
        return EFamilyMark::OtherMember;
    if (pRuler->m_nSpouseID == person.GetID())
        return EFamilyMark::Spouse;
    return person.IsChildOf(pRuler->GetID()) ? EFamilyMark::Child : EFamilyMark::OtherMember;
}

CPoint2i GAME_GetUnitGradeIconPoint()
{
    // Yarv is asked first, so its place wins if the family mask should cover it too.
    if (g_dwEditionFlags & EDITION_FLAG_YARV)
        return CPoint2i(54, 92);
    if (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY)
        return CPoint2i(-4, 104);
    return CPoint2i(-10, -23);
}

void GAME_AddPersonStatusIcons(CDDDialog& dialog, CDDSprite& portrait, const CPerson& person, int32_t nIconSetBase,
                               int32_t nIconSpriteBase, const CPoint2i& ptUnitGrade)
{
    PortraitCardLoadMarks(dialog, nIconSetBase);
    // No stars, no sprite. Columns count from 0, so three stars show column 2, and seven are cut
    // to five and show column 4.
    if (const int32_t nStars = person.GetRewardStars(); nStars > 0)
        if (CDDSprite* pStars = PortraitCardMark(dialog, portrait, nIconSetBase + CARD_STARS,
                                                 nIconSpriteBase + CARD_STARS, CPoint2i(5, 53)))
            pStars->SetCellColumn(std::min(nStars, PORTRAIT_CARD_MAX_STARS) - 1);
    const EFamilyMark mark = GAME_GetFamilyMark(person);
    if (mark != EFamilyMark::None)
    {
        // Ruler gives offset 4 and Child, two values later, gives 6. The mark then takes the
        // portrait's present visibility, so one added to a hidden portrait stays hidden.
        const int32_t nOffset = CARD_RULER + static_cast<int32_t>(mark) - static_cast<int32_t>(EFamilyMark::Ruler);
        if (CDDSprite* pMark =
                PortraitCardMark(dialog, portrait, nIconSetBase + nOffset, nIconSpriteBase + nOffset, CPoint2i(2, 2)))
            pMark->SetVisible(portrait.IsVisible());
    }
    if (person.IsGeneralWithUnit())
        if (CDDSprite* pGrade = PortraitCardMark(dialog, portrait, nIconSetBase + CARD_UNIT_GRADE,
                                                 nIconSpriteBase + CARD_UNIT_GRADE, ptUnitGrade))
        {
            const int32_t nType = person.GetUnitType();
            // The grade comes from the person's skill with the very type of unit he leads.
            const CPoint2i cell = GAME_GetGradeIconCell(nType, person.GetDivisionTypeSkill(nType));
            // A kind the picture has no column for shows the last column rather than none.
            pGrade->SetCellColumn(std::min(cell.x, pGrade->GetImageSet()->GetColumns() - 1));
            // Rows are held to the picture in the same way: with five rows, a cell y of 6 would
            // show row 4.
            pGrade->SetCellRow(std::min(cell.y, pGrade->GetImageSet()->GetRows() - 1));
        }
}

CDDSprite* GAME_AddPersonPortraitToDialog(CDDDialog& dialog, CPerson& person, const CPoint2i& point,
                                          int32_t nPortraitSetID, int32_t nPortraitSpriteID, int32_t nIconSetBase,
                                          int32_t nIconSpriteBase)
{
    // Without an own look, "x.bmp" becomes "xBttl.bmp": the last four characters are cut off and
    // the new ending is added. The size test keeps the subtraction from wrapping on a shorter
    // name.
    std::string path = person.GetPortraitFileName(true);
    // The editions without a look of their own show the battle-sized picture.
    if (!PortraitCardHasOwnLook() && path.size() >= PORTRAIT_CARD_EXTENSION)
        path = path.substr(0, path.size() - PORTRAIT_CARD_EXTENSION) + "Bttl.bmp";
    const bool bLabelBelow = (g_dwEditionFlags & (EDITION_FLAG_BEXA | EDITION_FLAG_YARV)) != 0;
    CDDSprite* pPortrait = dialog.NewLabeledImageSprite(
        path.c_str(), person.GetName(), nPortraitSetID, nPortraitSpriteID, PORTRAIT_CARD_LABEL_FONT, 1, 1, point.x,
        point.y, -1, false, bLabelBelow ? CPoint2i(4, 83) : CPoint2i(-1, -1), true);
    // The marks are slaves of the portrait, so without one none are made.
    if (pPortrait)
        GAME_AddPersonStatusIcons(dialog, *pPortrait, person, nIconSetBase, nIconSpriteBase,
                                  GAME_GetUnitGradeIconPoint());
    return pPortrait;
}

namespace
{
// The battle's pop-ups and panels, beneath this layer, show the same card.
const SPersonPortraitCardRegistration s_personPortraitCardRegistration(GAME_AddPersonPortraitToDialog);
} // namespace
