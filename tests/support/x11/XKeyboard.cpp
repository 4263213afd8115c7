#include "support/XKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace testing_support::x11 {

namespace {
Display* on(void* display) { return static_cast<Display*>(display); }
}  // namespace

// A connection of its own, as another device's would be: the program's connection is left alone.
Keyboard::Keyboard() : display_(XOpenDisplay(nullptr)) {}

Keyboard::~Keyboard() {
    if (display_) XCloseDisplay(on(display_));
}

bool Keyboard::usable() const {
    int event = 0, error = 0, major = 0, minor = 0;
    return display_ && XTestQueryExtension(on(display_), &event, &error, &major, &minor);
}

void Keyboard::type(const std::string& letters) {
    for (char c : letters) {
        const KeyCode key = XKeysymToKeycode(on(display_), XStringToKeysym(std::string(1, c).c_str()));
        XTestFakeKeyEvent(on(display_), key, True, CurrentTime);
        XTestFakeKeyEvent(on(display_), key, False, CurrentTime);
    }
    XFlush(on(display_));
}

}  // namespace testing_support::x11
