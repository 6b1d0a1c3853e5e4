// The small pictures a palace portrait carries about its person: his reward stars, the kind of his
// job and his place in the ruling family (the ruler, his spouse, his child, another member), and on
// a large portrait his unit's grade, shown only while the mouse is over it. Which of the first
// three are drawn is switched by the feature flags (the job kind is off in our game).
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/EditionPaths.h"
#include "shell/GradeIcon.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
// DecorateWith tests these three bits of g_dwFeatureFlags one by one; the unit's grade on a large
// portrait depends on none of them.
constexpr DWORD PALACE_DECOR_STARS = 0x1;
constexpr DWORD PALACE_DECOR_JOB = 0x2;
constexpr DWORD PALACE_DECOR_FAMILY = 0x4;
constexpr int32_t PALACE_JOB_RULER = 16;
// Both the cap on the stars shown and the number of cells in a star picture, so the two must
// change together.
constexpr int32_t PALACE_MAX_STARS = 5;

// The ids, image sets, pictures and places of one portrait size's decorations.
struct SPalaceDecor
{
    // Every base here is added to the portrait's index to give the decoration's sprite id, so a
    // later call for the same portrait finds its sprite again. The star picture of large portrait
    // 7 is 2273796 + 7 = 2273803.
    int32_t nStarBase;
    int32_t nStarSet;
    const char* pStarPath;
    // Our star pictures: the large one holds its counts side by side, the mini one one above the other.
    bool bStarsInColumns;
    CPoint2i starAt;
    int32_t nJobBase;
    int32_t nJobSet;
    const char* pJobPath;
    CPoint2i jobAt;
    // Ruler, spouse, child, other member of the family.
    int32_t anFamilyBase[4];
    // The three family arrays are indexed by the result of GetFamilyMarkKind, so their order must
    // follow its values 0 to 3.
    int32_t anFamilySet[4];
    const char* apFamilyPath[4];
};

// The bases from the grade through the large stars and job to the mini job lie 300524 apart, as do
// the four family bases here. A portrait index that large would run into the next decoration's
// ids.
const SPalaceDecor PALACE_LARGE_DECOR = {2273796,
                                         203119,
                                         "images\\cmn\\cmn_icon_GoldRewardStar.bmp",
                                         true,
                                         CPoint2i(5, 53),
                                         2574320,
                                         203120,
                                         "images\\cmn\\cmn_icon_JobType.bmp",
                                         CPoint2i(46, 3),
                                         {4586907, 4887431, 5187955, 5488479},
                                         {203124, 203125, 203126, 203127},
                                         {"images\\cmn\\cmn_icon_bigRuler.bmp", "images\\cmn\\cmn_icon_bigSpouse.bmp",
                                          "images\\cmn\\cmn_icon_bigChild.bmp",
                                          "images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp"}};

const SPalaceDecor PALACE_MINI_DECOR = {3278360,
                                        203122,
                                        "images\\cmn\\cmn_icon_MiniGoldRewardStar.bmp",
                                        false,
                                        CPoint2i(1, 26),
                                        2874844,
                                        203121,
                                        "images\\cmn\\cmn_icon_MiniJobType.bmp",
                                        CPoint2i(24, 1),
                                        {6089527, 6493043, 6896559, 7300075},
                                        {203128, 203129, 203130, 203131},
                                        {"images\\cmn\\cmn_icon_miniRuler.bmp", "images\\cmn\\cmn_icon_miniSpouse.bmp",
                                         "images\\cmn\\cmn_icon_miniChild.bmp",
                                         "images\\cmn\\cmn_icon_miniOtherRoyalFamilyMember.bmp"}};

constexpr int32_t PALACE_GRADE_BASE = 1973272;
constexpr int32_t PALACE_GRADE_SET = 203118;
} // namespace

// Gives 0 for the ruler, 1 for his spouse, 2 for his child, 3 for another member and -1 for no
// mark. The ruler is known by his job alone, so he gets 0 even without a nation.
int32_t CDDDlgPalace::GetFamilyMarkKind(const CPerson& person)
{
    if (person.GetJob() == PALACE_JOB_RULER)
        return 0;
    const CNation* pNation = person.GetNation();
    if (!pNation)
        return -1;
    CPersonList family;
    // The nation fills the list, and being on it is the condition for kinds 1 to 3; the tests
    // below only sort its members.
    pNation->CollectRulerFamily(true, 0, family, true, true, true);
    if (!family.FindByID(person.GetID()))
        return -1;
    const CPerson* pRuler = pNation->GetRulerNoCheck();
    // Tested before the child, so a person who matched both would count as the spouse.
    if (pRuler && pRuler->m_nSpouseID == person.GetID())
        return 1;
    if (pRuler && person.IsChildOf(pRuler->GetID()))
        return 2;
    // Also the result for each listed member when the nation has no ruler.
    return 3;
}

// Finds or makes one decoration. Rows, columns and path matter only when the image set is first
// made, and the place only when the sprite is, so a second call keeps both and just renews the
// visibility. The result may be null, which callers that pick a cell must check.
CDDSprite* CDDDlgPalace::PlaceDecoration(CDDSprite* pParent, int32_t nID, int32_t nSet, const char* pPath,
                                         int32_t nRows, int32_t nColumns, const CPoint2i& at)
{
    CDDImageSet* pSet = GetImageSet(nSet);
    if (!pSet)
        pSet = NewImageSet(GAME_GetEditionPath(pPath), nSet, nRows, nColumns, true);
    CDDSprite* pSprite = GetSprite(nID);
    if (!pSprite && pSet)
        pSprite = NewSlaveSprite2(pParent, pSet, nID, at.x, at.y, 1);
    // The visibility is copied at this moment, so a decoration placed on a hidden portrait starts
    // hidden.
    if (pSprite)
        pSprite->SetVisible(pParent->IsVisible());
    return pSprite;
}

