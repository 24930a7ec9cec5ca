/*
 * Runs a program on an X server of its own and uses it as a person would. SetUp fills a scratch
 * folder with links to the built files, starts Xvfb and connects to it; start then launches the
 * program there. Tests act through xdotool and wait with see and see_no, which search screenshots
 * for text drawn in Allegro's font.
 */
#include "tests/programs/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

void Desktop::SetUp() {
    // The test process needs Allegro only for its font, so it is installed without a screen, and
    // once for all tests.
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, nullptr);
    text_font = font;
    for (const auto& built : fs::directory_iterator(QUELVANE_STAGE)) {
        fs::create_symlink(built.path(), folder.path(built.path().filename()));
    }
    fs::create_symlink(QUELVANE_FAST, folder.path("quelvane_fast"));
    set_sound_device("type hw card 99");

    const Process::Words xvfb = {"Xvfb",       "-displayfd", "1",   "-screen", "0",
                                 "640x480x24", "-nolisten",  "tcp", "-noreset"};
    server = std::make_unique<Process>(xvfb, Process::Words{}, home.path(), home.path("display"));
    // Xvfb writes its display number and a newline when it is ready. Waiting for the newline
    // avoids reading half a number.
    ASSERT_TRUE(eventually([&] { return home.read("display").value_or("").ends_with('\n'); }))
        << "Xvfb did not start";
    display_name = ':' + std::to_string(std::stoi(*home.read("display")));
    display = XOpenDisplay(display_name.c_str());
    ASSERT_NE(display, nullptr);
}

void Desktop::TearDown() {
    // The program goes before the display it draws on, and before its output is printed.
    program.reset();
    if (display) XCloseDisplay(display);
    if (HasFailure()) std::cout << "The program wrote:\n" << output() << errors();
}

void Desktop::set_sound_device(const std::string& definition) const {
    home.write(".asoundrc",
               "pcm.!default { " + definition + " }\nrawmidi.!default { type hw card 99 }\n");
}

// The user's own sound server and message buses are out of reach.
// X11, ALSA and Allegro keep memory to the end, so leaks are left to the tests without them.
Process::Words Desktop::variables() const {
    return {"HOME=" + home.path(),
            "XDG_RUNTIME_DIR=" + home.path(),
            "DISPLAY=" + display_name,
            "PULSE_SERVER=unix:" + home.path("pulse/native"),
            "DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null",
            "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/dev/null",
            "ASAN_OPTIONS=detect_leaks=0"};
}

void Desktop::start(const Process::Words& command, const std::string& subfolder) {
    // The former process is dropped before its output file is emptied and used again.
    program.reset();
    home.write("output", "");
    program = std::make_unique<Process>(command, variables(), folder.path(subfolder),
                                        home.path("output"), home.path("errors"));
}

Picture Desktop::screenshot() const {
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, Picture::width,
                              Picture::height, AllPlanes, ZPixmap);
    Picture picture{std::vector<std::uint32_t>(Picture::width * Picture::height)};
    // At depth 24 a pixel takes 32 bits, so rows have no padding and one copy takes the whole
    // image.
    std::memcpy(picture.pixels.data(), image->data, picture.pixels.size() * sizeof(std::uint32_t));
    XDestroyImage(image);
    return picture;
}

// After one failure the rest of a script is lost anyway, so it no longer waits.
Point Desktop::see(const std::string& text) const {
    std::optional<Point> place;
    EXPECT_TRUE(eventually([&] {
        return (place = screenshot().find(text, text_font)) || HasFailure();
    })) << "never shown: "
        << text;
    // A point is needed even after a failure, so that the caller can carry on.
    return place.value_or(parking);
}

void Desktop::see_no(const std::string& text) const {
    EXPECT_TRUE(eventually([&] { return !screenshot().find(text, text_font) || HasFailure(); }))
        << "never gone: " << text;
}

void Desktop::xdotool(const std::string& script) const {
    std::istringstream line("xdotool " + script);
    // The script is split at white space and quotes mean nothing, so no argument can contain a
    // space.
    const Process::Words command{std::istream_iterator<std::string>(line), {}};
    EXPECT_EQ(Process(command, variables(), home.path()).status(), 0) << script;
}

std::string Desktop::move_to(Point point) {
    return " mousemove " + std::to_string(point.x) + ' ' + std::to_string(point.y) + ' ';
}

void Desktop::click(Point point) const {
    // The pointer moves away after the click, so that it does not cover what is looked for next.
    xdotool(move_to(point) + "mousedown 1 mouseup 1" + move_to(parking));
}

void Desktop::answer(const std::string& question, const std::string& keys) const {
    // Keys sent before the question shows could be lost, and returning before it has gone could
    // let the next step see the old screen.
    see(question);
    press(keys);
    see_no(question);
}

// Sends what a window manager would.
void Desktop::close_window() const {
    Window root = DefaultRootWindow(display);
    XEvent event{};
    int unused = 0;
    // Finds the top-level window that covers the point (1, 1) and makes it the event's target.
    XTranslateCoordinates(display, root, root, 1, 1, &unused, &unused, &event.xclient.window);
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty mask the event goes to the client that created the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Xlib buffers requests and nothing here waits for a reply, so the event has to be pushed out.
    XFlush(display);
}
