/*
 * Turns a UTF-16 printf format and its arguments into UTF-16 text. STR_FormatWideV copies plain
 * units and hands what follows a '%' to ParseConversion, whose SConversion then steers
 * FormatString or FormatNumber. One argument list passes by reference through these helpers, so
 * star widths, precisions and values must be taken in format order. The two variadic functions
 * wrap STR_FormatWideV, and STR_PrintWide also cuts the result to a buffer.
 */
#include "foundation/WideFormat.h"

#include "foundation/CodePage1252.h"

#include <cstdio>
#include <cstring>

namespace
{
// One parsed conversion. A width or precision of -1 means not given, and a cType of 0 means the
// format ended before a type letter.
struct SConversion
{
    std::string flags;
    int nWidth = -1;
    int nPrecision = -1;
    std::string length; // "", "h", "hh", "l", "ll", "I64", "z"
    char cType = 0;
};

bool IsFlag(WCHAR c)
{
    return c == '-' || c == '+' || c == ' ' || c == '0' || c == '#';
}

int ParseNumber(const WCHAR*& p)
{
    int n = 0;
    while (*p >= '0' && *p <= '9')
    {
        // Digits past the limit are consumed but not added, so n cannot overflow: "1234567" yields
        // 123456. Without digits the result is 0, which makes "%.s" a precision of 0.
        if (n < 100000)
            n = n * 10 + (*p - '0');
        ++p;
    }
    return n;
}

// Reads one conversion after the '%'; p is left on the character after the type.
SConversion ParseConversion(const WCHAR*& p, va_list& args)
{
    SConversion conv;
    while (IsFlag(*p))
        conv.flags += static_cast<char>(*p++);
    if (*p == '*')
    {
        ++p;
        conv.nWidth = va_arg(args, int);
        // A negative star width means left alignment: -8 becomes the '-' flag and width 8.
        if (conv.nWidth < 0)
        {
            conv.flags += '-';
            conv.nWidth = -conv.nWidth;
        }
    }
    else if (*p >= '0' && *p <= '9')
        conv.nWidth = ParseNumber(p);
    if (*p == '.')
    {
        ++p;
        if (*p == '*')
        {
            ++p;
            // A negative star precision is kept; the formatters test for >= 0 and so treat it as
            // not given.
            conv.nPrecision = va_arg(args, int);
        }
        else
            conv.nPrecision = ParseNumber(p);
    }
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4')
    {
        // Stored as "ll" so that FormatNumber has one 64-bit case.
        conv.length = "ll";
        p += 3;
    }
    while (*p == 'h' || *p == 'l' || *p == 'z')
        conv.length += static_cast<char>(*p++);
    // At the terminator p stays put, which ends the caller's loop.
    conv.cType = *p ? static_cast<char>(*p++) : 0;
    return conv;
}

// The width is a minimum: "abc" in width 5 gains two spaces, while longer text is left whole.
void Pad(std::u16string& out, const std::u16string& text, const SConversion& conv)
{
    size_t nWidth = conv.nWidth > 0 ? static_cast<size_t>(conv.nWidth) : 0;
    bool bLeft = conv.flags.find('-') != std::string::npos;
    if (!bLeft && text.size() < nWidth)
        out.append(nWidth - text.size(), u' ');
    out += text;
    if (bLeft && text.size() < nWidth)
        out.append(nWidth - text.size(), u' ');
}

std::u16string WidenAscii(const char* p)
{
    std::u16string s;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    for (; *p; ++p)
        s += CP1252_ToWide(static_cast<unsigned char>(*p));
    return s;
}

std::u16string FormatString(const SConversion& conv, va_list& args)
{
    bool bNarrow = conv.cType == 'S' || conv.length == "h";
    std::u16string text;
    if (bNarrow)
    {
        const char* p = va_arg(args, const char*);
        text = WidenAscii(p ? p : "(null)");
    }
    else
    {
        // The text must be zero-terminated even with a precision, because the cut comes after the
        // whole text is read.
        const WCHAR* p = va_arg(args, const WCHAR*);
        text = p ? std::u16string(p) : u"(null)";
    }
    if (conv.nPrecision >= 0 && text.size() > static_cast<size_t>(conv.nPrecision))
        text.resize(static_cast<size_t>(conv.nPrecision));
    return text;
}

// Numbers go through the narrow formatter, one conversion at a time.
std::u16string FormatNumber(const SConversion& conv, va_list& args)
{
    // The conversion is rebuilt with star values filled in: "%*d" with 6 becomes "%6d".
    std::string conversionText = "%" + conv.flags;
    if (conv.nWidth >= 0)
        conversionText += std::to_string(conv.nWidth);
    if (conv.nPrecision >= 0)
        conversionText += "." + std::to_string(conv.nPrecision);
    char buffer[512];
    // A type the switch does not know leaves this empty and adds nothing.
    buffer[0] = '\0';
    switch (conv.cType)
    {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        // The length picks the type va_arg reads; a wrong size would shift the arguments after it.
        if (conv.length == "ll")
        {
            conversionText += "ll";
            conversionText += conv.cType;
            snprintf(buffer, sizeof(buffer), conversionText.c_str(), va_arg(args, long long));
        }
        else if (conv.length == "z")
        {
            conversionText += "z";
            conversionText += conv.cType;
            snprintf(buffer, sizeof(buffer), conversionText.c_str(), va_arg(args, size_t));
        }
        else
        {
            // int and long are both 32 bits in the program's records
            std::string len = (conv.length == "h" || conv.length == "hh") ? conv.length : "";
            // "l" is dropped, so "%ld" runs as "%d" and matches the int read below.
            conversionText += len;
            conversionText += conv.cType;
            snprintf(buffer, sizeof(buffer), conversionText.c_str(), va_arg(args, int));
        }
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        conversionText += conv.cType;
        snprintf(buffer, sizeof(buffer), conversionText.c_str(), va_arg(args, double));
        break;
    case 'p':
        snprintf(buffer, sizeof(buffer), "%p", va_arg(args, void*));
        break;
    default:
        break;
    }
    return WidenAscii(buffer);
}
} // namespace

