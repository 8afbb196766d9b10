// The cutting-plan search for many parts: the fewest boards an edge-to-edge
// layout of a long part list (a build list of several constructions, a few
// hundred parts) needs, found fast rather than exhaustively.
//
// Sizes are grown (see Guillotine.h): the kerf is already in them. Parts may
// be turned. The search
//   1. bounds the count from below (area, and bounds on parts that cannot
//      share a board, by dual feasible functions),
//   2. packs the parts in several orders with several placement rules, each
//      layout cut by straight through-cuts only,
//   3. improves the best layout by a local search over the order the parts
//      are packed in, steered at emptying the emptiest board,
// and stops as soon as a layout meets the lower bound (which proves it
// minimal), the deadline passes or the caller cancels.
//
// The search is pure computation: it may run on a worker thread. It tells a
// listener of its progress on the thread it runs on; a cancel flag set from
// another thread stops it at the next step, and the best layout so far is
// returned.
#pragma once

#include "core/packing/Guillotine.h"

#include <atomic>
#include <chrono>
#include <vector>

namespace kvistborg::packing {

struct SearchProgress {
    int boards;      // of the best layout so far
    int lowerBound;  // no layout needs fewer
    long steps;      // layouts tried so far
};

// Told on the searching thread each time the best layout improves (and once
// at the start with the first one). Must not touch windows.
class SearchListener {
public:
    virtual ~SearchListener() = default;
    virtual void Improved(const SearchProgress& progress) = 0;
};

struct SearchControl {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Set (from any thread) to stop; read once per step.
    const std::atomic<bool>* cancel = nullptr;
    SearchListener* listener = nullptr;
    // Layouts tried after the last improvement before the search gives up;
    // 0: only the deadline and the bound end it.
    long patience = 0;
};

struct SearchResult {
    GrownLayout layout;  // every part that fits a board, each once; edge to edge
    int lowerBound = 0;
    bool proven = false;     // layout.size() == lowerBound
    bool cancelled = false;  // stopped by the cancel flag
    long steps = 0;
};

// The fewest boards of width x height any layout (edge to edge or not) of
// the parts can use, by the best of several bounds. Parts that fit no board
// are not counted.
int BoardLowerBound(const std::vector<GrownPart>& parts, int width, int height);

// Searches for an edge-to-edge layout with few boards.
SearchResult SearchFewestBoards(const std::vector<GrownPart>& parts, int width, int height,
                                const SearchControl& control);

}  // namespace kvistborg::packing
