// Routes for units across a battle map: the path grid with its node graph (nodes near obstacle
// corners, edges between nodes that see each other) and three precomputed node databases. A route
// request tries the straight line first, then the databases, then a graph search between
// temporary nodes at the start and the goal, and last the linked node pairs.
//
// Coordinates are grid cells unless an operation says world. Node ids are the graph's vertex ids,
// from 1; 511 and -1 both mean no node.
#pragma once

#include "battlefield/NodeIdList.h"
#include "battlefield/NodeRunTable.h"
#include "battlefield/NodeSightCache.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/PathMapInformation.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"

#include <memory>
#include <vector>

class CBattlePathController : public CPathMapInformation
{
public:
    static constexpr int32_t NO_NODE = 511;
    // The side of the vicinity window around a node, in cells.
    static constexpr int32_t VICINITY_SIZE = 100;
    // Straight lines at most this many cells long on either axis are always tested directly.
    static constexpr int32_t SHORT_LINE_CELLS = 10;
    // The version word of the database files and of the sections of modes 5 and 6.
    static constexpr int32_t DB_FILE_VERSION = 1;
    static constexpr int32_t NODE_DB_MODE_MAX = 6;

    // What one database reader found.
    enum ETableRead
    {
        TABLE_READ,
        TABLE_ABSENT,
        TABLE_PASSED_OVER,
        TABLE_FAILED,
    };

    CBattlePathController();
    ~CBattlePathController() override;

    void FreeNodeTables();

    // The node section of the battle map: the layout by its mode word. False, with a log line,
    // when any part cannot be read; the controller is then emptied.
    bool ReadNodeSection(CFileStream& stream);
    // The node section in the layout of m_nNodeDBMode.
    bool WriteNodeSection(CFileStream& stream) const;
    // One database, from its own file (bOwnFile) or from inside the node section (layout by
    // m_nNodeDBMode). False, with a log line, when it cannot be read or its runs do not cover the
    // columns they stand for; the table is then left as it was. A file of another version than 1
    // is passed over (true, nothing read).
    bool ReadLineIsFreeDB(CFileStream& stream, bool bOwnFile);
    bool ReadVicinityDB(CFileStream& stream, bool bOwnFile);
    bool ReadNodeFindingDB(CFileStream& stream, bool bOwnFile);
    bool WriteLineIsFreeDB(CFileStream& stream, bool bOwnFile) const;
    bool WriteVicinityDB(CFileStream& stream, bool bOwnFile) const;
    bool WriteNodeFindingDB(CFileStream& stream, bool bOwnFile) const;

    CRect2i GetValidCellRect() const { return GetValidCells(); }
    CRect2i GetWindowRect(const CPoint2i& centre, int32_t nSize) const;

    bool IsLineFreeFromNode(int32_t nNode, const CPoint2i& cell) const;
    bool CanGoStraight(const CPoint2i& from, const CPoint2i& to, int32_t* pnFrom, int32_t* pnTo) const;
    bool IsLineBlocked(const CPoint2i& a, const CPoint2i& b, bool bWorld) const;
    int32_t AddNode(const CPoint2i& point, bool bWorld, bool bTemporary, bool* pbIsolated);
    void RemoveTemporaryNodes();
    bool GetNodePositions(const CPoint2i& point, CPt2iList* pOut) const;
    void LinkPointLists(const CPt2iList* pA, const CPt2iList* pB);
    void FindNodeRoute(int32_t nFrom, int32_t nTo, CIntList* pOut) const;
    bool GetPath(int32_t nStart, const CPoint2i& target, CPt2iList* pPath) const;
    bool GetUnitPath(const CPoint2i& from, const CPoint2i& to, bool bWorld, CPt2iList* pPath, int32_t nMode);
    // Whether GetUnitPath would answer with the two world points alone (no search, no entry point),
    // told without building any list: the leash asks this of every battalion every step.
    bool IsUnitPathStraight(const CPoint2i& from, const CPoint2i& to) const;
    // The route search of last resort, into pRoute (emptied first), between two cells: temporary
    // nodes at both, then the precomputed search between them, then the linked node pairs. False
    // when either node sees no vertex. It answers without changing the graph where it can;
    // FindRouteLastResortInGraph always adds the nodes and takes them out again (the tests hold
    // the two to the same answers).
    bool FindRouteLastResort(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute);
    bool FindRouteLastResortInGraph(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute);

    void BuildNodeGraph(bool bBuildDBs, const CPt2iList* pA, const CPt2iList* pB);
    void BuildLineIsFreeDB();
    void BuildPreComputedPaths();
    void BuildVicinityDB();
    // Our map builder's node-finding table (the battle only reads one): per node m and grid cell,
    // m itself when m sees the cell, else the node that sees the cell and that m reaches most
    // cheaply (its precomputed route plus the last straight leg); 511 when none does. A route
    // through the table, m, the precomputed route, that node and the cell, is then walkable.
    void BuildNodeFindingDB();

    int32_t m_nNodeDBMode = 0;
    CNodeIdList m_TempNodes;
    CIntList m_LinkNodesA;
    CIntList m_LinkNodesB;
    CPt2iList m_EntryPoints;
    // The builders write their text progress files into the working folder; our map builder turns
    // that off.
    bool m_bWriteProgressFiles = true;

