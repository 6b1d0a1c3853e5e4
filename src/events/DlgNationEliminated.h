// A nation is gone: eliminated, annexed or joined to another. The message, both nations with their
// rulers' names and pictures and their flags; the warning picture when the player's own nation is
// threatened.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include <string>

class CDDSprite;
class CNation;
class CPerson;

class CDlgNationEliminated : public CDDDlgClickableImage
{
public:
    static constexpr int32_t DIALOG_TYPE = 41;
    static constexpr int32_t TEXT_MESSAGE = 0;
    static constexpr int32_t TEXT_ELIMINATED_NAME = 7;
    static constexpr int32_t TEXT_ELIMINATED_RULER = 8;
    static constexpr int32_t TEXT_TAKEOVER_NAME = 9;
    static constexpr int32_t TEXT_TAKEOVER_RULER = 10;
    static constexpr int32_t LAYOUT_STAMP_ID = 400008;
    // The rulers' pictures take the ruler's id plus this.
    static constexpr int32_t PORTRAIT_OFFSET = 4;
    static constexpr int32_t PORTRAIT_SET_OFFSET = 7;
    // The marks of a ruler's picture in the edition without a flag: the ruler's id plus these.
    static constexpr int32_t STAR_ICON_OFFSET = 400005;
    static constexpr int32_t JOB_ICON_OFFSET = 800006;
    static constexpr int32_t STAR_ICON_SET = 0;
    static constexpr int32_t JOB_ICON_SET = 1;
    // Each nation's colour and flag, the fallen nation's first; clear of the stamp's picture (6).
    static constexpr int32_t FIRST_FLAG_SET = 10;

    // Either nation may be null: what is missing is left out.
    CDlgNationEliminated(bool bWarning, CNation* pNation, CNation* pTakeoverNation, const char* pMessageTag);

    CNation* m_pNation = nullptr;
    CNation* m_pTakeoverNation = nullptr;
    bool m_bWarning = false;

private:
    void BuildContents(const char* pMessageTag);
    void AddNation(const CNation* pNation, int32_t nSide);
    // The gold stars and the job on the ruler's picture, as the feature word asks.
    void AddRulerMarks(CDDSprite& portrait, const CPerson& ruler);
};
