// Runs a test under another edition flag word and puts the one before it back.
#pragma once

#include "foundation/FlagWords.h"

class CEditionScope
{
public:
    explicit CEditionScope(DWORD dwFlags) : m_dwSaved(g_dwEditionFlags) { g_dwEditionFlags = dwFlags; }
    ~CEditionScope() { g_dwEditionFlags = m_dwSaved; }
    CEditionScope(const CEditionScope&) = delete;
    CEditionScope& operator=(const CEditionScope&) = delete;

private:
    DWORD m_dwSaved;
};
