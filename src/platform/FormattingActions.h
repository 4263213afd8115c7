#pragma once

class QString;

// The formatting bars' commands that need more than the command's name: a colour from the colour
// dialog, a size from a size box, an address for a link.
namespace platform {

class Browser;

// Asks for a colour and sends the command (ForeColor, BackColor) with its HTML code; a cancel
// sends nothing.
void runColourCommand(Browser& browser, const QString& command);
// Sends FontSize with the HTML size of a size box's text; a text of no known size sends nothing.
void runFontSizeCommand(Browser& browser, const QString& sizeText);
// The hyperlink action of an editable document: asks for the address and turns the selection into
// a link to it. Nothing happens when the user gives no address.
void runHyperlinkAction(Browser& browser);

}  // namespace platform
