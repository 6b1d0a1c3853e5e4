/*
 * Adds to the yes/no confirmation the person it concerns and, if he belongs to a nation, a
 * forecast of who would follow him in a rebellion. The constructor runs it all through BuildInfo:
 * the person's block first, then the forecast, then the supporters' cells and the two forces drawn
 * from its result. The message tag also steers the content, as it selects the title over the
 * person and whether the forces are shown. The forecast draws random numbers, so opening the
 * dialog again can name other supporters.
 */
#include "campaigndialogs/DDDlgConfirmWithPersonInfo.h"

#include "campaigndialogs/CampaignDialogFonts.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The arguments the rebellion's own checks pass for a governor weighing whether to follow.
constexpr int32_t PERSON_INFO_JOIN_ARGUMENT = 50;
const CPoint2i PERSON_INFO_MEDIUM_AT(36, 65);

// Two null tags do not count as the same, so a dialog without a message is not taken for one of
// the warnings.
bool PersonInfoSameTag(const char* pA, const char* pB)
{
    return pA && pB && std::strcmp(pA, pB) == 0;
}

CTextBlock* PersonInfoLabel(CDDDialog& dialog, int32_t nID, const char* pTag, const CPoint2i& point)
{
    CTextBlock* pBlock = dialog.NewTextBlock(nID, DLG_GetTextTemplate(pTag), point);
    if (pBlock)
        pBlock->m_nDepth = CONFIRM_MESSAGE_DEPTH;
    return pBlock;
}
} // namespace

CDDDlgConfirmWithPersonInfo::CDDDlgConfirmWithPersonInfo(CPerson* pPerson, const CCastleList& castles,
                                                         const CPoint2i& position, const char* pBackground,
                                                         const char* pButton1Image, const char* pButton2Image,
                                                         const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                                                         const CPoint2i& ptButton2, const char* pMessageTag,
                                                         bool bFullScreen, int32_t dwFlags, bool bRollover,
                                                         bool bMediumPortrait)
    : CDDDlgConfirm(position, pBackground, pButton1Image, pButton2Image, ptMessage, ptButton1, ptButton2, pMessageTag,
                    bFullScreen, dwFlags, bRollover),
      m_pPerson(pPerson), m_pMessageTag(pMessageTag), m_bMediumPortrait(bMediumPortrait)
{
    BuildInfo(castles);
}

// Works in two rounds: a random roll picks the governors who might join, then each of them decides
// with the strength of both sides known. It is static and writes only to out.
void CDDDlgConfirmWithPersonInfo::BuildForecast(CPerson& person, const CCastleList& castles, SForecast& out)
{
    // Reset before the test for a nation, so a person without one leaves an empty forecast and not
    // old figures.
    out.supporters.RemoveAll(false);
    out.nOpposingSoldiers = out.nLoyalSoldiers = 0;
    const CNation* pNation = person.GetNation();
    if (!pNation)
        return;
    CCastleList candidates;
    for (CCastle* pCastle : castles)
    {
        const CPerson* pGovernor = pCastle->GetGovernor();
        // A chance of 40 passes on a roll of 40 or less. The capital and towns without a governor
        // are ruled out before the roll, so they use up no random number.
        if (pCastle->m_nCastleID != pNation->m_nCapitalID && pGovernor &&
            pGovernor->GetChancesToJoinRebel(&person, PERSON_INFO_JOIN_ARGUMENT, 0.0f) >=
                MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__))
            candidates.Add(pCastle);
    }
    // Everything that did not pass the roll counts as loyal here, the capital and ungoverned towns
    // included.
    CCastleList loyal;
    for (CCastle* pCastle : castles)
        if (!candidates.Contains(pCastle))
            loyal.Add(pCastle);
    // Both sums are taken before the second round and stay fixed during it, so one governor's
    // decision does not sway the next.
    const int32_t nLoyalPower = loyal.GetTotalMilitaryPower();
    const int32_t nRebelPower = candidates.GetTotalMilitaryPower();
    std::vector<CCastle*> supporters;
    for (CCastle* pCastle : candidates)
    {
        const CPerson* pGovernor = pCastle->GetGovernor();
        // The person's own town can be among the candidates and add to the rebel power, but he is
        // not listed as his own supporter. The governor needs no null test, as only governed towns
        // became candidates.
        if (pGovernor != &person &&
            pGovernor->DecideToJoinRebel(&person, nRebelPower, nLoyalPower, PERSON_INFO_JOIN_ARGUMENT))
            supporters.push_back(pCastle);
    }
    // The largest towns first; equal ones keep their order.
    std::stable_sort(supporters.begin(), supporters.end(),
                     [](const CCastle* pA, const CCastle* pB) { return pA->GetPopulation() > pB->GetPopulation(); });
    for (CCastle* pCastle : supporters)
        out.supporters.Add(pCastle);
    // With nobody beside him he stands alone with his own troops.
    const int32_t nSupport = out.supporters.GetTotalSoldiers();
    // His own unit's troops count only when the supporters' towns hold no soldiers at all.
    out.nOpposingSoldiers = nSupport != 0 ? nSupport : person.GetUnitTroopCount(person.GetUnitType());
    // Of 5000 soldiers in all towns, supporters with 1200 leave 3800 loyal; with no supporters and
    // 300 troops of his own, 4700 are left.
    out.nLoyalSoldiers = castles.GetTotalSoldiers() - out.nOpposingSoldiers;
}

