// The reference count the display objects of the platform layer share: each object starts with
// one reference, AddRef adds one, Release drops one and deletes the object at zero.
#pragma once

#include "platform/WinTypes.h"

class CPlatObject
{
public:
    CPlatObject() = default;
    CPlatObject(const CPlatObject&) = delete;
    CPlatObject& operator=(const CPlatObject&) = delete;

    DWORD AddRef() { return ++m_nReferences; }
    DWORD Release()
    {
        DWORD nLeft = --m_nReferences;
        if (nLeft == 0)
            delete this;
        return nLeft;
    }

protected:
    virtual ~CPlatObject() = default;

private:
    DWORD m_nReferences = 1;
};

// Releases and clears a pointer to a display object; null stays null.
template <class T> void PLAT_SafeRelease(T*& pObject)
{
    if (pObject)
        pObject->Release();
    pObject = nullptr;
}
