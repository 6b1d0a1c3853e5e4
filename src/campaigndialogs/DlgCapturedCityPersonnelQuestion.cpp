#include "campaigndialogs/DlgCapturedCityPersonnelQuestion.h"

#include "shell/EditionPaths.h"

namespace
{
const CPoint2i CAPTURED_CITY_OPTIONS_AT(300, 300);
const CPoint2i CAPTURED_CITY_OK_AT(510, 295);

const char* CapturedCityQuestionTag()
{
    return GAME_MakeTextKey("WRLD_CAPTURED_CITY_PERSONNEL_QUESTION", false);
}
} // namespace

CDlgCapturedCityPersonnelQuestion::CDlgCapturedCityPersonnelQuestion(int32_t nCastleID, CPerson* pConqueror,
                                                                     const CIntList* pOptions)
    : CDDDlgCapturedCityPersonnelChoice(CapturedCityQuestionTag(), pConqueror, pOptions, true, CAPTURED_CITY_OPTIONS_AT,
                                        CAPTURED_CITY_OK_AT, true, STYLE_STAMP),
      m_nCastleID(nCastleID)
{
}
