#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/prelude.h"

namespace duskwend {

/// What a new player would find wrong with the guide's pointing hand and answer button as the screen now stands, one
/// line each: a fingertip that misses the thing to tap, or also lies on another button in sight (one under the
/// target's dialog is not); a hand over any letter of a word, price or time of that thing; an answer button over
/// another button, also a dimmed one.
///
/// The target is the one thing that the step asks the player to tap: a button, a card, or the mark on the ground where
/// a guided drop lands. `named` gives the names of its texts that the guide's words are about, such as its label, price
/// or time, separated by "|"; "*" means all of its texts. The hand is judged by its outline, not by its picture's
/// rectangle, at the lowest and at the highest point of its tapping movement; `runFrame` lets the hand take each.
std::vector<std::string> guideLayoutFaults(NodeRef target, std::string_view named,
                                           const std::function<void()>& runFrame);

/// The mark on the ground where the next guided drop lands; absent when there is none.
NodeRef dropMark();

}  // namespace duskwend
