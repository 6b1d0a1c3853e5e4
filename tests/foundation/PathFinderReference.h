// The grid search and the cost flood written the plain way. The search: a sorted singly linked
// open list, a closed list with the newest node first, membership by walking the lists, turns
// found through facings. The flood: two ordered maps from cell index to record, the open record
// of the smallest index taken first. The finder's faster forms must give exactly their routes,
// node counts, costs and predecessors; the tests compare them.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/PathFinder.h"
#include "foundation/PathMapInformation.h"
#include "foundation/UIntMap.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

// One object can run many searches, one at a time. Its nodes belong to m_nodes, and the parent,
// child and list pointers between them stay valid until the next FindPath clears it.
class CReferencePathFinder
{
public:
    bool FindPath(const CPoint2i& from, const CPoint2i& to, bool bTurnsOnly, CPt2iList* pOut,
                  const CPathMapInformation* pMap, int32_t nMaxNodes, int32_t* pNodeCount)
    {
        // On this early return neither output is touched. A search that starts and fails does
        // write the node count, but no route.
        if (!pMap->IsPassableWorld(from) || !pMap->IsPassableWorld(to) || nMaxNodes < 1)
            return false;
        m_pMap = pMap;
        m_open.next = nullptr;
        m_closed.next = nullptr;
        m_nodes.clear();
        const CPoint2i start = pMap->WorldToCell(from);
        const CPoint2i goal = pMap->WorldToCell(to);
        SNode* pGoal = Search(start, goal, nMaxNodes, pNodeCount);
        if (!pGoal)
            return false;
        // The route is built from its end: the goal point as given goes to the tail, then earlier
        // cells are put at the head. pOut should come in empty, or its old points would end up
        // between the two. The start cell is left out.
        pOut->AddTail(to);
        // Start and goal in one cell leave the goal node without a parent; the loop then does not
        // run and the route is the goal point alone.
        int32_t nLast = pGoal->parent ? Direction(pGoal->parent->cell, pGoal->cell) : -1;
        for (SNode* p = pGoal->parent; p && p->cell != start; p = p->parent)
        {
            if (!bTurnsOnly)
            {
                pOut->AddHead(pMap->CellToWorld(p->cell));
                continue;
            }
            // d leads into this cell and nLast leads out of it, so the cell is kept when they
            // differ. For (0,0), (1,0), (2,0), (3,1) the cell (2,0) is kept and (1,0) is dropped.
            const int32_t d = Direction(p->parent->cell, p->cell);
            if (d != nLast)
                pOut->AddHead(pMap->CellToWorld(p->cell));
            nLast = d;
        }
        return true;
    }

private:
    // f is g, the cost so far, plus h, the estimate to the goal. A single next pointer is enough
    // because a node is in one list at a time.
    struct SNode
    {
        double f = 0, h = 0, g = 0;
        CPoint2i cell;
        SNode* parent = nullptr;
        SNode* children[8] = {};
        SNode* next = nullptr;
    };

    static int32_t Direction(const CPoint2i& from, const CPoint2i& to)
    {
        return COrientation::COrientationFromPoints(from, to).GetDirection(8);
    }
    static SNode* Find(SNode& head, const CPoint2i& cell)
    {
        for (SNode* p = head.next; p; p = p->next)
            if (p->cell == cell)
                return p;
        return nullptr;
    }
    // The strict comparison puts a new node before those of equal f, so the latest is taken first.
    // This decides between routes of equal cost and must stay the same for the results to match.
    void InsertSorted(SNode* pNode)
    {
        SNode* pPrev = &m_open;
        while (pPrev->next && pPrev->next->f < pNode->f)
            pPrev = pPrev->next;
        pNode->next = pPrev->next;
        pPrev->next = pNode;
    }
    // Each node has its own allocation, so growing the vector does not move nodes that others
    // point to.
    SNode* NewNode()
    {
        m_nodes.push_back(std::make_unique<SNode>());
        return m_nodes.back().get();
    }

