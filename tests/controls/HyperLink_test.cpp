/*
 * Tests CHyperLink's colour states, its click handling and its error texts. Painting goes through
 * DrawLink on a 160 x 24 grey canvas, and CountColour shows which state colours appear. Clicks go
 * through the platform seams set up by TestEnvironment, whose m_urls and m_boxes collect the
 * opened addresses and the shown messages. One test makes openUrl report failure at once. Another
 * keeps the failure callback and runs it later, both with the link still alive and after it is
 * destroyed.
 */
#include "controls/HyperLink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/TestEnvironment.h"
#include "controls/PaintCanvas.h"
#include "platform/PlatformSeams.h"

using namespace pelagora::controls;
using namespace pelagora::platform;

namespace {

const wxColour kGround(128, 128, 128);

// Counts only pixels exactly equal to c; every other shade is ignored.
int CountColour(const wxImage& img, const wxColour& c)
{
    int n = 0;
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 0; x < img.GetWidth(); ++x) n += PaintCanvas::At(img, x, y) == c;
    return n;
}

wxImage PaintLink(const CHyperLink& link)
{
    PaintCanvas canvas(160, 24, kGround);
    wxFont font(wxFontInfo(10));
    font.SetUnderlined(true);
    link.DrawLink(canvas.Dc(), wxRect(2, 2, 150, 20), "pelagora.example", font);
    return canvas.Image();
}

TEST(HyperLinkPaint, ColourFollowsTheState)
{
    CHyperLink link;
    // under is read from the link rather than fixed, so the checks follow whatever hover colour
    // the control uses.
    const wxColour fresh(0, 0, 238), opened(85, 26, 139), under = link.UnderMouseColour();
    struct Case {
        const char* name;
        bool opened, inside;
        wxColour expected;
    } cases[] = {
        {"fresh", false, false, fresh},
        {"opened", true, false, opened},
        {"under the mouse", false, true, under},
        {"opened, under the mouse", true, true, under},
    };
    // The hover colour wins over the opened colour. The same link is reused, so each case sets
    // both flags.
    for (const Case& c : cases) {
        link.MarkOpened(c.opened);
        link.SetMouseInside(c.inside);
        wxImage img = PaintLink(link);
        // The underline is solid text colour; no other state's colour appears.
        EXPECT_GT(CountColour(img, c.expected), 20) << c.name;
        for (const wxColour& other : {fresh, opened, under})
            if (other != c.expected) {
                EXPECT_EQ(CountColour(img, other), 0) << c.name;
            }
    }
    // The override is checked with the last case's flags still set (opened and under the mouse),
    // and it replaces that state colour.
    link.SetColourOverride(*wxWHITE);
    EXPECT_GT(CountColour(PaintLink(link), *wxWHITE), 20);
}

class HyperLinkOpen : public TestEnvironment {};

TEST_F(HyperLinkOpen, SuccessOpensThePageAndMarksTheLink)
{
    CHyperLink link;
    link.SetAddress(kMakerWebPage);
    link.OnClicked();
    ASSERT_EQ(m_urls.size(), 1u);
    EXPECT_EQ(m_urls[0], kMakerWebPage);
    EXPECT_TRUE(link.IsOpened());
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(link.CurrentTextColour(), wxColour(85, 26, 139));
}

TEST_F(HyperLinkOpen, FailureShowsTheErrorAndRunsNothingElse)
{
    // This seam records the address and runs the failure callback inside the open call itself.
    GetPlatformSeams().openUrl = [this](const std::string& u, const std::function<void()>& notOpened) {
        m_urls.push_back(u);
        notOpened();
    };
    CHyperLink link;
    link.SetAddress(kMakerWebPage);
    // The link is marked opened first, so the checks show that a failure clears the flag rather
    // than merely leaving it unset.
    link.MarkOpened(true);
    link.OnClicked();
    EXPECT_EQ(m_urls.size(), 1u);  // one try, no second way of opening
    EXPECT_FALSE(link.IsOpened());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.");
    // Only the exclamation bit is compared, so other style bits may also be set.
    EXPECT_EQ(m_boxes[0].style & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
}

// The handler's failure can come after the click returned, even after the
// link's dialog has closed: the link no longer shows as opened, and the user
// is told all the same.
TEST_F(HyperLinkOpen, AFailureThatComesLaterIsToldAllTheSame)
{
    std::function<void()> later;
    // The callback is stored instead of called, so OnClicked returns as if the open had succeeded.
    GetPlatformSeams().openUrl = [&](const std::string&, std::function<void()> notOpened) { later = std::move(notOpened); };
    for (bool linkGone : {false, true}) {
        m_boxes.clear();
        auto link = std::make_unique<CHyperLink>();
        link->SetAddress(kMakerWebPage);
        link->OnClicked();
        EXPECT_TRUE(link->IsOpened());
        EXPECT_TRUE(m_boxes.empty());
        // Destroying the link before the callback runs checks that the message is still shown once
        // the link is gone.
        if (linkGone) link.reset();
        ASSERT_TRUE(later);
        later();
        if (link) {
            EXPECT_FALSE(link->IsOpened());
        }
        ASSERT_EQ(m_boxes.size(), 1u) << linkGone;
        // An rfind at position 0 tests that the text starts with this prefix.
        EXPECT_EQ(m_boxes[0].text.rfind("Unable to open hyperlink:", 0), 0u);
    }
}

TEST(HyperLinkErrors, TextsByNumber)
{
    // Known numbers map to fixed texts, the trailing space included; any other number falls back
    // to a text that names it.
    EXPECT_EQ(CHyperLink::OpenErrorText(2), "The specified file was not found.");
    EXPECT_EQ(CHyperLink::OpenErrorText(26), "A sharing violation occurred. ");
    EXPECT_EQ(CHyperLink::OpenErrorText(99), "Unknown Error (99) occurred.");
}

}  // namespace
