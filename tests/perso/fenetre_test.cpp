// fenetre_test: the windows. The dialog buttons' spans for the captions of
// their figures (with the truncating divisions of a window narrower than its
// slot), the key prompt's place for widths around 220 and 300, titles cut to
// 29 characters, and the pictures of every window class checked pixel by
// pixel over a busy background: body, checkered bands, title, prompt and
// buttons, with the pointer's show level as it was.
#include "perso/gui_v2/fenetre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/caption.h"
#include "support/files.h"
#include "support/glyphs.h"
#include "support/program.h"
#include "support/widget_fixture.h"

namespace {

// Ten digits after the 29 letters make 39 characters in k40. A cut at 29 gives back exactly k29,
// and one character too many would show as a 0.
const std::string k29(29, 'w');
const std::string k40 = k29 + "0123456789";
const char kInvite[] = "<Appuyez sur une touche>";
const unsigned char kGray20[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// The pattern is tied to screen coordinates and repeats every 8 pixels, so a band's picture
// depends on where the window stands. The high bit of a row is its leftmost pixel.
bool checker_set(int x, int y) { return (kGray20[y & 7] & (0x80 >> (x & 7))) != 0; }

// Both corners belong to the rectangle: x1 = 180 to x2 = 211 spans 32 columns.
struct Rect {
    int x1, y1, x2, y2;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The width and height a widget reports are differences between corners, so adding them to the
// origin gives the last column and row, not one past them.
Rect rect_of(const objet& o) {
    int x1 = o.obtenir_x(), y1 = o.obtenir_y();
    return {x1, y1, x1 + o.obtenir_largeur(), y1 + o.obtenir_hauteur()};
}

class Fenetre : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        paint_busy_background();
    }

    // A window's body, its five bands and its title over `under`.
    static Model window(Rect r, int corps, int bandes, const std::string& title, Model under) {
        // The closure copies its captures, `under` included, because the Model is called after
        // these arguments are gone. Pixels outside the body go to `under` first, which also clips
        // the title to the window.
        return [=](int x, int y) {
            if (!r.contains(x, y)) return under(x, y);
            if (glyph_pixel(title, r.x1 + 15, r.y1 + 10, x, y)) return int(WHITE);
            // Each band is 6 pixels thick because both ends count. For {50, 40, 350, 240} they are
            // rows 40-45, 60-65 and 235-240 and columns 50-55 and 345-350; the row at 60 closes
            // the title strip.
            bool band = y <= r.y1 + 5 || x <= r.x1 + 5 || x >= r.x2 - 5 || y >= r.y2 - 5 ||
                        (y >= r.y1 + 20 && y <= r.y1 + 25);
            if (band) return checker_set(x, y) ? bandes : int(BLACK);
            return corps;
        };
    }

    // White text at (tx, ty) over `under`.
    static Model text(const std::string& s, int tx, int ty, Model under) {
        return [=](int x, int y) {
            return glyph_pixel(s, tx, ty, x, y) ? int(WHITE) : under(x, y);
        };
    }

    // A raised push button with its caption over `under`.
    static Model raised_button(Rect r, const std::string& caption, Model under) {
        // The order decides shared pixels: the black right and bottom edges are tested before the
        // white ones, so the top right and bottom left corners are black.
        return [=](int x, int y) {
            if (!r.contains(x, y)) return under(x, y);
            if (glyph_pixel(caption, r.x1 + 7, r.y1 + 5, x, y)) return int(BLACK);
            if (x == r.x2 || y == r.y2) return int(BLACK);
            if (x == r.x1 || y == r.y1) return int(WHITE);
            return int(LIGHTGRAY);
        };
    }

    static Model background() { return busy; }
};

// --- dialog buttons --------------------------------------------------------------

struct OneButton {
    int16_t width;
    std::string caption;
    int bx1, bx2;
};

TEST_F(Fenetre, Fenetre1CentresItsButtonFivePixelsRight) {
    // A button spans 8 pixels a character plus 15, so "OK" gives 180 + 31 = 211. Its left edge is
    // x1 + 5 plus half of what the slot leaves: for "ABCDE" in 200, 100 + 5 + (200 - 74) / 2 =
    // 168. "OK", "A" and the empty caption start at the same column, so short captions share one
    // slot width.
    const OneButton cases[] = {
        {200, "OK", 180, 211},
        {200, "A", 180, 203},
        {200, "", 180, 195},
        {200, "ABCDE", 168, 223},
        {41, "ABCDE", 89, 144},  // (41 - 74) / 2 is -16, not -17
        {300, k40, 122, 369},    // the slot of the 29 characters kept
    };
    // One window serves all the cases, so each init must replace the caption and place left by the
    // one before.
    fenetre1 f;
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + ", caption \"" + c.caption + "\"");
        f.init("Titre", c.caption.c_str(), 100, 60, static_cast<int16_t>(100 + c.width), 260);
        Rect b = rect_of(f.bt1);
        EXPECT_EQ(b.x1, c.bx1);
        EXPECT_EQ(b.x2, c.bx2);
        // The row hangs from the bottom edge: 260 - 30 = 230, whatever the width.
        EXPECT_EQ(b.y1, 230);
        EXPECT_EQ(b.y2, 245);
        EXPECT_EQ(f.bt1.obtenir_actif(), 0);
        EXPECT_EQ(f.bt1.est_sensitive(), 1);
    }
}

