#pragma once

// Keys typed as the seller types them: through the X server, which hands each key to the window
// that has the keyboard focus on the display at that moment (for the tests labelled x11).
#include <xcb/xtest.h>

#include <QString>

#include "support/XDisplay.h"

namespace testing_support::x11 {

// The key that types a lower-case letter or a digit on the display's keyboard; 0 when none does.
inline xcb_keycode_t keyFor(char letter) {
    xcb_connection_t* c = connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
    if (!mapping) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int key = 0; key < count && !found; ++key)
        if (symbols[key * perKey] == xcb_keysym_t(letter)) found = xcb_keycode_t(setup->min_keycode + key);
    free(mapping);
    return found;
}

// Presses and releases the keys of the letters on the display, one after the other, without
// waiting for the program to take them.
inline void typeOnDisplay(const QString& letters) {
    xcb_connection_t* c = connection();
    for (const QChar letter : letters) {
        const xcb_keycode_t key = keyFor(char(letter.unicode()));
        xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_flush(c);
}

}  // namespace testing_support::x11
