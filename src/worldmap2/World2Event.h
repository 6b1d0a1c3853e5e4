// What a story check or a part's end asks the second world map to show: an information picture or
// a yes/no question, with its text, its picture and the tag that names the dialog.
#pragma once

#include <cstdint>
#include <string>

struct SWorld2Event
{
    // The check's number (1..28); 0 for the questions after a part and for a part's end.
    int32_t nCheck = 0;
    bool bQuestion = false;
    // The part's end picture (not queued: it opens at once).
    bool bPartEnd = false;
    std::string strTextKey;
    int32_t nFileID = 0;
    // The tag whose text index names the dialog; empty when the dialog keeps its own id.
    std::string strDialogIDKey;
};
