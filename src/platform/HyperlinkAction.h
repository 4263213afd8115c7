#pragma once

namespace platform {

class Browser;

// The hyperlink action of an editable document: asks for the address and turns the selection into
// a link to it. Nothing happens when the user gives no address.
void runHyperlinkAction(Browser& browser);

}  // namespace platform
