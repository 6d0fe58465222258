#include "HelpTestSupport.h"

#include <sstream>

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line, '\r');)
        lines.push_back(line);
    return lines;
}

std::string joinedWithReturns(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\r" : "") + lines[i];
    return text;
}
