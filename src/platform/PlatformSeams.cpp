#include "platform/PlatformSeams.h"
#include "platform/Toolkit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>
#include "platform/CrashMarker.h"
#include "platform/Toolkit.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {

// The owner of the box being asked for: the seam's signature stays the one tests record.
wxWindow* g_boxParent = nullptr;
int g_boxesOpen = 0;
bool g_noMoreBoxes = false;
std::function<void()> g_boxClosedHook;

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
    // A hidden parent would be brought onto the screen with its box.
    wxWindow* parent = g_boxParent && g_boxParent->IsShownOnScreen() ? g_boxParent : nullptr;
    int r = wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxStyle, parent);
    switch (r) {
    case wxYES: return IDYES;
    case wxNO: return IDNO;
    case wxCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

void RealOpenUrl(const std::string& url, std::function<void()> notOpened)
{
    if (!OpenWithDesktopHandler(url, notOpened)) notOpened();
}

// The process's own end is done here; the libraries' exit handlers are not
// run. The renderer's join its shader-cache writers, threads of the lowest
// priority that a machine loaded to its cores may leave unrun for many
// seconds, and the process, its window gone, would stay until they ran.
[[noreturn]] void RealExit(int code)
{
    RemoveLiveCrashMarkers();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check, which would otherwise be one of the handlers skipped.
    __lsan_do_leak_check();
#endif
    _exit(code);
}

PlatformSeams MakeReal()
{
    PlatformSeams s;
    s.messageBox = RealMessageBox;
    s.openUrl = RealOpenUrl;
    s.exitProcess = RealExit;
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
void ResetPlatformSeams()
{
    g_seams = MakeReal();
    g_noMoreBoxes = false;
}

int ShowMessageBox(const std::string& text, const std::string& caption, long style, wxWindow* parent)
{
    struct OpenBox {
        wxWindow* outer = g_boxParent;
        explicit OpenBox(wxWindow* p)
        {
            g_boxParent = p;
            ++g_boxesOpen;
        }
        ~OpenBox()
        {
            --g_boxesOpen;
            g_boxParent = outer;
        }
    };
    if (g_noMoreBoxes) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        switch (style & 0xF) {
        case MB_OKCANCEL: return IDCANCEL;
        case MB_YESNO: return IDNO;
        default: return IDOK;
        }
    }
    int result = IDOK;
    {
        OpenBox box(parent);
        result = g_seams.messageBox(text, caption, style);
    }
    if (g_boxClosedHook) g_boxClosedHook();
    return result;
}

void SetMessageBoxClosedHook(std::function<void()> hook) { g_boxClosedHook = std::move(hook); }

bool MessageBoxOpen() { return g_boxesOpen > 0; }

void ShowNoMoreBoxes() { g_noMoreBoxes = true; }

const char* const kMakerWebPage = "https://www.pelagora.example/";

void OpenWebPage(const std::string& url, std::function<void()> notOpened) { g_seams.openUrl(url, std::move(notOpened)); }

void ExitProcess(int code) { g_seams.exitProcess(code); }

}  // namespace pelagora::platform