void CDDDlgConfirmWithPersonInfo::BuildInfo(const CCastleList& castles)
{
    // Without a person the dialog stays a plain confirmation.
    if (!m_pPerson)
        return;
    // Both warnings concern a governor being replaced, so the person is titled as the old governor
    // and not as the rebel.
    const bool bGovernorWarning =
        PersonInfoSameTag(m_pMessageTag, DEMOTION_WARNING) || PersonInfoSameTag(m_pMessageTag, NEW_GOVERNOR_WARNING);
    AddPersonBlock(CPoint2i(46, 150), *m_pPerson,
                   bGovernorWarning ? "LOCALTEXT_Jusk_CONFIRMINFO_OLDGOVERNOR_TITLE"
                                    : "LOCALTEXT_Jusk_CONFIRMINFO_REBEL_TITLE",
                   CPoint2i(29, 113), TEXT_PERSON_TITLE);
    if (!m_pPerson->GetNation())
        return;
    BuildForecast(*m_pPerson, castles, m_Forecast);
    if (m_Forecast.supporters.GetCount() > 0)
        AddSupporters();
    // Relieving a governor raises no army against the nation: no forces to weigh.
    if (!PersonInfoSameTag(m_pMessageTag, DEMOTION_WARNING))
        AddForces();
}

// Serves the person asked about and the supporters alike. The medium form puts the name on the
// picture and returns before the title, so pTitleTag has an effect only with the ordinary
// portrait.
void CDDDlgConfirmWithPersonInfo::AddPersonBlock(const CPoint2i& point, CPerson& person, const char* pTitleTag,
                                                 const CPoint2i& ptTitle, int32_t nTitleID)
{
    const int32_t nPortraitID = person.GetID() + PORTRAIT_OFFSET;
    if (m_bMediumPortrait)
    {
        // The one asked about stands in the dialog's portrait place; the followers keep their cells.
        const CPoint2i at = &person == m_pPerson ? PERSON_INFO_MEDIUM_AT : point;
        const std::string picture = CDDDlgCapturedCityPersonnelChoice::GetSizedPortraitPath(person, "Medium");
        NewLabeledImageSprite(picture.c_str(), person.GetLocalizedName(), nPortraitID, nPortraitID, NAME_FONT, 1, 1,
                              at.x, at.y, -1, false, CPoint2i(-1, -1), true);
        return;
    }
    GAME_AddPersonPortraitToDialog(*this, person, point, nPortraitID, nPortraitID, person.GetID() + ICON_OFFSET,
                                   person.GetID() + ICON_OFFSET);
    // A title point of (-1, -1) stands for the default place (5, 20).
    if (pTitleTag)
        PersonInfoLabel(*this, nTitleID, pTitleTag, ptTitle.x == -1 && ptTitle.y == -1 ? CPoint2i(5, 20) : ptTitle);
}

