// What to do with one captured enemy person: the question, his portrait, a column of exclusive
// options and OK. Only the look is its own; the options, the pick and the closing are those of the
// question with options. The opener carries the choice out when the dialog closes: the results
// screen for a captured general, the world map for the persons of a taken city.
#pragma once

#include "dialogs/DDDlgMessageWithOptions.h"

#include <string>

class CPerson;

class CDDDlgCapturedCityPersonnelChoice : public CDDDlgMessageWithOptions
{
public:
    static constexpr int32_t DIALOG_TYPE = 53;
    static constexpr int32_t ID_QUESTION = 67;
    static constexpr int32_t SPRITE_PORTRAIT = 534;
    static constexpr int32_t SET_PORTRAIT = 508;
    static constexpr int32_t SPRITE_RIGHT_PANEL = 516;
    static constexpr int32_t SPRITE_PANEL = 518;
    static constexpr int32_t STYLE_STAMP = CDDDlgMessageWithOptions::OPTION_FLAG_STAMP;

    // The question by its tag; the person (not owned, may be null: no portrait); the options as
    // text indices in display order (option 1 first).
    CDDDlgCapturedCityPersonnelChoice(const char* pQuestionTag, CPerson* pPerson, const CIntList* pOptions,
                                      bool bRightPanel, const CPoint2i& ptOptions, const CPoint2i& ptOk,
                                      bool bMediumPortrait, int32_t dwStyle);

    CPerson* GetPerson() const { return m_pPerson; }
    // The portrait picture of a size ("Medium", "Small") beside the person's own.
    static std::string GetSizedPortraitPath(CPerson& person, const char* pSize);

    CPerson* m_pPerson = nullptr;

private:
    void AddPortrait(bool bMedium);
};
