#pragma once

#include <string>
#include <vector>

// The text of the help window.
namespace HelpText {

// Ten sections, each a heading line ending in a colon followed by its body
// lines, one empty line between two sections; lines are separated by
// carriage returns and the last has none after it.
const std::string& Text();

// Names the help text uses that no dictionary knows.
const std::vector<std::string>& OwnWords();

struct Range {
    int start;
    int length;

    friend bool operator==(const Range&, const Range&) = default;
};

// The heading lines of a help text (its first line and every line after an
// empty one), in characters from its start, each line break counting as one.
std::vector<Range> Headings(const std::string& text);

}  // namespace HelpText
