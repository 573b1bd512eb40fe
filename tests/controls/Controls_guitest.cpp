// The painted controls in a small dialog, driven through the X server with
// real pointer and key input; what they send must reach the dialog.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "controls/HoverButton.h"
#include "controls/CheckButton.h"
#include "controls/ColorButton.h"
#include "controls/ColorList.h"
#include "controls/DrawSlider.h"
#include "controls/DrawTools.h"
#include "wx/GuiTest.h"

using namespace pelagora::controls;

namespace {

// The ids the dialog's controls are created with; events are told apart by these ids.
enum { ID_REPEAT_ONE = 1023, ID_OWN = 1014, ID_SWATCH = 1015, ID_VOLUME = 1007, ID_COUNT = 1009, ID_LIST = 1016 };

// Longer than a double click, or a triple click, takes.
int Apart() { return CGuiDriver::ClicksApartMs(); }

// One scroll event as the dialog saw it: sender id, event type, position and orientation.
struct ScrollRecord {
    int id;
    wxEventType type;
    int pos;
    int orientation;
};

// A single-colour 16 x 16 bitmap, used as the icons of the icon-only check button.
wxBitmap Square(const wxColour& c)
{
    wxImage img(16, 16);
    img.SetRGB(wxRect(0, 0, 16, 16), c.Red(), c.Green(), c.Blue());
    return wxBitmap(img);
}

// One of each control, as the settings dialogs hold them; the dialog notes
// every command and scroll event that reaches it.
class ControlsDialog : public wxDialog {
public:
    // A fixed screen position and size, so client points used by the tests land on the intended
    // controls.
    ControlsDialog() : wxDialog(nullptr, wxID_ANY, "Controls fixture", wxPoint(200, 150), wxSize(420, 330))
    {
        SetFont(DialogFont());
        SetBackgroundColour(wxColour(156, 156, 173));
        // An 18 x 20 button with no caption; both icons are set, so they are drawn in place of the
        // LED.
        m_own = new CCheckButton(this, ID_OWN, "", wxPoint(16, 20), wxSize(18, 20));
        m_own->SetIcons(Square(wxColour(0, 200, 0)), Square(wxColour(0, 0, 0)));
        m_repeatOne = new CCheckButton(this, ID_REPEAT_ONE, "Repeat One", wxPoint(60, 20), wxSize(130, 22));
        // The dialogs' LED colours: green when checked and black when not, which the Screenshot
        // test looks for.
        m_repeatOne->SetLedColors(wxColour(0, 255, 0), wxColour(0, 0, 0));
        m_swatch = new CColorButton(this, ID_SWATCH, wxPoint(220, 20), wxSize(88, 22), wxBORDER_STATIC);
        m_swatch->SetColor(wxColour(40, 90, 200));
        // Horizontal, ticks on both sides but none drawn, range 0..1000 from 500; the page is a
        // fifth of the range, 200, which the paging checks rely on.
        m_volume = new CDrawSlider(this, ID_VOLUME, wxPoint(16, 60), wxSize(160, 22),
                                   CDrawSlider::kBoth | CDrawSlider::kNoTicks);
        m_volume->SetBackgroundColour(wxColour(154, 159, 172));
        m_volume->SetRange(0, 1000);
        m_volume->SetPos(500);
        // Vertical, range 0..200 from 100, so its page is 40.
        m_count = new CDrawSlider(this, ID_COUNT, wxPoint(370, 20), wxSize(22, 260), CDrawSlider::kVert);
        m_count->SetBackgroundColour(wxColour(161, 164, 178));
        m_count->SetRange(0, 200);
        m_count->SetPos(100);
        m_list = new CColorList(this, ID_LIST, wxPoint(16, 100), wxSize(330, 170), wxLC_REPORT | wxLC_SINGLE_SEL);
        m_list->SetBackgroundColour(wxColour(207, 184, 130));
        m_list->SetTextColour(wxColour(0, 0, 255));
        m_list->InsertColumn(0, "Music List", wxLIST_FORMAT_CENTRE, 300);
        // The source maps a row number to its text; with the count of 3 set below, rows 0..2 index
        // the three paths.
        m_list->SetRowSource([](long row, long) {
            const char* const paths[] = {"/music/one.mp3", "/music/two.wav", "/music/three.mpeg"};
            return CColorList::RowText{paths[row], ""};
        });
        m_list->SetRowCount(3);

        // The handler reads the sender's state when the event arrives, so a test can tell whether
        // the toggle came before the event; -1 marks a sender that is not a check button.
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
            auto* button = dynamic_cast<CCheckButton*>(FindWindow(e.GetId()));
            m_checks.push_back({e.GetId(), button ? button->GetCheck() : -1});
        });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { m_buttons.push_back(e.GetId()); });
        // Every scroll event type is bound, so the tests see each step and the closing
        // wxEVT_SCROLL_CHANGED in the order sent.
        for (wxEventType t : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                              wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                              wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            Bind(wxEventTypeTag<wxScrollEvent>(t), [this](wxScrollEvent& e) {
                m_scrolls.push_back({e.GetId(), e.GetEventType(), e.GetPosition(), e.GetOrientation()});
            });
        // Only counted: the drag test expects one wxEVT_SLIDER for each scroll event.
        Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { ++m_sliderEvents; });
        Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { m_selected.push_back(e.GetIndex()); });
    }

    // A check event as recorded: the sender's id and its state inside the handler.
    struct Check {
        int id;
        int stateInHandler;
    };
    CCheckButton* m_own;
    CCheckButton* m_repeatOne;
    CColorButton* m_swatch;
    CDrawSlider* m_volume;
    CDrawSlider* m_count;
    CColorList* m_list;
    std::vector<Check> m_checks;
    std::vector<int> m_buttons;
    std::vector<ScrollRecord> m_scrolls;
    int m_sliderEvents = 0;
    std::vector<long> m_selected;
};