    const CLineIsFreeTable* GetLineIsFreeDB() const { return m_pLineIsFreeDB.get(); }
    const CVicinityTable* GetVicinityDB() const { return m_pVicinityDB.get(); }
    const CNodeFindingTable* GetNodeFindingDB() const { return m_pNodeFindingDB.get(); }
    int32_t GetTableNodes() const { return m_nTableNodes; }

private:
    bool IsOnGrid(const CPoint2i& cell) const;
    bool AreNodesOnGrid() const;
    bool IsTemporaryNode(int32_t nNode) const { return m_TempNodes.Contains(nNode); }
    // The id the node-finding or vicinity table gives for the target from node m; -1 for none,
    // and false when the edge is to be skipped.
    bool LookUpNextNode(int32_t m, const CPoint2i& target, int32_t* pnNext) const;
    // The route of one request, without the prefix and suffix; false when a temporary node was
    // isolated.
    bool FindUnitRoute(const CPoint2i& s, const CPoint2i& g, int32_t nMode, CPt2iList* pRoute);
    bool FindRouteThroughDatabases(int32_t nS, int32_t nG, const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute,
                                   bool* pbFound);
    // An edge a temporary node would get: the vertex it sees and the edge's cost.
    struct SSightEdge
    {
        int32_t nTo;
        double dCost;
    };
    // The last resort's answer worked out without adding the two temporary nodes to the graph:
    // their edges are those AddNode would give them, in its order, and the route the one the
    // precomputed search would choose between them. False, with nothing written, when that search
    // would fall back to a search over the whole graph (a node sees nothing, or no pair of its
    // vertices has a stored route): the caller then searches in the graph itself.
    bool FindRouteLastResortBySight(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute) const;
    // FindRouteLastResortBySight worked out afresh, without the kept answers.
    bool WorkOutRouteBySight(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute) const;
    // The edges AddNode would give a temporary node at the cell, before any other temporary node.
    void CollectSightEdges(const CPoint2i& cell, std::vector<SSightEdge>& edges) const;
    // The precomputed search between two temporary nodes u1 and u2 of those edges (u1's own edge to
    // u2 last when they see each other); false where it would search the whole graph instead.
    bool ChooseRouteBySight(int32_t u1, int32_t u2, const std::vector<SSightEdge>& out,
                            const std::vector<SSightEdge>& in, std::vector<int32_t>& route) const;
    bool FindLinkedRoute(int32_t u1, int32_t u2, const CIntList& first, const CIntList& second, CPt2iList* pRoute);
    ETableRead ReadTableSection(CFileStream& stream, bool bOwnFile, bool bWithVersion, int32_t nRunBytes,
                                int32_t nLists, int32_t nCover, CNodeRunTable& table, const char* pWhat);
    bool TakeTable(std::unique_ptr<CNodeRunTable>& pOwned, std::unique_ptr<CNodeRunTable> pRead, ETableRead eRead);
    // The node count and grid size the tables were made for.
    void SaveTableSizes();

    std::unique_ptr<CLineIsFreeTable> m_pLineIsFreeDB;
    std::unique_ptr<CVicinityTable> m_pVicinityDB;
    std::unique_ptr<CNodeFindingTable> m_pNodeFindingDB;
    int32_t m_nTableNodes = -1;
    int32_t m_nTableColumns = 0;
    int32_t m_nTableRows = 0;
    // The vertices the last resort's cells see.
    mutable CNodeSightCache m_sightCache;

    // IsLineClear for IsLineBlocked and CanGoStraight, kept for the lines asked lately: a shooter
    // holding its ground tests its line to every hostile near it every step, and the units of the
    // castle's yard stand behind walls that stop most of those lines after a long walk. An entry
    // holds a line's end cells (15 bits each) and its answer, for the path map and free zones of its
    // generation; a line lands at the entry its ends hash to, over the one there before.
    bool IsLineClearKept(const CPoint2i& a, const CPoint2i& b) const;
    struct SLineAnswer
    {
        uint64_t nEnds = 0;
        uint32_t nGeneration = 0;
        uint32_t bClear = 0;
    };
    static constexpr int32_t LINE_ANSWER_BITS = 13;
    // The last resort's answers by sight, kept for the start and goal cells asked lately, as the
    // line answers are (a route also goes through the graph and its table): the units of a
    // battalion ask for the same route again and again. Entry k's points are ROUTE_ROOM points of
    // m_routePoints from k ROUTE_ROOM, all made at once; a longer route is not kept.
    struct SRouteAnswer
    {
        CPoint2i s;
        CPoint2i g;
        uint32_t nGeneration = 0;
        bool bFound = false;
        uint32_t nPoints = 0;
    };
    static constexpr int32_t ROUTE_ANSWER_BITS = 9;
    static constexpr size_t ROUTE_ROOM = 32;
    mutable std::vector<SRouteAnswer> m_routeAnswers;
    mutable std::vector<CPoint2i> m_routePoints;
    mutable uint32_t m_nRouteGeneration = 0;
    mutable uint32_t m_nRouteMapChanges = 0;
    mutable uint32_t m_nRouteGraphChanges = 0;
    mutable uint32_t m_nRouteTableBuilds = 0;
    mutable int32_t m_nRouteFreeZones = -1;
    uint32_t m_nPreComputedBuilds = 0;
    mutable std::vector<SLineAnswer> m_lineAnswers;
    // Generation 0 is never current: an entry still at 0 holds nothing.
    mutable uint32_t m_nLineGeneration = 0;
    mutable uint32_t m_nLineMapChanges = 0;
    mutable int32_t m_nLineFreeZones = -1;
};
