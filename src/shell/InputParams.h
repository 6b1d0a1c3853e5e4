// The ten input parameters read at start-up from the edition's "cmn_data_InputParams.ini". The
// program reads them and uses none of them.
#pragma once

#include "platform/WinTypes.h"

constexpr int32_t NUM_INPUT_PARAMS = 10;

class CInputParams
{
public:
    CInputParams() = default;
    virtual ~CInputParams() = default;

    // Reads the file of the id; a missing file reads nothing. Lines starting with a line feed,
    // a blank or "%" are comments and skipped whole. The fourth and fifth values are stored
    // crosswise (fields 5 and 4). Reading stops at the first place without a number.
    void Read(int32_t nFileId);
    // The same over the file's text.
    void ReadText(const char* pText);

    // Fields 1 to 10; only the tenth starts at 0.
    int32_t m_anValues[NUM_INPUT_PARAMS] = {};
};