class ControlsWindow : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_dlg = new ControlsDialog();
        // Row 1 is the playing row before the first paint, so the list shows it grey from the
        // start.
        m_dlg->m_list->SetPlayingRow(1);
        m_dlg->Show();
        // The dialog must be shown and raised before pointer and key input is sent, and pending
        // events are let run first.
        ASSERT_TRUE(CGuiDriver::WaitShown(m_dlg));
        m_dlg->Raise();
        CGuiDriver::Settle();
    }
    static wxPoint Screen(wxWindow* w, const wxPoint& client) { return w->ClientToScreen(client); }
    static wxPoint ThumbCentre(CDrawSlider* s)
    {
        // The thumb's rectangle at the current position and client size; its centre, in screen
        // coordinates, is where a drag must start.
        const wxRect t = s->ThumbRect(s->GetClientSize(), s->GetPos());
        return Screen(s, wxPoint(t.x + t.width / 2, t.y + t.height / 2));
    }
    // Waits until n scroll events have reached the dialog.
    bool WaitScrolls(size_t n) { return CGuiDriver::RunUntil([&] { return m_dlg->m_scrolls.size() >= n; }); }

    ControlsDialog* m_dlg = nullptr;
};

TEST_F(ControlsWindow, CheckButtonTogglesThenTellsTheDialog)
{
    CCheckButton* b = m_dlg->m_repeatOne;
    // The handler saw 1 from a state of 0, so the toggle happens before wxEVT_CHECKBOX is sent.
    CGuiDriver::Click(b);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_checks.size() == 1; }));
    EXPECT_EQ(m_dlg->m_checks[0].id, ID_REPEAT_ONE);
    EXPECT_EQ(m_dlg->m_checks[0].stateInHandler, 1);  // toggled before the handler runs
    // The click also gave the button the focus, which the Space key below needs, and the pointer
    // still on it keeps it lit.
    EXPECT_TRUE(b->HasFocus());
    EXPECT_TRUE(b->IsHover());

    // Space with the focus on it clicks it again.
    CGuiDriver::PressKey(WXK_SPACE);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_checks.size() == 2; }));
    EXPECT_EQ(m_dlg->m_checks[1].stateInHandler, 0);
    EXPECT_EQ(b->GetCheck(), 0);

    // The handler may set the state again, as the mode buttons do.
    m_dlg->Bind(wxEVT_CHECKBOX, [b](wxCommandEvent& e) {
        // Setting 1 in the handler wins over each toggle: two clicks would end at 0, where they
        // started, but the button ends checked; Skip lets the dialog's own handler record the
        // event too.
        b->SetCheck(1);
        e.Skip();
    }, ID_REPEAT_ONE);
    // Clicks further apart than a double click (Click keeps them apart).
    CGuiDriver::Click(b);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_checks.size() == 3; }));
    CGuiDriver::Click(b);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_checks.size() == 4; }));
    EXPECT_EQ(b->GetCheck(), 1);

    // A press that leaves the button before it is let go is no click.
    wxUIActionSimulator sim;
    // Waiting longer than a double click keeps the press below from pairing with the last click.
    CGuiDriver::RunFor(Apart());
    CGuiDriver::MoveMouse(Screen(b, wxPoint(20, 10)));
    sim.MouseDown();
    // Pressed shows only while the pointer is on the button; 60 pixels down lies well below its
    // 22-pixel height, which clears it with the mouse still held.
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return b->IsPressed(); }));
    CGuiDriver::MoveMouse(Screen(b, wxPoint(20, 60)));
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return !b->IsPressed(); }));
    sim.MouseUp();
    CGuiDriver::Settle();
    // Released off the button: no event is sent and the state stays 1.
    EXPECT_EQ(m_dlg->m_checks.size(), 4u);
    EXPECT_EQ(b->GetCheck(), 1);
}