    SNode* Search(const CPoint2i& start, const CPoint2i& goal, int32_t nMaxNodes, int32_t* pNodeCount)
    {
        SNode* pStart = NewNode();
        pStart->h = CPathFinder::GetHeuristicCost(start, goal);
        pStart->f = pStart->h;
        pStart->cell = start;
        m_open.next = pStart;
        int32_t nCount = 0;
        SNode* pFound = nullptr;
        while (m_open.next)
        {
            SNode* pBest = m_open.next;
            m_open.next = pBest->next;
            pBest->next = m_closed.next;
            m_closed.next = pBest;
            ++nCount;
            // The goal is tested before the limit. With a limit of 5, a sixth node taken still
            // succeeds if it is the goal; otherwise the search ends with a count of 6.
            if (pBest->cell == goal)
            {
                pFound = pBest;
                break;
            }
            if (nCount > nMaxNodes)
                break;
            Expand(pBest, goal);
        }
        if (pNodeCount)
            *pNodeCount = nCount;
        return pFound;
    }

    void Expand(SNode* pBest, const CPoint2i& goal)
    {
        const int32_t x = pBest->cell.x, y = pBest->cell.y;
        auto pass = [this](int32_t px, int32_t py) { return m_pMap->IsPassable(CPoint2i(px, py)); };
        // A diagonal step needs its own cell and at least one of the two cells beside it.
        // Neighbours are offered clockwise from north, and as equal f favours the latest, that
        // order affects the route.
        const bool n = pass(x, y - 1), e = pass(x + 1, y), s = pass(x, y + 1), w = pass(x - 1, y);
        if (n)
            Offer(pBest, CPoint2i(x, y - 1), goal);
        if (pass(x + 1, y - 1) && (n || e))
            Offer(pBest, CPoint2i(x + 1, y - 1), goal);
        if (e)
            Offer(pBest, CPoint2i(x + 1, y), goal);
        if (pass(x + 1, y + 1) && (s || e))
            Offer(pBest, CPoint2i(x + 1, y + 1), goal);
        if (s)
            Offer(pBest, CPoint2i(x, y + 1), goal);
        if (pass(x - 1, y + 1) && (s || w))
            Offer(pBest, CPoint2i(x - 1, y + 1), goal);
        if (w)
            Offer(pBest, CPoint2i(x - 1, y), goal);
        if (pass(x - 1, y - 1) && (n || w))
            Offer(pBest, CPoint2i(x - 1, y - 1), goal);
    }

    void Offer(SNode* pBest, const CPoint2i& cell, const CPoint2i& goal)
    {
        const double g = pBest->g + m_pMap->GetMoveCost(cell, pBest->cell);
        SNode* pNode = Find(m_open, cell);
        if (pNode)
        {
            // A cheaper way lowers f but leaves the node where it stands in the list. Sorting it
            // again would change the order of taking, and with it the counts and routes.
            if (g < pNode->g)
            {
                pNode->g = g;
                pNode->parent = pBest;
                pNode->f = g + pNode->h;
            }
        }
        else if ((pNode = Find(m_closed, cell)) != nullptr)
        {
            if (g < pNode->g)
            {
                pNode->g = g;
                pNode->parent = pBest;
                pNode->f = g + pNode->h;
                // The node stays closed, so the saving has to be handed on to the nodes reached
                // from it.
                Propagate(pNode);
            }
        }
        else
        {
            pNode = NewNode();
            pNode->parent = pBest;
            pNode->g = g;
            pNode->h = CPathFinder::GetHeuristicCost(cell, goal);
            pNode->f = g + pNode->h;
            pNode->cell = cell;
            InsertSorted(pNode);
        }
        // The neighbour is recorded even when this way to it was no cheaper, so children are not
        // necessarily nodes whose parent is this one. Eight slots suffice, since a node is
        // expanded once.
        for (SNode*& pChild : pBest->children)
            if (!pChild)
            {
                pChild = pNode;
                break;
            }
    }

