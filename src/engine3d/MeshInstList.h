// A list of mesh instances in insertion order unless sorted. It holds pointers only: the owner
// (the scene) deletes the instances, except through Remove with destroy.
#pragma once

#include "platform/WinTypes.h"

#include <list>

class CMeshInst;

class CMeshInstList
{
public:
    using const_iterator = std::list<CMeshInst*>::const_iterator;

    CMeshInstList() = default;
    CMeshInstList(const CMeshInstList& other) = default;
    CMeshInstList& operator=(const CMeshInstList& other) = default;
    virtual ~CMeshInstList() = default;

    CMeshInst* Find(int32_t nId) const;
    void Append(CMeshInst* pInst) { m_list.push_back(pInst); }
    void AppendAll(const CMeshInstList& other);
    // The content becomes a copy of the other list's pointers.
    void Assign(const CMeshInstList& other) { m_list = other.m_list; }
    // Unlinks the first instance with this id (every node holding that pointer) and deletes it when
    // bDestroy; false when no instance has the id.
    bool Remove(int32_t nId, bool bDestroy);
    // Stable sort into the drawing order (priority, texture, id).
    void Sort();
    void RemoveAll() { m_list.clear(); }

    int32_t GetCount() const { return static_cast<int32_t>(m_list.size()); }
    bool IsEmpty() const { return m_list.empty(); }
    const_iterator begin() const { return m_list.begin(); }
    const_iterator end() const { return m_list.end(); }

private:
    std::list<CMeshInst*> m_list;
};
