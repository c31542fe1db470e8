// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game on a private Xvfb and reads the screen back: one window, full screen and black, with the
// page of the moment in its middle; the page on top is read from the game's own page log.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/net/local_xmpp_server.h"

// Last: Xlib's macros (None, Status...) would clash with the other headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

pid_t Start(const std::vector<std::string>& arguments, const std::function<void()>& inChild) {
    const pid_t child = fork();
    if (child == 0) {
        inChild();
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

void Stop(pid_t& child) {
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        child = -1;
    }
}

struct Rgb {
    unsigned r, g, b;
    bool Black() const { return r == 0 && g == 0 && b == 0; }
    bool Light() const { return r + g + b > 3 * 128; }
};

// A private X server whose root shows the old grey weave (-retro): anything nobody paints stands out.
class PrivateDisplay {
public:
    explicit PrivateDisplay(int width = kScreenWidth, int height = kScreenHeight) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            return;
        }
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const int writeFd = pipeFds[1];
        server_ = Start({"Xvfb", "-displayfd", std::to_string(writeFd), "-screen", "0", size, "-nolisten",
                         "tcp", "-noreset", "-retro"},
                        [&] { close(pipeFds[0]); });
        close(pipeFds[1]);
        // Xvfb writes its display number once it accepts connections.
        pollfd ready{pipeFds[0], POLLIN, 0};
        char number[16] = {};
        if (poll(&ready, 1, 20000) == 1 && read(pipeFds[0], number, sizeof number - 1) > 0) {
            name_ = std::string(":").append(std::to_string(std::atoi(number)));
            display_ = XOpenDisplay(name_.c_str());
        }
        close(pipeFds[0]);
    }
    ~PrivateDisplay() {
        Stop(game_);
        Stop(windowManager_);
        Stop(compositor_);
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
        Stop(server_);
        if (!home_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(home_, ignored);
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    Display* Get() const { return display_; }

    // The folder the game keeps its settings and games in, made at the first start.
    const std::string& Home() {
        if (home_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "orbellis-x11-XXXXXX").string();
            if (mkdtemp(pattern.data()) != nullptr) {
                home_ = pattern;
            }
        }
        return home_;
    }

    // At its own size by default, where these checks measure it.
    // Each game starts as a new user's would: its settings and games in a home of its own, never the
    // user's, and nothing left from another check.
    void StartGame(std::vector<std::string> arguments = {"--scale", "1"}) {
        const std::string display = name_;
        const std::string home = Home();
        arguments.insert(arguments.begin(), ORBELLIS_GAME);
        const std::string log = LogFile();
        std::filesystem::remove(log);
        const std::string wayland = wayland_;
        game_ = Start(arguments, [display, home, log, wayland] {
            if (wayland.empty()) {
                setenv("DISPLAY", display.c_str(), 1);
                setenv("QT_QPA_PLATFORM", "xcb", 1);
            } else {
                // A native Wayland client of the compositor, with no X display to fall back on.
                unsetenv("DISPLAY");
                setenv("QT_QPA_PLATFORM", "wayland", 1);
                setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
                setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
            }
            setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
            setenv("ORBELLIS_LOG", "pages", 1);
            const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0) {
                dup2(err, 2);
                close(err);
            }
        });
    }
    // What the game wrote on standard error: each page that came on top, among the rest.
    std::string LogFile() { return Home() + "/game.err"; }
    // All the game said on standard error.
    std::string Log() {
        std::ifstream in(LogFile());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The class of the page on top, as the game last said it; empty before any.
    std::string TopPage() {
        std::ifstream in(LogFile());
        std::string line;
        std::string top;
        const std::string said = "orbellis: page ";
        while (std::getline(in, line)) {
            if (line.rfind(said, 0) == 0) {
                top = line.substr(said.size(), line.find(' ', said.size()) - said.size());
            }
        }
        return top;
    }
    // A Wayland compositor (weston) nested in this X server and as large as its screen, whose clients the
    // games started from now on are; it hands them the X server's input. True once it listens.
    bool StartNestedWayland(int width, int height) {
        const std::string display = name_;
        const std::string run = Home() + "/run";
        std::filesystem::create_directories(run);
        std::filesystem::permissions(run, std::filesystem::perms::owner_all);
        const std::string socket = "orbellis-test-wayland";
        compositor_ = Start({"weston", "--backend=x11-backend.so", "--use-pixman", "--idle-time=0",
                             "--width=" + std::to_string(width), "--height=" + std::to_string(height),
                             "--socket=" + socket},
                            [display, run] {
                                setenv("DISPLAY", display.c_str(), 1);
                                setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
                                const int quiet = open("/dev/null", O_WRONLY);
                                dup2(quiet, 1);
                                dup2(quiet, 2);
                            });
        for (int k = 0; k < 200; ++k) {
            if (std::filesystem::exists(run + "/" + socket)) {
                // The desktop shell draws its panel and background a moment later.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                wayland_ = socket;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // A window manager that raises whatever window is clicked, as desktops do. True once it runs.
    bool StartWindowManager() {
        const std::string display = name_;
        windowManager_ = Start({"openbox"}, [display] { setenv("DISPLAY", display.c_str(), 1); });
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        for (int k = 0; k < 200; ++k) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            const bool found =
                XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW,
                                   &type, &format, &count, &after, &data) == Success &&
                count == 1;
            if (data != nullptr) {
                XFree(data);
            }
            if (found) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // A real press and release of the left button, as the server's own input.
    void Click(int x, int y) const {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XSync(display_, False);
    }

    void MovePointer(int x, int y) const {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
    }

    bool GameRunning() const { return game_ > 0 && waitpid(game_, nullptr, WNOHANG) == 0; }

    // The game's exit status once it has ended by itself within `seconds`; -1 if it has not.
    int WaitForExit(int seconds) {
        for (int k = 0; k < seconds * 20; ++k) {
            int status = 0;
            if (waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    // Whether the screen shows anything but black in the square of `size` at (x, y).
    bool PaintedAround(int x, int y, int size) const {
        XImage* image =
            XGetImage(display_, DefaultRootWindow(display_), x, y, size, size, AllPlanes, ZPixmap);
        bool painted = false;
        for (int j = 0; image != nullptr && j < size && !painted; ++j) {
            for (int i = 0; i < size && !painted; ++i) {
                painted = (XGetPixel(image, i, j) & 0xffffff) != 0;
            }
        }
        if (image != nullptr) {
            XDestroyImage(image);
        }
        return painted;
    }

    // The colour of one screen pixel.
    Rgb PixelAt(int x, int y) const {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
        Rgb rgb{};
        if (image != nullptr) {
            const unsigned long pixel = XGetPixel(image, 0, 0);
            rgb = {static_cast<unsigned>((pixel >> 16) & 0xff), static_cast<unsigned>((pixel >> 8) & 0xff),
                   static_cast<unsigned>(pixel & 0xff)};
            XDestroyImage(image);
        }
        return rgb;
    }

    // How many pixels of the rectangle are light (a text's strokes, say).
    int LightPixels(int x, int y, int width, int height) const {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        int light = 0;
        for (int j = 0; image != nullptr && j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                const unsigned long pixel = XGetPixel(image, i, j);
                light += ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff) > 3 * 128 ? 1 : 0;
            }
        }
        if (image != nullptr) {
            XDestroyImage(image);
        }
        return light;
    }

    // The bytes of the images the X server keeps for the program that made `window`.
    unsigned long ServerImageBytes(Window window) const {
        unsigned long bytes = 0;
        return XResQueryClientPixmapBytes(display_, window, &bytes) != 0 ? bytes : 0;
    }

    void PressKey(KeySym key) const {
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
    }

    // Types text as a keyboard would, with Shift where the character needs it ('@', ':').
    void Type(const std::string& text) const {
        const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
        for (const char c : text) {
            const KeySym sym = c == '@' ? XK_at : c == ':' ? XK_colon : c == '.' ? XK_period : KeySym(c);
            const KeyCode code = XKeysymToKeycode(display_, sym);
            const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
            if (shifted) {
                XTestFakeKeyEvent(display_, shift, True, CurrentTime);
            }
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
            if (shifted) {
                XTestFakeKeyEvent(display_, shift, False, CurrentTime);
            }
            XSync(display_, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A window property as bytes (8-bit formats) or as 32-bit items; empty when it is not set.
    std::vector<unsigned long> Property(Window window, const char* name) const {
        std::vector<unsigned long> items;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1 << 20, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
            data != nullptr) {
            for (unsigned long k = 0; k < count; ++k) {
                items.push_back(format == 8    ? data[k]
                                : format == 16 ? reinterpret_cast<unsigned short*>(data)[k]
                                               : reinterpret_cast<unsigned long*>(data)[k]);
            }
        }
        if (data != nullptr) {
            XFree(data);
        }
        return items;
    }
    std::string Text(Window window, const char* name) const {
        std::string text;
        for (unsigned long byte : Property(window, name)) {
            text.push_back(static_cast<char>(byte));
        }
        return text;
    }
    bool Viewable(Window window) const {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
    }
    // Position on the screen and size.
    std::vector<int> Geometry(Window window) const {
        XWindowAttributes attributes;
        Window child = 0;
        int x = 0;
        int y = 0;
        if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
            !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child)) {
            return {};
        }
        return {x, y, attributes.width, attributes.height};
    }
    // The game's top-level windows that are on screen, bottom first: the window manager's clients when
    // one runs, the root's children otherwise.
    std::vector<Window> ShownWindows() const {
        std::vector<Window> shown;
        std::vector<Window> all;
        if (windowManager_ > 0) {
            for (unsigned long window : Property(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING")) {
                all.push_back(window);
            }
        } else {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) != 0) {
                all.assign(children, children + count);
                XFree(children);
            }
        }
        for (Window window : all) {
            if (Viewable(window) && !Text(window, "WM_CLASS").empty()) {
                shown.push_back(window);
            }
        }
        return shown;
    }
    // The first window on screen named `name`, or 0.
    Window Named(const std::string& name) const {
        for (Window window : ShownWindows()) {
            if (Text(window, "_NET_WM_NAME") == name) {
                return window;
            }
        }
        return 0;
    }
    // Whether the window's own state asks the desktop to show it full screen.
    bool FullScreenState(Window window) const {
        const Atom fullScreen = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
        for (unsigned long state : Property(window, "_NET_WM_STATE")) {
            if (state == fullScreen) {
                return true;
            }
        }
        return false;
    }
    // The window that has the keyboard.
    Window Focused() const {
        Window window = 0;
        int revertTo = 0;
        XGetInputFocus(display_, &window, &revertTo);
        return window;
    }
    // What a pager does to bring a window to the front.
    void Activate(Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, DefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display_, False);
    }

    // The whole screen as the server shows it.
    std::vector<Rgb> Screen() const {
        std::vector<Rgb> pixels;
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, kScreenWidth, kScreenHeight,
                                  AllPlanes, ZPixmap);
        if (image == nullptr) {
            return pixels;
        }
        pixels.reserve(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                pixels.push_back({static_cast<unsigned>((pixel >> 16) & 0xff),
                                  static_cast<unsigned>((pixel >> 8) & 0xff),
                                  static_cast<unsigned>(pixel & 0xff)});
            }
        }
        XDestroyImage(image);
        return pixels;
    }

private:
    pid_t server_ = -1;
    pid_t game_ = -1;
    pid_t windowManager_ = -1;
    pid_t compositor_ = -1;
    std::string wayland_;
    std::string name_;
    std::string home_;
    Display* display_ = nullptr;
};

