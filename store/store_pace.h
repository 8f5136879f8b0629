#pragma once
// The pace each tracker is known to take for its stores, remembered by its identity bytes in
// $XDG_STATE_HOME/vormel-config/store-pace (default ~/.local/state/vormel-config/): one line
// a tracker, "1 2 127 answer-paced" once an answer-paced write to it has verified, "1 2 127
// fixed" once one has read back otherwise. Without a line the fixed pauses hold, the one pace
// every tracker takes.

#include "link/tracker_link.h"
#include "link/tracker_session.h"

#include <functional>
#include <string>

namespace vormel {

enum class EKnownPace { Unknown, AnswerPaced, FixedOnly };

// How a command asks its stores to be paced.
enum class EStorePaceAsked {
    Fixed,      // the fixed pauses (vormelctl --paced, the window without Fast transfers)
    Remembered, // answer-paced for a tracker known to take it, else fixed (vormelctl's default)
    Fast,       // answer-paced but for a tracker known to need the fixed pauses (--fast, Fast
                // transfers)
};

// Whether stores go answer-paced for a tracker known as `known`.
bool AnswerPacedStores(EStorePaceAsked asked, EKnownPace known);

// The file, from the environment; throws EFileError when neither XDG_STATE_HOME nor HOME is set.
std::string StorePacePath();

// What the file says of `identity`. Never throws: a file that is missing, unreadable, too
// large, not a plain file, a link, another user's or one others may write to counts as
// knowing nothing, and so does a line it does not understand.
EKnownPace KnownStorePace(const TTrackerIdentity& identity);

// Keeps `pace` for `identity` (Unknown forgets it), the other trackers' lines as they were.
// The folder is made private as the write records' is. Throws EFileError.
void RememberStorePace(const TTrackerIdentity& identity, EKnownPace pace);

// Sets hooks.AnswerPacedStores and hooks.AnswerPacedResult for `asked`: the choice by what is
// known of the tracker, and what an answer-paced write shows remembered. `said` receives, in
// the user's language, each line the user is to be told: stores made again at the fixed pace,
// a tracker remembered as needing it, a pace that could not be remembered.
void PaceStores(TSessionHooks& hooks, EStorePaceAsked asked,
                std::function<void(const std::string&)> said);

} // namespace vormel
