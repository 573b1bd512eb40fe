#include "platform/PlatformSeams.h"

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace {

int RealMessageBox(const std::string& original, const std::string& caption, long style)
{
    const std::string text = WrapForBox(original);
    // Only a GUI application can show a box; wxTheApp's cast is not safe without one.
    wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || !app->IsGUI()) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return IDOK;
    }
    long wxStyle = wxOK;
    if ((style & 0xF) == MB_OKCANCEL) wxStyle = wxOK | wxCANCEL;
    if ((style & 0xF) == MB_YESNO) wxStyle = wxYES_NO;
    if ((style & 0xF0) == MB_ICONEXCLAMATION) wxStyle |= wxICON_EXCLAMATION;
    if ((style & 0xF0) == MB_ICONINFORMATION) wxStyle |= wxICON_INFORMATION;
    int r = wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxStyle);
    switch (r) {
    case wxYES: return IDYES;
    case wxNO: return IDNO;
    case wxCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

bool RealOpenUrl(const std::string& url)
{
    return wxLaunchDefaultBrowser(wxString::FromUTF8(url));
}

PlatformSeams MakeReal()
{
    PlatformSeams s;
    s.messageBox = RealMessageBox;
    s.openUrl = RealOpenUrl;
    s.exitProcess = [](int code) { std::exit(code); };
    return s;
}

PlatformSeams g_seams = MakeReal();

}  // namespace

std::string WrapForBox(const std::string& text, size_t width)
{
    if (width < 2) return text;
    std::string out;
    size_t run = 0;  // characters since the last break or blank
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out.push_back(c);
        if (c == '\n' || c == ' ') {
            run = 0;
            continue;
        }
        // Count characters, not the continuation bytes of UTF-8.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++run;
        const bool nextStartsChar = i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80;
        const bool slashBreak = c == '/' && run >= width / 2;
        if (nextStartsChar && text[i + 1] != '\n' && text[i + 1] != ' ' && (run >= width || slashBreak)) {
            out.push_back('\n');
            run = 0;
        }
    }
    return out;
}

PlatformSeams& GetPlatformSeams() { return g_seams; }
void ResetPlatformSeams() { g_seams = MakeReal(); }

int ShowMessageBox(const std::string& text, const std::string& caption, long style)
{
    return g_seams.messageBox(text, caption, style);
}

const char* const kMakerWebPage = "https://www.pelagora.example/";

bool OpenWebPage(const std::string& url) { return g_seams.openUrl(url); }

void ExitProcess(int code) { g_seams.exitProcess(code); }
