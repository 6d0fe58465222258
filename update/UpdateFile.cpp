#include "UpdateFile.h"

#include "Maker.h"
#include "Text.h"

namespace UpdateFile {

std::string Address() { return Maker::WebSite() + "/Updates/vornalee.xml"; }

// The program itself comes from there, so over an encrypted, checked link.
std::string DownloadAddress() { return "https://" + Maker::WebAddress + "/Downloads/"; }

std::string startTag(const std::string& name) { return "<" + name + ">"; }

std::string endTag(const std::string& name) { return "</" + name + ">"; }

std::string returnValue(const std::string& text, const std::string& name)
{
    const int p = fw::InStr(text, startTag(name));
    if (p == 0)
        return std::string();
    const int s = p + fw::Len(startTag(name));
    const int q = fw::InStr(text, endTag(name), s);
    if (q == 0)
        return std::string();
    return fw::Mid(text, s, q - s);
}

bool IsCurrent(const std::string& version, int major, int minor, int bug)
{
    const int running[] = {major, minor, bug};
    for (int field = 1; field <= 3; ++field)
        if (fw::Val(fw::NthField(version, ".", field)) != running[field - 1])
            return false;
    return true;
}

std::string NewVersionMessage(const std::string& version, const std::string& runningVersion, bool free)
{
    return "Version " + version + " is now available. " + "(You are using version " + runningVersion + ".) "
         + (free ? "This is a free upgrade. " : "This is a paid upgrade. ")
         + "Would you like to automatically download "
         + (free ? "this update (using your web browser)?" : "the trial version (using your web browser)?");
}

std::string CommunicationErrorMessage(int code)
{
    return "There was a communication error with the website. Please try again later. (Code: " + fw::Str(code) + ")";
}

}  // namespace UpdateFile
