// The talks of a castle's visit: an advisor's small talk and advice, or a person's complaint, each
// a picture dialog with the speaker's medium portrait and his words on the speech picture beside
// him. Closed by a click.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CPerson;

class CDlgCastleTalk
{
public:
    // The talk's question kind as its caller tag, by which the map knows it when it closes.
    static constexpr int32_t ADVICE_CALLER_TAG = 38;
    static constexpr int32_t COMPLAINT_HEADING_ID = 0;
    static constexpr int32_t SPEECH_TEXT_ID = 1;

    static CDDDlgClickableImage* BuildAdvice(CPerson& speaker, int32_t nSmallTalkText, int32_t nAdviceText,
                                             int32_t nCastleID);
    static CDDDlgClickableImage* BuildComplaint(CPerson& speaker, int32_t nComplaintText);
};