size_t STR_WideLength(const WCHAR* pText)
{
    size_t n = 0;
    if (pText)
        while (pText[n])
            ++n;
    return n;
}

std::u16string STR_FormatWideV(const WCHAR* pFormat, va_list argsIn)
{
    std::u16string out;
    if (!pFormat)
        return out;
    va_list args;
    // The helpers need a va_list reference, and where va_list is an array type the parameter has
    // decayed to a pointer. The copy solves that.
    va_copy(args, argsIn);
    for (const WCHAR* p = pFormat; *p;)
    {
        if (*p != '%')
        {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%')
        {
            out += u'%';
            ++p;
            continue;
        }
        SConversion conv = ParseConversion(p, args);
        switch (conv.cType)
        {
        case 's':
        case 'S':
            Pad(out, FormatString(conv, args), conv);
            break;
        case 'c':
        case 'C':
            Pad(out, std::u16string(1, static_cast<WCHAR>(va_arg(args, int))), conv);
            break;
        // The argument is still taken, so that later conversions get their own.
        case 'n':
            (void)va_arg(args, void*);
            break;
        case 0:
            break;
        default:
            // No Pad here: snprintf has applied the width already.
            out += FormatNumber(conv, args);
            break;
        }
    }
    va_end(args);
    return out;
}

std::u16string STR_FormatWide(const WCHAR* pFormat, ...)
{
    va_list args;
    va_start(args, pFormat);
    std::u16string text = STR_FormatWideV(pFormat, args);
    va_end(args);
    return text;
}

int STR_PrintWide(WCHAR* pBuffer, size_t nBufferChars, const WCHAR* pFormat, ...)
{
    if (!pBuffer || nBufferChars == 0)
        return -1;
    va_list args;
    va_start(args, pFormat);
    std::u16string text = STR_FormatWideV(pFormat, args);
    va_end(args);
    // The terminator needs one unit. In a buffer of 8, 7 units fit and return 7; 8 units are cut
    // to 7 and return -1.
    bool bCut = text.size() >= nBufferChars;
    size_t n = bCut ? nBufferChars - 1 : text.size();
    memcpy(pBuffer, text.data(), n * sizeof(WCHAR));
    pBuffer[n] = 0;
    return bCut ? -1 : static_cast<int>(n);
}
