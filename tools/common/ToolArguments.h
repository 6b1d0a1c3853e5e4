// What every tool of ours does with its command line: "--help" and "-h" print the usage on the
// standard output and end with 0; a number is taken only when the whole word is one, within the
// option's range; a wrong command line is told on the error stream and ends with 2.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

constexpr int TOOL_EXIT_WRONG_COMMAND_LINE = 2;

inline bool TOOL_IsHelp(const char* pArgument)
{
    return pArgument && (std::strcmp(pArgument, "--help") == 0 || std::strcmp(pArgument, "-h") == 0);
}

// True when any argument asks for the usage.
inline bool TOOL_AsksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (TOOL_IsHelp(argv[i]))
            return true;
    return false;
}

// The decimal number the whole text spells, in [nLow, nHigh]; false for an empty text, a sign or
// letters around it, or a number out of the range.
inline bool TOOL_ParseWholeNumber(const char* pText, long long nLow, long long nHigh, long long& nValue)
{
    if (!pText || !*pText)
        return false;
    char* pEnd = nullptr;
    errno = 0;
    const long long n = std::strtoll(pText, &pEnd, 10);
    if (errno != 0 || pEnd == pText || *pEnd != '\0' || n < nLow || n > nHigh)
        return false;
    nValue = n;
    return true;
}

// Tells what was wrong and the usage on the error stream; the exit code of a wrong command line.
inline int TOOL_WrongCommandLine(const char* pTool, const char* pWhy, const char* pUsage)
{
    std::fprintf(stderr, "%s: %s\nusage: %s\n", pTool, pWhy, pUsage);
    return TOOL_EXIT_WRONG_COMMAND_LINE;
}

// The usage on the standard output, for --help; the exit code 0.
inline int TOOL_PrintUsage(const char* pUsage)
{
    std::printf("usage: %s\n", pUsage);
    return 0;
}
