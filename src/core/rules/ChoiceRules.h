// The rules between the construction's choices: what a type, a material or
// the frame allows of the others. `before` is the construction before the
// change, `after` the one the change asks for; the rules bring `after` to a
// construction they allow.
//
//   - only a slanting front has a slant; turned to one, it takes the slant
//     last entered for it;
//   - an aquarium is made of glass;
//   - glass boards carry no frame and are not shown apart;
//   - a slanting front has no frame;
//   - without a frame there is no "frame only".
#pragma once

class VivData;

namespace kvistborg {

// Applies the choice rules to `after`; true when it changed anything.
bool ApplyChoiceRules(const VivData& before, VivData& after);

}  // namespace kvistborg
