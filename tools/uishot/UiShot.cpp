// uishot MODE OUT.png: MODE is strip, lost, won, about, appabout, fish or plants. Opens a
// full-screen frame with a GL canvas standing in for the aquarium view, the
// status strip across the top and, per mode, a dialog; after a second it
// saves a screenshot of the whole screen with ImageMagick's import and quits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <GL/gl.h>
#include <wx/glcanvas.h>
#include <wx/wx.h>

#include "dialogs/AboutDlg.h"
#include "dialogs/AppAboutDlg.h"
#include "dialogs/FishSettingsDlg.h"
#include "dialogs/GameOverDlg.h"
#include "dialogs/PlantsSettingsDlg.h"
#include "dialogs/StatusStripDlg.h"

using namespace pelagora::dialogs;

namespace {

// The counts a settings grid hands on: kept here, with no tank behind them.
class HeldCounts : public IKindCounts {
public:
    int Count(int kind) const override { return m_counts[kind]; }
    void SetCounts(std::span<const int> counts) override
    {
        std::copy_n(counts.begin(), std::min(counts.size(), std::size(m_counts)), m_counts);
    }

private:
    int m_counts[25] = {};
};

class TankCanvas : public wxGLCanvas {
public:
    explicit TankCanvas(wxWindow* parent) : wxGLCanvas(parent, wxID_ANY, nullptr), m_ctx(this), m_timer(this)
    {
        Bind(wxEVT_PAINT, &TankCanvas::OnPaint, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ++m_frames;
            Refresh(false);
        });
        m_timer.Start(10);
    }
    int Frames() const { return m_frames; }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        SetCurrent(m_ctx);
        wxSize s = GetClientSize();
        glViewport(0, 0, s.x, s.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 1, 0, 1, -1, 1);
        glBegin(GL_QUADS);
        glColor3f(0.02f, 0.10f, 0.20f);
        glVertex2f(0, 0);
        glVertex2f(1, 0);
        glColor3f(0.10f, 0.45f, 0.60f);
        glVertex2f(1, 1);
        glVertex2f(0, 1);
        glEnd();
        // A few moving fish shapes, so frames are visibly running.
        for (int i = 0; i < 6; ++i) {
            float x = float((m_frames * (2 + i) + i * 300) % 1000) / 1000.0f, y = 0.2f + i * 0.11f;
            glBegin(GL_TRIANGLES);
            glColor3f(1.0f, 0.55f - i * 0.05f, 0.2f + i * 0.1f);
            glVertex2f(x, y);
            glVertex2f(x - 0.05f, y + 0.025f);
            glVertex2f(x - 0.05f, y - 0.025f);
            glVertex2f(x - 0.05f, y);
            glVertex2f(x - 0.07f, y + 0.02f);
            glVertex2f(x - 0.07f, y - 0.02f);
            glEnd();
        }
        SwapBuffers();
    }
    wxGLContext m_ctx;
    wxTimer m_timer;
    int m_frames = 0;
};

class ShotApp : public wxApp {
public:
    bool OnInit() override
    {
        if (argc < 3) {
            std::fprintf(stderr, "usage: uishot strip|lost|won|about|appabout|fish|plants OUT.png\n");
            return false;
        }
        m_mode = argv[1].utf8_string();
        m_out = argv[2].utf8_string();
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Pelagora", wxPoint(0, 0), wxGetDisplaySize(), wxBORDER_NONE);
        m_canvas = new TankCanvas(frame);
        frame->Show();
        m_strip = new CStatusStripDlg(m_canvas);
        m_strip->Move(0, 0);
        m_strip->Show();
        m_strip->m_nScore = 347;
        m_strip->m_nLevel = 3;
        m_strip->m_nLives = 2;
        m_strip->ShowTime(0, 12, 34);

        auto* shot = new wxTimer();
        shot->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeShot(); });
        shot->StartOnce(1500);
        if (m_mode != "strip") CallAfter([this] { OpenDialog(); });
        return true;
    }

private:
    void OpenDialog()
    {
        int result = 0;
        if (m_mode == "lost" || m_mode == "won") {
            m_strip->m_nLives = 0;
            m_strip->ShowLives();
            CGameOverDlg dlg(nullptr);
            dlg.m_bWon = m_mode == "won";
            dlg.m_strTime = "Time:  00:12:34";
            result = dlg.ShowModal();
        } else if (m_mode == "about") {
            CAboutDlg dlg(nullptr);
            result = dlg.ShowModal();
        } else if (m_mode == "fish" || m_mode == "plants") {
            // A few counts and a selected cell, as after some clicks.
            std::unique_ptr<CGridSettingsDlg> dlg;
            if (m_mode == "fish") dlg = std::make_unique<CFishSettingsDlg>(nullptr, m_counts);
            else dlg = std::make_unique<CPlantsSettingsDlg>(nullptr, m_counts);
            for (int i : {0, 3, 6, 6, 12, 16}) {
                dlg->Grid().Click(dlg->Grid().Cell(i).left + 50, dlg->Grid().Cell(i).top + 45);
                dlg->Grid().Add();
            }
            result = dlg->ShowModal();
        } else {
            CAppAboutDlg dlg(nullptr);
            result = dlg.ShowModal();
        }
        std::printf("dialog result %d\n", result);
    }

    void TakeShot()
    {
        // Keep the strip's time moving, as the fish pass would.
        m_strip->ShowTime(0, 12, 35);
        wxYield();
        std::string cmd = "import -window root '" + m_out + "'";
        int rc = std::system(cmd.c_str());
        std::printf("frames drawn: %d, import: %d\n", m_canvas->Frames(), rc);
        std::fflush(stdout);
        std::_Exit(rc == 0 ? 0 : 1);
    }

    std::string m_mode, m_out;
    TankCanvas* m_canvas = nullptr;
    CStatusStripDlg* m_strip = nullptr;
    HeldCounts m_counts;
};

}  // namespace

wxIMPLEMENT_APP(ShotApp);
