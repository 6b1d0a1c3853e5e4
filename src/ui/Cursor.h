// One mouse cursor as the renderer holds it, and the stack of cursors that temporary cursors
// replaced, so that they come back in reverse order.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <vector>

// Where a cursor comes from: a system cursor number (kept in the pointer's value, below 0x10000),
// an application cursor name, or this marker, compared by identity: shown from the stored handle.
extern const char* const CURSOR_EMPTY_NAME;

inline bool CURSOR_IsSystemName(const char* pName)
{
    return reinterpret_cast<uintptr_t>(pName) < 0x10000;
}

inline const char* CURSOR_SystemName(DWORD nNumber)
{
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(nNumber));
}

class CCursor
{
public:
    explicit CCursor(HCURSOR hCursor);
    virtual ~CCursor();
    CCursor(const CCursor& other);
    CCursor& operator=(const CCursor& other);

    HCURSOR GetHandle() const { return m_hCursor; }
    DWORD GetFlags() const { return m_dwFlags; }
    DWORD SetFlags(DWORD dwFlags) { return m_dwFlags = dwFlags; }
    const char* GetName() const { return m_pName; }
    const char* SetName(const char* pName) { return m_pName = pName; }

private:
    DWORD m_dwFlags = 0;
    HCURSOR m_hCursor = nullptr;
    const char* m_pName = CURSOR_EMPTY_NAME;
};

// Last in, first out; does not own the cursors.
class CCursorStack
{
public:
    CCursorStack();
    virtual ~CCursorStack();

    bool IsEmpty() const { return m_aCursors.empty(); }
    // A null cursor is ignored.
    void Push(CCursor* pCursor);
    CCursor* Top() const;
    // Removes the top entry and gives its cursor; null when the stack is empty.
    CCursor* Pop();

private:
    std::vector<CCursor*> m_aCursors;
};