Rgb At(const std::vector<Rgb>& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y) * kScreenWidth + x];
}

int LightInRow(const std::vector<Rgb>& screen, int y, int fromX, int toX) {
    int light = 0;
    for (int x = fromX; x < toX; ++x) {
        light += At(screen, x, y).Light() ? 1 : 0;
    }
    return light;
}

// The box picture sits in the middle of the screen: 640 by 480 at scale 1.
constexpr int kBoxLeft = (kScreenWidth - 640) / 2;
constexpr int kBoxTop = (kScreenHeight - 480) / 2;

bool BoxPainted(const std::vector<Rgb>& screen) {
    int dark = 0;
    for (int y = kBoxTop + 10; y < kBoxTop + 470; y += 20) {
        for (int x = kBoxLeft + 10; x < kBoxLeft + 630; x += 20) {
            dark += At(screen, x, y).Black() ? 1 : 0;
        }
    }
    return dark == 0;
}

// The screen once the box picture shows, waiting up to `seconds` for it; empty if it never does.
std::vector<Rgb> WaitForTheBox(const PrivateDisplay& display, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline && display.GameRunning()) {
        std::vector<Rgb> screen = display.Screen();
        if (!screen.empty() && BoxPainted(screen)) {
            // As a person would see it before pressing: a press within the very milliseconds of the first
            // picture can reach the X server before the toolkit has taken the window's presses, and be lost.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return screen;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

// Waits up to `seconds` for `condition`; true once it holds.
bool WaitFor(const std::function<bool()>& condition, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

const std::string kBoxPage = "PictureBox";
const std::string kLanguagePage = "LanguageWindow";
const std::string kMenuPage = "MainMenu";
const std::string kDemoPage = "DemoWindow";
const std::string kEndPage = "EndMenu";

// The game's one window: black wherever neither the box nor a text of the notice is, the French text in
// the middle of the black band above the box, the English one in the band beneath it.
TEST(StartOnX11, OneBlackWindowShowsTheBoxInItsMiddleAndTheNoticeTextsAboveAndBeneath) {
    PrivateDisplay display;
    ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    display.StartGame();

    ASSERT_FALSE(WaitForTheBox(display, 30).empty()) << "the box picture never showed";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<Rgb> screen = display.Screen();

    // Where the texts may be: a line in the middle of each band.
    const int band = kBoxTop;
    auto inTexts = [&](int x, int y) {
        const bool middle = x > kScreenWidth / 2 - 200 && x < kScreenWidth / 2 + 200;
        return middle && ((y > band / 2 - 15 && y < band / 2 + 15) ||
                          (y > kScreenHeight - band / 2 - 15 && y < kScreenHeight - band / 2 + 15));
    };
    int blackOutside = 0;
    int outside = 0;
    for (int y = 0; y < kScreenHeight; y += 7) {
        for (int x = 0; x < kScreenWidth; x += 7) {
            const bool inBox = x >= kBoxLeft && x < kBoxLeft + 640 && y >= kBoxTop && y < kBoxTop + 480;
            if (!inBox && !inTexts(x, y)) {
                ++outside;
                blackOutside += At(screen, x, y).Black() ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(blackOutside, outside);
    int lightAbove = 0;
    int lightBeneath = 0;
    for (int d = -8; d <= 8; ++d) {
        lightAbove += LightInRow(screen, band / 2 + d, kScreenWidth / 2 - 200, kScreenWidth / 2 + 200);
        lightBeneath +=
            LightInRow(screen, kScreenHeight - band / 2 + d, kScreenWidth / 2 - 200, kScreenWidth / 2 + 200);
    }
    EXPECT_GT(lightAbove, 100);
    EXPECT_GT(lightBeneath, 100);
    EXPECT_EQ(display.TopPage(), kBoxPage);
}

// One window, titled "Orbellis" with the game's class and icon, full screen through the desktop's own
// state, with the box at the fitted scale in its middle; F11 makes it a framed window of the page's size,
// and back. Without a window manager and under one.
TEST(StartOnX11, OneFullScreenWindowAtTheFittedScaleAndF11MakesItAFramedWindow) {
    const struct {
        int width, height;
        int boxWidth, boxHeight;
        bool windowManager;
    } screens[] = {{2560, 1440, 1600, 1200, false}, {1024, 768, 800, 600, true}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        PrivateDisplay display(screen.width, screen.height);
        ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
        if (screen.windowManager) {
            ASSERT_TRUE(display.StartWindowManager()) << "could not start openbox (package openbox)";
        }
        display.StartGame({});
        Window game = 0;
        ASSERT_TRUE(WaitFor([&] { return (game = display.Named("Orbellis")) != 0; }, 30)) << "no window";
        ASSERT_TRUE(WaitFor([&] { return display.PaintedAround(screen.width / 2, screen.height / 2, 40); }, 10));
        std::string listed;
        for (Window window : display.ShownWindows()) {
            listed.append(1, '[').append(display.Text(window, "_NET_WM_NAME")).append(1, ']');
        }
        EXPECT_EQ(listed, "[Orbellis]");
        EXPECT_EQ(display.Text(game, "WM_CLASS"), std::string("orbellis\0Orbellis\0", 18));
        EXPECT_FALSE(display.Property(game, "_NET_WM_ICON").empty());
        EXPECT_TRUE(display.FullScreenState(game));
        // The whole screen (a pixel more at a scale that is not whole), the box in its middle.
        std::vector<int> geometry = display.Geometry(game);
        ASSERT_EQ(geometry.size(), 4u);
        EXPECT_TRUE(geometry[0] == 0 && geometry[1] == 0 && geometry[2] >= screen.width &&
                    geometry[2] <= screen.width + 1 && geometry[3] >= screen.height &&
                    geometry[3] <= screen.height + 1)
            << geometry[0] << "," << geometry[1] << " " << geometry[2] << "x" << geometry[3];
        const int left = (screen.width - screen.boxWidth) / 2;
        const int top = (screen.height - screen.boxHeight) / 2;
        EXPECT_TRUE(WaitFor(
            [&] {
                return display.PaintedAround(left + 3, top + 3, 4) &&
                       !display.PaintedAround(left - 8, top + screen.boxHeight / 2, 4) &&
                       !display.PaintedAround(left + screen.boxWidth + 4, top + screen.boxHeight / 2, 4);
            },
            5))
            << "the box is not in the middle of the black window";

        display.PressKey(XK_F11);
        EXPECT_TRUE(WaitFor(
            [&] {
                geometry = display.Geometry(game);
                // The desktop's state is the window manager's to keep: without one, the size alone.
                return geometry.size() == 4 && geometry[2] == screen.boxWidth &&
                       geometry[3] == screen.boxHeight &&
                       !(screen.windowManager && display.FullScreenState(game));
            },
            5))
            << "F11 did not make a framed window of the page's size";
        // Drawn in it, not left black.
        EXPECT_TRUE(WaitFor(
            [&] {
                geometry = display.Geometry(game);
                return geometry.size() == 4 &&
                       display.PaintedAround(geometry[0] + geometry[2] / 2, geometry[1] + geometry[3] / 2, 40);
            },
            5));
        // Shown anew in its other mode, the window takes the keyboard back as a window manager maps it: a
        // key pressed before that goes nowhere, as a person's would.
        if (screen.windowManager) {
            EXPECT_TRUE(WaitFor([&] { return display.Focused() == game; }, 5)) << "the window did not get the keyboard";
        }
        display.PressKey(XK_F11);
        EXPECT_TRUE(WaitFor(
            [&] {
                geometry = display.Geometry(game);
                return geometry.size() == 4 && geometry[2] >= screen.width && display.FullScreenState(game) &&
                       geometry[0] == 0 && geometry[1] == 0;
            },
            5))
            << "F11 did not make it full screen again: " << (geometry.size() == 4 ? geometry[2] : -1) << "x"
            << (geometry.size() == 4 ? geometry[3] : -1) << (display.FullScreenState(game) ? " full screen" : "");
        EXPECT_TRUE(
            WaitFor([&] { return display.PaintedAround(screen.width / 2, screen.height / 2, 40); }, 5));
        EXPECT_TRUE(display.GameRunning());
    }
}

// A scale asked for that the screen cannot hold is lowered: the whole page, QUIT included, is on the
// screen, and the framed window F11 makes fits it too.
TEST(StartOnX11, AScaleTooLargeForTheScreenIsLoweredToOneThatFits) {
    PrivateDisplay display(1366, 768);
    ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    display.StartGame({"--scale", "3"});
    Window game = 0;
    ASSERT_TRUE(WaitFor([&] { return (game = display.Named("Orbellis")) != 0; }, 30)) << "no window";
    ASSERT_TRUE(WaitFor([&] { return display.PaintedAround(683, 384, 40); }, 10));
    // The largest that fits: 1.6 times 640 by 480, from the top of the screen to its bottom.
    EXPECT_TRUE(WaitFor(
        [&] {
            return display.PaintedAround(171 + 4, 4, 4) && display.PaintedAround(171 + 1024 - 8, 768 - 8, 4) &&
                   !display.PaintedAround(171 - 12, 384, 4);
        },
        5));
    display.PressKey(XK_F11);
    std::vector<int> geometry;
    EXPECT_TRUE(WaitFor(
        [&] {
            geometry = display.Geometry(game);
            return geometry.size() == 4 && geometry[2] == 1024 && geometry[3] == 768;
        },
        5));
    EXPECT_TRUE(display.GameRunning());
}

// A window manager raises and focuses what is clicked; a press outside the page (on the black, on the
// notice's texts) or a pager's activation changes nothing: the page on top stays on top and takes the
// next press.
TEST(StartOnX11, APressOutsideThePageChangesNothingUnderAWindowManager) {
    PrivateDisplay display;
    ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    ASSERT_TRUE(display.StartWindowManager()) << "could not start openbox (package openbox)";
    display.StartGame();
    ASSERT_FALSE(WaitForTheBox(display, 30).empty()) << "the box picture never showed";
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{kScreenWidth - 100, kScreenHeight / 2}, {kScreenWidth / 2, 72}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        display.Click(x, y);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(WaitForTheBox(display, 5).empty());
        EXPECT_EQ(display.TopPage(), kBoxPage);
    }
    auto clickAndWait = [&](int x, int y, const std::string& expectedTop) {
        display.Click(kBoxLeft + x, kBoxTop + y);
        return WaitFor([&] { return display.TopPage() == expectedTop; }, 10);
    };
    ASSERT_TRUE(clickAndWait(320, 240, kLanguagePage));
    ASSERT_TRUE(clickAndWait(475, 365, kMenuPage));
    // Beside the main menu's demonstration ball, on the black: nothing opens.
    display.Click(kBoxLeft - 40, kBoxTop + 240);
    display.Activate(display.Named("Orbellis"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(display.TopPage(), kMenuPage);
    ASSERT_TRUE(clickAndWait(330, 240, kDemoPage));
    EXPECT_TRUE(display.GameRunning());
}

// The keyboard alone, with the pointer left on the black around the page: each page takes the keys as it
// comes on top, also the one beneath a page that has just closed, with or without a window manager.
TEST(StartOnX11, TheKeysReachThePageOnTopAlsoAfterTheOneAboveItCloses) {
    for (const bool windowManager : {false, true}) {
        SCOPED_TRACE(windowManager ? "under openbox" : "without a window manager");
        PrivateDisplay display;
        ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
        if (windowManager) {
            ASSERT_TRUE(display.StartWindowManager()) << "could not start openbox (package openbox)";
        }
        display.StartGame();
        ASSERT_FALSE(WaitForTheBox(display, 30).empty()) << "the box picture never showed";
        display.MovePointer(5, 5);
        auto keyAndWait = [&](KeySym key, const std::string& page) {
            display.PressKey(key);
            return WaitFor([&] { return display.TopPage() == page; }, 5);
        };
        // The very first key may come before the window has the keyboard (a slow start, without a window
        // manager): it is pressed again then, as a person would.
        ASSERT_TRUE(keyAndWait(XK_a, kLanguagePage) || keyAndWait(XK_a, kLanguagePage) ||
                    keyAndWait(XK_a, kLanguagePage));
        ASSERT_TRUE(keyAndWait(XK_e, kMenuPage));
        ASSERT_TRUE(keyAndWait(XK_d, kDemoPage));
        // The main menu has the keyboard back at once: the very next key reaches it.
        ASSERT_TRUE(keyAndWait(XK_Escape, kMenuPage));
        ASSERT_TRUE(keyAndWait(XK_Escape, kEndPage)) << "the main menu did not take the key";
        display.PressKey(XK_Return);
        EXPECT_EQ(display.WaitForExit(60), 0);
    }
}

// Quit through the end menu as a player does: the program ends with status 0, and in the sanitizer
// tree with no leak of ours and no other finding.
TEST(StartOnX11, QuittingFromTheEndMenuEndsTheProgramCleanly) {
    PrivateDisplay display;
    ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    display.StartGame();
    ASSERT_FALSE(WaitForTheBox(display, 30).empty()) << "the box picture never showed";
    display.Click(kBoxLeft + 320, kBoxTop + 240);
    ASSERT_TRUE(WaitFor([&] { return display.TopPage() == kLanguagePage; }, 10)) << display.Log();
    display.Click(kBoxLeft + 475, kBoxTop + 365);
    ASSERT_TRUE(WaitFor([&] { return display.TopPage() == kMenuPage; }, 10));
    display.Click(kBoxLeft + 600, kBoxTop + 440);
    ASSERT_TRUE(WaitFor([&] { return display.TopPage() == kEndPage; }, 10));
    display.Click(kBoxLeft + 47, kBoxTop + 435);
    EXPECT_EQ(display.WaitForExit(60), 0);
}

// The same program as a native Wayland client, under weston nested in the X server: full screen through
// xdg-shell with the box in the middle at the fitted scale, a press outside the page changes nothing, the
// keys reach the board and play a move, F11 makes a framed window that the compositor places and back, and
// the end menu ends the program with status 0.
TEST(StartOnWayland, TheKeysPlayAMoveAndF11MakesAFramedWindowUnderWeston) {
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    constexpr int kScale = 2;
    constexpr int kLeft = (kWidth - 640 * kScale) / 2;
    constexpr int kTop = (kHeight - 480 * kScale) / 2;
    PrivateDisplay display(kWidth, kHeight);
    ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    ASSERT_TRUE(display.StartNestedWayland(kWidth, kHeight)) << "could not start weston (package weston)";
    display.StartGame({});
    auto black = [&](int x, int y) { return display.PixelAt(x, y).Black(); };
    // The box at scale 2 in the middle, black beside it: the compositor made the window full screen.
    ASSERT_TRUE(WaitFor([&] { return display.TopPage() == kBoxPage; }, 30)) << display.Log();
    EXPECT_TRUE(WaitFor(
        [&] {
            return !black(kLeft + 6, kTop + 6) && !black(kLeft + 640 * kScale - 6, kTop + 480 * kScale - 6) &&
                   black(kLeft - 6, kHeight / 2) && black(kLeft + 640 * kScale + 6, kHeight / 2) &&
                   black(4, 4) && black(kWidth - 4, kHeight - 4);
        },
        10))
        << "the box is not alone in the middle of a black screen";
    EXPECT_GT(display.LightPixels(kWidth / 2 - 300, 0, 600, kTop), 100) << "no notice above the box";
    // A press on the black changes nothing.
    display.Click(kLeft / 2, kHeight / 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(display.TopPage(), kBoxPage);

    display.MovePointer(kWidth / 2, kHeight / 2);
    auto keyAndWait = [&](KeySym key, const std::string& page) {
        display.PressKey(key);
        return WaitFor([&] { return display.TopPage() == page; }, 10);
    };
    // The very first key may come before the window has the keyboard: it is pressed again then.
    ASSERT_TRUE(keyAndWait(XK_a, kLanguagePage) || keyAndWait(XK_a, kLanguagePage) ||
                keyAndWait(XK_a, kLanguagePage))
        << display.Log();
    ASSERT_TRUE(keyAndWait(XK_e, kMenuPage)) << display.Log();
    ASSERT_TRUE(keyAndWait(XK_p, "GameOptionsWindow")) << display.Log();
    ASSERT_TRUE(keyAndWait(XK_Return, "BoardWindow")) << display.Log();
    // White's first planet, from (1, 2) around its neighbour to (2, 3), by the ring of the arrow keys.
    auto point = [&](int row, int column) {
        return std::pair{kLeft + (32 + (column - 1) * 55) * kScale, kTop + (63 + (row - 1) * 55) * kScale};
    };
    auto whiteOn = [&](int row, int column) {
        const auto [x, y] = point(row, column);
        const Rgb seen = display.PixelAt(x, y);
        return seen.r > 200 && seen.g > 200 && seen.b > 200;
    };
    ASSERT_TRUE(WaitFor([&] { return whiteOn(1, 2); }, 10)) << "the planets never came";
    for (const KeySym key : {XK_Right, XK_Return, XK_Down, XK_Right, XK_Return}) {
        display.PressKey(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    EXPECT_TRUE(WaitFor([&] { return whiteOn(2, 3) && !whiteOn(1, 2); }, 10)) << "the move was not played";

    // Framed: the compositor's own background shows beside the window; full screen again: black.
    display.PressKey(XK_F11);
    EXPECT_TRUE(WaitFor([&] { return !black(4, kHeight / 2) && !black(kWidth - 4, kHeight / 2); }, 10))
        << "F11 did not leave full screen";
    display.PressKey(XK_F11);
    EXPECT_TRUE(WaitFor([&] { return black(4, kHeight / 2) && black(kWidth - 4, kHeight / 2) && whiteOn(2, 3); },
                        10))
        << "F11 did not come back to full screen with the game as it was";

    // Out, page by page, and the end menu ends the program.
    display.PressKey(XK_Escape);
    ASSERT_TRUE(keyAndWait(XK_Escape, "GameOptionsWindow")) << display.Log();
    ASSERT_TRUE(keyAndWait(XK_Escape, kMenuPage)) << display.Log();
    ASSERT_TRUE(keyAndWait(XK_Escape, kEndPage)) << display.Log();
    display.PressKey(XK_Return);
    EXPECT_EQ(display.WaitForExit(30), 0) << display.Log();
}

// A record that cannot be read, handed over as a file manager hands it: a window says why, and the program
// ends with status 2 once it is closed with Enter.
TEST(StartOnX11, ARecordThatCannotBeReadIsSaidInAWindowBeforeTheProgramEnds) {
    PrivateDisplay display;
    ASSERT_NE(display.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    const std::string record = display.Home() + "/bad.orbellis";
    std::ofstream(record) << "Orbellis game record 1\nplayers: 5\n";
    display.StartGame({record});
    Window box = 0;
    ASSERT_TRUE(WaitFor([&] { return (box = display.Named("Orbellis")) != 0; }, 30)) << "no window said it";
    EXPECT_TRUE(display.GameRunning()) << "the program waits until the window has been read";
    const std::vector<int> placed = display.Geometry(box);
    ASSERT_EQ(placed.size(), 4u);
    display.MovePointer(placed[0] + placed[2] / 2, placed[1] + placed[3] / 2);
    int status = -1;
    // The key may come before the window takes the keyboard; it is pressed again then.
    for (int attempt = 0; attempt < 5 && status < 0; ++attempt) {
        display.PressKey(XK_Return);
        status = display.WaitForExit(2);
    }
    EXPECT_EQ(status, 2);
}

}  // namespace

namespace orbellis {
namespace {

// Two games on two screens, one XMPP server of the test's own: Alice makes a game with a remote seat, Bob,
// logged in, accepts the invitation in a window, and they play three moves by presses, typing everything
// else.
TEST(PlayAcrossMachines, TwoGamesOnOneServerPlayThreeMovesByPressesAndKeys) {
    testing::LocalXmppServer server("alice:wonder bob:builder");
    ASSERT_NE(server.Port(), 0) << server.Problem();
    ::setenv("ORBELLIS_XMPP_CA", server.Authority().c_str(), 1);
    PrivateDisplay alice;
    PrivateDisplay bob;
    ASSERT_NE(alice.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    ASSERT_NE(bob.Get(), nullptr) << "could not start Xvfb (package xvfb)";
    alice.StartGame();
    bob.StartGame();
    const std::string options = "GameOptionsWindow";
    const std::string board = "BoardWindow";
    auto shown = [](PrivateDisplay& display, const std::string& name) { return display.TopPage() == name; };
    // The box, the language (English) and the main menu, then the options window.
    for (PrivateDisplay* display : {&alice, &bob}) {
        ASSERT_FALSE(WaitForTheBox(*display, 30).empty()) << "the box picture never showed";
        display->MovePointer(5, 5);
        // Each key once the page before has come on top (the sanitizer tree starts the two games slowly).
        // The very first key may come before the window has the keyboard: it is pressed again then.
        for (int attempt = 0; attempt < 3 && !shown(*display, kLanguagePage); ++attempt) {
            display->PressKey(XK_a);
            WaitFor([&] { return shown(*display, kLanguagePage); }, 7);
        }
        ASSERT_TRUE(shown(*display, kLanguagePage)) << display->Log();
        display->PressKey(XK_e);
        ASSERT_TRUE(WaitFor([&] { return shown(*display, kMenuPage); }, 20)) << display->Log();
        display->PressKey(XK_p);
        ASSERT_TRUE(WaitFor([&] { return shown(*display, options); }, 10));
    }
    const std::string where = server.Where();
    auto logIn = [&](PrivateDisplay& display, const std::string& address, const std::string& password) {
        ASSERT_TRUE(WaitFor([&] { return shown(display, "AccountWindow"); }, 10)) << "no account window";
        for (const std::string& field : {address, password, where}) {
            display.Type(field);
            display.PressKey(XK_Return);
        }
        ASSERT_TRUE(WaitFor([&] { return !shown(display, "AccountWindow"); }, 15)) << "the login failed";
    };
    // Bob logs in to hear invitations (L); Alice steps Black to Remote (six times 2), writes Bob's address,
    // GO.
    bob.PressKey(XK_l);
    logIn(bob, "bob@localhost", "builder");
    for (int step = 0; step < 6; ++step) {
        alice.PressKey(XK_2);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    alice.Type("bob@localhost");
    alice.PressKey(XK_Return);
    logIn(alice, "alice@localhost", "wonder");
    ASSERT_TRUE(WaitFor([&] { return shown(alice, board); }, 15)) << "Alice's board never opened";
    ASSERT_TRUE(WaitFor([&] { return shown(bob, "InvitationWindow"); }, 15)) << "Bob was never invited";
    bob.PressKey(XK_a);
    ASSERT_TRUE(WaitFor([&] { return shown(bob, board); }, 15)) << "Bob's board never opened";
    std::this_thread::sleep_for(std::chrono::seconds(2));

    // A point of the board in screen pixels: rows and columns from 1, the page in the middle of the screen.
    auto point = [&](const PrivateDisplay&, int row, int column) {
        return std::pair{kBoxLeft + 32 + (column - 1) * 55, kBoxTop + 63 + (row - 1) * 55};
    };
    auto play = [&](PrivateDisplay& display, int fromRow, int fromColumn, int toRow, int toColumn) {
        const auto [fromX, fromY] = point(display, fromRow, fromColumn);
        display.Click(fromX, fromY);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto [toX, toY] = point(display, toRow, toColumn);
        display.Click(toX, toY);
    };
    // A planet of that shade on the point, on that screen, soon.
    Rgb seen{};
    auto planetOn = [&](PrivateDisplay& display, int row, int column, bool white) {
        return WaitFor(
            [&] {
                const auto [x, y] = point(display, row, column);
                seen = At(display.Screen(), x, y);
                // A black planet is grey to black, never the board's blue.
                return white ? seen.r > 200 && seen.g > 200 && seen.b > 200
                             : seen.r + seen.g + seen.b < 3 * 110 && seen.b < seen.r + 40;
            },
            15);
    };
    play(alice, 1, 5, 2, 6);  // White 4 around (1, 6)
    EXPECT_TRUE(planetOn(bob, 2, 6, true)) << "White's first move did not reach Bob";
    play(bob, 5, 1, 4, 2);  // Black 4 around (4, 1)
    EXPECT_TRUE(planetOn(alice, 4, 2, false))
        << "Black's move did not reach Alice: " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    play(alice, 1, 4, 2, 3);  // White 3 around (1, 3)
    EXPECT_TRUE(planetOn(bob, 2, 3, true)) << "White's second move did not reach Bob";
    ::unsetenv("ORBELLIS_XMPP_CA");
}

}  // namespace
}  // namespace orbellis