void CDDDlgPalace::DecorateWith(CDDSprite* pParent, int32_t nIndex, const CPerson& person, bool bLarge)
{
    const SPalaceDecor& d = bLarge ? PALACE_LARGE_DECOR : PALACE_MINI_DECOR;
    // With 7 stars the count becomes 5, which picks the last cell; with none, no star picture is
    // placed.
    const int32_t nStars = std::min(person.GetRewardStars(), PALACE_MAX_STARS);
    if ((g_dwFeatureFlags & PALACE_DECOR_STARS) && nStars > 0)
        if (CDDSprite* pStars = PlaceDecoration(pParent, d.nStarBase + nIndex, d.nStarSet, d.pStarPath,
                                                d.bStarsInColumns ? 1 : PALACE_MAX_STARS,
                                                d.bStarsInColumns ? PALACE_MAX_STARS : 1, d.starAt))
        {
            // Cells count from 0: three stars are column 2, row 0 on a large portrait, and column
            // 0, row 2 on a mini one.
            pStars->SetCellColumn(d.bStarsInColumns ? nStars - 1 : 0);
            pStars->SetCellRow(d.bStarsInColumns ? 0 : nStars - 1);
        }
    if (g_dwFeatureFlags & PALACE_DECOR_JOB)
        if (CDDSprite* pJob = PlaceDecoration(pParent, d.nJobBase + nIndex, d.nJobSet, d.pJobPath, 1, 15, d.jobAt))
            pJob->SetCellColumn(GAME_GetPersonTypeIndex(person.GetJob()));
    // With the flag off the kind is -1 at once, and the family list is not built.
    const int32_t nKind = (g_dwFeatureFlags & PALACE_DECOR_FAMILY) ? GetFamilyMarkKind(person) : -1;
    if (nKind >= 0)
        PlaceDecoration(pParent, d.anFamilyBase[nKind] + nIndex, d.anFamilySet[nKind], d.apFamilyPath[nKind], 1, 1,
                        CPoint2i(2, 2));
}

void CDDDlgPalace::DecoratePortrait(CDDSprite* pParent, int32_t nIndex, const CPerson& person)
{
    if (!pParent)
    {
        LOG_Message(100, "CDDDlgPalace::DecoratePortrait - no portrait to decorate\n");
        return;
    }
    DecorateWith(pParent, nIndex, person, true);
    if (!person.IsGeneralWithUnit())
        return;
    // The unit's grade shows only while the mouse is over the portrait.
    const int32_t nKind = person.m_nUnitType;
    if (CDDSprite* pGrade = PlaceDecoration(pParent, PALACE_GRADE_BASE + nIndex, PALACE_GRADE_SET,
                                            "images\\cmn\\cmn_icon_DivType.bmp", 5, 5, CPoint2i(-10, -23)))
    {
        // The cell depends on the unit type and the person's skill with that same type, so both
        // are read again at each decoration.
        const CPoint2i cell = GAME_GetGradeIconCell(nKind, person.GetDivisionTypeSkill(nKind));
        pGrade->SetCellColumn(cell.x);
        pGrade->SetCellRow(cell.y);
        pGrade->m_bIndependent = true;
        // Must follow PlaceDecoration, which has just given the grade the portrait's own
        // visibility.
        pGrade->SetVisible(false);
    }
}

// Unlike DecoratePortrait it accepts a null person, logging and leaving the portrait as it is, and
// it places no grade.
void CDDDlgPalace::DecorateMiniPortrait(CDDSprite* pParent, int32_t nIndex, const CPerson* pPerson)
{
    if (!pParent || !pPerson)
    {
        LOG_Message(100, "CDDDlgPalace::DecorateMiniPortrait - no portrait or person to decorate\n");
        return;
    }
    DecorateWith(pParent, nIndex, *pPerson, false);
}

void CDDDlgPalace::RedecorateChangedPersons()
{
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || pCampaign->GetChangedPersons().GetCount() == 0)
        return;
    // One person may have several portraits, large and mini, so the whole sprite map is searched
    // for each changed person.
    for (const CPerson* pPerson : pCampaign->GetChangedPersons())
        for (const auto& [nID, pSprite] : m_Sprites)
        {
            // Only a portrait that already carries decorations is drawn again.
            if (pSprite->m_nUserData1 != pPerson->GetID() || pSprite->m_Children.IsEmpty())
                continue;
            // Taking the base off the sprite id gives back the portrait's index, and with it the
            // ids of the decorations it already has.
            if (nID >= LARGE_PORTRAIT_BASE && nID <= LARGE_PORTRAIT_LAST)
                DecoratePortrait(pSprite, nID - LARGE_PORTRAIT_BASE, *pPerson);
            else if (nID >= MINI_PORTRAIT_BASE && nID <= MINI_PORTRAIT_LAST)
                DecorateMiniPortrait(pSprite, nID - MINI_PORTRAIT_BASE, pPerson);
        }
    // Cleared only after the loop, which is still reading this list.
    pCampaign->ClearChangedPersons();
}
