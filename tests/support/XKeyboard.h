#pragma once

// Keys as the seller's keyboard sends them: pressed and released on the X server (through its test
// extension), which hands them to whichever window the window manager gave the keyboard focus. Keys
// sent through the toolkit instead go straight to the widget named, past all that decides it.
// (For the tests labelled x11; the X library's own header stays out of the tests, whose Qt names
// its macros would replace.)
#include <string>

namespace testing_support::x11 {

class Keyboard {
  public:
    Keyboard();
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Whether the display takes keys this way.
    bool usable() const;
    // Types lower-case letters and digits, one key each.
    void type(const std::string& letters);

  private:
    void* display_;
};

}  // namespace testing_support::x11