TEST_F(ControlsWindow, DoubleClickTogglesOnce)
{
    CCheckButton* b = m_dlg->m_own;
    CGuiDriver::MoveMouse(Screen(b, wxPoint(8, 8)));
    wxUIActionSimulator sim;
    // Two quick presses on the icon-only button make one click: one event and state 1.
    sim.MouseDblClick();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !m_dlg->m_checks.empty(); }));
    CGuiDriver::Settle();
    ASSERT_EQ(m_dlg->m_checks.size(), 1u);
    EXPECT_EQ(b->GetCheck(), 1);
    // Waiting apart, so the second double click is not joined to the first.
    CGuiDriver::RunFor(Apart());
    sim.MouseDblClick();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_checks.size() >= 2; }));
    CGuiDriver::Settle();
    // Two double clicks give exactly two events and bring the state back to 0.
    EXPECT_EQ(m_dlg->m_checks.size(), 2u);
    EXPECT_EQ(b->GetCheck(), 0);
}

TEST_F(ControlsWindow, CheckButtonLightsUnderThePointer)
{
    CCheckButton* b = m_dlg->m_own;
    // (200, 300) in the dialog lies below the list and clear of every control, used as the
    // pointer's resting place.
    CGuiDriver::MoveMouse(Screen(m_dlg, wxPoint(200, 300)));
    EXPECT_FALSE(b->IsHover());
    CGuiDriver::MoveMouse(Screen(b, wxPoint(8, 8)));
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return b->IsHover(); }));
    CGuiDriver::MoveMouse(Screen(m_dlg, wxPoint(200, 300)));
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return !b->IsHover(); }));

    // Entered with the button held, it stays dark; the next plain move lights it.
    wxUIActionSimulator sim;
    // The button is pressed away from the control, then the pointer moves in with it held.
    sim.MouseDown();
    CGuiDriver::Yield();
    CGuiDriver::MoveMouse(Screen(b, wxPoint(6, 6)));
    CGuiDriver::MoveMouse(Screen(b, wxPoint(8, 8)));
    CGuiDriver::Settle();
    EXPECT_FALSE(b->IsHover());
    sim.MouseUp();
    CGuiDriver::Yield();
    // After release the next move lights it, and the state is still 0 since no press began on it.
    CGuiDriver::MoveMouse(Screen(b, wxPoint(9, 9)));
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return b->IsHover(); }));
    EXPECT_EQ(b->GetCheck(), 0);
}

