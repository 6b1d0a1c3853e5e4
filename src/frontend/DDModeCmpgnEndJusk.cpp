/*
 * Shows a still picture for the way the campaign ended, and at the first left click starts the
 * ending movie and brings up a single report page. Init sets the still and closes the reign
 * record; the click goes through SpecificHandleMessage to the base, which asks for
 * ShowRulerReport. The end of the movie asks for it as well, and m_bReportShown lets only the
 * first request build the page. The way out is left to the base, which recognises the OK button by
 * its sprite id. The registration near the top ties the class name to the function that builds the
 * screen.
 */
#include "frontend/DDModeCmpgnEndJusk.h"

#include "dialogs/DialogHelpers.h"
#include "frontend/CmpgnEndScorePage.h"
#include "frontend/RulerReport.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "platform/Window.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeFactory.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>

namespace
{
constexpr int32_t CMPGNEND_JUSK_PORTRAIT_SET = 0;
constexpr int32_t CMPGNEND_JUSK_OK_SET = 2;
constexpr int32_t CMPGNEND_JUSK_OK_FILE = 215;
// The OK button's word, a text of its own.
constexpr int32_t CMPGNEND_JUSK_OK_LABEL = 2001;
constexpr int32_t CMPGNEND_JUSK_NAME_FONT = 30;
constexpr int32_t CMPGNEND_JUSK_SPLASH_TEXTS[] = {0, 1};
const CPoint2i CMPGNEND_JUSK_PORTRAIT_AT(488, 51);
const CPoint2i CMPGNEND_JUSK_OK_AT(900, 700);
// The nations whose reports have a background of their own.
constexpr int32_t CMPGNEND_JUSK_VAROSA = 12;
constexpr int32_t CMPGNEND_JUSK_HESK = 9;

// Labels and values are paired by position: score label 1064 goes with value 1065, personal label
// 4 with value 35. Adding or removing an id in one list needs the same change in the other. No ids
// for a total score are set here.
SCmpgnEndScoreLayout CmpgnEndJuskLayout()
{
    SCmpgnEndScoreLayout layout;
    layout.pPrefix = "LOCALTEXT_Jusk_CMPGNEND_";
    layout.nDescriptionID = CMPGNEND_JUSK_DESCRIPTION_TEXT;
    layout.descriptionAt = CPoint2i(136, 182);
    layout.nScoreTitleID = 1063;
    layout.anScoreLabelIDs = {1064, 1066, 1068};
    layout.anScoreValueIDs = {1065, 1067, 1069};
    layout.nPersonalTitleID = 3;
    layout.anPersonalLabelIDs = {4, 5, 6, 7, 8, 9, 10, 12, 14};
    layout.anPersonalValueIDs = {35, 36, 37, 38, 39, 40, 41, 43, 45};
    layout.nNationTitleID = 28;
    layout.anNationLabelIDs = {29, 30, 31, 32, 33, 34};
    layout.anNationValueIDs = {56, 57, 58, 59, 60, 61};
    return layout;
}

CDDMode* CmpgnEndJuskBuild(CDDInterModeData* pRecord)
{
    return new CDDModeCmpgnEndJusk(pRecord);
}
const SModeClassRegistration s_cmpgnEndJuskRegistration("CDDModeCmpgnEndJusk", CmpgnEndJuskBuild);
} // namespace

CDDModeCmpgnEndJusk::CDDModeCmpgnEndJusk(CDDInterModeData* pRecord) : CDDModeCmpgnEnd(pRecord) {}

// The ruler himself may be among the candidates here, his spouse may not, and at most five are
// kept.
CCampaignData::SCampaignEndSuccessorRules CDDModeCmpgnEndJusk::GetSuccessorRules() const
{
    CCampaignData::SCampaignEndSuccessorRules rules;
    rules.bRulerIncluded = true;
    rules.bSpouseIncluded = false;
    rules.bEveryone = false;
    rules.nKept = 5;
    rules.bCapitalFallback = false;
    return rules;
}

const char* CDDModeCmpgnEndJusk::GetSplashBackground() const
{
    const CPerson* pRuler = GetFinalRuler();
    // The order of the tests matters: a victory wins even if a ruler has died, and the cause of
    // death is read only once a fallen ruler is known to exist. Causes other than natural death,
    // battle and captivity end in the collapsed-empire picture too.
    if (m_bVictory)
        return "images\\cmpgnend\\cmpgnend_splash_bkgnd_victory.bmp";
    if (!m_pCampaignData || m_pCampaignData->GetFallenPlayerPersonID() == -1 || !pRuler)
        return "images\\cmpgnend\\cmpgnend_splash_bkgnd_empirecollapsed.bmp";
    if (pRuler->m_nKillCause == KILL_CAUSE_NATURAL)
        return "images\\cmpgnend\\cmpgnend_splash_bkgnd_deadbynatural.bmp";
    if (pRuler->m_nKillCause == KILL_CAUSE_BATTLE || pRuler->m_nKillCause == KILL_CAUSE_CAPTIVE)
        return "images\\cmpgnend\\cmpgnend_splash_bkgnd_deadbybattle.bmp";
    return "images\\cmpgnend\\cmpgnend_splash_bkgnd_empirecollapsed.bmp";
}