    // Passes a lower cost on with a stack instead of recursion. A child is pushed when its cost
    // strictly falls, which ends the work on loops. Slots fill from the front, so the first empty
    // one ends the scan.
    void Propagate(SNode* pNode)
    {
        std::vector<SNode*> stack;
        auto improve = [&](SNode* p)
        {
            for (int k = 0; k < 8 && p->children[k]; ++k)
            {
                SNode* c = p->children[k];
                const double g = p->g + m_pMap->GetMoveCost(c->cell, p->cell);
                if (g < c->g)
                {
                    c->g = g;
                    c->parent = p;
                    c->f = g + c->h;
                    stack.push_back(c);
                }
            }
        };
        improve(pNode);
        while (!stack.empty())
        {
            SNode* p = stack.back();
            stack.pop_back();
            improve(p);
        }
    }

    const CPathMapInformation* m_pMap = nullptr;
    SNode m_open;
    SNode m_closed;
    std::vector<std::unique_ptr<SNode>> m_nodes;
};

// Taking cells by index means a cell can be closed before its cheapest cost is known. Such a cell
// is opened again, and the flood ends when no cost improves any more.
class CReferenceCostFlood
{
public:
    void ComputeCostTable(const CPoint2i& source, double dMaxCost, CUIntMap* pOut, const CPathMapInformation* pMap,
                          const CPt2iList* pExcluded)
    {
        m_nWidth = pMap->GetGridSize().cx;
        const CPoint2i sourceCell = pMap->WorldToCell(source);
        std::map<int32_t, SRecord> open, closed;
        // The source is its own predecessor and is entered without testing whether it is passable
        // or excluded.
        open[Index(sourceCell)] = SRecord{sourceCell, sourceCell, 0.0};
        const CRect2i& valid = pMap->GetValidCells();
        while (!open.empty())
        {
            // The smallest cell index, not the smallest cost.
            const SRecord record = open.begin()->second;
            // The record was copied out first, because erasing destroys the map's element.
            open.erase(open.begin());
            closed[Index(record.cell)] = record;
            for (int32_t d = 0; d < 8; ++d)
            {
                const CPoint2i n = record.cell + CPathFinder::GetDirectionOffset(d);
                if (n.x < valid.left || n.x >= valid.right || n.y < valid.top || n.y >= valid.bottom)
                    continue;
                if (!pMap->IsPassable(n) || pExcluded->Contains(n))
                    continue;
                const double c = pMap->GetMoveCost(n, record.cell) + record.cost;
                // A cost equal to the limit is still accepted.
                if (c > dMaxCost)
                    continue;
                const int32_t j = Index(n);
                if (auto it = open.find(j); it != open.end())
                {
                    // A new cost must be lower by more than 0.001: against 10, 9.998 replaces it
                    // and 9.9995 does not. Tiny differences from adding in another order thus
                    // change nothing.
                    if (c + 0.001 < it->second.cost)
                        it->second = SRecord{record.cell, n, c};
                }
                else if (auto itClosed = closed.find(j); itClosed != closed.end())
                {
                    if (c + 0.001 < itClosed->second.cost)
                    {
                        // Back to open, because the neighbours were costed from the old, higher
                        // value.
                        closed.erase(itClosed);
                        open[j] = SRecord{record.cell, n, c};
                    }
                }
                else
                    open[j] = SRecord{record.cell, n, c};
            }
        }
        for (const auto& [nIndex, record] : closed)
        {
            // Without a limit the value is the cost rounded up, 20.2 giving 21. With one, the
            // predecessor's index sits above 14 bits of truncated cost: index 3 and cost 20.7 give
            // 3 * 16384 + 20 = 49172. Costs from 16384 up would run into the index bits.
            const uint32_t nValue = dMaxCost == DBL_MAX
                                        ? static_cast<uint32_t>(static_cast<int64_t>(std::ceil(record.cost)))
                                        : static_cast<uint32_t>(Index(record.predecessor)) << 14 |
                                              static_cast<uint32_t>(static_cast<int64_t>(record.cost));
            pOut->Set(static_cast<uint32_t>(nIndex), nValue);
        }
    }

private:
    struct SRecord
    {
        CPoint2i predecessor;
        CPoint2i cell;
        double cost = 0.0;
    };
    // Numbers cells along the rows, so the flood takes the topmost open row first and its leftmost
    // cell: at width 10, (3, 2) is 23. The width must be set before the first call.
    int32_t Index(const CPoint2i& cell) const { return cell.y * m_nWidth + cell.x; }

    int32_t m_nWidth = 0;
};