void CDDDlgConfirmWithPersonInfo::AddSupporters()
{
    PersonInfoLabel(*this, TEXT_SUPPORT_MESSAGE, m_pMessageTag, CPoint2i(289, 113));
    PersonInfoLabel(*this, 14, "LOCALTEXT_Jusk_CONFIRMINFO_GOVERNORSTRENGTH_TITLE", CPoint2i(250, 235));
    PersonInfoLabel(*this, 16, "LOCALTEXT_Jusk_CONFIRMINFO_GOVERNORCITY_TITLE", CPoint2i(250, 247));
    // Three cells fill a row, so the second pair of headings is needed only from the fourth
    // supporter on.
    if (m_Forecast.supporters.GetCount() > 3)
    {
        PersonInfoLabel(*this, 15, "LOCALTEXT_Jusk_CONFIRMINFO_GOVERNORSTRENGTH_TITLE", CPoint2i(45, 252));
        PersonInfoLabel(*this, 17, "LOCALTEXT_Jusk_CONFIRMINFO_GOVERNORCITY_TITLE", CPoint2i(45, 277));
    }
    int32_t i = 0;
    for (CCastle* pCastle : m_Forecast.supporters)
    {
        // Further followers count in the soldiers but find no room.
        if (i >= SHOWN_SUPPORTERS)
            break;
        // Cells run left to right, three to a row: the fifth supporter, i = 4, stands at 306 + 120
        // = 426 and 150 + 115 = 265.
        const CPoint2i cell(306 + (i % 3) * 120, 150 + (i / 3) * 115);
        // The governor can be dereferenced because BuildForecast lets only governed towns through.
        // With no title tag, the point and id after it go unused.
        AddPersonBlock(cell, *pCastle->GetGovernor(), nullptr, CPoint2i(-1, -1), -1);
        AddFigure(TEXT_FIRST_POPULATION + i, pCastle->GetPopulation(), cell + CPoint2i(0, 85));
        if (CTextBlock* pCity = EVT_AddCityName(*this, TEXT_FIRST_CITY + i, *pCastle, cell + CPoint2i(0, 97)))
            pCity->m_nDepth = CONFIRM_MESSAGE_DEPTH;
        ++i;
    }
}

// Shows the figures BuildForecast left in m_Forecast, so it has to run after it. Each figure
// stands 13 below its title.
void CDDDlgConfirmWithPersonInfo::AddForces()
{
    PersonInfoLabel(*this, 18, "LOCALTEXT_STD_CONFIRMINFO_OPPOSINGFORCES_TITLE", CPoint2i(131, 146));
    AddFigure(TEXT_OPPOSING, m_Forecast.nOpposingSoldiers, CPoint2i(161, 159));
    PersonInfoLabel(*this, 20, "LOCALTEXT_STD_CONFIRMINFO_LOYALFORCES_TITLE", CPoint2i(131, 183));
    AddFigure(TEXT_LOYAL, m_Forecast.nLoyalSoldiers, CPoint2i(161, 196));
}

// The block is made from the heading's text template and its words are then replaced by the
// number, so a change to that template's look changes every figure as well.
void CDDDlgConfirmWithPersonInfo::AddFigure(int32_t nID, int32_t nValue, const CPoint2i& point)
{
    // Figures are written in their title's style.
    CTextBlock* pBlock = PersonInfoLabel(*this, nID, "LOCALTEXT_Jusk_CONFIRMINFO_GOVERNORSTRENGTH_TITLE", point);
    if (pBlock)
    {
        const std::string text = std::to_string(nValue);
        pBlock->SetText(std::u16string(text.begin(), text.end()).c_str());
    }
}
