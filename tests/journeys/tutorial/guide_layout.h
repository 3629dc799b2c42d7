#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/prelude.h"

namespace duskwend {

/// The texts that the guide's words are about, each a list of names separated by "|". `named` are the target's own,
/// such as its label, price or time, and "*" means all of them; `beside` are texts elsewhere on the screen, such as the
/// energy's pace when a step tells what a card costs.
struct Aimed {
    std::string_view named = "*";
    std::string_view beside = "";
};

/// What a new player would find wrong with the guide's pointing hand and answer button as the screen now stands, one
/// line each: a fingertip that misses the thing to tap, or also lies on another button in sight (one under the
/// target's dialog is not); a hand or its ring over any letter that the step is about, or a ring over another button;
/// a hand and the guide's speech bubble over one another; a hand or a ring mostly off the screen; an answer button over
/// another button, also a dimmed one.
///
/// The target is the one thing that the step asks the player to tap: a button, a card, or the mark on the ground where
/// a guided drop lands. The hand is judged by its outline, not by its picture's rectangle, and by the tip of its
/// finger as drawn, at the lowest and at the highest point of its tapping movement: the fingertip stays on the target
/// all the way down. Its ring is judged by its band as it spreads, until it has faded to half; `runFrame` lets the hand
/// take each of those moments.
std::vector<std::string> guideLayoutFaults(NodeRef target, const Aimed& aimed, const std::function<void()>& runFrame);

/// The mark on the ground where the next guided drop lands; absent when there is none.
NodeRef dropMark();

}  // namespace duskwend
