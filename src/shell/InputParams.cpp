#include "shell/InputParams.h"

#include "foundation/Log.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The field each value in file order goes to (0-based).
constexpr int32_t FIELD_ORDER[NUM_INPUT_PARAMS] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9};

// Comment skipping: a line feed, a blank or "%" discards the rest of its line.
size_t SkipComments(const std::string& text, size_t nPos)
{
    while (nPos < text.size())
    {
        char c = text[nPos];
        if (c == '\n')
        {
            ++nPos; // an empty line
            continue;
        }
        if (c != ' ' && c != '%')
            break;
        size_t nLineEnd = text.find('\n', nPos);
        nPos = nLineEnd == std::string::npos ? text.size() : nLineEnd + 1;
    }
    return nPos;
}
} // namespace

void CInputParams::ReadText(const char* pText)
{
    std::string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        if (*p != '\r')
            text += *p;
    size_t nPos = 0;
    for (int32_t i = 0; i < NUM_INPUT_PARAMS; ++i)
    {
        nPos = SkipComments(text, nPos);
        const char* pStart = text.c_str() + nPos;
        char* pEnd = nullptr;
        long nValue = strtol(pStart, &pEnd, 10);
        if (pEnd == pStart)
            return; // no number: the fields not reached keep their values
        m_anValues[FIELD_ORDER[i]] = static_cast<int32_t>(nValue);
        nPos += static_cast<size_t>(pEnd - pStart);
    }
}

void CInputParams::Read(int32_t nFileId)
{
    LOG_Message(25, "Entering CInputParams::Read(%d)\n", nFileId);
    const std::string path = FILE_GetPath(FILE_GetFileName(nFileId));
    if (path.empty())
        return;
    FILE* pFile = fopen(PLAT_ResolvePath(path.c_str()).c_str(), "rb");
    if (!pFile)
        return;
    std::string text;
    char buffer[1024];
    size_t nRead = 0;
    while ((nRead = fread(buffer, 1, sizeof(buffer), pFile)) > 0)
        text.append(buffer, nRead);
    fclose(pFile);
    ReadText(text.c_str());
}
