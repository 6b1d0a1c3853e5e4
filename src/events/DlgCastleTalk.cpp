/*
 * Two static builders put a castle visit's talk into a picture dialog through the same
 * ConstructLayout11 call, with shared positions for heading, picture, portrait and speech. They
 * differ in background, picture and heading: advice takes its heading text from the caller, a
 * complaint looks up a fixed tag. The advice dialog is also marked with a caller tag and the
 * castle's ID, so that its closing can be matched to the castle.
 */
#include "events/DlgCastleTalk.h"

#include "shell/EditionPaths.h"
#include "ui/LocalTextManager.h"

#include <string>

namespace
{
const CPoint2i CASTLE_TALK_AT(213, 171);
const CPoint2i CASTLE_TALK_LIST_AT(65, 27);
const CPoint2i CASTLE_TALK_PICTURE_AT(245, 60);
const CPoint2i CASTLE_TALK_PORTRAIT_AT(36, 65);
const CPoint2i CASTLE_TALK_SPEECH_AT(281, 70);
constexpr const char* CASTLE_TALK_ADVICE_BACKGROUND = "images\\wrld\\dlg_bkgnd_default.bmp";
constexpr const char* CASTLE_TALK_COMPLAINT_BACKGROUND = "images\\wrld\\dlgEvent_bkgnd_DlgComplainPlayerEvilness.bmp";
constexpr const char* CASTLE_TALK_ADVICE_PICTURE = "images\\wrld\\dlgEventWithOptions_DialogRightBig.bmp";
constexpr const char* CASTLE_TALK_COMPLAINT_PICTURE = "images\\wrld\\dlgEventWithOptions_DialogRight.bmp";
constexpr const char* CASTLE_TALK_COMPLAINT_HEADING = "LOCALTEXT_STD_EVENTS_GENERAL_COMPLAIN_MAIN_MSG";

// The edition's path; a copy, since the edition's own buffer holds one path at a time.
std::string CastleTalkPath(const char* pRelative)
{
    return GAME_GetEditionPath(pRelative);
}
} // namespace

CDDDlgClickableImage* CDlgCastleTalk::BuildAdvice(CPerson& speaker, int32_t nSmallTalkText, int32_t nAdviceText,
                                                  int32_t nCastleID)
{
    // The path strings are temporaries that live until this call returns, so their c_str()
    // pointers must not be kept beyond it.
    CDDDlgClickableImage* pDialog = CDDDlgClickableImage::ConstructLayout11(
        CastleTalkPath(CASTLE_TALK_ADVICE_BACKGROUND).c_str(), CastleTalkPath(CASTLE_TALK_ADVICE_PICTURE).c_str(),
        CASTLE_TALK_AT, {nSmallTalkText}, CASTLE_TALK_LIST_AT, CASTLE_TALK_PICTURE_AT, CASTLE_TALK_PORTRAIT_AT,
        CASTLE_TALK_SPEECH_AT, nAdviceText, &speaker, 0, true, false);
    // Tag and castle ID belong together: the value is a castle's ID under this tag.
    pDialog->m_nTextID = ADVICE_CALLER_TAG;
    pDialog->m_nValue = nCastleID;
    return pDialog;
}

CDDDlgClickableImage* CDlgCastleTalk::BuildComplaint(CPerson& speaker, int32_t nComplaintText)
{
    // Without a text manager the heading index is -1, and the dialog is still built.
    const int32_t nHeading =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(CASTLE_TALK_COMPLAINT_HEADING) : -1;
    return CDDDlgClickableImage::ConstructLayout11(
        CastleTalkPath(CASTLE_TALK_COMPLAINT_BACKGROUND).c_str(), CastleTalkPath(CASTLE_TALK_COMPLAINT_PICTURE).c_str(),
        CASTLE_TALK_AT, {nHeading}, CASTLE_TALK_LIST_AT, CASTLE_TALK_PICTURE_AT, CASTLE_TALK_PORTRAIT_AT,
        CASTLE_TALK_SPEECH_AT, nComplaintText, &speaker, 0, true, true);
}
