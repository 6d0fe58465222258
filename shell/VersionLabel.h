#pragma once

namespace fw {
class Label;
}

// The label of a version window (the about box, the version window).
namespace VersionLabel {

// Shows the running build's long version. It names the product too, more
// than the design's room for a version number holds, so the label widens
// to its text.
void ShowRunningVersion(fw::Label& label);

}  // namespace VersionLabel
