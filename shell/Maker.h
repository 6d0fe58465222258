#pragma once

#include <string>

// The maker of the program, as named on printed sheets, in the about box and
// by the update check.
namespace Maker {

inline const std::string ShortName = "Qerv";
inline const std::string WebAddress = "www.qerv.com";

// The maker's web site, which also serves the update file.
inline std::string WebSite() { return "http://" + WebAddress; }

}  // namespace Maker
