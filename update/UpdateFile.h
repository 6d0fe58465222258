#pragma once

#include <string>

// The update file on the maker's web server and what the program reads from
// it, free of any window. The file is not parsed as XML: each value is cut
// out of the text by plain search, so the elements may stand in any order
// and inside any other markup.
namespace UpdateFile {

// "http://" + the maker's host + "/Updates/vornalee.xml"
std::string Address();
// The page on the maker's site that offers the new version for download.
std::string DownloadAddress();

// "<name>" and "</name>".
std::string startTag(const std::string& name);
std::string endTag(const std::string& name);
// The exact text between the first start tag of the name and the first end
// tag after it, blanks and line breaks included; empty when either is missing.
std::string returnValue(const std::string& text, const std::string& name);

// Whether a version text "major.minor.bug" names the running version: each
// of its first three fields read as a number (none or no number reading 0)
// equals the running one's; further fields are ignored.
bool IsCurrent(const std::string& version, int major, int minor, int bug);

// What the new-version dialog asks.
std::string NewVersionMessage(const std::string& version, const std::string& runningVersion, bool free);
// What a failed request reports, with the client's error code.
std::string CommunicationErrorMessage(int code);

// The code for a page that names no version and so is no update file, such
// as a network's sign-in page. HTTP statuses have three digits and Qt's
// network errors stay below 500, so neither can be taken for it.
inline constexpr int NotAnUpdateFile = 1000;

inline constexpr const char* CurrentVersionMessage = "You are using the current version. No update is available.";

}  // namespace UpdateFile
