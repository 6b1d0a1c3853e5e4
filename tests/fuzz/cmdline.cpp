// fuzz-libs: shell
// Command lines: any text parses into a first screen and its hand-over record, or is refused.
#include "FuzzInput.h"
#include "shell/CommandLine.h"
#include "shell/DDInterModeData.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string line(reinterpret_cast<const char*>(pData), nSize);
    CDDInterModeData* pRecord = nullptr;
    int nMode = -1;
    if (GAME_ParseCommandLine(line.c_str(), &pRecord, &nMode))
        delete pRecord;
    return 0;
}