// The music dialog's Play is disabled under the pointer while a tune plays:
// once the pointer has left, no hover frame is left on it.
TEST_F(ControlsWindow, DisabledHoverButtonLosesItsHoverWhenThePointerLeaves)
{
    auto* play = new CHoverButton(m_dlg, wxID_ANY, "Play", wxPoint(300, 10), wxSize(64, 22));
    // Let the new button appear before the pointer is moved onto it.
    CGuiDriver::RunFor(50);
    CGuiDriver::MoveMouse(Screen(play, wxPoint(20, 10)));
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return play->IsMouseOn(); }));
    // Disabled while the pointer is on it: leaving must still clear IsMouseOn.
    play->Enable(false);
    CGuiDriver::MoveMouse(Screen(m_dlg, wxPoint(200, 300)));
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return !play->IsMouseOn(); }));
    // Enabled again, it lights under the pointer as before.
    play->Enable(true);
    CGuiDriver::MoveMouse(Screen(play, wxPoint(22, 11)));
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return play->IsMouseOn(); }));
}

TEST_F(ControlsWindow, ColourButtonClicksReachTheDialog)
{
    // A click sends wxEVT_BUTTON with the swatch's id, and Space, pressed next with no other input
    // between, sends a second.
    CGuiDriver::Click(m_dlg->m_swatch);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_buttons.size() == 1; }));
    EXPECT_EQ(m_dlg->m_buttons[0], ID_SWATCH);
    CGuiDriver::PressKey(WXK_SPACE);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_buttons.size() == 2; }));
    // The swatch shows its colour inside a white frame.
    const wxImage shot = CGuiDriver::WindowShot(m_dlg->m_swatch);
    const wxSize s = m_dlg->m_swatch->GetClientSize();
    const Rgb fill = PixelAt(shot, s.x / 2, s.y / 2), frame = PixelAt(shot, s.x / 2, 0);
    EXPECT_EQ(fill.r, 40);
    EXPECT_EQ(fill.g, 90);
    EXPECT_EQ(fill.b, 200);
    EXPECT_EQ(frame.r + frame.g + frame.b, 3 * 255);
}

TEST_F(ControlsWindow, ColourButtonTakesTheItemsPlace)
{
    // A plain button with id 1020 occupies the spot; AttachToItem looks a child up by id in the
    // parent and takes its place.
    auto* placeholder = new wxButton(m_dlg, 1020, "", wxPoint(220, 60), wxSize(48, 22), wxBORDER_STATIC);
    auto* swatch = new CColorButton();
    // No child has id 4242, so attaching fails and the colour stays the default red, not the green
    // offered.
    EXPECT_FALSE(swatch->AttachToItem(4242, m_dlg, *wxGREEN));
    EXPECT_EQ(swatch->GetColor(), wxColour(255, 0, 0));
    ASSERT_TRUE(swatch->AttachToItem(1020, m_dlg, wxColour(1, 2, 3)));
    (void)placeholder;
    // After attaching, the dialog finds the swatch under 1020, with the button's rectangle and the
    // colour given.
    EXPECT_EQ(m_dlg->FindWindow(1020), swatch);
    EXPECT_EQ(swatch->GetRect(), wxRect(220, 60, 48, 22));
    EXPECT_EQ(swatch->GetColor(), wxColour(1, 2, 3));
}