int32_t CDDModeCmpgnEndJusk::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    pScene->NewBackground(GetSplashBackground());
    // The record is closed before a click can build the report, so the report finds the reign
    // already ended.
    CloseReignRecord();
    return 0;
}

LRESULT CDDModeCmpgnEndJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // m_bMovieStarted keeps later clicks from changing the background again, which would wipe out
    // the report's own.
    if (nMessage == WM_LBUTTONDOWN && !m_bMovieStarted && m_pScene)
    {
        static_cast<CDDStaticScene*>(m_pScene)->NewBackground("images\\cmpgnend\\cmpgnend_bkgnd.bmp");
        for (int32_t nID : CMPGNEND_JUSK_SPLASH_TEXTS)
            if (CTextBlock* pText = m_pScene->GetTextBlock(nID))
                pText->SetVisible(false);
        PlayEndingMovie();
    }
    // The base builds the report at this first click; the movie plays over it.
    return CDDModeCmpgnEnd::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDModeCmpgnEndJusk::HandleMovieFinished()
{
    // Usually the first click has built the report already and this call returns at once.
    ShowRulerReport();
    return 0;
}

void CDDModeCmpgnEndJusk::ShowRulerReport()
{
    if (m_bReportShown || !m_pScene)
        return;
    m_bReportShown = 1;
    // Without a campaign the nation is -1, which matches neither special nation, so the Dremmask
    // background serves as the default.
    const int32_t nNation = m_pCampaignData ? m_pCampaignData->GetPlayerNationID() : -1;
    static_cast<CDDStaticScene*>(m_pScene)->NewBackground(
        nNation == CMPGNEND_JUSK_VAROSA ? "images\\cmpgnend\\cmpgnend_report_bkgnd Varosa.bmp"
        : nNation == CMPGNEND_JUSK_HESK ? "images\\cmpgnend\\cmpgnend_report_bkgnd Hesk.bmp"
                                        : "images\\cmpgnend\\cmpgnend_report_bkgnd Dremmask.bmp");
    // Without a final ruler the page has neither scores nor portrait, but the OK button below is
    // still made, so the player can leave.
    if (CPerson* pRuler = GetFinalRuler())
    {
        CCmpgnEndScorePage::Build(*m_pScene, CmpgnEndJuskLayout(), CRulerReport(*m_pCampaignData, *pRuler),
                                  GetRulerDescriptionKey());
        if (CDDImageSet* pSet = m_pScene->NewImageSet(pRuler->GetPortraitFileName(false), CMPGNEND_JUSK_PORTRAIT_SET, 1,
                                                      1, nullptr, false))
            m_pScene->NewPortraitSprite(pSet, CMPGNEND_JUSK_PORTRAIT, pRuler->GetName(), CMPGNEND_JUSK_NAME_FONT,
                                        CMPGNEND_JUSK_PORTRAIT_AT.x, CMPGNEND_JUSK_PORTRAIT_AT.y, -1, CPoint2i(-1, -1),
                                        true);
    }
    CDDImageSet* pOk =
        m_pScene->NewImageSet(FILE_GetFileName(CMPGNEND_JUSK_OK_FILE), CMPGNEND_JUSK_OK_SET, 1, 2, nullptr, true);
    // The sprite must carry CMPGNEND_EXIT_SPRITE: this class keeps the base's GetExitSpriteID, and
    // the base waits for the press and release of that id.
    const CDDSprite* pButton =
        pOk ? m_pScene->NewSprite2(pOk, CMPGNEND_EXIT_SPRITE, CMPGNEND_JUSK_OK_AT.x, CMPGNEND_JUSK_OK_AT.y, -1)
            : nullptr;
    // The button is a plain plate: its word lies over it, as wide as the button.
    if (const CTextBlock* pTemplate = pButton ? DLG_GetTextTemplate("LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK") : nullptr)
        if (CTextBlock* pLabel = m_pScene->NewTextBlock(CMPGNEND_JUSK_OK_LABEL, pTemplate,
                                                        CPoint2i(CMPGNEND_JUSK_OK_AT.x, CMPGNEND_JUSK_OK_AT.y + 3)))
        {
            pLabel->m_nWidth = pButton->m_nWidth;
            // The label starts 3 pixels below the button's top, so its height is cut by the same 3
            // to keep it inside: on a button 30 high it may be at most 27.
            pLabel->m_nHeight = std::min(pLabel->m_nHeight, pButton->m_nHeight - 3);
            pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
            pLabel->m_nDepth = pButton->m_nDepth + 1;
        }
}
