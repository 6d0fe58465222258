#pragma once

namespace fw {
class Label;
}

// The label of a version window (the about box, the version window).
namespace VersionLabel {

// Shows the running build's long version, widening the label to a version
// longer than the design's room holds.
void ShowRunningVersion(fw::Label& label);

}  // namespace VersionLabel