TEST_F(ControlsWindow, SliderDragsToTheEndsAndPages)
{
    CDrawSlider* s = m_dlg->m_volume;
    wxUIActionSimulator sim;
    // The press must land on the thumb for IsThumbMarked to turn on.
    const wxPoint grab = ThumbCentre(s);
    CGuiDriver::MoveMouse(grab);
    sim.MouseDown();
    CGuiDriver::Yield();
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return s->IsThumbMarked(); }));
    // 300 pixels right and 30 below still gives 1000: past the end the position is clamped.
    CGuiDriver::MoveMouse(grab + wxPoint(20, 0));
    CGuiDriver::MoveMouse(grab + wxPoint(300, 30));  // past the end, below the control
    CGuiDriver::Settle();
    EXPECT_EQ(s->GetPos(), 1000);
    sim.MouseUp();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !s->IsThumbMarked(); }));
    // A drag sends THUMBTRACK events with rising positions, the last at 1000, then THUMBRELEASE
    // and CHANGED, hence at least three.
    ASSERT_GE(m_dlg->m_scrolls.size(), 3u);
    const auto& sc = m_dlg->m_scrolls;
    for (size_t i = 0; i + 2 < sc.size(); ++i) {
        EXPECT_EQ(sc[i].type, wxEVT_SCROLL_THUMBTRACK) << i;
        if (i > 0) {
            EXPECT_GT(sc[i].pos, sc[i - 1].pos);
        }
    }
    EXPECT_EQ(sc[sc.size() - 3].pos, 1000);
    EXPECT_EQ(sc[sc.size() - 2].type, wxEVT_SCROLL_THUMBRELEASE);
    EXPECT_EQ(sc.back().type, wxEVT_SCROLL_CHANGED);
    for (const ScrollRecord& r : sc) {
        EXPECT_EQ(r.id, ID_VOLUME);
        EXPECT_EQ(r.orientation, wxHORIZONTAL);
    }
    EXPECT_EQ(m_dlg->m_sliderEvents, int(sc.size()));
    // Pressing the thumb gave the slider the focus.
    EXPECT_TRUE(s->HasFocus());

    // Dragged back beyond the start.
    m_dlg->m_scrolls.clear();
    const wxPoint end = ThumbCentre(s);
    CGuiDriver::MoveMouse(end);
    sim.MouseDown();
    CGuiDriver::Yield();
    // 400 pixels left is past the start of a 160-wide control, so the position clamps to 0.
    CGuiDriver::MoveMouse(end - wxPoint(400, 0));
    sim.MouseUp();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !s->IsThumbMarked(); }));
    EXPECT_EQ(s->GetPos(), 0);
    ASSERT_GE(m_dlg->m_scrolls.size(), 2u);
    EXPECT_EQ(m_dlg->m_scrolls.back().pos, 0);

    // A press beside the thumb pages toward it: one page for a short press.
    m_dlg->m_scrolls.clear();
    // Three pixels in from the channel's right end lies beyond the thumb at 0, so a press there
    // pages toward the maximum.
    const wxRect channel = s->ChannelRect(s->GetClientSize());
    CGuiDriver::Click(Screen(s, wxPoint(channel.GetRight() - 3, channel.y + 1)));
    ASSERT_TRUE(WaitScrolls(2));
    EXPECT_EQ(m_dlg->m_scrolls[0].type, wxEVT_SCROLL_PAGEDOWN);
    // One page from 0 is 200, a fifth of 0..1000.
    EXPECT_EQ(m_dlg->m_scrolls[0].pos, 200);
    EXPECT_EQ(m_dlg->m_scrolls[1].type, wxEVT_SCROLL_CHANGED);
    EXPECT_EQ(s->GetPos(), 200);

    // Held, it pages on until the thumb reaches the pointer.
    m_dlg->m_scrolls.clear();
    CGuiDriver::MoveMouse(Screen(s, wxPoint(channel.GetRight() - 3, channel.y + 1)));
    sim.MouseDown();
    // The press point sits near the channel's right end, so paging stops only at the maximum.
    EXPECT_TRUE(CGuiDriver::RunUntil([&] { return s->GetPos() == 1000; }));
    sim.MouseUp();
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !m_dlg->m_scrolls.empty() && m_dlg->m_scrolls.back().type == wxEVT_SCROLL_CHANGED; }));
    EXPECT_EQ(m_dlg->m_scrolls.size(), 5u);  // 400, 600, 800, 1000, and the end
}

