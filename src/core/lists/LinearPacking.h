// Cutting pieces of given lengths from stock lengths (battens): as few
// battens as possible. Small sets are packed exactly by a bounded search;
// larger ones first-fit decreasing.
#pragma once

#include <cstddef>
#include <vector>

struct LinearPacking {
    // Indexes into the input lengths, per batten; every batten's pieces in
    // decreasing length. Battens are ordered by their longest piece.
    std::vector<std::vector<size_t>> battens;
    // Indexes of pieces that cannot be cut from a stock length at all
    // (longer than the stock, or not longer than 0).
    std::vector<size_t> unfit;
    // True when no packing with fewer battens exists.
    bool optimal = false;
};

// Piece counts up to this are packed by the exact search.
constexpr size_t kExactPackingLimit = 32;

// Packs `lengths` (mm) onto battens of `stock` mm; a cut between two pieces
// costs `blade` mm: the pieces of one batten need their sum plus
// blade x (pieces - 1).
LinearPacking PackLengths(const std::vector<double>& lengths, double stock, double blade);

// First-fit decreasing alone, as used above the exact limit.
LinearPacking PackLengthsFirstFit(const std::vector<double>& lengths, double stock, double blade);

// What is left of a batten of `stock` mm after cutting `pieces` (their sum
// `used` mm) with the blade: the offcut, 0 when only sawdust remains.
double Offcut(double stock, double used, size_t pieces, double blade);