struct TwoButtons {
    int16_t width;
    std::string left, right;
    int l1, l2, r1, r2;
};

TEST_F(Fenetre, Fenetre2MovesEachSlotAwayFromTheCentreLine) {
    // In the 41 case the slot of 58 starts at 100 - 8 = 92, then the buttons move 32 left and
    // right, to 60 and 124. Rounding down would give 59 and 123. Both buttons stick out of the
    // window, since nothing clamps them to it.
    const TwoButtons cases[] = {
        {300, "abc", "def", 189, 228, 253, 292},
        {300, "ab", "abcdefgh", 195, 226, 253, 332},
        {41, "abc", "abc", 60, 99, 124, 163},  // (41 - 58) / 2 is -8, not -9
    };
    fenetre2 f;
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + ", captions " + c.left + ", " + c.right);
        int16_t x2 = static_cast<int16_t>(100 + c.width);
        f.init("Titre", c.left.c_str(), c.right.c_str(), 100, 60, x2, 260);
        Rect l = rect_of(f.bt1), r = rect_of(f.bt2);
        EXPECT_EQ(l.x1, c.l1);
        EXPECT_EQ(l.x2, c.l2);
        EXPECT_EQ(r.x1, c.r1);
        EXPECT_EQ(r.x2, c.r2);
        EXPECT_EQ(l.y1, 230);
        EXPECT_EQ(l.y2, 245);
        EXPECT_EQ(r.y1, 230);
        EXPECT_EQ(r.y2, 245);
    }
}

// --- titles ----------------------------------------------------------------------

TEST_F(Fenetre, TitlesAreCutTo29Characters) {
    // The lengths are 0, 7, 29 and 39: empty, ordinary, exactly at the limit and past it. Both
    // init and mettre_libelle have to make the cut.
    const std::string titles[] = {"", "Fenetre", k29, k40};
    fenetre f;
    for (const auto& t : titles) {
        SCOPED_TRACE("title of " + std::to_string(t.size()) + " characters");
        f.init(t.c_str(), 10, 10, 200, 100);
        Caption title = caption_of(f);
        EXPECT_EQ(title.text, t.substr(0, 29));
        EXPECT_TRUE(title.guard_intact);
        f.mettre_libelle(t.c_str());
        title = caption_of(f);
        EXPECT_EQ(title.text, t.substr(0, 29));
        EXPECT_TRUE(title.guard_intact);
    }
}

TEST_F(Fenetre, MettreLibelleShowsAtTheNextDrawingOnly) {
    fenetre f;
    f.init("Avant", 50, 40, 350, 240);
    f.tracer();
    Screen before = screen();
    f.mettre_libelle("Apres");
    EXPECT_TRUE(screen_equals(before));
    // The second drawing must repaint the title strip: the model holds only "Apres", so any pixel
    // left of "Avant" fails the comparison.
    f.tracer();
    EXPECT_TRUE(screen_matches(window({50, 40, 350, 240}, CYAN, BLUE, "Apres", background())));
}

// --- pictures --------------------------------------------------------------------