TEST_F(ControlsWindow, SliderKeysStopAtTheEnds)
{
    CDrawSlider* s = m_dlg->m_count;  // vertical, 0..200, page 40
    const wxRect channel = s->ChannelRect(s->GetClientSize());
    // A press in the control beside the band sets the focus and does nothing else.
    CGuiDriver::Click(Screen(s, wxPoint(s->GetClientSize().x - 2, channel.y + channel.height / 2 + 30)));
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return s->HasFocus(); }));
    struct Step {
        int key;
        int pos;
        wxEventType sent;
    } steps[] = {
        {WXK_HOME, 0, wxEVT_SCROLL_TOP},       {WXK_UP, 0, wxEVT_NULL},
        {WXK_PAGEUP, 0, wxEVT_NULL},           {WXK_DOWN, 1, wxEVT_SCROLL_LINEDOWN},
        {WXK_PAGEDOWN, 41, wxEVT_SCROLL_PAGEDOWN}, {WXK_END, 200, wxEVT_SCROLL_BOTTOM},
        {WXK_DOWN, 200, wxEVT_NULL},           {WXK_RIGHT, 200, wxEVT_NULL},
        {WXK_LEFT, 199, wxEVT_SCROLL_LINEUP},  {WXK_PAGEUP, 159, wxEVT_SCROLL_PAGEUP},
    };
    EXPECT_TRUE(m_dlg->m_scrolls.empty());
    // Steps run in order, each from where the last ended: HOME to 0; UP and PAGEUP at 0 change
    // nothing; DOWN to 1; PAGEDOWN adds the page of 40 to reach 41; END to 200; DOWN and RIGHT at
    // 200 change nothing; LEFT to 199; PAGEUP to 159.
    for (const Step& st : steps) {
        m_dlg->m_scrolls.clear();
        CGuiDriver::PressKey(st.key);
        // A key that changes nothing still ends with wxEVT_SCROLL_CHANGED, so one event is awaited
        // for those and two for the rest.
        ASSERT_TRUE(WaitScrolls(st.sent == wxEVT_NULL ? 1 : 2)) << "key " << st.key;
        CGuiDriver::Settle();
        const auto& sc = m_dlg->m_scrolls;
        EXPECT_EQ(s->GetPos(), st.pos) << "key " << st.key;
        ASSERT_EQ(sc.size(), st.sent == wxEVT_NULL ? 1u : 2u) << "key " << st.key;
        if (st.sent != wxEVT_NULL) {
            EXPECT_EQ(sc[0].type, st.sent) << "key " << st.key;
        }
        EXPECT_EQ(sc.back().type, wxEVT_SCROLL_CHANGED);
        for (const ScrollRecord& r : sc) {
            EXPECT_EQ(r.id, ID_COUNT);
            EXPECT_EQ(r.pos, st.pos);
            EXPECT_EQ(r.orientation, wxVERTICAL);
        }
    }
}

TEST_F(ControlsWindow, ListRowsTakeTheirBands)
{
    wxListCtrl* list = m_dlg->m_list;
    // A fresh shot on each call, read 2 pixels into the row at half its height, so the colour is
    // what is painted now.
    auto rowColour = [&](long item) {
        wxRect r;
        list->GetItemRect(item, r);
        const wxImage shot = CGuiDriver::WindowShot(list);
        return PixelAt(shot, r.x + 2, r.y + r.height / 2);
    };
    // Each check waits for the paint that shows what it checks.
    list->Refresh();
    // The wait's result is not asserted; if it runs out, the checks below report what was painted.
    // Rows 0 and 2 are sand, the playing row 1 grey, and the text black, not the blue set on the
    // list.
    CGuiDriver::RunUntil([&] { return rowColour(0).r == 196 && rowColour(1).r == 200; });
    const Rgb row0 = rowColour(0), row1 = rowColour(1), row2 = rowColour(2);
    EXPECT_EQ(row0.r, 196);
    EXPECT_EQ(row0.g, 184);
    EXPECT_EQ(row0.b, 130);
    EXPECT_EQ(row1.r, 200);
    EXPECT_EQ(row1.g, 200);
    EXPECT_EQ(row1.b, 200);
    EXPECT_EQ(row2.r, 196);
    EXPECT_EQ(list->GetItemTextColour(2), wxColour(0, 0, 0));

    // A new playing row shows once the row is painted again.
    m_dlg->m_list->SetPlayingRow(2);
    list->RefreshItem(2);
    CGuiDriver::RunUntil([&] { return rowColour(2).r == 200; });
    EXPECT_EQ(rowColour(2).r, 200);
    list->Refresh();
    CGuiDriver::RunUntil([&] { return rowColour(1).r == 196; });
    EXPECT_EQ(rowColour(1).r, 196);

    // A click selects a row, and the dialog hears of it.
    wxRect r;
    list->GetItemRect(0, r);
    // 40 pixels into row 0 lands on its text; the selection reaches the dialog as
    // wxEVT_LIST_ITEM_SELECTED with index 0.
    CGuiDriver::Click(Screen(list, wxPoint(r.x + 40, r.y + r.height / 2)));
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return !m_dlg->m_selected.empty(); }));
    EXPECT_EQ(m_dlg->m_selected[0], 0);
}

