#include "ui/Cursor.h"

const char* const CURSOR_EMPTY_NAME = "";

CCursor::CCursor(HCURSOR hCursor) : m_hCursor(hCursor) {}

CCursor::~CCursor() = default;

CCursor::CCursor(const CCursor& other) = default;

CCursor& CCursor::operator=(const CCursor& other)
{
    if (this != &other)
    {
        m_dwFlags = other.m_dwFlags;
        m_hCursor = other.m_hCursor;
        m_pName = other.m_pName;
    }
    return *this;
}

CCursorStack::CCursorStack() = default;

CCursorStack::~CCursorStack() = default;

void CCursorStack::Push(CCursor* pCursor)
{
    if (pCursor)
        m_aCursors.push_back(pCursor);
}

CCursor* CCursorStack::Top() const
{
    return m_aCursors.empty() ? nullptr : m_aCursors.back();
}

CCursor* CCursorStack::Pop()
{
    if (m_aCursors.empty())
        return nullptr;
    CCursor* pCursor = m_aCursors.back();
    m_aCursors.pop_back();
    return pCursor;
}