TEST_F(Fenetre, PlainWindowPicture) {
    fenetre f;
    f.init("Fenetre", 50, 40, 350, 240);
    EXPECT_EQ(f.obtenir_actif(), 0);
    EXPECT_EQ(f.est_sensitive(), 1);
    f.tracer();
    EXPECT_TRUE(screen_matches(window({50, 40, 350, 240}, CYAN, BLUE, "Fenetre", background())));
    // Level 0 after drawing means each hiding of the pointer was matched by a showing.
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

struct Prompt {
    int16_t width;
    int offset;  // of the prompt from x1
};

TEST_F(Fenetre, FenetretxtDrawsTheBaseTitleAndThePromptNearTheBottom) {
    // The offsets equal (width - 190) / 2 with the remainder dropped: 220 and 221 both give 15,
    // 300 and 301 both give 55.
    const Prompt cases[] = {{220, 15}, {221, 15}, {300, 55}, {301, 55}};
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        // SetUp paints only once, and the model expects the bare background around each window, so
        // the previous case's picture is wiped first.
        paint_busy_background();
        fenetretxt t;
        t.init("Message", 40, 100, static_cast<int16_t>(40 + c.width), 220);
        std::strcpy(t.libelle, "Autre");  // the hidden second title is never drawn
        t.tracer();
        Model m = window({40, 100, 40 + c.width, 220}, LIGHTGRAY, GREEN, "Message", background());
        EXPECT_TRUE(screen_matches(text(kInvite, 40 + c.offset, 200, m)));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

// Under an English locale the prompt is the catalogue's, where the French is
// (in a child: the language is chosen once in a program).
TEST_F(Fenetre, ThePromptSpeaksTheLocalesLanguage) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed";
    TempFolder dossier("fenetre_test");
    // The child's verdict travels back as its exit status: 0 when the picture matches, 1 when not.
    ChildRun r = run_child(dossier.path(), "", [&] {
        // The locale must be set before the prompt is first looked up, as a later change would
        // come after the language is chosen.
        setenv("LC_ALL", "en_US.UTF-8", 1);
        fenetretxt t;
        t.init("Message", 40, 100, 340, 220);
        t.tracer();
        Model m = window({40, 100, 340, 220}, LIGHTGRAY, GREEN, "Message", background());
        // The prompt starts at 40 + 55 = 95, as the longer French one does in a window of 300: the
        // place follows the window's width, not the text's.
        return screen_matches(text("<Press any key>", 95, 200, m)) ? 0 : 1;
    });
    EXPECT_EQ(r.status, 0);
}

TEST_F(Fenetre, Fenetre1PictureIsTheWindowThenItsButton) {
    fenetre1 f;
    f.init("Question", "OK", 100, 60, 300, 260);
    f.tracer();
    Model m = window({100, 60, 300, 260}, CYAN, BLUE, "Question", background());
    // The models stack like the drawing, the button over the window. Its span is the "OK" case of
    // width 200 above.
    EXPECT_TRUE(screen_matches(raised_button({180, 230, 211, 245}, "OK", m)));
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

TEST_F(Fenetre, Fenetre2PictureIsTheWindowThenBothButtons) {
    fenetre2 f;
    f.init("Choix", "ab", "abcdefgh", 100, 60, 400, 260);
    f.tracer();
    Model m = window({100, 60, 400, 260}, CYAN, BLUE, "Choix", background());
    m = raised_button({195, 230, 226, 245}, "ab", m);
    EXPECT_TRUE(screen_matches(raised_button({253, 230, 332, 245}, "abcdefgh", m)));
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

TEST_F(Fenetre, AWindowShownThroughViewIsDrawnByItsOwnTracer) {
    fenetretxt t;
    t.init("Vue", 20, 20, 320, 160);
    t.view();
    // The light gray body, green bands and prompt differ from the plain window's cyan and blue, so
    // this picture shows that view() reached fenetretxt's own tracer.
    Model m = window({20, 20, 320, 160}, LIGHTGRAY, GREEN, "Vue", background());
    EXPECT_TRUE(screen_matches(text(kInvite, 75, 140, m)));
    t.hide();
    // Hiding has to put back every pixel the window covered, hence the comparison with the whole
    // background.
    EXPECT_TRUE(screen_matches(background()));
    t.effacer();  // releases the saved areas: the widget has no destructor
    t.maj();
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

}  // namespace
