#pragma once

namespace platform {
class Form;
}
class QWidget;

// How a command shows its window: in front of the window it was given in, with the keyboard.

// Shows the window, raised over every other and active.
void bringToFront(QWidget& window);

// A window a command shows and hides: given in that window itself it hides it; given elsewhere
// it brings the window in front where it stands, or, hidden, shows it over `over`.
void toggleInFront(platform::Form& window, const platform::Form& over);

// Shows the window beside `beside`, on the side of the screen with room for it, without taking
// the keyboard from it; a second time hides it. False when neither side has room: then it is
// left as it was, since it would cover `beside`.
bool toggleBeside(platform::Form& window, const platform::Form& beside);