TEST_F(ControlsWindow, AListAsksOnlyForTheRowsItShows)
{
    CColorList* list = m_dlg->m_list;
    // Shared with the source, which the list keeps after the test's end.
    auto askedRows = std::make_shared<std::set<long>>();
    std::set<long>& asked = *askedRows;
    list->SetRowSource([askedRows](long row, long) {
        askedRows->insert(row);
        return CColorList::RowText{wxString::Format("/music/%06ld.mp3", row), ""};
    });
    // A hundred thousand rows: asking the source for all of them would put rows of 100 and more in
    // the set.
    constexpr long kRows = 100000;
    list->SetRowCount(kRows);
    EXPECT_EQ(list->GetItemCount(), kRows);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return asked.count(0) > 0; }));
    CGuiDriver::Settle();
    // After the first paint at the top, the highest row asked for stays below 100.
    EXPECT_LT(*asked.rbegin(), 100) << "rows out of view were asked for";

    asked.clear();
    // Scrolling to the last row must ask for it, and the lowest row asked for since clearing must
    // lie within the last 100.
    list->EnsureVisible(kRows - 1);
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return asked.count(kRows - 1) > 0; }));
    CGuiDriver::Settle();
    EXPECT_GT(*asked.begin(), kRows - 100) << "rows out of view were asked for";
    // GetItemText also goes through the source: row 99999 is formatted with six digits.
    EXPECT_EQ(list->GetItemText(kRows - 1), "/music/099999.mp3");
}

TEST_F(ControlsWindow, Screenshot)
{
    // Both buttons checked, the volume slider focused, and the pointer on Repeat One so that it
    // lights.
    m_dlg->m_repeatOne->SetCheck(1);
    m_dlg->m_own->SetCheck(1);
    m_dlg->m_volume->SetFocus();
    CGuiDriver::MoveMouse(Screen(m_dlg->m_repeatOne, wxPoint(60, 10)));
    ASSERT_TRUE(CGuiDriver::RunUntil([&] { return m_dlg->m_repeatOne->IsHover(); }));
    // The lit LED of the checked button shows its green, once painted.
    const wxRect b = m_dlg->m_repeatOne->GetRect();
    const wxSize c = m_dlg->m_repeatOne->GetClientSize();
    // The LED's centre row in the client: (c.y - 3 - 15 - 3) / 2 centres the 15-pixel box with its
    // margins and + 2 + 7 reaches its middle; for a client 22 high that is 0 + 9 = 9.
    const int ledCentreY = (c.y - 3 - 15 - 3) / 2 + 2 + 7;
    // A 5 x 5 square whose x runs from 3 + 5 = 8 to 12 around the LED centre at 10, offset by the
    // button's place in the dialog.
    const wxRect led(b.x + 3 + 5, b.y + ledCentreY - 2, 5, 5);
    wxImage shot;
    CGuiDriver::RunUntil([&] {
        shot = CGuiDriver::WindowShot(m_dlg);
        // The shot is taken again until more than 90% of the square reads as green.
        return shot.IsOk() && ShareOf(shot, led, {0, 255, 0}, 8) > 0.9;
    });
    ASSERT_TRUE(shot.IsOk());
    // With PELAGORA_CONTROLS_SHOT set to a path the shot is saved there as PNG; without it nothing
    // is written.
    if (const char* path = std::getenv("PELAGORA_CONTROLS_SHOT")) CGuiDriver::SavePng(shot, path);
    EXPECT_GT(ShareOf(shot, led, {0, 255, 0}, 8), 0.9);
}

}  // namespace
