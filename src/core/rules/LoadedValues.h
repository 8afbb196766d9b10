// A construction read from a settings file holds whatever the file said:
// numbers far outside what the boxes allow, infinities or no number at all.
// Before such a construction reaches a report, a plan or a drawing, every
// number is held within the range its box allows.
#pragma once

class VivData;

namespace kvistborg {

// Holds the vivarium's entered numbers, the bench's and the safety inputs
// within their boxes' ranges; a number that is not finite becomes its
// starting value. True when any number changed.
bool HoldLoadedValues(VivData& model);

// The bench page's boxes take 0 to this many (millimetres or price).
constexpr double kBenchInputMax = 100000;

}  // namespace kvistborg
