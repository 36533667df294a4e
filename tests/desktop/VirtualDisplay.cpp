/*
 * Runs an Xvfb server as a child and reaches it in two ways. Screenshots, window queries and
 * window changes use an Xlib connection, while gestures, the keyboard layout and the search for
 * the game's window run xdotool or setxkbmap to their end. The constructor needs the server's
 * number before it can connect, and the destructor goes the opposite way. Gestures are lists of
 * xdotool words in which y is already turned round for X.
 */
#include "VirtualDisplay.h"

#include <algorithm>
#include <csignal>

// Last, because their macros take everyday words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vantoria::testing {
namespace {

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Words pointAt(Vec2 point) {
    // X counts y from the top: the point (800, 100) becomes "mousemove 800 668".
    return {"mousemove", format("%.0f", point.x), format("%.0f", kDisplaySize.height - point.y)};
}

const Words kPress{"mousedown", "1"};
const Words kRelease{"mouseup", "1"};

}  // namespace

Words gesture::tap(Vec2 point) {
    return pointAt(point) + kPress + kRelease;
}

Words gesture::doubleTap(Vec2 point) {
    // Both clicks go into one xdotool run, so no new process delays the second.
    return tap(point) + kPress + kRelease;
}

Words gesture::drag(Vec2 from, Vec2 to) {
    // The stop halfway gives the program a movement with the button held before the pointer
    // reaches its goal.
    return pointAt(from) + kPress + pointAt(midpoint(from, to)) + pointAt(to) + kRelease;
}

Words gesture::wheelDown(Vec2 point) {
    // X reports the wheel as buttons, and 5 is one notch down.
    return pointAt(point) + Words{"mousedown", "5", "mouseup", "5"};
}

Words gesture::keys(Words keysyms) {
    keysyms.insert(keysyms.begin(), "key");
    return keysyms;
}

// Defined here so that the header needs no Xlib. The destructor of VirtualDisplay must stay in
// this file too, as unique_ptr needs the whole type to delete it.
struct VirtualDisplay::Connection {
    ~Connection() { XCloseDisplay(display); }

    Display* display;
};

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
              format("%dx%dx24", kDisplaySize.width, kDisplaySize.height)}) {
    // The server takes a free number, and prints it when it is ready.
    await("Xvfb", [this] { return server.output().ends_with('\n') || server.hasEnded(); });
    if (server.hasEnded()) throw std::runtime_error("Xvfb does not start: " + server.errors());
    // stoi() stops at the newline, so "7\n" gives ":7".
    displayName = format(":%d", std::stoi(server.output()));

    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) throw std::runtime_error("cannot open the display " + displayName);
    connection = std::make_unique<Connection>(display);

    // On a busy machine a key can stay down for long enough to repeat.
    setKeyRepeat(false);
}

VirtualDisplay::~VirtualDisplay() {
    // The connection must close while the server still runs, because Xlib ends the whole program
    // when its connection breaks.
    connection.reset();
    server.signal(SIGTERM);  // lets it remove its socket
    // Without this wait, the destructor of `server` would send SIGKILL at once and cut the
    // clean-up short.
    server.exitCode();
}

Image VirtualDisplay::screenshot() const {
    XImage* shot = XGetImage(connection->display, DefaultRootWindow(connection->display), 0, 0,
                             kDisplaySize.width, kDisplaySize.height, AllPlanes, ZPixmap);
    Image image{kDisplaySize, PixelBytes(kDisplaySize.area() * sizeof(Color4B))};
    // Each pixel takes four bytes: blue, green, red and one unused, which is why alpha is set to
    // 255. The pointer runs on from row to row, so rows must follow each other without padding.
    const auto* bgrx = reinterpret_cast<const std::uint8_t*>(shot->data);
    for (int y = 0; y < kDisplaySize.height; ++y) {
        for (int x = 0; x < kDisplaySize.width; ++x, bgrx += 4)
            image.set(x, y, {bgrx[2], bgrx[1], bgrx[0], 255});
    }
    XDestroyImage(shot);
    return image;
}

void VirtualDisplay::perform(Words gesture) const {
    gesture.insert(gesture.begin(), "xdotool");
    // The child inherits only PATH, so it must be told the display. runCommand() returns when
    // xdotool has ended, and throws if it failed.
    runCommand(gesture, {{"DISPLAY", displayName}});
}

void VirtualDisplay::setKeyboardLayout(const std::string& layout) const {
    runCommand({"setxkbmap", layout}, {{"DISPLAY", displayName}});
}

void VirtualDisplay::setKeyRepeat(bool on) const {
    (on ? XAutoRepeatOn : XAutoRepeatOff)(connection->display);
    // Xlib buffers requests. This waits until the server has handled them.
    XSync(connection->display, False);
}

unsigned VirtualDisplay::windowCount() const {
    ::Window root = DefaultRootWindow(connection->display);
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // Only the count is wanted, but Xlib allocates the list of children, and the caller has to
    // free it.
    XQueryTree(connection->display, root, &root, &parent, &children, &count);
    XFree(children);
    return count;
}

unsigned long VirtualDisplay::window() const {
    // The anchors demand the exact title. Without such a window this throws, and with several the
    // first id printed is taken.
    return std::stoul(runCommand({"xdotool", "search", "--name", "^Vantoria$"}, {{"DISPLAY", displayName}}));
}

PixelSize VirtualDisplay::windowSize() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection->display, window(), &attributes);
    return {attributes.width, attributes.height};
}

bool VirtualDisplay::windowHasProperty(const char* property) const {
    int count = 0;
    Atom* atoms = XListProperties(connection->display, window(), &count);
    // With False, XInternAtom creates a name that the server does not know yet. Such an atom is
    // not in the list, so the answer is no.
    const bool has = std::count(atoms, atoms + count, XInternAtom(connection->display, property, False)) > 0;
    XFree(atoms);
    return has;
}

void VirtualDisplay::fillScreenWithWindow() const {
    XMoveResizeWindow(connection->display, window(), 0, 0, kDisplaySize.width, kDisplaySize.height);
    XSync(connection->display, False);
}

/// Sends what a window manager sends when the close button is clicked.
void VirtualDisplay::closeWindow() const {
    Display* display = connection->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs, the first of which names the protocol.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // An empty event mask sends the event to the client that created the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

}  // namespace vantoria::testing
