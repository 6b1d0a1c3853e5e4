// The formation source of the data tree (data/formations/formations.txt): its lines read into a
// formation set, every value checked against what the game's readers and the battle plans accept.
#pragma once

#include <istream>
#include <string>

class CFormationSet;

// The limits the source is held to.
constexpr int DT_FORMATION_MAX_ID = 100000;
// Ids one line may make (a range "a-b").
constexpr int DT_FORMATION_MAX_RANGE = 1000;
constexpr int DT_FORMATION_MAX_SPACING = 5000;
// A reach, gap, depth or distance in battlefield units.
constexpr int DT_FORMATION_MAX_DISTANCE = 100000;

// Reads every line into the set (which should be empty), then checks the set as a whole: unique ids,
// army parents that exist without a loop, size classes that match the parents, division formations
// and condition targets that exist; then fills every army formation's list of children. False with
// the first fault in strError ("line n: ..." for a line).
bool DT_ReadFormationSource(std::istream& in, CFormationSet& set, std::string& strError);
